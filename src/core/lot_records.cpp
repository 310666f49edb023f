#include "core/lot_records.h"

#include <cmath>
#include <cstdio>
#include <cstring>

LotCharacter g_lotCharacters[LOT_CHARACTER_COUNT];
LotCharacter g_savedLotCharacters[LOT_CHARACTER_COUNT];
LotCharacterSnapshot g_lotCharacterSnapshots[LOT_CHARACTER_COUNT];
LotWalker g_lotWalkers[LOT_WALKER_COUNT];
int32_t g_cartRiders[2] = {0, 1};

D3DVECTOR g_cameraEye = {100.0f, 100.0f, 0.0f};
D3DVECTOR g_cameraLookAt = {100.0f, 100.0f, 100.0f};
D3DVECTOR g_cameraUp = {0.0f, 1.0f, 0.0f};
D3DVECTOR g_followLookAt = {0.0f, 0.0f, 0.0f};
D3DVECTOR g_followEye = {0.0f, 0.0f, 0.0f};
uint8_t g_cameraFollowing = 0;
uint8_t g_cameraFastFollow = 0;

uint8_t g_lot3dActive = 1;
int32_t g_gameVariant = 0;

namespace {

// Offsets of the blocks inside the lot's part of a save.
constexpr size_t kSnapshotsAt = 0;
constexpr size_t kFollowLookAtAt = sizeof(g_lotCharacterSnapshots) + sizeof(g_lotCharacters) + 2;
constexpr size_t kSavedAt = kFollowLookAtAt + 4 * sizeof(D3DVECTOR);
static_assert(kSavedAt + sizeof(g_savedLotCharacters) == LOT_SAVE_BLOCKS_SIZE);

bool IsFiniteFloat(float v) {
    return std::isfinite(v);
}

bool IsFiniteVector(const D3DVECTOR& v) {
    return IsFiniteFloat(v.x) && IsFiniteFloat(v.y) && IsFiniteFloat(v.z);
}

bool InRange(int32_t v, int32_t low, int32_t high) {
    return v >= low && v <= high;
}

// The walk a restore takes from a saved slot: its nodes index the walk graph
// (the cart track for the carts) and its cells are multiplied into world
// positions.
bool CheckWalk(const LotCharacter& c, int32_t slot, char* fault, size_t faultSize) {
    const bool cart = slot >= LOT_FIRST_CART_SLOT;
    const int32_t nodes = cart ? LOT_CART_TRACK_NODE_COUNT : LOT_WALK_NODE_COUNT;
    const char* field = nullptr;
    int32_t value = 0;
    if (!InRange(c.moving, 0, 1)) {
        field = "moving mark";
        value = c.moving;
    } else if (!InRange(c.node, 0, nodes - 1)) {
        field = "node";
        value = c.node;
    } else if (!InRange(c.routeCount, 0, LOT_ROUTE_CAPACITY)) {
        field = "route count";
        value = c.routeCount;
    }
    for (int32_t k = 0; field == nullptr && k < c.routeCount; ++k) {
        if (!InRange(c.route[k], 0, nodes - 1)) {
            field = "route node";
            value = c.route[k];
        }
    }
    const int32_t cells[3][2] = {
        {c.homeCellX, c.homeCellZ}, {c.cellX, c.cellZ}, {c.targetCellX, c.targetCellZ}};
    const char* const cellNames[3][2] = {
        {"home cell x", "home cell z"}, {"cell x", "cell z"}, {"target cell x", "target cell z"}};
    for (int32_t k = 0; field == nullptr && k < 3; ++k) {
        if (!InRange(cells[k][0], 0, LOT_LAND_CELLS_X - 1)) {
            field = cellNames[k][0];
            value = cells[k][0];
        } else if (!InRange(cells[k][1], 0, LOT_LAND_CELLS_Z - 1)) {
            field = cellNames[k][1];
            value = cells[k][1];
        }
    }
    if (field == nullptr) {
        return true;
    }
    std::snprintf(fault, faultSize, "saved lot character %d: %s %d out of range", slot, field,
                  value);
    return false;
}

// The state a restore gives the character's scene object.
bool CheckSnapshot(const LotCharacterSnapshot& s, int32_t slot, char* fault, size_t faultSize) {
    bool finite = IsFiniteVector(s.position) && IsFiniteFloat(s.yaw);
    for (int32_t k = 0; k < LOT_ANIM_SLOT_COUNT; ++k) {
        finite = finite && IsFiniteFloat(s.animBlend[k]) && IsFiniteFloat(s.animTime[k]);
    }
    if (!finite) {
        std::snprintf(fault, faultSize,
                      "lot snapshot %d: a position, yaw, blend or time not finite", slot);
        return false;
    }
    const char* field = nullptr;
    int32_t value = 0;
    if (!InRange(s.animSlot, 0, LOT_ANIM_SLOT_COUNT - 1)) {
        field = "animation slot";
        value = s.animSlot;
    } else if (!InRange(s.characterSlot, -1, LOT_CHARACTER_COUNT - 1)) {
        field = "character slot";
        value = s.characterSlot;
    }
    for (int32_t k = 0; field == nullptr && k < LOT_ANIM_SLOT_COUNT; ++k) {
        if (!InRange(s.animFrame[k], 0, LOT_ANIM_FRAME_COUNT - 1)) {
            field = "animation frame";
            value = s.animFrame[k];
        } else if (!InRange(s.animNextFrame[k], 0, LOT_ANIM_FRAME_COUNT - 1)) {
            field = "next animation frame";
            value = s.animNextFrame[k];
        }
    }
    if (field == nullptr) {
        return true;
    }
    std::snprintf(fault, faultSize, "lot snapshot %d: %s %d out of range", slot, field, value);
    return false;
}

}  // namespace

bool FIND_LOT_SAVE_FAULT(const uint8_t* blocks, char* fault, size_t faultSize) {
    char ignored[8];
    if (fault == nullptr || faultSize == 0) {
        fault = ignored;
        faultSize = sizeof(ignored);
    }
    fault[0] = '\0';
    for (int32_t slot = 0; slot < LOT_RESTORED_SLOTS; ++slot) {
        LotCharacter saved;
        std::memcpy(&saved, blocks + kSavedAt + slot * sizeof(LotCharacter), sizeof(saved));
        if (!CheckWalk(saved, slot, fault, faultSize)) {
            return true;
        }
        LotCharacterSnapshot snapshot;
        std::memcpy(&snapshot, blocks + kSnapshotsAt + slot * sizeof(LotCharacterSnapshot),
                    sizeof(snapshot));
        if (!CheckSnapshot(snapshot, slot, fault, faultSize)) {
            return true;
        }
    }
    // The follow look-at and eye, then the camera's: the view is built from
    // them and the strip culling turns the look-at into strip numbers.
    for (int32_t k = 0; k < 4; ++k) {
        D3DVECTOR v;
        std::memcpy(&v, blocks + kFollowLookAtAt + k * sizeof(D3DVECTOR), sizeof(v));
        if (!IsFiniteVector(v)) {
            std::snprintf(fault, faultSize, "lot camera or follow vector not finite");
            return true;
        }
    }
    return false;
}
