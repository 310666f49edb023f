/*
 * Holds the lot's walking graph, the cart track and the building-to-node lookup as constant
 * tables, and answers neighbour and distance questions from them. Nodes refer to each other by row
 * index, so inserting or moving a row means renumbering the neighbour lists, the building table
 * and the route tables that name nodes. The two build functions fill separate writable globals:
 * one copies the layouts, the other computes direction vectors. The queries read the constant
 * layout and not the copy, so they need no build call first and ignore later changes to the copy.
 */
#include "lot/walk_graph.h"

#include <cstring>

#include "core/geometry.h"

// The graph as laid out: building, cell x, cell z, neighbour count,
// neighbours, region.
const WalkNode g_walkGraphLayout[WALK_NODE_COUNT] = {
    {1, 19, 14, 1, {1, 0, 0}, 1},     // 0 door of building 1
    {0, 19, 10, 2, {0, 3, 0}, 1},     // 1 the player's home
    {2, 25, 12, 1, {3, 0, 0}, 1},     // 2
    {0, 25, 10, 3, {1, 2, 5}, 1},     // 3
    {3, 34, 15, 1, {5, 0, 0}, 1},     // 4
    {0, 34, 10, 3, {3, 4, 7}, 1},     // 5
    {4, 46, 15, 1, {7, 0, 0}, 1},     // 6
    {0, 46, 10, 2, {5, 6, 0}, 1},     // 7
    {0, 11, 10, 0, {0, 0, 0}, 1},     // 8 waypoint
    {0, 53, 10, 0, {0, 0, 0}, 1},     // 9 waypoint
    {0, 11, 32, 0, {0, 0, 0}, 6},     // 10 waypoint
    {0, 53, 32, 0, {0, 0, 0}, 6},     // 11 waypoint
    {26, 43, 35, 1, {13, 0, 0}, 6},   // 12
    {0, 43, 32, 3, {21, 12, 15}, 6},  // 13
    {27, 57, 35, 1, {15, 0, 0}, 6},   // 14
    {0, 57, 32, 2, {13, 14, 0}, 6},   // 15
    {23, 10, 33, 1, {17, 0, 0}, 6},   // 16
    {0, 10, 32, 2, {16, 19, 0}, 6},   // 17
    {24, 17, 33, 1, {19, 0, 0}, 6},   // 18
    {0, 17, 32, 3, {17, 18, 21}, 6},  // 19
    {25, 24, 33, 1, {21, 0, 0}, 6},   // 20
    {0, 24, 32, 3, {19, 20, 13}, 6},  // 21
    {5, 65, 13, 1, {23, 0, 0}, 2},    // 22
    {0, 65, 10, 2, {22, 25, 0}, 2},   // 23
    {6, 73, 14, 1, {25, 0, 0}, 2},    // 24
    {0, 73, 10, 3, {23, 24, 27}, 2},  // 25
    {7, 84, 15, 1, {27, 0, 0}, 2},    // 26
    {0, 84, 10, 2, {25, 26, 0}, 2},   // 27
    {0, 57, 10, 0, {0, 0, 0}, 2},     // 28 waypoint
    {0, 95, 10, 0, {0, 0, 0}, 2},     // 29 waypoint
    {22, 62, 35, 1, {31, 0, 0}, 5},   // 30
    {0, 62, 32, 2, {30, 33, 0}, 5},   // 31
    {20, 75, 33, 1, {33, 0, 0}, 5},   // 32
    {0, 75, 32, 3, {31, 32, 35}, 5},  // 33
    {21, 82, 39, 1, {35, 0, 0}, 5},   // 34
    {0, 82, 32, 3, {33, 34, 37}, 5},  // 35
    {18, 87, 32, 1, {37, 0, 0}, 5},   // 36
    {0, 87, 32, 3, {35, 36, 39}, 5},  // 37
    {19, 92, 38, 1, {39, 0, 0}, 5},   // 38
    {0, 92, 32, 3, {37, 38, 41}, 5},  // 39
    {17, 99, 36, 1, {41, 0, 0}, 5},   // 40
    {0, 99, 32, 3, {39, 40, 66}, 5},  // 41
    {16, 113, 24, 1, {43, 0, 0}, 5},  // 42
    {0, 113, 22, 2, {66, 42, 0}, 5},  // 43
    {0, 57, 32, 0, {0, 0, 0}, 5},     // 44 waypoint
    {0, 95, 32, 0, {0, 0, 0}, 5},     // 45 waypoint
    {13, 97, 4, 1, {47, 0, 0}, 3},    // 46
    {0, 98, 4, 2, {46, 49, 0}, 3},    // 47
    {8, 108, 5, 1, {49, 0, 0}, 3},    // 48
    {0, 108, 4, 3, {47, 48, 55}, 3},  // 49
    {10, 114, 5, 1, {51, 0, 0}, 3},   // 50
    {0, 114, 4, 3, {55, 50, 53}, 3},  // 51
    {9, 123, 5, 1, {53, 0, 0}, 3},    // 52
    {0, 123, 4, 3, {51, 52, 69}, 3},  // 53
    {11, 111, 12, 1, {55, 0, 0}, 3},  // 54
    {0, 111, 4, 3, {49, 54, 51}, 3},  // 55
    {12, 125, 12, 1, {57, 0, 0}, 3},  // 56
    {0, 125, 11, 2, {70, 56, 0}, 3},  // 57
    {14, 132, 5, 1, {59, 0, 0}, 3},   // 58
    {0, 132, 4, 2, {69, 58, 0}, 3},   // 59
    {0, 99, 10, 0, {0, 0, 0}, 3},     // 60 waypoint
    {0, 135, 10, 0, {0, 0, 0}, 3},    // 61 waypoint (on no connector list)
    {15, 127, 33, 1, {63, 0, 0}, 4},  // 62
    {0, 127, 32, 1, {62, 0, 0}, 4},   // 63
    {0, 121, 22, 0, {0, 0, 0}, 4},    // 64 waypoint
    {0, 121, 25, 0, {0, 0, 0}, 4},    // 65 waypoint
    {0, 99, 22, 2, {41, 43, 0}, 5},   // 66
    {0, 99, 4, 0, {0, 0, 0}, 3},      // 67 waypoint
    {0, 126, 25, 0, {0, 0, 0}, 4},    // 68 waypoint
    {0, 126, 4, 3, {53, 70, 59}, 3},  // 69
    {0, 126, 11, 2, {69, 57, 0}, 3},  // 70
};

