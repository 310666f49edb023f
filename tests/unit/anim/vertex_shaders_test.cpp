// The shader files, the loading rules, and what DRAW_SHADED_OBJECT gives the
// device (on the null backend, which records every draw).
#include <cmath>
#include <iterator>

#include "anim_fixture.h"
#include "lot/scene_object.h"
#include "media/render_states.h"
#include "media/resource_store.h"

namespace {

// Assembles the shipped shader files and small made-up ones, then draws a morphing object and
// reads back what reached the device. LOAD_SHADER_FILE makes one handle, LOAD_VERTEX_SHADERS fills
// the g_vertexShaders table from the working folder, and DRAW_SHADED_OBJECT picks its shader from
// that table by render type. A draw needs the shader, the animation slot and the mesh in place
// first, which MorphObject sees to. The table, the pass state and the draw counters are globals
// shared with the code under test.
constexpr int32_t kSlot = 2;
// The handle table starts at the first shaded render type, so an entry is the type less that one.
constexpr int32_t kMorphEntry = RENDER_MORPH - RENDER_FIRST_SHADED;

// In the order of the handle table: name i belongs to g_vertexShaders[i], and the tests rely on
// this when they expect a certain entry to be empty.
const char* const kShaderNames[SHADER_FILE_COUNT] = {"membrane.nvv", "stand.nvv", "halo1.nvv", "morph.nvv",
                                                     "fishm.nvv"};

// Built on the source folder because the fixture makes a temporary folder the working one, where a
// relative path would not find the shipped files.
std::string Shipped(const char* name) {
    return std::string(ROSTAVELL_SOURCE_DIR "/data/shader/") + name;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using Matrix = float[4][4];

// Vectors are rows here, so the product applies a first and then b. The result must be a different
// matrix from both inputs, since it is zeroed while they are still being read.
void Multiply(const Matrix& a, const Matrix& b, Matrix& out) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            out[r][c] = 0.0f;
            for (int k = 0; k < 4; ++k) out[r][c] += a[r][k] * b[k][c];
        }
    }
}

D3DMATRIX ToD3D(const Matrix& m) {
    D3DMATRIX out;
    std::memcpy(out.m, m, sizeof(out.m));
    return out;
}

class VertexShaders : public AnimFixture {
protected:
    // LOAD_VERTEX_SHADERS looks for its files under shader/ in the working folder, so a test can
    // remove or spoil one copy.
    void CopyShippedShaders() {
        for (const char* name : kShaderNames) {
            WriteFile(std::string("shader/") + name, ReadBytes(Shipped(name)));
        }
    }

    // A morph object of the fixture's mesh playing slot kSlot, its shader
    // loaded and its frames (durations 2, 3) in the slot.
    SceneObject& MorphObject() {
        // Writes into the table entry, so a test that calls this repeatedly has to delete the
        // handle and zero the entry in between.
        EXPECT_EQ(LOAD_SHADER_FILE(Shipped("morph.nvv").c_str(), g_morphDeclaration, 0,
                                   &g_vertexShaders[kMorphEntry]),
                  S_OK);
        EXPECT_NE(g_vertexShaders[kMorphEntry], 0u);
        EXPECT_EQ(LOAD_ANX(WriteAnx(AnxSpec{}).c_str(), kMesh, kSlot), 1);
        SceneObject& object = g_app.sceneObjects[5];
        object.inUse = 1;
        object.renderType = RENDER_MORPH;
        object.meshSlot = kMesh;
        object.animSlot = kSlot;
        // Current frame 1 and next frame 0, the reverse of their storage order, so a draw that
        // bound frames by position instead of by these fields would show.
        object.animFrame[kSlot] = 1;
        object.animNextFrame[kSlot] = 0;
        object.animBlend[kSlot] = 0.25f;
        const Matrix identity = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
        object.world = ToD3D(identity);
        g_app.viewMatrix = ToD3D(identity);
        g_app.projectionMatrix = ToD3D(identity);
        g_app.objectsDrawn = 0;
        g_app.polysDrawn = 0;
        // Neither value is -1, which a draw leaves behind, so the tests can tell a draw that
        // happened from one that was skipped.
        g_passBlendMode = 1;
        g_passTextureSlot = 3;
        PlatClearNullDraws(device);
        debug.clear();
        return object;
    }

