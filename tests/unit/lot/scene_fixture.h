// The scene-object tests' common ground: the application object on the null
// device, the options at their defaults, and box meshes put into store slots.
#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "app/game_app.h"
#include "core/lot_records.h"
#include "core/options.h"
#include "lot/scene_object.h"
#include "lot/shadows.h"
#include "media/mesh_object.h"
#include "support/mesh_slots.h"
#include "support/null_device.h"
#include "support/test_folder.h"

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        savedOptions_ = g_options;
        savedEye_ = g_cameraEye;
        g_options = OPTIONS_DEFAULTS;
        CONSTRUCT_GAME_APP();
        ASSERT_TRUE(null_.Create(NullDeviceParams(D3DFMT_D24S8)));
        g_app.device = null_.device;
    }

    void TearDown() override {
        for (SceneObject& object : g_app.sceneObjects) {
            RELEASE_OBJECT_SHADOW(&object);
        }
        for (CMeshObject* mesh : g_app.resources) {
            mesh->UnloadDeviceResources();
        }
        g_app.device = nullptr;
        EXPECT_EQ(null_.ReleaseDevice(), 0u) << "a buffer outlived the test";
        DESTROY_GAME_APP();
        g_options = savedOptions_;
        g_cameraEye = savedEye_;
    }

    // The 8 corners of the box from low to high, each used by three of the
    // index list's triangles, so the indexed mean is the box's centre.
    static CMeshObject* PutBox(int32_t slot, const char* name, D3DVECTOR low, D3DVECTOR high) {
        std::vector<D3DVECTOR> corners;
        for (int i = 0; i < 8; ++i) {
            corners.push_back(
                {(i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z});
        }
        const std::vector<uint16_t> indices = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3,
                                               4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7};
        return PUT_MESH_IN_SLOT(slot, name, corners, indices);
    }

    // A vertex buffer made on the test's device, as the shadow pass makes one.
    IDirect3DVertexBuffer8* NewShadowBuffer() {
        IDirect3DVertexBuffer8* buffer = nullptr;
        const DWORD format = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1;
        EXPECT_EQ(null_.device->CreateVertexBuffer(8 * sizeof(D3DVERTEX), D3DUSAGE_WRITEONLY,
                                                   format, D3DPOOL_MANAGED, &buffer),
                  D3D_OK);
        return buffer;
    }

    // References the device holds beyond the test's own.
    ULONG DeviceReferences() {
        null_.device->AddRef();
        return null_.device->Release() - 1;
    }

    TempFolder folder_{"rostavell_scene"};
    DebugCapture debug_;
    NullDeviceHolder null_;
    OptionsBlock savedOptions_{};
    D3DVECTOR savedEye_{};
};
