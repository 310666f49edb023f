// The building map: a screen over the lot listing its buildings.
#pragma once

#include <cstdint>

extern uint8_t g_buildingMapOpen;  // no 3D lot is drawn and F6, F7 are ignored meanwhile

// F8: opens the building map over the lot in the lot mode, or closes it.
void TOGGLE_BUILDING_MAP();
