// Fonts and screen sprites on the GL device: a line of text in each font and
// a picture with alpha, compared pixel by pixel with what the font images and
// the glyph geometry say, before and after a device reset; and the real
// generated fonts written to a PNG for a person to look at.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "media/bitmap_font.h"
#include "media/sprite_object.h"
#include "platform/base/win_base.h"
#include "platform/d3d/d3d8.h"
#include "platform/win/win32.h"
#include "support/test_folder.h"
#include "unit/sprites/font_images.h"

namespace {

// The window, the back buffer and the pixel array all use this size, so a sprite's coordinates are
// pixel positions.
constexpr UINT kWidth = 640;
constexpr UINT kHeight = 240;
// Opaque blue: the test colours are mostly red and green, so blending with the background shows in
// a channel of its own.
constexpr uint32_t kBackground = 0xFF0000FF;
constexpr int kTolerance = 2;

// A window class must name a procedure; this one leaves every message to the default handling.
LRESULT PixelsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(window, message, wParam, lParam);
}

// Compares blue, green and red in turn and ignores alpha. Against 0x7F, a channel of 0x81 passes
// and 0x82 fails.
bool Near(uint32_t got, uint32_t want) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = static_cast<int>((got >> shift) & 0xFF);
        const int b = static_cast<int>((want >> shift) & 0xFF);
        if (std::abs(a - b) > kTolerance) {
            return false;
        }
    }
    return true;
}

class SpritePixelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory("interface");

        // Chosen before the device is created, so that CreateDevice builds the GL one.
        PlatSetDeviceBackend(PLAT_DEVICE_GL);
        WNDCLASS wc{};
        wc.lpfnWndProc = PixelsWindowProc;
        wc.lpszClassName = "Sprite Pixels Window";
        RegisterClass(&wc);
        // A borderless popup has no frame to take space, so its client area is the full size asked
        // for.
        window = CreateWindowEx(0, "Sprite Pixels Window", "sprite pixels", WS_POPUP | WS_VISIBLE, 0, 0, kWidth,
                                kHeight, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        d3d = Direct3DCreate8(120);
        // The parameters live in the fixture because ResetDevice passes the same ones again.
        params.BackBufferWidth = kWidth;
        params.BackBufferHeight = kHeight;
        params.BackBufferFormat = D3DFMT_X8R8G8B8;
        params.BackBufferCount = 1;
        params.SwapEffect = D3DSWAPEFFECT_DISCARD;
        params.Windowed = TRUE;
        params.EnableAutoDepthStencil = TRUE;
        params.AutoDepthStencilFormat = D3DFMT_D24S8;
        ASSERT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &params, &device),
                  D3D_OK);
        // The application object is constructed first and given the device afterwards; the fonts
        // and sprites the tests use belong to it.
        CONSTRUCT_GAME_APP();
        g_app.device = device;
        device->GetDeviceCaps(&g_app.caps);
    }

    void TearDown() override {
        // TearDown also runs when an assertion stops SetUp half way, so each handle is tested
        // before it is released.
        if (device != nullptr) {
            // A bound texture or vertex buffer is still referenced by the device; unbinding both
            // lets them go before the count is checked below.
            device->SetTexture(0, nullptr);
            device->SetStreamSource(0, nullptr, 0);
            // Sprites go before fonts, since a text sprite is attached to a font. Each font then
            // undoes its set-up backwards: device resources first, then what Load made.
            for (CSpriteObject* sprite : g_app.sprites) sprite->Clear();
            for (CBitmapFont* font : g_app.fonts) {
                font->ReleaseDeviceResources();
                font->UnloadDeviceResources();
            }
            // The pools go and the music stops, as at the program's end.
            g_app.Shutdown();
            g_app.device = nullptr;
            DESTROY_GAME_APP();
            // A count of zero shows that no one still holds a reference to the device, so a leak
            // in the fonts or sprites fails the test here.
            EXPECT_EQ(device->Release(), 0u);
        }
        if (d3d != nullptr) d3d->Release();
        if (window != nullptr) DestroyWindow(window);
        UnregisterClass("Sprite Pixels Window", nullptr);
    }

    // The font images must already lie in the interface folder. The loop relies on the kinds from
    // FONT_E to FONT_G being consecutive numbers.
    void LoadFonts() {
        for (int32_t kind = FONT_E; kind <= FONT_G; ++kind) {
            ASSERT_EQ(g_app.fonts[kind]->Load(device, &g_app.caps, TestFontFile(kind), kind), 0);
            ASSERT_EQ(g_app.fonts[kind]->AcquireDeviceResources(), 0);
        }
    }

    // Clears to the background, runs draw inside the scene, reads the picture back.
    void Frame(const std::function<void()>& draw) {
        // Depth is cleared along with colour, so a second frame starts from the same state as the
        // first.
        ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kBackground, 1.0f, 0), D3D_OK);
        ASSERT_EQ(device->BeginScene(), D3D_OK);
        draw();
        ASSERT_EQ(device->EndScene(), D3D_OK);
        UINT w = 0, h = 0;
        ASSERT_TRUE(PlatReadBackBuffer(device, &pixels, &w, &h));
        // Pixel and ExpectPixels index by kWidth and kHeight, so a picture of another size must
        // stop the frame here.
        ASSERT_EQ(w, kWidth);
        ASSERT_EQ(h, kHeight);
    }

    // A reset as the framework runs it, with the GL copies of everything lost.
    void ResetDevice() {
        // Direct3D refuses a Reset while default-pool resources remain, so sprites and fonts let
        // go first and the bindings are cleared.
        for (CSpriteObject* sprite : g_app.sprites) sprite->ReleaseDeviceResources();
        for (CBitmapFont* font : g_app.fonts) font->ReleaseDeviceResources();
        device->SetTexture(0, nullptr);
        device->SetStreamSource(0, nullptr, 0);
        // Puts the device in the state in which a program is expected to call Reset.
        PlatSetDeviceLost(device, D3DERR_DEVICENOTRESET);
        ASSERT_EQ(device->Reset(&params), D3D_OK);
        // The reverse of the release order: fonts are back before the text sprites attached to
        // them.
        for (CBitmapFont* font : g_app.fonts) font->AcquireDeviceResources();
        for (CSpriteObject* sprite : g_app.sprites) sprite->AcquireDeviceResources();
    }

    // Rows are stored top to bottom without padding, so a row is kWidth entries.
    uint32_t Pixel(UINT x, UINT y) const { return pixels[static_cast<size_t>(y) * kWidth + x]; }

    // Every pixel against want(x, y); reports the first few that differ.
    void ExpectPixels(const std::function<uint32_t(UINT, UINT)>& want) {
        int wrong = 0;
        for (UINT y = 0; y < kHeight; ++y) {
            for (UINT x = 0; x < kWidth; ++x) {
                const uint32_t expected = want(x, y);
                if (!Near(Pixel(x, y), expected)) {
                    // The count goes on past the five reported, so the final check gives the full
                    // number without a message for each of 153600 pixels.
                    if (++wrong <= 5) {
                        ADD_FAILURE() << "pixel " << x << ", " << y << ": got " << std::hex << Pixel(x, y)
                                      << ", want " << expected;
                    }
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    // A member, so the folder exists before SetUp writes into it and lasts until after TearDown.
    TempFolder folder_{"rostavell_sprite_pixels"};
    HWND window = nullptr;
    IDirect3D8* d3d = nullptr;
    IDirect3DDevice8* device = nullptr;
    D3DPRESENT_PARAMETERS params{};
    std::vector<uint32_t> pixels;
};

// One expected line of text and the route by which it is drawn.
struct TextLine {
    int32_t kind;
    int x, y;
    uint32_t colour;
    bool printed;  // by the font itself; else by a text sprite
};

// Each font appears twice, once through a text sprite and once through PrintText, each time in its
// own colour, so a fault in one route does not hide behind the other.
const TextLine kLines[] = {
    {FONT_E, 8, 4, 0xFFFFFF00, false},
    {FONT_F, 8, 40, 0xFFFF8040, false},
    {FONT_G, 8, 70, 0xFF40FF80, false},
    {FONT_E, 8, 100, 0xFFFFFFFF, true},
    {FONT_F, 8, 140, 0xFFFF0000, true},
    {FONT_G, 8, 170, 0xFF00FF00, true},
};
// Mixes capitals, small letters, digits, spaces and punctuation, so glyphs from different parts of
// the font image are used.
const char kLineText[] = "Quick fox: 0123, jumps! @#";

TEST_F(SpritePixelsTest, TextInEachFontBeforeAndAfterAReset) {
    for (int32_t kind = FONT_E; kind <= FONT_G; ++kind) {
        WriteTestFontImage(kind);
    }
    LoadFonts();
    // Advances only for lines drawn by sprites, so they take slots 300, 301 and 302.
    int32_t slot = 300;
    for (const TextLine& line : kLines) {
        if (!line.printed) {
            CSpriteObject* strip = g_app.sprites[slot++];
            ASSERT_EQ(strip->AttachFont(device, &g_app.caps, g_app.fonts[line.kind], 1, 1), 0);
            ASSERT_EQ(strip->BuildText(static_cast<float>(line.x), static_cast<float>(line.y), line.colour, kLineText),
                      0);
        }
    }
    // The expected picture is computed, not stored: background everywhere, then each line's colour
    // at the pixels its glyphs cover.
    std::vector<uint32_t> want(static_cast<size_t>(kWidth) * kHeight, kBackground);
    for (const TextLine& line : kLines) {
        // The coverage is asked for at the frame's full size, so its index i is the same pixel as
        // in want.
        const std::vector<uint8_t> covered =
            TestTextCoverage(line.kind, kLineText, line.x, line.y, static_cast<int>(kWidth), static_cast<int>(kHeight));
        for (size_t i = 0; i < covered.size(); ++i) {
            if (covered[i]) want[i] = line.colour;
        }
    }
    // The strips were built once, outside this function. The frame after the reset therefore shows
    // whether they come back without BuildText being called again, while the printed lines are
    // issued anew.
    auto draw = [&] {
        g_app.DrawSpritePass();
        for (const TextLine& line : kLines) {
            if (line.printed) {
                g_app.fonts[line.kind]->PrintText(static_cast<float>(line.x), static_cast<float>(line.y), line.colour,
                                                  kLineText);
            }
        }
    };
    Frame(draw);
    ExpectPixels([&](UINT x, UINT y) { return want[static_cast<size_t>(y) * kWidth + x]; });
    ResetDevice();
    Frame(draw);
    ExpectPixels([&](UINT x, UINT y) { return want[static_cast<size_t>(y) * kWidth + x]; });
}

TEST_F(SpritePixelsTest, PictureWithAlphaBeforeAndAfterAReset) {
    // 64 x 32: opaque red on the left, half-transparent green on the right,
    // and four columns below the alpha test's reference at the far right.
    std::vector<uint32_t> image(64 * 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Columns 0 to 31 are red, 32 to 59 green at alpha 128, and 60 to 63 green at alpha 4.
            image[static_cast<size_t>(y) * 64 + x] = x < 32 ? 0xFFFF0000u : x < 60 ? 0x8000FF00u : 0x0400FF00u;
        }
    }
    WriteTestTga("interface\\alpha.tga", 64, 32, image);
    CSpriteObject* picture = g_app.sprites[200];
    // The rectangle reads left, bottom, right, top: 0, 32, 64, 0 takes the whole image.
    ASSERT_EQ(picture->LoadImage(device, &g_app.caps, "interface\\alpha.tga", 0, SpriteRect{0, 32, 64, 0}, 64, 32, 1,
                                 1),
              0);
    ASSERT_EQ(picture->PlaceAt(100.0f, 50.0f), 0);
    // A second sprite shows only the picture's top-left 16 x 8.
    CSpriteObject* crop = g_app.sprites[201];
    // The same image cut to 16 columns and 8 rows, all within the red half, so one wrong edge
    // would let in other columns or change the size.
    ASSERT_EQ(crop->LoadImage(device, &g_app.caps, "interface\\alpha.tga", 0, SpriteRect{0, 8, 16, 0}, 64, 32, 1, 1),
              0);
    ASSERT_EQ(crop->PlaceAt(300.0f, 150.0f), 0);

    // Green is 255 x 128/255 = 128, or 0x80, and the blue left over is 255 x 127/255 = 127, or
    // 0x7F.
    const uint32_t blended = 0xFF000000u | (0x80u << 8) | 0x7Fu;  // green x 128/255 over blue
    auto want = [&](UINT x, UINT y) -> uint32_t {
        if (x >= 100 && x < 164 && y >= 50 && y < 82) {
            const UINT u = x - 100;
            // The last four columns must show bare background. Blended instead of rejected, they
            // would have a green of about 4, which is beyond the tolerance of 2.
            return u < 32 ? 0xFFFF0000u : u < 60 ? blended : kBackground;
        }
        if (x >= 300 && x < 316 && y >= 150 && y < 158) {
            return 0xFFFF0000u;
        }
        return kBackground;
    };
    Frame([&] { g_app.DrawSpritePass(); });
    ExpectPixels(want);
    // Neither sprite is loaded or placed again after the reset, so the second frame tests what
    // AcquireDeviceResources restores.
    ResetDevice();
    Frame([&] { g_app.DrawSpritePass(); });
    ExpectPixels(want);
}

// The generated font images, for a person to look at: one line in each font
// written to rostavell_fonts.png in the test's temporary folder. Skipped when
// the media were not built.
TEST_F(SpritePixelsTest, GeneratedFontsToPng) {
    const std::filesystem::path generated = std::filesystem::path(ROSTAVELL_GAME_DIR) / "interface";
    const char* names[3] = {"Font1E.tga", "Font1F.tga", "Font1G.tga"};
    for (const char* name : names) {
        // All three images are needed; the first one absent ends the test as skipped, before any
        // font is loaded.
        if (!std::filesystem::exists(generated / name)) {
            GTEST_SKIP() << "the media set was not generated";
        }
        std::filesystem::copy_file(generated / name, std::filesystem::path("interface") / name);
    }
    LoadFonts();
    // The pound sign is code 156 in the fonts' code page; text strips draw it.
    const char text[] = "The quick brown fox 0123 \x9c$";
    for (int32_t kind = FONT_E; kind <= FONT_G; ++kind) {
        CSpriteObject* strip = g_app.sprites[10 + kind];
        ASSERT_EQ(strip->AttachFont(device, &g_app.caps, g_app.fonts[kind], 1, 1), 0);
        // Lines stand 40 rows apart by kind; the counting loop below uses the same formula to find
        // them.
        ASSERT_EQ(strip->BuildText(10.0f, 10.0f + 40.0f * static_cast<float>(kind), 0xFFFFFFFF, text), 0);
    }
    Frame([&] { g_app.DrawSpritePass(); });
    for (int32_t kind = FONT_E; kind <= FONT_G; ++kind) {
        // Counts changed pixels in the 24 rows from the line's top. It shows that text appeared,
        // not that its shapes are right; that is left to the person looking at the PNG.
        int lit = 0;
        for (UINT y = 10 + 40 * kind; y < 34 + 40 * static_cast<UINT>(kind); ++y) {
            for (UINT x = 0; x < kWidth; ++x) lit += Pixel(x, y) != kBackground ? 1 : 0;
        }
        EXPECT_GT(lit, 200) << "font " << kind;
    }
    FILE* out = std::fopen("rostavell_fonts.png", "wb");
    ASSERT_NE(out, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    // Only the top 140 of the 240 rows are saved, as the text lies there. The loop below must
    // write exactly as many rows as this header states.
    png_set_IHDR(png, info, kWidth, 140, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Three bytes per pixel, 1920 for a row, reused for each one.
    std::vector<png_byte> row(kWidth * 3);
    for (UINT y = 0; y < 140; ++y) {
        for (UINT x = 0; x < kWidth; ++x) {
            const uint32_t p = Pixel(x, y);
            // PNG wants red, green, blue in byte order, while the pixel holds them from the high
            // byte down. The cast keeps the low eight bits, which drops alpha.
            row[x * 3] = static_cast<png_byte>(p >> 16);
            row[x * 3 + 1] = static_cast<png_byte>(p >> 8);
            row[x * 3 + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    // The closing chunk must be written before the structures are freed, and the file is closed
    // after both.
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
}

}  // namespace
