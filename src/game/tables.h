// The game tables: every film, person and company of a game, the calendar,
// the vocabulary tables of names, and the film table's life cycle.
#pragma once

#include <cstdint>

#include "game/codes.h"
#include "game/records.h"

extern FilmRecord g_films[FILM_COUNT];
extern PersonRecord g_people[PERSON_COUNT];
extern CompanyRecord g_companies[COMPANY_COUNT];
extern FilmRecord g_filmPlan;  // the film being composed; CREATE_FILM copies it
extern int32_t g_currentFilm;
extern int32_t g_week;  // 0..51
extern int32_t g_year;  // from 1; absolute week = (g_year - 1) x 52 + g_week
extern int32_t g_awardCeremonies;

extern const char g_stageNames[6][32];
extern const char g_settingNames[SETTING_COUNT][32];
extern const char g_genreNames[8][32];
extern const char g_gradeNames[4][6];
extern const char g_levelNames[6][12];
extern const char g_awardNames[9][128];
extern const char g_genreIconFiles[GENRE_COUNT][260];  // loaded as "interface\%s"
extern const char g_settingIconFiles[SETTING_COUNT][260];

// Fewest planned shooting weeks by grade Z, C, B, A.
extern const int32_t g_gradeMinWeeks[4];
// TV-rights price in dollars by release class while a film has no screens.
extern const int32_t g_tvPriceByClass[5];

// True for an index into g_films.
bool IS_FILM_INDEX(int32_t film);

// The person at an index, or null for one that names nobody (INDEX_NONE or
// any index outside the table).
const PersonRecord* PERSON_OR_NONE(int32_t person);

// Film and company fields are 32 bits wide: a sum worked in 64 bits stops at
// the end of the range instead of wrapping.
inline int32_t SATURATE_INT32(int64_t value) {
    if (value > INT32_MAX) {
        return INT32_MAX;
    }
    return value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value);
}

// value truncated toward zero, saturated to the int32 range; NaN gives 0.
inline int32_t TRUNCATE_TO_INT32(float value) {
    if (value != value) {
        return 0;
    }
    if (value >= 2147483648.0f) {  // 2^31, the first float past INT32_MAX
        return INT32_MAX;
    }
    if (value <= -2147483648.0f) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(value);
}

// Adds to a 32-bit film or company field, stopping at the end of the range.
inline void ADD_SATURATED(int32_t& field, int64_t amount) {
    field = SATURATE_INT32(static_cast<int64_t>(field) + amount);
}

// Clears all 800 film slots to their reset values and the ceremony count.
void RESET_FILMS();

// The lowest film index whose owner is INDEX_NONE, or FILM_LIST_END.
int32_t FIND_FREE_FILM_SLOT();

// A new film from g_filmPlan in the lowest free slot, or FILM_LIST_END (and
// nothing changes) when none is free. The player's film becomes g_currentFilm.
int32_t CREATE_FILM(int32_t owner, int32_t titleTyped);

// The highest of a person's seven genre skills / five setting skills (0 when
// all are 0 or the index is outside the table).
int32_t BEST_GENRE_SKILL(int32_t person);
int32_t BEST_SETTING_SKILL(int32_t person);
