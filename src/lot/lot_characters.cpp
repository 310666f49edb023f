#include "lot/lot_characters.h"

#include <cmath>
#include <cstdlib>

#include "app/game_app.h"
#include "core/geometry.h"
#include "core/screen_state.h"
#include "game/cart_incidents.h"
#include "game/codes.h"
#include "game/film_lists.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "lot/camera.h"
#include "lot/carts.h"
#include "lot/lot_boards.h"
#include "lot/lot_mode.h"
#include "lot/picking.h"
#include "lot/scene_object.h"
#include "lot/walk_graph.h"
#include "lot/x_text_writer.h"
#include "media/mesh_object.h"
#include "media/resource_store.h"
#include "platform/win/win32.h"
#include "ui/modes.h"
#include "ui/screen_widgets.h"
#include "ui/top_bar.h"

// The saved records' bounds are the lot's own tables.
static_assert(WALK_NODE_COUNT == LOT_WALK_NODE_COUNT);
static_assert(CART_TRACK_NODE_COUNT == LOT_CART_TRACK_NODE_COUNT);
static_assert(SCENE_ANIM_SLOT_COUNT == LOT_ANIM_SLOT_COUNT);

const LotCharacterSlot g_lotCharacterSlots[LOT_SLOTS_USED] = {
    {"xdata\\mboss.x", "textures\\mboss.jpg", 1, 19, 10, 0, 1},     // the player
    {"xdata\\zokman.x", "textures\\mscre.jpg", 22, 65, 12, 2, 3},   // screenwriter
    {"xdata\\zokman.x", "textures\\mdire.jpg", 24, 73, 13, 2, 3},   // director
    {"xdata\\zokman.x", "textures\\mdofp.jpg", 48, 109, 5, 2, 3},   // director of photography
    {"xdata\\zokfem.x", "textures\\mcast.jpg", 54, 112, 12, 4, 5},  // rest of cast
    {"xdata\\zokman.x", "textures\\macto.jpg", 50, 115, 5, 2, 3},   // lead actor
    {"xdata\\zokfem.x", "textures\\mactr.jpg", 52, 122, 5, 4, 5},   // lead actress
    {"xdata\\zokfem.x", "textures\\mcost.jpg", 56, 124, 13, 4, 5},  // costume
    {"xdata\\zokman.x", "textures\\mmake.jpg", 58, 131, 5, 2, 3},   // make-up
    {"xdata\\cart.x", "textures\\cart.jpg", 0, 17, 6, LOT_NO_ANIMATION, LOT_NO_ANIMATION},
    {"xdata\\cart.x", "textures\\cart.jpg", 7, 65, 6, LOT_NO_ANIMATION, LOT_NO_ANIMATION},
};

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kNoHeadingYet = 999999.0f;
// The camera's glide per frame unit, and how much faster a fast follow is.
constexpr float kGlideLookAtStep = 3.4f;
constexpr float kGlideEyeStep = 1.7f;
constexpr float kFastFollowFactor = 2.5f;
// A right-click jump costs the game week this much per cell of Manhattan distance.
constexpr float kJumpMsPerCell = 250.0f;
constexpr int32_t kInDevelopmentDoor = 26;  // where the screenwriter and director report
constexpr int32_t kDebugPlayerNode = 36;
constexpr int32_t kSoundstageDoor = 62;

// The loops of the two carts, pushed in this order (each in front), so that
// they are driven the other way round and end at home.
constexpr int32_t kCartLoopPushes[2][7] = {{0, 6, 5, 4, 3, 2, 1}, {7, 13, 12, 11, 10, 9, 8}};

