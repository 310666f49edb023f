// The program-wide map of the 2000 screen sprite slots. Slots 0..199 are the
// mode layer (released only by a mode switch), 200..1998 the screen layer
// (released when a screen closes); slot 1999 is not used. Each screen numbers
// its own sprites freely inside the screen layer, since only one screen is
// open at a time, but keeps clear of the shared slots named here: every
// screen's slot constants carry a static_assert of SLOT_FREE_FOR_SCREEN or
// SLOT_RANGE_FREE_FOR_SCREEN.
#pragma once

#include <cstdint>

#include "core/screen_state.h"  // SLOT_HUD_CASH, SLOT_HUD_DATE, SLOT_CLOCK_FACE, SLOT_AWARDS_PAGE_BUTTON

// ---- Layers ------------------------------------------------------------------
constexpr int32_t SLOT_MODE_LAYER_FIRST = 0;
constexpr int32_t SLOT_MODE_LAYER_LAST = 199;
constexpr int32_t SLOT_SCREEN_LAYER_FIRST = 200;
constexpr int32_t SLOT_SCREEN_LAYER_LAST = 1998;

// ---- Shared slots of the mode layer -----------------------------------------------
constexpr int32_t SLOT_TOOLTIP = 155;             // the building-name line at the bottom left
constexpr int32_t SLOT_LOT_AREA_HIGHLIGHT = 162;  // the selected lot area's icon in the top bar

// ---- Shared slots of the screen layer ---------------------------------------------
constexpr int32_t SLOT_BACKGROUND = 200;      // the 800x600 background of a screen or page
constexpr int32_t SLOT_BACK_BUTTON = 299;     // 80x26 at x 210, y 565
constexpr int32_t SLOT_REPORT_NEXT = 1770;    // weekly report tour: next
constexpr int32_t SLOT_REPORT_BACK = 1771;    // weekly report tour: back
constexpr int32_t SLOT_CONFIRM_FIRST = 1960;  // the confirm dialog
constexpr int32_t SLOT_CONFIRM_LAST = 1969;
constexpr int32_t SLOT_HINT_FIRST = 1970;  // the hint pop-up
constexpr int32_t SLOT_HINT_LAST = 1988;
constexpr int32_t SLOT_TEXT_FIELD = 1993;  // the text entry field
constexpr int32_t SLOT_TEXT_CARET = 1994;  // and its caret

// True when a screen may use the slot for a sprite of its own: inside the
// screen layer, above the background, and none of the shared slots above.
constexpr bool SLOT_FREE_FOR_SCREEN(int32_t slot) {
    if (slot <= SLOT_BACKGROUND || slot > SLOT_SCREEN_LAYER_LAST) {
        return false;
    }
    if (slot == SLOT_BACK_BUTTON || slot == SLOT_REPORT_NEXT || slot == SLOT_REPORT_BACK) {
        return false;
    }
    if (slot >= SLOT_CONFIRM_FIRST && slot <= SLOT_HINT_LAST) {
        return false;
    }
    return slot != SLOT_TEXT_FIELD && slot != SLOT_TEXT_CARET;
}

// SLOT_FREE_FOR_SCREEN for every slot of first..last.
constexpr bool SLOT_RANGE_FREE_FOR_SCREEN(int32_t first, int32_t last) {
    for (int32_t slot = first; slot <= last; ++slot) {
        if (!SLOT_FREE_FOR_SCREEN(slot)) {
            return false;
        }
    }
    return first <= last;
}
