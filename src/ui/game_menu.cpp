#include "ui/game_menu.h"

#include "core/language.h"
#include "core/lot_records.h"
#include "core/screen_state.h"
#include "core/text_format.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "lot/flat_lot.h"
#include "lot/lot_boards.h"
#include "lot/lot_mode.h"
#include "media/bitmap_font.h"
#include "platform/win/win32.h"
#include "ui/building_map.h"
#include "ui/confirm_dialog.h"
#include "ui/loading_screen.h"
#include "ui/modes.h"
#include "ui/options_screen.h"
#include "ui/screen_widgets.h"
#include "ui/slots.h"
#include "ui/top_bar.h"
#include "ui/widgets.h"

char g_saveSlotCaptions[SAVE_SLOT_COUNT][SAVE_DATE_TEXT_SIZE] = {};
int32_t g_saveSlotUsed[SAVE_SLOT_COUNT] = {};
int32_t g_gameMenuHighlight = 0;
int32_t g_loadPageHighlight = 0;

namespace {

constexpr char kBackground[] = "interface\\intro\\0.jpg";

// ---- Slots shared by both pages, in table order -----------------------------------------
constexpr int32_t kFirstCaption = 1223;  // 1223 + i: the caption of slot i
constexpr int32_t kHeading = 1234;
constexpr int32_t kSubheading = 1235;
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(kFirstCaption, kSubheading));

// ---- Game menu slots, in table order ------------------------------------------------------
constexpr int32_t kMenuMainMenu = 1208;  // back to the main menu, through the confirm dialog
constexpr int32_t kMenuQuit = 1209;      // quit, through the confirm dialog
constexpr int32_t kMenuOptions = 1210;
constexpr int32_t kMenuPeople = 1211;  // the people editor, in the first two weeks only
constexpr int32_t kMenuResume = 1212;
constexpr int32_t kMenuFirstSave = 1213;  // 1213 + i: save into slot i
constexpr int32_t kMenuLastSave = kMenuFirstSave + SAVE_SLOT_COUNT - 1;
constexpr int32_t kMenuFirstHit = kMenuMainMenu;
constexpr int32_t kMenuLastHit = kMenuLastSave;
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(kMenuMainMenu, kMenuLastSave));
static_assert(kMenuLastSave < kFirstCaption);

// ---- Load page slots, in table order ------------------------------------------------------
constexpr int32_t kPageFirstLoad = 230;  // 230 + i: load slot i
constexpr int32_t kPageLastLoad = kPageFirstLoad + SAVE_SLOT_COUNT - 1;
constexpr int32_t kPageAutosave = 240;
constexpr int32_t kPageBack = 241;
constexpr int32_t kPageAutosaveDate = 501;
constexpr int32_t kPageFirstHit = kPageFirstLoad;
constexpr int32_t kPageLastHit = kPageBack;
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(kPageFirstLoad, kPageBack));
static_assert(SLOT_FREE_FOR_SCREEN(kPageAutosaveDate));

// ---- Texts ----------------------------------------------------------------------------------
constexpr int32_t kTextMenuHeading = 387;
constexpr int32_t kTextMenuSubheading = 388;
constexpr int32_t kTextMenuSlot = 389;  // "%d", the slot's number from 1
constexpr int32_t kTextPageHeading = 395;
constexpr int32_t kTextPageSubheading = 396;
constexpr int32_t kTextPageBack = 397;
constexpr int32_t kTextPageSlot = 398;  // "%d"
constexpr int32_t kTextAutosave = 399;
constexpr int32_t kTextEmptySlot = 621;

constexpr float kSlotLineX = 140.0f;
constexpr float kCaptionX = 240.0f;
constexpr float kFirstSlotY = 190.0f;
constexpr float kSlotSpacing = 20.0f;

// The game menu's items below the slots.
struct MenuItem {
    int32_t slot;
    int32_t textId;
    float x;
    float y;
};
constexpr MenuItem kMenuItems[] = {
    {kMenuMainMenu, 390, 150.0f, 500.0f},
    {kMenuQuit, 391, 400.0f, 500.0f},
    {kMenuResume, 392, 650.0f, 500.0f},
    {kMenuOptions, 393, 400.0f, 470.0f},
};
constexpr MenuItem kMenuPeopleItem = {kMenuPeople, 394, 530.0f, 470.0f};

// The people editor is there to set the game up: only in weeks 0 and 1 of year 1.
bool PeopleEditorOffered() {
    return g_year == 1 && g_week < 2;
}

float SlotY(int32_t i) {
    return kFirstSlotY + kSlotSpacing * static_cast<float>(i);
}

void DrawText(int32_t slot, float x, float y, int32_t textId, int32_t align) {
    DRAW_SPRITE_TEXT(slot, x, y, FONT_E, GET_TEXT(textId), align);
}