// Picked screens whose building the player simply walks to, with its door.
struct ScreenWalk {
    int32_t screen;
    int32_t node;
};
constexpr ScreenWalk kScreenWalks[] = {
    {SCREEN_CURRENT_POSITION_BUILDING, 0},
    {SCREEN_NEWS_STAND, 2},
    {SCREEN_FINANCE_OFFICE, 6},
    {SCREEN_AWARDS_BUILDING, 4},
    {SCREEN_IN_DEVELOPMENT_OFFICE, 26},
    {SCREEN_DIRECTORS_BUILDING, 24},
    {SCREEN_SCRIPTWRITERS_HUT, 22},
    {SCREEN_PRE_PRODUCTION_BOARD, 46},
    {SCREEN_D_OF_PS_HUT, 48},
    {SCREEN_COSTUME_SHOP, 56},
    {SCREEN_MAKE_UP_SHOP, 58},
    {SCREEN_REST_OF_CAST_HUT, 54},
    {SCREEN_POST_PRODUCTION_OFFICE, 30},
    {SCREEN_EDITORS_HUT, 42},
    {SCREEN_MUSIC_SHELL, 40},
    {SCREEN_SOUND_UNIT, 38},
    {SCREEN_SOUND_FX_ROOM, 36},
    {SCREEN_CGI_UNIT, 32},
    {SCREEN_SPECIAL_FX_HUT, 34},
};
// The shared models: the trailer's two halves, the warehouse's three doors
// (by g_buildingDoor).
constexpr int32_t kTrailerDoors[2] = {50, 52};
constexpr int32_t kWarehouseDoors[3] = {16, 18, 20};
constexpr int32_t kOnReleaseDoor = 14;
constexpr int32_t kTvRightsDoor = 12;

bool IsSlot(int32_t slot) {
    return slot >= 0 && slot < LOT_CHARACTER_COUNT;
}

bool IsCartSlot(int32_t slot) {
    return slot == LOT_SLOT_CART_1 || slot == LOT_SLOT_CART_2;
}

bool IsStaffSlot(int32_t slot) {
    return slot >= LOT_SLOT_SCREENWRITER && slot <= LOT_SLOT_MAKEUP;
}

SceneObject* ObjectAt(int32_t index) {
    if (index < 0 || index >= SCENE_OBJECT_COUNT || g_app.sceneObjects[index].inUse == 0) {
        return nullptr;
    }
    return &g_app.sceneObjects[index];
}

// The figure of a slot in use; an unused slot's object index is left over
// from an earlier lot and names nothing.
SceneObject* ObjectOf(int32_t slot) {
    if (!IsSlot(slot) || g_lotCharacters[slot].inUse == 0) {
        return nullptr;
    }
    return ObjectAt(g_lotCharacters[slot].object);
}

// The cell of a node of the character's own table: the cart track for the
// carts, else the walk graph. False for a node outside it.
bool NodeCell(const LotCharacter& character, int32_t node, int32_t* cellX, int32_t* cellZ) {
    const int32_t count = character.isCart ? CART_TRACK_NODE_COUNT : WALK_NODE_COUNT;
    if (node < 0 || node >= count) {
        return false;
    }
    const WalkNode& n = character.isCart ? g_cartTrack[node] : g_walkGraph[node];
    *cellX = n.cellX;
    *cellZ = n.cellZ;
    return true;
}

D3DVECTOR CellPosition(int32_t cellX, int32_t cellZ, float y) {
    return {static_cast<float>(cellX) * WALK_CELL_SIZE, y,
            static_cast<float>(cellZ) * WALK_CELL_SIZE};
}

// The degree 0..90 of quadrant q whose component (0 x, 2 z) is nearest to
// value; the first of equals wins.
int32_t NearestHeadingDegree(int32_t q, int32_t component, float value) {
    float best = kNoHeadingYet;
    int32_t degree = 0;
    for (int32_t i = 0; i <= 90; ++i) {
        const float difference = std::fabs(g_headingTable[q][i][component] - value);
        if (difference < best) {
            best = difference;
            degree = i;
        }
    }
    return degree;
}

bool CurrentFilmOnRelease() {
    return IS_FILM_INDEX(g_currentFilm) && g_films[g_currentFilm].stage == STAGE_ON_RELEASE;
}

