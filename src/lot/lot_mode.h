// The lot mode and the lot's set-up and unloading.
#pragma once

#include <cstdint>

#include "core/lot_records.h"  // g_lot3dActive, g_gameVariant

extern int32_t g_lotViewActive;  // the lot view takes mouse and key input

// When the lot's meshes are loaded: frees the animations and the resources
// and marks the lot unloaded; nothing otherwise.
void UNLOAD_LOT();
