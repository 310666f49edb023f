#include "ui/building_map.h"

uint8_t g_buildingMapOpen = 0;

void TOGGLE_BUILDING_MAP() {}
