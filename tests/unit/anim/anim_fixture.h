// The animation and shader tests' common ground: the application object
// with a null device, one small mesh in the resource store, a temporary
// working folder, a writer of .anx files and the debugger lines.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/game_app.h"
#include "media/mesh_object.h"
#include "media/vertex_animation.h"
#include "media/vertex_shaders.h"
#include "platform/d3d/d3d8.h"
#include "support/mesh_slots.h"
#include "support/null_device.h"
#include "support/test_folder.h"

// What an .anx file holds; Bytes() writes it, less `cut` bytes at the end.
struct AnxSpec {
    int32_t version = 7;
    int32_t vertexCount = 4;
    int32_t reserved = 0;
    int32_t frameCount = 2;
    std::vector<int32_t> durations = {2, 3};
    float rate = 1.0f;
    size_t cut = 0;

    int32_t StoredFrames() const { return frameCount <= 0 ? 1 : frameCount; }
    // Frame f, vertex i, axis a: a value no other position shares.
    static float Position(int32_t f, int32_t i, int32_t a) {
        return static_cast<float>(f * 100 + i * 10 + a);
    }
    std::vector<uint8_t> Bytes() const {
        std::vector<uint8_t> out;
        auto put = [&out](const void* p, size_t n) {
            const uint8_t* b = static_cast<const uint8_t*>(p);
            out.insert(out.end(), b, b + n);
        };
        put(&version, 4);
        put(&vertexCount, 4);
        put(&reserved, 4);
        put(&frameCount, 4);
        for (int32_t d : durations) put(&d, 4);
        put(&rate, 4);
        for (int32_t f = 0; f < StoredFrames(); ++f) {
            for (int32_t i = 0; i < vertexCount; ++i) {
                for (int32_t a = 0; a < 3; ++a) {
                    const float v = Position(f, i, a);
                    put(&v, 4);
                }
            }
        }
        out.resize(out.size() > cut ? out.size() - cut : 0);
        return out;
    }
};

class AnimFixture : public ::testing::Test {
protected:
    static constexpr int32_t kMesh = 3;
    static constexpr int32_t kMeshVertices = 4;

    void SetUp() override {
        CONSTRUCT_GAME_APP();
        ASSERT_TRUE(null_.Create(NullDeviceParams(D3DFMT_D24S8)));
        g_app.device = device;
        SetMeshVertices(kMeshVertices);
        const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
        ASSERT_NO_FATAL_FAILURE(GiveMeshIndices(device, g_app.resources[kMesh], indices));
        debug.clear();
    }

    void TearDown() override {
        FREE_ANIMATIONS();
        for (int32_t s = 0; s < ANX_SLOT_COUNT; ++s) {
            g_anxFrameCount[s] = 0;
            g_anxVertexCount[s] = 0;
            g_anxFrameTime[s] = 0.0f;
        }
        RELEASE_VERTEX_SHADERS();
        CMeshObject* mesh = g_app.resources[kMesh];
        if (mesh->indexBuffer != nullptr) {
            mesh->indexBuffer->Release();
            mesh->indexBuffer = nullptr;
        }
        delete[] mesh->vertices;
        mesh->vertices = nullptr;
        if (device != nullptr) {
            device->SetStreamSource(0, nullptr, 0);
            device->SetStreamSource(1, nullptr, 0);
            device->SetIndices(nullptr, 0);
            g_app.device = nullptr;
            EXPECT_EQ(null_.ReleaseDevice(), 0u) << "a buffer or shader outlived the test";
        }
        DESTROY_GAME_APP();
    }

    // The mesh's CPU copy: count vertices with normals and texture
    // coordinates of their own (the animation takes them from here).
    void SetMeshVertices(int32_t count) {
        CMeshObject* mesh = g_app.resources[kMesh];
        delete[] mesh->vertices;
        mesh->vertices = new D3DVERTEX[static_cast<size_t>(count)]();
        mesh->vertexCount = count;
        for (int32_t i = 0; i < count; ++i) {
            mesh->vertices[i] = {-1.0f, -1.0f, -1.0f, 0.0f, 0.0f, -1.0f, 0.25f * static_cast<float>(i % 4),
                                 0.5f + static_cast<float>(i % 7)};
        }
    }

    // Writes the bytes as relative name (with '/'); returns the game's name.
    std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::filesystem::path full = folder.path() / name;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        std::string game = name;
        for (char& c : game) {
            if (c == '/') c = '\\';
        }
        return game;
    }
    std::string WriteAnx(const AnxSpec& spec, const std::string& name = "xdata/test.anx") {
        return WriteFile(name, spec.Bytes());
    }

    // References the device holds, less the fixture's own.
    ULONG DeviceReferences() {
        device->AddRef();
        return device->Release();
    }

    bool Logged(const std::string& part) const { return debug.text().find(part) != std::string::npos; }

    TempFolder folder{"rostavell_anim"};
    DebugCapture debug;
    NullDeviceHolder null_;
    IDirect3DDevice8*& device = null_.device;
};
