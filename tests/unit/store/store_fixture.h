// What the resource-store tests share: the application object on a null
// device in a temporary working folder holding the holder quad, two test
// meshes and a texture, and helpers to write resource lists.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "core/options.h"
#include "media/mesh_object.h"
#include "media/resource_store.h"
#include "platform/base/win_base.h"
#include "platform/d3d/d3d8.h"
#include "support/test_folder.h"
#include "ui/modes.h"
#include "unit/images/image_files.h"

// A quad of the plain .x dialect in the z = 0 plane; with a material of the
// given colour, or none.
inline std::string QuadX(bool withMaterial, float red = 1.0f, float green = 1.0f, float blue = 1.0f) {
    std::string text =
        "xof 0302txt 0032\n"
        "Mesh {\n 4;\n"
        " -1.0;-1.0;0.0;,\n -1.0;1.0;0.0;,\n 1.0;1.0;0.0;,\n 1.0;-1.0;0.0;;\n"
        " 2;\n 3;0,1,2;,\n 3;0,2,3;;\n";
    if (withMaterial) {
        text += " MeshMaterialList {\n  1;\n  2;\n  0,\n  0;;\n  Material {\n   " +
                std::to_string(red) + ";" + std::to_string(green) + ";" + std::to_string(blue) +
                ";1.0;;\n   5.0;\n   0.0;0.0;0.0;;\n   0.0;0.0;0.0;;\n  }\n }\n";
    }
    text +=
        " MeshNormals {\n  1;\n  0.0;0.0;-1.0;;\n  2;\n  3;0,0,0;,\n  3;0,0,0;;\n }\n"
        " MeshTextureCoords {\n  4;\n  0.0;1.0;,\n  0.0;0.0;,\n  1.0;0.0;,\n  1.0;1.0;;\n }\n"
        "}\n";
    return text;
}

// A 32-bit uncompressed TGA, top row first, of ARGB texels.
inline Bytes Tga32(uint16_t width, uint16_t height, const std::vector<uint32_t>& argb) {
    Bytes data;
    for (uint32_t texel : argb) {
        data.insert(data.end(), {static_cast<uint8_t>(texel), static_cast<uint8_t>(texel >> 8),
                                 static_cast<uint8_t>(texel >> 16), static_cast<uint8_t>(texel >> 24)});
    }
    return Tga(2, 32, width, height, true, data);
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatSetDeviceBackend(PLAT_DEVICE_NULL);
        PlatUseManualClock(1000ull * 1'000'000'000ull);
        savedOptions_ = g_options;
        g_options.altTextures = 0;
        g_frameHandler = nullptr;
        g_loadTotal = 0;
        g_loadCount = 0;
        g_loadFinished = 0;
        g_loadListsLeft = 0;

        std::filesystem::create_directories("xdata");
        std::filesystem::create_directories("textures");
        std::filesystem::create_directories("texture2");
        std::filesystem::create_directories("level");
        std::filesystem::copy_file(std::filesystem::path(ROSTAVELL_SOURCE_DIR) / "data/xdata/dummy.x",
                                   "xdata/dummy.x");
        Write("xdata/hq.x", QuadX(true, 1.0f, 0.5f, 0.25f));
        Write("xdata/bare.x", QuadX(false));
        WriteBytes("textures/sold1.tga", Tga32(2, 2, {0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF}));
        // The low-detail copy is larger, so that a test can tell which was read.
        WriteBytes("texture2/sold1.tga", Tga32(4, 4, std::vector<uint32_t>(16, 0xFF808080)));

        CONSTRUCT_GAME_APP();
        g_app.direct3d = Direct3DCreate8(FRAMEWORK_SDK_VERSION);
        ASSERT_EQ(g_app.ListAdaptersAndModes(), 0);
        g_app.clientRect = {0, 0, 800, 600};
        g_app.windowRect = g_app.clientRect;
        ASSERT_EQ(g_app.OpenDevice(), 0);
        g_app.ready = 1;
        device = g_app.device;
        debug.clear();
    }

    void TearDown() override {
        g_app.TearDownDirect3D();
        DESTROY_GAME_APP();
        g_frameHandler = nullptr;
        g_options = savedOptions_;
        PlatUseRealClock();
    }

    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static void WriteBytes(const std::string& path, const Bytes& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Writes the list as level/list.txt and loads it as the only list of a
    // load pass into an emptied store.
    HRESULT LoadList(const std::string& text, uint8_t drawFrames = 0) {
        Write("level/list.txt", text);
        g_app.FreeResources();
        g_loadListsLeft = 1;
        g_loadCount = 0;
        g_loadFinished = 0;
        return g_app.LoadResourceList("level\\list.txt", 0, drawFrames);
    }

    // The device's reference count as it stands.
    ULONG DeviceReferences() const {
        device->AddRef();
        return device->Release();
    }

    CMeshObject* Slot(int32_t slot) const { return GET_RESOURCE(slot); }

    TempFolder folder_{"rostavell_store"};
    DebugCapture debug;
    IDirect3DDevice8* device = nullptr;

private:
    OptionsBlock savedOptions_{};
};
