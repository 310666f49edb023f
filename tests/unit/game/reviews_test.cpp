#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/random.h"
#include "core/services.h"
#include "game/film_progress.h"
#include "game/fit_scores.h"
#include "game/reviews.h"
#include "game/tables.h"
#include "platform/base/win_base.h"
#include "support/empty_game.h"
#include "support/test_folder.h"

namespace {

constexpr int32_t kDirector = 5;
constexpr int32_t kActor = 110;
constexpr int32_t kActress = 160;
constexpr int32_t kEditor = 310;
constexpr int32_t kComposer = 360;

// The progress at which each post-production part reaches level 5.
constexpr float kTopProgress[6] = {50.0f, 32.0f, 48.0f, 48.0f, 30.0f, 24.0f};

// The generator value whose RANDOM_BELOW(100) is the draw.
int32_t Draw(int32_t draw) {
    return (draw * RANDOM_VALUE_LIMIT + 99) / 100;
}

void Script(std::vector<int32_t> draws) {
    static std::vector<int32_t> values;
    values.clear();
    for (int32_t d : draws) {
        values.push_back(Draw(d));
    }
    SET_RANDOM_SCRIPT(values.data(), static_cast<int32_t>(values.size()));
}

void SetSkills(int32_t person, int32_t skill) {
    for (int32_t& s : g_people[person].genreSkills) {
        s = skill;
    }
}

// Each test works in its own folder (the fixes look for a marker file in
// it) with the shipped language file loaded for the critics' lines.
class Reviews : public EmptyGame {
protected:
    void SetUp() override {
        EmptyGame::SetUp();
        PlatSetDebugToStderr(false);
        LOAD_TEXT_FILE((std::string(ROSTAVELL_SOURCE_DIR) + "/data/english.txt").c_str());
        PlatSetDebugToStderr(true);
        std::memset(g_criticsLines, 0, sizeof(g_criticsLines));
    }
    void TearDown() override {
        CLEAR_TEXT_TABLE();
        EmptyGame::TearDown();
    }

    static void SetLevels(FilmRecord& f, const int32_t (&levels)[GENRE_COUNT]) {
        for (int32_t g = 0; g < GENRE_COUNT; ++g) {
            f.genreLevels[g] = levels[g];
            f.genreAchieved[g] = static_cast<float>(levels[g]);  // a perfect script
        }
    }

    // Genre levels summing to fit (5s first), developed exactly, no leads.
    static FilmRecord& FilmWithFit(int32_t fit) {
        FilmRecord& f = g_films[0];
        f.owner = 0;
        f.stage = STAGE_IN_POST_PRODUCTION;
        for (int32_t g = 0; g < GENRE_COUNT; ++g) {
            const int32_t level = fit > 5 ? 5 : fit;
            fit -= level;
            f.genreLevels[g] = level;
            f.genreAchieved[g] = static_cast<float>(level);
        }
        return f;
    }

    // A Space film of grade B that loses nothing to any weakness: nobody to
    // misfit, a perfect script, enough costume and make-up, no format chosen,
    // every post-production part at the top and every department at level 3.
    static FilmRecord& FlawlessFilm() {
        FilmRecord& f = g_films[0];
        f.owner = 0;
        f.stage = STAGE_IN_POST_PRODUCTION;
        f.setting = SETTING_SPACE;
        f.grade = GRADE_B;
        SetLevels(f, {5, 0, 0, 0, 0, 0, 4});
        f.costumeLevel = 2;
        f.makeupLevel = 2;
        f.makeupArtists = 50;
        f.extras = 0;
        f.supportingActors = 0;
        for (int32_t part = 0; part < 6; ++part) {
            f.postProgress[part] = kTopProgress[part];
        }
        f.soundLevel = 3;
        f.soundFxLevel = 3;
        f.cgiLevel = 3;
        f.specialFxLevel = 3;
        f.releaseSpend = 70000000;  // band 0
        return f;
    }

