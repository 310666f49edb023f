// What the scene passes keep between frames: the draw list of the last pass
// and the camera as the last pass saw it. The passes themselves are methods
// of the application object (app/game_app.h).
#pragma once

#include <cstdint>

#include "lot/scene_object.h"

// The objects drawn by the last pass, in drawing order (table order).
extern int32_t g_drawList[SCENE_OBJECT_COUNT];
extern int32_t g_drawListCount;
// g_cameraEye and g_cameraLookAt as they were at the last pass.
extern D3DVECTOR g_lastCameraEye;
extern D3DVECTOR g_lastCameraLookAt;

// 1 when the eye or the look-at differs in any component (exactly) from the
// last pass's, which then takes the current ones; else 0.
uint8_t CAMERA_MOVED_SINCE_LAST_PASS();
// When the camera moved: every visible object in use that faces the camera
// is turned towards the eye.
void TURN_BILLBOARDS_TO_CAMERA(uint8_t cameraMoved);
