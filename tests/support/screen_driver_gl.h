// The screen driver's GL twin (label gl): the same driver on the GL device
// with an 800x600 offscreen window, one frame through CGameApp::DrawFrame
// read back, and the compare with a golden PNG under tests/golden/ that every
// golden goes through: exact on CI's Mesa (CI set), 2 per channel elsewhere.
// ROSTAVELL_UPDATE_GOLDENS=1 writes the golden instead of comparing; a
// changed golden is looked at before it is committed.
//
//   class MyScreenPixels : public GlScreenTest {};
//   TEST_F(MyScreenPixels, Looks) {
//       ... build the screen ...
//       ASSERT_TRUE(DrawOneFrame());
//       ExpectMatchesGolden("my_screen", {0, 0, 800, 600});
//   }
#pragma once

#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/lot_records.h"
#include "support/screen_driver.h"

// The part of the frame a golden holds.
struct GoldenArea {
    UINT x;
    UINT y;
    UINT width;
    UINT height;
};

inline std::filesystem::path GoldenPath(const std::string& name) {
    return std::filesystem::path(ROSTAVELL_SOURCE_DIR) / "tests" / "golden" / (name + ".png");
}

// Reads a PNG as 0xAARRGGBB pixels, top row first.
inline bool ReadGoldenPng(const std::filesystem::path& path, std::vector<uint32_t>* pixels,
                          UINT* width, UINT* height) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.string().c_str())) {
        return false;
    }
    image.format = PNG_FORMAT_BGRA;  // little-endian 0xAARRGGBB
    pixels->assign(static_cast<size_t>(image.width) * image.height, 0);
    if (!png_image_finish_read(&image, nullptr, pixels->data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    *width = image.width;
    *height = image.height;
    return true;
}

// Writes 0xAARRGGBB pixels as an RGB PNG (the picture's alpha is not kept).
inline bool WriteGoldenPng(const std::filesystem::path& path, const std::vector<uint32_t>& pixels,
                           UINT width, UINT height) {
    std::vector<png_byte> rgb;
    rgb.reserve(pixels.size() * 3);
    for (uint32_t p : pixels) {
        rgb.push_back(static_cast<png_byte>(p >> 16));
        rgb.push_back(static_cast<png_byte>(p >> 8));
        rgb.push_back(static_cast<png_byte>(p));
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.string().c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

inline LRESULT GlScreenWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(window, message, wParam, lParam);
}

class GlScreenTest : public EmptyGame {
protected:
    static constexpr const char* kWindowClass = "Screen Test Window";

    void SetUp() override {
        EmptyGame::SetUp();
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = GlScreenWindowProc;
        windowClass.lpszClassName = kWindowClass;
        RegisterClass(&windowClass);
        window = CreateWindowEx(0, kWindowClass, "screen test", WS_POPUP | WS_VISIBLE, 0, 0, 800,
                                600, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(driver.Open(PLAT_DEVICE_GL, window));
        debug.clear();
    }

    void TearDown() override {
        driver.Close();
        if (window != nullptr) {
            DestroyWindow(window);
        }
        UnregisterClass(kWindowClass, nullptr);
        EmptyGame::TearDown();
    }

    // One frame of what is set up, through the renderer, into `pixels`.
    ::testing::AssertionResult DrawOneFrame() {
        const uint8_t ready = g_modeReady;
        g_modeReady = 1;
        g_app.DrawFrame();
        g_modeReady = ready;
        if (!PlatReadBackBuffer(g_app.device, &pixels, &frameWidth, &frameHeight)) {
            return ::testing::AssertionFailure() << "no picture to read back";
        }
        return ::testing::AssertionSuccess();
    }

    // The area of the last frame against tests/golden/<name>.png.
    void ExpectMatchesGolden(const std::string& name, GoldenArea area) {
        ASSERT_LE(area.x + area.width, frameWidth);
        ASSERT_LE(area.y + area.height, frameHeight);
        std::vector<uint32_t> got;
        for (UINT y = area.y; y < area.y + area.height; ++y) {
            for (UINT x = area.x; x < area.x + area.width; ++x) {
                got.push_back(pixels[static_cast<size_t>(y) * frameWidth + x]);
            }
        }
        const std::filesystem::path path = GoldenPath(name);
        const char* update = std::getenv("ROSTAVELL_UPDATE_GOLDENS");
        if (update != nullptr && std::strcmp(update, "1") == 0) {
            std::filesystem::create_directories(path.parent_path());
            ASSERT_TRUE(WriteGoldenPng(path, got, area.width, area.height))
                << "cannot write " << path;
            std::printf("golden written: %s\n", path.string().c_str());
            return;
        }
        std::vector<uint32_t> want;
        UINT wantWidth = 0, wantHeight = 0;
        ASSERT_TRUE(ReadGoldenPng(path, &want, &wantWidth, &wantHeight))
            << "no golden " << path << " (ROSTAVELL_UPDATE_GOLDENS=1 writes it)";
        ASSERT_EQ(wantWidth, area.width);
        ASSERT_EQ(wantHeight, area.height);
        const int tolerance = std::getenv("CI") != nullptr ? 0 : 2;
        int wrong = 0;
        for (size_t i = 0; i < got.size(); ++i) {
            bool near = true;
            for (int shift = 0; shift < 24; shift += 8) {
                const int a = static_cast<int>((got[i] >> shift) & 0xFF);
                const int b = static_cast<int>((want[i] >> shift) & 0xFF);
                near = near && std::abs(a - b) <= tolerance;
            }
            if (!near && ++wrong <= 5) {
                ADD_FAILURE() << name << ": pixel " << area.x + i % area.width << ", "
                              << area.y + i / area.width << " is " << std::hex
                              << (got[i] & 0xFFFFFF) << ", golden " << (want[i] & 0xFFFFFF);
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels off the golden " << path << " by more than " << tolerance;
    }

    TempFolder folder{"rostavell_screen_gl"};
    DebugCapture debug;
    HWND window = nullptr;
    ScreenDriver driver;
    std::vector<uint32_t> pixels;
    UINT frameWidth = 0;
    UINT frameHeight = 0;
};
