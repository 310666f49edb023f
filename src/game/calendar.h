// The weeks around the current one on the ring of 52, for indexing the 52-week
// histories of films and companies.
#pragma once

#include <cstdint>

// Weeks since the start of the game: (g_year - 1) x 52 + g_week, held at the
// int32_t range for a year too large for it (as a bad save could hold).
int32_t ABSOLUTE_WEEK();

// g_week - 1, or 51 in week 0.
int32_t PREVIOUS_WEEK();

// g_week - 2 on the same ring: 50 in week 0, 51 in week 1.
int32_t WEEK_BEFORE_LAST();
