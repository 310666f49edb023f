// The planar shadows on the null device: the eye-dependent height and rebuild,
// which objects cast, what the builders make of a mesh, and what the pass
// leaves in each object's shadow buffer.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "editor/editor_globals.h"
#include "editor/level_editor.h"
#include "media/render_states.h"
#include "media/vertex_animation.h"
#include "media/vertex_shaders.h"
#include "scene_fixture.h"

namespace {

constexpr const char* kBox = "xdata\\box.x";
constexpr int32_t kBoxSlot = 3;
constexpr int32_t kShadowSlot = 7;
// Unlike the two slots above, which index the resource table, this one picks a column of
// g_anxFrames and an entry of g_anxVertexCount.
constexpr int32_t kMorphSlot = 2;

// Fixture for the shadow passes. SetUp puts the shadow globals at known values, gives the box
// model an index buffer and opens a device scene; a test then creates casters, runs a pass, and
// reads back either the vertices in an object's shadow buffer or the draws the null device
// recorded. The pass state lives in globals, so what one test changes has to be set again here or
// cleared in TearDown.
class Shadows : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_EQ(null_.device->GetDeviceCaps(&g_app.caps), D3D_OK);
        g_blendMode = BLEND_OFF;
        g_options.shadows = 1;
        g_shadowYaw = 2.1f;
        g_shadowHeight = 0.1f;
        // Both this and the eye height of 300 set below lie under 420, so a test that leaves them
        // alone gets the offset 0.1 and no rebuild caused by eye movement.
        g_lastShadowEyeY = 0.0f;
        g_cameraEye = {0.0f, 300.0f, -300.0f};
        box_ = PutBox(kBoxSlot, kBox, {-5, 0, -5}, {5, 10, 5});
        const uint16_t indices[24] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3,
                                      4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7};
        // 24 indices over the box's 8 corners make 24 / 3 = 8 triangles, the primitive count the
        // draw test expects. An object whose model has no index buffer gets no shadow, so the
        // other tests rely on this too.
        ASSERT_NO_FATAL_FAILURE(GiveMeshIndices(null_.device, box_, indices));
        // The shadow texture's holder: one texture of its own.
        CMeshObject* holder = PUT_MESH_IN_SLOT(kShadowSlot, "textures\\shadow.tga", {});
        holder->kind = RESOURCE_KIND_TEXTURE_HOLDER;
        holder->materialCount = 1;
        holder->textures = new IDirect3DTexture8*[1]{};
        ASSERT_EQ(null_.device->CreateTexture(16, 16, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED,
                                              &holder->textures[0]),
                  D3D_OK);
        // The pass takes its texture from entry 0 of the resource in this slot, so the holder must
        // be filled in before any pass runs.
        g_shadowTexture = kShadowSlot;
        CONSTRUCT_EDITOR_GLOBALS();
        // The passes draw inside the frame's scene, as the renderer runs them.
        ASSERT_EQ(null_.device->BeginScene(), D3D_OK);
        // Empties the recorded list, so that a test counts only the draws made by its own passes.
        PlatClearNullDraws(null_.device);
    }

    void TearDown() override {
        null_.device->EndScene();
        // The morph test stores pointers into a local vector here, and that vector is gone by the
        // time TearDown runs. Clearing the whole column keeps a later test from reading freed
        // vertices.
        for (int32_t frame = 0; frame < ANX_MAX_FRAMES; ++frame) {
            g_anxFrames[frame][kMorphSlot] = nullptr;
        }
        g_anxVertexCount[kMorphSlot] = 0;
        // This also runs after tests that never drew a shadow, such as the builder test, so the
        // call has to accept a scratch buffer that was never made.
        FREE_SHADOW_SCRATCH();
        DESTROY_EDITOR_GLOBALS();
        g_shadowTexture = RESOURCE_NONE;
        SceneFixture::TearDown();
    }

    // A box casting a shadow, standing at (x, y, z).
    static int32_t Caster(float x, float y, float z) {
        const int32_t index = CREATE_SCENE_OBJECT(kBox, "", x, y, z, 0, 0, 0, 1);
        EXPECT_NE(index, SCENE_OBJECT_NONE);
        g_app.sceneObjects[index].castsShadow = 1;
        return index;
    }
    static SceneObject& Object(int32_t index) { return g_app.sceneObjects[index]; }
    // This is the device's own list and not a copy: it grows with each pass and is emptied by
    // PlatClearNullDraws.
    const std::vector<PlatNullDraw>& Draws() const { return *PlatGetNullDraws(null_.device); }

    // What the object's shadow buffer holds.
    static std::vector<D3DVERTEX> BufferOf(const SceneObject& object) {
        // An object without a buffer yields an empty vector, which the callers' size checks turn
        // into a failure before any vertex is indexed.
        std::vector<D3DVERTEX> out;
        if (object.shadowBuffer == nullptr) {
            return out;
        }
        BYTE* data = nullptr;
        EXPECT_EQ(object.shadowBuffer->Lock(0, 0, &data, 0), D3D_OK);
        const D3DVERTEX* v = reinterpret_cast<const D3DVERTEX*>(data);
        // The count 8 is fixed because the casters here use the box model, which has 8 vertices. A
        // caster with a smaller model would make this read past its buffer.
        out.assign(v, v + 8);
        object.shadowBuffer->Unlock();
        return out;
    }
    // Wipes the buffer as a marker. A rebuild writes a height of at least 0.1 for a caster
    // standing at y = 0, so a y still at 0 after a pass shows that the pass left the buffer alone.
    static void ZeroBuffer(const SceneObject& object) {
        BYTE* data = nullptr;
        ASSERT_EQ(object.shadowBuffer->Lock(0, 0, &data, 0), D3D_OK);
        std::memset(data, 0, 8 * sizeof(D3DVERTEX));
        object.shadowBuffer->Unlock();
    }
    // What the builder makes of the box's vertices for the object now.
    std::vector<D3DVERTEX> Built(const SceneObject& object, const D3DVERTEX* source) const {
        std::vector<D3DVERTEX> out(8);
        // Uses the real builder, so a comparison with this result checks which vertices and object
        // state the pass used, not the arithmetic. The builder also reads g_shadowHeight, so call
        // this before the eye height changes again.
        BUILD_SHADOW_VERTICES(object, source, 8, out.data());
        return out;
    }
    static void ExpectSamePositions(const std::vector<D3DVERTEX>& got, const std::vector<D3DVERTEX>& want,
                                    const std::string& what) {
        // Must stop the helper on a mismatch, since the loop indexes both vectors by the size of
        // the first. Normals and texture coordinates are not compared.
        ASSERT_EQ(got.size(), want.size()) << what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i].x, want[i].x) << what << " vertex " << i;
            EXPECT_FLOAT_EQ(got[i].y, want[i].y) << what << " vertex " << i;
            EXPECT_FLOAT_EQ(got[i].z, want[i].z) << what << " vertex " << i;
        }
    }

    CMeshObject* box_ = nullptr;
};

