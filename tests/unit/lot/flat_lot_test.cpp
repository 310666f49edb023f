// The flat 2D lot: its waypoint data and door points, the walks and legs,
// the staff's placing and cues, the pick over the hit map and the sprites the
// figures and panels hide and show (those on the null device through the
// screen driver).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "core/lot_records.h"
#include "core/mouse.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "game/codes.h"
#include "game/film_lists.h"
#include "game/tables.h"
#include "lot/flat_lot.h"
#include "media/bitmap_font.h"
#include "support/empty_game.h"
#include "support/screen_driver.h"
#include "support/test_folder.h"
#include "ui/hints.h"
#include "ui/modes.h"
#include "ui/widgets.h"

namespace {

// Expected speed of a walker at frame factor 1. The velocity checks multiply it by the leg's unit
// direction and, where a test changes the frame factor, by that factor too.
constexpr float kStep = 5.27f;

// Zeroes the walkers and the hit map and puts the globals these tests change back to a known
// start. The fixtures call it before and after each test, and table tests call it again between
// cases so that no case inherits a walker or a mode from the one before.
void ResetFlatLot() {
    std::memset(g_lotWalkers, 0, sizeof(g_lotWalkers));
    std::memset(g_lotHitMap, 0, sizeof(g_lotHitMap));
    g_selectedLotArea = 0;
    // PREPARE_FLAT_LOT looks at the previous mode before it places the player. MODE_LOADING is a
    // value that lets the placing happen, so tests start with the player on an area's first
    // waypoint.
    g_previousMode = MODE_LOADING;
    // Velocities and animation time both scale with this factor. At 1, the expected numbers are
    // the plain walking pace and one unit of frame time per call.
    g_frameFactor = 1.0f;
    g_clockHold = 0;
    g_screen = 0;
    g_mouseX = 0;
    g_mouseY = 0;
}

// The player's waypoints as the set-up leaves them, given to every staff
// walker too, so that each point can be told from the others.
void GiveEveryWalkerTheLotWaypoints() {
    // Must come before the copying, since it fills walker 0's table: path points at 0 to 99 and
    // the door of path point w at 100 + w.
    PREPARE_FLAT_LOT();
    for (int32_t k = 1; k < LOT_WALKER_COUNT; ++k) {
        std::memcpy(g_lotWalkers[k].waypoints, g_lotWalkers[0].waypoints,
                    sizeof(g_lotWalkers[0].waypoints));
    }
}

// Walker 0 on the point of one of its waypoints.
void PutPlayerOn(int32_t waypoint) {
    // Sets the position and not the walker's waypoint index, so a caller that needs both to agree
    // must set the index itself. Waypoints are whole pixels and positions are floats, hence the
    // casts.
    g_lotWalkers[0].position[0] = static_cast<float>(g_lotWalkers[0].waypoints[waypoint][0]);
    g_lotWalkers[0].position[1] = static_cast<float>(g_lotWalkers[0].waypoints[waypoint][1]);
}

// Compares exactly, without tolerance. That works because a placed walker takes its position from
// whole pixel coordinates, which a float holds without rounding.
void ExpectAt(int32_t walker, const int32_t point[2], const std::string& what) {
    EXPECT_EQ(g_lotWalkers[walker].position[0], static_cast<float>(point[0])) << what;
    EXPECT_EQ(g_lotWalkers[walker].position[1], static_cast<float>(point[1])) << what;
}

// Film 0, the player's, in the stage.
FilmRecord& PlayerFilm(int32_t stage) {
    // Sets the current film, the owner and the stage and leaves the other fields alone. The
    // returned reference lets a test fill in posts such as the director afterwards.
    g_currentFilm = 0;
    FilmRecord& film = g_films[0];
    film.owner = 0;
    film.stage = stage;
    return film;
}

// Base fixture for the tests that need no sprites. The lot is reset after the base set-up and
// again before the base tear-down, so the reset runs while the empty game is in place.
class FlatLot : public EmptyGame {
protected:
    void SetUp() override {
        EmptyGame::SetUp();
        ResetFlatLot();
    }
    void TearDown() override {
        ResetFlatLot();
        EmptyGame::TearDown();
    }
    // Collects the debug output, so that a test can check that a refused call reported its reason.
    DebugCapture debug;
};

// ---- The data and the set-up ----

TEST_F(FlatLot, FindNthStopWaypointCountsOverAllTwoHundredFlags) {
    // Stops count from 1. The first 27 flags lie on the path, ending at waypoint 52, and the 28th
    // is already at 100, in the door half. For 0 and 55, just outside the 54 flags, the answer is
    // 54, a waypoint that carries no flag itself.
    const struct {
        int32_t n;
        int32_t waypoint;
    } cases[] = {{1, 1}, {8, 18}, {27, 52}, {28, 100}, {54, 126}, {55, 54}, {0, 54}};
    for (const auto& c : cases) {
        EXPECT_EQ(FIND_NTH_STOP_WAYPOINT(c.n), c.waypoint) << "stop " << c.n;
    }
    // The stop count up to a waypoint is its inverse.
    for (int32_t n = 1; n <= 2 * LOT_STOP_COUNT; ++n) {
        // A round trip: stop 8 is waypoint 18, and counting the flags up to and including 18 gives
        // 8 again.
        EXPECT_EQ(COUNT_STOPS_TO_WAYPOINT(FIND_NTH_STOP_WAYPOINT(n)), n) << "stop " << n;
    }
    EXPECT_EQ(COUNT_STOPS_TO_WAYPOINT(0), 0);
    // Waypoint 99 is the last one before the door half, so the count stops at the 27 stops of the
    // path. A waypoint far past the table counts both halves, 54, instead of reading on.
    EXPECT_EQ(COUNT_STOPS_TO_WAYPOINT(99), LOT_STOP_COUNT);
    EXPECT_EQ(COUNT_STOPS_TO_WAYPOINT(5000), 2 * LOT_STOP_COUNT);
}

TEST_F(FlatLot, DoorPointsStandAboveTheirStops) {
    PREPARE_FLAT_LOT();
    const LotWalker& player = g_lotWalkers[0];
    // Stop 1 (waypoint 1) is raised 50 pixels.
    EXPECT_EQ(player.waypoints[101][0], g_lotPathPoints[1][0]);
    // Screen y grows downwards, so a raise is subtracted to put the door higher on the picture.
    EXPECT_EQ(player.waypoints[101][1], g_lotPathPoints[1][1] - 50);
    // The door of waypoint 21 (stop 11, raised 50) also moves 25 to the right.
    EXPECT_EQ(player.waypoints[121][0], g_lotPathPoints[21][0] + 25);
    EXPECT_EQ(player.waypoints[121][1], g_lotPathPoints[21][1] - 50);
    // Every stop's door takes its own raise; the stop of building 13 lies below.
    for (int32_t n = 1; n <= LOT_STOP_COUNT; ++n) {
        // Three numberings meet here: n counts stops from 1, w is that stop's waypoint, and the
        // raise table starts at 0. Stop 8 therefore reads raise 7 and compares the points 18 and
        // 118.
        const int32_t w = FIND_NTH_STOP_WAYPOINT(n);
        EXPECT_EQ(player.waypoints[100 + w][1], g_lotPathPoints[w][1] - g_stopDoorRaise[n - 1])
            << "stop " << n;
    }
    // The raise of stop 13 is negative, and subtracting it gives a larger y than the stop's own.
    // Code that takes a door to be above its stop would be wrong for this building.
    EXPECT_GT(player.waypoints[100 + FIND_NTH_STOP_WAYPOINT(13)][1],
              g_lotPathPoints[FIND_NTH_STOP_WAYPOINT(13)][1]);
    // Past the last stop no raise is left to read: those doors are their points.
    for (int32_t w = FIND_NTH_STOP_WAYPOINT(LOT_STOP_COUNT) + 1; w < LOT_PATH_POINT_COUNT; ++w) {
        // The last stop is waypoint 52, so this runs from 53 up. The door half still has an entry
        // for each of these points, equal to the path point itself.
        EXPECT_EQ(player.waypoints[100 + w][0], g_lotPathPoints[w][0]) << w;
        EXPECT_EQ(player.waypoints[100 + w][1], g_lotPathPoints[w][1]) << w;
    }
    // The path and its doors stay inside the lot pictures.
    for (int32_t w = 0; w < LOT_WALKER_WAYPOINT_COUNT; ++w) {
        // The lot picture is 800 by 600, so the valid coordinates end at 799 and 599. The loop
        // covers path points and doors alike, since a raise or a sideways shift could push a door
        // over the edge.
        EXPECT_GE(player.waypoints[w][0], 0) << w;
        EXPECT_LT(player.waypoints[w][0], 800) << w;
        EXPECT_GE(player.waypoints[w][1], 0) << w;
        EXPECT_LT(player.waypoints[w][1], 600) << w;
        if (w < LOT_PATH_POINT_COUNT) {
            EXPECT_EQ(player.waypoints[w][0], g_lotPathPoints[w][0]) << w;
            EXPECT_EQ(player.waypoints[w][1], g_lotPathPoints[w][1]) << w;
        }
    }
}

TEST_F(FlatLot, EveryStopLiesInItsArea) {
    for (int32_t n = 1; n <= LOT_STOP_COUNT; ++n) {
        const int32_t w = FIND_NTH_STOP_WAYPOINT(n);
        int32_t area = 0;
        // Finds the last area whose first waypoint is not beyond w. The bound is tested before the
        // table is read, so the search ends at the last area without looking past it.
        while (area + 1 < LOT_AREA_COUNT && g_areaFirstWaypoint[area + 1] <= w) {
            ++area;
        }
        // The areas' buildings in order: 4 front, 3 development, 7 pre-production,
        // the soundstage, 7 post-production, 5 release.
        const int32_t expected = n <= 4    ? 0
                                 : n <= 7  ? 1
                                 : n <= 14 ? 2
                                 : n == 15 ? 3
                                 : n <= 22 ? 4
                                           : 5;
        EXPECT_EQ(area, expected) << "stop " << n;
    }
    // Consecutive path points differ, so no leg along the path has no length.
    for (int32_t w = 1; w < LOT_PATH_POINT_COUNT; ++w) {
        // SET_2D_VELOCITY gives a leg of no length zero velocity, so two equal neighbours on the
        // path would leave a walker with a leg that never moves it.
        EXPECT_FALSE(g_lotPathPoints[w][0] == g_lotPathPoints[w - 1][0] &&
                     g_lotPathPoints[w][1] == g_lotPathPoints[w - 1][1])
            << w;
    }
}

// Frame i sits in column i % 8 and row i / 8 of 32 pixel cells. Frame 9 is column 1, row 1, so it
// spans 32 to 64 both across and down.
TEST_F(FlatLot, FrameRectanglesCutTheSheetEightToARow) {
    PREPARE_FLAT_LOT();
    const struct {
        int32_t i;
        SpriteRect rect;  // left, bottom, right, top
    } cases[] = {{0, {0, 32, 32, 0}},
                 {7, {224, 32, 256, 0}},
                 {9, {32, 64, 64, 32}},
                 {23, {224, 96, 256, 64}}};
    for (const auto& c : cases) {
        const SpriteRect& r = g_walkerFrameRects[c.i];
        EXPECT_EQ(r.left, c.rect.left) << c.i;
        EXPECT_EQ(r.bottom, c.rect.bottom) << c.i;
        EXPECT_EQ(r.right, c.rect.right) << c.i;
        EXPECT_EQ(r.top, c.rect.top) << c.i;
    }
}

// In these cases the player is put on the area's first waypoint when no door is being entered or
// left and the previous mode is loading or the lot. Coming back from an office, the game menu or
// the load page keeps the place where the player stood.
TEST_F(FlatLot, TheSetUpPlacesThePlayerInTheSelectedArea) {
    const struct {
        const char* what;
        int32_t area;
        int32_t enteringStop;
        int32_t previousMode;
        bool placed;
    } cases[] = {
        {"a new lot, front area", 0, 0, MODE_LOADING, true},
        {"production area", 3, 0, MODE_LOADING, true},
        {"release area", 5, 0, MODE_LOT, true},
        {"leaving a building", 2, 2, MODE_LOADING, false},
        {"entering a door", 2, 1, MODE_LOADING, false},
        {"from the In-development Office", 1, 0, SCREEN_IN_DEVELOPMENT_OFFICE, false},
        {"from the game menu", 1, 0, SCREEN_GAME_MENU, false},
        {"from the load page", 1, 0, MODE_LOAD_GAME, false},
    };
    for (const auto& c : cases) {
        ResetFlatLot();
        LotWalker& player = g_lotWalkers[0];
        // Waypoints are whole pixels, so a position ending in .5 cannot be one of them. If it is
        // still there after the set-up, the player was not placed.
        player.position[0] = 1.5f;
        player.position[1] = 2.5f;
        player.waypoint = 60;
        player.enteringStop = c.enteringStop;
        g_selectedLotArea = c.area;
        g_previousMode = c.previousMode;
        PREPARE_FLAT_LOT();
        if (c.placed) {
            const int32_t first = g_areaFirstWaypoint[c.area];
            ExpectAt(0, g_lotPathPoints[first], c.what);
            // Position and waypoint index have to move together, because the next walk counts its
            // path from the index and not from where the figure stands.
            EXPECT_EQ(player.waypoint, first) << c.what;
        } else {
            EXPECT_EQ(player.position[0], 1.5f) << c.what;
            EXPECT_EQ(player.position[1], 2.5f) << c.what;
            EXPECT_EQ(player.waypoint, 60) << c.what;
        }
        // The waypoints are the player's in every case.
        EXPECT_EQ(player.waypoints[101][1], g_lotPathPoints[1][1] - 50) << c.what;
    }
}

// ---- Walks and legs ----

TEST_F(FlatLot, AWalkFillsThePathWithTheWaypointsOnTheWay) {
    PREPARE_FLAT_LOT();
    LotWalker& player = g_lotWalkers[0];
    player.waypoint = 2;
    PutPlayerOn(2);
    player.enteringStop = 2;
    // A leftover from an earlier, longer walk. The new walk has to clear it, since 0 marks the end
    // of the path and a stale entry would be taken as one more waypoint.
    player.path[50] = 77;
    WALK_2D_TO_WAYPOINT(0, 5);
    // The path leaves out the start and includes the goal: from 2 to 5 it holds 3, 4, 5 and then
    // zeros.
    EXPECT_EQ(player.path[0], 3);
    EXPECT_EQ(player.path[1], 4);
    EXPECT_EQ(player.path[2], 5);
    for (int32_t k = 3; k < LOT_WALKER_PATH_CAPACITY; ++k) {
        EXPECT_EQ(player.path[k], 0) << k;
    }
    // The index takes the goal as soon as the walk starts, while the figure still stands on
    // waypoint 2. It says where the walker is bound for, not where it is.
    EXPECT_EQ(player.waypoint, 5);
    EXPECT_EQ(player.moving, 1);
    // An ordinary walk cancels any door state; the 2 set above is gone.
    EXPECT_EQ(player.enteringStop, 0);
    // The first leg heads for waypoint 3 at the walking pace.
    const float dx = static_cast<float>(g_lotPathPoints[3][0] - g_lotPathPoints[2][0]);
    const float dy = static_cast<float>(g_lotPathPoints[3][1] - g_lotPathPoints[2][1]);
    const float length = std::sqrt(dx * dx + dy * dy);
    EXPECT_FLOAT_EQ(player.distance, length);
    EXPECT_FLOAT_EQ(player.velocity[0], dx / length * kStep);
    // Velocity has three components, and the picture's y movement is in the last one. Position has
    // x and y at 0 and 1, so velocity index 2 belongs to position index 1.
    EXPECT_EQ(player.velocity[1], 0.0f);
    EXPECT_FLOAT_EQ(player.velocity[2], dy / length * kStep);

    // Backwards, the path counts down.
    WALK_2D_TO_WAYPOINT(0, 2);
    // The second walk counts from index 5, which the first walk left behind, although the position
    // has not changed since. Hence 4, 3, 2.
    EXPECT_EQ(player.path[0], 4);
    EXPECT_EQ(player.path[1], 3);
    EXPECT_EQ(player.path[2], 2);
    EXPECT_EQ(player.path[3], 0);
}

// Asking for the waypoint the walker already has means going in. On a stop of the path this starts
// a single leg to the point at 100 + waypoint and sets enteringStop to 1; elsewhere nothing
// changes.
TEST_F(FlatLot, OnAStopTheWalkGoesIntoTheDoor) {
    PREPARE_FLAT_LOT();
    LotWalker& player = g_lotWalkers[0];
    const struct {
        const char* what;
        int32_t waypoint;
        int32_t stage;
        bool enters;
    } cases[] = {
        {"stop 1", 1, STAGE_IN_DEVELOPMENT, true},
        {"the soundstage's stop", 30, STAGE_IN_PRODUCTION, true},
        {"the last stop", 52, STAGE_ON_RELEASE, true},
        {"a waypoint that is no stop", 2, STAGE_IN_PRODUCTION, false},
        // A stop flag past the path has no door point of its own.
        {"a door point's flag", 110, STAGE_IN_PRODUCTION, false},
    };
    for (const auto& c : cases) {
        PlayerFilm(c.stage);
        player.waypoint = c.waypoint;
        // Waypoint 110 belongs to the door half, so the player is put on point 0 instead; the
        // outcome depends on the index.
        PutPlayerOn(c.waypoint < 100 ? c.waypoint : 0);
        player.moving = 0;
        player.enteringStop = 0;
        // Marker values: 42 shows that a door leg leaves the path alone, and the velocity of 9
        // shows that a refused call starts no leg.
        player.path[0] = 42;
        player.velocity[0] = 9.0f;
        WALK_2D_TO_WAYPOINT(0, c.waypoint);
        EXPECT_EQ(player.waypoint, c.waypoint) << c.what;
        EXPECT_EQ(player.path[0], 42) << c.what;  // the path is not walked
        if (c.enters) {
            EXPECT_EQ(player.enteringStop, 1) << c.what;
            EXPECT_EQ(player.moving, 1) << c.what;
            // Positive when the door is higher on the picture. The walker then moves towards
            // smaller y, which makes the expected velocity negative.
            const float raise = static_cast<float>(player.waypoints[c.waypoint][1] -
                                                   player.waypoints[100 + c.waypoint][1]);
            // The leg is as long as the raise alone, because the doors of these three stops have
            // no sideways shift.
            EXPECT_FLOAT_EQ(player.distance, std::fabs(raise)) << c.what;
            EXPECT_FLOAT_EQ(player.velocity[2], raise > 0 ? -kStep : kStep) << c.what;
        } else {
            EXPECT_EQ(player.enteringStop, 0) << c.what;
            EXPECT_EQ(player.moving, 0) << c.what;
            EXPECT_EQ(player.velocity[0], 9.0f) << c.what;
        }
    }
}

TEST_F(FlatLot, LegsScaleWithTheFrameFactorAndALegOfNoLengthStands) {
    g_frameFactor = 2.0f;
    // A 3-4-5 triangle: the leg goes 3 across and 4 down, so its length is 5 and its direction 0.6
    // and 0.8. At factor 2 the velocity is 6.324 across and 8.432 down, while the distance stays
    // unscaled.
    SET_2D_VELOCITY(3, 10.0f, 20.0f, 13.0f, 24.0f);
    const LotWalker& w = g_lotWalkers[3];
    EXPECT_FLOAT_EQ(w.distance, 5.0f);
    EXPECT_FLOAT_EQ(w.velocity[0], 0.6f * 2.0f * kStep);
    EXPECT_FLOAT_EQ(w.velocity[2], 0.8f * 2.0f * kStep);

    // Start and end are the same point, so there is no direction to divide out. The velocity of
    // the earlier leg has to be cleared too, or the walker would drift on.
    SET_2D_VELOCITY(3, 40.0f, 50.0f, 40.0f, 50.0f);
    EXPECT_EQ(w.distance, 0.0f);
    for (float v : w.velocity) {
        EXPECT_EQ(v, 0.0f);
    }
    // A walker outside the table is left alone, as are the others.
    SET_2D_VELOCITY(LOT_WALKER_COUNT, 0.0f, 0.0f, 3.0f, 4.0f);
    SET_2D_VELOCITY(-1, 0.0f, 0.0f, 3.0f, 4.0f);
    // The walkers at both ends of the table are the nearest to the two refused indices. Both were
    // zeroed by the reset and must still be.
    EXPECT_EQ(g_lotWalkers[0].distance, 0.0f);
    EXPECT_EQ(g_lotWalkers[LOT_WALKER_COUNT - 1].distance, 0.0f);
}

TEST_F(FlatLot, WalksThePathCannotHoldStayInsideIt) {
    PREPARE_FLAT_LOT();
    LotWalker& player = g_lotWalkers[0];
    LotWalker& next = g_lotWalkers[1];
    // A marker in the next walker of the table. A path written past its capacity would run on
    // through walker 0's record towards this one.
    next.waypoint = 321;
    // From the last door point back to waypoint 0: 198 waypoints on the way.
    player.waypoint = 199;
    WALK_2D_TO_WAYPOINT(0, 0);
    // Entry k holds 198 - k, so entry 98 holds 100. The rest of the way does not fit and is
    // dropped; the final entry stays 0 so that the path still has an end.
    EXPECT_EQ(player.path[0], 198);
    EXPECT_EQ(player.path[98], 100);
    EXPECT_EQ(player.path[LOT_WALKER_PATH_CAPACITY - 1], 0);
    // The goal is recorded in full even though the stored path stops short of it.
    EXPECT_EQ(player.waypoint, 0);
    EXPECT_EQ(next.waypoint, 321);
    // A waypoint outside the table starts nothing.
    debug.clear();
    WALK_2D_TO_WAYPOINT(0, 500);
    EXPECT_EQ(player.waypoint, 0);
    // The refusal is reported in the debug output, and the walker keeps the waypoint it had.
    EXPECT_NE(debug.text().find("outside the table"), std::string::npos);
}

TEST_F(FlatLot, IsWalkerAtAsksForTheExactPoint) {
    g_lotWalkers[4].position[0] = 264.0f;
    g_lotWalkers[4].position[1] = 355.0f;
    EXPECT_TRUE(IS_WALKER_AT(4, 264.0f, 355.0f));
    // Near 355 neighbouring floats are about 0.00003 apart, so 355.001 is a different value and
    // the exact comparison says no.
    EXPECT_FALSE(IS_WALKER_AT(4, 264.0f, 355.001f));
    EXPECT_FALSE(IS_WALKER_AT(3, 264.0f, 355.0f));
    // A zeroed walker would stand at 0, 0, so this point would match if the index were not checked
    // first.
    EXPECT_FALSE(IS_WALKER_AT(LOT_WALKER_COUNT, 0.0f, 0.0f));
}

// The codes run clockwise on the picture from straight down: 0 down, 2 left, 4 up, 6 right, with
// the diagonals between them. Two equal points also give 0, so a walker with nowhere to go faces
// down.
TEST_F(FlatLot, DirectionsFollowTheEightCompassCells) {
    const struct {
        float x2;
        float y2;
        int32_t direction;
    } cases[] = {
        {5.0f, 5.0f, 3},  {10.0f, 5.0f, 4},  {15.0f, 5.0f, 5},   // upwards on the picture
        {5.0f, 10.0f, 2}, {10.0f, 10.0f, 0}, {15.0f, 10.0f, 6},  // level
        {5.0f, 15.0f, 1}, {10.0f, 15.0f, 0}, {15.0f, 15.0f, 7},  // downwards
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WALKER_DIRECTION(10.0f, 10.0f, c.x2, c.y2), c.direction) << c.x2 << ", " << c.y2;
    }
}

