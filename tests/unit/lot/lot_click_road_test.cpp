// The road of a click in the lot mode, on the null device: a new game's lot
// entered as the game enters it, and for each of the 27 buildings the camera
// brought to the building's area with the top bar's area icon, a left press on
// the ground just inside its façade sent through the lot's message handler,
// the player's walk over the graph to the door picked (door or half of the
// shared models), the building's screen opened on arrival, and the back
// button stepping the player out to the approach node. The Soundstage opens
// only with a problem waiting, the release buildings only with a film on
// release.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/codes.h"
#include "game/film_lists.h"
#include "lot_mode_fixture.h"

namespace {

// What opens a building to a click.
enum class Gate {
    kAlways,
    kWaitingProblem,  // a player film in production with a problem awaiting an answer
    kOnRelease,       // the current film on release
};

// A building as the lot's plan gives it: its number, the screen id its model
// is picked as, the door (or half) of a shared model (-1 for none), its door
// and approach nodes, its lot area and the screen it opens.
struct RoadBuilding {
    int32_t number;
    int32_t pickedScreen;
    int32_t door;
    int32_t doorNode;
    int32_t approachNode;
    int32_t area;
    int32_t screen;
    Gate gate;
};

constexpr RoadBuilding kRoad[] = {
    {1, SCREEN_CURRENT_POSITION_BUILDING, -1, 0, 1, 0, SCREEN_CURRENT_POSITION_BUILDING, Gate::kAlways},
    {2, SCREEN_NEWS_STAND, -1, 2, 3, 0, SCREEN_NEWS_STAND, Gate::kAlways},
    {3, SCREEN_AWARDS_BUILDING, -1, 4, 5, 0, SCREEN_AWARDS_BUILDING, Gate::kAlways},
    {4, SCREEN_FINANCE_OFFICE, -1, 6, 7, 0, SCREEN_FINANCE_OFFICE, Gate::kAlways},
    {5, SCREEN_SCRIPTWRITERS_HUT, -1, 22, 23, 1, SCREEN_SCRIPTWRITERS_HUT, Gate::kAlways},
    {6, SCREEN_DIRECTORS_BUILDING, -1, 24, 25, 1, SCREEN_DIRECTORS_BUILDING, Gate::kAlways},
    {7, SCREEN_IN_DEVELOPMENT_OFFICE, -1, 26, 27, 1, SCREEN_IN_DEVELOPMENT_OFFICE, Gate::kAlways},
    {8, SCREEN_D_OF_PS_HUT, -1, 48, 49, 2, SCREEN_D_OF_PS_HUT, Gate::kAlways},
    {9, SCREEN_ACTORS_TRAILER, 1, 52, 53, 2, SCREEN_ACTRESSES_TRAILER, Gate::kAlways},
    {10, SCREEN_ACTORS_TRAILER, 0, 50, 51, 2, SCREEN_ACTORS_TRAILER, Gate::kAlways},
    {11, SCREEN_REST_OF_CAST_HUT, -1, 54, 55, 2, SCREEN_REST_OF_CAST_HUT, Gate::kAlways},
    {12, SCREEN_COSTUME_SHOP, -1, 56, 57, 2, SCREEN_COSTUME_SHOP, Gate::kAlways},
    {13, SCREEN_PRE_PRODUCTION_BOARD, -1, 46, 47, 2, SCREEN_PRE_PRODUCTION_BOARD, Gate::kAlways},
    {14, SCREEN_MAKE_UP_SHOP, -1, 58, 59, 2, SCREEN_MAKE_UP_SHOP, Gate::kAlways},
    {15, SCREEN_SOUNDSTAGE, -1, 62, 63, 3, SCREEN_SOUNDSTAGE, Gate::kWaitingProblem},
    {16, SCREEN_EDITORS_HUT, -1, 42, 43, 4, SCREEN_EDITORS_HUT, Gate::kAlways},
    {17, SCREEN_MUSIC_SHELL, -1, 40, 41, 4, SCREEN_MUSIC_SHELL, Gate::kAlways},
    {18, SCREEN_SOUND_FX_ROOM, -1, 36, 37, 4, SCREEN_SOUND_FX_ROOM, Gate::kAlways},
    {19, SCREEN_SOUND_UNIT, -1, 38, 39, 4, SCREEN_SOUND_UNIT, Gate::kAlways},
    {20, SCREEN_CGI_UNIT, -1, 32, 33, 4, SCREEN_CGI_UNIT, Gate::kAlways},
    {21, SCREEN_SPECIAL_FX_HUT, -1, 34, 35, 4, SCREEN_SPECIAL_FX_HUT, Gate::kAlways},
    {22, SCREEN_POST_PRODUCTION_OFFICE, -1, 30, 31, 4, SCREEN_POST_PRODUCTION_OFFICE, Gate::kAlways},
    {23, SCREEN_US_WAREHOUSE, 0, 16, 17, 5, SCREEN_US_WAREHOUSE, Gate::kOnRelease},
    {24, SCREEN_US_WAREHOUSE, 1, 18, 19, 5, SCREEN_INTERNATIONAL_WAREHOUSE, Gate::kOnRelease},
    {25, SCREEN_US_WAREHOUSE, 2, 20, 21, 5, SCREEN_DVD_WAREHOUSE, Gate::kOnRelease},
    {26, SCREEN_TV_RIGHTS_OFFICE, -1, 12, 13, 5, SCREEN_TV_RIGHTS_OFFICE, Gate::kOnRelease},
    {27, SCREEN_ON_RELEASE_OFFICE, -1, 14, 15, 5, SCREEN_ON_RELEASE_OFFICE, Gate::kOnRelease},
};
static_assert(std::size(kRoad) == LOT_BUILDING_COUNT);

// The pick points: inside the middle of a façade, and inside a shared door.
constexpr float kFacadeInside = 30.0f;
constexpr float kSharedDoorInside = 20.0f;
// Where a press lands on the lot and not on the top bar's buttons.
constexpr int32_t kViewLeft = 10;
constexpr int32_t kViewRight = 790;
constexpr int32_t kViewTop = 110;
constexpr int32_t kViewBottom = 555;
// The area icons of the top bar: 32 wide from x 414, their row at y 37..66.
constexpr int32_t kAreaIconsLeft = 414;
constexpr int32_t kAreaIconWidth = 32;
constexpr int32_t kAreaIconsY = 50;

constexpr int32_t kFilm = 0;

// The screens the stand-in builder built, in order.
std::vector<int32_t> s_built;

// A building screen as the lot sees it: it draws the head-up display (with
// the back button, the lot view being off) and takes input through the top
// bar and the global keys.
void RECORD_BUILDING_SCREEN() {
    s_built.push_back(g_screen);
    DRAW_HUD();
    SET_MESSAGE_HANDLER(STAND_IN_SCREEN_INPUT);
}

float NodeX(int32_t node) {
    return static_cast<float>(g_walkGraph[node].cellX) * WALK_CELL_SIZE;
}
float NodeZ(int32_t node) {
    return static_cast<float>(g_walkGraph[node].cellZ) * WALK_CELL_SIZE;
}

// Frames a walk of the character's planned route may take: each leg is
// reached in the frame after its last whole step of 1.7.
int32_t FramesForRoute(const LotCharacter& c, const SceneObject& body) {
    float x = body.position.x;
    float z = body.position.z;
    int32_t frames = 0;
    for (int32_t k = 0; k < c.routeCount; ++k) {
        const float leg = std::hypot(NodeX(c.route[k]) - x, NodeZ(c.route[k]) - z);
        frames += static_cast<int32_t>(std::floor(leg / LOT_WALK_STEP)) + 1;
        x = NodeX(c.route[k]);
        z = NodeZ(c.route[k]);
    }
    return frames;
}

class LotClickRoad : public LotMode {
protected:
    void SetUp() override {
        LotMode::SetUp();
        s_built.clear();
        for (const RoadBuilding& b : kRoad) {
            builders.Use(UI_BUILDER_SCREEN, b.screen, RECORD_BUILDING_SCREEN);
        }
        FilmRecord& film = g_films[kFilm];
        film.owner = 0;
        film.stage = STAGE_IN_DEVELOPMENT;
        g_currentFilm = kFilm;
    }

