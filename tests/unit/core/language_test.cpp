/*
 * Checks how language files are parsed into a global table of texts and how texts are read back by
 * id. Each test writes a small or deliberately oversized file, loads it, and compares the table or
 * the collected debug output. Ids follow the order of loading and go on from one file to the next,
 * so the table has to be cleared to start again at 0. The last tests drive the loader into its
 * limits: text length, table entries, file buffer and text pool.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/language.h"
#include "platform/base/win_base.h"
#include "support/test_folder.h"

namespace {

// A temporary working folder with the debug output collected.
class CoreLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        // The table is global and loading appends to it, so texts left by an earlier test would
        // shift the ids.
        CLEAR_TEXT_TABLE();
    }
    void TearDown() override {
        CLEAR_TEXT_TABLE();
    }
    static void Write(const char* name, const std::string& bytes) {
        // Binary mode keeps the line ends as given; text mode on Windows would turn each "\n" into
        // "\r\n".
        FILE* f = std::fopen(name, "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (int32_t id = 0; id < g_textCount; ++id) {
            // Each text is copied into its own string at once, because the next GET_TEXT call may
            // overwrite the returned characters.
            texts.emplace_back(GET_TEXT(id));
        }
        return texts;
    }
    TempFolder folder_{"language"};
    DebugCapture debug_;
};

TEST_F(CoreLanguage, FilesGiveTheirTextsByCount) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> texts;
    };
    // These results fit a loader that counts the places where a quote follows a space, then takes
    // that many quoted texts from the top. In the case without a space the count is 2, so "one"
    // and "two" are taken and "three" is left out. In the escapes case, \t, \r and \n are
    // converted, other backslashes stay, and a backslash does not protect a closing quote. The
    // zero byte case passes a length because the string would otherwise end at that byte.
    const Case cases[] = {
        {"two lines with an escape",
         "a \"Hello\"\r\nb \"Two\\nlines\"\r\n",
         {"Hello", "Two\nlines"}},
        {"empty quotes still take an id", "a \"\"\nb \"x\"\n", {"", "x"}},
        {"a line feed inside a text", "a \"one\ntwo\"\nb \"three\"\n", {"one\ntwo", "three"}},
        {"a line with no quoted text",
         "a \"first\"\nb nothing here\nc \"third\"\n",
         {"first", "third"}},
        {"a line without a space", "a\"one\"\nb \"two\"\nc \"three\"\n", {"one", "two"}},
        {"escapes", "a \"t\\tr\\rn\\n \\q \\\\n end\\\"\n", {"t\tr\rn\n \\q \\\n end\\"}},
        {"no final line feed", "a \"x\"\nb \"y\"", {"x", "y"}},
        {"text after the closing quote", "a \"x\" and more\nb \"y\"\n", {"x", "y"}},
        {"a label with quotes", "\"q\" \"text\"\n", {"q"}},
        {"text ends at a zero byte", std::string("a \"x\"\nb \"y\0\"\nc \"z\"\n", 20), {"x", "y"}},
    };
    for (const Case& c : cases) {
        CLEAR_TEXT_TABLE();
        Write("english.txt", c.file);
        LOAD_LANGUAGE(LANGUAGE_ENGLISH);
        EXPECT_EQ(Texts(), c.texts) << c.what;
    }
}

TEST_F(CoreLanguage, LookUpsOutsideTheTableAreEmpty) {
    Write("english.txt", "a \"Hello\"\r\nb \"Two\"\r\n");
    LOAD_LANGUAGE(LANGUAGE_ENGLISH);
    EXPECT_EQ(FIND_TEXT_ENTRY(1), 1);
    // Not found is reported as TEXT_ENTRY_CAPACITY, one past the last valid index. Id 9999 lies
    // inside the table but has no text here.
    for (int32_t id : {2, -1, 9999, 10000}) {
        EXPECT_EQ(FIND_TEXT_ENTRY(id), TEXT_ENTRY_CAPACITY) << id;
        EXPECT_STREQ(GET_TEXT(id), "") << id;
    }
    // Both calls return the same buffer, so the first pointer shows the second text. A caller that
    // needs two texts at once must copy the first.
    const char* a = GET_TEXT(0);
    const char* b = GET_TEXT(1);
    EXPECT_STREQ(a, "Two");
    EXPECT_STREQ(b, "Two");
}

TEST_F(CoreLanguage, LoadWritesItsThreeDebugLinesAndIdsGoOn) {
    Write("polish.txt", "a \"jeden\"\nb \"dwa\"\n");
    Write("german.txt", "a \"drei\"\n");
    LOAD_LANGUAGE(LANGUAGE_POLISH);
    EXPECT_EQ(debug_.text(),
              "\n\nLoading Text Resource < polish.txt >.\n"
              "Loading Text Resource - Complete.\n"
              "Resource Strings Loaded : 2\n\n");
    LOAD_LANGUAGE(LANGUAGE_GERMAN);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"jeden", "dwa", "drei"}));
    // The number reported is the total in the table, 2 + 1 = 3, not the count from the second
    // file.
    EXPECT_NE(debug_.text().find("Resource Strings Loaded : 3\n"), std::string::npos);
}

TEST_F(CoreLanguage, MissingOrEmptyFileChangesNothingAndSaysNothing) {
    Write("english.txt", "a \"kept\"\n");
    LOAD_LANGUAGE(LANGUAGE_ENGLISH);
    // Drops the lines of the successful load, so the empty output below speaks for the three
    // failed loads alone.
    debug_.clear();
    LOAD_TEXT_FILE("absent.txt");
    Write("empty.txt", "");
    LOAD_TEXT_FILE("empty.txt");
    std::filesystem::create_directory("folder.txt");
    LOAD_TEXT_FILE("folder.txt");
    EXPECT_EQ(debug_.text(), "");
    EXPECT_EQ(Texts(), std::vector<std::string>{"kept"});
}

TEST_F(CoreLanguage, OverlongTextIsCutTo999Bytes) {
    const std::string longText(1200, 'x');
    Write("english.txt", "a \"" + longText + "\"\nb \"after\"\n");
    LOAD_LANGUAGE(LANGUAGE_ENGLISH);
    EXPECT_EQ(std::string(GET_TEXT(0)), std::string(999, 'x'));
    // The cut drops only the remaining 201 bytes; the following text must still be found and get
    // the next id.
    EXPECT_STREQ(GET_TEXT(1), "after");
    EXPECT_NE(debug_.text().find("longer than 999 bytes"), std::string::npos);
}

TEST_F(CoreLanguage, TextsPastTheTableAreIgnored) {
    std::string file;
    for (int i = 0; i < TEXT_ENTRY_CAPACITY + 5; ++i) {
        file += "t \"" + std::to_string(i) + "\"\n";
    }
    Write("english.txt", file);
    LOAD_LANGUAGE(LANGUAGE_ENGLISH);
    EXPECT_EQ(g_textCount, TEXT_ENTRY_CAPACITY);
    // The texts are numbered from 0, so the last one stored reads "9999" and the five after it are
    // dropped.
    EXPECT_STREQ(GET_TEXT(TEXT_ENTRY_CAPACITY - 1), "9999");
    EXPECT_NE(debug_.text().find("more texts than the table"), std::string::npos);
}

TEST_F(CoreLanguage, FileLargerThanTheBufferIsCut) {
    std::string file;
    const std::string body(950, 'y');
    for (int i = 0; i < 1100; ++i) {
        file += "t \"" + body + "\"\n";
    }
    Write("english.txt", file);
    LOAD_LANGUAGE(LANGUAGE_ENGLISH);
    EXPECT_NE(debug_.text().find("larger than the file buffer"), std::string::npos);
    // A line is the body plus 5 bytes: t, space, two quotes and a line feed, 955 in all. The text
    // cut off by the end of the buffer may still count as one, hence the upper bound of whole + 1.
    const int32_t whole = TEXT_FILE_BUFFER_SIZE / static_cast<int32_t>(body.size() + 5);
    EXPECT_GE(g_textCount, whole);
    EXPECT_LE(g_textCount, whole + 1);
    EXPECT_EQ(std::string(GET_TEXT(0)), body);
}

TEST_F(CoreLanguage, SecondFileStopsWhereThePoolIsFull) {
    std::string file;
    const std::string body(990, 'z');
    for (int i = 0; i < 900; ++i) {
        file += "t \"" + body + "\"\n";
    }
    Write("english.txt", file);
    LOAD_TEXT_FILE("english.txt");
    // The first file must load in full, so that the stop in the second load comes from the pool
    // and not from the file buffer.
    ASSERT_EQ(g_textCount, 900);
    LOAD_TEXT_FILE("english.txt");
    EXPECT_NE(debug_.text().find("does not fit the text pool"), std::string::npos);
    // Each text takes its 990 bytes and a closing zero, 991 in the pool. A text that does not fit
    // whole is not stored in part, so id fit stays empty.
    const int32_t fit = TEXT_POOL_SIZE / static_cast<int32_t>(body.size() + 1);
    EXPECT_EQ(g_textCount, fit);
    EXPECT_EQ(std::string(GET_TEXT(fit - 1)), body);
    EXPECT_STREQ(GET_TEXT(fit), "");
}

}  // namespace