// Point lists get a plain rule for doors: same x, y less 50. Point 21 is 121, 321, so its door at
// 121 is 121, 271. The per-stop raises and sideways shifts of the player's set-up play no part
// here.
TEST_F(FlatLot, APointListGivesDoorsFiftyPixelsAbove) {
    int32_t points[LOT_PATH_POINT_COUNT][2];
    for (int32_t i = 0; i < LOT_PATH_POINT_COUNT; ++i) {
        points[i][0] = 100 + i;
        points[i][1] = 300 + i;
    }
    LotWalker& w = g_lotWalkers[6];
    // A stale index, to show that copying a list also restarts the walker at point 0.
    w.waypoint = 40;
    COPY_2D_POINT_LIST(6, points);
    EXPECT_EQ(w.waypoints[0][0], 100);
    EXPECT_EQ(w.waypoints[99][1], 399);
    EXPECT_EQ(w.waypoints[121][0], 121);
    EXPECT_EQ(w.waypoints[121][1], 271);
    ExpectAt(6, points[0], "placed on the first point");
    EXPECT_EQ(w.waypoint, 0);
    // Entering a stop, the walker stays where it is.
    w.enteringStop = 1;
    w.position[0] = 7.0f;
    // Only a changed list can show that the copy still happens while a walker is entering a stop:
    // the waypoints follow the new value and the position does not.
    points[0][0] = 1;
    COPY_2D_POINT_LIST(6, points);
    EXPECT_EQ(w.waypoints[0][0], 1);
    EXPECT_EQ(w.position[0], 7.0f);
}

