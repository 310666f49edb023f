// The widget layer on the null device through the screen driver: text
// alignment and rebuilding, pictures from files and from the store, the flag
// operations and their slot tests, the colour scheme with its presets and
// stores, world texts and the hit test of a slot range; and the driver's own
// input reaching a screen's handler.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "media/bitmap_font.h"
#include "support/screen_driver.h"
#include "ui/modes.h"
#include "ui/slots.h"
#include "ui/widgets.h"

namespace {

// FONT_F: 'H' advances 15 and 'i' 5 pixels, every cell is 24 x 16; so "Hi"
// is 15 + 24 = 39 pixels wide, "Hello" 15 + 10 + 6 + 6 + 24 = 61.
constexpr float kHiWidth = 39.0f;
constexpr float kHelloWidth = 61.0f;

// Compares raw bytes, which works because a scheme is twelve colour bytes with no padding between
// them.
bool SameScheme(const TextColourScheme& a, const TextColourScheme& b) {
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

// Gives the twelve bytes consecutive values, so a swapped or missed channel shows up in a
// comparison. The start must leave room for eleven more: 200 runs up to 211.
TextColourScheme Scheme(uint8_t first) {
    TextColourScheme scheme;
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&scheme);
    for (int i = 0; i < 12; ++i) {
        bytes[i] = static_cast<uint8_t>(first + i);
    }
    return scheme;
}

// Adds a helper to the screen fixture for tests that need a loaded picture but do not care what it
// shows.
class WidgetTest : public ScreenTest {
protected:
    // An 8 x 8 picture of its own in the slot, at (x, y), shown and clickable.
    void OwnPicture(int32_t slot, float x = 0.0f, float y = 0.0f) {
        WriteScreenTga("interface\\square.tga", 8, 8, ScreenFill(8, 8, 0xFF808080u));
        // The picture's size is passed through these two globals as well as the arguments, so they
        // are set before the load.
        g_imageWidth = 8;
        g_imageHeight = 8;
        LOAD_SPRITE_IMAGE(slot, x, y, 8, 8, "interface\\square.tga", MAKE_SOURCE_RECT(0, 0, 8, 8),
                          0);
        ASSERT_TRUE(ScreenDriver::Loaded(slot));
    }
};

using DrawTextFn = void (*)(int32_t, float, float, int32_t, const char*, int32_t);

// One text drawn at x = 400 with the left edge expected for it; draw selects which of the three
// text functions is under test.
struct AlignCase {
    const char* name;
    DrawTextFn draw;
    int32_t align;
    const char* text;
    float wantX;
};

// The expected edges follow from the 39-pixel width of "Hi": right-aligned 400 - 39 = 361, centred
// 400 - 19.5 = 380.5. An unknown code falls back to left.
TEST_F(WidgetTest, AlignmentCodesPlaceTheTextFromItsHitRectangle) {
    const AlignCase cases[] = {
        {"left", DRAW_SPRITE_TEXT, ALIGN_LEFT, "Hi", 400.0f},
        {"another code is left", DRAW_SPRITE_TEXT, 7, "Hi", 400.0f},
        {"right", DRAW_SPRITE_TEXT, ALIGN_RIGHT, "Hi", 400.0f - kHiWidth},
        {"centred", DRAW_SPRITE_TEXT, ALIGN_CENTRE, "Hi", 400.0f - kHiWidth / 2.0f},
        {"empty text centred stays at x", DRAW_SPRITE_TEXT, ALIGN_CENTRE, "", 400.0f},
        {"plain, right", DRAW_PLAIN_SPRITE_TEXT, ALIGN_RIGHT, "Hi", 400.0f - kHiWidth},
        {"yellow, centred", DRAW_YELLOW_SPRITE_TEXT, ALIGN_CENTRE, "Hi", 400.0f - kHiWidth / 2.0f},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows reuse slot 300, so each draw also has to replace the text of the row before.
        c.draw(300, 400.0f, 50.0f, FONT_F, c.text, c.align);
        ASSERT_TRUE(ScreenDriver::Loaded(300));
        EXPECT_EQ(ScreenDriver::Position(300).x, c.wantX);
        EXPECT_EQ(ScreenDriver::Position(300).y, 50.0f);
        EXPECT_EQ(ScreenDriver::Text(300), c.text);
        EXPECT_TRUE(ScreenDriver::Shown(300));
        EXPECT_TRUE(ScreenDriver::Clickable(300));
        // An empty text has no glyphs to give a rectangle, so only its position is checked.
        if (c.text[0] != '\0') {
            // The hit rectangle holds whole pixels: the centred text stands at 380.5 but its
            // rectangle starts at 380.
            EXPECT_EQ(ScreenDriver::HitRect(300).left, static_cast<int32_t>(c.wantX));
            EXPECT_EQ(ScreenDriver::HitRect(300).right - ScreenDriver::HitRect(300).left,
                      static_cast<int32_t>(kHiWidth));
        }
    }
}

// 65536 + 300 keeps 300 in its low sixteen bits, so the text lands in slot 300. 2000 is unchanged
// by the cut and lies just past the slots, where the first cursor sprite would be; that draw must
// be refused.
TEST_F(WidgetTest, ASlotIsCutToSixteenBitsForText) {
    DRAW_SPRITE_TEXT(65536 + 300, 10.0f, 20.0f, FONT_F, "Hi", ALIGN_LEFT);
    EXPECT_EQ(ScreenDriver::Text(300), "Hi");
    DRAW_SPRITE_TEXT(2000, 10.0f, 20.0f, FONT_F, "Hi", ALIGN_LEFT);
    EXPECT_FALSE(g_app.cursorSprites[CURSOR_ARROW]->isText);
}

// Setting new words rebuilds the text from its present left edge, 380.5, and does not keep the
// centre. Only the hit rectangle grows, from 39 to 61 pixels.
TEST_F(WidgetTest, NewWordsKeepTheLeftEdgeOfACentredText) {
    DRAW_SPRITE_TEXT(300, 400.0f, 50.0f, FONT_F, "Hi", ALIGN_CENTRE);
    SET_SPRITE_TEXT(300, "Hello");
    EXPECT_EQ(ScreenDriver::Text(300), "Hello");
    EXPECT_EQ(ScreenDriver::Position(300).x, 400.0f - kHiWidth / 2.0f);
    EXPECT_EQ(ScreenDriver::HitRect(300).right - ScreenDriver::HitRect(300).left,
              static_cast<int32_t>(kHelloWidth));
    // The caller re-centres.
    MOVE_SPRITE_CENTRED(300, 400.0f);
    // 400 - 30.5 = 369.5 for the longer word; aligned to the right it becomes 400 - 61 = 339.
    EXPECT_EQ(ScreenDriver::Position(300).x, 400.0f - kHelloWidth / 2.0f);
    MOVE_SPRITE_RIGHT_ALIGNED(300, 400.0f);
    EXPECT_EQ(ScreenDriver::Position(300).x, 400.0f - kHelloWidth);
    EXPECT_EQ(ScreenDriver::Text(300), "Hello");
}

// Closing the screen releases the sprite, but its record still holds the old words, position and
// flags. The operations must see that it is not loaded and change none of them, or they would
// build geometry for a released slot.
TEST_F(WidgetTest, TextOperationsOnAReleasedSlotDoNothing) {
    using Operation = void (*)(int32_t);
    const Operation operations[] = {
        [](int32_t s) { UPDATE_SPRITE_TEXT(s, "New"); },
        [](int32_t s) { SET_SPRITE_TEXT(s, "New"); },
        [](int32_t s) { SET_SHADOW_TEXT(s, "New"); },
        MAKE_STATIC_LABEL,
        SHOW_LABEL,
        [](int32_t s) { SET_SPRITE_TEXT_COLOUR(s, 1, 2, 3); },
        [](int32_t s) { SET_SPRITE_SHADOW_COLOUR(s, 1, 2, 3); },
        HIGHLIGHT_SPRITE,
        UNHIGHLIGHT_SPRITE,
        [](int32_t s) { MOVE_SPRITE(s, 5.0f, 5.0f); },
        [](int32_t s) { MOVE_SPRITE_CENTRED(s, 5.0f); },
        HIDE_SPRITE,
        SHOW_SPRITE,
    };
    DRAW_SPRITE_TEXT(300, 40.0f, 50.0f, FONT_F, "Kept", ALIGN_LEFT);
    // Hidden before the release, so the flags are 0 and a show operation that got through would be
    // noticed.
    HIDE_SPRITE(300);
    CLOSE_SCREEN();
    ASSERT_FALSE(ScreenDriver::Loaded(300));
    // Remembered so that a rebuild, which would change the triangle count, can be detected.
    const uint32_t triangles = ScreenDriver::Sprite(300)->primitiveCount;
    for (size_t i = 0; i < std::size(operations); ++i) {
        SCOPED_TRACE(i);
        operations[i](300);
        EXPECT_FALSE(ScreenDriver::Loaded(300));
        EXPECT_TRUE(ScreenDriver::Sprite(300)->keptScreenGeometry.empty());
        EXPECT_EQ(ScreenDriver::Sprite(300)->primitiveCount, triangles);
        EXPECT_EQ(ScreenDriver::Text(300), "Kept");
        EXPECT_EQ(ScreenDriver::Position(300).x, 40.0f);
        EXPECT_FALSE(ScreenDriver::Shown(300));
        EXPECT_FALSE(ScreenDriver::Clickable(300));
    }
}

// Colours are baked into the text's geometry when it is built, so a change of scheme reaches a
// text only when something rebuilds it. The test changes the scheme between operations to see
// which of them rebuild and with which colours.
TEST_F(WidgetTest, TheSchemeReachesTheGlyphs) {
    USE_RED_TEXT_COLOURS();
    DRAW_SPRITE_TEXT(300, 10.0f, 10.0f, FONT_E, "Caption", ALIGN_LEFT);
    // Colours read back as alpha, red, green, blue; the shadow's B1 is the 177 of the red preset.
    EXPECT_EQ(ScreenDriver::TextColour(300), 0xFFFF0000u);
    EXPECT_EQ(ScreenDriver::ShadowColour(300), 0xFFB1B1B1u);

    HIGHLIGHT_SPRITE(300);
    // Highlighting uses the scheme's hover pair, here black on white, and also switches to the
    // pointing cursor.
    EXPECT_EQ(ScreenDriver::TextColour(300), 0xFF000000u);
    EXPECT_EQ(ScreenDriver::ShadowColour(300), 0xFFFFFFFFu);
    EXPECT_EQ(g_app.currentCursor, CURSOR_POINT);
    UNHIGHLIGHT_SPRITE(300);
    // The normal colours come back from the current scheme, which is still the red one.
    EXPECT_EQ(ScreenDriver::TextColour(300), 0xFFFF0000u);
    EXPECT_EQ(g_app.currentCursor, CURSOR_ARROW);

    DRAW_YELLOW_SPRITE_TEXT(301, 10.0f, 40.0f, FONT_F, "Tip", ALIGN_LEFT);
    EXPECT_EQ(ScreenDriver::TextColour(301), 0xFFFFFF00u);
    EXPECT_EQ(ScreenDriver::ShadowColour(301), 0xFF000000u);
    // Aligning rebuilds it in the scheme's colours.
    DRAW_YELLOW_SPRITE_TEXT(301, 10.0f, 40.0f, FONT_F, "Tip", ALIGN_CENTRE);
    EXPECT_EQ(ScreenDriver::TextColour(301), 0xFFFF0000u);

    // A plain text keeps its own colour when moved; a shadowed one takes the scheme's.
    DRAW_PLAIN_SPRITE_TEXT(302, 10.0f, 70.0f, FONT_G, "Value", ALIGN_LEFT);
    // A shadow colour of 0 marks a text drawn without a shadow.
    EXPECT_EQ(ScreenDriver::ShadowColour(302), 0u);
    // Both texts were drawn under the red scheme, so whichever turns black after its move was
    // rebuilt from the scheme.
    USE_BLACK_TEXT_COLOURS();
    MOVE_SPRITE(302, 20.0f, 70.0f);
    MOVE_SPRITE(300, 20.0f, 10.0f);
    EXPECT_EQ(ScreenDriver::TextColour(302), 0xFFFF0000u);
    EXPECT_EQ(ScreenDriver::TextColour(300), 0xFF000000u);
    EXPECT_EQ(ScreenDriver::Position(302).x, 20.0f);

    // Sets the colour of this one text; the words must survive the rebuild.
    SET_SPRITE_TEXT_COLOUR(300, 0, 0, 255);
    EXPECT_EQ(ScreenDriver::TextColour(300), 0xFF0000FFu);
    EXPECT_EQ(ScreenDriver::Text(300), "Caption");

    MAKE_STATIC_LABEL(302);
    EXPECT_FALSE(ScreenDriver::Clickable(302));
    // Making a label gives even a plain text the scheme's shadow, 177 in each channel, and takes
    // its clicks away.
    EXPECT_EQ(ScreenDriver::ShadowColour(302), 0xFFB1B1B1u);
}

// Centring takes half the width from x: 100 - 32 = 68. At x = 10 the result would be -22, which is
// held at 0.
TEST_F(WidgetTest, CentredPictureNeverLeavesTheScreen) {
    struct Case {
        float x;
        int32_t flags;
        float wantX;
    };
    const Case cases[] = {
        {10.0f, IMAGE_CENTRED, 0.0f},    // width 64 is more than twice x
        {100.0f, IMAGE_CENTRED, 68.0f},  // 100 - 32
        {10.0f, 0, 10.0f},
        {100.0f, IMAGE_CENTRED | IMAGE_FROM_STORE, 68.0f},  // 257: still a picture of its own
    };
    WriteScreenTga("interface\\wide.tga", 64, 32, ScreenFill(64, 32, 0xFF00FF00u));
    g_imageWidth = 64;
    g_imageHeight = 32;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        LOAD_SPRITE_IMAGE(400, c.x, 20.0f, 64.0f, 32.0f, "interface\\wide.tga",
                          MAKE_SOURCE_RECT(0, 0, 64, 32), c.flags);
        ASSERT_TRUE(ScreenDriver::Loaded(400));
        EXPECT_EQ(ScreenDriver::Position(400).x, c.wantX);
        // The sprite keeps the x it was asked for, not the corrected edge: 10 and not 0 in the
        // first row.
        EXPECT_EQ(ScreenDriver::Sprite(400)->anchorX, c.x);
        EXPECT_EQ(ScreenDriver::Sprite(400)->layoutFlags, c.flags);
        // -1 means that the sprite has no store entry, even in the row that combines the centred
        // and store flags.
        EXPECT_EQ(ScreenDriver::StoreIndex(400), -1);
        const SpriteHitRect hit = ScreenDriver::HitRect(400);
        EXPECT_EQ(hit.left, static_cast<int32_t>(c.wantX));
        EXPECT_EQ(hit.right - hit.left, 64);
        EXPECT_EQ(hit.bottom - hit.top, 32);
    }
}

