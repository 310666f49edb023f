#include "lot/lot_mode.h"

#include "core/screen_state.h"
#include "ui/widgets.h"

int32_t g_lotViewActive = 0;
int32_t g_clockFaceTextures[CLOCK_FACE_PICTURE_COUNT] = {1000, 1000, 1000, 1000,
                                                         1000, 1000, 1000};

void UNLOAD_LOT() {}

void SHOW_LOT_CLOCK_FACE(int32_t face) {
    if (face < 0 || face >= CLOCK_FACE_PICTURE_COUNT) {
        return;
    }
    SET_SPRITE_RESOURCE(SLOT_CLOCK_FACE, g_clockFaceTextures[face]);
}
