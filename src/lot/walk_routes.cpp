// Route planning over the walk graph: the fixed connector sequences between
// regions, the two greedy neighbour searches and the planner that puts a
// route together from them.
#include <cstdint>

#include "lot/walk_graph.h"

namespace {

constexpr int32_t kAny = -1;
constexpr int32_t kConnectorMost = 8;
// The neighbour path: a search that fills it has run to its limit.
constexpr int32_t kPathLimit = LOT_ROUTE_CAPACITY;
// Both searches miss the Costume Shop's door from most of its region (its
// approach hangs off node 70), so walks there take a fixed way round.
constexpr int32_t kCostumeShopDoor = 56;
constexpr int32_t kCostumeShopRoute[] = {69, 70, 57, 56};
constexpr float kNoDetourYet = 100000.0f;

// One connector sequence between two regions. A rule with from nodes holds
// only when the walk starts on one of them; one with a to node only when it
// ends there. The first rule that holds wins, so exceptions come first.
struct RegionRouteRule {
    int32_t fromRegion;
    int32_t toRegion;
    int32_t fromNodes[2];
    int32_t toNode;
    int32_t count;
    int32_t connectors[kConnectorMost];
};

constexpr RegionRouteRule kRegionRoutes[] = {
    // From the front buildings.
    {1, 2, {kAny, kAny}, kAny, 2, {9, 28}},
    {1, 3, {kAny, kAny}, 56, 6, {9, 28, 60, 67, 69, 70}},
    {1, 3, {kAny, kAny}, kAny, 4, {9, 28, 60, 67}},
    {1, 4, {kAny, kAny}, kAny, 7, {9, 28, 60, 66, 64, 65, 68}},
    {1, 5, {kAny, kAny}, 42, 5, {9, 28, 44, 41, 66}},
    {1, 5, {kAny, kAny}, kAny, 3, {9, 28, 44}},
    {1, 6, {1, 3}, kAny, 2, {8, 10}},
    {1, 6, {kAny, kAny}, kAny, 2, {9, 11}},
    // From development.
    {2, 1, {kAny, kAny}, kAny, 2, {28, 9}},
    {2, 3, {kAny, kAny}, 56, 5, {29, 60, 67, 69, 70}},
    {2, 3, {kAny, kAny}, kAny, 3, {29, 60, 67}},
    {2, 4, {kAny, kAny}, kAny, 6, {29, 60, 66, 64, 65, 68}},
    {2, 5, {25, 27}, 42, 3, {29, 60, 66}},
    {2, 5, {25, 27}, kAny, 2, {29, 45}},
    {2, 5, {kAny, kAny}, 42, 4, {28, 44, 41, 66}},
    {2, 5, {kAny, kAny}, kAny, 2, {28, 44}},
    {2, 6, {kAny, kAny}, kAny, 3, {28, 9, 11}},
    // From pre-production; from 57 the way out leads through 70 and 69 first.
    {3, 1, {57, kAny}, kAny, 6, {70, 69, 67, 60, 29, 9}},
    {3, 1, {kAny, kAny}, kAny, 4, {67, 60, 29, 9}},
    {3, 2, {57, kAny}, kAny, 5, {70, 69, 67, 60, 29}},
    {3, 2, {kAny, kAny}, kAny, 3, {67, 60, 29}},
    {3, 4, {57, kAny}, kAny, 8, {70, 69, 67, 60, 66, 64, 65, 68}},
    {3, 4, {kAny, kAny}, kAny, 6, {67, 60, 66, 64, 65, 68}},
    {3, 5, {57, kAny}, 42, 5, {70, 69, 67, 60, 66}},
    {3, 5, {kAny, kAny}, 42, 3, {67, 60, 66}},
    {3, 5, {57, kAny}, kAny, 5, {70, 69, 67, 60, 41}},
    {3, 5, {kAny, kAny}, kAny, 3, {67, 60, 41}},
    {3, 6, {57, kAny}, kAny, 7, {70, 69, 67, 60, 29, 45, 11}},
    {3, 6, {kAny, kAny}, kAny, 5, {67, 60, 29, 45, 11}},
    // From the soundstage.
    {4, 1, {kAny, kAny}, kAny, 7, {68, 65, 64, 66, 60, 29, 9}},
    {4, 2, {kAny, kAny}, kAny, 6, {68, 65, 64, 66, 60, 29}},
    {4, 3, {kAny, kAny}, 56, 8, {68, 65, 64, 66, 60, 67, 69, 70}},
    {4, 3, {kAny, kAny}, kAny, 6, {68, 65, 64, 66, 60, 67}},
    {4, 5, {kAny, kAny}, 42, 3, {68, 65, 64}},
    {4, 5, {kAny, kAny}, kAny, 5, {68, 65, 64, 66, 41}},
    {4, 6, {kAny, kAny}, kAny, 7, {68, 65, 64, 66, 41, 44, 11}},
    // From post-production.
    {5, 1, {43, kAny}, kAny, 4, {66, 60, 28, 9}},
    {5, 1, {kAny, kAny}, kAny, 3, {44, 28, 9}},
    {5, 2, {41, kAny}, kAny, 2, {45, 29}},
    {5, 2, {43, kAny}, kAny, 3, {66, 60, 29}},
    {5, 2, {kAny, kAny}, kAny, 2, {44, 28}},
    {5, 3, {41, 43}, 56, 5, {66, 60, 67, 69, 70}},
    {5, 3, {41, 43}, kAny, 3, {66, 60, 67}},
    {5, 3, {kAny, kAny}, 56, 6, {45, 29, 60, 67, 69, 70}},
    {5, 3, {kAny, kAny}, kAny, 4, {45, 29, 60, 67}},
    {5, 4, {43, kAny}, kAny, 3, {64, 65, 68}},
    {5, 4, {kAny, kAny}, kAny, 5, {41, 66, 64, 65, 68}},
    {5, 6, {43, kAny}, kAny, 4, {66, 41, 44, 11}},
    {5, 6, {kAny, kAny}, kAny, 2, {44, 11}},
    // From release.
    {6, 1, {13, 15}, kAny, 2, {11, 9}},
    {6, 1, {kAny, kAny}, kAny, 2, {10, 8}},
    {6, 2, {kAny, kAny}, kAny, 3, {11, 9, 28}},
    {6, 3, {kAny, kAny}, 56, 7, {11, 45, 29, 60, 67, 69, 70}},
    {6, 3, {kAny, kAny}, kAny, 5, {11, 45, 29, 60, 67}},
    {6, 4, {kAny, kAny}, kAny, 7, {11, 44, 41, 66, 64, 65, 68}},
    {6, 5, {kAny, kAny}, 42, 4, {11, 44, 41, 66}},
    {6, 5, {kAny, kAny}, kAny, 2, {11, 44}},
};

bool RuleHolds(const RegionRouteRule& rule, int32_t from, int32_t to) {
    if (rule.fromRegion != g_walkGraphLayout[from].region ||
        rule.toRegion != g_walkGraphLayout[to].region) {
        return false;
    }
    if (rule.fromNodes[0] != kAny && rule.fromNodes[0] != from && rule.fromNodes[1] != from) {
        return false;
    }
    return rule.toNode == kAny || rule.toNode == to;
}

bool IsPathNode(int32_t node) {
    const WalkNode& n = g_walkGraphLayout[node];
    return n.building == 0 && n.neighbourCount != 0;
}

bool FollowNeighbours(int32_t a, int32_t b, bool forward, WalkNodeList* path) {
    path->count = 0;
    if (!IS_WALK_NODE(a)) {
        return false;
    }
    int32_t previous = -1;
    int32_t next = -1;
    do {
        if (IS_NEIGHBOUR_NODE(a, b)) {
            next = b;
        } else {
            const WalkNode& n = g_walkGraphLayout[a];
            next = -1;
            for (int32_t k = 0; k < n.neighbourCount && next < 0; ++k) {
                const int32_t candidate = n.neighbours[forward ? k : n.neighbourCount - 1 - k];
                if (candidate != previous && g_walkGraphLayout[candidate].building == 0) {
                    next = candidate;
                }
            }
            if (next < 0) {
                return false;
            }
        }
        path->nodes[path->count++] = next;
        previous = a;
        a = next;
    } while (path->count < kPathLimit && next != b);
    return path->count < kPathLimit;
}

// The path node of current's region nearest to the reference node: the
// destination when the figure walks between two path nodes of one region,
// else the node it last reached.
int32_t DetourNode(int32_t current, int32_t destination, int32_t walkingTo) {
    const int32_t region = g_walkGraphLayout[current].region;
    const bool onPaths = IsPathNode(current) && IsPathNode(walkingTo) &&
                         g_walkGraphLayout[walkingTo].region == region;
    const int32_t reference = onPaths ? destination : current;
    int32_t best = -1;
    float bestDistance = kNoDetourYet;
    for (int32_t node = 0; node < WALK_NODE_COUNT; ++node) {
        if (g_walkGraphLayout[node].region != region || !IsPathNode(node)) {
            continue;
        }
        const float distance = NODE_DISTANCE(node, reference);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = node;
        }
    }
    return best;
}