// Nodes 0-6 are the first cart's loop, 7-13 the second's; the last node of
// each repeats the cell of its second.
const WalkNode g_cartTrackLayout[CART_TRACK_NODE_COUNT] = {
    {0, 17, 6, 0, {}, 0},  {0, 17, 9, 0, {}, 0}, {0, 10, 9, 0, {}, 0},  {0, 10, 29, 0, {}, 0},
    {0, 54, 29, 0, {}, 0}, {0, 54, 9, 0, {}, 0}, {0, 17, 9, 0, {}, 0},  {0, 65, 6, 0, {}, 0},
    {0, 65, 9, 0, {}, 0},  {0, 56, 9, 0, {}, 0}, {0, 56, 29, 0, {}, 0}, {0, 96, 29, 0, {}, 0},
    {0, 96, 9, 0, {}, 0},  {0, 65, 9, 0, {}, 0},
};

// Indexed by building number, which does not follow node order: building 9 has door 52 while
// building 10 has door 50. Each row must agree with the node table, where the door node carries
// the same building number and region and has the approach node as its one neighbour.
const WalkBuilding g_walkBuildings[WALK_BUILDING_COUNT + 1] = {
    {0, 0, 0},                                                        // not used
    {0, 1, 1},   {2, 3, 1},   {4, 5, 1},   {6, 7, 1},                 // 1-4 front buildings
    {22, 23, 2}, {24, 25, 2}, {26, 27, 2},                            // 5-7 development
    {48, 49, 3}, {52, 53, 3}, {50, 51, 3}, {54, 55, 3},               // 8-11 pre-production
    {56, 57, 3}, {46, 47, 3}, {58, 59, 3},                            // 12-14
    {62, 63, 4},                                                      // 15 soundstage
    {42, 43, 5}, {40, 41, 5}, {36, 37, 5}, {38, 39, 5}, {32, 33, 5},  // 16-20 post-production
    {34, 35, 5}, {30, 31, 5},                                         // 21-22
    {16, 17, 6}, {18, 19, 6}, {20, 21, 6}, {12, 13, 6}, {14, 15, 6},  // 23-27 release
};

