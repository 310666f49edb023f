/*
 * Checks the weekly video sales of one film, from its potential and launch bonus to the takings,
 * units sold and remaining stock. Each case rebuilds the game with SetUp, takes the standard film
 * from VideoFilm, changes a few fields and compares the result with a figure worked out by hand.
 * Random draws are scripted, so the tests can check both the capped amounts and whether a draw was
 * made at all. The order matters: SetUp comes first, then VideoFilm, then the changes of the case,
 * then the call.
 */
#include <gtest/gtest.h>

#include "core/random.h"
#include "game/cinema_takings.h"
#include "game/tables.h"
#include "game/video_sales.h"
#include "support/empty_game.h"

namespace {

constexpr int32_t kNow = 260;  // year 6, week 0 (video season 1.32)
constexpr int32_t kFilm = 4;
constexpr int32_t kDirector = 10;
constexpr int32_t kActor = 110;
constexpr int32_t kActress = 160;
constexpr int32_t kHalfway = 16384;  // RANDOM_BELOW(n) gives n / 2

// Achieved levels are set equal to the planned ones, so there is no script mismatch unless a case
// changes genreAchieved afterwards.
void SetLevels(FilmRecord& f, const int32_t (&levels)[GENRE_COUNT]) {
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        f.genreLevels[g] = levels[g];
        f.genreAchieved[g] = static_cast<float>(levels[g]);
    }
}

// Skills equal to the film's levels: no fit loss; skill 5 everywhere gives
// the top fit in every genre.
void SignLead(FilmRecord& f, int32_t person, int32_t starLevel, bool topSkills = false) {
    PersonRecord& p = g_people[person];
    p.starLevel = starLevel;
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        // Reads the film's levels as they are now, so SetLevels has to run before this; later
        // level changes would leave the skills behind.
        p.genreSkills[g] = topSkills ? 5 : f.genreLevels[g];
    }
    // Whoever is not kActor is signed as the lead actress, so a third person passed here would
    // replace her.
    if (person == kActor) {
        f.leadActor = person;
        f.actorCount = 1;
    } else {
        f.leadActress = person;
        f.actressCount = 1;
    }
}

// A class-4 Current Day film of grade C with no genre above the fit
// thresholds and nothing lost to weaknesses; full video awareness, base 25,
// a cinema run of 26 weeks (no window cut), video released weeksAgo weeks ago.
// At 11 weeks and more its week is 20,000,000 x 25 x 1 / 100 x 1.32.
FilmRecord& VideoFilm(int32_t weeksAgo) {
    // Returns the live table entry, so changes made by a case are what the sales functions see.
    // Only the fields below are set; the others keep what SetUp left, which is why each case calls
    // SetUp first.
    FilmRecord& f = g_films[kFilm];
    f.owner = 2;
    f.stage = STAGE_ON_RELEASE;
    f.setting = SETTING_CURRENT_DAY;
    f.grade = GRADE_C;
    SetLevels(f, {2, 2, 2, 3, 2, 0, 0});
    f.costumeLevel = 2;
    f.makeupLevel = 2;
    f.makeupArtists = 10;
    f.releaseClass = 4;
    f.videoBase = 25;
    f.videoAwareness = 5;
    // Enough for the plain week, which needs 6,600,000 / 25 = 264,000 units, so stock limits the
    // sales only where a case lowers it.
    f.videoStock = 1000000;
    f.videoReleaseWeek = kNow - weeksAgo;
    // Counted back from kNow and not from the video release, so weeksAgo does not alter it.
    f.usReleaseWeek = kNow - 26;
    f.usGrossTotal = 0;
    f.intGrossTotal = 0;
    f.preReleaseSpend = 0;
    return f;
}

class VideoSales : public EmptyGame {
protected:
    void SetUp() override {
        EmptyGame::SetUp();
        // Splits the absolute week into a year counted from 1 and a week counted from 0: 260 gives
        // year 6, week 0. These must agree with kNow, since the film's release weeks are set
        // relative to it.
        g_year = kNow / WEEKS_PER_YEAR + 1;
        g_week = kNow % WEEKS_PER_YEAR;
    }
};

