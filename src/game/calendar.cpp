#include "game/calendar.h"

#include "game/tables.h"

namespace {

// The week `back` weeks before g_week, always 0..51: the result indexes a
// history, so a g_week outside the year (as a bad save could hold) still
// lands inside it.
int32_t WeeksBack(int32_t back) {
    const int32_t week = (g_week - back) % WEEKS_PER_YEAR;
    return week < 0 ? week + WEEKS_PER_YEAR : week;
}

}  // namespace

int32_t ABSOLUTE_WEEK() {
    return SATURATE_INT32((static_cast<int64_t>(g_year) - 1) * WEEKS_PER_YEAR + g_week);
}

int32_t PREVIOUS_WEEK() {
    return WeeksBack(1);
}

int32_t WEEK_BEFORE_LAST() {
    return WeeksBack(2);
}