    TempFolder folder_{"reviews"};
};

TEST_F(Reviews, PredictionReadsTheLossTableInSinglePrecision) {
    const struct {
        int32_t band;
        int32_t fit;
        int32_t gross;
    } cases[] = {
        // Cells where the float product lands on the whole number and a
        // double product would truncate one below it.
        {0, 20, 180}, {0, 8, 70}, {1, 4, 30}, {1, 17, 105}, {2, 12, 56}, {4, 7, 16},
        {3, 9, 43},   {0, 0, 20}, {4, 0, 2},  {0, 25, 200}, {4, 25, 25},
        {0, 30, 200},  // the fit reads the table at 25 at most
    };
    for (const auto& c : cases) {
        FilmWithFit(c.fit);
        EXPECT_EQ(PREDICT_FILM_GROSS(0, c.band), c.gross) << "band " << c.band << " fit " << c.fit;
    }
}

// Genre levels no game writes (a damaged record) still give a prediction
// inside the band: the fit is clamped before it becomes a table column, so
// no float outside the integers' range is converted.
TEST_F(Reviews, PredictionOfLevelsOutsideTheirRangeStaysInsideTheBand) {
    for (int32_t level : {INT32_MIN, INT32_MAX}) {
        FilmRecord& f = FilmWithFit(0);
        for (int32_t g = 0; g < GENRE_COUNT; ++g) {
            f.genreLevels[g] = level;
        }
        const int32_t gross = PREDICT_FILM_GROSS(0, 0);
        EXPECT_GE(gross, 0) << level;
        EXPECT_LE(gross, 200) << level;
    }
}

TEST_F(Reviews, PredictionAddsStarsTakesSkillGapsAndStaysWithinTheBand) {
    FilmRecord& f = FilmWithFit(0);
    SetLevels(f, {3, 0, 0, 0, 0, 0, 0});
    // Band 2 at fit 3: 80 x 0.28 = 22.
    ASSERT_EQ(PREDICT_FILM_GROSS(0, 2), 22);
    f.leadActor = kActor;
    f.actorCount = 1;
    f.leadActress = kActress;
    f.actressCount = 1;
    g_people[kActor].starLevel = 4;    // + 5
    g_people[kActress].starLevel = 5;  // + 5
    g_people[kActor].genreSkills[GENRE_ACTION] = 0;    // 0 + 2 below 3: - 2
    g_people[kActress].genreSkills[GENRE_ACTION] = 1;  // 1 + 2 is not below 3
    EXPECT_EQ(PREDICT_FILM_GROSS(0, 2), 22 + 5 + 5 - 2);
    g_people[kActress].genreSkills[GENRE_ACTION] = 0;
    EXPECT_EQ(PREDICT_FILM_GROSS(0, 2), 22 + 5 + 5 - 2 - 1);
    g_people[kActor].starLevel = 5;  // + 20
    g_people[kActress].starLevel = 4;  // + 2
    EXPECT_EQ(PREDICT_FILM_GROSS(0, 2), 22 + 20 + 2 - 3);

    // A lead slot of INDEX_NONE is nobody: no star points and no skill gap.
    f.leadActor = INDEX_NONE;
    EXPECT_EQ(PREDICT_FILM_GROSS(0, 2), 22 + 2 - 1);
    f.leadActress = INDEX_NONE;
    EXPECT_EQ(PREDICT_FILM_GROSS(0, 2), 22);

    // Fit 25 with no loss, two 5-star leads and a perfect script: 200, not 225.
    SetLevels(f, {5, 5, 5, 5, 5, 5, 5});
    f.leadActor = kActor;
    f.leadActress = kActress;
    SetSkills(kActor, 5);
    SetSkills(kActress, 5);
    g_people[kActor].starLevel = 5;
    g_people[kActress].starLevel = 5;
    EXPECT_EQ(PREDICT_FILM_GROSS(0, 0), 200);

    // A band outside the table predicts the least.
    for (int32_t band : {-1, 5, INDEX_NONE}) {
        EXPECT_EQ(PREDICT_FILM_GROSS(0, band), 1) << "band " << band;
    }
    EXPECT_EQ(PREDICT_FILM_GROSS(INDEX_NONE, 0), 1);
}

TEST_F(Reviews, ScriptMismatchStepIsIntegerArithmetic) {
    // Band 0 at fit 11 predicts 100 before the script step.
    FilmRecord& f = FilmWithFit(0);
    SetLevels(f, {5, 5, 1, 0, 0, 0, 0});
    ASSERT_EQ(PREDICT_FILM_GROSS(0, 0), 100);
    // Short by 5 + 5 + 1, and past the plan in the other four genres by
    // half of 10.8, 5, 5 and 5: 23.9, which counts as 23.
    const float achieved[GENRE_COUNT] = {0.0f, 0.0f, 0.0f, 10.8f, 5.0f, 5.0f, 5.0f};
    std::memcpy(f.genreAchieved, achieved, sizeof(achieved));
    ASSERT_EQ(static_cast<int32_t>(SCRIPT_MISMATCH(0)), 23);
    EXPECT_EQ(PREDICT_FILM_GROSS(0, 0), 100 - (50 * 23) / 24);  // 53
    f.genreAchieved[3] = 12.0f;
    ASSERT_EQ(SCRIPT_MISMATCH(0), 24.0f);
    EXPECT_EQ(PREDICT_FILM_GROSS(0, 0), 50);
}

TEST_F(Reviews, WeaknessCostAddsEachWeakness) {
    FlawlessFilm();
    ASSERT_EQ(COMPUTE_WEAKNESS_COST(0, 1000000.0f), 0.0f);
    // Space weights: director 15, script 20, leads 15, cast 2, editor 8,
    // composer 3, format 2, sound 3, sound effects 5, CGI 10, special effects 10.
    struct Case {
        const char* what;
        std::function<void(FilmRecord&)> change;
        float cost;
    };
    const Case cases[] = {
        {"director 5 off the plan", [](FilmRecord& f) {
             f.director = kDirector;
             g_people[kDirector].genreSkills[GENRE_ACTION] = 0;
             g_people[kDirector].genreSkills[GENRE_SCI_FI] = 4;
         }, 5.0f / 25.0f * 15.0f / 100.0f * 1e6f},
        {"script 2.5 short", [](FilmRecord& f) { f.genreAchieved[GENRE_ACTION] = 2.5f; },
         2.5f / 25.0f * 20.0f / 100.0f * 1e6f},
        {"lead actor 2 short", [](FilmRecord& f) {
             f.leadActor = kActor;
             f.actorCount = 1;
             SetSkills(kActor, 5);
             g_people[kActor].genreSkills[GENRE_SCI_FI] = 2;
         }, 2.0f / 25.0f * 15.0f / 100.0f * 1e6f},
        {"10 of 35 extras", [](FilmRecord& f) { f.extras = 10; },
         1e6f * (2.0f / 2.0f * 10.0f / 35.0f) / 100.0f},
        {"1 of 4 supporting actors", [](FilmRecord& f) { f.supportingActors = 1; },
         1e6f * (2.0f / 2.0f * 1.0f / 4.0f) / 100.0f},
        {"costumes below the grade", [](FilmRecord& f) { f.costumeLevel = 0; }, 10000.0f},
        // Short of a need of 4: Sci-Fi 4 + 3 percent.
        {"no make-up artists", [](FilmRecord& f) { f.makeupArtists = 0; }, 70000.0f},
        {"editor 5 off", [](FilmRecord& f) {
             f.editor = kEditor;
             SetSkills(kEditor, 5);
             g_people[kEditor].genreSkills[GENRE_SCI_FI] = 0;
             g_people[kEditor].genreSkills[GENRE_ACTION] = 4;
         }, 5.0f / 25.0f * 8.0f / 100.0f * 1e6f},
        {"composer 5 off", [](FilmRecord& f) {
             f.composer = kComposer;
             g_people[kComposer].genreSkills[GENRE_ACTION] = 0;
             g_people[kComposer].genreSkills[GENRE_SCI_FI] = 4;
         }, 5.0f / 25.0f * 3.0f / 100.0f * 1e6f},
        {"35mm format", [](FilmRecord& f) { f.filmFormat = FORMAT_35MM; }, 10000.0f},
        {"editing not begun", [](FilmRecord& f) { f.postProgress[POST_PART_EDITING] = 0.0f; },
         40000.0f},
        {"music at level 4", [](FilmRecord& f) { f.postProgress[POST_PART_MUSIC] = 16.0f; }, 0.0f},
        {"music at level 3", [](FilmRecord& f) { f.postProgress[POST_PART_MUSIC] = 8.0f; },
         3750.0f},
        {"CGI not begun", [](FilmRecord& f) { f.postProgress[POST_PART_CGI] = 0.0f; }, 100000.0f},
        {"CGI department at 0", [](FilmRecord& f) { f.cgiLevel = 0; }, 75000.0f},
        {"sound department at 1", [](FilmRecord& f) { f.soundLevel = 1; }, 15000.0f},
        {"no special effects department", [](FilmRecord& f) { f.specialFxLevel = INDEX_NONE; },
         0.0f},
        {"a setting outside the tables", [](FilmRecord& f) {
             f.setting = 7;
             f.postProgress[POST_PART_CGI] = 0.0f;
             f.cgiLevel = 0;
         }, 0.0f},
    };
    for (const Case& c : cases) {
        RESET_FILMS();
        std::memset(g_people, 0, sizeof(g_people));
        FilmRecord& f = FlawlessFilm();
        c.change(f);
        EXPECT_NEAR(COMPUTE_WEAKNESS_COST(0, 1000000.0f), c.cost, 0.05f) << c.what;
    }
    // The terms add up.
    RESET_FILMS();
    FilmRecord& f = FlawlessFilm();
    f.filmFormat = FORMAT_35MM;
    f.postProgress[POST_PART_CGI] = 0.0f;
    f.cgiLevel = 0;
    f.makeupArtists = 0;
    EXPECT_NEAR(COMPUTE_WEAKNESS_COST(0, 1000000.0f), 10000.0f + 100000.0f + 75000.0f + 70000.0f,
                0.1f);
    EXPECT_EQ(g_makeupNeed, 2 * 2);
    EXPECT_EQ(COMPUTE_WEAKNESS_COST(INDEX_NONE, 1000000.0f), 0.0f);
}

TEST_F(Reviews, CriticsScoreSixLinesAndBadPublicityCostsThreeOfThem) {
    FilmRecord& f = FlawlessFilm();
    SetLevels(f, {5, 5, 5, 5, 5, 0, 0});
    f.leadActor = kActor;
    f.actorCount = 1;
    f.leadActress = kActress;
    f.actressCount = 1;
    SetSkills(kActor, 5);
    SetSkills(kActress, 5);
    g_people[kActor].starLevel = 3;
    g_people[kActress].starLevel = 3;
    ASSERT_EQ(PREDICT_FILM_GROSS(0, 0), 200);
    ASSERT_EQ(COMPUTE_WEAKNESS_COST(0, 200000000.0f), 0.0f);

    EXPECT_EQ(SCORE_CRITICS(0, 0), 100);
    EXPECT_STREQ(g_criticsLines[0], "");  // show 0 writes nothing
    static std::map<int32_t, std::string> shownTexts;
    shownTexts.clear();
    g_modelServices.setSpriteText = [](int32_t slot, const char* text) { shownTexts[slot] = text; };
    EXPECT_EQ(SCORE_CRITICS(0, 1), 100);
    g_modelServices.setSpriteText = nullptr;
    ASSERT_EQ(shownTexts.size(), 6u);
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(shownTexts[CRITICS_FIRST_SLOT + i], g_criticsLines[i]);
    }
    EXPECT_STREQ(g_criticsLines[0], "Overall score: 100 out of 100");
    EXPECT_STREQ(g_criticsLines[1], "Genre mix: 100");
    EXPECT_STREQ(g_criticsLines[2], "Script and direction: 100");
    EXPECT_STREQ(g_criticsLines[3], "Acting: 80");  // 50 + 6 x 3 + 4 x 3
    EXPECT_STREQ(g_criticsLines[4], "Effects: 100");
    EXPECT_STREQ(g_criticsLines[5], "Sound and music: 100");  // 110, shown as 100