// The expected amounts are whole potentials for the week, before base, awareness and season are
// applied. The rows without earlier grosses isolate class, setting and fit; the later ones keep
// the plain 20,000,000 and add a share of the cinema gross.
TEST_F(VideoSales, PotentialByClassSettingFitAndCinemaRun) {
    struct Case {
        const char* name;
        int32_t weeks;
        void (*setup)(FilmRecord&);
        int64_t potential;
    };
    const Case cases[] = {
        {"class 0 Epic", 0,
         [](FilmRecord& f) {
             f.releaseClass = 0;
             f.setting = SETTING_EPIC;
         },
         60000000},
        {"class 1 Historical", 0,
         [](FilmRecord& f) {
             f.releaseClass = 1;
             f.setting = SETTING_HISTORICAL;
         },
         39500000},
        {"class 2 Space", 0,
         [](FilmRecord& f) {
             f.releaseClass = 2;
             f.setting = SETTING_SPACE;
         },
         25500000},
        {"class 3 At Sea with Horror 3", 0,
         [](FilmRecord& f) {
             f.releaseClass = 3;
             f.setting = SETTING_AT_SEA;
             // Horror at 3 is the only difference from the next row, and it lifts the potential by
             // 21,000,000, from 20,350,000 to 41,350,000.
             SetLevels(f, {2, 2, 2, 3, 2, 3, 0});
         },
         41350000},
        {"class 3 At Sea", 0,
         [](FilmRecord& f) {
             f.releaseClass = 3;
             f.setting = SETTING_AT_SEA;
         },
         20350000},
        {"class 4 Current Day", 0, [](FilmRecord&) {}, 20000000},
        {"class 4 with Sci-Fi 4", 0, [](FilmRecord& f) { SetLevels(f, {2, 2, 2, 3, 2, 0, 4}); },
         41000000},
        {"no class", 0,
         [](FilmRecord& f) {
             // Without a class the Epic setting brings nothing extra: the result equals the
             // 20,000,000 of class 4 with Current Day.
             f.releaseClass = INDEX_NONE;
             f.setting = SETTING_EPIC;
         },
         20000000},
        // 60 M + 5 x 4 M x lead fit 4 + 5 x 1 M x director fit 2.
        {"Action 5 with star leads and director", 0,
         [](FilmRecord& f) {
             f.releaseClass = 0;
             f.setting = SETTING_EPIC;
             SetLevels(f, {5, 2, 2, 3, 2, 0, 0});
             SignLead(f, kActor, 5, true);
             SignLead(f, kActress, 5, true);
             f.director = kDirector;
             for (int32_t& skill : g_people[kDirector].genreSkills) {
                 skill = 5;
             }
         },
         150000000},
        // 85 M / 3 x 35 / 100.
        {"85 M carried over in week 0", 0,
         [](FilmRecord& f) {
             f.usGrossTotal = 50000000;
             f.intGrossTotal = 35000000;
         },
         20000000 + 9916666},
        {"85 M carried over in week 6", 6,
         [](FilmRecord& f) {
             // The figures fit a share that starts at 35 percent and loses 5 points a week: in
             // week 6, 85,000,000 / 3 x 5 / 100 = 1,416,666, and in week 7 nothing is left.
             f.usGrossTotal = 50000000;
             f.intGrossTotal = 35000000;
         },
         20000000 + 1416666},
        {"85 M carries nothing from week 7", 7,
         [](FilmRecord& f) {
             f.usGrossTotal = 50000000;
             f.intGrossTotal = 35000000;
         },
         20000000},
        // 150 M / 2 x 35 / 100: the product passes the 32-bit range.
        {"150 M carried over", 0,
         [](FilmRecord& f) {
             f.usGrossTotal = 100000000;
             f.intGrossTotal = 50000000;
         },
         20000000 + 26250000},
        {"4 billion carried over", 0,
         [](FilmRecord& f) {
             // Each gross fits in 32 bits but their sum of 4,000,000,000 does not, so it has to be
             // added in 64 bits. Half of it x 35 / 100 gives the 700,000,000.
             f.usGrossTotal = 2000000000;
             f.intGrossTotal = 2000000000;
         },
         20000000 + 700000000},
        {"60 M in week 1", 1, [](FilmRecord& f) { f.usGrossTotal = 60000000; },
         20000000 + 1500000},
        {"45 M carries nothing", 0, [](FilmRecord& f) { f.usGrossTotal = 45000000; }, 20000000},
    };
    for (const Case& c : cases) {
        // Clears what the case before left behind, such as signed leads and grosses that VideoFilm
        // does not set.
        SetUp();
        FilmRecord& f = VideoFilm(c.weeks);
        c.setup(f);
        EXPECT_EQ(VIDEO_POTENTIAL(kFilm, c.weeks), c.potential) << c.name;
    }
}

