#include "lot/lot_mode.h"

uint8_t g_lot3dActive = 1;
int32_t g_gameVariant = 0;
int32_t g_lotViewActive = 0;

void UNLOAD_LOT() {}
