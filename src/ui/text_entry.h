// The text entry field: the one field in which the player types a name or a
// title (the company name on the new-game page, a film's title in the
// new-film panel and the In-development Office). It lives in SLOT_TEXT_FIELD
// with a red caret "<" in SLOT_TEXT_CARET, keeps its own edit buffer, takes
// every key press while it is active and writes the result to the caller's
// buffer only on Enter. While it is active nothing else on screen is
// clickable and the global keys are off.
//
// Typing stores the virtual-key code itself (codes 32..90): a blank, digits,
// letters (lower case unless Shift is held or Caps Lock is on), and the
// characters the other codes of that range stand for (Page Up gives "!").
// Insert's toggle state chooses inserting over overwriting.
#pragma once

#include <cstddef>
#include <cstdint>

#include "media/sprite_object.h"

constexpr int32_t TEXT_ENTRY_SIZE = 500;  // the last position is always 0

extern uint8_t g_textEntryActive;              // the field takes every key message
extern char g_textEntryText[TEXT_ENTRY_SIZE];  // the text being edited
extern int32_t g_textEntryCursor;              // the current character, 0..length
extern int32_t g_textEntryCapacity;            // the caller's limit, below TEXT_ENTRY_SIZE
extern float g_textEntryX;                     // the field's left edge
extern int32_t g_textEntryFont;                // the field's font (FONT_E, FONT_F or FONT_G)
// The caller's buffer and its size in bytes: receives the text on Enter, and
// gives it back on Escape.
extern char* g_textEntryDestination;
extern size_t g_textEntryDestinationSize;
// Clickable flags taken away while the field is active (its own copies,
// apart from those of OPEN_SCREEN and of the confirm dialog).
extern uint8_t g_textEntrySavedClickable[SPRITE_COUNT];

// Opens the field at (x, y) in the font with the initial text (null: " ",
// the cursor at 0 so that typing replaces the blank; else the cursor at its
// end), for at most capacity characters, writing to destination
// (destinationSize bytes) on Enter. A capacity from TEXT_ENTRY_SIZE up does
// nothing.
void BEGIN_TEXT_ENTRY(float x, float y, int32_t font, const char* initial, int32_t capacity,
                      char* destination, size_t destinationSize);
// As BEGIN_TEXT_ENTRY, but the field's two sprites are shown as they stand
// instead of drawn; the font stays the last BEGIN_TEXT_ENTRY's.
void RESUME_TEXT_ENTRY(float x, float ignoredY, int32_t ignoredFont, const char* initial,
                       int32_t capacity, char* destination, size_t destinationSize);
// Closes the field: keys go back to the screen, what the field made
// unclickable is clickable again, the text stays shown without its caret,
// and the tutorial's hint of the title screens is shown. Callers also use it
// to close the field on a click elsewhere.
void END_TEXT_ENTRY();
// Copies the field's text into its destination, cut to the destination's
// size: Enter's commit, and the pages' own on a click elsewhere.
void COPY_TEXT_ENTRY_TO_DESTINATION();
// Ends an active field without writing its text and without a hint: for a
// screen or mode that is about to release the field's sprites.
void DROP_TEXT_ENTRY();
// Puts the caret right after the character at the cursor.
void PLACE_TEXT_CARET();
// Edits the focused field on WM_KEYDOWN from g_inputMessage and g_inputKey.
void TEXT_ENTRY_KEY();
// The two ways of typing the character c at the cursor.
void OVERWRITE_TEXT_CHARACTER(char c);
void INSERT_TEXT_CHARACTER(char c);
