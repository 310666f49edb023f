// The widget layer: the free functions through which the whole user interface
// addresses the 2000 screen sprites by slot. A slot becomes a line of text in
// one of the three bitmap fonts in the current colour scheme, or a picture cut
// from an image file or from a texture of the resource store; it is moved,
// shown, hidden and enabled, and the mouse is hit-tested against a range of
// slots. The layer also owns the current text colour scheme with its presets
// and its three save stores. The slot map is in ui/slots.h.
//
// Every operation on an unloaded slot leaves the sprite alone; slots outside
// 0..1999 are ignored (some operations first cut the slot to 16 bits, as
// noted). Text sprites are created shown and clickable.
#pragma once

#include <cstdint>

#include "media/sprite_object.h"

// ---- Colour scheme ---------------------------------------------------------------
struct SchemeColour {
    uint8_t r;
    uint8_t g;
    uint8_t b;
};
inline constexpr SchemeColour SCHEME_WHITE = {255, 255, 255};
inline constexpr SchemeColour SCHEME_BLACK = {0, 0, 0};
inline constexpr SchemeColour SCHEME_RED = {255, 0, 0};
inline constexpr SchemeColour SCHEME_YELLOW = {255, 255, 0};

// The current scheme: every text sprite is built in these colours (opaque).
struct TextColourScheme {
    SchemeColour text;
    SchemeColour shadow;     // the shadow copy behind shadowed text
    SchemeColour hoverText;  // while highlighted
    SchemeColour hoverShadow;
};
static_assert(sizeof(TextColourScheme) == 12);

extern TextColourScheme g_textColours;  // all 0 at start

// A scheme colour as opaque 32-bit ARGB.
constexpr uint32_t SCHEME_ARGB(SchemeColour colour) {
    return 0xFF000000u | (uint32_t{colour.r} << 16) | (uint32_t{colour.g} << 8) | colour.b;
}

// Presets. Those marked "saves" first copy the whole scheme into store C.
void USE_WHITE_TEXT_COLOURS();              // lot view, head-up display, hire lists
void USE_WHITE_TEXT_BLACK_HOVER_COLOURS();  // the front-end pages
void USE_RED_TEXT_COLOURS();                // captions and buttons of the building screens
void USE_BLACK_TEXT_COLOURS();              // values and rows of the building screens
void USE_BLUE_TEXT_COLOURS();               // the building map
// Kept for completeness (nothing calls them); each saves.
void USE_BLACK_TEXT_SCHEME();
void USE_YELLOW_TEXT_SCHEME();
void USE_WHITE_TEXT_SCHEME();
void USE_GREEN_TEXT_SCHEME();
// Text and shadow as given, hover black on white; saves. Kept for completeness.
void USE_TEXT_SCHEME(uint8_t r, uint8_t g, uint8_t b, uint8_t shadowR, uint8_t shadowG,
                     uint8_t shadowB);
// Only the two hover colours. Kept for completeness.
void SET_HOVER_COLOURS(uint8_t r, uint8_t g, uint8_t b, uint8_t shadowR, uint8_t shadowG,
                       uint8_t shadowB);

// The save stores, one copy each (saving twice loses the first).
// Store A (text and shadow): the text field and the building tooltip.
void SAVE_TEXT_COLOURS_SET_RED();     // then text red, shadow black
void SAVE_TEXT_COLOURS_SET_YELLOW();  // then text yellow, shadow black
void RESTORE_TEXT_COLOURS();
// Store B (text and shadow): the building map's status line.
void STORE_TEXT_COLOURS();
void RECALL_TEXT_COLOURS();
// Store C (the whole scheme). The restore is kept for completeness.
void SAVE_TEXT_COLOUR_SCHEME();
void RESTORE_TEXT_COLOUR_SCHEME();

// ---- Text sprites ------------------------------------------------------------------
// Text alignment codes; any other code aligns left.
constexpr int32_t ALIGN_LEFT = 0;
constexpr int32_t ALIGN_CENTRE = 1;
constexpr int32_t ALIGN_RIGHT = 32;

// Makes the slot (cut to 16 bits) a text strip of the font, shown and
// clickable, with the text shadowed in the scheme's colours at (x, y); then
// ALIGN_RIGHT puts its right edge at x and ALIGN_CENTRE its centre.
void DRAW_SPRITE_TEXT(int32_t slot, float x, float y, int32_t font, const char* text,
                      int32_t align);
