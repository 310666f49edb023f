// The rivals' new-film decision and the planning of the film: how many films
// a rival keeps in progress, and the setting, size, genre mix, grade and
// shooting weeks of the one it starts.
#include "game/rivals.h"

#include <cstring>

#include "core/random.h"
#include "game/film_lists.h"
#include "game/new_game.h"
#include "game/news.h"
#include "game/tables.h"

namespace {

constexpr int32_t kStrategyCount = 5;
constexpr int32_t kSizeCount = 5;
constexpr int32_t kLevelMax = 5;

constexpr int64_t kCashToStart = 200000000;  // a film is started only above this
constexpr int32_t kMostActiveFilms = 100;
constexpr int32_t kBusyActiveFilms = 85;  // more than this keeps the limit at 2

// Cash that raises the limit while g_year is kRichYearsEnd or less.
constexpr int32_t kRichYearsEnd = 8;
constexpr int64_t kCashVeryRich = 2200000000;
constexpr int64_t kCashRich = 1200000000;
// From this year on every rival winds down.
constexpr int32_t kLateYear = 10;
constexpr int32_t kLateYearLastBusyWeek = 25;

// Cash a setting needs; below it the film is set in the current day.
constexpr int64_t kCashAnySetting = 400000000;
constexpr int64_t kCashAtSea = 700000000;
constexpr int64_t kCashEpic = 750000000;
constexpr int64_t kCashSpace = 900000000;

// Cash below which a film is made smaller.
constexpr int64_t kCashForBigFilm = 500000000;
constexpr int64_t kCashForMidFilm = 250000000;

constexpr int32_t kGenreDraws = 21;

// Film size by strategy and a draw r of 0..4; kFreshDraw takes a new draw.
constexpr int32_t kFreshDraw = -1;
constexpr int32_t kSizeByStrategy[kStrategyCount][kSizeCount] = {
    {kFreshDraw, 3, 2, 1, 0},
    {1, kFreshDraw, kFreshDraw, kFreshDraw, kFreshDraw},
    {kFreshDraw, 2, 1, 0, 0},
    {kFreshDraw, kFreshDraw, kFreshDraw, kFreshDraw, kFreshDraw},
    {1, kFreshDraw, 2, 2, 2},
};

bool IsRival(int32_t company) {
    return company >= 1 && company < COMPANY_COUNT;
}

int32_t AtMost(int32_t value, int32_t most) {
    return value < most ? value : most;
}

// The setting with the fewest films past stage 0 over all slots, every
// company counted; the lowest setting on ties.
int32_t LeastUsedSetting() {
    int32_t counts[SETTING_COUNT] = {};
    for (const FilmRecord& f : g_films) {
        if (f.stage >= STAGE_IN_DEVELOPMENT && f.setting >= 0 && f.setting < SETTING_COUNT) {
            counts[f.setting] += 1;
        }
    }
    int32_t best = 0;
    for (int32_t s = 1; s < SETTING_COUNT; ++s) {
        if (counts[s] < counts[best]) {
            best = s;
        }
    }
    return best;
}

int32_t ChooseSetting(int64_t cash) {
    int32_t setting = 0;
    if (g_year == 1) {
        setting = RANDOM_BELOW(SETTING_COUNT);
    } else if (RANDOM_BELOW(3) == 0) {
        setting = RANDOM_BELOW(SETTING_COUNT);
    } else {
        setting = LeastUsedSetting();
    }
    // The draw is made whatever the cash.
    if (RANDOM_BELOW(2) == 0 || cash < kCashAnySetting) {
        setting = SETTING_CURRENT_DAY;
    }
    if ((setting == SETTING_AT_SEA && cash < kCashAtSea) ||
        (setting == SETTING_EPIC && cash < kCashEpic) ||
        (setting == SETTING_SPACE && cash < kCashSpace)) {
        setting = SETTING_CURRENT_DAY;
    }
    return setting;
}

int32_t ChooseSize(int32_t strategy) {
    const int32_t r = RANDOM_BELOW(kSizeCount);
    // A strategy outside the table plans like the one that always draws.
    const int32_t size = strategy >= 0 && strategy < kStrategyCount ? kSizeByStrategy[strategy][r]
                                                                    : kFreshDraw;
    return size == kFreshDraw ? RANDOM_BELOW(kSizeCount) : size;
}

// Each draw names a genre and a level around the size; a genre keeps the
// highest level it was given.
void ChooseGenres(FilmRecord& plan, int32_t size) {
    for (int32_t i = 0; i < kGenreDraws; ++i) {
        const int32_t g = RANDOM_BELOW(GENRE_COUNT);
        const int32_t v = size + RANDOM_BELOW(3);
        if (plan.genreLevels[g] < v) {
            plan.genreLevels[g] = AtMost(v, kLevelMax);
        }
    }
    if (plan.setting == SETTING_SPACE) {
        plan.genreLevels[GENRE_SCI_FI] = kLevelMax;
    }
}

}  // namespace

int32_t RIVAL_FILM_LIMIT(int32_t company, int32_t activeFilms) {
    if (!IsRival(company)) {
        return 0;
    }
    const CompanyRecord& c = g_companies[company];
    // A strategy outside 0..4 (a foreign save) plans nothing.
    if (c.strategy < 0 || c.strategy >= kStrategyCount) {
        return 0;
    }
    int32_t limit = 7 - c.strategy;
    if (g_year <= kRichYearsEnd) {
        if (c.cash >= kCashVeryRich) {
            limit = 12 - c.strategy;
        } else if (c.cash >= kCashRich) {
            limit = 9 - c.strategy;
        }
    }
    if (g_year >= kLateYear) {
        limit = AtMost(limit, g_week > kLateYearLastBusyWeek ? 1 : 2);
    } else if (g_year == c.strategy + 2 || activeFilms > kBusyActiveFilms) {
        // Each strategy holds back in its own year.
        limit = AtMost(limit, 2);
    }
    return limit;
}

int32_t RIVAL_MAY_START_FILM(int32_t company, int32_t activeFilms) {
    if (!IsRival(company)) {
        return 0;
    }
    const int32_t inProgress = LIST_FILMS_IN_PROGRESS(company);
    return g_companies[company].cash > kCashToStart && activeFilms <= kMostActiveFilms &&
                   inProgress < RIVAL_FILM_LIMIT(company, activeFilms)
               ? 1
               : 0;
}

int32_t PLAN_RIVAL_FILM(int32_t company) {
    if (!IsRival(company)) {
        return FILM_LIST_END;
    }
    const CompanyRecord& c = g_companies[company];
    FilmRecord& plan = g_filmPlan;
    std::memset(&plan, 0, sizeof(plan));
    plan.setting = ChooseSetting(c.cash);
    int32_t size = ChooseSize(c.strategy);
    ChooseGenres(plan, size);
    // The genres are drawn at the full size; a poorer rival then makes the
    // film smaller.
    if (size > 2 && c.cash < kCashForBigFilm) {
        size = 2;
    }
    if (size == 2 && c.cash < kCashForMidFilm) {
        size = 1;
    }
    plan.grade = AtMost(size, GRADE_A);
    plan.plannedWeeks = g_gradeMinWeeks[plan.grade] + RANDOM_BELOW(3);
    plan.director = INDEX_NONE;
    plan.screenwriter = INDEX_NONE;
    PICK_FILM_TITLE(plan.title, sizeof(plan.title));
    const int32_t film = CREATE_FILM(company, 0);
    if (film < FILM_COUNT) {
        POST_NEWS(film, NEWS_NEW_FILM);
    }
    return film;
}
