#include "ui/main_menu.h"

#include "app/game_app.h"
#include "core/language.h"
#include "core/lot_records.h"
#include "core/save_state.h"
#include "core/screen_state.h"
#include "game/data_files.h"
#include "game/film_lists.h"
#include "game/new_game.h"
#include "game/rivals.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "lot/camera.h"
#include "lot/lot_mode.h"
#include "media/bitmap_font.h"
#include "media/sound.h"
#include "platform/base/win_base.h"
#include "ui/building_map.h"
#include "ui/confirm_dialog.h"
#include "ui/modes.h"
#include "ui/options_screen.h"
#include "ui/screen_widgets.h"
#include "ui/slots.h"
#include "ui/text_entry.h"
#include "ui/widgets.h"

uint8_t g_mainMenuShown = 0;
MenuBarSlide g_mainMenuBars = {};
MenuBarSlide g_newGameBars = {};
int32_t g_mainMenuHighlight = 0;
int32_t g_newGameHighlight = 0;

namespace {

// ---- Main menu slots, in table order ------------------------------------------------------
// The menu's pictures and items live in the mode layer, its texts above the background.
constexpr int32_t kMenuBand = 101;   // green band across the middle
constexpr int32_t kMenuNew3d = 102;  // new game on the 3D lot
constexpr int32_t kMenuLoad = 103;
constexpr int32_t kMenuOptions = 105;
constexpr int32_t kMenuTextPage = 106;
constexpr int32_t kMenuNew2d = 107;  // new game on the flat lot
constexpr int32_t kMenuQuit = 108;
constexpr int32_t kMenuUpperBar = 109;  // black, parting upwards on the first visit
constexpr int32_t kMenuLowerBar = 110;  // black, parting downwards
constexpr int32_t kMenuFirstItem = kMenuNew3d;
constexpr int32_t kMenuLastItem = kMenuQuit;
constexpr int32_t kMenuHeading = 501;      // text 11 at the top
constexpr int32_t kMenuFirstCorner = 700;  // texts 7..9 at the top right, 700..702
constexpr int32_t kMenuFooter = 703;       // text 10 at the bottom
static_assert(kMenuBand > SLOT_MODE_LAYER_FIRST && kMenuLowerBar <= SLOT_MODE_LAYER_LAST);
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(kMenuFirstCorner, kMenuFooter));
static_assert(SLOT_FREE_FOR_SCREEN(kMenuHeading) && SLOT_FREE_FOR_SCREEN(SLOT_VERSION_TEXT));

// ---- New-game page slots, in table order ----------------------------------------------------
constexpr int32_t kPageBand = 201;
constexpr int32_t kPageStart = 203;  // text 14, shown once the name entry ended
constexpr int32_t kPageUpperBar = 204;
constexpr int32_t kPageLowerBar = 205;
constexpr int32_t kPageHeading = 501;  // text 16
constexpr int32_t kPageTitle = 1100;   // text 12
constexpr int32_t kPageHint = 1101;    // text 15, hidden by the first key or click
constexpr int32_t kPageFirstHit = kPageStart;
constexpr int32_t kPageLastHit = SLOT_TEXT_FIELD;
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(kPageBand, kPageLowerBar));
static_assert(SLOT_FREE_FOR_SCREEN(kPageHeading));
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(kPageTitle, kPageHint));

// ---- Texts ------------------------------------------------------------------------------------
constexpr int32_t kTextMenuHeading = 11;
constexpr int32_t kTextPageTitle = 12;
constexpr int32_t kTextCompanyName = 13;  // the field's first text
constexpr int32_t kTextStart = 14;
constexpr int32_t kTextHint = 15;
constexpr int32_t kTextPageHeading = 16;
constexpr int32_t kCompanyNameCapacity = 11;

constexpr char kBlackPicture[] = "interface\\intro\\black.tga";
constexpr char kGreenPicture[] = "interface\\intro\\green.tga";
// The bars' and the band's textures are this small; stage 0's wrap fills them out.
constexpr int32_t kBarTextureSize = 32;

