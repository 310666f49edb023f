// The text entry field on the null device through the screen driver: key
// sequences sent through the window procedure and what they leave in the
// field's buffer, its cursor, its caret and the caller's buffer; the flags it
// takes away and gives back; and a field ended by the screen closing under it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "media/bitmap_font.h"
#include "support/screen_driver.h"
#include "ui/modes.h"
#include "ui/slots.h"
#include "ui/text_entry.h"
#include "ui/widgets.h"

namespace {

// The tests open a text field through BEGIN_TEXT_ENTRY, press keys through the driver, and read
// the result from the g_textEntry globals, the field and caret sprites and the caller's buffer.
// That field state is global, so a test that opens several fields has to close one, by
// END_TEXT_ENTRY or a closing key, before the next. Typing changes only the field's own text; the
// caller's buffer is expected to change on Enter alone, and to stay as it was after Escape, a
// closed screen or a switch of mode.
constexpr float kFieldX = 300.0f;
constexpr float kFieldY = 280.0f;

class TextEntryTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The array has no initializer, so without this the checks for an untouched, empty
        // destination would read indeterminate bytes.
        std::memset(destination, 0, sizeof(destination));
    }

    // Presses the keys of the text's characters: letters, digits and blanks
    // by their own codes.
    void Type(const std::string& keys) {
        for (char c : keys) {
            // Letter keys carry the code of the capital, so 'a' (97) is sent as 65. Sent as it
            // stands, 97 would be a numeric keypad key. Digits and the blank already equal their
            // key codes.
            const int code = (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
            driver.KeyPress(code);
        }
    }
    void Press(int key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            driver.KeyPress(key);
        }
    }
    // A failed ASSERT in a helper leaves only the helper, so the calling test runs on with no
    // field open. The initial text may be destination itself, as in the Escape test.
    void Begin(const char* initial, int32_t capacity, int32_t font = FONT_E) {
        BEGIN_TEXT_ENTRY(kFieldX, kFieldY, font, initial, capacity, destination,
                         sizeof(destination));
        ASSERT_EQ(g_textEntryActive, 1);
    }
    // Where the caret should stand: after the characters 0..cursor.
    static float CaretX(int32_t font) {
        float x = g_textEntryX;
        // The character at the cursor is counted too, hence <=. With "abcd" and the cursor at 3
        // all four widths are added; at the end, cursor 4, the terminator stops the loop and the
        // sum is the same.
        for (int32_t i = 0; i <= g_textEntryCursor && g_textEntryText[i] != '\0'; ++i) {
            x += static_cast<float>(GET_GLYPH_WIDTH(font, g_textEntryText[i]));
        }
        return x;
    }

    char destination[64];
};

// One row of the table: the field is opened with initial and capacity, keys are pressed as raw
// virtual-key codes, and text and cursor are what must remain. The insert member is the toggle
// state of the Insert key, not a key press. A null initial differs from "": null opens the field
// on a single blank.
struct KeyCase {
    const char* name;
    const char* initial;
    int32_t capacity;
    bool insert;
    std::vector<int> keys;
    std::string text;
    int32_t cursor;
};

