/*
 * Runs player-film turns against a hand-filled global game and checks stage changes, money, crew
 * status and skills after each step. Each test resets the shared tables through the fixture,
 * writes a film record and some people directly, then calls STEP_PLAYER_FILMS or a single rule
 * function and reads the same globals back. Random outcomes are fixed by handing the generator a
 * list of raw values, so the order and number of draws are part of what is tested. The last test
 * chains the stages into one film, setting by hand the stage changes that the weekly step does not
 * make.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "core/random.h"
#include "core/services.h"
#include "game/codes.h"
#include "game/film_progress.h"
#include "game/news.h"
#include "game/production_problems.h"
#include "game/tables.h"
#include "support/empty_game.h"

namespace {

// The generator value that RANDOM_BELOW(n) turns into value.
int32_t Raw(int32_t value, int32_t n) {
    // Rounds value * 32768 / n up, giving the smallest raw number that scales back to value.
    // Raw(1, 3) is 32770 / 3 = 10923, and 10923 * 3 / 32768 gives 1, while 10922 would still give
    // 0. n must not exceed 32768, or some results have no raw number. The 64-bit product keeps
    // values from 65536 up from overflowing.
    return static_cast<int32_t>((static_cast<int64_t>(value) * 32768 + n - 1) / n);
}

// Slot in g_films that PlayerFilm fills. The rule functions take this index, not the record, so
// they must be called with the same number.
constexpr int32_t kFilm = 12;
// This and the constants below are indexes into g_people. SetUp derives each profession from the
// index by integer division, so moving one across a block boundary changes that person's category.
constexpr int32_t kDirector = 3;
constexpr int32_t kWriter = 55;
constexpr int32_t kActor = 104;
constexpr int32_t kActress = 160;
constexpr int32_t kDop = 210;
constexpr int32_t kEditor = 305;
constexpr int32_t kComposer = 360;

class FilmProgress : public EmptyGame {
protected:
    // The base reset has to come first, because the values written here go on top of the empty
    // game. Absolute weeks in the tests are (g_year - 1) * WEEKS_PER_YEAR + g_week, so year 2
    // leaves room for releases that lie in the past.
    void SetUp() override {
        EmptyGame::SetUp();
        for (int32_t p = 0; p < PERSON_COUNT; ++p) {
            // People are stored in equal blocks by profession and categories count from 1: the
            // first block gets 1, the second 2, and so on.
            g_people[p].category = p / PEOPLE_PER_PROFESSION + 1;
            g_people[p].status = STATUS_FREE;
            // A trait of 5 adds half a point a week to editing, which the post-production figures
            // below count on.
            g_people[p].trait = 5;
        }
        g_modelServices = {};
        g_week = 20;
        g_year = 2;
        // The weekly step flips this between 1 and 2, so a known start is needed to check the
        // flip.
        g_problemDescVariant = 1;
    }

    // Returns a reference into g_films, so later changes made by a test are seen by the functions
    // called with kFilm. Drama at 3 is the one genre planned here, which makes it the main genre
    // until a test plans a higher one, or an equal one placed earlier.
    FilmRecord& PlayerFilm(int32_t stage) {
        FilmRecord& f = g_films[kFilm];
        f.owner = 0;
        f.stage = stage;
        f.setting = SETTING_CURRENT_DAY;
        f.grade = GRADE_B;
        f.genreLevels[GENRE_DRAMA] = 3;
        f.weeksInProduction = 0;
        return f;
    }

    // Director of photography, both leads, costume and make-up: shooting can go on.
    void HireShootCrew(FilmRecord& f) {
        // Fills both sides of a hiring: the film names the person and the person is marked hired.
        // The release functions look at the status as well, so setting the film fields alone would
        // leave nobody to free. It can be called again to replace a lost lead.
        f.dop = kDop;
        f.filmFormat = FORMAT_35MM;
        f.leadActor = kActor;
        f.leadActress = kActress;
        f.actorCount = 1;
        f.actressCount = 1;
        f.costumeLevel = 1;
        f.makeupLevel = 1;
        f.makeupHired = 1;
        f.makeupArtists = 2;
        for (int32_t p : {kDop, kActor, kActress}) {
            g_people[p].status = STATUS_HIRED;
        }
    }

    // The values are copied into the fixture before their address is handed over, because callers
    // pass temporaries that die at the end of the statement. Each call replaces the previous
    // script.
    void Script(const std::vector<int32_t>& values) {
        script_ = values;
        SET_RANDOM_SCRIPT(script_.data(), static_cast<int32_t>(script_.size()));
    }

    // Backing store for the generator script. It has to live as long as draws are made from it, so
    // it is a member and not a local of Script.
    std::vector<int32_t> script_;
};

// A film with enough weeks shot leaves production at the start of a turn, not at the end of the
// turn that shot the last week. Ten planned weeks therefore take ten shooting turns plus one that
// only changes the stage and frees the crew.
TEST_F(FilmProgress, TenPlannedWeeksAreShotInTenTurnsAndPostProductionStartsInTheEleventh) {
    FilmRecord& f = PlayerFilm(STAGE_IN_PRODUCTION);
    HireShootCrew(f);
    f.plannedWeeks = 10;
    f.editor = kEditor;
    // Gives the editor a skill in the planned genre, so that the first real post-production turn
    // shows visible progress.
    g_people[kEditor].genreSkills[GENRE_DRAMA] = 5;
    // Ten weeks without a problem, then no skill point for either lead.
    std::vector<int32_t> values(10, Raw(1, PROBLEM_DRAW_CHANCE));
    // One draw below 3 for each lead when the crew is released. A 0 would grant a skill point, so
    // 1 and 2 grant none. The director of photography uses no draw.
    values.push_back(Raw(1, 3));
    values.push_back(Raw(2, 3));
    Script(values);

    for (int32_t turn = 1; turn <= 10; ++turn) {
        STEP_PLAYER_FILMS();
        ASSERT_EQ(f.stage, STAGE_IN_PRODUCTION) << "turn " << turn;
        // An exact comparison is fine here, since whole numbers this small have no rounding error
        // in a float.
        EXPECT_EQ(f.weeksShot, static_cast<float>(turn));
        EXPECT_EQ(f.weeksInProduction, turn);
    }
    EXPECT_EQ(f.problemWeights[9], 7);  // the weights were set at the first week (grade B)
    EXPECT_EQ(g_people[kActor].status, STATUS_HIRED);

    STEP_PLAYER_FILMS();
    EXPECT_EQ(f.stage, STAGE_IN_POST_PRODUCTION);
    EXPECT_EQ(f.problems[0], PROBLEM_SHOOT_DONE);
    EXPECT_EQ(f.weeksShot, 10.0f);
    EXPECT_EQ(f.weeksInProduction, 10);
    EXPECT_EQ(f.postProgress[POST_PART_EDITING], 0.0f);  // no post-production in that turn
    for (int32_t p : {kDop, kActor, kActress}) {
        EXPECT_EQ(g_people[p].status, STATUS_FREE) << p;
    }
    EXPECT_EQ(g_people[kActor].genreSkills[GENRE_DRAMA], 0);
    EXPECT_EQ(f.leadActor, kActor);  // the film still names its crew
    // Age counts the turn that changed the stage as well, so it is one ahead of the ten weeks in
    // production.
    EXPECT_EQ(f.ageWeeks, 11);
    // Ten problem draws and two skill draws use up the script exactly. An extra draw for a problem
    // in the eleventh turn would have taken a value meant for the leads.
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 0);

    STEP_PLAYER_FILMS();
    EXPECT_GT(f.postProgress[POST_PART_EDITING], 0.0f);
}

TEST_F(FilmProgress, AnUnansweredProblemTakesTheThirdAnswerAtTheNextShootingWeek) {
    FilmRecord& f = PlayerFilm(STAGE_IN_PRODUCTION);
    HireShootCrew(f);
    f.plannedWeeks = 3;
    // A draw of 5 raises no problem, so the one problem in this test is the one written by hand.
    // How many values remain is not checked.
    Script(std::vector<int32_t>(8, Raw(5, PROBLEM_DRAW_CHANCE)));
    STEP_PLAYER_FILMS();
    // Raised during the week and left alone: problem 18's third answer adds a
    // week and costs 500,000.
    f.problems[0] = 18;
    // Zero marks the problem as unanswered. The next step then applies answer 3 before shooting,
    // so the plan grows from 3 to 4 weeks and the film needs turns three and four to finish, with
    // the change of stage in turn five.
    f.problemAnswer = 0;
    STEP_PLAYER_FILMS();
    EXPECT_EQ(f.problemAnswer, 3);
    EXPECT_EQ(f.plannedWeeks, 4);
    EXPECT_EQ(f.outgoingsThisWeek[COST_PRODUCTION], 500000);
    STEP_PLAYER_FILMS();
    STEP_PLAYER_FILMS();
    EXPECT_EQ(f.stage, STAGE_IN_PRODUCTION);
    EXPECT_EQ(f.weeksShot, 4.0f);
    STEP_PLAYER_FILMS();
    EXPECT_EQ(f.stage, STAGE_IN_POST_PRODUCTION);
}

// Without a lead actress nothing is shot and nothing is drawn, yet the calendar counters go on.
// The waiting problem is cleared without its effects being applied.
TEST_F(FilmProgress, ABlockedFilmDoesNotAdvance) {
    FilmRecord& f = PlayerFilm(STAGE_IN_PRODUCTION);
    HireShootCrew(f);
    f.leadActress = INDEX_NONE;
    f.plannedWeeks = 5;
    f.weeksShot = 2.0f;
    f.problems[0] = 7;
    f.problemAnswer = 0;
    // Saved so the test can show that dropping problem 7 leaves its weight alone.
    const int32_t weight = f.problemWeights[7];
    Script({Raw(0, PROBLEM_DRAW_CHANCE)});  // would raise a problem if anything drew
    for (int32_t turn = 1; turn <= 3; ++turn) {
        STEP_PLAYER_FILMS();
        EXPECT_EQ(f.stage, STAGE_IN_PRODUCTION);
        EXPECT_EQ(f.weeksShot, 2.0f);
        EXPECT_EQ(f.problems[0], INDEX_NONE);
        // The answer field ends as 1, so the cleared problem no longer counts as unanswered in the
        // following turns.
        EXPECT_EQ(f.problemAnswer, 1);
        EXPECT_EQ(f.weeksInProduction, turn);
        EXPECT_EQ(f.ageWeeks, turn);
    }
    EXPECT_EQ(f.plannedWeeks, 5);  // the dropped problem was never answered
    EXPECT_EQ(f.problemWeights[7], weight);
    // The single scripted value is still there after three turns, which proves that a blocked film
    // makes no problem draw.
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
}

TEST_F(FilmProgress, AFilmShotForMoreThanNinetyWeeksLeavesProduction) {
    FilmRecord& f = PlayerFilm(STAGE_IN_PRODUCTION);
    HireShootCrew(f);
    f.plannedWeeks = 200;
    // Just past the limit of 90 weeks and far short of the 200 planned, so the plan alone would
    // have kept the film shooting.
    f.weeksShot = 90.5f;
    STEP_PLAYER_FILMS();
    EXPECT_EQ(f.stage, STAGE_IN_POST_PRODUCTION);
}

// Prints cost 3,000 for each screen above the highest number reached so far. Going 100, 300, 200,
// 400 pays for 100, then 200, then none, then the 100 beyond the peak of 300.
TEST_F(FilmProgress, ScreensBeyondThePeakPayForNewPrintsOnce) {
    FilmRecord& f = PlayerFilm(STAGE_ON_RELEASE);
    f.usReleaseWeek = (g_year - 1) * WEEKS_PER_YEAR + g_week;  // no cap charge this early
    const int32_t screens[] = {100, 300, 200, 400};
    const int32_t charged[] = {300000, 600000, 0, 300000};
    for (int32_t i = 0; i < 4; ++i) {
        // Costs add up in this field, so it is cleared before each step to isolate one week's
        // charge.
        f.outgoingsThisWeek[COST_RELEASE] = 0;
        f.usScreens = screens[i];
        STEP_PLAYER_FILMS();
        EXPECT_EQ(f.outgoingsThisWeek[COST_RELEASE], charged[i]) << "week " << i;
    }
    EXPECT_EQ(f.usScreensPeak, 400);

    f.outgoingsThisWeek[COST_RELEASE] = 0;
    f.intReleaseWeek = f.usReleaseWeek;
    f.intScreens = 50;
    f.videoOrder = 20000;
    STEP_PLAYER_FILMS();
    // Fifty new international screens at 3,000 each. The US count stays at its peak of 400 and
    // adds nothing, and the video order is not booked under this heading.
    EXPECT_EQ(f.outgoingsThisWeek[COST_RELEASE], 150000);
    EXPECT_EQ(f.intScreensPeak, 50);
    EXPECT_EQ(f.videoOrderWeek, g_week);
    EXPECT_EQ(f.videoStock, 20000);
    g_week += 1;
    STEP_PLAYER_FILMS();
    EXPECT_EQ(f.videoOrderWeek, g_week - 1);  // the week of the first order stays
    // The standing order is delivered again at each step, so two weeks of 20,000 make 40,000.
    EXPECT_EQ(f.videoStock, 40000);
}

// Thresholds belong to the part and are inclusive: music reaches level 1 at exactly 2.0 and not at
// 1.9. Progress far beyond the last threshold stays at level 5.
TEST_F(FilmProgress, PostProductionLevelsFollowTheThresholds) {
    struct Case {
        int32_t part;
        float progress;
        int32_t level;
    };
    const Case cases[] = {
        {POST_PART_MUSIC, 1.9f, 0},      {POST_PART_MUSIC, 2.0f, 1},
        {POST_PART_MUSIC, 32.0f, 5},     {POST_PART_MUSIC, 500.0f, 5},
        {POST_PART_MUSIC, 1500.0f, 5},   {POST_PART_EDITING, 4.99f, 0},
        {POST_PART_EDITING, 17.0f, 3},   {POST_PART_EDITING, 49.9f, 4},
        {POST_PART_SOUND, 47.0f, 4},     {POST_PART_SPECIAL_FX, 24.0f, 5},
        {POST_PART_CGI, 0.0f, 0},        {POST_PART_SOUND_FX, 8.0f, 1},
    };
    FilmRecord& f = PlayerFilm(STAGE_IN_POST_PRODUCTION);
    for (const Case& c : cases) {
        f.postProgress[c.part] = c.progress;
        EXPECT_EQ(POST_PART_LEVEL(kFilm, c.part), c.level) << c.part << " at " << c.progress;
    }
    // A part or film index outside its table reads as level 0, so callers can ask without checking
    // first.
    EXPECT_EQ(POST_PART_LEVEL(kFilm, 6), 0);
    EXPECT_EQ(POST_PART_LEVEL(kFilm, -1), 0);
    EXPECT_EQ(POST_PART_LEVEL(FILM_COUNT, 0), 0);
}

TEST_F(FilmProgress, EditingAtTwoAWeekReachesTheTopLevelInTheTwentyFifthWeek) {
    FilmRecord& f = PlayerFilm(STAGE_IN_POST_PRODUCTION);
    // Drama is taken out so that romance alone feeds the editing gain: 1.5 from the genre plus 0.5
    // from the trait makes 2 a week.
    f.genreLevels[GENRE_DRAMA] = 0;
    f.genreLevels[GENRE_ROMANCE] = 2;
    f.editor = kEditor;
    g_people[kEditor].genreSkills[GENRE_ROMANCE] = 5;
    g_people[kEditor].trait = 5;  // steady: half a point a week more
    for (int32_t week = 1; week <= 24; ++week) {
        STEP_PLAYER_FILMS();
    }
    EXPECT_FLOAT_EQ(f.postProgress[POST_PART_EDITING], 48.0f);
    EXPECT_EQ(POST_PART_LEVEL(kFilm, POST_PART_EDITING), 4);
    // The step from 48 to 50 crosses the top threshold, which lies above 49.9 as the table test
    // shows.
    STEP_PLAYER_FILMS();
    EXPECT_EQ(POST_PART_LEVEL(kFilm, POST_PART_EDITING), 5);
    // Nobody and no level chosen for the other parts: they stand still.
    for (int32_t part = POST_PART_MUSIC; part < POST_PART_COUNT; ++part) {
        EXPECT_EQ(f.postProgress[part], 0.0f) << part;
    }
}

// Music adds a share for each planned genre and a trait bonus: 0.5 + 0.8 + 2.0 = 3.3. A department
// adds its chosen level plus one, so level 0 still earns a point a week, while INDEX_NONE earns
// nothing.
TEST_F(FilmProgress, MusicAndTheDepartmentsGainByTraitAndLevel) {
    FilmRecord& f = PlayerFilm(STAGE_IN_POST_PRODUCTION);
    f.genreLevels[GENRE_ACTION] = 1;
    f.composer = kComposer;
    g_people[kComposer].genreSkills[GENRE_DRAMA] = 2;   // level 3, skill 2: 0.5
    g_people[kComposer].genreSkills[GENRE_ACTION] = 4;  // level 1, skill 4: 0.8
    g_people[kComposer].trait = 8;                      // very steady: 2.0
    f.soundLevel = 0;
    f.soundFxLevel = 3;
    f.cgiLevel = INDEX_NONE;
    f.specialFxLevel = 1;
    // Called directly and not through the weekly step, so the gains of exactly one week are
    // measured.
    ADVANCE_POST_PRODUCTION(kFilm);
    EXPECT_FLOAT_EQ(f.postProgress[POST_PART_MUSIC], 3.3f);
    EXPECT_EQ(f.postProgress[POST_PART_SOUND], 1.0f);
    EXPECT_EQ(f.postProgress[POST_PART_SOUND_FX], 4.0f);
    EXPECT_EQ(f.postProgress[POST_PART_CGI], 0.0f);
    EXPECT_EQ(f.postProgress[POST_PART_SPECIAL_FX], 2.0f);
    EXPECT_EQ(f.postProgress[POST_PART_EDITING], 0.0f);
}

// Asking whether the parts have started also writes the current week into each part that has just
// qualified. A stamp is written only into an unset slot, so asking again later must not move it.
TEST_F(FilmProgress, PostPartsAreStampedOnceWhenTheyStart) {
    FilmRecord& f = PlayerFilm(STAGE_IN_POST_PRODUCTION);
    // INDEX_NONE is the unset mark. Without it the slots would look as if they were stamped
    // already.
    for (int32_t& week : f.postStarted) {
        week = INDEX_NONE;
    }
    for (int32_t part = 0; part < 5; ++part) {
        f.postProgress[part] = 100.0f;
    }
    const int32_t now = (g_year - 1) * WEEKS_PER_YEAR + g_week;
    EXPECT_EQ(ALL_POST_PARTS_STARTED(kFilm), 0);
    EXPECT_EQ(f.postStarted[0], now);
    EXPECT_EQ(f.postStarted[4], now);
    EXPECT_EQ(f.postStarted[5], INDEX_NONE);
    // The same film passes this test further down once its owner is a rival and its last part has
    // started.
    EXPECT_EQ(RIVAL_POST_PRODUCTION_DONE(kFilm), 0);  // a player film never counts here

    // Time moves on between the two calls, so a stamp that was wrongly rewritten would show up as
    // now + 3.
    g_week += 3;
    f.postProgress[POST_PART_SPECIAL_FX] = 4.0f;
    EXPECT_EQ(ALL_POST_PARTS_STARTED(kFilm), 1);
    EXPECT_EQ(f.postStarted[0], now);
    EXPECT_EQ(f.postStarted[5], now + 3);
    f.owner = 4;
    EXPECT_EQ(RIVAL_POST_PRODUCTION_DONE(kFilm), 1);
}

// A person still hired may gain a point in the film's main genre when released: a draw of 0 grants
// it, other results do not. Skill stops at 5, and a gain also changes the fee. The stages run in
// the order a film goes through them.
TEST_F(FilmProgress, CrewsAreReleasedAtTheEndOfEachStage) {
    FilmRecord& f = PlayerFilm(STAGE_IN_POST_PRODUCTION);
    f.genreLevels[GENRE_HORROR] = 4;  // the main genre
    HireShootCrew(f);
    f.screenwriter = kWriter;
    f.director = kDirector;
    f.editor = kEditor;
    f.composer = kComposer;
    for (int32_t p : {kWriter, kDirector, kEditor, kComposer}) {
        g_people[p].status = STATUS_HIRED;
    }
    g_people[kActress].genreSkills[GENRE_HORROR] = 5;  // at the top already
    g_people[kComposer].genreSkills[GENRE_HORROR] = 2;
    const int32_t composerFee = g_people[kComposer].fee;

    struct Stage {
        void (*release)(int32_t);
        // The values are used in release order, so in the last stage the director draws 2 and
        // gains nothing, while the editor and the composer draw 0 and gain.
        std::vector<int32_t> draws;  // RANDOM_BELOW(3) per person still hired
        std::vector<int32_t> freed;
        std::vector<int32_t> gained;  // horror skill +1
    };
    const Stage stages[] = {
        {RELEASE_SCREENWRITER, {0}, {kWriter}, {kWriter}},
        // The director of photography is freed without a chance.
        {RELEASE_SHOOT_CREW, {1, 0}, {kDop, kActor, kActress}, {}},
        {RELEASE_POST_CREW, {2, 0, 0}, {kDirector, kEditor, kComposer}, {kEditor, kComposer}},
    };
    for (const Stage& stage : stages) {
        // A copy of everyone's horror skill, so the check below also catches a point given to a
        // person outside the released crew.
        int32_t before[PERSON_COUNT];
        for (int32_t p = 0; p < PERSON_COUNT; ++p) {
            before[p] = g_people[p].genreSkills[GENRE_HORROR];
        }
        std::vector<int32_t> values;
        for (int32_t v : stage.draws) {
            values.push_back(Raw(v, 3));
        }
        Script(values);
        stage.release(kFilm);
        EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 0);
        for (int32_t p : stage.freed) {
            EXPECT_EQ(g_people[p].status, STATUS_FREE) << p;
        }
        for (int32_t p = 0; p < PERSON_COUNT; ++p) {
            const bool gains =
                std::find(stage.gained.begin(), stage.gained.end(), p) != stage.gained.end();
            EXPECT_EQ(g_people[p].genreSkills[GENRE_HORROR], before[p] + (gains ? 1 : 0)) << p;
        }
    }
    // The actress drew a 0, which would normally grant a point, but stayed at the limit of 5.
    EXPECT_EQ(g_people[kActress].genreSkills[GENRE_HORROR], 5);
    EXPECT_NE(g_people[kComposer].fee, composerFee);  // repriced for the new skill
    // The film keeps its crew; a second release finds everyone free and draws nothing.
    EXPECT_EQ(f.composer, kComposer);
    // One value is offered and must be left over. The film still names its crew, so it is the FREE
    // status that keeps these calls from drawing again.
    Script({0});
    RELEASE_POST_CREW(kFilm);
    RELEASE_SHOOT_CREW(kFilm);
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
}

// The writer adds a fifth of their skill to each planned genre every week, until the script
// reaches that skill: skill 4 gives 0.8 a week and skill 2 gives 0.4. Both arrive in week five,
// and the sixth week shows that they stay there.
TEST_F(FilmProgress, ScriptDevelopmentClimbsToTheWritersSkill) {
    FilmRecord& f = PlayerFilm(STAGE_IN_DEVELOPMENT);
    f.genreLevels[GENRE_DRAMA] = 2;
    f.genreLevels[GENRE_SUSPENSE] = 4;
    f.screenwriter = kWriter;
    g_people[kWriter].genreSkills[GENRE_DRAMA] = 4;
    g_people[kWriter].genreSkills[GENRE_SUSPENSE] = 2;
    g_people[kWriter].genreSkills[GENRE_COMEDY] = 5;  // not planned: never develops
    const float drama[] = {0.8f, 1.6f, 2.4f, 3.2f, 4.0f, 4.0f};
    const float suspense[] = {0.4f, 0.8f, 1.2f, 1.6f, 2.0f, 2.0f};
    for (int32_t week = 0; week < 6; ++week) {
        STEP_PLAYER_FILMS();
        // Repeated sums of 0.8 and 0.4 are not exact in a float, hence the small tolerance.
        EXPECT_NEAR(f.genreAchieved[GENRE_DRAMA], drama[week], 1e-5) << week;
        EXPECT_NEAR(f.genreAchieved[GENRE_SUSPENSE], suspense[week], 1e-5) << week;
    }
    EXPECT_EQ(f.genreAchieved[GENRE_COMEDY], 0.0f);
    EXPECT_EQ(f.weeksInDevelopment, 6);
    // Drama passes its level by 2 (counted at half), suspense falls 2 short.
    EXPECT_NEAR(DEVELOPMENT_MISMATCH(kFilm), 3.0f, 1e-5);
    // Stalled means another week would change nothing, since both genres stand at the writer's
    // skill.
    EXPECT_EQ(SCRIPT_DEVELOPMENT_STALLED(kFilm), 1);

    // A director adds a tenth of the director's skill every week, up to 5.
    f.director = kDirector;
    g_people[kDirector].genreSkills[GENRE_SUSPENSE] = 5;
    EXPECT_EQ(SCRIPT_DEVELOPMENT_STALLED(kFilm), 0);
    // The stall check has to leave the script as it found it. Asking the question must not develop
    // the film.
    EXPECT_NEAR(f.genreAchieved[GENRE_SUSPENSE], 2.0f, 1e-6);  // left as it was
    // The director's tenth of skill 5 is 0.5, so 4.8 would become 5.3 and is cut to 5.
    f.genreAchieved[GENRE_SUSPENSE] = 4.8f;
    ADVANCE_SCRIPT_DEVELOPMENT(kFilm);
    EXPECT_EQ(f.genreAchieved[GENRE_SUSPENSE], 5.0f);
}

// The director's contribution depends on a writer being present. Each stage also has its own week
// counter, so moving to pre-production leaves the development count at 1.
TEST_F(FilmProgress, ADevelopmentWeekWithoutAWriterOnlyCountsTheWeek) {
    FilmRecord& f = PlayerFilm(STAGE_IN_DEVELOPMENT);
    f.director = kDirector;
    g_people[kDirector].genreSkills[GENRE_DRAMA] = 5;
    STEP_PLAYER_FILMS();
    EXPECT_EQ(f.weeksInDevelopment, 1);
    EXPECT_EQ(f.genreAchieved[GENRE_DRAMA], 0.0f);
    f.stage = STAGE_IN_PRE_PRODUCTION;
    STEP_PLAYER_FILMS();
    EXPECT_EQ(f.weeksInPreProduction, 1);
    EXPECT_EQ(f.weeksInDevelopment, 1);
}

TEST_F(FilmProgress, TheWeeklyStepAlternatesTheDescriptionAndFreesUnavailablePeople) {
    FilmRecord& rival = g_films[40];
    rival.owner = 3;
    rival.stage = STAGE_IN_PRODUCTION;
    rival.plannedWeeks = 5;
    g_people[77].status = STATUS_UNAVAILABLE;
    g_people[78].status = STATUS_HIRED;
    STEP_PLAYER_FILMS();
    EXPECT_EQ(g_problemDescVariant, 2);
    EXPECT_EQ(g_people[77].status, STATUS_FREE);
    EXPECT_EQ(g_people[78].status, STATUS_HIRED);
    EXPECT_EQ(rival.ageWeeks, 0);  // the rival companies move their own films
    STEP_PLAYER_FILMS();
    EXPECT_EQ(g_problemDescVariant, 1);
}

// The best skill picks a fee band in thousands, with the upper end excluded. Skill 1 covers 10 to
// 1000, a span of 990, so draws of 0 and 989 give 10,000 and 999,000.
TEST_F(FilmProgress, RepricingUsesTheBandOfTheBestSkillWithASixthBandForTheTop) {
    struct Case {
        int32_t best;
        int32_t low;   // thousands
        int32_t high;  // thousands, exclusive
    };
    const Case cases[] = {{0, 1, 10},          {1, 10, 1000},        {2, 1000, 3000},
                          {3, 3000, 15000},    {4, 15000, 25000},    {5, 25000, 35000}};
    for (const Case& c : cases) {
        PersonRecord& p = g_people[kActor];
        // Old skills are cleared because one higher than the tested value would choose the band
        // instead.
        std::memset(p.genreSkills, 0, sizeof(p.genreSkills));
        p.genreSkills[GENRE_SCI_FI] = c.best;
        const int32_t span = c.high - c.low;
        // One value for each of the two repricings below, first the bottom of the band and then
        // the top.
        Script({Raw(0, span), Raw(span - 1, span)});
        REPRICE_PERSON(kActor);
        EXPECT_EQ(p.fee, c.low * 1000) << c.best;
        EXPECT_EQ(p.starLevel, c.best);
        for (int32_t money : p.offerMoney) {
            EXPECT_EQ(money, p.fee);
        }
        EXPECT_EQ(p.askingFee, c.low * 1000);
        REPRICE_PERSON(kActor);
        EXPECT_EQ(p.askingFee, (c.high - 1) * 1000) << c.best;
    }
}

// Pins the edges of small lookups: class limits are inclusive from below, and a larger amount
// gives a lower class number. Competition stops growing at a count of 5, and negative input falls
// into the lowest case.
TEST_F(FilmProgress, SmallTablesForTheBoxOfficeAndTheRivals) {
    EXPECT_EQ(VIDEO_CLASS(10000000), 3);
    EXPECT_EQ(VIDEO_CLASS(9999999), 4);
    EXPECT_EQ(VIDEO_CLASS(30000000), 2);
    EXPECT_EQ(VIDEO_CLASS(70000000), 1);
    EXPECT_EQ(VIDEO_CLASS(99999999), 1);
    EXPECT_EQ(VIDEO_CLASS(100000000), 0);
    EXPECT_EQ(VIDEO_CLASS(-5), 4);

    const int32_t competition[] = {0, 2, 5, 10, 15, 20, 20};
    for (int32_t count = 0; count < 7; ++count) {
        EXPECT_EQ(COMPETITION_PERCENT(count), competition[count]);
    }
    EXPECT_EQ(COMPETITION_PERCENT(9), 20);
    EXPECT_EQ(COMPETITION_PERCENT(-1), 0);

    EXPECT_EQ(ABS64(-7), 7);
    EXPECT_EQ(ABS64(7), 7);
    // The smallest 64-bit number has no positive counterpart, so the result is held at the largest
    // value and does not overflow.
    EXPECT_EQ(ABS64(std::numeric_limits<int64_t>::min()), std::numeric_limits<int64_t>::max());

    FilmRecord& f = PlayerFilm(STAGE_ON_RELEASE);
    EXPECT_EQ(MAIN_GENRE(kFilm), GENRE_DRAMA);
    f.genreLevels[GENRE_COMEDY] = 3;  // equal to drama and earlier: first of equals
    EXPECT_EQ(MAIN_GENRE(kFilm), GENRE_COMEDY);
    std::memset(f.genreLevels, 0, sizeof(f.genreLevels));
    // With no genre planned the first slot wins, so the result is still a valid genre index.
    EXPECT_EQ(MAIN_GENRE(kFilm), 0);
}

TEST_F(FilmProgress, TheVideoWindowGrowsWithTheAgeOfTheFirstCinemaRelease) {
    FilmRecord& f = PlayerFilm(STAGE_ON_RELEASE);
    const int32_t now = (g_year - 1) * WEEKS_PER_YEAR + g_week;
    EXPECT_EQ(VIDEO_WINDOW_PERCENT(kFilm), 70);  // released nowhere yet
    const int32_t year = g_year;
    g_year = 25;  // 999 is then a past week, yet still means "not released"
    EXPECT_EQ(VIDEO_WINDOW_PERCENT(kFilm), 70);
    // Out in one market 30 weeks, not yet in the other.
    const int32_t late = (g_year - 1) * WEEKS_PER_YEAR + g_week;
    // One real date is enough: the market still marked as unreleased must not hide the 30 weeks
    // that have passed in the other.
    f.usReleaseWeek = late - 30;
    EXPECT_EQ(VIDEO_WINDOW_PERCENT(kFilm), 100);
    std::swap(f.usReleaseWeek, f.intReleaseWeek);
    EXPECT_EQ(VIDEO_WINDOW_PERCENT(kFilm), 100);
    f.usReleaseWeek = INDEX_NONE;
    f.intReleaseWeek = INDEX_NONE;
    g_year = year;
    struct Case {
        int32_t weeks;
        int32_t percent;
    };
    // Pairs such as 9 and 10, or 25 and 26, sit on both sides of each step, so a limit that moves
    // by one week fails.
    const Case cases[] = {{9, 70}, {10, 75}, {14, 75}, {15, 80}, {19, 80},
                          {20, 90}, {25, 90}, {26, 100}, {60, 100}};
    for (const Case& c : cases) {
        f.usReleaseWeek = now - c.weeks;
        f.intReleaseWeek = now - c.weeks + 4;  // the earlier release counts
        EXPECT_EQ(VIDEO_WINDOW_PERCENT(kFilm), c.percent) << c.weeks;
        // Swapping the two dates shows that the result depends on the earlier one, whichever
        // market it belongs to.
        std::swap(f.usReleaseWeek, f.intReleaseWeek);
        EXPECT_EQ(VIDEO_WINDOW_PERCENT(kFilm), c.percent) << c.weeks;
    }
    f.usReleaseWeek = now;
    f.grade = GRADE_Z;
    EXPECT_EQ(VIDEO_WINDOW_PERCENT(kFilm), 100);
}

// A player's film from its first script week to the cinemas, week by week,
// with the screens' stage changes made by hand.
TEST_F(FilmProgress, APlayersFilmWalksFromDevelopmentToRelease) {
    // A fixed seed repeats the same shooting problems in each run, which keeps the loops below
    // reproducible.
    SEED_RANDOM(12345);
    std::memset(&g_filmPlan, 0, sizeof(g_filmPlan));
    g_filmPlan.setting = SETTING_EPIC;
    g_filmPlan.genreLevels[GENRE_ACTION] = 4;
    g_filmPlan.genreLevels[GENRE_ROMANCE] = 2;
    g_filmPlan.director = INDEX_NONE;
    g_filmPlan.screenwriter = kWriter;
    g_filmPlan.plannedWeeks = 12;
    g_filmPlan.grade = GRADE_B;
    g_filmPlan.budgetCap = INDEX_NONE;
    const int32_t film = CREATE_FILM(0, 0);
    ASSERT_EQ(film, 0);
    FilmRecord& f = g_films[film];
    g_people[kWriter].status = STATUS_HIRED;
    g_people[kWriter].genreSkills[GENRE_ACTION] = 4;
    g_people[kWriter].genreSkills[GENRE_ROMANCE] = 3;

    // Action needs 4 / 0.8 = 5 weeks and romance 3 / 0.6 = 5 weeks to reach the writer's skill, so
    // the loop ends after five steps. The assertion inside stops a script that never stalls from
    // looping forever.
    while (SCRIPT_DEVELOPMENT_STALLED(film) == 0) {
        STEP_PLAYER_FILMS();
        ASSERT_LT(f.weeksInDevelopment, 20);
    }
    EXPECT_EQ(f.weeksInDevelopment, 5);
    EXPECT_EQ(f.genreAchieved[GENRE_ACTION], 4.0f);
    RELEASE_SCREENWRITER(film);
    EXPECT_EQ(g_people[kWriter].status, STATUS_FREE);

    f.stage = STAGE_IN_PRE_PRODUCTION;
    f.director = kDirector;
    g_people[kDirector].status = STATUS_HIRED;
    STEP_PLAYER_FILMS();
    HireShootCrew(f);
    STEP_PLAYER_FILMS();
    EXPECT_EQ(f.weeksInPreProduction, 2);

    f.stage = STAGE_IN_PRODUCTION;
    int32_t turns = 0;
    while (f.stage == STAGE_IN_PRODUCTION) {
        // The player answers every problem at once with the first answer and
        // hires a new lead (or team) whenever one is lost.
        if (f.problems[0] >= 1 && f.problems[0] <= PROBLEM_KIND_COUNT && f.problemAnswer == 0) {
            ANSWER_PRODUCTION_PROBLEM(0, film);
        }
        // Done after the answer and before the step, because an answer can cost the film a lead
        // and a film without one would not shoot that week.
        HireShootCrew(f);
        STEP_PLAYER_FILMS();
        f.outgoingsThisWeek[COST_PRODUCTION] = 0;
        ASSERT_LT(++turns, 200);
    }
    // An answer can shorten the plan below the weeks already shot.
    EXPECT_GE(f.weeksShot, static_cast<float>(f.plannedWeeks));
    // The extra turn is the one that finds the shoot finished and only changes the stage.
    EXPECT_EQ(turns, static_cast<int32_t>(f.weeksShot) + 1);
    EXPECT_EQ(f.problems[0], PROBLEM_SHOOT_DONE);
    EXPECT_EQ(g_people[kActor].status, STATUS_FREE);

    f.editor = kEditor;
    f.composer = kComposer;
    g_people[kEditor].status = STATUS_HIRED;
    g_people[kComposer].status = STATUS_HIRED;
    g_people[kEditor].genreSkills[GENRE_ACTION] = 3;
    g_people[kComposer].genreSkills[GENRE_ROMANCE] = 4;
    f.soundLevel = 1;
    f.soundFxLevel = 1;
    f.cgiLevel = 0;
    f.specialFxLevel = 2;
    int32_t postWeeks = 0;
    // The condition also stamps the start weeks, so it runs once before the first step and again
    // after each one.
    while (ALL_POST_PARTS_STARTED(film) == 0) {
        STEP_PLAYER_FILMS();
        ASSERT_LT(++postWeeks, 50);
    }
    EXPECT_EQ(postWeeks, 6);  // CGI at one point a week reaches 6 last
    RELEASE_POST_CREW(film);
    for (int32_t p : {kDirector, kEditor, kComposer}) {
        EXPECT_EQ(g_people[p].status, STATUS_FREE);
    }

    f.stage = STAGE_ON_RELEASE;
    f.usReleaseWeek = (g_year - 1) * WEEKS_PER_YEAR + g_week;
    f.usScreens = 1200;
    f.outgoingsThisWeek[COST_RELEASE] = 0;
    STEP_PLAYER_FILMS();
    // The peak is still zero, so all 1200 screens are paid for at 3,000 each.
    EXPECT_EQ(f.outgoingsThisWeek[COST_RELEASE], 1200 * 3000);
    EXPECT_EQ(f.usScreensPeak, 1200);
}

}  // namespace
