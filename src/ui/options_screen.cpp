#include "ui/options_screen.h"

#include <algorithm>

#include "app/game_app.h"
#include "core/language.h"
#include "core/mouse.h"
#include "core/options.h"
#include "media/bitmap_font.h"
#include "media/sound.h"
#include "platform/win/win32.h"
#include "ui/building_map.h"
#include "ui/game_menu.h"
#include "ui/modes.h"
#include "ui/options_file.h"
#include "ui/slots.h"
#include "ui/widgets.h"

uint8_t g_optionsFromGame = 0;

namespace {

// ---- Slots, in table order ------------------------------------------------------------------
constexpr int32_t kTitle = 1201;
constexpr int32_t kVolumeLabel = 1205;
constexpr int32_t kGameHeading = 1206;
constexpr int32_t kBack = 1224;
constexpr int32_t kVolumeBar = 1321;
constexpr int32_t kVolumeThumb = 1323;
constexpr int32_t kFootnote = 501;
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(kTitle, kBack));
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(kVolumeBar, kVolumeThumb));
static_assert(SLOT_FREE_FOR_SCREEN(kFootnote));

// The older sound panel's sprites.
constexpr int32_t kPanelMusic = 206;
constexpr int32_t kPanelSound = 207;
constexpr int32_t kPanelSpare = 208;
constexpr int32_t kPanelClose = 209;
constexpr int32_t kPanelBar = 210;
constexpr int32_t kPanelThumb = 211;
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(kPanelMusic, kPanelThumb));

constexpr char kBackground[] = "interface\\intro\\0.jpg";
// Bar and thumb are cut from one picture, read from its file: the page also
// opens from the main menu, when the resource store is empty.
constexpr char kVolumePicture[] = "interface\\volbar.tga";
constexpr int32_t kVolumePictureWidth = 256;
constexpr int32_t kVolumePictureHeight = 64;
constexpr float kThumbY = 190.0f;

constexpr float kLabelX = 70.0f;
constexpr float kButtonX = 400.0f;

// A label with its button and the option the button flips. The two option
// widths of the block: musicOn and soundOn are 32-bit, the rest bytes.
struct OptionRow {
    int32_t labelSlot;
    int32_t labelText;
    int32_t buttonSlot;
    int32_t buttonText;
    float y;
    int32_t captionClear;  // the caption while the option is clear; the next id while set
    int32_t OptionsBlock::*wide;
    uint8_t OptionsBlock::*narrow;
};

constexpr OptionRow kRows[] = {
    {1202, 914, 1209, 915, 130.0f, 932, &OptionsBlock::musicOn, nullptr},
    {1203, 916, 1210, 917, 150.0f, 934, &OptionsBlock::soundOn, nullptr},
    {1208, 920, 1213, 921, 280.0f, 936, nullptr, &OptionsBlock::shadows},
    {1216, 922, 1217, 923, 300.0f, 940, nullptr, &OptionsBlock::tutorial},
    {1218, 924, 1219, 925, 320.0f, 938, nullptr, &OptionsBlock::weeklyReport},
    {1220, 926, 1221, 927, 340.0f, 942, nullptr, &OptionsBlock::screensOnly},
    {1222, 928, 1223, 929, 360.0f, 944, nullptr, &OptionsBlock::autosave},
};

// The page's other texts.
struct PageText {
    int32_t slot;
    int32_t textId;
    float x;
    float y;
};
constexpr PageText kTexts[] = {
    {kTitle, 913, 50.0f, 100.0f},
    {kVolumeLabel, 918, kLabelX, 190.0f},
    {kGameHeading, 919, 50.0f, 250.0f},
    {kBack, 930, 50.0f, 390.0f},
};
constexpr int32_t kTextFootnote = 931;

