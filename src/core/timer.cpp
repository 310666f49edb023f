/*
 * Runs a single stopwatch that can be reset, stopped, resumed, stepped and read. CONTROL_TIMER
 * picks the clock on its first call and from then on sends each command to CounterCommand or
 * SecondsCommand, which keep separate fields of the shared g_stopwatch. The base time starts at 0,
 * so TIMER_RESET has to come before TIMER_APP_TIME for a reading that counts from a chosen moment.
 */
#include "core/timer.h"

#include "platform/base/win_base.h"

namespace {

// The watch keeps counter ticks when a performance counter exists, otherwise
// seconds; a stop time of 0 means the watch runs.
struct Stopwatch {
    bool initialised = false;
    bool useCounter = false;
    int64_t ticksPerSecond = 0;
    int64_t baseTicks = 0;
    int64_t stopTicks = 0;
    int64_t lastElapsedTicks = 0;
    double baseSeconds = 0.0;
    double stopSeconds = 0.0;
    double lastElapsedSeconds = 0.0;
};

Stopwatch g_stopwatch;

float CounterCommand(Stopwatch& w, int32_t command) {
    int64_t now;
    // A stopped watch reads its stop time as now, so a repeated stop changes nothing and a reset
    // leaves it stopped.
    if (w.stopTicks != 0 && command != TIMER_START && command != TIMER_ABSOLUTE) {
        now = w.stopTicks;
    } else {
        LARGE_INTEGER counter;
        QueryPerformanceCounter(&counter);
        now = counter.QuadPart;
    }
    const double frequency = static_cast<double>(w.ticksPerSecond);
    switch (command) {
    case TIMER_RESET:
        w.baseTicks = now;
        w.lastElapsedTicks = now;
        return 0.0f;
    case TIMER_START:
        // Moves the base on by the length of the pause. Base 1000, stopped at 1500, resumed at
        // 2500: the base becomes 2000 and the app time is still 500 ticks. Needs a stopped watch,
        // as stopTicks is subtracted.
        w.baseTicks += now - w.stopTicks;
        w.stopTicks = 0;
        w.lastElapsedTicks = now;
        return 0.0f;
    case TIMER_STOP:
        w.stopTicks = now;
        w.lastElapsedTicks = now;
        return 0.0f;
    case TIMER_ADVANCE:
        // Meant for a stopped watch, since a non-zero stop time is what marks it as stopped.
        w.stopTicks += w.ticksPerSecond / 10;
        return 0.0f;
    case TIMER_ABSOLUTE:
        return static_cast<float>(static_cast<double>(now) / frequency);
    case TIMER_APP_TIME:
        return static_cast<float>(static_cast<double>(now - w.baseTicks) / frequency);
    case TIMER_ELAPSED: {
        // Ticks are subtracted as integers before the conversion, so a large counter value costs a
        // short interval no precision.
        const double elapsed = static_cast<double>(now - w.lastElapsedTicks) / frequency;
        w.lastElapsedTicks = now;
        return static_cast<float>(elapsed);
    }
    default:
        return -1.0f;
    }
}

float SecondsCommand(Stopwatch& w, int32_t command) {
    double now;
    if (w.stopSeconds != 0.0 && command != TIMER_START && command != TIMER_ABSOLUTE) {
        now = w.stopSeconds;
    } else {
        now = timeGetTime() * 0.001;
    }
    switch (command) {
    case TIMER_RESET:
        w.baseSeconds = now;
        w.lastElapsedSeconds = now;
        return 0.0f;
    case TIMER_START:
        w.baseSeconds += now - w.stopSeconds;
        w.stopSeconds = 0.0;
        w.lastElapsedSeconds = now;
        return 0.0f;
    case TIMER_STOP:
        // Without the counter the previous-elapsed time stays, so the next
        // elapsed reading still covers the time up to the stop.
        w.stopSeconds = now;
        return 0.0f;
    case TIMER_ADVANCE:
        w.stopSeconds += 0.1;
        return 0.0f;
    case TIMER_ABSOLUTE:
        return static_cast<float>(now);
    case TIMER_APP_TIME:
        return static_cast<float>(now - w.baseSeconds);
    case TIMER_ELAPSED: {
        const double elapsed = now - w.lastElapsedSeconds;
        w.lastElapsedSeconds = now;
        return static_cast<float>(elapsed);
    }
    default:
        return -1.0f;
    }
}

}  // namespace

float CONTROL_TIMER(int32_t command) {
    Stopwatch& w = g_stopwatch;
    if (!w.initialised) {
        LARGE_INTEGER frequency;
        // Requiring a positive frequency also keeps the divisions in CounterCommand from dividing
        // by zero.
        w.useCounter = QueryPerformanceFrequency(&frequency) && frequency.QuadPart > 0;
        w.ticksPerSecond = w.useCounter ? frequency.QuadPart : 0;
        w.initialised = true;
    }
    return w.useCounter ? CounterCommand(w, command) : SecondsCommand(w, command);
}
