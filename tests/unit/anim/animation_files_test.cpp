// Loading .anx files into the animation slots, their refusals, freeing, and
// the stepping of animated scene objects through their frames.
#include <cmath>
#include <limits>

#include "anim_fixture.h"

namespace {

// Loads small generated .anx files into one animation slot, checks what then lies in the g_anx
// arrays, and steps scene objects through the frames. LOAD_ANX joins the file's positions with the
// mesh's normals and texture coordinates; ADVANCE_SHADER_CLOCKS then moves the objects by
// g_animDeltaTime. The slots are globals, so the tests stay independent through the fixture's
// TearDown, which frees the frames and zeroes the counts. Buffer lifetime is read from the
// device's reference count, which rises by one for each live vertex buffer.
constexpr int32_t kSlot = 2;

class AnimationFiles : public AnimFixture {
protected:
    // Goes through the whole frame range, not just the frames last loaded, so a frame left over
    // from a longer file is found too.
    void ExpectSlotEmpty(int32_t slot) {
        for (int32_t f = 0; f < ANX_MAX_FRAMES; ++f) {
            EXPECT_EQ(g_anxFrames[f][slot], nullptr) << "frame " << f;
            EXPECT_EQ(g_anxFrameBuffers[f][slot], nullptr) << "frame " << f;
        }
        EXPECT_EQ(g_anxFrameCount[slot], 0);
        EXPECT_EQ(g_anxVertexCount[slot], 0);
    }

