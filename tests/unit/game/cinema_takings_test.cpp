/*
 * Checks a film's weekly cinema takings in the US and abroad against dollars worked out by hand.
 * CleanFilm builds a film with no deductions, UsFilm and IntFilm add one market to it, and each
 * table row then changes what it is about before CINEMA_TAKINGS runs. That call also writes
 * awareness and limited-release counts back into the film, so rows start from emptied tables,
 * while the week-by-week test keeps its film from call to call. The builders take their dates from
 * the current week, which has to be set before them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/random.h"
#include "game/cinema_takings.h"
#include "game/film_progress.h"
#include "game/tables.h"
#include "support/empty_game.h"

namespace {

constexpr int32_t kNow = 260;  // year 6, week 0 (cinema season 1.12)
constexpr int32_t kFilm = 3;
constexpr int32_t kOther = 9;
constexpr int32_t kActor = 110;
constexpr int32_t kActress = 160;

// The inverse of Now. Years count from 1 and weeks from 0: week 302 is 5 full years and 42 weeks,
// so year 6, week 42.
void SetWeek(int32_t absolute) {
    g_year = absolute / WEEKS_PER_YEAR + 1;
    g_week = absolute % WEEKS_PER_YEAR;
}

int32_t Now() {
    return (g_year - 1) * WEEKS_PER_YEAR + g_week;
}

// Planned and achieved levels are set alike, so the script has no mismatch to lose by. A test that
// wants one changes genreAchieved afterwards.
void SetLevels(FilmRecord& f, const int32_t (&levels)[GENRE_COUNT]) {
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        f.genreLevels[g] = levels[g];
        f.genreAchieved[g] = static_cast<float>(levels[g]);
    }
}

// A film that loses nothing to weaknesses: script as planned, nobody whose
// fit could miss, every post-production part at its top level, enough
// make-up, costumes to the grade, no format or department chosen. Its
// critics' score is 100 less twice its bad publicity.
FilmRecord& CleanFilm(int32_t index) {
    // Writes over the slot without clearing it, so fields not named here keep what the tables
    // held; the tables must have been emptied first.
    FilmRecord& f = g_films[index];
    f.owner = 1;
    f.stage = STAGE_ON_RELEASE;
    f.setting = SETTING_CURRENT_DAY;
    f.grade = GRADE_A;
    // Planning exactly the grade's fewest weeks gives no bonus for extra ones. The row with 26
    // weeks is 6 over, which puts the fewest at 20.
    f.plannedWeeks = g_gradeMinWeeks[GRADE_A];
    f.delayMark = f.plannedWeeks;
    SetLevels(f, {5, 5, 5, 5, 5, 0, 0});
    for (int32_t part = 0; part < POST_PART_COUNT; ++part) {
        f.postProgress[part] = static_cast<float>(g_postThresholds[part][POST_LEVEL_MAX - 1]);
    }
    f.costumeLevel = 2;
    f.makeupLevel = 2;
    f.makeupArtists = 10;
    f.releaseClass = 0;
    f.predictedGross = 100;
    f.releasePending = 0;
    // Starting now makes any second film built this way a recent release that can compete with the
    // film under test.
    f.releaseStartWeek = Now();
    return f;
}

void SignLead(FilmRecord& f, int32_t person, int32_t starLevel) {
    PersonRecord& p = g_people[person];
    p.starLevel = starLevel;
    // Skill 5 fits a genre planned at level 5. For a genre planned at 3, as in the Epic Drama row,
    // the lead is 2 over the plan.
    for (int32_t& skill : p.genreSkills) {
        skill = 5;
    }
    if (person == kActor) {
        f.leadActor = person;
        f.actorCount = 1;
    } else {
        f.leadActress = person;
        f.actressCount = 1;
    }
}

// Class 0, predicted gross 100, full US awareness now and last week, at
// least the reference screens, released weeksAgo weeks before now.
FilmRecord& UsFilm(int32_t weeksAgo) {
    FilmRecord& f = CleanFilm(kFilm);
    f.usScreens = 3100;
    f.usScreensPeak = 3100;
    f.usMarketing = 20000000;
    // The carry is what CINEMA_TAKINGS takes as last week's awareness. Left at 0, it would cut a
    // first week to a quarter.
    f.usAwarenessCarry = 5;
    f.usReleaseWeek = Now() - weeksAgo;
    return f;
}

// The same abroad, with both leads at star level 5: appeal 1.47.
FilmRecord& IntFilm(int32_t weeksAgo) {
    FilmRecord& f = CleanFilm(kFilm);
    SignLead(f, kActor, 5);
    SignLead(f, kActress, 5);
    f.intScreens = 9000;
    f.intScreensPeak = 9000;
    f.intMarketing = 30000000;
    f.intAwarenessCarry = 5;
    f.intReleaseWeek = Now() - weeksAgo;
    return f;
}

// Float takings are compared as whole dollars within single-precision
// rounding of the hand-computed decimal value.
void ExpectDollars(float actual, double expected, const char* name) {
    // The margin grows with the amount because a float's steps do: 39,200,000 may be off by about
    // 16 dollars, where neighbouring floats are 4 apart. An expected 0 still allows 1 dollar.
    EXPECT_NEAR(static_cast<double>(TRUNCATE_TO_INT32(actual)), expected, 1.0 + expected * 4e-7)
        << name;
}

class CinemaTakings : public EmptyGame {
protected:
    void SetUp() override {
        EmptyGame::SetUp();
        SetWeek(kNow);
    }
};

TEST_F(CinemaTakings, UsWeekFollowsTheChain) {
    struct Case {
        const char* name;
        int32_t now;
        int32_t weeksAgo;
        // Runs after UsFilm, so a row can override anything the builders set.
        void (*setup)(FilmRecord&);
        double expected;
    };
    const Case cases[] = {
        // 100 x 35 / 100 x 1.12 x 1,000,000.
        {"first week", kNow, 0, [](FilmRecord&) {}, 39200000},
        {"half the reference screens", kNow, 0, [](FilmRecord& f) { f.usScreens = 1550; },
         19600000},
        {"awareness 0 last week", kNow, 0, [](FilmRecord& f) { f.usAwarenessCarry = 0; }, 9800000},
        {"awareness 1 last week", kNow, 0, [](FilmRecord& f) { f.usAwarenessCarry = 1; },
         19600000},
        {"awareness 2 last week", kNow, 0, [](FilmRecord& f) { f.usAwarenessCarry = 2; },
         27440000},
        {"awareness 3 last week", kNow, 0, [](FilmRecord& f) { f.usAwarenessCarry = 3; },
         35280000},
        // 35 x 401 / 3,100 x 1.12 x 1,000,000 x 25 / 100.
        {"401 screens", kNow, 0,
         [](FilmRecord& f) {
             f.usScreens = 401;
             f.usAwarenessCarry = 0;
         },
         1267677},
        // 35 x 400 / 3,100 x 1.12 x 1,000,000 x 250 / 100.
        {"limited release", kNow, 0,
         [](FilmRecord& f) {
             // At 400 screens the release still counts as limited: the takings are multiplied by
             // 2.5 and the cut for last week's awareness of 0 does not apply. One screen more
             // loses both, so 401 screens take about a tenth as much.
             f.usScreens = 400;
             f.usAwarenessCarry = 0;
         },
         12645161},
        // Awareness 0 takes 12 percent: 0.12 x 35 x 1.12 x 1,000,000 x 30 / 100.
        {"no marketing", kNow, 0, [](FilmRecord& f) { f.usMarketing = 0; }, 1411200},
        {"sequel of a smaller release", kNow, 0,
         [](FilmRecord& f) {
             // A higher class number is a smaller release. Following one adds 32 percent:
             // 39,200,000 x 1.32 is 51,744,000.
             f.sequelOf = kOther;
             g_films[kOther].releaseClass = 1;
         },
         51744000},
        {"sequel with more bad publicity", kNow, 0,
         [](FilmRecord& f) {
             f.sequelOf = kOther;
             g_films[kOther].releaseClass = 1;
             // One point of bad publicity costs 3 percent, and having more of it than the earlier
             // film turns the sequel's gain into a loss of 10 percent: 39,200,000 x 0.97 x 0.9 is
             // 34,221,600.
             f.badPublicity = 1;
         },
         34221600},
        {"sequel of a bigger release", kNow, 0,
         [](FilmRecord& f) {
             f.sequelOf = kOther;
             f.releaseClass = 1;
             g_films[kOther].releaseClass = 0;
         },
         21560000},
        {"sequel past week 2", kNow, 3,
         [](FilmRecord& f) {
             // Three weeks in, the week's share is 9 in place of 35, and the 32 percent for
             // following a smaller release is gone.
             f.sequelOf = kOther;
             g_films[kOther].releaseClass = 1;
         },
         9 * 1.12 * 1000000},
        {"sequel of a slot outside the table", kNow, 0, [](FilmRecord& f) { f.sequelOf = 900; },
         39200000},
        {"bad publicity 2", kNow, 0, [](FilmRecord& f) { f.badPublicity = 2; }, 36848000},
        {"two awards", kNow, 0, [](FilmRecord& f) { f.awardCount = 2; }, 47040000},
        {"6 weeks over the grade's fewest", kNow, 0, [](FilmRecord& f) { f.plannedWeeks = 26; },
         40415200},
        {"2 weeks over", kNow, 0, [](FilmRecord& f) { f.plannedWeeks = 22; }, 39278400},
        {"11 weeks over", kNow, 0, [](FilmRecord& f) { f.plannedWeeks = 31; }, 41591200},
        {"a recent release of the same setting", kNow, 0,
         [](FilmRecord&) {
             // With all its genres at 0 the other film clashes by setting alone, which costs 3
             // percent.
             FilmRecord& other = CleanFilm(kOther);
             other.releaseStartWeek = kNow - 10;
             SetLevels(other, {0, 0, 0, 0, 0, 0, 0});
         },
         38024000},
        {"a recent release stronger in one of its genres", kNow, 0,
         [](FilmRecord& f) {
             // The other film has 5 in the first genre against 4 here, which costs 2 percent. Its
             // equal levels in the other genres do not count, and its Epic setting rules out a
             // clash of settings.
             SetLevels(f, {4, 5, 5, 5, 5, 0, 0});
             FilmRecord& other = CleanFilm(kOther);
             other.setting = SETTING_EPIC;
         },
         38416000},
        {"stronger only in a genre it lacks", kNow, 0,
         [](FilmRecord&) {
             // Level 5 in a genre that this film has at 0 takes nothing away from it.
             FilmRecord& other = CleanFilm(kOther);
             other.setting = SETTING_EPIC;
             SetLevels(other, {0, 0, 0, 0, 0, 5, 0});
         },
         39200000},
        // 9 x 0.79 x 1,000,000 + 5 x 2,000,000.
        {"horror week 42, 3 weeks in", kNow + 42, 3,
         [](FilmRecord& f) { SetLevels(f, {5, 5, 5, 5, 5, 5, 0}); }, 17110000},
        {"horror week 42, 4 weeks in", kNow + 42, 4,
         [](FilmRecord& f) { SetLevels(f, {5, 5, 5, 5, 5, 5, 0}); }, 4740000},
        {"horror week 41, 3 weeks in", kNow + 41, 3,
         [](FilmRecord& f) { SetLevels(f, {5, 5, 5, 5, 5, 5, 0}); }, 8890000},
        {"out on video", kNow, 0, [](FilmRecord& f) { f.videoStock = 1000; }, 1960000},
        // 1.12 M less the late-run 600,000, - 45 percent, x 70 / 100.
        {"critics in week 14", kNow, 14, [](FilmRecord& f) { f.badPublicity = 15; }, 200200},
        // 1.12 M - 1 M, - 45 percent, x 70 / 100, halved for a score below 75.
        {"critics in week 16", kNow, 16, [](FilmRecord& f) { f.badPublicity = 15; }, 23100},
        {"week 38 of the run", kNow, 38, [](FilmRecord&) {}, 0},
        {"no screens", kNow, 0, [](FilmRecord& f) { f.usScreens = 0; }, 0},
        {"not released in the US", kNow, 0,
         [](FilmRecord& f) {
             f.usScreens = 0;
             f.usReleaseWeek = INDEX_NONE;
         },
         0},
    };
    for (const Case& c : cases) {
        // Called by hand because the test framework runs it once per test. Without it a competitor
        // or sequel from one row would still be in the tables for the next.
        SetUp();
        SetWeek(c.now);
        FilmRecord& f = UsFilm(c.weeksAgo);
        c.setup(f);
        // Counted over the whole table and from the box office's list of
        // recent releases, the week is the same.
        const std::vector<FilmRecord> before(g_films, g_films + FILM_COUNT);
        const float whole = CINEMA_TAKINGS(kFilm).us;
        // The first call has already moved this week's awareness into the carry. In the row with
        // awareness 0 last week, a second call without this copy would start from 5 and give
        // 39,200,000 instead of 9,800,000.
        std::copy(before.begin(), before.end(), g_films);
        RecentReleases recent;
        LIST_RECENT_RELEASES(Now(), &recent);
        // The two ways of counting must agree exactly; the rounding margin is meant for the
        // hand-worked figure alone.
        EXPECT_EQ(CINEMA_TAKINGS(kFilm, &recent).us, whole) << c.name << ", from the list";
        ExpectDollars(whole, c.expected, c.name);
    }
}

TEST_F(CinemaTakings, InternationalWeekFollowsTheChain) {
    struct Case {
        const char* name;
        int32_t weeksAgo;
        void (*setup)(FilmRecord&);
        double expected;
    };
    const Case cases[] = {
        // 100 x 35 / 100 x 1.12 x 1,000,000 x appeal 1.47.
        {"first week", 0, [](FilmRecord&) {}, 57624000},
        {"no lead actor", 0, [](FilmRecord& f) { f.leadActor = INDEX_NONE; }, 31360000},
        {"no leads", 0,
         [](FilmRecord& f) {
             // Without leads the appeal drops from 1.47 to 0.7, and 39,200,000 x 0.7 is
             // 27,440,000.
             f.leadActor = INDEX_NONE;
             f.leadActress = INDEX_NONE;
         },
         27440000},
        {"a week after the US", 0,
         [](FilmRecord& f) {
             // A US release one week old adds 15 percent to the first week abroad: 57,624,000 x
             // 1.15 is 66,267,600.
             f.usReleaseWeek = Now() - 1;
             f.usScreens = 3100;
         },
         66267600},
        // 25 x 1.12 x 1,000,000 x 1.47 + 10 percent.
        {"a week behind a US release of two weeks", 1,
         [](FilmRecord& f) {
             f.usReleaseWeek = Now() - 2;
             f.usScreens = 3100;
         },
         45276000},
        {"limited release", 0, [](FilmRecord& f) { f.intScreens = 400; }, 6402666},
        {"no marketing", 0, [](FilmRecord& f) { f.intMarketing = 0; }, 2074464},
        {"bad publicity 2", 0, [](FilmRecord& f) { f.badPublicity = 2; }, 53014080},
        {"week 32 of the run", 32, [](FilmRecord&) {}, 0},
        {"no screens", 0, [](FilmRecord& f) { f.intScreens = 0; }, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        FilmRecord& f = IntFilm(c.weeksAgo);
        c.setup(f);
        ExpectDollars(CINEMA_TAKINGS(kFilm).international, c.expected, c.name);
    }
}

TEST_F(CinemaTakings, AppealAddsSettingAndGenresThenTakesLeadsFitAndClass) {
    struct Case {
        const char* name;
        int32_t setting;
        int32_t levels[GENRE_COUNT];
        // Without a lead actor the appeal is 0.8 here, where a full cast would give 1.5, and also
        // in the takings test, where it would give 1.47.
        int32_t actorStar;  // 0: no lead actor
        int32_t actressStar;
        int32_t releaseClass;
        float appeal;
    };
    const Case cases[] = {
        {"class 4 Action and Sci-Fi", SETTING_CURRENT_DAY, {5, 0, 0, 0, 0, 0, 5}, 5, 5, 4, 0.7f},
        {"class 0 Action and Sci-Fi", SETTING_CURRENT_DAY, {5, 0, 0, 0, 0, 0, 5}, 5, 5, 0, 1.3f},
        {"capped at 1.5", SETTING_SPACE, {5, 5, 5, 5, 5, 5, 5}, 5, 5, 0, 1.5f},
        {"no lead actor", SETTING_SPACE, {5, 5, 5, 5, 5, 5, 5}, 0, 5, 0, 0.8f},
        {"no leads", SETTING_SPACE, {5, 5, 5, 5, 5, 5, 5}, 0, 0, 0, 0.7f},
        {"stars 3 and 2", SETTING_CURRENT_DAY, {5, 0, 0, 0, 0, 0, 5}, 3, 2, 0, 0.9f},
        {"stars 4 and 4", SETTING_CURRENT_DAY, {5, 0, 0, 0, 0, 0, 5}, 4, 4, 0, 1.09f},
        {"stars 1 and 1", SETTING_CURRENT_DAY, {5, 0, 0, 0, 0, 0, 5}, 1, 1, 0, 0.7f},
        {"class 2", SETTING_CURRENT_DAY, {5, 0, 0, 0, 0, 0, 5}, 5, 5, 2, 0.85f},
        // The leads' skill 5 is 2 over the plan: each misses by half of it.
        {"Epic Drama 3", SETTING_EPIC, {0, 0, 3, 0, 0, 0, 0}, 5, 5, 0, 0.98f - 0.005f},
    };
    for (const Case& c : cases) {
        SetUp();
        FilmRecord& f = CleanFilm(kFilm);
        f.setting = c.setting;
        SetLevels(f, c.levels);
        f.releaseClass = c.releaseClass;
        if (c.actorStar > 0) {
            SignLead(f, kActor, c.actorStar);
        }
        // Star level 0 skips the signing, so the part stays unfilled.
        if (c.actressStar > 0) {
            SignLead(f, kActress, c.actressStar);
        }
        EXPECT_NEAR(INTERNATIONAL_APPEAL(kFilm), c.appeal, 1e-5f) << c.name;
    }
}

TEST_F(CinemaTakings, AppealLosesTheScriptsMismatch) {
    FilmRecord& f = CleanFilm(kFilm);
    SignLead(f, kActor, 5);
    SignLead(f, kActress, 5);
    SetLevels(f, {5, 0, 0, 0, 0, 0, 5});
    // Has to follow SetLevels, which writes the achieved levels too. Being 2 short costs 0.02 of
    // appeal.
    f.genreAchieved[GENRE_ACTION] = 3.0f;  // 2 short of the plan
    EXPECT_NEAR(INTERNATIONAL_APPEAL(kFilm), 1.3f - 0.02f, 1e-5f);
}

TEST_F(CinemaTakings, LimitedReleaseBuildsAwarenessWeekByWeek) {
    FilmRecord& f = CleanFilm(kFilm);
    f.releaseClass = 4;
    f.predictedGross = 25;
    f.usScreens = 400;
    f.usScreensPeak = 400;
    f.usReleaseWeek = kNow;
    const int32_t limitedWeeks[] = {1, 2, 3, 4, 4, 4};
    // Awareness grows without any marketing money. It trails the count of limited weeks by one
    // until both stand at 4.
    const int32_t awareness[] = {0, 1, 2, 3, 4, 4};
    // The film is not rebuilt between weeks, since each call continues from the counts the one
    // before it stored. Skipping or repeating a week would shift both columns.
    for (int32_t week = 0; week < 6; ++week) {
        SetWeek(kNow + week);
        const float us = CINEMA_TAKINGS(kFilm).us;
        EXPECT_EQ(f.usLimitedWeeks, limitedWeeks[week]) << "week " << week;
        EXPECT_EQ(f.usAwareness, awareness[week]) << "week " << week;
        if (week == 0) {
            // 25 x 15 / 100 x 2 percent x 1.12 x 1,000,000 x 2.5 x 30 / 100.
            ExpectDollars(us, 63000, "first limited week");
        }
        // The factor 2.5 of the first week is gone, but the 30 / 100 for spending nothing on
        // marketing still applies. 25 x 12 / 100 is 3, and 3 x 0.75 x 680,000 x 0.3 is 459,000.
        if (week == 5) {
            // 25 x 12 / 100 x 75 percent x 0.68 x 1,000,000 x 30 / 100.
            ExpectDollars(us, 459000, "first week past the limited run");
        }
    }
}

TEST_F(CinemaTakings, AwarenessOfThisWeekBecomesLastWeeksNextWeek) {
    FilmRecord& f = UsFilm(0);
    // Differs from the level 5 that the marketing buys this week, so the old and the new value
    // cannot be confused: 2 must end up as last week's and 5 as the new carry.
    f.usAwarenessCarry = 2;
    f.intMarketing = 10000000;  // level 3 abroad
    f.intAwarenessCarry = 1;
    f.videoMarketing = 5000000;  // level 3 on the US thresholds
    CINEMA_TAKINGS(kFilm);
    EXPECT_EQ(f.usAwarenessLastWeek, 2);
    EXPECT_EQ(f.usAwareness, 5);
    EXPECT_EQ(f.usAwarenessCarry, 5);
    EXPECT_EQ(f.intAwarenessLastWeek, 1);
    EXPECT_EQ(f.intAwareness, 3);
    EXPECT_EQ(f.videoAwareness, 3);
}

TEST_F(CinemaTakings, DrawsNoRandomNumbersWithoutVideoStock) {
    const int32_t script[] = {5};
    SET_RANDOM_SCRIPT(script, 1);
    UsFilm(0);
    CINEMA_TAKINGS(kFilm);
    // The one scripted value must still be there; a single draw would leave 0.
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
}

TEST_F(CinemaTakings, TruncationSaturatesAndTakesNanAsZero) {
    const struct {
        float value;
        int32_t dollars;
    } cases[] = {
        {1234.99f, 1234},       {-1234.99f, -1234},     {3.0e9f, INT32_MAX},
        {-3.0e9f, INT32_MIN},   {2147483648.0f, INT32_MAX},
        {__builtin_nanf(""), 0}, {__builtin_inff(), INT32_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TRUNCATE_TO_INT32(c.value), c.dollars) << c.value;
    }
}

}  // namespace