// Store indices follow the order of the list, so red.tga is 0 and green.tga is 1. A name or index
// that does not resolve must leave the picture already shown.
TEST_F(WidgetTest, StorePicturesByName) {
    WriteScreenTga("interface\\red.tga", 8, 8, ScreenFill(8, 8, 0xFFFF0000u));
    WriteScreenTga("interface\\green.tga", 8, 8, ScreenFill(8, 8, 0xFF00FF00u));
    WriteStoreList({"interface\\red.tga", "interface\\green.tga"});
    ASSERT_TRUE(driver.FillStore());
    g_imageWidth = 8;
    g_imageHeight = 8;
    LOAD_SPRITE_IMAGE(400, 10, 10, 8, 8, "interface\\red.tga", MAKE_SOURCE_RECT(0, 0, 8, 8),
                      IMAGE_FROM_STORE);
    ASSERT_EQ(ScreenDriver::StoreIndex(400), 0);

    SET_SPRITE_IMAGE_BY_NAME(400, "interface\\none.tga");
    EXPECT_TRUE(ScreenDriver::Loaded(400));
    EXPECT_EQ(ScreenDriver::StoreIndex(400), 0);
    SET_SPRITE_IMAGE_BY_NAME(400, "interface\\green.tga");
    EXPECT_EQ(ScreenDriver::StoreIndex(400), 1);
    // RESOURCE_NONE is refused and does not clear the sprite, which keeps index 1.
    SET_SPRITE_RESOURCE(400, RESOURCE_NONE);
    EXPECT_EQ(ScreenDriver::StoreIndex(400), 1);

    // A name the store does not hold leaves the sprite unloaded, with the loader's line.
    debug.clear();
    LOAD_SPRITE_IMAGE(401, 10, 10, 8, 8, "interface\\none.tga", MAKE_SOURCE_RECT(0, 0, 8, 8),
                      IMAGE_FROM_STORE);
    EXPECT_FALSE(ScreenDriver::Loaded(401));
    EXPECT_NE(debug.text().find("Sprite Texture not found in Memory interface\\none.tga"),
              std::string::npos);
}

