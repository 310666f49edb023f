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

struct AbsoluteWeekCase {
    int32_t year;
    int32_t week;
    int32_t absolute;
};

// A year too large (or too small) for the count stops at the end of the range
// instead of wrapping.
const AbsoluteWeekCase kAbsoluteWeekCases[] = {
    {1, 0, 0},
    {1, 51, 51},
    {2, 0, 52},
    {3, 7, 111},
    {41297763, 0, 2147483624},
    {INT32_MAX, 51, INT32_MAX},
    {INT32_MIN, 0, INT32_MIN},
};

TEST(Calendar, AbsoluteWeekCountsFromTheFirstWeekAndSaturates) {
    const int32_t savedWeek = g_week;
    const int32_t savedYear = g_year;
    for (const AbsoluteWeekCase& c : kAbsoluteWeekCases) {
        g_year = c.year;
        g_week = c.week;
        EXPECT_EQ(ABSOLUTE_WEEK(), c.absolute) << "year " << c.year << " week " << c.week;
    }
    g_week = savedWeek;
    g_year = savedYear;
}

}  // namespace