constexpr float kBarsSlideAfter = 5.0f;  // frame factors before the bars part
constexpr int32_t kBarSteps = 100;

constexpr float kFieldX = 300.0f;
constexpr float kFieldY = 280.0f;

// The main menu's texts, drawn in this order; items first.
struct MenuText {
    int32_t slot;
    int32_t textId;
    float x;
    float y;
    int32_t font;
};
constexpr MenuText kMenuItems[] = {
    {kMenuNew3d, 1, 400.0f, 250.0f, FONT_E},    {kMenuNew2d, 2, 400.0f, 220.0f, FONT_E},
    {kMenuLoad, 3, 400.0f, 280.0f, FONT_E},     {kMenuOptions, 4, 400.0f, 310.0f, FONT_E},
    {kMenuTextPage, 5, 400.0f, 340.0f, FONT_E}, {kMenuQuit, 6, 400.0f, 370.0f, FONT_E},
};
constexpr MenuText kMenuCaptions[] = {
    {kMenuFirstCorner + 0, 7, 740.0f, 10.0f, FONT_E},
    {kMenuFirstCorner + 1, 8, 740.0f, 30.0f, FONT_E},
    {kMenuFirstCorner + 2, 9, 740.0f, 50.0f, FONT_E},
    {kMenuFooter, 10, 400.0f, 578.0f, FONT_F},
};

void DrawCentredText(const MenuText& text) {
    DRAW_SPRITE_TEXT(text.slot, text.x, text.y, text.font, GET_TEXT(text.textId), ALIGN_CENTRE);
}

// A black bar or the green band, width 800 at (0, y): a small flat texture
// spread out by the wrap, never clickable.
void LoadBar(int32_t slot, float y, float height, const char* file) {
    g_imageWidth = kBarTextureSize;
    g_imageHeight = kBarTextureSize;
    LOAD_SPRITE_IMAGE(slot, 0.0f, y, 800.0f, height, file,
                      MAKE_SOURCE_RECT(0.0f, 0.0f, 800.0f, height), 0);
    SET_SPRITE_CLICKABLE(slot, 0);
}

// One highlight cycle: the slot under the mouse (0 none) becomes the page's
// highlighted one, the one before it going back to the plain colours.
void HoverAt(int32_t* highlighted, int32_t slot) {
    if (slot == 0) {
        if (*highlighted != 0) {
            UNHIGHLIGHT_SPRITE(*highlighted);
            *highlighted = 0;
        }
        return;
    }
    if (*highlighted != 0 && *highlighted != slot) {
        UNHIGHLIGHT_SPRITE(*highlighted);
    }
    HIGHLIGHT_SPRITE(slot);
    *highlighted = slot;
    SHOW_HAND_CURSOR(g_handCursor);
}

// After the frame factors summed pass 5, the upper bar moves up and the lower
// one down a pixel a frame, 100 times each.
void SlideBars(MenuBarSlide* bars, int32_t upperBar, int32_t lowerBar) {
    if (bars->upperSteps >= kBarSteps && bars->lowerSteps >= kBarSteps) {
        return;
    }
    bars->factorSum += g_frameFactor;
    if (bars->factorSum <= kBarsSlideAfter) {
        return;
    }
    if (bars->upperSteps < kBarSteps) {
        MOVE_SPRITE_BY(upperBar, 0.0f, -1.0f);
        ++bars->upperSteps;
    }
    if (bars->lowerSteps < kBarSteps) {
        MOVE_SPRITE_BY(lowerBar, 0.0f, 1.0f);
        ++bars->lowerSteps;
    }
}

