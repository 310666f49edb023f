// Widgets shared by the screens, built on the widget layer: cells of 18x18
// icon strips, numbered squares, rating icons, translucent row frames, the
// step sizes of the + and - buttons, tab strips, text wrapped or clipped to a
// width, the hand cursor and the selected lot area's icon. None keeps state
// of its own.
#pragma once

#include <cstdint>

#include "platform/win/win32.h"

// The pictures the widgets take from the resource store.
inline constexpr char NUMBER_SQUARES_FILE[] = "interface\\numsqrsb.tga";  // 90 x 18, five squares
inline constexpr char ROW_BAR_FILE[] = "interface\\bar.tga";              // 800 x 18
inline constexpr char ROW_HIGHLIGHT_BAR_FILE[] = "interface\\barhl.tga";  // 800 x 18
inline constexpr char COLUMN_BAR_FILE[] = "interface\\bar2.tga";          // 18 x 800
inline constexpr char LOT_AREA_ICONS_FILE[] = "interface\\inbuts.tga";    // 192 x 32, six icons
inline constexpr const char* TRAIT_ICON_FILES[3] = {
    "interface\\person1.tga", "interface\\person2.tga", "interface\\person3.tga"};
inline constexpr const char* SPEED_ICON_FILES[3] = {
    "interface\\speed1.tga", "interface\\speed2.tga", "interface\\speed3.tga"};

// ---- Icon cells and squares ------------------------------------------------------------
// n <= 0 hides the slot; else cell n (1-based) of the 18-pixel strip the slot
// shows, made shown and clickable.
void SHOW_ICON_CELL(int32_t slot, int32_t n);
// Cell n of the numbered squares as an 18x18 picture centred on x, at y;
// n = 0 loads it and hides it.
void SHOW_NUMBER_SQUARE(int32_t slot, int32_t n, float x, float y);
// The rating icon of a trait 0..9 (three steps: up to 2, 3..6, above 6):
// people, and the speed icons of editors and composers.
void SHOW_TRAIT_ICON(int32_t slot, int32_t trait);
void SHOW_SPEED_ICON(int32_t slot, int32_t trait);

// ---- Row frames ---------------------------------------------------------------------------
// The alpha of every 32-bit texel of the texture the sprite shows, over
// g_imageHeight rows of g_imageWidth texels as far as the texture reaches.
// A store texture is shared: every sprite showing it changes. A 16-bit
// texture is left alone, with a debug line.
void SET_SPRITE_TEXTURE_ALPHA(int32_t slot, int32_t alpha);
// Translucent frames behind table rows, never clickable: width x height of
// the frame picture at (x, y).
void MAKE_ROW_BAR(int32_t slot, float x, float y, float width, float height);
void MAKE_ROW_HIGHLIGHT_BAR(int32_t slot, float x, float y, float width,
                            float height);  // a hire list's selected row
void MAKE_COLUMN_BAR(int32_t slot, float x, float y, float width, float height);

// ---- Steps of the + and - buttons ---------------------------------------------------------
// Screen and print counts (the warehouses).
int32_t COUNT_STEP_UP(int32_t n);
int32_t COUNT_STEP_DOWN(int32_t n);
// Video units (the DVD warehouse).
int32_t UNIT_STEP_UP(int32_t n);
int32_t UNIT_STEP_DOWN(int32_t n);

// ---- Tab strips: every tab in its upper cell, the chosen one in its lower ------------------
void SHOW_MONEY_STEP_TABS(int32_t step);     // 0 -> 506, 1 -> 507, 2 -> 508
void SHOW_FILM_FILTER_TABS(int32_t filter);  // 0 -> 509, 2 -> 510, 1 -> 511
void SHOW_MARKET_TABS(int32_t market);       // 0 -> 502, 1 -> 503, 2 -> 504

// ---- Text fitting ---------------------------------------------------------------------------
// Splits the text (at most 999 characters) into lines narrower than width
// pixels, breaking at blanks (a word wider than a line is broken inside it),
// and writes line k into the existing label firstSlot + k, shown, in black.
// Labels after the last line are not touched.
void WRAP_TEXT_INTO_LABELS(const char* text, int32_t width, int32_t firstSlot, int32_t font);
// The text into the label when it is narrower than width; else its longest
// prefix that is, marked as cut by language text 628.
void SET_LABEL_CLIPPED(const char* text, int32_t width, int32_t slot, int32_t font);

// ---- Cursor, plan test, redraw -----------------------------------------------------------------
// The pointing hand shown over what reacts to a click in a window with the
// Windows-cursor marker; null until LOAD_HAND_CURSOR.
extern HCURSOR g_handCursor;

// Loads g_handCursor (the end of the intro, with the Windows-cursor marker).
void LOAD_HAND_CURSOR();

// Over something that reacts to a click: in a window with the Windows-cursor
// marker the system cursor becomes the handle; in a window without it,
// nothing; in full screen the pointing cursor sprite.
void SHOW_HAND_CURSOR(HCURSOR cursor);

// 1 when the film plan has any genre above 0.
int32_t PLAN_HAS_GENRES();

// Places every shown sprite again at its own position, rebuilding pictures
// and text strips (after the window was activated in full screen).
void REDRAW_VISIBLE_SPRITES();

// ---- Lot-area highlight -----------------------------------------------------------------------
// The selected lot area's icon in the top bar; with lot.jpg present it is
// hidden while the building map is open or the flat lot is played.
void DRAW_LOT_AREA_HIGHLIGHT();