// The arguments are left, right, top, bottom. The first mouse point lies on the left and bottom
// edges and counts as inside; the second is one pixel past the right edge.
TEST_F(FlatLot, IsMouseInRectIncludesItsBounds) {
    g_mouseX = 204;
    g_mouseY = 100;
    EXPECT_TRUE(IS_MOUSE_IN_RECT(204, 250, 80, 100));
    g_mouseX = 251;
    g_mouseY = 90;
    EXPECT_FALSE(IS_MOUSE_IN_RECT(204, 250, 80, 100));
}

TEST_F(FlatLot, ThePickReadsTheHitMapUnderTheMouseOnly) {
    // A film of the player in production with a waiting problem, and the
    // current film on release, each switched on by its case.
    FilmRecord& current = PlayerFilm(STAGE_IN_DEVELOPMENT);
    // This is film 1 while the current film is 0. The soundstage answers to a waiting problem on
    // any such film of the player, whereas the release buildings go by the stage of the current
    // film.
    FilmRecord& shooting = g_films[1];
    shooting.owner = 0;
    shooting.stage = STAGE_IN_PRODUCTION;
    shooting.problemAnswer = 0;
    // The map holds a building number from 1 to 27, and the answer is that building's stop
    // waypoint: 8 gives 18 and 27 gives 52. Nothing to enter gives 0, which is not a stop.
    const struct {
        const char* what;
        uint8_t building;
        bool problem;
        bool onRelease;
        int32_t stop;
    } cases[] = {
        {"the first building", 1, false, false, 1},
        {"a pre-production building", 8, false, false, 18},
        {"the soundstage without a problem", 15, false, false, 0},
        {"the soundstage with a problem", 15, true, false, 30},
        {"a release building before release", 23, false, false, 0},
        {"a release building on release", 27, false, true, 52},
        {"the On Release Office on release", 25, false, true, 49},
        {"no building", 0, true, true, 0},
        {"past the buildings", 28, true, true, 0},
        {"none, above 100", 100, true, true, 0},
    };
    for (const auto& c : cases) {
        // Any index other than INDEX_NONE fills the problem slot. Both conditions are set afresh
        // here, so the order of the cases does not matter.
        shooting.problems[0] = c.problem ? 5 : INDEX_NONE;
        current.stage = c.onRelease ? STAGE_ON_RELEASE : STAGE_IN_DEVELOPMENT;
        g_mouseX = 400;
        g_mouseY = 300;
        // The map is stored row by row, so the pixel at x 400, y 300 is found at y times the width
        // plus x. Each case overwrites the same pixel.
        g_lotHitMap[300 * LOT_HIT_MAP_WIDTH + 400] = c.building;
        EXPECT_EQ(PICK_2D_BUILDING_STOP(), c.stop) << c.what;
    }
    // Outside the picture the map is not read.
    g_lotHitMap[0] = 1;
    g_lotHitMap[LOT_HIT_MAP_WIDTH * LOT_HIT_MAP_HEIGHT - 1] = 1;
    // The coordinates have to be checked one by one, not as a combined index: -800, 1 works out as
    // index 0, where a building was just written, and 800, 0 would land at the start of the next
    // row.
    for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{
             {0, 0}, {799, 599}, {800, 0}, {-1, 0}, {0, 600}, {5, -1}, {-800, 1}}) {
        g_mouseX = x;
        g_mouseY = y;
        const bool inside = x >= 0 && x < 800 && y >= 0 && y < 600;
        EXPECT_EQ(PICK_2D_BUILDING_STOP(), inside ? 1 : 0) << x << ", " << y;
    }
}

