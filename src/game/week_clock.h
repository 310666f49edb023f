// The week clock: one game week is 600,000 ms of play; when a week is over
// the clock runs the weekly turn.
#pragma once

#include <cstdint>

// The clock runs only while set: the lot's set-up and the way back to the lot
// set it, the menus clear it.
extern uint8_t g_clockRunning;

// The tick count (GetTickCount) at which the current week began; the week's
// elapsed time is the signed difference from it plus g_weekCarryMs.
extern uint32_t g_weekStartTick;
// Milliseconds other parts add to the week's elapsed time (walking, jumps
// from the building map); 0 at each week change.
extern float g_weekCarryMs;

// One step per frame while g_clockRunning is set.
void UPDATE_WEEK_CLOCK();
