// The widget layer over the screen sprites of the application object: text
// strips, pictures, placement, flags, world texts, the hit test of a slot
// range, and the colour scheme with its presets and stores.
#include "ui/widgets.h"

#include "app/game_app.h"
#include "media/bitmap_font.h"
#include "media/mesh_object.h"
#include "media/resource_store.h"

// Read at the moment a text is built. Changing the scheme does not recolour texts already on the
// screen; they have to be rebuilt or redrawn.
TextColourScheme g_textColours = {};
// Silent inputs of LOAD_SPRITE_IMAGE and LOAD_SCALED_SPRITE_IMAGE: the texture size of the next
// file. They keep their values between calls, so set them before loading a file of another size.
int32_t g_imageWidth = 256;
int32_t g_imageHeight = 256;
// The one rectangle MAKE_SOURCE_RECT fills and returns; the next call overwrites it.
SpriteRect g_sourceRect = {};

namespace {

constexpr uint32_t kOpaqueYellow = 0xFFFFFF00u;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;
// Keeps the low 16 bits of a slot or of the image flags: 65541 becomes slot 5.
constexpr int32_t kSlotWordMask = 0xFFFF;

// The two resting colours without the hover pair, which stores A and B leave alone.
struct TextAndShadow {
    SchemeColour text;
    SchemeColour shadow;
};

// The three stores are separate, so using one does not disturb another, but each holds a single
// entry. A second save into the same store overwrites the first.
TextAndShadow s_storeA = {};
TextAndShadow s_storeB = {};
TextColourScheme s_storeC = {};

// The sprite of a slot of the table, or null.
CSpriteObject* SpriteAt(int32_t slot) {
    if (slot < 0 || slot >= SPRITE_COUNT) {
        return nullptr;
    }
    return g_app.sprites[slot];
}

// The sprite of a slot of the table while it is loaded, or null.
CSpriteObject* LoadedSprite(int32_t slot) {
    CSpriteObject* sprite = SpriteAt(slot);
    return (sprite != nullptr && sprite->device != nullptr) ? sprite : nullptr;
}

// A loaded 2D text strip, or null.
CSpriteObject* ScreenText(int32_t slot) {
    CSpriteObject* sprite = LoadedSprite(slot);
    // A world text is refused because it is placed in the lot, and rebuilding it as a flat strip
    // would lose that placement.
    if (sprite == nullptr || !sprite->isText || sprite->font == nullptr || sprite->worldText) {
        return nullptr;
    }
    return sprite;
}

// A loaded world text, or null.
CSpriteObject* WorldText(int32_t slot) {
    CSpriteObject* sprite = LoadedSprite(slot);
    if (sprite == nullptr || !sprite->isText || sprite->font == nullptr || !sprite->worldText) {
        return nullptr;
    }
    return sprite;
}

// A loaded picture, or null.
CSpriteObject* Picture(int32_t slot) {
    CSpriteObject* sprite = LoadedSprite(slot);
    return (sprite != nullptr && !sprite->isText) ? sprite : nullptr;
}

// The application's font of a kind; as in the width tables, any kind other
// than FONT_F and FONT_G is FONT_E.
CBitmapFont* FontOf(int32_t kind) {
    return g_app.fonts[(kind == FONT_F || kind == FONT_G) ? kind : FONT_E];
}

// The hit rectangle's width; an empty text's rectangle (no glyph grew it) is 0 wide.
float HitWidth(const CSpriteObject& sprite) {
    const int32_t width = sprite.hitRect.right - sprite.hitRect.left;
    return width > 0 ? static_cast<float>(width) : 0.0f;
}

// A font object is shared by all the texts of its kind and carries the colours of whichever was
// built last. Its colours must therefore be set right before each build.
void UseSchemeColours(CBitmapFont* font) {
    font->textColour = SCHEME_ARGB(g_textColours.text);
    font->shadowColour = SCHEME_ARGB(g_textColours.shadow);
}

// The sprite's own text again at its position in the font's present colours,
// shadowed or plain as it was last built.
void RebuildInFontColours(CSpriteObject* sprite) {
    if (sprite->hasShadow) {
        sprite->BuildShadowText(sprite->x, sprite->y, sprite->text);
    } else {
        sprite->BuildFontColourText(sprite->x, sprite->y, sprite->text);
    }
}

enum class TextLook {
    Shadowed,
    Plain,
    Yellow
};

// Sets the font's colours, attaches the font to the sprite, builds the text at x, and then shifts
// it by its measured width when it is not left-aligned.
void DrawText(int32_t slot, float x, float y, int32_t font, const char* text, int32_t align,
              TextLook look) {
    const int32_t word = slot & kSlotWordMask;
    CSpriteObject* sprite = SpriteAt(word);
    if (sprite == nullptr) {
        return;
    }
    CBitmapFont* glyphs = FontOf(font);
    switch (look) {
    case TextLook::Shadowed:
        UseSchemeColours(glyphs);
        break;
    case TextLook::Plain:
        // A plain text has no shadow, so the font's shadow colour is left as it is.
        glyphs->textColour = SCHEME_ARGB(g_textColours.text);
        break;
    case TextLook::Yellow:
        glyphs->textColour = kOpaqueYellow;
        glyphs->shadowColour = kOpaqueBlack;
        break;
    }
    if (sprite->AttachFont(g_app.device, &g_app.caps, glyphs, 1, 1) != 0) {
        return;  // no device yet
    }
    if (look == TextLook::Plain) {
        sprite->BuildFontColourText(x, y, text);
    } else {
        sprite->BuildShadowText(x, y, text);
    }
    // The width is known once the text is built, so the strip is first made at x and then moved.
    // With x 400 and a width of 100, right alignment starts it at 300 and centring at 350.
    if (align == ALIGN_RIGHT) {
        MOVE_SPRITE(word, x - HitWidth(*sprite), y);
    } else if (align == ALIGN_CENTRE) {
        MOVE_SPRITE(word, x - HitWidth(*sprite) / 2.0f, y);
    }
}

// A picture of the file, shown and clickable, at the stated texture size.
int32_t LoadPicture(CSpriteObject* sprite, const char* file, const SpriteRect& source,
                    uint8_t fromStore) {
    // The texture size comes from the two globals, not from the source rectangle, which may cover
    // just a part of the file. A result other than 0 means the picture was not loaded.
    return sprite->LoadImage(g_app.device, &g_app.caps, file, fromStore, source,
                             static_cast<uint32_t>(g_imageWidth),
                             static_cast<uint32_t>(g_imageHeight), 1, 1);
}

// The picture's source rectangle from pixels of its stated texture size.
void ApplySourceRect(CSpriteObject* sprite, float left, float bottom, float right, float top) {
    // The parameters run left, bottom, right, top. On a 256 x 256 texture, left 64, bottom 96,
    // right 128 and top 32 give a 64 x 64 sprite with texture coordinates 0.25..0.5 across and
    // 0.125..0.375 down. The callers place the sprite again afterwards, because its size has
    // changed.
    const float textureWidth = static_cast<float>(sprite->imageWidth);
    const float textureHeight = static_cast<float>(sprite->imageHeight);
    sprite->width = right - left;
    sprite->height = bottom - top;
    sprite->texLeft = left / textureWidth;
    sprite->texTop = top / textureHeight;
    sprite->texRight = (left + sprite->width) / textureWidth;
    sprite->texBottom = (top + sprite->height) / textureHeight;
}

// Shown and clickable of a loaded sprite; -1 leaves a flag as it is.
void SetFlags(CSpriteObject* sprite, int32_t shown, int32_t clickable) {
    // A slot outside the table or not yet loaded is ignored, which is why the show and hide
    // functions need no checks of their own.
    if (sprite == nullptr || sprite->device == nullptr) {
        return;
    }
    if (shown >= 0) {
        sprite->shown = static_cast<uint8_t>(shown);
    }
    if (clickable >= 0) {
        sprite->clickable = static_cast<uint8_t>(clickable);
    }
}

// All four colours are replaced together, so a preset leaves nothing behind from the scheme before
// it.
void SetScheme(SchemeColour text, SchemeColour shadow, SchemeColour hoverText,
               SchemeColour hoverShadow) {
    g_textColours = {text, shadow, hoverText, hoverShadow};
}

constexpr SchemeColour kGreen = {0, 255, 0};
constexpr SchemeColour kGrey = {177, 177, 177};
constexpr SchemeColour kBlue = {11, 129, 199};
constexpr SchemeColour kDarkBlue = {0, 65, 100};

}  // namespace