// ---- Staff and sprites, on the null device ----

class FlatLotSprites : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ResetFlatLot();
        // Every slot the flat lot touches, and its neighbours, as a shown text.
        for (int32_t slot = 15; slot <= 72; ++slot) {
            // A slot must hold something shown before hiding it can be observed. Slots outside the
            // expected ranges are filled as well, so that a range one slot too wide shows up.
            DRAW_SPRITE_TEXT(slot, 0.0f, 0.0f, FONT_E, "x", 0);
        }
        for (int32_t slot = 698; slot <= 706; ++slot) {
            DRAW_SPRITE_TEXT(slot, 0.0f, 0.0f, FONT_E, "x", 0);
        }
    }
    void TearDown() override {
        ResetFlatLot();
        ScreenTest::TearDown();
    }
    // The set-up leaves the figures shown. Tests that expect a cue to bring a figure up hide them
    // first, or there would be nothing to see.
    static void HideFigures() {
        for (int32_t k = 0; k < LOT_WALKER_COUNT; ++k) {
            HIDE_SPRITE(SLOT_WALKER_FIGURE_FIRST + k);
        }
    }
    static bool FigureShown(int32_t k) { return ScreenDriver::Shown(SLOT_WALKER_FIGURE_FIRST + k); }
    static bool MarkerShown(int32_t k) { return ScreenDriver::Shown(SLOT_WALKER_MARKER_FIRST + k); }
};