// The door the player walks to for a picked screen, or -1 for none.
int32_t WalkTargetOf(int32_t screen) {
    for (const ScreenWalk& walk : kScreenWalks) {
        if (walk.screen == screen) {
            return walk.node;
        }
    }
    switch (screen) {
    case SCREEN_ACTORS_TRAILER:
        return kTrailerDoors[g_buildingDoor == 0 ? 0 : 1];
    case SCREEN_SOUNDSTAGE:
        return FIND_PROBLEM_FILM() ? kSoundstageDoor : -1;
    case SCREEN_ON_RELEASE_OFFICE:
        return CurrentFilmOnRelease() ? kOnReleaseDoor : -1;
    case SCREEN_US_WAREHOUSE:
        return CurrentFilmOnRelease() && g_buildingDoor >= 0 && g_buildingDoor < 3
                   ? kWarehouseDoors[g_buildingDoor]
                   : -1;
    case SCREEN_TV_RIGHTS_OFFICE:
        return CurrentFilmOnRelease() ? kTvRightsDoor : -1;
    default:
        return -1;
    }
}

// The end of a walk: the character stands; a member of staff disappears;
// the player, at a door, goes into the building.
void EndWalk(int32_t slot) {
    SET_CHARACTER_MOVING(slot, 0);
    HIDE_STAFF_CHARACTER(slot);
    const int32_t node = g_lotCharacters[slot].node;
    if (slot != LOT_SLOT_PLAYER || !IS_WALK_NODE(node)) {
        return;
    }
    const WalkNode& door = g_walkGraph[node];
    if (door.building <= 0 || door.building > LOT_BUILDING_COUNT) {
        return;
    }
    g_lotViewActive = 0;
    g_selectedLotArea = door.region - 1;
    DRAW_LOT_AREA_HIGHLIGHT();
    OPEN_SCREEN(g_buildingScreens[door.building]);
    SHOW_BUILDING_TOOLTIP(0);
}

// One frame of a walking character: the node ahead is reached when this
// frame's step would carry past it (or the leg has no length), else the
// figure steps towards it and turns to face it.
void WalkStep(int32_t slot, SceneObject& object, float step) {
    LotCharacter& c = g_lotCharacters[slot];
    const D3DVECTOR target = CellPosition(c.targetCellX, c.targetCellZ, 0.0f);
    const float distance = POINT_DISTANCE(object.position, target);
    if (distance <= 0.0f || step > distance) {
        c.cellX = c.targetCellX;
        c.cellZ = c.targetCellZ;
        SNAP_CHARACTER_TO_CELL(slot);
        if (c.routeCount < 1) {
            EndWalk(slot);
            return;
        }
        c.node = c.route[0];
        c.routeCount -= 1;
        if (c.routeCount <= 0) {
            EndWalk(slot);
            return;
        }
        for (int32_t k = 0; k < LOT_ROUTE_CAPACITY - 1; ++k) {
            c.route[k] = c.route[k + 1];
        }
        if (!NodeCell(c, c.route[0], &c.targetCellX, &c.targetCellZ)) {
            EndWalk(slot);
        }
        return;
    }
    const float share = step / distance;
    object.position.x += (target.x - object.position.x) * share;
    object.position.y += (target.y - object.position.y) * share;
    object.position.z += (target.z - object.position.z) * share;
    TURN_CHARACTER_TO_TARGET(slot, target.x, target.y, target.z);
    object.rotation.y += LOT_HALF_TURN;
    object.shadowDirty = 1;
    object.shadowOrigin = object.position;
}

// Moves point towards target by at most step: true when it arrived.
bool GlideTowards(D3DVECTOR* point, const D3DVECTOR& target, float step) {
    const float distance = POINT_DISTANCE(*point, target);
    if (distance <= step) {
        *point = target;
        return true;
    }
    const float share = step / distance;
    point->x += (target.x - point->x) * share;
    point->y += (target.y - point->y) * share;
    point->z += (target.z - point->z) * share;
    return false;
}

// The camera keeps the walking player in view, then glides to its targets.
void FollowWithCamera(float factor) {
    const SceneObject* player = ObjectOf(LOT_SLOT_PLAYER);
    if (player != nullptr && g_lotCharacters[LOT_SLOT_PLAYER].moving == 1) {
        g_cameraFollowing = 1;
        g_cameraFastFollow = 0;
        g_followLookAt = player->position;
        PLACE_FOLLOW_EYE();
    }
    if (!g_cameraFollowing) {
        return;
    }
    const float speed = factor * (g_cameraFastFollow ? kFastFollowFactor : 1.0f);
    const bool lookAtThere =
        GlideTowards(&g_cameraLookAt, g_followLookAt, kGlideLookAtStep * speed);
    const bool eyeThere = GlideTowards(&g_cameraEye, g_followEye, kGlideEyeStep * speed);
    if (lookAtThere && eyeThere) {
        g_cameraFollowing = 0;
        g_cameraFastFollow = 0;
    }
}

}  // namespace