// Sprites loaded from the store point at a shared entry, so replacing the picture through slot 400
// changes what slot 401 shows. Slot 402 loaded the same file as its own texture and stays as it
// was.
TEST_F(WidgetTest, ReplacingAStorePictureChangesEverySpriteShowingIt) {
    WriteScreenTga("interface\\red.tga", 8, 8, ScreenFill(8, 8, 0xFFFF0000u));
    WriteScreenTga("interface\\blue.tga", 8, 8, ScreenFill(8, 8, 0xFF0000FFu));
    WriteStoreList({"interface\\red.tga"});
    ASSERT_TRUE(driver.FillStore());
    g_imageWidth = 8;
    g_imageHeight = 8;
    for (int32_t slot : {400, 401}) {
        LOAD_SPRITE_IMAGE(slot, 10, 10, 8, 8, "interface\\red.tga", MAKE_SOURCE_RECT(0, 0, 8, 8),
                          IMAGE_FROM_STORE);
    }
    LOAD_SPRITE_IMAGE(402, 10, 10, 8, 8, "interface\\red.tga", MAKE_SOURCE_RECT(0, 0, 8, 8), 0);
    IDirect3DTexture8* own = ScreenDriver::Sprite(402)->texture;
    ASSERT_NE(own, nullptr);

    REPLACE_SPRITE_IMAGE(400, "interface\\blue.tga");
    IDirect3DTexture8* shared = GET_RESOURCE(0)->textures[0];
    ASSERT_NE(shared, nullptr);
    D3DLOCKED_RECT locked{};
    // The store's texture is read directly, to prove that the pixels changed and not just a
    // pointer.
    ASSERT_EQ(shared->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    uint32_t texel = 0;
    std::memcpy(&texel, locked.pBits, sizeof(texel));
    shared->UnlockRect(0);
    // The alpha byte is masked off; only the colour, now blue instead of red, is compared.
    EXPECT_EQ(texel & 0x00FFFFFFu, 0x0000FFu);
    EXPECT_EQ(ScreenDriver::Sprite(401)->storeResource, GET_RESOURCE(0));
    EXPECT_EQ(ScreenDriver::Sprite(402)->texture, own);  // a picture of its own is another texture

    REPLACE_SPRITE_IMAGE(402, "interface\\blue.tga");
    EXPECT_TRUE(ScreenDriver::Loaded(402));
    EXPECT_NE(ScreenDriver::Sprite(402)->texture, nullptr);
    // The reverse case: replacing a sprite's own picture must not touch the shared entry.
    EXPECT_EQ(GET_RESOURCE(0)->textures[0], shared);
}

// The file exists but holds no picture, so the load itself fails. The operations that follow must
// treat the slot as unloaded and leave its flags and geometry alone.
TEST_F(WidgetTest, APictureThatCannotBeReadStaysUnloadedAndIsLeftAlone) {
    std::filesystem::create_directories("interface");
    std::ofstream("interface/broken.tga", std::ios::binary) << "not a picture";
    g_imageWidth = 8;
    g_imageHeight = 8;
    LOAD_SPRITE_IMAGE(400, 30, 40, 8, 8, "interface\\broken.tga", MAKE_SOURCE_RECT(0, 0, 8, 8), 0);
    ASSERT_FALSE(ScreenDriver::Loaded(400));
    // The flags are compared with what the failed load left, whatever that is, and not with a
    // fixed value.
    const uint8_t shown = ScreenDriver::Sprite(400)->shown;
    const uint8_t clickable = ScreenDriver::Sprite(400)->clickable;
    SHOW_SPRITE_DISABLED(400);
    HIDE_SPRITE_KEEP_CLICKABLE(400);
    MOVE_SPRITE(400, 1.0f, 2.0f);
    SET_SPRITE_SOURCE_RECT_INT(400, {0, 4, 4, 0});
    SET_SPRITE_IMAGE_BY_NAME(400, "interface\\broken.tga");
    REPLACE_SPRITE_IMAGE(400, "interface\\broken.tga");
    EXPECT_FALSE(ScreenDriver::Loaded(400));
    EXPECT_EQ(ScreenDriver::Sprite(400)->shown, shown);
    EXPECT_EQ(ScreenDriver::Sprite(400)->clickable, clickable);
    EXPECT_EQ(ScreenDriver::Sprite(400)->primitiveCount, 0u);
}

// The hit test takes the lowest slot under the pointer and only then asks whether it is in the
// range. At (104, 104) the tooltip covers the button, so a search of 300 to 999 finds nothing
// until the tooltip is hidden.
TEST_F(WidgetTest, ALowerTextSlotOverAButtonHidesTheButtonFromItsRange) {
    OwnPicture(300, 100.0f, 100.0f);
    DRAW_SPRITE_TEXT(SLOT_TOOLTIP, 101.0f, 100.0f, FONT_G, "Tip", ALIGN_LEFT);
    driver.MoveTo(104, 104);
    EXPECT_EQ(HIT_TEST_SLOT_RANGE(300, 999), 0);
    EXPECT_EQ(HIT_TEST_SLOT_RANGE(100, 199), SLOT_TOOLTIP);
    HIDE_SPRITE(SLOT_TOOLTIP);
    EXPECT_EQ(HIT_TEST_SLOT_RANGE(300, 999), 300);
    // The edges belong to the rectangle; "none" is 0 whatever the range.
    driver.MoveTo(108, 108);
    EXPECT_EQ(HIT_TEST_SLOT_RANGE(300, 999), 300);
    // The picture covers 100 to 100 + 8 = 108, so 109 is the first x outside it.
    driver.MoveTo(109, 108);
    EXPECT_EQ(HIT_TEST_SLOT_RANGE(0, SPRITE_NONE), 0);
}

// One operation on one slot number, with the flags of two watched slots afterwards. Slot 5 is
// there to catch 65541, which is 65536 + 5 and becomes 5 when cut to sixteen bits.
struct FlagCase {
    const char* name;
    void (*operation)(int32_t);
    int32_t slot;
    uint8_t startShown, startClickable;
    uint8_t shown5, clickable5;        // slot 5 afterwards
    uint8_t shown1999, clickable1999;  // slot 1999 afterwards
};

// Gives the two-argument function the one-argument shape that the table needs.
void SetClickableOne(int32_t slot) {
    SET_SPRITE_CLICKABLE(slot, 1);
}

TEST_F(WidgetTest, FlagOperationsAndTheirSlotTests) {
    // 1999 is the last slot and 2000 the first number past it, which no row lets through. At 65541
    // the operations part ways: HIDE_SPRITE_WORD and DISABLE_SPRITE cut the number and change slot
    // 5, while the others given it refuse it.
    const FlagCase cases[] = {
        {"SHOW_SPRITE 1999", SHOW_SPRITE, 1999, 0, 0, 0, 0, 1, 1},
        {"SHOW_SPRITE 2000", SHOW_SPRITE, 2000, 0, 0, 0, 0, 0, 0},
        {"SHOW_SPRITE 65541", SHOW_SPRITE, 65541, 0, 0, 0, 0, 0, 0},
        {"HIDE_SPRITE 1999", HIDE_SPRITE, 1999, 1, 1, 1, 1, 0, 0},
        {"HIDE_SPRITE 65541", HIDE_SPRITE, 65541, 1, 1, 1, 1, 1, 1},
        {"SHOW_SPRITE_CHECKED 1999", SHOW_SPRITE_CHECKED, 1999, 0, 0, 0, 0, 1, 1},
        {"SHOW_SPRITE_CHECKED 2000", SHOW_SPRITE_CHECKED, 2000, 0, 0, 0, 0, 0, 0},
        {"HIDE_SPRITE_CHECKED 1999", HIDE_SPRITE_CHECKED, 1999, 1, 1, 1, 1, 0, 0},
        {"HIDE_SPRITE_CHECKED 65541", HIDE_SPRITE_CHECKED, 65541, 1, 1, 1, 1, 1, 1},
        {"HIDE_SPRITE_WORD 65541", HIDE_SPRITE_WORD, 65541, 1, 1, 0, 0, 1, 1},
        {"HIDE_SPRITE_WORD 2000", HIDE_SPRITE_WORD, 2000, 1, 1, 1, 1, 1, 1},
        {"SHOW_SPRITE_DISABLED 1999", SHOW_SPRITE_DISABLED, 1999, 0, 1, 0, 1, 1, 0},
        {"SHOW_SPRITE_DISABLED 2000", SHOW_SPRITE_DISABLED, 2000, 0, 1, 0, 1, 0, 1},
        {"SHOW_SPRITE_DISABLED_UNCHECKED 1999", SHOW_SPRITE_DISABLED_UNCHECKED, 1999, 0, 1, 0, 1, 1,
         0},
        {"SHOW_SPRITE_DISABLED_UNCHECKED 2000", SHOW_SPRITE_DISABLED_UNCHECKED, 2000, 0, 1, 0, 1, 0,
         1},
        {"SHOW_SPRITE_DISABLED_UNCHECKED 65541", SHOW_SPRITE_DISABLED_UNCHECKED, 65541, 0, 1, 0, 1,
         0, 1},
        {"DISABLE_SPRITE 65541", DISABLE_SPRITE, 65541, 1, 1, 1, 0, 1, 1},
        {"DISABLE_SPRITE 1999", DISABLE_SPRITE, 1999, 0, 1, 0, 1, 0, 0},
        {"DISABLE_SPRITE 2000", DISABLE_SPRITE, 2000, 1, 1, 1, 1, 1, 1},
        {"HIDE_SPRITE_KEEP_CLICKABLE 1999", HIDE_SPRITE_KEEP_CLICKABLE, 1999, 1, 0, 1, 0, 0, 1},
        {"HIDE_SPRITE_KEEP_CLICKABLE 2000", HIDE_SPRITE_KEEP_CLICKABLE, 2000, 1, 0, 1, 0, 1, 0},
        {"SET_SPRITE_CLICKABLE 1999", SetClickableOne, 1999, 0, 0, 0, 0, 0, 1},
        {"SET_SPRITE_CLICKABLE 2000", SetClickableOne, 2000, 0, 0, 0, 0, 0, 0},
        {"SET_SPRITE_CLICKABLE 65541", SetClickableOne, 65541, 0, 0, 0, 0, 0, 0},
    };
    // Both slots need a loaded picture, since several operations skip an unloaded sprite and a row
    // would then prove nothing about the slot number.
    OwnPicture(5);
    OwnPicture(1999);
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t slot : {5, 1999}) {
            // The flags are written straight into the sprites, so the start does not depend on the
            // operations under test.
            ScreenDriver::Sprite(slot)->shown = c.startShown;
            ScreenDriver::Sprite(slot)->clickable = c.startClickable;
        }
        c.operation(c.slot);
        EXPECT_EQ(ScreenDriver::Sprite(5)->shown, c.shown5);
        EXPECT_EQ(ScreenDriver::Sprite(5)->clickable, c.clickable5);
        EXPECT_EQ(ScreenDriver::Sprite(1999)->shown, c.shown1999);
        EXPECT_EQ(ScreenDriver::Sprite(1999)->clickable, c.clickable1999);
    }
}