TEST_F(FlatLotSprites, TheFiguresMarkersAndSideSpritesHideByTheirRanges) {
    HIDE_LOT_2D_SPRITES();
    for (int32_t slot = 15; slot <= 72; ++slot) {
        // Two runs of fifteen slots, one per walker in each. The gap from 35 to 39 and the slots
        // around the runs must stay shown.
        const bool figureOrMarker = (slot >= 20 && slot <= 34) || (slot >= 40 && slot <= 54);
        EXPECT_EQ(ScreenDriver::Shown(slot), !figureOrMarker) << slot;
    }
    for (int32_t slot = 15; slot <= 72; ++slot) {
        // Brings back what the first call hid, so that the next check sees the side sprites alone.
        SHOW_SPRITE(slot);
    }
    HIDE_LOT_SIDE_SPRITES();
    for (int32_t slot = 15; slot <= 72; ++slot) {
        const bool side = slot == 60 || slot == 61 || (slot >= 66 && slot <= 68);
        EXPECT_EQ(ScreenDriver::Shown(slot), !side) << slot;
    }
    SHOW_SPRITE(61);
    HIDE_LOT_SIDE_SPRITES_EACH_FRAME();
    EXPECT_FALSE(ScreenDriver::Shown(61));
    EXPECT_TRUE(ScreenDriver::Shown(62));
}