    // Sets the object up as if it had just started the slot: no time spent in frame 0, and blend
    // 1, the full weight of the current frame. The arrays are indexed by slot, so the slot passed
    // here must be a real one; a test of a bad slot changes animSlot afterwards.
    SceneObject& AnimatedObject(int32_t index, int32_t slot) {
        SceneObject& object = g_app.sceneObjects[index];
        object.inUse = 1;
        object.animated = 1;
        object.animSlot = slot;
        object.animFrame[slot] = 0;
        object.animNextFrame[slot] = 1;
        object.animBlend[slot] = 1.0f;
        object.animTime[slot] = 0.0f;
        return object;
    }
};

TEST_F(AnimationFiles, GoodFileFillsTheSlotFromFileAndMesh) {
    AnxSpec spec;
    spec.reserved = 77;
    spec.rate = 0.5f;
    const std::string name = WriteAnx(spec);
    const ULONG before = DeviceReferences();
    ASSERT_EQ(LOAD_ANX(name.c_str(), kMesh, kSlot), 1);
    EXPECT_TRUE(debug.text().empty());
    EXPECT_EQ(g_anxVertexCount[kSlot], 4);
    EXPECT_EQ(g_anxReserved[kSlot], 77);
    EXPECT_EQ(g_anxFrameCount[kSlot], 2);
    EXPECT_EQ(g_anxFrameDurations[0][kSlot], 2);
    EXPECT_EQ(g_anxFrameDurations[1][kSlot], 3);
    // One unit of duration lasts 0.04 s times the rate, here 0.04 * 0.5 = 0.02. A smaller rate
    // thus makes frames shorter: frame 0, with duration 2, would last 0.04 s.
    EXPECT_FLOAT_EQ(g_anxFrameTime[kSlot], 0.02f);
    EXPECT_EQ(DeviceReferences(), before + 2) << "one vertex buffer per frame";

    const CMeshObject* mesh = g_app.resources[kMesh];
    for (int32_t f = 0; f < 2; ++f) {
        const D3DVERTEX* frame = g_anxFrames[f][kSlot];
        ASSERT_NE(frame, nullptr);
        for (int32_t i = 0; i < 4; ++i) {
            // Exact comparison works because the positions are small whole numbers, which a float
            // holds without rounding; the largest here is 100 + 30 + 2 = 132.
            EXPECT_EQ(frame[i].x, AnxSpec::Position(f, i, 0));
            EXPECT_EQ(frame[i].y, AnxSpec::Position(f, i, 1));
            EXPECT_EQ(frame[i].z, AnxSpec::Position(f, i, 2));
            EXPECT_EQ(frame[i].nz, mesh->vertices[i].nz);
            EXPECT_EQ(frame[i].tu, mesh->vertices[i].tu);
            EXPECT_EQ(frame[i].tv, mesh->vertices[i].tv);
        }
        IDirect3DVertexBuffer8* buffer = g_anxFrameBuffers[f][kSlot];
        ASSERT_NE(buffer, nullptr);
        D3DVERTEXBUFFER_DESC desc{};
        ASSERT_EQ(buffer->GetDesc(&desc), D3D_OK);
        EXPECT_EQ(desc.Size, 4 * sizeof(D3DVERTEX));
        EXPECT_EQ(desc.FVF, 0x112u);
        EXPECT_EQ(desc.Pool, D3DPOOL_MANAGED);
        BYTE* bytes = nullptr;
        ASSERT_EQ(buffer->Lock(0, 0, &bytes, D3DLOCK_READONLY), D3D_OK);
        EXPECT_EQ(std::memcmp(bytes, frame, desc.Size), 0);
        buffer->Unlock();
    }
    EXPECT_EQ(g_anxFrames[2][kSlot], nullptr);
}

TEST_F(AnimationFiles, PoseFileHoldsOneFrameThatIsNeverStepped) {
    AnxSpec spec;
    // A count of 0 still comes with one stored frame but no durations: 16 bytes of header, 4 of
    // rate and 48 of positions.
    spec.frameCount = 0;
    spec.durations.clear();
    ASSERT_EQ(LOAD_ANX(WriteAnx(spec).c_str(), kMesh, kSlot), 1);
    EXPECT_NE(g_anxFrames[0][kSlot], nullptr);
    EXPECT_NE(g_anxFrameBuffers[0][kSlot], nullptr);
    EXPECT_EQ(g_anxFrames[1][kSlot], nullptr);
    SceneObject& object = AnimatedObject(0, kSlot);
    // The helper's next frame 1 does not exist in a pose, so both frames are 0.
    object.animNextFrame[kSlot] = 0;
    g_animDeltaTime = 5.0f;
    ADVANCE_SHADER_CLOCKS();
    EXPECT_EQ(object.animFrame[kSlot], 0);
    EXPECT_EQ(object.animTime[kSlot], 0.0f);
    EXPECT_EQ(object.animBlend[kSlot], 1.0f);
}

TEST_F(AnimationFiles, RefusedFilesLeaveTheSlotEmptyWithALine) {
    struct Refusal {
        const char* what;
        AnxSpec spec;
        int32_t meshResource;
        int32_t meshVertices;  // of the mesh when the bad file loads
    };
    // Changes a copy of the valid default, so what the row names is the reason for the refusal.
    auto spec = [](auto change) {
        AnxSpec s;
        change(s);
        return s;
    };
    // These are constexpr so that the lambdas below, which capture nothing, can still read them.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // The default file has 16 bytes of header, 8 of durations, 4 of rate and 96 of positions, 124
    // in all. A cut of 114 leaves 10 bytes, ending inside the third header field; a cut of 1
    // breaks the last float. With one duration instead of two, what follows sits 4 bytes early and
    // the file ends at 120.
    const Refusal refusals[] = {
        {"version 6", spec([](AnxSpec& s) { s.version = 6; }), kMesh, 4},
        {"101 frames", spec([](AnxSpec& s) {
             // The durations grow with the count, so the file is complete and only its number of
             // frames is too large.
             s.frameCount = 101;
             s.durations.assign(101, 1);
         }),
         kMesh, 4},
        {"negative frame count", spec([](AnxSpec& s) { s.frameCount = -1; }), kMesh, 4},
        {"more vertices than the mesh", spec([](AnxSpec& s) { s.vertexCount = 5; }), kMesh, 4},
        {"fewer vertices than the mesh", spec([](AnxSpec& s) { s.vertexCount = 3; }), kMesh, 4},
        {"no vertices", spec([](AnxSpec& s) { s.vertexCount = 0; }), kMesh, 0},
        {"beyond 16-bit indices", spec([](AnxSpec& s) {
             // The mesh gets 70000 vertices as well, so the counts agree and the limit of 65535
             // for a 16-bit index decides. One frame keeps the file to about 840 kB.
             s.vertexCount = 70000;
             s.frameCount = 1;
             s.durations = {1};
         }),
         kMesh, 70000},
        {"rate 0", spec([](AnxSpec& s) { s.rate = 0.0f; }), kMesh, 4},
        {"negative rate", spec([](AnxSpec& s) { s.rate = -1.0f; }), kMesh, 4},
        {"rate not a number", spec([](AnxSpec& s) { s.rate = nan; }), kMesh, 4},
        {"infinite rate", spec([](AnxSpec& s) { s.rate = infinity; }), kMesh, 4},
        {"negative duration", spec([](AnxSpec& s) { s.durations = {2, -3}; }), kMesh, 4},
        {"header cut short", spec([](AnxSpec& s) { s.cut = 114; }), kMesh, 4},
        {"last position cut short", spec([](AnxSpec& s) { s.cut = 1; }), kMesh, 4},
        {"durations cut short", spec([](AnxSpec& s) { s.durations = {2}; }), kMesh, 4},
        {"mesh slot out of range", AnxSpec{}, RESOURCE_NONE, 4},
        {"negative mesh slot", AnxSpec{}, -1, 4},
        {"mesh without a CPU copy", AnxSpec{}, kMesh + 1, 4},
    };
    const std::string good = WriteAnx(AnxSpec{}, "xdata/good.anx");
    // Taken while the slot is still empty, so it counts no frame buffers.
    const ULONG base = DeviceReferences();
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        SetMeshVertices(kMeshVertices);
        // The good file needs the four-vertex mesh, which the previous row may have replaced.
        // Filling the slot first shows that a refusal also frees what was there, not merely that
        // nothing new was stored.
        ASSERT_EQ(LOAD_ANX(good.c_str(), kMesh, kSlot), 1);
        SetMeshVertices(r.meshVertices);
        debug.clear();
        const std::string bad = WriteAnx(r.spec, "xdata/bad.anx");
        EXPECT_EQ(LOAD_ANX(bad.c_str(), r.meshResource, kSlot), 0);
        ExpectSlotEmpty(kSlot);
        EXPECT_TRUE(Logged("Animation file refused")) << (debug.text().empty() ? "no line" : debug.text());
        EXPECT_TRUE(Logged("xdata\\bad.anx"));
        EXPECT_EQ(DeviceReferences(), base) << "the first load's buffers are freed";
    }
}

