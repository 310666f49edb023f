// The lot's characters on the null device: the walking step and its timing,
// the right-click jump, where a picked building sends the player and what
// the arrival opens, replanning, turning, stepping out, the camera's glide,
// frames of no time, and the staff's appearing, walking and hiding.
#include <cmath>
#include <limits>
#include <vector>

#include "lot_world_fixture.h"
#include "platform/win/win32.h"

namespace {

// Counts the runs of the builder below. It sits at file scope because the builder is a plain
// function with no test object to write to, and SetUp zeroes it so that no count carries over
// between tests.
int32_t s_builtScreens = 0;
void RECORD_SCREEN_BUILD() {
    ++s_builtScreens;
}

// The fixture each test here starts from. The player's slot is 0, so the tests use LOT_SLOT_PLAYER
// and a literal 0 for the same character.
class LotCharacters : public LotWorld {
protected:
    void SetUp() override {
        LotWorld::SetUp();
        s_builtScreens = 0;
        SetUpLot();
    }
    // The player standing at home again, with nothing to walk.
    static void PlayerHome() {
        // Home is node 1. Placing the player there also drops any walk still planned, so a loop
        // can call this at the top of each round and start from the same state.
        PLACE_CHARACTER_AT_HOME(LOT_SLOT_PLAYER, Character(LOT_SLOT_PLAYER).object);
    }
    // Returns a copy, so a position saved before some frames stays as it was and can be compared
    // with a later one.
    static D3DVECTOR Position(int32_t slot) { return ObjectOf(slot).position; }
};

TEST_F(LotCharacters, SetUpShowsThePlayerAndTheCartsAndHidesTheStaff) {
    for (int32_t slot = 0; slot < LOT_SLOTS_USED; ++slot) {
        ASSERT_EQ(Character(slot).inUse, 1) << slot;
        const SceneObject& object = ObjectOf(slot);
        const LotCharacterSlot& home = g_lotCharacterSlots[slot];
        EXPECT_EQ(GET_OBJECT_USER_VALUE(&object, USER_VALUE_CHARACTER_SLOT), slot);
        EXPECT_EQ(Character(slot).node, home.homeNode) << slot;
        // A cell is 32 units wide, so a world position is the cell number times 32. Such products
        // are exact in a float, which allows EXPECT_EQ here.
        EXPECT_EQ(object.position.x, 32.0f * static_cast<float>(home.homeCellX)) << slot;
        EXPECT_EQ(object.position.z, 32.0f * static_cast<float>(home.homeCellZ)) << slot;
        EXPECT_EQ(Character(slot).moving, 0);
        // The slots between the player and the first cart are the staff, who stay hidden and
        // disabled until something sends for them.
        const bool shown = slot == LOT_SLOT_PLAYER || slot >= LOT_SLOT_CART_1;
        EXPECT_EQ(object.visible, shown ? 1 : 0) << slot;
        EXPECT_EQ(object.enabled, shown ? 1 : 0) << slot;
        // Only the player and the staff are checked for morph rendering and the two animations;
        // the carts are left out.
        if (slot < LOT_SLOT_CART_1) {
            EXPECT_EQ(object.renderType, RENDER_MORPH) << slot;
            EXPECT_EQ(object.animSlot, home.standingAnimation) << slot;
            EXPECT_EQ(object.animNextFrame[home.walkingAnimation], 1) << slot;
            EXPECT_EQ(object.animNextFrame[home.standingAnimation], 0) << slot;
        }
    }
}

// 18 steps of 1.7 units leave 1.4 of the cell; the 19th frame reaches it.
TEST_F(LotCharacters, OneCellIsReachedInTheNineteenthFrame) {
    PUT_CHARACTER_ON_NODE(LOT_SLOT_PLAYER, 62);  // the Soundstage's door, a cell from its approach
    SEND_CHARACTER_TO_NODE(LOT_SLOT_PLAYER, 63);
    ASSERT_EQ(Character(0).moving, 1);
    ASSERT_EQ(Character(0).routeCount, 1);
    for (int32_t frame = 1; frame <= 18; ++frame) {
        UPDATE_LOT_CHARACTERS();
        ASSERT_EQ(Character(0).moving, 1) << frame;
    }
    // Eighteen additions of 1.7 gather rounding error, hence the tolerance. After the arrival the
    // position is compared exactly, because the last frame must put the character on the node's
    // own coordinates and not merely close to them.
    EXPECT_NEAR(Position(0).z, 33.0f * 32.0f - 18 * 1.7f, 0.001f);
    UPDATE_LOT_CHARACTERS();
    EXPECT_EQ(Character(0).moving, 0);
    EXPECT_EQ(Character(0).node, 63);
    EXPECT_EQ(Position(0).z, 32.0f * 32.0f);
    EXPECT_EQ(Position(0).x, 127.0f * 32.0f);
    EXPECT_EQ(ObjectOf(0).animSlot, 0);
    EXPECT_EQ(s_builtScreens, 0);  // a path node opens nothing
}

TEST_F(LotCharacters, RightClickOnTheFinanceOfficeJumpsThenWalksToItsDoorAndOpensIt) {
    builders.Use(UI_BUILDER_SCREEN, SCREEN_FINANCE_OFFICE, RECORD_SCREEN_BUILD);
    // A value other than 0 beforehand, so that the 0 expected after the arrival shows that the
    // selection was really changed.
    g_selectedLotArea = 4;
    // Starting from 100 shows that the jump adds its cost to the time already carried and does not
    // overwrite it.
    g_weekCarryMs = 100.0f;
    // The walk call takes the kind of click from this global. With the right button it jumps
    // first; without it the same call plans the whole route 3, 5, 7, 6 from home.
    g_inputMessage = WM_RBUTTONDOWN;
    WALK_TO_SCREEN_BUILDING(SCREEN_FINANCE_OFFICE);
    g_inputMessage = 0;
    EXPECT_EQ(Character(0).node, 7);
    EXPECT_EQ(Character(0).cellX, 46);
    EXPECT_EQ(Character(0).cellZ, 10);
    EXPECT_EQ(Position(0).x, 46.0f * 32.0f);
    EXPECT_EQ(Position(0).z, 10.0f * 32.0f);
    EXPECT_EQ(g_weekCarryMs, 100.0f + 6750.0f);  // 27 cells of 250 ms
    // The jump ends on node 7, the approach to the door, so of the four nodes only the door itself
    // is left to walk to.
    ASSERT_EQ(Character(0).routeCount, 1);
    EXPECT_EQ(Character(0).route[0], 6);
    EXPECT_EQ(Character(0).moving, 1);
    EXPECT_EQ(ObjectOf(0).animSlot, 1);

    // The camera takes the walking player as its target.
    UPDATE_LOT_CHARACTERS();
    EXPECT_EQ(g_cameraFollowing, 1);
    EXPECT_EQ(g_cameraFastFollow, 0);
    // The look-at target is the player's position after this frame's step, and the eye target lies
    // g_cameraDistance above it and as far back along -z, so the update has to move the player
    // before it takes the targets.
    EXPECT_EQ(g_followLookAt.z, Position(0).z);
    EXPECT_EQ(g_followEye.y, Position(0).y + g_cameraDistance);
    EXPECT_EQ(g_followEye.z, Position(0).z - g_cameraDistance);

    EXPECT_LE(FramesUntilStanding(0), 100);
    EXPECT_EQ(Character(0).node, 6);
    EXPECT_EQ(s_builtScreens, 1);
    EXPECT_EQ(g_screen, SCREEN_FINANCE_OFFICE);
    EXPECT_EQ(g_screenOpen, 1);
    EXPECT_EQ(g_lotViewActive, 0);
    EXPECT_EQ(g_selectedLotArea, 0);
    EXPECT_EQ(g_weekCarryMs, 100.0f + 6750.0f);  // walking itself costs nothing
}

// A left click walks the whole way; the arrival selects the door's lot area.
TEST_F(LotCharacters, ArrivalOpensTheBuildingsScreenAndSelectsItsArea) {
    const struct {
        int32_t screen;
        int32_t door;
        int32_t area;
    } arrivals[] = {
        {SCREEN_EDITORS_HUT, 42, 4}, {SCREEN_D_OF_PS_HUT, 48, 2}, {SCREEN_TV_RIGHTS_OFFICE, 12, 5}};
    // The TV rights office is walked to only while the current film is on release. The other two
    // doors need no film, so one setup serves all three rounds.
    g_currentFilm = 3;
    g_films[3].stage = STAGE_ON_RELEASE;
    g_frameFactor = 4.0f;
    for (const auto& a : arrivals) {
        builders.Use(UI_BUILDER_SCREEN, a.screen, RECORD_SCREEN_BUILD);
        s_builtScreens = 0;
        // Set again in each round, so that the 0 expected after the walk comes from this round's
        // screen and not from the one before.
        g_lotViewActive = 1;
        PlayerHome();
        g_inputMessage = WM_LBUTTONDOWN;
        WALK_TO_SCREEN_BUILDING(a.screen);
        EXPECT_EQ(Character(0).node, 1) << a.screen;  // no jump
        EXPECT_LE(FramesUntilStanding(0), 2000) << a.screen;
        EXPECT_EQ(Character(0).node, a.door) << a.screen;
        EXPECT_EQ(s_builtScreens, 1) << a.screen;
        EXPECT_EQ(g_screen, a.screen);
        EXPECT_EQ(g_lotViewActive, 0) << a.screen;
        EXPECT_EQ(g_selectedLotArea, a.area) << a.screen;
        // Closes the screen this round opened, so that the next walk does not begin with it still
        // open.
        CLOSE_SCREEN();
    }
}

// Where each picked screen sends the player from home, under the conditions
// some of them want; -1 for no walk.
TEST_F(LotCharacters, PickedScreensSendThePlayerToTheirDoors) {
    // The states of the game that decide whether some buildings may be entered: none, a film in
    // production with a problem not yet answered, or the current film on release.
    enum Condition {
        kNone,
        kProblemWaits,
        kOnRelease
    };
    // Screens 19 and 33 stand for several doors each, so the door number picks the node: 33 with
    // doors 0, 1 and 2 leads to nodes 16, 18 and 20. Screen 22 wants a waiting problem, and a film
    // on release does not open it.
    const struct {
        int32_t screen;
        int32_t door;  // for buildingDoor
        Condition condition;
        int32_t node;
    } cases[] = {
        {8, 0, kNone, 0},        {9, 0, kNone, 2},           {10, 0, kNone, 6},
        {11, 0, kNone, 4},       {12, 0, kNone, 26},         {13, 0, kNone, 24},
        {14, 0, kNone, 22},      {15, 0, kNone, 46},         {16, 0, kNone, 48},
        {17, 0, kNone, 56},      {18, 0, kNone, 58},         {21, 0, kNone, 54},
        {25, 0, kNone, 30},      {26, 0, kNone, 42},         {27, 0, kNone, 40},
        {28, 0, kNone, 38},      {29, 0, kNone, 36},         {30, 0, kNone, 32},
        {31, 0, kNone, 34},      {19, 0, kNone, 50},         {19, 1, kNone, 52},
        {22, 0, kNone, -1},      {22, 0, kProblemWaits, 62}, {22, 0, kOnRelease, -1},
        {32, 0, kNone, -1},      {32, 0, kOnRelease, 14},    {33, 0, kNone, -1},
        {33, 0, kOnRelease, 16}, {33, 1, kOnRelease, 18},    {33, 2, kOnRelease, 20},
        {36, 0, kNone, -1},      {36, 0, kOnRelease, 12},    {20, 0, kNone, -1},
        {23, 0, kNone, -1},      {34, 0, kNone, -1},         {35, 0, kNone, -1},
        {41, 0, kNone, -1},      {0, 0, kNone, -1},
    };
    for (const auto& c : cases) {
        // Wipes the films of the case before; a film left on release or with a problem waiting
        // would open buildings that a later case expects to stay shut.
        ClearGame();
        if (c.condition == kProblemWaits) {
            // The problem belongs to film 40 and g_currentFilm is not pointed at it, unlike in the
            // release case below. An answer of 0 means the problem still waits.
            FilmRecord& f = g_films[40];
            f.owner = 0;
            f.stage = STAGE_IN_PRODUCTION;
            f.problems[0] = 4;
            f.problemAnswer = 0;
        } else if (c.condition == kOnRelease) {
            g_currentFilm = 7;
            // The owner is 2 here and not 0 as above, so the walks to the release buildings must
            // not depend on the film being owned by 0.
            g_films[7].owner = 2;
            g_films[7].stage = STAGE_ON_RELEASE;
        }
        // Has to be set before the walk call, which reads it to tell apart the doors that share a
        // screen number.
        g_buildingDoor = c.door;
        PlayerHome();
        WALK_TO_SCREEN_BUILDING(c.screen);
        if (c.node < 0) {
            EXPECT_EQ(Character(0).moving, 0) << c.screen << " " << c.condition;
            EXPECT_EQ(Character(0).routeCount, 0) << c.screen << " " << c.condition;
        } else {
            EXPECT_EQ(Character(0).moving, 1) << c.screen << " " << c.condition;
            // Only the end of the route is checked, since the nodes on the way there depend on the
            // graph and not on the building picked.
            EXPECT_EQ(LastRouteNode(0), c.node) << c.screen << " " << c.door << " " << c.condition;
        }
    }
}

TEST_F(LotCharacters, AClickWhileWalkingReplansFromTheNodeLastReachedWithTheDetourFirst) {
    WALK_TO_SCREEN_BUILDING(SCREEN_FINANCE_OFFICE);
    ASSERT_EQ(Character(0).routeCount, 4);  // 3, 5, 7, 6
    // Five steps of 1.7 make 8.5 units, too few to reach node 3. The player is then between two
    // nodes, while the node field still names the last one reached.
    Frames(5);
    ASSERT_EQ(Character(0).node, 1);
    const D3DVECTOR between = Position(0);
    WALK_TO_SCREEN_BUILDING(SCREEN_NEWS_STAND);
    // The path node of the region nearest the News Stand's door first, then
    // the plan from node 1.
    ASSERT_EQ(Character(0).routeCount, 3);
    EXPECT_EQ(Character(0).route[0], 3);
    // Node 3 appears twice because the detour is put in front of a finished plan: the first is the
    // detour, the second is the first stop of the plan from node 1.
    EXPECT_EQ(Character(0).route[1], 3);
    EXPECT_EQ(Character(0).route[2], 2);
    // The target cell belongs to the first node of the new route, so replanning has to renew the
    // target along with the route.
    EXPECT_EQ(Character(0).targetCellX, 25);
    EXPECT_EQ(Position(0).x, between.x);  // no jump for a left click
    // The leg from node 3 to itself is reached at once.
    EXPECT_LE(FramesUntilStanding(0), 200);
    EXPECT_EQ(Character(0).node, 2);
}

TEST_F(LotCharacters, AWalkToTheNodeJustReachedDoesNothing) {
    // The player already stands on node 1 at home, so there is nothing to plan.
    SEND_CHARACTER_TO_NODE(LOT_SLOT_PLAYER, 1);
    EXPECT_EQ(Character(0).moving, 0);
    EXPECT_EQ(Character(0).routeCount, 0);
    WALK_TO_SCREEN_BUILDING(SCREEN_AWARDS_BUILDING);
    // A copy and not a reference, so the send below cannot change the values it is compared with.
    const LotCharacter before = Character(0);
    Frames(3);
    const D3DVECTOR at = Position(0);
    // The player has left node 1 by now, but it is still the last node reached. The send must
    // therefore neither turn the player back nor disturb the walk under way.
    SEND_CHARACTER_TO_NODE(LOT_SLOT_PLAYER, 1);
    EXPECT_EQ(Character(0).routeCount, before.routeCount);
    EXPECT_EQ(Character(0).route[0], before.route[0]);
    EXPECT_EQ(Position(0).x, at.x);
}

// Heading 0 faces +z and 90 degrees +x, each from the table's nearest degree.
TEST_F(LotCharacters, TurningTakesTheHeadingFromTheTable) {
    const struct {
        float dx;
        float dz;
        int32_t degrees;
    } headings[] = {{1, 0, 90}, {0, 1, 0},    {0, -1, 180}, {-1, 0, 270},
                    {1, 1, 45}, {1, -1, 135}, {-1, 1, 315}};
    SceneObject& player = ObjectOf(0);
    for (const auto& h : headings) {
        // Set to 1 before each turn, so that the 0 checked below shows that the turn itself marks
        // the object's world data as out of date.
        player.worldValid = 1;
        TURN_CHARACTER_TO_TARGET(LOT_SLOT_PLAYER, player.position.x + 50 * h.dx, 0,
                                 player.position.z + 50 * h.dz);
        // An exact comparison works because the heading is a whole degree times the same radian
        // constant: an offset of 50 in x and -50 in z gives 135 degrees.
        EXPECT_EQ(player.rotation.y, static_cast<float>(h.degrees) * 0.017453292f) << h.degrees;
        EXPECT_EQ(player.worldValid, 0);
    }
    // A step towards +x: 90 degrees, then the half turn the model needs.
    PUT_CHARACTER_ON_NODE(LOT_SLOT_PLAYER, 46);
    SEND_CHARACTER_TO_NODE(LOT_SLOT_PLAYER, 47);
    UPDATE_LOT_CHARACTERS();
    // The half turn is added by the walking step and not by TURN_CHARACTER_TO_TARGET, whose
    // results above are the bare headings. Here the sum is about 1.571 + 3.142 = 4.712 radians.
    EXPECT_EQ(player.rotation.y, 90.0f * 0.017453292f + 3.1415927f);
    EXPECT_EQ(player.shadowDirty, 1);
    EXPECT_EQ(player.shadowOrigin.x, player.position.x);
}

TEST_F(LotCharacters, SteppingOutOfADoorWalksToItsApproachNode) {
    PUT_CHARACTER_ON_NODE(LOT_SLOT_PLAYER, 30);
    STEP_OUT_OF_BUILDING(LOT_SLOT_PLAYER);
    ASSERT_EQ(Character(0).routeCount, 1);
    EXPECT_EQ(Character(0).route[0], 31);
    EXPECT_EQ(Character(0).moving, 1);
    // Drops the walk to node 31, so that the 0 expected for moving is the result of the second
    // call alone.
    PlayerHome();
    STEP_OUT_OF_BUILDING(LOT_SLOT_PLAYER);  // node 1 is no door
    EXPECT_EQ(Character(0).moving, 0);
}

// The look-at glides 3.4 and the eye 1.7 a frame unit (2.5 times as far when
// fast), each taking its target within one step; both there ends following.
TEST_F(LotCharacters, TheCameraGlidesToItsTargetsAndStopsWhenBothArrive) {
    // The frame counts are the distance over the step, rounded up: 20 / 3.4 = 5.9 gives 6 and 40 /
    // 1.7 = 23.5 gives 24; when fast, 20 / 8.5 = 2.4 gives 3 and 40 / 4.25 = 9.4 gives 10.
    const struct {
        uint8_t fast;
        float lookAtStep;
        float eyeStep;
        int32_t lookAtFrames;  // 20 units away
        int32_t eyeFrames;     // 40 units away
    } glides[] = {{0, 3.4f, 1.7f, 6, 24}, {1, 8.5f, 4.25f, 3, 10}};
    for (const auto& g : glides) {
        // The player stands still in this test, which matters because a walking player would
        // replace the targets set here with its own position.
        g_cameraLookAt = {100, 0, 100};
        g_followLookAt = {120, 0, 100};
        g_cameraEye = {100, 420, -320};
        g_followEye = {100, 420, -280};
        g_cameraFollowing = 1;
        g_cameraFastFollow = g.fast;
        // This is frame 1, which is why the loop below starts at 2.
        UPDATE_LOT_CHARACTERS();
        EXPECT_NEAR(g_cameraLookAt.x, 100 + g.lookAtStep, 0.0001f);
        EXPECT_NEAR(g_cameraEye.z, -320 + g.eyeStep, 0.0001f);
        for (int32_t frame = 2; frame <= g.eyeFrames; ++frame) {
            // Checked before every update, so following has to last until the eye arrives,
            // although the look-at is there much earlier.
            ASSERT_EQ(g_cameraFollowing, 1) << frame;
            UPDATE_LOT_CHARACTERS();
            // Tested in both directions: the look-at may not be at 120 before its frame, and from
            // that frame on it must stay at exactly 120 without overshooting.
            EXPECT_EQ(g_cameraLookAt.x == 120.0f, frame >= g.lookAtFrames)
                << int(g.fast) << " " << frame;
        }
        EXPECT_EQ(g_cameraFollowing, 0) << int(g.fast);
        EXPECT_EQ(g_cameraFastFollow, 0) << int(g.fast);
        EXPECT_EQ(g_cameraEye.z, -280.0f);
        EXPECT_EQ(g_cameraEye.y, 420.0f);
    }
}

// Frames of no time (or a factor that is not a number) move nothing, and a
// leg of no length is still reached at once.
TEST_F(LotCharacters, AFrameOfNoTimeLeavesEveryPositionFinite) {
    WALK_TO_SCREEN_BUILDING(SCREEN_FINANCE_OFFICE);
    RETURN_STAFF_TO_BUILDING(LOT_SLOT_SCREENWRITER);
    SEND_CHARACTER_TO_NODE(LOT_SLOT_CART_1, 0);
    SEND_CHARACTER_TO_NODE(LOT_SLOT_CART_2, 0);
    g_cameraLookAt = {0, 0, 0};
    // Ten ordinary frames get the walks going, so that the frames of no time meet characters in
    // the middle of a leg.
    Frames(10);
    // Filled in the order of the scene objects, so that a character's object index also finds its
    // saved position here.
    std::vector<D3DVECTOR> before;
    for (const SceneObject& object : g_app.sceneObjects) {
        before.push_back(object.position);
    }
    // NaN compares false with everything, so a check such as factor <= 0 would not catch it, and a
    // single product with it would turn a position into NaN for good.
    const float factors[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (float factor : factors) {
        g_frameFactor = factor;
        g_animDeltaTime = 0.0f;
        Frames(5);
        for (const SceneObject& object : g_app.sceneObjects) {
            const D3DVECTOR& p = object.position;
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))
                << object.selfIndex;
        }
        for (int32_t slot = 0; slot < LOT_SLOTS_USED; ++slot) {
            const int32_t index = Character(slot).object;
            // The finite check covers every scene object, but only the characters are held to
            // their exact places.
            ASSERT_EQ(Position(slot).x, before[index].x) << slot << " " << factor;
            ASSERT_EQ(Position(slot).z, before[index].z) << slot << " " << factor;
        }
        ASSERT_TRUE(std::isfinite(g_cameraLookAt.x) && std::isfinite(g_cameraEye.z));
    }
    // Nodes 36 and 37 share a cell.
    g_frameFactor = 0.0f;
    // The leg from 36 to 37 has length 0, and so has the step. A direction found by dividing by
    // that length would be 0 / 0, so the arrival has to be recognised before any such division.
    PUT_CHARACTER_ON_NODE(LOT_SLOT_PLAYER, 36);
    // Ends the walk left over from the first half of the test, so that the moving flag asserted
    // below comes from stepping out.
    SET_CHARACTER_MOVING(LOT_SLOT_PLAYER, 0);
    STEP_OUT_OF_BUILDING(LOT_SLOT_PLAYER);
    ASSERT_EQ(Character(0).moving, 1);
    UPDATE_LOT_CHARACTERS();
    EXPECT_EQ(Character(0).moving, 0);
    EXPECT_EQ(Character(0).node, 37);
    EXPECT_TRUE(std::isfinite(Position(0).x));
}

