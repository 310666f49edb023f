/*
 * Checks the price rules of films and the ranking of companies against tables of worked amounts.
 * The Prices fixture sets the clock to a known absolute week, and Film() hands out a film slot
 * that the tests fill in before calling the rule. Department prices come from genre levels, option
 * and setting. Print costs build on the cap that SCREENS_CAP gives for the weeks since release, so
 * a change to the cap moves both groups of expectations.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "game/prices.h"
#include "game/release_economics.h"
#include "game/release_tables.h"
#include "game/tables.h"
#include "support/empty_game.h"

namespace {

constexpr int32_t kNow = 200;  // the absolute week of every test

class Prices : public EmptyGame {
protected:
    void SetUp() override {
        EmptyGame::SetUp();
        // Splits the absolute week into year and week: with 52 weeks a year, 200 is year 4
        // (counted from 1), week 44 (counted from 0). Both must be set, as release weeks are
        // compared with the absolute week.
        g_year = kNow / WEEKS_PER_YEAR + 1;
        g_week = kNow % WEEKS_PER_YEAR;
    }

    // Sets just the owner and the stage and leaves the other fields as they were. A loop that
    // calls it again for the same slot must therefore assign each field its rule reads.
    static FilmRecord& Film(int32_t index = 0) {
        FilmRecord& f = g_films[index];
        f.owner = 0;
        f.stage = STAGE_ON_RELEASE;
        return f;
    }
};

// The price is the sum of genre level times department weight, times the rate of the option, times
// the factor of the setting. For sound, Action weighs 5 and Sci-Fi 3, so levels 3 and 2 give 21,
// then 21 * 3000 * 2 in Space.
TEST_F(Prices, DepartmentPricesWeighTheGenresByDepartment) {
    FilmRecord& f = Film();
    f.stage = STAGE_IN_POST_PRODUCTION;
    f.setting = SETTING_SPACE;
    f.genreLevels[GENRE_ACTION] = 3;
    f.genreLevels[GENRE_SCI_FI] = 2;
    EXPECT_EQ(SOUND_UNIT_COST(0, 2), (5 * 3 + 3 * 2) * 3000 * 2);  // 126,000

    // Every genre at 1, At Sea (factor 3): weight sums 15, 17, 21 and 23.
    f.setting = SETTING_AT_SEA;
    // With each level at 1 the sum is simply the total of a department's weights, so one wrong
    // weight shifts that department's rows.
    for (int32_t& level : f.genreLevels) {
        level = 1;
    }
    struct Case {
        int32_t (*cost)(int32_t, int32_t);
        int32_t option;
        int32_t dollars;
    };
    const Case cases[] = {
        {SOUND_UNIT_COST, 0, 15 * 100 * 3},     {SOUND_UNIT_COST, 3, 15 * 10000 * 3},
        {SOUND_FX_COST, 0, 17 * 120 * 3},       {SOUND_FX_COST, 1, 17 * 1250 * 3},
        {SOUND_FX_COST, 3, 17 * 12500 * 3},     {CGI_COST, 0, 21 * 250 * 3},
        {CGI_COST, 2, 21 * 40000 * 3},          {CGI_COST, 3, 21 * 100000 * 3},
        {SPECIAL_FX_COST, 0, 23 * 125 * 3},     {SPECIAL_FX_COST, 1, 23 * 2500 * 3},
        {SPECIAL_FX_COST, 3, 23 * 50000 * 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.cost(0, c.option), c.dollars) << "option " << c.option;
    }

    // The weights tell the departments apart: comedy and horror only.
    for (int32_t& level : f.genreLevels) {
        level = 0;
    }
    // These two genres give sums of 13, 22, 30 and 40 for the four departments, so a mixed-up
    // weight table cannot pass.
    f.genreLevels[GENRE_COMEDY] = 5;
    f.genreLevels[GENRE_HORROR] = 4;
    f.setting = SETTING_CURRENT_DAY;
    EXPECT_EQ(SOUND_UNIT_COST(0, 1), (1 * 5 + 2 * 4) * 1000);
    EXPECT_EQ(SOUND_FX_COST(0, 1), (2 * 5 + 3 * 4) * 1250);
    EXPECT_EQ(CGI_COST(0, 1), (2 * 5 + 5 * 4) * 5000);
    EXPECT_EQ(SPECIAL_FX_COST(0, 1), (4 * 5 + 5 * 4) * 2500);
    // Epic and Historical both double the price: 40 * 2500 * 2 = 200,000 against 100,000 for
    // Current Day.
    f.setting = SETTING_EPIC;
    EXPECT_EQ(SPECIAL_FX_COST(0, 1), (4 * 5 + 5 * 4) * 2500 * 2);
    f.setting = SETTING_HISTORICAL;
    EXPECT_EQ(SPECIAL_FX_COST(0, 1), (4 * 5 + 5 * 4) * 2500 * 2);
}

TEST_F(Prices, DepartmentPricesOutsideTheirTablesAreZero) {
    FilmRecord& f = Film();
    f.setting = SETTING_EPIC;
    f.genreLevels[GENRE_ACTION] = 5;
    for (auto cost : {SOUND_UNIT_COST, SOUND_FX_COST, CGI_COST, SPECIAL_FX_COST}) {
        // A price above zero first shows that the film itself is priced, so the zeros below come
        // from the index being out of range.
        EXPECT_GT(cost(0, 0), 0);
        for (int32_t option : {DEPARTMENT_OPTION_COUNT, INDEX_NONE, -1}) {
            EXPECT_EQ(cost(0, option), 0) << option;
        }
        EXPECT_EQ(cost(INDEX_NONE, 1), 0);
        EXPECT_EQ(cost(-1, 1), 0);
        f.setting = INDEX_NONE;
        EXPECT_EQ(cost(0, 1), 0);
        f.setting = SETTING_COUNT;
        EXPECT_EQ(cost(0, 1), 0);
        // The next department starts from this film again and needs a valid setting for its first
        // check.
        f.setting = SETTING_EPIC;
    }
}

TEST_F(Prices, ScreensCapByWeeksSinceRelease) {
    struct Case {
        int32_t releaseClass;
        int32_t weeksAgo;  // INDEX_NONE: not released
        int32_t grossThisWeek;
        int32_t usCap;
        int32_t intCap;
    };
    // The full cap holds through week 5. In week 6 a twentieth is taken off a smaller base, and
    // the result is rounded down to hundreds plus 100: 2019 becomes 2000 + 100 = 2100. From week
    // 14 to week 30 the cap is 500 if the week grossed at least 1000, otherwise 0, and from week
    // 31 it is 0.
    const Case cases[] = {
        {0, INDEX_NONE, 0, 4000, 10000},
        {0, -3, 0, 4000, 10000},  // starts in three weeks
        {0, 0, 0, 4000, 10000},
        {0, 5, 0, 4000, 10000},
        {0, 6, 0, 2100, 4800},      // 2125 - 106 = 2019; 5000 - 250 = 4750
        {4, 6, 0, 200, 300},        // 196 - 9 = 187; 250 - 12 = 238
        {4, 11, 0, 100, 100},       // 10 screens: rounded down to 0, plus 100
        {0, 13, 0, 500, 500},       // week 13 keeps its cap whatever the gross
        {0, 14, 999, 0, 0},
        {0, 14, 1000, 500, 500},
        {0, 20, 900, 0, 0},
        {0, 30, 5000, 500, 500},
        {0, 31, 5000, 0, 0},
        {0, 400, 5000, 0, 0},
    };
    for (const Case& c : cases) {
        FilmRecord& f = Film();
        f.releaseClass = c.releaseClass;
        // INDEX_NONE is passed on as it is, because subtracting it would make a false week. A
        // negative weeksAgo gives a future week: -3 becomes 203.
        const int32_t releaseWeek = c.weeksAgo == INDEX_NONE ? INDEX_NONE : kNow - c.weeksAgo;
        f.usReleaseWeek = releaseWeek;
        f.intReleaseWeek = releaseWeek;
        f.usGrossThisWeek = c.grossThisWeek;
        f.intGrossThisWeek = c.grossThisWeek;
        EXPECT_EQ(SCREENS_CAP(0, 1), c.usCap) << "weeks " << c.weeksAgo;
        EXPECT_EQ(SCREENS_CAP(0, 0), c.intCap) << "weeks " << c.weeksAgo;
    }
    EXPECT_EQ(SCREENS_CAP(INDEX_NONE, 1), 0);
}

// Both markets gross 500, but the US run is in week 20 and below the 1000 limit while the
// international run is in week 2 and still has its full cap. Reading the other market's week would
// swap the results.
TEST_F(Prices, ScreensCapReadsEachMarketsOwnFields) {
    FilmRecord& f = Film();
    f.releaseClass = 0;
    f.usReleaseWeek = kNow - 20;
    f.usGrossThisWeek = 500;
    f.intReleaseWeek = kNow - 2;
    f.intGrossThisWeek = 500;
    EXPECT_EQ(SCREENS_CAP(0, 1), 0);
    EXPECT_EQ(SCREENS_CAP(0, 0), 10000);
    f.intReleaseWeek = kNow - 20;
    f.intGrossThisWeek = 2000;
    EXPECT_EQ(SCREENS_CAP(0, 0), 500);
}

TEST_F(Prices, PrintCostsChargeNewPrintsAndScreensOverTheCap) {
    // The prints field is stored as the peak number of screens, which stands for the prints
    // already paid for.
    struct Case {
        int32_t weeksAgo;
        int32_t screens;
        int32_t prints;
        bool ignoreMissing;
        int32_t us;
        int32_t international;
    };
    // Class 0 with takings: cap 4,000 / 10,000 to week 5, 2,100 / 4,800 in week 6.
    const Case cases[] = {
        {2, 3000, 2500, false, 500 * 3000, 500 * 3000},
        {2, 3000, 2500, true, 0, 0},
        {2, 2000, 2500, false, 0, 0},  // fewer screens than prints
        {5, 4500, 4500, false, 0, 0},  // above the cap, but not yet charged
        {6, 3000, 3000, false, 900 * 3000, 0},
        {6, 5000, 4000, false, 2900 * 3000 + 1000 * 3000, 200 * 3000 + 1000 * 3000},
        {6, 5000, 4000, true, 2900 * 3000, 200 * 3000},
        {INDEX_NONE, 5000, 0, true, 0, 0},
        {-10, 5000, 4000, false, 1000 * 3000, 1000 * 3000},  // not begun: no cap charge
    };
    for (const Case& c : cases) {
        FilmRecord& f = Film();
        f.releaseClass = 0;
        const int32_t releaseWeek = c.weeksAgo == INDEX_NONE ? INDEX_NONE : kNow - c.weeksAgo;
        f.usReleaseWeek = releaseWeek;
        f.intReleaseWeek = releaseWeek;
        f.usGrossThisWeek = 1000000;
        f.intGrossThisWeek = 1000000;
        f.usScreens = c.screens;
        f.intScreens = c.screens;
        f.usScreensPeak = c.prints;
        f.intScreensPeak = c.prints;
        EXPECT_EQ(US_PRINT_COST(0, c.ignoreMissing), c.us)
            << "weeks " << c.weeksAgo << " screens " << c.screens;
        EXPECT_EQ(INTERNATIONAL_PRINT_COST(0, c.ignoreMissing), c.international)
            << "weeks " << c.weeksAgo << " screens " << c.screens;
    }
    EXPECT_EQ(US_PRINT_COST(INDEX_NONE, false), 0);
    EXPECT_EQ(INTERNATIONAL_PRINT_COST(FILM_COUNT, false), 0);
}

TEST_F(Prices, PrintCostOfARunWithNoTakingsChargesEveryScreen) {
    FilmRecord& f = Film();
    f.releaseClass = 0;
    f.usReleaseWeek = kNow - 20;
    f.usGrossThisWeek = 900;
    f.usScreens = 300;
    f.usScreensPeak = 3000;
    // Week 20 with a gross of 900 has a cap of 0, so the 300 screens all count as over it, even
    // though 3000 prints exist and ignoreMissing is set.
    EXPECT_EQ(US_PRINT_COST(0, true), 300 * 3000);
}

TEST_F(Prices, TvRightsArePricedOnlyWhileUnsold) {
    struct Case {
        int32_t tvSold;
        int32_t usPeak;
        int32_t intPeak;
        int32_t releaseClass;
        int32_t price;
    };
    // With no prints made in either market the release class sets the price, and a class outside
    // 0..4 gives 0. A single print in one market is enough to switch to the income, and the class
    // then no longer matters.
    const Case cases[] = {
        {INDEX_NONE, 0, 0, 0, 5000000},  {INDEX_NONE, 0, 0, 2, 250000},
        {INDEX_NONE, 0, 0, 4, 10000},    {INDEX_NONE, 0, 0, INDEX_NONE, 0},
        {INDEX_NONE, 0, 0, -1, 0},       {INDEX_NONE, 0, 0, 5, 0},
        {INDEX_NONE, 10, 0, 0, 50000},   // prints made: valued by the income
        {INDEX_NONE, 0, 1, INDEX_NONE, 50000},
        {1, 10, 0, 0, 123},              // sold: left as it was
        {1, 0, 0, 0, 123},
    };
    for (const Case& c : cases) {
        FilmRecord& f = Film();
        f.tvSold = c.tvSold;
        // The odd value 123 shows whether the price was written: it must survive when the rights
        // are sold and be replaced when they are not.
        f.tvPrice = 123;
        f.totalIncome = 15000000;
        f.usScreensPeak = c.usPeak;
        f.intScreensPeak = c.intPeak;
        f.releaseClass = c.releaseClass;
        PRICE_TV_RIGHTS(0);
        EXPECT_EQ(f.tvPrice, c.price) << "class " << c.releaseClass << " sold " << c.tvSold;
    }
    // Nothing is expected of these calls except that they return without touching memory outside
    // the film table.
    PRICE_TV_RIGHTS(INDEX_NONE);
    PRICE_TV_RIGHTS(-1);
}

TEST_F(Prices, CompaniesOrderedByMoneyAndAwardsHighestFirstTiesByIndex) {
    // A value beyond 32 bits: cut to int32_t it would become 0, and companies 1 and 3 would fall
    // behind those with an income of 7 and 5.
    const int64_t big = int64_t{1} << 33;
    const int64_t income[COMPANY_COUNT] = {5, big, 7, big, -3, 0, big + 1, 7};
    const int64_t profit[COMPANY_COUNT] = {-10, -5, -big, 0, 0, -1, 20, -10};
    const int32_t awards[COMPANY_COUNT] = {0, 2, 2, 9, 0, 1, 2, 0};
    for (int32_t c = 0; c < COMPANY_COUNT; ++c) {
        g_companies[c].incomeTotal = income[c];
        g_companies[c].profit = profit[c];
        g_companies[c].awardsWon = awards[c];
    }
    struct Case {
        int32_t kind;
        int32_t order[COMPANY_COUNT];
    };
    const Case cases[] = {
        {ORDER_BY_INCOME, {6, 1, 3, 2, 7, 0, 5, 4}},
        {ORDER_BY_PROFIT, {6, 3, 4, 5, 1, 0, 7, 2}},
        {ORDER_BY_AWARDS, {3, 1, 2, 6, 5, 0, 4, 7}},
        {ORDER_BY_INDEX, {0, 1, 2, 3, 4, 5, 6, 7}},
        {11, {0, 1, 2, 3, 4, 5, 6, 7}},
        {0, {0, 1, 2, 3, 4, 5, 6, 7}},
        {INDEX_NONE, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        int32_t out[COMPANY_COUNT];
        // Fills the result with a number that is no company index, so a place left unwritten fails
        // the comparison.
        std::memset(out, 0x7F, sizeof(out));
        ORDER_COMPANIES(c.kind, out);
        for (int32_t i = 0; i < COMPANY_COUNT; ++i) {
            EXPECT_EQ(out[i], c.order[i]) << "kind " << c.kind << " place " << i;
        }
    }
}

TEST_F(Prices, CompaniesOrderedByFilmsInAStage) {
    // Company 5: two on release, one in development; company 2: one of each
    // stage 1..5; company 7: three in development; one free slot of owner 0.
    struct Placed {
        int32_t owner;
        int32_t stage;
    };
    const Placed films[] = {
        {5, STAGE_ON_RELEASE},        {5, STAGE_ON_RELEASE},     {5, STAGE_IN_DEVELOPMENT},
        {2, STAGE_IN_DEVELOPMENT},    {2, STAGE_IN_PRE_PRODUCTION}, {2, STAGE_IN_PRODUCTION},
        {2, STAGE_IN_POST_PRODUCTION}, {2, STAGE_ON_RELEASE},    {7, STAGE_IN_DEVELOPMENT},
        {7, STAGE_IN_DEVELOPMENT},    {7, STAGE_IN_DEVELOPMENT}, {0, STAGE_NONE},
    };
    int32_t slot = 0;
    for (const Placed& p : films) {
        g_films[slot].owner = p.owner;
        g_films[slot].stage = p.stage;
        ++slot;
    }
    struct Case {
        int32_t kind;
        int32_t order[COMPANY_COUNT];
    };
    // Ties go to the lower index: by all films, company 2 leads with five, and companies 5 and 7
    // follow with three each. In development, company 7 has three, and 2 and 5 have one each.
    const Case cases[] = {
        {ORDER_BY_ON_RELEASE, {5, 2, 0, 1, 3, 4, 6, 7}},
        {ORDER_BY_IN_DEVELOPMENT, {7, 2, 5, 0, 1, 3, 4, 6}},
        {ORDER_BY_IN_PRE_PRODUCTION, {2, 0, 1, 3, 4, 5, 6, 7}},
        {ORDER_BY_IN_PRODUCTION, {2, 0, 1, 3, 4, 5, 6, 7}},
        {ORDER_BY_IN_POST_PRODUCTION, {2, 0, 1, 3, 4, 5, 6, 7}},
        {ORDER_BY_ALL_FILMS, {2, 5, 7, 0, 1, 3, 4, 6}},
    };
    for (const Case& c : cases) {
        int32_t out[COMPANY_COUNT];
        ORDER_COMPANIES(c.kind, out);
        for (int32_t i = 0; i < COMPANY_COUNT; ++i) {
            EXPECT_EQ(out[i], c.order[i]) << "kind " << c.kind << " place " << i;
        }
    }
}

}  // namespace
