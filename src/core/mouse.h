// The mouse position in client pixels, written by the window procedure and
// read by hit tests on both sides.
#pragma once

#include <cstdint>

extern int32_t g_mouseX;
extern int32_t g_mouseY;

// 1 when left <= g_mouseX <= right and top <= g_mouseY <= bottom, else 0.
int32_t POINT_IN_RECT(int32_t left, int32_t top, int32_t right, int32_t bottom);
