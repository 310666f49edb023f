/*
 * Checks how a new game creates its companies, people and film titles. Most tests feed the random
 * generator a script of chosen values, call one creation function and compare the first record it
 * makes with worked-out fees, stars and shares. The script must list draws in the order in which
 * the creation code makes them, and no-repeat draws also depend on the previous result, which is
 * shared between calls. A broader test seeds the generator normally and checks every person
 * against the pricing rules.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/random.h"
#include "game/data_files.h"
#include "game/new_game.h"
#include "game/tables.h"
#include "platform/base/win_base.h"
#include "support/empty_game.h"
#include "support/test_folder.h"

namespace {

// The generator value that RANDOM_BELOW(n) turns into value.
int32_t Raw(int32_t value, int32_t n) {
    // Rounds up so that scaling back by n / 32768 lands on value and not just below it. Raw(4, 6)
    // is 131077 / 6 = 21846, and 21846 * 6 / 32768 is 4 again, while 21845 would give 3. The
    // 64-bit product avoids overflow for large values.
    return static_cast<int32_t>((static_cast<int64_t>(value) * 32768 + n - 1) / n);
}

// A script of generator values built draw by draw.
struct Script {
    std::vector<int32_t> values;
    void Below(int32_t value, int32_t n) { values.push_back(Raw(value, n)); }
    // Passes a pointer into the vector and its present length, so draws added later need another
    // Install.
    void Install() const { SET_RANDOM_SCRIPT(values.data(), static_cast<int32_t>(values.size())); }
};

void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
}

class GameNewGame : public EmptyGame {
protected:
    void SetUp() override {
        EmptyGame::SetUp();
        std::string language;
        // Every id needs a line, since position gives the id. Only text 419 has real wording,
        // because the names of the extras are built from it.
        for (int id = 0; id < 620; ++id) {
            language += id == 419 ? "cast \"Extra No. %d\"\r\n" : "x \"-\"\r\n";
        }
        WriteFile("english.txt", language);
        PlatSetDebugToStderr(false);
        CLEAR_TEXT_TABLE();
        LOAD_LANGUAGE(LANGUAGE_ENGLISH);
    }
    void TearDown() override {
        EmptyGame::TearDown();
        PlatSetDebugToStderr(true);
        CLEAR_TEXT_TABLE();
    }
    // Makes the shared previous no-repeat result 999, so scripted draws
    // below it are taken as they come.
    static void SetPreviousNoRepeat() {
        const int32_t value = Raw(999, 1000);
        SET_RANDOM_SCRIPT(&value, 1);
        // Called only for its side effect of storing 999; the result itself is not needed.
        RANDOM_BELOW_NO_REPEAT(1000);
    }
    TempFolder folder_{"new_game"};
};

TEST_F(GameNewGame, NoRepeatDrawsAgainAndNeverLoopsOnOneValue) {
    // With a limit of 1 or less the only result is 0, so drawing again could never give a
    // different one. The function returns 0 without using up the script.
    for (int32_t n : {1, 0, -3}) {
        const int32_t value = 20000;
        SET_RANDOM_SCRIPT(&value, 1);
        EXPECT_EQ(RANDOM_BELOW_NO_REPEAT(n), 0);
        EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);  // nothing drawn
    }
    Script s;  // the previous result is now 0
    // Both zeros repeat the previous 0 and are skipped, so the first call returns 4. The second
    // call skips the repeated 4 and returns 2, which uses up all five values.
    s.Below(0, 6);
    s.Below(0, 6);
    s.Below(4, 6);
    s.Below(4, 6);
    s.Below(2, 6);
    s.Install();
    EXPECT_EQ(RANDOM_BELOW_NO_REPEAT(6), 4);
    EXPECT_EQ(RANDOM_BELOW_NO_REPEAT(6), 2);
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 0);
}

TEST_F(GameNewGame, RandomRangeSpansLoToHiLessOne) {
    const int32_t top = 32767;
    const int32_t bottom = 0;
    SET_RANDOM_SCRIPT(&top, 1);
    // The upper bound is left out: the span is 9, the highest generator value gives 8, and 1 + 8
    // is 9.
    EXPECT_EQ(RANDOM_RANGE(1, 10), 9);
    SET_RANDOM_SCRIPT(&bottom, 1);
    EXPECT_EQ(RANDOM_RANGE(1250, 3000), 1250);
    // These two can only give 5, whatever is drawn: one range holds a single value and the other
    // is reversed, which falls back to the lower bound.
    EXPECT_EQ(RANDOM_RANGE(5, 6), 5);
    EXPECT_EQ(RANDOM_RANGE(5, 2), 5);
}

TEST_F(GameNewGame, RivalsTakeTheStrategyCycleFromTheDrawnStart) {
    WriteFile("studio.txt", "Ours\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\n");
    // Each row is the first one rotated left by start. With start 1, company 1 takes strategy 0
    // and company 2 takes 3. Company 0 is outside the cycle and keeps strategy 0.
    const int32_t expected[7][7] = {
        {2, 0, 3, 2, 4, 1, 3}, {0, 3, 2, 4, 1, 3, 2}, {3, 2, 4, 1, 3, 2, 0}, {2, 4, 1, 3, 2, 0, 3},
        {4, 1, 3, 2, 0, 3, 2}, {1, 3, 2, 0, 3, 2, 4}, {3, 2, 0, 3, 2, 4, 1},
    };
    for (int32_t start = 0; start < 7; ++start) {
        Script s;
        s.Below(start, 7);
        s.Install();
        CREATE_COMPANIES();
        EXPECT_EQ(g_companies[0].strategy, 0);
        EXPECT_STREQ(g_companies[0].name, "Ours");
        for (int32_t i = 1; i < COMPANY_COUNT; ++i) {
            EXPECT_EQ(g_companies[i].strategy, expected[start][i - 1]) << start << " " << i;
            EXPECT_EQ(g_companies[i].cash, 1000000000);
        }
    }
}

TEST_F(GameNewGame, ScreenwriterFeeJumpsAtTheSkillBoundaries) {
    struct Case {
        std::vector<int32_t> picks;  // genre of each skill point drawn
        int32_t traitDraw;
        int32_t sum;
        int32_t fee;
        int32_t trait;
    };
    // The rows sit on either side of the steps at 10 and 20 points: 9 points cost 14000, 10 cost
    // 75000 and 20 cost 300000. In the rows with 20 points the trait ends up lower than its draw,
    // 5 giving 3 and 1 giving 0. Twelve picks of one genre still count as 5, so that fee is 10000.
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 0, 1}, 1, 9, 5000 + 9 * 1000, 1},
        {{0, 1, 2, 3, 4, 5, 6, 0, 1, 2}, 1, 10, 50000 + 10 * 2500, 1},
        {{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3},
         5,
         20,
         100000 + 20 * 10000,
         3},
        {{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 1, 5, 5000 + 5 * 1000, 1},  // skills stop at 5
        {{0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5}, 1, 20, 300000, 0},
    };
    for (const Case& c : cases) {
        Script s;
        // The number of skill points is 3 plus a draw below 35, so the script takes 3 off the
        // count wanted.
        s.Below(static_cast<int32_t>(c.picks.size()) - 3, 35);
        for (int32_t g : c.picks) {
            s.Below(g, 7);
        }
        s.Below(c.traitDraw, 10);
        s.Install();
        CREATE_SCREENWRITERS();
        // The script covers just the first screenwriter, at index 50, so no other is checked.
        const PersonRecord& p = g_people[50];
        int32_t sum = 0;
        for (int32_t skill : p.genreSkills) {
            sum += skill;
        }
        EXPECT_EQ(sum, c.sum);
        EXPECT_EQ(p.fee, c.fee) << c.sum;
        EXPECT_EQ(p.trait, c.trait) << c.sum;
        EXPECT_EQ(p.category, PERSON_SCREENWRITER);
    }
}

// Appends the no-repeat draws that give a lead one genre skill.
void LeadSkillDraws(Script& s, int32_t skill, int32_t& previous) {
    // Switches between two values with the same outcome, because a no-repeat draw would skip an
    // equal neighbour and shift the rest of the script. The caller's previous is updated so that
    // this also holds from one genre to the next.
    auto draw = [&](int32_t a, int32_t b) {
        const int32_t value = previous == a ? b : a;
        s.Below(value, 1000);
        previous = value;
    };
    // The skill starts at 5 and loses a point with each failed draw. Skill 3 therefore takes two
    // failures and then a success, while skill 0 takes five failures and no success.
    for (int32_t fail = 0; fail < (skill == 0 ? 5 : 5 - skill); ++fail) {
        draw(500, 501);
    }
    if (skill > 0) {
        draw(10, 11);
    }
}

TEST_F(GameNewGame, ActressOfFourStarsOrMoreAsksForAShare) {
    struct Case {
        int32_t bestSkill;
        int32_t cutDraw;
        int32_t starLevel;
        int32_t fee;
        int32_t feeSpan;  // high - low, in $1,000
        int32_t startCut;
    };
    // From four stars on, a share of 0 is raised to 1, while a drawn 3 stays 3. Below four stars
    // the draw stands, even when it is 0. Best skills 0 and 1 both give one star.
    const Case cases[] = {
        {4, 0, 4, 2500000, 2500, 1}, {4, 3, 4, 2500000, 2500, 3}, {5, 1, 5, 10000000, 5000, 1},
        {3, 0, 3, 1000000, 1000, 0}, {1, 0, 1, 1000, 9, 0},       {0, 4, 1, 1000, 9, 4},
    };
    for (const Case& c : cases) {
        SetPreviousNoRepeat();
        Script s;
        // Must match the value that SetPreviousNoRepeat has just stored.
        int32_t previous = 999;
        LeadSkillDraws(s, c.bestSkill, previous);
        for (int32_t g = 1; g < GENRE_COUNT; ++g) {
            LeadSkillDraws(s, 0, previous);
        }
        // The high end is left out, so for four stars the top asking fee is 2500000 + 2499 * 1000
        // = 4999000.
        s.Below(c.feeSpan - 1, c.feeSpan);  // the top of the asking range
        s.Below(c.cutDraw, 5);
        s.Below(6, 10);
        s.Install();
        CREATE_ACTRESSES();
        const PersonRecord& p = g_people[150];
        EXPECT_EQ(p.genreSkills[0], c.bestSkill);
        EXPECT_EQ(p.starLevel, c.starLevel);
        EXPECT_EQ(p.fee, c.fee);
        EXPECT_EQ(p.askingFee, c.fee + (c.feeSpan - 1) * 1000);
        EXPECT_EQ(p.startCut, c.startCut) << c.bestSkill << " " << c.cutDraw;
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(p.offerCut[i], c.startCut);
            EXPECT_EQ(p.offerMoney[i], c.fee);
        }
        EXPECT_EQ(p.trait, 6);
        EXPECT_EQ(p.wantedCut, 0);
    }
}

TEST_F(GameNewGame, DopOfOneStarCostsAtLeast20000) {
    struct Case {
        int32_t feeDraw;  // RANDOM_BELOW(4) of the range 1..4
        int32_t fee;
    };
    // The range 1..4 counts units of 10000. Draw 0 gives 10000, which is raised to 20000; draw 1
    // reaches 20000 by itself.
    const Case cases[] = {{0, 20000}, {1, 20000}, {2, 30000}, {3, 40000}};
    for (const Case& c : cases) {
        std::memset(g_people, 0, sizeof(g_people));  // as a new game clears them
        SetPreviousNoRepeat();
        Script s;
        s.Below(5, 10);  // trait
        for (int32_t g = 0; g < GENRE_COUNT; ++g) {
            // Alternates 1 and 2 so that neighbouring draws differ. The star level still comes out
            // as 1, since it follows the best setting skill and not the genre skills.
            s.Below(1 + g % 2, 6);
        }
        s.Below(0, 20);  // three setting points, one each
        for (int32_t setting : {0, 1, 2}) {
            s.Below(setting, 5);
        }
        s.Below(c.feeDraw, 4);
        s.Install();
        CREATE_DOPS();
        const PersonRecord& p = g_people[200];
        EXPECT_EQ(p.starLevel, 1);
        EXPECT_EQ(p.fee, c.fee) << c.feeDraw;
        EXPECT_EQ(p.trait, 5);
    }
}

TEST_F(GameNewGame, ComposerPriceFollowsSkillsAndTrait) {
    struct Case {
        std::vector<int32_t> skills;
        int32_t trait;
        int32_t fee;
    };
    // The fee is 2000, plus 2000 per skill point, plus a bonus for the best skill and one for the
    // trait. The first row has 10 points, best skill 4 and trait 8, which makes 222000. Two skills
    // of 3 earn the best-skill bonus once, and trait 2 earns nothing.
    const Case cases[] = {
        {{4, 3, 2, 1, 0, 0, 0}, 8, 2000 + 20000 + 50000 + 150000},
        {{5, 0, 0, 0, 0, 0, 0}, 0, 2000 + 10000 + 400000},
        {{2, 1, 0, 0, 0, 0, 0}, 3, 2000 + 6000 + 25000 + 5000},
        {{3, 3, 0, 0, 0, 0, 0}, 6, 2000 + 12000 + 25000 + 25000},
        {{1, 1, 1, 0, 0, 0, 0}, 2, 2000 + 6000},
        {{0, 0, 0, 0, 0, 0, 0}, 7, 2000 + 50000},
    };
    for (const Case& c : cases) {
        // Copies GENRE_COUNT values, so no skill list above may be shorter than that.
        std::memcpy(g_people[360].genreSkills, c.skills.data(), sizeof(int32_t) * GENRE_COUNT);
        g_people[360].trait = c.trait;
        PRICE_COMPOSER(360);
        EXPECT_EQ(g_people[360].fee, c.fee) << c.trait;
    }
    // Indexes just outside the table; the calls only have to return.
    PRICE_COMPOSER(-1);
    PRICE_COMPOSER(PERSON_COUNT);
}

// Every person of a new game is priced by the rules of its profession.
void ExpectPriced(int32_t index) {
    const PersonRecord& p = g_people[index];
    int32_t sum = 0;
    int32_t best = 0;
    for (int32_t skill : p.genreSkills) {
        // A failed ASSERT leaves this helper only, and the caller goes on to the next person. It
        // also keeps best within 0..5 for the table lookups below.
        ASSERT_GE(skill, 0);
        ASSERT_LE(skill, 5);
        sum += skill;
        best = skill > best ? skill : best;
    }
    // Row of the price tables. Skills 0 and 1 share row 0, so the star level is s + 1.
    const int32_t s = best - 1 > 0 ? best - 1 : 0;
    // Lead and cast prices are in thousands, one entry per star level.
    const int32_t actorLow[5] = {1, 100, 1250, 5000, 15000};
    const int32_t actorHigh[5] = {10, 1000, 3000, 10000, 23000};
    const int32_t actressLow[5] = {1, 100, 1000, 2500, 10000};
    const int32_t actressHigh[5] = {10, 500, 2000, 5000, 15000};
    const int32_t castLow[5] = {1, 10, 1000, 3000, 15000};
    const int32_t castHigh[5] = {10, 1000, 3000, 15000, 25000};
    auto expectLead = [&](const int32_t* low, const int32_t* high) {
        EXPECT_EQ(p.starLevel, s + 1) << index;
        EXPECT_EQ(p.fee, low[s] * 1000) << index;
        EXPECT_EQ(p.askingFee % 1000, 0) << index;
        EXPECT_GE(p.askingFee, low[s] * 1000) << index;
        // The high end is left out, so a one-star actor asks at most 9000. A range with one value
        // or fewer would leave just the low end.
        EXPECT_LE(p.askingFee, (high[s] > low[s] + 1 ? high[s] - 1 : low[s]) * 1000) << index;
        for (int32_t money : p.offerMoney) {
            EXPECT_EQ(money, p.fee) << index;
        }
        for (int32_t cut : p.offerCut) {
            EXPECT_EQ(cut, p.startCut) << index;
        }
    };
    switch (p.category) {
    case PERSON_DIRECTOR:
        EXPECT_EQ(p.fee % 1000, 0) << index;
        EXPECT_GE(p.fee, 150000) << index;
        EXPECT_LT(p.fee, 5000000) << index;
        break;
    case PERSON_SCREENWRITER:
        EXPECT_GE(sum, 3) << index;
        EXPECT_EQ(p.fee, sum < 10   ? 5000 + 1000 * sum
                         : sum < 20 ? 50000 + 2500 * sum
                                    : 100000 + 10000 * sum)
            << index;
        EXPECT_LE(p.trait, sum >= 20 ? 7 : 9) << index;
        break;
    case PERSON_ACTOR:
        expectLead(actorLow, actorHigh);
        EXPECT_EQ(p.wantedCut, p.cutSeed) << index;
        EXPECT_LE(p.cutSeed, 4) << index;
        EXPECT_EQ(p.startCut, p.starLevel > 3 ? 1 : 0) << index;
        break;
    case PERSON_ACTRESS:
        expectLead(actressLow, actressHigh);
        EXPECT_EQ(p.wantedCut, 0) << index;
        EXPECT_LE(p.startCut, 4) << index;
        EXPECT_GE(p.startCut, p.starLevel > 3 ? 1 : 0) << index;
        break;
    case PERSON_DOP: {
        // These bounds count units of 10000, unlike the lead tables. One star spans 10000 to 40000
        // before the floor of 20000 is applied.
        const int32_t low[5] = {1, 5, 10, 25, 50};
        const int32_t high[5] = {5, 10, 25, 50, 120};
        int32_t bestSetting = 0;
        for (int32_t skill : p.settingSkills) {
            bestSetting = skill > bestSetting ? skill : bestSetting;
        }
        const int32_t ds = bestSetting - 1 > 0 ? bestSetting - 1 : 0;
        EXPECT_GE(bestSetting, 1) << index;
        EXPECT_EQ(p.starLevel, bestSetting) << index;
        EXPECT_EQ(p.fee % 10000, 0) << index;
        EXPECT_GE(p.fee, low[ds] * 10000 > 20000 ? low[ds] * 10000 : 20000) << index;
        EXPECT_LE(p.fee, (high[ds] - 1) * 10000 > 20000 ? (high[ds] - 1) * 10000 : 20000) << index;
        break;
    }
    case PERSON_CAST:
        expectLead(castLow, castHigh);
        EXPECT_EQ(p.startCut, 0) << index;
        break;
    case PERSON_EDITOR:
        EXPECT_GE(sum, 3) << index;
        // An editor is priced by total skill and trait, with no bonus for the best skill. A sum of
        // 3 with trait 3 gives 15000 + 5000 + 50000 = 70000.
        EXPECT_EQ(p.fee, 5000 * sum + 5000 +
                             (p.trait >= 7   ? 100000
                              : p.trait >= 3 ? 50000
                                             : 0))
            << index;
        break;
    case PERSON_COMPOSER: {
        // Indexed by the best skill, so it needs an entry for each value from 0 to 5.
        const int32_t bonus[6] = {0, 0, 5000, 25000, 150000, 400000};
        EXPECT_GE(sum, 1) << index;
        EXPECT_EQ(p.fee, 2000 * sum + 2000 +
                             (p.trait >= 7   ? 50000
                              : p.trait >= 3 ? 25000
                                             : 0) +
                             bonus[best])
            << index;
        break;
    }
    default:
        ADD_FAILURE() << "category " << p.category << " of person " << index;
    }
}

TEST_F(GameNewGame, EveryPersonIsPricedByTheRulesOfItsProfession) {
    for (uint32_t seed : {1u, 77u, 20011u}) {
        SEED_RANDOM(seed);
        RESET_GAME_STATE();
        for (int32_t i = 0; i < PERSON_COUNT; ++i) {
            ExpectPriced(i);
            // ExpectPriced trusts the category stored in the record, so this ties it to the index:
            // each profession fills a block of 50, and person 250 falls in category 6.
            EXPECT_EQ(g_people[i].category, i / 50 + 1);
        }
        EXPECT_STREQ(g_people[250].name, "Extra No. 0");
        EXPECT_STREQ(g_people[299].name, "Extra No. 49");
    }
}

// A second game in the same run starts from film 0 as the first did, and
// none of the old game's films survives into it.
TEST_F(GameNewGame, ASecondNewGameStartsFromFilmZero) {
    g_films[417].owner = 0;
    g_films[417].stage = STAGE_IN_PRODUCTION;
    // A value other than 0, so a reset that left it alone would fail the check below.
    g_currentFilm = 417;
    RESET_GAME_STATE();
    EXPECT_EQ(g_currentFilm, 0);
    EXPECT_EQ(FIND_FREE_FILM_SLOT(), 0);
}

TEST_F(GameNewGame, FilmTitlesWrapAroundAndAreReusedWhenAllAreTaken) {
    std::string films;
    for (int i = 0; i < 1000; ++i) {
        films += "T" + std::to_string(i) + "\r\n";
    }
    WriteFile("films.txt", films);
    // Static so that the pool outlives the test, like the global title list filled through it.
    static NamePool pool;
    READ_NAME_LIST("films.txt", g_filmTitles, pool);
    struct Case {
        int32_t setting;
        int32_t draw;
        int32_t usedFrom;  // titles usedFrom..usedTo are taken beforehand
        int32_t usedTo;
        int32_t reuseDraw;  // RANDOM_BELOW(699) when every title is taken
        const char* title;
    };
    // The search starts at an offset for the setting plus the draw: At Sea with 50 starts at 250,
    // finds it taken and moves to 251. Space with 99 starts at 499 and, with everything up to 699
    // taken, wraps to 0. When all 700 are taken, a second draw names the title directly.
    const Case cases[] = {
        {SETTING_EPIC, 5, -1, -1, -1, "T5"},
        {SETTING_AT_SEA, 50, 250, 250, -1, "T251"},
        {SETTING_SPACE, 99, 499, 699, -1, "T0"},
        {SETTING_SPACE, 0, 400, 699, -1, "T0"},
        {SETTING_HISTORICAL, 10, 0, 699, 698, "T698"},
        {SETTING_CURRENT_DAY, 10, 0, 699, 0, "T0"},
        {INDEX_NONE, 3, -1, -1, -1, "T3"},  // no setting: taken as Epic
    };
    for (const Case& c : cases) {
        std::memset(g_titleUsed, 0, sizeof(g_titleUsed));
        // A usedFrom of -1 skips the loop and leaves every title free.
        for (int32_t i = c.usedFrom; i >= 0 && i <= c.usedTo; ++i) {
            g_titleUsed[i] = 1;
        }
        g_filmPlan.setting = c.setting;
        Script s;
        s.Below(c.draw, 100);
        if (c.reuseDraw >= 0) {
            s.Below(c.reuseDraw, 699);
        }
        s.Install();
        char title[128];
        PICK_FILM_TITLE(title, sizeof(title));
        EXPECT_STREQ(title, c.title) << c.setting << " " << c.draw;
        // Shows that the second draw is made only when no title is free.
        EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 0);
        // The titles were written in order, so the number after the "T" is the index in
        // g_titleUsed.
        const int32_t picked = std::atoi(c.title + 1);
        EXPECT_EQ(g_titleUsed[picked], 1);
        // The list holds 1000 titles, but the pick must stay within the first 700 and leave the
        // other marks alone.
        for (int32_t i = 700; i < 1000; ++i) {
            ASSERT_EQ(g_titleUsed[i], 0);
        }
    }
}

}  // namespace
