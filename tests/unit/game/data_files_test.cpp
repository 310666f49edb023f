/*
 * Tests how the game loads its text files: name lists read with READ_NAME_LIST, and the people,
 * companies and other tables that a new game builds from them. Each test runs in the temporary
 * working folder of the fixture, writes or copies its lists there, calls the game's functions and
 * then checks the global tables, the printed text or the collected debug output. The language file
 * has to be loaded first, because the message for an unreadable list and the names of the extras
 * come from it. Game globals outlive a test; the fixture puts back the service hooks and clears
 * the text table.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/lot_records.h"
#include "core/services.h"
#include "game/data_files.h"
#include "game/new_game.h"
#include "game/news.h"
#include "game/tables.h"
#include "platform/base/win_base.h"
#include "support/test_folder.h"

namespace {

// Binary mode keeps CR, LF and zero bytes exactly as given. In text mode Windows would write each
// LF as CR LF, and the line-ending cases would no longer hold what they say.
void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a name list as a reader should see them.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t p = 0;
    while (p < text.size()) {
        // A CR LF pair counts as one ending, and so does a lone CR or LF: "a", CR LF, CR LF, "b"
        // gives "a", an empty line and "b". An ending at the very end of the text adds no empty
        // line after it.
        size_t e = text.find_first_of("\r\n", p);
        if (e == std::string::npos) {
            e = text.size();
        }
        lines.push_back(text.substr(p, e - p));
        p = e;
        if (p < text.size() && text[p] == '\r') {
            ++p;
        }
        if (p < text.size() && text[p] == '\n') {
            ++p;
        }
    }
    return lines;
}

// A temporary working folder holding a language file with the texts the
// readers use, and the debug output collected.
class GameDataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string language;
        // One line for each text id from 0 to 619, so the position in the file matters. Only 419,
        // the name pattern of the extras, and 619, the message for an unreadable list, hold text
        // that the tests compare; the rest are fillers.
        for (int id = 0; id < 620; ++id) {
            language += id == 419   ? "cast \"Extra No. %d\"\r\n"
                        : id == 619 ? "missing \"A name list could not be read.\"\r\n"
                                    : "x \"-\"\r\n";
        }
        WriteFile("english.txt", language);
        CLEAR_TEXT_TABLE();
        LOAD_LANGUAGE(LANGUAGE_ENGLISH);
        debug_.clear();  // the tests read only what comes after the language
        // Copied before a test can replace a hook, so that TearDown puts back the set that was in
        // place.
        savedServices_ = g_modelServices;
    }
    void TearDown() override {
        g_modelServices = savedServices_;
        CLEAR_TEXT_TABLE();
    }
    // Members are built in this order before SetUp runs, so the folder is ready when english.txt
    // is written. They are destroyed in reverse order after TearDown.
    TempFolder folder_{"data_files"};
    DebugCapture debug_;
    ModelServices savedServices_;
};

// Copies the entries into strings so that EXPECT_EQ compares and prints their text.
std::vector<std::string> Entries(const NameLines<4>& lines) {
    return std::vector<std::string>(lines.begin(), lines.end());
}

TEST_F(GameDataFiles, NameListReadsEveryKindOfLine) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> entries;
    };
    // Four entries are expected in each case, with empty texts after the last line read. The
    // zero-byte case passes its length, 14, because a string built from the bare literal would
    // stop at the zero; the reader is to keep "B" and drop everything after it, including "Cy".
    const Case cases[] = {
        {"CR LF", "Ann\r\nBo\r\n", {"Ann", "Bo", "", ""}},
        {"LF only", "Ann\nBo\n", {"Ann", "Bo", "", ""}},
        {"CR only", "Ann\rBo", {"Ann", "Bo", "", ""}},
        {"empty lines", "Ann\r\n\r\nBo", {"Ann", "", "Bo", ""}},
        {"empty first line", "\r\nAnn\r\n", {"", "Ann", "", ""}},
        {"more lines than the table", "1\n2\n3\n4\n5\n6\n", {"1", "2", "3", "4"}},
        {"empty file", "", {"", "", "", ""}},
        {"ends at a zero byte", std::string("Ann\r\nB\0o\r\nCy\r\n", 14), {"Ann", "B", "", ""}},
    };
    static NamePool pool;
    for (const Case& c : cases) {
        NameLines<4> lines;
        // Fills all four entries first, so that one left over from an earlier list shows up as w,
        // x, y or z instead of an empty text.
        WriteFile("old.txt", "w\r\nx\r\ny\r\nz\r\n");
        READ_NAME_LIST("old.txt", lines, pool);
        WriteFile("names.txt", c.file);
        READ_NAME_LIST("names.txt", lines, pool);
        EXPECT_EQ(Entries(lines), c.entries) << c.what;
    }
    // The debug text has built up over all cases; the list of six lines for a table of four is the
    // one meant to cause this message.
    EXPECT_NE(debug_.text().find("more lines than its table holds"), std::string::npos);
}

TEST_F(GameDataFiles, MissingNameListPrintsText619AndKeepsTheTable) {
    static NamePool pool;
    NameLines<4> lines;
    WriteFile("names.txt", "Ann\r\nBo\r\n");
    READ_NAME_LIST("names.txt", lines, pool);
    // A folder with the name of a list exists but cannot be read as a file, so it covers a
    // different failure from the absent name.
    std::filesystem::create_directory("folder.txt");
    for (const char* name : {"absent.txt", "folder.txt"}) {
        ::testing::internal::CaptureStdout();
        READ_NAME_LIST(name, lines, pool);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "A name list could not be read.\n");
        // The entries are still those of the good read above: a failed read must not empty the
        // table.
        EXPECT_EQ(Entries(lines), (std::vector<std::string>{"Ann", "Bo", "", ""}));
    }
    EXPECT_NE(debug_.text().find("Unable to load absent.txt"), std::string::npos);
}

TEST_F(GameDataFiles, FullSizedAndOversizedListsStayInTheirBuffers) {
    struct Case {
        std::string file;
        size_t firstLength;
        bool cut;
    };
    // The limit applies to the whole file, not to a line. In the second case NAME_FILE_MAX_BYTES -
    // 2 letters and CR LF fill it exactly, so nothing is cut. In the last case the letters and the
    // CR fill it, so the LF and "next" are lost and the message is due.
    const Case cases[] = {
        {std::string(NAME_FILE_MAX_BYTES, 'a'), NAME_FILE_MAX_BYTES, false},
        {std::string(NAME_FILE_MAX_BYTES - 2, 'b') + "\r\n", NAME_FILE_MAX_BYTES - 2, false},
        {std::string(60000, 'c'), NAME_FILE_MAX_BYTES, true},
        {std::string(NAME_FILE_MAX_BYTES - 1, 'd') + "\r\nnext", NAME_FILE_MAX_BYTES - 1, true},
    };
    static NamePool pool;
    for (const Case& c : cases) {
        // Without this, the message from a cut file would still be found in the cases after it.
        debug_.clear();
        NameLines<FILM_TITLE_COUNT> lines;
        WriteFile("films.txt", c.file);
        READ_NAME_LIST("films.txt", lines, pool);
        EXPECT_EQ(std::strlen(lines[0]), c.firstLength);
        EXPECT_STREQ(lines[1], "");  // "next" lies past the bytes read, or the CR was the last
        // Checks both directions: the message has to appear for a cut file and stay away for one
        // that just fits.
        EXPECT_EQ(debug_.text().find("longer than 50000 bytes") != std::string::npos, c.cut);
    }
}

TEST_F(GameDataFiles, NamesAreBoundedToTheirFields) {
    const std::string longName(100, 'N');
    WriteFile("dirs.txt", longName + "\r\nShort\r\n");
    WriteFile("studio.txt", longName + "\r\n");
    static NamePool pool;
    // CREATE_DIRECTORS takes its names from g_directorNames, so the list has to be read before
    // that call. Of the 100 letters in the first line, 63 arrive in the person's name.
    READ_NAME_LIST("dirs.txt", g_directorNames, pool);
    CREATE_DIRECTORS();
    EXPECT_EQ(std::string(g_people[0].name), std::string(63, 'N'));
    EXPECT_STREQ(g_people[1].name, "Short");
    EXPECT_STREQ(g_people[2].name, "");  // never read: an empty text
    CREATE_COMPANIES();
    EXPECT_EQ(std::string(g_companies[0].name), std::string(63, 'N'));
    EXPECT_STREQ(g_companies[1].name, "");
}

// Globals, so that the lambdas that count the hook calls need no capture.
int g_unloads = 0;
int g_cursors = 0;

TEST_F(GameDataFiles, LoadDataFilesReadsTheListsThenUnloadsTheLot) {
    g_modelServices.unloadLot = [] { ++g_unloads; };
    g_modelServices.loadHandCursor = [] { ++g_cursors; };
    // Starts at 1 so that the 0 expected below can only come from LOAD_DATA_FILES.
    g_loadedFromSave = 1;
    g_unloads = g_cursors = 0;
    ::testing::internal::CaptureStdout();
    LOAD_DATA_FILES();
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(g_loadedFromSave, 0);
    EXPECT_EQ(g_unloads, 1);
    // dat/wincurs.dat does not exist yet, so the flag stays 0 and the hand cursor is not loaded.
    EXPECT_EQ(g_cursors, 0);
    EXPECT_EQ(g_useWindowsCursor, 0);
    EXPECT_NE(debug_.text().find("inprod.txt"), std::string::npos);
    // Eight lists, none present: text 619 once for each.
    size_t count = 0;
    for (size_t p = printed.find("could not be read"); p != std::string::npos;
         p = printed.find("could not be read", p + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 8u);

    std::filesystem::create_directory("dat");
    // An empty file is enough: its presence alone sets the flag and has the cursor loaded once.
    WriteFile("dat/wincurs.dat", "");
    ::testing::internal::CaptureStdout();
    LOAD_DATA_FILES();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(g_useWindowsCursor, 1);
    EXPECT_EQ(g_cursors, 1);
    // The fixture does not restore this flag, so it is put back here for the tests that follow.
    g_useWindowsCursor = 0;
}

// A new game, with no window, from the name lists shipped in data/.
TEST_F(GameDataFiles, NewGameFromTheDataFilesFillsEveryTable) {
    const char* lists[] = {"films.txt", "actors.txt", "actress.txt", "dirs.txt",  "scree.txt",
                           "dop.txt",   "editor.txt", "music.txt",   "studio.txt"};
    const std::filesystem::path data = std::filesystem::path(ROSTAVELL_SOURCE_DIR) / "data";
    for (const char* name : lists) {
        ASSERT_TRUE(std::filesystem::exists(data / name)) << name;
        std::filesystem::copy_file(data / name, name);
    }
    const std::vector<std::string> studios = SplitLines(ReadFile("studio.txt"));
    // Indexed by block of 50 people, in the order of the categories: persons 0 to 49 are
    // directors, 50 to 99 screenwriters and so on. Block 5 has no file, since extras are named
    // from text 419.
    const std::vector<std::string> names[8] = {
        SplitLines(ReadFile("dirs.txt")),   SplitLines(ReadFile("scree.txt")),
        SplitLines(ReadFile("actors.txt")), SplitLines(ReadFile("actress.txt")),
        SplitLines(ReadFile("dop.txt")),    {},
        SplitLines(ReadFile("editor.txt")), SplitLines(ReadFile("music.txt")),
    };
    ASSERT_GE(SplitLines(ReadFile("films.txt")).size(), 700u);
    // The checks further down index these vectors directly, so a list that is too short has to end
    // the test here.
    for (int32_t block = 0; block < 8; ++block) {
        ASSERT_TRUE(block == 5 || names[block].size() >= 50u) << block;
    }
    ASSERT_GE(studios.size(), 8u);

    LOAD_DATA_FILES();
    // Puts rubbish into the walkers and a false count into the news, so that the zeros checked
    // later must come from RESET_GAME_STATE.
    std::memset(g_lotWalkers, 0xAB, sizeof(g_lotWalkers));
    g_newsCount = 3;
    RESET_GAME_STATE();

    const int32_t cycle[7] = {2, 0, 3, 2, 4, 1, 3};
    int32_t start = -1;
    for (int32_t s = 0; s < 7; ++s) {
        // Three neighbours are needed to find the starting point, because the pair 3, 2 occurs
        // twice in the cycle, followed once by 4 and once by 0. If companies 1 to 3 hold 4, 1, 3,
        // start is 4 and company 4 must hold cycle[(4 + 3) % 7], which is 2.
        if (g_companies[1].strategy == cycle[s] && g_companies[2].strategy == cycle[(s + 1) % 7] &&
            g_companies[3].strategy == cycle[(s + 2) % 7]) {
            start = s;
        }
    }
    ASSERT_GE(start, 0);
    for (int32_t i = 0; i < COMPANY_COUNT; ++i) {
        const CompanyRecord& c = g_companies[i];
        EXPECT_EQ(std::string(c.name), studios[i].substr(0, 63));
        EXPECT_FALSE(studios[i].empty());
        EXPECT_EQ(c.cash, 1000000000);
        EXPECT_EQ(c.strategy, i == 0 ? 0 : cycle[(start + i - 1) % 7]);
        EXPECT_EQ(c.incomeTotal, 0);
    }
    for (int32_t i = 0; i < PERSON_COUNT; ++i) {
        const PersonRecord& p = g_people[i];
        const int32_t block = i / 50;
        EXPECT_EQ(p.category, block + 1) << i;
        EXPECT_EQ(p.status, STATUS_FREE) << i;
        // Extras count from 0 within their block, so person 263 is "Extra No. 13". Other names are
        // cut to 63 characters, like the field.
        const std::string expected = block == 5 ? "Extra No. " + std::to_string(i - 250)
                                                : names[block][i % 50].substr(0, 63);
        EXPECT_EQ(std::string(p.name), expected) << i;
        EXPECT_FALSE(expected.empty()) << i;
        EXPECT_GT(p.fee, 0) << i;
        EXPECT_GE(p.trait, 0) << i;
        EXPECT_LE(p.trait, 9) << i;
    }
    for (const FilmRecord& f : g_films) {
        ASSERT_EQ(f.owner, INDEX_NONE);
        ASSERT_EQ(f.problemWeights[41], 1);
    }
    EXPECT_EQ(g_newsCount, 0);
    const uint8_t* walker = reinterpret_cast<const uint8_t*>(g_lotWalkers);
    for (size_t b = 0; b < sizeof(g_lotWalkers); ++b) {
        ASSERT_EQ(walker[b], 0) << b;
    }

    // A second game in the same run draws other people under the same names.
    std::vector<int32_t> skills;
    for (const PersonRecord& p : g_people) {
        skills.insert(skills.end(), p.genreSkills, p.genreSkills + GENRE_COUNT);
    }
    const std::string firstName = g_people[120].name;
    RESET_GAME_STATE();
    std::vector<int32_t> again;
    for (const PersonRecord& p : g_people) {
        again.insert(again.end(), p.genreSkills, p.genreSkills + GENRE_COUNT);
    }
    EXPECT_NE(skills, again);
    EXPECT_EQ(firstName, g_people[120].name);
}

}  // namespace
