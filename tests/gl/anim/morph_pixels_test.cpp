// The shipped morph shader on the GL device: a triangle whose two animation
// frames stand apart is drawn where the blend weight puts it, lit by the sun
// as the shader's constants say.
#include <cmath>
#include <fstream>

#include "app/game_app.h"
#include "gl/d3d/gl_device_fixture.h"
#include "lot/scene_object.h"
#include "media/mesh_object.h"
#include "media/render_states.h"
#include "media/vertex_animation.h"
#include "media/vertex_shaders.h"
#include "support/test_folder.h"
#include "unit/anim/anim_fixture.h"

namespace {

constexpr int32_t kMesh = 2;
constexpr int32_t kSlot = 1;
constexpr int32_t kVertices = 3;

// The triangle centred on x = cx in clip space: a tall edge on the left,
// its tip on the right.
void Triangle(float cx, float* out) {
    const float corners[kVertices][3] = {
        {cx - 0.2f, -0.4f, 0.5f}, {cx - 0.2f, 0.4f, 0.5f}, {cx + 0.2f, 0.0f, 0.5f}};
    std::memcpy(out, corners, sizeof(corners));
}

class MorphPixels : public GLDeviceTest {
protected:
    void SetUp() override {
        GLDeviceTest::SetUp();
        CONSTRUCT_GAME_APP();
        g_app.device = device;
    }

    void TearDown() override {
        FREE_ANIMATIONS();
        RELEASE_VERTEX_SHADERS();
        CMeshObject* mesh = g_app.resources[kMesh];
        if (mesh->indexBuffer != nullptr) mesh->indexBuffer->Release();
        mesh->indexBuffer = nullptr;
        delete[] mesh->vertices;
        mesh->vertices = nullptr;
        device->SetStreamSource(1, nullptr, 0);
        g_app.device = nullptr;
        DESTROY_GAME_APP();
        GLDeviceTest::TearDown();
    }

    // The mesh (normal towards the viewer) and a two-frame animation of it:
    // frame 0 on the left, frame 1 on the right.
    void MakeMeshAndFrames() {
        CMeshObject* mesh = g_app.resources[kMesh];
        mesh->vertices = new D3DVERTEX[kVertices]();
        mesh->vertexCount = kVertices;
        for (int32_t i = 0; i < kVertices; ++i) mesh->vertices[i] = {0, 0, 0, 0, 0, -1, 0, 0};
        const uint16_t indices[3] = {0, 1, 2};
        ASSERT_NO_FATAL_FAILURE(GiveMeshIndices(device, mesh, indices));

        const int32_t header[6] = {7, kVertices, 0, 2, 1, 1};
        const float rate = 1.0f;
        float frames[2][kVertices * 3];
        Triangle(-0.6f, frames[0]);
        Triangle(0.6f, frames[1]);
        {
            std::ofstream out("walk.anx", std::ios::binary);
            out.write(reinterpret_cast<const char*>(header), sizeof(header));
            out.write(reinterpret_cast<const char*>(&rate), sizeof(rate));
            out.write(reinterpret_cast<const char*>(frames), sizeof(frames));
        }
        ASSERT_EQ(LOAD_ANX("walk.anx", kMesh, kSlot), 1);
    }

    int Column(float x) const { return static_cast<int>((x + 1.0f) * 0.5f * kWidth); }
    int Row(float y) const { return static_cast<int>((1.0f - y) * 0.5f * kHeight); }
    // The pixel's colour; its alpha (the shader's, kept by the back buffer) is not looked at.
    uint32_t Colour(int x, int y) const { return Pixel(x, y) | 0xFF000000u; }

    TempFolder folder_{"rostavell_morph"};
};

TEST_F(MorphPixels, BlendedFrameIsDrawnLitWhereTheWeightPutsIt) {
    MakeMeshAndFrames();
    const std::string shader = ROSTAVELL_SOURCE_DIR "/data/shader/morph.nvv";
    DWORD& handle = g_vertexShaders[RENDER_MORPH - RENDER_FIRST_SHADED];
    ASSERT_EQ(LOAD_SHADER_FILE(shader.c_str(), g_morphDeclaration, 0, &handle), S_OK);
    ASSERT_NE(handle, 0u);

    D3DMATRIX identity{};
    for (int i = 0; i < 4; ++i) identity.m[i][i] = 1.0f;
    g_app.viewMatrix = identity;
    g_app.projectionMatrix = identity;
    // The sun falls almost side-on: towards it is 0.05 along the normal.
    const float along = 0.05f;
    g_sunLight.Direction = {-std::sqrt(1.0f - along * along), 0.0f, along};

    SceneObject& object = g_app.sceneObjects[0];
    object.inUse = 1;
    object.renderType = RENDER_MORPH;
    object.meshSlot = kMesh;
    object.world = identity;
    object.animSlot = kSlot;
    object.animFrame[kSlot] = 0;
    object.animNextFrame[kSlot] = 1;
    object.animBlend[kSlot] = 0.25f;  // a quarter of frame 0, three quarters of frame 1

    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF102030, 1.0f, 0), D3D_OK);
    ASSERT_EQ(device->BeginScene(), D3D_OK);
    DRAW_SHADED_OBJECT(&object);
    ASSERT_EQ(device->EndScene(), D3D_OK);
    EXPECT_EQ(g_app.objectsDrawn, 1);
    ReadBack();

    // The blended triangle is centred on 0.25 x -0.6 + 0.75 x 0.6 = 0.3.
    const int lit = static_cast<int>(std::lround((along + 0.917f) * 255.0f));
    const uint32_t litColour = 0xFF000000u | static_cast<uint32_t>(lit) * 0x010101u;
    EXPECT_TRUE(Near(Colour(Column(0.2f), Row(0.0f)), litColour, 2));
    EXPECT_TRUE(Near(Colour(Column(0.2f), Row(0.2f)), litColour, 2));
    // Neither frame's own place is drawn.
    EXPECT_TRUE(Near(Colour(Column(-0.7f), Row(0.0f)), 0xFF102030, 0)) << "frame 0's place";
    EXPECT_TRUE(Near(Colour(Column(0.7f), Row(0.0f)), 0xFF102030, 0)) << "frame 1's place";
}

// The null device takes any tokens; only GL translates and links them.
TEST_F(MorphPixels, EveryShippedShaderBuildsOnTheGLDevice) {
    const struct {
        const char* name;
        const DWORD* declaration;
    } files[] = {{"membrane.nvv", g_meshDeclaration}, {"stand.nvv", g_meshDeclaration},
                 {"halo1.nvv", g_meshDeclaration},    {"morph.nvv", g_morphDeclaration},
                 {"fishm.nvv", g_morphDeclaration}};
    for (const auto& file : files) {
        const std::string path = std::string(ROSTAVELL_SOURCE_DIR "/data/shader/") + file.name;
        DWORD handle = 0;
        EXPECT_EQ(LOAD_SHADER_FILE(path.c_str(), file.declaration, 0, &handle), S_OK);
        EXPECT_NE(handle, 0u) << file.name;
        if (handle != 0) {
            EXPECT_EQ(device->DeleteVertexShader(handle), D3D_OK);
        }
    }
}

}  // namespace