    f.badPublicity = 10;
    EXPECT_EQ(SCORE_CRITICS(0, 1), 80);
    EXPECT_STREQ(g_criticsLines[0], "Overall score: 80 out of 100");
    EXPECT_STREQ(g_criticsLines[1], "Genre mix: 100");
    EXPECT_STREQ(g_criticsLines[2], "Script and direction: 80");
    EXPECT_STREQ(g_criticsLines[3], "Acting: 60");
    EXPECT_STREQ(g_criticsLines[4], "Effects: 100");
    EXPECT_STREQ(g_criticsLines[5], "Sound and music: 100");

    // Leads who are nobody give the bare 50 and no skill penalty.
    f.badPublicity = 0;
    f.leadActor = INDEX_NONE;
    f.leadActress = INDEX_NONE;
    SCORE_CRITICS(0, 1);
    EXPECT_STREQ(g_criticsLines[3], "Acting: 50");

    // Departments not yet chosen count as 999: the lines show 100.
    f.specialFxLevel = INDEX_NONE;
    f.cgiLevel = INDEX_NONE;
    f.soundLevel = INDEX_NONE;
    f.soundFxLevel = INDEX_NONE;
    SCORE_CRITICS(0, 1);
    EXPECT_STREQ(g_criticsLines[4], "Effects: 100");
    EXPECT_STREQ(g_criticsLines[5], "Sound and music: 100");
}

