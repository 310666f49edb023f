// The lot's characters: the player's figure, the staff and the two carts.
//
// Eleven figures live in the fixed table g_lotCharacters (core/lot_records.h):
// each slot owns one scene object and walks it in straight legs from node to
// node of the walk graph (the cart track for the carts). The player walks to
// the building clicked and opens its screen at the door, with the camera
// gliding after; the staff appear at their building when hired, walk where
// the film needs them and are hidden at the end of the walk; the carts drive
// their loops (lot/carts.h). A character's object carries its slot in
// SceneObject.userValues[USER_VALUE_CHARACTER_SLOT].
#pragma once

#include <cstdint>

#include "core/lot_records.h"

// The character slots in use (20 in the table, 0..10 used).
constexpr int32_t LOT_SLOT_PLAYER = 0;
constexpr int32_t LOT_SLOT_SCREENWRITER = 1;
constexpr int32_t LOT_SLOT_DIRECTOR = 2;
constexpr int32_t LOT_SLOT_DOP = 3;
constexpr int32_t LOT_SLOT_CASTING = 4;  // rest of cast
constexpr int32_t LOT_SLOT_ACTOR = 5;
constexpr int32_t LOT_SLOT_ACTRESS = 6;
constexpr int32_t LOT_SLOT_COSTUME = 7;
constexpr int32_t LOT_SLOT_MAKEUP = 8;
constexpr int32_t LOT_SLOT_CART_1 = 9;
constexpr int32_t LOT_SLOT_CART_2 = 10;
constexpr int32_t LOT_SLOTS_USED = 11;
static_assert(LOT_SLOT_CART_1 == LOT_FIRST_CART_SLOT && LOT_SLOTS_USED == LOT_RESTORED_SLOTS);

// Every figure's uniform scale on the lot.
constexpr float LOT_CHARACTER_SCALE = 0.83f;
// Units walked per frame unit (42.5 units a second at 25 frames a second).
constexpr float LOT_WALK_STEP = 1.7f;
// The models face backwards: half a turn is added to the heading.
constexpr float LOT_HALF_TURN = 3.1415927f;
// No animation (the carts).
constexpr int32_t LOT_NO_ANIMATION = -1;

// One slot's figure and home: its model and texture, its home node (walk
// graph, or cart track for the carts) and home cell, and the animation slots
// it stands and walks with.
struct LotCharacterSlot {
    const char* model;
    const char* texture;
    int32_t homeNode;
    int32_t homeCellX;
    int32_t homeCellZ;
    int32_t standingAnimation;
    int32_t walkingAnimation;
};
extern const LotCharacterSlot g_lotCharacterSlots[LOT_SLOTS_USED];

// Prepares a character object for vertex animation: every animation slot at
// frame 0 with blend 1 (the walking slots 1, 3 and 5 blending towards frame 1,
// the others towards frame 0), drawn with the morph shader, animated and
// casting a shadow. Any object but the player's (characterSlot 0) is made
// invisible and disabled. An index outside the table changes nothing.
void RESET_OBJECT_ANIMATION(int32_t object);

// The slot takes the object (an index outside 0..1249, a model missing from
// the store, leaves the slot unused) and stands it at home, standing still.
void PLACE_CHARACTER_AT_HOME(int32_t slot, int32_t object);
// Carts store the flag and place their parts; the others take their walking
// or standing animation, and the player's stop clears the building tooltip.
void SET_CHARACTER_MOVING(int32_t slot, int32_t moving);
// The object onto the slot's cell (y kept), its shadow marked for rebuilding.
void SNAP_CHARACTER_TO_CELL(int32_t slot);
// The slot's cell and node become the node's (cart track for carts), then
// as SNAP_CHARACTER_TO_CELL. A node outside its table changes nothing.
void PUT_CHARACTER_ON_NODE(int32_t slot, int32_t node);

// Starts the walk of the character in slot to walk-graph node (cart-track
// loop for a cart), planned from the node it last reached.
void SEND_CHARACTER_TO_NODE(int32_t slot, int32_t node);
// Puts node at the front of the slot's route, so that it is walked to first,
// and sets the character moving. Nothing on a full route.
void PUSH_ROUTE_NODE(int32_t slot, int32_t node);
// Once per lot frame: the carts' trips, every walking character's step and
// the camera's glide after the player.
void UPDATE_LOT_CHARACTERS();
// The object's yaw towards the point, by the heading table (a cart places its
// parts from that heading).
void TURN_CHARACTER_TO_TARGET(int32_t slot, float x, float y, float z);

// A hired member of staff (slots 1..8) appears at home; the screenwriter and
// the director then walk to the In-Development Office.
void RETURN_STAFF_TO_BUILDING(int32_t slot);
// A member of staff disappears at the end of its walk; the screenwriter's and
// the director's end shows on the development area's status models.
void HIDE_STAFF_CHARACTER(int32_t slot);

// When a building screen closes over the 3D lot: a character standing at a
// door (a node with one neighbour) walks out to the door's approach node.
void STEP_OUT_OF_BUILDING(int32_t slot);
// Turns a picked building (its screen id) into a walk of the player's
// character to its door; a picked cart that drives raises its incident.
void WALK_TO_SCREEN_BUILDING(int32_t screen);

// The lot's debug keys F2, F3 and F4 (with dat\debug.dat); F6 and F8 are
// mapped too, though the window procedure never passes them.
void HANDLE_LOT_DEBUG_KEY(uint32_t virtualKey);

// The snapshot of every character in use from its scene object (installed
// in g_fillLotSnapshots, core/save_state.h, at start).
void FILL_LOT_CHARACTER_SNAPSHOTS();
// After a saved game's lot is built: each character in use takes back its
// object's saved state and its walk from g_savedLotCharacters.
void RESTORE_LOT_CHARACTERS();

// Development routines, not called by the game: mirror a mesh of the store
// along u (u becomes 1 - u) and write it back to its file as text .x.
void MIRROR_MESH_U(int32_t resource);
void MIRROR_AND_SAVE_MESH(const char* fileName);
// Their one use: the news stand's sign, xdata\z1news.x.
void MIRROR_NEWS_STAND_MESH();