// A date or caption: plain, in black.
void DrawCaption(int32_t slot, float x, float y, const char* text) {
    DRAW_PLAIN_SPRITE_TEXT(slot, x, y, FONT_E, text, ALIGN_LEFT);
    SET_SPRITE_TEXT_COLOUR(slot, 0, 0, 0);
}

// Slot i's line ("%d" with i + 1) and its caption beside it.
void DrawSlotLine(int32_t slot, int32_t textId, int32_t i) {
    char line[TEXT_RESULT_SIZE];
    FORMAT_TEXT(line, sizeof(line), textId, i + 1);
    DRAW_SPRITE_TEXT(slot, kSlotLineX, SlotY(i), FONT_E, line, ALIGN_LEFT);
    DrawCaption(kFirstCaption + i, kCaptionX, SlotY(i), g_saveSlotCaptions[i]);
}

// One highlight cycle: the slot under the mouse (0 none) is remembered, the
// one remembered before goes back to the plain colours, and the new one is
// lit with the hand cursor when it acts on a click.
void HoverAt(int32_t* highlighted, int32_t slot, bool acts) {
    if (*highlighted != 0 && *highlighted != slot) {
        UNHIGHLIGHT_SPRITE(*highlighted);
    }
    *highlighted = slot;
    if (slot != 0 && acts) {
        HIGHLIGHT_SPRITE(slot);
        SHOW_HAND_CURSOR(g_handCursor);
    }
}

// Over the lot with the clock running again, then the page in the front
// end's colours.
void OpenFromLot(int32_t screen) {
    RETURN_TO_LOT();
    g_optionsFromGame = 1;
    USE_WHITE_TEXT_BLACK_HOVER_COLOURS();
    OPEN_SCREEN(screen);
}

void ActOnMenuItem(int32_t item) {
    if (item >= kMenuFirstSave && item <= kMenuLastSave) {
        // The slot is overwritten without asking; the caption shows what the file holds.
        SAVE_GAME(item - kMenuFirstSave);
        REFRESH_SAVE_SLOT_CAPTIONS();
        return;
    }
    switch (item) {
    case kMenuMainMenu:
        SHOW_CONFIRM_DIALOG(CONFIRM_RETURN_TO_MENU);
        break;
    case kMenuQuit:
        SHOW_CONFIRM_DIALOG(CONFIRM_QUIT);
        break;
    case kMenuOptions:
        OpenFromLot(SCREEN_OPTIONS);
        break;
    case kMenuPeople:
        OpenFromLot(SCREEN_PEOPLE_EDITOR);
        break;
    case kMenuResume:
        if (g_buildingMapOpen) {
            REOPEN_BUILDING_MAP();
        } else {
            RETURN_TO_LOT();
        }
        break;
    default:
        break;
    }
}

// The load page's lines that act: used slots, the autosave and the back text.
bool PageLineActs(int32_t slot) {
    if (slot >= kPageFirstLoad && slot <= kPageLastLoad) {
        return g_saveSlotUsed[slot - kPageFirstLoad] != 0;
    }
    return slot == kPageAutosave || slot == kPageBack;
}

void StartLoading(int32_t saveSlot) {
    g_loadSlot = saveSlot;
    g_loadPending = 1;
    SWITCH_MODE(MODE_LOADING);
}

void ActOnPageLine(int32_t slot) {
    if (slot >= kPageFirstLoad && slot <= kPageLastLoad) {
        StartLoading(slot - kPageFirstLoad);
    } else if (slot == kPageAutosave) {
        StartLoading(SAVE_SLOT_AUTO);
    } else if (slot == kPageBack) {
        SWITCH_MODE(MODE_MAIN_MENU);
    }
}

bool IsHover(int32_t message) {
    return message == static_cast<int32_t>(WM_MOUSEMOVE) ||
           message == static_cast<int32_t>(WM_LBUTTONUP);
}

}  // namespace

void READ_SAVE_SLOT_HEADERS() {
    for (int32_t i = 0; i < SAVE_SLOT_COUNT; ++i) {
        // A file of another size than a saved game's counts as no save.
        SaveHeader header;
        if (READ_SAVE_HEADER(i, &header) != 0) {
            COPY_TEXT_BOUNDED(g_saveSlotCaptions[i], sizeof(g_saveSlotCaptions[i]),
                              header.dateText);
            g_saveSlotUsed[i] = 1;
        } else {
            COPY_TEXT_BOUNDED(g_saveSlotCaptions[i], sizeof(g_saveSlotCaptions[i]),
                              GET_TEXT(kTextEmptySlot));
            g_saveSlotUsed[i] = 0;
        }
    }
}

void REFRESH_SAVE_SLOT_CAPTIONS() {
    READ_SAVE_SLOT_HEADERS();
    for (int32_t i = 0; i < SAVE_SLOT_COUNT; ++i) {
        SET_SPRITE_TEXT(kFirstCaption + i, g_saveSlotCaptions[i]);
        SET_SPRITE_TEXT_COLOUR(kFirstCaption + i, 0, 0, 0);
    }
}

