// Route planning over the walk graph: the region routes and the neighbour
// searches on named cases, the planner's routes on named cases, and sweeps
// over every start and door, standing and walking, and over every pair of
// nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "lot/walk_graph.h"

namespace {

using Nodes = std::vector<int32_t>;

Nodes ListNodes(const WalkNodeList& list) {
    return Nodes(list.nodes, list.nodes + list.count);
}

std::string Text(const Nodes& nodes) {
    std::ostringstream out;
    out << "[";
    for (size_t k = 0; k < nodes.size(); ++k) {
        out << (k ? ", " : "") << nodes[k];
    }
    out << "]";
    return out.str();
}

struct Plan {
    bool planned;
    Nodes route;
};

Plan PlanRoute(int32_t current, int32_t destination, bool walking = false, int32_t walkingTo = 0) {
    WalkNodeList route;
    route.count = -1;
    const bool planned = PLAN_WALK_ROUTE(current, destination, walking, walkingTo, &route);
    return {planned, ListNodes(route)};
}

int32_t Region(int32_t node) {
    return g_walkGraphLayout[node].region;
}

bool IsPathNode(int32_t node) {
    return g_walkGraphLayout[node].building == 0 && g_walkGraphLayout[node].neighbourCount > 0;
}

Nodes Doors() {
    Nodes doors;
    for (int32_t b = 1; b <= WALK_BUILDING_COUNT; ++b) {
        doors.push_back(g_walkBuildings[b].doorNode);
    }
    return doors;
}

// Empty when every leg of the route from start joins two neighbours, is a leg
// of the region route (start to its first connector, between connectors, on
// to the destination's approach node) or is the first leg of the fixed way to
// the Costume Shop's door; else what is wrong.
std::string LegFault(int32_t start, int32_t destination, const Nodes& route) {
    WalkNodeList regionRoute;
    regionRoute.count = 0;
    if (Region(start) != Region(destination)) {
        ADD_REGION_ROUTE(start, destination, &regionRoute);
    }
    int32_t from = start;
    for (size_t k = 0; k < route.size(); ++k) {
        const int32_t next = route[k];
        const int32_t index = static_cast<int32_t>(k);
        const bool neighbours = IS_NEIGHBOUR_NODE(from, next);
        const bool regionLeg = index < regionRoute.count && regionRoute.nodes[index] == next;
        const bool costumeShopLeg = destination == 56 && index == regionRoute.count && next == 69;
        if (!neighbours && !regionLeg && !costumeShopLeg) {
            std::ostringstream out;
            out << start << " -> " << destination << ": leg " << from << " - " << next << " in "
                << Text(route);
            return out.str();
        }
        from = next;
    }
    return "";
}

TEST(RegionRoute, ConnectorsEndOnTheDestinationsApproachNode) {
    struct Case {
        int32_t from;
        int32_t to;
        Nodes expected;
    };
    const Case cases[] = {
        {43, 62, {64, 65, 68, 63}},
        {1, 12, {8, 10, 13}},
        {22, 62, {29, 60, 66, 64, 65, 68, 63}},
        {57, 16, {70, 69, 67, 60, 29, 45, 11, 17}},  // from 57 the way out passes 70 and 69
        {55, 16, {67, 60, 29, 45, 11, 17}},
        {3, 20, {8, 10, 21}},
        {5, 20, {9, 11, 21}},
        {25, 42, {29, 60, 66, 43}},
        {25, 30, {29, 45, 31}},
        {23, 42, {28, 44, 41, 66, 43}},
        {41, 56, {66, 60, 67, 69, 70, 57}},
        {30, 56, {45, 29, 60, 67, 69, 70, 57}},
        {57, 42, {70, 69, 67, 60, 66, 43}},
        {63, 42, {68, 65, 64, 43}},
        {13, 0, {11, 9, 1}},
        {17, 0, {10, 8, 1}},
        {1, 2, {}},  // one region
    };
    for (const Case& c : cases) {
        WalkNodeList route;
        route.count = -1;
        ADD_REGION_ROUTE(c.from, c.to, &route);
        EXPECT_EQ(ListNodes(route), c.expected) << c.from << " -> " << c.to;
    }
}

TEST(NeighbourSearch, FollowsTheFirstOrLastBranchWithoutBacktracking) {
    struct Case {
        bool forward;
        int32_t from;
        int32_t to;
        bool found;
        Nodes path;
    };
    const Case cases[] = {
        {true, 1, 2, true, {3, 2}},  // door 0 is skipped
        {true, 70, 58, false, {69, 53, 51, 55, 49, 47}},
        {false, 70, 58, false, {57}},
        {false, 46, 58, true, {47, 49, 55, 51, 53, 69, 59, 58}},
        {true, 60, 48, false, {}},  // a waypoint has nowhere to go
        {false, 60, 48, false, {}},
    };
    for (const Case& c : cases) {
        WalkNodeList path;
        path.count = -1;
        const bool found = c.forward ? FOLLOW_NEIGHBOURS_FORWARD(c.from, c.to, &path)
                                     : FOLLOW_NEIGHBOURS_BACKWARD(c.from, c.to, &path);
        EXPECT_EQ(found, c.found) << c.from << " -> " << c.to;
        EXPECT_EQ(ListNodes(path), c.path) << c.from << " -> " << c.to;
    }
}

TEST(RoutePlanning, NamedRoutes) {
    struct Case {
        int32_t current;
        int32_t destination;
        bool walking;
        int32_t walkingTo;
        Nodes route;
    };
    const Case cases[] = {
        {1, 2, false, 0, {3, 2}},
        {48, 56, false, 0, {69, 70, 57, 56}},  // both searches miss: the fixed way round
        {57, 16, false, 0, {70, 69, 67, 60, 29, 45, 11, 17, 16}},
        {43, 62, false, 0, {64, 65, 68, 63, 62}},
        {1, 12, false, 0, {8, 10, 13, 12}},
        {22, 62, false, 0, {29, 60, 66, 64, 65, 68, 63, 62}},
        // Both searches fail short of the Make-Up Shop: the backward one's partial path.
        {70, 58, false, 0, {57}},
        // Walking from a waypoint into its own region: the detour alone.
        {60, 48, true, 67, {47}},
        // Walking between two path nodes: the detour is the one nearest the destination.
        {1, 6, true, 3, {7, 3, 5, 7, 6}},
        // Walking to a door: the detour is the one nearest the node last reached.
        {3, 6, true, 2, {3, 5, 7, 6}},
        {48, 56, true, 49, {49, 69, 70, 57, 56}},
    };
    for (const Case& c : cases) {
        const Plan plan = PlanRoute(c.current, c.destination, c.walking, c.walkingTo);
        EXPECT_TRUE(plan.planned) << c.current << " -> " << c.destination;
        EXPECT_EQ(plan.route, c.route) << c.current << " -> " << c.destination;
    }
}

TEST(RoutePlanning, AbandonsWalksOffTheGraph) {
    struct Case {
        int32_t current;
        int32_t destination;
        bool walking;
        int32_t walkingTo;
    };
    const Case cases[] = {
        {1, 71, false, 0}, {1, -1, false, 0},  {71, 1, false, 0},
        {-1, 1, false, 0}, {1, 1, false, 0},   {1, 2, true, 71},
        {1, 2, true, -1},  {22, 70, false, 0},  // the region route would end on node 71
    };
    for (const Case& c : cases) {
        const Plan plan = PlanRoute(c.current, c.destination, c.walking, c.walkingTo);
        EXPECT_FALSE(plan.planned) << c.current << " -> " << c.destination;
        EXPECT_TRUE(plan.route.empty()) << c.current << " -> " << c.destination;
    }
}

// From node 1, every path node with neighbours and every door, standing, to
// every door.
TEST(RoutePlanning, StandingRoutesToEveryDoor) {
    Nodes starts;
    for (int32_t node = 0; node < WALK_NODE_COUNT; ++node) {
        if (node == 1 || IsPathNode(node) || g_walkGraphLayout[node].building != 0) {
            starts.push_back(node);
        }
    }
    std::set<std::pair<int32_t, int32_t>> shortOfTheDoor;
    size_t longest = 0;
    for (int32_t start : starts) {
        for (int32_t door : Doors()) {
            if (door == start)
                continue;
            const Plan plan = PlanRoute(start, door);
            ASSERT_TRUE(plan.planned) << start << " -> " << door;
            ASSERT_FALSE(plan.route.empty()) << start << " -> " << door;
            longest = std::max(longest, plan.route.size());
            if (plan.route.back() != door) {
                shortOfTheDoor.insert({start, door});
                continue;
            }
            EXPECT_EQ(LegFault(start, door, plan.route), "");
        }
    }
    EXPECT_LE(longest, 13u);
    // The one walk that ends short of its door: node 70 to the Make-Up Shop.
    EXPECT_EQ(shortOfTheDoor, (std::set<std::pair<int32_t, int32_t>>{{70, 58}}));
    EXPECT_EQ(PlanRoute(70, 58).route, Nodes{57});
}

// From every node, walking towards every node, to every door: the detour
// node of the start's region, then the route planned standing; from a
// waypoint into its own region the detour alone (but for the Costume Shop).
TEST(RoutePlanning, WalkingRoutesToEveryDoor) {
    std::set<std::pair<int32_t, int32_t>> shortOfTheDoor;
    size_t longest = 0;
    for (int32_t start = 0; start < WALK_NODE_COUNT; ++start) {
        const bool waypoint = g_walkGraphLayout[start].neighbourCount == 0;
        for (int32_t door : Doors()) {
            if (door == start)
                continue;
            const Plan standing = PlanRoute(start, door);
            ASSERT_TRUE(standing.planned) << start << " -> " << door;
            // The Costume Shop's fixed way round starts from anywhere.
            if (waypoint && Region(start) == Region(door) && door != 56) {
                EXPECT_TRUE(standing.route.empty()) << start << " -> " << door;
            } else if (standing.route.back() != door) {
                shortOfTheDoor.insert({start, door});
            } else {
                EXPECT_EQ(LegFault(start, door, standing.route), "");
            }
            for (int32_t walkingTo = 0; walkingTo < WALK_NODE_COUNT; ++walkingTo) {
                const Plan walking = PlanRoute(start, door, true, walkingTo);
                ASSERT_TRUE(walking.planned) << start << " -> " << door << " via " << walkingTo;
                ASSERT_EQ(walking.route.size(), standing.route.size() + 1)
                    << start << " -> " << door;
                const int32_t detour = walking.route.front();
                EXPECT_TRUE(IsPathNode(detour)) << detour;
                EXPECT_EQ(Region(detour), Region(start)) << start << " -> " << door;
                EXPECT_TRUE(std::equal(standing.route.begin(), standing.route.end(),
                                       walking.route.begin() + 1))
                    << start << " -> " << door << " via " << walkingTo;
                longest = std::max(longest, walking.route.size());
            }
        }
    }
    EXPECT_LE(longest, 14u);
    EXPECT_EQ(shortOfTheDoor, (std::set<std::pair<int32_t, int32_t>>{{70, 58}}));
}

// Every pair of nodes, standing and walking: short routes, and the only walks
// abandoned are those to node 70 from another region (whose approach would be
// node 71).
TEST(RoutePlanning, EveryPairOfNodes) {
    for (int32_t current = 0; current < WALK_NODE_COUNT; ++current) {
        for (int32_t destination = 0; destination < WALK_NODE_COUNT; ++destination) {
            if (destination == current)
                continue;
            const bool abandoned = destination == 70 && Region(current) != Region(70);
            const Plan standing = PlanRoute(current, destination);
            EXPECT_EQ(standing.planned, !abandoned) << current << " -> " << destination;
            EXPECT_LE(standing.route.size(), 15u) << current << " -> " << destination;
            for (int32_t walkingTo = 0; walkingTo < WALK_NODE_COUNT; ++walkingTo) {
                const Plan walking = PlanRoute(current, destination, true, walkingTo);
                ASSERT_EQ(walking.planned, !abandoned) << current << " -> " << destination;
                ASSERT_LE(walking.route.size(), 16u) << current << " -> " << destination;
            }
        }
    }
}

}  // namespace
