/*
 * Checks how amounts and counts are shortened into thousands, millions and billions. The fixture
 * loads a language table whose texts echo their own id and arguments, so an expected string shows
 * which text was picked and with which numbers. A separate test runs the same formatters on the
 * shipped English file. The text table is global, so each test clears it before loading and again
 * when done.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <string>

#include "core/language.h"
#include "core/text_format.h"
#include "game/money_text.h"
#include "platform/base/win_base.h"
#include "support/test_folder.h"

namespace {

// A language file whose money and count texts record what they were given:
// "[id arg arg]", so a result reads as the text ids and numbers chosen.
std::string RecordingLanguage() {
    std::string file;
    for (int32_t id = 0; id <= 414; ++id) {
        std::string text = "-";
        // Ids below 403, and ids with no signature, keep the plain "-". The others follow their
        // signature, giving for example "[403 %lld]", "[411 %d %d]" and "[409 %s]".
        if (const char* kinds = FIND_TEXT_SIGNATURE(id); id >= 403 && kinds != nullptr) {
            text = "[" + std::to_string(id);
            for (const char* k = kinds; *k != '\0'; ++k) {
                text += *k == 's' ? " %s" : (id == 405 || id == 407 || id >= 410 ? " %d" : " %lld");
            }
            text += "]";
        }
        // A line carries no id, so its position stands for it; the loop has to start at 0 and skip
        // none.
        file += "t \"" + text + "\"\r\n";
    }
    return file;
}

class MoneyText : public ::testing::Test {
protected:
    void SetUp() override {
        // The temporary stream closes at the end of this statement, so the whole file is written
        // before the load.
        std::ofstream("english.txt", std::ios::binary) << RecordingLanguage();
        PlatSetDebugToStderr(false);
        CLEAR_TEXT_TABLE();
        LOAD_LANGUAGE(LANGUAGE_ENGLISH);
    }
    void TearDown() override {
        CLEAR_TEXT_TABLE();
        PlatSetDebugToStderr(true);
    }
    static std::string Money(int64_t amount) {
        char out[128];
        // If the formatter writes nothing, the comparison fails on this word instead of reading an
        // uninitialised buffer.
        std::strcpy(out, "untouched");
        FORMAT_MONEY(amount, out, sizeof(out));
        return out;
    }
    static std::string Count(int32_t value) {
        char out[128];
        std::strcpy(out, "untouched");
        FORMAT_COUNT(value, out, sizeof(out));
        return out;
    }
    TempFolder folder_{"money"};
};

struct TextCase {
    int64_t input;
    const char* money;
    const char* count;  // null: not a 32-bit value
};

// Digits are cut, not rounded: 1999999 gives 1 and 9. When the tenth is 0, as in 1050000, the
// whole-number text is used. Negative values wrap the text of their magnitude, and INT64_MIN has a
// magnitude that int64_t can't hold.
const TextCase kCases[] = {
    {0, "[403 0]", "0"},
    {999, "[403 999]", "999"},
    {1000, "[404 1]", "[410 1]"},
    {999999, "[404 999]", "[410 999]"},
    {1000000, "[406 1]", "[412 1]"},
    {1050000, "[406 1]", "[412 1]"},
    {1500000, "[405 1 5]", "[411 1 5]"},
    {1999999, "[405 1 9]", "[411 1 9]"},
    {250000000, "[406 250]", "[412 250]"},
    {999999999, "[405 999 9]", "[411 999 9]"},
    {1000000000, "[408 1]", "[413 1]"},
    {2147483647, "[407 2 1]", "[413 2]"},
    {-2500, "[409 [404 2]]", "[414 [410 2]]"},
    {-750, "[409 [403 750]]", "[414 750]"},
    {99999999999, "[407 99 9]", nullptr},
    // From 100 billion on, whole billions.
    {100000000000, "[408 100]", nullptr},
    {123456789012, "[408 123]", nullptr},
    {-100000000000, "[409 [408 100]]", nullptr},
    {INT64_MAX, "[408 9223372036]", nullptr},
    {INT64_MIN, "[409 [408 9223372036]]", nullptr},
    {INT32_MIN, "[409 [407 2 1]]", "[414 [413 2]]"},
};

TEST_F(MoneyText, ChoosesTheTextAndNumbersOfEachRange) {
    for (const TextCase& c : kCases) {
        EXPECT_EQ(Money(c.input), c.money) << c.input;
        if (c.count != nullptr) {
            EXPECT_EQ(Count(static_cast<int32_t>(c.input)), c.count) << c.input;
        }
    }
}

TEST_F(MoneyText, StaysInsideTheOutputBuffer) {
    char out[8];
    std::memset(out, 'x', sizeof(out));
    // A size of 6 leaves five characters and the terminator, so out[6] must keep its 'x'.
    FORMAT_MONEY(-1500000, out, 6);
    EXPECT_STREQ(out, "[409 ");
    EXPECT_EQ(out[6], 'x');
    FORMAT_COUNT(-1500000, out, 6);
    EXPECT_STREQ(out, "[414 ");
    EXPECT_EQ(out[6], 'x');
    FORMAT_MONEY(5, out, 0);  // no room: nothing written
    EXPECT_EQ(out[0], '[');
}

// The shipped wording, end to end.
TEST(MoneyTextEnglish, ReadsAsTheGameShowsIt) {
    PlatSetDebugToStderr(false);
    CLEAR_TEXT_TABLE();
    LOAD_TEXT_FILE((std::string(ROSTAVELL_SOURCE_DIR) + "/data/english.txt").c_str());
    PlatSetDebugToStderr(true);
    char out[64];
    FORMAT_MONEY(1000000000, out, sizeof(out));
    EXPECT_STREQ(out, "$1B");
    FORMAT_MONEY(-1500000, out, sizeof(out));
    EXPECT_STREQ(out, "-$1.5M");
    FORMAT_MONEY(750, out, sizeof(out));
    EXPECT_STREQ(out, "$750");
    FORMAT_COUNT(-2500, out, sizeof(out));
    EXPECT_STREQ(out, "-2K");
    FORMAT_COUNT(4000, out, sizeof(out));
    EXPECT_STREQ(out, "4K");
    CLEAR_TEXT_TABLE();
}

}  // namespace
