/*
 * Checks the release lookups: weekly costs, crew completeness, release class, screens, awareness,
 * TV rights value, weeks since release, and the decay and season tables. Each test starts from the
 * empty game at absolute week 100, fills film slot 0 with the fields it needs and compares the
 * answers with literal figures. The rows sit on both sides of each step and outside the tables,
 * since an index such as INDEX_NONE or -1 must give a fixed answer. Where a draw is involved, a
 * random script fixes its value and the count left over shows how many were taken.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/random.h"
#include "game/release_tables.h"
#include "game/tables.h"
#include "support/empty_game.h"

namespace {

class ReleaseTables : public EmptyGame {
protected:
    // The week is set after the base set-up, so the tests can write release weeks relative to 100:
    // a film released in week 90 is 10 weeks old.
    void SetUp() override {
        EmptyGame::SetUp();
        SetAbsoluteWeek(100);
    }

    // Splits a week counted from 0 into the two globals. Years count from 1 and weeks within a
    // year from 0, so absolute week 0 is year 1, week 0.
    static void SetAbsoluteWeek(int32_t week) {
        g_year = week / WEEKS_PER_YEAR + 1;
        g_week = week % WEEKS_PER_YEAR;
    }

    // Reuses slot 0 and writes three fields only. Anything else a test has set, such as delayMark
    // or the marketing money, survives a second call within that test.
    static FilmRecord& Film(int32_t releaseClass) {
        g_films[0].owner = 0;
        g_films[0].stage = STAGE_ON_RELEASE;
        g_films[0].releaseClass = releaseClass;
        return g_films[0];
    }
};

TEST_F(ReleaseTables, WeeklyCostsReadTheirRowsAndAnswerZeroOutsideTheTable) {
    struct Case {
        // A function pointer lets the three cost lookups share one table of rows. They differ in
        // width: option 3 is a real format, while costume and make-up levels end at 2 and answer 0
        // for 3.
        int32_t (*cost)(int32_t, int32_t);
        int32_t setting;
        int32_t option;
        int32_t dollars;
    };
    const Case cases[] = {
        {FORMAT_WEEKLY_COST, SETTING_EPIC, FORMAT_DV, 10000},
        {FORMAT_WEEKLY_COST, SETTING_EPIC, FORMAT_70MM, 4000000},
        {FORMAT_WEEKLY_COST, SETTING_AT_SEA, FORMAT_35MM, 5000000},
        {FORMAT_WEEKLY_COST, SETTING_SPACE, FORMAT_16MM, 250000},
        {FORMAT_WEEKLY_COST, SETTING_SPACE, FORMAT_70MM, 2000000},
        {FORMAT_WEEKLY_COST, SETTING_SPACE, 4, 0},
        {FORMAT_WEEKLY_COST, SETTING_EPIC, INDEX_NONE, 0},
        {FORMAT_WEEKLY_COST, SETTING_EPIC, -1, 0},
        {FORMAT_WEEKLY_COST, 5, FORMAT_DV, 0},
        {FORMAT_WEEKLY_COST, INDEX_NONE, FORMAT_35MM, 0},
        {COSTUME_WEEKLY_COST, SETTING_EPIC, 0, 500},
        {COSTUME_WEEKLY_COST, SETTING_CURRENT_DAY, 1, 2000},
        {COSTUME_WEEKLY_COST, SETTING_SPACE, 2, 30000},
        {COSTUME_WEEKLY_COST, SETTING_SPACE, 3, 0},
        {COSTUME_WEEKLY_COST, SETTING_EPIC, INDEX_NONE, 0},
        {COSTUME_WEEKLY_COST, -1, 0, 0},
        {MAKEUP_WEEKLY_COST, SETTING_EPIC, 2, 20000},
        {MAKEUP_WEEKLY_COST, SETTING_HISTORICAL, 1, 1500},
        {MAKEUP_WEEKLY_COST, SETTING_SPACE, 0, 100},
        {MAKEUP_WEEKLY_COST, SETTING_SPACE, 2, 30000},
        {MAKEUP_WEEKLY_COST, SETTING_SPACE, 3, 0},
        {MAKEUP_WEEKLY_COST, SETTING_AT_SEA, INDEX_NONE, 0},
        {MAKEUP_WEEKLY_COST, INDEX_NONE, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.cost(c.setting, c.option), c.dollars)
            << "setting " << c.setting << " option " << c.option;
    }
}

TEST_F(ReleaseTables, CrewIsCompleteOnlyWithEveryPostFilled) {
    FilmRecord& f = Film(INDEX_NONE);
    f.dop = 200;
    // Level 0 is a choice that has been made, so it counts as filled; only INDEX_NONE marks an
    // empty post.
    f.costumeLevel = 0;
    f.makeupLevel = 2;
    f.leadActor = 100;
    f.leadActress = 150;
    EXPECT_EQ(IS_CREW_COMPLETE(0), 1);
    int32_t FilmRecord::*posts[] = {&FilmRecord::dop, &FilmRecord::costumeLevel,
                                    &FilmRecord::makeupLevel, &FilmRecord::leadActor,
                                    &FilmRecord::leadActress};
    for (int32_t FilmRecord::*post : posts) {
        // The old value goes back after each check, so exactly one post is empty per pass and a
        // failure can't be hidden by an earlier gap.
        const int32_t kept = f.*post;
        f.*post = INDEX_NONE;
        EXPECT_EQ(IS_CREW_COMPLETE(0), 0);
        f.*post = kept;
    }
    EXPECT_EQ(IS_CREW_COMPLETE(INDEX_NONE), 0);
    EXPECT_EQ(IS_CREW_COMPLETE(-1), 0);
}

TEST_F(ReleaseTables, ReleaseClassBoundaries) {
    // Each limit belongs to the better class: 70,000,000 is class 0 and one dollar less is class
    // 1. Class 4 has no lower limit, so zero and negative amounts land there too.
    const int32_t cases[][2] = {
        {INT32_MAX, 0}, {70000000, 0}, {69999999, 1}, {20000000, 1}, {19999999, 2},
        {5000000, 2},   {4999999, 3},  {1000000, 3},  {999999, 4},   {0, 4},
        {-5, 4},        {INT32_MIN, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RELEASE_CLASS(c[0]), c[1]) << c[0];
    }
}

TEST_F(ReleaseTables, ScreensForWeekTakesFivePercentOffAndClampsTheWeek) {
    struct Case {
        int32_t releaseClass;
        int32_t weeks;
        uint8_t us;
        int32_t screens;
    };
    // The expected screens already have the five percent taken off: 3100 gives 2945 and 500 gives
    // 475. Negative weeks read the opening week, even at INT32_MIN.
    const Case cases[] = {
        {0, 20, 1, 475},  // week 11 stands for every later week
        {0, 0, 1, 2945},  {0, 11, 1, 475}, {4, 11, 1, 10},   {4, 4, 1, 275},
        {0, 0, 0, 8550},  {4, 11, 0, 10},  {2, 3, 0, 4275},  {0, -3, 1, 2945},
        {0, INT32_MIN, 0, 8550},
    };
    for (const Case& c : cases) {
        Film(c.releaseClass);
        EXPECT_EQ(SCREENS_FOR_WEEK(0, c.weeks, c.us, 0), c.screens)
            << "class " << c.releaseClass << " weeks " << c.weeks << " us " << int(c.us);
    }
}

TEST_F(ReleaseTables, ScreensForWeekAddsADrawBelowTenPercent) {
    Film(0);
    // Raw generator values, scaled down to the bound of each draw. The bound is a tenth of the
    // screens before the five percent comes off: 500 gives draws below 50, so 32767 becomes 49,
    // and 3100 gives draws below 310, so 16384, half the range, becomes 155.
    const int32_t draws[] = {32767, 0, 16384};
    SET_RANDOM_SCRIPT(draws, 3);
    EXPECT_EQ(SCREENS_FOR_WEEK(0, 20, 1, 1), 475 + 49);  // below 50
    EXPECT_EQ(SCREENS_FOR_WEEK(0, 20, 1, 1), 475);
    EXPECT_EQ(SCREENS_FOR_WEEK(0, 0, 1, 1), 2945 + 155);  // below 310
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 0);
}

TEST_F(ReleaseTables, ScreensForWeekWithoutAReleaseClassIsZeroAndDrawsNothing) {
    const int32_t draws[] = {32767};
    for (int32_t releaseClass : {INDEX_NONE, 5, -1}) {
        Film(releaseClass);
        // The script is set again for each class, so the one value still left shows that this call
        // took no draw. An extra draw would shift every later random result.
        SET_RANDOM_SCRIPT(draws, 1);
        EXPECT_EQ(SCREENS_FOR_WEEK(0, 0, 1, 1), 0) << releaseClass;
        EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
    }
    SET_RANDOM_SCRIPT(draws, 1);
    EXPECT_EQ(SCREENS_FOR_WEEK(INDEX_NONE, 0, 1, 1), 0);
    // FILM_COUNT is the first index past the last film.
    EXPECT_EQ(SCREENS_FOR_WEEK(FILM_COUNT, 0, 0, 1), 0);
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
}

TEST_F(ReleaseTables, UsAwarenessFromMarketingMoney) {
    FilmRecord& f = Film(0);
    // A mark below 900 leaves the thresholds at their plain values.
    f.delayMark = 12;
    struct Case {
        int32_t money;
        int32_t level;
    };
    // As a float, 19,999,999 rounds to 20,000,000, because values of that size are 2 apart. The
    // last row for level 4 therefore uses 19,999,990.
    const Case cases[] = {
        {-1, 0},      {0, 0},        {99999, 0},    {100000, 1},   {999999, 1},
        {1000000, 2}, {4999999, 2},  {5000000, 3},  {9999999, 3},  {10000000, 4},
        {19999990, 4}, {20000000, 5}, {INT32_MAX, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AWARENESS_LEVEL(0, c.money, 1), c.level) << c.money;
    }
}

TEST_F(ReleaseTables, DelayNewsRaisesEveryThreshold) {
    FilmRecord& f = Film(0);
    // From 900 up, the mark adds 5,000,000 to each threshold: level 1 moves from 100,000 to
    // 5,100,000 and the US top level from 20,000,000 to 25,000,000.
    f.delayMark = 900;
    EXPECT_EQ(AWARENESS_LEVEL(0, 100000, 1), 0);
    EXPECT_EQ(AWARENESS_LEVEL(0, 5099999, 1), 0);
    EXPECT_EQ(AWARENESS_LEVEL(0, 5100000, 1), 1);
    EXPECT_EQ(AWARENESS_LEVEL(0, 25000000, 1), 5);
    // The international top level normally needs 30,000,000, hence 35,000,000 here.
    EXPECT_EQ(AWARENESS_LEVEL(0, 35000000, 0), 5);
    EXPECT_EQ(AWARENESS_LEVEL(0, 34999990, 0), 4);
    // Compared in single precision, 34,999,999 is already 35,000,000.
    EXPECT_EQ(AWARENESS_LEVEL(0, 34999999, 0), 5);
    f.delayMark = 899;
    EXPECT_EQ(AWARENESS_LEVEL(0, 100000, 1), 1);
}

TEST_F(ReleaseTables, InternationalAwarenessBorrowsAQuarterOfARecentUsCampaign) {
    FilmRecord& f = Film(0);
    f.delayMark = 0;
    f.usMarketing = 400000;
    struct Case {
        int32_t usWeeksAgo;
        int32_t level;
    };
    // A quarter of the 400,000 US campaign is 100,000, which lifts 900,000 to the 1,000,000 needed
    // for level 1. It is lent only from 3 to 24 weeks after the US release, both included; -4 is a
    // release still to come.
    const Case cases[] = {{2, 0}, {3, 1}, {24, 1}, {25, 0}, {-4, 0}};
    for (const Case& c : cases) {
        f.usReleaseWeek = 100 - c.usWeeksAgo;
        EXPECT_EQ(AWARENESS_LEVEL(0, 900000, 0), c.level) << c.usWeeksAgo;
    }
    // The loop leaves the US release at week 104, still ahead, so nothing is lent and the money
    // counts alone.
    EXPECT_EQ(AWARENESS_LEVEL(0, 30000000, 0), 5);
    EXPECT_EQ(AWARENESS_LEVEL(0, 29999999 - 100000, 0), 4);
}

TEST_F(ReleaseTables, NoUsReleaseLendsNothingEvenWhenTheWeekNumberPasses999) {
    FilmRecord& f = Film(0);
    f.usMarketing = 400000;
    f.usReleaseWeek = INDEX_NONE;
    // INDEX_NONE is 999, so at week 1002 a plain subtraction would give 3 weeks, inside the
    // lending window. The marker has to be recognised before any arithmetic.
    SetAbsoluteWeek(999 + 3);
    EXPECT_EQ(AWARENESS_LEVEL(0, 900000, 0), 0);
    EXPECT_EQ(AWARENESS_LEVEL(INDEX_NONE, 900000, 0), 0);
}

TEST_F(ReleaseTables, AgeAwarenessOfAClassFourRelease) {
    Film(4);
    // Indexed by weeks since release.
    const int32_t byWeek[] = {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4};
    for (int32_t weeks = 0; weeks < 11; ++weeks) {
        EXPECT_EQ(RELEASE_AGE_AWARENESS(0, 100 - weeks), byWeek[weeks]) << weeks;
    }
    EXPECT_EQ(RELEASE_AGE_AWARENESS(0, 100 + 5), 0);  // not yet begun
    EXPECT_EQ(RELEASE_AGE_AWARENESS(0, INDEX_NONE), 0);
}

TEST_F(ReleaseTables, AgeAwarenessReadsTheFilmsClassRow) {
    struct Case {
        int32_t releaseClass;
        int32_t weeks;
        int32_t level;
    };
    const Case cases[] = {
        {0, 1, 0}, {0, 2, 1}, {0, 4, 3}, {0, 5, 4},          {1, 5, 3},          {1, 6, 4},
        {2, 3, 1}, {3, 7, 3}, {3, 8, 4}, {INDEX_NONE, 20, 0}, {RELEASE_CLASS_COUNT, 20, 0},
    };
    for (const Case& c : cases) {
        Film(c.releaseClass);
        EXPECT_EQ(RELEASE_AGE_AWARENESS(0, 100 - c.weeks), c.level)
            << "class " << c.releaseClass << " weeks " << c.weeks;
    }
}

TEST_F(ReleaseTables, AwarenessPercentByClassAndLevel) {
    struct Case {
        int32_t releaseClass;
        int32_t level;
        int32_t percent;
    };
    // Level 5 or more gives 100 whatever the class, even with none set. Levels below 0 read as 0,
    // where the percentage depends on the class: 12, 10, 7, 5 and 2. Below level 5, a film without
    // a class gets 0.
    const Case cases[] = {
        {0, 5, 100}, {4, 9, 100},  {0, 4, 95},  {0, 1, 50},  {2, 3, 67},
        {4, 2, 33},  {4, 1, 10},   {0, 0, 12},  {1, 0, 10},  {2, 0, 7},
        {3, 0, 5},   {4, 0, 2},    {2, -3, 7},  {INDEX_NONE, 5, 100},
        {INDEX_NONE, 3, 0},        {INDEX_NONE, 0, 0},      {-1, 1, 0},
    };
    for (const Case& c : cases) {
        FilmRecord& f = Film(c.releaseClass);
        f.usAwareness = c.level;
        // The other two channels hold levels outside the normal range, so a row such as class 0 at
        // level 4, 95 percent, ties the result to its own field.
        f.intAwareness = INDEX_NONE;
        f.videoAwareness = -1;
        EXPECT_EQ(AWARENESS_PERCENT_US(0), c.percent)
            << "class " << c.releaseClass << " level " << c.level;
        f.usAwareness = -1;
        f.intAwareness = c.level;
        EXPECT_EQ(AWARENESS_PERCENT_INT(0), c.percent);
        f.intAwareness = -1;
        f.videoAwareness = c.level;
        EXPECT_EQ(AWARENESS_PERCENT_VIDEO(0), c.percent);
    }
    EXPECT_EQ(AWARENESS_PERCENT_US(INDEX_NONE), 0);
}

TEST_F(ReleaseTables, TvRightsValueSteps) {
    // Each limit belongs to the higher step. The lowest step has no floor, so a loss still earns
    // 5000; only a missing film is worth 0.
    const int32_t cases[][2] = {
        {INT32_MAX, 30000000}, {300000000, 30000000}, {299999999, 20000000},
        {200000000, 20000000}, {199999999, 10000000}, {100000000, 10000000},
        {99999999, 5000000},   {80000000, 5000000},   {79999999, 2000000},
        {50000000, 2000000},   {49999999, 1000000},   {40000000, 1000000},
        {39999999, 500000},    {30000000, 500000},    {29999999, 100000},
        {20000000, 100000},    {19999999, 50000},     {10000000, 50000},
        {9999999, 5000},       {0, 5000},             {-100, 5000},
    };
    for (const auto& c : cases) {
        Film(0).totalIncome = c[0];
        EXPECT_EQ(TV_RIGHTS_VALUE(0), c[1]) << c[0];
    }
    EXPECT_EQ(TV_RIGHTS_VALUE(INDEX_NONE), 0);
}

TEST_F(ReleaseTables, WeeksSinceReleaseNeverGoesBelowZero) {
    EXPECT_EQ(WEEKS_SINCE_RELEASE(90), 10);
    EXPECT_EQ(WEEKS_SINCE_RELEASE(100), 0);
    EXPECT_EQ(WEEKS_SINCE_RELEASE(104), 0);
    EXPECT_EQ(WEEKS_SINCE_RELEASE(INDEX_NONE), 0);
    EXPECT_EQ(WEEKS_SINCE_RELEASE(INT32_MAX), 0);
    // The true difference, 100 minus INT32_MIN, doesn't fit in 32 bits, so the result stops at
    // INT32_MAX instead of wrapping to a negative age.
    EXPECT_EQ(WEEKS_SINCE_RELEASE(INT32_MIN), INT32_MAX);
    SetAbsoluteWeek(0);
    EXPECT_EQ(WEEKS_SINCE_RELEASE(0), 0);
}

TEST_F(ReleaseTables, DecayCurvesAndBaseGrossHoldTheirEnds) {
    struct Case {
        // A pointer to the whole array keeps the column count in the type, so curves of another
        // length won't compile here.
        const float (*curve)[RELEASE_WEEK_COLUMNS];
        int32_t weeks;
        float percent;
    };
    // Weeks outside a curve read its nearest end: -2 gives the opening figure, 40 and INDEX_NONE
    // the last one.
    const Case cases[] = {
        {&g_usWideCurve, 0, 35},   {&g_usWideCurve, -2, 35},   {&g_usWideCurve, 10, 1},
        {&g_intWideCurve, 3, 13},  {&g_intWideCurve, 11, 1},   {&g_narrowCurve, 2, 21},
        {&g_narrowCurve, 40, 1},   {&g_videoCurve, 0, 20},     {&g_videoCurve, INDEX_NONE, 1},
        {&g_videoCurve, INT32_MIN, 20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DECAY_PERCENT(*c.curve, c.weeks), c.percent) << c.weeks;
    }
    EXPECT_EQ(BASE_GROSS_BY_CLASS(0), 200);
    EXPECT_EQ(BASE_GROSS_BY_CLASS(4), 25);
    // Unlike the curves, the base gross isn't held at its ends: a class outside 0 to 4 gives 0.
    EXPECT_EQ(BASE_GROSS_BY_CLASS(5), 0);
    EXPECT_EQ(BASE_GROSS_BY_CLASS(INDEX_NONE), 0);
    EXPECT_EQ(BASE_GROSS_BY_CLASS(-1), 0);
}

TEST_F(ReleaseTables, SeasonsHoldTheTwoDecimalValuesAtTheYearsEnds) {
    // The comparison is exact, so the expected values need the f suffix; 1.12 as a double is a
    // different number from 1.12f.
    EXPECT_EQ(g_cinemaSeason[0], 1.12f);
    EXPECT_EQ(g_cinemaSeason[12], 0.84f);
    EXPECT_EQ(g_cinemaSeason[13], 0.86f);
    EXPECT_EQ(g_cinemaSeason[51], 1.25f);
    EXPECT_EQ(g_videoSeason[0], 1.32f);
    EXPECT_EQ(g_videoSeason[43], 1.29f);
    EXPECT_EQ(g_videoSeason[51], 1.05f);
}

}  // namespace
