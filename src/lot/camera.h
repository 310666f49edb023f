// The lot camera: orbit, tilt, zoom and follow around the one global camera
// (g_cameraEye, g_cameraLookAt, g_cameraUp, core/lot_records.h).
#pragma once

#include <cstdint>

extern float g_cameraTilt;    // degrees: the eye stands tan(tilt) x distance above the look-at
extern float g_fieldOfView;   // vertical field of view, radians
extern uint32_t g_clearColour;  // ARGB the back buffer is cleared with

// With a mode built, no screen open and neither Shift nor Ctrl held: pans,
// tilts and zooms the camera from the held keys and the edge-scroll flags.
void HANDLE_CAMERA_KEYS();
