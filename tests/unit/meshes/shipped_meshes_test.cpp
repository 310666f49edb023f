// Every .x file the game ships (data/xdata) or the build generates (the
// runtime folder's xdata) reads through both readers as the same mesh: the
// device mesh draws it, and the CPU copy that picking, shadows and bounds use
// must hold the same vertices, faces and bounds, never come out empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "media/mesh_object.h"
#include "platform/base/win_base.h"
#include "platform/d3dx/d3dx8.h"
#include "support/null_device.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// The .x files under a folder, at any depth; none when it does not exist.
std::vector<fs::path> MeshFilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".x") {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct MeshShape {
    DWORD vertices = 0;
    DWORD faces = 0;
    float boundsMin[3] = {0.0f, 0.0f, 0.0f};
    float boundsMax[3] = {0.0f, 0.0f, 0.0f};
};

class ShippedMeshes : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(null_.Create()); }
    void TearDown() override { EXPECT_EQ(null_.ReleaseDevice(), 0u); }

    // The graphics library's mesh of the file: its counts, and bounds over its
    // positions that start at the origin, as the CPU copy's do. The positions
    // are read from the vertex buffer one of its subsets draws from.
    ::testing::AssertionResult LoadDeviceMesh(const char* name, MeshShape* shape) {
        LPD3DXMESH mesh = nullptr;
        LPD3DXBUFFER materials = nullptr;
        DWORD materialCount = 0;
        const HRESULT result = D3DXLoadMeshFromX(name, D3DXMESH_SYSTEMMEM, null_.device, nullptr,
                                                 &materials, &materialCount, &mesh);
        if (materials != nullptr) {
            materials->Release();
        }
        if (FAILED(result) || mesh == nullptr) {
            return ::testing::AssertionFailure() << "D3DXLoadMeshFromX: " << std::hex << result << " "
                                                 << debug_.text();
        }
        shape->vertices = mesh->GetNumVertices();
        shape->faces = mesh->GetNumFaces();
        PlatClearNullDraws(null_.device);
        null_.device->BeginScene();
        for (DWORD subset = 0; subset <= materialCount && PlatGetNullDraws(null_.device)->empty(); ++subset) {
            mesh->DrawSubset(subset);
        }
        null_.device->EndScene();
        const std::vector<PlatNullDraw>& draws = *PlatGetNullDraws(null_.device);
        ::testing::AssertionResult read = ::testing::AssertionSuccess();
        if (draws.empty() || draws[0].streams[0] == nullptr || draws[0].strides[0] < 12) {
            read = ::testing::AssertionFailure() << "no subset of the device mesh draws";
        } else {
            BYTE* bytes = nullptr;
            draws[0].streams[0]->Lock(0, 0, &bytes, D3DLOCK_READONLY);
            for (DWORD v = 0; bytes != nullptr && v < shape->vertices; ++v) {
                float position[3];
                std::memcpy(position, bytes + static_cast<size_t>(v) * draws[0].strides[0], sizeof(position));
                for (int axis = 0; axis < 3; ++axis) {
                    shape->boundsMin[axis] = std::min(shape->boundsMin[axis], position[axis]);
                    shape->boundsMax[axis] = std::max(shape->boundsMax[axis], position[axis]);
                }
            }
            draws[0].streams[0]->Unlock();
        }
        PlatClearNullDraws(null_.device);
        mesh->Release();
        return read;
    }

    TempFolder folder_{"shipped_meshes"};
    DebugCapture debug_;
    NullDeviceHolder null_;
};

TEST_F(ShippedMeshes, EveryMeshReadsAsTheSameShapeThroughBothReaders) {
    std::vector<fs::path> files = MeshFilesUnder(fs::path(ROSTAVELL_SOURCE_DIR) / "data" / "xdata");
    ASSERT_FALSE(files.empty()) << "no .x file in data/xdata";
    const std::vector<fs::path> generated = MeshFilesUnder(fs::path(ROSTAVELL_GAME_DIR) / "xdata");
    files.insert(files.end(), generated.begin(), generated.end());
    for (const fs::path& source : files) {
        SCOPED_TRACE(source.string());
        // Both readers take the game's relative names: the file is read from
        // a copy in the test's own folder.
        fs::remove("mesh.x");
        fs::copy_file(source, "mesh.x");
        debug_.clear();

        MeshShape device;
        ASSERT_TRUE(LoadDeviceMesh("mesh.x", &device));
        CMeshObject copy("CD3DFile_Mesh");
        ASSERT_EQ(copy.ParseXText("mesh.x", nullptr, nullptr), 1) << debug_.text();
        EXPECT_EQ(debug_.text(), "");

        EXPECT_GT(copy.vertexCount, 0);
        EXPECT_GT(copy.indexCount, 0);
        EXPECT_EQ(static_cast<DWORD>(copy.vertexCount), device.vertices);
        EXPECT_EQ(static_cast<DWORD>(copy.indexCount), device.faces * 3);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_FLOAT_EQ(copy.boundsMin[axis], device.boundsMin[axis]) << "axis " << axis;
            EXPECT_FLOAT_EQ(copy.boundsMax[axis], device.boundsMax[axis]) << "axis " << axis;
        }
    }
}

}  // namespace