// ---- Colour scheme ---------------------------------------------------------------

void USE_WHITE_TEXT_COLOURS() {
    // The presets named _COLOURS overwrite the scheme without saving it; those named _SCHEME save
    // it first and are undone by RESTORE_TEXT_COLOUR_SCHEME.
    SetScheme(SCHEME_WHITE, SCHEME_BLACK, SCHEME_YELLOW, SCHEME_BLACK);
}

void USE_WHITE_TEXT_BLACK_HOVER_COLOURS() {
    SetScheme(SCHEME_WHITE, SCHEME_BLACK, SCHEME_BLACK, SCHEME_WHITE);
}

void USE_RED_TEXT_COLOURS() {
    SetScheme(SCHEME_RED, kGrey, SCHEME_BLACK, SCHEME_WHITE);
}

void USE_BLACK_TEXT_COLOURS() {
    SetScheme(SCHEME_BLACK, kGrey, SCHEME_RED, SCHEME_BLACK);
}

void USE_BLUE_TEXT_COLOURS() {
    SetScheme(kBlue, kDarkBlue, SCHEME_YELLOW, SCHEME_BLACK);
}

void USE_BLACK_TEXT_SCHEME() {
    // The store holds one scheme, so two _SCHEME calls in a row lose the original: after black and
    // then yellow, a restore brings back black.
    SAVE_TEXT_COLOUR_SCHEME();
    SetScheme(SCHEME_BLACK, kGrey, SCHEME_BLACK, SCHEME_BLACK);
}

