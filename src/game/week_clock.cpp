#include "game/week_clock.h"

#include <cmath>
#include <cstdio>

#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/services.h"
#include "game/auto_casting.h"
#include "game/awards.h"
#include "game/box_office.h"
#include "game/cart_incidents.h"
#include "game/film_lists.h"
#include "game/film_progress.h"
#include "game/film_ranking.h"
#include "game/money_text.h"
#include "game/news.h"
#include "game/prices.h"
#include "game/release_economics.h"
#include "game/release_tables.h"
#include "game/rivals.h"
#include "game/save_game.h"
#include "game/tables.h"
#include "platform/base/win_base.h"

uint8_t g_clockRunning = 0;
uint32_t g_weekStartTick = 0;
float g_weekCarryMs = 0.0f;
int32_t g_secondsShown = 0;
float g_musicTimer = 0.0f;
int32_t g_weekChanging = 0;
uint8_t g_reportPending = 0;
int32_t g_companyOrder[COMPANY_COUNT] = {0, 1, 2, 3, 4, 5, 6, 7};

namespace {

constexpr float kMusicSeconds = 2.0f;
constexpr int32_t kAwardsWeek = 13;
constexpr float kBusySeason = 1.29f;
constexpr int32_t kMostSkillDraws = 3;
constexpr int32_t kFirstYearShown = 2001;  // year counter 1 is shown as 2002

// The week's elapsed milliseconds as the due test reads them.
float ElapsedMs(uint32_t now) {
    return static_cast<float>(static_cast<int32_t>(now - g_weekStartTick)) + g_weekCarryMs;
}

// Whole seconds of a carry in milliseconds, truncated. A carry read from a
// save may hold any float; one outside int32's range (or not a number) must
// not reach the conversion.
int64_t CarrySeconds(float carryMs) {
    const double seconds = static_cast<double>(carryMs) / 1000.0;
    if (std::isnan(seconds)) {
        return 0;
    }
    if (seconds >= 2147483647.0) {
        return INT32_MAX;
    }
    if (seconds <= -2147483648.0) {
        return INT32_MIN;
    }
    return static_cast<int64_t>(seconds);
}

// An idle lead loses a point in one random genre, and the first genre at the
// top of the scale drops by one; a lead who worked gains up to three points.
void DriftLeadSkills(int32_t person) {
    PersonRecord& p = g_people[person];
    const int32_t films = p.filmsThisYear;
    if (films == 0) {
        int32_t& drawn = p.genreSkills[RANDOM_BELOW(GENRE_COUNT)];
        drawn = drawn - 1 > 0 ? drawn - 1 : 0;
        for (int32_t& skill : p.genreSkills) {
            if (skill == LEVEL_TOTAL) {
                skill = LEVEL_TOTAL - 1;
                break;
            }
        }
    } else if (films > 0) {
        const int32_t draws = films < kMostSkillDraws ? films : kMostSkillDraws;
        for (int32_t i = 0; i < draws; ++i) {
            int32_t& drawn = p.genreSkills[RANDOM_BELOW(GENRE_COUNT)];
            drawn = drawn + 1 < LEVEL_TOTAL ? drawn + 1 : LEVEL_TOTAL;
        }
        REPRICE_PERSON(person);
    }
}

void YearEndForLeads(int32_t (*list)(int32_t*)) {
    int32_t people[PEOPLE_PER_PROFESSION];
    const int32_t count = list(people);
    for (int32_t i = 0; i < count; ++i) {
        DriftLeadSkills(people[i]);
    }
    for (int32_t i = 0; i < count; ++i) {
        g_people[people[i]].filmsThisYear = 0;
    }
}

void CloseCompanyYears() {
    for (int32_t company = 0; company < COMPANY_COUNT; ++company) {
        g_companies[company].profit = COMPANY_YEAR_RESULT(company);
    }
    for (CompanyRecord& c : g_companies) {
        for (int32_t k = 0; k < COST_CATEGORY_COUNT; ++k) {
            c.outgoingsYear[k] = 0;
        }
        for (int32_t k = 0; k < INCOME_CHANNEL_COUNT; ++k) {
            c.incomeYear[k] = 0;
        }
        for (int32_t week = 0; week < WEEKS_PER_YEAR; ++week) {
            for (int32_t k = 0; k < COST_CATEGORY_COUNT; ++k) {
                c.weeklyOutgoings[week][k] = 0;
            }
            for (int32_t k = 0; k < INCOME_CHANNEL_COUNT; ++k) {
                c.weeklyIncome[week][k] = 0;
            }
        }
    }
}

void UpdateHud() {
    SERVICE_USE_WHITE_TEXT_COLOURS();
    char text[96];
    // Worked in 64 bits: the shown year must not wrap for the last years of the range.
    std::snprintf(text, sizeof(text), "Year:%lld Week: %d(%s)",
                  static_cast<long long>(g_year) + kFirstYearShown, g_week + 1, MONTH_NAME(g_week));
    SERVICE_UPDATE_SPRITE_TEXT(SLOT_HUD_DATE, text);
    FORMAT_MONEY(g_companies[0].cash, text, sizeof(text));
    SERVICE_UPDATE_SPRITE_TEXT(SLOT_HUD_CASH, text);
}

void StartReportTour() {
    g_reportPending = 0;
    // The tour's screens and buttons are not built yet: a tour now would end
    // on a screen with no way on, so the week simply goes on.
    return;
    if (g_options.weeklyReport == 0) {
        return;
    }
    if (g_screenOpen != 0) {
        g_tourScreens[TOUR_SCREEN_COUNT - 1] = g_screen;
        SERVICE_CLOSE_SCREEN();
    } else {
        g_tourScreens[TOUR_SCREEN_COUNT - 1] = MODE_LOT;
    }
    g_weekReportTour = 1;
    g_tourStep = 0;
    g_tourFilmCursor = -1;
    g_tourSavedFilm = g_currentFilm;
    SERVICE_OPEN_SCREEN(g_tourScreens[0]);
}

bool NegotiationOpen() {
    return g_screenOpen != 0 &&
           (g_screen == SCREEN_ACTORS_TRAILER || g_screen == SCREEN_ACTRESSES_TRAILER);
}

}  // namespace

