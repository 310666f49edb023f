// The release tables: weekly production costs by setting and option, the
// release class of a spend, the reference screens of a release, awareness from
// marketing money and from the age of a release, the share of the base
// takings each awareness level brings, decay curves, seasons, the video base
// value and the TV rights value. All constant data and pure functions; only
// SCREENS_FOR_WEEK may draw a random number.
//
// Every lookup by release class, setting or option answers a neutral value
// for an index outside its table (INDEX_NONE among them) rather than reading
// past it, and weeks since a release below 0 count as 0.
#pragma once

#include <cstdint>

#include "game/codes.h"

constexpr int32_t RELEASE_CLASS_COUNT = 5;  // 0 the most expensive release
constexpr int32_t RELEASE_WEEK_COLUMNS = 12;  // week 11 stands for every later week

// Reference screens by [release class][weeks since that release began].
extern const int32_t g_usScreensByWeek[RELEASE_CLASS_COUNT][RELEASE_WEEK_COLUMNS];
extern const int32_t g_intScreensByWeek[RELEASE_CLASS_COUNT][RELEASE_WEEK_COLUMNS];

// Marketing money for awareness levels 1..5. The US thresholds are also the
// rival companies' marketing budgets.
extern const float g_rivalMarketing[5];
extern const float g_intAwarenessThresholds[5];

// [release class]: the weeks since release up to which the age of a release
// gives awareness 0, 1, 2 and 3 (the fifth column is not read).
extern const int32_t g_awarenessAgeWeeks[RELEASE_CLASS_COUNT][5];

// [release class][4 - awareness level]: percent of the base takings at levels
// 4, 3, 2, 1; level 0 takes half of the last column.
extern const float g_awarenessPercent[RELEASE_CLASS_COUNT][5];

// Percent of the base value taken in week 0..11 since a release began.
extern const float g_usWideCurve[RELEASE_WEEK_COLUMNS];   // US, peak screens above 450
extern const float g_intWideCurve[RELEASE_WEEK_COLUMNS];  // abroad, peak above 450
extern const float g_narrowCurve[RELEASE_WEEK_COLUMNS];   // either market, peak 450 or fewer
extern const float g_videoCurve[RELEASE_WEEK_COLUMNS];

// Cinema attendance and video sales factors by week of the year.
extern const float g_cinemaSeason[WEEKS_PER_YEAR];
extern const float g_videoSeason[WEEKS_PER_YEAR];

// The video base value by video class; the reviews read it as the base gross
// ($M) by budget band.
extern const int32_t g_baseGrossByClass[RELEASE_CLASS_COUNT];

// Absolute week now minus releaseWeek; 0 when releaseWeek is INDEX_NONE or
// lies in the future. Callers that give "not released" another meaning test
// INDEX_NONE first.
int32_t WEEKS_SINCE_RELEASE(int32_t releaseWeek);

// Weekly production costs in dollars (make-up per artist). 0 for a setting
// outside 0..4 or an option outside the table (format 0..3, costume and
// make-up 0..2), such as an unchosen INDEX_NONE.
int32_t FORMAT_WEEKLY_COST(int32_t setting, int32_t filmFormat);
int32_t COSTUME_WEEKLY_COST(int32_t setting, int32_t costumeLevel);
int32_t MAKEUP_WEEKLY_COST(int32_t setting, int32_t makeupLevel);

// 1 when the film has a director of photography, costume and make-up options
// and both leads; shooting halts without them.
int32_t IS_CREW_COMPLETE(int32_t film);

// 0 from 70,000,000 dollars, 1 from 20,000,000, 2 from 5,000,000, 3 from
// 1,000,000, else 4.
int32_t RELEASE_CLASS(int32_t dollars);

// The reference screens for the film's release class and min(weeks, 11),
// less 5 percent, plus a draw below 10 percent when randomise is non-zero.
// 0 (and no draw) for a film without a release class.
int32_t SCREENS_FOR_WEEK(int32_t film, int32_t weeks, uint8_t us, uint8_t randomise);

// The awareness 0..5 that marketing money buys in the US or abroad.
int32_t AWARENESS_LEVEL(int32_t film, int32_t money, uint8_t us);

// The awareness 0..4 that a release reaches by its age alone.
int32_t RELEASE_AGE_AWARENESS(int32_t film, int32_t releaseWeek);

// Percent of the base takings at the film's usAwareness, intAwareness and
// videoAwareness. 0 for a film without a release class below level 5.
int32_t AWARENESS_PERCENT_US(int32_t film);
int32_t AWARENESS_PERCENT_INT(int32_t film);
int32_t AWARENESS_PERCENT_VIDEO(int32_t film);

// The value of a film's TV rights from its totalIncome.
int32_t TV_RIGHTS_VALUE(int32_t film);

// One of the decay curves above at weeks since the release began: weeks
// below 0 read week 0, weeks above 11 read week 11.
float DECAY_PERCENT(const float (&curve)[RELEASE_WEEK_COLUMNS], int32_t weeks);

// g_baseGrossByClass by class; 0 for a class outside 0..4.
int32_t BASE_GROSS_BY_CLASS(int32_t releaseClass);
