// The sprite and font tests' ground: a temporary working folder holding the
// three test font images, the application object with a null device, the
// three fonts loaded and acquired, and readers of what the null device drew.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "media/bitmap_font.h"
#include "media/mesh_object.h"
#include "media/sprite_object.h"
#include "platform/base/win_base.h"
#include "platform/d3d/d3d8.h"
#include "unit/sprites/font_images.h"

class SpriteTest : public ::testing::Test {
public:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        char pattern[] = "/tmp/rostavell_sprites_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        std::filesystem::current_path(folder_);
        std::filesystem::create_directory("interface");
        for (int32_t kind = FONT_E; kind <= FONT_G; ++kind) {
            WriteTestFontImage(kind);
        }
        PlatSetDebugToStderr(false);
        PlatSetDebugSink(&SpriteTest::Collect, &debug);
        PlatSetDeviceBackend(PLAT_DEVICE_NULL);
        d3d = Direct3DCreate8(120);
        ASSERT_NE(d3d, nullptr);
        params.BackBufferWidth = 800;
        params.BackBufferHeight = 600;
        params.BackBufferFormat = D3DFMT_X8R8G8B8;
        params.BackBufferCount = 1;
        params.SwapEffect = D3DSWAPEFFECT_DISCARD;
        params.Windowed = TRUE;
        ASSERT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_HARDWARE_VERTEXPROCESSING, &params,
                                    &device),
                  D3D_OK);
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
        EXPECT_EQ(device->Release(), 0u);
        d3d->Release();
        PlatSetDebugSink(nullptr, nullptr);
        PlatSetDebugToStderr(true);
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    static void Collect(const char* text, void* user) { static_cast<std::string*>(user)->append(text); }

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

    std::filesystem::path previous_;
    std::filesystem::path folder_;
    std::string debug;
    IDirect3D8* d3d = nullptr;
    IDirect3DDevice8* device = nullptr;
    D3DPRESENT_PARAMETERS params{};
};
