// The lot's characters: the player's figure, the staff and the two carts.
#pragma once

#include <cstdint>

// The lot's debug keys F2, F3 and F4 (with dat\debug.dat).
void HANDLE_LOT_DEBUG_KEY(uint32_t virtualKey);

// Starts the walk of the character in slot to walk-graph node (cart-track
// loop for a cart), planned from the node it last reached.
void SEND_CHARACTER_TO_NODE(int32_t slot, int32_t node);
// When a building screen closes over the 3D lot: a character standing at a
// door (a node with one neighbour) walks out to the door's approach node.
void STEP_OUT_OF_BUILDING(int32_t slot);
// Turns a picked building (its screen id) into a walk of the player's
// character to its door.
void WALK_TO_SCREEN_BUILDING(int32_t screen);
