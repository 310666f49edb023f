/*
 * Checks the scores that compare a film's planned genre levels, crew, costumes and make-up with
 * what it actually has, and the table reads behind them. Tests write film slot 0 and the people's
 * skills directly into the global tables, then call the scoring functions with film index 0. One
 * hand-built film ties the scores together with sums worked out in the comments, and the later
 * tests take each score to its limits. The make-up loss also leaves its computed need in a global,
 * which is read straight after the call.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "game/fit_scores.h"
#include "game/tables.h"
#include "support/empty_game.h"

namespace {

// Indexes into g_people. The fixture sets no professions, so a person's role here comes from the
// film field that names them.
constexpr int32_t kDirector = 3;
constexpr int32_t kWriter = 55;
constexpr int32_t kActor = 110;
constexpr int32_t kActress = 160;
constexpr int32_t kComposer = 360;

// Taking the array by reference keeps its size in the type, so sizeof covers all GENRE_COUNT
// entries. A plain pointer parameter would copy just the size of a pointer.
void SetSkills(int32_t person, const int32_t (&skills)[GENRE_COUNT]) {
    std::memcpy(g_people[person].genreSkills, skills, sizeof(skills));
}

class FitScores : public EmptyGame {
protected:
    void SetUp() override {
        EmptyGame::SetUp();
        // The make-up test writes this global, so it is cleared to keep one test's need out of the
        // next.
        g_makeupNeed = 0;
    }

    // A Historical grade-C film planned Action 3, Drama 5, Romance 1, Sci-Fi 2,
    // with a crew and leads whose skills give the values worked out below.
    static FilmRecord& HandBuiltFilm() {
        // Writes into slot 0 and returns a reference to it, so a test can change single fields and
        // score again with film index 0.
        FilmRecord& f = g_films[0];
        f.owner = 0;
        f.stage = STAGE_IN_PRODUCTION;
        f.setting = SETTING_HISTORICAL;
        f.grade = GRADE_C;
        // Slots run in genre order: action first, comedy second, drama third, romance fourth and
        // sci-fi last. The arrays of achieved levels and skills below follow the same order.
        const int32_t levels[GENRE_COUNT] = {3, 0, 5, 1, 0, 0, 2};
        std::memcpy(f.genreLevels, levels, sizeof(levels));
        const float achieved[GENRE_COUNT] = {3.0f, 0.5f, 4.0f, 2.0f, 0.0f, 0.0f, 0.5f};
        std::memcpy(f.genreAchieved, achieved, sizeof(achieved));
        f.director = kDirector;
        SetSkills(kDirector, {5, 4, 3, 1, 0, 2, 0});
        f.screenwriter = kWriter;
        // Matches the plan in the four planned genres and is 5 in the others, so any penalty for
        // an unplanned genre would show up as a score other than 0.
        SetSkills(kWriter, {3, 5, 5, 1, 5, 5, 2});
        f.leadActor = kActor;
        f.actorCount = 1;
        SetSkills(kActor, {4, 5, 5, 0, 5, 5, 2});
        f.leadActress = kActress;
        f.actressCount = 1;
        SetSkills(kActress, {1, 0, 5, 3, 0, 0, 5});
        f.composer = kComposer;
        SetSkills(kComposer, {2, 2, 2, 2, 2, 2, 2});
        f.costumeLevel = 0;
        f.makeupLevel = 1;
        f.makeupArtists = 5;
        return f;
    }
};

// Mismatch scores share one rule: a level missing from the plan counts in full, and a level beyond
// it counts half. The composer at 2 everywhere gives 3 - 2 = 1 for action, 5 - 2 = 3 for drama and
// (2 - 1) / 2 = 0.5 for romance.
TEST_F(FitScores, HandBuiltFilmScoresAsWorkedOutByHand) {
    HandBuiltFilm();
    // Script: comedy overshoot 0.5 / 2, drama 5 - 4, romance overshoot 1 / 2,
    // sci-fi 2 - 0.5.
    EXPECT_FLOAT_EQ(SCRIPT_MISMATCH(0), 0.25f + 1.0f + 0.5f + 1.5f);
    // Director over the film's four genres: action (5 - 3) / 2, drama 2,
    // romance 0, sci-fi 2; comedy and horror skills do not count.
    EXPECT_FLOAT_EQ(CREW_GENRE_MISMATCH(0, PERSON_DIRECTOR), 1.0f + 2.0f + 0.0f + 2.0f);
    // Screenwriter: drama 0, action 0, romance 0, sci-fi 0.
    EXPECT_FLOAT_EQ(CREW_GENRE_MISMATCH(0, PERSON_SCREENWRITER), 0.0f);
    // Composer skilled 2 everywhere: action 1, drama 3, romance 0.5, sci-fi 0.
    EXPECT_FLOAT_EQ(CREW_GENRE_MISMATCH(0, PERSON_COMPOSER), 4.5f);
    EXPECT_FLOAT_EQ(CREW_GENRE_MISMATCH(0, PERSON_EDITOR), 0.0f);  // nobody hired
    // Actor: action 0.5, romance 1 (1.5); actress: action 2, romance 1,
    // sci-fi 1.5 (4.5); over two leads.
    EXPECT_FLOAT_EQ(LEAD_CAST_MISMATCH(0), (1.5f + 4.5f) / 2.0f);
    // The plain sum of the plan: 3 + 5 + 1 + 2.
    EXPECT_FLOAT_EQ(TOTAL_GENRE_LEVELS(0), 11.0f);
    // Drama at 5 with both leads skilled 5: 5 + 2 + 3 + 1.
    EXPECT_FLOAT_EQ(LEAD_STAR_BONUS(0), 11.0f);
    // Costume option 0 under grade C, Historical: 2.5 percent.
    EXPECT_FLOAT_EQ(COSTUME_SHORTFALL_LOSS(0, 1000000.0f), 25000.0f);
    // Make-up need: grade 1 x 4, sci-fi 2 x 2, action 3 at option 1; five
    // artists at option 1 cover 10 of 11: sci-fi 2 + 3 percent is lost.
    EXPECT_FLOAT_EQ(MAKEUP_SHORTFALL_LOSS(0, 1000000.0f), 50000.0f);
    EXPECT_EQ(g_makeupNeed, 4 + 4 + 3);
}

// Unlike the crew scores, the script score also counts genres that were not planned: horror at 3
// against a plan of 0 costs 3 / 2 = 1.5.
TEST_F(FitScores, ScriptMismatchZeroWhenOnPlanAndCappedAt24) {
    FilmRecord& f = HandBuiltFilm();
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        f.genreAchieved[g] = static_cast<float>(f.genreLevels[g]);
    }
    EXPECT_FLOAT_EQ(SCRIPT_MISMATCH(0), 0.0f);
    f.genreAchieved[GENRE_HORROR] = 3.0f;  // planned 0
    EXPECT_FLOAT_EQ(SCRIPT_MISMATCH(0), 1.5f);
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        f.genreLevels[g] = 5;
        f.genreAchieved[g] = 0.0f;
    }
    // Seven genres missing five levels each would make 35, so the limit of 24 applies.
    EXPECT_FLOAT_EQ(SCRIPT_MISMATCH(0), 24.0f);
    EXPECT_FLOAT_EQ(SCRIPT_MISMATCH(INDEX_NONE), 0.0f);
}

TEST_F(FitScores, CrewMismatchIgnoresUnplannedGenresAndMissingPeople) {
    FilmRecord& f = HandBuiltFilm();
    // On plan in the film's four genres and skilled 5 in the three it lacks.
    SetSkills(kDirector, {3, 5, 5, 1, 5, 5, 2});
    // Three skills of 5 lie in genres the film does not plan, and they add nothing.
    EXPECT_FLOAT_EQ(CREW_GENRE_MISMATCH(0, PERSON_DIRECTOR), 0.0f);
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        f.genreLevels[g] = 5;
    }
    SetSkills(kDirector, {0, 0, 0, 0, 0, 0, 0});
    EXPECT_FLOAT_EQ(CREW_GENRE_MISMATCH(0, PERSON_DIRECTOR), 24.0f);
    // Three ways of naming nobody: the unset mark, the first index past the table and a negative
    // one. Each must score 0 and must not read outside g_people.
    for (int32_t nobody : {INDEX_NONE, PERSON_COUNT, -1}) {
        f.director = nobody;
        EXPECT_FLOAT_EQ(CREW_GENRE_MISMATCH(0, PERSON_DIRECTOR), 0.0f) << nobody;
    }
    EXPECT_FLOAT_EQ(CREW_GENRE_MISMATCH(INDEX_NONE, PERSON_COMPOSER), 0.0f);
}

TEST_F(FitScores, CrewMemberByRole) {
    FilmRecord& f = HandBuiltFilm();
    f.editor = 310;
    EXPECT_EQ(FILM_CREW_MEMBER(PERSON_DIRECTOR, 0), kDirector);
    EXPECT_EQ(FILM_CREW_MEMBER(PERSON_SCREENWRITER, 0), kWriter);
    EXPECT_EQ(FILM_CREW_MEMBER(PERSON_EDITOR, 0), 310);
    EXPECT_EQ(FILM_CREW_MEMBER(PERSON_COMPOSER, 0), kComposer);
    // Leads are not looked up through this function, so the actor role gives 0 although the film
    // has a lead. An unknown role gives the same 0, while a missing film gives INDEX_NONE.
    EXPECT_EQ(FILM_CREW_MEMBER(PERSON_ACTOR, 0), 0);
    EXPECT_EQ(FILM_CREW_MEMBER(INDEX_NONE, 0), 0);
    EXPECT_EQ(FILM_CREW_MEMBER(PERSON_DIRECTOR, INDEX_NONE), INDEX_NONE);
}

// Each lead is scored over the planned genres and the sum is divided by the number of leads. Both
// are 2 short in romance, so the average is 2, and dropping one of them leaves it at 2.
TEST_F(FitScores, LeadCastMismatchAveragesOverTheLeads) {
    FilmRecord& f = g_films[0];
    f.genreLevels[GENRE_ROMANCE] = 4;
    f.leadActor = kActor;
    f.leadActress = kActress;
    f.actorCount = 1;
    f.actressCount = 1;
    SetSkills(kActor, {0, 0, 0, 2, 0, 0, 0});
    SetSkills(kActress, {5, 5, 5, 2, 5, 5, 5});  // level-0 genres do not count
    EXPECT_FLOAT_EQ(LEAD_CAST_MISMATCH(0), (2.0f + 2.0f) / 2.0f);
    f.leadActress = INDEX_NONE;
    f.actressCount = 0;
    EXPECT_FLOAT_EQ(LEAD_CAST_MISMATCH(0), 2.0f);
    // A lead set with both counts 0 is averaged over the leads set, not
    // divided by zero.
    f.leadActress = kActress;
    f.actorCount = 0;
    EXPECT_FLOAT_EQ(LEAD_CAST_MISMATCH(0), 2.0f);
    f.leadActor = PERSON_COUNT;  // outside the table: nobody
    f.leadActress = INDEX_NONE;
    EXPECT_FLOAT_EQ(LEAD_CAST_MISMATCH(0), 0.0f);
    EXPECT_FLOAT_EQ(LEAD_CAST_MISMATCH(INDEX_NONE), 0.0f);
}

// A bonus needs a planned level of at least 4 and a skill of 5. At level 4 the actor alone earns 2
// and the actress alone earns 1, while both at level 5 reach 11. Level 3 earns nothing even with
// two top leads.
TEST_F(FitScores, LeadStarBonusRewardsLeadsAtFiveInStrongGenres) {
    FilmRecord& f = g_films[0];
    f.leadActor = kActor;
    f.genreLevels[GENRE_ACTION] = 4;
    SetSkills(kActor, {5, 5, 0, 0, 0, 0, 0});  // comedy level 0: nothing
    EXPECT_FLOAT_EQ(LEAD_STAR_BONUS(0), 2.0f);
    SetSkills(kActor, {4, 0, 0, 0, 0, 0, 0});
    EXPECT_FLOAT_EQ(LEAD_STAR_BONUS(0), 0.0f);
    f.leadActress = kActress;
    SetSkills(kActress, {5, 0, 0, 0, 0, 0, 0});
    EXPECT_FLOAT_EQ(LEAD_STAR_BONUS(0), 1.0f);
    f.genreLevels[GENRE_ACTION] = 5;
    SetSkills(kActor, {5, 0, 0, 0, 0, 0, 0});
    EXPECT_FLOAT_EQ(LEAD_STAR_BONUS(0), 11.0f);
    f.genreLevels[GENRE_ACTION] = 3;
    EXPECT_FLOAT_EQ(LEAD_STAR_BONUS(0), 0.0f);
    // A strong genre without any lead earns nothing, whether the slot is unset or negative.
    f.leadActor = INDEX_NONE;
    f.leadActress = -1;
    f.genreLevels[GENRE_ACTION] = 5;
    EXPECT_FLOAT_EQ(LEAD_STAR_BONUS(0), 0.0f);
    EXPECT_FLOAT_EQ(LEAD_STAR_BONUS(INDEX_NONE), 0.0f);
}

// The loss is the given percentage of the amount, scaled by how far the level lies below 4. Level
// 2 at 10 percent of 1,000,000 loses 100,000 * 2 / 4 = 50,000, and level 3 at 8 percent loses
// 80,000 / 4 = 20,000. An unset level costs nothing.
TEST_F(FitScores, LevelShortfallLoss) {
    struct Case {
        int32_t level;
        float percent;
        float amount;
        float loss;
    };
    const Case cases[] = {
        {2, 10.0f, 1000000.0f, 50000.0f}, {0, 10.0f, 1000000.0f, 100000.0f},
        {3, 8.0f, 1000000.0f, 20000.0f},  {4, 10.0f, 1000000.0f, 0.0f},
        {5, 10.0f, 1000000.0f, 0.0f},     {INDEX_NONE, 10.0f, 1000000.0f, 0.0f},
        {1, 3.5f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(LEVEL_SHORTFALL_LOSS(INDEX_NONE, c.level, c.percent, c.amount), c.loss)
            << c.level;
    }
}

// The loss depends on setting, grade and costume option together. Epic at grade B loses 5 percent
// with option 1 and nothing with option 2, and the same option 1 is enough at grade C. An unset
// option or a setting outside the table costs nothing.
TEST_F(FitScores, CostumeShortfallLoss) {
    FilmRecord& f = g_films[0];
    f.setting = SETTING_EPIC;
    f.grade = GRADE_B;
    struct Case {
        int32_t setting;
        int32_t grade;
        int32_t costumeLevel;
        float loss;
    };
    const Case cases[] = {
        {SETTING_EPIC, GRADE_B, 1, 50000.0f},       {SETTING_EPIC, GRADE_B, 2, 0.0f},
        {SETTING_EPIC, GRADE_B, INDEX_NONE, 0.0f},  {SETTING_EPIC, GRADE_C, 1, 0.0f},
        {SETTING_EPIC, GRADE_Z, 0, 0.0f},           {SETTING_CURRENT_DAY, GRADE_A, 0, 5000.0f},
        {SETTING_SPACE, GRADE_A, 1, 10000.0f},      {SETTING_HISTORICAL, GRADE_C, 0, 25000.0f},
        {INDEX_NONE, GRADE_A, 0, 0.0f},             {SETTING_COUNT, GRADE_A, 0, 0.0f},
    };
    for (const Case& c : cases) {
        f.setting = c.setting;
        f.grade = c.grade;
        f.costumeLevel = c.costumeLevel;
        EXPECT_FLOAT_EQ(COSTUME_SHORTFALL_LOSS(0, 1000000.0f), c.loss)
            << "setting " << c.setting << " grade " << c.grade << " level " << c.costumeLevel;
    }
    EXPECT_FLOAT_EQ(COSTUME_SHORTFALL_LOSS(INDEX_NONE, 1000000.0f), 0.0f);
}

// The need is a base from setting and grade plus genre terms that depend on the make-up option,
// and artists cover more of it at a higher option. Falling short costs a percentage set by the
// genres, not by the number of artists missing.
TEST_F(FitScores, MakeupShortfallLossAndNeed) {
    FilmRecord& f = g_films[0];
    f.setting = SETTING_CURRENT_DAY;
    f.grade = GRADE_B;
    f.genreLevels[GENRE_HORROR] = 3;
    f.makeupLevel = 0;
    f.makeupArtists = 3;
    EXPECT_FLOAT_EQ(MAKEUP_SHORTFALL_LOSS(0, 1000000.0f), 80000.0f);  // horror 3 + 5
    // Base 2 for this setting and grade, plus 3 for each of the three horror levels at option 0.
    EXPECT_EQ(g_makeupNeed, 2 + 9);
    f.makeupArtists = 11;
    // Eleven artists at option 0 cover one each, which meets the need exactly. Equal is enough.
    EXPECT_FLOAT_EQ(MAKEUP_SHORTFALL_LOSS(0, 1000000.0f), 0.0f);
    EXPECT_EQ(g_makeupNeed, 11);

    // Grade A Epic, sci-fi 2 and action 3 at option 1: 12 + 4 + 3 = 19;
    // nine artists at option 1 cover 18.
    f.setting = SETTING_EPIC;
    f.grade = GRADE_A;
    f.genreLevels[GENRE_HORROR] = 0;
    f.genreLevels[GENRE_SCI_FI] = 2;
    f.genreLevels[GENRE_ACTION] = 3;
    f.makeupLevel = 1;
    f.makeupArtists = 9;
    EXPECT_FLOAT_EQ(MAKEUP_SHORTFALL_LOSS(0, 1000000.0f), 50000.0f);  // sci-fi 2 + 3
    EXPECT_EQ(g_makeupNeed, 19);
    // Ten artists at option 1 cover 20 of the 19 needed, so one more artist removes the whole
    // loss.
    f.makeupArtists = 10;
    EXPECT_FLOAT_EQ(MAKEUP_SHORTFALL_LOSS(0, 1000000.0f), 0.0f);

    // Option 2 adds no genre need; no horror or sci-fi loses 2 percent.
    f.genreLevels[GENRE_SCI_FI] = 0;
    f.makeupLevel = 2;
    f.makeupArtists = 3;
    EXPECT_FLOAT_EQ(MAKEUP_SHORTFALL_LOSS(0, 1000000.0f), 20000.0f);
    EXPECT_EQ(g_makeupNeed, 12);

    // Comedy at option 0, grade Z: need at least 1 from the genre terms.
    f.grade = GRADE_Z;
    f.genreLevels[GENRE_ACTION] = 0;
    f.makeupLevel = 0;
    f.makeupArtists = 0;
    // The return value is ignored here. The call is made for the need it writes to g_makeupNeed.
    MAKEUP_SHORTFALL_LOSS(0, 1.0f);
    EXPECT_EQ(g_makeupNeed, 1);
    f.genreLevels[GENRE_COMEDY] = 2;
    MAKEUP_SHORTFALL_LOSS(0, 1.0f);
    // Comedy counts 2 for each of its two levels at option 0, which lifts the need above the
    // minimum of 1.
    EXPECT_EQ(g_makeupNeed, 4);
}

// The need is worked out afresh on each call for a film. Without a setting there is no base to
// look up, so it falls to the minimum of 1 and does not keep the 12 of the call before.
TEST_F(FitScores, MakeupNeedOfAFilmWithoutASettingDoesNotCarryTheLastFilms) {
    FilmRecord& f = g_films[0];
    f.setting = SETTING_EPIC;
    f.grade = GRADE_A;
    f.makeupLevel = 2;
    MAKEUP_SHORTFALL_LOSS(0, 1.0f);
    EXPECT_EQ(g_makeupNeed, 12);
    f.setting = INDEX_NONE;
    MAKEUP_SHORTFALL_LOSS(0, 1.0f);
    EXPECT_EQ(g_makeupNeed, 1);
    EXPECT_FLOAT_EQ(MAKEUP_SHORTFALL_LOSS(INDEX_NONE, 1000.0f), 0.0f);
}

// Reads values from different corners of the tables, so a shifted row or swapped index would fail.
// A setting or grade outside its range gives 0, including 4, the first index past the grades.
TEST_F(FitScores, TableReadsByBoundarySettingAndGrade) {
    EXPECT_FLOAT_EQ(LOSS_WEIGHT(g_lossWeightDirector, SETTING_EPIC), 20.0f);
    EXPECT_FLOAT_EQ(LOSS_WEIGHT(g_lossWeightScript, SETTING_HISTORICAL), 23.0f);
    EXPECT_FLOAT_EQ(LOSS_WEIGHT(g_lossWeightSpecialFx, SETTING_SPACE), 10.0f);
    EXPECT_FLOAT_EQ(LOSS_WEIGHT(g_lossWeightCgi, SETTING_CURRENT_DAY), 1.0f);
    EXPECT_FLOAT_EQ(LOSS_WEIGHT(g_lossWeightComposer, SETTING_SPACE), 3.0f);
    for (int32_t bad : {INDEX_NONE, SETTING_COUNT, -1}) {
        EXPECT_FLOAT_EQ(LOSS_WEIGHT(g_lossWeightLeads, bad), 0.0f) << bad;
        EXPECT_EQ(EXTRAS_NEEDED(bad, GRADE_A), 0) << bad;
        EXPECT_EQ(SUPPORTING_ACTORS_NEEDED(bad, GRADE_Z), 0) << bad;
    }
    EXPECT_EQ(EXTRAS_NEEDED(SETTING_EPIC, GRADE_Z), 10);
    EXPECT_EQ(EXTRAS_NEEDED(SETTING_EPIC, GRADE_A), 2000);
    EXPECT_EQ(EXTRAS_NEEDED(SETTING_SPACE, GRADE_A), 50);
    EXPECT_EQ(EXTRAS_NEEDED(SETTING_CURRENT_DAY, GRADE_Z), 2);
    EXPECT_EQ(SUPPORTING_ACTORS_NEEDED(SETTING_EPIC, GRADE_A), 10);
    EXPECT_EQ(SUPPORTING_ACTORS_NEEDED(SETTING_HISTORICAL, GRADE_Z), 1);
    EXPECT_EQ(SUPPORTING_ACTORS_NEEDED(SETTING_SPACE, GRADE_A), 6);
    for (int32_t bad : {INDEX_NONE, 4, -1}) {
        EXPECT_EQ(EXTRAS_NEEDED(SETTING_EPIC, bad), 0) << bad;
        EXPECT_EQ(SUPPORTING_ACTORS_NEEDED(SETTING_EPIC, bad), 0) << bad;
    }
}

}  // namespace
