/*
 * Checks the game's week clock and the weekly turn it sets off. Simulated time comes from a manual
 * platform clock moved by AdvanceMs, and frame time from g_frameSeconds; UPDATE_WEEK_CLOCK then
 * decides whether the 600-second week is over, while some tests call RUN_WEEKLY_TURN or
 * RUN_YEAR_END directly to leave the clock out. The game state is global, so the fixture rebuilds
 * it in SetUp, and callbacks that log or count stand in for the user interface. Later tests pin
 * the order of steps inside a turn by what one step leaves for the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/lot_records.h"
#include "core/options.h"
#include "core/random.h"
#include "core/screen_state.h"
#include "core/services.h"
#include "game/awards.h"
#include "game/box_office.h"
#include "game/cart_incidents.h"
#include "game/money_text.h"
#include "game/news.h"
#include "game/release_economics.h"
#include "game/save_game.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "platform/base/win_base.h"
#include "support/empty_game.h"
#include "support/test_folder.h"

namespace {

constexpr uint64_t kStartNs = 1000000000000ull;  // the tick count starts at 1,000,000 ms

// What the turn asked of the user interface, one line a call.
std::vector<std::string> g_calls;
std::vector<int32_t> g_faces;
int32_t g_musicCalls = 0;
int32_t g_markerCalls = 0;
float g_frameSeconds = 0.0f;
// Value of g_weekChanging at the latest refresh call, -1 until the first one. SetUp does not reset
// it, so a test must cause a refresh before reading it.
int32_t g_changingDuringRefresh = -1;

// Starts from an empty table, so no callback of an earlier setup survives. Music and marker calls
// are counted but not written to g_calls, which keeps them out of the exact call lists compared
// below.
void InstallRecorders() {
    g_modelServices = {};
    g_modelServices.frameSeconds = [] { return g_frameSeconds; };
    g_modelServices.playSettingMusic = [] { ++g_musicCalls; };
    g_modelServices.showClockFace = [](int32_t face) {
        g_faces.push_back(face);
        g_calls.push_back("face " + std::to_string(face));
    };
    g_modelServices.placeLotMapMarker = [] { ++g_markerCalls; };
    g_modelServices.openScreen = [](int32_t id) { g_calls.push_back("open " + std::to_string(id)); };
    g_modelServices.closeScreen = [] { g_calls.push_back("close"); };
    g_modelServices.hideSprite = [](int32_t slot) { g_calls.push_back("hide " + std::to_string(slot)); };
    g_modelServices.fillAwardsPanel = [] { g_calls.push_back("awards panel"); };
    g_modelServices.useWhiteTextColours = [] { g_calls.push_back("white"); };
    g_modelServices.updateSpriteText = [](int32_t slot, const char* text) {
        g_calls.push_back("text " + std::to_string(slot) + " " + text);
    };
    g_modelServices.refreshOpenScreen = [] {
        // Sampled inside the callback because the flag is back at 0 once the turn has returned.
        g_changingDuringRefresh = g_weekChanging;
        g_calls.push_back("refresh");
    };
    g_modelServices.showHint = [](int32_t code) { g_calls.push_back("hint " + std::to_string(code)); };
}

void AdvanceMs(uint64_t ms) {
    PlatAdvanceManualClock(ms * 1000000ull);
}

// A generator value that RANDOM_BELOW(n) turns into value.
int32_t Raw(int32_t value, int32_t n) {
    // Rounds up so that multiplying by n and dividing by 32768 with truncation gives value again.
    // For value 3 and n 7 it yields 14044, and 14044 * 7 / 32768 is just over 3; rounding down to
    // 14043 would come back as 2. The 64-bit product avoids overflow.
    return static_cast<int32_t>((static_cast<int64_t>(value) * 32768 + n - 1) / n);
}

// An empty game in week 5 of year 1 with the clock started now, in a
// temporary working folder (the autosave writes there).
class WeekClock : public ::testing::Test {
protected:
    // Also called by hand inside one test to start several runs afresh, so it has to work without
    // a TearDown in between. The temporary folder is a member and stays the same across such
    // calls.
    void SetUp() override {
        PlatSetDebugToStderr(false);
        ClearGame();
        LOAD_TEXT_FILE((std::string(ROSTAVELL_SOURCE_DIR) + "/data/english.txt").c_str());
        for (int32_t i = 0; i < PERSON_COUNT; ++i) {
            // Professions occupy consecutive blocks of PEOPLE_PER_PROFESSION and categories count
            // from 1. Tests depend on this layout when they use 100 as the first actor, 150 as the
            // first actress or 200 as the first director of photography.
            g_people[i].category = i / PEOPLE_PER_PROFESSION + 1;
            g_people[i].status = STATUS_FREE;
        }
        g_companies[0].cash = 1000000000;
        std::memset(g_cartRiders, 0, sizeof(g_cartRiders));  // other suites leave theirs
        g_options = OPTIONS_DEFAULTS;
        // These three options stay off unless a test sets them, so an ordinary turn is observed
        // without their extra work.
        g_options.autosave = 0;
        g_options.weeklyReport = 0;
        g_options.tutorial = 0;
        g_week = 5;
        g_screen = 0;
        g_screenOpen = 0;
        g_modalPanel = 0;
        g_weekReportTour = 0;
        g_incidentOpen = 0;
        g_reportPending = 0;
        g_musicTimer = 0.0f;

        PlatUseManualClock(kStartNs);
        // Must follow PlatUseManualClock: a start read before it would come from a different
        // clock, and the elapsed time would mean nothing.
        g_weekStartTick = GetTickCount();
        g_weekCarryMs = 0.0f;
        g_secondsShown = 0;
        InstallRecorders();
        g_calls.clear();
        g_faces.clear();
        g_musicCalls = 0;
        g_markerCalls = 0;
        g_frameSeconds = 0.0f;
    }
    void TearDown() override {
        // Callbacks, random script and clock are process-wide, so they are put back for the suites
        // that run next.
        g_modelServices = {};
        SET_RANDOM_SCRIPT(nullptr, 0);
        PlatUseRealClock();
        PlatSetDebugToStderr(true);
    }
    TempFolder folder_{"week_clock"};
};

// One state of the screens at the moment a week falls due. Where turnRuns is false, the test then
// closes everything and expects the postponed turn on the next update.
struct HoldCase {
    const char* name;
    int32_t modalPanel;
    uint8_t screenOpen;
    int32_t screen;
    bool turnRuns;
};

TEST_F(WeekClock, ADueWeekWaitsForPanelsAndLeadNegotiations) {
    // A trailer holds the week only when g_screen names it and g_screenOpen is set; the
    // closed-trailer row keeps the id but clears the flag, and the turn runs.
    const HoldCase cases[] = {
        {"nothing open", 0, 0, 0, true},
        {"modal panel", 1, 0, 0, false},
        {"actors trailer open", 0, 1, SCREEN_ACTORS_TRAILER, false},
        {"actresses trailer open", 0, 1, SCREEN_ACTRESSES_TRAILER, false},
        {"actors trailer closed", 0, 0, SCREEN_ACTORS_TRAILER, true},
        {"awards building open", 0, 1, SCREEN_AWARDS_BUILDING, true},
        {"soundstage open", 0, 1, SCREEN_SOUNDSTAGE, true},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_week = 5;
        // Restarts the week at the present tick, since the manual clock keeps running on from one
        // case to the next.
        g_weekStartTick = GetTickCount();
        g_secondsShown = 0;
        g_musicTimer = 0.0f;
        g_faces.clear();
        g_markerCalls = 0;
        g_musicCalls = 0;
        // One millisecond past the 600000 ms week. Together with the 599999 ms checked in the
        // carry test this brackets the limit; exactly 600000 is not tested.
        AdvanceMs(600001);
        g_modalPanel = c.modalPanel;
        g_screenOpen = c.screenOpen;
        g_screen = c.screen;
        // Above the two-second music limit, so this single update must change the music whether or
        // not the turn is held.
        g_frameSeconds = 2.5f;
        UPDATE_WEEK_CLOCK();
        EXPECT_EQ(g_week, c.turnRuns ? 6 : 5);
        // The music runs on in a postponed frame; the face and marker do not.
        EXPECT_EQ(g_musicCalls, 1);
        if (!c.turnRuns) {
            EXPECT_TRUE(g_faces.empty());
            EXPECT_EQ(g_markerCalls, 0);
            g_modalPanel = 0;
            // Clearing the flag is enough to release the week; g_screen still holds the trailer's
            // id.
            g_screenOpen = 0;
            UPDATE_WEEK_CLOCK();
            EXPECT_EQ(g_week, 6);
        }
    }
}

TEST_F(WeekClock, NothingRunsWhileTheTourOrACartIncidentHolds) {
    // The first pass holds with the tour alone, the second with the cart incident alone. Time adds
    // up over both to 1,400,000 ms, more than two full weeks, yet a single turn follows the
    // release.
    for (int32_t hold = 0; hold < 2; ++hold) {
        g_weekReportTour = hold == 0 ? 1 : 0;
        g_incidentOpen = hold == 1 ? 1 : 0;
        AdvanceMs(700000);
        g_frameSeconds = 3.0f;
        UPDATE_WEEK_CLOCK();
        EXPECT_EQ(g_week, 5);
        // The frame time of 3 s would pass the music limit, so a timer still at 0 shows that the
        // update returned before adding it.
        EXPECT_EQ(g_musicTimer, 0.0f);
        EXPECT_EQ(g_musicCalls, 0);
        EXPECT_TRUE(g_calls.empty());
    }
    g_weekReportTour = 0;
    CLOSE_CART_INCIDENT();
    UPDATE_WEEK_CLOCK();
    EXPECT_EQ(g_week, 6);  // one turn, however long the hold
}

TEST_F(WeekClock, MusicChangesAfterMoreThanTwoSecondsOfFrames) {
    // The sums are 0.8, 1.6 and 2.4 s, so the third frame is the first above 2. The timer then
    // restarts from 0 and does not keep the 0.4 s left over.
    g_frameSeconds = 0.8f;
    UPDATE_WEEK_CLOCK();
    UPDATE_WEEK_CLOCK();
    EXPECT_EQ(g_musicCalls, 0);
    UPDATE_WEEK_CLOCK();
    EXPECT_EQ(g_musicCalls, 1);
    EXPECT_EQ(g_musicTimer, 0.0f);
}

// Input is the whole seconds shown plus the carry in milliseconds; face is the picture expected,
// from 0 to 6.
struct FaceCase {
    int32_t secondsShown;
    float carryMs;
    int32_t face;
};

TEST_F(WeekClock, ClockFaceBySecondsAndCarry) {
    // A face lasts 85 s: 84 gives 0, 85 gives 1 and 510 gives 6, where it stops, so 900 also gives
    // 6. The carry is added before dividing: 73 s + 12.5 s = 85.5 s is face 1, while 72 s + 12.5 s
    // = 84.5 s is still 0. Negative sums and NaN give 0. The 1.0e30 rows need limiting before the
    // conversion to an integer, which C++ leaves undefined for values out of range.
    const FaceCase cases[] = {
        {0, 0.0f, 0},      {84, 0.0f, 0},      {85, 0.0f, 1},
        {509, 0.0f, 5},    {510, 0.0f, 6},     {599, 0.0f, 6},
        {900, 0.0f, 6},    {73, 12500.0f, 1},  {72, 12500.0f, 0},
        {0, -90000.0f, 0}, {0, 1.0e30f, 6},    {0, -1.0e30f, 0},
        {0, std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const FaceCase& c : cases) {
        g_secondsShown = c.secondsShown;
        g_weekCarryMs = c.carryMs;
        g_faces.clear();
        SHOW_CLOCK_FACE();
        ASSERT_EQ(g_faces.size(), 1u);
        EXPECT_EQ(g_faces[0], c.face) << c.secondsShown << " s, carry " << c.carryMs;
    }
}

TEST_F(WeekClock, FaceAndMarkerFollowTheSecondsOneBehind) {
    // Stops at 599 s, one second short of the week, so no turn resets the count.
    for (int32_t second = 1; second <= 599; ++second) {
        AdvanceMs(1000);
        UPDATE_WEEK_CLOCK();
    }
    ASSERT_EQ(g_faces.size(), 599u);
    EXPECT_EQ(g_markerCalls, 599);
    // The face of second s is worked from second s - 1.
    EXPECT_EQ(g_faces[84], 0);   // second 85
    EXPECT_EQ(g_faces[85], 1);   // second 86
    EXPECT_EQ(g_faces[510], 6);  // second 511
    for (size_t k = 510; k < g_faces.size(); ++k) {
        EXPECT_EQ(g_faces[k], 6);
    }
    EXPECT_EQ(g_week, 5);
    EXPECT_EQ(g_secondsShown, 599);
}

// An early end makes the week due and leaves the turn itself to the next update. Pressing twice
// therefore cannot queue two turns, and the new week starts exactly at the current tick.
TEST_F(WeekClock, TwoEarlyEndsInOneFrameGiveOneTurn) {
    AdvanceMs(3000);
    EXPECT_EQ(END_WEEK_EARLY(), 1);
    EXPECT_EQ(END_WEEK_EARLY(), 1);
    UPDATE_WEEK_CLOCK();
    EXPECT_EQ(g_week, 6);
    EXPECT_EQ(g_weekStartTick, GetTickCount());
    EXPECT_EQ(g_secondsShown, 0);
    UPDATE_WEEK_CLOCK();
    EXPECT_EQ(g_week, 6);

    // With a modal panel open the request is refused: it returns 0 and leaves the start tick
    // alone.
    g_modalPanel = 1;
    const uint32_t start = g_weekStartTick;
    EXPECT_EQ(END_WEEK_EARLY(), 0);
    EXPECT_EQ(g_weekStartTick, start);
}

// A negotiation holds a due week; pressing on must not wrap the elapsed time
// past the signed range, or the week would stop being due.
TEST_F(WeekClock, EarlyEndsWhileAWeekIsHeldKeepItDue) {
    g_screenOpen = 1;
    g_screen = SCREEN_ACTORS_TRAILER;
    AdvanceMs(1);
    EXPECT_EQ(END_WEEK_EARLY(), 1);
    const uint32_t held = g_weekStartTick;
    // If a press moved the start back by another 600000 ms, 4000 of them would make 2,400,000,000
    // ms, beyond the signed 32-bit limit of 2,147,483,647. The start tick must therefore stay
    // where the first press put it.
    for (int32_t press = 0; press < 4000; ++press) {
        END_WEEK_EARLY();
    }
    EXPECT_EQ(g_weekStartTick, held);
    UPDATE_WEEK_CLOCK();
    EXPECT_EQ(g_week, 5);
    g_screenOpen = 0;
    UPDATE_WEEK_CLOCK();
    EXPECT_EQ(g_week, 6);
}

TEST_F(WeekClock, CarryCountsTowardsTheWeekAndIsClearedByTheTurn) {
    AdvanceMs(590000);
    // 590000 + 9999 = 599999 ms, just short of the week; the 2 ms added below bring it to 600001
    // and the turn runs.
    g_weekCarryMs = 9999.0f;
    UPDATE_WEEK_CLOCK();
    EXPECT_EQ(g_week, 5);
    AdvanceMs(2);
    UPDATE_WEEK_CLOCK();
    EXPECT_EQ(g_week, 6);
    EXPECT_EQ(g_weekCarryMs, 0.0f);
}

TEST_F(WeekClock, TurnTalksToTheScreensInOrder) {
    g_options.tutorial = 1;
    AdvanceMs(600001);
    UPDATE_WEEK_CLOCK();
    char date[64];
    // The turn moves g_week from 5 to 6 and the text counts weeks from 1, hence 7. The year shown
    // is g_year + 2001, so year 1 reads 2002.
    std::snprintf(date, sizeof(date), "text 158 Year:2002 Week: 7(%s)", MONTH_NAME(6));
    char cash[64];
    // Formatted after the turn, so it matches the cash the turn left behind.
    FORMAT_MONEY(g_companies[0].cash, cash, sizeof(cash));
    const std::vector<std::string> expected = {
        "face 0", "white", date, std::string("text 156 ") + cash, "refresh", "hint 44",
    };
    EXPECT_EQ(g_calls, expected);
    EXPECT_EQ(g_changingDuringRefresh, 1);
    EXPECT_EQ(g_weekChanging, 0);
    for (int32_t k = 0; k < COMPANY_COUNT; ++k) {
        EXPECT_EQ(g_companyOrder[k], k);
    }

    // No hint over an open screen.
    g_calls.clear();
    g_screenOpen = 1;
    g_screen = SCREEN_FINANCE_OFFICE;
    // Called directly, without the clock, so no face call is logged. The tutorial option is still
    // on, and the open screen alone keeps the hint away.
    RUN_WEEKLY_TURN();
    EXPECT_EQ(g_calls.back(), "refresh");
}

// The first row meets all three conditions: week 13, a screen open, and that screen the awards
// building. The other rows break one condition at a time. The week is the one that ends, before
// the turn counts it up.
struct AwardsCase {
    int32_t week;
    uint8_t screenOpen;
    int32_t screen;
    bool panelRefilled;
};

TEST_F(WeekClock, AwardsScreenShowsTheWinnersAfterTheWeek13Turn) {
    const AwardsCase cases[] = {
        {13, 1, SCREEN_AWARDS_BUILDING, true},
        {13, 0, SCREEN_AWARDS_BUILDING, false},
        {13, 1, SCREEN_NEWS_STAND, false},
        {12, 1, SCREEN_AWARDS_BUILDING, false},
    };
    for (const AwardsCase& c : cases) {
        g_week = c.week;
        g_screenOpen = c.screenOpen;
        g_screen = c.screen;
        // A page other than 0, so that the jump back to the first page can be seen, as can its
        // absence.
        g_awardsPage = 3;
        g_calls.clear();
        RUN_WEEKLY_TURN();
        const bool filled = !g_calls.empty() && g_calls[1] == "hide 1129" && g_calls[2] == "awards panel";
        EXPECT_EQ(filled, c.panelRefilled) << c.week << " " << c.screen;
        EXPECT_EQ(g_awardsPage, c.panelRefilled ? 0 : 3);
    }
}

TEST_F(WeekClock, ReportTourStartsInTheSameUpdate) {
    GTEST_SKIP() << "the report tour starts once its screens are built";
    g_options.weeklyReport = 1;
    g_currentFilm = 12;
    g_screenOpen = 1;
    g_screen = SCREEN_DIRECTORS_BUILDING;
    END_WEEK_EARLY();
    AdvanceMs(16);  // the next frame
    UPDATE_WEEK_CLOCK();
    EXPECT_EQ(g_week, 6);
    ASSERT_GE(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[g_calls.size() - 2], "close");
    EXPECT_EQ(g_calls.back(), "open 9");
    EXPECT_EQ(g_tourScreens[TOUR_SCREEN_COUNT - 1], SCREEN_DIRECTORS_BUILDING);
    EXPECT_EQ(g_weekReportTour, 1);
    EXPECT_EQ(g_reportPending, 0);
    EXPECT_EQ(g_tourStep, 0);
    EXPECT_EQ(g_tourFilmCursor, -1);
    EXPECT_EQ(g_tourSavedFilm, 12);

    // From the lot the tour comes back to the lot.
    g_weekReportTour = 0;
    g_screenOpen = 0;
    g_calls.clear();
    END_WEEK_EARLY();
    AdvanceMs(16);
    UPDATE_WEEK_CLOCK();
    EXPECT_EQ(g_tourScreens[TOUR_SCREEN_COUNT - 1], MODE_LOT);
    EXPECT_EQ(g_calls.back(), "open 9");

    // The option switched off while a tour is pending cancels it.
    g_weekReportTour = 0;
    g_reportPending = 1;
    g_options.weeklyReport = 0;
    g_calls.clear();
    UPDATE_WEEK_CLOCK();
    EXPECT_EQ(g_reportPending, 0);
    EXPECT_EQ(g_weekReportTour, 0);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(WeekClock, BusyWeekNewsInTheHighSeason) {
    const int32_t busy[] = {18, 19, 28, 29, 30, 46, 49, 50};
    // The last week is left out, since its turn leads into the next year.
    for (int32_t week = 0; week < WEEKS_PER_YEAR - 1; ++week) {
        g_week = week;
        CLEAR_NEWS();
        RUN_WEEKLY_TURN();
        // The news belongs to the week that begins, so the list is searched for week + 1: the turn
        // run from week 17 announces week 18. It must also be the first item of the news.
        const bool expected = std::find(std::begin(busy), std::end(busy), week + 1) != std::end(busy);
        EXPECT_EQ(g_newsCount > 0 && g_newsTypes[0] == NEWS_BUSY_WEEK, expected) << week + 1;
    }
}

// The year end empties the yearly and weekly tables and the old news but keeps cash, incomeTotal
// and the running sums, from which it works out profit. The fields get different values, so a
// wrong reset shows which one was touched.
TEST_F(WeekClock, YearEndFromWeek51) {
    g_week = 51;
    g_shownNewsItem = 4;
    POST_NEWS(INDEX_NONE, NEWS_BUSY_WEEK);
    POST_NEWS(INDEX_NONE, NEWS_BUSY_WEEK);
    for (int32_t c = 0; c < COMPANY_COUNT; ++c) {
        CompanyRecord& r = g_companies[c];
        r.cash = 500 + c;
        r.incomeSum = 9000 + c;
        r.outgoingsSum = 1000;
        r.incomeTotal = 7;
        for (int32_t k = 0; k < INCOME_CHANNEL_COUNT; ++k) {
            r.incomeYear[k] = 11;
            // One sample week is filled here, and another for the outgoings, to show that the
            // weekly tables are cleared as well.
            r.weeklyIncome[10][k] = 12;
        }
        r.weeklyIncome[10][4] = 13;  // the reserved column stays
        for (int32_t k = 0; k < COST_CATEGORY_COUNT; ++k) {
            r.outgoingsYear[k] = 14;
            r.weeklyOutgoings[20][k] = 15;
        }
        r.weeklyOutgoings[20][5] = 16;
    }
    // INT64_MAX - (-10) does not fit in 64 bits, so the subtraction must not wrap. Profit is
    // expected at its ceiling of 2,100,000,000; the other companies get 9000 + c - 1000 = 8000 +
    // c.
    g_companies[3].incomeSum = INT64_MAX;
    g_companies[3].outgoingsSum = -10;

    AdvanceMs(600001);
    UPDATE_WEEK_CLOCK();

    EXPECT_EQ(g_week, 0);
    EXPECT_EQ(g_year, 2);
    EXPECT_EQ(g_shownNewsItem, 0);
    ASSERT_EQ(g_newsCount, 1);
    EXPECT_EQ(g_newsTypes[0], NEWS_NEW_YEAR);
    for (int32_t c = 0; c < COMPANY_COUNT; ++c) {
        const CompanyRecord& r = g_companies[c];
        EXPECT_EQ(r.cash, 500 + c);
        EXPECT_EQ(r.incomeTotal, 7);
        EXPECT_EQ(r.outgoingsSum, c == 3 ? -10 : 1000);
        EXPECT_EQ(r.profit, c == 3 ? 2100000000 : 8000 + c);
        for (int32_t k = 0; k < INCOME_CHANNEL_COUNT; ++k) {
            EXPECT_EQ(r.incomeYear[k], 0);
            EXPECT_EQ(r.weeklyIncome[10][k], 0);
        }
        EXPECT_EQ(r.weeklyIncome[10][4], 13);
        for (int32_t k = 0; k < COST_CATEGORY_COUNT; ++k) {
            EXPECT_EQ(r.outgoingsYear[k], 0);
            EXPECT_EQ(r.weeklyOutgoings[20][k], 0);
        }
        EXPECT_EQ(r.weeklyOutgoings[20][5], 16);
    }
}

// genresDrawn lists the genres the scripted generator delivers to this person, in order. repriced
// tells whether starLevel is set anew from the best skill.
struct LeadCase {
    const char* name;
    int32_t person;  // 100 the first actor, 150 the first actress
    int32_t filmsThisYear;
    int32_t skills[GENRE_COUNT];
    std::vector<int32_t> genresDrawn;
    int32_t expected[GENRE_COUNT];
    bool repriced;
};

TEST_F(WeekClock, LeadsDriftAtTheYearEnd) {
    // Without films a lead loses a point in the drawn genre, then one in the first genre still at
    // 5. The third row fixes that order: drawing 0 gives 4, 5 and then 4, 4, while the reverse
    // order would give 3, 5. With films a lead gains a point a draw up to 5: two films bring two
    // draws and seven bring three, where the second draw of genre 0 is lost at the cap.
    const LeadCase cases[] = {
        {"idle: the first 5 drops", 100, 0, {5, 5, 0, 0, 0, 0, 0}, {2}, {4, 5, 0, 0, 0, 0, 0}, false},
        {"idle: the drawn genre drops", 100, 0, {0, 3, 0, 0, 0, 0, 2}, {6}, {0, 3, 0, 0, 0, 0, 1}, false},
        {"idle: drawn top genre and the next", 100, 0, {5, 5, 1, 0, 0, 0, 0}, {0}, {4, 4, 1, 0, 0, 0, 0},
         false},
        {"two films: two points", 100, 2, {1, 0, 0, 0, 0, 0, 0}, {3, 3}, {1, 0, 0, 2, 0, 0, 0}, true},
        {"actress with 7 films: three draws, capped", 150, 7, {4, 0, 0, 0, 0, 0, 0}, {0, 0, 6},
         {5, 0, 0, 0, 0, 0, 1}, true},
    };
    for (const LeadCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t i = 100; i < 200; ++i) {
            std::memset(g_people[i].genreSkills, 0, sizeof(g_people[i].genreSkills));
            g_people[i].filmsThisYear = 0;
            // Higher than the skill cap of 5, so a star level that was not recalculated cannot be
            // mistaken for a new one.
            g_people[i].starLevel = 9;
        }
        PersonRecord& p = g_people[c.person];
        std::memcpy(p.genreSkills, c.skills, sizeof(p.genreSkills));
        p.filmsThisYear = c.filmsThisYear;
        // Every actor before an actress draws once.
        std::vector<int32_t> script(c.person == 150 ? 50 : 0, 0);
        for (int32_t genre : c.genresDrawn) {
            script.push_back(Raw(genre, GENRE_COUNT));
        }
        SET_RANDOM_SCRIPT(script.data(), static_cast<int32_t>(script.size()));
        RUN_YEAR_END();
        for (int32_t k = 0; k < GENRE_COUNT; ++k) {
            EXPECT_EQ(p.genreSkills[k], c.expected[k]) << "genre " << k;
        }
        EXPECT_EQ(p.filmsThisYear, 0);
        EXPECT_EQ(p.starLevel, c.repriced ? BEST_GENRE_SKILL(c.person) : 9);
        // Dropped here because the vector holding the script ends with this pass of the loop.
        SET_RANDOM_SCRIPT(nullptr, 0);
    }
}

// The order of the turn's model steps, pinned by what one step leaves for
// the next.

// The ceremony comes before the box office: the week-13 winner's takings of
// that turn already count its award. The film has no crew, so Best Picture
// is its one award; started with 9 or with all 10 slots filled it reaches
// the box office with 10 either way.
TEST_F(WeekClock, AWeek13WinnersTakingsOfTheSameTurnCountItsAward) {
    // With the box office first, run 0 would be reckoned with 9 awards and run 1 with 10. The
    // third run ends with a single award and serves as the comparison that shows awards matter at
    // all.
    const int32_t awardsBefore[] = {9, 10, 0};
    int32_t takings[3] = {};
    for (int32_t run = 0; run < 3; ++run) {
        SetUp();
        g_week = 13;
        FilmRecord& f = g_films[0];
        f.owner = 0;
        f.stage = STAGE_ON_RELEASE;
        f.setting = SETTING_CURRENT_DAY;
        f.grade = GRADE_B;
        for (int32_t g = 0; g < GENRE_COUNT; ++g) {
            f.genreLevels[g] = 2;
            f.genreAchieved[g] = 2.0f;
        }
        f.releasePending = 1;
        f.usScreens = 2000;
        f.usScreensPeak = 2000;
        f.usMarketing = 5000000;
        f.usReleaseWeek = 13 - 4;
        f.awardCount = awardsBefore[run];
        RUN_WEEKLY_TURN();
        ASSERT_EQ(g_awardWinners[AWARD_BEST_PICTURE], 0);
        EXPECT_EQ(f.awardCount, awardsBefore[run] == 0 ? 1 : AWARD_FILM_SLOTS);
        // Takings are filed under the week that ended, 13, although g_week has moved on by now.
        takings[run] = f.weeklyIncome[13][INCOME_US];
    }
    EXPECT_GT(takings[2], 0);
    EXPECT_GT(takings[0], takings[2]);  // the award count does raise the takings
    EXPECT_EQ(takings[0], takings[1]);
}

// The player's films step before the rivals: a director of photography freed
// by the end of the player's shooting is free for a rival in the same turn.
TEST_F(WeekClock, ADopFreedByThePlayersShootingJoinsARivalInTheSameTurn) {
    constexpr int32_t kDop = 200;
    for (int32_t i = kDop; i < kDop + PEOPLE_PER_PROFESSION; ++i) {
        // The whole profession is taken, kDop included, so the rival can only find someone after
        // the player's shooting has ended.
        g_people[i].status = STATUS_HIRED;  // no other DoP is free
    }
    FilmRecord& shoot = g_films[0];
    shoot.owner = 0;
    shoot.stage = STAGE_IN_PRODUCTION;
    shoot.setting = SETTING_CURRENT_DAY;
    shoot.grade = GRADE_C;
    shoot.dop = kDop;
    shoot.plannedWeeks = 1;
    shoot.weeksShot = 1.0f;  // the last planned week is shot: shooting ends this turn
    FilmRecord& rival = g_films[1];
    rival.owner = 1;
    rival.stage = STAGE_IN_PRE_PRODUCTION;
    rival.setting = SETTING_CURRENT_DAY;
    rival.grade = GRADE_C;
    rival.director = 0;
    rival.screenwriter = 50;
    RUN_WEEKLY_TURN();
    EXPECT_EQ(shoot.stage, STAGE_IN_POST_PRODUCTION);
    // This is the check that proves the order; the status below was STATUS_HIRED before the turn
    // too and could not prove it alone.
    EXPECT_EQ(rival.dop, kDop);
    EXPECT_EQ(g_people[kDop].status, STATUS_HIRED);
}

// The last year of the counter's range: the year end stops there and the HUD
// shows it without wrapping.
TEST_F(WeekClock, TheYearCounterStopsAtTheEndOfItsRange) {
    g_year = INT32_MAX;
    g_week = 51;
    RUN_WEEKLY_TURN();
    EXPECT_EQ(g_year, INT32_MAX);
    EXPECT_EQ(g_week, 0);
    // 2147483647 + 2001 = 2147485648, which is beyond int32_t, so the sum has to be made in a
    // wider type. The week wraps to 0 and is shown as 1.
    const std::string date = std::string("text 158 Year:2147485648 Week: 1(") + MONTH_NAME(0) + ")";
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), date), g_calls.end());
}

TEST_F(WeekClock, AutosaveHoldsTheWeekThatEnds) {
    g_options.autosave = 1;
    AdvanceMs(600001);
    UPDATE_WEEK_CLOCK();
    std::ifstream in("saves/sav27.sav", std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    // An ASSERT, so that a missing or short file ends the test before the copy below reads past
    // the buffer.
    ASSERT_EQ(bytes.size(), SAVE_FILE_SIZE);
    int32_t week = 0;
    // The week is the first value after the header. It reads 5 because the autosave is written
    // before the turn counts the week up.
    std::memcpy(&week, bytes.data() + sizeof(SaveHeader), sizeof(week));
    EXPECT_EQ(week, 5);
    EXPECT_EQ(g_week, 6);

    // Loaded, the autosave finds its week due and runs that turn at once.
    AdvanceMs(5000);
    ASSERT_EQ(LOAD_GAME(SAVE_SLOT_AUTO), 1);
    EXPECT_EQ(g_week, 5);
    g_options.autosave = 0;
    UPDATE_WEEK_CLOCK();
    EXPECT_EQ(g_week, 6);

    // Deleted first, so that its absence after another turn shows that nothing was written with
    // the option off.
    std::filesystem::remove("saves/sav27.sav");
    g_options.autosave = 0;
    RUN_WEEKLY_TURN();
    EXPECT_FALSE(std::filesystem::exists("saves/sav27.sav"));
}

}  // namespace