TEST_F(FlatLotSprites, TheMapPanelHoldsTheClockUntilItClosesWithTheLotsHint) {
    for (int32_t slot = 700; slot <= 704; ++slot) {
        // Only the panel's own five slots are hidden beforehand. Their neighbours stay shown, so
        // they can be checked for being left alone on opening and closing.
        HIDE_SPRITE(slot);
    }
    OPEN_LOT_MAP_PANEL();
    EXPECT_EQ(g_clockHold, 1);
    for (int32_t slot = 698; slot <= 706; ++slot) {
        EXPECT_TRUE(ScreenDriver::Shown(slot)) << slot;
    }
    // Opening the panel also hides the lot's side sprites; 60 and 68 are the two ends of that
    // group.
    EXPECT_FALSE(ScreenDriver::Shown(60));
    EXPECT_FALSE(ScreenDriver::Shown(68));

    for (const uint8_t tutorial : {0, 1}) {
        g_options.tutorial = tutorial;
        // The hint mark, a side sprite and the clock hold are set again for each pass, so each
        // result comes from that pass's own close. The hint is expected with the tutorial on and
        // not with it off.
        g_hintShown = 0;
        SHOW_SPRITE(66);
        g_clockHold = 1;
        CLOSE_LOT_MAP_PANEL();
        EXPECT_EQ(g_clockHold, 0);
        for (int32_t slot = 698; slot <= 706; ++slot) {
            EXPECT_EQ(ScreenDriver::Shown(slot), slot < 700 || slot > 704) << slot;
        }
        EXPECT_FALSE(ScreenDriver::Shown(66));
        EXPECT_EQ(g_hintShown, tutorial) << "tutorial " << int{tutorial};
    }
}

TEST_F(FlatLotSprites, StaffArePlacedByTheCurrentFilmsPosts) {
    GiveEveryWalkerTheLotWaypoints();
    // Treats the waypoint table as a flat run of x, y pairs, so waypoint w begins 2 * w numbers
    // in. point(105) is the door of path point 5.
    const int32_t* const lotPoints = &g_lotWalkers[0].waypoints[0][0];
    auto point = [&](int32_t w) { return lotPoints + 2 * w; };
    // The screenwriter, the lead actor and make-up are in; nobody else.
    FilmRecord& film = PlayerFilm(STAGE_IN_PRE_PRODUCTION);
    film.screenwriter = 3;
    film.leadActor = 4;
    film.makeupHired = 1;
    PLACE_2D_STAFF();
    // The screenwriter and the director stand on the door point, 100 + home, while the others
    // stand on the home point itself. In both cases the index is the plain home waypoint, so the
    // next walk starts from the path.
    ExpectAt(1, point(105), "the screenwriter at the door of home");
    EXPECT_EQ(g_lotWalkers[1].waypoint, 5);
    ExpectAt(4, point(6), "the lead actor at home");
    EXPECT_EQ(g_lotWalkers[4].waypoint, 6);
    ExpectAt(8, point(3), "make-up at home");
    EXPECT_EQ(g_lotWalkers[8].waypoint, 3);
    for (int32_t k : {1, 4, 8}) {
        // Staff at home are indoors: the marker shows and the figure does not. Staff whose post is
        // empty show neither.
        EXPECT_FALSE(FigureShown(k)) << k;
        EXPECT_TRUE(MarkerShown(k)) << k;
    }
    for (int32_t k : {2, 3, 5, 6, 7}) {
        // Walker 0 is the player and has no list here, so walker k uses list k - 1. An empty post
        // puts its walker on the first point of that list with index 0.
        ExpectAt(k, g_staffPointLists[k - 1].points[0], "off the lot");
        EXPECT_EQ(g_lotWalkers[k].waypoint, 0) << k;
        EXPECT_FALSE(FigureShown(k)) << k;
        EXPECT_FALSE(MarkerShown(k)) << k;
    }
    // The director at home stands at its door too; the rest of the cast and
    // the costumes go home.
    film.director = 5;
    // Placing the rest of the cast goes by this flag, while the cue at their hut goes by the
    // number of supporting actors.
    film.restOfCastHired = 1;
    // Level 0 is a real choice of costumes and counts as a filled post. Testing this field for
    // being non-zero would lose it.
    film.costumeLevel = 0;
    PLACE_2D_STAFF();
    ExpectAt(2, point(103), "the director at the door of home");
    ExpectAt(6, point(5), "the rest of the cast at home");
    ExpectAt(7, point(3), "the costumes at home");
    // No film at all: everybody off the lot; the player and walkers 9..14 stay.
    g_lotWalkers[0].position[0] = 11.0f;
    g_lotWalkers[9].position[0] = 12.0f;
    g_currentFilm = INDEX_NONE;
    PLACE_2D_STAFF();
    for (int32_t k = 1; k <= 8; ++k) {
        ExpectAt(k, g_staffPointLists[k - 1].points[0], "no film");
    }
    EXPECT_EQ(g_lotWalkers[0].position[0], 11.0f);
    EXPECT_EQ(g_lotWalkers[9].position[0], 12.0f);
}

// One closed screen and what it should set off. Walkers not named in the map are expected to keep
// their waypoint, movement and path, so an empty map means that nobody is sent.
struct CueCase {
    const char* what;
    int32_t screen;
    // Runs after the staff are placed and the figures hidden, but before the state is recorded. It
    // can therefore move walkers or show sprites without these counting as effects of the cue.
    void (*setUp)(FilmRecord& film);
    std::map<int32_t, int32_t> sent;  // walker -> waypoint
    int32_t goesInside;               // a walker at its door whose figure goes, or 0
};

