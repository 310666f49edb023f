// The lot's characters through a saved game on the null device: a save taken
// mid-walk comes back into the same walk after a new set-up; a figure whose
// model is missing leaves its slot unused and the save still writes; and the
// development routine that mirrors a mesh along u.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "game/save_game.h"
#include "lot_world_fixture.h"

namespace {

// Exercises saving, loading and mesh mirroring by calling the game's own routines and comparing
// the global character, scene object and snapshot tables before and after. The walk test plays the
// lot on past the save to get reference results, then loads, sets up, restores and replays the
// same number of frames against them. The missing-model test repeats set-up, walking and saving
// with one mesh dropped per pass. LotSave guards the snapshot hook, a global that both saving
// tests replace, and the screen counter below shows how often the player's arrival opened a
// screen.
int32_t s_builtScreens = 0;
// Takes the place of the finance office's screen builder in the walk test, so an arrival can be
// counted without building a real screen.
void RECORD_SCREEN_BUILD() {
    ++s_builtScreens;
}

class LotSave : public LotWorld {
protected:
    void SetUp() override {
        LotWorld::SetUp();
        // Kept before a test body replaces the hook, so TearDown can put back whatever was there
        // and later tests are not affected.
        savedHook_ = g_fillLotSnapshots;
        s_builtScreens = 0;
    }
    void TearDown() override {
        g_fillLotSnapshots = savedHook_;
        LotWorld::TearDown();
    }
    void (*savedHook_)() = nullptr;
};

// The hook is installed with the model's services at start; the player,
// the screenwriter and both carts are between nodes when the game is saved.
TEST_F(LotSave, AGameSavedMidWalkWalksOnAfterTheRestore) {
    INSTALL_MODEL_SERVICES();
    ASSERT_EQ(g_fillLotSnapshots, &FILL_LOT_CHARACTER_SNAPSHOTS);
    builders.Use(UI_BUILDER_SCREEN, SCREEN_FINANCE_OFFICE, RECORD_SCREEN_BUILD);
    SetUpLot();
    WALK_TO_SCREEN_BUILDING(SCREEN_FINANCE_OFFICE);
    RETURN_STAFF_TO_BUILDING(LOT_SLOT_SCREENWRITER);
    SEND_CHARACTER_TO_NODE(LOT_SLOT_CART_1, 0);
    SEND_CHARACTER_TO_NODE(LOT_SLOT_CART_2, 0);
    Frames(50);
    // Copied by value: Character returns a reference into the global table, which the following
    // frames, the load and the new set-up all overwrite.
    const LotCharacter player = Character(0);
    // The save must fall in the middle of the walk; had the player already arrived, the restore
    // checks below would prove nothing.
    ASSERT_EQ(player.moving, 1);
    const SceneObject playerObject = ObjectOf(0);
    const SceneObject writer = ObjectOf(LOT_SLOT_SCREENWRITER);
    const D3DVECTOR bodies[2] = {ObjectOf(LOT_SLOT_CART_1).position,
                                 ObjectOf(LOT_SLOT_CART_2).position};
    ASSERT_EQ(SAVE_GAME(4), 1);
    // SetUp zeroed the snapshots, so a match here shows that saving filled them through the hook.
    EXPECT_EQ(g_lotCharacterSnapshots[0].position.x, playerObject.position.x);
    EXPECT_EQ(g_lotCharacterSnapshots[0].characterSlot, 0);
    EXPECT_EQ(g_lotCharacterSnapshots[0].animSlot, 1);

    // The game as it goes on without the save.
    Frames(10);
    const D3DVECTOR tenFramesOn = ObjectOf(0).position;
    // Counted from ten frames after the save, so the replay has to run the same ten frames before
    // its count can be compared.
    const int32_t framesLeft = FramesUntilStanding(0);
    ASSERT_EQ(s_builtScreens, 1);
    // The first arrival opened a screen; it is closed and the lot view made active again so the
    // replay starts from the same conditions.
    CLOSE_SCREEN();
    g_lotViewActive = 1;

    // The save loaded, the lot built anew and restored.
    ASSERT_EQ(LOAD_GAME(4), 1) << debug.text();
    SetUpLot();
    int32_t newParts[2][5];
    for (int32_t cart = 0; cart < 2; ++cart) {
        for (int32_t w = 0; w < 4; ++w) {
            // Noted after the new set-up and before the restore: wheels and rider are object
            // indices, and those of the fresh set-up must survive instead of the saved ones.
            // Entries 0 to 3 are the wheels, entry 4 is the rider.
            newParts[cart][w] = Character(LOT_SLOT_CART_1 + cart).wheels[w];
        }
        newParts[cart][4] = Character(LOT_SLOT_CART_1 + cart).rider;
    }
    RESTORE_LOT_CHARACTERS();
    CHOOSE_CART_RIDER(0, 0);
    CHOOSE_CART_RIDER(1, 0);

    const SceneObject& restored = ObjectOf(0);
    EXPECT_EQ(restored.position.x, playerObject.position.x);
    EXPECT_EQ(restored.position.z, playerObject.position.z);
    EXPECT_EQ(restored.rotation.y, playerObject.rotation.y);
    EXPECT_EQ(restored.animSlot, 1);
    EXPECT_EQ(restored.shadowOrigin.x, playerObject.position.x);
    EXPECT_EQ(restored.shadowDirty, 1);
    EXPECT_EQ(Character(0).moving, 1);
    EXPECT_EQ(Character(0).node, player.node);
    // Stops the test on a differing length, since the loop below compares node by node up to the
    // saved count.
    ASSERT_EQ(Character(0).routeCount, player.routeCount);
    for (int32_t k = 0; k < player.routeCount; ++k) {
        EXPECT_EQ(Character(0).route[k], player.route[k]);
    }
    EXPECT_EQ(ObjectOf(LOT_SLOT_SCREENWRITER).position.x, writer.position.x);
    EXPECT_EQ(ObjectOf(LOT_SLOT_SCREENWRITER).visible, 1);
    EXPECT_EQ(Character(LOT_SLOT_SCREENWRITER).moving, 1);
    for (int32_t cart = 0; cart < 2; ++cart) {
        const LotCharacter& c = Character(LOT_SLOT_CART_1 + cart);
        EXPECT_EQ(ObjectOf(LOT_SLOT_CART_1 + cart).position.x, bodies[cart].x) << cart;
        EXPECT_EQ(c.moving, 1);
        for (int32_t w = 0; w < 4; ++w) {
            EXPECT_EQ(c.wheels[w], newParts[cart][w]) << cart;
        }
        EXPECT_EQ(c.rider, newParts[cart][4]) << cart;
        // The new rider sits on the restored body.
        const SceneObject& body = ObjectOf(LOT_SLOT_CART_1 + cart);
        const SceneObject& rider = Object(c.rider);
        // The seat lies 10 units from the body's origin along its heading: at yaw 0 the rider is
        // 10 further in z, at a quarter turn 10 further in x.
        EXPECT_NEAR(rider.position.x, body.position.x + 10.0f * std::sin(body.rotation.y), 0.01f)
            << cart;
        EXPECT_NEAR(rider.position.z, body.position.z + 10.0f * std::cos(body.rotation.y), 0.01f)
            << cart;
    }

    Frames(10);
    EXPECT_NEAR(ObjectOf(0).position.x, tenFramesOn.x, 0.001f);
    EXPECT_NEAR(ObjectOf(0).position.z, tenFramesOn.z, 0.001f);
    EXPECT_EQ(FramesUntilStanding(0), framesLeft);
    EXPECT_EQ(Character(0).node, 6);
    // One build from the run before the load and one from the replay.
    EXPECT_EQ(s_builtScreens, 2);
}

// A model missing from the store: the slots that need it stay unused (a cart
// without wheels keeps its rider), nothing acts on them, and the game saves
// and loads.
TEST_F(LotSave, AFigureWhoseModelIsMissingLeavesItsSlotUnusedAndTheSaveStillWrites) {
    // Besides the unused slots, a row tells whether the carts still get wheel and rider objects.
    // Without cart.x there is neither, without cartw.x only the rider remains, and without
    // zokman.x the carts run with no rider.
    const struct {
        const char* model;
        std::vector<int32_t> unused;
        bool wheels;
        bool riders;
    } missing[] = {
        {"xdata\\zokfem.x", {LOT_SLOT_CASTING, LOT_SLOT_ACTRESS, LOT_SLOT_COSTUME}, true, true},
        {"xdata\\cart.x", {LOT_SLOT_CART_1, LOT_SLOT_CART_2}, false, false},
        {"xdata\\cartw.x", {}, false, true},
        {"xdata\\mboss.x", {LOT_SLOT_PLAYER}, true, true},
        {"xdata\\zokman.x",
         {LOT_SLOT_SCREENWRITER, LOT_SLOT_DIRECTOR, LOT_SLOT_DOP, LOT_SLOT_ACTOR, LOT_SLOT_MAKEUP},
         true,
         false},
    };
    g_fillLotSnapshots = FILL_LOT_CHARACTER_SNAPSHOTS;
    for (const auto& m : missing) {
        // The previous pass blanked one mesh name, so all five meshes are put back first and
        // exactly one is missing in this pass.
        ASSERT_NO_FATAL_FAILURE(PutMeshes());
        DropMesh(m.model);
        // SetUpLot clears just the inUse flags; wiping the table keeps routes and object indices
        // of the last pass out of this one.
        std::memset(g_lotCharacters, 0, sizeof(g_lotCharacters));
        SetUpLot();
        for (int32_t slot = 0; slot < LOT_SLOTS_USED; ++slot) {
            const bool gone = std::find(m.unused.begin(), m.unused.end(), slot) != m.unused.end();
            EXPECT_EQ(Character(slot).inUse, gone ? 0 : 1) << m.model << " " << slot;
        }
        for (int32_t cart = 0; cart < 2; ++cart) {
            const LotCharacter& c = Character(LOT_SLOT_CART_1 + cart);
            for (int32_t wheel : c.wheels) {
                EXPECT_EQ(wheel != SCENE_OBJECT_NONE, m.wheels) << m.model;
            }
            EXPECT_EQ(c.rider != SCENE_OBJECT_NONE, m.riders) << m.model;
        }
        // What would act on the missing figures.
        for (int32_t slot : m.unused) {
            // A marker no save should touch: it must still read 1234 after saving, which shows
            // that unused slots are skipped when snapshots are filled.
            g_lotCharacterSnapshots[slot].position.x = 1234.0f;
            RETURN_STAFF_TO_BUILDING(slot);
            SEND_CHARACTER_TO_NODE(slot, 62);
            PUSH_ROUTE_NODE(slot, 49);
            HIDE_STAFF_CHARACTER(slot);
            EXPECT_EQ(Character(slot).moving, 0) << m.model << " " << slot;
        }
        WALK_TO_SCREEN_BUILDING(SCREEN_NEWS_STAND);
        WALK_TO_SCREEN_BUILDING(CART_FIRST_ID);
        g_cartWaitTime[0] = g_cartWaitTime[1] = 10.0f;
        g_frameFactor = 3.0f;
        Frames(200);
        ASSERT_EQ(SAVE_GAME(5), 1) << m.model;
        for (int32_t slot : m.unused) {
            EXPECT_EQ(g_lotCharacterSnapshots[slot].position.x, 1234.0f) << m.model << " " << slot;
        }
        // ObjectOf indexes the scene objects by the character's object number, which names no
        // object when the slot is unused.
        if (Character(0).inUse) {
            EXPECT_EQ(g_lotCharacterSnapshots[0].position.x, ObjectOf(0).position.x);
        }
        EXPECT_EQ(LOAD_GAME(5), 1) << m.model << ": " << debug.text();
    }
}

TEST_F(LotSave, AMirroredMeshReadsBackWithEveryUFlipped) {
    const std::vector<D3DVECTOR> corners = {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}};
    CMeshObject* sign = PUT_MESH_IN_SLOT(20, "xdata\\z1news.x", corners, {0, 1, 2, 0, 2, 3});
    // None of these is 0.5, which would mirror onto itself; 0.25 must come back as 0.75 and 0.8 as
    // 0.2, while v stays as it is.
    const float us[4] = {0.0f, 0.25f, 0.8f, 1.0f};
    const float vs[4] = {0.5f, 0.0f, 1.0f, 0.75f};
    for (int32_t i = 0; i < 4; ++i) {
        sign->vertices[i].tu = us[i];
        sign->vertices[i].tv = vs[i];
    }
    MIRROR_NEWS_STAND_MESH();
    // Read into a different slot from the source mesh, so the values compared come from the
    // written file and not from memory.
    CMeshObject* back = g_app.resources[21];
    ASSERT_EQ(back->ParseXText("xdata\\z1news.x"), 1) << debug.text();
    ASSERT_EQ(back->vertexCount, 4);
    ASSERT_EQ(back->indexCount, 6);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(back->vertices[i].tu, 1.0f - us[i], 1e-5f) << i;
        EXPECT_NEAR(back->vertices[i].tv, vs[i], 1e-5f) << i;
        EXPECT_NEAR(back->vertices[i].x, corners[i].x, 1e-5f) << i;
        EXPECT_NEAR(back->vertices[i].y, corners[i].y, 1e-5f) << i;
    }
    // A mesh the store does not hold writes nothing.
    MIRROR_AND_SAVE_MESH("xdata\\z9none.x");
    EXPECT_FALSE(std::filesystem::exists("xdata/z9none.x"));
}

}  // namespace
