// The confirm dialog on the GL device through the screen driver's twin: a
// director's refusal (a long name in the title, four wrapped lines and the
// Close button) over its box on a plain background, compared with the golden.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/screen_state.h"
#include "game/hiring.h"
#include "game/tables.h"
#include "lot/camera.h"
#include "platform/base/files.h"
#include "support/screen_driver_gl.h"
#include "ui/confirm_dialog.h"

namespace {

constexpr int32_t kPerson = 12;
constexpr int32_t kTextTooSimple = 846;  // the director's reason 6

// Gives one id of the working folder's english.txt a text of the test's own
// and loads the file again.
void ReplaceText(int32_t id, const std::string& text) {
    std::ifstream in("english.txt", std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    in.close();
    const std::string all = whole.str();
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = all.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(all.substr(start, end - start));
    }
    if (start < all.size()) {
        lines.push_back(all.substr(start));
    }
    lines[static_cast<size_t>(id)] = "replaced \"" + text + "\"";
    std::ofstream out("english.txt", std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) {
        out << line << "\r\n";
    }
    out.close();
    CLEAR_TEXT_TABLE();
    LOAD_LANGUAGE(0);
}

class ConfirmDialogPixelsTest : public GlScreenTest {};

TEST_F(ConfirmDialogPixelsTest, ARefusalOverAPlainBackground) {
    ASSERT_TRUE(CopyGameFile("interface\\conf.jpg"));
    ASSERT_TRUE(CopyGameFile("interface\\conf.tga"));
    PlatForgetFolderCache();
    ReplaceText(kTextTooSimple,
                "The director finds the film far too simple for their talents and would rather "
                "wait for a script with more to it.");
    std::strcpy(g_people[kPerson].name, "Boubacar Diarrassouba");
    g_refusalPerson = kPerson;
    g_refusalReason = REFUSE_DIRECTOR_OUTCLASSES_FILM;
    g_clearColour = 0xFF5A7896u;

    SHOW_REFUSAL_MESSAGE(SCREEN_DIRECTORS_BUILDING);
    ASSERT_TRUE(ScreenDriver::Loaded(SLOT_CONFIRM_BACKGROUND)) << debug.text();
    EXPECT_STREQ(g_messageLines[3], "more to it.");
    EXPECT_EQ(ScreenDriver::Text(SLOT_CONFIRM_TITLE), "Refused by Boubacar Diarrassouba");

    ASSERT_TRUE(DrawOneFrame());
    ExpectMatchesGolden("confirm_refusal", {160, 100, 640, 300});
}

}  // namespace