// The older panel's toggles, each a 32-bit option.
struct PanelToggle {
    int32_t slot;
    int32_t captionClear;  // the caption while clear; the next id while set
    int32_t OptionsBlock::*field;
};
constexpr PanelToggle kPanelToggles[] = {
    {kPanelMusic, 948, &OptionsBlock::musicOn},
    {kPanelSound, 950, &OptionsBlock::soundOn},
    {kPanelSpare, 952, &OptionsBlock::spareToggle8},
};

bool OptionSet(const OptionRow& row) {
    return row.wide != nullptr ? g_options.*row.wide != 0 : g_options.*row.narrow != 0;
}

void FlipOption(const OptionRow& row) {
    if (row.wide != nullptr) {
        g_options.*row.wide ^= 1;
    } else {
        g_options.*row.narrow ^= 1;
    }
}

const OptionRow* RowOfButton(int32_t slot) {
    for (const OptionRow& row : kRows) {
        if (row.buttonSlot == slot) {
            return &row;
        }
    }
    return nullptr;
}

void ShowYellowCaption(int32_t slot, int32_t textId) {
    SET_SPRITE_TEXT(slot, GET_TEXT(textId));
    SET_SPRITE_TEXT_COLOUR(slot, 255, 255, 0);
}

void LoadVolumePicture(int32_t slot, float x, float y, float width, float height,
                       const SpriteRect& source) {
    g_imageWidth = kVolumePictureWidth;
    g_imageHeight = kVolumePictureHeight;
    LOAD_SPRITE_IMAGE(slot, x, y, width, height, kVolumePicture, source, 0);
}

// The volume under the mouse on the bar: the thumb follows the mouse and the
// option takes the value.
void TakeVolumeFromMouse(int32_t thumb) {
    const int32_t x = std::clamp(g_mouseX, OPTIONS_BAR_LEFT, OPTIONS_BAR_RIGHT);
    g_options.volume = VOLUME_AT_BAR_X(x);
    MOVE_SPRITE(thumb, static_cast<float>(x), kThumbY);
}

void LeavePage() {
    SAVE_OPTIONS();
    if (g_optionsFromGame == 0) {
        SWITCH_MODE(MODE_MAIN_MENU);
    } else if (g_buildingMapOpen) {
        REOPEN_BUILDING_MAP();
    } else {
        RETURN_TO_LOT();
    }
}

bool IsMouseMessage(int32_t message) {
    return message == static_cast<int32_t>(WM_MOUSEMOVE) ||
           message == static_cast<int32_t>(WM_LBUTTONDOWN);
}

}  // namespace

int32_t VOLUME_AT_BAR_X(int32_t mouseX) {
    const int32_t x = std::clamp(mouseX, OPTIONS_BAR_LEFT, OPTIONS_BAR_RIGHT);
    return (x - OPTIONS_BAR_LEFT) * 10 / 16;
}

float VOLUME_THUMB_X(int32_t volume) {
    const float x = static_cast<float>(OPTIONS_BAR_LEFT) + static_cast<float>(volume) * 1.6f;
    return std::clamp(x, static_cast<float>(OPTIONS_BAR_LEFT),
                      static_cast<float>(OPTIONS_BAR_RIGHT));
}