// The loop builds a film that earns the full bonus for its spending, and each case then takes
// something away. Below 75,000,000 spent there is no bonus at all; from there the rows give 50,
// 75, 100 and 125 million for 75, 100, 150 and 200 million.
TEST_F(VideoSales, LaunchBonusOnlyForExpensiveFilmsInTheirFirstVideoWeek) {
    struct Case {
        const char* name;
        int32_t weeks;
        void (*setup)(FilmRecord&);
        int32_t bonus;
    };
    const Case cases[] = {
        {"75 M spent", 0, [](FilmRecord&) {}, 50000000},
        {"second video week", 1, [](FilmRecord&) {}, 0},
        {"just under 75 M", 0, [](FilmRecord& f) { f.preReleaseSpend = 74999999; }, 0},
        {"100 M spent", 0, [](FilmRecord& f) { f.preReleaseSpend = 100000000; }, 75000000},
        {"150 M spent", 0, [](FilmRecord& f) { f.preReleaseSpend = 150000000; }, 100000000},
        {"200 M spent", 0, [](FilmRecord& f) { f.preReleaseSpend = 200000000; }, 125000000},
        {"no lead actor and under 25 M in the US", 0,
         [](FilmRecord& f) {
             f.leadActor = INDEX_NONE;
             f.usGrossTotal = 24999999;
         },
         0},
        {"no lead actress", 0, [](FilmRecord& f) { f.leadActress = INDEX_NONE; }, 25000000},
        {"just under 100 M in the US", 0, [](FilmRecord& f) { f.usGrossTotal = 99999999; },
         45000000},
        {"under 25 M abroad", 0, [](FilmRecord& f) { f.intGrossTotal = 24000000; }, 25000000},
        // 125 - 2 - 2.5 - 20 - 10 - 1 - 0.5 - 0.3 - 1 million.
        {"every cut", 0,
         [](FilmRecord& f) {
             f.preReleaseSpend = 200000000;
             g_people[kActor].starLevel = 4;
             g_people[kActress].starLevel = 3;
             f.usGrossTotal = 60000000;
             f.intGrossTotal = 30000000;
             f.badPublicity = 2;
             f.soundLevel = 1;
             f.soundFxLevel = 0;
             f.cgiLevel = 2;
         },
         87700000},
        // Romance achieved 0.5 of its planned 3: a mismatch of 2.5 counts 2.
        {"script mismatch", 0, [](FilmRecord& f) { f.genreAchieved[GENRE_ROMANCE] = 0.5f; },
         48000000},
        {"departments never chosen", 0,
         [](FilmRecord& f) {
             // A department left at INDEX_NONE costs nothing, just like level 3 in the basic
             // setup; it must not be taken for a low level.
             f.soundLevel = INDEX_NONE;
             f.soundFxLevel = INDEX_NONE;
             f.cgiLevel = INDEX_NONE;
             f.specialFxLevel = INDEX_NONE;
         },
         50000000},
    };
    for (const Case& c : cases) {
        SetUp();
        FilmRecord& f = VideoFilm(c.weeks);
        f.preReleaseSpend = 75000000;
        SignLead(f, kActor, 5);
        SignLead(f, kActress, 5);
        f.usGrossTotal = 100000000;
        f.intGrossTotal = 100000000;
        f.soundLevel = 3;
        f.soundFxLevel = 3;
        f.cgiLevel = 3;
        f.specialFxLevel = 3;
        // Runs after the full-bonus values are in place, because a case overrides only the fields
        // it is about.
        c.setup(f);
        EXPECT_EQ(VIDEO_LAUNCH_BONUS(kFilm, c.weeks), c.bonus) << c.name;
    }
}

