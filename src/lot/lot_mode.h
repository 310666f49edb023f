// The lot mode and the lot's set-up and unloading.
#pragma once

#include <cstdint>

extern uint8_t g_lot3dActive;  // the 3D lot is drawn and its characters are in use
extern int32_t g_gameVariant;  // 0 the 3D lot, 1 the flat 2D lot
extern int32_t g_lotViewActive;  // the lot view takes mouse and key input

// When the lot's meshes are loaded: frees the animations and the resources
// and marks the lot unloaded; nothing otherwise.
void UNLOAD_LOT();
