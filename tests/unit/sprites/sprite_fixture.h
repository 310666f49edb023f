// The sprite and font tests' ground: a temporary working folder holding the
// three test font images, the application object with a null device, the
// three fonts loaded and acquired, and readers of what the null device drew.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "app/game_app.h"
#include "media/bitmap_font.h"
#include "media/mesh_object.h"
#include "media/sprite_object.h"
#include "platform/d3d/d3d8.h"
#include "support/null_device.h"
#include "support/test_folder.h"
#include "unit/sprites/font_images.h"

class SpriteTest : public ::testing::Test {
public:
    void SetUp() override {
        std::filesystem::create_directory("interface");
        for (int32_t kind = FONT_E; kind <= FONT_G; ++kind) {
            WriteTestFontImage(kind);
        }
        ASSERT_TRUE(null_.Create(params));
        CONSTRUCT_GAME_APP();
        g_app.device = device;
        device->GetDeviceCaps(&g_app.caps);
        for (int32_t kind = FONT_E; kind <= FONT_G; ++kind) {
            ASSERT_EQ(Font(kind)->Load(device, &g_app.caps, TestFontFile(kind), kind), 0);
            ASSERT_EQ(Font(kind)->AcquireDeviceResources(), 0);
        }
        device->BeginScene();
    }

    void TearDown() override {
        device->EndScene();
        device->SetTexture(0, nullptr);
        device->SetStreamSource(0, nullptr, 0);
        for (CSpriteObject* sprite : g_app.sprites) {
            sprite->Clear();
        }
        for (CSpriteObject* cursor : g_app.cursorSprites) {
            cursor->Clear();
        }
        for (CBitmapFont* font : g_app.fonts) {
            font->ReleaseDeviceResources();
            font->UnloadDeviceResources();
        }
        for (CMeshObject* resource : g_app.resources) {
            resource->UnloadDeviceResources();
        }
        // The pools go and the music stops, as at the program's end.
        g_app.Shutdown();
        g_app.device = nullptr;
        DESTROY_GAME_APP();
        // Every buffer, texture and state block a sprite or font made is gone.
        EXPECT_EQ(null_.ReleaseDevice(), 0u);
    }

    static CBitmapFont* Font(int32_t kind) { return g_app.fonts[kind]; }
    static CSpriteObject* Sprite(int32_t slot) { return g_app.sprites[slot]; }

    const std::vector<PlatNullDraw>& Draws() const { return *PlatGetNullDraws(device); }
    void ClearDraws() { PlatClearNullDraws(device); }

    // The vertices a buffer holds (its system-memory copy).
    template <typename Vertex>
    std::vector<Vertex> BufferVertices(IDirect3DVertexBuffer8* buffer, size_t count) {
        std::vector<Vertex> out(count);
        BYTE* bytes = nullptr;
        EXPECT_EQ(buffer->Lock(0, 0, &bytes, D3DLOCK_READONLY), D3D_OK);
        if (bytes != nullptr) {
            std::memcpy(out.data(), bytes, count * sizeof(Vertex));
        }
        buffer->Unlock();
        return out;
    }

    // A device reset as the framework runs it: everything released, the
    // device reset, everything acquired again.
    void ResetDevice() {
        device->EndScene();
        for (CSpriteObject* sprite : g_app.sprites) sprite->ReleaseDeviceResources();
        for (CBitmapFont* font : g_app.fonts) font->ReleaseDeviceResources();
        device->SetTexture(0, nullptr);
        device->SetStreamSource(0, nullptr, 0);
        ASSERT_EQ(device->Reset(&params), D3D_OK);
        for (CBitmapFont* font : g_app.fonts) font->AcquireDeviceResources();
        for (CSpriteObject* sprite : g_app.sprites) sprite->AcquireDeviceResources();
        device->BeginScene();
    }

    TempFolder folder_{"rostavell_sprites"};
    DebugCapture debug;
    NullDeviceHolder null_;
    IDirect3DDevice8*& device = null_.device;
    D3DPRESENT_PARAMETERS params = NullDeviceParams();
};