// The same, plain text in the scheme's text colour.
void DRAW_PLAIN_SPRITE_TEXT(int32_t slot, float x, float y, int32_t font, const char* text,
                            int32_t align);
// The same in opaque yellow on black whatever the scheme; an alignment
// rebuilds it in the scheme's colours.
void DRAW_YELLOW_SPRITE_TEXT(int32_t slot, float x, float y, int32_t font, const char* text,
                             int32_t align);
// New words for a text sprite, in the scheme's colours, shadowed or plain as
// it was, starting at its last placed position (its left edge: a centred
// text is re-centred by its caller).
void SET_SPRITE_TEXT(int32_t slot, const char* text);
// SET_SPRITE_TEXT for a loaded text sprite only: how screens refresh values.
void UPDATE_SPRITE_TEXT(int32_t slot, const char* text);
// Not clickable; a text is rebuilt shadowed in the scheme's colours.
void MAKE_STATIC_LABEL(int32_t slot);
// Shown and clickable, rebuilt as MAKE_STATIC_LABEL does. Kept for completeness.
void SHOW_LABEL(int32_t slot);
// The text shadowed in the scheme's colours at the sprite's position. Kept
// for completeness.
void SET_SHADOW_TEXT(int32_t slot, const char* text);
// The font's text (or shadow) colour set to (r, g, b); the sprite's own text
// rebuilt, shadowed or plain as it was.
void SET_SPRITE_TEXT_COLOUR(int32_t slot, uint8_t r, uint8_t g, uint8_t b);
void SET_SPRITE_SHADOW_COLOUR(int32_t slot, uint8_t r, uint8_t g, uint8_t b);
// The pointing cursor, and a text rebuilt in the hover colours.
void HIGHLIGHT_SPRITE(int32_t slot);
// The arrow cursor, and a text rebuilt in the scheme's colours.
void UNHIGHLIGHT_SPRITE(int32_t slot);
// The width of the sprite's hit rectangle (0 for an empty text). Kept for completeness.
int32_t GET_SPRITE_TEXT_WIDTH(int32_t slot);

// ---- Pictures ----------------------------------------------------------------------
// Pixel size of the texture the next picture loads; every caller sets both
// just before loading. They also bound SET_SPRITE_TEXTURE_ALPHA.
extern int32_t g_imageWidth;   // 256 at start
extern int32_t g_imageHeight;  // 256 at start

// Flags of LOAD_SPRITE_IMAGE (low 16 bits, kept in layoutFlags).
constexpr int32_t IMAGE_CENTRED = SPRITE_LAYOUT_CENTRED;  // x is the centre (never left of 0)
constexpr int32_t IMAGE_FROM_STORE =
    SPRITE_LAYOUT_FROM_STORE;  // exactly this value: a store texture

// The one shared source rectangle that MAKE_SOURCE_RECT fills.
extern SpriteRect g_sourceRect;

// Makes the slot a picture of the file (from the resource store when the low
// 16 bits of flags are IMAGE_FROM_STORE), shown and clickable, with the
// texture size g_imageWidth x g_imageHeight, and places it at (x, y); with
// IMAGE_CENTRED at x - width / 2, and 0 when that is negative. A picture that
// cannot be had leaves the sprite unloaded. Height is not used.
void LOAD_SPRITE_IMAGE(int32_t slot, float x, float y, float width, float height, const char* file,
                       const SpriteRect& source, int32_t flags);
// Loads as LOAD_SPRITE_IMAGE (keeping neither flags nor anchor) and places
// the picture scaled: the intro.
void LOAD_SCALED_SPRITE_IMAGE(int32_t slot, float x, float y, float ignoredWidth,
                              float ignoredHeight, const char* file, const SpriteRect& source,
                              int32_t flags, float scale);
