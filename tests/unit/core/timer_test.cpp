/*
 * Drives the stopwatch behind CONTROL_TIMER on a manual clock, so the readings do not depend on
 * how fast the test runs. Two readings are followed side by side: application time since the last
 * reset, and elapsed time since the previous reading. Stopped time counts in neither.
 */
#include <gtest/gtest.h>

#include "core/timer.h"
#include "platform/base/win_base.h"

namespace {

constexpr uint64_t kSecond = 1'000'000'000;

// Every case starts from a running watch whose base and previous reading are
// now, on the platform's manual clock.
class CoreTimer : public ::testing::Test {
protected:
    void SetUp() override {
        // Starting at 100 seconds rather than zero sets the absolute reading apart from the
        // application time.
        PlatUseManualClock(100 * kSecond);
        CONTROL_TIMER(TIMER_START);
        CONTROL_TIMER(TIMER_RESET);
    }
    // The manual clock stays in force beyond the fixture, so it is switched back here.
    void TearDown() override { PlatUseRealClock(); }
    static void Advance(double seconds) {
        PlatAdvanceManualClock(static_cast<uint64_t>(seconds * kSecond));
    }
};

TEST_F(CoreTimer, StoppedIntervalIsNotCounted) {
    Advance(1.0);
    EXPECT_NEAR(CONTROL_TIMER(TIMER_APP_TIME), 1.0f, 1e-6);
    EXPECT_EQ(CONTROL_TIMER(TIMER_STOP), 0.0f);
    Advance(5.0);
    EXPECT_NEAR(CONTROL_TIMER(TIMER_APP_TIME), 1.0f, 1e-6);
    EXPECT_EQ(CONTROL_TIMER(TIMER_ELAPSED), 0.0f);  // the stop took the reading
    EXPECT_EQ(CONTROL_TIMER(TIMER_START), 0.0f);
    Advance(0.5);
    EXPECT_NEAR(CONTROL_TIMER(TIMER_APP_TIME), 1.5f, 1e-6);
    // The half second since the restart is counted, and the five stopped seconds before it are
    // not.
    EXPECT_NEAR(CONTROL_TIMER(TIMER_ELAPSED), 0.5f, 1e-6);
}

TEST_F(CoreTimer, ElapsedTwiceGivesZeroTheSecondTime) {
    Advance(0.25);
    EXPECT_NEAR(CONTROL_TIMER(TIMER_ELAPSED), 0.25f, 1e-6);
    EXPECT_EQ(CONTROL_TIMER(TIMER_ELAPSED), 0.0f);
    CONTROL_TIMER(TIMER_STOP);
    Advance(3.0);
    EXPECT_EQ(CONTROL_TIMER(TIMER_ELAPSED), 0.0f);
    EXPECT_EQ(CONTROL_TIMER(TIMER_ELAPSED), 0.0f);
}

TEST_F(CoreTimer, AdvanceMovesAStoppedWatchOnATenth) {
    Advance(2.0);
    CONTROL_TIMER(TIMER_STOP);
    EXPECT_EQ(CONTROL_TIMER(TIMER_ADVANCE), 0.0f);
    EXPECT_NEAR(CONTROL_TIMER(TIMER_APP_TIME), 2.1f, 1e-6);
    // The stop already took the 2.0 seconds as a reading, so the advance's tenth is what remains.
    EXPECT_NEAR(CONTROL_TIMER(TIMER_ELAPSED), 0.1f, 1e-6);
    CONTROL_TIMER(TIMER_ADVANCE);
    CONTROL_TIMER(TIMER_ADVANCE);
    EXPECT_NEAR(CONTROL_TIMER(TIMER_APP_TIME), 2.3f, 1e-6);
    EXPECT_NEAR(CONTROL_TIMER(TIMER_ELAPSED), 0.2f, 1e-6);
}

TEST_F(CoreTimer, AbsoluteReadsTheClockEvenWhileStopped) {
    CONTROL_TIMER(TIMER_STOP);
    Advance(4.0);
    // Floats near 104 lie about 7.6e-6 apart, so the 1e-6 used elsewhere would demand an exact
    // match.
    EXPECT_NEAR(CONTROL_TIMER(TIMER_ABSOLUTE), 104.0f, 1e-4);
    EXPECT_EQ(CONTROL_TIMER(TIMER_APP_TIME), 0.0f);
}

TEST_F(CoreTimer, ResetRestartsTheApplicationTime) {
    Advance(7.0);
    EXPECT_EQ(CONTROL_TIMER(TIMER_RESET), 0.0f);
    Advance(0.75);
    EXPECT_NEAR(CONTROL_TIMER(TIMER_APP_TIME), 0.75f, 1e-6);
    // The reset moves the previous reading as well; otherwise this would give 7.75.
    EXPECT_NEAR(CONTROL_TIMER(TIMER_ELAPSED), 0.75f, 1e-6);
}

TEST_F(CoreTimer, UnknownCommandGivesMinusOne) {
    EXPECT_EQ(CONTROL_TIMER(7), -1.0f);
    EXPECT_EQ(CONTROL_TIMER(-1), -1.0f);
}

}  // namespace