// A shop or hut sends its own walker home when the post is filled and the stage fits. The
// pre-production board sends the crew to the shoot in one go. The cases without walkers each break
// one of those conditions.
const CueCase kCueCases[] = {
    {"director's building, in development",
     SCREEN_DIRECTORS_BUILDING,
     [](FilmRecord& f) {
         f.stage = STAGE_IN_DEVELOPMENT;
         f.director = 1;
     },
     {{2, 3}},
     0},
    {"director's building, no director",
     SCREEN_DIRECTORS_BUILDING,
     [](FilmRecord& f) { f.stage = STAGE_IN_DEVELOPMENT; },
     {},
     0},
    {"director's building, in pre-production",
     SCREEN_DIRECTORS_BUILDING,
     [](FilmRecord& f) {
         f.stage = STAGE_IN_PRE_PRODUCTION;
         f.director = 1;
     },
     {},
     0},
    {"director's building, the director inside",
     SCREEN_DIRECTORS_BUILDING,
     [](FilmRecord& f) {
         f.stage = STAGE_IN_DEVELOPMENT;
         f.director = 1;
         // The walker already stands on its door point with home as its index, so there is no walk
         // left to make. The cue hides the figure instead, as if it had gone in.
         LotWalker& w = g_lotWalkers[2];
         w.waypoint = 3;
         w.position[0] = static_cast<float>(w.waypoints[103][0]);
         w.position[1] = static_cast<float>(w.waypoints[103][1]);
         SHOW_SPRITE(SLOT_WALKER_FIGURE_FIRST + 2);
     },
     {},
     2},
    {"director's building, the director walking",
     SCREEN_DIRECTORS_BUILDING,
     [](FilmRecord& f) {
         f.stage = STAGE_IN_DEVELOPMENT;
         f.director = 1;
         // A walker on the move is left to finish; the cue does not restart it.
         g_lotWalkers[2].moving = 1;
     },
     {},
     0},
    {"scriptwriter's hut, no film yet",
     SCREEN_SCRIPTWRITERS_HUT,
     [](FilmRecord& f) {
         // The screenwriter's cue works before the film has a stage.
         f.stage = STAGE_NONE;
         f.screenwriter = 2;
     },
     {{1, 5}},
     0},
    {"d of p's hut",
     SCREEN_D_OF_PS_HUT,
     [](FilmRecord& f) {
         f.stage = STAGE_IN_PRE_PRODUCTION;
         f.dop = 2;
     },
     {{3, 8}},
     0},
    {"costume shop",
     SCREEN_COSTUME_SHOP,
     [](FilmRecord& f) {
         f.stage = STAGE_IN_PRE_PRODUCTION;
         f.costumeLevel = 0;
     },
     {{7, 3}},
     0},
    {"costume shop, shooting",
     SCREEN_COSTUME_SHOP,
     [](FilmRecord& f) {
         f.stage = STAGE_IN_PRODUCTION;
         f.costumeLevel = 0;
     },
     {},
     0},
    {"make-up shop",
     SCREEN_MAKE_UP_SHOP,
     [](FilmRecord& f) {
         f.stage = STAGE_IN_DEVELOPMENT;
         f.makeupHired = 1;
     },
     {{8, 3}},
     0},
    {"make-up shop, not booked",
     SCREEN_MAKE_UP_SHOP,
     [](FilmRecord& f) { f.stage = STAGE_IN_DEVELOPMENT; },
     {},
     0},
    {"actors trailer",
     SCREEN_ACTORS_TRAILER,
     [](FilmRecord& f) {
         f.stage = STAGE_IN_PRE_PRODUCTION;
         f.leadActor = 7;
     },
     {{4, 6}},
     0},
    {"actresses trailer",
     SCREEN_ACTRESSES_TRAILER,
     [](FilmRecord& f) {
         f.stage = STAGE_IN_PRE_PRODUCTION;
         f.leadActress = 7;
     },
     {{5, 7}},
     0},
    {"rest of cast hut",
     SCREEN_REST_OF_CAST_HUT,
     [](FilmRecord& f) {
         f.stage = STAGE_IN_PRE_PRODUCTION;
         f.supportingActors = 2;
     },
     {{6, 5}},
     0},
    {"rest of cast hut, no supporting actors",
     SCREEN_REST_OF_CAST_HUT,
     [](FilmRecord& f) {
         f.stage = STAGE_IN_PRE_PRODUCTION;
         f.restOfCastHired = 1;
     },
     {},
     0},
    {"pre-production board, shooting starts",
     SCREEN_PRE_PRODUCTION_BOARD,
     [](FilmRecord& f) {
         // Walkers 3 to 8 go to the shoot, 6 only when there are supporting actors. Walkers 1 and
         // 2 are not called. The film is marked so that closing the board again does not send them
         // twice.
         f.stage = STAGE_IN_PRODUCTION;
         f.lotCueDone = 0;
         f.supportingActors = 3;
     },
     {{3, 12}, {5, 11}, {4, 10}, {6, 9}, {7, 7}, {8, 7}},
     0},
    {"pre-production board, no supporting actors",
     SCREEN_PRE_PRODUCTION_BOARD,
     [](FilmRecord& f) {
         f.stage = STAGE_IN_PRODUCTION;
         f.lotCueDone = 0;
     },
     {{3, 12}, {5, 11}, {4, 10}, {7, 7}, {8, 7}},
     0},
    {"pre-production board, walkers already walking",
     SCREEN_PRE_PRODUCTION_BOARD,
     [](FilmRecord& f) {
         f.stage = STAGE_IN_PRODUCTION;
         f.lotCueDone = 0;
         // Unlike the cue of a single shop, this one overrides walks in progress: the moving flag
         // alone does not hold anyone back.
         for (int32_t k = 1; k <= 8; ++k) {
             g_lotWalkers[k].moving = 1;
         }
     },
     {{3, 12}, {5, 11}, {4, 10}, {7, 7}, {8, 7}},
     0},
    {"pre-production board, cue done",
     SCREEN_PRE_PRODUCTION_BOARD,
     [](FilmRecord& f) {
         f.stage = STAGE_IN_PRODUCTION;
         f.lotCueDone = 1;
     },
     {},
     0},
    {"pre-production board, walker 3 on its way",
     SCREEN_PRE_PRODUCTION_BOARD,
     [](FilmRecord& f) {
         f.stage = STAGE_IN_PRODUCTION;
         f.lotCueDone = 0;
         // Walker 3 is the one tested for the whole group. A first path entry other than 0 means
         // it is still under way, and then nobody is sent and the film is not marked.
         g_lotWalkers[3].path[0] = 11;
     },
     {},
     0},
    {"pre-production board, before shooting",
     SCREEN_PRE_PRODUCTION_BOARD,
     [](FilmRecord& f) {
         f.stage = STAGE_IN_PRE_PRODUCTION;
         f.lotCueDone = 0;
     },
     {},
     0},
    {"a rival's film",
     SCREEN_DIRECTORS_BUILDING,
     [](FilmRecord& f) {
         // Owner 0 is the player. A film of another owner sends nobody, even when its stage and
         // posts would fit.
         f.owner = 2;
         f.stage = STAGE_IN_DEVELOPMENT;
         f.director = 1;
     },
     {},
     0},
    {"another screen",
     SCREEN_FINANCE_OFFICE,
     [](FilmRecord& f) {
         f.stage = STAGE_IN_DEVELOPMENT;
         f.director = 1;
         f.screenwriter = 1;
     },
     {},
     0},
};

