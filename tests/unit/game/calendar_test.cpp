#include <gtest/gtest.h>

#include "game/calendar.h"
#include "game/tables.h"

namespace {

struct WeekCase {
    int32_t week;
    int32_t previous;
    int32_t beforeLast;
};

// Weeks form a ring of 52; a week outside the year (only a damaged save holds
// one) still gives an index inside the 52-week histories.
const WeekCase kWeekCases[] = {
    {0, 51, 50}, {1, 0, 51}, {2, 1, 0}, {13, 12, 11}, {51, 50, 49},
    {52, 51, 50}, {-1, 50, 49}, {200, 43, 42},
};

TEST(Calendar, PreviousWeeksWrapOnTheRingOf52) {
    const int32_t saved = g_week;
    for (const WeekCase& c : kWeekCases) {
        g_week = c.week;
        EXPECT_EQ(PREVIOUS_WEEK(), c.previous) << "week " << c.week;
        EXPECT_EQ(WEEK_BEFORE_LAST(), c.beforeLast) << "week " << c.week;
    }
    g_week = saved;
}

}  // namespace