// The file as an 800x600 picture of its own at (0, 0), shown, not clickable.
void LOAD_FULL_SCREEN_IMAGE(int32_t slot, const char* file);
// Fills g_sourceRect (truncating) and returns it: the next call overwrites it.
const SpriteRect& MAKE_SOURCE_RECT(float left, float top, float right, float bottom);
// A new source rectangle (left, bottom, right, top) for a picture, placed
// again at its position with the new size.
void SET_SPRITE_SOURCE_RECT(int32_t slot, const float source[4]);
void SET_SPRITE_SOURCE_RECT_INT(int32_t slot, const SpriteRect& source);
// The same, placed scaled. Kept for completeness.
void SET_SPRITE_SOURCE_RECT_SCALED(int32_t slot, const SpriteRect& source, float scale);
// The picture shows the texture of resource index (from 1000 up: nothing).
void SET_SPRITE_RESOURCE(int32_t slot, int32_t index);
// SET_SPRITE_RESOURCE with the store's resource of that name (a name the
// store does not hold keeps the picture), then placed again.
void SET_SPRITE_IMAGE_BY_NAME(int32_t slot, const char* file);
// A store picture gets its resource's texture replaced by the file, so every
// sprite showing that resource changes; any other picture its own texture.
// Then placed again.
void REPLACE_SPRITE_IMAGE(int32_t slot, const char* file);

// ---- Placement ---------------------------------------------------------------------
// A picture placed at (x, y); a text rebuilt there (the scheme's text colour;
// a shadowed text also the scheme's shadow colour, a plain one its own colour).
void MOVE_SPRITE(int32_t slot, float x, float y);
// MOVE_SPRITE to x - width / 2 (or x - width) on the same line.
void MOVE_SPRITE_CENTRED(int32_t slot, float x);
void MOVE_SPRITE_RIGHT_ALIGNED(int32_t slot, float x);
// CSpriteObject::MoveBy; 0 for a slot outside the table.
int32_t MOVE_SPRITE_BY(int32_t slot, float dx, float dy);
// The last placed position; *x and *y untouched for a slot outside the table.
void GET_SPRITE_POSITION(int32_t slot, float* x, float* y);
// Kept for completeness: CSpriteObject::PlaceAtUnchecked and PlaceRotated.
int32_t PLACE_SPRITE_UNCHECKED(int32_t slot, float x, float y, float ignoredWidth,
                               float ignoredHeight);
int32_t PLACE_SPRITE_ROTATED(int32_t slot, float x, float y, float ignoredWidth,
                             float ignoredHeight, float angle);

// ---- Flags (shown decides drawing, clickable hit testing) -------------------------------
void SHOW_SPRITE(int32_t slot);                     // shown, clickable
void HIDE_SPRITE(int32_t slot);                     // hidden, not clickable
void SHOW_SPRITE_CHECKED(int32_t slot);             // as SHOW_SPRITE
void HIDE_SPRITE_CHECKED(int32_t slot);             // as HIDE_SPRITE
void HIDE_SPRITE_WORD(int32_t slot);                // the slot cut to 16 bits, then HIDE_SPRITE
void SHOW_SPRITE_DISABLED(int32_t slot);            // shown, not clickable
void SHOW_SPRITE_DISABLED_UNCHECKED(int32_t slot);  // the same
void DISABLE_SPRITE(int32_t slot);                  // the slot cut to 16 bits; not clickable
void HIDE_SPRITE_KEEP_CLICKABLE(int32_t slot);      // hidden, clickable: an invisible hot spot
void SET_SPRITE_CLICKABLE(int32_t slot, uint8_t value);
// Does nothing: the bar drawers call it after setting a bar's rectangle.
void IGNORE_SPRITE_VALUE(int32_t slot, int32_t value, int32_t flag);

// ---- World texts (the lettering of the lot) --------------------------------------------
// A world text of the font in the scheme's colours at the placement (radians).
void CREATE_WORLD_TEXT(int32_t slot, float x, float y, float z, float rotationX, float rotationY,
                       float rotationZ, float scale, int32_t font, const char* text);
// New words at the stored placement, in the scheme's text colour.
void SET_WORLD_TEXT(int32_t slot, const char* text);
// Kept for completeness.
void HIDE_WORLD_TEXT(int32_t slot);
void SHOW_WORLD_TEXT(int32_t slot);

// ---- Hit testing ---------------------------------------------------------------------
// The lowest loaded, clickable slot under the mouse when it lies in lo..hi,
// else 0 (so slot 0 is never a button). A lower slot wins over a higher one
// drawn on top of it.
int32_t HIT_TEST_SLOT_RANGE(int32_t lo, int32_t hi);