TEST_F(LotCharacters, HiredStaffAppearAtHomeAndTheWritersWalkToTheInDevelopmentOffice) {
    const D3DVECTOR playerAt = Position(0);
    // The player is not staff, so the call must leave both position and walk alone.
    RETURN_STAFF_TO_BUILDING(LOT_SLOT_PLAYER);
    EXPECT_EQ(Character(0).moving, 0);
    EXPECT_EQ(Position(0).x, playerAt.x);
    for (int32_t slot = LOT_SLOT_SCREENWRITER; slot <= LOT_SLOT_MAKEUP; ++slot) {
        // Without this move the staff would already be at home, and the position checks would pass
        // even if the return did nothing.
        PUT_CHARACTER_ON_NODE(slot, 46);  // somewhere else first
        RETURN_STAFF_TO_BUILDING(slot);
        const LotCharacterSlot& home = g_lotCharacterSlots[slot];
        // The director counts as a writer here: both go on from home to node 26, while the others
        // stay standing with an empty route, for which LastRouteNode gives -1.
        const bool writer = slot == LOT_SLOT_SCREENWRITER || slot == LOT_SLOT_DIRECTOR;
        EXPECT_EQ(Position(slot).x, 32.0f * static_cast<float>(home.homeCellX)) << slot;
        EXPECT_EQ(Position(slot).z, 32.0f * static_cast<float>(home.homeCellZ)) << slot;
        EXPECT_EQ(Character(slot).node, home.homeNode) << slot;
        EXPECT_EQ(ObjectOf(slot).visible, 1) << slot;
        EXPECT_EQ(ObjectOf(slot).enabled, 1) << slot;
        EXPECT_EQ(Character(slot).moving, writer ? 1 : 0) << slot;
        EXPECT_EQ(LastRouteNode(slot), writer ? 26 : -1) << slot;
    }
    // At the end of the walk the writers disappear.
    g_frameFactor = 3.0f;
    EXPECT_LE(FramesUntilStanding(LOT_SLOT_SCREENWRITER), 500);
    EXPECT_LE(FramesUntilStanding(LOT_SLOT_DIRECTOR), 500);
    for (int32_t slot : {LOT_SLOT_SCREENWRITER, LOT_SLOT_DIRECTOR}) {
        EXPECT_EQ(Character(slot).node, 26) << slot;
        // Reaching the door hides and disables the writers, whereas staff who merely stand at home
        // remain visible.
        EXPECT_EQ(ObjectOf(slot).visible, 0) << slot;
        EXPECT_EQ(ObjectOf(slot).enabled, 0) << slot;
        EXPECT_EQ(ObjectOf(slot).animSlot, 2) << slot;
    }
    EXPECT_EQ(ObjectOf(LOT_SLOT_DOP).visible, 1);  // standing at home stays in sight
    EXPECT_EQ(ObjectOf(0).visible, 1);
}

