// The walk graph's tables: the node table's own consistency (neighbours both
// ways, doors with one neighbour next to their approach node, the building
// table agreeing with it, the waypoints), what the builders write, and the
// heading table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

#include "lot/walk_graph.h"

namespace {

// Checks the fixed node layout against itself and against the building table, then the tables that
// the builders fill at run time. The layout tests walk every node or building and follow indices
// from one table into the other, so range checks come before the lookups that depend on them. The
// builder tests first overwrite the global tables, then build and compare. They leave those
// globals filled with the built values.
TEST(WalkGraph, NeighboursAreInTheGraphAndGoBothWays) {
    for (int32_t node = 0; node < WALK_NODE_COUNT; ++node) {
        const WalkNode& n = g_walkGraphLayout[node];
        ASSERT_GE(n.neighbourCount, 0) << node;
        // The count bounds both loops below, so a bad one has to end the test before it is used as
        // an index limit.
        ASSERT_LE(n.neighbourCount, WALK_NEIGHBOUR_MOST) << node;
        EXPECT_GE(n.region, WALK_REGION_FRONT) << node;
        EXPECT_LE(n.region, WALK_REGION_RELEASE) << node;
        for (int32_t k = 0; k < n.neighbourCount; ++k) {
            const int32_t other = n.neighbours[k];
            ASSERT_TRUE(IS_WALK_NODE(other)) << node;
            EXPECT_NE(other, node);
            EXPECT_TRUE(IS_NEIGHBOUR_NODE(other, node))
                << node << " lists " << other << " but not back";
            // An edge never crosses regions, so following neighbours keeps a walker in the region
            // it started in.
            EXPECT_EQ(g_walkGraphLayout[other].region, n.region) << node << " - " << other;
        }
        for (int32_t k = n.neighbourCount; k < WALK_NEIGHBOUR_MOST; ++k) {
            // Unused slots hold 0, which is also a valid node index, so only neighbourCount tells
            // which slots are real.
            EXPECT_EQ(n.neighbours[k], 0) << node;
        }
    }
}

TEST(WalkGraph, EveryBuildingHasADoorBesideItsApproachNode) {
    std::set<int32_t> doors;
    // Buildings are numbered from 1 because a node's building value of 0 means it is not a door.
    for (int32_t b = 1; b <= WALK_BUILDING_COUNT; ++b) {
        const WalkBuilding& building = g_walkBuildings[b];
        ASSERT_TRUE(IS_WALK_NODE(building.doorNode)) << b;
        const WalkNode& door = g_walkGraphLayout[building.doorNode];
        EXPECT_EQ(door.building, b);
        // The layout places each approach node right after its door: the News Stand's door is node
        // 2 and its approach is node 3.
        EXPECT_EQ(building.approachNode, building.doorNode + 1) << b;
        ASSERT_EQ(door.neighbourCount, 1) << b;
        EXPECT_EQ(door.neighbours[0], building.approachNode) << b;
        EXPECT_EQ(g_walkGraphLayout[building.approachNode].building, 0) << b;
        EXPECT_EQ(door.region, building.region) << b;
        doors.insert(building.doorNode);
    }
    // No other node is a door.
    for (int32_t node = 0; node < WALK_NODE_COUNT; ++node) {
        // Comparing the two conditions catches both a stray door no building owns and a building's
        // door that lost its number.
        EXPECT_EQ(g_walkGraphLayout[node].building != 0, doors.count(node) == 1) << node;
    }
}

TEST(WalkGraph, WaypointsAreTheNodesWithoutNeighbours) {
    const std::set<int32_t> waypoints = {8, 9, 10, 11, 28, 29, 44, 45, 60, 61, 64, 65, 67, 68};
    for (int32_t node = 0; node < WALK_NODE_COUNT; ++node) {
        EXPECT_EQ(g_walkGraphLayout[node].neighbourCount == 0, waypoints.count(node) == 1) << node;
    }
}

TEST(WalkGraph, BuildersWriteTheGraphAndTheCartTrack) {
    // Filling with 0xFF makes any field the builders skip show up as wrong, where leftover zeros
    // could pass for written ones.
    std::memset(g_walkGraph, 0xFF, sizeof(g_walkGraph));
    std::memset(g_cartTrack, 0xFF, sizeof(g_cartTrack));
    BUILD_WALK_GRAPH();
    EXPECT_EQ(std::memcmp(g_walkGraph, g_walkGraphLayout, sizeof(g_walkGraph)), 0);
    // The comparison above only proves the copy matches the layout; these literal values pin one
    // entry of the layout itself.
    const WalkNode& last = g_walkGraph[70];
    EXPECT_EQ(last.cellX, 126);
    EXPECT_EQ(last.cellZ, 11);
    EXPECT_EQ(last.neighbourCount, 2);
    EXPECT_EQ(last.neighbours[0], 69);
    EXPECT_EQ(last.neighbours[1], 57);
    EXPECT_EQ(last.region, WALK_REGION_PRE_PRODUCTION);
    // Cells only; the last node of each loop repeats the loop's second.
    const int32_t cells[CART_TRACK_NODE_COUNT][2] = {
        {17, 6}, {17, 9}, {10, 9}, {10, 29}, {54, 29}, {54, 9}, {17, 9},
        {65, 6}, {65, 9}, {56, 9}, {56, 29}, {96, 29}, {96, 9}, {65, 9}};
    for (int32_t k = 0; k < CART_TRACK_NODE_COUNT; ++k) {
        EXPECT_EQ(g_cartTrack[k].cellX, cells[k][0]) << k;
        EXPECT_EQ(g_cartTrack[k].cellZ, cells[k][1]) << k;
        // After the 0xFF fill, these zeros show that the builder writes the unused fields too.
        EXPECT_EQ(g_cartTrack[k].building, 0) << k;
        EXPECT_EQ(g_cartTrack[k].neighbourCount, 0) << k;
        EXPECT_EQ(g_cartTrack[k].region, 0) << k;
    }
}

TEST(WalkGraph, NodeDistanceIsInWorldUnits) {
    EXPECT_FLOAT_EQ(NODE_DISTANCE(1, 3), 6.0f * 32.0f);                // (19, 10) to (25, 10)
    // Distance needs no edge between the nodes: node 60 has no neighbours at all. The cells differ
    // by 1 and 6, giving the root of 37 cells.
    EXPECT_FLOAT_EQ(NODE_DISTANCE(60, 47), std::sqrt(37.0f) * 32.0f);  // (99, 10) to (98, 4)
    EXPECT_FLOAT_EQ(NODE_DISTANCE(36, 37), 0.0f);                      // one cell
    // An index outside the table, above or below, answers false.
    EXPECT_FALSE(IS_NEIGHBOUR_NODE(71, 70));
    EXPECT_FALSE(IS_NEIGHBOUR_NODE(-1, 0));
    EXPECT_TRUE(IS_NEIGHBOUR_NODE(69, 59));
    EXPECT_FALSE(IS_NEIGHBOUR_NODE(59, 70));
}

TEST(HeadingTable, BlendsTurnFromPlusZThroughPlusX) {
    std::memset(g_headingTable, 0, sizeof(g_headingTable));
    BUILD_HEADING_TABLE();
    struct Case {
        int32_t quadrant;
        int32_t degree;
        float x;
        float z;
    };
    const Case cases[] = {
        {0, 0, 0.0f, 1.0f},   {0, 90, 1.0f, 0.0f},
        {1, 0, 1.0f, 0.0f},   {1, 45, 0.5f, -0.5f},
        {2, 90, -1.0f, 0.0f}, {3, 0, -1.0f, 0.0f},
        {3, 90, 0.0f, 1.0f},  {2, 30, -1.0f / 3.0f, -2.0f / 3.0f},
    };
    // Each quadrant blends linearly between two axes by degree / 90. Quadrant 2 runs from -z to
    // -x, so at 30 degrees a third of the turn is done: x is -1/3 and z is -2/3.
    for (const Case& c : cases) {
        const float* v = g_headingTable[c.quadrant][c.degree];
        EXPECT_NEAR(v[0], c.x, 1e-6) << c.quadrant << "/" << c.degree;
        EXPECT_EQ(v[1], 0.0f);
        EXPECT_NEAR(v[2], c.z, 1e-6) << c.quadrant << "/" << c.degree;
    }
    for (int32_t q = 0; q < 4; ++q) {
        // Each quadrant ends where the next begins.
        const float* end = g_headingTable[q][90];
        // The modulo joins quadrant 3 back to quadrant 0, closing the circle.
        const float* next = g_headingTable[(q + 1) % 4][0];
        EXPECT_NEAR(end[0], next[0], 1e-6) << q;
        EXPECT_NEAR(end[2], next[2], 1e-6) << q;
        for (int32_t i = 0; i <= 90; ++i) {
            const float* v = g_headingTable[q][i];
            EXPECT_GE(v[0], -1.0f);
            EXPECT_LE(v[0], 1.0f);
            EXPECT_GE(v[2], -1.0f);
            EXPECT_LE(v[2], 1.0f);
            // The absolute parts sum to 1, so these are not unit vectors: at 45 degrees the parts
            // are 0.5 and 0.5 and the length is about 0.707.
            EXPECT_NEAR(std::fabs(v[0]) + std::fabs(v[2]), 1.0f, 1e-6) << q << "/" << i;
        }
    }
}

}  // namespace