// Slot 2000 would be the first cursor sprite if a slot were not tested: the
// operations whose slot nothing else tests leave it (and 2001) alone.
TEST_F(WidgetTest, SlotsPastTheTableNeverReachTheCursorSprites) {
    using Operation = void (*)(int32_t);
    // Each operation changes something that is checked below: the position, the clickable flag or
    // the picture's size.
    const Operation operations[] = {
        [](int32_t s) { MOVE_SPRITE(s, 50.0f, 60.0f); },
        [](int32_t s) { MOVE_SPRITE_CENTRED(s, 50.0f); },
        [](int32_t s) { MOVE_SPRITE_RIGHT_ALIGNED(s, 50.0f); },
        [](int32_t s) { SET_SPRITE_CLICKABLE(s, 1); },
        SHOW_SPRITE_DISABLED_UNCHECKED,
        [](int32_t s) { PLACE_SPRITE_UNCHECKED(s, 50.0f, 60.0f, 0.0f, 0.0f); },
        [](int32_t s) { PLACE_SPRITE_ROTATED(s, 50.0f, 60.0f, 0.0f, 0.0f, 1.0f); },
        [](int32_t s) { MOVE_SPRITE_BY(s, 5.0f, 5.0f); },
        UNHIGHLIGHT_SPRITE,
        [](int32_t s) {
            SET_SPRITE_SOURCE_RECT_INT(s, {0, 4, 4, 0});
        },
        [](int32_t s) { LOAD_FULL_SCREEN_IMAGE(s, "interface\\cursor.tga"); },
    };
    for (CSpriteObject* cursor : g_app.cursorSprites) {
        ASSERT_NE(cursor->device, nullptr);
        // Parks the cursors at a known place that none of the operations uses, so a stray move is
        // seen.
        cursor->PlaceAt(7.0f, 9.0f);
    }
    for (size_t i = 0; i < std::size(operations); ++i) {
        SCOPED_TRACE(i);
        // The first two numbers past the slots, and one before them.
        for (int32_t slot : {SPRITE_NONE, SPRITE_NONE + 1, -1}) {
            operations[i](slot);
        }
        for (const CSpriteObject* cursor : g_app.cursorSprites) {
            EXPECT_EQ(cursor->x, 7.0f);
            EXPECT_EQ(cursor->y, 9.0f);
            EXPECT_EQ(cursor->clickable, 0);
            // A full-screen load that reached a cursor would change this width.
            EXPECT_EQ(cursor->imageWidth, 32u);
        }
    }
}