// The offset rises in a straight line from 0.1 at 420 to 3.1 at 1000 and is held at those ends
// outside the range. Halfway, at 710, it is 0.1 + 3.0 * 290 / 580 = 1.6.
TEST_F(Shadows, TheHeightFollowsTheEyeBetween420And1000) {
    const struct {
        float eye;
        float height;
    } cases[] = {{0.0f, 0.1f}, {420.0f, 0.1f}, {710.0f, 1.6f}, {1000.0f, 3.1f}, {1500.0f, 3.1f}};
    for (const auto& c : cases) {
        g_cameraEye.y = c.eye;
        // No caster is created in this test, so the pass has to update the height even when it has
        // nothing to draw.
        DRAW_SHADOWS();
        EXPECT_NEAR(g_shadowHeight, c.height, 1e-5) << "eye " << c.eye;
    }
}

TEST_F(Shadows, AnEyeMovingBetween420And1000RebuildsEveryDrawnShadow) {
    const int32_t a = Caster(0, 0, 0);
    const int32_t b = Caster(50, 0, 0);
    const int32_t unseen = Caster(100, 0, 0);
    g_cameraEye.y = 300.0f;
    DRAW_SHADOWS();  // makes and fills the buffers
    // Hidden only after the first pass, so it differs from the other two in visibility alone and
    // already has a buffer.
    Object(unseen).visible = 0;

    const struct {
        float from;
        float to;
        bool rebuilt;
    } cases[] = {{500.0f, 600.0f, true}, {1100.0f, 1200.0f, false}, {300.0f, 400.0f, false},
                 {600.0f, 600.0f, false}};
    // Only the first case changes the offset: from 500 to 600 it ends at 0.1 + 3.0 * 180 / 580,
    // about 1.03. Above 1000 and below 420 the offset is constant, and in the last case the eye
    // stays still, so the old vertices remain right.
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.from) + " -> " + std::to_string(c.to);
        ZeroBuffer(Object(a));
        ZeroBuffer(Object(b));
        g_lastShadowEyeY = c.from;
        g_cameraEye.y = c.to;
        DRAW_SHADOWS();
        for (int32_t index : {a, b}) {
            const float y = BufferOf(Object(index))[7].y;
            if (c.rebuilt) {
                EXPECT_FLOAT_EQ(y, g_shadowHeight) << what;
            } else {
                EXPECT_FLOAT_EQ(y, 0.0f) << what;
            }
            // The mark is cleared within the pass that rebuilds, so it reads 0 whether or not a
            // rebuild took place. The buffer contents are what tell the two apart.
            EXPECT_EQ(Object(index).shadowDirty, 0) << what;
        }
        EXPECT_EQ(Object(unseen).shadowDirty, 0) << what << ": an unseen shadow is not marked";
        // The remembered eye height moves on only when a rebuild happens; otherwise it keeps the
        // value from before the pass.
        EXPECT_FLOAT_EQ(g_lastShadowEyeY, c.rebuilt ? c.to : c.from) << what;
    }
}

