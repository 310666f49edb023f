// The lot's walk graph: its nodes, the cart track, the heading table, the
// buildings' doors and regions, and the route planner. Pure tables and logic
// with no engine behind them, so the media generator links them too.
//
// Figures walk in straight lines from node to node. Every building has a
// door node with one neighbour, its approach node (always the door + 1), on
// the paths of its region; paths join the approach nodes of one region, and
// waypoints without neighbours join the regions in fixed sequences.
#pragma once

#include <cstdint>

#include "core/lot_records.h"

constexpr int32_t WALK_NODE_COUNT = 71;
constexpr int32_t CART_TRACK_NODE_COUNT = 14;
constexpr int32_t WALK_NEIGHBOUR_MOST = 3;
constexpr int32_t WALK_BUILDING_COUNT = 27;
constexpr int32_t WALK_REGION_COUNT = 6;
// A walk cell is 32 world units: a node on cell (x, z) stands at (32x, 0, 32z).
constexpr float WALK_CELL_SIZE = 32.0f;

// The six regions (lot areas) of the graph; the user interface's selected lot
// area is region - 1.
constexpr int32_t WALK_REGION_FRONT = 1;
constexpr int32_t WALK_REGION_DEVELOPMENT = 2;
constexpr int32_t WALK_REGION_PRE_PRODUCTION = 3;
constexpr int32_t WALK_REGION_SOUNDSTAGE = 4;
constexpr int32_t WALK_REGION_POST_PRODUCTION = 5;
constexpr int32_t WALK_REGION_RELEASE = 6;

struct WalkNode {
    int32_t building;  // 0 for a path node or waypoint, else the building 1..27 whose door this is
    int32_t cellX;
    int32_t cellZ;
    int32_t neighbourCount;                   // 0..3: 1 at a door, 0 at a waypoint between regions
    int32_t neighbours[WALK_NEIGHBOUR_MOST];  // only the first neighbourCount count
    int32_t region;                           // 1..6
};
static_assert(sizeof(WalkNode) == 32);

// A building's door and approach nodes and its region.
struct WalkBuilding {
    int32_t doorNode;
    int32_t approachNode;
    int32_t region;
};

// The lot's graph as it is laid out, and the cart track's cells; the planner
// reads these directly, so it gives the same answer before any lot set-up.
extern const WalkNode g_walkGraphLayout[WALK_NODE_COUNT];
extern const WalkNode g_cartTrackLayout[CART_TRACK_NODE_COUNT];
// The graph and the cart track (cells only) as the lot set-up writes them.
extern WalkNode g_walkGraph[WALK_NODE_COUNT];
extern WalkNode g_cartTrack[CART_TRACK_NODE_COUNT];
// Building number 1..27 to its nodes; entry 0 is not used.
extern const WalkBuilding g_walkBuildings[WALK_BUILDING_COUNT + 1];

// Direction vectors by quadrant 0..3 and degree 0..90, linear blends (not
// unit vectors) turning from +z (degree 0 of quadrant 0) through +x.
extern float g_headingTable[4][91][3];

// Writes the graph into g_walkGraph and the cart track into g_cartTrack.
void BUILD_WALK_GRAPH();
void BUILD_HEADING_TABLE();

constexpr bool IS_WALK_NODE(int32_t node) {
    return node >= 0 && node < WALK_NODE_COUNT;
}
// other is among node's neighbours (false for a node outside the graph).
bool IS_NEIGHBOUR_NODE(int32_t node, int32_t other);
// The straight-line distance between the two nodes' world positions; 0 when
// either lies outside the graph.
float NODE_DISTANCE(int32_t a, int32_t b);

// A list of nodes in walking order.
struct WalkNodeList {
    int32_t count;
    int32_t nodes[LOT_ROUTE_CAPACITY];
};

// The connector nodes from from's region to to's region, ending with to + 1
// (the approach node when to is a door, outside the graph when to is 70).
// Nothing (count 0) when the regions are the same or either node lies
// outside the graph.
void ADD_REGION_ROUTE(int32_t from, int32_t to, WalkNodeList* regionRoute);
// The greedy neighbour searches: from node from, at every node to itself when
// it is a neighbour, else the first (forward) or last (backward) neighbour on
// the paths that is not the node just left; no backtracking. True when to is
// reached in fewer than 71 steps; path holds what was walked either way.
bool FOLLOW_NEIGHBOURS_FORWARD(int32_t from, int32_t to, WalkNodeList* path);
bool FOLLOW_NEIGHBOURS_BACKWARD(int32_t from, int32_t to, WalkNodeList* path);

// The route of a figure that last reached node current and heads for node
// destination, in walking order: a detour node when it is walking (towards
// node walkingTo), the connectors to the destination's region, then the path
// (the searches' partial path when both fail, a fixed way round to the
// Costume Shop's door 56). False (route emptied) when the walk is abandoned:
// a node outside the graph, a destination equal to current, a region route
// leaving the graph, or a search that ran to its limit.
bool PLAN_WALK_ROUTE(int32_t current, int32_t destination, bool walking, int32_t walkingTo,
                     WalkNodeList* route);