void USE_YELLOW_TEXT_SCHEME() {
    SAVE_TEXT_COLOUR_SCHEME();
    SetScheme(SCHEME_YELLOW, SCHEME_BLACK, SCHEME_BLACK, SCHEME_YELLOW);
}

void USE_WHITE_TEXT_SCHEME() {
    SAVE_TEXT_COLOUR_SCHEME();
    SetScheme(SCHEME_WHITE, SCHEME_BLACK, SCHEME_BLACK, SCHEME_WHITE);
}

void USE_GREEN_TEXT_SCHEME() {
    SAVE_TEXT_COLOUR_SCHEME();
    SetScheme(kGreen, SCHEME_BLACK, SCHEME_BLACK, kGreen);
}

void USE_TEXT_SCHEME(uint8_t r, uint8_t g, uint8_t b, uint8_t shadowR, uint8_t shadowG,
                     uint8_t shadowB) {
    SAVE_TEXT_COLOUR_SCHEME();
    // The caller chooses the resting colours; the hover pair is fixed as black with a white
    // shadow.
    SetScheme({r, g, b}, {shadowR, shadowG, shadowB}, SCHEME_BLACK, SCHEME_WHITE);
}

void SET_HOVER_COLOURS(uint8_t r, uint8_t g, uint8_t b, uint8_t shadowR, uint8_t shadowG,
                       uint8_t shadowB) {
    // Changes just the pair HIGHLIGHT_SPRITE uses, so call it after a preset, which would
    // overwrite it.
    g_textColours.hoverText = {r, g, b};
    g_textColours.hoverShadow = {shadowR, shadowG, shadowB};
}

void SAVE_TEXT_COLOURS_SET_RED() {
    // Saves the resting pair and leaves the hover colours in force. The yellow variant uses the
    // same store, so the two must not be nested.
    s_storeA = {g_textColours.text, g_textColours.shadow};
    g_textColours.text = SCHEME_RED;
    g_textColours.shadow = SCHEME_BLACK;
}

void SAVE_TEXT_COLOURS_SET_YELLOW() {
    s_storeA = {g_textColours.text, g_textColours.shadow};
    g_textColours.text = SCHEME_YELLOW;
    g_textColours.shadow = SCHEME_BLACK;
}