    // A failed ASSERT leaves just this helper; the calling test goes on.
    void Draw(SceneObject& object) {
        ASSERT_EQ(device->BeginScene(), D3D_OK);
        DRAW_SHADED_OBJECT(&object);
        ASSERT_EQ(device->EndScene(), D3D_OK);
    }

    const std::vector<PlatNullDraw>& Draws() { return *PlatGetNullDraws(device); }
};

TEST_F(VertexShaders, ShippedShadersAssembleAndEndWithANewline) {
    const DWORD* declarations[SHADER_FILE_COUNT] = {g_meshDeclaration, g_meshDeclaration, g_meshDeclaration,
                                                    g_morphDeclaration, g_morphDeclaration};
    for (int32_t i = 0; i < SHADER_FILE_COUNT; ++i) {
        SCOPED_TRACE(kShaderNames[i]);
        const std::vector<uint8_t> bytes = ReadBytes(Shipped(kShaderNames[i]));
        // Must stop the test here, as back() on an empty vector is undefined.
        ASSERT_FALSE(bytes.empty());
        // The loader drops a file's last byte, so without the newline a character of the last
        // instruction would be lost.
        EXPECT_EQ(bytes.back(), '\n');
        debug.clear();
        DWORD handle = 0;
        EXPECT_EQ(LOAD_SHADER_FILE(Shipped(kShaderNames[i]).c_str(), declarations[i], 0, &handle), S_OK);
        EXPECT_NE(handle, 0u);
        EXPECT_TRUE(debug.text().empty()) << debug.text();
        // This handle is outside the table, so RELEASE_VERTEX_SHADERS would not free it.
        if (handle != 0) {
            EXPECT_EQ(device->DeleteVertexShader(handle), D3D_OK);
        }
    }
}

TEST_F(VertexShaders, LoadsAllFiveAndReleasesThem) {
    CopyShippedShaders();
    EXPECT_EQ(LOAD_VERTEX_SHADERS(), 1);
    for (int32_t i = 0; i < SHADER_HANDLE_COUNT; ++i) {
        if (i < SHADER_FILE_COUNT) {
            EXPECT_NE(g_vertexShaders[i], 0u) << i;
        } else {
            // The table has room for more handles than there are files; the rest stay 0.
            EXPECT_EQ(g_vertexShaders[i], 0u) << i;
        }
    }
    RELEASE_VERTEX_SHADERS();
    for (DWORD handle : g_vertexShaders) EXPECT_EQ(handle, 0u);
}

TEST_F(VertexShaders, MissingFileStopsTheLoading) {
    CopyShippedShaders();
    std::filesystem::remove(folder.path() / "shader/stand.nvv");
    EXPECT_EQ(LOAD_VERTEX_SHADERS(), 0);
    EXPECT_TRUE(Logged("Could not find Shader shader\\stand.nvv"));
    // Files load in table order, so membrane.nvv is already in when stand.nvv is missed, and
    // nothing after it is tried. The handle already made is kept until the table is released.
    EXPECT_NE(g_vertexShaders[0], 0u);
    for (int32_t i = 1; i < SHADER_FILE_COUNT; ++i) EXPECT_EQ(g_vertexShaders[i], 0u) << i;
}

TEST_F(VertexShaders, FileThatDoesNotAssembleLeavesOnlyItsOwnHandleEmpty) {
    CopyShippedShaders();
    // A valid version line followed by an unknown instruction. The final newline is the byte the
    // loader drops, so the text itself is what fails.
    WriteFile("shader/halo1.nvv", {'v', 's', '.', '1', '.', '1', '\n', 'n', 'o', 'p', 'e', '\n'});
    EXPECT_EQ(LOAD_VERTEX_SHADERS(), 1) << "only an unreadable file is a failure";
    EXPECT_TRUE(Logged("Failed to assemble Shader shader\\halo1.nvv"));
    for (int32_t i = 0; i < SHADER_FILE_COUNT; ++i) {
        // Compares two truth values: the entry is filled exactly when it is not the halo's, so
        // later files still load after the failure.
        EXPECT_EQ(g_vertexShaders[i] != 0, i != RENDER_HALO - RENDER_FIRST_SHADED) << i;
    }
}