// The function returns a reference to one record that the next call overwrites, so a rectangle
// must be used or copied before another is made. Coordinates are cut to whole numbers: 1.9 becomes
// 1.
TEST_F(WidgetTest, TheSourceRectangleIsOneSharedRecord) {
    const SpriteRect& first = MAKE_SOURCE_RECT(1.9f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(first.left, 1);
    EXPECT_EQ(first.bottom, 4);
    const SpriteRect& second = MAKE_SOURCE_RECT(5.0f, 6.0f, 7.0f, 8.0f);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.left, 5);
    EXPECT_EQ(first.bottom, 8);
    EXPECT_EQ(first.right, 7);
    EXPECT_EQ(first.top, 6);
}

using PresetFn = void (*)();

// A preset with the whole scheme expected after it, and whether it first saves the scheme it
// replaces.
struct PresetCase {
    const char* name;
    PresetFn apply;
    TextColourScheme want;  // for SET_HOVER_COLOURS text and shadow stay those of kBefore
    bool savesIntoC;
};

// Each row fills store C with one scheme, makes another current and applies the preset. Restoring
// then tells the two kinds apart: kBefore comes back if the preset saved first, kInStoreC if it
// left the store alone.
TEST_F(WidgetTest, PresetsAndStoreC) {
    // The two schemes share no byte value (100 to 111 and 200 to 211), so the one restored cannot
    // be mistaken for the other.
    const TextColourScheme kBefore = Scheme(100);
    const TextColourScheme kInStoreC = Scheme(200);
    const PresetCase cases[] = {
        {"white",
         USE_WHITE_TEXT_COLOURS,
         {{255, 255, 255}, {0, 0, 0}, {255, 255, 0}, {0, 0, 0}},
         false},
        {"white, black hover",
         USE_WHITE_TEXT_BLACK_HOVER_COLOURS,
         {{255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}},
         false},
        {"red",
         USE_RED_TEXT_COLOURS,
         {{255, 0, 0}, {177, 177, 177}, {0, 0, 0}, {255, 255, 255}},
         false},
        {"black",
         USE_BLACK_TEXT_COLOURS,
         {{0, 0, 0}, {177, 177, 177}, {255, 0, 0}, {0, 0, 0}},
         false},
        {"blue",
         USE_BLUE_TEXT_COLOURS,
         {{11, 129, 199}, {0, 65, 100}, {255, 255, 0}, {0, 0, 0}},
         false},
        {"black scheme",
         USE_BLACK_TEXT_SCHEME,
         {{0, 0, 0}, {177, 177, 177}, {0, 0, 0}, {0, 0, 0}},
         true},
        {"yellow scheme",
         USE_YELLOW_TEXT_SCHEME,
         {{255, 255, 0}, {0, 0, 0}, {0, 0, 0}, {255, 255, 0}},
         true},
        {"white scheme",
         USE_WHITE_TEXT_SCHEME,
         {{255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}},
         true},
        {"green scheme",
         USE_GREEN_TEXT_SCHEME,
         {{0, 255, 0}, {0, 0, 0}, {0, 0, 0}, {0, 255, 0}},
         true},
        {"given scheme",
         [] { USE_TEXT_SCHEME(10, 20, 30, 40, 50, 60); },
         {{10, 20, 30}, {40, 50, 60}, {0, 0, 0}, {255, 255, 255}},
         true},
        {"hover colours",
         [] { SET_HOVER_COLOURS(10, 20, 30, 40, 50, 60); },
         {kBefore.text, kBefore.shadow, {10, 20, 30}, {40, 50, 60}},
         false},
    };
    for (const PresetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Store C is filled again for each row, because a preset that saves has overwritten it.
        g_textColours = kInStoreC;
        SAVE_TEXT_COLOUR_SCHEME();
        g_textColours = kBefore;
        c.apply();
        EXPECT_TRUE(SameScheme(g_textColours, c.want));
        RESTORE_TEXT_COLOUR_SCHEME();
        EXPECT_TRUE(SameScheme(g_textColours, c.savesIntoC ? kBefore : kInStoreC));
    }
}

