#include "lot/flat_lot.h"

#include "core/mouse.h"
#include "game/film_lists.h"

bool IS_MOUSE_IN_RECT(int32_t left, int32_t right, int32_t top, int32_t bottom) {
    return POINT_IN_RECT(left, top, right, bottom) != 0;
}

int32_t COUNT_PLAYER_FILMS() {
    return LIST_ACTIVE_FILMS(0);
}

// The figures' records, paths and cues come with the flat lot itself.
void PLACE_2D_STAFF() {}

void CUE_2D_STAFF_FOR_SCREEN() {}

void HIDE_LOT_2D_SPRITES() {}

void PLACE_2D_PLAYER_IN_AREA() {}
