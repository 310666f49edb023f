// The code sets and "none" conventions shared by the whole game model.
#pragma once

#include <cstdint>

// Lies above the last film index (799) and the last person index (399), so one value can mean
// "none" for both. Test for it before using a stored index, because it is past the end of either
// table.
constexpr int32_t INDEX_NONE = 999;          // none, not yet, unlimited or unsold
// Equals FILM_COUNT, one past the last film index, so it must move along with the table size.
constexpr int32_t FILM_LIST_END = 800;       // ends a list of film indices; no free slot
// Sits just below INDEX_NONE, so one test for less than 998 rules out both "no problem" and
// "shooting finished". FIND_PROBLEM_FILM relies on that order.
constexpr int32_t PROBLEM_SHOOT_DONE = 998;  // problems[0]: shooting finished

constexpr int32_t FILM_COUNT = 800;
// Eight professions of PEOPLE_PER_PROFESSION people each: 8 * 50 = 400.
constexpr int32_t PERSON_COUNT = 400;
constexpr int32_t PEOPLE_PER_PROFESSION = 50;
constexpr int32_t COMPANY_COUNT = 8;
constexpr int32_t GENRE_COUNT = 7;
constexpr int32_t SETTING_COUNT = 5;
constexpr int32_t WEEKS_PER_YEAR = 52;

// The order of the stages matters: LIST_FILMS_IN_PROGRESS tests a range from development to
// post-production, and LIST_ACTIVE_FILMS takes every stage above 0.
constexpr int32_t STAGE_NONE = 0;
constexpr int32_t STAGE_IN_DEVELOPMENT = 1;
constexpr int32_t STAGE_IN_PRE_PRODUCTION = 2;
constexpr int32_t STAGE_IN_PRODUCTION = 3;
constexpr int32_t STAGE_IN_POST_PRODUCTION = 4;
constexpr int32_t STAGE_ON_RELEASE = 5;

constexpr int32_t SETTING_EPIC = 0;
constexpr int32_t SETTING_HISTORICAL = 1;
constexpr int32_t SETTING_AT_SEA = 2;
constexpr int32_t SETTING_CURRENT_DAY = 3;
constexpr int32_t SETTING_SPACE = 4;

constexpr int32_t GENRE_ACTION = 0;
constexpr int32_t GENRE_COMEDY = 1;
constexpr int32_t GENRE_DRAMA = 2;
constexpr int32_t GENRE_ROMANCE = 3;
constexpr int32_t GENRE_SUSPENSE = 4;
constexpr int32_t GENRE_HORROR = 5;
constexpr int32_t GENRE_SCI_FI = 6;

constexpr int32_t LEVEL_NONE = 0;
constexpr int32_t LEVEL_SPRINKLE = 1;
constexpr int32_t LEVEL_LIGHT = 2;
constexpr int32_t LEVEL_REASONABLE = 3;
constexpr int32_t LEVEL_HEAVY = 4;
constexpr int32_t LEVEL_TOTAL = 5;

constexpr int32_t GRADE_Z = 0;
constexpr int32_t GRADE_C = 1;
constexpr int32_t GRADE_B = 2;
constexpr int32_t GRADE_A = 3;

constexpr int32_t FORMAT_DV = 0;
constexpr int32_t FORMAT_16MM = 1;
constexpr int32_t FORMAT_35MM = 2;
constexpr int32_t FORMAT_70MM = 3;

constexpr int32_t AWARD_NONE = 0;
constexpr int32_t AWARD_BEST_DIRECTOR = 1;
constexpr int32_t AWARD_BEST_SCREENPLAY = 2;
constexpr int32_t AWARD_BEST_ACTOR = 3;
constexpr int32_t AWARD_BEST_ACTRESS = 4;
constexpr int32_t AWARD_BEST_CINEMATOGRAPHY = 5;
constexpr int32_t AWARD_BEST_MUSIC = 6;
constexpr int32_t AWARD_BEST_EDITING = 7;
constexpr int32_t AWARD_BEST_PICTURE = 8;

// PersonRecord.category = person index / 50 + 1.
constexpr int32_t PERSON_DIRECTOR = 1;
constexpr int32_t PERSON_SCREENWRITER = 2;
// The division drops the remainder: person 120 gives 120 / 50 + 1 = 3, and person 150 already
// gives 4.
constexpr int32_t PERSON_ACTOR = 3;
constexpr int32_t PERSON_ACTRESS = 4;
constexpr int32_t PERSON_DOP = 5;
constexpr int32_t PERSON_CAST = 6;
constexpr int32_t PERSON_EDITOR = 7;
constexpr int32_t PERSON_COMPOSER = 8;

// Starts at 1, so a zeroed status matches none of the three and does not count as free.
constexpr int32_t STATUS_FREE = 1;
constexpr int32_t STATUS_HIRED = 2;
constexpr int32_t STATUS_UNAVAILABLE = 3;

constexpr int32_t INCOME_US = 0;
constexpr int32_t INCOME_INTERNATIONAL = 1;
constexpr int32_t INCOME_VIDEO = 2;
constexpr int32_t INCOME_RIGHTS = 3;
// One past the last income code; a new channel must go before it and raise it.
constexpr int32_t INCOME_CHANNEL_COUNT = 4;

constexpr int32_t COST_DEVELOPMENT = 0;
constexpr int32_t COST_CAST_CREW = 1;
constexpr int32_t COST_PRODUCTION = 2;
constexpr int32_t COST_POST_PRODUCTION = 3;
constexpr int32_t COST_RELEASE = 4;
constexpr int32_t COST_CATEGORY_COUNT = 5;

constexpr int32_t REPLY_NONE = 0;
constexpr int32_t REPLY_YES = 1;
constexpr int32_t REPLY_NOT_LISTENING = 2;
constexpr int32_t REPLY_MORE_MONEY = 3;
constexpr int32_t REPLY_SHORT_50K = 4;
constexpr int32_t REPLY_SHORT_100K = 5;
constexpr int32_t REPLY_CUT_TOO_LOW = 6;
constexpr int32_t REPLY_SHORT_500K = 7;
constexpr int32_t REPLY_SHORT_1M = 8;
constexpr int32_t REPLY_SHORT_2M = 9;