// Two separate stores are in play: STORE and RECALL use one, the SAVE and RESTORE pair the other.
// Both hold text and shadow only, so the hover colours stay those of x throughout.
TEST_F(WidgetTest, StoresAAndBHoldTextAndShadowOnce) {
    const TextColourScheme x = Scheme(10);
    const TextColourScheme y = Scheme(40);
    g_textColours = x;
    STORE_TEXT_COLOURS();
    g_textColours.text = y.text;
    g_textColours.shadow = y.shadow;
    SAVE_TEXT_COLOURS_SET_RED();
    EXPECT_TRUE(SameScheme(g_textColours, {{255, 0, 0}, {0, 0, 0}, x.hoverText, x.hoverShadow}));
    // Brings back x although red was set after y was saved, which shows that the second save did
    // not touch the first store.
    RECALL_TEXT_COLOURS();
    EXPECT_TRUE(SameScheme(g_textColours, x));
    RESTORE_TEXT_COLOURS();
    EXPECT_TRUE(SameScheme(g_textColours, {y.text, y.shadow, x.hoverText, x.hoverShadow}));

    // Saving twice loses the first copy.
    SAVE_TEXT_COLOURS_SET_YELLOW();
    EXPECT_TRUE(SameScheme(g_textColours, {{255, 255, 0}, {0, 0, 0}, x.hoverText, x.hoverShadow}));
    // The current colours are yellow by now, so this save puts yellow over the copy of x.
    SAVE_TEXT_COLOURS_SET_YELLOW();
    // Makes x current again, so that the yellow found below can only have come from the store.
    g_textColours = x;
    RESTORE_TEXT_COLOURS();
    EXPECT_TRUE(SameScheme(g_textColours, {{255, 255, 0}, {0, 0, 0}, x.hoverText, x.hoverShadow}));
}

