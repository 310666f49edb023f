/*
 * Checks the weekly money turn: RUN_BOX_OFFICE takes the amounts booked on a film, adds the week's
 * running costs, grosses and shares, and posts the result to the film, its company and the news.
 * CleanFilm and ExampleFilm build films with figures that can be checked by hand, and the tests
 * change the few fields they are about. The turn reads the current date and the random script, so
 * both must be set before the call. A test whose rows run independently calls SetUp for each,
 * while one that follows a film over weeks keeps its state and moves the date.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/random.h"
#include "game/box_office.h"
#include "game/film_progress.h"
#include "game/news.h"
#include "game/tables.h"
#include "support/empty_game.h"

namespace {

constexpr int32_t kNow = 260;  // year 6, week 0 (cinema season 1.12)
constexpr int32_t kBlocker = 0;
constexpr int32_t kFilm = 1;
constexpr int32_t kActor = 110;
constexpr int32_t kStartCash = 100000000;

void SetWeek(int32_t absolute) {
    // Inverse of (year - 1) x 52 + week, with years counted from 1 and weeks from 0: 260 gives
    // year 6, week 0, and 261 week 1.
    g_year = absolute / WEEKS_PER_YEAR + 1;
    g_week = absolute % WEEKS_PER_YEAR;
}

// A player film that loses nothing to weaknesses (see the cinema tests);
// its critics' score is 100 less twice its bad publicity.
FilmRecord& CleanFilm(int32_t index, int32_t stage) {
    FilmRecord& f = g_films[index];
    f.owner = 0;
    f.stage = stage;
    f.setting = SETTING_CURRENT_DAY;
    f.grade = GRADE_A;
    f.plannedWeeks = g_gradeMinWeeks[GRADE_A];
    // With the mark at the planned weeks and no weeks worked yet, a player film is not late and no
    // delay interferes.
    f.delayMark = f.plannedWeeks;
    f.weeksInProduction = 0;
    const int32_t levels[GENRE_COUNT] = {5, 5, 5, 5, 5, 0, 0};
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        f.genreLevels[g] = levels[g];
        f.genreAchieved[g] = static_cast<float>(levels[g]);
    }
    for (int32_t part = 0; part < POST_PART_COUNT; ++part) {
        // Each part of post-production is put exactly on its highest threshold, read from the
        // table so that the film stays complete if the table changes.
        f.postProgress[part] = static_cast<float>(g_postThresholds[part][POST_LEVEL_MAX - 1]);
    }
    f.costumeLevel = 2;
    f.makeupLevel = 2;
    f.makeupArtists = 10;
    f.preReleaseSpend = 0;
    f.usGrossTotal = 0;
    f.intGrossTotal = 0;
    f.videoGrossTotal = 0;
    return f;
}

// On release and set up: class 0, predicted gross 100, released in the US
// this week on 3,100 screens with full awareness now and last week and its
// marketing already paid. Its US week is 100 x 35 / 100 x 1.12 x 1,000,000.
FilmRecord& ExampleFilm(int32_t grade) {
    FilmRecord& f = CleanFilm(kFilm, STAGE_ON_RELEASE);
    f.grade = grade;
    f.plannedWeeks = g_gradeMinWeeks[grade];
    // A class already set and nothing pending keep the turn from setting the release up again,
    // which would replace the predicted gross of 100.
    f.releaseClass = 0;
    f.releasePending = 0;
    f.predictedGross = 100;
    f.releaseStartWeek = kNow;
    f.usScreens = 3100;
    f.usScreensPeak = 3100;
    f.usMarketing = 20000000;
    f.usMarketingPaid = 20000000;
    f.usAwarenessCarry = 5;
    f.usReleaseWeek = kNow;
    f.usDeal = 0;
    f.intDeal = 0;
    return f;
}

void SignActor(FilmRecord& f, int32_t round, int32_t cut0, int32_t cut1, int32_t cut2) {
    PersonRecord& p = g_people[kActor];
    p.starLevel = 5;
    for (int32_t& skill : p.genreSkills) {
        skill = 5;
    }
    p.offerCut[0] = cut0;
    p.offerCut[1] = cut1;
    p.offerCut[2] = cut2;
    // The round is an index into the three cuts: 0, 1 or 2 reads its own and a later round the
    // last, so round 3 on cuts 1, 2, 5 costs 5 percent.
    p.offerRound = round;
    f.leadActor = kActor;
    f.actorCount = 1;
}

std::vector<int32_t> NewsOldestFirst() {
    std::vector<int32_t> types;
    // g_newsTypes holds the newest item at index 0, so walking down from the end gives the posting
    // order.
    for (int32_t i = g_newsCount - 1; i >= 0; --i) {
        types.push_back(g_newsTypes[i]);
    }
    return types;
}

class BoxOffice : public EmptyGame {
protected:
    void SetUp() override {
        EmptyGame::SetUp();
        g_companies[0].cash = kStartCash;
        SetWeek(kNow);
    }
};

TEST_F(BoxOffice, HandComputedWeeks) {
    // The cash change is income less all costs, while the two cost fields are what was posted for
    // the film's week. usGross stays INDEX_NONE for a film that is not on release and is 0 for one
    // that is but earns nothing.
    struct Case {
        const char* name;
        void (*setup)();
        int64_t cashChange;
        int32_t productionCost;  // kFilm's week, as posted
        int32_t releaseCost;
        int32_t usGross;  // kFilm's usGrossThisWeek
        std::vector<int32_t> news;
    };
    // In the first US week 39.2 M is split in half, leaving 19.6 M. An actor on 5 points takes 5
    // percent of that half, 980,000, so the release cost becomes 20,580,000 and the cash change
    // 18,620,000.
    const Case cases[] = {
        {"Epic 35mm shooting week",
         [] {
             FilmRecord& f = CleanFilm(kFilm, STAGE_IN_PRODUCTION);
             f.setting = SETTING_EPIC;
             f.filmFormat = FORMAT_35MM;
             f.costumeLevel = 2;
             f.makeupLevel = 2;
             f.makeupArtists = 5;
         },
         -3120000, 3120000, 0, INDEX_NONE, {}},
        {"fee and rights sale booked between turns",
         [] {
             // Amounts already in the this-week fields are settled by the turn itself: 200,000 -
             // 500,000 changes cash by -300,000.
             FilmRecord& f = CleanFilm(kFilm, STAGE_IN_DEVELOPMENT);
             f.outgoingsThisWeek[COST_CAST_CREW] = 500000;
             f.incomeThisWeek[INCOME_RIGHTS] = 200000;
         },
         -300000, 0, 0, INDEX_NONE, {}},
        {"a problem's saving lowers the week",
         [] {
             FilmRecord& f = CleanFilm(kFilm, STAGE_IN_PRODUCTION);
             f.costumeLevel = INDEX_NONE;  // no weekly costs of its own
             f.makeupLevel = INDEX_NONE;
             // A negative cost is legal here and raises cash; clamping it to 0 would lose the
             // saving.
             f.outgoingsThisWeek[COST_PRODUCTION] = -1000000;
         },
         1000000, -1000000, 0, INDEX_NONE, {}},
        {"first US week, 50/50", [] { ExampleFilm(GRADE_Z); }, 19600000, 0, 19600000, 39200000,
         {}},
        {"lead actor on 5 points",
         [] { SignActor(ExampleFilm(GRADE_Z), 0, 5, 8, 9); },
         18620000, 0, 20580000, 39200000, {}},
        {"offer round past the last reads the last",
         [] { SignActor(ExampleFilm(GRADE_Z), 3, 1, 2, 5); },
         18620000, 0, 20580000, 39200000, {}},
        // 39.2 M + 5,000 x 3,100: half to the exhibitors.
        {"grade A at US number one", [] { ExampleFilm(GRADE_A); }, 27350000, 0, 27350000,
         54700000, {NEWS_HUGE_US_WEEK}},
        {"grade C at US number one", [] { ExampleFilm(GRADE_C); }, 20375000, 0, 20375000,
         40750000, {}},
        {"chart bonus stops at the first film without screens",
         [] {
             // Film 0 has no screens and ends the chart, so film 1 gets no bonus in spite of its
             // 100 screens. The next row is the same film without film 0: it earns nothing of its
             // own either, but gets 5,000 x 100 = 500,000.
             FilmRecord& blocker = CleanFilm(kBlocker, STAGE_ON_RELEASE);
             blocker.releaseClass = 4;
             blocker.releasePending = 0;
             FilmRecord& f = ExampleFilm(GRADE_A);
             f.usScreens = 100;
             f.usReleaseWeek = kNow - 40;  // takes nothing this late
         },
         0, 0, 0, 0, {}},
        {"the same film heads the chart alone",
         [] {
             FilmRecord& f = ExampleFilm(GRADE_A);
             f.usScreens = 100;
             f.usReleaseWeek = kNow - 40;
         },
         250000, 0, 250000, 500000, {}},
        {"spend passes 100 M",
         [] {
             FilmRecord& f = CleanFilm(kFilm, STAGE_IN_DEVELOPMENT);
             f.preReleaseSpend = 99000000;
             f.outgoingsThisWeek[COST_DEVELOPMENT] = 2000000;
         },
         -2000000, 0, 0, INDEX_NONE, {NEWS_CONFIDENT}},
        {"spend jumps past 100 M and 150 M at once",
         [] {
             // One booking that crosses two thresholds, from 99 M to 159 M, gives a single item,
             // the one for the lower threshold.
             FilmRecord& f = CleanFilm(kFilm, STAGE_IN_DEVELOPMENT);
             f.preReleaseSpend = 99000000;
             f.outgoingsThisWeek[COST_DEVELOPMENT] = 60000000;
         },
         -60000000, 0, 0, INDEX_NONE, {NEWS_CONFIDENT}},
        {"spend passes 150 M",
         [] {
             FilmRecord& f = CleanFilm(kFilm, STAGE_IN_DEVELOPMENT);
             f.preReleaseSpend = 149000000;
             f.outgoingsThisWeek[COST_DEVELOPMENT] = 2000000;
         },
         -2000000, 0, 0, INDEX_NONE, {NEWS_STILL_SMILING}},
        {"spend passes 200 M",
         [] {
             FilmRecord& f = CleanFilm(kFilm, STAGE_IN_DEVELOPMENT);
             f.preReleaseSpend = 199000000;
             f.outgoingsThisWeek[COST_DEVELOPMENT] = 2000000;
         },
         -2000000, 0, 0, INDEX_NONE, {NEWS_FEEL_NERVOUS}},
        {"two categories, two thresholds",
         [] {
             // The thresholds are checked after each cost category: cast and crew brings 99 M to
             // 101 M, then production brings it to 151 M, each with its own item.
             FilmRecord& f = CleanFilm(kFilm, STAGE_IN_PRE_PRODUCTION);
             f.preReleaseSpend = 99000000;
             f.outgoingsThisWeek[COST_CAST_CREW] = 2000000;
             f.outgoingsThisWeek[COST_PRODUCTION] = 50000000;
         },
         -52000000, 50000000, 0, INDEX_NONE, {NEWS_CONFIDENT, NEWS_STILL_SMILING}},
        {"US total passes 100 M",
         [] { ExampleFilm(GRADE_A).usGrossTotal = 50000000; },
         27350000, 0, 27350000, 54700000, {NEWS_BIG_SMILES, NEWS_HUGE_US_WEEK}},
        // Opening news for a film of 50 M or more on 2,500 screens or more.
        {"very weak US opening",
         [] {
             // A prediction of 10 gives 10 x 35 / 100 x 1.12 M = 3.92 M, half of it kept. The 20
             // in the next row gives 7.84 M and a different item.
             FilmRecord& f = ExampleFilm(GRADE_Z);
             f.predictedGross = 10;
             f.totalOutgoings = 60000000;
         },
         1960000, 0, 1960000, 3920000, {NEWS_BOX_OFFICE_WOE}},
        {"weak US opening",
         [] {
             FilmRecord& f = ExampleFilm(GRADE_Z);
             f.predictedGross = 20;
             f.totalOutgoings = 60000000;
         },
         3920000, 0, 3920000, 7840000, {NEWS_NO_MEGA_HIT}},
        {"weak for 150 M spent",
         [] {
             // The spending sets the bar: 19.6 M earns a 160 M film the same item that 3.92 M
             // earned a 60 M film.
             FilmRecord& f = ExampleFilm(GRADE_Z);
             f.predictedGross = 50;
             f.totalOutgoings = 160000000;
             f.preReleaseSpend = 150000000;
         },
         9800000, 0, 9800000, 19600000, {NEWS_BOX_OFFICE_WOE}},
        {"no opening news under 2,500 screens",
         [] {
             FilmRecord& f = ExampleFilm(GRADE_Z);
             f.predictedGross = 10;
             f.totalOutgoings = 60000000;
             // The peak decides and not the current screens, which ExampleFilm left at 3,100.
             f.usScreensPeak = 2499;
         },
         1960000, 0, 1960000, 3920000, {}},
        // 3.92 M at the floor appeal of 0.7, half to the exhibitors.
        {"very weak international opening",
         [] {
             FilmRecord& f = ExampleFilm(GRADE_Z);
             f.predictedGross = 10;
             f.totalOutgoings = 60000000;
             // Closing the US side leaves the international gross as the only income: 3.92 M x 0.7
             // = 2.744 M, and half of that is 1.372 M.
             f.usScreens = 0;
             f.usReleaseWeek = INDEX_NONE;
             f.intScreens = 9000;
             f.intScreensPeak = 9000;
             f.intMarketing = 30000000;
             f.intMarketingPaid = 30000000;
             f.intAwarenessCarry = 5;
         },
         1372000, 0, 1372000, 0, {NEWS_POOR_OPENING}},
        {"rival film's delay drawn",
         [] {
             FilmRecord& f = CleanFilm(kFilm, STAGE_IN_PRODUCTION);
             f.owner = 3;
             f.costumeLevel = INDEX_NONE;
             f.makeupLevel = INDEX_NONE;
             // static keeps the script alive after the lambda returns, because the draw happens
             // later, in RUN_BOX_OFFICE.
             static const int32_t kScript[] = {0};
             SET_RANDOM_SCRIPT(kScript, 1);
         },
         0, 0, 0, INDEX_NONE, {NEWS_BAD_PUBLICITY}},
    };
    for (const Case& c : cases) {
        SetUp();
        c.setup();
        ASSERT_EQ(g_companies[0].cash, kStartCash) << c.name;
        RUN_BOX_OFFICE();
        const FilmRecord& f = g_films[kFilm];
        EXPECT_EQ(g_companies[0].cash - kStartCash, c.cashChange) << c.name;
        EXPECT_EQ(f.weeklyOutgoings[g_week][COST_PRODUCTION], c.productionCost) << c.name;
        EXPECT_EQ(f.weeklyOutgoings[g_week][COST_RELEASE], c.releaseCost) << c.name;
        EXPECT_EQ(f.usGrossThisWeek, c.usGross) << c.name;
        EXPECT_EQ(NewsOldestFirst(), c.news) << c.name;
    }
}

TEST_F(BoxOffice, RunsAFilmThroughItsReleaseWeeks) {
    // Released by the player after spending 80 M: class 0 and, with a star-5
    // lead actor skilled 5 everywhere, the top prediction of 200. He was
    // signed in the second offer round, on 4 points.
    FilmRecord& f = CleanFilm(kFilm, STAGE_ON_RELEASE);
    f.releasePending = 1;
    f.totalOutgoings = 80000000;
    f.preReleaseSpend = 80000000;
    f.usScreens = 3100;
    f.usScreensPeak = 3100;
    f.usMarketing = 20000500;
    f.usMarketingPaid = 0;
    f.usDeal = 0;
    SignActor(f, 1, 2, 4, 5);

    // Gross per screen is cut, not rounded: 19,600,000 / 3,100 = 6322.58 gives 6322. Cash is a
    // running sum: to the starting 100,000,000 the first week adds 19,600,000 and takes
    // 30,192,500, leaving 89,407,500.
    struct Week {
        int32_t usGross;
        int32_t videoGross;
        int32_t releaseCost;
        int32_t usPerScreen;
        int64_t cash;
        int64_t profit;
        std::vector<int32_t> news;  // posted this week, oldest first
    };
    // The actor's 4 percent is figured on the half left after the exhibitors for the US gross, but
    // on the whole video gross: 4 percent of 2,500,000 is 100,000.
    const Week weeks[] = {
        // 200 x 35 / 100 x 1.12 M, a quarter for no awareness last week;
        // no chart bonus at awareness 0. Costs: the marketing 20,000,500,
        // half of 19.6 M to the exhibitors, 4 percent of the rest.
        {19600000, 0, 20000500 + 9800000 + 392000, 6322, 89407500, -10592500, {}},
        // 200 x 23 / 100 x 0.98 M, plus the bonus 5,000 x 3,100. Costs: the
        // 500 of the marketing below a thousand again, half, 4 percent.
        {45080000 + 15500000, 0, 500 + 30290000 + 1211600, 19541, 118485400, 18485400,
         {NEWS_HUGE_US_WEEK}},
        // 200 x 14 / 100 x 1.26 M plus the bonus. The video week sells out
        // its 100,000 units (the demand is some 2.85 M units) for 2.5 M.
        // Costs: pressing 500,000, half the video 1,250,000, marketing 500,
        // exhibitors 25,390,000, 4 percent of the US and of the video.
        {35280000 + 15500000, 2500000, 500000 + 1250000 + 500 + 25390000 + 1015600 + 100000,
         16380, 143509300, 43509300, {NEWS_BIG_SMILES, NEWS_HUGE_US_WEEK}},
    };
    for (int32_t w = 0; w < 3; ++w) {
        SetWeek(kNow + w);
        // Stock appearing in the third week starts the video release, hence videoReleaseWeek kNow
        // + 2. The 100,000 units cost 5 each to press and bring in 25 each.
        if (w == 2) {
            f.videoOrder = 100000;
            f.videoStock = 100000;
        }
        CLEAR_NEWS();
        RUN_BOX_OFFICE();
        const Week& e = weeks[w];
        EXPECT_EQ(f.usGrossThisWeek, e.usGross) << "week " << w;
        EXPECT_EQ(f.weeklyIncome[g_week][INCOME_US], e.usGross) << "week " << w;
        EXPECT_EQ(f.videoGrossThisWeek, e.videoGross) << "week " << w;
        EXPECT_EQ(f.weeklyOutgoings[g_week][COST_RELEASE], e.releaseCost) << "week " << w;
        EXPECT_EQ(f.usPerScreen, e.usPerScreen) << "week " << w;
        EXPECT_EQ(g_companies[0].cash, e.cash) << "week " << w;
        EXPECT_EQ(g_companies[0].profit, e.profit) << "week " << w;
        EXPECT_EQ(NewsOldestFirst(), e.news) << "week " << w;
    }
    EXPECT_EQ(f.releaseClass, 0);
    EXPECT_EQ(f.releaseSpend, 80000000);
    EXPECT_EQ(f.predictedGross, 200);
    EXPECT_EQ(f.releaseStartWeek, kNow);
    EXPECT_EQ(f.usReleaseWeek, kNow);
    EXPECT_EQ(f.videoReleaseWeek, kNow + 2);
    EXPECT_EQ(f.usOpeningGross, 19600000);
    EXPECT_EQ(f.videoOpeningGross, 2500000);
    EXPECT_EQ(f.videoClass, 4);  // nothing booked for release before the turn
    EXPECT_EQ(f.videoBase, 25);
    EXPECT_EQ(f.videoStock, 0);
    EXPECT_EQ(f.videoUnitsSold, 100000);
    // Sum of the three weeks: 19.6 M + 60.58 M + 50.78 M. The release costs below add up the same
    // way: 30,192,500 + 31,502,100 + 28,256,100.
    EXPECT_EQ(f.usGrossTotal, 130960000);
    EXPECT_EQ(f.videoGrossTotal, 2500000);
    EXPECT_EQ(f.totalIncome, 133460000);
    EXPECT_EQ(f.totalOutgoings, 80000000 + 89950700);
    EXPECT_EQ(f.outgoingsTotals[COST_RELEASE], 89950700);
    EXPECT_EQ(f.preReleaseSpend, 80000000);  // spending on release is not counted
    EXPECT_EQ(g_companies[0].incomeSum, 133460000);
    EXPECT_EQ(g_companies[0].incomeTotal, 133460000);
    EXPECT_EQ(g_companies[0].outgoingsSum, 89950700);
    EXPECT_EQ(g_companies[0].incomeYear[INCOME_US], 130960000);
    EXPECT_EQ(g_companies[0].outgoingsYear[COST_RELEASE], 89950700);
    // The booking fields must be empty after posting, or the next turn would charge the same
    // amounts again.
    for (int32_t k = 0; k < INCOME_CHANNEL_COUNT; ++k) {
        EXPECT_EQ(f.incomeThisWeek[k], 0);
    }
    for (int32_t k = 0; k < COST_CATEGORY_COUNT; ++k) {
        EXPECT_EQ(f.outgoingsThisWeek[k], 0);
    }
}

TEST_F(BoxOffice, FilmReleasedWithoutScreensIsSetUpButEarnsNothing) {
    for (const int32_t owner : {0, 4}) {
        SetUp();
        FilmRecord& f = CleanFilm(kFilm, STAGE_ON_RELEASE);
        f.owner = owner;
        // The player's release button marks the film; a rival film is known
        // by its class still unset.
        f.releasePending = owner == 0 ? 1 : INDEX_NONE;
        f.totalOutgoings = 3000000;
        RUN_BOX_OFFICE();
        EXPECT_EQ(f.releasePending, 0) << owner;
        EXPECT_EQ(f.releaseSpend, 3000000) << owner;
        EXPECT_EQ(f.releaseClass, 3) << owner;
        EXPECT_EQ(f.releaseStartWeek, kNow) << owner;
        EXPECT_EQ(f.predictedGross, 63) << owner;  // the class-3 base, nothing lost
        // Release weeks are stamped by the first week with screens or stock, not by the set-up, so
        // these stay unset although releaseStartWeek is known.
        EXPECT_EQ(f.usReleaseWeek, INDEX_NONE) << owner;
        EXPECT_EQ(f.intReleaseWeek, INDEX_NONE) << owner;
        EXPECT_EQ(f.videoReleaseWeek, INDEX_NONE) << owner;
        EXPECT_EQ(f.usGrossThisWeek, 0) << owner;
        EXPECT_EQ(f.totalIncome, 0) << owner;
        EXPECT_EQ(f.usOpeningGross, INDEX_NONE) << owner;
    }
}

TEST_F(BoxOffice, MarketingUnderAThousandIsChargedEveryWeek) {
    FilmRecord& f = CleanFilm(kFilm, STAGE_ON_RELEASE);
    f.releaseClass = 4;
    f.releasePending = 0;
    f.usMarketing = 1500;
    f.usMarketingPaid = 0;
    // The first turn charges the full 1,500. After that usMarketingPaid covers the whole budget,
    // but the 500 above the last full thousand is charged again every week without adding to the
    // paid amount.
    const int32_t charged[] = {1500, 500, 500};
    for (int32_t w = 0; w < 3; ++w) {
        SetWeek(kNow + w);
        RUN_BOX_OFFICE();
        EXPECT_EQ(f.weeklyOutgoings[g_week][COST_RELEASE], charged[w]) << "week " << w;
        EXPECT_EQ(f.usMarketingPaid, 1500) << "week " << w;
    }
}

TEST_F(BoxOffice, VideoClassComesFromTheReleaseCostsBookedBeforeTheTurn) {
    const struct {
        int32_t booked;
        int32_t videoClass;
        int32_t videoBase;
    } cases[] = {{0, 4, 25}, {10000000, 3, 63}, {100000000, 0, 200}};
    for (const auto& c : cases) {
        SetUp();
        FilmRecord& f = CleanFilm(kFilm, STAGE_ON_RELEASE);
        f.releaseClass = 4;
        f.releasePending = 0;
        f.videoStock = 1;
        // The booked release costs pick the class: none gives 4, 10 M gives 3 and 100 M gives 0.
        // Release charges that arise during the turn itself do not count.
        f.outgoingsThisWeek[COST_RELEASE] = c.booked;
        RUN_BOX_OFFICE();
        EXPECT_EQ(f.videoClass, c.videoClass) << c.booked;
        EXPECT_EQ(f.videoBase, c.videoBase) << c.booked;
        // Fixed in the first week with stock.
        f.videoStock = 1;
        // The second booking mirrors the first, so a class picked again would change: after 0
        // comes 100 M, which would mean class 0, and the 4 must hold.
        f.outgoingsThisWeek[COST_RELEASE] = 100000000 - c.booked;
        SetWeek(kNow + 1);
        RUN_BOX_OFFICE();
        EXPECT_EQ(f.videoClass, c.videoClass) << c.booked;
    }
}

TEST_F(BoxOffice, VideoCapsAreDrawnBeforeTheDelays) {
    // Film 0, a rival in production, comes first in index order, but its
    // delay is drawn in the last pass, after film 1's video cap.
    FilmRecord& rival = CleanFilm(kBlocker, STAGE_IN_PRODUCTION);
    rival.owner = 3;
    FilmRecord& f = CleanFilm(kFilm, STAGE_ON_RELEASE);
    f.releaseClass = 0;
    f.releasePending = 0;
    f.videoStock = 10000000;
    f.videoMarketing = 20000000;
    f.videoMarketingPaid = 20000000;
    f.outgoingsThisWeek[COST_RELEASE] = 100000000;  // video class 0
    // Swapped draws would show up: the delay would read 16384, far from a draw of 0, and film 0
    // would keep its mark and post no news.
    const int32_t script[] = {16384, 0};  // the cap draws 2,500,000; the delay 0
    SET_RANDOM_SCRIPT(script, 2);
    RUN_BOX_OFFICE();
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 0);
    EXPECT_EQ(f.videoGrossThisWeek, 147500000);
    EXPECT_EQ(rival.delayMark, g_gradeMinWeeks[GRADE_A] + 900);
    EXPECT_EQ(NewsOldestFirst(), std::vector<int32_t>{NEWS_BAD_PUBLICITY});
}

TEST_F(BoxOffice, ProductionDelays) {
    // A player film is delayed once it runs more than 5 weeks over its mark, without any draw. A
    // rival draws instead; 163 and 164 lie on either side of the edge between 0, which delays, and
    // 1. A delay adds 900 to the mark, and a rival with such a mark is judged by its weeks like a
    // player film, so 926 against 920 delays it again.
    const struct {
        const char* name;
        int32_t owner;
        int32_t delayMark;
        int32_t weeksInProduction;
        int32_t draws;  // scripted values used
        int32_t draw;
        bool news;
    } cases[] = {
        {"player film 6 weeks over", 0, 20, 26, 0, 0, true},
        {"player film 5 weeks over", 0, 20, 25, 0, 0, false},
        {"rival film, draw 0", 2, 20, 0, 1, 163, true},
        {"rival film, draw 1", 2, 20, 0, 1, 164, false},
        {"rival film already delayed", 2, 920, 925, 0, 0, false},
        {"rival film already delayed, 6 weeks over", 2, 920, 926, 0, 0, true},
    };
    for (const auto& c : cases) {
        SetUp();
        FilmRecord& f = CleanFilm(kFilm, STAGE_IN_PRODUCTION);
        f.owner = c.owner;
        f.delayMark = c.delayMark;
        f.weeksInProduction = c.weeksInProduction;
        const int32_t script[] = {c.draw};
        SET_RANDOM_SCRIPT(script, 1);
        RUN_BOX_OFFICE();
        EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1 - c.draws) << c.name;
        EXPECT_EQ(f.delayMark, c.delayMark + (c.news ? 900 : 0)) << c.name;
        EXPECT_EQ(g_newsCount, c.news ? 1 : 0) << c.name;
    }
}

TEST_F(BoxOffice, ChartBonusPerScreenScaledByCriticsAwarenessAndGrade) {
    // Measured against the first row, grades B and C pay 50 and 10 percent, awareness 1, 2 and 3
    // pay 10, 25 and 50, places 2 and 5 pay 60 and 10. The critics' score of 80 counts twice,
    // since 20,000,000 x 0.8 x 0.8 is 12,800,000 and awareness 4 pays as much as 5. The
    // international rate is 1,700 per screen: 9,000 x 1,700 x 0.64 = 9,792,000.
    const struct {
        const char* name;
        uint8_t us;
        int32_t position;
        int32_t screens;
        int32_t grade;
        int32_t awarenessLastWeek;
        int32_t badPublicity;  // the critics' score is 100 less twice this
        int32_t bonus;
    } cases[] = {
        // 5,000 x 4,000 x 80 / 100 x 80 / 100.
        {"grade A at number one", 1, 1, 4000, GRADE_A, 4, 10, 12800000},
        {"grade Z", 1, 1, 4000, GRADE_Z, 4, 10, 0},
        {"grade C", 1, 1, 4000, GRADE_C, 4, 10, 1280000},
        {"grade B", 1, 1, 4000, GRADE_B, 4, 10, 6400000},
        {"awareness 0", 1, 1, 4000, GRADE_A, 0, 10, 0},
        {"awareness 1", 1, 1, 4000, GRADE_A, 1, 10, 1280000},
        {"awareness 2", 1, 1, 4000, GRADE_A, 2, 10, 3200000},
        {"awareness 3", 1, 1, 4000, GRADE_A, 3, 10, 6400000},
        {"awareness 5", 1, 1, 4000, GRADE_A, 5, 10, 12800000},
        {"number two", 1, 2, 4000, GRADE_A, 4, 10, 7680000},
        {"number five", 1, 5, 4000, GRADE_A, 4, 10, 1280000},
        {"number six", 1, 6, 4000, GRADE_A, 4, 10, 0},
        {"critics' score 0", 1, 1, 4000, GRADE_A, 4, 50, 0},
        {"international number one", 0, 1, 9000, GRADE_A, 4, 10, 9792000},
        // 5,000 x 5,000 x 100 passes the 32-bit range.
        {"5,000 screens at full score", 1, 1, 5000, GRADE_A, 5, 0, 25000000},
    };
    for (const auto& c : cases) {
        SetUp();
        FilmRecord& f = CleanFilm(kFilm, STAGE_ON_RELEASE);
        f.grade = c.grade;
        f.badPublicity = c.badPublicity;
        // Screens go to the asked market only, so a bonus figured from the other market's screens
        // would come out as 0.
        f.usScreens = c.us != 0 ? c.screens : 0;
        f.intScreens = c.us != 0 ? 0 : c.screens;
        f.usAwarenessLastWeek = c.awarenessLastWeek;
        f.intAwarenessLastWeek = c.awarenessLastWeek;
        EXPECT_EQ(CHART_BONUS(kFilm, c.position, c.us), c.bonus) << c.name;
    }
}

TEST_F(BoxOffice, YearResultOverflowGivesTheSentinels) {
    // The result is income less outgoings, and a difference that does not fit 64 bits is replaced:
    // by 2,100,000,000 upwards and -2,000,000,000 downwards. INT64_MAX - INT64_MAX still fits and
    // gives 0.
    const struct {
        int64_t income;
        int64_t outgoings;
        int64_t result;
    } cases[] = {
        {500, 200, 300},
        {200, 500, -300},
        {INT64_MAX, INT64_MAX, 0},
        {INT64_MAX, -1, 2100000000},
        {INT64_MIN, 1, -2000000000},
        {-5000000000LL, INT64_MAX, -2000000000},
    };
    for (const auto& c : cases) {
        g_companies[5].incomeSum = c.income;
        g_companies[5].outgoingsSum = c.outgoings;
        EXPECT_EQ(COMPANY_YEAR_RESULT(5), c.result) << c.income << " - " << c.outgoings;
    }
    // The index one past the last company has no sums to read and yields 0.
    EXPECT_EQ(COMPANY_YEAR_RESULT(COMPANY_COUNT), 0);
}

TEST_F(BoxOffice, EveryCompanysProfitIsRecomputed) {
    g_companies[6].incomeSum = 7000;
    g_companies[6].outgoingsSum = 2000;
    // The old profit is overwritten, not added to: 7,000 + 500 - 2,000 = 5,500. The 500 stands in
    // the company's own week and not on a film, and it reaches cash as well.
    g_companies[6].profit = 1;
    g_companies[6].weeklyIncome[g_week][INCOME_RIGHTS] = 500;
    RUN_BOX_OFFICE();
    EXPECT_EQ(g_companies[6].profit, 5500);
    EXPECT_EQ(g_companies[6].cash, 500);
}

}  // namespace

namespace {

// Week 999 of the game spells "not released": a film that opens then is
// stamped, and has its opening, the week after.
TEST_F(BoxOffice, AReleaseInWeek999IsStampedTheWeekAfter) {
    SetWeek(INDEX_NONE);
    FilmRecord& f = ExampleFilm(GRADE_A);
    // A stamp of week 999 equals INDEX_NONE, so after the first turn the film still looks
    // unreleased. The next turn, in week 1000, stamps it and takes that week's gross as the
    // opening.
    f.releaseStartWeek = INDEX_NONE;
    f.usReleaseWeek = INDEX_NONE;
    const int32_t opening = f.usOpeningGross;
    RUN_BOX_OFFICE();
    EXPECT_EQ(f.usReleaseWeek, INDEX_NONE);
    EXPECT_EQ(f.usOpeningGross, opening);
    SetWeek(INDEX_NONE + 1);
    RUN_BOX_OFFICE();
    EXPECT_EQ(f.usReleaseWeek, INDEX_NONE + 1);
    EXPECT_EQ(f.usOpeningGross, f.usGrossThisWeek);
}

// A release set up in this turn is recent at once: a later film of the same
// setting meets it as it would meet a release set up before the turn.
TEST_F(BoxOffice, AReleaseSetUpThisTurnCompetesWithLaterFilms) {
    int32_t gross[3] = {};
    // Run 0 has no competitor, run 1 has one that is set up in this very turn, run 2 one set up
    // before it. The class 3 given by hand matches what the set-up derives from 3 M spent, so runs
    // 1 and 2 differ only in timing.
    for (int32_t run = 0; run < 3; ++run) {
        SetUp();
        if (run > 0) {
            FilmRecord& early = CleanFilm(kBlocker, STAGE_ON_RELEASE);
            early.totalOutgoings = 3000000;
            if (run == 1) {
                early.releasePending = 1;  // set up in this turn, before kFilm
            } else {
                early.releasePending = 0;  // set up in an earlier turn of this week
                early.releaseClass = 3;
                early.releaseStartWeek = kNow;
            }
        }
        ExampleFilm(GRADE_A);
        RUN_BOX_OFFICE();
        gross[run] = g_films[kFilm].usGrossThisWeek;
    }
    EXPECT_LT(gross[1], gross[0]);
    EXPECT_EQ(gross[1], gross[2]);
}

}  // namespace