void BUILD_GAME_MENU_SCREEN() {
    // The week stands still while the menu is up.
    g_clockRunning = 0;
    g_gameMenuHighlight = 0;
    LOAD_FULL_SCREEN_IMAGE(SLOT_BACKGROUND, kBackground);
    SET_MESSAGE_HANDLER(HANDLE_GAME_MENU_INPUT);
    USE_WHITE_TEXT_BLACK_HOVER_COLOURS();
    READ_SAVE_SLOT_HEADERS();
    DrawText(kHeading, 40.0f, 120.0f, kTextMenuHeading, ALIGN_LEFT);
    DrawText(kSubheading, 40.0f, 150.0f, kTextMenuSubheading, ALIGN_LEFT);
    for (int32_t i = 0; i < SAVE_SLOT_COUNT; ++i) {
        DrawSlotLine(kMenuFirstSave + i, kTextMenuSlot, i);
    }
    for (const MenuItem& item : kMenuItems) {
        DrawText(item.slot, item.x, item.y, item.textId, ALIGN_CENTRE);
    }
    if (PeopleEditorOffered()) {
        DrawText(kMenuPeopleItem.slot, kMenuPeopleItem.x, kMenuPeopleItem.y, kMenuPeopleItem.textId,
                 ALIGN_CENTRE);
    }
    EMPTY_BUILDER_HOOK();
}

void HANDLE_GAME_MENU_INPUT(int32_t message) {
    if (IsHover(message)) {
        const int32_t hit = HIT_TEST_SLOT_RANGE(kMenuFirstHit, kMenuLastHit);
        HoverAt(&g_gameMenuHighlight, hit, true);
        return;
    }
    if (message != static_cast<int32_t>(WM_LBUTTONDOWN)) {
        return;
    }
    const int32_t hit = HIT_TEST_SLOT_RANGE(kMenuFirstHit, kMenuLastHit);
    if (hit == 0) {
        return;
    }
    SHOW_HAND_CURSOR(g_handCursor);
    // Leaving for the lot releases the menu's sprites: nothing of the menu
    // is touched after the action.
    ActOnMenuItem(hit);
}

void ENTER_LOAD_GAME_MODE() {
    SET_MESSAGE_HANDLER(LOAD_GAME_MESSAGE_CALLBACK);
    g_loadPageHighlight = 0;
    LOAD_FULL_SCREEN_IMAGE(SLOT_BACKGROUND, kBackground);
    DrawText(kHeading, 40.0f, 120.0f, kTextPageHeading, ALIGN_LEFT);
    DrawText(kSubheading, 40.0f, 150.0f, kTextPageSubheading, ALIGN_LEFT);
    DrawText(kPageBack, 650.0f, 550.0f, kTextPageBack, ALIGN_LEFT);
    READ_SAVE_SLOT_HEADERS();
    for (int32_t i = 0; i < SAVE_SLOT_COUNT; ++i) {
        DrawSlotLine(kPageFirstLoad + i, kTextPageSlot, i);
    }
    SaveHeader autosave;
    if (READ_SAVE_HEADER(SAVE_SLOT_AUTO, &autosave) != 0) {
        DrawText(kPageAutosave, 97.0f, 390.0f, kTextAutosave, ALIGN_LEFT);
        DrawCaption(kPageAutosaveDate, kCaptionX, 390.0f, autosave.dateText);
    }
}

void LOAD_GAME_MESSAGE_CALLBACK(int32_t message) {
    if (IsHover(message)) {
        // Empty slots' lines are remembered but never lit.
        const int32_t hit = HIT_TEST_SLOT_RANGE(kPageFirstHit, kPageLastHit);
        HoverAt(&g_loadPageHighlight, hit, PageLineActs(hit));
        return;
    }
    if (message != static_cast<int32_t>(WM_LBUTTONDOWN)) {
        return;
    }
    const int32_t hit = HIT_TEST_SLOT_RANGE(kPageFirstHit, kPageLastHit);
    if (hit == 0 || !PageLineActs(hit)) {
        return;
    }
    SHOW_HAND_CURSOR(g_handCursor);
    ActOnPageLine(hit);
}

void RETURN_TO_LOT() {
    g_clockRunning = 1;
    if (g_previousMode != MODE_LOT) {
        // The player's figure of the flat lot walks out of the building.
        g_lotWalkers[0].moving = 1;
        g_lotWalkers[0].enteringStop = 2;
    }
    g_lotViewActive = 1;
    DRAW_HUD();
    COUNT_PLAYER_FILMS();
    HIDE_LOT_2D_SPRITES();
    REFRESH_ZONE_SIGNS();
    REFRESH_FILM_BOARDS();
    SHOW_SHOOTING_WEEKS();
    CLOSE_SCREEN();
}