void ActOnMenuItem(int32_t item) {
    switch (item) {
    case kMenuNew3d:
        g_gameVariant = 0;
        SWITCH_MODE(MODE_NEW_GAME);
        break;
    case kMenuNew2d:
        g_gameVariant = 1;
        SWITCH_MODE(MODE_NEW_GAME);
        break;
    case kMenuLoad:
        SWITCH_MODE(MODE_LOAD_GAME);
        PLAY_MUSIC(SOUND_MUSIC_DEFAULT);
        break;
    case kMenuOptions:
        g_optionsFromGame = 0;
        SWITCH_MODE(MODE_OPTIONS);
        break;
    case kMenuTextPage:
        SWITCH_MODE(MODE_TEXT_PAGE);
        break;
    case kMenuQuit:
        SHOW_CONFIRM_DIALOG(CONFIRM_QUIT);
        break;
    default:
        break;
    }
}

// The clock starts on week 0 of year 1, the rivals start their first films,
// and the loading screen fills the store for the lot.
void StartNewGame() {
    g_app.FreeResources();
    g_weekStartTick = GetTickCount();
    g_week = 0;
    g_year = 1;
    RUN_RIVAL_COMPANIES();
    g_secondsShown = 0;
    g_weekCarryMs = 0.0f;
    g_lotVisited = 0;
    g_selectedLotArea = 0;
    SWITCH_MODE(MODE_LOADING);
    STOP_MUSIC();
    PLAY_MUSIC(SOUND_MUSIC_DEFAULT);
    SHOW_HAND_CURSOR(g_handCursor);
}

char* CompanyName() {
    return g_companies[0].name;
}

}  // namespace

void DRAW_VERSION_TEXT() {
    DRAW_SPRITE_TEXT(SLOT_VERSION_TEXT, 647.0f, 578.0f, FONT_F, VERSION_TEXT, ALIGN_LEFT);
    SET_SPRITE_TEXT_COLOUR(SLOT_VERSION_TEXT, 255, 255, 255);
}

void ENTER_MAIN_MENU_MODE() {
    UNLOAD_LOT();
    g_gameVariant = 0;
    g_clearColour = 0;
    g_clockRunning = 0;
    // Every visit throws the game in progress away.
    RESET_GAME_STATE();
    g_reportPending = 0;
    g_shownNewsItem = 0;
    SET_MESSAGE_HANDLER(MAIN_MENU_MESSAGE_CALLBACK);
    SET_FRAME_HANDLER(MAIN_MENU_FRAME_CALLBACK);
    USE_WHITE_TEXT_BLACK_HOVER_COLOURS();
    g_mainMenuHighlight = 0;

    // The first visit opens with the bars meeting at y 300, where the
    // intro's closed; later visits draw them where the slide ends.
    const bool firstVisit = g_mainMenuShown == 0;
    LoadBar(kMenuUpperBar, 0.0f, firstVisit ? 300.0f : 200.0f, kBlackPicture);
    LoadBar(kMenuBand, 200.0f, 200.0f, kGreenPicture);
    for (const MenuText& item : kMenuItems) {
        DrawCentredText(item);
    }
    for (const MenuText& caption : kMenuCaptions) {
        DrawCentredText(caption);
        SET_SPRITE_CLICKABLE(caption.slot, 0);
    }
    DRAW_VERSION_TEXT();
    DRAW_SPRITE_TEXT(kMenuHeading, 400.0f, 10.0f, FONT_E, GET_TEXT(kTextMenuHeading), ALIGN_CENTRE);
    SET_SPRITE_CLICKABLE(kMenuHeading, 0);
    LoadBar(kMenuLowerBar, firstVisit ? 300.0f : 400.0f, 200.0f, kBlackPicture);

    g_mainMenuShown = 1;
    STOP_MUSIC();
    for (int32_t& used : g_titleUsed) {
        used = 0;
    }
    g_buildingMapOpen = 0;
}