void RESET_OBJECT_ANIMATION(int32_t index) {
    SceneObject* object = ObjectAt(index);
    if (object == nullptr) {
        return;
    }
    for (int32_t k = 0; k < SCENE_ANIM_SLOT_COUNT; ++k) {
        object->animFrame[k] = 0;
        object->animNextFrame[k] = (k == 1 || k == 3 || k == 5) ? 1 : 0;
        object->animBlend[k] = 1.0f;
        object->animTime[k] = 0.0f;
    }
    object->renderType = RENDER_MORPH;
    object->animated = 1;
    object->castsShadow = 1;
    // Only the player's figure shows from the start.
    if (GET_OBJECT_USER_VALUE(object, USER_VALUE_CHARACTER_SLOT) != LOT_SLOT_PLAYER) {
        object->visible = 0;
        object->enabled = 0;
    }
}

void PLACE_CHARACTER_AT_HOME(int32_t slot, int32_t index) {
    if (slot < 0 || slot >= LOT_SLOTS_USED) {
        return;
    }
    LotCharacter& c = g_lotCharacters[slot];
    SceneObject* object = ObjectAt(index);
    if (object == nullptr) {
        c.inUse = 0;
        return;
    }
    const LotCharacterSlot& home = g_lotCharacterSlots[slot];
    c.inUse = 1;
    c.object = index;
    c.isCart = IsCartSlot(slot) ? 1 : 0;
    SET_OBJECT_USER_VALUE(object, USER_VALUE_CHARACTER_SLOT, slot);
    c.homeCellX = home.homeCellX;
    c.homeCellZ = home.homeCellZ;
    c.node = home.homeNode;
    c.cellX = home.homeCellX;
    c.cellZ = home.homeCellZ;
    // Standing at home with nothing left to walk from an earlier lot.
    c.targetCellX = home.homeCellX;
    c.targetCellZ = home.homeCellZ;
    c.routeCount = 0;
    SNAP_CHARACTER_TO_CELL(slot);
    SET_CHARACTER_MOVING(slot, 0);
}

void SET_CHARACTER_MOVING(int32_t slot, int32_t moving) {
    if (!IsSlot(slot)) {
        return;
    }
    LotCharacter& c = g_lotCharacters[slot];
    if (c.isCart) {
        c.moving = moving;
        PLACE_CART_PARTS();
        return;
    }
    SceneObject* object = ObjectOf(slot);
    if (object != nullptr && slot < LOT_SLOTS_USED) {
        const LotCharacterSlot& s = g_lotCharacterSlots[slot];
        object->animSlot = moving ? s.walkingAnimation : s.standingAnimation;
    }
    c.moving = moving;
    if (slot == LOT_SLOT_PLAYER && moving == 0) {
        SHOW_BUILDING_TOOLTIP(0);
    }
}

void SNAP_CHARACTER_TO_CELL(int32_t slot) {
    SceneObject* object = ObjectOf(slot);
    if (object == nullptr) {
        return;
    }
    const LotCharacter& c = g_lotCharacters[slot];
    object->position = CellPosition(c.cellX, c.cellZ, object->position.y);
    object->worldValid = 0;
    object->shadowDirty = 1;
    object->shadowOrigin = object->position;
    if (c.isCart) {
        PLACE_CART_PARTS();
    }
}

void PUT_CHARACTER_ON_NODE(int32_t slot, int32_t node) {
    if (!IsSlot(slot)) {
        return;
    }
    LotCharacter& c = g_lotCharacters[slot];
    int32_t cellX = 0;
    int32_t cellZ = 0;
    if (!NodeCell(c, node, &cellX, &cellZ)) {
        return;
    }
    c.cellX = cellX;
    c.cellZ = cellZ;
    c.node = node;
    SNAP_CHARACTER_TO_CELL(slot);
}

