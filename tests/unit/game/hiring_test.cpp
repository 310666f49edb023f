/*
 * Checks the hiring rules of game/hiring.h by calling them on film 0 and on people in the global
 * tables. Baseline() builds a game state in which each candidate is accepted; a case changes a few
 * fields, and Run() asks the rule and compares the answer, the refusal reason and person, and the
 * fee booked. Most limits are pinned by a pair of neighbouring values, one refused and one
 * accepted. State lives in globals such as g_films, g_people and g_week, so the baseline must be
 * rebuilt before a case changes it. Later tests cover film formats, bad indices, lead offers and
 * the marker file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/hiring.h"
#include "game/tables.h"
#include "support/empty_game.h"
#include "support/test_folder.h"

namespace {

// One of each profession; none shares its two low bits with week 0, so no
// one is busy in the baseline.
constexpr int32_t kDirector = 5;
// The remainder by 4 decides the busy week. 54, 110 and 310 leave 2, so writer, actor and editor
// share the low bits of weeks 2 and 6; 5, 161, 205 and 361 leave 1, which matches weeks 1 and 49.
// An id changed here must keep its remainder, or the busy cases below test another week.
constexpr int32_t kWriter = 54;
constexpr int32_t kActor = 110;
constexpr int32_t kActress = 161;
constexpr int32_t kDop = 205;
constexpr int32_t kEditor = 310;
constexpr int32_t kComposer = 361;
// Lies below the lowest fee limit the director cases pin (1,000,000 on a Z film), so the baseline
// fee passes at each grade.
constexpr int32_t kFee = 100000;
// Run() compares the category with indices counted up from 0, so -1 matches none of them and the
// test expects no fee at all, even on acceptance.
constexpr int32_t kNoBooking = -1;
constexpr int32_t kAnyPerson = -1;

using Seven = int32_t[GENRE_COUNT];

// The cases change film 0 and the rules are asked about film 0. The reference points into the
// global table, so a change stays until the next Baseline().
FilmRecord& Film() {
    return g_films[0];
}

// Taking the array by reference keeps its length in the type, so sizeof covers the whole row and a
// braced list can be passed directly. A list that is too short is filled up with zeros.
void Levels(const Seven& levels) {
    std::memcpy(Film().genreLevels, levels, sizeof(Seven));
}

void Skills(int32_t person, const Seven& skills) {
    std::memcpy(g_people[person].genreSkills, skills, sizeof(Seven));
}

void Trait(int32_t person, int32_t trait) {
    g_people[person].trait = trait;
}

void Star(int32_t person, int32_t star) {
    g_people[person].starLevel = star;
}

// Script work on the given genres reaching exactly their planned level.
void Achieved(std::initializer_list<int32_t> genres) {
    // Reads the planned levels at the time of the call, so a case that also changes levels must
    // call Levels() first. Genres left out keep the 0 from Baseline(): genres 0 to 3 of six at
    // level 1 give 4 achieved out of 6 planned.
    for (int32_t g : genres) {
        Film().genreAchieved[g] = static_cast<float>(Film().genreLevels[g]);
    }
}

// One row of a rule's table. The change runs on a fresh baseline, so rows don't depend on each
// other's order. On acceptance the last two fields are not compared, which is why accepted rows
// simply hold 0, 0.
struct Case {
    const char* name;
    std::function<void()> change;
    int32_t accepted;
    int32_t reason;  // on refusal
    int32_t person;  // g_refusalPerson on refusal, or kAnyPerson
};

// Each test works in its own folder: the lead rules look for a marker file.
class Hiring : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture's members are built before SetUp runs, so the temporary folder already
        // exists here. The directory must be there before a test can create dat/yes.dat, because
        // opening an ofstream creates a file but not its parent directory.
        std::filesystem::create_directory("dat");
        Baseline();
    }

    // A film of grade C in its first week of pre-production with six genres
    // at level 1, and a middle-trait candidate of each profession who passes
    // every rule for it.
    static void Baseline() {
        // Must come before the assignments below. The tables also rely on it to reset what
        // Baseline() doesn't set itself: g_week, the fired marks and the awards. The editor table,
        // for example, leaves week 6 and an award behind and then expects plain acceptances.
        ClearGame();
        FilmRecord& f = Film();
        f.owner = 0;
        f.stage = STAGE_IN_PRE_PRODUCTION;
        f.weeksInPreProduction = 0;
        f.grade = GRADE_C;
        f.setting = SETTING_EPIC;
        // The level sum L is 6. The last genre stays at 0 so that cases can give a person skill in
        // a genre the film lacks and see whether a rule counts it.
        Levels({1, 1, 1, 1, 1, 1, 0});
        std::memset(f.genreAchieved, 0, sizeof(f.genreAchieved));
        std::memset(f.outgoingsThisWeek, 0, sizeof(f.outgoingsThisWeek));
        f.director = kDirector;
        f.screenwriter = kWriter;
        f.dop = kDop;
        // With no leads named and both counts at 0, the co-star rule has nobody to look at. Cases
        // that need a co-star set the index and the count.
        f.leadActor = INDEX_NONE;
        f.actorCount = 0;
        f.leadActress = INDEX_NONE;
        f.actressCount = 0;
        f.badPublicity = 0;
        for (int32_t p : {kDirector, kWriter, kActor, kActress, kDop, kEditor, kComposer}) {
            PersonRecord& r = g_people[p];
            // 5 lies in the middle band. The cases treat 2 as low, 3 to 6 as middle and 7 upwards
            // as high, and many limits depend on the band of the director or of the candidate.
            r.trait = 5;
            r.starLevel = 2;
            r.fee = kFee;
            // One point in each of the film's six genres gives a skill sum of 6, equal to the
            // level sum. A label such as "D = W + 6" therefore means a director's sum of 12
            // against the writer's 6.
            Skills(p, {1, 1, 1, 1, 1, 1, 0});
            for (int32_t& s : r.settingSkills) {
                s = 1;
            }
        }
    }

    // Runs each case from the baseline: the result, the reason and person of
    // a refusal, the fee in the category on acceptance and nothing booked on a
    // refusal; an acceptance leaves the last refusal reason alone.
    static void Run(const std::function<int32_t(int32_t, int32_t)>& rule, int32_t person,
                    int32_t category, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Baseline();
            c.change();
            // A value no expected refusal uses, so an acceptance that still wrote a reason is
            // caught. It is set after the change and just before the call, so only the rule can
            // alter it.
            g_refusalReason = -1;
            EXPECT_EQ(rule(person, 0), c.accepted);
            if (c.accepted == 0) {
                EXPECT_EQ(g_refusalReason, c.reason);
                // The person named is not always the candidate. Some lead and DoP refusals come
                // from the director, so the rows state whose refusal it is.
                if (c.person != kAnyPerson) {
                    EXPECT_EQ(g_refusalPerson, c.person);
                }
            } else {
                EXPECT_EQ(g_refusalReason, -1);
            }
            // Walks through all categories, so a fee booked in the wrong one fails twice: once
            // where it is missing and once where it turns up. The fee is read after the change, so
            // cases that alter it compare with the new amount. Equality also catches a fee booked
            // twice.
            for (int32_t k = 0; k < COST_CATEGORY_COUNT; ++k) {
                const bool booked = c.accepted == 1 && k == category;
                EXPECT_EQ(Film().outgoingsThisWeek[k], booked ? g_people[person].fee : 0) << k;
            }
        }
    }

    TempFolder folder_{"hiring"};
};

TEST_F(Hiring, SkillSumsCountOnlyTheFilmsGenres) {
    // Genres 0, 2 and 5 are in the film. The actor's skills there are 4 + 1 + 2 = 7, while the 5s
    // in the other genres are ignored. The levels add up to 3 + 2 + 1 = 6, and the largest
    // possible sum is 3 genres times 5, or 15.
    Levels({3, 0, 2, 0, 0, 1, 0});
    Skills(kActor, {4, 5, 1, 5, 5, 2, 5});
    EXPECT_EQ(SUM_SKILLS_IN_FILM_GENRES(0, kActor), 7);
    EXPECT_EQ(SUM_FILM_GENRE_LEVELS(0), 6);
    EXPECT_EQ(MAX_SKILL_SUM_FOR_FILM(0), 15);
    // Nobody (an empty crew field) has no skills.
    EXPECT_EQ(SUM_SKILLS_IN_FILM_GENRES(0, INDEX_NONE), 0);
}

TEST_F(Hiring, DirectorRefusals) {
    // In the labels below D is the director's skill sum in the film's genres, W the
    // screenwriter's, and L the sum of the film's levels. All three are 6 in the baseline. These
    // helpers are captured by copy, so each stored case keeps its own.
    auto writer = [](const Seven& s) { Skills(kWriter, s); };
    auto director = [](const Seven& s) { Skills(kDirector, s); };
    Run(ASK_DIRECTOR, kDirector, COST_DEVELOPMENT,
        {
            {"baseline", [] {}, 1, 0, 0},
            {"grudge", [] { g_people[kDirector].fired = 1; }, 0, REFUSE_DIRECTOR_GRUDGE, kDirector},
            {"fired mark 2 is no grudge", [] { g_people[kDirector].fired = 2; }, 1, 0, 0},
            {"grudge before busy",
             [] {
                 // Both refusals apply here, and the reason shows that the grudge is tested first.
                 // Swapping the two tests in the rule would change the reason but not the answer.
                 g_people[kDirector].fired = 1;
                 g_week = 1;
             },
             0, REFUSE_DIRECTOR_GRUDGE, kDirector},
            {"no screenwriter", [] { Film().screenwriter = INDEX_NONE; }, 0,
             REFUSE_DIRECTOR_NO_SCREENWRITER, kDirector},
            {"busy in week 1", [] { g_week = 1; }, 0, REFUSE_DIRECTOR_BUSY_THIS_WEEK, kDirector},
            {"busy in week 49", [] { g_week = 49; }, 0, REFUSE_DIRECTOR_BUSY_THIS_WEEK, kDirector},
            {"free in week 2", [] { g_week = 2; }, 1, 0, 0},
            {"Z fee 1,000,000",
             [] {
                 // The fee limits refuse at the limit itself: 1,000,000 is too much for a Z film
                 // and 999,999 is not. C and B follow the same pattern at 2,000,000 and 4,000,000.
                 Film().grade = GRADE_Z;
                 g_people[kDirector].fee = 1000000;
             },
             0, REFUSE_DIRECTOR_FEE_OVER_Z, kDirector},
            {"Z fee 999,999",
             [] {
                 Film().grade = GRADE_Z;
                 g_people[kDirector].fee = 999999;
             },
             1, 0, 0},
            {"C fee 2,000,000", [] { g_people[kDirector].fee = 2000000; }, 0,
             REFUSE_DIRECTOR_FEE_OVER_C, kDirector},
            {"C fee 1,999,999", [] { g_people[kDirector].fee = 1999999; }, 1, 0, 0},
            {"B fee 4,000,000",
             [] {
                 Film().grade = GRADE_B;
                 g_people[kDirector].fee = 4000000;
             },
             0, REFUSE_DIRECTOR_FEE_OVER_B, kDirector},
            {"B fee 3,999,999",
             [] {
                 Film().grade = GRADE_B;
                 g_people[kDirector].fee = 3999999;
             },
             1, 0, 0},
            {"A has no fee limit",
             [] {
                 Film().grade = GRADE_A;
                 g_people[kDirector].fee = 50000000;
             },
             1, 0, 0},
            {"low director, low writer",
             [] {
                 // Both have to be low. The next two rows raise one of them at a time, to 3 for
                 // the writer and 5 for the director, and either is enough for acceptance.
                 Trait(kDirector, 2);
                 Trait(kWriter, 2);
             },
             0, REFUSE_DIRECTOR_UNKNOWN_TEAM, kDirector},
            {"low director, writer trait 3", [] { Trait(kDirector, 2); }, 1, 0, 0},
            {"middle director, low writer", [] { Trait(kWriter, 2); }, 1, 0, 0},
            {"low director, script grade C",
             [] {
                 // Four of six genres at their planned level make a grade C script, which a
                 // low-trait director refuses even on a C film. With all six achieved the script
                 // counts as A and the same director accepts.
                 Trait(kDirector, 2);
                 Achieved({0, 1, 2, 3});
             },
             0, REFUSE_DIRECTOR_WEAK_SCRIPT, kDirector},
            {"low director, script grade A",
             [] {
                 Trait(kDirector, 2);
                 Achieved({0, 1, 2, 3, 4, 5});
             },
             1, 0, 0},
            {"middle director, script C on a B film",
             [] {
                 // A middle-trait director measures the script against the film: a C script is too
                 // weak for a B film but good enough for a C film, as the next row shows. A script
                 // with nothing achieved isn't judged at all.
                 Film().grade = GRADE_B;
                 Achieved({0, 1, 2, 3});
             },
             0, REFUSE_DIRECTOR_WEAK_SCRIPT, kDirector},
            {"middle director, script C on a C film", [] { Achieved({0, 1, 2, 3}); }, 1, 0, 0},
            {"middle director, weak script not begun", [] { Film().grade = GRADE_B; }, 1, 0, 0},
            {"high director ignores the script",
             [] {
                 // One genre of six achieved on an A film would be the weakest script in this
                 // table, yet a director of trait 7 accepts it.
                 Trait(kDirector, 7);
                 Film().grade = GRADE_A;
                 Achieved({0});
             },
             1, 0, 0},
            {"D = W + 4 once the script has begun",
             [director] {
                 // D is 10 against W = 6. The script is fully achieved so that its quality can't
                 // be the reason, which leaves the gap of 4. Before any script work the same gap
                 // is accepted, and the limit for this director is then 5.
                 director({5, 5, 0, 0, 0, 0, 0});
                 Achieved({0, 1, 2, 3, 4, 5});
             },
             0, REFUSE_DIRECTOR_WEAK_WRITER, kDirector},
            {"D = W + 4 begun in a genre the film lacks",
             [director] {
                 // Trait 7 keeps the script's quality out of the case. Work in a genre that is not
                 // among the film's six still counts as having begun the script, so the begun test
                 // looks at more than the film's own genres.
                 Trait(kDirector, 7);
                 director({5, 5, 0, 0, 0, 0, 0});
                 Film().genreAchieved[GENRE_SCI_FI] = 1.0f;
             },
             0, REFUSE_DIRECTOR_WEAK_WRITER, kDirector},
            {"D = W + 4 before the script", [director] { director({5, 5, 0, 0, 0, 0, 0}); }, 1, 0,
             0},
            {"middle: D = W + 5", [director] { director({5, 5, 1, 0, 0, 0, 0}); }, 1, 0, 0},
            {"middle: D = W + 6", [director] { director({5, 5, 2, 0, 0, 0, 0}); }, 0,
             REFUSE_DIRECTOR_OUTCLASSES_WRITER, kDirector},
            {"trait 6: D = W + 6",
             [director] {
                 // Trait 6 is still the top of the middle band: a gap of 6 is refused just as at
                 // trait 5. At trait 7 the limit rises to 15.
                 Trait(kDirector, 6);
                 director({5, 5, 2, 0, 0, 0, 0});
             },
             0, REFUSE_DIRECTOR_OUTCLASSES_WRITER, kDirector},
            {"middle: D = L + 6",
             [director, writer] {
                 // D is 5 + 5 + 2 = 12 and L is 6. The writer is raised to 30 so that the writer
                 // comparison can't refuse first and the one against the film's levels decides.
                 director({5, 5, 2, 0, 0, 0, 0});
                 writer({5, 5, 5, 5, 5, 5, 0});
             },
             0, REFUSE_DIRECTOR_OUTCLASSES_FILM, kDirector},
            {"middle: D = L + 5",
             [director, writer] {
                 director({5, 5, 1, 0, 0, 0, 0});
                 writer({5, 5, 5, 5, 5, 5, 0});
             },
             1, 0, 0},
            {"high: D = W + 15 = L + 10",
             [director, writer] {
                 // Sits on both limits for a high-trait director at once: D is 16, W is 1 and L is
                 // 6, so the gaps are 15 and 10. The two rows after it exceed one limit each.
                 Trait(kDirector, 7);
                 director({5, 5, 5, 1, 0, 0, 0});
                 writer({1, 0, 0, 0, 0, 0, 0});
             },
             1, 0, 0},
            {"high: D = W + 16",
             [director, writer] {
                 Trait(kDirector, 7);
                 director({5, 5, 5, 1, 0, 0, 0});
                 writer({0, 0, 0, 0, 0, 0, 0});
             },
             0, REFUSE_DIRECTOR_OUTCLASSES_WRITER, kDirector},
            {"high: D = L + 11",
             [director, writer] {
                 // D is 17, which is 11 above L = 6. The writer's 30 again rules out the
                 // comparison with the writer.
                 Trait(kDirector, 7);
                 director({5, 5, 5, 2, 0, 0, 0});
                 writer({5, 5, 5, 5, 5, 5, 0});
             },
             0, REFUSE_DIRECTOR_OUTCLASSES_FILM, kDirector},
        });
}

TEST_F(Hiring, ScreenwriterAlwaysAccepts) {
    Run(ASK_SCREENWRITER, kWriter, COST_DEVELOPMENT,
        {
            {"baseline", [] {}, 1, 0, 0},
            {"grudge and busy",
             [] {
                 // 54 and 2 have the same two low bits, so a role with the busy test would refuse
                 // in this week, and the fired mark would be a grudge for a director or a lead.
                 // The screenwriter's fee is still booked.
                 g_people[kWriter].fired = 1;
                 g_week = 2;
             },
             1, 0, 0},
            {"after pre-production", [] { Film().stage = STAGE_IN_POST_PRODUCTION; }, 1, 0, 0},
        });
}

TEST_F(Hiring, LeadActorRefusals) {
    auto actor = [](const Seven& s) { Skills(kActor, s); };
    // Sets up a star 4 actor beside a lead actress of trait 2. Grade A and levels adding up to 10
    // are what a star 4 lead accepts elsewhere in this table, so the co-star is the only reason
    // left to refuse.
    auto lowCoStar = [] {
        Film().leadActress = kActress;
        Film().actressCount = 1;
        Trait(kActress, 2);
        Film().grade = GRADE_A;
        Levels({2, 2, 2, 2, 1, 1, 0});
        Star(kActor, 4);
    };
    // S is the candidate's skill sum in the film's genres, Dsum the director's, and L the level
    // sum. An accepted lead books no fee when asked, hence kNoBooking; the money is settled by the
    // offer functions tested further down.
    Run(ASK_ACTOR, kActor, kNoBooking,
        {
            {"baseline", [] {}, 1, 0, 0},
            {"rival film",
             [] {
                 // The fired mark would be a grudge on a film of owner 0. Here the owner differs,
                 // and the lead accepts in spite of it.
                 Film().owner = 3;
                 g_people[kActor].fired = 1;
             },
             1, 0, 0},
            {"grudge", [] { g_people[kActor].fired = 1; }, 0, REFUSE_LEAD_GRUDGE, kActor},
            {"grudge in production",
             [] {
                 g_people[kActor].fired = 1;
                 Film().stage = STAGE_IN_PRODUCTION;
             },
             0, REFUSE_LEAD_GRUDGE, kActor},
            {"fired mark 2 is no grudge", [] { g_people[kActor].fired = 2; }, 1, 0, 0},
            {"low director, low actor",
             [] {
                 Trait(kDirector, 2);
                 Trait(kActor, 2);
             },
             0, REFUSE_LEAD_UNKNOWN_TEAM, kDirector},
            {"low team in week 5",
             [] {
                 // The team refusal holds through pre-production week 5 and ends in week 6. It
                 // also applies to that stage only: the same pair is accepted in production and in
                 // development. The grudge above has no such limit and still refuses in
                 // production.
                 Trait(kDirector, 2);
                 Trait(kActor, 2);
                 Film().weeksInPreProduction = 5;
             },
             0, REFUSE_LEAD_UNKNOWN_TEAM, kDirector},
            {"low team in week 6",
             [] {
                 Trait(kDirector, 2);
                 Trait(kActor, 2);
                 Film().weeksInPreProduction = 6;
             },
             1, 0, 0},
            {"low team in production",
             [] {
                 Trait(kDirector, 2);
                 Trait(kActor, 2);
                 Film().stage = STAGE_IN_PRODUCTION;
             },
             1, 0, 0},
            {"low team in development",
             [] {
                 Trait(kDirector, 2);
                 Trait(kActor, 2);
                 Film().stage = STAGE_IN_DEVELOPMENT;
             },
             1, 0, 0},
            {"low director: L = S + star + 3",
             [actor] {
                 // S is 1 and the star level 2, so L = 6 is exactly 3 above their sum, the most a
                 // low-trait director accepts. With star 1 the gap grows to 4 and the part is too
                 // big.
                 Trait(kDirector, 2);
                 actor({1, 0, 0, 0, 0, 0, 0});
             },
             1, 0, 0},
            {"low director: L = S + star + 4",
             [actor] {
                 Trait(kDirector, 2);
                 actor({1, 0, 0, 0, 0, 0, 0});
                 Star(kActor, 1);
             },
             0, REFUSE_LEAD_PART_TOO_BIG, kDirector},
            {"middle director: L = S + star + 8",
             [] { Levels({3, 3, 3, 3, 3, 0, 0}); }, 0, REFUSE_LEAD_PART_TOO_BIG, kDirector},
            {"middle director: L = S + star + 7",
             [] {
                 // Five genres at level 3 make L = 15. The actor has skill 1 in those five, so S
                 // is 5 and no longer 6. With star 3 the gap is 15 - 8 = 7 and passes; the row
                 // above, with star 2, has a gap of 8.
                 Levels({3, 3, 3, 3, 3, 0, 0});
                 Star(kActor, 3);
             },
             1, 0, 0},
            {"high director: L = S + star + 16",
             [] {
                 // L is 24 and S is 5. Star 3 leaves a gap of 16, one over what a high-trait
                 // director accepts, and star 4 brings it down to 15.
                 Trait(kDirector, 7);
                 Levels({5, 5, 5, 5, 4, 0, 0});
                 Star(kActor, 3);
             },
             0, REFUSE_LEAD_PART_TOO_BIG, kDirector},
            {"high director: L = S + star + 15",
             [] {
                 Trait(kDirector, 7);
                 Levels({5, 5, 5, 5, 4, 0, 0});
                 Star(kActor, 4);
             },
             1, 0, 0},
            {"A film, star 3", [] { Film().grade = GRADE_A; }, 0, REFUSE_LEAD_NOT_STAR_FOR_A,
             kDirector},
            {"A film, star 4, L 10",
             [] {
                 // Levels are raised together with the star level, because a star 4 lead refuses a
                 // script whose levels add up to less than 10. Without this the case would fail on
                 // the script and say nothing about the grade.
                 Film().grade = GRADE_A;
                 Star(kActor, 4);
                 Levels({2, 2, 2, 2, 1, 1, 0});
             },
             1, 0, 0},
            {"B film, star 2", [] { Film().grade = GRADE_B; }, 0, REFUSE_LEAD_NOT_STAR_FOR_B,
             kDirector},
            {"B film, star 3",
             [] {
                 Film().grade = GRADE_B;
                 Star(kActor, 3);
             },
             1, 0, 0},
            {"no skill in the film's genres", [actor] { actor({0, 0, 0, 0, 0, 0, 5}); }, 0,
             REFUSE_LEAD_NO_SKILL, kDirector},
            {"Z film, star 4",
             [] {
                 // From here on the refusals are the candidate's own, so the expected person
                 // changes from the director to the actor. Star 4 is too high for a Z film, while
                 // star 3 still accepts it.
                 Film().grade = GRADE_Z;
                 Star(kActor, 4);
             },
             0, REFUSE_LEAD_FILM_TOO_SMALL, kActor},
            {"Z film, star 3",
             [] {
                 Film().grade = GRADE_Z;
                 Star(kActor, 3);
             },
             1, 0, 0},
            {"C film, star 5", [] { Star(kActor, 5); }, 0, REFUSE_LEAD_FILM_TOO_SMALL, kActor},
            {"star 5, L 14",
             [] {
                 // The least level sum grows with the star level: 15 for star 5, 10 for star 4 and
                 // 5 for star 3. Here 3 + 3 + 2 + 2 + 2 + 2 is 14, one short. The grade is A so
                 // that the film itself isn't too small.
                 Film().grade = GRADE_A;
                 Star(kActor, 5);
                 Levels({3, 3, 2, 2, 2, 2, 0});
             },
             0, REFUSE_LEAD_SCRIPT_TOO_THIN, kActor},
            {"star 5, L 15",
             [] {
                 Film().grade = GRADE_A;
                 Star(kActor, 5);
                 Levels({3, 3, 3, 2, 2, 2, 0});
             },
             1, 0, 0},
            {"star 4, L 9",
             [] {
                 Film().grade = GRADE_B;
                 Star(kActor, 4);
                 Levels({2, 2, 2, 1, 1, 1, 0});
             },
             0, REFUSE_LEAD_SCRIPT_TOO_THIN, kActor},
            {"star 3, L 4",
             [] {
                 Star(kActor, 3);
                 Levels({1, 1, 1, 1, 0, 0, 0});
             },
             0, REFUSE_LEAD_SCRIPT_TOO_THIN, kActor},
            {"star 3, L 5",
             [] {
                 Star(kActor, 3);
                 Levels({1, 1, 1, 1, 1, 0, 0});
             },
             1, 0, 0},
            {"low actor: S = Dsum + 6",
             [actor] {
                 // S is 12 against the director's 6. A low-trait actor accepts a lead of up to 5
                 // points over the director and a middle-trait one up to 10, so 17 is refused and
                 // 16 accepted. At trait 7 even 30 against 6 passes.
                 Trait(kActor, 2);
                 actor({2, 2, 2, 2, 2, 2, 0});
             },
             0, REFUSE_LEAD_OUTCLASSES_DIRECTOR, kActor},
            {"low actor: S = Dsum + 5",
             [actor] {
                 Trait(kActor, 2);
                 actor({2, 2, 2, 2, 2, 1, 0});
             },
             1, 0, 0},
            {"middle actor: S = Dsum + 11", [actor] { actor({3, 3, 3, 3, 3, 2, 0}); }, 0,
             REFUSE_LEAD_OUTCLASSES_DIRECTOR, kActor},
            {"middle actor: S = Dsum + 10", [actor] { actor({3, 3, 3, 3, 2, 2, 0}); }, 1, 0, 0},
            {"high actor: S = Dsum + 24",
             [actor] {
                 Trait(kActor, 7);
                 actor({5, 5, 5, 5, 5, 5, 0});
             },
             1, 0, 0},
            {"star 4 beside a low-trait actress", lowCoStar, 0, REFUSE_LEAD_UNKNOWN_CO_STAR,
             kActor},
            {"star 3 beside a low-trait actress",
             [lowCoStar] {
                 lowCoStar();
                 // The grade goes back to C along with the star level, so that the star demand of
                 // an A film plays no part and only the co-star rule is tested. A star 3 lead
                 // doesn't mind the low-trait partner.
                 Film().grade = GRADE_C;
                 Star(kActor, 3);
             },
             1, 0, 0},
            {"star 4 beside an actress of trait 3",
             [lowCoStar] {
                 lowCoStar();
                 Trait(kActress, 3);
             },
             1, 0, 0},
            {"actress count 0",
             [lowCoStar] {
                 // The index still names the low-trait actress, but with a count of 0 she isn't
                 // treated as cast. The next row does the reverse, a count of 1 without an index,
                 // and both have to be set for a co-star to matter.
                 lowCoStar();
                 Film().actressCount = 0;
             },
             1, 0, 0},
            {"no lead actress named",
             [lowCoStar] {
                 lowCoStar();
                 Film().leadActress = INDEX_NONE;
             },
             1, 0, 0},
        });
}

TEST_F(Hiring, LeadActressIsTheSameRuleWithTheActorAsCoStar) {
    // Repeats only a few rows, chosen to show that the candidate and the co-star have changed
    // places. The numeric limits are pinned in the actor's table.
    Run(ASK_ACTRESS, kActress, kNoBooking,
        {
            {"baseline", [] {}, 1, 0, 0},
            {"grudge", [] { g_people[kActress].fired = 1; }, 0, REFUSE_LEAD_GRUDGE, kActress},
            {"low director, low actress",
             [] {
                 Trait(kDirector, 2);
                 Trait(kActress, 2);
             },
             0, REFUSE_LEAD_UNKNOWN_TEAM, kDirector},
            {"star 4 beside a low-trait actor",
             [] {
                 Film().leadActor = kActor;
                 Film().actorCount = 1;
                 Trait(kActor, 2);
                 Film().grade = GRADE_A;
                 Levels({2, 2, 2, 2, 1, 1, 0});
                 Star(kActress, 4);
             },
             0, REFUSE_LEAD_UNKNOWN_CO_STAR, kActress},
            {"a low-trait lead actress is no co-star of hers",
             [] {
                 // Puts the low-trait person into the lead actress field, the role being asked
                 // for. The actress rule looks at the lead actor for a co-star, so it finds nobody
                 // and accepts.
                 Film().leadActress = kActor;
                 Film().actressCount = 1;
                 Trait(kActor, 2);
                 Film().grade = GRADE_A;
                 Levels({2, 2, 2, 2, 1, 1, 0});
                 Star(kActress, 4);
             },
             1, 0, 0},
        });
}

// A film without a director yet: the lead and director-of-photography rules
// read nobody's trait as 0 and skills as 0.
TEST_F(Hiring, MissingDirectorCountsAsTraitZeroWithoutSkills) {
    // With skills of 0 the middle actor's limit of 10 over the director becomes a plain S of 10,
    // so 11 is refused. Trait 0 falls in the low band, which explains the other refusals here.
    // When the director is the one refusing, the person reported is the empty index.
    auto noDirector = [] { Film().director = INDEX_NONE; };
    Run(ASK_ACTOR, kActor, kNoBooking,
        {
            {"low actor", [noDirector] { noDirector(); Trait(kActor, 2); }, 0,
             REFUSE_LEAD_UNKNOWN_TEAM, INDEX_NONE},
            {"middle actor: S = 10",
             [noDirector] { noDirector(); Skills(kActor, {2, 2, 2, 2, 1, 1, 0}); }, 1, 0, 0},
            {"middle actor: S = 11",
             [noDirector] { noDirector(); Skills(kActor, {2, 2, 2, 2, 2, 1, 0}); }, 0,
             REFUSE_LEAD_OUTCLASSES_DIRECTOR, kActor},
        });
    Run(ASK_DOP, kDop, COST_CAST_CREW,
        {
            {"high DoP", [noDirector] { noDirector(); Trait(kDop, 7); }, 0,
             REFUSE_DOP_UNKNOWN_DIRECTOR, kDop},
            {"middle DoP", noDirector, 1, 0, 0},
        });
    Run(ASK_EDITOR, kEditor, COST_POST_PRODUCTION,
        {
            {"high editor", [noDirector] { noDirector(); Trait(kEditor, 7); }, 0,
             REFUSE_EDITOR_UNKNOWN_DIRECTOR, kEditor},
        });
    Run(ASK_COMPOSER, kComposer, COST_POST_PRODUCTION,
        {
            {"low composer", [noDirector] { noDirector(); Trait(kComposer, 2); }, 0,
             REFUSE_COMPOSER_UNKNOWN_TEAM, kComposer},
        });
}

TEST_F(Hiring, DopRefusals) {
    Run(ASK_DOP, kDop, COST_CAST_CREW,
        {
            {"baseline", [] {}, 1, 0, 0},
            {"high DoP, low director",
             [] {
                 // A DoP of trait 7 won't work for a low-trait director. The next rows raise the
                 // director to the middle band or lower the DoP to 6, and each change alone is
                 // enough for acceptance.
                 Trait(kDop, 7);
                 Trait(kDirector, 2);
             },
             0, REFUSE_DOP_UNKNOWN_DIRECTOR, kDop},
            {"high DoP, middle director", [] { Trait(kDop, 7); }, 1, 0, 0},
            {"DoP 6, low director",
             [] {
                 Trait(kDop, 6);
                 Trait(kDirector, 2);
             },
             1, 0, 0},
            {"level 5 on a B film",
             [] {
                 // Level 5 needs at least a B film and level 4 at least a C film; each limit has
                 // its accepted and its refused neighbour in these four rows.
                 Star(kDop, 5);
                 Film().grade = GRADE_B;
             },
             1, 0, 0},
            {"level 5 on a C film", [] { Star(kDop, 5); }, 0, REFUSE_DOP_FILM_TOO_SMALL, kDop},
            {"level 4 on a Z film",
             [] {
                 Star(kDop, 4);
                 Film().grade = GRADE_Z;
             },
             0, REFUSE_DOP_FILM_TOO_SMALL, kDop},
            {"level 4 on a C film", [] { Star(kDop, 4); }, 1, 0, 0},
            {"low director, no skill in the setting",
             [] {
                 // Only a low-trait director asks for skill in the film's setting, and the refusal
                 // is reported as the director's. The same missing skill passes under a
                 // middle-trait director further down.
                 Trait(kDirector, 2);
                 g_people[kDop].settingSkills[SETTING_EPIC] = 0;
             },
             0, REFUSE_DOP_NO_SETTING_SKILL, kDirector},
            {"low director, setting not chosen",
             [] {
                 // The DoP has skill 1 in each setting, but with none chosen there is no entry to
                 // count, so the low-trait director refuses as if the skill were missing.
                 Trait(kDirector, 2);
                 Film().setting = INDEX_NONE;
             },
             0, REFUSE_DOP_NO_SETTING_SKILL, kDirector},
            {"middle director, no skill in the setting",
             [] { g_people[kDop].settingSkills[SETTING_EPIC] = 0; }, 1, 0, 0},
            {"low director: B = level + 2",
             [] {
                 // B is the director's best single skill, not a sum: 4 against the DoP's level 2.
                 // A low-trait director accepts a gap of 1 and refuses 2. The middle-trait row
                 // below it puts the 5 in a genre the film lacks, which shows that B is taken over
                 // all genres.
                 Trait(kDirector, 2);
                 Skills(kDirector, {4, 0, 0, 0, 0, 0, 0});
             },
             0, REFUSE_DOP_DIRECTOR_OUTCLASSES, kDirector},
            {"low director: B = level + 1",
             [] {
                 Trait(kDirector, 2);
                 Skills(kDirector, {3, 0, 0, 0, 0, 0, 0});
             },
             1, 0, 0},
            {"middle director: B = level + 3, a genre the film lacks",
             [] { Skills(kDirector, {0, 0, 0, 0, 0, 0, 5}); }, 0, REFUSE_DOP_DIRECTOR_OUTCLASSES,
             kDirector},
            {"high director: B = level + 2",
             [] {
                 // The gap of 2 that a low-trait director refuses is accepted here, so the
                 // tolerance grows with the director's trait.
                 Trait(kDirector, 9);
                 Skills(kDirector, {4, 0, 0, 0, 0, 0, 0});
             },
             1, 0, 0},
            {"outclassed in pre-production week 7",
             [] {
                 // Best skill 5 against level 2 is refused up to and including week 7 and accepted
                 // from week 8. The week counter alone decides: with the counter at 7 the refusal
                 // also holds once the film is in production.
                 Skills(kDirector, {5, 0, 0, 0, 0, 0, 0});
                 Film().weeksInPreProduction = 7;
             },
             0, REFUSE_DOP_DIRECTOR_OUTCLASSES, kDirector},
            {"outclassed in week 7 of production stage too",
             [] {
                 Skills(kDirector, {5, 0, 0, 0, 0, 0, 0});
                 Film().weeksInPreProduction = 7;
                 Film().stage = STAGE_IN_PRODUCTION;
             },
             0, REFUSE_DOP_DIRECTOR_OUTCLASSES, kDirector},
            {"outclassed after pre-production week 7",
             [] {
                 Skills(kDirector, {5, 0, 0, 0, 0, 0, 0});
                 Film().weeksInPreProduction = 8;
             },
             1, 0, 0},
            {"busy in week 1", [] { g_week = 1; }, 0, REFUSE_DOP_BUSY_THIS_WEEK, kDop},
            {"outclassed before busy",
             [] {
                 // 205 is busy in week 1, so both refusals apply, and the one about the director's
                 // skill comes first. For the editor it is the busy test that goes ahead of the
                 // award rule.
                 Skills(kDirector, {5, 0, 0, 0, 0, 0, 0});
                 g_week = 1;
             },
             0, REFUSE_DOP_DIRECTOR_OUTCLASSES, kDirector},
        });
}

TEST_F(Hiring, EditorRefusals) {
    auto editor = [](const Seven& s) { Skills(kEditor, s); };
    Run(ASK_EDITOR, kEditor, COST_POST_PRODUCTION,
        {
            {"baseline", [] {}, 1, 0, 0},
            {"busy in week 2", [] { g_week = 2; }, 0, REFUSE_EDITOR_BUSY_THIS_WEEK, kEditor},
            {"busy before the award rule",
             [] {
                 // 6 and 310 share the low bits 2, so the editor is busy. An award winner would
                 // also refuse this C film, so the reason shows which test runs first.
                 g_week = 6;
                 g_people[kEditor].awardsWon = 1;
             },
             0, REFUSE_EDITOR_BUSY_THIS_WEEK, kEditor},
            {"low director, high editor",
             [] {
                 // Only an editor of the high band minds the low-trait director; the middle-trait
                 // editor in the next row accepts. The two skill sum rows after that leave out the
                 // 5 in the genre the film lacks: 4 + 4 + 3 + 1 + 1 + 1 is 14, or L + 8, and
                 // refused.
                 Trait(kDirector, 2);
                 Trait(kEditor, 7);
             },
             0, REFUSE_EDITOR_UNKNOWN_DIRECTOR, kEditor},
            {"low director, middle editor", [] { Trait(kDirector, 2); }, 1, 0, 0},
            {"S = L + 8", [editor] { editor({4, 4, 3, 1, 1, 1, 5}); }, 0,
             REFUSE_EDITOR_OUTCLASSES_FILM, kEditor},
            {"S = L + 7", [editor] { editor({4, 4, 2, 1, 1, 1, 5}); }, 1, 0, 0},
            {"three film genres without skill", [editor] { editor({1, 1, 1, 0, 0, 0, 5}); }, 0,
             REFUSE_EDITOR_NO_SKILL, kEditor},
            {"two film genres without skill", [editor] { editor({1, 1, 1, 1, 0, 0, 0}); }, 1, 0,
             0},
            {"high editor, no skill in a level-2 genre",
             [editor] {
                 // A high-trait editor needs some skill in a genre planned at level 2, but not in
                 // one at level 1, as the third row of this group shows by moving the 0 to the
                 // second genre.
                 Trait(kEditor, 7);
                 Levels({2, 1, 1, 1, 1, 1, 0});
                 editor({0, 1, 1, 1, 1, 1, 0});
             },
             0, REFUSE_EDITOR_MISSING_GENRE, kEditor},
            {"middle editor, no skill in a level-2 genre",
             [editor] {
                 Levels({2, 1, 1, 1, 1, 1, 0});
                 editor({0, 1, 1, 1, 1, 1, 0});
             },
             1, 0, 0},
            {"high editor, no skill in a level-1 genre",
             [editor] {
                 Trait(kEditor, 7);
                 Levels({2, 1, 1, 1, 1, 1, 0});
                 editor({1, 0, 1, 1, 1, 1, 0});
             },
             1, 0, 0},
            {"high editor, bad publicity 4",
             [] {
                 // Bad publicity matters to the high band only. Trait 7 refuses at 4 and accepts
                 // 3, while the middle-trait editor below accepts 9.
                 Trait(kEditor, 7);
                 Film().badPublicity = 4;
             },
             0, REFUSE_EDITOR_BAD_PUBLICITY, kEditor},
            {"high editor, bad publicity 3",
             [] {
                 Trait(kEditor, 7);
                 Film().badPublicity = 3;
             },
             1, 0, 0},
            {"middle editor, bad publicity 9", [] { Film().badPublicity = 9; }, 1, 0, 0},
            {"award winner, B film",
             [] {
                 // One award is enough to make the editor refuse a B film; an A film is accepted.
                 g_people[kEditor].awardsWon = 1;
                 Film().grade = GRADE_B;
             },
             0, REFUSE_EDITOR_AWARD_WINNER, kEditor},
            {"award winner, A film",
             [] {
                 g_people[kEditor].awardsWon = 1;
                 Film().grade = GRADE_A;
             },
             1, 0, 0},
        });
}

TEST_F(Hiring, ComposerRefusals) {
    auto composer = [](const Seven& s) { Skills(kComposer, s); };
    Run(ASK_COMPOSER, kComposer, COST_POST_PRODUCTION,
        {
            {"baseline", [] {}, 1, 0, 0},
            {"busy in week 1", [] { g_week = 1; }, 0, REFUSE_COMPOSER_BUSY_THIS_WEEK, kComposer},
            {"low director, low composer",
             [] {
                 Trait(kDirector, 2);
                 Trait(kComposer, 2);
             },
             0, REFUSE_COMPOSER_UNKNOWN_TEAM, kComposer},
            {"low director, composer 3",
             [] {
                 Trait(kDirector, 2);
                 Trait(kComposer, 3);
             },
             1, 0, 0},
            {"S = L + 8 with L 6", [composer] { composer({3, 3, 3, 3, 1, 1, 0}); }, 0,
             REFUSE_COMPOSER_OUTCLASSES_FILM, kComposer},
            {"S = L + 7 with L 6", [composer] { composer({3, 3, 3, 2, 1, 1, 0}); }, 1, 0, 0},
            {"S = L + 8 with L 7",
             [composer] {
                 // S is 15 against L = 7, the same gap of 8 that is refused at L = 6. The limit on
                 // the gap therefore applies to thin scripts only, and a level sum of 7 is already
                 // past it.
                 Levels({2, 1, 1, 1, 1, 1, 0});
                 composer({3, 3, 3, 3, 2, 1, 0});
             },
             1, 0, 0},
            {"three strong genres, skill 1",
             [composer] {
                 // Three genres at level 3 with a composer's skill of just 1 are refused. Raising
                 // one of the three to skill 2 leaves two weak ones, which is accepted.
                 Levels({3, 3, 3, 1, 1, 1, 0});
                 composer({1, 1, 1, 1, 1, 1, 0});
             },
             0, REFUSE_COMPOSER_WEAK_GENRES, kComposer},
            {"two strong genres, skill 1",
             [composer] {
                 Levels({3, 3, 3, 1, 1, 1, 0});
                 composer({1, 1, 2, 1, 1, 1, 0});
             },
             1, 0, 0},
            {"skill 4 in three light genres, one the film lacks",
             [composer] {
                 // Skill 4 stands in genre 3, planned at level 1, and in genres 5 and 6, planned
                 // at 0, so a genre outside the film counts as light too. The next row takes it
                 // away from genre 5, and two such genres are accepted.
                 Levels({2, 2, 2, 1, 1, 0, 0});
                 composer({1, 1, 1, 4, 1, 4, 4});
             },
             0, REFUSE_COMPOSER_WRONG_GENRES, kComposer},
            {"skill 4 in two light genres",
             [composer] {
                 Levels({2, 2, 2, 1, 1, 0, 0});
                 composer({1, 1, 1, 4, 1, 0, 4});
             },
             1, 0, 0},
            {"award winner, C film", [] { g_people[kComposer].awardsWon = 1; }, 0,
             REFUSE_COMPOSER_AWARD_WINNER, kComposer},
            {"award winner, B film, S = L + 1",
             [composer] {
                 // On a B film an award winner accepts only while the skill sum doesn't exceed the
                 // level sum: S = 7 against L = 6 is refused and S = 6 accepted. On an A film a
                 // sum of 8 passes, and a C film is refused even at S = L.
                 g_people[kComposer].awardsWon = 1;
                 Film().grade = GRADE_B;
                 composer({2, 1, 1, 1, 1, 1, 0});
             },
             0, REFUSE_COMPOSER_AWARD_WINNER, kComposer},
            {"award winner, B film, S = L",
             [] {
                 g_people[kComposer].awardsWon = 1;
                 Film().grade = GRADE_B;
             },
             1, 0, 0},
            {"award winner, A film",
             [composer] {
                 g_people[kComposer].awardsWon = 1;
                 Film().grade = GRADE_A;
                 composer({3, 1, 1, 1, 1, 1, 0});
             },
             1, 0, 0},
            {"high composer, bad publicity 6",
             [] {
                 // The composer's limit lies higher than the editor's: trait 7 refuses at 6 and
                 // still accepts 5. A middle-trait composer doesn't look at it.
                 Trait(kComposer, 7);
                 Film().badPublicity = 6;
             },
             0, REFUSE_COMPOSER_BAD_PUBLICITY, kComposer},
            {"high composer, bad publicity 5",
             [] {
                 Trait(kComposer, 7);
                 Film().badPublicity = 5;
             },
             1, 0, 0},
            {"middle composer, bad publicity 9", [] { Film().badPublicity = 9; }, 1, 0, 0},
        });
}

// Person 5 refuses in every week whose low two bits are 1, in the roles that
// have the test, and the roles without it never do.
TEST_F(Hiring, BusyEveryFourthWeekOnlyForTheRolesWithTheTest) {
    constexpr int32_t kFive = 5;
    for (int32_t week = 0; week < WEEKS_PER_YEAR; ++week) {
        SCOPED_TRACE(week);
        // The expected answer for the roles with the busy test: 0 in weeks 1, 5, 9 and so on, 1 in
        // the others. The same person is asked in each role, so a difference between roles can
        // only come from the rule.
        const int32_t free = week % 4 == 1 ? 0 : 1;
        Baseline();
        g_week = week;
        g_people[kFive] = g_people[kDirector];
        // An accepted ask leaves its fee in the film's outgoings, but that doesn't influence the
        // asks after it, so one baseline serves all seven calls.
        EXPECT_EQ(ASK_DIRECTOR(kFive, 0), free);
        EXPECT_EQ(ASK_DOP(kFive, 0), free);
        EXPECT_EQ(ASK_EDITOR(kFive, 0), free);
        EXPECT_EQ(ASK_COMPOSER(kFive, 0), free);
        EXPECT_EQ(ASK_ACTOR(kFive, 0), 1);
        EXPECT_EQ(ASK_ACTRESS(kFive, 0), 1);
        EXPECT_EQ(ASK_SCREENWRITER(kFive, 0), 1);
    }
}

// A rival's film takes everyone, fee booked where the rule books one, even a
// candidate every test of the rule would turn away.
TEST_F(Hiring, RivalFilmsAlwaysAccept) {
    struct Rule {
        const char* name;
        int32_t (*ask)(int32_t, int32_t);
        int32_t category;
    };
    for (const Rule& r : {Rule{"director", ASK_DIRECTOR, COST_DEVELOPMENT},
                          Rule{"actor", ASK_ACTOR, kNoBooking},
                          Rule{"actress", ASK_ACTRESS, kNoBooking},
                          Rule{"dop", ASK_DOP, COST_CAST_CREW},
                          Rule{"editor", ASK_EDITOR, COST_POST_PRODUCTION},
                          Rule{"composer", ASK_COMPOSER, COST_POST_PRODUCTION}}) {
        SCOPED_TRACE(r.name);
        constexpr int32_t kWorst = 1;  // busy in week 1
        // Run() applies the change after its own Baseline(), so the candidate's record has to be
        // filled inside the lambda. Its fee of 9,000,000 is read afterwards for the booking check,
        // which covers the roles that book one.
        Run(r.ask, kWorst, r.category,
            {{"rival",
              [] {
                  Film().owner = 7;
                  Film().screenwriter = INDEX_NONE;
                  Film().grade = GRADE_Z;
                  Film().badPublicity = 9;
                  g_week = 1;
                  PersonRecord& p = g_people[kWorst];
                  // Starts from a complete record, so skills and settings hold valid values, and
                  // then sets the fields that would provoke refusals on a film of owner 0. The
                  // director is lowered last, because this copy is taken from the director's
                  // record.
                  p = g_people[kDirector];
                  p.fired = 1;
                  p.trait = 9;
                  p.starLevel = 5;
                  p.fee = 9000000;
                  p.awardsWon = 3;
                  Trait(kDirector, 0);
              },
              1, 0, 0}});
    }
}

// No rule looks at the company's money: an accepted fee only joins the film's
// outgoings of this week.
TEST_F(Hiring, FeesAreBookedWhateverTheCompanyCanAfford) {
    g_companies[0].cash = -2000000000LL;
    // Stays under the 2,000,000 limit of a C film, so the director still accepts.
    g_people[kDirector].fee = 1500000;
    EXPECT_EQ(ASK_DIRECTOR(kDirector, 0), 1);
    EXPECT_EQ(ASK_SCREENWRITER(kWriter, 0), 1);
    EXPECT_EQ(ASK_DOP(kDop, 0), 1);
    EXPECT_EQ(ASK_EDITOR(kEditor, 0), 1);
    EXPECT_EQ(ASK_COMPOSER(kComposer, 0), 1);
    // Director and screenwriter share one category, so it must hold 1,500,000 + 100,000 =
    // 1,600,000. This shows that a rule adds its fee to the amount already there and doesn't
    // replace it.
    EXPECT_EQ(Film().outgoingsThisWeek[COST_DEVELOPMENT], 1500000 + kFee);
    EXPECT_EQ(Film().outgoingsThisWeek[COST_CAST_CREW], kFee);
    EXPECT_EQ(Film().outgoingsThisWeek[COST_POST_PRODUCTION], 2 * kFee);
    EXPECT_EQ(g_companies[0].cash, -2000000000LL);
}

TEST_F(Hiring, FormatMatrixAndLowTraitDop) {
    const int32_t formats[4] = {FORMAT_DV, FORMAT_16MM, FORMAT_35MM, FORMAT_70MM};
    // Allowed by grade Z, C, B, A.
    const int32_t allowed[4][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 1}};
    for (int32_t format : formats) {
        for (int32_t grade = GRADE_Z; grade <= GRADE_A; ++grade) {
            // 3 and 2 lie on either side of the low band's edge, so the DoP's objection is seen
            // both present and absent for each format and grade.
            for (int32_t dopTrait : {3, 2}) {
                SCOPED_TRACE(testing::Message()
                             << "format " << format << " grade " << grade << " dop " << dopTrait);
                Baseline();
                Film().grade = grade;
                Trait(kDop, dopTrait);
                g_refusalReason = -1;
                // Format and grade serve directly as indices, so both sets of constants have to
                // run from 0 to 3 in the order of the table. A grade accepts the format in its own
                // place and the later ones: a C film may use 16mm, 35mm or 70mm but not DV.
                const bool byGrade = allowed[format][grade] == 1;
                // A low-trait DoP refuses the formats before 35mm. The comparison relies on the
                // order of the format constants.
                const bool byDop = dopTrait == 3 || format >= FORMAT_35MM;
                EXPECT_EQ(CHECK_FILM_FORMAT(format, 0), byGrade && byDop ? 1 : 0);
                // The grade is looked at first. DV on a C film with a DoP of trait 2 breaks both
                // rules and must report the grade, with the director as the person; the DoP is
                // named only when the grade allows the format.
                if (!byGrade) {
                    EXPECT_EQ(g_refusalReason, REFUSE_FORMAT_GRADE);
                    EXPECT_EQ(g_refusalPerson, kDirector);
                } else if (!byDop) {
                    EXPECT_EQ(g_refusalReason, REFUSE_FORMAT_DOP);
                    EXPECT_EQ(g_refusalPerson, kDop);
                } else {
                    EXPECT_EQ(g_refusalReason, -1);
                }
            }
        }
    }
}

TEST_F(Hiring, FormatOutsideTheTableIsRefusedAndRivalsChooseFreely) {
    struct Row {
        const char* name;
        int32_t format;
        int32_t grade;
        int32_t owner;
        int32_t dop;
        int32_t allowed;
        int32_t reason;
    };
    // 70mm is allowed for each real grade, so the third row can only fail because the grade is
    // missing. The last two rows show the trait 0 of an absent DoP: DV is refused for a low trait,
    // while 35mm is open to it.
    const Row rows[] = {
        {"format not chosen", INDEX_NONE, GRADE_A, 0, kDop, 0, REFUSE_FORMAT_GRADE},
        {"negative format", -1, GRADE_A, 0, kDop, 0, REFUSE_FORMAT_GRADE},
        {"grade not chosen", FORMAT_70MM, INDEX_NONE, 0, kDop, 0, REFUSE_FORMAT_GRADE},
        {"rival, DV on an A film", FORMAT_DV, GRADE_A, 2, kDop, 1, 0},
        {"no DoP yet reads as trait 0", FORMAT_DV, GRADE_Z, 0, INDEX_NONE, 0, REFUSE_FORMAT_DOP},
        {"no DoP yet, 35mm", FORMAT_35MM, GRADE_Z, 0, INDEX_NONE, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Baseline();
        Film().grade = r.grade;
        Film().owner = r.owner;
        Film().dop = r.dop;
        g_refusalReason = -1;
        EXPECT_EQ(CHECK_FILM_FORMAT(r.format, 0), r.allowed);
        // A rule that allows the format must leave the earlier reason untouched.
        EXPECT_EQ(g_refusalReason, r.allowed == 1 ? -1 : r.reason);
    }
}

// The screens pass whatever the player clicked. An index outside its table,
// for the film or the person, is refused by every rule even on a rival's film
// that takes everyone: nothing is booked and the last refusal stays as it was.
TEST_F(Hiring, IndicesOutsideTheTablesAreRefusedAndBookNothing) {
    // Single bits, so that a rule can declare one index or both in one value and the loop can test
    // it with a bitwise and.
    constexpr uint8_t kPerson = 1;
    constexpr uint8_t kFilm = 2;
    struct Rule {
        const char* name;
        uint8_t takes;  // which of the two indices the rule reads
        std::function<int32_t(int32_t, int32_t)> call;  // (person, film)
    };
    // The wrappers bring the rules to one signature of person, then film. The two arguments are
    // turned round for the skill sum, which takes the film first.
    const Rule rules[] = {
        {"skill sum", kPerson | kFilm,
         [](int32_t person, int32_t film) { return SUM_SKILLS_IN_FILM_GENRES(film, person); }},
        {"level sum", kFilm, [](int32_t, int32_t film) { return SUM_FILM_GENRE_LEVELS(film); }},
        {"largest skill sum", kFilm,
         [](int32_t, int32_t film) { return MAX_SKILL_SUM_FOR_FILM(film); }},
        {"director", kPerson | kFilm, ASK_DIRECTOR},
        {"screenwriter", kPerson | kFilm, ASK_SCREENWRITER},
        {"actor", kPerson | kFilm, ASK_ACTOR},
        {"actress", kPerson | kFilm, ASK_ACTRESS},
        {"asking fee", kPerson, [](int32_t person, int32_t) { return GET_ASKING_FEE(person); }},
        {"actor's answer", kPerson | kFilm, ANSWER_ACTOR_OFFER},
        {"actress's answer", kPerson | kFilm, ANSWER_ACTRESS_OFFER},
        {"film format", kFilm,
         [](int32_t, int32_t film) { return CHECK_FILM_FORMAT(FORMAT_70MM, film); }},
        {"director of photography", kPerson | kFilm, ASK_DOP},
        {"editor", kPerson | kFilm, ASK_EDITOR},
        {"composer", kPerson | kFilm, ASK_COMPOSER},
    };
    struct Indices {
        const char* name;
        uint8_t outside;  // the index that lies outside its table
        int32_t person;
        int32_t film;
    };
    // Each row puts one index outside its table and keeps the other valid, so a refusal can be
    // traced to a single index. The first invalid position at the end is the table's size itself.
    const Indices indices[] = {
        {"person -1", kPerson, -1, 0},
        {"person past the table", kPerson, PERSON_COUNT, 0},
        {"no person", kPerson, INDEX_NONE, 0},
        {"film -1", kFilm, kWriter, -1},
        {"film past the table", kFilm, kWriter, FILM_COUNT},
    };
    std::ofstream("dat/yes.dat") << "";  // the leads would take any valid offer
    // A different owner and an offer equal to the asking fee make each rule answer with something
    // other than 0 for valid indices. A 0 in the loop below can then only come from the index.
    auto rivalFilm = [] {
        Baseline();
        Film().owner = 3;
        g_people[kWriter].askingFee = 500000;
        g_people[kWriter].offerMoney[0] = 500000;
    };
    for (const Rule& rule : rules) {
        for (const Indices& at : indices) {
            // Passing a bad index that a rule doesn't read would prove nothing, since its answer
            // wouldn't depend on it.
            if ((rule.takes & at.outside) == 0) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << rule.name << ", " << at.name);
            rivalFilm();
            // Set again for each pair, after the baseline, so that one rule's write can't hide
            // another's. -7 differs from the -1 used elsewhere as an index and as a marker.
            g_refusalReason = -7;
            g_refusalPerson = -7;
            EXPECT_EQ(rule.call(at.person, at.film), 0);
            EXPECT_EQ(g_refusalReason, -7);
            EXPECT_EQ(g_refusalPerson, -7);
            int64_t booked = 0;
            // Adds up the whole film table and not just film 0, so that a fee booked to another
            // film is noticed as well.
            for (const FilmRecord& f : g_films) {
                for (int32_t amount : f.outgoingsThisWeek) {
                    booked += amount;
                }
            }
            EXPECT_EQ(booked, 0);
        }
        // With both in their tables the same call answers.
        rivalFilm();
        EXPECT_NE(rule.call(kWriter, 0), 0) << rule.name;
    }
}

TEST_F(Hiring, AskingFeeByShareAboveTheWantedCut) {
    struct Row {
        int32_t askingFee;
        int32_t cut;
        int32_t round;
        int32_t expected;
    };
    // Each point of share above the wanted 5 takes 5% off the fee, up to 75%. In the last row 75
    // times 35,000,000 is 2,625,000,000, more than a signed 32-bit integer holds, so the
    // percentage must be worked out in a wider type or in another order.
    const Row rows[] = {
        {1000000, 5, 0, 1000000},   // the wanted share
        {1000000, 0, 0, 1000000},   // below it the fee does not rise
        {1000000, 6, 0, 950000},    // 1 point: 5% off
        {1000000, 8, 0, 850000},    // 3 points: 85%
        {1000000, 19, 0, 300000},   // 14 points: 70% off
        {1000000, 20, 0, 250000},   // 15 points: the 75% limit
        {1000000, 25, 0, 250000},   // 20 points: still 25%
        {999999, 6, 0, 950000},     // 5% of 999,999 is 49,999.95, truncated
        {1000000, 8, 1, 850000},    // the current round's share
        {1000000, 8, 3, 850000},    // after the third refusal: the last offer
        {35000000, 25, 0, 8750000}, // the top fee band at 75% off
    };
    PersonRecord& p = g_people[kActor];
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.askingFee << " cut " << r.cut << " round " << r.round);
        p.askingFee = r.askingFee;
        p.wantedCut = 5;
        p.offerRound = r.round;
        // The other rounds are cleared so that reading the wrong one shows. With a share of 0 the
        // fee would come out as the full 1,000,000 where 850,000 is expected.
        for (int32_t& c : p.offerCut) {
            c = 0;
        }
        // There are three offers, at 0 to 2, but the round can reach 3 after the last refusal. It
        // is then held at 2, which keeps the index inside the array and uses the final offer.
        p.offerCut[std::min(r.round, 2)] = r.cut;
        EXPECT_EQ(GET_ASKING_FEE(kActor), r.expected);
    }
}

TEST_F(Hiring, LeadAnswersToAnOffer) {
    struct Row {
        const char* name;
        int32_t star;
        int32_t money;
        int32_t cut;
        int32_t round;
        int32_t owner;
        int32_t reply;
    };
    // Money is judged before the share, as the star 5 row that is short of both shows. The share
    // asked for depends on the star level: none for star 3, at least 1 for star 4, the wanted 5
    // for star 5. A share of 8 lowers the fee by 15%, so 850,000 is enough.
    const Row rows[] = {
        {"a dollar short", 3, 999999, 0, 0, 0, REPLY_MORE_MONEY},
        {"the asking fee", 3, 1000000, 0, 0, 0, REPLY_YES},
        {"star 4, no share", 4, 1000000, 0, 0, 0, REPLY_CUT_TOO_LOW},
        {"star 4, share 1", 4, 1000000, 1, 0, 0, REPLY_YES},
        {"star 3, no share", 3, 1000000, 0, 0, 0, REPLY_YES},
        {"star 5, share below wanted", 5, 1000000, 4, 0, 0, REPLY_CUT_TOO_LOW},
        {"star 5, wanted share", 5, 1000000, 5, 0, 0, REPLY_YES},
        {"star 5, short and share too low", 5, 1000, 0, 0, 0, REPLY_MORE_MONEY},
        {"3 points above: 85% is enough", 3, 850000, 8, 0, 0, REPLY_YES},
        {"3 points above: a dollar short of 85%", 3, 849999, 8, 0, 0, REPLY_MORE_MONEY},
        {"the second offer", 3, 1000000, 0, 1, 0, REPLY_YES},
        {"after the third refusal: the last offer", 3, 1000000, 0, 3, 0, REPLY_YES},
        {"rival film", 5, 0, 0, 0, 4, REPLY_YES},
    };
    // Both functions are given the same person and the same rows, because the answer depends on
    // the record and the offer and not on which of the two is called.
    for (auto answer : {ANSWER_ACTOR_OFFER, ANSWER_ACTRESS_OFFER}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            Baseline();
            Film().owner = r.owner;
            PersonRecord& p = g_people[kActor];
            p.starLevel = r.star;
            p.askingFee = 1000000;
            p.wantedCut = 5;
            p.offerRound = r.round;
            // Other rounds hold an offer that would be refused for money.
            for (int32_t k = 0; k < 3; ++k) {
                p.offerMoney[k] = 0;
                p.offerCut[k] = 0;
            }
            const int32_t entry = std::min(r.round, 2);
            p.offerMoney[entry] = r.money;
            p.offerCut[entry] = r.cut;
            EXPECT_EQ(answer(kActor, 0), r.reply);
            // Agreeing to an offer books nothing under cast and crew. Whoever calls the answer
            // function can't count on the money having been entered.
            EXPECT_EQ(Film().outgoingsThisWeek[COST_CAST_CREW], 0);
        }
    }
}

// The marker file is looked for on every call: dropping it in or taking it
// away changes the very next answer.
TEST_F(Hiring, YesMarkerMakesEveryLeadAgreeWhileItExists) {
    // A low-trait director with low-trait leads is refused in pre-production week 0, and an asking
    // fee of 5,000,000 with no money offered gets a request for more. Both calls therefore have a
    // reason to say no while the marker is absent.
    Trait(kDirector, 2);
    Trait(kActor, 2);
    Trait(kActress, 2);
    for (int32_t p : {kActor, kActress}) {
        g_people[p].askingFee = 5000000;
        g_people[p].starLevel = 5;
    }
    // The second pass begins after the marker has been removed, so it proves that the refusals
    // come back and that no answer was remembered from the first pass.
    for (int32_t pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(ASK_ACTOR(kActor, 0), 0);
        EXPECT_EQ(ASK_ACTRESS(kActress, 0), 0);
        EXPECT_EQ(ANSWER_ACTOR_OFFER(kActor, 0), REPLY_MORE_MONEY);
        EXPECT_EQ(ANSWER_ACTRESS_OFFER(kActress, 0), REPLY_MORE_MONEY);
        // An empty file is enough, since only its existence counts. The temporary stream is closed
        // at the end of this statement, before the next call looks for the file.
        std::ofstream("dat/yes.dat") << "";
        g_refusalReason = -1;
        EXPECT_EQ(ASK_ACTOR(kActor, 0), 1);
        EXPECT_EQ(ASK_ACTRESS(kActress, 0), 1);
        EXPECT_EQ(ANSWER_ACTOR_OFFER(kActor, 0), REPLY_YES);
        EXPECT_EQ(ANSWER_ACTRESS_OFFER(kActress, 0), REPLY_YES);
        EXPECT_EQ(g_refusalReason, -1);
        // The marker does not touch the other roles.
        g_week = 1;
        EXPECT_EQ(ASK_DIRECTOR(kDirector, 0), 0);
        g_week = 0;
        std::filesystem::remove("dat/yes.dat");
    }
}

}  // namespace
