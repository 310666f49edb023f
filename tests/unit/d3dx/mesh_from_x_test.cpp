// Meshes loaded from .x files all come in the layout the device draws, so a
// copy in the mesh's own format (as the resource store makes) draws whatever
// parts the file had.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/d3d/d3d8.h"
#include "platform/d3dx/d3dx8.h"
#include "support/null_device.h"
#include "support/test_folder.h"

namespace {

// Position 12 bytes, normal 12 and one pair of texture coordinates 8, which make the stride of 32
// checked below.
constexpr DWORD kMeshFvf = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1;

// A unit quad in the x-y plane, as two triangles; the optional parts follow.
const char kQuad[] =
    "xof 0302txt 0032\n"
    "Mesh quad {\n"
    " 4; 0;0;0;, 1;0;0;, 1;1;0;, 0;1;0;;\n"
    " 2; 3;0,1,2;, 3;0,2,3;;\n";
// Belongs inside the Mesh block, which kQuad leaves open on purpose. One normal serves the corners
// of both triangles through index 0.
const char kNormals[] = " MeshNormals { 1; 0;0;-1;; 2; 3;0,0,0;, 3;0,0,0;; }\n";
// The v coordinate runs downwards, so a corner at height y has v = 1 - y.
const char kCoords[] = " MeshTextureCoords { 4; 0;1;, 1;1;, 1;0;, 0;0;; }\n";

// Mirrors the field order that kMeshFvf implies, so a locked vertex buffer can be read through it.
// The assertion below guards against padding, which would shift the later vertices.
struct Vertex {
    float x, y, z, nx, ny, nz, u, v;
};
static_assert(sizeof(Vertex) == 32);

class MeshFromX : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(null_.Create()); }
    // A zero count means that nothing still refers to the device, so a test has to release its
    // meshes before it ends.
    void TearDown() override { EXPECT_EQ(null_.ReleaseDevice(), 0u); }

    // The stream closes on return, so the text is on disk before the loader opens the same
    // relative name. Binary mode keeps the line ends as written.
    static void Write(const char* name, const std::string& text) {
        std::ofstream out(name, std::ios::binary);
        out << text;
    }

    TempFolder folder_{"rostavell_mesh_from_x"};
    DebugCapture debug_;
    NullDeviceHolder null_;
};

TEST_F(MeshFromX, EveryMeshHasTheDrawnLayoutWithZerosForWhatTheFileLacks) {
    struct Case {
        const char* name;
        bool normals, coords;
    };
    const Case cases[] = {
        {"bare.x", false, false},
        {"normals.x", true, false},
        {"coords.x", false, true},
    };
    // Same order as the vertices in kQuad; the checks below rely on loading and cloning to keep
    // that order.
    const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Adds the chosen parts and then the brace that closes the Mesh block.
        Write(c.name, std::string(kQuad) + (c.normals ? kNormals : "") + (c.coords ? kCoords : "") + "}\n");
        LPD3DXMESH mesh = nullptr;
        ASSERT_EQ(
            D3DXLoadMeshFromX(c.name, D3DXMESH_SYSTEMMEM, null_.device, nullptr, nullptr, nullptr, &mesh),
            D3D_OK)
            << debug_.text();
        EXPECT_EQ(mesh->GetFVF(), kMeshFvf);
        EXPECT_EQ(mesh->GetNumVertices(), 4u);

        // The store's copy: its own format, in the default pool.
        LPD3DXMESH clone = nullptr;
        ASSERT_EQ(mesh->CloneMeshFVF(0, mesh->GetFVF(), null_.device, &clone), D3D_OK);
        // Forgets the draws of earlier cases, so the single draw expected below must come from
        // this clone.
        PlatClearNullDraws(null_.device);
        ASSERT_EQ(null_.device->BeginScene(), D3D_OK);
        // The file names no materials, so its faces all belong to subset 0.
        EXPECT_EQ(clone->DrawSubset(0), D3D_OK) << debug_.text();
        ASSERT_EQ(null_.device->EndScene(), D3D_OK);
        const std::vector<PlatNullDraw>& draws = *PlatGetNullDraws(null_.device);
        ASSERT_EQ(draws.size(), 1u);
        // In Direct3D 8 a fixed-function draw sets its FVF code where a shader handle would go, so
        // the recorded shader is the vertex format itself.
        EXPECT_EQ(draws[0].vertexShader, kMeshFvf);
        EXPECT_EQ(draws[0].strides[0], 32u);
        EXPECT_EQ(draws[0].primitiveCount, 2u);

        BYTE* data = nullptr;
        ASSERT_EQ(draws[0].streams[0]->Lock(0, 0, &data, D3DLOCK_READONLY), D3D_OK);
        const Vertex* v = reinterpret_cast<const Vertex*>(data);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(v[i].x, corners[i][0]);
            EXPECT_EQ(v[i].y, corners[i][1]);
            EXPECT_EQ(v[i].nx, 0.0f);
            EXPECT_EQ(v[i].ny, 0.0f);
            EXPECT_EQ(v[i].nz, c.normals ? -1.0f : 0.0f);
            EXPECT_EQ(v[i].u, c.coords ? corners[i][0] : 0.0f);
            // Whole numbers this small are exact in a float, so plain equality works. A part
            // absent from the file must read as zero, not as leftover memory.
            EXPECT_EQ(v[i].v, c.coords ? 1.0f - corners[i][1] : 0.0f);
        }
        draws[0].streams[0]->Unlock();
        clone->Release();
        // Reaching zero shows that neither the clone nor the drawing kept a reference to the
        // source mesh.
        EXPECT_EQ(mesh->Release(), 0u);
    }
}

}  // namespace
