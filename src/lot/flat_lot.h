// The flat 2D lot: the game variant in which the building map stands in for
// the 3D lot, with the walker records of its figures (core/lot_records.h),
// and two small helpers of the lot view's input.
#pragma once

#include <cstdint>

// True when g_mouseX lies in left..right and g_mouseY in top..bottom, bounds
// included.
bool IS_MOUSE_IN_RECT(int32_t left, int32_t right, int32_t top, int32_t bottom);
// The player's films past stage 0.
int32_t COUNT_PLAYER_FILMS();

// Places the staff figures for the current film (when it changes, and from
// the In-development Office and the new-film panel).
void PLACE_2D_STAFF();
// Sends the staff figure of the screen just closed (g_screen) to its place.
void CUE_2D_STAFF_FOR_SCREEN();
// Hides the figures and their markers.
void HIDE_LOT_2D_SPRITES();
// Puts the player's figure at the stop of the selected lot area (waypoint 0
// for the front buildings).
void PLACE_2D_PLAYER_IN_AREA();