// The start of production: each member of staff sent to the Soundstage's
// door with its approach node pushed in front walks there and disappears.
TEST_F(LotCharacters, PreProductionSendsReachTheSoundstageDoor) {
    // Each push goes to the very front, so the nodes are listed in the reverse of walking order:
    // 69 then 70 gives a route of 70, 69 and then the plan to the door.
    const struct {
        int32_t slot;
        std::vector<int32_t> pushes;
    } sends[] = {{LOT_SLOT_DOP, {49}},     {LOT_SLOT_MAKEUP, {59}},  {LOT_SLOT_ACTOR, {51}},
                 {LOT_SLOT_ACTRESS, {53}}, {LOT_SLOT_CASTING, {55}}, {LOT_SLOT_COSTUME, {69, 70}}};
    for (const auto& s : sends) {
        SEND_CHARACTER_TO_NODE(s.slot, 62);
        // The length of the plan before the pushes; each push must add exactly one node and leave
        // the end of the route at 62.
        const int32_t planned = Character(s.slot).routeCount;
        for (int32_t node : s.pushes) {
            PUSH_ROUTE_NODE(s.slot, node);
        }
        ASSERT_EQ(Character(s.slot).routeCount, planned + static_cast<int32_t>(s.pushes.size()));
        for (size_t k = 0; k < s.pushes.size(); ++k) {
            EXPECT_EQ(Character(s.slot).route[k], s.pushes[s.pushes.size() - 1 - k]) << s.slot;
        }
        EXPECT_EQ(LastRouteNode(s.slot), 62) << s.slot;
        // A push also has to aim the character at the new front node at once, or it would set off
        // for the old first node.
        EXPECT_EQ(Character(s.slot).targetCellX, g_walkGraph[s.pushes.back()].cellX) << s.slot;
    }
    g_frameFactor = 4.0f;
    for (const auto& s : sends) {
        EXPECT_LE(FramesUntilStanding(s.slot, 3000), 3000) << s.slot;
    }
    // Checked in a loop of its own after all the waits, so each one must still be standing hidden
    // at the door once the others have arrived on the same cell.
    for (const auto& s : sends) {
        EXPECT_EQ(Character(s.slot).moving, 0) << s.slot;
        EXPECT_EQ(Character(s.slot).node, 62) << s.slot;
        EXPECT_EQ(Position(s.slot).x, 127.0f * 32.0f) << s.slot;
        EXPECT_EQ(Position(s.slot).z, 33.0f * 32.0f) << s.slot;
        EXPECT_EQ(ObjectOf(s.slot).visible, 0) << s.slot;
    }
}