// Most rows are the plain week of 6,600,000 with one change: a 5-week cinema run leaves 70
// percent, bad publicity 2 costs 6 percent at grade C and 10 at grade A, and three awards add 30
// percent. A late penalty of 6,550,000 leaves 50,000, which grades Z, A and B multiply by 5, 3 and
// 2. Old videos sell the same 264,000 units for less: 12.50 each at 33 weeks, 5 at 65 and 1.25 at
// 91.
TEST_F(VideoSales, WeekSellsFromStock) {
    struct Case {
        const char* name;
        int32_t weeksAgo;
        float late;
        void (*setup)(FilmRecord&);
        double takings;
        int32_t units;
    };
    const Case cases[] = {
        {"plain week", 11, 0.0f, [](FilmRecord&) {}, 6600000, 264000},
        {"late-run penalty", 11, 100000.0f, [](FilmRecord&) {}, 6500000, 260000},
        // Five level terms at the format's level 3: (1 + 1 + 1 + 1 + 1) / 4 percent.
        {"70mm format", 11, 0.0f, [](FilmRecord& f) { f.filmFormat = 3; }, 6517500, 260700},
        {"cinema run of 5 weeks", 11, 0.0f, [](FilmRecord& f) { f.usReleaseWeek = kNow - 5; },
         4620000, 184800},
        {"grade C with bad publicity 2", 11, 0.0f, [](FilmRecord& f) { f.badPublicity = 2; },
         6204000, 248160},
        {"grade A with bad publicity 2", 11, 0.0f,
         [](FilmRecord& f) {
             f.grade = GRADE_A;
             f.badPublicity = 2;
         },
         5940000, 237600},
        {"grade Z ignores bad publicity", 11, 0.0f,
         [](FilmRecord& f) {
             f.grade = GRADE_Z;
             f.badPublicity = 2;
         },
         6600000, 264000},
        {"three awards", 11, 0.0f, [](FilmRecord& f) { f.awardCount = 3; }, 8580000, 343200},
        {"small grade-Z week", 11, 6550000.0f, [](FilmRecord& f) { f.grade = GRADE_Z; }, 250000,
         10000},
        {"small grade-A week", 11, 6550000.0f, [](FilmRecord& f) { f.grade = GRADE_A; }, 150000,
         6000},
        {"small grade-B week", 11, 6550000.0f, [](FilmRecord& f) { f.grade = GRADE_B; }, 100000,
         4000},
        {"small grade-C week", 11, 6550000.0f, [](FilmRecord&) {}, 50000, 2000},
        {"demand beyond stock", 11, 6550000.0f, [](FilmRecord& f) { f.videoStock = 1000; },
         25000, 1000},
        {"video 33 weeks old", 33, 0.0f, [](FilmRecord&) {}, 3300000, 264000},
        {"video 65 weeks old", 65, 0.0f, [](FilmRecord&) {}, 1320000, 264000},
        {"video 91 weeks old", 91, 0.0f, [](FilmRecord&) {}, 330000, 264000},
        {"penalty beyond the week", 11, 7000000.0f, [](FilmRecord&) {}, 0, 0},
        // 2 percent awareness: 55 M x 0.02 x 5 x 1.32, plus the launch bonus.
        {"launch week", 0, 0.0f,
         [](FilmRecord& f) {
             // The 55 M is the plain 20 M plus 35 percent of half the 200 M cinema gross. That
             // makes 7,260,000 for the week, and the 50,000,000 bonus is added without the season
             // factor. Stock is raised because 57,260,000 / 25 needs 2,290,400 units.
             f.videoStock = 10000000;
             f.videoAwareness = 0;
             f.preReleaseSpend = 75000000;
             SignLead(f, kActor, 5);
             SignLead(f, kActress, 5);
             f.usGrossTotal = 100000000;
             f.intGrossTotal = 100000000;
             f.soundLevel = 3;
             f.soundFxLevel = 3;
             f.cgiLevel = 3;
             f.specialFxLevel = 3;
         },
         57260000, 2290400},
    };
    for (const Case& c : cases) {
        SetUp();
        FilmRecord& f = VideoFilm(c.weeksAgo);
        c.setup(f);
        // Read after the setup, since a case may change the stock, and before the sale, which
        // lowers it.
        const int32_t stock = f.videoStock;
        // The week number passed in stops at 11, while videoReleaseWeek keeps the true age. The
        // 65-week case therefore passes 11, and its lower price can only come from the release
        // week.
        const int32_t weeks = c.weeksAgo > 11 ? 11 : c.weeksAgo;
        const float v = VIDEO_SALES(kFilm, weeks, c.late);
        // Within single-precision rounding of the week, which the small-film
        // boost multiplies.
        EXPECT_NEAR(TRUNCATE_TO_INT32(v), c.takings, 3.0 + c.takings * 4e-7) << c.name;
        EXPECT_NEAR(f.videoUnitsSold, c.units, 1.0 + c.units * 4e-7) << c.name;
        // Exact, unlike the two checks above: whatever rounding did to the units, stock must fall
        // by the number recorded as sold.
        EXPECT_EQ(f.videoStock, stock - f.videoUnitsSold) << c.name;
    }
}

