/*
 * Pins down how the global film and person tables are reset, filled and guarded. The film tests
 * overwrite g_films, call RESET_FILMS to reach a known state, then let CREATE_FILM copy g_filmPlan
 * into a slot and compare the slot with the plan and with the reset values. The later tests cover
 * skill lookups, index checks and 64-bit to 32-bit saturation. There is no fixture, so the tests
 * share the globals and each one prepares the tables it reads.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/tables.h"

namespace {

// The reset value of every word of a film slot: these ranges hold
// INDEX_NONE (or 1 for the problem weights); every other word is 0.
struct ResetRange {
    // Byte offsets into FilmRecord; begin is included and end is not, so {136, 144} covers the two
    // words at 136 and 140.
    size_t begin;
    size_t end;
    int32_t value;
};
// These offsets tie the test to the exact layout of FilmRecord: adding, moving or resizing a field
// shifts them, and the table has to change with it.
const ResetRange kResetRanges[] = {
    {0, 4, 999},     {136, 144, 999},   {172, 188, 999}, {192, 196, 999}, {208, 216, 999},
    {248, 252, 999}, {332, 336, 999},   {440, 548, 999}, {560, 640, 999}, {644, 844, 999},
    {856, 884, 999}, {2828, 3228, 999}, {3232, 3400, 1},
};

// The ranges do not overlap, so their order does not matter. Offset 544 gives 999, while 548 is
// the excluded end of its range and falls through to 0.
int32_t ResetWord(size_t offset) {
    for (const ResetRange& r : kResetRanges) {
        if (offset >= r.begin && offset < r.end) {
            return r.value;
        }
    }
    return 0;
}

TEST(GameTables, ResetGivesEveryWordOfEverySlotItsValue) {
    // Filled with a pattern that matches none of the expected words, so a word the reset skips
    // shows up as 0x5A5A5A5A instead of passing by luck as 0.
    std::memset(g_films, 0x5A, sizeof(g_films));
    g_awardCeremonies = 4;
    RESET_FILMS();
    EXPECT_EQ(g_awardCeremonies, 0);
    for (int32_t slot = 0; slot < FILM_COUNT; ++slot) {
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&g_films[slot]);
        for (size_t offset = 0; offset < sizeof(FilmRecord); offset += 4) {
            int32_t word;
            // Copying the bytes reads the word as an integer whatever type the field at that
            // offset has.
            std::memcpy(&word, bytes + offset, 4);
            ASSERT_EQ(word, ResetWord(offset)) << "slot " << slot << " offset " << offset;
        }
    }
}

FilmRecord MakePlan() {
    FilmRecord plan = {};
    std::strcpy(plan.title, "The Long Harbour");
    plan.setting = SETTING_AT_SEA;
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        // Keeps the levels within 0 to 5 and gives the first six genres different values, so a
        // shifted copy would be noticed.
        plan.genreLevels[g] = g % 6;
    }
    plan.director = 7;
    plan.screenwriter = 60;
    plan.plannedWeeks = 12;
    plan.grade = GRADE_B;
    plan.budgetCap = 50;
    plan.sequelOf = 3;
    plan.tvSold = 1;  // not copied
    return plan;
}

// Owner 0 differs from the others: without a typed title its film is called "17", the same number
// as its slot, it keeps sequelOf, and it becomes the current film. Owners 3 and 5 keep the plan's
// title, get 999 for sequelOf and leave g_currentFilm alone.
TEST(GameTables, CreateFilmCopiesThePlanIntoTheLowestFreeSlot) {
    struct Case {
        int32_t owner;
        int32_t titleTyped;
        int32_t planDirector;
        const char* title;
        int32_t director;
        int32_t sequelOf;
        bool becomesCurrent;
    };
    const Case cases[] = {
        {0, 1, 7, "The Long Harbour", 7, 3, true},
        {0, 0, 7, "17", 7, 3, true},
        {3, 0, 7, "The Long Harbour", 7, 999, false},
        {5, 1, 999, "The Long Harbour", 999, 999, false},
    };
    for (const Case& c : cases) {
        RESET_FILMS();
        for (int32_t slot = 0; slot < 17; ++slot) {
            g_films[slot].owner = 1;
        }
        // A taken slot beyond the gap: 18 slots are now in use, so a search that merely counted
        // films would return 18 rather than 17.
        g_films[20].owner = 2;
        g_filmPlan = MakePlan();
        g_filmPlan.director = c.planDirector;
        g_year = 4;
        g_currentFilm = 99;
        ASSERT_EQ(CREATE_FILM(c.owner, c.titleTyped), 17);
        const FilmRecord& f = g_films[17];
        EXPECT_EQ(f.owner, c.owner);
        EXPECT_EQ(f.stage, STAGE_IN_DEVELOPMENT);
        EXPECT_STREQ(f.title, c.title);
        EXPECT_EQ(f.setting, SETTING_AT_SEA);
        EXPECT_EQ(std::memcmp(f.genreLevels, g_filmPlan.genreLevels, sizeof(f.genreLevels)), 0);
        EXPECT_EQ(f.director, c.director);
        EXPECT_EQ(f.screenwriter, 60);
        EXPECT_EQ(f.yearStarted, 4);
        EXPECT_EQ(f.plannedWeeks, 12);
        EXPECT_EQ(f.delayMark, 12);
        EXPECT_EQ(f.weeksInProduction, 0);
        EXPECT_EQ(f.grade, GRADE_B);
        EXPECT_EQ(f.shootStartWeek, 999);
        EXPECT_EQ(f.budgetCap, 50);
        EXPECT_EQ(f.preReleaseSpend, 0);
        EXPECT_EQ(f.sequelOf, c.sequelOf);
        for (int32_t mark : f.postStarted) {
            EXPECT_EQ(mark, 999);
        }
        // The plan had 1 here; 999 is the reset value, which shows that CREATE_FILM leaves this
        // field alone.
        EXPECT_EQ(f.tvSold, 999);
        EXPECT_EQ(g_currentFilm, c.becomesCurrent ? 17 : 99) << c.owner;
        EXPECT_EQ(FIND_FREE_FILM_SLOT(), 18);
    }
    // g_year outlives this test, so it is set by hand for whatever runs next.
    g_year = 1;
}

TEST(GameTables, PlanTitleIsBoundedToTheField) {
    RESET_FILMS();
    g_filmPlan = MakePlan();
    // With no terminator in the source, an unbounded copy would run on into the following fields.
    // The copy has to stop at 127 letters and add its own zero.
    std::memset(g_filmPlan.title, 'T', sizeof(g_filmPlan.title));  // no zero at all
    const int32_t slot = CREATE_FILM(2, 0);
    ASSERT_EQ(slot, 0);
    EXPECT_EQ(std::strlen(g_films[slot].title), 127u);
}

TEST(GameTables, FullTableCreatesNothing) {
    RESET_FILMS();
    for (FilmRecord& f : g_films) {
        f.owner = 4;
    }
    // A byte copy of the whole table, so that a write to any slot is caught, not just a change of
    // owner.
    std::vector<uint8_t> before(reinterpret_cast<uint8_t*>(g_films),
                                reinterpret_cast<uint8_t*>(g_films) + sizeof(g_films));
    g_filmPlan = MakePlan();
    g_currentFilm = 5;
    EXPECT_EQ(FIND_FREE_FILM_SLOT(), FILM_LIST_END);
    // Owner 0 would normally move g_currentFilm to the new slot, so the value 5 must survive the
    // failed call.
    EXPECT_EQ(CREATE_FILM(0, 1), FILM_LIST_END);
    EXPECT_EQ(std::memcmp(before.data(), g_films, sizeof(g_films)), 0);
    EXPECT_EQ(g_currentFilm, 5);
}

TEST(GameTables, BestSkillsAreTheHighestOrZero) {
    std::memset(g_people, 0, sizeof(g_people));
    EXPECT_EQ(BEST_GENRE_SKILL(10), 0);
    EXPECT_EQ(BEST_SETTING_SKILL(10), 0);
    // The highest values, 4 and 5, sit inside the arrays, so returning the first or last entry
    // would fail.
    const int32_t genres[GENRE_COUNT] = {1, 0, 4, 2, 0, 3, 0};
    const int32_t settings[SETTING_COUNT] = {0, 2, 0, 5, 1};
    std::memcpy(g_people[10].genreSkills, genres, sizeof(genres));
    std::memcpy(g_people[10].settingSkills, settings, sizeof(settings));
    EXPECT_EQ(BEST_GENRE_SKILL(10), 4);
    EXPECT_EQ(BEST_SETTING_SKILL(10), 5);
    EXPECT_EQ(BEST_GENRE_SKILL(-1), 0);
    EXPECT_EQ(BEST_SETTING_SKILL(PERSON_COUNT), 0);
}

// PERSON_COUNT is still a valid film index, so the two guards need separate limits. INDEX_NONE is
// a positive number, which means that a check for negative values alone would let it through.
TEST(GameTables, IndexGuardsAcceptOnlyTableIndices) {
    const struct {
        int32_t index;
        bool film;
        bool person;
    } cases[] = {
        {-1, false, false},
        {0, true, true},
        {PERSON_COUNT - 1, true, true},
        {PERSON_COUNT, true, false},
        {FILM_COUNT - 1, true, false},
        {FILM_COUNT, false, false},
        {INDEX_NONE, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IS_FILM_INDEX(c.index), c.film) << c.index;
        EXPECT_EQ(PERSON_OR_NONE(c.index), c.person ? &g_people[c.index] : nullptr) << c.index;
    }
}

TEST(GameTables, SaturateHoldsSumsAtTheInt32Range) {
    const struct {
        int64_t value;
        int32_t saturated;
    } cases[] = {
        {0, 0},
        {-5, -5},
        {INT32_MAX, INT32_MAX},
        {static_cast<int64_t>(INT32_MAX) + 1, INT32_MAX},
        {INT32_MIN, INT32_MIN},
        {static_cast<int64_t>(INT32_MIN) - 1, INT32_MIN},
        {INT64_MAX, INT32_MAX},
        {INT64_MIN, INT32_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SATURATE_INT32(c.value), c.saturated) << c.value;
    }
}

}  // namespace
