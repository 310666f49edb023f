// The ranking of films by one of some thirty figures, for the league table,
// the charts, the release screens and the weekly turn: one shared buffer of
// film indices, filled by a scan and sorted largest figure first.
#pragma once

#include <cstdint>

#include "game/codes.h"

// Sort keys: the league table's column headers (512..517) and the figures
// the release screens and the charts rank by.
constexpr int32_t RANK_BY_YEAR = 512;
constexpr int32_t RANK_BY_OUTGOINGS = 514;
constexpr int32_t RANK_BY_REVENUE = 515;
constexpr int32_t RANK_BY_PROFIT = 516;
constexpr int32_t RANK_BY_AWARDS = 517;
constexpr int32_t RANK_BY_US_LAST_WEEK = 600;
constexpr int32_t RANK_BY_INT_LAST_WEEK = 601;
constexpr int32_t RANK_BY_VIDEO_LAST_WEEK = 602;
constexpr int32_t RANK_BY_US_WEEK = 603;
constexpr int32_t RANK_BY_INT_WEEK = 604;
constexpr int32_t RANK_BY_VIDEO_WEEK = 605;
constexpr int32_t RANK_BY_US_RELEASE = 676;
constexpr int32_t RANK_BY_INT_RELEASE = 677;
constexpr int32_t RANK_BY_VIDEO_RELEASE = 678;
constexpr int32_t RANK_BY_US_SCREENS = 679;
constexpr int32_t RANK_BY_INT_SCREENS = 680;
constexpr int32_t RANK_BY_VIDEO_ORDER = 681;
constexpr int32_t RANK_BY_US_TOTAL = 685;
constexpr int32_t RANK_BY_INT_TOTAL = 686;
constexpr int32_t RANK_BY_VIDEO_TOTAL = 687;
constexpr int32_t RANK_BY_US_OPENING = 688;
constexpr int32_t RANK_BY_INT_OPENING = 689;
constexpr int32_t RANK_BY_VIDEO_OPENING = 690;

// Film indices in ranking order; the entries after the last hold
// FILM_LIST_END.
extern int32_t g_filmRanking[FILM_COUNT];

// The league table's last chosen column, RANK_BY_REVENUE at start; the weekly
// turn ranks the films on release by it.
extern int32_t g_rankingSortKey;

// Sets every entry to FILM_LIST_END, then lists in index order the films of
// the owner (INDEX_NONE: any owner) in the stage; returns their number.
int32_t BUILD_FILM_RANKING(int32_t owner, int32_t stage);

// Sorts the entries before the first FILM_LIST_END by the key's figure,
// largest first; films with equal figures keep their order. A key that is
// not a RANK_BY_* code leaves the order as it is.
void SORT_FILM_RANKING(int32_t key);
