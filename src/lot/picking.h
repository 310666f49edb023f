// Picking of buildings, the lot view's culling by strips and the edge scroll.
#pragma once

#include <cstdint>

// The last result of the culling by strips (shown in the statistics line):
// the last visible strip minus the first, and the strips added on the low-x
// and on the high-x side along the view direction.
extern int32_t g_visibleStripCount;
extern int32_t g_stripExtendStart;
extern int32_t g_stripExtendEnd;

// 1 while the mouse is at that edge of the screen; the held-key camera
// control pans while one is set.
extern uint8_t g_edgeScrollLeft;
extern uint8_t g_edgeScrollUp;
extern uint8_t g_edgeScrollRight;
extern uint8_t g_edgeScrollDown;

// Sets the four edge-scroll flags from the mouse position.
void UPDATE_EDGE_SCROLL();

// The screen id of the building under the screen point (x, y), or 0.
int32_t PICK_BUILDING_AT(int32_t screenX, int32_t screenY);
