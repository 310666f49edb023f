/*
 * Checks that a text from a language file is used as a printf format only when its conversions
 * match a signature, a string with one letter per argument. The matcher is tested first, then
 * FORMAT_CHECKED with explicit arguments, then FORMAT_TEXT, which finds the text and its signature
 * by id. A mismatch copies the text unchanged and returns 0. The loaded text table is shared state
 * and has to be cleared around its use.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/text_format.h"
#include "platform/base/win_base.h"
#include "support/test_folder.h"

namespace {

class CoreTextFormat : public ::testing::Test {
protected:
    // Collects the debugger output so a test can search it for the mismatch message.
    DebugCapture debug_;
};

TEST_F(CoreTextFormat, TextsMatchTheirSignatures) {
    struct Case {
        const char* text;
        const char* kinds;
        bool matches;
    };
    // The letter i stands for an integer of any length or base, f for a floating value and s for a
    // text. A doubled percent sign takes no argument, so "100%% plain" matches the empty
    // signature.
    const Case cases[] = {
        {"Extra %d", "i", true},    {"%lld and %ld and %hhd and %x", "iiii", true},
        {"%-5.2f%%", "f", true},    {"%s: %03d%%", "si", true},
        {"100%% plain", "", true},  {"Extra %s", "i", false},  // a text where an integer is signed
        {"Extra %n", "i", false},                              // a stray %n
        {"%d %d", "i", false},                                 // too many conversions
        {"none", "i", false},                                  // too few
        {"%*d", "i", false},                                   // a width taken from the arguments
        {"%1$d", "i", false},                                  // a positional argument
        {"%p", "i", false},         {"%c", "i", false},
        {"%ls", "s", false},        {"%Ld", "i", false},
        {"%1000d", "i", false},  // a width past 999
        {"ends with %", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TEXT_MATCHES_SIGNATURE(c.text, c.kinds), c.matches) << c.text;
    }
}

TEST_F(CoreTextFormat, MatchingTextFormatsAndAMismatchStandsAsItIs) {
    struct Case {
        const char* text;
        const char* kinds;
        std::vector<TextArg> args;
        const char* expected;
        int32_t formatted;
    };
    // The argument's own width decides how it prints: an int64_t of 5000000000 comes out whole
    // through %d, while an int32_t of -1 prints as ffffffff through %x. 2.25 lies exactly between
    // two results and rounds to the even 2.2. The last case matches its signature but has one
    // argument too few, so it stays unformatted too.
    const Case cases[] = {
        {"Extra %d", "i", {MAKE_TEXT_ARG(int32_t{7})}, "Extra 7", 1},
        {"$%lldM", "i", {MAKE_TEXT_ARG(int64_t{12345678901})}, "$12345678901M", 1},
        {"$%dK", "i", {MAKE_TEXT_ARG(int64_t{5000000000})}, "$5000000000K", 1},
        {"%x/%u",
         "ii",
         {MAKE_TEXT_ARG(int32_t{-1}), MAKE_TEXT_ARG(int32_t{-1})},
         "ffffffff/4294967295",
         1},
        {"%5s|%-4d|%.1f%%",
         "sif",
         {MAKE_TEXT_ARG("ab"), MAKE_TEXT_ARG(int32_t{3}), MAKE_TEXT_ARG(2.25)},
         "   ab|3   |2.2%",
         1},
        {"100%% sure", "", {}, "100% sure", 1},
        {"Extra %s", "i", {MAKE_TEXT_ARG(int32_t{7})}, "Extra %s", 0},
        {"Extra %d", "i", {MAKE_TEXT_ARG("seven")}, "Extra %d", 0},
        {"Extra %d", "i", {}, "Extra %d", 0},
        {"Extra %n", "i", {MAKE_TEXT_ARG(int32_t{7})}, "Extra %n", 0},
        {"%d %d", "i", {MAKE_TEXT_ARG(int32_t{1})}, "%d %d", 0},
        {"%d %d", "ii", {MAKE_TEXT_ARG(int32_t{1})}, "%d %d", 0},
    };
    for (const Case& c : cases) {
        char out[64];
        EXPECT_EQ(FORMAT_CHECKED(out, sizeof(out), 5, c.text, c.kinds, c.args.data(),
                                 static_cast<int32_t>(c.args.size())),
                  c.formatted)
            << c.text;
        EXPECT_STREQ(out, c.expected) << c.text;
    }
    // The number is the id passed as the third argument, which lets the message point at the
    // faulty text.
    EXPECT_NE(debug_.text().find("Text 5 is shown unformatted"), std::string::npos);
}

TEST_F(CoreTextFormat, OutputIsBounded) {
    const TextArg args[] = {MAKE_TEXT_ARG("a long name"), MAKE_TEXT_ARG(int32_t{123456})};
    char out[8];
    // The filler leaves no zero byte behind, so a missing terminator would show in the comparison.
    std::memset(out, '#', sizeof(out));
    // Eight bytes hold seven characters and the terminator. Cutting the result does not count as a
    // mismatch, so the answer is still 1.
    EXPECT_EQ(FORMAT_CHECKED(out, sizeof(out), 5, "%s %d!", "si", args, 2), 1);
    EXPECT_STREQ(out, "a long ");
    // args + 1 passes the integer alone. The text has no conversion for it, so it is copied as it
    // is, within the same bound.
    EXPECT_EQ(FORMAT_CHECKED(out, sizeof(out), 5, "plain text too long", "i", args + 1, 1), 0);
    EXPECT_STREQ(out, "plain t");
    // One byte has room for the terminator alone.
    EXPECT_EQ(FORMAT_CHECKED(out, 1, 5, "%d", "i", args + 1, 1), 1);
    EXPECT_STREQ(out, "");
}

TEST_F(CoreTextFormat, LanguageTextsGoThroughTheirSignature) {
    {
        TempFolder folder("format");
        std::string file;
        // A text's id is its position in the file, so fillers take up the other lines; 620 lines
        // make 619 the last id.
        for (int id = 0; id < 620; ++id) {
            if (id == 419) {
                file += "cast \"Extra No. %d\"\n";
            } else if (id == 619) {
                file += "missing \"A name list is missing (100%%).\"\n";
            } else if (id == 418) {
                file += "plain \"Costs %d\"\n";
            } else {
                file += "x \"-\"\n";
            }
        }
        // Binary mode keeps each line feed a single byte on Windows.
        FILE* f = std::fopen("english.txt", "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(file.data(), 1, file.size(), f);
        std::fclose(f);
        CLEAR_TEXT_TABLE();
        LOAD_LANGUAGE(LANGUAGE_ENGLISH);
    }

    char out[64];
    EXPECT_EQ(FORMAT_TEXT(out, sizeof(out), 419, int32_t{12}), 1);
    EXPECT_STREQ(out, "Extra No. 12");
    EXPECT_EQ(FORMAT_TEXT(out, sizeof(out), 619), 1);
    EXPECT_STREQ(out, "A name list is missing (100%).");
    // An id without a signature is no format, whatever it holds.
    EXPECT_EQ(FORMAT_TEXT(out, sizeof(out), 418, int32_t{3}), 0);
    EXPECT_STREQ(out, "Costs %d");
    EXPECT_STREQ(FIND_TEXT_SIGNATURE(419), "i");
    EXPECT_EQ(FIND_TEXT_SIGNATURE(418), nullptr);
    // The table outlives this test, so its made-up texts are removed.
    CLEAR_TEXT_TABLE();
}

}  // namespace
