#include <gtest/gtest.h>

#include <string>

#include "core/language.h"
#include "core/text_format.h"
#include "platform/base/win_base.h"

// The shipped language file is outside input like any other, but the game
// is only readable when every format text passes the checked formatter.
TEST(EnglishFile, HasEveryIdAndEachFormatMatchesItsSignature) {
    PlatSetDebugToStderr(false);
    CLEAR_TEXT_TABLE();
    const std::string path = std::string(ROSTAVELL_SOURCE_DIR) + "/data/english.txt";
    LOAD_TEXT_FILE(path.c_str());
    PlatSetDebugToStderr(true);
    ASSERT_EQ(g_textCount, 1127);

    int32_t count = 0;
    const TextSignature* signatures = TEXT_SIGNATURES(&count);
    ASSERT_GT(count, 0);
    for (int32_t i = 0; i < count; ++i) {
        const std::string text = GET_TEXT(signatures[i].textId);
        EXPECT_TRUE(TEXT_MATCHES_SIGNATURE(text.c_str(), signatures[i].kinds))
            << "text " << signatures[i].textId << " \"" << text << "\" against \""
            << signatures[i].kinds << "\"";
    }
    // A text outside the table holds no conversion (619 too: it is printed plainly).
    for (int32_t id = 0; id < g_textCount; ++id) {
        if (FIND_TEXT_SIGNATURE(id) == nullptr) {
            EXPECT_TRUE(TEXT_MATCHES_SIGNATURE(GET_TEXT(id), "")) << "text " << id;
        }
    }
    CLEAR_TEXT_TABLE();
}
