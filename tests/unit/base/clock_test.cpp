/*
 * Checks that the performance counter, the millisecond clocks and Sleep all follow one clock,
 * which tests switch between hand-driven and real time. The fixture goes back to the real clock
 * after each test, so a test that stops the clock cannot leave it stopped for the next.
 */
#include <gtest/gtest.h>

#include "platform/base/win_base.h"

namespace {

class BaseClock : public ::testing::Test {
protected:
    void TearDown() override { PlatUseRealClock(); }

    static int64_t Counter() {
        LARGE_INTEGER count{};
        EXPECT_TRUE(QueryPerformanceCounter(&count));
        return count.QuadPart;
    }
};

TEST_F(BaseClock, ManualClockDrivesEveryCounter) {
    LARGE_INTEGER frequency{};
    ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
    EXPECT_EQ(frequency.QuadPart, 1'000'000'000);

    PlatUseManualClock(5'000'000'000);
    EXPECT_TRUE(PlatManualClockActive());
    EXPECT_EQ(Counter(), 5'000'000'000);
    EXPECT_EQ(timeGetTime(), 5000u);
    EXPECT_EQ(GetTickCount(), 5000u);

    PlatAdvanceManualClock(1'999'999);
    EXPECT_EQ(Counter(), 5'001'999'999);
    EXPECT_EQ(timeGetTime(), 5001u);  // milliseconds truncate
    EXPECT_EQ(PlatNowNanoseconds(), 5'001'999'999u);

    // Sleep moves virtual time and returns at once, however long it asks for.
    Sleep(3'600'000);
    // 5,001,999,999 ns plus 3,600,000 ms, which is 3,600,000,000,000 ns, gives 3,605,001,999,999
    // ns.
    EXPECT_EQ(Counter(), 3'605'001'999'999);
    EXPECT_EQ(GetTickCount(), 3'605'001u);
}

TEST_F(BaseClock, MillisecondClockWrapsAt32Bits) {
    PlatUseManualClock(UINT64_C(0xFFFFFFFF) * 1'000'000);
    EXPECT_EQ(timeGetTime(), 0xFFFFFFFFu);
    PlatAdvanceManualClock(2'000'000);
    // From 0xFFFFFFFF ms, the first added millisecond wraps to 0 and the second gives 1.
    EXPECT_EQ(timeGetTime(), 1u);
    EXPECT_EQ(GetTickCount(), 1u);
    EXPECT_EQ(static_cast<DWORD>(timeGetTime() - 0xFFFFFFFFu), 2u);  // differences survive the wrap
}

TEST_F(BaseClock, RealClockRunsForwardAndSleeps) {
    PlatUseManualClock(42);
    PlatUseRealClock();
    EXPECT_FALSE(PlatManualClockActive());
    const int64_t before = Counter();
    Sleep(2);
    const int64_t after = Counter();
    EXPECT_GE(after - before, 2'000'000);
    PlatAdvanceManualClock(1'000'000'000'000);  // no effect on the real clock
    // Only real elapsed time may show here, not the 1000 seconds asked for above.
    EXPECT_LT(Counter() - after, 1'000'000'000'000);
}

}  // namespace
