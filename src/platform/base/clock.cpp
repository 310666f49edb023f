// The one time source behind the performance counter and the millisecond
// clocks: CLOCK_MONOTONIC, or a manual clock that only tests move.
#include <sched.h>
#include <time.h>

#include <atomic>
#include <cerrno>

#include "platform/base/win_base.h"

namespace {

constexpr uint64_t kNanosecondsPerMillisecond = 1'000'000;
constexpr int64_t kCounterFrequency = 1'000'000'000;

std::atomic<bool> g_manualClock{false};
std::atomic<uint64_t> g_manualNanoseconds{0};

uint64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<uint64_t>(now.tv_nsec);
}

}  // namespace

uint64_t PlatNowNanoseconds() {
    return g_manualClock.load() ? g_manualNanoseconds.load() : MonotonicNanoseconds();
}

void PlatUseManualClock(uint64_t startNanoseconds) {
    g_manualNanoseconds.store(startNanoseconds);
    g_manualClock.store(true);
}

void PlatAdvanceManualClock(uint64_t nanoseconds) {
    if (g_manualClock.load()) {
        g_manualNanoseconds.fetch_add(nanoseconds);
    }
}

void PlatUseRealClock() {
    g_manualClock.store(false);
}

bool PlatManualClockActive() {
    return g_manualClock.load();
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
    if (frequency == nullptr) {
        return FALSE;
    }
    frequency->QuadPart = kCounterFrequency;
    return TRUE;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
    if (count == nullptr) {
        return FALSE;
    }
    count->QuadPart = static_cast<int64_t>(PlatNowNanoseconds());
    return TRUE;
}

DWORD timeGetTime() {
    // Truncated to 32 bits, so the count wraps as on Windows.
    return static_cast<DWORD>(PlatNowNanoseconds() / kNanosecondsPerMillisecond);
}

DWORD GetTickCount() {
    return timeGetTime();
}

void Sleep(DWORD milliseconds) {
    if (g_manualClock.load()) {
        PlatAdvanceManualClock(milliseconds * kNanosecondsPerMillisecond);
        return;
    }
    if (milliseconds == 0) {
        // As on Windows: give up the rest of the time slice.
        sched_yield();
        return;
    }
    timespec remaining{static_cast<time_t>(milliseconds / 1000),
                       static_cast<long>(milliseconds % 1000) * 1'000'000};
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}
