#include "lot/lot_mode.h"

int32_t g_lotViewActive = 0;

void UNLOAD_LOT() {}
