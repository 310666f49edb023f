// The straight legs the lot's figures and carts walk: every piece of the
// player's routes from the home node and from every approach node to every
// door, the staff's walks to the Soundstage at the start of production and
// to the In-development Office after hiring, and the two carts' loops. The
// ground is paved along them and the buildings and props keep clear of them,
// so both take the one list from here.
#pragma once

#include <cstdint>

constexpr int32_t WALK_LEG_CAPACITY = 512;
constexpr int32_t WALK_LEG_NO_DOOR = -1;

// Who walks a leg; the carts need a wider path.
enum WalkLegKind : int32_t {
    WALK_LEG_ON_FOOT,
    WALK_LEG_CART,
};

// One leg from (fromX, fromZ) to (toX, toZ) on the ground, in world units.
struct WalkLeg {
    float fromX, fromZ;
    float toX, toZ;
    int32_t kind;
    // The door node whose building the leg may reach: the leg ends or
    // starts on that door, or starts on the cell beside it where the
    // building's staff member stands. WALK_LEG_NO_DOOR for the others.
    int32_t doorNode;
};

struct WalkLegList {
    int32_t count;
    WalkLeg legs[WALK_LEG_CAPACITY];
};

// Every distinct leg (one of each pair walked both ways; none of length 0),
// in a fixed order: the player's routes, the staff's walks, the carts'
// loops. False when the list cannot hold them all (the list then holds the
// first WALK_LEG_CAPACITY).
bool LIST_WALK_LEGS(WalkLegList* list);

// The distance from the point (x, z) to the leg.
float WALK_LEG_DISTANCE(const WalkLeg& leg, float x, float z);