TEST_F(TextEntryTest, KeySequences) {
    const std::vector<int> abc = {'A', 'B', 'C'};
    // The parentheses matter: they make twelve presses of Q, one more than the capacity of 11,
    // whereas braces would make a list of the two values 12 and 'Q'.
    const std::vector<int> twelve(12, 'Q');
    // Capacity limits growth, not what is already there. In the overwrite case on the 18-character
    // text, eight presses of left move the cursor from 18 to 10, the 'P' at index 10 becomes 'x'
    // and the cursor ends at 11. Page up types '!' because its key code, 33, is that character's
    // code.
    const KeyCase cases[] = {
        {"typing replaces the blank of an empty field", nullptr, 11, false, abc, "abc", 3},
        {"inserting replaces nothing: the blank moves on", nullptr, 11, true, abc, "abc ", 3},
        {"an initial text puts the cursor after it", "My", 11, false, abc, "Myabc", 5},
        {"overwrite stops at the capacity", nullptr, 11, false, twelve, std::string(11, 'q'), 11},
        {"insert stops at the capacity", "", 11, true, twelve, std::string(11, 'q'), 11},
        {"insert in the middle of a full text does nothing",
         "abcdefghijk",
         11,
         true,
         {VK_LEFT, VK_LEFT, 'Z'},
         "abcdefghijk",
         9},
        {"overwrite in the middle", "abcd", 11, false, {VK_LEFT, VK_LEFT, 'Z'}, "abzd", 3},
        {"insert in the middle", "abcd", 11, true, {VK_LEFT, VK_LEFT, 'Z'}, "abzcd", 3},
        {"a start text past the capacity takes no typing",
         "Larkspire Pictures",
         11,
         false,
         {'X', 'Y'},
         "Larkspire Pictures",
         18},
        {"nor by inserting", "Larkspire Pictures", 11, true, {'X'}, "Larkspire Pictures", 18},
        {"but may be overwritten below the capacity",
         "Larkspire Pictures",
         11,
         false,
         {VK_LEFT, VK_LEFT, VK_LEFT, VK_LEFT, VK_LEFT, VK_LEFT, VK_LEFT, VK_LEFT, 'X'},
         "Larkspire xictures",
         11},
        {"backspace at the start removes the first character",
         "abc",
         11,
         false,
         {VK_LEFT, VK_LEFT, VK_LEFT, VK_BACK},
         "bc",
         0},
        {"backspace at the end", "abc", 11, false, {VK_BACK}, "ab", 2},
        {"backspace on a long start text",
         "Larkspire Pictures",
         11,
         false,
         {VK_BACK},
         "Larkspire Picture",
         17},
        {"delete removes the character at the cursor",
         "abc",
         11,
         false,
         {VK_LEFT, VK_LEFT, VK_DELETE},
         "ac",
         1},
        {"delete at the end does nothing", "abc", 11, false, {VK_DELETE}, "abc", 3},
        {"right at the end does nothing", "abc", 11, false, {VK_RIGHT}, "abc", 3},
        {"left at the start does nothing", "ab", 11, false, {VK_LEFT, VK_LEFT, VK_LEFT}, "ab", 0},
        {"right moves back up to the end",
         "ab",
         11,
         false,
         {VK_LEFT, VK_LEFT, VK_RIGHT, VK_RIGHT, VK_RIGHT},
         "ab",
         2},
        {"page up types an exclamation mark", "Go", 11, false, {VK_PRIOR}, "Go!", 3},
        {"digits and a blank", nullptr, 11, false, {'4', ' ', '2'}, "4 2", 3},
        {"codes outside 32..90 and insert do nothing",
         "ab",
         11,
         false,
         {VK_F1, 91, VK_INSERT, VK_SHIFT, 31},
         "ab",
         2},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for every case, on or off, so that one case's insert mode does not carry over to the
        // next.
        ScreenDriver::SetKeyToggled(VK_INSERT, c.insert);
        Begin(c.initial, c.capacity);
        for (int key : c.keys) {
            driver.KeyPress(key);
        }
        EXPECT_EQ(std::string(g_textEntryText), c.text);
        EXPECT_EQ(g_textEntryCursor, c.cursor);
        EXPECT_EQ(ScreenDriver::Text(SLOT_TEXT_FIELD), c.text);
        EXPECT_EQ(ScreenDriver::Position(SLOT_TEXT_CARET).x, CaretX(FONT_E));
        EXPECT_EQ(ScreenDriver::Position(SLOT_TEXT_CARET).y, kFieldY);
        EXPECT_EQ(g_textEntryActive, 1);
        EXPECT_STREQ(destination, "");
        // Closes the field before the next case opens its own. As destination is not cleared
        // between cases, the next case's check for an empty one also shows that this call wrote
        // nothing.
        END_TEXT_ENTRY();
    }
}

TEST_F(TextEntryTest, TheCaretStandsAfterTheCharacterAtTheCursor) {
    const float a = static_cast<float>(GET_GLYPH_WIDTH(FONT_F, 'a'));
    const float b = static_cast<float>(GET_GLYPH_WIDTH(FONT_F, 'b'));
    // If the glyphs had no width, every expected position would collapse to kFieldX and the
    // comparisons below would prove nothing.
    ASSERT_GT(a, 0.0f);
    Begin("ab", 11, FONT_F);
    EXPECT_EQ(ScreenDriver::Position(SLOT_TEXT_CARET).x, kFieldX + a + b);
    Press(VK_LEFT);  // on 'b'
    EXPECT_EQ(ScreenDriver::Position(SLOT_TEXT_CARET).x, kFieldX + a + b);
    Press(VK_LEFT);  // on 'a'
    EXPECT_EQ(ScreenDriver::Position(SLOT_TEXT_CARET).x, kFieldX + a);
    // Overwrites the 'a' at index 0 and moves the cursor to 1, on 'b', so the caret stands after
    // both characters of "xb".
    Type("x");
    EXPECT_STREQ(g_textEntryText, "xb");
    EXPECT_EQ(ScreenDriver::Position(SLOT_TEXT_CARET).x,
              kFieldX + static_cast<float>(GET_GLYPH_WIDTH(FONT_F, 'x')) + b);
}