TEST_F(FlatLotSprites, ClosingAScreenCuesItsStaffByTheFilm) {
    for (const CueCase& c : kCueCases) {
        // The order matters: the game is cleared first, then the walkers get waypoints, then they
        // are placed with no film to go by, and then the figures are hidden. Setting up the case
        // before the placing would move its staff home.
        ClearGame();
        ResetFlatLot();
        GiveEveryWalkerTheLotWaypoints();
        PLACE_2D_STAFF();  // no post filled: everybody off the lot
        HideFigures();
        FilmRecord& film = PlayerFilm(STAGE_NONE);
        const bool shootingCue = c.screen == SCREEN_PRE_PRODUCTION_BOARD;
        c.setUp(film);
        // Full copies taken just before the call, since a case may have changed the walkers
        // itself. Comparing with the reset state would blame the cue for those changes.
        std::vector<LotWalker> before(g_lotWalkers, g_lotWalkers + LOT_WALKER_COUNT);
        std::vector<bool> shownBefore;
        for (int32_t k = 0; k < LOT_WALKER_COUNT; ++k) {
            shownBefore.push_back(FigureShown(k));
        }
        const int32_t cueBefore = film.lotCueDone;
        g_screen = c.screen;
        CUE_2D_STAFF_FOR_SCREEN();
        for (int32_t k = 0; k < LOT_WALKER_COUNT; ++k) {
            const std::string who = std::string(c.what) + ", walker " + std::to_string(k);
            const auto sent = c.sent.find(k);
            if (sent != c.sent.end()) {
                EXPECT_EQ(g_lotWalkers[k].waypoint, sent->second) << who;
                EXPECT_EQ(g_lotWalkers[k].moving, 1) << who;
                // Staff are sent on an ordinary walk to their waypoint, not through a door, and
                // become visible for it.
                EXPECT_EQ(g_lotWalkers[k].enteringStop, 0) << who;
                EXPECT_TRUE(FigureShown(k)) << who;
                continue;
            }
            EXPECT_EQ(g_lotWalkers[k].waypoint, before[k].waypoint) << who;
            EXPECT_EQ(g_lotWalkers[k].moving, before[k].moving) << who;
            EXPECT_EQ(g_lotWalkers[k].path[0], before[k].path[0]) << who;
            // A figure keeps its state unless its walker goes inside. With goesInside at 0 this
            // expects walker 0 to be hidden, which holds because HideFigures has hidden it.
            EXPECT_EQ(FigureShown(k), shownBefore[k] && k != c.goesInside) << who;
        }
        // The mark is expected to change to 1 only when the board really sent someone. Otherwise
        // it keeps its earlier value, which is 1 in the case whose cue is already done.
        const bool cued = shootingCue && !c.sent.empty();
        EXPECT_EQ(film.lotCueDone, cued ? 1 : cueBefore) << c.what;
    }
}

TEST_F(FlatLotSprites, AnimationStepsTheFrameEveryThreeFrameFactors) {
    // The sheet is 256 by 96, that is 8 columns and 3 rows of 32 pixel frames: 24 frames, three
    // for each of the 8 directions.
    WriteScreenTga("interface\\walkers.tga", 256, 96, ScreenFill(256, 96, 0xFF808080u));
    g_imageWidth = 256;
    g_imageHeight = 96;
    LOAD_SPRITE_IMAGE(SLOT_WALKER_FIGURE_FIRST + 2, 10.0f, 10.0f, 32.0f, 32.0f,
                      "interface\\walkers.tga", MAKE_SOURCE_RECT(0, 0, 32, 32), 0);
    // The later checks read the source rectangle of this sprite, so the test stops here if the
    // sheet did not load.
    ASSERT_TRUE(ScreenDriver::Loaded(SLOT_WALKER_FIGURE_FIRST + 2));
    // Fills the frame rectangles that the animation picks from. The frame and its time start at 0
    // from the reset.
    PREPARE_FLAT_LOT();
    const LotWalker& w = g_lotWalkers[2];
    const int32_t direction = 5;
    // Frames 0, 1, 2, 3, 0 show the columns 0, 1, 2, 1, 0 of the direction's row.
    const int32_t columns[] = {1, 2, 1, 0};
    for (int32_t step = 0; step < 4; ++step) {
        for (int32_t call = 0; call < 3; ++call) {
            // Each call adds the frame factor, here 1, and the third call reaches 3. The frame
            // then moves on and the time goes back to 0.
            ANIMATE_2D_WALKER(2, direction);
        }
        EXPECT_EQ(w.frame, (step + 1) % 4) << step;
        EXPECT_EQ(w.frameTime, 0.0f) << step;
        // A direction owns three frames in a row, starting at 3 * direction. For direction 5 the
        // middle pose is frame 16, which is column 0 of the third sheet row: left 0, top 64.
        const SpriteRect expected = g_walkerFrameRects[3 * direction + columns[step]];
        const SpriteRect shown = ScreenDriver::SourceRect(SLOT_WALKER_FIGURE_FIRST + 2);
        EXPECT_EQ(shown.left, expected.left) << step;
        EXPECT_EQ(shown.top, expected.top) << step;
        EXPECT_EQ(shown.right, expected.right) << step;
        EXPECT_EQ(shown.bottom, expected.bottom) << step;
    }
    // With frame factor 2 the frame changes every second call.
    g_frameFactor = 2.0f;
    // The time is 2 after this call, still short of 3, so the frame stays. The next call takes it
    // to 4 and the frame changes.
    ANIMATE_2D_WALKER(2, direction);
    EXPECT_EQ(w.frame, 0);
    ANIMATE_2D_WALKER(2, direction);
    EXPECT_EQ(w.frame, 1);
}

}  // namespace
