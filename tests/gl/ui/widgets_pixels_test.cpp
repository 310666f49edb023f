// A few widgets on the GL device through the screen driver's twin: texts in
// the three fonts and their colour schemes over a translucent row frame,
// compared with the golden picture.
#include <gtest/gtest.h>

#include "lot/camera.h"
#include "media/bitmap_font.h"
#include "support/screen_driver_gl.h"
#include "ui/screen_widgets.h"
#include "ui/widgets.h"

namespace {

class WidgetPixelsTest : public GlScreenTest {};

TEST_F(WidgetPixelsTest, TextsAndARowFrame) {
    WriteScreenTga("interface\\bar.tga", 32, 18, ScreenFill(32, 18, 0xFFFFFFFFu));
    WriteStoreList({"interface\\bar.tga"});
    ASSERT_TRUE(driver.FillStore());
    g_clearColour = 0xFF8098B0u;

    USE_RED_TEXT_COLOURS();
    DRAW_SPRITE_TEXT(300, 10.0f, 8.0f, FONT_E, "Rostavell Studios", ALIGN_LEFT);
    USE_WHITE_TEXT_COLOURS();
    DRAW_SPRITE_TEXT(301, 390.0f, 40.0f, FONT_F, "Cash: $1,000,000", ALIGN_RIGHT);
    MAKE_ROW_BAR(1000, 10.0f, 70.0f, 380.0f, 18.0f);
    USE_BLACK_TEXT_COLOURS();
    DRAW_PLAIN_SPRITE_TEXT(302, 14.0f, 71.0f, FONT_G, "1. The Quick Fox      Week 12", ALIGN_LEFT);
    DRAW_SPRITE_TEXT(303, 200.0f, 95.0f, FONT_G, "Centred, shadowed", ALIGN_CENTRE);

    ASSERT_TRUE(DrawOneFrame());
    EXPECT_EQ(g_app.objectsDrawn, 5);
    ExpectMatchesGolden("widgets", {0, 0, 400, 120});
}

}  // namespace