void BUILD_OPTIONS_SCREEN() {
    SET_MESSAGE_HANDLER(HANDLE_OPTIONS_INPUT);
    LOAD_FULL_SCREEN_IMAGE(SLOT_BACKGROUND, kBackground);
    // Texts in the scheme in force: the front end's, which the main menu and
    // the game menu set before the page opens.
    for (const PageText& text : kTexts) {
        DRAW_SPRITE_TEXT(text.slot, text.x, text.y, FONT_E, GET_TEXT(text.textId), ALIGN_LEFT);
    }
    for (const OptionRow& row : kRows) {
        DRAW_SPRITE_TEXT(row.labelSlot, kLabelX, row.y, FONT_E, GET_TEXT(row.labelText),
                         ALIGN_LEFT);
        DRAW_SPRITE_TEXT(row.buttonSlot, kButtonX, row.y, FONT_E, GET_TEXT(row.buttonText),
                         ALIGN_LEFT);
    }
    SET_SPRITE_TEXT_COLOUR(kBack, 255, 255, 0);

    LoadVolumePicture(kVolumeBar, 402.0f, 199.0f, 168.0f, 8.0f,
                      MAKE_SOURCE_RECT(2.0f, 2.0f, 170.0f, 10.0f));
    LoadVolumePicture(kVolumeThumb, kButtonX, kThumbY, 11.0f, 26.0f,
                      MAKE_SOURCE_RECT(2.0f, 11.0f, 13.0f, 37.0f));
    MOVE_SPRITE(kVolumeThumb, VOLUME_THUMB_X(g_options.volume), kThumbY);

    SHOW_OPTION_CAPTIONS();
    DRAW_SPRITE_TEXT(kFootnote, 400.0f, 570.0f, FONT_E, GET_TEXT(kTextFootnote), ALIGN_CENTRE);
    SET_SPRITE_CLICKABLE(kFootnote, 0);
}

void HANDLE_OPTIONS_INPUT(int32_t message) {
    // The global keys and the back button of the lot are not active here.
    if (!IsMouseMessage(message)) {
        return;
    }
    const int32_t hit = g_app.HitTestSprites();
    if (hit == kVolumeBar && g_leftButton) {
        TakeVolumeFromMouse(kVolumeThumb);
        SET_MUSIC_VOLUME(g_options.volume);
    }
    if (message != static_cast<int32_t>(WM_LBUTTONDOWN)) {
        return;
    }
    if (hit == kVolumeBar) {
        TakeVolumeFromMouse(kVolumeThumb);
        APPLY_SOUND_VOLUME();
        return;
    }
    if (hit == kBack) {
        LeavePage();
        return;
    }
    const OptionRow* row = RowOfButton(hit);
    if (row == nullptr) {
        return;  // a label, a heading or nothing
    }
    // The change takes effect where the option is next read; only the music
    // is switched at once.
    FlipOption(*row);
    SHOW_OPTION_CAPTIONS();
    if (row->wide == &OptionsBlock::musicOn) {
        APPLY_MUSIC_OPTION();
    }
}

void SHOW_OPTION_CAPTIONS() {
    for (const OptionRow& row : kRows) {
        ShowYellowCaption(row.buttonSlot, row.captionClear + (OptionSet(row) ? 1 : 0));
    }
}

void HANDLE_SOUND_PANEL_INPUT(int32_t message) {
    if (message == static_cast<int32_t>(WM_KEYUP)) {
        SAVE_OPTIONS();
        CLOSE_SCREEN();
        return;
    }
    if (!IsMouseMessage(message)) {
        return;
    }
    const int32_t hit = g_app.HitTestSprites();
    if (hit == kPanelBar && g_leftButton) {
        TakeVolumeFromMouse(kPanelThumb);
        APPLY_SOUND_VOLUME();
    }
    if (message != static_cast<int32_t>(WM_LBUTTONDOWN)) {
        return;
    }
    if (hit == kPanelBar) {
        TakeVolumeFromMouse(kPanelThumb);
        APPLY_SOUND_VOLUME();
        return;
    }
    if (hit == kPanelClose) {
        SAVE_OPTIONS();
        CLOSE_SCREEN();
        return;
    }
    for (const PanelToggle& toggle : kPanelToggles) {
        if (toggle.slot == hit) {
            g_options.*toggle.field ^= 1;
            SHOW_SOUND_PANEL_CAPTIONS();
            return;
        }
    }
}

void SHOW_SOUND_PANEL_CAPTIONS() {
    for (const PanelToggle& toggle : kPanelToggles) {
        ShowYellowCaption(toggle.slot,
                          toggle.captionClear + (g_options.*toggle.field != 0 ? 1 : 0));
    }
}
