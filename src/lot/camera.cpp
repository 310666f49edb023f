#include "lot/camera.h"

float g_cameraTilt = -180.0f;
float g_fieldOfView = 0.75f;
uint32_t g_clearColour = 0;

void HANDLE_CAMERA_KEYS() {}