    // The scene object of the building model picked as the screen.
    static const SceneObject* BuildingObject(int32_t pickedScreen) {
        for (const SceneObject& o : g_app.sceneObjects) {
            if (o.inUse != 0 && o.kind == OBJECT_KIND_PLACED &&
                o.userValues[USER_VALUE_BUILDING_SCREEN] == pickedScreen) {
                return &o;
            }
        }
        return nullptr;
    }

    // The ground point just inside the building's façade (its -z side, which
    // faces its door): the middle of it, or behind the door of a shared model.
    static void FacadePoint(const RoadBuilding& b, const SceneObject& o, float* x, float* z) {
        const float left = o.position.x + o.meshBoundsMin.x;
        const float right = o.position.x + o.meshBoundsMax.x;
        const float front = o.position.z + o.meshBoundsMin.z;
        const bool shared = b.door >= 0;
        *x = shared ? NodeX(b.doorNode) : (left + right) / 2.0f;
        *z = front + (shared ? kSharedDoorInside : kFacadeInside);
    }

    // The area chosen with its icon on the top bar, the camera's glide to the
    // area's view waited out; when the point lies outside the view, the
    // camera pans sideways (eye with look-at, as the arrow keys move it) until
    // the point stands in front of it. The screen point of the ground point.
    bool CameraOnTheArea(int32_t area, float x, float z, int32_t* screenX, int32_t* screenY,
                         bool* panned) {
        driver.MoveTo(kAreaIconsLeft + kAreaIconWidth * area + kAreaIconWidth / 2, kAreaIconsY);
        driver.LeftPress();
        driver.LeftRelease();
        if (g_selectedLotArea != area) {
            return false;
        }
        FramesUntilTheCameraRests();
        *panned = false;
        if (!OnTheLot(x, z, screenX, screenY)) {
            *panned = true;
            g_panReference = g_cameraLookAt;
            const float dx = x - g_cameraLookAt.x;
            PAN_CAMERA(dx > 0.0f ? CAMERA_PAN_RIGHT : CAMERA_PAN_LEFT, std::fabs(dx));
            PAN_EYE_WITH_LOOK_AT();
        }
        return OnTheLot(x, z, screenX, screenY);
    }

