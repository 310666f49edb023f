// The widgets the screens share: icon cells, frames, button steps, tabs, text
// fitting, the hand cursor and the lot-area icon.
#include "ui/screen_widgets.h"

#include <algorithm>
#include <cstring>

#include "app/game_app.h"
#include "core/debug_output.h"
#include "core/lot_records.h"
#include "core/text_format.h"
#include "game/data_files.h"
#include "game/film_lists.h"
#include "game/tables.h"
#include "media/bitmap_font.h"
#include "media/mesh_object.h"
#include "ui/building_map.h"
#include "ui/slots.h"
#include "ui/widgets.h"

HCURSOR g_handCursor = nullptr;

namespace {

constexpr int32_t kCell = 18;  // the icon strips' cells are 18 x 18
constexpr int32_t kRowBarAlpha = 25;
constexpr int32_t kHighlightBarAlpha = 10;
constexpr int32_t kClippedTextId = 628;  // "%s" with a mark that the text was cut
constexpr size_t kTextCopySize = 1000;   // at most 999 characters are fitted
constexpr size_t kLineSize = 100;        // at most 99 characters a line
constexpr int32_t kLotAreaIconSize = 32;
constexpr float kLotAreaIconsX = 412.0f;
constexpr float kLotAreaIconsY = 35.0f;

// One strip of three tabs: each tab's slot and columns, the height of a row
// (the upper row is the normal look, the lower the chosen one) and which tab
// each value 0..2 chooses.
struct TabStrip {
    int32_t slots[3];
    int32_t lefts[3];
    int32_t rights[3];
    int32_t rowHeight;
    int32_t chosenTab[3];
};

constexpr TabStrip kMoneyStepTabs = {{506, 507, 508}, {0, 53, 106}, {52, 105, 160}, 18, {0, 1, 2}};
constexpr TabStrip kFilmFilterTabs = {{509, 510, 511}, {0, 95, 190}, {95, 190, 285}, 32, {0, 2, 1}};
constexpr TabStrip kMarketTabs = {{502, 503, 504}, {0, 95, 190}, {95, 190, 285}, 32, {0, 1, 2}};

void ShowTabs(const TabStrip& strip, int32_t value) {
    for (int32_t tab = 0; tab < 3; ++tab) {
        SET_SPRITE_SOURCE_RECT_INT(strip.slots[tab],
                                   {strip.lefts[tab], strip.rowHeight, strip.rights[tab], 0});
    }
    if (value < 0 || value > 2) {
        return;
    }
    const int32_t tab = strip.chosenTab[value];
    SET_SPRITE_SOURCE_RECT_INT(strip.slots[tab], {strip.lefts[tab], 2 * strip.rowHeight,
                                                  strip.rights[tab], strip.rowHeight});
}

// The three-step icon of a trait: up to 2, 3..6, above 6.
const char* TraitStep(const char* const files[3], int32_t trait) {
    if (trait <= 2) {
        return files[0];
    }
    return trait > 6 ? files[2] : files[1];
}

// A translucent frame of a store picture, never clickable.
void MakeFrame(int32_t slot, float x, float y, float width, float height, const char* file,
               int32_t textureWidth, int32_t textureHeight, int32_t alpha) {
    g_imageWidth = textureWidth;
    g_imageHeight = textureHeight;
    LOAD_SPRITE_IMAGE(slot, x, y, width, height, file, MAKE_SOURCE_RECT(0.0f, 0.0f, width, height),
                      IMAGE_FROM_STORE);
    SET_SPRITE_TEXTURE_ALPHA(slot, alpha);
    DISABLE_SPRITE(slot);
}

// The texture a loaded picture shows: its store resource's, else its own.
IDirect3DTexture8* ShownPictureTexture(const CSpriteObject& sprite) {
    if (!sprite.fromStore) {
        return sprite.texture;
    }
    const CMeshObject* resource = sprite.storeResource;
    if (resource == nullptr || resource->textures == nullptr || resource->materialCount == 0) {
        return nullptr;
    }
    return resource->textures[0];
}

void WriteLabelLine(int32_t slot, const char* begin, const char* end) {
    char line[kLineSize];
    const size_t length = std::min(static_cast<size_t>(end - begin), kLineSize - 1);
    std::memcpy(line, begin, length);
    line[length] = '\0';
    UPDATE_SPRITE_TEXT(slot, line);
    SHOW_SPRITE_CHECKED(slot);
    SET_SPRITE_TEXT_COLOUR(slot, 0, 0, 0);
}

}  // namespace

// ---- Icon cells and squares ------------------------------------------------------------

void SHOW_ICON_CELL(int32_t slot, int32_t n) {
    if (n <= 0) {
        HIDE_SPRITE(slot);
        return;
    }
    SET_SPRITE_SOURCE_RECT_INT(slot, {(n - 1) * kCell, kCell, n * kCell, 0});
    SHOW_SPRITE(slot);
}