void RESTORE_TEXT_COLOURS() {
    // The store is not emptied, so a restore can be repeated. Before any save it holds zeros and
    // would make both colours black.
    g_textColours.text = s_storeA.text;
    g_textColours.shadow = s_storeA.shadow;
}

void STORE_TEXT_COLOURS() {
    // A store of its own, so colours kept here outlast a save and restore made in between with
    // SAVE_TEXT_COLOURS_SET_RED or its yellow twin.
    s_storeB = {g_textColours.text, g_textColours.shadow};
}

void RECALL_TEXT_COLOURS() {
    g_textColours.text = s_storeB.text;
    g_textColours.shadow = s_storeB.shadow;
}

void SAVE_TEXT_COLOUR_SCHEME() {
    // Keeps all four colours, unlike the other two stores, because the _SCHEME presets replace the
    // hover pair as well.
    s_storeC = g_textColours;
}

void RESTORE_TEXT_COLOUR_SCHEME() {
    g_textColours = s_storeC;
}

// ---- Text sprites ------------------------------------------------------------------

void DRAW_SPRITE_TEXT(int32_t slot, float x, float y, int32_t font, const char* text,
                      int32_t align) {
    DrawText(slot, x, y, font, text, align, TextLook::Shadowed);
}

void DRAW_PLAIN_SPRITE_TEXT(int32_t slot, float x, float y, int32_t font, const char* text,
                            int32_t align) {
    DrawText(slot, x, y, font, text, align, TextLook::Plain);
}

void DRAW_YELLOW_SPRITE_TEXT(int32_t slot, float x, float y, int32_t font, const char* text,
                             int32_t align) {
    DrawText(slot, x, y, font, text, align, TextLook::Yellow);
}

void SET_SPRITE_TEXT(int32_t slot, const char* text) {
    // The new text starts at the old x, so the left edge stays put. A centred or right-aligned
    // text must be aligned again when its width changes.
    CSpriteObject* sprite = ScreenText(slot);
    if (sprite == nullptr) {
        return;
    }
    sprite->font->textColour = SCHEME_ARGB(g_textColours.text);
    // The text keeps the look it was last built with, shadowed or plain.
    if (sprite->hasShadow) {
        sprite->font->shadowColour = SCHEME_ARGB(g_textColours.shadow);
        sprite->BuildShadowText(sprite->x, sprite->y, text);
    } else {
        sprite->BuildFontColourText(sprite->x, sprite->y, text);
    }
}

void UPDATE_SPRITE_TEXT(int32_t slot, const char* text) {
    if (ScreenText(slot) != nullptr) {
        SET_SPRITE_TEXT(slot, text);
    }
}

void MAKE_STATIC_LABEL(int32_t slot) {
    CSpriteObject* sprite = LoadedSprite(slot);
    if (sprite == nullptr) {
        return;
    }
    // Applies to pictures as well; the rebuild below is for screen texts.
    sprite->clickable = 0;
    if (ScreenText(slot) != nullptr) {
        UseSchemeColours(sprite->font);
        // Builds with a shadow even if the text was plain before, so later updates keep the
        // shadow.
        sprite->BuildShadowText(sprite->x, sprite->y, sprite->text);
    }
}

void SHOW_LABEL(int32_t slot) {
    CSpriteObject* sprite = LoadedSprite(slot);
    if (sprite == nullptr) {
        return;
    }
    // MAKE_STATIC_LABEL takes the clickable flag away, so both flags must be set after this call,
    // not before it.
    MAKE_STATIC_LABEL(slot);
    sprite->shown = 1;
    sprite->clickable = 1;
}

void SET_SHADOW_TEXT(int32_t slot, const char* text) {
    CSpriteObject* sprite = ScreenText(slot);
    if (sprite == nullptr) {
        return;
    }
    // Always gives the text a shadow, whereas SET_SPRITE_TEXT keeps the look it had.
    UseSchemeColours(sprite->font);
    sprite->BuildShadowText(sprite->x, sprite->y, text);
}