// A text placed in the lot has its own on/off flag, worldTextOn, apart from the shown and
// clickable flags of screen sprites. New words rebuild it in the present scheme but keep its
// position, rotation and scale.
TEST_F(WidgetTest, WorldTextsKeepTheirPlacement) {
    USE_WHITE_TEXT_COLOURS();
    CREATE_WORLD_TEXT(171, 100.0f, 20.0f, 300.0f, 0.0f, 1.5f, 0.0f, 0.5f, FONT_G, "Board");
    CSpriteObject* text = ScreenDriver::Sprite(171);
    ASSERT_TRUE(ScreenDriver::Loaded(171));
    EXPECT_EQ(text->worldText, 1);
    EXPECT_EQ(text->worldTextOn, 1);
    EXPECT_FALSE(ScreenDriver::Shown(171));
    EXPECT_FALSE(ScreenDriver::Clickable(171));
    EXPECT_EQ(text->textColour, 0xFFFFFFFFu);

    USE_RED_TEXT_COLOURS();
    SET_WORLD_TEXT(171, "Sign");
    EXPECT_EQ(ScreenDriver::Text(171), "Sign");
    EXPECT_EQ(text->textColour, 0xFFFF0000u);
    EXPECT_EQ(text->worldPosition[2], 300.0f);
    EXPECT_EQ(text->worldRotation[1], 1.5f);
    EXPECT_EQ(text->worldScale, 0.5f);
    // Two triangles for each of the four letters of "Sign".
    EXPECT_EQ(text->primitiveCount, 8u);

    HIDE_WORLD_TEXT(171);
    EXPECT_EQ(text->worldTextOn, 0);
    SHOW_WORLD_TEXT(171);
    EXPECT_EQ(text->worldTextOn, 1);
    // Screen moves are not for it: its geometry stays in the lot.
    MOVE_SPRITE(171, 5.0f, 5.0f);
    EXPECT_FALSE(text->keptWorldGeometry.empty());
    // Nor world operations for a screen text.
    DRAW_SPRITE_TEXT(300, 5.0f, 5.0f, FONT_G, "Screen", ALIGN_LEFT);
    // Refused, because slot 300 holds a screen text; its words must stay as they are.
    SET_WORLD_TEXT(300, "World");
    EXPECT_EQ(ScreenDriver::Text(300), "Screen");
}