void SEND_CHARACTER_TO_NODE(int32_t slot, int32_t destination) {
    if (ObjectOf(slot) == nullptr) {
        return;
    }
    LotCharacter& c = g_lotCharacters[slot];
    if (c.isCart) {
        // A cart drives its whole loop, whatever the destination.
        if (c.moving == 1 || !IsCartSlot(slot)) {
            return;
        }
        for (int32_t node : kCartLoopPushes[slot - LOT_SLOT_CART_1]) {
            PUSH_ROUTE_NODE(slot, node);
        }
        return;
    }
    if (destination == c.node) {
        return;
    }
    // A right click jumps the player to the door's approach node at once; the
    // way saved costs the week its time.
    if (g_inputMessage == WM_RBUTTONDOWN && slot == LOT_SLOT_PLAYER &&
        IS_WALK_NODE(destination + 1)) {
        const int64_t fromX = c.cellX;
        const int64_t fromZ = c.cellZ;
        PUT_CHARACTER_ON_NODE(slot, destination + 1);
        c.moving = 0;
        const int64_t cells = std::llabs(fromX - c.cellX) + std::llabs(fromZ - c.cellZ);
        g_weekCarryMs += kJumpMsPerCell * static_cast<float>(cells);
    }

    // A walking figure replans from the node it last reached, by way of a
    // detour node; an empty plan changes nothing.
    const bool walking = c.moving == 1 && c.routeCount > 0;
    WalkNodeList route;
    if (!PLAN_WALK_ROUTE(c.node, destination, walking, walking ? c.route[0] : c.node, &route) ||
        route.count == 0) {
        return;
    }
    c.routeCount = route.count;
    for (int32_t k = 0; k < route.count; ++k) {
        c.route[k] = route.nodes[k];
    }
    NodeCell(c, c.route[0], &c.targetCellX, &c.targetCellZ);
    SET_CHARACTER_MOVING(slot, 1);
    if (slot == LOT_SLOT_PLAYER && IS_WALK_NODE(destination) &&
        g_walkGraph[destination].building > 0) {
        SHOW_BUILDING_TOOLTIP(g_walkGraph[destination].building);
    }
}

void PUSH_ROUTE_NODE(int32_t slot, int32_t node) {
    if (ObjectOf(slot) == nullptr) {
        return;
    }
    LotCharacter& c = g_lotCharacters[slot];
    int32_t cellX = 0;
    int32_t cellZ = 0;
    // A full route (only a loaded game can hold one) takes no more.
    if (c.routeCount < 0 || c.routeCount >= LOT_ROUTE_CAPACITY ||
        !NodeCell(c, node, &cellX, &cellZ)) {
        return;
    }
    for (int32_t k = c.routeCount; k >= 1; --k) {
        c.route[k] = c.route[k - 1];
    }
    c.route[0] = node;
    c.routeCount += 1;
    c.targetCellX = cellX;
    c.targetCellZ = cellZ;
    SET_CHARACTER_MOVING(slot, 1);
}

void UPDATE_LOT_CHARACTERS() {
    UPDATE_CARTS();
    // A frame of no time (or a factor that is not a number) moves nothing.
    const float factor = g_frameFactor > 0.0f ? g_frameFactor : 0.0f;
    const float step = LOT_WALK_STEP * factor;
    for (int32_t slot = 0; slot < LOT_CHARACTER_COUNT; ++slot) {
        SceneObject* object = ObjectOf(slot);
        if (object != nullptr && g_lotCharacters[slot].moving == 1) {
            WalkStep(slot, *object, step);
        }
    }
    FollowWithCamera(factor);
}

