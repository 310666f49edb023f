// The box office and the accounts: once a weekly turn, every film's week of
// costs and takings is worked out, charted, shared with exhibitors and leads,
// and posted into the film's and its company's histories and the company's
// cash. This is the only place where money reaches the companies: every other
// rule books into a film's incomeThisWeek and outgoingsThisWeek, and the
// booking lands at the next turn.
#pragma once

#include <cstdint>

constexpr int32_t CHART_BONUS_POSITIONS = 5;

// The turn's accounts step, with g_week and g_year still on the week that is
// ending. Five passes in order: the films' own week (production costs,
// release set-up, takings, release costs), the chart bonuses, the exhibitors'
// share, the leads' cut and the posting, the companies' week and profit, and
// the totals, news and delays of each film. Draws random numbers for the video
// caps film by film, then for the rival films' delays.
void RUN_BOX_OFFICE();

// The chart bonus in dollars of a film at chart position 1..5 of the US (us
// non-zero) or international chart: a sum per screen by position, scaled by
// the critics' score squared, last week's awareness and the grade. 0 for
// another position or a film outside the table.
int32_t CHART_BONUS(int32_t film, int32_t position, uint8_t us);

// The company's incomeSum - outgoingsSum. Where the difference does not fit
// in 64 bits: -2,000,000,000 when income is the smaller, 2,100,000,000 when it
// is the larger. 0 for a company outside the table.
int64_t COMPANY_YEAR_RESULT(int32_t company);
