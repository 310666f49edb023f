// The one stopwatch behind all frame timing, over the platform's performance
// counter (or the millisecond clock when there is none). Tests drive it with
// the platform's manual clock.
#pragma once

#include <cstdint>

constexpr int32_t TIMER_RESET = 0;     // base and previous-elapsed time = now
constexpr int32_t TIMER_START = 1;     // resume: the stopped interval is not counted
constexpr int32_t TIMER_STOP = 2;      // freeze the readings at now
constexpr int32_t TIMER_ADVANCE = 3;   // move a stopped watch on by 0.1 s
constexpr int32_t TIMER_ABSOLUTE = 4;  // now, in seconds
constexpr int32_t TIMER_APP_TIME = 5;  // now - base time, in seconds
constexpr int32_t TIMER_ELAPSED = 6;   // seconds since the previous elapsed reading

// Seconds for the reading commands, 0 for the others, -1 for an unknown command.
float CONTROL_TIMER(int32_t command);