TEST_F(TextEntryTest, ShiftAndCapsLockMakeCapitals) {
    struct Case {
        bool shift;
        bool capsLock;
        const char* text;
    };
    // Shift and Caps Lock together still give a capital; they do not cancel each other out. Type
    // sends the same key code in each case, so only these two states decide the letter.
    const Case cases[] = {
        {false, false, "a"}, {true, false, "A"}, {false, true, "A"}, {true, true, "A"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shift) + std::to_string(c.capsLock));
        ScreenDriver::HoldKey(VK_SHIFT, c.shift);
        ScreenDriver::SetKeyToggled(VK_CAPITAL, c.capsLock);
        Begin(nullptr, 11);
        Type("a");
        EXPECT_STREQ(g_textEntryText, c.text);
        END_TEXT_ENTRY();
    }
    // The last case leaves both keys on, so they are put back here.
    ScreenDriver::HoldKey(VK_SHIFT, false);
    ScreenDriver::SetKeyToggled(VK_CAPITAL, false);
}

TEST_F(TextEntryTest, EnterWritesTheTextCutToTheDestinationsSize) {
    char small[12];
    // The filler makes a write past the stated size visible.
    std::memset(small, '#', sizeof(small));
    // Called directly because Begin passes destination and its full size. The stated size of 6 is
    // less than the real 12: ten letters are typed, five and the terminator are written, and bytes
    // 6 to 11 must still be '#'.
    BEGIN_TEXT_ENTRY(kFieldX, kFieldY, FONT_F, nullptr, 20, small, 6);
    Type("abcdefghij");
    Press(VK_RETURN);
    EXPECT_EQ(g_textEntryActive, 0);
    EXPECT_STREQ(small, "abcde");
    EXPECT_EQ(std::string(small + 6, 6), "######");

    Begin("Studio", 11);
    Type("s");
    Press(VK_RETURN);
    EXPECT_STREQ(destination, "Studios");
}

TEST_F(TextEntryTest, EscapeLeavesTheDestinationAndTakesItsTextBack) {
    std::strcpy(destination, "Old");
    Begin(destination, 11);
    Type("x");
    Press(VK_ESCAPE);
    EXPECT_EQ(g_textEntryActive, 0);
    EXPECT_STREQ(destination, "Old");
    // Escape copies the destination back over the field's text, dropping the typed 'x', while the
    // sprite still shows it.
    EXPECT_STREQ(g_textEntryText, "Old");
    // The page redraws the field itself.
    EXPECT_EQ(ScreenDriver::Text(SLOT_TEXT_FIELD), "Oldx");
    Type("y");
    EXPECT_STREQ(g_textEntryText, "Old");
}

TEST_F(TextEntryTest, TheFieldTakesTheFlagsAwayAndGivesThemBack) {
    DRAW_SPRITE_TEXT(300, 10.0f, 10.0f, FONT_E, "Button", ALIGN_LEFT);
    DRAW_SPRITE_TEXT(301, 10.0f, 40.0f, FONT_E, "Label", ALIGN_LEFT);
    // One sprite is left clickable and one is not, so that the checks after Enter can tell
    // restoring the earlier flags from simply enabling everything.
    DISABLE_SPRITE(301);
    Begin("Name", 11);
    EXPECT_FALSE(ScreenDriver::Clickable(300));
    EXPECT_FALSE(ScreenDriver::Clickable(SLOT_TEXT_FIELD));
    EXPECT_FALSE(ScreenDriver::Clickable(SLOT_TEXT_CARET));
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_TEXT_CARET));
    EXPECT_EQ(ScreenDriver::TextColour(SLOT_TEXT_CARET), 0xFFFF0000u);
    EXPECT_EQ(ScreenDriver::Text(SLOT_TEXT_CARET), "<");

    Press(VK_RETURN);
    EXPECT_TRUE(ScreenDriver::Clickable(300));
    EXPECT_FALSE(ScreenDriver::Clickable(301));
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_TEXT_FIELD));
    EXPECT_TRUE(ScreenDriver::Clickable(SLOT_TEXT_FIELD));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_TEXT_CARET));
    EXPECT_STREQ(destination, "Name");
}