void MAIN_MENU_MESSAGE_CALLBACK(int32_t message) {
    if (message == static_cast<int32_t>(WM_MOUSEMOVE) ||
        message == static_cast<int32_t>(WM_LBUTTONUP)) {
        HoverAt(&g_mainMenuHighlight, HIT_TEST_SLOT_RANGE(kMenuFirstItem, kMenuLastItem));
    } else if (message == static_cast<int32_t>(WM_LBUTTONDOWN)) {
        const int32_t item = HIT_TEST_SLOT_RANGE(kMenuFirstItem, kMenuLastItem);
        if (item != 0) {
            SHOW_HAND_CURSOR(g_handCursor);
            ActOnMenuItem(item);
        }
    }
}

void MAIN_MENU_FRAME_CALLBACK(float) {
    SlideBars(&g_mainMenuBars, kMenuUpperBar, kMenuLowerBar);
}

void ENTER_NEW_GAME_MODE() {
    g_loadedFromSave = 0;
    SET_MESSAGE_HANDLER(NEW_GAME_MESSAGE_CALLBACK);
    g_newGameHighlight = 0;
    LoadBar(kPageUpperBar, 0.0f, 200.0f, kBlackPicture);
    LoadBar(kPageBand, 200.0f, 200.0f, kGreenPicture);
    DRAW_SPRITE_TEXT(kPageTitle, 400.0f, 240.0f, FONT_E, GET_TEXT(kTextPageTitle), ALIGN_CENTRE);
    BEGIN_TEXT_ENTRY(kFieldX, kFieldY, FONT_E, GET_TEXT(kTextCompanyName), kCompanyNameCapacity,
                     CompanyName(), sizeof(g_companies[0].name));
    DRAW_SPRITE_TEXT(kPageStart, 400.0f, 320.0f, FONT_E, GET_TEXT(kTextStart), ALIGN_CENTRE);
    HIDE_SPRITE(kPageStart);
    DRAW_SPRITE_TEXT(kPageHint, 400.0f, 350.0f, FONT_E, GET_TEXT(kTextHint), ALIGN_CENTRE);
    LoadBar(kPageLowerBar, 400.0f, 200.0f, kBlackPicture);
    DRAW_SPRITE_TEXT(kPageHeading, 400.0f, 10.0f, FONT_E, GET_TEXT(kTextPageHeading), ALIGN_CENTRE);
    SET_SPRITE_CLICKABLE(kPageHeading, 0);
}

void NEW_GAME_MESSAGE_CALLBACK(int32_t message) {
    if (message == static_cast<int32_t>(WM_KEYUP)) {
        HIDE_SPRITE(kPageHint);
        return;
    }
    if (message == static_cast<int32_t>(WM_MOUSEMOVE) ||
        message == static_cast<int32_t>(WM_LBUTTONUP)) {
        if (message == static_cast<int32_t>(WM_MOUSEMOVE) && !g_textEntryActive) {
            SHOW_SPRITE(kPageStart);
        }
        HoverAt(&g_newGameHighlight, HIT_TEST_SLOT_RANGE(kPageFirstHit, kPageLastHit));
        return;
    }
    if (message != static_cast<int32_t>(WM_LBUTTONDOWN)) {
        return;
    }
    HIDE_SPRITE(kPageHint);
    if (g_textEntryActive) {
        // A click anywhere only ends the entry, keeping what was typed.
        COPY_TEXT_ENTRY_TO_DESTINATION();
        END_TEXT_ENTRY();
        SHOW_SPRITE(kPageStart);
        return;
    }
    const int32_t hit = HIT_TEST_SLOT_RANGE(kPageFirstHit, kPageLastHit);
    if (hit == kPageStart) {
        StartNewGame();
    } else if (hit == SLOT_TEXT_FIELD) {
        RESUME_TEXT_ENTRY(kFieldX, kFieldY, FONT_E, CompanyName(), kCompanyNameCapacity,
                          CompanyName(), sizeof(g_companies[0].name));
        SHOW_HAND_CURSOR(g_handCursor);
        HIDE_SPRITE(kPageStart);
    }
}

void NEW_GAME_FRAME_CALLBACK(float) {
    SlideBars(&g_newGameBars, kPageUpperBar, kPageLowerBar);
}