TEST_F(AnimationFiles, MissingFileAndBadSlot) {
    const std::string good = WriteAnx(AnxSpec{});
    ASSERT_EQ(LOAD_ANX(good.c_str(), kMesh, kSlot), 1);
    // A file that cannot be found empties the slot just as a refused one does.
    EXPECT_EQ(LOAD_ANX("xdata\\missing.anx", kMesh, kSlot), 0);
    ExpectSlotEmpty(kSlot);

    ASSERT_EQ(LOAD_ANX(good.c_str(), kMesh, kSlot), 1);
    // The nearest values on either side of the valid range; such a call must leave the loaded slot
    // alone.
    for (int32_t slot : {-1, 8}) {
        debug.clear();
        EXPECT_EQ(LOAD_ANX(good.c_str(), kMesh, slot), 0);
        EXPECT_TRUE(Logged("slot outside 0..7")) << slot;
    }
    EXPECT_NE(g_anxFrames[1][kSlot], nullptr) << "another slot is not touched";
}

TEST_F(AnimationFiles, LoadingAgainAndFreeingReleaseTheFrames) {
    const ULONG base = DeviceReferences();
    AnxSpec three;
    three.frameCount = 3;
    three.durations = {1, 1, 1};
    ASSERT_EQ(LOAD_ANX(WriteAnx(three).c_str(), kMesh, kSlot), 1);
    ASSERT_EQ(LOAD_ANX(WriteAnx(AnxSpec{}, "xdata/two.anx").c_str(), kMesh, kSlot), 1);
    // Two, not five: the second load frees the three buffers of the first before the slot holds
    // its own.
    EXPECT_EQ(DeviceReferences(), base + 2);
    EXPECT_EQ(g_anxFrames[2][kSlot], nullptr) << "the third frame of the first load is gone";
    ASSERT_EQ(LOAD_ANX(WriteAnx(AnxSpec{}, "xdata/two.anx").c_str(), kMesh, kSlot + 1), 1);

    FREE_ANIMATION_SLOT(kSlot);
    for (int32_t f = 0; f < ANX_MAX_FRAMES; ++f) {
        EXPECT_EQ(g_anxFrames[f][kSlot], nullptr);
        EXPECT_EQ(g_anxFrameBuffers[f][kSlot], nullptr);
    }
    // Both slots held two buffers each, so the two left belong to the neighbouring slot, which
    // freeing one slot must not touch.
    EXPECT_EQ(DeviceReferences(), base + 2);
    FREE_ANIMATIONS();
    EXPECT_EQ(DeviceReferences(), base);
    EXPECT_EQ(g_anxFrames[0][kSlot + 1], nullptr);
}

