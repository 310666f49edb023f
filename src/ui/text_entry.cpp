/*
 * Runs a single-line text editor on two sprites, one showing the text and one the caret. Starting
 * it fills an edit buffer, then records the caller's destination and takes the clickable flags
 * away. From then on key presses change the buffer and cursor, which all the functions here share
 * as globals, and the text sprite and caret are brought up to date from them. The destination is
 * written only by the commit step, which must run before anything refills the buffer. Closing or
 * dropping the field hands the clickable flags back.
 */
#include "ui/text_entry.h"

#include <cstring>

#include "app/game_app.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/text_format.h"
#include "media/bitmap_font.h"
#include "platform/win/win32.h"
#include "ui/hints.h"
#include "ui/modes.h"
#include "ui/slots.h"
#include "ui/widgets.h"

uint8_t g_textEntryActive = 0;
char g_textEntryText[TEXT_ENTRY_SIZE] = {};
int32_t g_textEntryCursor = 0;
int32_t g_textEntryCapacity = 0;
float g_textEntryX = 0.0f;
int32_t g_textEntryFont = FONT_E;
char* g_textEntryDestination = nullptr;
size_t g_textEntryDestinationSize = 0;
uint8_t g_textEntrySavedClickable[SPRITE_COUNT] = {};

namespace {

// Index 498: a character written there still leaves index 499 for the terminator.
constexpr int32_t kLastCharacter = TEXT_ENTRY_SIZE - 2;  // the last position stays 0

constexpr uint32_t kKeyBackspace = 8;
constexpr uint32_t kKeyEnter = 13;
constexpr uint32_t kKeyEscape = 27;
constexpr uint32_t kKeyLeft = 37;
constexpr uint32_t kKeyRight = 39;
constexpr uint32_t kKeyInsert = 45;
constexpr uint32_t kKeyDelete = 46;
constexpr uint32_t kFirstTyped = 32;
constexpr uint32_t kLastTyped = 90;

int32_t TextLength() {
    return static_cast<int32_t>(std::strlen(g_textEntryText));
}

// The buffer cleared and filled with the initial text (null: " "), cut to
// what the buffer holds; the cursor after it, or at 0 for none.
void FillBuffer(float x, const char* initial) {
    std::memset(g_textEntryText, 0, sizeof(g_textEntryText));
    COPY_TEXT_BOUNDED(g_textEntryText, sizeof(g_textEntryText), initial != nullptr ? initial : " ");
    g_textEntryX = x;
}

// The last steps of both ways in: caret placed, flags taken away, the
// destination kept, keys taken.
void Activate(const char* initial, int32_t capacity, char* destination, size_t destinationSize) {
    // The cursor is set first because PLACE_TEXT_CARET measures up to it; the field's left edge
    // and font must be in place by then too.
    g_textEntryCursor = initial != nullptr ? TextLength() : 0;
    PLACE_TEXT_CARET();
    TAKE_CLICKABLE(g_textEntrySavedClickable);
    g_textEntryDestination = destination;
    // A null destination gets size 0, so neither Enter nor Escape touches it.
    g_textEntryDestinationSize = destination != nullptr ? destinationSize : 0;
    g_textEntryCapacity = capacity;
    g_textEntryActive = 1;
}

void Redraw() {
    SET_SPRITE_TEXT(SLOT_TEXT_FIELD, g_textEntryText);
}

// The character at the cursor goes; the rest moves left.
void RemoveAtCursor() {
    const int32_t at = g_textEntryCursor;
    // At the end of the text there is nothing to remove.
    if (at < 0 || at > kLastCharacter || g_textEntryText[at] == '\0') {
        return;
    }
    // Moves everything up to and including the last position. With the cursor at 498 that is one
    // byte, the closing 0.
    std::memmove(&g_textEntryText[at], &g_textEntryText[at + 1],
                 static_cast<size_t>(TEXT_ENTRY_SIZE - 1 - at));
    g_textEntryText[TEXT_ENTRY_SIZE - 1] = '\0';
}

// The character a typed code stands for.
char TypedCharacter(uint32_t code) {
    // Virtual-key codes of letters equal their capital ASCII codes, so only lower case needs
    // converting. Shift and Caps Lock together still give a capital.
    char c = static_cast<char>(code);
    if (c >= 'A' && c <= 'Z') {
        const bool shift = (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
        const bool capsLock = (GetKeyState(VK_CAPITAL) & 1) != 0;
        if (!shift && !capsLock) {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return c;
}

// A cursor from which typing may go on: below the caller's limit and inside
// the buffer, however long the text it started with.
bool MayTypeAtCursor() {
    // With a capacity of 30 and an initial text of 40 characters the cursor starts at 40, and
    // typing is refused until it has moved back below 30.
    return g_textEntryCursor >= 0 && g_textEntryCursor < g_textEntryCapacity &&
           g_textEntryCursor <= kLastCharacter;
}

}  // namespace

void BEGIN_TEXT_ENTRY(float x, float y, int32_t font, const char* initial, int32_t capacity,
                      char* destination, size_t destinationSize) {
    if (capacity >= TEXT_ENTRY_SIZE) {
        return;
    }
    FillBuffer(x, initial);
    DRAW_SPRITE_TEXT(SLOT_TEXT_FIELD, x, y, font, g_textEntryText, ALIGN_LEFT);
    g_textEntryFont = font;
    SAVE_TEXT_COLOURS_SET_RED();
    // This position is provisional. The caret sprite has to exist before Activate, which reads its
    // y and moves it to the cursor.
    DRAW_SPRITE_TEXT(SLOT_TEXT_CARET,
                     x + static_cast<float>(GET_GLYPH_WIDTH(font, g_textEntryText[0])), y, font,
                     "<", ALIGN_LEFT);
    RESTORE_TEXT_COLOURS();
    Activate(initial, capacity, destination, destinationSize);
}

void RESUME_TEXT_ENTRY(float x, float, int32_t, const char* initial, int32_t capacity,
                       char* destination, size_t destinationSize) {
    if (capacity >= TEXT_ENTRY_SIZE) {
        return;
    }
    FillBuffer(x, initial);
    SHOW_SPRITE(SLOT_TEXT_FIELD);
    SHOW_SPRITE(SLOT_TEXT_CARET);
    Activate(initial, capacity, destination, destinationSize);
}

void END_TEXT_ENTRY() {
    g_textEntryActive = 0;
    GIVE_BACK_CLICKABLE(g_textEntrySavedClickable);
    SHOW_SPRITE(SLOT_TEXT_FIELD);
    HIDE_SPRITE(SLOT_TEXT_CARET);
    if (g_options.tutorial != 0) {
        // The screens with a title field show their hint again.
        if (g_screen == SCREEN_IN_DEVELOPMENT_OFFICE || g_screen == SCREEN_NEW_FILM) {
            SHOW_HINT(g_screen);
        }
    }
}

void COPY_TEXT_ENTRY_TO_DESTINATION() {
    if (g_textEntryDestination != nullptr && g_textEntryDestinationSize > 0) {
        COPY_TEXT_BOUNDED(g_textEntryDestination, g_textEntryDestinationSize, g_textEntryText);
    }
}

void DROP_TEXT_ENTRY() {
    // Without an active field the saved flags are left over from an earlier one, and giving them
    // back would overwrite the current ones.
    if (g_textEntryActive == 0) {
        return;
    }
    g_textEntryActive = 0;
    GIVE_BACK_CLICKABLE(g_textEntrySavedClickable);
}

void PLACE_TEXT_CARET() {
    float x = g_textEntryX;
    // The character at the cursor is counted in. With the left edge at 100 and "AB" 10 and 12
    // pixels wide, cursor 0 puts the caret at 110 and cursor 1 at 122; cursor 2 meets the
    // terminator and stays at 122.
    for (int32_t i = 0; i <= g_textEntryCursor && i < TEXT_ENTRY_SIZE; ++i) {
        if (g_textEntryText[i] == '\0') {
            break;
        }
        x += static_cast<float>(GET_GLYPH_WIDTH(g_textEntryFont, g_textEntryText[i]));
    }
    float caretX = 0.0f;
    float caretY = 0.0f;
    GET_SPRITE_POSITION(SLOT_TEXT_CARET, &caretX, &caretY);
    SAVE_TEXT_COLOURS_SET_RED();
    // Moving a text sprite rebuilds its strip, so the red has to be set again around the move.
    // Only x changes; y is the one read back.
    MOVE_SPRITE(SLOT_TEXT_CARET, x, caretY);
    RESTORE_TEXT_COLOURS();
}

void TEXT_ENTRY_KEY() {
    if (g_inputMessage != WM_KEYDOWN) {
        return;
    }
    const uint32_t key = g_inputKey;
    // The arrow, Insert and Delete codes (37, 39, 45, 46) lie inside the typed range 32..90, so
    // they must be handled here before the range test below.
    switch (key) {
    case kKeyBackspace:
        // With "abc" and the cursor at 3, the cursor steps to 2 and the "c" goes. At 0 there is no
        // step, and the character there goes as with Delete.
        if (g_textEntryCursor > 0) {
            --g_textEntryCursor;
        }
        RemoveAtCursor();
        Redraw();
        PLACE_TEXT_CARET();
        return;
    case kKeyEnter:
        COPY_TEXT_ENTRY_TO_DESTINATION();
        END_TEXT_ENTRY();
        return;
    case kKeyEscape:
        // The page redraws the field itself: the sprite keeps the typed text.
        if (g_textEntryDestination != nullptr && g_textEntryDestinationSize > 0) {
            // The length is bounded by the destination's size, so a buffer without a terminator is
            // not read past its end. The cleared edit buffer supplies the terminator for the copy.
            const size_t kept = strnlen(g_textEntryDestination, g_textEntryDestinationSize);
            std::memset(g_textEntryText, 0, sizeof(g_textEntryText));
            std::memcpy(g_textEntryText, g_textEntryDestination,
                        kept < sizeof(g_textEntryText) - 1 ? kept : sizeof(g_textEntryText) - 1);
        }
        END_TEXT_ENTRY();
        return;
    case kKeyLeft:
        if (g_textEntryCursor > 0) {
            --g_textEntryCursor;
            PLACE_TEXT_CARET();
        }
        return;
    case kKeyRight:
        // Stops on the terminator, so the cursor never passes the end of the text.
        if (g_textEntryCursor >= 0 && g_textEntryCursor <= kLastCharacter &&
            g_textEntryText[g_textEntryCursor] != '\0') {
            ++g_textEntryCursor;
            PLACE_TEXT_CARET();
        }
        return;
    case kKeyInsert:
        return;  // its toggle state is read when typing
    case kKeyDelete:
        RemoveAtCursor();
        Redraw();
        PLACE_TEXT_CARET();
        return;
    default:
        break;
    }
    if (key < kFirstTyped || key > kLastTyped) {
        return;
    }
    const char c = TypedCharacter(key);
    // The low bit of GetKeyState is the toggle state, not whether the key is held.
    if ((GetKeyState(VK_INSERT) & 1) != 0) {
        INSERT_TEXT_CHARACTER(c);
    } else {
        OVERWRITE_TEXT_CHARACTER(c);
    }
    PLACE_TEXT_CARET();
}

void OVERWRITE_TEXT_CHARACTER(char c) {
    if (!MayTypeAtCursor()) {
        return;
    }
    // Replacing the terminator lengthens the text by one, so a new one follows it; the cursor is
    // at most 498, so it fits. Inside the text the length stays the same.
    const bool atEnd = g_textEntryText[g_textEntryCursor] == '\0';
    g_textEntryText[g_textEntryCursor] = c;
    if (atEnd) {
        g_textEntryText[g_textEntryCursor + 1] = '\0';
    }
    ++g_textEntryCursor;
    Redraw();
}

void INSERT_TEXT_CHARACTER(char c) {
    const int32_t length = TextLength();
    // Inserting always lengthens the text, so the length is checked against the limit as well as
    // the cursor; overwriting checks the cursor alone.
    if (!MayTypeAtCursor() || length >= g_textEntryCapacity || length > kLastCharacter) {
        return;
    }
    // For "abc" with the cursor at 1, three bytes move right ("b", "c" and the terminator), the
    // new character lands at 1 and the cursor goes to 2.
    const int32_t at = g_textEntryCursor > length ? length : g_textEntryCursor;
    // Moves the characters from the cursor, with their end, one place right.
    std::memmove(&g_textEntryText[at + 1], &g_textEntryText[at],
                 static_cast<size_t>(length - at + 1));
    g_textEntryText[at] = c;
    g_textEntryText[TEXT_ENTRY_SIZE - 1] = '\0';
    g_textEntryCursor = at + 1;
    Redraw();
}
