// What the image-loader tests share: a null device in a temporary working
// folder and texel reads.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "media/image_loaders.h"
#include "platform/base/win_base.h"
#include "platform/d3d/d3d8.h"
#include "support/null_device.h"
#include "support/test_folder.h"
#include "unit/images/image_files.h"

// Gives each test a fresh device and one texture slot with its record, and turns a load into plain
// numbers to compare. A test writes its image bytes with Write, runs Load, which hands texture and
// record to the loader together, then reads the result through Texels or Texel. Those two take the
// texel size and row width from record, so they hold only for the load that last filled both.
// Tear-down releases the texture before the device, whose count must then be zero.
class ImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory("interface");
        std::filesystem::create_directory("textures");
        ASSERT_TRUE(null_.Create());
    }
    void TearDown() override {
        if (texture != nullptr) {
            texture->Release();
        }
        // Every texture a load made is gone: nothing half-made was left behind.
        EXPECT_EQ(null_.ReleaseDevice(), 0u);
    }

    static void Write(const std::string& gameName, const Bytes& bytes) {
        std::string path = gameName;
        for (char& c : path) {
            if (c == '\\') c = '/';
        }
        // Opening for output empties an existing file, so a test can write the same name again;
        // the stream closes on return, before the loader reads.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    int32_t Load(const char* name, uint8_t screensOnly = 0) {
        if (texture != nullptr) {
            texture->Release();
            texture = nullptr;
        }
        record = {};
        return LOAD_IMAGE_INTO_TEXTURE(device, name, &texture, record, screensOnly);
    }

    void Size(UINT* width, UINT* height) {
        D3DSURFACE_DESC desc{};
        ASSERT_NE(texture, nullptr);
        ASSERT_EQ(texture->GetLevelDesc(0, &desc), D3D_OK);
        *width = desc.Width;
        *height = desc.Height;
    }

    // Every texel of level 0 as raw values (16 or 32 bits), row by row.
    std::vector<uint32_t> Texels() {
        std::vector<uint32_t> out;
        UINT width = 0, height = 0;
        Size(&width, &height);
        D3DLOCKED_RECT locked{};
        EXPECT_EQ(texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
        const bool wide = record.textureFormat == D3DFMT_A8R8G8B8;
        for (UINT y = 0; y < height; ++y) {
            const uint8_t* row = static_cast<const uint8_t*>(locked.pBits) + y * locked.Pitch;
            for (UINT x = 0; x < width; ++x) {
                uint32_t value = 0;
                // Two-byte texels fill the low half of the zeroed value on a little-endian host:
                // bytes 0x34, 0x12 give 0x1234.
                std::memcpy(&value, row + x * (wide ? 4 : 2), wide ? 4 : 2);
                out.push_back(value);
            }
        }
        texture->UnlockRect(0);
        return out;
    }
    uint32_t Texel(UINT x, UINT y) {
        const std::vector<uint32_t> all = Texels();
        return all.at(static_cast<size_t>(y) * static_cast<size_t>(record.textureWidth) + x);
    }

    TempFolder folder_{"rostavell_images"};
    DebugCapture debug;
    NullDeviceHolder null_;
    // A reference, so a pointer stored in null_ after construction is seen here; null_ must stay
    // declared before it.
    IDirect3DDevice8*& device = null_.device;
    IDirect3DTexture8* texture = nullptr;
    TextureRecord record{};
};