void SET_SPRITE_TEXT_COLOUR(int32_t slot, uint8_t r, uint8_t g, uint8_t b) {
    CSpriteObject* sprite = ScreenText(slot);
    if (sprite == nullptr) {
        return;
    }
    // The colour is not stored in the scheme, so the next update of the text through
    // SET_SPRITE_TEXT returns it to the scheme's colour.
    sprite->font->textColour = SCHEME_ARGB({r, g, b});
    RebuildInFontColours(sprite);
}

void SET_SPRITE_SHADOW_COLOUR(int32_t slot, uint8_t r, uint8_t g, uint8_t b) {
    CSpriteObject* sprite = ScreenText(slot);
    if (sprite == nullptr) {
        return;
    }
    // Shows on a shadowed text; a plain one is rebuilt without using this colour.
    sprite->font->shadowColour = SCHEME_ARGB({r, g, b});
    RebuildInFontColours(sprite);
}

void HIGHLIGHT_SPRITE(int32_t slot) {
    if (slot < 0 || slot >= SPRITE_COUNT) {
        return;
    }
    // The cursor changes for any slot of the table, including pictures and slots not loaded; just
    // screen texts are recoloured as well.
    g_app.SelectCursor(CURSOR_POINT);
    if (CSpriteObject* sprite = ScreenText(slot)) {
        sprite->font->shadowColour = SCHEME_ARGB(g_textColours.hoverShadow);
        sprite->font->textColour = SCHEME_ARGB(g_textColours.hoverText);
        RebuildInFontColours(sprite);
    }
}

void UNHIGHLIGHT_SPRITE(int32_t slot) {
    // There is no slot check before this, so the arrow comes back even for a number outside the
    // table.
    g_app.SelectCursor(CURSOR_ARROW);
    if (CSpriteObject* sprite = ScreenText(slot)) {
        UseSchemeColours(sprite->font);
        RebuildInFontColours(sprite);
    }
}

int32_t GET_SPRITE_TEXT_WIDTH(int32_t slot) {
    const CSpriteObject* sprite = LoadedSprite(slot);
    // The width is that of the hit rectangle in whole pixels, for pictures as well as texts, and 0
    // when nothing is loaded.
    return sprite != nullptr ? static_cast<int32_t>(HitWidth(*sprite)) : 0;
}

// ---- Pictures ----------------------------------------------------------------------

void LOAD_SPRITE_IMAGE(int32_t slot, float x, float y, float width, float, const char* file,
                       const SpriteRect& source, int32_t flags) {
    CSpriteObject* sprite = SpriteAt(slot);
    if (sprite == nullptr) {
        return;
    }
    // The upper half of the flags is dropped before the layout is stored and compared with
    // IMAGE_FROM_STORE; the centring test below uses the full value.
    const int32_t layout = flags & kSlotWordMask;
    sprite->layoutFlags = layout;
    if (LoadPicture(sprite, file, source, layout == IMAGE_FROM_STORE ? 1 : 0) != 0) {
        return;  // the loader said why; the sprite stays unloaded
    }
    // The anchor keeps the position the caller asked for, before centring changes x.
    sprite->anchorX = x;
    sprite->anchorY = y;
    if (flags & IMAGE_CENTRED) {
        // With x 400 and a width of 100 the picture starts at 350; with x 20 it would start at -30
        // and is held at 0. The width argument has no other use here.
        x -= width / 2.0f;
        if (x < 0.0f) {
            x = 0.0f;
        }
    }
    sprite->PlaceAt(x, y);
}

void LOAD_SCALED_SPRITE_IMAGE(int32_t slot, float x, float y, float, float, const char* file,
                              const SpriteRect& source, int32_t flags, float scale) {
    CSpriteObject* sprite = SpriteAt(slot);
    if (sprite == nullptr) {
        return;
    }
    // The two size arguments are ignored, and IMAGE_CENTRED has no effect here: the picture goes
    // to x and y at the given scale.
    if (LoadPicture(sprite, file, source, (flags & kSlotWordMask) == IMAGE_FROM_STORE ? 1 : 0) !=
        0) {
        return;
    }
    sprite->PlaceScaled(x, y, scale);
}

