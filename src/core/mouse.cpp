#include "core/mouse.h"

int32_t g_mouseX = 0;
int32_t g_mouseY = 0;

int32_t POINT_IN_RECT(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return (left <= g_mouseX && g_mouseX <= right && top <= g_mouseY && g_mouseY <= bottom) ? 1 : 0;
}
