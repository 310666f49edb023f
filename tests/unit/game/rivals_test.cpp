/*
 * Checks how rival companies plan, staff, shoot and release films, by calling the rival code on a
 * game state built by hand. A fixture fills the global people, companies and films with known
 * values, and tests then call a picker, the planner, a single film step or a whole weekly pass and
 * read the globals back. Where chance matters, a script of draws is installed just before the
 * call, and the count of unused draws afterwards proves how many were taken and in what order.
 * Table-driven tests often reuse one film and the same people for several cases, so each case must
 * rewrite the fields it depends on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/language.h"
#include "core/random.h"
#include "core/text_format.h"
#include "game/codes.h"
#include "game/film_lists.h"
#include "game/film_progress.h"
#include "game/fit_scores.h"
#include "game/new_game.h"
#include "game/news.h"
#include "game/prices.h"
#include "game/production_problems.h"
#include "game/release_economics.h"
#include "game/release_tables.h"
#include "game/reviews.h"
#include "game/rivals.h"
#include "game/tables.h"
#include "platform/base/win_base.h"
#include "support/empty_game.h"
#include "support/test_folder.h"

namespace {

// The generator value that RANDOM_BELOW(n) turns into value.
int32_t Raw(int32_t value, int32_t n) {
    // Rounds the quotient up, since rounding down would land just below the wanted result. For
    // value 1 of n = 3 it gives 32770 / 3 = 10923, and 10923 * 3 = 32769 just reaches 32768 once;
    // 10922 would give 32766 and scale back to 0.
    return static_cast<int32_t>((static_cast<int64_t>(value) * 32768 + n - 1) / n);
}

// A script of draws given as the results RANDOM_BELOW(n) should give. Set()
// adds one spare value, so exactly the listed draws leave RANDOM_SCRIPT_LEFT
// at 1.
class Draws {
public:
    // Appends one draw. The returned reference allows chains such as Add(1, 2).Add(0, 3), whose
    // order must be the order in which the tested code draws.
    Draws& Add(int32_t value, int32_t n) {
        raw_.push_back(Raw(value, n));
        return *this;
    }
    Draws& Repeat(int32_t times, int32_t value, int32_t n) {
        for (int32_t i = 0; i < times; ++i) {
            Add(value, n);
        }
        return *this;
    }
    // Call this once per script and right before the tested call: every call appends another
    // spare, so a second Set() on the same object would leave two values over instead of one.
    void Set() {
        raw_.push_back(0);
        SET_RANDOM_SCRIPT(raw_.data(), static_cast<int32_t>(raw_.size()));
    }

private:
    std::vector<int32_t> raw_;
};

// A language file whose texts carry their id, with the conversions each
// format text expects, so every news item is posted.
std::string RecordingLanguage() {
    // Each line has the form t "[12 %s %d]", here for an id 12 whose signature is "sd". The
    // conversions follow the signature's order, and a letter other than 's' becomes %d. Ids
    // without a signature get the bare number.
    std::string file;
    for (int32_t id = 0; id < 620; ++id) {
        std::string text = "[" + std::to_string(id);
        if (const char* kinds = FIND_TEXT_SIGNATURE(id); kinds != nullptr) {
            for (const char* k = kinds; *k != '\0'; ++k) {
                text += *k == 's' ? " %s" : " %d";
            }
        }
        file += "t \"" + text + "]\"\r\n";
    }
    return file;
}

// With the strategies dealt out in SetUp() this company gets strategy (2 + 1) % 5 = 3; tests that
// depend on another strategy set it themselves.
constexpr int32_t kCompany = 2;
// Index in g_people of the first person of each profession. A profession fills
// PEOPLE_PER_PROFESSION places from its base, so kWriters + 3 is the fourth writer. Director 0 is
// a real person, which is why an empty post has to be INDEX_NONE and not 0.
constexpr int32_t kDirectors = 0;
constexpr int32_t kWriters = 50;
constexpr int32_t kActors = 100;
constexpr int32_t kActresses = 150;
constexpr int32_t kDops = 200;
constexpr int32_t kEditors = 300;
constexpr int32_t kComposers = 350;

// Weeks on one running count, so that differences stay right over a year's end. Years count from 1
// and weeks from 0: year 1, week 0 is absolute week 0.
int32_t AbsoluteWeek() {
    return (g_year - 1) * WEEKS_PER_YEAR + g_week;
}

// Keeps g_week in 0..WEEKS_PER_YEAR - 1. Reaching WEEKS_PER_YEAR becomes week 0 of the following
// year, so AbsoluteWeek() still grows by exactly one.
void NextWeek() {
    if (++g_week == WEEKS_PER_YEAR) {
        g_week = 0;
        ++g_year;
    }
}

class Rivals : public EmptyGame {
protected:
    // Puts every test on the same ground: year 2, week 10, everybody free, rich rivals and a fixed
    // seed, so that draws outside a script repeat from run to run.
    void SetUp() override {
        EmptyGame::SetUp();
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before LOAD_LANGUAGE runs.
        std::ofstream("english.txt", std::ios::binary) << RecordingLanguage();
        PlatSetDebugToStderr(false);
        LOAD_LANGUAGE(LANGUAGE_ENGLISH);

        for (int32_t p = 0; p < PERSON_COUNT; ++p) {
            g_people[p].category = p / PEOPLE_PER_PROFESSION + 1;
            g_people[p].status = STATUS_FREE;
            g_people[p].trait = 5;
            // Fees differ from person to person, so a booked amount tells who was hired. The
            // asking fee is twice the fee: person 101 has 102,000 and asks 204,000, which shows
            // whether a lead was booked at the asking fee.
            g_people[p].fee = 1000 * (p + 1);
            g_people[p].askingFee = 2000 * (p + 1);
        }
        // Starts at 1 because company 0 is the player. The strategies come out as 2, 3, 4, 0, 1
        // and so on, so the rivals cover the whole strategy table.
        for (int32_t c = 1; c < COMPANY_COUNT; ++c) {
            g_companies[c].cash = 1000000000;
            g_companies[c].strategy = (c + 1) % 5;
        }
        std::memset(g_titleUsed, 0, sizeof(g_titleUsed));
        g_week = 10;
        g_year = 2;
        SEED_RANDOM(11);
    }
    void TearDown() override {
        CLEAR_TEXT_TABLE();
        PlatSetDebugToStderr(true);
        EmptyGame::TearDown();
    }

    // A rival film made the way the planner makes one: Drama 3, grade B,
    // Historical, ten planned weeks.
    int32_t MakeFilm(int32_t owner = kCompany, int32_t grade = GRADE_B) {
        // Clears what an earlier plan left behind, such as its genre levels. Director and writer
        // must be set after this, as a zero there would name person 0.
        std::memset(&g_filmPlan, 0, sizeof(g_filmPlan));
        g_filmPlan.setting = SETTING_HISTORICAL;
        g_filmPlan.genreLevels[GENRE_DRAMA] = 3;
        g_filmPlan.grade = grade;
        g_filmPlan.plannedWeeks = 10;
        g_filmPlan.director = INDEX_NONE;
        g_filmPlan.screenwriter = INDEX_NONE;
        return CREATE_FILM(owner, 0);
    }

    // A rival film in post-production with its whole crew: its next step
    // picks the departments.
    int32_t FilmReadyForDepartments(int32_t grade) {
        const int32_t film = MakeFilm(kCompany, grade);
        FilmRecord& f = g_films[film];
        f.stage = STAGE_IN_POST_PRODUCTION;
        f.screenwriter = kWriters;
        f.director = kDirectors;
        f.editor = kEditors;
        f.composer = kComposers;
        return film;
    }

    // A film on release whose k-th release week the next step is.
    FilmRecord& ReleasedFilm(int32_t film, int32_t k) {
        FilmRecord& f = g_films[film];
        f.stage = STAGE_ON_RELEASE;
        f.screenwriter = kWriters;
        f.director = kDirectors;
        f.releaseStartWeek = AbsoluteWeek() - k;
        return f;
    }

    // A skill of 5 in Action, which the test films lack: the person cannot fit.
    static void Misfit(int32_t person) { g_people[person].genreSkills[GENRE_ACTION] = 5; }

    // Empties the week's bookings of a film. Called before a step, it makes the amounts read
    // afterwards those of that step alone.
    static void ClearWeek(FilmRecord& f) {
        std::memset(f.incomeThisWeek, 0, sizeof(f.incomeThisWeek));
        std::memset(f.outgoingsThisWeek, 0, sizeof(f.outgoingsThisWeek));
    }

    // As a member it is constructed before SetUp() writes the language file and destroyed only
    // after TearDown() has run.
    TempFolder folder_{"rivals"};
};

// --- Pickers ----------------------------------------------------------------

using Picker = int32_t (*)(int32_t, int32_t);

// One row per picker, so that the same arrangement of people, counted from the profession's first
// index, can be tried on each of them.
struct ProfessionCase {
    const char* name;
    Picker pick;
    int32_t first;
    bool fallsBackToFirstFree;  // editor and composer
};

const ProfessionCase kFitPickers[] = {
    {"screenwriter", PICK_RIVAL_SCREENWRITER, kWriters, false},
    {"director", PICK_RIVAL_DIRECTOR, kDirectors, false},
    {"editor", PICK_RIVAL_EDITOR, kEditors, true},
    {"composer", PICK_RIVAL_COMPOSER, kComposers, true},
};

// Person 0 is hired and persons 1 and 2 miss by more than 3, so the first fit is person 3. Being 3
// above the film's level is still allowed, 4 is not.
TEST_F(Rivals, PickersTakeTheLowestNumberedFreePersonWhoFits) {
    const int32_t film = MakeFilm();
    for (const ProfessionCase& c : kFitPickers) {
        SCOPED_TRACE(c.name);
        g_people[c.first].status = STATUS_HIRED;  // on another film, the player's or a rival's
        Misfit(c.first + 1);
        // Skill 5 in a genre of level 1 is also 4 above it.
        g_films[film].genreLevels[GENRE_COMEDY] = 1;
        g_people[c.first + 2].genreSkills[GENRE_COMEDY] = 5;
        // Skill 4 in a genre of level 1 is 3 above it: still a fit.
        g_people[c.first + 3].genreSkills[GENRE_COMEDY] = 4;
        // This person matches the film's Drama 3 exactly, yet must lose to the one before: the
        // pickers stop at the first fit and do not look for the best.
        g_people[c.first + 4].genreSkills[GENRE_DRAMA] = 3;
        EXPECT_EQ(c.pick(kCompany, film), c.first + 3);
        g_films[film].genreLevels[GENRE_COMEDY] = 0;
    }
}

// With no fit left, the professions part ways: a film goes without a writer for now, takes the
// director with the smallest miss, and takes the first free editor or composer, here number 1
// because number 0 is hired.
TEST_F(Rivals, PickersWhenNobodyFitsOrNobodyIsFree) {
    const int32_t film = MakeFilm();
    for (const ProfessionCase& c : kFitPickers) {
        SCOPED_TRACE(c.name);
        g_people[c.first].status = STATUS_HIRED;
        for (int32_t p = c.first + 1; p < c.first + PEOPLE_PER_PROFESSION; ++p) {
            Misfit(p);
        }
        // The director who misses by least in the first genre he misses:
        // c.first + 1 misses Action by 5 before Comedy by 4; c.first + 3 and
        // c.first + 4 miss by 4 first.
        g_people[c.first + 1].genreSkills[GENRE_COMEDY] = 4;
        g_people[c.first + 3].genreSkills[GENRE_ACTION] = 4;
        g_people[c.first + 4].genreSkills[GENRE_ACTION] = 4;
        int32_t expected = INDEX_NONE;
        if (c.fallsBackToFirstFree) {
            expected = c.first + 1;
        } else if (c.pick == PICK_RIVAL_DIRECTOR) {
            expected = c.first + 3;
        }
        EXPECT_EQ(c.pick(kCompany, film), expected);
        // The fallbacks need a free person as well. With the whole profession hired, each picker
        // must return INDEX_NONE, the director's nearest miss included.
        for (int32_t p = c.first; p < c.first + PEOPLE_PER_PROFESSION; ++p) {
            g_people[p].status = STATUS_HIRED;
        }
        EXPECT_EQ(c.pick(kCompany, film), INDEX_NONE);
    }
}

struct DopCase {
    const char* name;
    int32_t grade;
    std::vector<std::pair<int32_t, int32_t>> draws;  // (result, n), one per candidate tried
    int32_t hired;                                   // DoPs from kDops hired beforehand
    int32_t expected;                                // offset from kDops, or INDEX_NONE
};

// Free candidates are tried in index order and the first whose setting skill reaches the target is
// taken. On grade B each target is 2 plus a draw of 0 or 1: draws 0, 1, 1 give targets 2, 3, 3
// against skills 1, 2, 5, so the third person is taken. Grade C works the same from 1, while Z and
// A use fixed targets of 1 and 5.
TEST_F(Rivals, DopPickerDrawsATargetForEachCandidate) {
    // Historical skills of the first five: 1, 2, 5, 3, 3; the rest 0.
    const int32_t skills[5] = {1, 2, 5, 3, 3};
    const DopCase cases[] = {
        {"Z needs 1, no draw", GRADE_Z, {}, 0, 0},
        {"C: 2 then 1", GRADE_C, {{1, 2}, {0, 2}}, 0, 1},
        {"B: 2, 3, then 2 or 3", GRADE_B, {{0, 2}, {1, 2}, {1, 2}}, 0, 2},
        {"A needs 5, no draw", GRADE_A, {}, 0, 2},
        {"A, nobody reaches 5: the most skilled, first on ties", GRADE_A, {}, 3, 3},
        {"B with the first three hired: the fourth reaches 3", GRADE_B, {{1, 2}}, 3, 3},
        {"nobody free", GRADE_A, {}, PEOPLE_PER_PROFESSION, INDEX_NONE},
    };
    const int32_t film = MakeFilm();
    for (const DopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Status and skill are rewritten for the whole profession because the cases share the same
        // people, and one of them hires everybody.
        for (int32_t i = 0; i < PEOPLE_PER_PROFESSION; ++i) {
            PersonRecord& p = g_people[kDops + i];
            p.status = i < c.hired ? STATUS_HIRED : STATUS_FREE;
            p.settingSkills[SETTING_HISTORICAL] = i < 5 ? skills[i] : 0;
        }
        g_films[film].grade = c.grade;
        Draws d;
        for (const auto& [value, n] : c.draws) {
            d.Add(value, n);
        }
        d.Set();
        const int32_t expected = c.expected == INDEX_NONE ? INDEX_NONE : kDops + c.expected;
        EXPECT_EQ(PICK_RIVAL_DOP(kCompany, film), expected);
        // One value left means that a draw was made for each candidate tried, and none for those
        // who are hired or come after the one taken.
        EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
    }
}

struct LeadSkill {
    int32_t offset;  // from the profession's first person
    int32_t genre;
    int32_t skill;
};

// A case describes the film's levels and only those people who differ from the blank candidate
// with no skills and star level 0.
struct LeadCase {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> levels;  // (genre, level)
    std::vector<LeadSkill> skills;
    std::vector<std::pair<int32_t, int32_t>> stars;  // (offset, star level)
    int32_t expected;                                // offset, or INDEX_NONE
};

// A later pass counts only if the earlier ones find nobody. In the third case person 1 has star
// level 3, which would fit grade B in pass 4, but person 5 is short of Drama 3 by only 2 and wins
// in pass 3. In the first case genre order goes before person order: person 3 has the Comedy
// skill, so person 1 with Horror loses.
TEST_F(Rivals, LeadPickersMakeFourPasses) {
    // Every candidate misses at least 3 of the film's levels unless a case
    // gives skills.
    const LeadCase cases[] = {
        {"pass 1: the first total genre in genre order, skill 5",
         {{GENRE_COMEDY, 5}, {GENRE_HORROR, 5}},
         {{1, GENRE_HORROR, 5}, {3, GENRE_COMEDY, 5}, {2, GENRE_COMEDY, 4}},
         {},
         3},
        {"pass 2: skill 4 when nobody has 5",
         {{GENRE_COMEDY, 5}, {GENRE_HORROR, 5}},
         {{1, GENRE_COMEDY, 3}, {4, GENRE_HORROR, 4}},
         {},
         4},
        {"pass 3: shortfall below 3",
         {{GENRE_DRAMA, 3}},
         {{2, GENRE_DRAMA, 0}, {5, GENRE_DRAMA, 1}},
         {{1, 3}},
         5},
        {"pass 4: star level from grade to grade + 2",
         {{GENRE_DRAMA, 3}},
         {},
         {{0, 1}, {1, 5}, {2, 4}, {3, 2}},
         2},
        {"no hit", {{GENRE_DRAMA, 3}}, {}, {{0, 1}, {1, 5}}, INDEX_NONE},
    };
    // Actor and actress run through the same cases; what differs is the profession's block of
    // people and the cut in the opening offer, 1 for him and 0 for her.
    struct Lead {
        Picker pick;
        int32_t first;
        int32_t openingCut;
    };
    const Lead leads[] = {{PICK_RIVAL_LEAD_ACTOR, kActors, 1},
                          {PICK_RIVAL_LEAD_ACTRESS, kActresses, 0}};
    const int32_t film = MakeFilm();  // grade B
    for (const Lead& lead : leads) {
        for (const LeadCase& c : cases) {
            SCOPED_TRACE(c.name);
            // The cases share one film, so levels from the case before would otherwise still
            // count.
            std::memset(g_films[film].genreLevels, 0, sizeof(g_films[film].genreLevels));
            for (const auto& [genre, level] : c.levels) {
                g_films[film].genreLevels[genre] = level;
            }
            for (int32_t i = 0; i < PEOPLE_PER_PROFESSION; ++i) {
                PersonRecord& p = g_people[lead.first + i];
                std::memset(p.genreSkills, 0, sizeof(p.genreSkills));
                p.starLevel = 0;
                // Values the picker must overwrite. They differ from the asking fee, from both
                // opening cuts and from round 0, so the checks below would fail if the picker left
                // the offer as it was.
                p.fee = 5;
                p.offerMoney[0] = 0;
                p.offerCut[0] = 7;
                p.offerRound = 2;
            }
            for (const LeadSkill& s : c.skills) {
                g_people[lead.first + s.offset].genreSkills[s.genre] = s.skill;
            }
            for (const auto& [offset, star] : c.stars) {
                g_people[lead.first + offset].starLevel = star;
            }
            const int32_t picked = lead.pick(kCompany, film);
            // Without a hit there is no person whose offer could be checked.
            if (c.expected == INDEX_NONE) {
                EXPECT_EQ(picked, INDEX_NONE);
                continue;
            }
            ASSERT_EQ(picked, lead.first + c.expected);
            const PersonRecord& p = g_people[picked];
            EXPECT_EQ(p.offerMoney[0], p.askingFee);
            EXPECT_EQ(p.offerCut[0], lead.openingCut);
            EXPECT_EQ(p.fee, p.askingFee);
            EXPECT_EQ(p.offerRound, 0);
            EXPECT_EQ(p.status, STATUS_FREE);  // the weekly step hires
        }
    }
}

// Grade C is 1, so star levels 1, 2 and 3 fit and 0, 4 and 5 do not.
TEST_F(Rivals, StarFitsGradeFromGradeToGradePlusTwo) {
    const int32_t film = MakeFilm(kCompany, GRADE_C);
    const int32_t expected[6] = {0, 1, 1, 1, 0, 0};  // star levels 0..5 on grade C
    for (int32_t star = 0; star <= 5; ++star) {
        g_people[kActors].starLevel = star;
        g_people[kActresses].starLevel = star;
        EXPECT_EQ(ACTOR_STAR_FITS_GRADE(film, kActors), expected[star]) << star;
        EXPECT_EQ(ACTRESS_STAR_FITS_GRADE(film, kActresses), expected[star]) << star;
    }
    // A missing person and a missing film both answer 0, so a caller may ask before the post is
    // filled.
    EXPECT_EQ(ACTOR_STAR_FITS_GRADE(film, INDEX_NONE), 0);
    EXPECT_EQ(ACTRESS_STAR_FITS_GRADE(INDEX_NONE, kActresses), 0);
}

// --- The new-film decision --------------------------------------------------

struct LimitCase {
    const char* name;
    int32_t year;
    int32_t week;
    int32_t strategy;
    int64_t cash;
    int32_t activeFilms;
    int32_t limit;
};

// Rows come in pairs on either side of a limit, since a comparison that is off by one shows only
// there. Under strategy 0, cash of 1,200,000,000 in year 8 gives 9 films and one less gives 7.
TEST_F(Rivals, FilmLimitByStrategyCashAndYear) {
    // Strategy 1 shows both steps of wealth: 11 films at 2,200,000,000, 8 just below it, and 6 in
    // year 9, when the same riches no longer count. The restraints win over cash: 2,200,000,000
    // still gives only 2 films in year 10, and 1 from week 26 on.
    const LimitCase cases[] = {
        {"plain", 1, 0, 0, 1000000000, 0, 7},
        {"plain, strategy 4", 1, 0, 4, 1000000000, 0, 3},
        {"rich", 8, 0, 0, 1200000000, 0, 9},
        {"just below rich", 8, 0, 0, 1199999999, 0, 7},
        {"very rich", 8, 0, 1, 2200000000, 0, 11},
        {"just below very rich", 8, 0, 1, 2199999999, 0, 8},
        {"riches count only up to year 8", 9, 0, 1, 2200000000, 0, 6},
        {"strategy 3 holds back in year 5", 5, 0, 3, 2200000000, 0, 2},
        {"strategy 3 in year 4", 4, 0, 3, 1000000000, 0, 4},
        {"strategy 0 holds back in year 2", 2, 30, 0, 1000000000, 0, 2},
        {"more than 85 films", 4, 0, 0, 1000000000, 86, 2},
        {"85 films", 4, 0, 0, 1000000000, 85, 7},
        {"year 10, week 25", 10, 25, 0, 2200000000, 0, 2},
        {"year 10, week 26", 10, 26, 0, 2200000000, 0, 1},
        {"year 12, week 0, strategy 4", 12, 0, 4, 1000000000, 0, 2},
        // Strategies outside the table come only from a foreign save.
        {"strategy 5", 1, 0, 5, 1000000000, 0, 0},
        {"strategy -1", 1, 0, -1, 1000000000, 0, 0},
        {"lowest strategy", 1, 0, INT32_MIN, 1000000000, 0, 0},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_year = c.year;
        g_week = c.week;
        g_companies[kCompany].strategy = c.strategy;
        g_companies[kCompany].cash = c.cash;
        EXPECT_EQ(RIVAL_FILM_LIMIT(kCompany, c.activeFilms), c.limit);
    }
}

struct StartCase {
    const char* name;
    int32_t year;
    int32_t week;
    int32_t strategy;
    int64_t cash;
    int32_t inProgress;  // films of the company in stages 1..4
    int32_t released;    // and on release
    int32_t starts;
};

// Three conditions are tried one at a time: cash above 200,000,000, fewer films in progress than
// the limit, and at most 100 films past stage 0. Films on release do not use up the limit, which
// is why 20 of them do not stop a new film when the limit is 1.
TEST_F(Rivals, StartingAFilmNeedsCashRoomAndAtMostAHundredFilms) {
    const StartCase cases[] = {
        {"cash 200,000,000", 3, 0, 0, 200000000, 0, 0, 0},
        {"cash 200,000,001", 3, 0, 0, 200000001, 0, 0, 1},
        {"strategy 3, year 5, two in progress", 5, 0, 3, 5000000000, 2, 0, 0},
        {"strategy 3, year 5, one in progress", 5, 0, 3, 5000000000, 1, 0, 1},
        {"year 10, week 26, one in progress", 10, 26, 0, 5000000000, 1, 0, 0},
        {"year 10, week 26, only released films", 10, 26, 0, 5000000000, 0, 20, 1},
        {"100 films past stage 0", 4, 0, 0, 1000000000, 0, 100, 1},
        {"101 films past stage 0", 4, 0, 0, 1000000000, 0, 101, 0},
        {"at the limit", 3, 0, 2, 1000000000, 5, 0, 0},
        {"one below the limit", 3, 0, 2, 1000000000, 4, 0, 1},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed before each case, since films of the previous one would count towards both the
        // company's limit and the hundred.
        RESET_FILMS();
        for (int32_t i = 0; i < c.inProgress + c.released; ++i) {
            const int32_t film = MakeFilm();
            // Films in progress are spread over the stages: five of them get 1, 2, 3, 4, 1. The
            // rest go on release.
            g_films[film].stage = i < c.inProgress ? 1 + i % 4 : STAGE_ON_RELEASE;
        }
        g_year = c.year;
        g_week = c.week;
        g_companies[kCompany].strategy = c.strategy;
        g_companies[kCompany].cash = c.cash;
        const int32_t active = LIST_ACTIVE_FILMS(kCompany);
        EXPECT_EQ(RIVAL_MAY_START_FILM(kCompany, active), c.starts);
    }
}

// Size and grade are kept apart because cash shrinks the film only after its genres were drawn: a
// film can have Action at 3 from size 3 and still get grade B from the reduced size 2.
struct PlanCase {
    const char* name;
    int32_t year;
    int32_t strategy;
    int64_t cash;
    std::vector<std::pair<int32_t, int32_t>> draws;  // setting and size draws, in order
    int32_t setting;
    int32_t size;   // as the genres were drawn
    int32_t grade;  // after the cash shrank the film
};

// In year 1 the draws are a setting of 5, a coin of 2 where 0 means Current Day, and r of 5, which
// selects the size by strategy; some r need a further draw of 5. From later years a draw of 3
// comes first. A setting too dear for the company's cash turns into Current Day without changing
// the number of draws.
TEST_F(Rivals, PlanningDrawsSettingAndSizeInOrder) {
    const PlanCase cases[] = {
        {"year 1: any setting", 1, 0, 1000000000, {{2, 5}, {1, 2}, {1, 5}}, SETTING_AT_SEA, 3,
         GRADE_A},
        {"a coin makes it current day", 1, 0, 1000000000, {{2, 5}, {0, 2}, {1, 5}},
         SETTING_CURRENT_DAY, 3, GRADE_A},
        {"below 400,000,000 always current day", 1, 0, 399999999, {{1, 5}, {1, 2}, {4, 5}},
         SETTING_CURRENT_DAY, 0, GRADE_Z},
        {"At Sea needs 700,000,000", 1, 0, 699999999, {{2, 5}, {1, 2}, {4, 5}},
         SETTING_CURRENT_DAY, 0, GRADE_Z},
        {"Epic at 750,000,000", 1, 0, 750000000, {{0, 5}, {1, 2}, {4, 5}}, SETTING_EPIC, 0,
         GRADE_Z},
        {"Epic below 750,000,000", 1, 0, 749999999, {{0, 5}, {1, 2}, {4, 5}},
         SETTING_CURRENT_DAY, 0, GRADE_Z},
        {"Space at 900,000,000", 1, 0, 900000000, {{4, 5}, {1, 2}, {0, 5}, {4, 5}},
         SETTING_SPACE, 4, GRADE_A},
        {"Space below 900,000,000", 1, 0, 899999999, {{4, 5}, {1, 2}, {4, 5}},
         SETTING_CURRENT_DAY, 0, GRADE_Z},
        {"later years: a third draw any setting", 3, 0, 1000000000,
         {{0, 3}, {1, 5}, {1, 2}, {3, 5}}, SETTING_HISTORICAL, 1, GRADE_C},
        {"cash below 500,000,000: size 3 made 2", 1, 0, 499999999, {{1, 5}, {1, 2}, {1, 5}},
         SETTING_HISTORICAL, 3, GRADE_B},
        {"size 2 kept at 250,000,000", 1, 0, 250000000, {{1, 5}, {1, 2}, {2, 5}},
         SETTING_CURRENT_DAY, 2, GRADE_B},
        {"size 2 made 1 below 250,000,000", 1, 0, 249999999, {{1, 5}, {1, 2}, {2, 5}},
         SETTING_CURRENT_DAY, 2, GRADE_C},
        {"size 4 made 1 between 200,000,000 and 250,000,000", 1, 3, 220000000,
         {{1, 5}, {1, 2}, {0, 5}, {4, 5}}, SETTING_CURRENT_DAY, 4, GRADE_C},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        RESET_FILMS();
        CLEAR_NEWS();
        g_year = c.year;
        g_companies[kCompany].strategy = c.strategy;
        g_companies[kCompany].cash = c.cash;
        Draws d;
        for (const auto& [value, n] : c.draws) {
            d.Add(value, n);
        }
        // Every genre draw names Action at the size's own level; then two
        // extra weeks and title 7 of the setting.
        for (int32_t i = 0; i < 21; ++i) {
            d.Add(GENRE_ACTION, 7).Add(0, 3);
        }
        // The draw of 2 makes the film two weeks longer than its grade's minimum, and the title
        // number selects one of 100 titles of the setting.
        d.Add(2, 3).Add(7, 100);
        d.Set();
        // Takes the size from the strategy table tested further down. Strategy 0 with r = 1 gives
        // 3, and with r = 0 it asks for the extra draw, which is why the Space case has four
        // draws.
        const int32_t film = PLAN_RIVAL_FILM(kCompany);
        EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
        ASSERT_LT(film, FILM_COUNT);
        const FilmRecord& f = g_films[film];
        EXPECT_EQ(f.setting, c.setting);
        EXPECT_EQ(f.genreLevels[GENRE_ACTION], c.size);
        // No scripted draw names Sci-Fi, so the level of 5 comes from the Space setting itself.
        EXPECT_EQ(f.genreLevels[GENRE_SCI_FI], c.setting == SETTING_SPACE ? 5 : 0);
        EXPECT_EQ(f.grade, c.grade);
        EXPECT_EQ(f.plannedWeeks, g_gradeMinWeeks[c.grade] + 2);
        // The title table has 100 entries for each setting, so title 7 of setting 1 is entry 107.
        // The planner must mark it as used.
        EXPECT_EQ(g_titleUsed[100 * c.setting + 7], 1);
    }
}

// Walks the whole table of 25 pairs. Strategy 1 with r = 0 gives size 1 at once, while strategy 3
// asks for a fresh draw for every r. The size is read from the Comedy level, because each genre
// draw adds 0 to it.
TEST_F(Rivals, PlanSizeByStrategyTable) {
    // The size each strategy takes for r = 0..4; -1 takes the fresh draw (3).
    const int32_t table[5][5] = {
        {-1, 3, 2, 1, 0}, {1, -1, -1, -1, -1}, {-1, 2, 1, 0, 0}, {-1, -1, -1, -1, -1},
        {1, -1, 2, 2, 2},
    };
    g_year = 1;
    for (int32_t strategy = 0; strategy < 5; ++strategy) {
        for (int32_t r = 0; r < 5; ++r) {
            SCOPED_TRACE(testing::Message() << "strategy " << strategy << " r " << r);
            RESET_FILMS();
            g_companies[kCompany].strategy = strategy;
            Draws d;
            d.Add(SETTING_CURRENT_DAY, 5).Add(1, 2).Add(r, 5);
            // The fresh draw is put in the script only where the table asks for it. If the planner
            // drew it elsewhere, or left it out, the following draws would shift and the final
            // count would be off.
            if (table[strategy][r] < 0) {
                d.Add(3, 5);
            }
            for (int32_t i = 0; i < 21; ++i) {
                d.Add(GENRE_COMEDY, 7).Add(0, 3);
            }
            d.Add(0, 3).Add(0, 100);
            d.Set();
            const int32_t film = PLAN_RIVAL_FILM(kCompany);
            EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
            ASSERT_LT(film, FILM_COUNT);
            const int32_t size = table[strategy][r] < 0 ? 3 : table[strategy][r];
            EXPECT_EQ(g_films[film].genreLevels[GENRE_COMEDY], size);
        }
    }
}

// A genre's level is the size plus a draw of 0 to 2. Naming a genre again keeps the higher level;
// levels are neither added up nor replaced by a lower one.
TEST_F(Rivals, PlanGenresKeepTheHighestDrawAtMostFive) {
    g_year = 1;
    // Strategy 3 takes a fresh draw whatever r is, so r = 0 followed by 4 gives size 4.
    g_companies[kCompany].strategy = 3;
    Draws d;
    d.Add(SETTING_CURRENT_DAY, 5).Add(1, 2).Add(0, 5).Add(4, 5);  // size 4
    d.Add(GENRE_DRAMA, 7).Add(2, 3);   // 6, at most 5
    d.Add(GENRE_HORROR, 7).Add(1, 3);  // 5
    d.Add(GENRE_HORROR, 7).Add(0, 3);  // 4 does not lower it
    // These bring the genre draws to 21 in all. Romance is named 18 times at 4 and must still end
    // at 4.
    for (int32_t i = 0; i < 18; ++i) {
        d.Add(GENRE_ROMANCE, 7).Add(0, 3);
    }
    d.Add(0, 3).Add(0, 100);
    d.Set();
    const int32_t film = PLAN_RIVAL_FILM(kCompany);
    ASSERT_LT(film, FILM_COUNT);
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
    const int32_t expected[GENRE_COUNT] = {0, 0, 5, 4, 0, 5, 0};
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        EXPECT_EQ(g_films[film].genreLevels[g], expected[g]) << g;
    }
}

// From the second year on, a setting that is not drawn at random is the one with the fewest films,
// and a tie goes to the lower setting number.
TEST_F(Rivals, LaterYearsPickTheLeastUsedSettingOverAllFilms) {
    // Films past stage 0 by setting, the player's among them: Historical and
    // Current Day have one each; Historical is the lower.
    const int32_t counts[SETTING_COUNT] = {2, 1, 3, 1, 2};
    for (int32_t s = 0; s < SETTING_COUNT; ++s) {
        for (int32_t i = 0; i < counts[s]; ++i) {
            // The first film of each setting is the player's and the others belong to company 5.
            // None is the planning company's own, so a planner that counted only its own films
            // would see a tie at zero and not end at Historical.
            const int32_t film = MakeFilm(i == 0 ? 0 : 5);
            g_films[film].setting = s;
            g_films[film].stage = STAGE_ON_RELEASE;
        }
    }
    // A slot past stage 0 of no setting is not counted.
    const int32_t odd = MakeFilm(6);
    g_films[odd].setting = INDEX_NONE;
    g_year = 4;
    g_companies[kCompany].strategy = 0;
    Draws d;
    d.Add(1, 3).Add(1, 2).Add(1, 5);  // not a random setting; no coin; strategy's size
    for (int32_t i = 0; i < 21; ++i) {
        d.Add(GENRE_ACTION, 7).Add(0, 3);
    }
    d.Add(0, 3).Add(0, 100);
    d.Set();
    const int32_t film = PLAN_RIVAL_FILM(kCompany);
    ASSERT_LT(film, FILM_COUNT);
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
    EXPECT_EQ(g_films[film].setting, SETTING_HISTORICAL);
}

// First a plan that gets a slot and posts one news item, then the same call with no slot left.
TEST_F(Rivals, PlannedFilmIsCreatedWithItsNewsOrDroppedWithoutASlot) {
    const int32_t film = PLAN_RIVAL_FILM(kCompany);
    ASSERT_LT(film, FILM_COUNT);
    const FilmRecord& f = g_films[film];
    EXPECT_EQ(f.owner, kCompany);
    EXPECT_EQ(f.stage, STAGE_IN_DEVELOPMENT);
    EXPECT_EQ(f.director, INDEX_NONE);
    EXPECT_EQ(f.screenwriter, INDEX_NONE);
    EXPECT_EQ(f.shootStartWeek, INDEX_NONE);
    EXPECT_EQ(f.yearStarted, g_year);
    ASSERT_EQ(g_newsCount, 1);
    EXPECT_EQ(g_newsTypes[0], NEWS_NEW_FILM);

    // Gives each free slot to company 0, so that no film can be created. The planner must then
    // return FILM_LIST_END and leave the news and the company's film count as they were.
    for (FilmRecord& slot : g_films) {
        slot.owner = slot.owner == INDEX_NONE ? 0 : slot.owner;
    }
    EXPECT_EQ(PLAN_RIVAL_FILM(kCompany), FILM_LIST_END);
    EXPECT_EQ(g_newsCount, 1);
    EXPECT_EQ(COUNT_FILMS_OF(kCompany), 1);
}

// One pass in the first week: each rival may start a film, and a film created in the pass must not
// also take its first step in it, so it still has no writer.
TEST_F(Rivals, ANewGameMakesEveryRivalStartExactlyOneFilm) {
    g_year = 1;
    g_week = 0;
    RUN_RIVAL_COMPANIES();
    EXPECT_EQ(LIST_ACTIVE_FILMS(0), 0);
    for (int32_t c = 1; c < COMPANY_COUNT; ++c) {
        // Has room for every film slot, so the list fits even if a company owned them all.
        int32_t films[FILM_COUNT];
        ASSERT_EQ(LIST_ACTIVE_FILMS(c, films), 1) << c;
        // Created in this pass: not stepped until the next one.
        EXPECT_EQ(g_films[films[0]].stage, STAGE_IN_DEVELOPMENT);
        EXPECT_EQ(g_films[films[0]].screenwriter, INDEX_NONE);
        // Starting a film costs the company nothing in this pass; cash stays at the value from
        // SetUp().
        EXPECT_EQ(g_companies[c].cash, 1000000000);
    }
    ASSERT_EQ(g_newsCount, 7);
    for (int32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(g_newsTypes[i], NEWS_NEW_FILM);
    }
}

// --- One film, week by week -------------------------------------------------

TEST_F(Rivals, AFilmFromPlanToRelease) {
    // Planned: Historical, size 2 (strategy 2, r = 1), Drama 3, ten weeks.
    g_companies[kCompany].strategy = 2;
    Draws plan;
    plan.Add(0, 3).Add(SETTING_HISTORICAL, 5).Add(1, 2).Add(1, 5);
    for (int32_t i = 0; i < 21; ++i) {
        plan.Add(GENRE_DRAMA, 7).Add(1, 3);
    }
    plan.Add(0, 3).Add(7, 100);
    plan.Set();
    const int32_t film = PLAN_RIVAL_FILM(kCompany);
    ASSERT_LT(film, FILM_COUNT);
    ASSERT_EQ(RANDOM_SCRIPT_LEFT(), 1);
    FilmRecord& f = g_films[film];
    ASSERT_EQ(f.setting, SETTING_HISTORICAL);
    ASSERT_EQ(f.grade, GRADE_B);
    ASSERT_EQ(f.genreLevels[GENRE_DRAMA], 3);
    ASSERT_EQ(f.plannedWeeks, 10);

    // In each of these professions number 0 cannot fit and number 1 matches Drama 3, so every hire
    // below should be number 1.
    for (int32_t base : {kDirectors, kWriters, kEditors, kComposers}) {
        Misfit(base);
        g_people[base + 1].genreSkills[GENRE_DRAMA] = 3;
    }
    const int64_t cash = g_companies[kCompany].cash;
    // One week of the film: the calendar moves first, then the old bookings are cleared, the draws
    // installed and the film stepped. The script is taken by value, so the spare value from Set()
    // goes to a copy. An empty script states that the step must not draw.
    auto step = [&](Draws d) {
        NextWeek();
        ClearWeek(f);
        d.Set();
        STEP_RIVAL_FILM(film);
    };

    // Week 1: the writer who fits, his fee booked.
    step(Draws());
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
    EXPECT_EQ(f.screenwriter, kWriters + 1);
    EXPECT_EQ(g_people[kWriters + 1].status, STATUS_HIRED);
    EXPECT_EQ(f.outgoingsThisWeek[COST_DEVELOPMENT], g_people[kWriters + 1].fee);
    EXPECT_EQ(f.weeksInDevelopment, 0);

    // Week 2: the director.
    step(Draws());
    EXPECT_EQ(f.director, kDirectors + 1);
    EXPECT_EQ(g_people[kDirectors + 1].status, STATUS_HIRED);
    EXPECT_EQ(f.outgoingsThisWeek[COST_DEVELOPMENT], g_people[kDirectors + 1].fee);
    EXPECT_EQ(f.weeksInDevelopment, 0);

    // Development while a week of writing still brings the script closer.
    int32_t devWeeks = 0;
    // The stall is asked about before each step because a stalled film moves on in its next one.
    // The cap of 30 keeps a script that never stalls from looping for ever, and the check after
    // the loop then reports it.
    while (SCRIPT_DEVELOPMENT_STALLED(film) == 0 && devWeeks < 30) {
        step(Draws());
        ++devWeeks;
        EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
        EXPECT_EQ(f.stage, STAGE_IN_DEVELOPMENT);
        EXPECT_EQ(f.weeksInDevelopment, devWeeks);
    }
    ASSERT_GT(devWeeks, 0);
    ASSERT_LT(devWeeks, 30);
    EXPECT_GT(f.genreAchieved[GENRE_DRAMA], 0.0f);

    // The stalled week: pre-production, the writer freed, and at once the
    // director of photography with the production set-up. Draws: news
    // variant, writer's skill chance, a target per candidate (2 fails skill
    // 1, 3 is met by skill 3), format, make-up artists, extras, supporting.
    g_people[kDops].settingSkills[SETTING_HISTORICAL] = 1;
    g_people[kDops + 1].settingSkills[SETTING_HISTORICAL] = 3;
    step(Draws().Add(0, 2).Add(1, 3).Add(0, 2).Add(1, 2).Add(1, 2).Add(6, 7).Add(4, 10).Add(2, 3));
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
    EXPECT_EQ(f.stage, STAGE_IN_PRE_PRODUCTION);
    EXPECT_EQ(f.weeksInDevelopment, devWeeks);
    // The newest item is at index 0, so this reads what the step just posted.
    EXPECT_EQ(g_newsTypes[0], NEWS_PRE_PRODUCTION);
    // The writer can be hired by another film again, but this film keeps his index; the same goes
    // for the other crew members when they are released.
    EXPECT_EQ(g_people[kWriters + 1].status, STATUS_FREE);
    EXPECT_EQ(f.screenwriter, kWriters + 1);
    EXPECT_EQ(f.dop, kDops + 1);
    EXPECT_EQ(g_people[kDops + 1].status, STATUS_HIRED);
    EXPECT_EQ(f.filmFormat, FORMAT_70MM);
    EXPECT_EQ(f.costumeLevel, 1);
    EXPECT_EQ(f.makeupLevel, 1);
    EXPECT_EQ(g_makeupNeed, 8);  // grade 2 x 4 for Historical
    EXPECT_EQ(f.makeupArtists, 8 - 3 + 6);
    EXPECT_EQ(f.extras, 500 + 4);
    EXPECT_EQ(f.supportingActors, 5 + 2);
    // The fee of person 201 is 202,000, seven supporting actors cost 3,500,000 and 504 extras
    // 1,260,000, which makes 4,962,000 in all.
    EXPECT_EQ(f.outgoingsThisWeek[COST_CAST_CREW],
              g_people[kDops + 1].fee + 7 * 500000 + 504 * 2500);
    EXPECT_EQ(f.weeksInPreProduction, 0);

    // The lead actor: nobody skilled 5 or 4 in a total genre; actor 1 is short
    // by 2 (pass 3) before actor 0's star level fits (pass 4).
    g_people[kActors].starLevel = 2;
    g_people[kActors + 1].genreSkills[GENRE_DRAMA] = 1;
    step(Draws().Add(1, 2));
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
    const PersonRecord& actor = g_people[kActors + 1];
    EXPECT_EQ(f.leadActor, kActors + 1);
    EXPECT_EQ(f.actorCount, 1);
    EXPECT_EQ(actor.status, STATUS_HIRED);
    EXPECT_EQ(actor.filmCount, 1);
    EXPECT_EQ(actor.films[0], film);
    EXPECT_EQ(actor.filmsThisYear, 1);
    // The picker raised the fee to the asking fee: person 101 started with 102,000 and is booked
    // at 204,000.
    EXPECT_EQ(actor.fee, actor.askingFee);
    EXPECT_EQ(actor.offerCut[0], 1);
    EXPECT_EQ(f.outgoingsThisWeek[COST_CAST_CREW], actor.askingFee);
    EXPECT_EQ(g_newsTypes[0], NEWS_ACTOR_SIGNED);

    // The lead actress by star level (grade 2: 2..4).
    g_people[kActresses].starLevel = 1;
    g_people[kActresses + 1].starLevel = 5;
    g_people[kActresses + 2].starLevel = 3;
    step(Draws().Add(0, 2));
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
    const PersonRecord& actress = g_people[kActresses + 2];
    EXPECT_EQ(f.leadActress, kActresses + 2);
    EXPECT_EQ(f.actressCount, 1);
    EXPECT_EQ(actress.offerCut[0], 0);
    EXPECT_EQ(actress.films[0], film);
    EXPECT_EQ(f.outgoingsThisWeek[COST_CAST_CREW], actress.askingFee);
    EXPECT_EQ(g_newsTypes[0], NEWS_ACTRESS_SIGNED);

    // Crew complete: production from next week.
    step(Draws());
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
    EXPECT_EQ(f.stage, STAGE_IN_PRODUCTION);
    EXPECT_EQ(f.shootStartWeek, INDEX_NONE);
    EXPECT_EQ(f.weeksInProduction, 0);

    // Shooting: weights set in the first week, no problem ever drawn (no draw
    // at all), plannedWeeks counted from the first week.
    const int32_t firstWeek = AbsoluteWeek() + 1;
    for (int32_t i = 0; i < f.plannedWeeks; ++i) {
        step(Draws());
        ASSERT_EQ(RANDOM_SCRIPT_LEFT(), 1) << i;
        EXPECT_EQ(f.stage, STAGE_IN_PRODUCTION);
        EXPECT_EQ(f.shootStartWeek, firstWeek);
        EXPECT_EQ(f.weeksInProduction, i + 1);
        EXPECT_EQ(f.problems[0], INDEX_NONE);
        EXPECT_EQ(f.problemHistoryCount, 0);
        EXPECT_EQ(f.weeksShot, 0.0f);
        EXPECT_EQ(f.weeksInPreProduction, 0);
        if (i == 0) {
            int32_t weights[PROBLEM_WEIGHT_SLOTS];
            // The copy has to be taken before SET_PROBLEM_WEIGHTS writes the film's weights again.
            // Equal bytes show that the first shooting week had set them by the same rule.
            std::memcpy(weights, f.problemWeights, sizeof(weights));
            SET_PROBLEM_WEIGHTS(film);
            EXPECT_EQ(std::memcmp(weights, f.problemWeights, sizeof(weights)), 0);
        }
    }
    // The last week: post-production, the leads' skill chances, crew freed.
    step(Draws().Add(1, 3).Add(1, 3));
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
    EXPECT_EQ(f.stage, STAGE_IN_POST_PRODUCTION);
    EXPECT_EQ(f.weeksInProduction, f.plannedWeeks + 1);
    EXPECT_EQ(f.problems[0], INDEX_NONE);
    for (int32_t p : {kDops + 1, kActors + 1, kActresses + 2}) {
        EXPECT_EQ(g_people[p].status, STATUS_FREE) << p;
    }
    EXPECT_EQ(f.dop, kDops + 1);

    // Editor, composer, then the departments at the grade, each raised on a 0.
    step(Draws());
    EXPECT_EQ(f.editor, kEditors + 1);
    EXPECT_EQ(f.outgoingsThisWeek[COST_POST_PRODUCTION], g_people[kEditors + 1].fee);
    step(Draws());
    EXPECT_EQ(f.composer, kComposers + 1);
    EXPECT_EQ(f.outgoingsThisWeek[COST_POST_PRODUCTION], g_people[kComposers + 1].fee);
    // Sound, sound effects, CGI and special effects draw in this order. Grade B is 2, so the draws
    // 0, 1, 0, 2 give levels 3, 2, 3, 2.
    step(Draws().Add(0, 3).Add(1, 3).Add(0, 3).Add(2, 3));
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
    EXPECT_EQ(f.soundLevel, 3);
    EXPECT_EQ(f.soundFxLevel, 2);
    EXPECT_EQ(f.cgiLevel, 3);
    EXPECT_EQ(f.specialFxLevel, 2);
    // The four departments are paid at the film's grade, including the two whose level was raised
    // by luck.
    EXPECT_EQ(f.outgoingsThisWeek[COST_POST_PRODUCTION],
              SOUND_UNIT_COST(film, GRADE_B) + SOUND_FX_COST(film, GRADE_B) +
                  CGI_COST(film, GRADE_B) + SPECIAL_FX_COST(film, GRADE_B));

    // Post-production weeks until all six parts have begun; the last one
    // sells books and toys, frees the director, editor and composer (three
    // skill chances) and releases the film.
    f.totalOutgoings = 45000000;  // as the box office has posted the costs
    int32_t postWeeks = 0;
    while (f.stage == STAGE_IN_POST_PRODUCTION && postWeeks < 40) {
        // Three draws are offered every week, but only the releasing week may take them: the count
        // stays at 4 until then and drops to 1 with the release.
        step(Draws().Repeat(3, 1, 3));
        ++postWeeks;
        EXPECT_EQ(RANDOM_SCRIPT_LEFT(), f.stage == STAGE_ON_RELEASE ? 1 : 4);
    }
    ASSERT_EQ(f.stage, STAGE_ON_RELEASE);
    for (int32_t part = 0; part < POST_PART_COUNT; ++part) {
        EXPECT_GE(POST_PART_LEVEL(film, part), 1) << part;
        EXPECT_NE(f.postStarted[part], INDEX_NONE) << part;
    }
    EXPECT_EQ(f.rightsDeals[0], 45000);  // books: 1,000 per million spent
    EXPECT_EQ(f.rightsDeals[1], 0);      // toys: no Action
    EXPECT_EQ(f.rightsDeals[2], INDEX_NONE);
    EXPECT_EQ(f.incomeThisWeek[INCOME_RIGHTS], 45000);
    EXPECT_EQ(g_newsTypes[0], NEWS_ON_RELEASE);
    for (int32_t p : {kDirectors + 1, kEditors + 1, kComposers + 1}) {
        EXPECT_EQ(g_people[p].status, STATUS_FREE) << p;
    }
    // Set by hand after the releasing step, so that the next call of step() lands exactly in
    // release week 1.
    f.releaseStartWeek = AbsoluteWeek();  // the box office meets the release

    // Release week 1: budget class, marketing, no screens yet.
    step(Draws());
    EXPECT_EQ(f.releaseSpend, 45000000);
    EXPECT_EQ(f.releaseClass, 1);
    EXPECT_EQ(f.usMarketing, 10000000);
    EXPECT_EQ(f.usDeal, 0);
    EXPECT_EQ(f.usScreens, 0);
    EXPECT_EQ(f.intScreens, 0);
    // Week 2: the US opens.
    step(Draws().Add(0, 1));
    // The second argument counts weeks from the market's opening, starting at 0, and the third is
    // 1 for the US and 0 abroad.
    EXPECT_EQ(f.usScreens, SCREENS_FOR_WEEK(film, 0, 1, 0));
    EXPECT_EQ(f.usScreensPeak, f.usScreens);

    // From planning to the second release week, costs and rights were booked only in the film's
    // weekly amounts; the steps must leave the company's cash alone.
    EXPECT_EQ(g_companies[kCompany].cash, cash);
}

// Grade A is already the highest level, so a draw of 0 cannot raise it. The draw must still be
// taken, otherwise the four draws would not be used up and later results would shift.
TEST_F(Rivals, DepartmentsDrawForEachLevelEvenAtTheTop) {
    const int32_t film = FilmReadyForDepartments(GRADE_A);
    FilmRecord& f = g_films[film];
    Draws().Add(0, 3).Add(0, 3).Add(1, 3).Add(0, 3).Set();
    STEP_RIVAL_FILM(film);
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
    for (int32_t level : {f.soundLevel, f.soundFxLevel, f.cgiLevel, f.specialFxLevel}) {
        EXPECT_EQ(level, 3);
    }
    EXPECT_EQ(f.outgoingsThisWeek[COST_POST_PRODUCTION],
              SOUND_UNIT_COST(film, GRADE_A) + SOUND_FX_COST(film, GRADE_A) +
                  CGI_COST(film, GRADE_A) + SPECIAL_FX_COST(film, GRADE_A));
    EXPECT_EQ(f.stage, STAGE_IN_POST_PRODUCTION);
}

// A grade outside the table (a foreign save) must not leave the departments
// at 999, which reads as "not set": the film would never leave post-production.
TEST_F(Rivals, DepartmentsOfAFilmWithoutAGradeStartAtTheLowest) {
    // With no draw of 0 nothing is raised, so the levels show the starting grade itself, which
    // must be the lowest.
    const int32_t film = FilmReadyForDepartments(GRADE_A);
    FilmRecord& f = g_films[film];
    f.grade = INDEX_NONE;
    Draws().Add(1, 3).Add(1, 3).Add(1, 3).Add(1, 3).Set();
    STEP_RIVAL_FILM(film);
    for (int32_t level : {f.soundLevel, f.soundFxLevel, f.cgiLevel, f.specialFxLevel}) {
        EXPECT_EQ(level, GRADE_Z);
    }
}

// --- Release weeks ----------------------------------------------------------

TEST_F(Rivals, ReleaseWeeksOpenAndCloseEachMarket) {
    const int32_t film = MakeFilm(kCompany, GRADE_Z);
    FilmRecord& f = ReleasedFilm(film, 0);
    f.totalOutgoings = 30000000;   // release class 1
    f.totalIncome = 80000000;      // video class 1
    // Takings far above the minimum per screen, so that the weekly cut for poor business does not
    // disturb the screen counts checked here.
    f.usGrossThisWeek = 2000000000;
    f.intGrossThisWeek = 2000000000;
    f.videoUnitsSold = 0;
    int32_t rights[3] = {};
    for (int32_t k = 1; k <= 60; ++k) {
        SCOPED_TRACE(testing::Message() << "k " << k);
        NextWeek();
        ClearWeek(f);
        // The offers are read before the step, because the step accepts them and the expected
        // amounts must come from the film as it then stood.
        if (k == 28) {
            for (int32_t i = 0; i < 3; ++i) {
                rights[i] = RIGHTS_OFFER(film, RIGHTS_GAMES + i);
            }
        }
        // Sales are pushed past the stock in weeks 40, 41 and 54. The first two must bring a new
        // order; by week 54 the time for reordering is over and the order must stay 0.
        if (k == 40) {
            f.videoUnitsSold = f.videoStock + 1000;
        }
        if (k == 41 || k == 54) {
            f.videoUnitsSold = f.videoStock + 5;
        }
        const int32_t stockBefore = f.videoStock;
        // More values than a week needs. The number of draws changes with the week, so it is not
        // checked in this test.
        std::vector<int32_t> zeros(20, 0);  // every randomised draw gives 0
        SET_RANDOM_SCRIPT(zeros.data(), static_cast<int32_t>(zeros.size()));
        STEP_RIVAL_FILM(film);

        ASSERT_EQ(f.releaseClass, 1);
        // Each market counts from its own opening: US week 2 and abroad week 4 both ask for week 0
        // of the screens curve.
        const int32_t us = k >= 2 && k <= 32 ? SCREENS_FOR_WEEK(film, k - 2, 1, 0) : 0;
        const int32_t abroad = k >= 4 && k <= 30 ? SCREENS_FOR_WEEK(film, k - 4, 0, 0) : 0;
        EXPECT_EQ(f.usScreens, us);
        EXPECT_EQ(f.intScreens, abroad);
        EXPECT_EQ(f.usMarketing, 10000000);
        EXPECT_EQ(f.intMarketing, k >= 3 ? 10000000 : 0);
        EXPECT_EQ(f.tvSold, k >= 10 ? 1 : INDEX_NONE);
        int32_t rightsIncome = 0;
        if (k == 10) {
            rightsIncome += f.tvPrice;
            EXPECT_GT(f.tvPrice, 0);
        }
        if (k == 28) {
            for (int32_t i = 0; i < 3; ++i) {
                EXPECT_EQ(f.rightsDeals[2 + i], rights[i]);
                rightsIncome += rights[i];
            }
        }
        EXPECT_EQ(f.incomeThisWeek[INCOME_RIGHTS], rightsIncome);
        int32_t order = 0;
        if (k == 28) {
            order = 2500 * 1000;
            EXPECT_EQ(f.videoOrderWeek, AbsoluteWeek());
            EXPECT_EQ(f.videoMarketing, 10000000);
        } else if (k == 40) {
            // An order fills the stock up to twice the units sold. With 2,500,000 in stock and
            // 2,501,000 sold it is 5,002,000 - 2,500,000 = 2,502,000.
            order = 2 * (stockBefore + 1000) - stockBefore;
        } else if (k == 41) {
            order = 2 * (stockBefore + 5) - stockBefore;
        }
        EXPECT_EQ(f.videoOrder, order);
        EXPECT_EQ(f.videoStock, stockBefore + order);
    }
    // The peak must still be the opening week's count after the run has ended and the screens have
    // gone back to 0.
    EXPECT_EQ(f.usScreensPeak, SCREENS_FOR_WEEK(film, 0, 1, 0));
    EXPECT_EQ(f.intScreensPeak, SCREENS_FOR_WEEK(film, 0, 0, 0));
}

// The gross is given per screen because the screen count is known only once the film's curve has
// been asked; extra then moves it by one to just under the limit.
struct TrimCase {
    const char* name;
    int32_t k;
    bool us;
    int32_t grossPerScreen;  // the week's gross as screens x this, plus extra
    int32_t extra;
    bool trimmed;
};

// The limit is 1,000 a screen in the US from week 7 and 750 abroad from week 9, and the week
// before each keeps its screens even with no takings.
TEST_F(Rivals, ScreensFollowTheTakingsFromWeekSevenAndNine) {
    const TrimCase cases[] = {
        {"US week 6 keeps its screens", 6, true, 0, 0, false},
        {"US week 7 below 1,000 a screen", 7, true, 1000, -1, true},
        {"US week 7 at 1,000 a screen", 7, true, 1000, 0, false},
        {"US week 7, a loss", 7, true, 0, -5000, true},
        {"abroad week 8 keeps its screens", 8, false, 0, 0, false},
        {"abroad week 9 below 750 a screen", 9, false, 750, -1, true},
        {"abroad week 9 at 750 a screen", 9, false, 750, 0, false},
    };
    const int32_t film = MakeFilm(kCompany, GRADE_Z);
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.name);
        FilmRecord& f = ReleasedFilm(film, c.k);
        // Set by hand, because these films start in a later week and skip the first release week,
        // which would have worked out the class.
        f.releaseClass = 0;
        const int32_t screens =
            c.us ? SCREENS_FOR_WEEK(film, c.k - 2, 1, 0) : SCREENS_FOR_WEEK(film, c.k - 4, 0, 0);
        const int32_t gross = screens * c.grossPerScreen + c.extra;
        // The other market gets takings far above its limit, so only the market under test can
        // lose screens.
        f.usGrossThisWeek = c.us ? gross : 2000000000;
        f.intGrossThisWeek = c.us ? 2000000000 : gross;
        std::vector<int32_t> zeros(20, 0);
        SET_RANDOM_SCRIPT(zeros.data(), static_cast<int32_t>(zeros.size()));
        STEP_RIVAL_FILM(film);
        // A trimmed film keeps one screen per 1,000 taken in both markets, although abroad the
        // limit is 750. With 400 screens abroad, takings of 299,999 are under 300,000 and leave
        // 299 screens. A loss leaves none.
        const int32_t expected = c.trimmed ? (gross > 0 ? gross / 1000 : 0) : screens;
        EXPECT_EQ(c.us ? f.usScreens : f.intScreens, expected);
    }
}

TEST_F(Rivals, VideoOrderByVideoClass) {
    struct VideoCase {
        int32_t totalIncome;
        int32_t draw;
        int32_t n;
        int32_t order;
        int32_t marketing;
    };
    // Income selects the base order, the size of the draw and the marketing. Each point drawn adds
    // 10,000 units in the two highest classes and 1,000 in the others: 42 of 100 gives 5,420,000,
    // and 7 of 10 in the third class gives 1,007,000.
    const VideoCase cases[] = {
        {100000000, 42, 100, 5000000 + 420000, 20000000},
        {70000000, 7, 10, 2500000 + 70000, 10000000},
        {30000000, 7, 10, 1000000 + 7000, 5000000},
        {10000000, 3, 10, 500000 + 3000, 1000000},
        {9999999, 9, 10, 100000 + 9000, 100000},
    };
    const int32_t film = MakeFilm(kCompany, GRADE_Z);
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(c.totalIncome);
        FilmRecord& f = ReleasedFilm(film, 28);
        f.releaseClass = 0;  // wide enough that both screens counts draw
        f.totalIncome = c.totalIncome;
        // A stock that is not zero shows that the order is added to it and does not replace it.
        f.videoStock = 10;
        f.delayMark = 10;
        Draws d;
        d.Add(0, 10).Add(0, 10).Add(c.draw, c.n);  // the two screens draws, then the order
        d.Set();
        STEP_RIVAL_FILM(film);
        EXPECT_EQ(f.videoOrder, c.order);
        EXPECT_EQ(f.videoStock, 10 + c.order);
        EXPECT_EQ(f.videoMarketing, c.marketing);
        EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);
    }
    // A delayed film markets with 5,000,000 more.
    FilmRecord& f = ReleasedFilm(film, 28);
    f.totalIncome = 0;
    f.delayMark = 900;
    // No new script is installed, so the units ordered are left unchecked; the marketing follows
    // from income and delay alone.
    STEP_RIVAL_FILM(film);
    EXPECT_EQ(f.videoMarketing, 100000 + 5000000);
}

// The number of fixes rises with the grade: 0, 1, 3 and 5 from Z to A. It is read from the release
// costs, as the booked amount divided by the price of one fix.
TEST_F(Rivals, CriticsFixesInTheFirstReleaseWeekByGrade) {
    // The cost of one fix, measured on a film of its own.
    const int32_t scratch = MakeFilm(kCompany, GRADE_A);
    APPLY_RIVAL_REVIEW_FIX(scratch);
    const int32_t fixCost = g_films[scratch].outgoingsThisWeek[COST_RELEASE];
    // With a price of 0 every product below would be 0 and the number of fixes could not be told.
    ASSERT_GT(fixCost, 0);

    // A film with nothing going for it stays below every threshold.
    const int32_t fixes[4] = {0, 1, 3, 5};
    for (int32_t grade = GRADE_Z; grade <= GRADE_A; ++grade) {
        SCOPED_TRACE(grade);
        const int32_t film = MakeFilm(kCompany, grade);
        FilmRecord& f = ReleasedFilm(film, 1);
        // The score is checked before and after the step: only a film that stays below the
        // threshold throughout needs the full number of fixes.
        ASSERT_LT(SCORE_CRITICS(film, 0), 75);
        STEP_RIVAL_FILM(film);
        EXPECT_EQ(f.outgoingsThisWeek[COST_RELEASE], fixes[grade] * fixCost);
        EXPECT_LT(SCORE_CRITICS(film, 0), 75);
    }
}

// Spending up to the release selects the class, and the class the marketing and the US deal, which
// is 1 only in the highest class.
TEST_F(Rivals, FirstReleaseWeekMarketingAndDeal) {
    struct OpenCase {
        int32_t spend;
        int32_t delayMark;
        int32_t releaseClass;
        int32_t marketing;
        int32_t usDeal;
    };
    // Rows sit on the lower edge of a class or one below it: 70,000,000 is class 0 and 69,999,999
    // class 1. A delay mark of 900 adds 5,000,000 to the marketing, here 100,000 + 5,000,000,
    // while 899 adds nothing.
    const OpenCase cases[] = {
        {70000000, 0, 0, 20000000, 1},   {69999999, 0, 1, 10000000, 0},
        {5000000, 0, 2, 5000000, 0},     {1000000, 0, 3, 1000000, 0},
        {999999, 0, 4, 100000, 0},       {999999, 899, 4, 100000, 0},
        {999999, 900, 4, 5100000, 0},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.spend);
        const int32_t film = MakeFilm(kCompany, GRADE_Z);
        FilmRecord& f = ReleasedFilm(film, 1);
        f.totalOutgoings = c.spend;
        f.delayMark = c.delayMark;
        STEP_RIVAL_FILM(film);
        EXPECT_EQ(f.releaseSpend, c.spend);
        EXPECT_EQ(f.releaseClass, c.releaseClass);
        EXPECT_EQ(f.usMarketing, c.marketing);
        EXPECT_EQ(f.usDeal, c.usDeal);
    }
}

// --- Whole passes -----------------------------------------------------------

TEST_F(Rivals, WaitingForAFreePersonHoldsTheFilmAtItsStep) {
    const int32_t film = MakeFilm();
    for (int32_t p = kWriters; p < kWriters + PEOPLE_PER_PROFESSION; ++p) {
        Misfit(p);
    }
    for (int32_t week = 0; week < 3; ++week) {
        STEP_RIVAL_FILM(film);
        EXPECT_EQ(g_films[film].screenwriter, INDEX_NONE);
        EXPECT_EQ(g_films[film].director, INDEX_NONE);  // the writer's step takes the week
    }
    // Makes one writer fit again. The next step must find him, which shows that the search starts
    // afresh every time.
    g_people[kWriters + 9].genreSkills[GENRE_ACTION] = 0;
    STEP_RIVAL_FILM(film);
    EXPECT_EQ(g_films[film].screenwriter, kWriters + 9);
}

// A long run on a fixed seed with no script, which checks rules that must hold whatever is drawn:
// rivals have no production problems, costs do not touch cash, and no film belongs to the player.
TEST_F(Rivals, AYearOfWeeksWithoutThePlayer) {
    std::ofstream("studio.txt", std::ios::binary)
        << "Player\r\nOne\r\nTwo\r\nThree\r\nFour\r\nFive\r\nSix\r\nSeven\r\n";
    SEED_RANDOM(2024);
    RESET_GAME_STATE();
    // Taken after the reset, which sets up the companies, and before the first pass.
    int64_t cash[COMPANY_COUNT];
    for (int32_t c = 0; c < COMPANY_COUNT; ++c) {
        cash[c] = g_companies[c].cash;
    }
    g_year = 1;
    g_week = 0;
    RUN_RIVAL_COMPANIES();
    // Remembers which releases have been met, so that each start week is set once. Setting it
    // again every week would hold the film in its first release week.
    std::vector<bool> met(FILM_COUNT, false);
    for (int32_t week = 0; week < WEEKS_PER_YEAR; ++week) {
        NextWeek();
        RUN_RIVAL_COMPANIES();
        // What the box office does for the rules here: it meets each release.
        for (int32_t film = 0; film < FILM_COUNT; ++film) {
            if (g_films[film].stage == STAGE_ON_RELEASE && !met[film]) {
                g_films[film].releaseStartWeek = AbsoluteWeek();
                met[film] = true;
            }
        }
    }
    int32_t released = 0;
    int32_t showing = 0;
    for (const FilmRecord& f : g_films) {
        if (f.stage == STAGE_NONE) {
            continue;
        }
        EXPECT_NE(f.owner, 0);
        EXPECT_EQ(f.problems[0], INDEX_NONE);
        EXPECT_EQ(f.problemHistoryCount, 0);
        EXPECT_EQ(f.weeksShot, 0.0f);
        if (f.stage >= STAGE_IN_PRE_PRODUCTION) {
            EXPECT_NE(f.screenwriter, INDEX_NONE);
            EXPECT_NE(f.director, INDEX_NONE);
        }
        if (f.stage == STAGE_IN_PRODUCTION) {
            // Leads must be tied up while the film is shooting. They are freed when it ends, so
            // only this stage can be checked.
            EXPECT_EQ(g_people[f.leadActor].status, STATUS_HIRED);
            EXPECT_EQ(g_people[f.leadActress].status, STATUS_HIRED);
        }
        released += f.stage == STAGE_ON_RELEASE ? 1 : 0;
        showing += f.usScreensPeak > 0 ? 1 : 0;
    }
    // Make sure the year really produced releases and films on screens; without any, the checks in
    // the loop above would prove little.
    EXPECT_GT(released, 0);
    EXPECT_GT(showing, 0);
    // Includes company 0, so the player's cash must be untouched by the rivals' weeks as well.
    for (int32_t c = 0; c < COMPANY_COUNT; ++c) {
        EXPECT_EQ(g_companies[c].cash, cash[c]) << c;
    }
}

}  // namespace
