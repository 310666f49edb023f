// Picking of buildings, the lot view's culling by strips and the edge scroll,
// with a few small operations on the lot's scene objects and its boards.
#pragma once

#include <cstdint>

#include "lot/scene_object.h"

// The lot's land is baked into strips of 160 units side by side along x.
constexpr int32_t STRIP_COUNT = 28;
constexpr float STRIP_WIDTH = 160.0f;

// 1 = the strip was in the visible window at the last culling.
extern uint8_t g_stripVisible[STRIP_COUNT];
// The first and last strip each slot's placed object spans; computed once
// in the run (g_stripSpansReady 1 after that) and kept.
extern int32_t g_stripSpans[SCENE_OBJECT_COUNT][2];
extern uint8_t g_stripSpansReady;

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

// The part of a shared building model picked last: the warehouse's doors
// 0..2 from -x to +x, or the trailer's halves 0 and 1.
extern int32_t g_buildingDoor;

// Resource slots of the board textures, remembered by board number (-1 not
// looked up yet).
constexpr int32_t BOARD_TEXTURE_SLOT_COUNT = 64;
extern int32_t g_boardTextureSlots[BOARD_TEXTURE_SLOT_COUNT];

// In the lot view, when the camera moved: which land strips and placed
// objects are drawn.
void UPDATE_STRIP_VISIBILITY(uint8_t cameraMoved);

// Sets the four edge-scroll flags from the mouse position.
void UPDATE_EDGE_SCROLL();

// The screen id of the building under the screen point (x, y), or 0; may set
// g_buildingDoor. A point whose ray finds no ground picks nothing.
int32_t PICK_BUILDING_AT(int32_t screenX, int32_t screenY);

// Straightens (rotation y 0) the land tiles textured with grass or pavement.
void RESET_GROUND_TILE_YAW();

// The lot has no hills: places nothing and gives 0.
int32_t PLACE_HILLS();

// Draws a lot board's content into its board texture. The store's textures
// are no render targets, so the device refuses them: the previous target
// and depth surface stay and nothing is drawn.
void RENDER_BOARD_TEXTURE(int32_t board);
// Hides the sprites RENDER_BOARD_TEXTURE draws its texts into.
void HIDE_BOARD_TEXTURE_SPRITES();
