// The main menu on a later visit on the GL device, with the shipped bars and
// band: the bars at rest above and below the green band, the six items on
// it, the corner texts, the footer, the heading and the version line,
// compared with the golden picture.
#include <gtest/gtest.h>

#include "support/screen_driver_gl.h"
#include "ui/main_menu.h"
#include "ui/modes.h"

namespace {

class MainMenuPixelsTest : public GlScreenTest {};

TEST_F(MainMenuPixelsTest, TheMenuOnALaterVisit) {
    for (const char* name :
         {"interface\\intro\\black.tga", "interface\\intro\\green.tga", "studio.txt"}) {
        ASSERT_TRUE(CopyGameFile(name));
    }
    SWITCH_MODE(MODE_MAIN_MENU);
    SWITCH_MODE(MODE_MAIN_MENU);
    ASSERT_EQ(g_mainMenuShown, 1);
    EXPECT_EQ(debug.text().find("Unable"), std::string::npos) << debug.text();

    ASSERT_TRUE(DrawOneFrame());
    ExpectMatchesGolden("main_menu", {0, 0, 800, 600});
}

}  // namespace