TEST_F(Reviews, CriticsLinesTruncateEachTermAndCountPartsBelowTheTop) {
    FilmRecord& f = FlawlessFilm();
    // Script 2.5 off (counts 2); editor 3.5 off (3); director 1 off.
    f.genreAchieved[GENRE_ACTION] = 2.5f;
    f.editor = kEditor;
    g_people[kEditor].genreSkills[GENRE_ACTION] = 5;
    g_people[kEditor].genreSkills[GENRE_SCI_FI] = 11;  // (11 - 4) / 2 = 3.5
    f.director = kDirector;
    g_people[kDirector].genreSkills[GENRE_ACTION] = 4;
    g_people[kDirector].genreSkills[GENRE_SCI_FI] = 4;
    // Space: W(CGI) 10, W(sound) 3; CGI at level 3, sound at level 2.
    f.specialFxLevel = 1;
    f.cgiLevel = 1;
    f.postProgress[POST_PART_CGI] = 18.0f;
    f.soundLevel = 1;
    f.soundFxLevel = 2;
    f.postProgress[POST_PART_SOUND] = 16.0f;
    // Composer 4.5 off (counts 4).
    f.composer = kComposer;
    g_people[kComposer].genreSkills[GENRE_ACTION] = 1;
    g_people[kComposer].genreSkills[GENRE_SCI_FI] = 5;
    SCORE_CRITICS(0, 1);
    EXPECT_STREQ(g_criticsLines[2], "Script and direction: 84");  // 100 - 8 - 6 - 2
    EXPECT_STREQ(g_criticsLines[4], "Effects: 20");               // 40 + 10 + 10 - 2 x 10 x 2
    EXPECT_STREQ(g_criticsLines[5], "Sound and music: 54");       // 50 - 8 + 20 + 10 - 2 x 3 x 3
    f.cgiLevel = 0;
    f.specialFxLevel = 0;
    SCORE_CRITICS(0, 1);
    EXPECT_STREQ(g_criticsLines[4], "Effects: 0");
}

