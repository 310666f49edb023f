/*
 * Checks the production problems of a film in two halves. The ProblemTexts tests write an
 * inprod.txt, load it with LOAD_PROBLEM_TEXTS and read the result back from g_problemTexts, for
 * the shipped file and for damaged ones. The ProductionProblems tests follow a problem through its
 * life: SET_PROBLEM_WEIGHTS fills the weights, RAISE_PRODUCTION_PROBLEM draws one by weight into
 * the film's history, and ANSWER_PRODUCTION_PROBLEM applies the chosen answer to weeks, cost,
 * publicity, weights and crew. Those rules read and write global tables, so the fixture rebuilds a
 * standard film that the expected changes are counted from.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/screen_state.h"
#include "core/services.h"
#include "game/codes.h"
#include "game/news.h"
#include "game/problems.h"
#include "game/production_problems.h"
#include "game/release_tables.h"
#include "game/tables.h"
#include "platform/base/win_base.h"
#include "support/empty_game.h"
#include "support/test_folder.h"

namespace {

int32_t Raw(int32_t value, int32_t n) {
    // Rounds up to the smallest generator value that yields value: Raw(4, 5) is 131076 / 5 =
    // 26215, and 26215 * 5 / 32768 is 4. n must not be 0.
    return static_cast<int32_t>((static_cast<int64_t>(value) * 32768 + n - 1) / n);
}

using ProblemLines = std::array<std::string, PROBLEM_TEXT_LINES>;

// The layout the reader takes: a three-byte prefix, six CR LF lines a record
// with one throw-away character before lines 2..6, a line "#" and a ">" before
// each later record, "#wwwww" after the last.
std::string Layout(const std::vector<ProblemLines>& records, bool endMarker = true) {
    std::string out = "#\r\n";
    for (size_t r = 0; r < records.size(); ++r) {
        if (r > 0) {
            out += "#\r\n>";
        }
        for (size_t i = 0; i < records[r].size(); ++i) {
            // The space is the character the reader throws away. The first line of a record has
            // none, because there the prefix or the ">" already stands in front of it.
            out += (i == 0 ? "" : " ") + records[r][i] + "\r\n";
        }
    }
    // Leaving the marker off lets a test end the text in a way of its own.
    if (endMarker) {
        out += "#wwwww\r\n";
    }
    return out;
}

ProblemLines Numbered(int32_t n, size_t width = 0) {
    ProblemLines lines;
    for (int32_t i = 0; i < PROBLEM_TEXT_LINES; ++i) {
        lines[static_cast<size_t>(i)] = "P" + std::to_string(n) + "L" + std::to_string(i);
        lines[static_cast<size_t>(i)].resize(std::max(width, lines[static_cast<size_t>(i)].size()),
                                             'x');
    }
    return lines;
}

std::string Text(int32_t problem, int32_t line) {
    return g_problemTexts[static_cast<size_t>((problem - 1) * PROBLEM_TEXT_LINES + line)];
}

int32_t LoadedRecords() {
    int32_t count = 0;
    // The capacity is tested first, so that Text never reads past the last record. Counting stops
    // at the first empty title, and a later record behind a gap would not be counted.
    while (count < PROBLEM_RECORD_CAPACITY && !Text(count + 1, 0).empty()) {
        ++count;
    }
    return count;
}

class ProblemTexts : public ::testing::Test {
protected:
    void Write(const std::string& bytes) {
        std::ofstream("inprod.txt", std::ios::binary) << bytes;
    }
    TempFolder folder_{"problem_texts"};
    DebugCapture debug_;
};

TEST_F(ProblemTexts, TheShippedFileHoldsFortyOneProblemsThatWriteBackByteForByte) {
    std::ifstream in(std::string(ROSTAVELL_SOURCE_DIR) + "/data/inprod.txt", std::ios::binary);
    ASSERT_TRUE(in.good());
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A longer file would be cut by the loader's buffer, and the comparison at the end could not
    // succeed.
    ASSERT_LE(file.size(), 9999u);
    for (size_t i = 0; i < file.size(); ++i) {
        if (file[i] == '\r' || file[i] == '\n') {
            // Line ends must be CR LF pairs. The LF is skipped once its pair is accepted; a lone
            // CR or LF fails here.
            ASSERT_TRUE(file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n') << i;
            ++i;
        } else {
            ASSERT_TRUE(file[i] >= 32 && file[i] < 127) << i;
        }
    }
    Write(file);
    LOAD_PROBLEM_TEXTS();
    // Silence matters as much as the texts: a short, overlong or incomplete file is reported on
    // the debug output.
    EXPECT_EQ(debug_.text(), "");

    std::vector<ProblemLines> records;
    for (int32_t p = 1; p <= PROBLEM_KIND_COUNT; ++p) {
        ProblemLines lines;
        for (int32_t i = 0; i < PROBLEM_TEXT_LINES; ++i) {
            lines[static_cast<size_t>(i)] = Text(p, i);
            EXPECT_FALSE(lines[static_cast<size_t>(i)].empty()) << "problem " << p << " line " << i;
            // Title and answers are one short line on the Soundstage; the
            // descriptions wrap into at most three.
            const size_t limit = i == 0 ? 26 : (i <= 2 ? 100 : 34);
            EXPECT_LE(lines[static_cast<size_t>(i)].size(), limit)
                << "problem " << p << " line " << i;
        }
        records.push_back(lines);
    }
    // Slots beyond the 41 known problems must stay empty, or a surplus record in the file would go
    // unnoticed.
    for (int32_t p = PROBLEM_KIND_COUNT + 1; p <= PROBLEM_RECORD_CAPACITY; ++p) {
        EXPECT_EQ(Text(p, 0), "") << p;
    }
    // Writing the loaded lines back in the reader's layout and comparing bytes also covers what
    // loading discards: the prefix, the separators, the throw-away characters and the end marker.
    EXPECT_EQ(Layout(records), file);
}

TEST_F(ProblemTexts, AMissingFileSaysSoAndLeavesEveryTextEmpty) {
    // A good file is loaded first, so that the empty texts at the end prove the failed load
    // cleared the old ones.
    Write(Layout({Numbered(1)}));
    LOAD_PROBLEM_TEXTS();
    ASSERT_EQ(Text(1, 0), "P1L0");
    std::filesystem::remove("inprod.txt");
    ::testing::internal::CaptureStdout();
    // The failure is reported twice, as an exact line on standard output and as a message on the
    // debug output.
    LOAD_PROBLEM_TEXTS();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Error: Could not load inprod.txt\n");
    EXPECT_NE(debug_.text().find("inprod.txt"), std::string::npos);
    for (const char* text : g_problemTexts) {
        ASSERT_STREQ(text, "");
    }
}

struct ParseCase {
    const char* name;
    std::string file;
    int32_t records;        // whole records with a title
    std::string lastTitle;  // of the last record loaded
    const char* debug;      // part of the debug output, or "" for none
};

std::vector<ParseCase> ParseCases() {
    std::vector<ProblemLines> three = {Numbered(1), Numbered(2), Numbered(3)};
    std::vector<ProblemLines> many;
    // One record more than the 50 slots. The records are short enough to fit the buffer, so it is
    // the record limit that is reached, not the size limit.
    for (int32_t n = 1; n <= 51; ++n) {
        many.push_back(Numbered(n));
    }
    std::vector<ProblemLines> wide;
    // A record takes six lines of 42 bytes, five throw-away characters and four bytes of
    // separator, 261 in all. The 38th ends at byte 9917, which leaves 82 bytes for the 39th: its
    // separator, its whole title and part of its second line.
    for (int32_t n = 1; n <= 45; ++n) {
        wide.push_back(Numbered(n, 40));  // 45 x about 270 bytes: past 9,999
    }
    const std::string one = Layout({Numbered(1)}, false);
    std::string cut = Layout(three, false);
    // Keeps "P3" of the third line, so the title and the second line of that record are still
    // whole.
    cut.resize(cut.find("P3L2") + 2);  // the third record stops inside its third line
    std::string withZero = Layout(three);
    // The loader treats the text as a C string, so a zero in the fifth line of record 2 hides the
    // rest of that record and the whole of record 3.
    withZero[withZero.find("P2L4")] = '\0';
    return {
        {"empty", "", 0, "", "holds 0 of the 41"},
        {"shorter than the prefix", "#\r", 0, "", "holds 0 of the 41"},
        {"no marker and no further record", one, 1, "P1L0", "holds 1 of the 41"},
        {"three with the end marker", Layout(three), 3, "P3L0", "holds 3 of the 41"},
        {"end marker right after a record", one + "#wwwww", 1, "P1L0", "holds 1"},
        // The marker one character further on, where the reader looks second.
        {"end marker after one more character", one + "##wwwww\r\n>P2", 1, "P1L0", "holds 1"},
        {"end marker after the '>'", one + "#\r\n>wwwww\r\n", 1, "P1L0", "holds 1"},
        // Fewer than five characters after the '>': no marker, a record of one line.
        {"text ends after the '>'", one + "#\r\n>www", 2, "www", "short of six lines"},
        {"a record cut short", cut, 3, "P3L0", "short of six lines"},
        {"a zero byte ends the text", withZero, 2, "P2L0", "short of six lines"},
        {"more than fifty", Layout(many), 50, "P50L0", "more than 50"},
        // 38 whole records of 261 bytes, then the 39th cut inside.
        {"longer than the buffer", Layout(wide), 39, "P39L0" + std::string(35, 'x'),
         "longer than 9999"},
    };
}

TEST_F(ProblemTexts, AShortOrMalformedFileLoadsWhatItCanAndSaysSo) {
    for (const ParseCase& c : ParseCases()) {
        SCOPED_TRACE(c.name);
        // The output of the previous case would otherwise satisfy the search below.
        debug_.clear();
        Write(c.file);
        LOAD_PROBLEM_TEXTS();
        EXPECT_EQ(LoadedRecords(), c.records);
        if (c.records > 0) {
            EXPECT_EQ(Text(c.records, 0), c.lastTitle);
        }
        // The slot after the last record must be empty, even when an earlier case filled it. With
        // 50 records there is no further slot to read.
        if (c.records < PROBLEM_RECORD_CAPACITY) {
            EXPECT_EQ(Text(c.records + 1, 0), "");
        }
        EXPECT_NE(debug_.text().find(c.debug), std::string::npos) << debug_.text();
    }
}

TEST_F(ProblemTexts, LinesAfterTheFirstLoseTheirLeadingCharacter) {
    // The last line is empty but for its throw-away character, so removing that must leave an
    // empty text and not swallow the line end or part of the next record.
    Write(Layout({{"Title", "First", "Second", "A", "B", ""}, Numbered(2)}));
    LOAD_PROBLEM_TEXTS();
    const char* expected[] = {"Title", "First", "Second", "A", "B", ""};
    for (int32_t i = 0; i < PROBLEM_TEXT_LINES; ++i) {
        EXPECT_EQ(Text(1, i), expected[i]) << i;
    }
    EXPECT_EQ(Text(2, 5), "P2L5");
    // Every text lies in the pool.
    for (const char* text : g_problemTexts) {
        // Empty texts are left out, since they need not point into the pool.
        if (text[0] != '\0') {
            EXPECT_GE(text, g_problemTextPool);
            EXPECT_LT(text, g_problemTextPool + PROBLEM_TEXT_POOL_SIZE);
        }
    }
}

// ---- The problems of a film ----------------------------------------------------

constexpr int32_t kFilm = 9;
constexpr int32_t kDirector = 4;
constexpr int32_t kActor = 110;
constexpr int32_t kActress = 175;
constexpr int32_t kDop = 220;

// The service callbacks capture nothing, so they record the sprite slots here, in call order.
std::vector<int32_t> g_shown;
std::vector<int32_t> g_hidden;

// Prepares one film in production with two hired leads. The tables below count from these values:
// 10 planned weeks, bad publicity 5 and weight 4 in each slot. Several tests call SetUp again
// between cases, so it must reset whatever a case can change, the recorded slots and the screen
// services included.
class ProductionProblems : public EmptyGame {
protected:
    void SetUp() override {
        EmptyGame::SetUp();
        for (PersonRecord& p : g_people) {
            p.status = STATUS_FREE;
        }
        PlatSetDebugToStderr(false);  // the news texts are not loaded here
        g_shown.clear();
        g_hidden.clear();
        g_screen = 0;
        g_modelServices = {};
        g_modelServices.showSpriteChecked = [](int32_t slot) { g_shown.push_back(slot); };
        g_modelServices.hideSpriteChecked = [](int32_t slot) { g_hidden.push_back(slot); };
        g_week = 5;
        g_currentFilm = kFilm;
        // Draws made without a script then repeat from run to run.
        SEED_RANDOM(3);

        FilmRecord& f = g_films[kFilm];
        f.owner = 0;
        f.stage = STAGE_IN_PRODUCTION;
        f.grade = GRADE_B;
        f.setting = SETTING_CURRENT_DAY;
        f.dop = kDop;
        f.filmFormat = FORMAT_35MM;
        f.leadActor = kActor;
        f.leadActress = kActress;
        f.actorCount = 1;
        f.actressCount = 1;
        f.costumeLevel = 1;
        f.makeupLevel = 1;
        f.makeupHired = 1;
        f.makeupArtists = 3;
        f.plannedWeeks = 10;
        f.weeksShot = 4.0f;
        f.badPublicity = 5;
        for (int32_t& w : f.problemWeights) {
            w = 4;
        }
        g_people[kActor].status = STATUS_HIRED;
        g_people[kActress].status = STATUS_HIRED;
    }
    void TearDown() override {
        // The services are cleared so that a later test does not call into this one's recorders.
        g_modelServices = {};
        g_screen = 0;
        PlatSetDebugToStderr(true);
        EmptyGame::TearDown();
    }
    // Leaves a single slot with weight, so the next draw has one possible outcome whatever the
    // generator gives. OnlyWeight(0, 0) clears them all.
    void OnlyWeight(int32_t slot, int32_t value) {
        for (int32_t& w : g_films[kFilm].problemWeights) {
            w = 0;
        }
        g_films[kFilm].problemWeights[slot] = value;
    }
    void Script(const std::vector<int32_t>& values) {
        // The values are kept in a member because the script is handed over as a pointer, which
        // must stay valid after this method returns.
        script_ = values;
        SET_RANDOM_SCRIPT(script_.data(), static_cast<int32_t>(script_.size()));
    }
    std::vector<int32_t> script_;
};

TEST_F(ProductionProblems, AllZeroWeightsDrawNothing) {
    FilmRecord& f = g_films[kFilm];
    OnlyWeight(0, 0);
    f.problems[0] = 12;
    f.problemAnswer = 2;
    Script({0});
    RAISE_PRODUCTION_PROBLEM(kFilm);
    // Even a raise that finds no problem shifts the history by one and clears the answer, so the
    // old 12 moves to entry 1.
    EXPECT_EQ(f.problems[0], INDEX_NONE);
    EXPECT_EQ(f.problems[1], 12);  // the history still moved
    EXPECT_EQ(f.problemAnswer, 0);
    EXPECT_EQ(g_newsCount, 0);
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);  // nothing to draw from
}

TEST_F(ProductionProblems, TheDrawWalksTheWeightSlots) {
    struct Case {
        std::vector<int32_t> weights;  // slots 0..
        int32_t draw;
        int32_t problem;
    };
    // The draw is matched against the running sum of the weights. With {1, 2, 3}, draw 0 falls in
    // slot 0, draws 1 and 2 in slot 1, and draws 3 to 5 in slot 2. Slot k raises problem k, except
    // that slot 0 raises problem 1 as well.
    const Case cases[] = {
        {{5}, 0, 1},        {{5}, 4, 1},        {{1, 2, 3}, 0, 1}, {{1, 2, 3}, 2, 1},
        {{1, 2, 3}, 3, 2},  {{1, 2, 3}, 5, 2},  {{0, 0, 0, 7}, 6, 3},
        {{-9, 0, 2}, 1, 2},  // a negative weight counts as 0, and stays 0
    };
    for (const Case& c : cases) {
        OnlyWeight(0, 0);
        int32_t total = 0;
        for (size_t k = 0; k < c.weights.size(); ++k) {
            g_films[kFilm].problemWeights[k] = c.weights[k];
            // The total must leave out negative weights as the rule does, because it is the n that
            // the raw value is computed for.
            total += c.weights[k] > 0 ? c.weights[k] : 0;
        }
        Script({Raw(c.draw, total)});
        RAISE_PRODUCTION_PROBLEM(kFilm);
        EXPECT_EQ(g_films[kFilm].problems[0], c.problem) << c.draw;
        for (int32_t w : g_films[kFilm].problemWeights) {
            EXPECT_GE(w, 0);
        }
    }
    // The last slot must be reachable too: with weight nowhere else, any draw ends at problem 41.
    OnlyWeight(41, 3);
    RAISE_PRODUCTION_PROBLEM(kFilm);
    EXPECT_EQ(g_films[kFilm].problems[0], 41);
}

TEST_F(ProductionProblems, TheHundredAndFirstProblemDropsTheOldest) {
    FilmRecord& f = g_films[kFilm];
    for (int32_t n = 0; n < 101; ++n) {
        // Raise n produces problem n % 41 + 1. Entry 0 then holds raise 100, problem 19, and entry
        // 99 holds raise 1, problem 2; raise 0 has dropped out.
        OnlyWeight(n % PROBLEM_KIND_COUNT + 1, 1);
        RAISE_PRODUCTION_PROBLEM(kFilm);
    }
    for (int32_t k = 0; k < PROBLEM_HISTORY_SIZE; ++k) {
        const int32_t raise = 100 - k;  // entry k holds the raise k draws ago
        ASSERT_EQ(f.problems[k], raise % PROBLEM_KIND_COUNT + 1) << k;
    }
}

TEST_F(ProductionProblems, TheSoundstageShowsANewProblemsAnswersAndHidesTheUnchosenOnes) {
    OnlyWeight(11, 1);
    g_screen = SCREEN_PRE_PRODUCTION_BOARD;
    RAISE_PRODUCTION_PROBLEM(kFilm);
    EXPECT_TRUE(g_shown.empty());
    g_screen = SCREEN_SOUNDSTAGE;
    g_screenOpen = 0;  // the last screen opened counts even once it has closed
    RAISE_PRODUCTION_PROBLEM(kFilm);
    // Each answer has two slots three apart: 1302 and 1305 for the first, 1303 and 1306 for the
    // second, 1304 and 1307 for the third. Answering with 1 hides the first and third pairs and
    // leaves 1303 and 1306.
    EXPECT_EQ(g_shown, (std::vector<int32_t>{1302, 1305, 1303, 1306, 1304, 1307}));

    g_currentFilm = kFilm + 1;  // the Soundstage shows another film
    ANSWER_PRODUCTION_PROBLEM(1, kFilm);
    EXPECT_TRUE(g_hidden.empty());
    g_currentFilm = kFilm;
    ANSWER_PRODUCTION_PROBLEM(1, kFilm);
    EXPECT_EQ(g_hidden, (std::vector<int32_t>{1302, 1305, 1304, 1307}));
    // Answers are passed as 0 to 2 but stored as 1 to 3, so that 0 can mean not yet answered.
    EXPECT_EQ(g_films[kFilm].problemAnswer, 2);

    // Without the screen services nothing is shown, and the rules still hold.
    g_modelServices = {};
    RAISE_PRODUCTION_PROBLEM(kFilm);
    ANSWER_PRODUCTION_PROBLEM(2, kFilm);
    EXPECT_EQ(g_films[kFilm].problems[0], 11);
    EXPECT_EQ(g_films[kFilm].problemAnswer, 3);
}

// One answer to one problem and the changes it must cause, counted from the fixture's film. A slot
// of 0 skips the weight check, so those rows say nothing about weights.
struct EffectCase {
    int32_t problem;
    int32_t answer;  // 0..2
    std::vector<int32_t> draws;  // raw generator values for weeks a..b
    int32_t weeks;               // change of plannedWeeks (from 10)
    int32_t cost;                // production outgoings of the week
    int32_t bad;                 // change of badPublicity (from 5)
    int32_t slot;                // a weight slot to check (all start at 4), 0 for none
    int32_t weight;
};

// Read {8, 2, {}, 1, 0, 0, 8, 7} as: the third answer to problem 8 adds one week, costs nothing,
// leaves publicity alone and raises weight 8 from 4 to 7. Where a draw is listed it sets the
// weeks: for problem 4, drawing 4 out of 5 adds 7. A negative cost lowers the week's outgoings.
const EffectCase kEffectCases[] = {
    {1, 1, {}, 3, 50000, 0, 1, 0},
    {3, 2, {Raw(0, 5)}, 3, 0, 0, 0, 0},
    {4, 2, {Raw(4, 5)}, 7, 0, 0, 0, 0},
    {5, 1, {}, 0, 500000, 0, 0, 0},
    {7, 1, {}, 0, 0, 10, 7, 0},
    {8, 2, {}, 1, 0, 0, 8, 7},
    {9, 0, {Raw(2, 3)}, 2, 0, 0, 0, 0},
    {9, 1, {}, 1, 0, 5, 9, 0},
    {10, 1, {}, 1, 100000, 0, 10, 2},
    {11, 2, {}, 0, 250000, 0, 0, 0},
    {13, 1, {}, 0, 0, 6, 0, 0},
    {15, 0, {}, 3, 200000, 0, 15, 1},
    {16, 1, {}, 0, 0, 3, 16, 6},
    {16, 2, {}, 1, 0, 0, 16, 3},
    {17, 1, {}, 0, 0, -1, 17, 7},
    {17, 2, {}, 1, 250000, 0, 17, 0},
    {18, 0, {}, 5, 0, 0, 0, 0},
    {19, 0, {}, 0, 100000, 0, 19, 14},
    {19, 1, {Raw(1, 3)}, 3, 0, 0, 0, 0},
    {22, 1, {}, 0, 0, -3, 0, 0},
    {23, 0, {}, 0, 0, 0, 23, 7},
    {23, 2, {}, -1, 0, 0, 0, 0},
    {24, 0, {}, 0, 0, 0, 24, 6},
    {25, 1, {}, 0, 0, -5, 0, 0},
    {25, 2, {}, 0, -25000, 0, 0, 0},
    {26, 1, {}, 0, -250000, 0, 0, 0},
    {28, 1, {}, 0, 0, 13, 0, 0},
    {31, 1, {}, 1, 100000, 3, 31, 0},
    {31, 2, {}, 0, 50000, 9, 31, 0},
    {33, 1, {}, 4, 0, 0, 33, 0},
    {34, 1, {}, 0, 500000, 0, 34, 0},
    {35, 0, {}, 1, 300000, 0, 0, 0},
    {36, 0, {}, 1, 0, 0, 36, 6},
    {36, 1, {}, 2, 100000, 0, 36, 0},
    {37, 2, {}, 0, 0, 2, 37, 5},
    {38, 1, {}, 2, 100000, 0, 0, 0},
    {39, 0, {Raw(2, 3)}, 5, 0, 0, 0, 0},
    {39, 2, {}, 0, 1000000, 0, 0, 0},
    {40, 0, {}, 10, 5000000, 0, 0, 0},
    {40, 2, {}, 0, 0, 20, 0, 0},
    {41, 2, {}, 1, 50000, 0, 0, 0},
};

TEST_F(ProductionProblems, SelectedEffectCells) {
    for (const EffectCase& c : kEffectCases) {
        // Effects add to the film, so each row needs a fresh one. The reference taken next stays
        // valid, as SetUp refills the same global record.
        SetUp();
        FilmRecord& f = g_films[kFilm];
        f.problems[0] = c.problem;
        f.problemAnswer = 0;
        Script(c.draws);
        ANSWER_PRODUCTION_PROBLEM(c.answer, kFilm);
        SCOPED_TRACE("problem " + std::to_string(c.problem) + " answer " +
                     std::to_string(c.answer + 1));
        // Shows that the listed draws were used up; a row without draws cannot tell whether one
        // was made.
        EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 0);
        EXPECT_EQ(f.problemAnswer, c.answer + 1);
        EXPECT_EQ(f.plannedWeeks, 10 + c.weeks);
        EXPECT_EQ(f.outgoingsThisWeek[COST_PRODUCTION], c.cost);
        EXPECT_EQ(f.badPublicity, 5 + c.bad);
        if (c.slot != 0) {
            EXPECT_EQ(f.problemWeights[c.slot], c.weight);
        }
        EXPECT_EQ(IS_CREW_COMPLETE(kFilm), 1);  // none of these loses anybody
    }
}

// Lowering never goes below a floor: weeks and bad publicity stop at 0, and a weight stops at 1. A
// weight that is already 0 is not lifted to 1 by that floor, as the row for slot 16 shows.
TEST_F(ProductionProblems, FloorsOfTheLoweringEffects) {
    struct Case {
        int32_t problem;
        int32_t answer;
        int32_t weeks, bad, slot, weight;  // start values
        int32_t weeksAfter, badAfter, weightAfter;
    };
    const Case cases[] = {
        {17, 1, 10, 0, 17, 4, 10, 0, 7},   // bad -1 from 0 stays 0
        {23, 2, 0, 5, 23, 4, 0, 5, 4},     // weeks -1 from 0 stays 0
        {10, 1, 10, 5, 10, 2, 11, 5, 1},   // w10 -2 from 2 stops at 1
        {15, 0, 10, 5, 15, 2, 13, 5, 1},   // w15 -3 from 2 stops at 1
        {16, 2, 10, 5, 16, 0, 11, 5, 0},   // w16 -1 from 0 stays 0
        {26, 0, 10, 2, 26, 4, 10, 0, 4},   // bad -3 from 2 stops at 0
    };
    for (const Case& c : cases) {
        SetUp();
        FilmRecord& f = g_films[kFilm];
        f.problems[0] = c.problem;
        f.plannedWeeks = c.weeks;
        f.badPublicity = c.bad;
        f.problemWeights[c.slot] = c.weight;
        ANSWER_PRODUCTION_PROBLEM(c.answer, kFilm);
        EXPECT_EQ(f.plannedWeeks, c.weeksAfter) << c.problem;
        EXPECT_EQ(f.badPublicity, c.badAfter) << c.problem;
        EXPECT_EQ(f.problemWeights[c.slot], c.weightAfter) << c.problem;
    }
}

TEST_F(ProductionProblems, LostTeamsAndTheStarsLostSkillStopOrMarkTheFilm) {
    FilmRecord& f = g_films[kFilm];
    // The first answer to problem 22 loses the costume team: the level becomes INDEX_NONE, three
    // weeks are added and bad publicity drops by 1. The crew then counts as incomplete.
    f.problems[0] = 22;
    ANSWER_PRODUCTION_PROBLEM(0, kFilm);
    EXPECT_EQ(f.costumeLevel, INDEX_NONE);
    EXPECT_EQ(f.plannedWeeks, 13);
    EXPECT_EQ(f.badPublicity, 4);
    EXPECT_EQ(IS_CREW_COMPLETE(kFilm), 0);

    SetUp();
    // Losing the make-up team has to clear its hired flag, level and head count together, and it
    // also sets the problem's own weight to 0.
    f.problems[0] = 30;
    ANSWER_PRODUCTION_PROBLEM(0, kFilm);
    EXPECT_EQ(f.makeupHired, 0);
    EXPECT_EQ(f.makeupLevel, INDEX_NONE);
    EXPECT_EQ(f.makeupArtists, 0);
    EXPECT_EQ(f.plannedWeeks, 15);
    EXPECT_EQ(f.problemWeights[30], 0);
    EXPECT_EQ(IS_CREW_COMPLETE(kFilm), 0);

    SetUp();
    // The best skill, 5, occurs twice, for Comedy and for Romance. The third answer to problem 15
    // lowers the first of them by one and leaves the second.
    const int32_t skills[GENRE_COUNT] = {4, 5, 3, 5, 0, 1, 2};
    std::memcpy(g_people[kActor].genreSkills, skills, sizeof(skills));
    f.problems[0] = 15;
    ANSWER_PRODUCTION_PROBLEM(2, kFilm);
    EXPECT_EQ(f.badPublicity, 10);
    EXPECT_EQ(g_people[kActor].genreSkills[GENRE_COMEDY], 4);
    EXPECT_EQ(g_people[kActor].genreSkills[GENRE_ROMANCE], 5);  // only the first

    // With nobody in the lead, only the bad publicity is added.
    f.leadActor = INDEX_NONE;
    // A missing lead must be checked before the skill table is read, as INDEX_NONE is no valid
    // person.
    f.problemAnswer = 0;
    ANSWER_PRODUCTION_PROBLEM(2, kFilm);
    EXPECT_EQ(f.badPublicity, 15);
}

TEST_F(ProductionProblems, ALeadWalksOut) {
    FilmRecord& f = g_films[kFilm];
    f.weeksShot = 7.0f;
    // A walk-out takes 10 off bad publicity. Starting from 15, the first leaves 5 and the second
    // would give -5 but stops at 0.
    f.badPublicity = 15;
    LEAD_ACTOR_WALKS_OUT(kFilm);
    EXPECT_EQ(f.plannedWeeks, 16);  // 7 x 0.9 = 6.3: six weeks shot again
    EXPECT_EQ(f.badPublicity, 5);
    EXPECT_EQ(f.leadActor, INDEX_NONE);
    EXPECT_EQ(f.actorCount, 0);
    EXPECT_EQ(g_people[kActor].status, STATUS_FREE);
    EXPECT_EQ(g_people[kActor].fired, 1);
    EXPECT_EQ(f.leadActress, kActress);
    EXPECT_EQ(IS_CREW_COMPLETE(kFilm), 0);

    f.weeksShot = 10.0f;
    // Counts on from the first walk-out: 16 planned weeks plus 8 to shoot again make 24.
    LEAD_ACTRESS_WALKS_OUT(kFilm);
    EXPECT_EQ(f.plannedWeeks, 24);  // 10 x 0.899999976 gives 8
    EXPECT_EQ(f.badPublicity, 0);
    EXPECT_EQ(f.actressCount, 0);
    EXPECT_EQ(g_people[kActress].fired, 1);

    // Problem 1's first answer: the walk-out, then its own week.
    SetUp();
    f.weeksShot = 3.5f;
    f.problems[0] = 1;
    ANSWER_PRODUCTION_PROBLEM(0, kFilm);
    // 10 planned weeks, plus 3 to shoot again (3.5 * 0.9 = 3.15, cut to 3), plus 1 for the problem
    // itself.
    EXPECT_EQ(f.plannedWeeks, 14);
    EXPECT_EQ(f.problemWeights[1], 0);
    EXPECT_EQ(f.leadActor, INDEX_NONE);
}

TEST_F(ProductionProblems, ReshootWeeksHoldNineTenthsInSinglePrecision) {
    struct Case {
        float weeksShot;
        int32_t weeks;
    };
    // Nine tenths as a float is slightly below 0.9, so 10 weeks give 8.99999976, cut to 8, where
    // exact arithmetic would give 9. The same happens at 20 and 90. Rounding the product to float
    // before the cut would give 9 again, so the order of conversions matters here.
    const Case cases[] = {{10.0f, 8}, {7.0f, 6}, {3.5f, 3}, {11.0f, 9}, {0.5f, 0},
                          {0.0f, 0},  {20.0f, 17}, {90.0f, 80}};
    for (const Case& c : cases) {
        EXPECT_EQ(RESHOOT_WEEKS(c.weeksShot), c.weeks) << c.weeksShot;
    }
}

TEST_F(ProductionProblems, AnswersWithoutAProblemOrOutsideTheTableDoNothing) {
    FilmRecord& f = g_films[kFilm];
    // A copy, not a reference, so that it still holds the values from before the calls.
    const FilmRecord before = f;
    f.problems[0] = INDEX_NONE;
    f.problemAnswer = 0;
    // With no problem at the front of the history, the answer is not even recorded, unlike the
    // unknown problem numbers in the loop below.
    ANSWER_PRODUCTION_PROBLEM(0, kFilm);
    EXPECT_EQ(f.problemAnswer, 0);
    for (int32_t problem : {PROBLEM_SHOOT_DONE, 42, 0, -3}) {
        f.problems[0] = problem;
        f.problemAnswer = 0;
        ANSWER_PRODUCTION_PROBLEM(1, kFilm);
        EXPECT_EQ(f.problemAnswer, 2) << problem;  // recorded, with no effect
    }
    f.problems[0] = 40;
    f.problemAnswer = 0;
    // Answers run from 0 to 2. One outside that range is refused before it is recorded, even
    // though problem 40 has effects for valid answers.
    ANSWER_PRODUCTION_PROBLEM(3, kFilm);
    ANSWER_PRODUCTION_PROBLEM(-1, kFilm);
    EXPECT_EQ(f.problemAnswer, 0);
    // Film indices outside the table must be refused by both calls.
    ANSWER_PRODUCTION_PROBLEM(0, FILM_COUNT);
    RAISE_PRODUCTION_PROBLEM(INDEX_NONE);
    EXPECT_EQ(f.plannedWeeks, before.plannedWeeks);
    EXPECT_EQ(f.badPublicity, before.badPublicity);
    EXPECT_EQ(f.outgoingsThisWeek[COST_PRODUCTION], 0);
}

TEST_F(ProductionProblems, WeightsOfAFilmAndItsCrew) {
    FilmRecord& f = g_films[kFilm];
    f.setting = SETTING_AT_SEA;
    f.grade = GRADE_B;
    f.genreLevels[GENRE_ACTION] = 3;
    f.genreLevels[GENRE_COMEDY] = 2;
    f.genreLevels[GENRE_ROMANCE] = 1;
    f.genreLevels[GENRE_HORROR] = 2;
    f.genreAchieved[GENRE_ACTION] = 0.5f;  // the script 2.5 short: 4 x 2 for slot 15
    f.genreAchieved[GENRE_COMEDY] = 2.0f;
    f.genreAchieved[GENRE_ROMANCE] = 1.0f;
    f.genreAchieved[GENRE_HORROR] = 2.0f;
    f.costumeLevel = 0;
    f.makeupLevel = 1;
    f.director = kDirector;
    for (int32_t& w : f.problemWeights) {
        // Weights start at 1 here instead of the fixture's 4, so a slot that adds to its old value
        // can be told from one that is set afresh. Slot 0 keeps its 1.
        w = 1;
    }
    PersonRecord& actor = g_people[kActor];
    actor.trait = 2;
    actor.starLevel = 3;
    const int32_t actorSkills[GENRE_COUNT] = {4, 1, 5, 0, 0, 2, 0};
    std::memcpy(actor.genreSkills, actorSkills, sizeof(actorSkills));
    PersonRecord& actress = g_people[kActress];
    actress.trait = 6;
    actress.starLevel = 2;
    const int32_t actressSkills[GENRE_COUNT] = {1, 3, 0, 2, 0, 1, 0};
    std::memcpy(actress.genreSkills, actressSkills, sizeof(actressSkills));
    g_people[kDirector].trait = 4;
    g_people[kDirector].settingSkills[SETTING_SPACE] = 3;
    g_people[kDop].settingSkills[SETTING_EPIC] = 4;

    SET_PROBLEM_WEIGHTS(kFilm);
    // Slot 15 shows how a value is reached: Action is wanted at 3 and achieved at 0.5, the gap of
    // 2.5 is cut to 2, and 4 * 2 = 8 replaces the starting 1. Slots 26 and 13 hold the 5 and 2
    // that belong to 35 mm film.
    const int32_t expected[PROBLEM_WEIGHT_SLOTS] = {
        1, 7,  9,  9, 12, 8, 1,  8, 4, 7, 20, 3, 12, 2, 3, 8, 18, 5, 7,  0, 17,
        9, 10, 20, 19, 0, 5, 3,  4, 1, 13, 3, 8,  1, 2, 2, 1,  9, 5, 0,  1, 6};
    for (int32_t k = 0; k < PROBLEM_WEIGHT_SLOTS; ++k) {
        EXPECT_EQ(f.problemWeights[k], expected[k]) << "slot " << k;
    }
}

// Slot 26 (and slot 13) follow the film format; a film whose format is not
// chosen yet keeps the weights it had there.
TEST_F(ProductionProblems, FormatWeightsAndAnUnchosenFormat) {
    struct Row {
        int32_t format;
        int32_t slot26;
        int32_t slot13;
    };
    const Row rows[] = {
        {FORMAT_DV, 1, 0},
        {FORMAT_16MM, 3, 3},
        {FORMAT_35MM, 5, 2},
        {FORMAT_70MM, 7, 1},
        {INDEX_NONE, 4, 4},
    };
    for (const Row& r : rows) {
        // Puts the weights back to 4, which is what the row without a format expects to find
        // unchanged.
        SetUp();
        FilmRecord& f = g_films[kFilm];
        f.filmFormat = r.format;
        SET_PROBLEM_WEIGHTS(kFilm);
        EXPECT_EQ(f.problemWeights[26], r.slot26) << "format " << r.format;
        EXPECT_EQ(f.problemWeights[13], r.slot13) << "format " << r.format;
    }
}

TEST_F(ProductionProblems, WeightsOfAFilmWithoutLeadsDirectorOrCameraman) {
    FilmRecord& f = g_films[kFilm];
    f.setting = SETTING_EPIC;
    f.grade = GRADE_Z;
    f.genreLevels[GENRE_SCI_FI] = 3;
    f.costumeLevel = 2;
    f.makeupLevel = 0;
    f.filmFormat = INDEX_NONE;
    // None of the four people exists here, so the rule must skip their part instead of reading
    // g_people with INDEX_NONE.
    f.leadActor = INDEX_NONE;
    f.leadActress = INDEX_NONE;
    f.director = INDEX_NONE;
    f.dop = INDEX_NONE;
    g_week = 20;
    for (int32_t& w : f.problemWeights) {
        w = 1;
    }
    SET_PROBLEM_WEIGHTS(kFilm);
    // Slot 15 is 12, four times the full gap of 3 in Sci-Fi. Slot 14 is 20, made of 10 for grade Z
    // and 10 for the Epic setting. Slots 13 and 26 keep their 1, since no format is chosen.
    const int32_t expected[PROBLEM_WEIGHT_SLOTS] = {
        1, 3, 3, 3, 3,  3, 3, 3,  3, 12, 0, 0, 0, 1, 20, 12, 0, 15, 1, 0, 1,
        1, 1, 1, 2, 5,  1, 1, 0,  1, 11, 1, 1, 1, 10, 10, 10, 9, 1, 10, 5, 1};
    for (int32_t k = 0; k < PROBLEM_WEIGHT_SLOTS; ++k) {
        EXPECT_EQ(f.problemWeights[k], expected[k]) << "slot " << k;
    }

    // A grade outside Z..A leaves the slots set by grade alone as they were.
    for (int32_t& w : f.problemWeights) {
        // The first call has overwritten the weights, so they go back to 1 before the grade is
        // taken away.
        w = 1;
    }
    f.grade = INDEX_NONE;
    SET_PROBLEM_WEIGHTS(kFilm);
    for (int32_t slot : {9, 11, 14, 17, 34, 35}) {
        // Slot 14 still takes the 10 of an Epic.
        EXPECT_EQ(f.problemWeights[slot], slot == 14 ? 11 : 1) << slot;
    }
    // Slot 39 does not belong to that group: without a grade it is set to 0 and does not keep its
    // 1.
    EXPECT_EQ(f.problemWeights[39], 0);
}

}  // namespace
