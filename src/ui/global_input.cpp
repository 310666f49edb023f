#include "ui/global_input.h"

#include "app/game_app.h"
#include "core/files.h"
#include "core/lot_records.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "game/film_lists.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "lot/camera.h"
#include "lot/flat_lot.h"
#include "lot/lot_boards.h"
#include "lot/lot_characters.h"
#include "lot/lot_mode.h"
#include "platform/win/win32.h"
#include "ui/building_map.h"
#include "ui/lead_negotiation.h"
#include "ui/modes.h"
#include "ui/options_file.h"
#include "ui/screen_widgets.h"
#include "ui/slots.h"
#include "ui/text_entry.h"
#include "ui/top_bar.h"
#include "ui/widgets.h"

namespace {

constexpr uint32_t KEY_K = 'K';
constexpr uint32_t KEY_M = 'M';
constexpr uint32_t KEY_N = 'N';
constexpr uint32_t KEY_P = 'P';
constexpr uint32_t KEY_S = 'S';
constexpr uint32_t KEY_T = 'T';
constexpr uint32_t KEY_W = 'W';
constexpr uint32_t KEY_FIRST_AREA = '1';  // '1'..'6' choose lot areas 0..5
constexpr uint32_t KEY_LAST_AREA = '6';

// The film switches take the message of the film buttons they stand in for:
// a left release searches by screen, a right press within the lot area.
constexpr int32_t FILM_SWITCH_BY_SCREEN = WM_LBUTTONUP;
constexpr int32_t FILM_SWITCH_IN_AREA = WM_RBUTTONDOWN;

constexpr int32_t PLAYER_CHARACTER = 0;  // the player's lot character and flat-lot walker

// The back button takes the mouse only while no panel holds the player.
bool OverBackButton() {
    return g_modalPanel == 0 &&
           HIT_TEST_SLOT_RANGE(SLOT_BACK_BUTTON, SLOT_BACK_BUTTON) == SLOT_BACK_BUTTON;
}

void ToggleOption(uint8_t* option) {
    *option ^= 1;
    // A file that cannot be written keeps the old one; the toggle stands for this run.
    SAVE_OPTIONS();
}

void ChooseLotArea(int32_t area) {
    if (g_modalPanel != 0 || g_lotViewActive == 0) {
        return;
    }
    g_selectedLotArea = area;
    SHOW_ZONE_VIEW(area, 0);
    DRAW_LOT_AREA_HIGHLIGHT();
}

void ActOnKeyRelease(uint32_t key) {
    switch (key) {
    case VK_SPACE:
    case KEY_N:
        END_WEEK_EARLY();  // refused under a modal panel
        return;
    case VK_PRIOR:
        SELECT_NEXT_FILM(FILM_SWITCH_BY_SCREEN);
        return;
    case VK_NEXT:
        SELECT_PREVIOUS_FILM(FILM_SWITCH_BY_SCREEN);
        return;
    case VK_END:
        SELECT_PREVIOUS_FILM(FILM_SWITCH_IN_AREA);
        return;
    case VK_HOME:
        SELECT_NEXT_FILM(FILM_SWITCH_IN_AREA);
        return;
    case KEY_K:
        // The marker is looked for at every press, so it can come and go in a run.
        if (FILE_EXISTS(CHEAT_MARKER_FILE)) {
            g_companies[0].cash += CHEAT_CASH;
        }
        END_WEEK_EARLY();
        return;
    case KEY_M:
        if (g_lot3dActive != 0) {
            FOCUS_CAMERA_ON_CHARACTER(PLAYER_CHARACTER);
        }
        return;
    case KEY_P:
        if (g_screenOpen == 0) {
            ToggleOption(&g_options.screensOnly);
        }
        return;
    case KEY_S:
        ToggleOption(&g_options.shadows);
        return;
    case KEY_T:
        ToggleOption(&g_options.tooltips);
        return;
    case KEY_W:
        ToggleOption(&g_options.weeklyReport);
        return;
    default:
        if (key >= KEY_FIRST_AREA && key <= KEY_LAST_AREA) {
            ChooseLotArea(static_cast<int32_t>(key - KEY_FIRST_AREA));
        }
        return;
    }
}

// The back button: the open screen closes and the lot view (or the building
// map the screen was opened from) comes back. The steps keep their order;
// after CLOSE_SCREEN nothing here touches the screen's sprites.
void LeaveByBackButton() {
    switch (TALKS_WITHDRAWN_ON_LEAVING()) {
    case SCREEN_ACTRESSES_TRAILER:
        WITHDRAW_ACTRESS_OFFER();
        break;
    case SCREEN_ACTORS_TRAILER:
        WITHDRAW_ACTOR_OFFER();
        break;
    default:
        break;
    }
    CUE_2D_STAFF_FOR_SCREEN();
    LotWalker& player = g_lotWalkers[PLAYER_CHARACTER];
    if (g_newFilmPanelOpen != 0) {
        g_newFilmPanelOpen = 0;
    } else {
        // The player's flat-lot figure walks out of the building.
        player.moving = 1;
        player.enteringStop = 2;
    }
    if (g_buildingMapOpen != 0) {
        REOPEN_BUILDING_MAP();
        return;
    }
    g_lotViewActive = 1;
    DRAW_HUD();
    HIDE_LOT_2D_SPRITES();
    REFRESH_ZONE_SIGNS();
    REFRESH_FILM_BOARDS();
    SHOW_SHOOTING_WEEKS();
    if (player.enteringStop == 0) {
        PLACE_2D_PLAYER_IN_AREA();
    }
    CLOSE_SCREEN();
    g_filmSwitchAllowed = 1;
    if (g_lot3dActive != 0) {
        STEP_OUT_OF_BUILDING(PLAYER_CHARACTER);
    }
}

}  // namespace

int32_t TALKS_WITHDRAWN_ON_LEAVING() {
    if (!IS_FILM_INDEX(g_currentFilm)) {
        return 0;
    }
    const FilmRecord& film = g_films[g_currentFilm];
    if (film.stage != STAGE_IN_PRE_PRODUCTION && film.stage != STAGE_IN_PRODUCTION) {
        return 0;
    }
    if (g_screen == SCREEN_ACTRESSES_TRAILER && g_actressNegotiating != 0 &&
        film.actressCount > 0) {
        return SCREEN_ACTRESSES_TRAILER;
    }
    if (g_screen == SCREEN_ACTORS_TRAILER && g_actorNegotiating != 0 && film.actorCount > 0) {
        return SCREEN_ACTORS_TRAILER;
    }
    return 0;
}

void HANDLE_GLOBAL_INPUT() {
    if (g_weekReportTour != 0) {
        return;
    }
    switch (g_inputMessage) {
    case WM_KEYUP:
        // Keys held down repeat key-down messages only: each command runs once.
        if (g_textEntryActive == 0 && g_weekChanging == 0) {
            ActOnKeyRelease(g_inputKey);
        }
        return;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        if (OverBackButton()) {
            SHOW_HAND_CURSOR(g_handCursor);
        }
        return;
    case WM_LBUTTONDOWN:
        if (OverBackButton()) {
            LeaveByBackButton();
        }
        return;
    default:
        return;
    }
}