TEST_F(Reviews, OverallScoreIsNeverNegative) {
    // Everyone unskilled, nothing developed, no post-production: the
    // weaknesses cost more than the film is predicted to take.
    FilmRecord& f = FlawlessFilm();
    SetLevels(f, {5, 5, 5, 5, 5, 5, 5});
    for (float& a : f.genreAchieved) {
        a = 0.0f;
    }
    f.director = kDirector;
    f.editor = kEditor;
    f.composer = kComposer;
    f.leadActor = kActor;
    f.actorCount = 1;
    f.leadActress = kActress;
    f.actressCount = 1;
    for (float& p : f.postProgress) {
        p = 0.0f;
    }
    f.soundLevel = f.soundFxLevel = f.cgiLevel = f.specialFxLevel = 0;
    f.filmFormat = FORMAT_DV;
    f.costumeLevel = 0;
    f.makeupArtists = 0;
    const float gross = static_cast<float>(PREDICT_FILM_GROSS(0, 0)) * 1e6f;
    ASSERT_GT(COMPUTE_WEAKNESS_COST(0, gross), gross);
    EXPECT_EQ(SCORE_CRITICS(0, 0), 0);
    f.badPublicity = 30;
    EXPECT_EQ(SCORE_CRITICS(0, 1), 0);
    EXPECT_STREQ(g_criticsLines[0], "Overall score: 0 out of 100");
    EXPECT_STREQ(g_criticsLines[2], "Script and direction: 0");
    EXPECT_EQ(SCORE_CRITICS(INDEX_NONE, 0), 0);
}

