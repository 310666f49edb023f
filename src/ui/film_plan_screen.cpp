/*
 * Draws cut-outs of store pictures, moves a single highlight between controls and closes the plan,
 * keeping no state beyond the caller's hoverSlot and the shared globals.
 */
#include "ui/film_plan_screen.h"

#include "core/lot_records.h"
#include "lot/lot_characters.h"
#include "ui/building_map.h"
#include "ui/game_menu.h"
#include "ui/widgets.h"

void LOAD_STORE_CUT(int32_t slot, const StorePicture& picture, float x, float y, int32_t left,
                    int32_t top, int32_t right, int32_t bottom) {
    // Set before the load, because the call itself carries no texture size.
    g_imageWidth = picture.textureWidth;
    g_imageHeight = picture.textureHeight;
    LOAD_SPRITE_IMAGE(slot, x, y, static_cast<float>(right - left),
                      static_cast<float>(bottom - top), picture.file,
                      MAKE_SOURCE_RECT(static_cast<float>(left), static_cast<float>(top),
                                       static_cast<float>(right), static_cast<float>(bottom)),
                      IMAGE_FROM_STORE);
}

void HOVER_PLAN_SLOT(int32_t* hoverSlot, int32_t slot) {
    if (slot != 0) {
        // Going from slot 427 to 433 blackens 427 first; staying on 433 only lights it again.
        if (*hoverSlot != 0 && *hoverSlot != slot) {
            USE_BLACK_TEXT_COLOURS();
            UNHIGHLIGHT_SPRITE(*hoverSlot);
        }
        USE_WHITE_TEXT_BLACK_HOVER_COLOURS();
        HIGHLIGHT_SPRITE(slot);
        *hoverSlot = slot;
    } else if (*hoverSlot != 0) {
        USE_BLACK_TEXT_COLOURS();
        UNHIGHLIGHT_SPRITE(*hoverSlot);
        *hoverSlot = 0;
    }
}

void LEAVE_FILM_PLAN() {
    // Returning here skips RETURN_TO_LOT, which would set the clock running.
    if (g_buildingMapOpen) {
        REOPEN_BUILDING_MAP();
        return;
    }
    RETURN_TO_LOT();
    // RETURN_TO_LOT moves only the flat lot's walker, so the 3D figure needs its own call.
    if (g_lot3dActive != 0) {
        STEP_OUT_OF_BUILDING(LOT_SLOT_PLAYER);
    }
}
