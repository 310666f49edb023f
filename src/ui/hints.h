// The tutorial hints: with the tutorial option on, a small panel of advice
// shown whenever the player enters the lot or opens a screen, and again when
// the situation changes (a film switch, a week change, a page turned). The
// advice comes from the language file, chosen by the screen and by the state
// of the current film; for the lot view it names the next step in the making
// of a film. The panel is never clickable and stays until the next hint
// replaces it, a code without advice removes it, the option is switched off
// or its screen closes.
//
// Hint codes are screen ids, or MODE_LOT for the lot view.
#pragma once

#include <cstdint>

#include "ui/slots.h"

// The panel's picture: the top-left 200 x 256 pixels of a 256 x 256 store picture.
inline constexpr char HINT_PANEL_FILE[] = "interface\\tutor.tga";
constexpr int32_t HINT_PANEL_TEXTURE_WIDTH = 256;
constexpr int32_t HINT_PANEL_TEXTURE_HEIGHT = 256;
constexpr int32_t HINT_PANEL_WIDTH = 200;
constexpr int32_t HINT_PANEL_HEIGHT = 256;

// Slots of the panel (1972 is not used).
constexpr int32_t SLOT_HINT_PANEL = SLOT_HINT_FIRST;  // the picture
constexpr int32_t SLOT_HINT_TITLE = 1971;             // language text 954, font F
constexpr int32_t SLOT_HINT_LINE_FIRST = 1973;        // message lines 0..15, font G
static_assert(SLOT_HINT_LINE_FIRST + 15 == SLOT_HINT_LAST);

constexpr int32_t HINT_TITLE_TEXT = 954;
// The advice is wrapped into the message lines at this many characters.
constexpr int32_t HINT_LINE_WIDTH = 25;

// 1 while the panel is up. After a screen closes or the mode changes it may
// stay 1 with the slots already released; the next SHOW_HINT sets it right.
extern uint8_t g_hintShown;

// The advice of a code in the panel, or the panel removed when the code has
// none. Callers test the tutorial option first.
void SHOW_HINT(int32_t code);

// 1 when the code has advice of its own (whatever the film's state).
int32_t HINT_HAS_ADVICE(int32_t code);

// The advice of a code for the current state into g_messageText; a code
// without advice leaves it as it was. Code 25 stamps the start weeks of
// post-production, as ALL_POST_PARTS_STARTED does.
void COMPOSE_HINT_TEXT(int32_t code);

// 1 when the film has its editor and composer and all four post-production
// levels chosen; 0 otherwise and for a film outside the table.
int32_t POST_PRODUCTION_COMPLETE(int32_t film);

// Keep the scheme's text and shadow colours in the hint's own store and set
// white text on a black shadow; put them back.
void SAVE_HINT_TEXT_COLOURS();
void RESTORE_HINT_TEXT_COLOURS();

// F7: the tutorial option off (the panel removed) or on (the advice of the
// open screen, or of the lot in the lot mode), then the options file written.
void TOGGLE_HINTS();
