// The walked legs: the planner's routes and the fixed walks and loops turned
// into straight pieces of ground.
#include "lot/walk_legs.h"

#include <cmath>

#include "lot/walk_graph.h"

namespace {

constexpr int32_t kPlayerHome = 1;
constexpr int32_t kSoundstageDoor = 62;
constexpr int32_t kInDevelopmentDoor = 26;
constexpr int32_t kPushMost = 2;
// The carts' home nodes on the track; each loop comes back to its home.
constexpr int32_t kCartHomes[] = {0, 7};
constexpr int32_t kCartLoopLength = 7;

// A staff member's walk: from the cell beside its door where it stands, to
// a door, with the nodes pushed in front of the planned route in push order
// (each push goes first, so they are walked in reverse).
struct StaffWalk {
    int32_t homeNode;
    int32_t homeCellX, homeCellZ;
    int32_t destination;
    int32_t pushCount;
    int32_t pushes[kPushMost];
};

constexpr StaffWalk kStaffWalks[] = {
    // Hired: the screenwriter and the director go to the In-development Office.
    {22, 65, 12, kInDevelopmentDoor, 0, {0, 0}},
    {24, 73, 13, kInDevelopmentDoor, 0, {0, 0}},
    // Production starts: the crew and cast leave by their approach nodes
    // for the Soundstage (the costume team by 70 and 69).
    {48, 109, 5, kSoundstageDoor, 1, {49, 0}},
    {58, 131, 5, kSoundstageDoor, 1, {59, 0}},
    {50, 115, 5, kSoundstageDoor, 1, {51, 0}},
    {52, 122, 5, kSoundstageDoor, 1, {53, 0}},
    {54, 112, 12, kSoundstageDoor, 1, {55, 0}},
    {56, 124, 13, kSoundstageDoor, 2, {69, 70}},
};

float CellToWorld(int32_t cell) {
    return static_cast<float>(cell) * WALK_CELL_SIZE;
}

bool SameLeg(const WalkLeg& a, const WalkLeg& b) {
    if (a.kind != b.kind) {
        return false;
    }
    const bool forward =
        a.fromX == b.fromX && a.fromZ == b.fromZ && a.toX == b.toX && a.toZ == b.toZ;
    const bool backward =
        a.fromX == b.toX && a.fromZ == b.toZ && a.toX == b.fromX && a.toZ == b.fromZ;
    return forward || backward;
}

class LegCollector {
public:
    explicit LegCollector(WalkLegList* list) : list_(list) { list_->count = 0; }

    bool Overflowed() const { return overflowed_; }

    void Add(float fromX, float fromZ, float toX, float toZ, int32_t kind, int32_t doorNode) {
        if (fromX == toX && fromZ == toZ) {
            return;
        }
        const WalkLeg leg = {fromX, fromZ, toX, toZ, kind, doorNode};
        for (int32_t i = 0; i < list_->count; ++i) {
            if (SameLeg(list_->legs[i], leg)) {
                return;
            }
        }
        if (list_->count >= WALK_LEG_CAPACITY) {
            overflowed_ = true;
            return;
        }
        list_->legs[list_->count++] = leg;
    }

    // The walk from the point (x, z) through the nodes in order; the first
    // leg may touch the building of startDoor.
    void AddWalk(float x, float z, int32_t startDoor, const int32_t* nodes, int32_t count) {
        int32_t door = startDoor;
        for (int32_t k = 0; k < count; ++k) {
            const WalkNode& node = g_walkGraphLayout[nodes[k]];
            const float nx = CellToWorld(node.cellX);
            const float nz = CellToWorld(node.cellZ);
            if (node.building != 0) {
                door = nodes[k];
            }
            Add(x, z, nx, nz, WALK_LEG_ON_FOOT, door);
            door = node.building != 0 ? nodes[k] : WALK_LEG_NO_DOOR;
            x = nx;
            z = nz;
        }
    }

    // The player's planned route from standing on node start to the door.
    void AddPlannedRoute(int32_t start, int32_t door) {
        WalkNodeList route;
        if (start == door || !PLAN_WALK_ROUTE(start, door, false, 0, &route)) {
            return;
        }
        const WalkNode& node = g_walkGraphLayout[start];
        AddWalk(CellToWorld(node.cellX), CellToWorld(node.cellZ), WALK_LEG_NO_DOOR, route.nodes,
                route.count);
    }

    void AddStaffWalk(const StaffWalk& walk) {
        WalkNodeList planned;
        if (!PLAN_WALK_ROUTE(walk.homeNode, walk.destination, false, 0, &planned)) {
            planned.count = 0;
        }
        WalkNodeList route;
        route.count = 0;
        for (int32_t k = walk.pushCount - 1; k >= 0; --k) {
            route.nodes[route.count++] = walk.pushes[k];
        }
        for (int32_t k = 0; k < planned.count && route.count < LOT_ROUTE_CAPACITY; ++k) {
            route.nodes[route.count++] = planned.nodes[k];
        }
        AddWalk(CellToWorld(walk.homeCellX), CellToWorld(walk.homeCellZ), walk.homeNode,
                route.nodes, route.count);
    }

    void AddCartLoop(int32_t home) {
        for (int32_t k = 0; k < kCartLoopLength; ++k) {
            const WalkNode& a = g_cartTrackLayout[home + k];
            const WalkNode& b = g_cartTrackLayout[k + 1 < kCartLoopLength ? home + k + 1 : home];
            Add(CellToWorld(a.cellX), CellToWorld(a.cellZ), CellToWorld(b.cellX),
                CellToWorld(b.cellZ), WALK_LEG_CART, WALK_LEG_NO_DOOR);
        }
    }

private:
    WalkLegList* list_;
    bool overflowed_ = false;
};

}  // namespace

bool LIST_WALK_LEGS(WalkLegList* list) {
    LegCollector collector(list);
    for (int32_t building = 1; building <= WALK_BUILDING_COUNT; ++building) {
        collector.AddPlannedRoute(kPlayerHome, g_walkBuildings[building].doorNode);
    }
    for (int32_t from = 1; from <= WALK_BUILDING_COUNT; ++from) {
        for (int32_t to = 1; to <= WALK_BUILDING_COUNT; ++to) {
            collector.AddPlannedRoute(g_walkBuildings[from].approachNode,
                                      g_walkBuildings[to].doorNode);
        }
    }
    for (const StaffWalk& walk : kStaffWalks) {
        collector.AddStaffWalk(walk);
    }
    for (int32_t home : kCartHomes) {
        collector.AddCartLoop(home);
    }
    return !collector.Overflowed();
}

float WALK_LEG_DISTANCE(const WalkLeg& leg, float x, float z) {
    const float dx = leg.toX - leg.fromX;
    const float dz = leg.toZ - leg.fromZ;
    const float lengthSquared = dx * dx + dz * dz;
    float t = 0.0f;
    if (lengthSquared > 0.0f) {
        t = ((x - leg.fromX) * dx + (z - leg.fromZ) * dz) / lengthSquared;
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    }
    return std::hypot(x - (leg.fromX + t * dx), z - (leg.fromZ + t * dz));
}
