/*
 * Checks the yearly film awards: which released films are ranked, in what order, and who wins the
 * personal categories. Tests fill g_films and g_people, call RUN_AWARDS and read the results from
 * the g_award globals, the film's own award list and the company, person and news counters. The
 * argument 0 asks only for a ranking, while 1 holds the ceremony, which hands out awards and
 * counts itself. News needs a loaded language, so tests that look for posted items use the derived
 * fixture.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <string>

#include "core/language.h"

#include "core/random.h"
#include "game/awards.h"
#include "game/fit_scores.h"
#include "game/news.h"
#include "game/tables.h"
#include "platform/base/win_base.h"
#include "support/empty_game.h"
#include "support/test_folder.h"

namespace {

// The generator value that RANDOM_BELOW(n) turns into value.
int32_t Raw(int32_t value, int32_t n) {
    // Rounds up so that scaling back down lands on value exactly. For value 3 of 7, 98,304 / 7 is
    // 14043.4; 14,044 x 7 / 32,768 gives 3, where 14,043 would give 2. The product is taken in 64
    // bits because a value of 65,536 would already overflow 32.
    return static_cast<int32_t>((static_cast<int64_t>(value) * 32768 + n - 1) / n);
}

// The four bytes right after the award list, which no award may reach.
int32_t FieldAfterAwards(const FilmRecord& f) {
    int32_t value = 0;
    // Copying bytes from a computed offset reads past the list without indexing the array out of
    // bounds or depending on the name of the next field.
    std::memcpy(&value,
                reinterpret_cast<const char*>(&f) + offsetof(FilmRecord, awardCategories) +
                    sizeof(f.awardCategories),
                sizeof(value));
    return value;
}

constexpr int32_t kYear = 3;
constexpr int32_t kCeremonyWeek = (kYear - 1) * 52 + 13;

class Awards : public EmptyGame {
protected:
    void SetUp() override {
        ClearGame();
        g_year = kYear;
        g_week = 13;
    }

    // A film on release whose script matches its plan (no mismatch), with
    // every genre at `level`, released `weeksOut` weeks before the ceremony.
    static FilmRecord& Released(int32_t film, int32_t weeksOut, int32_t level = 2, int32_t owner = 1) {
        FilmRecord& f = g_films[film];
        f.owner = owner;
        f.stage = STAGE_ON_RELEASE;
        for (int32_t g = 0; g < GENRE_COUNT; ++g) {
            f.genreLevels[g] = level;
            f.genreAchieved[g] = static_cast<float>(level);
        }
        f.usReleaseWeek = kCeremonyWeek - weeksOut;
        f.badPublicity = 0;
        return f;
    }

    // Takes seven consecutive people per film: with bases 10, 20 and 30 no one is shared, and base
    // + 3 is the lead actor, so 33 belongs to film 2.
    static void Crew(int32_t film, int32_t base) {
        FilmRecord& f = g_films[film];
        f.director = base;
        f.screenwriter = base + 1;
        f.dop = base + 2;
        f.leadActor = base + 3;
        f.leadActress = base + 4;
        f.composer = base + 5;
        f.editor = base + 6;
    }

    static void SetBestSkill(int32_t person, int32_t skill) {
        g_people[person].genreSkills[0] = skill;
    }
};

// With a language loaded the news items are composed and posted; every text
// is a plain "x", which is enough to post it.
class AwardsNews : public Awards {
protected:
    // The text table is emptied before loading and again in TearDown, so that no texts leak into
    // tests that run without a language. folder_ is a member and therefore exists before this
    // writes english.txt by its bare name.
    void SetUp() override {
        std::string file;
        for (int32_t id = 0; id < 620; ++id) {
            file += "t \"x\"\r\n";
        }
        std::ofstream("english.txt", std::ios::binary) << file;
        PlatSetDebugToStderr(false);
        CLEAR_TEXT_TABLE();
        Awards::SetUp();
        LOAD_LANGUAGE(LANGUAGE_ENGLISH);
    }
    void TearDown() override {
        Awards::TearDown();
        CLEAR_TEXT_TABLE();
        PlatSetDebugToStderr(true);
    }
    TempFolder folder_{"awards"};
};

struct EligibilityCase {
    int32_t weeksOut;
    bool eligible;
};

TEST_F(Awards, EligibilityWindowFromOneToFiftyWeeks) {
    // Both edges are tested from each side; 18 and 19 straddle the recent-release bonus, which
    // must not affect eligibility.
    const EligibilityCase cases[] = {{0, false}, {1, true}, {18, true}, {19, true},
                                     {50, true}, {51, false}};
    for (const EligibilityCase& c : cases) {
        SCOPED_TRACE(c.weeksOut);
        RESET_FILMS();
        g_awardNomineeCount = 0;
        Released(4, c.weeksOut);
        RUN_AWARDS(0);
        EXPECT_EQ(g_awardNomineeCount, c.eligible ? 1 : 0);
    }
}

TEST_F(Awards, FilmWithoutUsReleaseWeekIsEligible) {
    // INDEX_NONE read as an ordinary week would lie after the ceremony in week 117 and shut the
    // film out, so it needs its own rule.
    Released(4, 10).usReleaseWeek = INDEX_NONE;
    RUN_AWARDS(0);
    EXPECT_EQ(g_awardNomineeCount, 1);
    EXPECT_EQ(g_awardNominees[0], 4);
}

struct LastYearCase {
    int32_t week;  // 13: the ceremony's own week; 20: the preview of the next one
    uint8_t final;
};

// In the last years of the counter's range the ceremony's week stops at the
// end of the range, as the absolute week does, and a release week far
// before it is out of the window rather than wrapped into it.
TEST_F(Awards, TheCeremonyWeekStopsAtTheEndOfTheRange) {
    const LastYearCase cases[] = {{13, 0}, {13, 1}, {20, 0}};
    for (const LastYearCase& c : cases) {
        SCOPED_TRACE(c.week);
        ClearGame();
        // (INT32_MAX - 1) x 52 + 13 is far beyond 32 bits. With the ceremony held at INT32_MAX,
        // film 4 is 10 weeks out; film 5 is 4,294,967,295 weeks out, a distance that a signed
        // 32-bit number cannot hold either.
        g_year = INT32_MAX;
        g_week = c.week;
        Released(4, 0).usReleaseWeek = INT32_MAX - 10;
        Released(5, 0).usReleaseWeek = INT32_MIN;
        RUN_AWARDS(c.final);
        EXPECT_EQ(g_awardNomineeCount, 1);
        EXPECT_EQ(g_awardNominees[0], 4);
        EXPECT_EQ(g_awardCeremonies, c.final);
    }
}

TEST_F(Awards, FilmsNotOnReleaseAreNotRanked) {
    Released(4, 10).stage = STAGE_IN_POST_PRODUCTION;
    RUN_AWARDS(0);
    EXPECT_EQ(g_awardNomineeCount, 0);
}

TEST_F(Awards, RecentReleaseScoresFiveMore) {
    // Film 0 (19 weeks out) has one level more in one genre: +2, beaten by
    // film 1's +5 for coming out within 18 weeks; film 2 has +3 levels: +6.
    Released(0, 19).genreLevels[0] += 1;
    g_films[0].genreAchieved[0] += 1.0f;
    Released(1, 18);
    Released(2, 19).genreLevels[0] += 3;
    g_films[2].genreAchieved[0] += 3.0f;
    ASSERT_EQ(SCRIPT_MISMATCH(0), 0.0f);
    RUN_AWARDS(0);
    ASSERT_EQ(g_awardNomineeCount, 3);
    EXPECT_EQ(g_awardNominees[0], 2);
    EXPECT_EQ(g_awardNominees[1], 1);
    EXPECT_EQ(g_awardNominees[2], 0);
}

TEST_F(Awards, BadPublicityLowersTheScore) {
    // The worse film has the lower index: at equal scores it would come first, so its second place
    // can only come from the penalty.
    Released(0, 30).badPublicity = 1;
    Released(1, 30);
    RUN_AWARDS(0);
    EXPECT_EQ(g_awardNominees[0], 1);
    EXPECT_EQ(g_awardNominees[1], 0);
}

TEST_F(Awards, PreviewAfterWeekThirteenRanksForNextYear) {
    g_week = 20;
    // The next ceremony is in week 169. Film 0 came out in week 162, 7 weeks before it; film 1 in
    // week 112, 57 weeks before it and so outside the window.
    const int32_t next = kYear * 52 + 13;
    Released(0, 0).usReleaseWeek = next - 7;   // eligible next year
    Released(1, 0).usReleaseWeek = kCeremonyWeek - 5;  // this year's only
    RUN_AWARDS(0);
    EXPECT_EQ(g_awardNomineeCount, 1);
    EXPECT_EQ(g_awardNominees[0], 0);
    EXPECT_EQ(g_awardCeremonies, 0);
}

TEST_F(Awards, TiesKeepFilmIndexOrderAndTenAreNominated) {
    for (int32_t i = 0; i < 12; ++i) {
        Released(20 + i, 10);
    }
    Released(5, 10, 3);  // best
    RUN_AWARDS(0);
    // The count covers all eligible films, 13 here, and not just the ten nominees, so a reader of
    // the list must stop at ten as well as at the count.
    EXPECT_EQ(g_awardNomineeCount, 13);
    EXPECT_EQ(g_awardNominees[0], 5);
    for (int32_t i = 1; i < 10; ++i) {
        EXPECT_EQ(g_awardNominees[i], 20 + i - 1);
    }
}

TEST(SortPairsDescending, EqualScoresKeepTheirOrder) {
    int32_t scores[] = {1, 3, 3, 2, 3};
    int32_t items[] = {10, 11, 12, 13, 14};
    SORT_PAIRS_DESCENDING(scores, items, 5);
    const int32_t wantScores[] = {3, 3, 3, 2, 1};
    const int32_t wantItems[] = {11, 12, 14, 13, 10};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(scores[i], wantScores[i]);
        EXPECT_EQ(items[i], wantItems[i]);
    }
}

TEST_F(AwardsNews, ThreeNomineesAreAllThatIsConsidered) {
    Released(0, 10, 4, 1);
    Released(1, 10, 3, 2);
    Released(2, 10, 2, 3);
    for (int32_t i = 0; i < 3; ++i) {
        Crew(i, 10 * (i + 1));
    }
    // The third nominee has the best director and lead actor.
    SetBestSkill(30, 5);
    SetBestSkill(33, 5);
    SetBestSkill(10, 1);
    SetBestSkill(13, 1);
    // A marker just past the three nominees: it must be neither overwritten nor taken for a film.
    g_awardNominees[3] = 777;
    RUN_AWARDS(1);
    EXPECT_EQ(g_awardNomineeCount, 3);
    EXPECT_EQ(g_awardNominees[3], 777);
    EXPECT_EQ(g_awardWinnerPeople[AWARD_BEST_DIRECTOR], 30);
    EXPECT_EQ(g_awardWinners[AWARD_BEST_DIRECTOR], 2);
    EXPECT_EQ(g_awardWinnerPeople[AWARD_BEST_ACTOR], 33);
    EXPECT_EQ(g_awardWinners[AWARD_BEST_ACTOR], 2);
    EXPECT_EQ(g_awardWinners[AWARD_BEST_PICTURE], 0);
    EXPECT_EQ(g_people[30].awardsWon, 1);
    EXPECT_EQ(g_people[30].fee, 1000000);
    EXPECT_EQ(g_awardCeremonies, 1);
    // Newest first: Best Picture was posted first, Best Editing last.
    ASSERT_EQ(g_newsCount, 8);
    for (int32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(g_newsTypes[i], NEWS_AWARD_EDITING - i);
    }
    int32_t companyAwards = 0;
    int32_t filmAwards = 0;
    for (int32_t c = 0; c < COMPANY_COUNT; ++c) {
        companyAwards += g_companies[c].awardsWon;
    }
    for (int32_t i = 0; i < 3; ++i) {
        filmAwards += g_films[i].awardCount;
    }
    EXPECT_EQ(companyAwards, 8);
    EXPECT_EQ(filmAwards, 8);
    // The film records its awards in another order than the news: Best Picture is posted first but
    // comes last in the film's list.
    EXPECT_EQ(g_films[0].awardCategories[g_films[0].awardCount - 1], AWARD_BEST_PICTURE);
}

TEST_F(Awards, DirectorOfTwoNomineesWinsForTheLater) {
    Released(0, 10, 4);
    Released(1, 10, 3);
    Released(2, 10, 2);
    for (int32_t i = 0; i < 3; ++i) {
        Crew(i, 10 * (i + 1));
    }
    // Person 10 now stands behind nominees 0 and 2. The later one gets the award, and he is
    // counted once.
    g_films[2].director = 10;  // also directed the best film
    SetBestSkill(10, 5);
    RUN_AWARDS(1);
    EXPECT_EQ(g_awardWinnerPeople[AWARD_BEST_DIRECTOR], 10);
    EXPECT_EQ(g_awardWinners[AWARD_BEST_DIRECTOR], 2);
    EXPECT_EQ(g_people[10].awardsWon, 1);
}

TEST_F(Awards, DirectorOfTheSixthNomineeIsNotConsidered) {
    for (int32_t i = 0; i < 6; ++i) {
        // Levels 5, 5, 4, 4, 3, 3 with ties kept in index order place film 5 sixth; its director
        // 60 loses despite skill 5 against 1.
        Released(i, 10, 5 - i / 2);
        Crew(i, 10 * (i + 1));
        SetBestSkill(10 * (i + 1), 1);
    }
    SetBestSkill(60, 5);
    RUN_AWARDS(1);
    EXPECT_EQ(g_awardNominees[5], 5);
    EXPECT_NE(g_awardWinnerPeople[AWARD_BEST_DIRECTOR], 60);
    // The actor categories look at all ten nominees.
    SetUp();
    for (int32_t i = 0; i < 6; ++i) {
        Released(i, 10, 5 - i / 2);
        Crew(i, 10 * (i + 1));
    }
    SetBestSkill(63, 5);
    RUN_AWARDS(1);
    EXPECT_EQ(g_awardWinnerPeople[AWARD_BEST_ACTOR], 63);
}

TEST_F(AwardsNews, CategoryWithoutCandidateHasNoWinner) {
    Released(0, 10);
    Crew(0, 10);
    // No skills are set, yet the other seven categories are won: being the only candidate is
    // enough. The empty category must skip film, company and news alike.
    g_films[0].editor = INDEX_NONE;
    RUN_AWARDS(1);
    EXPECT_EQ(g_awardWinners[AWARD_BEST_EDITING], INDEX_NONE);
    EXPECT_EQ(g_awardWinnerPeople[AWARD_BEST_EDITING], INDEX_NONE);
    EXPECT_EQ(g_films[0].awardCount, 7);
    EXPECT_EQ(g_companies[1].awardsWon, 7);
    EXPECT_EQ(g_newsCount, 7);
    for (int32_t i = 0; i < g_films[0].awardCount; ++i) {
        EXPECT_NE(g_films[0].awardCategories[i], AWARD_BEST_EDITING);
    }
}

TEST_F(Awards, NoEligibleFilmLeavesEverythingAsItWas) {
    // Stale values stand in for the last ceremony's results. They must outlive a year without
    // eligible films, in which only the nominee count is reset.
    g_awardWinners[AWARD_BEST_PICTURE] = 42;
    g_awardNominees[0] = 42;
    g_awardNomineeCount = 5;
    RUN_AWARDS(1);
    EXPECT_EQ(g_awardNomineeCount, 0);
    EXPECT_EQ(g_awardWinners[AWARD_BEST_PICTURE], 42);
    EXPECT_EQ(g_awardNominees[0], 42);
    EXPECT_EQ(g_awardCeremonies, 0);
    EXPECT_EQ(g_newsCount, 0);
}

TEST_F(Awards, AwardsPastTheTenSlotsAreNotRecorded) {
    // Never released in the US, the film stays eligible year after year.
    FilmRecord& f = Released(0, 10);
    f.usReleaseWeek = INDEX_NONE;
    Crew(0, 10);
    const int32_t nextField = FieldAfterAwards(f);
    RUN_AWARDS(1);
    EXPECT_EQ(f.awardCount, 8);
    // The second year brings eight awards for two remaining slots. Director and Screenplay come
    // first and fill them; the other six are counted but not listed.
    ++g_year;
    RUN_AWARDS(1);
    EXPECT_EQ(f.awardCount, AWARD_FILM_SLOTS);
    EXPECT_EQ(f.awardCategories[8], AWARD_BEST_DIRECTOR);
    EXPECT_EQ(f.awardCategories[9], AWARD_BEST_SCREENPLAY);
    EXPECT_EQ(FieldAfterAwards(f), nextField);
    // The company and the people still count every award.
    EXPECT_EQ(g_companies[1].awardsWon, 16);
    EXPECT_EQ(g_people[10].awardsWon, 2);
    EXPECT_EQ(g_awardCeremonies, 2);
}

struct RaiseCase {
    int32_t category;
    int32_t FilmRecord::*slot;
    int32_t skill;
    int32_t wantSkill;
    int32_t wantFee;
};

TEST_F(Awards, WinnersGainSkillInTheDrawnGenreCappedAtFive) {
    // Actors gain two levels and no fee; director, screenwriter and editor gain one level and
    // 1,000,000, 500,000 and 250,000. The cap trims 4 + 2 to 5, and an editor already at 5 still
    // gets the money.
    const RaiseCase cases[] = {
        {AWARD_BEST_ACTOR, &FilmRecord::leadActor, 2, 4, 100},
        {AWARD_BEST_ACTOR, &FilmRecord::leadActor, 4, 5, 100},
        {AWARD_BEST_EDITING, &FilmRecord::editor, 5, 5, 250100},
        {AWARD_BEST_DIRECTOR, &FilmRecord::director, 3, 4, 1000100},
        {AWARD_BEST_SCREENPLAY, &FilmRecord::screenwriter, 0, 1, 500100},
    };
    constexpr int32_t kGenre = 3;
    constexpr int32_t kPerson = 50;
    for (const RaiseCase& c : cases) {
        SCOPED_TRACE(c.category);
        SetUp();
        Released(0, 10);
        g_films[0].*c.slot = kPerson;
        g_people[kPerson].genreSkills[kGenre] = c.skill;
        g_people[kPerson].fee = 100;
        const int32_t draw = Raw(kGenre, GENRE_COUNT);
        SET_RANDOM_SCRIPT(&draw, 1);  // the only winner draws once
        RUN_AWARDS(1);
        EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 0);
        EXPECT_EQ(g_awardWinnerPeople[c.category], kPerson);
        EXPECT_EQ(g_people[kPerson].genreSkills[kGenre], c.wantSkill);
        EXPECT_EQ(g_people[kPerson].fee, c.wantFee);
    }
}

}  // namespace
