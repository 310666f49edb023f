// The lot's records that a saved game holds raw: the characters of the 3D lot
// with their scene-object snapshots, the walkers of the flat 2D lot, the cart
// riders and the camera. They are declared here because the model clears and
// saves them; the lot gives them their behaviour.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "platform/base/d3d_records.h"

static_assert(std::endian::native == std::endian::little, "saved records are little-endian");

constexpr int32_t LOT_CHARACTER_COUNT = 20;
constexpr int32_t LOT_ROUTE_CAPACITY = 71;
constexpr int32_t LOT_WALKER_COUNT = 15;
constexpr int32_t LOT_WALKER_PATH_CAPACITY = 100;
constexpr int32_t LOT_WALKER_WAYPOINT_COUNT = 200;
constexpr int32_t LOT_ANIM_SLOT_COUNT = 8;
constexpr int32_t LOT_ANIM_FRAME_COUNT = 100;  // frames an animation slot holds
// Slots 0..10 are the figures a lot set-up builds and a loaded game restores
// (the player, eight members of staff, the carts 9 and 10); 11..19 stay unused.
constexpr int32_t LOT_RESTORED_SLOTS = 11;
constexpr int32_t LOT_FIRST_CART_SLOT = 9;
// What the records index: the walk graph's nodes, the cart track's, and the
// land's cells (a cell is 32 world units).
constexpr int32_t LOT_WALK_NODE_COUNT = 71;
constexpr int32_t LOT_CART_TRACK_NODE_COUNT = 14;
constexpr int32_t LOT_LAND_CELLS_X = 140;
constexpr int32_t LOT_LAND_CELLS_Z = 48;

// One figure of the 3D lot (slots 9 and 10 are the carts).
struct LotCharacter {
    uint8_t inUse;
    uint8_t padding1[3];
    int32_t object;  // scene object of the figure (the cart body for carts)
    int32_t moving;
    int32_t homeCellX;
    int32_t homeCellZ;
    int32_t cellX;  // node last reached
    int32_t cellZ;
    int32_t targetCellX;  // node being walked to
    int32_t targetCellZ;
    int32_t node;
    int32_t routeCount;
    int32_t route[LOT_ROUTE_CAPACITY];  // route[0] is being walked to
    uint8_t isCart;
    uint8_t padding329[3];
    int32_t wheels[4];
    int32_t rider;
};

static_assert(sizeof(LotCharacter) == 352);
static_assert(offsetof(LotCharacter, inUse) == 0);
static_assert(offsetof(LotCharacter, object) == 4);
static_assert(offsetof(LotCharacter, moving) == 8);
static_assert(offsetof(LotCharacter, homeCellX) == 12);
static_assert(offsetof(LotCharacter, homeCellZ) == 16);
static_assert(offsetof(LotCharacter, cellX) == 20);
static_assert(offsetof(LotCharacter, cellZ) == 24);
static_assert(offsetof(LotCharacter, targetCellX) == 28);
static_assert(offsetof(LotCharacter, targetCellZ) == 32);
static_assert(offsetof(LotCharacter, node) == 36);
static_assert(offsetof(LotCharacter, routeCount) == 40);
static_assert(offsetof(LotCharacter, route) == 44);
static_assert(offsetof(LotCharacter, isCart) == 328);
static_assert(offsetof(LotCharacter, wheels) == 332);
static_assert(offsetof(LotCharacter, rider) == 348);

// The state of one character's scene object at saving time.
struct LotCharacterSnapshot {
    D3DVECTOR position;
    float yaw;  // radians
    int32_t object;
    int32_t animSlot;
    int32_t animFrame[LOT_ANIM_SLOT_COUNT];
    int32_t animNextFrame[LOT_ANIM_SLOT_COUNT];
    float animBlend[LOT_ANIM_SLOT_COUNT];
    float animTime[LOT_ANIM_SLOT_COUNT];
    int32_t characterSlot;
    uint8_t enabled;
    uint8_t padding157[3];
};

