#include "game/week_clock.h"

uint8_t g_clockRunning = 0;

void UPDATE_WEEK_CLOCK() {}