void SHOW_NUMBER_SQUARE(int32_t slot, int32_t n, float x, float y) {
    g_imageWidth = 5 * kCell;
    g_imageHeight = kCell;
    const float right = static_cast<float>(n * kCell);
    LOAD_SPRITE_IMAGE(slot, x - kCell / 2, y, kCell, kCell, NUMBER_SQUARES_FILE,
                      MAKE_SOURCE_RECT(right - kCell, 0.0f, right, kCell), IMAGE_FROM_STORE);
    if (n == 0) {
        HIDE_SPRITE(slot);
    }
}

void SHOW_TRAIT_ICON(int32_t slot, int32_t trait) {
    SET_SPRITE_IMAGE_BY_NAME(slot, TraitStep(TRAIT_ICON_FILES, trait));
}

void SHOW_SPEED_ICON(int32_t slot, int32_t trait) {
    SET_SPRITE_IMAGE_BY_NAME(slot, TraitStep(SPEED_ICON_FILES, trait));
}

// ---- Row frames ---------------------------------------------------------------------------

void SET_SPRITE_TEXTURE_ALPHA(int32_t slot, int32_t alpha) {
    if (slot < 0 || slot >= SPRITE_COUNT) {
        return;
    }
    const CSpriteObject* sprite = g_app.sprites[slot];
    if (sprite->device == nullptr || sprite->isText) {
        return;
    }
    IDirect3DTexture8* texture = ShownPictureTexture(*sprite);
    D3DSURFACE_DESC desc{};
    if (texture == nullptr || FAILED(texture->GetLevelDesc(0, &desc))) {
        return;
    }
    if (desc.Format != D3DFMT_A8R8G8B8 && desc.Format != D3DFMT_X8R8G8B8) {
        DEBUG_PRINT_PAIR("Texture alpha left alone, not a 32-bit texture:", sprite->fileName);
        return;
    }
    D3DLOCKED_RECT locked{};
    if (FAILED(texture->LockRect(0, &locked, nullptr, 0))) {
        return;
    }
    // The stated image size may exceed the texture: only the level's own texels change.
    const UINT rows = std::min(static_cast<UINT>(std::max(g_imageHeight, 0)), desc.Height);
    const UINT columns = std::min(static_cast<UINT>(std::max(g_imageWidth, 0)), desc.Width);
    const uint8_t value = static_cast<uint8_t>(alpha);
    BYTE* bits = static_cast<BYTE*>(locked.pBits);
    for (UINT row = 0; row < rows; ++row) {
        BYTE* texel = bits + static_cast<size_t>(row) * static_cast<size_t>(locked.Pitch);
        for (UINT column = 0; column < columns; ++column) {
            texel[column * 4 + 3] = value;  // ARGB, little-endian: the top byte is the fourth
        }
    }
    texture->UnlockRect(0);
}

void MAKE_ROW_BAR(int32_t slot, float x, float y, float width, float height) {
    MakeFrame(slot, x, y, width, height, ROW_BAR_FILE, 800, kCell, kRowBarAlpha);
}

void MAKE_ROW_HIGHLIGHT_BAR(int32_t slot, float x, float y, float width, float height) {
    MakeFrame(slot, x, y, width, height, ROW_HIGHLIGHT_BAR_FILE, 800, kCell, kHighlightBarAlpha);
}

void MAKE_COLUMN_BAR(int32_t slot, float x, float y, float width, float height) {
    MakeFrame(slot, x, y, width, height, COLUMN_BAR_FILE, kCell, 800, kRowBarAlpha);
}

// ---- Steps of the + and - buttons ---------------------------------------------------------
// At a range boundary the step down is the smaller one.

int32_t COUNT_STEP_UP(int32_t n) {
    if (n < 10) {
        return 1;
    }
    if (n < 100) {
        return 10;
    }
    if (n < 1000) {
        return 20;
    }
    if (n < 5000) {
        return 50;
    }
    return 250;
}

int32_t COUNT_STEP_DOWN(int32_t n) {
    if (n <= 10) {
        return 1;
    }
    if (n <= 100) {
        return 10;
    }
    if (n <= 1000) {
        return 20;
    }
    if (n < 5000) {
        return 50;
    }
    return 250;
}

int32_t UNIT_STEP_UP(int32_t n) {
    if (n < 10000) {
        return 1000;
    }
    if (n < 100000) {
        return 5000;
    }
    if (n < 1000000) {
        return 10000;
    }
    return 100000;
}

int32_t UNIT_STEP_DOWN(int32_t n) {
    if (n <= 10000) {
        return 1000;
    }
    if (n <= 100000) {
        return 5000;
    }
    if (n <= 1000000) {
        return 10000;
    }
    return 100000;
}

// ---- Tab strips ---------------------------------------------------------------------------

