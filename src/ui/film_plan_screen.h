// What the In-Development Office and the new-film panel share: they draw on
// the same background from the same store pictures, highlight the control
// under the mouse the same way, and leave a discarded plan for the same
// place.
#pragma once

#include <cstdint>

// A picture of the resource store with its texture's size, which the cut's
// source rectangle is measured against.
struct StorePicture {
    const char* file;
    int32_t textureWidth;
    int32_t textureHeight;
};

// The cut (left, top) .. (right, bottom) of a store picture, drawn at (x, y)
// at its own size.
void LOAD_STORE_CUT(int32_t slot, const StorePicture& picture, float x, float y, int32_t left,
                    int32_t top, int32_t right, int32_t bottom);

// The slot under the mouse (0: none) drawn in the hover colours and the one
// before it given back its black; hoverSlot is the screen's record of it.
void HOVER_PLAN_SLOT(int32_t* hoverSlot, int32_t slot);

// Back to the building map when it is open, else to the lot, where the
// player's figure steps out of the building.
void LEAVE_FILM_PLAN();
