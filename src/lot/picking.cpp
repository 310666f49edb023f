#include "lot/picking.h"

int32_t g_visibleStripCount = 0;
int32_t g_stripExtendStart = 0;
int32_t g_stripExtendEnd = 0;

uint8_t g_edgeScrollLeft = 0;
uint8_t g_edgeScrollUp = 0;
uint8_t g_edgeScrollRight = 0;
uint8_t g_edgeScrollDown = 0;

void UPDATE_EDGE_SCROLL() {}

int32_t PICK_BUILDING_AT(int32_t, int32_t) {
    // The lot's buildings are picked once the level's objects carry their screens.
    return 0;
}
