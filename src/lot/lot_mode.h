// The lot mode and the lot's set-up and unloading.
#pragma once

#include <cstdint>

#include "core/lot_records.h"  // g_lot3dActive, g_gameVariant

extern int32_t g_lotViewActive;  // the lot view takes mouse and key input

// Resource slots of the seven clock faces interface\d1.jpg .. d7.jpg; the
// lot's set-up fills them, 1000 (no resource) until then.
constexpr int32_t CLOCK_FACE_PICTURE_COUNT = 7;
extern int32_t g_clockFaceTextures[CLOCK_FACE_PICTURE_COUNT];

// When the lot's meshes are loaded: frees the animations and the resources
// and marks the lot unloaded; nothing otherwise.
void UNLOAD_LOT();

// The clock face 0..6 on the clock sprite (SLOT_CLOCK_FACE): its picture
// shows that face's resource; a face not yet loaded (or out of range) leaves
// the picture as it is.
void SHOW_LOT_CLOCK_FACE(int32_t face);
