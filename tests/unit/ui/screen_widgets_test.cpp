// The shared screen widgets on the null device through the screen driver:
// button steps, tab strips, clipped and wrapped labels, icon cells and number
// squares, rating icons, the texture alpha of row frames, the hand cursor,
// the lot-area icon and the redraw after a full-screen activation. Every
// store picture is a small one the test writes itself.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/lot_records.h"
#include "core/text_format.h"
#include "game/data_files.h"
#include "game/film_lists.h"
#include "game/tables.h"
#include "media/bitmap_font.h"
#include "support/screen_driver.h"
#include "ui/building_map.h"
#include "ui/screen_widgets.h"
#include "ui/slots.h"
#include "ui/widgets.h"

namespace {

// FONT_F advances: H 15, e 10, l 6, o 11, w 14, r 10, d 12, space 8.
constexpr int32_t kHelloWidth = 48;  // the sum of the advances of "Hello"

// Compares all four edges exactly. Initialisers in these tests list them as left, bottom, right,
// top, so {36, 18, 54, 0} is a cell from 36 to 54 across and 0 to 18 down.
bool SameRect(const SpriteRect& a, const SpriteRect& b) {
    return a.left == b.left && a.bottom == b.bottom && a.right == b.right && a.top == b.top;
}

// A failed EXPECT_TRUE on SameRect reports only a false value, so this supplies the edges for the
// message.
std::string RectText(const SpriteRect& r) {
    return std::to_string(r.left) + ".." + std::to_string(r.right) + " x " + std::to_string(r.top) +
           ".." + std::to_string(r.bottom);
}

// Adds a reader for texture alpha to the screen fixture; the tests write their own pictures and
// store lists.
class ScreenWidgetTest : public ScreenTest {
protected:
    // The alpha bytes of level 0 of a texture, row by row, and its size.
    static std::vector<uint8_t> Alphas(IDirect3DTexture8* texture, UINT* width, UINT* height) {
        D3DSURFACE_DESC desc{};
        texture->GetLevelDesc(0, &desc);
        *width = desc.Width;
        *height = desc.Height;
        D3DLOCKED_RECT locked{};
        std::vector<uint8_t> alphas;
        // When the lock fails the list comes back empty, though width and height are already set,
        // so callers check the list's size before indexing it where that matters.
        if (texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY) != D3D_OK) {
            return alphas;
        }
        const BYTE* bits = static_cast<const BYTE*>(locked.pBits);
        for (UINT y = 0; y < desc.Height; ++y) {
            for (UINT x = 0; x < desc.Width; ++x) {
                // Rows are Pitch bytes apart, which can be more than width * 4. Byte 3 of a
                // four-byte texel is its alpha, so the reader suits 32-bit formats only. The
                // returned list has no padding: texel x, y is at y * width + x.
                alphas.push_back(
                    bits[static_cast<size_t>(y) * static_cast<size_t>(locked.Pitch) + x * 4 + 3]);
            }
        }
        texture->UnlockRect(0);
        return alphas;
    }
};