TEST_F(Reviews, RecutDrawsInOrderAndStopsTheNudgeAtTheLevel) {
    FilmRecord& f = FlawlessFilm();
    f.badPublicity = 3;
    f.postProgress[POST_PART_EDITING] = 10.0f;
    f.genreAchieved[GENRE_ACTION] = 4.5f;
    f.outgoingsThisWeek[COST_RELEASE] = 1000;
    // Lower (hit), raise editing (hit), nudge (miss).
    Script({9, 49, 25});
    APPLY_REVIEW_FIX(REVIEW_FIX_RECUT);
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 0);
    EXPECT_EQ(f.outgoingsThisWeek[COST_RELEASE], 101000);
    EXPECT_EQ(f.badPublicity, 2);
    EXPECT_EQ(f.postProgress[POST_PART_EDITING], 50.0f);
    EXPECT_EQ(f.genreAchieved[GENRE_ACTION], 4.5f);
    EXPECT_STREQ(g_criticsLines[3], "Acting: 46");  // rewritten: 50 less 2 x 2

    // Lower (miss), raise (miss), nudge (hit): half a step short of the plan
    // the script stops at the plan.
    f.postProgress[POST_PART_EDITING] = 10.0f;
    Script({10, 50, 24});
    APPLY_REVIEW_FIX(REVIEW_FIX_RECUT);
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 0);
    EXPECT_EQ(f.badPublicity, 2);
    EXPECT_EQ(f.postProgress[POST_PART_EDITING], 10.0f);
    EXPECT_EQ(f.genreAchieved[GENRE_ACTION], 5.0f);
    EXPECT_EQ(f.outgoingsThisWeek[COST_RELEASE], 201000);

    // A part already past its top is left where it is.
    f.postProgress[POST_PART_EDITING] = 70.0f;
    Script({99, 0, 99});
    APPLY_REVIEW_FIX(REVIEW_FIX_RECUT);
    EXPECT_EQ(f.postProgress[POST_PART_EDITING], 70.0f);
}

TEST_F(Reviews, RecutClearsBadPublicityWhileTheMarkerFileExists) {
    FilmRecord& f = FlawlessFilm();
    f.badPublicity = 6;
    Script({99, 99, 99});
    APPLY_REVIEW_FIX(REVIEW_FIX_RECUT);
    EXPECT_EQ(f.badPublicity, 6);
    // The marker is looked for on every call.
    std::filesystem::create_directory("dat");
    std::ofstream("dat/nobad.dat") << "";
    Script({99, 99, 99});
    APPLY_REVIEW_FIX(REVIEW_FIX_RECUT);
    EXPECT_EQ(f.badPublicity, 0);
    std::filesystem::remove("dat/nobad.dat");
    f.badPublicity = 6;
    Script({0, 99, 99});
    APPLY_REVIEW_FIX(REVIEW_FIX_RECUT);
    EXPECT_EQ(f.badPublicity, 5);
}