void Append(WalkNodeList* list, const WalkNodeList& tail) {
    for (int32_t k = 0; k < tail.count; ++k) {
        list->nodes[list->count++] = tail.nodes[k];
    }
}

}  // namespace

void ADD_REGION_ROUTE(int32_t from, int32_t to, WalkNodeList* regionRoute) {
    regionRoute->count = 0;
    if (!IS_WALK_NODE(from) || !IS_WALK_NODE(to)) {
        return;
    }
    for (const RegionRouteRule& rule : kRegionRoutes) {
        if (RuleHolds(rule, from, to)) {
            for (int32_t k = 0; k < rule.count; ++k) {
                regionRoute->nodes[regionRoute->count++] = rule.connectors[k];
            }
            regionRoute->nodes[regionRoute->count++] = to + 1;
            return;
        }
    }
}

bool FOLLOW_NEIGHBOURS_FORWARD(int32_t from, int32_t to, WalkNodeList* path) {
    return FollowNeighbours(from, to, true, path);
}

bool FOLLOW_NEIGHBOURS_BACKWARD(int32_t from, int32_t to, WalkNodeList* path) {
    return FollowNeighbours(from, to, false, path);
}

bool PLAN_WALK_ROUTE(int32_t current, int32_t destination, bool walking, int32_t walkingTo,
                     WalkNodeList* route) {
    route->count = 0;
    if (!IS_WALK_NODE(current) || !IS_WALK_NODE(destination) || current == destination ||
        (walking && !IS_WALK_NODE(walkingTo))) {
        return false;
    }

    WalkNodeList regionRoute;
    regionRoute.count = 0;
    int32_t start = current;
    if (g_walkGraphLayout[current].region != g_walkGraphLayout[destination].region) {
        ADD_REGION_ROUTE(current, destination, &regionRoute);
        // The route ends on destination + 1, which for node 70 is no node.
        if (regionRoute.count == 0 || !IS_WALK_NODE(regionRoute.nodes[regionRoute.count - 1])) {
            return false;
        }
        start = regionRoute.nodes[regionRoute.count - 1];
    }

    WalkNodeList path;
    path.count = 0;
    if (IS_NEIGHBOUR_NODE(start, destination)) {
        path.nodes[path.count++] = destination;
    } else if (!FOLLOW_NEIGHBOURS_FORWARD(start, destination, &path) &&
               !FOLLOW_NEIGHBOURS_BACKWARD(start, destination, &path) &&
               destination == kCostumeShopDoor) {
        path.count = 0;
        for (int32_t node : kCostumeShopRoute) {
            path.nodes[path.count++] = node;
        }
    }
    if (path.count >= kPathLimit) {
        return false;
    }

    const int32_t detour = walking ? DetourNode(current, destination, walkingTo) : -1;
    if ((detour >= 0 ? 1 : 0) + regionRoute.count + path.count > LOT_ROUTE_CAPACITY) {
        return false;
    }
    if (detour >= 0) {
        route->nodes[route->count++] = detour;
    }
    Append(route, regionRoute);
    Append(route, path);
    return true;
}