void TURN_CHARACTER_TO_TARGET(int32_t slot, float x, float y, float z) {
    SceneObject* object = ObjectOf(slot);
    if (object == nullptr) {
        return;
    }
    const D3DVECTOR towards = {x - object->position.x, y - object->position.y,
                               z - object->position.z};
    const float length =
        std::sqrt(towards.x * towards.x + towards.y * towards.y + towards.z * towards.z);
    if (!(length > 0.0f)) {
        return;  // at the point already: no direction to face
    }
    const float dx = towards.x / length;
    const float dz = towards.z / length;
    int32_t q = 0;
    if (dx >= 0.0f) {
        q = dz > 0.0f ? 0 : 1;
    } else {
        q = dz <= 0.0f ? 2 : 3;
    }
    const int32_t ix = NearestHeadingDegree(q, 0, dx);
    const int32_t iz = NearestHeadingDegree(q, 2, dz);
    object->rotation.y = static_cast<float>((ix + iz) / 2 + 90 * q) * kDegreesToRadians;
    object->worldValid = 0;
    if (g_lotCharacters[slot].isCart) {
        PLACE_CART_PARTS_FROM_HEADING(slot);
    }
}

void RETURN_STAFF_TO_BUILDING(int32_t slot) {
    if (!IsStaffSlot(slot) || ObjectOf(slot) == nullptr) {
        return;
    }
    LotCharacter& c = g_lotCharacters[slot];
    const LotCharacterSlot& home = g_lotCharacterSlots[slot];
    c.homeCellX = home.homeCellX;
    c.homeCellZ = home.homeCellZ;
    c.node = home.homeNode;
    c.cellX = home.homeCellX;
    c.cellZ = home.homeCellZ;
    SNAP_CHARACTER_TO_CELL(slot);
    ENABLE_SCENE_OBJECT(c.object, 1);
    if (slot == LOT_SLOT_SCREENWRITER || slot == LOT_SLOT_DIRECTOR) {
        SEND_CHARACTER_TO_NODE(slot, kInDevelopmentDoor);
    }
}

void HIDE_STAFF_CHARACTER(int32_t slot) {
    if (slot == LOT_SLOT_PLAYER || IsCartSlot(slot) || ObjectOf(slot) == nullptr ||
        g_lotCharacters[slot].isCart) {
        return;
    }
    ENABLE_SCENE_OBJECT(g_lotCharacters[slot].object, 0);
    if (slot == LOT_SLOT_SCREENWRITER || slot == LOT_SLOT_DIRECTOR) {
        UPDATE_ZONE2_STATUS_MODELS();
    }
}

void STEP_OUT_OF_BUILDING(int32_t slot) {
    if (slot < 0 || slot >= LOT_CHARACTER_COUNT) {
        return;
    }
    const int32_t node = g_lotCharacters[slot].node;
    if (!IS_WALK_NODE(node) || g_walkGraph[node].neighbourCount != 1) {
        return;
    }
    SEND_CHARACTER_TO_NODE(slot, g_walkGraph[node].neighbours[0]);
}

void WALK_TO_SCREEN_BUILDING(int32_t screen) {
    if (screen == CART_FIRST_ID || screen == CART_SECOND_ID) {
        // Every click on a driving cart asks for its incident.
        if (IS_CART_MOVING(screen)) {
            RUN_CART_INCIDENT(screen);
        }
        return;
    }
    const int32_t node = WalkTargetOf(screen);
    if (node >= 0) {
        SEND_CHARACTER_TO_NODE(LOT_SLOT_PLAYER, node);
    }
}

void HANDLE_LOT_DEBUG_KEY(uint32_t virtualKey) {
    switch (virtualKey) {
    case VK_F4:
        RETURN_STAFF_TO_BUILDING(LOT_SLOT_SCREENWRITER);
        break;
    // Kept for completeness: the window procedure passes F2, F3 and F4 only.
    case VK_F6:
        SEND_CHARACTER_TO_NODE(LOT_SLOT_PLAYER, kDebugPlayerNode);
        break;
    case VK_F8:
        SEND_CHARACTER_TO_NODE(LOT_SLOT_DOP, kSoundstageDoor);
        break;
    default:
        break;
    }
}