TEST_F(VertexShaders, TheFilesLastByteIsLeftOut) {
    struct LastByte {
        const char* text;
        bool made;
    };
    const LastByte cases[] = {
        {"vs.1.1\nm4x4 oPos, v0, c0\nX", true},   // the stray X is dropped
        {"vs.1.1\nm4x4 oPos, v0, c0", false},     // "c" is no register
        {"vs.1.1\nm4x4 oPos, v0, c0\n", true},
    };
    for (const LastByte& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = c.text;
        WriteFile("shader/cut.nvv", std::vector<uint8_t>(text.begin(), text.end()));
        DWORD handle = 0;
        // Success only means that the file was read; whether it assembled shows in the handle.
        EXPECT_EQ(LOAD_SHADER_FILE("shader\\cut.nvv", g_meshDeclaration, 0, &handle), S_OK);
        EXPECT_EQ(handle != 0, c.made);
        if (handle != 0) device->DeleteVertexShader(handle);
    }
    DWORD handle = 0;
    EXPECT_EQ(LOAD_SHADER_FILE("shader\\none.nvv", g_meshDeclaration, 0, &handle), E_FAIL);
    EXPECT_EQ(handle, 0u);
}

TEST_F(VertexShaders, MorphConstantsForARotatedWorld) {
    SceneObject& object = MorphObject();
    // A quarter turn about y, then a move; a view that moves back; a
    // projection that scales.
    const Matrix world = {{0, 0, -1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {10, 2, 5, 1}};
    const Matrix view = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 50, 1}};
    const Matrix projection = {{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 1, 1}, {0, 0, -1, 0}};
    object.world = ToD3D(world);
    g_app.viewMatrix = ToD3D(view);
    g_app.projectionMatrix = ToD3D(projection);
    // Length 2, while the direction expected in c4 has length 1, so the draw must normalise it.
    g_sunLight.Direction = {2.0f, 0.0f, 0.0f};
    Draw(object);

    // For the move, world then view gives (10, 2, 55, 1), and the projection turns that into (20,
    // 6, 54, 55). Transposed, these four are the w parts of c0 to c3, because m4x4 takes the dot
    // product of the vertex with one register for each output component.
    Matrix worldView, expected;
    Multiply(world, view, worldView);
    Multiply(worldView, projection, expected);
    float constants[9][4];
    ASSERT_EQ(device->GetVertexShaderConstant(0, constants, 9), D3D_OK);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(constants[r][c], expected[c][r], 1e-4f) << "c" << r << "." << c << " is transposed";
        }
    }
    // Towards the sun is -x in the world, which the quarter turn carries
    // to -z in the object's own space.
    const float towardsSun[4] = {0, 0, -1, 0};
    const float sunColour[4] = {1, 1, 1, 0};
    const float ambient[4] = {0.917f, 0.917f, 0.917f, 0.917f};
    const float floor[4] = {0, 0, 0, 0};
    // The blend of 0.25 weighs the current frame and the remaining 0.75 the next one.
    const float weights[4] = {0.25f, 0.75f, 0, 0};
    const float* want[5] = {towardsSun, sunColour, ambient, floor, weights};
    for (int k = 0; k < 5; ++k) {
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(constants[4 + k][c], want[k][c], 1e-5f) << "c" << 4 + k;
        // The fourth component of c4, the sun direction, is left unchecked.
        if (k != 0) {
            EXPECT_NEAR(constants[4 + k][3], want[k][3], 1e-6f) << "c" << 4 + k;
        }
    }
}

