// The one device resource a scene object owns, its shadow mesh: released
// when the object is deleted, when a mode switch frees every slot, and by a
// creation that finds one left in the slot it takes.
#include "scene_fixture.h"
#include "ui/modes.h"

namespace {

constexpr const char* kHouse = "xdata\\house.x";
int32_t g_builtObject = -1;

// A mode builder that creates one object, as every 3D mode's set-up does.
void BUILD_MODE_WITH_ONE_OBJECT() {
    g_builtObject = CREATE_SCENE_OBJECT(kHouse, "", 1, 0, 2, 0, 0, 0, 1);
}

class SceneShadowBuffers : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        PutBox(4, kHouse, {-10, 0, -10}, {10, 10, 10});
        baseline_ = DeviceReferences();
    }
    void TearDown() override {
        if (replaced_) {
            SET_UI_BUILDER(UI_BUILDER_MODE, MODE_OPTIONS, previousBuilder_);
        }
        SceneFixture::TearDown();
    }

    // Objects 0..count-1 in use, each with a shadow buffer.
    void CreateShadowedObjects(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            const int32_t index = CREATE_SCENE_OBJECT(kHouse, "", 0, 0, 0, 0, 0, 0, 1);
            ASSERT_EQ(index, i);
            g_app.sceneObjects[index].shadowBuffer = NewShadowBuffer();
            ASSERT_NE(g_app.sceneObjects[index].shadowBuffer, nullptr);
        }
        ASSERT_EQ(DeviceReferences(), baseline_ + static_cast<ULONG>(count));
    }

    ULONG baseline_ = 0;
    bool replaced_ = false;
    UiBuilder previousBuilder_ = nullptr;
};

TEST_F(SceneShadowBuffers, ASlotReusedAfterAModeSwitchHoldsNoOldShadowBuffer) {
    ASSERT_NO_FATAL_FAILURE(CreateShadowedObjects(3));
    previousBuilder_ = SET_UI_BUILDER(UI_BUILDER_MODE, MODE_OPTIONS, BUILD_MODE_WITH_ONE_OBJECT);
    replaced_ = true;
    g_builtObject = -1;

    SWITCH_MODE(MODE_OPTIONS);

    ASSERT_EQ(g_builtObject, 0);
    for (const SceneObject& object : g_app.sceneObjects) {
        EXPECT_EQ(object.shadowBuffer, nullptr);
    }
    EXPECT_EQ(DeviceReferences(), baseline_);
    g_app.ClearSprites();
    g_app.device = nullptr;
    EXPECT_EQ(null_.ReleaseDevice(), 0u);
}

TEST_F(SceneShadowBuffers, CreationReleasesABufferLeftInTheSlotItTakes) {
    ASSERT_NO_FATAL_FAILURE(CreateShadowedObjects(2));
    g_app.sceneObjects[1].inUse = 0;  // freed without its buffer, as the start-up frees slots
    EXPECT_EQ(CREATE_SCENE_OBJECT(kHouse, "", 0, 0, 0, 0, 0, 0, 1), 1);
    EXPECT_EQ(g_app.sceneObjects[1].shadowBuffer, nullptr);
    EXPECT_NE(g_app.sceneObjects[0].shadowBuffer, nullptr);
    EXPECT_EQ(DeviceReferences(), baseline_ + 1);
}

TEST_F(SceneShadowBuffers, DeletionReleasesTheBuffer) {
    ASSERT_NO_FATAL_FAILURE(CreateShadowedObjects(2));
    EXPECT_EQ(DELETE_SCENE_OBJECT(0), 1);
    EXPECT_EQ(g_app.sceneObjects[0].inUse, 0);
    EXPECT_EQ(g_app.sceneObjects[0].shadowBuffer, nullptr);
    EXPECT_EQ(DeviceReferences(), baseline_ + 1);
}

}  // namespace
