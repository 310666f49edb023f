#include "game/week_clock.h"

uint8_t g_clockRunning = 0;
uint32_t g_weekStartTick = 0;
float g_weekCarryMs = 0.0f;

void UPDATE_WEEK_CLOCK() {}