TEST_F(TextEntryTest, ResumeShowsTheSpritesAndKeepsTheFont) {
    Begin("Title", 20, FONT_F);
    END_TEXT_ENTRY();
    ASSERT_FALSE(ScreenDriver::Shown(SLOT_TEXT_CARET));
    // The new text is taken, which puts the cursor at 4, but the y of 0 and FONT_G are not: the
    // field keeps the height and font it was begun with.
    RESUME_TEXT_ENTRY(kFieldX, 0.0f, FONT_G, "Kept", 20, destination, sizeof(destination));
    EXPECT_EQ(g_textEntryActive, 1);
    EXPECT_EQ(g_textEntryCursor, 4);
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_TEXT_CARET));
    EXPECT_FALSE(ScreenDriver::Clickable(SLOT_TEXT_FIELD));
    EXPECT_EQ(g_textEntryFont, FONT_F);
    EXPECT_EQ(ScreenDriver::Position(SLOT_TEXT_CARET).x, CaretX(FONT_F));
    EXPECT_EQ(ScreenDriver::Position(SLOT_TEXT_CARET).y, kFieldY);
    Type("s");
    Press(VK_RETURN);
    EXPECT_STREQ(destination, "Kepts");
}

TEST_F(TextEntryTest, ACapacityFromTheBufferSizeUpOpensNothing) {
    // Begin would fail here, as it asserts that the field opened. The terminator needs one place
    // in the buffer, so the largest capacity accepted is TEXT_ENTRY_SIZE - 1, which the next test
    // uses.
    BEGIN_TEXT_ENTRY(kFieldX, kFieldY, FONT_E, "x", TEXT_ENTRY_SIZE, destination,
                     sizeof(destination));
    EXPECT_EQ(g_textEntryActive, 0);
    EXPECT_FALSE(ScreenDriver::Loaded(SLOT_TEXT_FIELD));
}

TEST_F(TextEntryTest, TypingNeverPassesTheBuffersLastCharacter) {
    const std::string full(TEXT_ENTRY_SIZE + 20, 'w');
    BEGIN_TEXT_ENTRY(kFieldX, kFieldY, FONT_E, full.c_str(), TEXT_ENTRY_SIZE - 1, destination,
                     sizeof(destination));
    // The start text is 20 characters longer than the buffer and is cut to leave room for the
    // terminator. The two letters typed next, one overwriting and one inserting, must both be
    // refused.
    EXPECT_EQ(g_textEntryCursor, TEXT_ENTRY_SIZE - 1);
    Type("a");
    ScreenDriver::SetKeyToggled(VK_INSERT, true);
    Type("a");
    EXPECT_EQ(std::strlen(g_textEntryText), static_cast<size_t>(TEXT_ENTRY_SIZE - 1));
    EXPECT_EQ(g_textEntryText[TEXT_ENTRY_SIZE - 1], '\0');
    Press(VK_BACK);
    Type("b");  // inserting the 499th character
    EXPECT_EQ(g_textEntryText[TEXT_ENTRY_SIZE - 2], 'b');
    EXPECT_EQ(g_textEntryText[TEXT_ENTRY_SIZE - 1], '\0');
    Press(VK_RETURN);
    // The destination's 64 bytes take 63 characters and the terminator, however long the field's
    // text is.
    EXPECT_EQ(std::strlen(destination), sizeof(destination) - 1);
}

TEST_F(TextEntryTest, ClosingTheScreenEndsTheFieldWithoutWritingIt) {
    std::strcpy(destination, "Old");
    OPEN_SCREEN(SCREEN_IN_DEVELOPMENT_OFFICE);
    // A head-up display sprite the screen drew again: clickable, not saved by the screen.
    DRAW_SPRITE_TEXT(150, 10.0f, 560.0f, FONT_E, "Cash", ALIGN_LEFT);
    Begin(destination, 20);
    Type("new");
    // Shows that the field really took the flag away; otherwise the check after closing could pass
    // with nothing given back.
    ASSERT_FALSE(ScreenDriver::Clickable(150));
    CLOSE_SCREEN();
    EXPECT_EQ(g_textEntryActive, 0);
    EXPECT_STREQ(destination, "Old");
    EXPECT_TRUE(ScreenDriver::Clickable(150));
    // Closing the screen unloads the field's sprite, whereas after Enter it stays shown.
    EXPECT_FALSE(ScreenDriver::Loaded(SLOT_TEXT_FIELD));
    // A copy, since the global buffer itself could change under the keys that follow.
    const std::string before = g_textEntryText;
    Type("z");
    Press(VK_RETURN);
    EXPECT_EQ(std::string(g_textEntryText), before);
    EXPECT_STREQ(destination, "Old");
}

TEST_F(TextEntryTest, ASwitchOfModeEndsTheFieldWithoutWritingIt) {
    Begin("Name", 11);
    Type("x");
    SWITCH_MODE(MODE_MAIN_MENU);
    EXPECT_EQ(g_textEntryActive, 0);
    // Were the field still open, Enter would write "Namex" to the destination.
    Press(VK_RETURN);
    EXPECT_STREQ(destination, "");
}

}  // namespace
