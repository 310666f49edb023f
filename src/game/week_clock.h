// The week clock: one game week is 600,000 ms of play; when a week is over
// the clock runs the weekly turn.
#pragma once

#include <cstdint>

// The clock runs only while set: the lot's set-up and the way back to the lot
// set it, the menus clear it.
extern uint8_t g_clockRunning;

// One step per frame while g_clockRunning is set.
void UPDATE_WEEK_CLOCK();