TEST_F(Reviews, ReshootAndEffectsDrawTheNudgeOnlyOnceAGenreIsFound) {
    FilmRecord& f = FlawlessFilm();
    f.badPublicity = 5;
    // Three hits lower it by 3; all genres match, so no fourth draw.
    Script({69, 34, 9, 0});
    APPLY_REVIEW_FIX(REVIEW_FIX_RESHOOT);
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
    EXPECT_EQ(f.badPublicity, 2);
    EXPECT_EQ(f.outgoingsThisWeek[COST_RELEASE], 2000000);

    // Below the plan the reshoot moves with chance 10, above it with 20.
    struct Case {
        float achieved;
        int32_t draw;
        float after;
    };
    const Case reshoot[] = {{3.0f, 9, 4.0f}, {3.0f, 10, 3.0f}, {7.0f, 19, 6.0f}, {7.0f, 20, 7.0f},
                            {5.5f, 0, 5.0f}};
    for (const Case& c : reshoot) {
        f.genreAchieved[GENRE_ACTION] = c.achieved;
        Script({99, 99, 99, c.draw});
        APPLY_REVIEW_FIX(REVIEW_FIX_RESHOOT);
        EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 0);
        EXPECT_EQ(f.genreAchieved[GENRE_ACTION], c.after) << c.achieved << " draw " << c.draw;
    }

    // Effects: lower x 3 (90, 50, 30), CGI (50), special effects (50), nudge
    // with 20 below and 25 above.
    f.badPublicity = 5;
    f.genreAchieved[GENRE_ACTION] = 7.0f;
    f.postProgress[POST_PART_CGI] = 0.0f;
    f.postProgress[POST_PART_SPECIAL_FX] = 0.0f;
    Script({89, 50, 29, 49, 50, 24});
    APPLY_REVIEW_FIX(REVIEW_FIX_EFFECTS);
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 0);
    EXPECT_EQ(f.badPublicity, 3);
    EXPECT_EQ(f.postProgress[POST_PART_CGI], 30.0f);
    EXPECT_EQ(f.postProgress[POST_PART_SPECIAL_FX], 0.0f);
    EXPECT_EQ(f.genreAchieved[GENRE_ACTION], 6.0f);
    f.genreAchieved[GENRE_ACTION] = 3.0f;
    Script({99, 99, 99, 99, 0, 20});
    APPLY_REVIEW_FIX(REVIEW_FIX_EFFECTS);
    EXPECT_EQ(f.postProgress[POST_PART_SPECIAL_FX], 24.0f);
    EXPECT_EQ(f.genreAchieved[GENRE_ACTION], 3.0f);  // 20 misses below the plan
}

TEST_F(Reviews, SoundRemixRaisesPartsAndNeverTouchesBadPublicity) {
    FilmRecord& f = FlawlessFilm();
    f.badPublicity = 4;
    f.postProgress[POST_PART_MUSIC] = 0.0f;
    f.postProgress[POST_PART_SOUND] = 0.0f;
    f.postProgress[POST_PART_SOUND_FX] = 0.0f;
    f.genreAchieved[GENRE_ACTION] = 1.0f;
    Script({0, 50, 49});
    APPLY_REVIEW_FIX(REVIEW_FIX_SOUND);
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 0);
    EXPECT_EQ(f.postProgress[POST_PART_MUSIC], 32.0f);
    EXPECT_EQ(f.postProgress[POST_PART_SOUND], 0.0f);
    EXPECT_EQ(f.postProgress[POST_PART_SOUND_FX], 48.0f);
    EXPECT_EQ(f.badPublicity, 4);
    EXPECT_EQ(f.genreAchieved[GENRE_ACTION], 1.0f);
    EXPECT_EQ(f.outgoingsThisWeek[COST_RELEASE], 200000);
}

