#include "lot/lot_characters.h"

#include "core/lot_records.h"
#include "lot/walk_graph.h"

void HANDLE_LOT_DEBUG_KEY(uint32_t) {}

void SEND_CHARACTER_TO_NODE(int32_t, int32_t) {
    // The walking characters come with the lot's character table.
}

void WALK_TO_SCREEN_BUILDING(int32_t) {
    // The player's walks come with the lot's character table.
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