// All zero until BUILD_WALK_GRAPH runs, as is the cart track below.
WalkNode g_walkGraph[WALK_NODE_COUNT];
WalkNode g_cartTrack[CART_TRACK_NODE_COUNT];
// Indexed by quadrant, degree, then x, y, z; zero until BUILD_HEADING_TABLE runs.
float g_headingTable[4][91][3];

// Overwrites both arrays whole, so calling it again discards whatever was changed in them. The
// byte copy relies on WalkNode holding plain integers and on each layout having the same length as
// its copy.
void BUILD_WALK_GRAPH() {
    std::memcpy(g_walkGraph, g_walkGraphLayout, sizeof(g_walkGraph));
    std::memcpy(g_cartTrack, g_cartTrackLayout, sizeof(g_cartTrack));
}

// Blends linearly between two axes instead of using sine and cosine, so both length and angle
// drift between the ends. Entry 30 of quadrant 0 is about (0.333, 0, 0.667): its length is about
// 0.745 and it points about 26.6 degrees from +z. Code that needs a unit vector must normalize the
// entry.
void BUILD_HEADING_TABLE() {
    // Degree 90 is included, which is why the table has 91 entries. It equals degree 0 of the next
    // quadrant: quadrant 0 ends on (1, 0, 0), where quadrant 1 starts, and quadrant 3 ends back on
    // +z.
    for (int32_t i = 0; i <= 90; ++i) {
        const float a = static_cast<float>(i) / 90.0f;
        const float rest = 1.0f - a;
        // Each row is the one before it turned a quarter, taking (x, z) to (z, -x), so one pass
        // fills the same degree in all four quadrants.
        const float vectors[4][3] = {
            {a, 0.0f, rest}, {rest, 0.0f, -a}, {-a, 0.0f, -rest}, {-rest, 0.0f, a}};
        for (int32_t q = 0; q < 4; ++q) {
            for (int32_t k = 0; k < 3; ++k) {
                g_headingTable[q][i][k] = vectors[q][k];
            }
        }
    }
}

// Looks only in node's own list, so a link counts both ways only if both rows name it. other needs
// no range check, since it is compared and never used as an index.
bool IS_NEIGHBOUR_NODE(int32_t node, int32_t other) {
    if (!IS_WALK_NODE(node)) {
        return false;
    }
    const WalkNode& n = g_walkGraphLayout[node];
    // Stops at neighbourCount because unused slots hold 0, which is a real node. Node 2 lists {3,
    // 0, 0} with a count of 1; reading all three would make node 0 its neighbour.
    for (int32_t k = 0; k < n.neighbourCount; ++k) {
        if (n.neighbours[k] == other) {
            return true;
        }
    }
    return false;
}

// Nodes 1 and 3 lie on cells (19, 10) and (25, 10), so they are 6 * 32 = 192 units apart. A result
// of 0 does not prove a bad index: nodes 15 and 44 share a cell. A nearest-node search must check
// its indices first, or an invalid one would win with 0.
float NODE_DISTANCE(int32_t a, int32_t b) {
    if (!IS_WALK_NODE(a) || !IS_WALK_NODE(b)) {
        return 0.0f;
    }
    const WalkNode& na = g_walkGraphLayout[a];
    const WalkNode& nb = g_walkGraphLayout[b];
    // Both heights are 0, so the distance is measured along the ground plane.
    const D3DVECTOR pa = {static_cast<float>(na.cellX) * WALK_CELL_SIZE, 0.0f,
                          static_cast<float>(na.cellZ) * WALK_CELL_SIZE};
    const D3DVECTOR pb = {static_cast<float>(nb.cellX) * WALK_CELL_SIZE, 0.0f,
                          static_cast<float>(nb.cellZ) * WALK_CELL_SIZE};
    return POINT_DISTANCE(pa, pb);
}