// Tests the first and last week of each band of weeks that shares a cap: 0 to 2, 3 to 4, 5 to 7, 8
// to 10, and 11. The scripted draw takes the result somewhat below the cap; in week 11 it is
// 9,500,000 against 10,000,000.
TEST_F(VideoSales, CapsByWeekDrawOnlyWhenTheyApply) {
    const struct {
        int32_t weeks;
        int32_t takings;
    } cases[] = {
        {0, 147500000}, {2, 147500000}, {3, 97500000}, {4, 97500000}, {5, 48500000},
        {7, 48500000},  {8, 24000000},  {10, 24000000}, {11, 9500000},
    };
    for (const auto& c : cases) {
        SetUp();
        FilmRecord& f = VideoFilm(c.weeks);
        // A base this high pushes demand over the cap in every listed week. In week 11 it would be
        // 20,000,000 x 200 / 100 x 1.32 = 52,800,000.
        f.videoBase = 200;
        // The largest capped week needs 147,500,000 / 25 = 5,900,000 units, so the cap and not the
        // stock decides the result.
        f.videoStock = 10000000;
        const int32_t script[] = {kHalfway};
        SET_RANDOM_SCRIPT(script, 1);
        EXPECT_EQ(TRUNCATE_TO_INT32(VIDEO_SALES(kFilm, c.weeks, 0.0f)), c.takings)
            << "week " << c.weeks;
        EXPECT_EQ(f.videoUnitsSold, c.takings / VIDEO_UNIT_PRICE) << "week " << c.weeks;
        EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 0) << "week " << c.weeks;
    }

    SetUp();
    VideoFilm(11);  // 6,600,000: under the cap of 10,000,000
    const int32_t script[] = {kHalfway};
    SET_RANDOM_SCRIPT(script, 1);
    VIDEO_SALES(kFilm, 11, 0.0f);
    // The scripted value is still there: a week below its cap must not draw, or it would use up a
    // number meant for a later draw.
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
}

TEST_F(VideoSales, NoStockSellsNothingAndDrawsNothing) {
    FilmRecord& f = VideoFilm(0);
    // With stock, this base in week 0 would reach the cap and draw, as the test above shows; the
    // empty stock has to end the sale before that.
    f.videoBase = 200;
    f.videoStock = 0;
    f.videoUnitsSold = 1234;  // last week's sales stay for the reorders
    const int32_t script[] = {kHalfway};
    SET_RANDOM_SCRIPT(script, 1);
    EXPECT_EQ(VIDEO_SALES(kFilm, 0, 0.0f), 0.0f);
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
    EXPECT_EQ(f.videoStock, 0);
    EXPECT_EQ(f.videoUnitsSold, 1234);
}

}  // namespace