// Durations (2, 3) at rate 1: frame 0 lasts 0.08 s, frame 1 0.12 s.
TEST_F(AnimationFiles, StepsThroughFramesWithDurationsAndRate) {
    ASSERT_EQ(LOAD_ANX(WriteAnx(AnxSpec{}).c_str(), kMesh, kSlot), 1);
    SceneObject& object = AnimatedObject(10, kSlot);
    struct Step {
        float delta;
        int32_t frame, next;
        float time, blend;
    };
    // Time counts from the start of the current frame, and what exceeds its duration carries over:
    // 0.1 - 0.08 leaves 0.02 in frame 1, then 0.02 + 0.05 = 0.07, then 0.07 + 0.1 - 0.12 = 0.05
    // back in frame 0. The blend falls from 1 towards 0 as the frame runs out.
    const Step steps[] = {
        {0.1f, 1, 0, 0.02f, 1.0f - 0.02f / 0.12f},
        {0.05f, 1, 0, 0.07f, 1.0f - 0.07f / 0.12f},
        {0.1f, 0, 1, 0.05f, 1.0f - 0.05f / 0.08f},  // past the last frame: back to 0
        {0.01f, 0, 1, 0.06f, 1.0f - 0.06f / 0.08f},
    };
    const float shaderTime = g_shaderTime;
    for (const Step& step : steps) {
        g_animDeltaTime = step.delta;
        ADVANCE_SHADER_CLOCKS();
        EXPECT_EQ(object.animFrame[kSlot], step.frame);
        EXPECT_EQ(object.animNextFrame[kSlot], step.next);
        EXPECT_NEAR(object.animTime[kSlot], step.time, 1e-5f);
        EXPECT_NEAR(object.animBlend[kSlot], step.blend, 1e-4f);
    }
    // The shader time moves by 0.001 a call whatever the delta, so four calls add 0.004.
    EXPECT_NEAR(g_shaderTime - shaderTime, 4 * 0.001f, 1e-6f);
}

// Each object fails one condition: not animated, not in use, a slot without frames, a slot out of
// range. The delta of 0.1 exceeds the 0.08 s of frame 0, so a stepped object would have moved.
TEST_F(AnimationFiles, OnlyAnimatedObjectsInUseWithFramesAreStepped) {
    ASSERT_EQ(LOAD_ANX(WriteAnx(AnxSpec{}).c_str(), kMesh, kSlot), 1);
    SceneObject& idle = AnimatedObject(0, kSlot);
    idle.animated = 0;
    SceneObject& freeSlot = AnimatedObject(1, kSlot);
    freeSlot.inUse = 0;
    SceneObject& emptySlot = AnimatedObject(2, kSlot + 1);
    SceneObject& badSlot = AnimatedObject(3, kSlot);
    badSlot.animSlot = 9;
    g_animDeltaTime = 0.1f;
    ADVANCE_SHADER_CLOCKS();
    for (SceneObject* object : {&idle, &freeSlot}) {
        EXPECT_EQ(object->animFrame[kSlot], 0);
        EXPECT_EQ(object->animTime[kSlot], 0.0f);
    }
    EXPECT_EQ(emptySlot.animTime[kSlot + 1], 0.0f);
    EXPECT_EQ(badSlot.animTime[kSlot], 0.0f);
}

TEST_F(AnimationFiles, FramesOutsideTheSlotAreTakenModuloItsCount) {
    ASSERT_EQ(LOAD_ANX(WriteAnx(AnxSpec{}).c_str(), kMesh, kSlot), 1);
    SceneObject& object = AnimatedObject(0, kSlot);
    // With two frames, 4 % 2 = 0 and 5 % 2 = 1, so the step runs as from a fresh start: 0.08 s of
    // frame 0 pass and 0.02 remain in frame 1.
    object.animFrame[kSlot] = 4;      // frame 0
    object.animNextFrame[kSlot] = 5;  // frame 1
    g_animDeltaTime = 0.1f;
    ADVANCE_SHADER_CLOCKS();
    EXPECT_EQ(object.animFrame[kSlot], 1);
    EXPECT_EQ(object.animNextFrame[kSlot], 0);
    EXPECT_NEAR(object.animTime[kSlot], 0.02f, 1e-5f);
}

TEST_F(AnimationFiles, OneCallPassesAtMostOneCycle) {
    ASSERT_EQ(LOAD_ANX(WriteAnx(AnxSpec{}).c_str(), kMesh, kSlot), 1);
    SceneObject& object = AnimatedObject(0, kSlot);
    // Near 1e9 neighbouring floats are 64 apart, so subtracting 0.08 changes nothing, and a loop
    // waiting for the time to run down would not end. The frame reached is left open; it must be
    // valid, with the other one next.
    g_animDeltaTime = 1.0e9f;
    ADVANCE_SHADER_CLOCKS();
    EXPECT_GE(object.animFrame[kSlot], 0);
    EXPECT_LT(object.animFrame[kSlot], 2);
    EXPECT_EQ(object.animNextFrame[kSlot], 1 - object.animFrame[kSlot]);
    EXPECT_GE(object.animBlend[kSlot], 0.0f);

    // A frame time of 0 written over the file's would never leave the frame.
    g_anxFrameTime[kSlot] = 0.0f;
    // Drops the time left by the huge step, so this part starts at the beginning of a frame.
    object.animTime[kSlot] = 0.0f;
    g_animDeltaTime = 0.1f;
    ADVANCE_SHADER_CLOCKS();
    EXPECT_GE(object.animFrame[kSlot], 0);
    EXPECT_LT(object.animFrame[kSlot], 2);
}

}  // namespace