// A full route (only a loaded game can make one) takes no further node.
TEST_F(LotCharacters, APushOntoAFullRouteDoesNothing) {
    LotCharacter& c = Character(LOT_SLOT_DOP);
    c.routeCount = LOT_ROUTE_CAPACITY;
    // Each entry holds its own index, so a shift by one place or an overwritten end would show in
    // the first or the last entry.
    for (int32_t k = 0; k < LOT_ROUTE_CAPACITY; ++k) {
        c.route[k] = k;
    }
    PUSH_ROUTE_NODE(LOT_SLOT_DOP, 49);
    EXPECT_EQ(c.routeCount, LOT_ROUTE_CAPACITY);
    EXPECT_EQ(c.route[0], 0);
    EXPECT_EQ(c.route[LOT_ROUTE_CAPACITY - 1], LOT_ROUTE_CAPACITY - 1);
    EXPECT_EQ(c.moving, 0);
}

TEST_F(LotCharacters,
       TheDebugKeysReturnTheScreenwriterAndSendThePlayerAndTheDirectorOfPhotography) {
    g_debugMode = 1;
    // F2 and F3 must set nobody walking, even in debug mode.
    driver.KeyUp(VK_F2);
    driver.KeyUp(VK_F3);
    for (int32_t slot = 0; slot < LOT_SLOTS_USED; ++slot) {
        EXPECT_EQ(Character(slot).moving, 0) << slot;
    }
    driver.KeyUp(VK_F4);
    // F4 has the same effect as returning the screenwriter to the building: shown at home, then on
    // the way to node 26.
    EXPECT_EQ(ObjectOf(LOT_SLOT_SCREENWRITER).visible, 1);
    EXPECT_EQ(LastRouteNode(LOT_SLOT_SCREENWRITER), 26);
    HANDLE_LOT_DEBUG_KEY(VK_F6);
    EXPECT_EQ(LastRouteNode(LOT_SLOT_PLAYER), 36);
    HANDLE_LOT_DEBUG_KEY(VK_F8);
    EXPECT_EQ(LastRouteNode(LOT_SLOT_DOP), 62);
}

}  // namespace