// At most boundaries the step up already belongs to the higher range while the step down still
// belongs to the lower: from 100, up adds 20 and down takes 10. So 120 less 20 returns to 100, and
// the next step down gives 90. At 5,000 both steps are 250.
TEST(StepSizes, AroundEveryBoundary) {
    struct Case {
        int32_t (*up)(int32_t);
        int32_t (*down)(int32_t);
        int32_t n, wantUp, wantDown;
    };
    const Case cases[] = {
        {COUNT_STEP_UP, COUNT_STEP_DOWN, 9, 1, 1},
        {COUNT_STEP_UP, COUNT_STEP_DOWN, 10, 10, 1},
        {COUNT_STEP_UP, COUNT_STEP_DOWN, 11, 10, 10},
        {COUNT_STEP_UP, COUNT_STEP_DOWN, 99, 10, 10},
        {COUNT_STEP_UP, COUNT_STEP_DOWN, 100, 20, 10},
        {COUNT_STEP_UP, COUNT_STEP_DOWN, 101, 20, 20},
        {COUNT_STEP_UP, COUNT_STEP_DOWN, 999, 20, 20},
        {COUNT_STEP_UP, COUNT_STEP_DOWN, 1000, 50, 20},
        {COUNT_STEP_UP, COUNT_STEP_DOWN, 1001, 50, 50},
        {COUNT_STEP_UP, COUNT_STEP_DOWN, 4999, 50, 50},
        {COUNT_STEP_UP, COUNT_STEP_DOWN, 5000, 250, 250},
        {UNIT_STEP_UP, UNIT_STEP_DOWN, 9999, 1000, 1000},
        {UNIT_STEP_UP, UNIT_STEP_DOWN, 10000, 5000, 1000},
        {UNIT_STEP_UP, UNIT_STEP_DOWN, 10001, 5000, 5000},
        {UNIT_STEP_UP, UNIT_STEP_DOWN, 99999, 5000, 5000},
        {UNIT_STEP_UP, UNIT_STEP_DOWN, 100000, 10000, 5000},
        {UNIT_STEP_UP, UNIT_STEP_DOWN, 100001, 10000, 10000},
        {UNIT_STEP_UP, UNIT_STEP_DOWN, 999999, 10000, 10000},
        {UNIT_STEP_UP, UNIT_STEP_DOWN, 1000000, 100000, 10000},
        {UNIT_STEP_UP, UNIT_STEP_DOWN, 1000001, 100000, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(c.up(c.n), c.wantUp);
        EXPECT_EQ(c.down(c.n), c.wantDown);
    }
}

// The value is not always the tab's position: film filter 2 lights slot 510 and filter 1 lights
// 511, while market 2 lights 504, the third of its strip. A value with no tab, such as 7 or -1,
// must leave all three in their upper cells.
TEST_F(ScreenWidgetTest, TabStripsShowTheChosenTabInItsLowerCell) {
    struct Case {
        const char* name;
        void (*show)(int32_t);
        int32_t value;
        int32_t first;  // the strip's first slot
        int32_t lefts[3], rights[3], row;
        int32_t chosen;  // 0: none
    };
    const Case cases[] = {
        {"filter 2", SHOW_FILM_FILTER_TABS, 2, 509, {0, 95, 190}, {95, 190, 285}, 32, 510},
        {"filter 1", SHOW_FILM_FILTER_TABS, 1, 509, {0, 95, 190}, {95, 190, 285}, 32, 511},
        {"filter 0", SHOW_FILM_FILTER_TABS, 0, 509, {0, 95, 190}, {95, 190, 285}, 32, 509},
        {"filter 7", SHOW_FILM_FILTER_TABS, 7, 509, {0, 95, 190}, {95, 190, 285}, 32, 0},
        {"money step 1", SHOW_MONEY_STEP_TABS, 1, 506, {0, 53, 106}, {52, 105, 160}, 18, 507},
        {"money step -1", SHOW_MONEY_STEP_TABS, -1, 506, {0, 53, 106}, {52, 105, 160}, 18, 0},
        {"market 2", SHOW_MARKET_TABS, 2, 502, {0, 95, 190}, {95, 190, 285}, 32, 504},
        {"market 0", SHOW_MARKET_TABS, 0, 502, {0, 95, 190}, {95, 190, 285}, 32, 502},
    };
    WriteScreenTga("interface\\tabs.tga", 285, 64, ScreenFill(285, 64, 0xFF406080u));
    // These globals state the size of the picture for the calls that follow, so they are set anew
    // whenever a test turns to another sheet.
    g_imageWidth = 285;
    g_imageHeight = 64;
    // One loop covers all three strips, which start at 502, 506 and 509.
    for (int32_t slot = 502; slot <= 511; ++slot) {
        LOAD_SPRITE_IMAGE(slot, 0, 0, 95, 32, "interface\\tabs.tga", MAKE_SOURCE_RECT(0, 0, 95, 32),
                          0);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every tab starts in its lower cell, so the operation must lift the others.
        for (int32_t tab = 0; tab < 3; ++tab) {
            SET_SPRITE_SOURCE_RECT_INT(c.first + tab,
                                       {c.lefts[tab], 2 * c.row, c.rights[tab], c.row});
        }
        c.show(c.value);
        for (int32_t tab = 0; tab < 3; ++tab) {
            const int32_t slot = c.first + tab;
            const bool lower = slot == c.chosen;
            // The upper cell runs from 0 to row and the lower from row to 2 * row, so with a row
            // of 18 the chosen money tab shows 18..36.
            const SpriteRect want = {c.lefts[tab], lower ? 2 * c.row : c.row, c.rights[tab],
                                     lower ? c.row : 0};
            EXPECT_TRUE(SameRect(ScreenDriver::SourceRect(slot), want))
                << "slot " << slot << ": " << RectText(ScreenDriver::SourceRect(slot)) << ", want "
                << RectText(want);
        }
    }
}

// A text fits only if it is narrower than the width. "Hello" is 48 wide, so at 48 the last letter
// goes and "Hell", 37 wide, remains. At 16 the H of 15 still fits, and at 15 nothing does.
TEST_F(ScreenWidgetTest, ClippedLabels) {
    // Text 628 adds the mark of a cut label; were it empty, the last check in the loop could not
    // tell a marked prefix from a bare one.
    ASSERT_STRNE(GET_TEXT(628), "");
    struct Case {
        int32_t width;
        const char* prefix;  // null: the whole text fits
    };
    const Case cases[] = {
        {kHelloWidth + 1, nullptr},
        {100, nullptr},
        {kHelloWidth, "Hell"},  // exactly as wide as the text: cut
        {16, "H"},
        {15, ""},
    };
    // Creates the text sprite in slot 400 that each clipping call then rewrites.
    DRAW_SPRITE_TEXT(400, 10.0f, 10.0f, FONT_F, "", ALIGN_LEFT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        SET_LABEL_CLIPPED("Hello", c.width, 400, FONT_F);
        if (c.prefix == nullptr) {
            EXPECT_EQ(ScreenDriver::Text(400), "Hello");
            continue;
        }
        char want[1000];
        FORMAT_TEXT(want, sizeof(want), 628, c.prefix);
        EXPECT_EQ(ScreenDriver::Text(400), want);
        // rfind from position 0 is a test for how the text begins; for the empty prefix it holds
        // for any text.
        EXPECT_EQ(ScreenDriver::Text(400).rfind(c.prefix, 0), 0u);
        EXPECT_NE(ScreenDriver::Text(400), c.prefix);
    }
}

TEST_F(ScreenWidgetTest, WrappedLabels) {
    struct Case {
        const char* name;
        std::string text;
        int32_t width;
        std::vector<std::string> lines;
    };
    // At width 60, "Hello " takes 56 and the w would bring it to 70, so the line breaks at the
    // blank, which is dropped. The 150 letters give one label of 99 characters, and no second
    // label is filled.
    const Case cases[] = {
        {"fits, no blank", "Hello", 100, {"Hello"}},
        {"trailing blank", "Hello ", 100, {"Hello "}},
        {"breaks at the blank", "Hello world", 60, {"Hello", "world"}},
        // S 13, u 11, p 12, e 10, r 10, c 11, a 10, l 6, i 5, f 7, g 12, s 11, t 9: each
        // line stops before the character that reaches 40.
        {"a word wider than the line",
         "Supercalifragilistic",
         40,
         {"Sup", "erc", "alifr", "agili", "stic"}},
        {"99 characters a line", std::string(150, 'a'), 100000, {std::string(99, 'a')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The labels are first drawn in red, so the black expected further down proves that
        // wrapping colours them anew.
        USE_RED_TEXT_COLOURS();
        // Every slot starts hidden with the text "old", so a label the wrapping did not touch can
        // be told from one it wrote. The longest case fills five, which leaves 1210 as the
        // untouched one.
        for (int32_t slot = 1205; slot <= 1210; ++slot) {
            DRAW_SPRITE_TEXT(slot, 10.0f, static_cast<float>(slot - 1200) * 20.0f, FONT_F, "old",
                             ALIGN_LEFT);
            HIDE_SPRITE(slot);
        }
        WRAP_TEXT_INTO_LABELS(c.text.c_str(), c.width, 1205, FONT_F);
        for (size_t k = 0; k < c.lines.size(); ++k) {
            const int32_t slot = 1205 + static_cast<int32_t>(k);
            EXPECT_EQ(ScreenDriver::Text(slot), c.lines[k]);
            EXPECT_TRUE(ScreenDriver::Shown(slot));
            EXPECT_EQ(ScreenDriver::TextColour(slot), 0xFF000000u);
        }
        const int32_t after = 1205 + static_cast<int32_t>(c.lines.size());
        EXPECT_EQ(ScreenDriver::Text(after), "old");
        EXPECT_FALSE(ScreenDriver::Shown(after));
    }
}

// Cells are numbered from 1 and are 18 wide, so cell n spans (n - 1) * 18 to n * 18; cell 3 is
// 36..54. Zero and negative numbers hide an icon cell, but a number square is hidden by 0 alone.
TEST_F(ScreenWidgetTest, IconCellsAndNumberSquares) {
    WriteScreenTga("interface\\genres.tga", 90, 18, ScreenFill(90, 18, 0xFF00A000u));
    WriteScreenTga("interface\\numsqrsb.tga", 90, 18, ScreenFill(90, 18, 0xFFA00000u));
    WriteStoreList({"interface\\numsqrsb.tga"});
    ASSERT_TRUE(driver.FillStore());
    g_imageWidth = 90;
    g_imageHeight = 18;
    LOAD_SPRITE_IMAGE(1918, 300, 100, 18, 18, "interface\\genres.tga",
                      MAKE_SOURCE_RECT(0, 0, 18, 18), 0);
    // Hidden first, so that being visible and clickable afterwards is the work of SHOW_ICON_CELL.
    HIDE_SPRITE(1918);
    SHOW_ICON_CELL(1918, 3);
    EXPECT_TRUE(SameRect(ScreenDriver::SourceRect(1918), {36, 18, 54, 0}));
    EXPECT_TRUE(ScreenDriver::Shown(1918));
    EXPECT_TRUE(ScreenDriver::Clickable(1918));
    EXPECT_EQ(ScreenDriver::HitRect(1918).right - ScreenDriver::HitRect(1918).left, 18);
    for (int32_t n : {0, -2}) {
        // Shown again on each pass, so that both 0 and -2 have a visible icon to hide.
        SHOW_ICON_CELL(1918, 3);
        SHOW_ICON_CELL(1918, n);
        EXPECT_FALSE(ScreenDriver::Shown(1918));
        EXPECT_FALSE(ScreenDriver::Clickable(1918));
    }

    struct Square {
        int32_t n;
        bool shown;
    };
    for (const Square& s : {Square{2, true}, Square{0, false}, Square{-1, true}}) {
        SCOPED_TRACE(s.n);
        SHOW_NUMBER_SQUARE(700, s.n, 200.0f, 50.0f);
        ASSERT_TRUE(ScreenDriver::Loaded(700));
        EXPECT_EQ(ScreenDriver::StoreIndex(700), 0);
        EXPECT_EQ(ScreenDriver::Shown(700), s.shown);
        // The given x is the centre: 200 less half of the 18 wide square is 191.
        EXPECT_EQ(ScreenDriver::Position(700).x, 191.0f);
        // The source cell is set even when the square is hidden or the number is negative: -1
        // gives -36..-18.
        EXPECT_TRUE(SameRect(ScreenDriver::SourceRect(700), {s.n * 18 - 18, 18, s.n * 18, 0}));
    }
}

TEST_F(ScreenWidgetTest, RatingIconsInThreeSteps) {
    const char* names[6] = {"interface\\person1.tga", "interface\\person2.tga",
                            "interface\\person3.tga", "interface\\speed1.tga",
                            "interface\\speed2.tga",  "interface\\speed3.tga"};
    for (const char* name : names) {
        WriteScreenTga(name, 16, 16, ScreenFill(16, 16, 0xFF808080u));
    }
    // The order of the list fixes the store indexes: 0..2 for the person pictures and 3..5 for the
    // speed pictures, hence the 3 + step below.
    WriteStoreList({names[0], names[1], names[2], names[3], names[4], names[5]});
    ASSERT_TRUE(driver.FillStore());
    g_imageWidth = 16;
    g_imageHeight = 16;
    // Starts with the middle picture, so the first case, which wants index 0, already needs a real
    // change.
    LOAD_SPRITE_IMAGE(600, 10, 10, 16, 16, names[1], MAKE_SOURCE_RECT(0, 0, 16, 16),
                      IMAGE_FROM_STORE);
    struct Case {
        int32_t trait, step;
    };
    // Each band is tested at both ends: 0..2 gives the first picture, 3..6 the second and 7..9 the
    // third.
    for (const Case& c : {Case{0, 0}, Case{2, 0}, Case{3, 1}, Case{6, 1}, Case{7, 2}, Case{9, 2}}) {
        SCOPED_TRACE(c.trait);
        SHOW_TRAIT_ICON(600, c.trait);
        EXPECT_EQ(ScreenDriver::StoreIndex(600), c.step);
        SHOW_SPEED_ICON(600, c.trait);
        EXPECT_EQ(ScreenDriver::StoreIndex(600), 3 + c.step);
    }
}

TEST_F(ScreenWidgetTest, TextureAlphaReachesEverySpriteOfAStoreTextureAndStaysInside) {
    WriteScreenTga("interface\\frame.tga", 18, 18, ScreenFill(18, 18, 0xFF102030u));
    WriteStoreList({"interface\\frame.tga"});
    ASSERT_TRUE(driver.FillStore());
    g_imageWidth = 18;
    g_imageHeight = 18;
    // Both sprites draw on the same store picture, so a change made through slot 400 reaches 401
    // as well.
    for (int32_t slot : {400, 401}) {
        LOAD_SPRITE_IMAGE(slot, 0, 0, 18, 18, "interface\\frame.tga",
                          MAKE_SOURCE_RECT(0, 0, 18, 18), IMAGE_FROM_STORE);
    }
    IDirect3DTexture8* texture = GET_RESOURCE(0)->textures[0];
    ASSERT_NE(texture, nullptr);
    UINT width = 0, height = 0;
    const std::vector<uint8_t> before = Alphas(texture, &width, &height);
    ASSERT_LT(height, 800u);

    // The stated image is far wider than the texture, and 10 rows high.
    g_imageWidth = 800;
    g_imageHeight = 10;
    SET_SPRITE_TEXTURE_ALPHA(400, 25);
    const std::vector<uint8_t> after = Alphas(texture, &width, &height);
    ASSERT_EQ(after.size(), before.size());
    for (UINT y = 0; y < height; ++y) {
        for (UINT x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            // Only the 10 rows of the stated height take the new alpha, and the rows under them
            // keep theirs. In width the stated 800 must be limited to the texture, or the write
            // would run past its rows.
            ASSERT_EQ(after[i], y < 10 ? 25 : before[i]) << "texel " << x << ", " << y;
        }
    }
    // Slot 401 shows the same texture: it became translucent too.
    EXPECT_EQ(ScreenDriver::Sprite(401)->storeResource->textures[0], texture);

    // A 16-bit texture is left alone, with a line saying so.
    WriteScreenTga("interface\\flat.tga", 8, 8, ScreenFill(8, 8, 0xFF204060u), 24);
    g_imageWidth = 8;
    g_imageHeight = 8;
    LOAD_SPRITE_IMAGE(402, 0, 0, 8, 8, "interface\\flat.tga", MAKE_SOURCE_RECT(0, 0, 8, 8), 0);
    IDirect3DTexture8* flat = ScreenDriver::Sprite(402)->texture;
    ASSERT_NE(flat, nullptr);
    D3DSURFACE_DESC desc{};
    flat->GetLevelDesc(0, &desc);
    // Makes sure the 24-bit picture really became a 16-bit texture; otherwise the refusal below
    // would not be tested.
    ASSERT_EQ(desc.Format, D3DFMT_R5G6B5);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(flat->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    // Copies the raw bytes of all rows, padding included, to prove later that nothing was written.
    const std::vector<uint8_t> flatBefore(
        static_cast<const uint8_t*>(locked.pBits),
        static_cast<const uint8_t*>(locked.pBits) + locked.Pitch * desc.Height);
    // The texture has to be unlocked before the next call, since a level cannot be locked twice.
    flat->UnlockRect(0);
    debug.clear();
    SET_SPRITE_TEXTURE_ALPHA(402, 25);
    ASSERT_EQ(flat->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    EXPECT_EQ(std::memcmp(flatBefore.data(), locked.pBits, flatBefore.size()), 0);
    flat->UnlockRect(0);
    EXPECT_NE(debug.text().find("not a 32-bit texture: interface\\flat.tga"), std::string::npos);
}

// The three makers differ in store picture and alpha: 25 for the row and column bars, 10 for the
// highlight. Their hit rectangle still covers the full size, such as 20..320 by 100..118, though
// they take no click.
TEST_F(ScreenWidgetTest, RowFramesAreTranslucentAndNeverClickable) {
    WriteScreenTga("interface\\bar.tga", 32, 18, ScreenFill(32, 18, 0xFFFFFFFFu));
    WriteScreenTga("interface\\barhl.tga", 32, 18, ScreenFill(32, 18, 0xFFFFFF00u));
    WriteScreenTga("interface\\bar2.tga", 18, 32, ScreenFill(18, 32, 0xFF00FFFFu));
    WriteStoreList({"interface\\bar.tga", "interface\\barhl.tga", "interface\\bar2.tga"});
    ASSERT_TRUE(driver.FillStore());
    struct Case {
        void (*make)(int32_t, float, float, float, float);
        int32_t resource;
        uint8_t alpha;
        float width, height;
    };
    const Case cases[] = {
        {MAKE_ROW_BAR, 0, 25, 300.0f, 18.0f},
        {MAKE_ROW_HIGHLIGHT_BAR, 1, 10, 300.0f, 18.0f},
        {MAKE_COLUMN_BAR, 2, 25, 18.0f, 300.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        c.make(1000, 20.0f, 100.0f, c.width, c.height);
        ASSERT_TRUE(ScreenDriver::Loaded(1000));
        EXPECT_TRUE(ScreenDriver::Shown(1000));
        EXPECT_FALSE(ScreenDriver::Clickable(1000));
        EXPECT_EQ(ScreenDriver::StoreIndex(1000), c.resource);
        const SpriteHitRect hit = ScreenDriver::HitRect(1000);
        EXPECT_EQ(hit.left, 20);
        EXPECT_EQ(hit.top, 100);
        EXPECT_EQ(hit.right, 20 + static_cast<int32_t>(c.width));
        EXPECT_EQ(hit.bottom, 100 + static_cast<int32_t>(c.height));
        UINT width = 0, height = 0;
        const std::vector<uint8_t> alphas =
            Alphas(GET_RESOURCE(c.resource)->textures[0], &width, &height);
        // The texture may be larger than the picture but must hold at least 18 by 18 texels, or
        // the index of the far corner below would be out of range.
        ASSERT_GE(width, 18u);
        ASSERT_GE(height, 18u);
        EXPECT_EQ(alphas[0], c.alpha);
        EXPECT_EQ(alphas[17 * width + 17], c.alpha);
    }
}

// The pictures the media set ships for these widgets: the list loads whole,
// and the frames are 32-bit, so they do become translucent.
TEST_F(ScreenWidgetTest, TheShippedStorePicturesServeTheWidgets) {
    // Works with the shipped store list and its files in place of a list written by the test.
    ASSERT_TRUE(CopyListedGameFiles("level\\mesh3D.txt"));
    ASSERT_TRUE(driver.FillStore());
    EXPECT_EQ(debug.text().find("Unable to load"), std::string::npos) << debug.text();
    EXPECT_GT(g_app.resourceCount, 0);
    MAKE_ROW_BAR(1000, 20.0f, 100.0f, 300.0f, 18.0f);
    MAKE_COLUMN_BAR(1001, 20.0f, 100.0f, 18.0f, 300.0f);
    EXPECT_EQ(debug.text().find("not a 32-bit texture"), std::string::npos) << debug.text();
    UINT width = 0, height = 0;
    // The position of the bar picture depends on the shipped list, so it is read from the sprite
    // and not written as a number.
    const std::vector<uint8_t> alphas =
        Alphas(GET_RESOURCE(ScreenDriver::StoreIndex(1000))->textures[0], &width, &height);
    ASSERT_FALSE(alphas.empty());
    EXPECT_EQ(alphas[0], 25);
    SHOW_NUMBER_SQUARE(700, 3, 100.0f, 100.0f);
    DRAW_LOT_AREA_HIGHLIGHT();
    EXPECT_TRUE(ScreenDriver::Loaded(700));
    EXPECT_TRUE(ScreenDriver::Loaded(SLOT_LOT_AREA_HIGHLIGHT));
}

// The system hand appears only in a window with the marker set. In full screen the game's own
// pointing sprite takes over and the system cursor stays as it was, even with the marker set.
TEST_F(ScreenWidgetTest, HandCursor) {
    struct Case {
        const char* name;
        int32_t windowed;
        uint8_t marker;
        bool systemHand;
        int32_t cursorSprite;
    };
    const Case cases[] = {
        {"window with the marker", 1, 1, true, CURSOR_ARROW},
        {"window without the marker", 1, 0, false, CURSOR_ARROW},
        {"full screen", 0, 1, false, CURSOR_POINT},
    };
    LOAD_HAND_CURSOR();
    ASSERT_NE(g_handCursor, nullptr);
    const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both kinds of cursor go back to the arrow, so that each case shows only its own effect.
        SetCursor(arrow);
        g_app.SelectCursor(CURSOR_ARROW);
        g_app.windowed = c.windowed;
        g_useWindowsCursor = c.marker;
        SHOW_HAND_CURSOR(g_handCursor);
        // SetCursor returns the cursor it replaces, which makes it a way to read what
        // SHOW_HAND_CURSOR left behind.
        EXPECT_EQ(SetCursor(arrow), c.systemHand ? g_handCursor : arrow);
        EXPECT_EQ(g_app.currentCursor, c.cursorSprite);
        EXPECT_EQ(g_app.cursorSprites[CURSOR_POINT]->shown, c.cursorSprite == CURSOR_POINT ? 1 : 0);
    }
    // The last case leaves the application in full-screen state, which must not last beyond this
    // test.
    g_app.windowed = 1;
}

// Without lot.jpg the highlight is shown whatever the map and the variant say. With it, an open
// map or variant 1 hides the highlight, and only the last case, with both at 0, shows it.
TEST_F(ScreenWidgetTest, LotAreaHighlightWithAndWithoutTheLotPicture) {
    WriteScreenTga("interface\\inbuts.tga", 192, 32, ScreenFill(192, 32, 0xFF3050A0u));
    WriteStoreList({"interface\\inbuts.tga"});
    ASSERT_TRUE(driver.FillStore());
    struct Case {
        bool lotPicture;
        uint8_t mapOpen;
        int32_t variant;
        int32_t area;
        bool shown;
    };
    const Case cases[] = {
        {false, 1, 0, 2, true},  // without lot.jpg it stays shown even under the map
        {false, 0, 1, 0, true}, {true, 1, 0, 3, false},
        {true, 0, 1, 0, false}, {true, 0, 0, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        if (c.lotPicture) {
            // The temporary stream closes at the end of the statement, so the file is complete
            // before MakeCursorSprites looks for it. Its content does not matter here.
            std::ofstream("lot.jpg", std::ios::binary) << "x";
        } else {
            std::filesystem::remove("lot.jpg");
        }
        g_app.MakeCursorSprites();  // where the game looks for lot.jpg
        g_buildingMapOpen = c.mapOpen;
        g_gameVariant = c.variant;
        g_selectedLotArea = c.area;
        DRAW_LOT_AREA_HIGHLIGHT();
        // The sprite is loaded in every case, also when it ends up hidden, so its place and source
        // cell can be checked throughout.
        ASSERT_TRUE(ScreenDriver::Loaded(SLOT_LOT_AREA_HIGHLIGHT));
        EXPECT_EQ(ScreenDriver::Shown(SLOT_LOT_AREA_HIGHLIGHT), c.shown);
        // Areas lie 32 pixels apart and use the cell of the same number: area 5 stands at 412 +
        // 160 = 572 and shows 160..192, the last cell of the 192 wide picture.
        EXPECT_EQ(ScreenDriver::Position(SLOT_LOT_AREA_HIGHLIGHT).x,
                  412.0f + 32.0f * static_cast<float>(c.area));
        EXPECT_EQ(ScreenDriver::Position(SLOT_LOT_AREA_HIGHLIGHT).y, 35.0f);
        EXPECT_TRUE(SameRect(ScreenDriver::SourceRect(SLOT_LOT_AREA_HIGHLIGHT),
                             {32 * c.area, 32, 32 * c.area + 32, 0}));
    }
    // These globals affect the highlight and the map in other tests, so they return to 0.
    g_buildingMapOpen = 0;
    g_gameVariant = 0;
    g_selectedLotArea = 0;
}

// Both texts are drawn in red, then the colours change to black before the frame. The rebuilt
// visible text turns black, while the hidden one stays red because it is skipped.
TEST_F(ScreenWidgetTest, TheFrameAfterAFullScreenActivationRebuildsShownSprites) {
    USE_RED_TEXT_COLOURS();
    DRAW_SPRITE_TEXT(300, 10.0f, 10.0f, FONT_F, "Shown", ALIGN_CENTRE);
    DRAW_SPRITE_TEXT(301, 10.0f, 40.0f, FONT_F, "Hidden", ALIGN_LEFT);
    HIDE_SPRITE(301);
    // Kept because the text is centred: rebuilding it from a position already shifted for centring
    // would move it again.
    const float shownX = ScreenDriver::Position(300).x;
    USE_BLACK_TEXT_COLOURS();
    g_redrawSpritesPending = 1;
    g_modeReady = 1;
    g_app.DrawFrame();
    // The request is used up by one frame, so later frames do not rebuild again.
    EXPECT_EQ(g_redrawSpritesPending, 0);
    EXPECT_EQ(ScreenDriver::TextColour(300), 0xFF000000u);
    EXPECT_EQ(ScreenDriver::Position(300).x, shownX);
    EXPECT_EQ(ScreenDriver::TextColour(301), 0xFFFF0000u);
}

// Only a level above 0 counts as a chosen genre; -1 does not. Index 6 is used so that a search
// ending too early would miss it.
TEST_F(ScreenWidgetTest, PlanHasGenres) {
    std::memset(g_filmPlan.genreLevels, 0, sizeof(g_filmPlan.genreLevels));
    EXPECT_EQ(PLAN_HAS_GENRES(), 0);
    g_filmPlan.genreLevels[6] = -1;
    EXPECT_EQ(PLAN_HAS_GENRES(), 0);
    g_filmPlan.genreLevels[6] = 1;
    EXPECT_EQ(PLAN_HAS_GENRES(), 1);
}

}  // namespace
