// The lot camera: orbit, tilt, zoom and follow around the one global camera
// (g_cameraEye, g_cameraLookAt, g_cameraUp, core/lot_records.h).
//
// The eye stands on one of four sides of the look-at (the heading), at a
// horizontal distance and tan(tilt) x distance above it. Pans move the
// look-at within fixed clamps; zoom steps slide the eye along the view line
// within fixed heights. The area views and the character focus only set the
// follow targets: the lot's character update glides the camera to them.
#pragma once

#include <cstdint>

#include "platform/base/d3d_records.h"

// Sides of the look-at on which the eye stands.
constexpr int32_t CAMERA_HEADING_PLUS_Z = 1;   // looking towards -z
constexpr int32_t CAMERA_HEADING_PLUS_X = 3;   // looking towards -x
constexpr int32_t CAMERA_HEADING_MINUS_Z = 5;  // looking towards +z: the lot's view
constexpr int32_t CAMERA_HEADING_MINUS_X = 7;  // looking towards +x

// PAN_CAMERA's directions.
constexpr int32_t CAMERA_PAN_UP = 0;
constexpr int32_t CAMERA_PAN_DOWN = 1;
constexpr int32_t CAMERA_PAN_FORWARD = 2;  // away from the eye
constexpr int32_t CAMERA_PAN_RIGHT = 3;
constexpr int32_t CAMERA_PAN_BACK = 4;  // towards the eye
constexpr int32_t CAMERA_PAN_LEFT = 5;

// Degrees to radians: the float nearest pi / 180 (0.0174533).
constexpr float CAMERA_DEGREES_TO_RADIANS = 0.017453292f;

extern float g_cameraTilt;      // degrees: the eye stands tan(tilt) x distance above the look-at
extern float g_cameraDistance;  // horizontal distance from the look-at to the eye
extern float g_cameraTargetDistance;  // what ZOOM_CAMERA_TO_DISTANCE steps to
extern int32_t g_cameraHeading;       // a CAMERA_HEADING_* code
extern int32_t g_cameraTurnHeading;   // the heading TURN_CAMERA cycles
extern float g_cameraEyeHeight;       // eye height above the look-at as last computed
extern float g_cameraZoomStep;        // one zoom step along the view line
extern float g_cameraPanStep;         // sideways pan per frame unit
extern float g_cameraDepthPanStep;    // forward, backward and vertical pan per frame unit
extern float g_lookAtMinZ;            // smallest z of the look-at
extern D3DVECTOR g_panReference;      // the look-at before the current key pan
extern float g_fieldOfView;           // vertical field of view, radians
extern uint32_t g_clearColour;        // ARGB the back buffer is cleared with

// Stores the heading, puts the eye on that side of the look-at (any code but
// 3, 5 and 7 as 1) and applies the current tilt.
void SET_CAMERA_HEADING(int32_t heading);
// Puts the eye on the current heading's side (x and z kept for a code other
// than 1, 3, 5, 7) and applies the current tilt.
void PLACE_EYE_FROM_LOOK_AT();
// Raises the eye to tan(degrees) x distance above the look-at: 1, or 0 with
// tilt and eye unchanged when that height would be below 1.
int32_t SET_CAMERA_TILT(float degrees);
// One zoom step in (1) or out (0) along the view line: 1, or 0 with the
// camera unchanged when the eye would leave 133.155..2000 above the look-at.
int32_t ZOOM_CAMERA_STEP(int32_t in);
// Zoom steps towards g_cameraTargetDistance, ending at the first refused one.
void ZOOM_CAMERA_TO_DISTANCE();
void RESET_GROUND_CHECK_LIMIT();
// The next heading of the order 5, 7, 1, 3.
void TURN_CAMERA();
// Moves the look-at (only) in a CAMERA_PAN_* direction seen from the heading,
// then clamps it to the lot.
void PAN_CAMERA(int32_t direction, float amount);
// One pan of look-at and eye for End, Home or an arrow key (35..40), scaled by
// the frame factor; it ends following unless the player's character walks.
void PAN_CAMERA_BY_KEY(int32_t virtualKey);
// Moves the eye by the look-at's move since g_panReference.
void PAN_EYE_WITH_LOOK_AT();
// With a mode built, no screen open and neither Shift nor Ctrl held: pans,
// tilts and zooms the camera from the held keys and the edge-scroll flags.
void HANDLE_CAMERA_KEYS();
// Sets the follow targets to lot area zone 0..5 (fixed views of three areas
// when snap is set) and starts a fast follow; another zone changes nothing.
void SHOW_ZONE_VIEW(int32_t zone, uint8_t snap);
// Sets the follow targets to the cell the character of the slot last reached
// and starts a fast follow.
void FOCUS_CAMERA_ON_CHARACTER(int32_t slot);
// g_followEye from g_followLookAt: on the -z side at 45 degrees, whatever the
// heading and tilt.
void PLACE_FOLLOW_EYE();
// Kept for completeness (nothing calls them): lift the camera so that the
// eye is 15 above the ground; the ground rectangle in view, as x min, z min,
// x max, z max; the ground point under a screen point.
void KEEP_EYE_ABOVE_GROUND();
void VISIBLE_GROUND_AREA(float area[4]);
void SCREEN_TO_GROUND_BY_HEADING(int32_t screenX, int32_t screenY, float* groundX, float* groundZ);

// What both ground searches from a screen point share: the lot's perspective
// projection and the camera's left-handed look-at view are built and set on
// the device; returns the ray through (screenX, screenY) in view space, the
// point normalised by width and height. view may be null.
D3DVECTOR SET_UP_SCREEN_RAY(int32_t screenX, int32_t screenY, float width, float height,
                            D3DMATRIX* view);