void LOAD_FULL_SCREEN_IMAGE(int32_t slot, const char* file) {
    CSpriteObject* sprite = SpriteAt(slot);
    if (sprite == nullptr) {
        return;
    }
    // The size of 800 x 600 is passed directly, so this call neither needs nor changes
    // g_imageWidth and g_imageHeight. The file is not taken from the store.
    if (sprite->LoadImage(g_app.device, &g_app.caps, file, 0, g_fullScreenRect, 800, 600, 0, 1) !=
        0) {
        return;
    }
    sprite->PlaceAt(0.0f, 0.0f);
}

const SpriteRect& MAKE_SOURCE_RECT(float left, float top, float right, float bottom) {
    // Fractions are cut off, so 10.9 becomes 10. The result refers to g_sourceRect: use it in the
    // same call or copy it before making another.
    g_sourceRect.left = static_cast<int32_t>(left);
    g_sourceRect.bottom = static_cast<int32_t>(bottom);
    g_sourceRect.right = static_cast<int32_t>(right);
    g_sourceRect.top = static_cast<int32_t>(top);
    return g_sourceRect;
}

void SET_SPRITE_SOURCE_RECT(int32_t slot, const float source[4]) {
    CSpriteObject* sprite = Picture(slot);
    if (sprite == nullptr || source == nullptr) {
        return;
    }
    // The array runs left, bottom, right, top, which differs from the left, top, right, bottom of
    // MAKE_SOURCE_RECT.
    ApplySourceRect(sprite, source[0], source[1], source[2], source[3]);
    sprite->PlaceAt(sprite->x, sprite->y);
}

void SET_SPRITE_SOURCE_RECT_INT(int32_t slot, const SpriteRect& source) {
    CSpriteObject* sprite = Picture(slot);
    if (sprite == nullptr) {
        return;
    }
    ApplySourceRect(sprite, static_cast<float>(source.left), static_cast<float>(source.bottom),
                    static_cast<float>(source.right), static_cast<float>(source.top));
    // ApplySourceRect has changed just the stored size and texture coordinates; placing the sprite
    // again at the same spot applies them.
    sprite->PlaceAt(sprite->x, sprite->y);
}

void SET_SPRITE_SOURCE_RECT_SCALED(int32_t slot, const SpriteRect& source, float scale) {
    CSpriteObject* sprite = Picture(slot);
    if (sprite == nullptr) {
        return;
    }
    ApplySourceRect(sprite, static_cast<float>(source.left), static_cast<float>(source.bottom),
                    static_cast<float>(source.right), static_cast<float>(source.top));
    sprite->PlaceScaled(sprite->x, sprite->y, scale);
}

void SET_SPRITE_RESOURCE(int32_t slot, int32_t index) {
    CSpriteObject* sprite = Picture(slot);
    // Refused indexes, RESOURCE_NONE among them, leave the picture with the texture it had.
    if (sprite == nullptr || index < 0 || index >= RESOURCE_NONE) {
        return;
    }
    // The picture now shows the store's texture: it is read from the
    // resource at every draw, never owned.
    sprite->storeIndex = index;
    // The index and the pointer describe the same resource and must change together.
    sprite->storeResource = GET_RESOURCE(index);
    sprite->fromStore = 1;
}

void SET_SPRITE_IMAGE_BY_NAME(int32_t slot, const char* file) {
    CSpriteObject* sprite = Picture(slot);
    if (sprite == nullptr) {
        return;
    }
    // Switches the texture but keeps the sprite's size and source rectangle, so the new file needs
    // the same layout as the old one.
    SET_SPRITE_RESOURCE(slot, FIND_RESOURCE(file));
    sprite->PlaceAt(sprite->x, sprite->y);
}

void REPLACE_SPRITE_IMAGE(int32_t slot, const char* file) {
    CSpriteObject* sprite = Picture(slot);
    if (sprite == nullptr) {
        return;
    }
    // For a store picture the texture is replaced inside the resource itself, so every other
    // sprite that shows this resource changes with it. A sprite with its own texture changes
    // alone.
    if (sprite->fromStore && sprite->storeResource != nullptr) {
        sprite->storeResource->ReplaceTexture(sprite->device, file);
    } else {
        sprite->ReplaceTexture(sprite->device, file);
    }
    sprite->PlaceAt(sprite->x, sprite->y);
}