TEST_F(VertexShaders, MorphDrawBindsBothFramesAndCounts) {
    SceneObject& object = MorphObject();
    Draw(object);
    ASSERT_EQ(Draws().size(), 1u);
    const PlatNullDraw& d = Draws()[0];
    EXPECT_EQ(d.vertexShader, g_vertexShaders[kMorphEntry]);
    // Stream 0 carries the current frame and stream 1 the next, each with vertices of eight
    // floats, 32 bytes.
    EXPECT_EQ(d.streams[0], g_anxFrameBuffers[1][kSlot]);
    EXPECT_EQ(d.streams[1], g_anxFrameBuffers[0][kSlot]);
    EXPECT_EQ(d.strides[0], 32u);
    EXPECT_EQ(d.strides[1], 32u);
    EXPECT_EQ(d.indices, g_app.resources[kMesh]->indexBuffer);
    EXPECT_TRUE(d.indexed);
    EXPECT_EQ(d.numVertices, 4u);
    EXPECT_EQ(d.primitiveCount, 2u);
    // The second stage reads coordinate set 1 during the draw and must be back at 0 afterwards;
    // the 9 below makes sure that the 0 comes from the device.
    EXPECT_EQ(d.stageStates[1][D3DTSS_TEXCOORDINDEX], 1u);
    DWORD index = 9;
    device->GetTextureStageState(1, D3DTSS_TEXCOORDINDEX, &index);
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(g_app.objectsDrawn, 1);
    // Six indices make two triangles; the second draw adds two more, as the counters are not reset
    // between draws.
    EXPECT_EQ(g_app.polysDrawn, 2);
    EXPECT_EQ(g_passBlendMode, -1);
    EXPECT_EQ(g_passTextureSlot, -1);

    // A next frame equal to the current one binds that frame twice.
    object.animNextFrame[kSlot] = 1;
    Draw(object);
    ASSERT_EQ(Draws().size(), 2u);
    EXPECT_EQ(Draws()[1].streams[0], g_anxFrameBuffers[1][kSlot]);
    EXPECT_EQ(Draws()[1].streams[1], g_anxFrameBuffers[1][kSlot]);
    EXPECT_EQ(g_app.polysDrawn, 4);
}

TEST_F(VertexShaders, DrawsNothingWhenTheObjectDoesNotFit) {
    struct Misfit {
        const char* what;
        void (*spoil)(SceneObject&);
    };
    const Misfit misfits[] = {
        {"no morph shader", [](SceneObject&) { g_vertexShaders[kMorphEntry] = 0; }},
        {"a shader type no object draws", [](SceneObject& o) { o.renderType = RENDER_HALO; }},
        {"a render type past the shaders", [](SceneObject& o) { o.renderType = 7; }},
        {"animation slot 8", [](SceneObject& o) { o.animSlot = 8; }},
        {"animation slot -1", [](SceneObject& o) { o.animSlot = -1; }},
        {"an empty animation slot", [](SceneObject& o) { o.animSlot = kSlot + 1; }},
        {"frame 100", [](SceneObject& o) { o.animFrame[kSlot] = 100; }},
        {"frame -1", [](SceneObject& o) { o.animFrame[kSlot] = -1; }},
        {"a next frame the slot lacks", [](SceneObject& o) { o.animNextFrame[kSlot] = 2; }},
        {"a mesh of another vertex count", [](SceneObject&) { g_app.resources[kMesh]->vertexCount = 3; }},
        {"mesh slot 1000", [](SceneObject& o) { o.meshSlot = RESOURCE_NONE; }},
        {"a mesh without indices", [](SceneObject& o) { o.meshSlot = kMesh + 1; }},
    };
    for (const Misfit& m : misfits) {
        SCOPED_TRACE(m.what);
        SceneObject& object = MorphObject();
        // Kept before the spoiling because the first row zeroes the table entry, and the handle
        // could then no longer be deleted.
        const DWORD handle = g_vertexShaders[kMorphEntry];
        m.spoil(object);
        Draw(object);
        EXPECT_TRUE(Draws().empty());
        EXPECT_EQ(g_app.objectsDrawn, 0);
        EXPECT_EQ(g_app.polysDrawn, 0);
        // Still MorphObject's value, so a refused draw leaves the record of the bound texture
        // alone.
        EXPECT_EQ(g_passTextureSlot, 3);
        // MorphObject sets the object's own fields anew but not the mesh. Left at 3, the count
        // would make the next row's four-vertex file be refused.
        g_app.resources[kMesh]->vertexCount = kMeshVertices;
        if (handle != 0) device->DeleteVertexShader(handle);
        g_vertexShaders[kMorphEntry] = 0;
    }
}

}  // namespace
