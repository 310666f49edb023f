// The walked legs: the named walks they must hold, the door each leg may
// touch, that no leg is listed twice or has no length, and the distance
// from a point to a leg.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "lot/walk_graph.h"
#include "lot/walk_legs.h"

namespace {

// Builds the list of walked legs afresh for a test and checks it against known walks, the building
// doors and its own entries. Expected walks are written in cells, turned into world coordinates by
// World and looked up by FindLeg, which accepts either direction. A second test scans the whole
// list for unreached doors, empty legs and repeats. The distance test uses hand-made legs and
// needs no list.
std::unique_ptr<WalkLegList> Legs() {
    auto list = std::make_unique<WalkLegList>();
    // EXPECT is used since a fatal assertion cannot return from a function with a result; the list
    // is handed back even when listing fails.
    EXPECT_TRUE(LIST_WALK_LEGS(list.get()));
    return list;
}

// The leg between the two points either way, or null.
const WalkLeg* FindLeg(const WalkLegList& list, float ax, float az, float bx, float bz) {
    // Exact float comparison works only if the list computes its points just as World does. The
    // first match wins whatever its kind, so callers check the kind themselves.
    for (int32_t i = 0; i < list.count; ++i) {
        const WalkLeg& l = list.legs[i];
        if ((l.fromX == ax && l.fromZ == az && l.toX == bx && l.toZ == bz) ||
            (l.fromX == bx && l.fromZ == bz && l.toX == ax && l.toZ == az)) {
            // The pointer refers into the list and is valid only while that list lives.
            return &l;
        }
    }
    return nullptr;
}

float World(int32_t cell) {
    return static_cast<float>(cell) * WALK_CELL_SIZE;
}

TEST(WalkLegs, TheNamedWalksAreThere) {
    const auto list = Legs();
    struct Case {
        const char* what;
        int32_t ax, az, bx, bz;  // cells
        int32_t kind;
        int32_t doorNode;
    };
    const Case cases[] = {
        {"home to the News Stand's approach", 19, 10, 25, 10, WALK_LEG_ON_FOOT, WALK_LEG_NO_DOOR},
        {"into the News Stand", 25, 10, 25, 12, WALK_LEG_ON_FOOT, 2},
        {"the release area's connector", 11, 10, 11, 32, WALK_LEG_ON_FOOT, WALK_LEG_NO_DOOR},
        {"the soundstage's diagonal", 126, 25, 127, 32, WALK_LEG_ON_FOOT, WALK_LEG_NO_DOOR},
        {"the costume shop's way round", 125, 11, 125, 12, WALK_LEG_ON_FOOT, 56},
        {"the screenwriter out of the hut", 65, 12, 65, 10, WALK_LEG_ON_FOOT, 22},
        {"into the In-development Office", 84, 10, 84, 15, WALK_LEG_ON_FOOT, 26},
        {"the director of photography out", 109, 5, 108, 4, WALK_LEG_ON_FOOT, 48},
        {"the rest of cast out by 55", 112, 12, 111, 4, WALK_LEG_ON_FOOT, 54},
        {"the costume team out by 70", 124, 13, 126, 11, WALK_LEG_ON_FOOT, 56},
        {"the costume team on by 69", 126, 11, 126, 4, WALK_LEG_ON_FOOT, WALK_LEG_NO_DOOR},
        {"into the Soundstage", 127, 32, 127, 33, WALK_LEG_ON_FOOT, 62},
        {"the first cart leaves home", 17, 6, 17, 9, WALK_LEG_CART, WALK_LEG_NO_DOOR},
        {"the first cart's far side", 10, 29, 54, 29, WALK_LEG_CART, WALK_LEG_NO_DOOR},
        {"the second cart's return", 96, 9, 65, 9, WALK_LEG_CART, WALK_LEG_NO_DOOR},
    };
    for (const Case& c : cases) {
        const WalkLeg* leg = FindLeg(*list, World(c.ax), World(c.az), World(c.bx), World(c.bz));
        // The checks below dereference the leg, so a missing walk ends the test here.
        ASSERT_NE(leg, nullptr) << c.what;
        EXPECT_EQ(leg->kind, c.kind) << c.what;
        EXPECT_EQ(leg->doorNode, c.doorNode) << c.what;
    }
    // A cart's loop is not walked on foot: the first cart's west side.
    const WalkLeg* west = FindLeg(*list, World(10), World(9), World(10), World(29));
    ASSERT_NE(west, nullptr);
    // Since FindLeg ignores kind, a foot leg listed earlier over the same points would be found
    // instead and fail this check.
    EXPECT_EQ(west->kind, WALK_LEG_CART);
}

TEST(WalkLegs, EveryDoorIsReachedAndEveryLegIsDistinct) {
    const auto list = Legs();
    for (int32_t building = 1; building <= WALK_BUILDING_COUNT; ++building) {
        const WalkNode& door = g_walkGraphLayout[g_walkBuildings[building].doorNode];
        bool reached = false;
        for (int32_t i = 0; i < list->count && !reached; ++i) {
            const WalkLeg& l = list->legs[i];
            // Direction matters here, unlike in FindLeg: the leg has to end on the door's cell, so
            // one that only leaves the building does not count.
            reached = l.kind == WALK_LEG_ON_FOOT && l.toX == World(door.cellX) &&
                      l.toZ == World(door.cellZ);
        }
        EXPECT_TRUE(reached) << "no walk ends at the door of building " << building;
    }
    for (int32_t i = 0; i < list->count; ++i) {
        const WalkLeg& a = list->legs[i];
        EXPECT_FALSE(a.fromX == a.toX && a.fromZ == a.toZ) << "leg " << i << " has no length";
        // A leg that names a door ends or starts on it, or on the cell beside it.
        if (a.doorNode != WALK_LEG_NO_DOOR) {
            // The door number is used as an index next, so it must be in range first.
            ASSERT_TRUE(IS_WALK_NODE(a.doorNode));
            const WalkNode& door = g_walkGraphLayout[a.doorNode];
            EXPECT_NE(door.building, 0) << "leg " << i;
            const float nearest =
                std::fmin(std::hypot(a.fromX - World(door.cellX), a.fromZ - World(door.cellZ)),
                          std::hypot(a.toX - World(door.cellX), a.toZ - World(door.cellZ)));
            // One and a half cells admits a diagonal neighbour, about 1.41 cells away, but not a
            // cell two away. Only the leg's ends are measured, not the stretch between them.
            EXPECT_LE(nearest, 1.5f * WALK_CELL_SIZE) << "leg " << i;
        }
        // Starting at i + 1 compares each pair once and never a leg with itself.
        for (int32_t k = i + 1; k < list->count; ++k) {
            const WalkLeg& b = list->legs[k];
            // A reversed leg counts as a repeat, but a foot leg and a cart leg may share the same
            // two points.
            const bool same =
                a.kind == b.kind &&
                ((a.fromX == b.fromX && a.fromZ == b.fromZ && a.toX == b.toX && a.toZ == b.toZ) ||
                 (a.fromX == b.toX && a.fromZ == b.toZ && a.toX == b.fromX && a.toZ == b.fromZ));
            EXPECT_FALSE(same) << "legs " << i << " and " << k;
        }
    }
}

TEST(WalkLegs, DistanceToALeg) {
    const WalkLeg leg = {0.0f, 0.0f, 100.0f, 0.0f, WALK_LEG_ON_FOOT, WALK_LEG_NO_DOOR};
    // Both ends coincide, so there is no direction to project onto and the distance must fall back
    // to the point: offsets 3 and 4 give 5.
    const WalkLeg point = {10.0f, 10.0f, 10.0f, 10.0f, WALK_LEG_ON_FOOT, WALK_LEG_NO_DOOR};
    struct Case {
        const WalkLeg* leg;
        float x, z;
        float distance;
    };
    const Case cases[] = {
        {&leg, 50.0f, 18.0f, 18.0f},   // beside it
        {&leg, 50.0f, -7.0f, 7.0f},    // the other side
        {&leg, -3.0f, 4.0f, 5.0f},     // before its start
        {&leg, 106.0f, 8.0f, 10.0f},   // beyond its end
        {&leg, 30.0f, 0.0f, 0.0f},     // on it
        {&point, 13.0f, 14.0f, 5.0f},  // a leg of no length is its point
    };
    // Past either end the distance is to that end, not to the endless line. From (106, 8) the
    // nearest point is (100, 0), so offsets 6 and 8 give 10, where the line alone would give 8.
    for (const Case& c : cases) {
        EXPECT_NEAR(WALK_LEG_DISTANCE(*c.leg, c.x, c.z), c.distance, 1e-4f) << c.x << "," << c.z;
    }
}

}  // namespace