// ---- Placement ---------------------------------------------------------------------

void MOVE_SPRITE(int32_t slot, float x, float y) {
    CSpriteObject* sprite = LoadedSprite(slot);
    if (sprite == nullptr) {
        return;
    }
    // A picture is simply placed again, while a text has to be rebuilt glyph by glyph at the new
    // position.
    if (!sprite->isText) {
        sprite->PlaceAt(x, y);
        return;
    }
    if (sprite->font == nullptr || sprite->worldText) {
        return;  // a world text has its placement in the lot, not on the screen
    }
    sprite->font->textColour = SCHEME_ARGB(g_textColours.text);
    // A shadowed text takes on the scheme's present colours when it moves; a plain one is built
    // with the colour held in the sprite. Choose the scheme before moving a shadowed text.
    if (sprite->hasShadow) {
        sprite->font->shadowColour = SCHEME_ARGB(g_textColours.shadow);
        sprite->BuildShadowText(x, y, sprite->text);
    } else {
        sprite->BuildText(x, y, sprite->textColour, sprite->text);
    }
}

void MOVE_SPRITE_CENTRED(int32_t slot, float x) {
    const CSpriteObject* sprite = LoadedSprite(slot);
    if (sprite != nullptr) {
        // x is the wanted middle: 141 with a width of 60 puts the left edge at 111. The y stays as
        // it was.
        MOVE_SPRITE(slot, x - HitWidth(*sprite) / 2.0f, sprite->y);
    }
}

void MOVE_SPRITE_RIGHT_ALIGNED(int32_t slot, float x) {
    const CSpriteObject* sprite = LoadedSprite(slot);
    if (sprite != nullptr) {
        // x is the wanted right edge: 700 with a width of 60 puts the left edge at 640.
        MOVE_SPRITE(slot, x - HitWidth(*sprite), sprite->y);
    }
}

int32_t MOVE_SPRITE_BY(int32_t slot, float dx, float dy) {
    CSpriteObject* sprite = SpriteAt(slot);
    // A slot outside the table gives 0 here, while the two placing functions below give E_FAIL.
    return sprite != nullptr ? sprite->MoveBy(dx, dy) : 0;
}

void GET_SPRITE_POSITION(int32_t slot, float* x, float* y) {
    const CSpriteObject* sprite = SpriteAt(slot);
    // The outputs stay untouched for a bad slot, so callers should set them beforehand. Either
    // pointer may be null when that value is not wanted.
    if (sprite == nullptr) {
        return;
    }
    if (x != nullptr) {
        *x = sprite->x;
    }
    if (y != nullptr) {
        *y = sprite->y;
    }
}

int32_t PLACE_SPRITE_UNCHECKED(int32_t slot, float x, float y, float ignoredWidth,
                               float ignoredHeight) {
    CSpriteObject* sprite = SpriteAt(slot);
    // The slot is still checked against the table; whether the sprite is loaded is not checked
    // here.
    return sprite != nullptr ? sprite->PlaceAtUnchecked(x, y, ignoredWidth, ignoredHeight) : E_FAIL;
}

int32_t PLACE_SPRITE_ROTATED(int32_t slot, float x, float y, float ignoredWidth,
                             float ignoredHeight, float angle) {
    CSpriteObject* sprite = SpriteAt(slot);
    return sprite != nullptr ? sprite->PlaceRotated(x, y, ignoredWidth, ignoredHeight, angle)
                             : E_FAIL;
}

// ---- Flags -------------------------------------------------------------------------

void SHOW_SPRITE(int32_t slot) {
    SetFlags(SpriteAt(slot), 1, 1);
}

void HIDE_SPRITE(int32_t slot) {
    SetFlags(SpriteAt(slot), 0, 0);
}

void SHOW_SPRITE_CHECKED(int32_t slot) {
    SetFlags(SpriteAt(slot), 1, 1);
}

void HIDE_SPRITE_CHECKED(int32_t slot) {
    SetFlags(SpriteAt(slot), 0, 0);
}

