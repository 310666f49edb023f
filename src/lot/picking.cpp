#include "lot/picking.h"

int32_t g_visibleStripCount = 0;
int32_t g_stripExtendStart = 0;
int32_t g_stripExtendEnd = 0;

void UPDATE_EDGE_SCROLL() {}