TEST_F(Shadows, ObjectsThatGetNoShadow) {
    const struct {
        const char* name;
        std::function<void(SceneObject&)> set;
    } cases[] = {
        {"the option is off", [](SceneObject&) { g_options.shadows = 0; }},
        {"not visible", [](SceneObject& o) { o.visible = 0; }},
        {"of the hidden kind", [](SceneObject& o) { o.kind = OBJECT_KIND_HIDDEN; }},
        {"casting none", [](SceneObject& o) { o.castsShadow = 0; }},
        {"its model has no index buffer",
         [this](SceneObject&) {
             // This damages the shared box model for the rest of the test, so the case has to stay
             // last. The pointer is set to null because that is how the pass sees that there is no
             // index buffer.
             box_->indexBuffer->Release();
             box_->indexBuffer = nullptr;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case switches the option off, and without this reset the later cases would
        // pass for the wrong reason.
        g_options.shadows = 1;
        const int32_t index = Caster(0, 0, 0);
        Object(index).shadowDirty = 1;
        c.set(Object(index));
        PlatClearNullDraws(null_.device);
        DRAW_SHADOWS();
        EXPECT_TRUE(Draws().empty());
        EXPECT_EQ(Object(index).shadowBuffer, nullptr);
        EXPECT_EQ(Object(index).shadowDirty, 1) << "the mark stays for a later pass";
        // Removes the object so that it cannot cast a shadow in the next case, where the draw list
        // must be empty.
        DELETE_SCENE_OBJECT(index);
    }
}

TEST_F(Shadows, TheBuilderRotatesShearsAndFlattens) {
    // Value-initialised, so rotation and shadow origin start at zero. The scales must then be set
    // by hand, as a scale of 0 would collapse the shadow to a point.
    SceneObject object{};
    object.scale = {1, 1, 1};
    object.shadowScale = 1.0f;
    g_shadowHeight = 0.1f;
    // The first vertex lies at height 0, so the shear leaves its x and z alone. The second is 10
    // straight above the origin, so its final x and z are the shear by itself.
    const D3DVERTEX source[2] = {{3.0f, 0.0f, 4.0f, 0.0f, 1.0f, 0.0f, 0.25f, 0.75f},
                                 {0.0f, 10.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.5f, 0.5f}};
    D3DVERTEX out[2];
    BUILD_SHADOW_VERTICES(object, source, 2, out);
    D3DMATRIX world;
    SHADOW_WORLD_MATRIX(object, &world);
    D3DVECTOR ground = {out[0].x, out[0].y, out[0].z};
    D3DVECTOR top = {out[1].x, out[1].y, out[1].z};
    ASSERT_EQ(TRANSFORM_POINT(&ground, &ground, &world), S_OK);
    ASSERT_EQ(TRANSFORM_POINT(&top, &top, &world), S_OK);
    EXPECT_NEAR(ground.x, 3.0f, 1e-4);
    EXPECT_NEAR(ground.y, 0.1f, 1e-6);
    EXPECT_NEAR(ground.z, 4.0f, 1e-4);
    // With yaw 2.1 the shift for height 10 is 10 * (sin 2.1 - cos 2.1) = 13.68 in x and -10 * (sin
    // 2.1 + cos 2.1) = -3.58 in z, a length of about 14.14.
    EXPECT_NEAR(top.x, 13.68f, 0.01f);
    EXPECT_NEAR(top.y, 0.1f, 1e-6);
    EXPECT_NEAR(top.z, -3.58f, 0.01f);
    // Normals and texture coordinates come along.
    EXPECT_FLOAT_EQ(out[0].ny, 1.0f);
    EXPECT_FLOAT_EQ(out[0].tu, 0.25f);
    EXPECT_FLOAT_EQ(out[1].tv, 0.5f);

    // A turned object's shadow turns with it; the shear keeps its direction.
    object.rotation.y = 0.5f;
    // The world matrix is deliberately still the one made before the turn: the object's rotation
    // has to come out of the built vertices, not out of the matrix.
    BUILD_SHADOW_VERTICES(object, source, 2, out);
    D3DMATRIX turn;
    MAKE_ROTATION_Y(&turn, 0.5f);
    D3DVECTOR turned = {3.0f, 0.0f, 4.0f};
    TRANSFORM_POINT(&turned, &turned, &turn);
    ground = {out[0].x, out[0].y, out[0].z};
    top = {out[1].x, out[1].y, out[1].z};
    TRANSFORM_POINT(&ground, &ground, &world);
    TRANSFORM_POINT(&top, &top, &world);
    EXPECT_NEAR(ground.x, turned.x, 1e-4);
    EXPECT_NEAR(ground.z, turned.z, 1e-4);
    EXPECT_NEAR(top.x, 13.68f, 0.01f);
    EXPECT_NEAR(top.z, -3.58f, 0.01f);

    // Scale and origin place it.
    object.rotation.y = 0.0f;
    object.shadowScale = 2.0f;
    object.shadowOrigin = {100.0f, 0.0f, 50.0f};
    // Scale and origin reach the shadow through this matrix, so it has to be made again. The scale
    // applies to the offset as well: 0.1 becomes 0.2, while x becomes 100 + 27.36 and z becomes 50
    // - 7.16.
    SHADOW_WORLD_MATRIX(object, &world);
    BUILD_SHADOW_VERTICES(object, source, 2, out);
    top = {out[1].x, out[1].y, out[1].z};
    TRANSFORM_POINT(&top, &top, &world);
    EXPECT_NEAR(top.x, 100.0f + 2.0f * 13.68f, 0.02f);
    EXPECT_NEAR(top.y, 0.2f, 1e-5);
    EXPECT_NEAR(top.z, 50.0f - 2.0f * 3.58f, 0.02f);
}

TEST_F(Shadows, ABufferMadeForACleanObjectIsFilledAndDrawnWithTheModelsIndices) {
    const int32_t index = Caster(20, 0, 30);
    // The object is clean, so the fill checked below can only be due to the buffer being new.
    // Without that rule a fresh buffer would be drawn with undefined contents.
    ASSERT_EQ(Object(index).shadowDirty, 0);
    g_app.objectsDrawn = 0;
    g_app.polysDrawn = 0;
    DRAW_SHADOWS();

    const SceneObject& object = Object(index);
    ASSERT_NE(object.shadowBuffer, nullptr);
    ExpectSamePositions(BufferOf(object), Built(object, box_->vertices), "filled at creation");
    EXPECT_NE(g_shadowScratch, nullptr);
    FREE_SHADOW_SCRATCH();
    EXPECT_EQ(g_shadowScratch, nullptr);

    ASSERT_EQ(Draws().size(), 1u);
    // The reference points into the device's live list, so it is used only before the second pass
    // below, which adds a draw and may move the elements.
    const PlatNullDraw& d = Draws()[0];
    EXPECT_EQ(d.streams[0], object.shadowBuffer);
    EXPECT_EQ(d.strides[0], 32u);
    EXPECT_EQ(d.indices, box_->indexBuffer);
    EXPECT_EQ(d.numVertices, 8u);
    EXPECT_EQ(d.primitiveCount, 8u);
    EXPECT_EQ(d.vertexShader, 0x112u);
    EXPECT_EQ(d.textures[0], g_app.resources[kShadowSlot]->textures[0]);
    EXPECT_EQ(d.renderStates[D3DRS_ALPHABLENDENABLE], static_cast<DWORD>(TRUE));
    EXPECT_EQ(d.renderStates[D3DRS_ZWRITEENABLE], static_cast<DWORD>(FALSE));
    EXPECT_EQ(d.renderStates[D3DRS_ZBIAS], 1u);
    D3DMATRIX world;
    SHADOW_WORLD_MATRIX(object, &world);
    // Compared byte for byte, with no tolerance, so the pass has to draw with exactly what
    // SHADOW_WORLD_MATRIX gives for this object.
    EXPECT_EQ(std::memcmp(&d.world, &world, sizeof(world)), 0);
    EXPECT_FLOAT_EQ(d.world._41, 20.0f);
    EXPECT_EQ(g_passBlendMode, BLEND_ALPHA);
    EXPECT_EQ(g_app.objectsDrawn, 1);

    // The starting values are the opposite of what is expected, so a query that wrote nothing
    // would fail the checks. The pass has to put both states back, or later draws would stop
    // writing depth and keep the bias.
    DWORD zWrite = 0;
    DWORD zBias = 7;
    null_.device->GetRenderState(D3DRS_ZWRITEENABLE, &zWrite);
    null_.device->GetRenderState(D3DRS_ZBIAS, &zBias);
    EXPECT_EQ(zWrite, static_cast<DWORD>(TRUE));
    EXPECT_EQ(zBias, 0u);

    // Kept, and not rebuilt while clean.
    ZeroBuffer(object);
    IDirect3DVertexBuffer8* kept = object.shadowBuffer;
    DRAW_SHADOWS();
    EXPECT_EQ(object.shadowBuffer, kept);
    EXPECT_FLOAT_EQ(BufferOf(object)[7].y, 0.0f);
}

TEST_F(Shadows, AMorphCasterUsesItsCurrentFrameWhenItFits) {
    // Moved 7 along x and doubled in height, so vertices built from the frame cannot be mistaken
    // for ones built from the model.
    std::vector<D3DVERTEX> frame(box_->vertices, box_->vertices + 8);
    for (D3DVERTEX& v : frame) {
        v.x += 7.0f;
        v.y *= 2.0f;
    }
    const struct {
        const char* name;
        int32_t slot;
        int32_t frameIndex;
        int32_t vertexCount;
        bool present;
        bool usesFrame;
    } cases[] = {
        {"a frame that fits", kMorphSlot, 3, 8, true, true},
        {"a missing frame", kMorphSlot, 3, 8, false, false},
        {"another vertex count", kMorphSlot, 3, 7, true, false},
        {"a frame past the table", kMorphSlot, ANX_MAX_FRAMES, 8, true, false},
        {"a slot past the table", ANX_SLOT_COUNT, 3, 8, true, false},
    };
    // A frame is used only if its slot and index lie inside the tables, the entry is not null and
    // the slot's vertex count equals the model's 8. Otherwise the pass falls back to the model's
    // own vertices. Each case creates a new object, so its buffer is filled afresh.
    for (const auto& c : cases) {
        const int32_t index = Caster(0, 0, 0);
        SceneObject& object = Object(index);
        object.renderType = RENDER_MORPH;
        object.animSlot = c.slot;
        // The last case uses a slot equal to the table size, and writing animFrame at that index
        // would run past the array.
        if (c.slot < ANX_SLOT_COUNT) {
            object.animFrame[c.slot] = c.frameIndex;
        }
        g_anxVertexCount[kMorphSlot] = c.vertexCount;
        g_anxFrames[3][kMorphSlot] = c.present ? frame.data() : nullptr;
        DRAW_SHADOWS();
        ExpectSamePositions(BufferOf(object), Built(object, c.usesFrame ? frame.data() : box_->vertices),
                            c.name);
        DELETE_SCENE_OBJECT(index);
    }
}

TEST_F(Shadows, ARaisedCasterKeepsItsHeightsAboveTheShadowsOffset) {
    g_cameraEye.y = 710.0f;  // offset 1.6
    const int32_t index = Caster(0, 30, 0);
    DRAW_SHADOWS();
    const std::vector<D3DVERTEX> got = BufferOf(Object(index));
    ASSERT_EQ(got.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        // The vertices are not flattened here: the object's y is taken off and the offset added,
        // so a corner at height 10 is stored as 10 - 30 + 1.6 = -18.4 and one at 0 as -28.4.
        EXPECT_NEAR(got[i].y, box_->vertices[i].y - 30.0f + 1.6f, 1e-4) << i;
    }
}

TEST_F(Shadows, ThePlainPassLaysARaisedCasterOnTheNearestTile) {
    const int32_t tile = CREATE_SCENE_OBJECT(kBox, "", 0, 4, 0, 0, 0, 0, 1);
    Object(tile).kind = OBJECT_KIND_LAND;
    const int32_t raised = Caster(0, 12, 0);
    const int32_t standing = Caster(40, 0, 0);
    // The other pass would use an offset of about 2.58 at this height, so the 0.1 expected below
    // shows that the eye is ignored.
    g_cameraEye.y = 900.0f;  // no effect on the plain pass
    DRAW_SHADOWS_PLAIN();

    const std::vector<D3DVERTEX> got = BufferOf(Object(raised));
    ASSERT_EQ(got.size(), 8u);
    std::vector<D3DVERTEX> sheared(8);
    // Has to run while the tile still exists, because the builder looks up the land height on each
    // call.
    BUILD_PLAIN_SHADOW_VERTICES(Object(raised), box_->vertices, 8, sheared.data());
    ExpectSamePositions(got, sheared, "plain pass");
    for (int i = 0; i < 8; ++i) {
        // The height taken off is the tile's 4, not the caster's own 12: a corner at 10 is stored
        // as 6.1.
        EXPECT_NEAR(got[i].y, box_->vertices[i].y - 4.0f + 0.1f, 1e-5) << i;
    }
    for (const D3DVERTEX& v : BufferOf(Object(standing))) {
        EXPECT_FLOAT_EQ(v.y, 0.1f);
    }
    ASSERT_EQ(Draws().size(), 2u);
    // Depth writes stay on here, whereas DRAW_SHADOWS turns them off for its draws.
    EXPECT_EQ(Draws()[0].renderStates[D3DRS_ZWRITEENABLE], static_cast<DWORD>(TRUE));

    // Without land the tile's height is taken as 0.
    DELETE_SCENE_OBJECT(tile);
    BUILD_PLAIN_SHADOW_VERTICES(Object(raised), box_->vertices, 8, sheared.data());
    EXPECT_NEAR(sheared[7].y, box_->vertices[7].y + 0.1f, 1e-5);
}

TEST_F(Shadows, TheEditorMarksTheVisiblePlacedCastersDirty) {
    const int32_t placed = Caster(0, 0, 0);
    const int32_t hidden = Caster(10, 0, 0);
    const int32_t land = Caster(20, 0, 0);
    const int32_t none = Caster(30, 0, 0);
    // Each of the last three objects breaks exactly one condition: visible, of the placed kind, or
    // casting. A failure therefore names the check that went wrong. The kind is set for all first,
    // and the land object is changed afterwards.
    for (int32_t index : {placed, hidden, land, none}) {
        Object(index).kind = OBJECT_KIND_PLACED;
    }
    Object(hidden).visible = 0;
    Object(land).kind = OBJECT_KIND_LAND;
    Object(none).castsShadow = 0;
    // This only sets marks. No pass runs in between, which matters because a pass clears the mark
    // of each shadow it rebuilds.
    g_levelEditor.MarkShadowsDirty();
    EXPECT_EQ(Object(placed).shadowDirty, 1);
    EXPECT_EQ(Object(hidden).shadowDirty, 0);
    EXPECT_EQ(Object(land).shadowDirty, 0);
    EXPECT_EQ(Object(none).shadowDirty, 0);
}

}  // namespace