void HIDE_SPRITE_WORD(int32_t slot) {
    HIDE_SPRITE(slot & kSlotWordMask);
}

void SHOW_SPRITE_DISABLED(int32_t slot) {
    // For pictures that lie over buttons: they are seen, but clicks go past them. The lot map is
    // shown this way.
    SetFlags(SpriteAt(slot), 1, 0);
}

void SHOW_SPRITE_DISABLED_UNCHECKED(int32_t slot) {
    SetFlags(SpriteAt(slot), 1, 0);
}

void DISABLE_SPRITE(int32_t slot) {
    // The -1 keeps the shown flag, so a visible sprite stays visible and just stops taking clicks.
    SetFlags(SpriteAt(slot & kSlotWordMask), -1, 0);
}

void HIDE_SPRITE_KEEP_CLICKABLE(int32_t slot) {
    // Makes an invisible hot spot: nothing is drawn, yet the slot can still be hit.
    SetFlags(SpriteAt(slot), 0, 1);
}

void SET_SPRITE_CLICKABLE(int32_t slot, uint8_t value) {
    SetFlags(SpriteAt(slot), -1, value);
}

void IGNORE_SPRITE_VALUE(int32_t, int32_t, int32_t) {}

// ---- World texts ---------------------------------------------------------------------

void CREATE_WORLD_TEXT(int32_t slot, float x, float y, float z, float rotationX, float rotationY,
                       float rotationZ, float scale, int32_t font, const char* text) {
    CSpriteObject* sprite = SpriteAt(slot);
    if (sprite == nullptr) {
        return;
    }
    CBitmapFont* glyphs = FontOf(font);
    // A world text takes its colours from the scheme here, at creation; SET_WORLD_TEXT later
    // refreshes the text colour alone.
    UseSchemeColours(glyphs);
    if (sprite->AttachFontWorld(g_app.device, &g_app.caps, glyphs, 0, 0) != 0) {
        return;
    }
    sprite->BuildWorldText(x, y, z, rotationX, rotationY, rotationZ, scale, text);
    // World texts are switched by this flag, not by the shown flag the other sprites use, so
    // HIDE_WORLD_TEXT is the call that hides one.
    sprite->worldTextOn = 1;
}

void SET_WORLD_TEXT(int32_t slot, const char* text) {
    CSpriteObject* sprite = WorldText(slot);
    if (sprite == nullptr) {
        return;
    }
    sprite->font->textColour = SCHEME_ARGB(g_textColours.text);
    // Builds the new words with the position, rotation and scale stored in the sprite, so the text
    // stays where CREATE_WORLD_TEXT put it.
    sprite->BuildWorldText(sprite->worldPosition[0], sprite->worldPosition[1],
                           sprite->worldPosition[2], sprite->worldRotation[0],
                           sprite->worldRotation[1], sprite->worldRotation[2], sprite->worldScale,
                           text);
    // A new text also brings a hidden one back; to keep it hidden, call HIDE_WORLD_TEXT
    // afterwards.
    sprite->worldTextOn = 1;
}

void HIDE_WORLD_TEXT(int32_t slot) {
    if (CSpriteObject* sprite = WorldText(slot)) {
        // The built text is kept, so SHOW_WORLD_TEXT can bring it back without building it again.
        sprite->worldTextOn = 0;
    }
}

void SHOW_WORLD_TEXT(int32_t slot) {
    if (CSpriteObject* sprite = WorldText(slot)) {
        sprite->worldTextOn = 1;
    }
}

// ---- Hit testing ---------------------------------------------------------------------

int32_t HIT_TEST_SLOT_RANGE(int32_t lo, int32_t hi) {
    // The hit is looked up among all the sprites and compared with the range afterwards. If the
    // sprite reported lies outside the range, the result is 0 even when one from the range is
    // under the mouse too.
    const int32_t hit = g_app.HitTestSprites();
    // "None" is 0 whatever the range, so no caller takes it for a slot.
    if (hit == SPRITE_NONE) {
        return 0;
    }
    // Both ends belong to the range. Slot 0 cannot be told from a miss, so ranges should start at
    // 1 or higher.
    return (hit >= lo && hit <= hi) ? hit : 0;
}
