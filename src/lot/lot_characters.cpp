#include "lot/lot_characters.h"

void HANDLE_LOT_DEBUG_KEY(uint32_t) {}