static_assert(sizeof(LotCharacterSnapshot) == 160);
static_assert(offsetof(LotCharacterSnapshot, position) == 0);
static_assert(offsetof(LotCharacterSnapshot, yaw) == 12);
static_assert(offsetof(LotCharacterSnapshot, object) == 16);
static_assert(offsetof(LotCharacterSnapshot, animSlot) == 20);
static_assert(offsetof(LotCharacterSnapshot, animFrame) == 24);
static_assert(offsetof(LotCharacterSnapshot, animNextFrame) == 56);
static_assert(offsetof(LotCharacterSnapshot, animBlend) == 88);
static_assert(offsetof(LotCharacterSnapshot, animTime) == 120);
static_assert(offsetof(LotCharacterSnapshot, characterSlot) == 152);
static_assert(offsetof(LotCharacterSnapshot, enabled) == 156);

// One figure of the flat 2D lot, in screen pixels.
struct LotWalker {
    float position[2];
    int32_t waypoint;
    int32_t path[LOT_WALKER_PATH_CAPACITY];
    float distance;
    float velocity[3];
    int32_t moving;
    int32_t enteringStop;  // 0 on the path, 1 entering a door, 2 back from a screen
    int32_t frame;
    int32_t waypoints[LOT_WALKER_WAYPOINT_COUNT][2];  // 0-99 the path, 100-199 the door points
    float frameTime;
};

static_assert(sizeof(LotWalker) == 2044);
static_assert(offsetof(LotWalker, position) == 0);
static_assert(offsetof(LotWalker, waypoint) == 8);
static_assert(offsetof(LotWalker, path) == 12);
static_assert(offsetof(LotWalker, distance) == 412);
static_assert(offsetof(LotWalker, velocity) == 416);
static_assert(offsetof(LotWalker, moving) == 428);
static_assert(offsetof(LotWalker, enteringStop) == 432);
static_assert(offsetof(LotWalker, frame) == 436);
static_assert(offsetof(LotWalker, waypoints) == 440);
static_assert(offsetof(LotWalker, frameTime) == 2040);

extern LotCharacter g_lotCharacters[LOT_CHARACTER_COUNT];
extern LotCharacter g_savedLotCharacters[LOT_CHARACTER_COUNT];
extern LotCharacterSnapshot g_lotCharacterSnapshots[LOT_CHARACTER_COUNT];
extern LotWalker g_lotWalkers[LOT_WALKER_COUNT];
extern int32_t g_cartRiders[2];  // rider 0..4 of cart 51 and of cart 52

// The one camera of the lot, the intro and the editor, and its follow state.
extern D3DVECTOR g_cameraEye;
extern D3DVECTOR g_cameraLookAt;
extern D3DVECTOR g_cameraUp;
extern D3DVECTOR g_followLookAt;
extern D3DVECTOR g_followEye;
extern uint8_t g_cameraFollowing;
extern uint8_t g_cameraFastFollow;

// Which lot the game uses; a loaded game sets both.
extern uint8_t g_lot3dActive;  // the 3D lot is drawn and its characters are in use
extern int32_t g_gameVariant;  // 0 the 3D lot, 1 the flat 2D lot

static_assert(sizeof(g_lotCharacters) == 7040);
static_assert(sizeof(g_lotCharacterSnapshots) == 3200);
static_assert(sizeof(g_lotWalkers) == 30660);
static_assert(sizeof(g_cartRiders) == 8);

// ---- The lot's blocks of a saved game ----
// They lie back to back in the file: the snapshots, the live table, the two
// follow flags, the follow look-at and eye, the camera look-at and eye, and
// the saved copy of the table.
constexpr size_t LOT_SAVE_BLOCKS_SIZE = sizeof(g_lotCharacterSnapshots) + sizeof(g_lotCharacters) +
                                        2 + 4 * sizeof(D3DVECTOR) + sizeof(g_savedLotCharacters);
static_assert(LOT_SAVE_BLOCKS_SIZE == 17330);

// Checks those blocks as staged from a file (LOT_SAVE_BLOCKS_SIZE bytes at
// blocks, any alignment) for values the game never writes where a lot set-up
// will use them: the walk of slots 0..10 of the saved copy (nodes, routes,
// cells, the moving mark), their snapshots (finite numbers, animation slots,
// frames, the owning slot) and the four camera vectors. The live table is
// rebuilt by the set-up and slots 11..19 are never restored, so neither is
// checked. True when a value is refused, with what is wrong in fault.
bool FIND_LOT_SAVE_FAULT(const uint8_t* blocks, char* fault, size_t faultSize);
