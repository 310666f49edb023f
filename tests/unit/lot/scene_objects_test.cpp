// The scene-object table: creation and its box, centre and radius, the
// finds, the texture binding, facing, the render path and the bounds on
// indexes and names.
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "core/geometry.h"
#include "scene_fixture.h"

namespace {

// Each test calls the functions of the scene-object table and then reads the records in
// g_app.sceneObjects directly. The fixture puts two box meshes into store slots 4 and 5, so
// creation finds its model by name there and loads no file. A test that needs another mesh, or an
// entry for a texture name, puts it into slots 6 to 8 before it creates the object. The
// application object is built anew around each test, so the first object created gets index 0, and
// many expectations rest on that.
constexpr const char* kHouse = "xdata\\house.x";
constexpr const char* kShed = "xdata\\shed.x";
constexpr float kHalfPi = 1.5707964f;

class SceneObjects : public SceneFixture {
protected:
    // The base runs first because it constructs g_app and the device; the boxes go into that
    // application's store.
    void SetUp() override {
        SceneFixture::SetUp();
        // The slot number matters: CreationFillsTheRecord expects meshSlot 4, and the render-path
        // tests build the buffers of slot 4 by number.
        PutBox(4, kHouse, {-10, 0, -10}, {10, 10, 10});
        PutBox(5, kShed, {-5, 0, -5}, {5, 4, 5});
    }

