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

int32_t PREVIOUS_WEEK() {
    return WeeksBack(1);
}

int32_t WEEK_BEFORE_LAST() {
    return WeeksBack(2);
}