// The driver itself: keys and the mouse reach the current handler through
// the window procedure with the state the game reads.
struct SeenMessage {
    // What a handler can see at the moment of one message. The key states are sampled there
    // because the test changes them between messages.
    int32_t message;
    uint32_t key;
    int32_t mouseX, mouseY;
    uint8_t left;
    bool shift;
    bool capsLock;
};
// Global because the handler is a plain function and has no other way to reach the test; the test
// clears it first.
std::vector<SeenMessage> g_seen;

void RECORD_MESSAGE(int32_t message) {
    g_seen.push_back({message, g_inputKey, g_mouseX, g_mouseY, g_leftButton,
                      GetKeyState(VK_SHIFT) < 0, (GetKeyState(VK_CAPITAL) & 1) != 0});
}

// Sends a click, a key with Shift held and Caps Lock on, and a right press, then checks both their
// order and the state seen with each.
TEST_F(WidgetTest, DriverInputReachesTheHandler) {
    g_seen.clear();
    SET_MESSAGE_HANDLER(RECORD_MESSAGE);
    OwnPicture(300, 100.0f, 200.0f);
    // ClickSlot aims at the middle of the picture: 100 + 4 and 200 + 4.
    ASSERT_TRUE(driver.ClickSlot(300));
    ScreenDriver::HoldKey(VK_SHIFT, true);
    ScreenDriver::SetKeyToggled(VK_CAPITAL, true);
    driver.KeyPress('A');
    ScreenDriver::HoldKey(VK_SHIFT, false);
    driver.RightPress();
    // Move, left down, left up, key down, key up and right down. Holding or toggling a key changes
    // its state but sends no message of its own.
    ASSERT_EQ(g_seen.size(), 6u);
    EXPECT_EQ(g_seen[0].message, static_cast<int32_t>(WM_MOUSEMOVE));
    EXPECT_EQ(g_seen[0].mouseX, 104);
    EXPECT_EQ(g_seen[0].mouseY, 204);
    EXPECT_EQ(g_seen[1].message, static_cast<int32_t>(WM_LBUTTONDOWN));
    EXPECT_EQ(g_seen[1].left, 1);
    EXPECT_EQ(g_seen[2].message, static_cast<int32_t>(WM_LBUTTONUP));
    EXPECT_EQ(g_seen[2].left, 0);
    EXPECT_EQ(g_seen[3].message, static_cast<int32_t>(WM_KEYDOWN));
    EXPECT_EQ(g_seen[3].key, static_cast<uint32_t>('A'));
    EXPECT_TRUE(g_seen[3].shift);
    EXPECT_TRUE(g_seen[3].capsLock);
    EXPECT_EQ(g_seen[4].message, static_cast<int32_t>(WM_KEYUP));
    EXPECT_EQ(g_seen[5].message, static_cast<int32_t>(WM_RBUTTONDOWN));
    // Shift was let go before the right press, while the Caps Lock toggle remains.
    EXPECT_FALSE(g_seen[5].shift);
    EXPECT_TRUE(g_seen[5].capsLock);
    EXPECT_EQ(g_rightButton, 1);
    EXPECT_EQ(GetAsyncKeyState(VK_CAPITAL), 0);  // toggled, not held
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);
}

}  // namespace