void SHOW_MONEY_STEP_TABS(int32_t step) {
    ShowTabs(kMoneyStepTabs, step);
}

void SHOW_FILM_FILTER_TABS(int32_t filter) {
    ShowTabs(kFilmFilterTabs, filter);
}

void SHOW_MARKET_TABS(int32_t market) {
    ShowTabs(kMarketTabs, market);
}

// ---- Text fitting ---------------------------------------------------------------------------

void WRAP_TEXT_INTO_LABELS(const char* text, int32_t width, int32_t firstSlot, int32_t font) {
    char copy[kTextCopySize];
    COPY_TEXT_BOUNDED(copy, sizeof(copy), text);
    const char* lineStart = copy;
    int32_t line = 0;
    while (*lineStart != '\0') {
        // As many characters as stay below the width, plus the one that reaches it.
        const char* cursor = lineStart;
        int32_t sum = 0;
        while (sum < width && *cursor != '\0') {
            sum += GET_GLYPH_WIDTH(font, *cursor);
            ++cursor;
        }
        const char* lineEnd = cursor;
        const char* next = cursor;
        if (*cursor != '\0') {
            const char* blank = cursor;
            while (blank > lineStart && *blank != ' ') {
                --blank;
            }
            if (*blank == ' ') {
                lineEnd = blank;
                next = blank + 1;
            } else {
                // A word wider than the line breaks before the character that
                // reached the width; a line holds at least one character, so
                // every pass moves on.
                lineEnd = cursor - 1 > lineStart ? cursor - 1 : lineStart + 1;
                next = lineEnd;
            }
        }
        WriteLabelLine(firstSlot + line, lineStart, lineEnd);
        ++line;
        lineStart = next;
    }
}

void SET_LABEL_CLIPPED(const char* text, int32_t width, int32_t slot, int32_t font) {
    const char* given = text != nullptr ? text : "";
    char prefix[kTextCopySize];
    size_t length = 0;
    int32_t sum = 0;
    for (const char* p = given; *p != '\0'; ++p) {
        sum += GET_GLYPH_WIDTH(font, *p);
        if (sum >= width) {
            break;
        }
        if (length < sizeof(prefix) - 1) {
            prefix[length++] = *p;
        }
    }
    prefix[length] = '\0';
    if (sum < width) {
        UPDATE_SPRITE_TEXT(slot, given);
        return;
    }
    char clipped[kTextCopySize];
    FORMAT_TEXT(clipped, sizeof(clipped), kClippedTextId, static_cast<const char*>(prefix));
    UPDATE_SPRITE_TEXT(slot, clipped);
}

// ---- Cursor, plan test, redraw -----------------------------------------------------------------

void LOAD_HAND_CURSOR() {
    // The system's pointing hand: the program has no cursor resources of its own.
    g_handCursor = LoadCursor(nullptr, IDC_HAND);
}

void SHOW_HAND_CURSOR(HCURSOR cursor) {
    if (g_app.windowed) {
        if (g_useWindowsCursor) {
            SetCursor(cursor);
        }
        return;
    }
    g_app.SelectCursor(CURSOR_POINT);
}

int32_t PLAN_HAS_GENRES() {
    for (int32_t level : g_filmPlan.genreLevels) {
        if (level > 0) {
            return 1;
        }
    }
    return 0;
}

void REDRAW_VISIBLE_SPRITES() {
    for (int32_t slot = 0; slot < SPRITE_COUNT; ++slot) {
        const CSpriteObject* sprite = g_app.sprites[slot];
        if (sprite != nullptr && sprite->device != nullptr && sprite->shown) {
            MOVE_SPRITE(slot, sprite->x, sprite->y);
        }
    }
}

// ---- Lot-area highlight -----------------------------------------------------------------------

void DRAW_LOT_AREA_HIGHLIGHT() {
    const int32_t area = g_selectedLotArea;
    const float left = static_cast<float>(kLotAreaIconSize * area);
    g_imageWidth = 6 * kLotAreaIconSize;
    g_imageHeight = kLotAreaIconSize;
    LOAD_SPRITE_IMAGE(SLOT_LOT_AREA_HIGHLIGHT, kLotAreaIconsX + left, kLotAreaIconsY,
                      kLotAreaIconSize, kLotAreaIconSize, LOT_AREA_ICONS_FILE,
                      MAKE_SOURCE_RECT(left, 0.0f, left + kLotAreaIconSize, kLotAreaIconSize),
                      IMAGE_FROM_STORE);
    if (!g_hasLotPicture) {
        return;
    }
    if (g_buildingMapOpen || g_gameVariant == 1) {
        HIDE_SPRITE(SLOT_LOT_AREA_HIGHLIGHT);
    } else {
        SHOW_SPRITE(SLOT_LOT_AREA_HIGHLIGHT);
    }
}