void FILL_LOT_CHARACTER_SNAPSHOTS() {
    for (int32_t slot = 0; slot < LOT_CHARACTER_COUNT; ++slot) {
        const SceneObject* object = ObjectOf(slot);
        if (object == nullptr) {
            continue;  // an unused slot (or one without its figure) keeps its old snapshot
        }
        LotCharacterSnapshot& s = g_lotCharacterSnapshots[slot];
        s.position = object->position;
        s.yaw = object->rotation.y;
        s.object = g_lotCharacters[slot].object;
        s.animSlot = object->animSlot;
        for (int32_t k = 0; k < LOT_ANIM_SLOT_COUNT; ++k) {
            s.animFrame[k] = object->animFrame[k];
            s.animNextFrame[k] = object->animNextFrame[k];
            s.animBlend[k] = object->animBlend[k];
            s.animTime[k] = object->animTime[k];
        }
        s.characterSlot = GET_OBJECT_USER_VALUE(object, USER_VALUE_CHARACTER_SLOT);
        s.enabled = object->enabled;
        s.padding157[0] = s.padding157[1] = s.padding157[2] = 0;
    }
}

void RESTORE_LOT_CHARACTERS() {
    bool cartRestored = false;
    for (int32_t slot = 0; slot < LOT_CHARACTER_COUNT; ++slot) {
        LotCharacter& c = g_lotCharacters[slot];
        if (c.inUse == 0) {
            continue;
        }
        const LotCharacterSnapshot& s = g_lotCharacterSnapshots[slot];
        int32_t found = 0;
        while (found < SCENE_OBJECT_COUNT &&
               (g_app.sceneObjects[found].inUse == 0 ||
                GET_OBJECT_USER_VALUE(&g_app.sceneObjects[found], USER_VALUE_CHARACTER_SLOT) !=
                    s.characterSlot)) {
            ++found;
        }
        if (found == SCENE_OBJECT_COUNT) {
            continue;  // nothing to take the snapshot: the slot stays as built
        }
        SceneObject& object = g_app.sceneObjects[found];
        object.position = s.position;
        object.rotation.y = s.yaw;
        object.animSlot = s.animSlot;
        for (int32_t k = 0; k < LOT_ANIM_SLOT_COUNT; ++k) {
            object.animFrame[k] = s.animFrame[k];
            object.animNextFrame[k] = s.animNextFrame[k];
            object.animBlend[k] = s.animBlend[k];
            object.animTime[k] = s.animTime[k];
        }
        SET_OBJECT_USER_VALUE(&object, USER_VALUE_CHARACTER_SLOT, s.characterSlot);
        ENABLE_SCENE_OBJECT(found, s.enabled);
        object.worldValid = 0;
        // The shadow goes where the figure now stands.
        object.shadowDirty = 1;
        object.shadowOrigin = object.position;

        const LotCharacter& saved = g_savedLotCharacters[slot];
        c.object = found;
        c.moving = saved.moving;
        c.homeCellX = saved.homeCellX;
        c.homeCellZ = saved.homeCellZ;
        c.cellX = saved.cellX;
        c.cellZ = saved.cellZ;
        c.targetCellX = saved.targetCellX;
        c.targetCellZ = saved.targetCellZ;
        c.node = saved.node;
        c.routeCount = saved.routeCount;
        for (int32_t k = 0; k < LOT_ROUTE_CAPACITY; ++k) {
            c.route[k] = saved.route[k];
        }
        cartRestored = cartRestored || c.isCart != 0;
    }
    // The new wheels and riders join the bodies where the save left them.
    if (cartRestored) {
        PLACE_CART_PARTS();
    }
}

void MIRROR_MESH_U(int32_t resource) {
    CMeshObject* mesh = GET_RESOURCE(resource);
    if (mesh == nullptr || mesh->vertices == nullptr) {
        return;
    }
    for (int32_t i = 0; i < mesh->vertexCount; ++i) {
        mesh->vertices[i].tu = 1.0f - mesh->vertices[i].tu;
    }
}

void MIRROR_AND_SAVE_MESH(const char* fileName) {
    const int32_t resource = FIND_RESOURCE(fileName);
    CMeshObject* mesh = GET_RESOURCE(resource);
    if (mesh == nullptr || mesh->kind != RESOURCE_KIND_MESH || mesh->vertices == nullptr) {
        return;
    }
    MIRROR_MESH_U(resource);
    WRITE_X_TEXT_FILE(fileName, mesh->vertexCount, mesh->vertices, mesh->indexCount, mesh->indices);
}

void MIRROR_NEWS_STAND_MESH() {
    MIRROR_AND_SAVE_MESH("xdata\\z1news.x");
}