TEST_F(Reviews, NudgeMovesOnlyTheFirstGenreOffThePlan) {
    FilmRecord& f = FlawlessFilm();
    SetLevels(f, {2, 3, 0, 4, 0, 0, 0});
    f.genreAchieved[1] = 1.0f;
    f.genreAchieved[3] = 0.0f;
    Script({99, 99, 0});  // the recut: no lower, no raise, a nudge
    APPLY_REVIEW_FIX(REVIEW_FIX_RECUT);
    EXPECT_EQ(f.genreAchieved[0], 2.0f);
    EXPECT_EQ(f.genreAchieved[1], 2.0f);
    EXPECT_EQ(f.genreAchieved[3], 0.0f);
}

TEST_F(Reviews, FixesOfAnotherKindOrWithoutAFilmDoNothing) {
    FilmRecord& f = FlawlessFilm();
    f.badPublicity = 2;
    Script({0, 0, 0, 0, 0, 0});
    for (int32_t kind : {27, 32, -1}) {
        APPLY_REVIEW_FIX(kind);
    }
    g_currentFilm = INDEX_NONE;
    APPLY_REVIEW_FIX(REVIEW_FIX_RESHOOT);
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 6);
    EXPECT_EQ(f.outgoingsThisWeek[COST_RELEASE], 0);
    EXPECT_EQ(f.badPublicity, 2);
    EXPECT_STREQ(g_criticsLines[0], "");
}

TEST_F(Reviews, RivalFixIsSureAndDrawsOnlyForTheSecondNudge) {
    FilmRecord& f = FlawlessFilm();
    f.owner = 3;
    f.badPublicity = 5;
    for (float& p : f.postProgress) {
        p = 0.0f;
    }
    f.genreAchieved[GENRE_ACTION] = 3.0f;  // 2 short of the plan
    Script({19});
    APPLY_RIVAL_REVIEW_FIX(0);
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 0);
    EXPECT_EQ(f.outgoingsThisWeek[COST_RELEASE], 3100000);
    EXPECT_EQ(f.badPublicity, 1);
    EXPECT_EQ(f.postProgress[POST_PART_EDITING], 50.0f);
    EXPECT_EQ(f.postProgress[POST_PART_CGI], 30.0f);
    EXPECT_EQ(f.postProgress[POST_PART_SPECIAL_FX], 24.0f);
    EXPECT_EQ(f.postProgress[POST_PART_MUSIC], 0.0f);
    EXPECT_EQ(f.genreAchieved[GENRE_ACTION], 5.0f);
    EXPECT_STREQ(g_criticsLines[0], "");  // the critics are not rewritten

    // Already on plan: no draw at all; bad publicity stays at 0.
    f.badPublicity = 0;
    Script({0});
    APPLY_RIVAL_REVIEW_FIX(0);
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
    EXPECT_EQ(f.badPublicity, 0);
    EXPECT_EQ(f.genreAchieved[GENRE_ACTION], 5.0f);
}

TEST_F(Reviews, ScriptGradeByMismatchPercent) {
    FilmRecord& f = FlawlessFilm();
    SetLevels(f, {0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(SCRIPT_GRADE(0), GRADE_Z);  // no genre levels
    SetLevels(f, {5, 5, 5, 5, 1, 0, 0});  // 21 levels
    EXPECT_EQ(SCRIPT_GRADE(0), GRADE_A);  // on plan
    const struct {
        float shortBy;  // in the first genre
        int32_t grade;
    } cases[] = {
        {2.0f, GRADE_A},  // 200 / 21 = 9
        {2.9f, GRADE_A},  // the mismatch counts whole points
        {3.0f, GRADE_B},  // 14
        {5.0f, GRADE_B},  // 23
        {6.0f, GRADE_C},  // 28
        {10.0f, GRADE_C},  // 47
        {11.0f, GRADE_Z},  // 52
    };
    for (const auto& c : cases) {
        f.genreAchieved[0] = 5.0f - c.shortBy;
        EXPECT_EQ(SCRIPT_GRADE(0), c.grade) << "short by " << c.shortBy;
    }
    EXPECT_EQ(SCRIPT_GRADE(INDEX_NONE), GRADE_Z);
}

}  // namespace