void AUTOSAVE_WEEK() {
    if (g_options.autosave != 0) {
        SAVE_GAME(SAVE_SLOT_AUTO);
    }
}

void SHOW_CLOCK_FACE() {
    int64_t face = (CarrySeconds(g_weekCarryMs) + g_secondsShown) / CLOCK_FACE_SECONDS;
    if (face < 0) {
        face = 0;
    } else if (face > CLOCK_FACE_COUNT - 1) {
        face = CLOCK_FACE_COUNT - 1;
    }
    SERVICE_SHOW_CLOCK_FACE(static_cast<int32_t>(face));
}

int32_t END_WEEK_EARLY() {
    if (g_modalPanel != 0) {
        return 0;
    }
    // A week already due (held by a negotiation) stays due: more presses
    // must not carry the elapsed time past the signed range.
    if (ElapsedMs(GetTickCount()) <= static_cast<float>(WEEK_LENGTH_MS)) {
        g_weekStartTick -= WEEK_LENGTH_MS;
    }
    return 1;
}

void RUN_YEAR_END() {
    YearEndForLeads(LIST_ALL_ACTORS);
    YearEndForLeads(LIST_ALL_ACTRESSES);
    CloseCompanyYears();
    g_week = 0;
    ADD_SATURATED(g_year, 1);
    CLEAR_NEWS();
    g_shownNewsItem = 0;
    POST_NEWS(g_currentFilm, NEWS_NEW_YEAR);
}

void RUN_WEEKLY_TURN() {
    // Saved before anything changes, so the autosave holds the week that ends.
    AUTOSAVE_WEEK();
    g_weekChanging = 1;
    g_newsThisWeek = 0;
    g_weekStartTick = GetTickCount();
    g_weekCarryMs = 0.0f;
    g_secondsShown = 0;
    SHOW_CLOCK_FACE();

    STEP_PLAYER_FILMS();
    RUN_RIVAL_COMPANIES();
    AUTO_HIRE_LEADS();
    if (g_week == kAwardsWeek) {
        RUN_AWARDS(1);
        if (g_screenOpen != 0 && g_screen == SCREEN_AWARDS_BUILDING) {
            g_awardsPage = 0;
            SERVICE_HIDE_SPRITE(SLOT_AWARDS_PAGE_BUTTON);
            SERVICE_FILL_AWARDS_PANEL();
        }
    }
    RUN_BOX_OFFICE();
    UPDATE_CHART_POSITIONS();
    PLAN_VIDEO_REORDERS();

    g_week += 1;
    if (g_week > WEEKS_PER_YEAR - 1) {
        RUN_YEAR_END();
    }
    if (g_week >= 0 && g_week < WEEKS_PER_YEAR && g_cinemaSeason[g_week] > kBusySeason) {
        POST_NEWS(g_currentFilm, NEWS_BUSY_WEEK);
    }
    CAP_PLAYER_SCREENS();

    UpdateHud();
    ORDER_COMPANIES(ORDER_BY_INDEX, g_companyOrder);
    BUILD_FILM_RANKING(INDEX_NONE, STAGE_ON_RELEASE);
    SORT_FILM_RANKING(g_rankingSortKey);
    SERVICE_REFRESH_OPEN_SCREEN();
    if (g_options.tutorial == 1 && g_screenOpen == 0) {
        SERVICE_SHOW_HINT(MODE_LOT);
    }
    g_weekChanging = 0;
    if (g_options.weeklyReport == 1) {
        g_reportPending = 1;
    }
}

void UPDATE_WEEK_CLOCK() {
    if (g_weekReportTour == 1 || g_incidentOpen == 1) {
        return;
    }
    g_musicTimer += SERVICE_FRAME_SECONDS();
    if (g_musicTimer > kMusicSeconds) {
        SERVICE_PLAY_SETTING_MUSIC();
        g_musicTimer = 0.0f;
    }
    const uint32_t now = GetTickCount();
    if (ElapsedMs(now) > static_cast<float>(WEEK_LENGTH_MS)) {
        // A negotiation with a lead or an open panel finishes first; the test
        // repeats every frame.
        if (g_modalPanel != 0 || NegotiationOpen()) {
            return;
        }
        RUN_WEEKLY_TURN();
    }
    const int32_t seconds = static_cast<int32_t>(now - g_weekStartTick) / 1000;
    if (seconds != g_secondsShown) {
        SHOW_CLOCK_FACE();
        SERVICE_PLACE_LOT_MAP_MARKER();
    }
    g_secondsShown = seconds;
    if (g_reportPending == 1) {
        StartReportTour();
    }
}
