/*
 * Pins the release-side rules of the game to exact numbers: exhibitor shares, screen caps, rights
 * offers, sales forecasts, charts, video orders and genre fits. Tests write straight into the
 * global film and people tables, call one rule, then compare its return value or the globals it
 * changed. The shared fixture starts from an empty game and fixes the clock, so film ages are set
 * by subtracting weeks from that clock. Many expectations depend on fields a test leaves
 * untouched, so the state the empty game provides is part of what is checked. Owner 0 is the
 * player throughout.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/random.h"
#include "game/film_ranking.h"
#include "game/release_economics.h"
#include "game/release_tables.h"
#include "game/tables.h"
#include "support/empty_game.h"

namespace {

// Large enough that the oldest film used here, 82 weeks on video, still has a positive release
// week (218).
constexpr int32_t kNow = 300;  // absolute week of every test
// Slots in g_people, kept distinct so that each role's skills can be set without disturbing
// another's.
constexpr int32_t kComposer = 360;
constexpr int32_t kDirector = 10;
constexpr int32_t kActor = 110;
constexpr int32_t kActress = 160;

class ReleaseEconomics : public EmptyGame {
protected:
    void SetUp() override {
        // The base set-up runs first so that the date written below is the one left standing when
        // a test starts.
        EmptyGame::SetUp();
        // The year counts from 1 and the week from 0. With the 52-week year that the forecast test
        // wraps on, week 300 is week 40 of year 6.
        g_year = kNow / WEEKS_PER_YEAR + 1;
        g_week = kNow % WEEKS_PER_YEAR;
    }

    // Sets only the owner and stage and returns a reference into g_films. Calling it again for the
    // same index keeps every other field, so a loop that reuses a film must set each field its
    // rule reads or reset the films first.
    static FilmRecord& Film(int32_t index, int32_t owner, int32_t stage) {
        FilmRecord& f = g_films[index];
        f.owner = owner;
        f.stage = stage;
        return f;
    }

    // Taking the array by reference fixes its length at compile time and makes sizeof cover all
    // the levels; a plain pointer parameter would copy only a pointer's worth of bytes. Shorter
    // brace lists are filled with zeros, so {0, 4} means level 4 in the second genre and 0
    // elsewhere.
    static void SetLevels(FilmRecord& f, const int32_t (&levels)[GENRE_COUNT]) {
        std::memcpy(f.genreLevels, levels, sizeof(levels));
    }
};

TEST_F(ReleaseEconomics, MonthNamesFollowTheWeekRanges) {
    // The rows sit on both sides of the month boundaries. March runs to week 12 and June to week
    // 25, one week longer than a four-week month, so that quarters start at 13, 26 and 39. Weeks
    // below 0 read as January and weeks past 51 as December.
    const struct {
        int32_t week;
        const char* month;
    } cases[] = {
        {-5, "Jan"}, {0, "Jan"},  {3, "Jan"},  {4, "Feb"},  {7, "Feb"},  {8, "Mar"},
        {12, "Mar"}, {13, "Apr"}, {20, "May"}, {21, "Jun"}, {25, "Jun"}, {26, "Jul"},
        {30, "Aug"}, {34, "Sep"}, {38, "Sep"}, {39, "Oct"}, {42, "Oct"}, {43, "Nov"},
        {46, "Nov"}, {47, "Dec"}, {51, "Dec"}, {400, "Dec"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(MONTH_NAME(c.week), c.month) << "week " << c.week;
    }
}

// The ordinary share is 10% of the gross plus 3,000 per screen: 100,000,000 on 100 screens gives
// 10,000,000 + 300,000. If that leaves the film less than its floor percentage, the share shrinks
// to what the floor allows. For 2,000,000 on 400 screens the sum is 1,400,000, but a 35% floor
// keeps 700,000 for the film, leaving 1,300,000.
TEST_F(ReleaseEconomics, ExhibitorShareKeepsTheFilmsFloorForItsWeekAndClass) {
    struct Case {
        uint8_t us;
        int32_t weeksAgo;  // INDEX_NONE: that market not released
        int32_t releaseClass;
        int32_t screens;
        float gross;
        float share;
    };
    // The rows without a usable class use 100 screens on purpose: the ordinary sum would be
    // 400,000, so an expected 500,000 shows that the even split replaces the sum instead of acting
    // as a floor.
    const Case cases[] = {
        // 1,000,000 + 3,000,000 would leave less than the 70% floor.
        {1, 0, 0, 1000, 10000000.0f, 3000000.0f},
        {1, 0, 0, 100, 100000000.0f, 10300000.0f},  // well above the floor
        {1, 0, 0, 1000, 0.5f, 0.0f},
        {1, 0, 0, 1000, 0.0f, 0.0f},
        {0, 1, 1, 2000, 10000000.0f, 4500000.0f},  // international row 1: 55%
        {1, 3, 2, 400, 2000000.0f, 1300000.0f},    // row 3, class 2: 35%
        {1, 8, 0, 300, 1000000.0f, 650000.0f},     // five weeks or more: row 5
        {1, INDEX_NONE, 4, 300, 1000000.0f, 700000.0f},  // unreleased reads row 5: 30%
        {1, INDEX_NONE, 4, 100, 1000000.0f, 400000.0f},
        {1, 2, INDEX_NONE, 100, 1000000.0f, 500000.0f},  // no class: half
        {1, 2, 5, 100, 1000000.0f, 500000.0f},           // outside the table: half
        {1, 2, -1, 100, 1000000.0f, 500000.0f},
    };
    for (const Case& c : cases) {
        FilmRecord& f = Film(0, 0, STAGE_ON_RELEASE);
        f.releaseClass = c.releaseClass;
        // The sentinel has to be passed through as it is; subtracting it from the current week
        // would produce an ordinary-looking week number instead of "not released".
        const int32_t releaseWeek = c.weeksAgo == INDEX_NONE ? INDEX_NONE : kNow - c.weeksAgo;
        // The other market's fields are set far off so that a mix-up shows.
        if (c.us != 0) {
            f.usScreens = c.screens;
            f.usReleaseWeek = releaseWeek;
            f.intScreens = 9000;
            f.intReleaseWeek = kNow - 30;
        } else {
            f.intScreens = c.screens;
            f.intReleaseWeek = releaseWeek;
            f.usScreens = 9000;
            f.usReleaseWeek = kNow - 30;
        }
        EXPECT_FLOAT_EQ(EXHIBITOR_SHARE(0, c.gross, c.us), c.share)
            << "us " << int(c.us) << " weeks " << c.weeksAgo << " class " << c.releaseClass;
    }
    // No film means no share, whatever the gross.
    EXPECT_EQ(EXHIBITOR_SHARE(INDEX_NONE, 1000000.0f, 1), 0.0f);
}

TEST_F(ReleaseEconomics, BudgetCapsByGrade) {
    // The last two entries are not grades; both get the same figures as the top grade.
    const int32_t grades[] = {GRADE_Z, GRADE_C, GRADE_B, GRADE_A, INDEX_NONE, -1};
    const int32_t lowest[] = {1, 25, 50, 100, 100, 100};
    const int32_t steps[] = {1, 5, 10, 25, 25, 25};
    // The three arrays are read in parallel, so a new grade needs an entry in each and a higher
    // loop bound.
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(MIN_BUDGET_CAP(grades[i]), lowest[i]) << "grade " << grades[i];
        EXPECT_EQ(BUDGET_CAP_STEP(grades[i]), steps[i]) << "grade " << grades[i];
    }
}

TEST_F(ReleaseEconomics, PlayerScreensAreCutToTheirCapsAndNeverRaised) {
    // Released in the US 20 weeks ago and took 900 in the week just played:
    // a US cap of 0 takes every US screen away.
    FilmRecord& late = Film(0, 0, STAGE_ON_RELEASE);
    late.releaseClass = 0;
    late.usReleaseWeek = kNow - 20;
    late.usGrossThisWeek = 900;
    late.usScreens = 3000;
    late.intReleaseWeek = kNow - 2;
    late.intScreens = 12000;  // above the first weeks' 10,000
    // Below its caps: left as it is.
    FilmRecord& small = Film(1, 0, STAGE_ON_RELEASE);
    small.releaseClass = 0;
    small.usReleaseWeek = kNow - 5;
    small.usScreens = 200;
    small.intReleaseWeek = kNow - 6;
    small.intScreens = 100;
    // Not released in a market: that market is not capped.
    FilmRecord& unreleased = Film(2, 0, STAGE_ON_RELEASE);
    unreleased.releaseClass = 0;
    unreleased.usScreens = 5000;
    unreleased.intScreens = 20000;
    // A rival's film and a player film not yet on release are not touched.
    FilmRecord& rival = Film(3, 2, STAGE_ON_RELEASE);
    rival.releaseClass = 0;
    rival.usReleaseWeek = kNow - 20;
    rival.usGrossThisWeek = 900;
    rival.usScreens = 3000;
    FilmRecord& post = Film(4, 0, STAGE_IN_POST_PRODUCTION);
    post.releaseClass = 0;
    post.usReleaseWeek = kNow - 20;
    post.usGrossThisWeek = 900;
    post.usScreens = 3000;

    // Asserted before anything is capped: if the cap were not 0, the expected loss of every US
    // screen below would rest on a false premise, so the test stops here.
    ASSERT_EQ(SCREENS_CAP(0, 1), 0);
    CAP_PLAYER_SCREENS();
    EXPECT_EQ(late.usScreens, 0);
    EXPECT_EQ(late.intScreens, 10000);
    EXPECT_EQ(small.usScreens, 200);
    EXPECT_EQ(small.intScreens, 100);
    EXPECT_EQ(unreleased.usScreens, 5000);
    EXPECT_EQ(unreleased.intScreens, 20000);
    EXPECT_EQ(rival.usScreens, 3000);
    EXPECT_EQ(post.usScreens, 3000);
}

TEST_F(ReleaseEconomics, ScreensCapTurnsToTheReferenceScreensAfterFiveWeeks) {
    FilmRecord& f = Film(0, 0, STAGE_ON_RELEASE);
    f.releaseClass = 0;
    // Takings well above the 900 that brought the cap to 0 in the previous test, so this one sees
    // the ordinary caps.
    f.usGrossThisWeek = 100000;
    f.usReleaseWeek = kNow - 5;
    EXPECT_EQ(SCREENS_CAP(0, 1), 4000);
    f.usReleaseWeek = kNow - 6;
    // From the sixth week the cap is the reference count rounded down to a hundred, plus one
    // hundred. A reference of 2,345 would give 2,400, and so would exactly 2,300, so the cap is
    // always above the reference.
    EXPECT_EQ(SCREENS_CAP(0, 1), SCREENS_FOR_WEEK(0, 6, 1, 0) / 100 * 100 + 100);
}

TEST_F(ReleaseEconomics, RightsOffers) {
    // Books and toys are priced from totalOutgoings and offered before release; games and series
    // are priced from totalIncome and offered on release. The base is a thousandth of the total,
    // adjusted by percentages applied one after another, not added together.
    struct Case {
        const char* what;
        int32_t kind;
        int32_t stage;
        int32_t grade;
        int32_t setting;
        int32_t levels[GENRE_COUNT];
        int32_t totalOutgoings;
        int32_t totalIncome;
        int32_t offer;
    };
    // Totals past 2^31 are stored wrapped and read back unsigned.
    constexpr int32_t kThreeBillion = static_cast<int32_t>(3000000000u);
    // Book offers show three bands: a flat 5,000 for grades A and B on small spending, a
    // thousandth at 50,000,000, and a ceiling of 100,000 where 250,000,000 would give 250,000. For
    // toys, action level 2 gets nothing even at 500,000,000. The "another kind" rows carry both
    // large totals, so their 0 comes from the kind alone.
    const Case cases[] = {
        {"books, grade B, small spend", RIGHTS_BOOKS, 3, GRADE_B, SETTING_EPIC,
         {}, 3000000, 0, 5000},
        {"books, grade A, small spend", RIGHTS_BOOKS, 3, GRADE_A, SETTING_EPIC,
         {}, 9999999, 0, 5000},
        {"books, grade C, small spend", RIGHTS_BOOKS, 3, GRADE_C, SETTING_EPIC, {}, 3000000, 0, 0},
        {"books, no grade", RIGHTS_BOOKS, 3, INDEX_NONE, SETTING_EPIC, {}, 3000000, 0, 0},
        {"books, 50M", RIGHTS_BOOKS, 2, GRADE_Z, SETTING_EPIC, {}, 50000000, 0, 50000},
        {"books, capped", RIGHTS_BOOKS, 4, GRADE_C, SETTING_EPIC, {}, 250000000, 0, 100000},
        {"books, on release", RIGHTS_BOOKS, 5, GRADE_A, SETTING_EPIC, {}, 250000000, 0, 0},
        {"toys, action 2", RIGHTS_TOYS, 3, GRADE_A, SETTING_SPACE,
         {2, 0, 0, 0, 5, 5, 5}, 500000000, 0, 0},
        // 100,000, Space +25%, Sci-Fi 5 +20%.
        {"toys, action 5", RIGHTS_TOYS, 3, GRADE_A, SETTING_SPACE,
         {5, 0, 0, 0, 0, 0, 5}, 100000000, 0, 150000},
        // 40,000 -25% = 30,000, Historical +15% = 34,500, Horror 4 +5%.
        {"toys, action 4", RIGHTS_TOYS, 3, GRADE_A, SETTING_HISTORICAL,
         {4, 0, 0, 0, 0, 4, 0}, 40000000, 0, 36225},
        {"toys, action 3", RIGHTS_TOYS, 1, GRADE_A, SETTING_EPIC,
         {3, 0, 0, 0, 0, 0, 3}, 100000000, 0, 52500},
        {"toys, too small", RIGHTS_TOYS, 3, GRADE_A, SETTING_EPIC, {5}, 9999999, 0, 0},
        {"toys, on release", RIGHTS_TOYS, 5, GRADE_A, SETTING_EPIC, {5}, 100000000, 0, 0},
        // 1,000,000, Space +25%, Sci-Fi 5 +25%.
        {"games, action 5", RIGHTS_GAMES, 5, GRADE_A, SETTING_SPACE,
         {5, 0, 0, 0, 0, 0, 5}, 0, 1000000000, 1562500},
        // 3,000,000, Space +25%, Horror 5 +15%, Sci-Fi 5 +25%: 5,390,625.
        {"games, capped", RIGHTS_GAMES, 5, GRADE_A, SETTING_SPACE,
         {5, 0, 0, 0, 0, 5, 5}, 0, kThreeBillion, 5000000},
        {"games, action 4", RIGHTS_GAMES, 5, GRADE_A, SETTING_EPIC,
         {4, 0, 0, 0, 0, 4}, 0, 1000000000, 825000},
        {"games, too small", RIGHTS_GAMES, 5, GRADE_A, SETTING_EPIC, {5}, 0, 99999999, 0},
        {"games, before release", RIGHTS_GAMES, 4, GRADE_A, SETTING_EPIC, {5}, 0, 1000000000, 0},
        // 1,000,000 plus 20%, already a multiple of 100,000.
        {"series, action 5", RIGHTS_SERIES, 5, GRADE_A, SETTING_EPIC, {5}, 0, 1000000000, 1200000},
        // 1,000,000 +15% = 1,150,000, Space -15% = 977,500, rounded down.
        {"series, comedy 4 in space", RIGHTS_SERIES, 5, GRADE_A, SETTING_SPACE,
         {0, 4}, 0, 1000000000, 900000},
        {"series, too small", RIGHTS_SERIES, 5, GRADE_A, SETTING_EPIC, {5}, 0, 50000000, 0},
        {"series, before release", RIGHTS_SERIES, 3, GRADE_A, SETTING_EPIC, {5}, 0, 1000000000, 0},
        {"another kind", 31, 5, GRADE_A, SETTING_EPIC, {5}, 100000000, 1000000000, 0},
        {"another kind", 37, 3, GRADE_A, SETTING_EPIC, {5}, 100000000, 1000000000, 0},
    };
    for (const Case& c : cases) {
        // Clears whatever the previous row left in the film before the new row is written.
        RESET_FILMS();
        FilmRecord& f = Film(0, 0, c.stage);
        f.grade = c.grade;
        f.setting = c.setting;
        SetLevels(f, c.levels);
        f.totalOutgoings = c.totalOutgoings;
        f.totalIncome = c.totalIncome;
        EXPECT_EQ(RIGHTS_OFFER(0, c.kind), c.offer) << c.what;
    }
    EXPECT_EQ(RIGHTS_OFFER(INDEX_NONE, RIGHTS_BOOKS), 0);
}

TEST_F(ReleaseEconomics, SoundtrackOfferFollowsTheComposersFit) {
    FilmRecord& f = Film(0, 0, STAGE_ON_RELEASE);
    SetLevels(f, {5, 5, 5, 0, 0, 0, 0});
    f.composer = kComposer;
    // The mismatch is the sum of the gaps between film level and composer skill over the genres.
    // Skills 4, 4, 2 against 5, 5, 5 give 1 + 1 + 3 = 5. The lowest offer holds up to 9 and stops
    // at 10.
    const struct {
        int32_t skills[GENRE_COUNT];
        int32_t offer;
    } cases[] = {
        {{5, 5, 4}, 500000},  // mismatch 1
        {{5, 5, 3}, 100000},  // 2
        {{4, 4, 2}, 25000},   // 5
        {{3, 2, 1}, 25000},   // 9
        {{2, 2, 1}, 0},       // 10
    };
    for (const auto& c : cases) {
        // Copies the whole skill array, so genres not listed in a row are set to 0, match the
        // film's zero levels and add nothing to the mismatch.
        std::memcpy(g_people[kComposer].genreSkills, c.skills, sizeof(c.skills));
        EXPECT_EQ(RIGHTS_OFFER(0, RIGHTS_SOUNDTRACK), c.offer) << "offer " << c.offer;
    }
    f.stage = STAGE_IN_POST_PRODUCTION;
    EXPECT_EQ(RIGHTS_OFFER(0, RIGHTS_SOUNDTRACK), 0);
}

TEST_F(ReleaseEconomics, LikelySalesWordsWrapTheYearAndTestStrictlyAbove) {
    // Each text describes five weeks beginning with the current one. The ratings come from
    // comparing a week's factor with thresholds, and a factor equal to a threshold takes the lower
    // word.
    const struct {
        int32_t week;
        int32_t kind;
        const char* text;
    } cases[] = {
        // Weeks 50, 51, 0, 1, 2.
        {50, LIKELY_SALES_US, "Likely Attendance: V.High, High, High, OK, High."},
        {50, LIKELY_SALES_INTERNATIONAL, "Likely Attendance: V.High, High, High, OK, High."},
        // Video week 43 stands at exactly 1.29: "High", not "V.High".
        {43, LIKELY_SALES_VIDEO, "Likely Sales: High, V.High, V.High, V.High, V.High."},
        // Cinema week 11 stands at exactly 0.89: "Low", not "OK".
        {7, LIKELY_SALES_US, "Likely Attendance: High, Low, Low, Low, Low."},
        {36, LIKELY_SALES_US, "Likely Attendance: V.Low, V.Low, V.Low, V.Low, V.Low."},
        {3, LIKELY_SALES_INTERNATIONAL, "Likely Attendance: Low, V.Low, V.Low, Low, High."},
    };
    for (const auto& c : cases) {
        g_week = c.week;
        // The result is delivered in a shared global buffer that the next call overwrites, so it
        // is compared before the loop moves on.
        FORMAT_LIKELY_SALES(c.kind);
        EXPECT_STREQ(g_likelySalesText, c.text) << "week " << c.week << " kind " << c.kind;
    }
}

TEST_F(ReleaseEconomics, ChartPositionsRankEachMarketAndKeepLastWeeks) {
    struct Row {
        int32_t owner;
        int32_t stage;
        int32_t us, international, video;
    };
    // The post-production film has the highest takings in all three markets, so charting it by
    // mistake would push every other film down. The last film is on release but took nothing.
    const Row rows[] = {
        {0, STAGE_ON_RELEASE, 500, 100, 0},
        {3, STAGE_ON_RELEASE, 700, 100, 50},
        {5, STAGE_ON_RELEASE, 500, 300, 50},
        {0, STAGE_IN_POST_PRODUCTION, 1000, 1000, 1000},
        {0, STAGE_ON_RELEASE, 0, 0, 0},
    };
    for (int32_t i = 0; i < 5; ++i) {
        FilmRecord& f = Film(i, rows[i].owner, rows[i].stage);
        f.usGrossThisWeek = rows[i].us;
        f.intGrossThisWeek = rows[i].international;
        f.videoGrossThisWeek = rows[i].video;
        // Distinct starting positions per film and market, so that a value saved as last week's
        // position can be traced to exactly one source.
        f.usChartPos = 10 + i;
        f.intChartPos = 20 + i;
        f.videoChartPos = 30 + i;
    }
    // Saves the current positions as last week's before assigning new ones, then ranks US,
    // international and video in turn. Each ranking starts from the order the previous one left,
    // and equal takings keep that order.
    UPDATE_CHART_POSITIONS();

    // US: film 1 leads; films 0 and 2 tie and keep index order.
    EXPECT_EQ(g_films[1].usChartPos, 1);
    EXPECT_EQ(g_films[0].usChartPos, 2);
    EXPECT_EQ(g_films[2].usChartPos, 3);
    // International: ranked from the US order, so of the tied films 0 and 1
    // the US leader stays ahead.
    EXPECT_EQ(g_films[2].intChartPos, 1);
    EXPECT_EQ(g_films[1].intChartPos, 2);
    EXPECT_EQ(g_films[0].intChartPos, 3);
    // Films 1 and 2 tie at 50. Film 2 leads because it came first internationally; starting from
    // the US order would have put film 1 ahead.
    EXPECT_EQ(g_films[2].videoChartPos, 1);
    EXPECT_EQ(g_films[1].videoChartPos, 2);
    EXPECT_EQ(g_films[0].videoChartPos, INDEX_NONE);  // took nothing
    for (int32_t p : {g_films[4].usChartPos, g_films[4].intChartPos, g_films[4].videoChartPos}) {
        EXPECT_EQ(p, INDEX_NONE);
    }
    for (int32_t i : {0, 1, 2, 4}) {
        EXPECT_EQ(g_films[i].usChartPosLast, 10 + i);
        EXPECT_EQ(g_films[i].intChartPosLast, 20 + i);
        EXPECT_EQ(g_films[i].videoChartPosLast, 30 + i);
    }
    // Not on release: not charted and nothing moved.
    EXPECT_EQ(g_films[3].usChartPos, 13);
    EXPECT_EQ(g_films[3].usChartPosLast, INDEX_NONE);
    // The buffer is left in video order.
    EXPECT_EQ(g_filmRanking[0], 2);
    EXPECT_EQ(g_filmRanking[1], 1);
    // The four films on release fill entries 0 to 3, including the one that took nothing, so being
    // in the buffer does not mean having a chart position.
    EXPECT_EQ(g_filmRanking[4], FILM_LIST_END);
}

TEST_F(ReleaseEconomics, VideoReordersTopUpOrFollowTheSales) {
    // The two switches read in opposite senses: INDEX_NONE turns restocking off but automatic
    // ordering on, and the manual row uses 0 for automatic ordering off.
    struct Case {
        const char* what;
        int32_t restock;  // INDEX_NONE: restocking off
        int32_t restockLevel;
        int32_t autoOrder;  // INDEX_NONE: automatic ordering
        int32_t weeksAgo;   // INDEX_NONE: not on video
        int32_t sold;
        int32_t stock;
        int32_t order;
    };
    // Restocking fills the gap up to the set level but orders at least 1,000, so 500 short becomes
    // 1,000. While it is on, sales are ignored even when no restock is due. Automatic ordering
    // depends on age: the same sales and stock order 7,000 in week 2 and 9,000 in week 3, and
    // orders end after week 81.
    const Case cases[] = {
        {"restock, 500 short: the least order", 1, 10000, 0, 5, 0, 9500, 1000},
        {"restock, 5,000 short", 1, 10000, 0, 5, 0, 5000, 5000},
        {"restock, at the level", 1, 10000, 0, 5, 0, 10000, 0},
        {"restock wins over automatic ordering", 1, 10000, INDEX_NONE, 5, 50000, 9500, 1000},
        {"restock on, stock full, sales ahead", 1, 1000, INDEX_NONE, 5, 50000, 2000, 0},
        {"automatic, week 5", INDEX_NONE, 0, INDEX_NONE, 5, 10000, 2000, 10000},
        {"automatic, too small", INDEX_NONE, 0, INDEX_NONE, 5, 1500, 1000, 0},
        {"automatic, week 2", INDEX_NONE, 0, INDEX_NONE, 2, 10000, 2500, 7000},
        {"automatic, week 3", INDEX_NONE, 0, INDEX_NONE, 3, 10000, 2500, 9000},
        {"automatic, week 81", INDEX_NONE, 0, INDEX_NONE, 81, 10000, 2000, 10000},
        {"automatic, week 82", INDEX_NONE, 0, INDEX_NONE, 82, 10000, 2000, 0},
        {"automatic, not on video", INDEX_NONE, 0, INDEX_NONE, INDEX_NONE, 10000, 2000, 0},
        {"automatic, stock ahead", INDEX_NONE, 0, INDEX_NONE, 5, 10000, 10000, 0},
        {"manual ordering", INDEX_NONE, 0, 0, 5, 10000, 2000, 0},
    };
    for (const Case& c : cases) {
        FilmRecord& f = Film(0, 0, STAGE_ON_RELEASE);
        // A leftover value that no row expects, so a 0 result proves the planner cleared the order
        // instead of skipping the film.
        f.videoOrder = 777;
        f.videoRestock = c.restock;
        f.videoRestockLevel = c.restockLevel;
        f.videoAutoOrder = c.autoOrder;
        f.videoReleaseWeek = c.weeksAgo == INDEX_NONE ? INDEX_NONE : kNow - c.weeksAgo;
        f.videoUnitsSold = c.sold;
        f.videoStock = c.stock;
        PLAN_VIDEO_REORDERS();
        EXPECT_EQ(f.videoOrder, c.order) << c.what;
    }
    // Only the player's films on release are planned.
    FilmRecord& rival = Film(1, 4, STAGE_ON_RELEASE);
    rival.videoOrder = 777;
    rival.videoRestock = 1;
    rival.videoRestockLevel = 10000;
    rival.videoStock = 0;
    FilmRecord& post = Film(2, 0, STAGE_IN_POST_PRODUCTION);
    post.videoOrder = 777;
    PLAN_VIDEO_REORDERS();
    EXPECT_EQ(rival.videoOrder, 777);
    EXPECT_EQ(post.videoOrder, 777);
}

// A skill below the film's level scores 0 and one that meets it scores 1, while a skill of 5 that
// meets the level scores 2. That is why 3 against 3 gives 1 but 5 against 5 gives 2. The leads'
// fit adds the actor's and actress's scores, so it runs from 0 to 4.
TEST_F(ReleaseEconomics, GenreFitsOfDirectorAndLeads) {
    FilmRecord& f = Film(0, 0, STAGE_ON_RELEASE);
    SetLevels(f, {3, 0, 5, 0, 0, 0, 0});
    f.director = kDirector;
    f.leadActor = kActor;
    f.leadActress = kActress;
    const int32_t director[GENRE_COUNT] = {3, 0, 5, 0, 0, 0, 0};
    const int32_t actor[GENRE_COUNT] = {5, 0, 4, 0, 0, 0, 0};
    const int32_t actress[GENRE_COUNT] = {2, 0, 5, 0, 0, 0, 0};
    std::memcpy(g_people[kDirector].genreSkills, director, sizeof(director));
    std::memcpy(g_people[kActor].genreSkills, actor, sizeof(actor));
    std::memcpy(g_people[kActress].genreSkills, actress, sizeof(actress));

    EXPECT_EQ(DIRECTOR_GENRE_FIT(0, GENRE_ACTION), 1);  // skill equals the level
    EXPECT_EQ(DIRECTOR_GENRE_FIT(0, GENRE_DRAMA), 2);
    EXPECT_EQ(DIRECTOR_GENRE_FIT(0, GENRE_COMEDY), 1);  // level 0 is always met
    // The actor's 5 meets level 3 for 2 points; the actress's 2 falls short.
    EXPECT_EQ(LEADS_GENRE_FIT(0, GENRE_ACTION), 2 + 0);
    EXPECT_EQ(LEADS_GENRE_FIT(0, GENRE_DRAMA), 0 + 2);
    // Raising the actor from 4 to the required 5 moves his score from 0 straight to 2, giving the
    // maximum with the actress's 2.
    g_people[kActor].genreSkills[GENRE_DRAMA] = 5;
    EXPECT_EQ(LEADS_GENRE_FIT(0, GENRE_DRAMA), 4);

    // Nobody in a slot counts nothing and reads no person; neither does a
    // genre outside the table.
    f.director = INDEX_NONE;
    f.leadActress = INDEX_NONE;
    EXPECT_EQ(DIRECTOR_GENRE_FIT(0, GENRE_DRAMA), 0);
    // The remaining 2 is the actor's alone: an empty slot removes only its own part of the sum.
    EXPECT_EQ(LEADS_GENRE_FIT(0, GENRE_DRAMA), 2);
    EXPECT_EQ(LEADS_GENRE_FIT(0, GENRE_COUNT), 0);
    EXPECT_EQ(DIRECTOR_GENRE_FIT(0, -1), 0);
    EXPECT_EQ(LEADS_GENRE_FIT(INDEX_NONE, GENRE_ACTION), 0);
}

}  // namespace