    // Position and rotation are zero, so a test that cares about either calls CREATE_SCENE_OBJECT
    // itself. Returns the new index or SCENE_OBJECT_NONE.
    static int32_t Create(const char* model, const char* texture = "", float scale = 1.0f) {
        return CREATE_SCENE_OBJECT(model, texture, 0, 0, 0, 0, 0, 0, scale);
    }
};

TEST_F(SceneObjects, AFullTableCreatesNothingAndChangesNothing) {
    // Marking the records as used is enough to make the table full; no model has to be created for
    // them.
    for (SceneObject& object : g_app.sceneObjects) {
        object.inUse = 1;
    }
    // The comparison is over raw bytes, padding included, so the copy is made with memcpy;
    // assigning the records one by one need not carry the padding over.
    const auto before = std::make_unique<SceneObject[]>(SCENE_OBJECT_COUNT);
    std::memcpy(before.get(), g_app.sceneObjects, sizeof(g_app.sceneObjects));

    EXPECT_EQ(Create(kHouse, "textures\\wall.tga"), SCENE_OBJECT_NONE);
    EXPECT_EQ(std::memcmp(before.get(), g_app.sceneObjects, sizeof(g_app.sceneObjects)), 0);
}

// Slot 0 is marked as taken, which makes slot 1 the lowest free one. A failed creation must not
// leave a half-filled record there, hence the byte comparison before the slot is used for real.
TEST_F(SceneObjects, AnAbsentModelCreatesNothingAndLeavesTheLowestFreeSlotFree) {
    g_app.sceneObjects[0].inUse = 1;
    SceneObject before;
    std::memcpy(&before, &g_app.sceneObjects[1], sizeof(SceneObject));

    EXPECT_EQ(Create("xdata\\absent.x"), SCENE_OBJECT_NONE);
    EXPECT_EQ(std::memcmp(&before, &g_app.sceneObjects[1], sizeof(SceneObject)), 0);
    EXPECT_EQ(Create(kShed), 1);  // the slot is still the one taken next
}

TEST_F(SceneObjects, CreationFillsTheRecord) {
    const int32_t index = CREATE_SCENE_OBJECT(kHouse, "", 100, 2, 300, 0, 0.5f, 0, 1);
    ASSERT_EQ(index, 0);
    const SceneObject& o = g_app.sceneObjects[index];
    EXPECT_EQ(o.inUse, 1);
    EXPECT_EQ(o.selfIndex, 0);
    EXPECT_EQ(o.meshSlot, 4);
    EXPECT_STREQ(o.modelName, kHouse);
    EXPECT_EQ(o.kind, OBJECT_KIND_PLAIN);
    EXPECT_EQ(o.flags, 1);
    EXPECT_EQ(o.userKey, -1);
    // Unset user values read -1, not 0.
    for (int32_t value : o.userValues) {
        EXPECT_EQ(value, -1);
    }
    EXPECT_EQ(o.visible, 1);
    EXPECT_EQ(o.enabled, 1);
    EXPECT_EQ(o.worldValid, 1);  // the creation's own transform update
    // No buffers were built for slot 4 in this test, so creation falls back to drawing through the
    // mesh.
    EXPECT_EQ(o.renderType, RENDER_MESH);
    EXPECT_EQ(o.shadowBuffer, nullptr);
    EXPECT_FLOAT_EQ(o.rotation.y, 0.5f);
    // The shadow's origin starts at the object's position, here (100, 2, 300).
    EXPECT_FLOAT_EQ(o.shadowOrigin.x, 100.0f);
    EXPECT_FLOAT_EQ(o.shadowOrigin.z, 300.0f);
}

TEST_F(SceneObjects, FindByModelGivesTheLowestObjectInUseAndMatchesExactly) {
    ASSERT_EQ(Create(kShed), 0);
    ASSERT_EQ(Create(kHouse), 1);
    ASSERT_EQ(Create(kHouse), 2);
    EXPECT_EQ(FIND_OBJECT_BY_MODEL(kHouse), 1);
    // The two near misses differ from the stored name by case and by a missing ending; neither may
    // match.
    EXPECT_EQ(FIND_OBJECT_BY_MODEL("xdata\\HOUSE.x"), SCENE_OBJECT_NONE);
    EXPECT_EQ(FIND_OBJECT_BY_MODEL("xdata\\house"), SCENE_OBJECT_NONE);
    // With object 1 gone, the search must pass over its record and go on to the second house at
    // index 2.
    ASSERT_EQ(DELETE_SCENE_OBJECT(1), 1);
    EXPECT_EQ(FIND_OBJECT_BY_MODEL(kHouse), 2);
    EXPECT_EQ(FIND_OBJECT_BY_KEY(-1), 0);  // every object has the key -1
    EXPECT_EQ(FIND_OBJECT_BY_KEY(7), SCENE_OBJECT_NONE);
}

TEST_F(SceneObjects, OnlyVerticesAtOrAboveTheFloorCountInTheHeightOfTheBox) {
    // The box lies wholly below the floor, y from -9 to -1, so no vertex counts for the height and
    // the starting values 1000 and 0 stay. In x and z the vertices do count: 2 to 4 and 3 to 5.
    PutBox(6, "xdata\\cellar.x", {2, -9, 3}, {4, -1, 5});
    const int32_t index = Create("xdata\\cellar.x", "", 2.0f);
    ASSERT_NE(index, SCENE_OBJECT_NONE);
    const SceneObject& o = g_app.sceneObjects[index];
    EXPECT_FLOAT_EQ(o.meshBoundsMin.y, 1000.0f);
    EXPECT_FLOAT_EQ(o.meshBoundsMax.y, 0.0f);
    // The seeds hold in x and z too: the minimum at most 1000, the maximum at least 0.
    EXPECT_FLOAT_EQ(o.meshBoundsMin.x, 2.0f);
    EXPECT_FLOAT_EQ(o.meshBoundsMax.x, 4.0f);
    // The scale of 2 applies to the untouched starting value as well: 1000 becomes 2000, while the
    // upper z goes from 5 to 10.
    EXPECT_FLOAT_EQ(o.boundsMin.y, 2000.0f);  // scaled
    EXPECT_FLOAT_EQ(o.boundsMax.z, 10.0f);
}

TEST_F(SceneObjects, BoxCentreAndRadiusOfAMeshAwayFromTheOrigin) {
    // Four vertices used unevenly: 0 and 2 by both triangles.
    PUT_MESH_IN_SLOT(6, "xdata\\board.x",
                     {{100, 0, 200}, {120, 10, 200}, {120, 10, 240}, {100, 4, 240}},
                     {0, 1, 2, 0, 2, 3});
    const int32_t index = CREATE_SCENE_OBJECT("xdata\\board.x", "", 7, 0, 9, 0, 0, 0, 2.0f);
    ASSERT_NE(index, SCENE_OBJECT_NONE);
    const SceneObject& o = g_app.sceneObjects[index];
    EXPECT_FLOAT_EQ(o.meshBoundsMin.x, 100.0f);
    EXPECT_FLOAT_EQ(o.meshBoundsMin.y, 0.0f);
    EXPECT_FLOAT_EQ(o.meshBoundsMin.z, 200.0f);
    EXPECT_FLOAT_EQ(o.meshBoundsMax.x, 120.0f);
    EXPECT_FLOAT_EQ(o.meshBoundsMax.y, 10.0f);
    EXPECT_FLOAT_EQ(o.meshBoundsMax.z, 240.0f);
    // The scaled box is 100 * 2 = 200 and 240 * 2 = 480. The position (7, 0, 9) is not added, so
    // these bounds are relative to the object.
    EXPECT_FLOAT_EQ(o.boundsMin.x, 200.0f);
    EXPECT_FLOAT_EQ(o.boundsMax.z, 480.0f);
    // Mean of the six indexed vertices (110, 34/6, 220); only its height stays.
    EXPECT_FLOAT_EQ(o.centre.x, 0.0f);
    // The heights are taken through the index list: 0 + 10 + 10 + 0 + 10 + 4 = 34 over 6, about
    // 5.67, then doubled. Averaging the four vertices once each would give 6 instead.
    EXPECT_NEAR(o.centre.y, 2.0f * 34.0f / 6.0f, 1e-4);
    EXPECT_FLOAT_EQ(o.centre.z, 0.0f);
    // The radius is measured horizontally from the mean (110, 220), before its x and z are
    // dropped: a corner is 10 away in x and 20 in z, so sqrt(100 + 400), times the scale of 2,
    // about 44.7. The height differences are left out.
    EXPECT_NEAR(o.radius, 2.0f * std::sqrt(500.0f), 1e-4);
    // Centre x and z are 0, so the world translation is the position.
    EXPECT_FLOAT_EQ(o.world._41, 7.0f);
    EXPECT_FLOAT_EQ(o.world._43, 9.0f);
}

TEST_F(SceneObjects, AModelWithoutIndicesHasNoCentreAndNoRadius) {
    // No index list is passed, so there is nothing to take a mean over; centre and radius must
    // come out as 0, not as the result of a division by zero.
    PUT_MESH_IN_SLOT(6, "xdata\\dots.x", {{50, 5, 50}, {60, 7, 80}});
    const int32_t index = Create("xdata\\dots.x");
    ASSERT_NE(index, SCENE_OBJECT_NONE);
    const SceneObject& o = g_app.sceneObjects[index];
    EXPECT_FLOAT_EQ(o.centre.x, 0.0f);
    EXPECT_FLOAT_EQ(o.centre.y, 0.0f);
    EXPECT_FLOAT_EQ(o.centre.z, 0.0f);
    EXPECT_FLOAT_EQ(o.radius, 0.0f);
    EXPECT_FLOAT_EQ(o.meshBoundsMax.z, 80.0f);  // the box still comes from the vertices
}

TEST_F(SceneObjects, AnUnloadedModelGivesAnObjectWithoutMeasures) {
    // An unloaded slot keeps its name and counts without the arrays.
    CMeshObject* mesh = PutBox(6, "xdata\\gone.x", {0, 0, 0}, {30, 30, 30});
    mesh->UnloadDeviceResources();
    const int32_t index = Create("xdata\\gone.x");
    ASSERT_NE(index, SCENE_OBJECT_NONE);
    EXPECT_FLOAT_EQ(g_app.sceneObjects[index].radius, 0.0f);
    // No vertex could be read, so the minimum keeps its starting value; the loaded box would have
    // given 0.
    EXPECT_FLOAT_EQ(g_app.sceneObjects[index].meshBoundsMin.x, 1000.0f);
}

// A yaw turns the axis (0, 0, -1) to (-sin yaw, 0, -cos yaw). A yaw of a quarter turn therefore
// looks along -x. Straight +z is expected as minus half a turn, not plus, although both face the
// same way.
TEST_F(SceneObjects, FacingTurnsTheModelsMinusZAxisTowardsThePoint) {
    const int32_t index = CREATE_SCENE_OBJECT(kHouse, "", 10, 0, 20, 0.1f, 0.3f, 0.2f, 1);
    ASSERT_NE(index, SCENE_OBJECT_NONE);
    SceneObject& o = g_app.sceneObjects[index];
    struct Case {
        D3DVECTOR point;
        float yaw;
    };
    const Case cases[] = {
        {{-90, 0, 20}, kHalfPi},              // due -x
        {{110, 0, 20}, -kHalfPi},             // due +x
        {{10, 0, -80}, 0.0f},                 // due -z: no division by a zero dx
        {{10, 0, 120}, -2 * kHalfPi},         // due +z
        {{20, 5, 30}, -0.75f * 2 * kHalfPi},  // diagonal, +x +z
    };
    for (const Case& c : cases) {
        // Set again for each case: the tilt in x and z must be non-zero for its clearing to show,
        // and worldValid must be 1 for its drop to 0 to show.
        o.rotation = {0.1f, 0.3f, 0.2f};
        o.worldValid = 1;
        FACE_OBJECT_TOWARDS(&o, &c.point);
        EXPECT_FLOAT_EQ(o.rotation.x, 0.0f);
        EXPECT_NEAR(o.rotation.y, c.yaw, 1e-5) << c.point.x << " " << c.point.z;
        EXPECT_FLOAT_EQ(o.rotation.z, 0.0f);
        // Facing changes the rotation but leaves the world matrix stale, for a later update to
        // rebuild.
        EXPECT_EQ(o.worldValid, 0);
        D3DMATRIX turn;
        // A second check that does not depend on the yaw table: the forward axis, turned by the
        // resulting yaw, must equal the unit direction to the point. For (-90, 0, 20) seen from
        // (10, 0, 20) that is (-1, 0).
        MAKE_ROTATION_Y(&turn, o.rotation.y);
        const D3DVECTOR forward = {0, 0, -1};
        D3DVECTOR facing;
        TRANSFORM_POINT(&facing, &forward, &turn);
        const float dx = c.point.x - o.position.x;
        const float dz = c.point.z - o.position.z;
        // Height is left out, so the diagonal case with y = 5 has the same direction as one on the
        // floor. No case has both dx and dz at 0, so the divisions below are defined.
        const float length = std::sqrt(dx * dx + dz * dz);
        EXPECT_NEAR(facing.x, dx / length, 1e-5);
        EXPECT_NEAR(facing.z, dz / length, 1e-5);
    }
}

TEST_F(SceneObjects, FacingAPointStraightAboveKeepsTheRotation) {
    const int32_t index = CREATE_SCENE_OBJECT(kHouse, "", 10, 0, 20, 0, 0.7f, 0, 1);
    ASSERT_NE(index, SCENE_OBJECT_NONE);
    SceneObject& o = g_app.sceneObjects[index];
    // The same x and z as the object leave no horizontal direction, so the call must change
    // nothing, and the world matrix stays valid.
    const D3DVECTOR above = {10, 500, 20};
    FACE_OBJECT_TOWARDS(&o, &above);
    EXPECT_FLOAT_EQ(o.rotation.y, 0.7f);
    EXPECT_FALSE(std::isnan(o.rotation.y));
    EXPECT_EQ(o.worldValid, 1);
}

TEST_F(SceneObjects, AnEmptyTextureNameAfterATexturedOccupantBindsNoTexture) {
    // A box mesh serves as the texture's entry, because the binding looks for a name in the same
    // store slots as the models.
    PutBox(7, "textures\\wall.tga", {0, 0, 0}, {1, 1, 1});
    const int32_t first = Create(kHouse, "textures\\wall.tga");
    ASSERT_EQ(first, 0);
    EXPECT_EQ(g_app.sceneObjects[first].textureSlot, 7);
    ASSERT_EQ(DELETE_SCENE_OBJECT(first), 1);

    const int32_t second = Create(kShed, "");
    ASSERT_EQ(second, 0);
    // The second object reuses record 0, so a slot of 7 here would be the first occupant's.
    EXPECT_EQ(g_app.sceneObjects[second].textureSlot, RESOURCE_NONE);
    EXPECT_STREQ(g_app.sceneObjects[second].textureName, "");
}

TEST_F(SceneObjects, SetTextureWithAnEmptyNameChangesNothing) {
    PutBox(7, "textures\\wall.tga", {0, 0, 0}, {1, 1, 1});
    const int32_t index = Create(kHouse, "textures\\wall.tga");
    ASSERT_NE(index, SCENE_OBJECT_NONE);
    EXPECT_EQ(SET_OBJECT_TEXTURE(index, ""), 0);
    EXPECT_EQ(g_app.sceneObjects[index].textureSlot, 7);
    EXPECT_STREQ(g_app.sceneObjects[index].textureName, "textures\\wall.tga");
    // Unlike an empty name, an unknown one is taken: it is stored and the old slot is dropped, and
    // the 0 returned says that nothing was bound.
    EXPECT_EQ(SET_OBJECT_TEXTURE(index, "textures\\none.tga"), 0);
    EXPECT_EQ(g_app.sceneObjects[index].textureSlot, RESOURCE_NONE);
    EXPECT_STREQ(g_app.sceneObjects[index].textureName, "textures\\none.tga");
    EXPECT_EQ(SET_OBJECT_TEXTURE(index, "textures\\wall.tga"), 1);
}

// With the option on, the eighth character of the name becomes 2: "textures\wall.tga" turns into
// "texture2\wall.tga", the name that slot 7 has.
TEST_F(SceneObjects, AlternativeTexturesRewriteACopyOfTheName) {
    PutBox(7, "texture2\\wall.tga", {0, 0, 0}, {1, 1, 1});
    PutBox(8, "tex.tga", {0, 0, 0}, {1, 1, 1});
    g_options.altTextures = 1;
    // A literal: the caller's text cannot be written to.
    const int32_t index = Create(kHouse, "textures\\wall.tga");
    ASSERT_NE(index, SCENE_OBJECT_NONE);
    EXPECT_STREQ(g_app.sceneObjects[index].textureName, "texture2\\wall.tga");
    EXPECT_EQ(g_app.sceneObjects[index].textureSlot, 7);

    // Seven characters long, this name has no eighth one to replace, so it is looked up as it
    // stands.
    const int32_t shortName = Create(kHouse, "tex.tga");
    ASSERT_NE(shortName, SCENE_OBJECT_NONE);
    EXPECT_STREQ(g_app.sceneObjects[shortName].textureName, "tex.tga");
    EXPECT_EQ(g_app.sceneObjects[shortName].textureSlot, 8);

    g_options.altTextures = 0;
    const int32_t plain = Create(kHouse, "textures\\wall.tga");
    EXPECT_STREQ(g_app.sceneObjects[plain].textureName, "textures\\wall.tga");
    // With the option off the name stays as given, and no slot holds a texture under it.
    EXPECT_EQ(g_app.sceneObjects[plain].textureSlot, RESOURCE_NONE);
}

TEST_F(SceneObjects, EnableHidesAndShowsAgain) {
    const int32_t index = Create(kHouse);
    ASSERT_NE(index, SCENE_OBJECT_NONE);
    ENABLE_SCENE_OBJECT(index, 0);
    EXPECT_EQ(g_app.sceneObjects[index].enabled, 0);
    EXPECT_EQ(g_app.sceneObjects[index].visible, 0);
    ENABLE_SCENE_OBJECT(index, 1);
    EXPECT_EQ(g_app.sceneObjects[index].enabled, 1);
    EXPECT_EQ(g_app.sceneObjects[index].visible, 1);
}

TEST_F(SceneObjects, RenderPathFollowsTheModelsBuffersAndKeepsShaderTypes) {
    // Built before the objects are created, since creation picks the render path from what the
    // model has at that moment. The shed in slot 5 gets no buffers, for contrast.
    ASSERT_EQ(g_app.BuildMeshBuffers(4, 1), 0);
    const int32_t buffered = Create(kHouse);
    const int32_t plain = Create(kShed);
    ASSERT_NE(buffered, SCENE_OBJECT_NONE);
    ASSERT_NE(plain, SCENE_OBJECT_NONE);
    SceneObject& b = g_app.sceneObjects[buffered];
    EXPECT_EQ(b.renderType, RENDER_BUFFERS);
    EXPECT_EQ(g_app.sceneObjects[plain].renderType, RENDER_MESH);
    struct Case {
        int32_t before;
        int32_t level;
        int32_t after;
    };
    const Case cases[] = {
        {RENDER_BUFFERS, -1, RENDER_MESH},
        {RENDER_MESH, 2, RENDER_BUFFERS},  // every level draws as level 0
        {RENDER_MORPH, -1, RENDER_MORPH},
        {RENDER_FISH, 0, RENDER_FISH},
    };
    for (const Case& c : cases) {
        b.renderType = c.before;
        // A wrong level on purpose, so that the reset to 0 can be seen in each case.
        b.lodLevel = 5;
        CHOOSE_RENDER_PATH(&b, c.level);
        EXPECT_EQ(b.renderType, c.after) << c.before << " at level " << c.level;
        EXPECT_EQ(b.lodLevel, 0);
    }
}

TEST_F(SceneObjects, AReusedSlotDoesNotKeepItsOccupantsShaderType) {
    const int32_t index = Create(kHouse);
    ASSERT_EQ(index, 0);
    g_app.sceneObjects[index].renderType = RENDER_MORPH;  // as a lot character is given
    ASSERT_EQ(DELETE_SCENE_OBJECT(index), 1);
    ASSERT_EQ(Create(kShed), 0);
    // CHOOSE_RENDER_PATH leaves shader types alone, so creation has to clear the old type itself
    // or the shed would go on as RENDER_MORPH.
    EXPECT_EQ(g_app.sceneObjects[0].renderType, RENDER_MESH);
}

TEST_F(SceneObjects, IndexesOutsideTheTableAreIgnored) {
    // One below the table, the first index past its end, and one far beyond.
    for (int32_t bad : {-1, SCENE_OBJECT_COUNT, 100000}) {
        EXPECT_EQ(DELETE_SCENE_OBJECT(bad), 0);
        EXPECT_EQ(SET_OBJECT_TEXTURE(bad, "textures\\wall.tga"), 0);
        EXPECT_EQ(ADD_DETAIL_MODEL(kHouse, bad), 0);
        // These calls return nothing that is checked here; the loop at the end confirms that they
        // put no record into use.
        SET_OBJECT_MODEL(bad, 4, kHouse);
        ENABLE_SCENE_OBJECT(bad, 1);
        HIDE_SCENE_OBJECT(bad);
        BUILD_WORLD_MATRIX(bad, 1);
        UPDATE_WORLD_TRANSFORM_BY_INDEX(bad, 0);
        SNAP_OBJECT_TO_GROUND(bad);
    }
    for (const SceneObject& object : g_app.sceneObjects) {
        ASSERT_EQ(object.inUse, 0);
    }
}

TEST_F(SceneObjects, UserValuesTakeTagsZeroToNineOnly) {
    const int32_t index = Create(kHouse);
    SceneObject* o = &g_app.sceneObjects[index];
    SET_OBJECT_USER_VALUE(o, 9, 42);
    SET_OBJECT_USER_VALUE(o, 10, 43);
    SET_OBJECT_USER_VALUE(o, -1, 44);
    EXPECT_EQ(GET_OBJECT_USER_VALUE(o, 9), 42);
    EXPECT_EQ(GET_OBJECT_USER_VALUE(o, USER_VALUE_STRIP), -1);
    // A tag out of range reads 0, which differs from the -1 of a valid tag not yet set.
    EXPECT_EQ(GET_OBJECT_USER_VALUE(o, 10), 0);
    // A neighbouring field must still have its value after the two writes with bad tags.
    EXPECT_EQ(o->lodLevel, 0);
}

TEST_F(SceneObjects, NamesLongerThanTheirFieldsAreCut) {
    const std::string model = "xdata\\" + std::string(300, 'm') + ".x";
    PutBox(6, model.c_str(), {0, 0, 0}, {1, 1, 1});
    const std::string texture = "textures\\" + std::string(300, 't') + ".tga";
    // The object is created although both names are too long for the record, so the cut does not
    // stop the search for the model.
    const int32_t index = Create(model.c_str(), texture.c_str());
    ASSERT_NE(index, SCENE_OBJECT_NONE);
    const SceneObject& o = g_app.sceneObjects[index];
    // One byte of the field is kept for the terminating zero.
    EXPECT_EQ(std::strlen(o.modelName), sizeof(o.modelName) - 1);
    EXPECT_EQ(std::strlen(o.textureName), sizeof(o.textureName) - 1);
    EXPECT_EQ(std::string(o.modelName), model.substr(0, sizeof(o.modelName) - 1));
    EXPECT_EQ(g_app.sceneObjects[index + 1].inUse, 0);  // nothing written past the record's fields
}

TEST_F(SceneObjects, DetailModelsComeFromTheEighthCharacterAndStopAtTwo) {
    // In "xdata\house.x" the eighth character is the o, so the detail model's name is
    // "xdata\h2use.x".
    PutBox(6, "xdata\\h2use.x", {0, 0, 0}, {1, 1, 1});
    const int32_t index = Create(kHouse);
    ASSERT_NE(index, SCENE_OBJECT_NONE);
    // Starts the count at a known 0, so that two additions succeed and the third meets the limit.
    g_app.sceneObjects[index].lodCount = 0;
    EXPECT_EQ(ADD_DETAIL_MODEL(kHouse, index), 1);  // a literal: rewritten in a copy
    EXPECT_EQ(g_app.sceneObjects[index].meshSlot, 6);
    EXPECT_EQ(ADD_DETAIL_MODEL(kHouse, index), 1);
    EXPECT_EQ(ADD_DETAIL_MODEL(kHouse, index), 0);
    EXPECT_EQ(g_app.sceneObjects[index].lodCount, 2);
    EXPECT_EQ(ADD_DETAIL_MODEL("xdata\\absent.x", index), 0);
    EXPECT_EQ(ADD_DETAIL_MODEL("a.x", index), 0);  // too short to rewrite, and not in the store
}

TEST_F(SceneObjects, SnappingPutsTheObjectOnTheFloor) {
    const int32_t raised = CREATE_SCENE_OBJECT(kHouse, "", 5, 40, 6, 0, 0, 0, 1);
    const int32_t flagged = CREATE_SCENE_OBJECT(kShed, "", 7, 30, 8, 0, 0, 0, 1);
    const int32_t left = CREATE_SCENE_OBJECT(kShed, "", 9, 20, 1, 0, 0, 0, 1);
    // Added with |= to keep the flag that creation sets.
    g_app.sceneObjects[flagged].flags |= OBJECT_FLAG_SNAP_TO_GROUND;
    SNAP_OBJECT_TO_GROUND(raised);
    EXPECT_FLOAT_EQ(g_app.sceneObjects[raised].position.y, 0.0f);
    // The shadow's origin must come down with the object, or the shadow would stay at the old
    // height of 40.
    EXPECT_FLOAT_EQ(g_app.sceneObjects[raised].shadowOrigin.y, 0.0f);
    EXPECT_FLOAT_EQ(g_app.sceneObjects[raised].shadowOrigin.x, 5.0f);
    EXPECT_EQ(g_app.sceneObjects[raised].worldValid, 0);
    // Takes the flagged objects alone: the shed at height 30 drops to 0 and the one at 20 stays.
    SNAP_OBJECTS_TO_GROUND();
    EXPECT_FLOAT_EQ(g_app.sceneObjects[flagged].position.y, 0.0f);
    EXPECT_FLOAT_EQ(g_app.sceneObjects[left].position.y, 20.0f);
}

TEST_F(SceneObjects, DetailByDistanceChoosesTheSameRenderPathAtEveryDistance) {
    ASSERT_EQ(g_app.BuildMeshBuffers(4, 1), 0);
    const int32_t index = Create(kHouse);
    SceneObject& o = g_app.sceneObjects[index];
    for (float eyeZ : {10.0f, 1000.0f, 5000.0f}) {
        g_cameraEye = {0, 0, eyeZ};
        // Set back each time, so that the result of the previous distance cannot pass for this
        // one's.
        o.renderType = RENDER_MESH;
        CHOOSE_DETAIL_BY_DISTANCE(&o);
        EXPECT_EQ(o.renderType, RENDER_BUFFERS);
        EXPECT_EQ(o.lodLevel, 0);
    }
}

}  // namespace