    static bool OnTheLot(float x, float z, int32_t* screenX, int32_t* screenY) {
        return lot_mode::ScreenPointOfGround(x, z, screenX, screenY) && *screenX >= kViewLeft &&
               *screenX <= kViewRight && *screenY >= kViewTop && *screenY <= kViewBottom;
    }

    void PressAt(int32_t x, int32_t y) {
        driver.MoveTo(x, y);
        ASSERT_EQ(g_messageHandler, &LOT_MESSAGE_CALLBACK);
        driver.LeftPress();  // message 513
        driver.LeftRelease();
    }

    static void OpenTheGate(Gate gate, bool open) {
        FilmRecord& film = g_films[kFilm];
        switch (gate) {
        case Gate::kAlways:
            break;
        case Gate::kWaitingProblem:
            film.stage = STAGE_IN_PRODUCTION;
            film.problems[0] = 3;
            film.problemAnswer = open ? 0 : 1;  // answered: nothing waits
            break;
        case Gate::kOnRelease:
            film.stage = open ? STAGE_ON_RELEASE : STAGE_IN_PRODUCTION;
            film.problems[0] = PROBLEM_SHOOT_DONE;
            break;
        }
    }
};

TEST_F(LotClickRoad, EachBuildingIsWalkedToOpenedAndSteppedOutOf) {
    ASSERT_NO_FATAL_FAILURE(EnterNewLot());
    ASSERT_EQ(g_messageHandler, &LOT_MESSAGE_CALLBACK);
    ASSERT_EQ(g_frameHandler, &LOT_FRAME_CALLBACK);
    int32_t pans = 0;
    int32_t longestWalk = 0;
    for (const RoadBuilding& b : kRoad) {
        SCOPED_TRACE("building " + std::to_string(b.number));
        const SceneObject* object = BuildingObject(b.pickedScreen);
        ASSERT_NE(object, nullptr);
        float x = 0.0f;
        float z = 0.0f;
        FacadePoint(b, *object, &x, &z);
        ASSERT_LT(NodeZ(b.doorNode), z) << "the door stands before the façade";
        int32_t sx = 0;
        int32_t sy = 0;
        bool panned = false;
        ASSERT_TRUE(CameraOnTheArea(b.area, x, z, &sx, &sy, &panned))
            << "the façade point " << x << ", " << z << " is not in view";
        pans += panned ? 1 : 0;
        SCOPED_TRACE("pressed at " + std::to_string(sx) + ", " + std::to_string(sy));
        const size_t builtBefore = s_built.size();
        const int32_t standingAt = Character(LOT_SLOT_PLAYER).node;

        if (b.gate != Gate::kAlways) {
            // Closed: the press picks the building and nothing follows.
            OpenTheGate(b.gate, false);
            ASSERT_NO_FATAL_FAILURE(PressAt(sx, sy));
            EXPECT_EQ(Character(LOT_SLOT_PLAYER).moving, 0);
            EXPECT_EQ(Character(LOT_SLOT_PLAYER).node, standingAt);
            Frame();
            EXPECT_EQ(s_built.size(), builtBefore);
            OpenTheGate(b.gate, true);
        }

        g_buildingDoor = -1;
        ASSERT_NO_FATAL_FAILURE(PressAt(sx, sy));
        if (b.door >= 0) {
            EXPECT_EQ(g_buildingDoor, b.door);
        }
        const LotCharacter& player = Character(LOT_SLOT_PLAYER);
        ASSERT_EQ(player.moving, 1) << "no walk from node " << standingAt;
        ASSERT_GT(player.routeCount, 0);
        EXPECT_EQ(player.route[player.routeCount - 1], b.doorNode);
        const int32_t bound = FramesForRoute(player, ObjectOf(LOT_SLOT_PLAYER));
        const int32_t frames = FramesUntilThePlayerStands(bound);
        longestWalk = std::max(longestWalk, frames);
        ASSERT_LE(frames, bound) << "the walk from node " << standingAt << " did not end";
        EXPECT_EQ(player.node, b.doorNode);
        EXPECT_FLOAT_EQ(ObjectOf(LOT_SLOT_PLAYER).position.x, NodeX(b.doorNode));
        EXPECT_FLOAT_EQ(ObjectOf(LOT_SLOT_PLAYER).position.z, NodeZ(b.doorNode));

        // The building's screen over the lot, the lot's frames idle.
        ASSERT_EQ(s_built.size(), builtBefore + 1);
        EXPECT_EQ(s_built.back(), b.screen);
        EXPECT_EQ(g_screen, b.screen);
        EXPECT_EQ(g_screenOpen, 1);
        EXPECT_EQ(g_lotViewActive, 0);
        EXPECT_EQ(g_selectedLotArea, b.area);
        EXPECT_EQ(g_frameHandler, &IDLE_SCREEN_FRAME);

        // The back button: the screen closes and the player steps out.
        ASSERT_TRUE(driver.ClickSlot(SLOT_BACK_BUTTON));
        EXPECT_EQ(g_screenOpen, 0);
        EXPECT_EQ(g_lotViewActive, 1);
        EXPECT_EQ(g_messageHandler, &LOT_MESSAGE_CALLBACK);
        EXPECT_EQ(g_frameHandler, &LOT_FRAME_CALLBACK);
        ASSERT_EQ(player.moving, 1);
        ASSERT_EQ(player.routeCount, 1);
        EXPECT_EQ(player.route[0], b.approachNode);
        const int32_t outBound = FramesForRoute(player, ObjectOf(LOT_SLOT_PLAYER));
        ASSERT_LE(FramesUntilThePlayerStands(outBound), outBound);
        EXPECT_EQ(player.node, b.approachNode);
        EXPECT_EQ(s_built.size(), builtBefore + 1) << "stepping out opens nothing";
        OpenTheGate(b.gate, false);
    }
    EXPECT_EQ(s_built.size(), std::size(kRoad));
    RecordProperty("camera_pans", pans);
    RecordProperty("longest_walk_frames", longestWalk);
}

}  // namespace
