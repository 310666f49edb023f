/*
 * Redraws what depends on the current film and week, in a fixed order: shared panels first, then
 * the routine registered for the screen in g_screen. The routines sit in a table that FindLine
 * searches for both the lookup and the replacement, so a replacement takes effect at the next
 * refresh.
 */
#include "ui/screen_refresh.h"

#include <cstdio>

#include "core/debug_output.h"
#include "core/screen_state.h"
#include "game/film_lists.h"
#include "lot/flat_lot.h"
#include "lot/lot_boards.h"
#include "lot/lot_mode.h"
#include "ui/building_map.h"
#include "ui/crew_huts.h"
#include "ui/development_office.h"
#include "ui/top_bar.h"

namespace {

// A null refresh still makes the screen known: SET_SCREEN_REFRESH can fill a listed line but
// cannot add one.
struct ScreenRefreshLine {
    int32_t screen;
    ScreenRefresh refresh;
};

// Every screen whose panels follow the current film or week, one line each.
// A refresh that is not written yet stands as null. The other screens have
// nothing to refresh.
ScreenRefreshLine g_screenRefreshes[] = {
    {SCREEN_CURRENT_POSITION_BUILDING, nullptr},
    {SCREEN_NEWS_STAND, nullptr},
    {SCREEN_FINANCE_OFFICE, nullptr},
    {SCREEN_AWARDS_BUILDING, nullptr},
    {SCREEN_IN_DEVELOPMENT_OFFICE, REFRESH_IN_DEVELOPMENT_OFFICE},
    {SCREEN_DIRECTORS_BUILDING, REFRESH_DIRECTORS_BUILDING},
    {SCREEN_SCRIPTWRITERS_HUT, REFRESH_SCRIPTWRITERS_HUT},
    {SCREEN_PRE_PRODUCTION_BOARD, nullptr},
    {SCREEN_D_OF_PS_HUT, nullptr},
    {SCREEN_COSTUME_SHOP, nullptr},
    {SCREEN_MAKE_UP_SHOP, nullptr},
    {SCREEN_ACTORS_TRAILER, nullptr},
    {SCREEN_ACTRESSES_TRAILER, nullptr},
    {SCREEN_REST_OF_CAST_HUT, nullptr},
    {SCREEN_SOUNDSTAGE, nullptr},
    {SCREEN_POST_PRODUCTION_OFFICE, nullptr},
    {SCREEN_EDITORS_HUT, nullptr},
    {SCREEN_MUSIC_SHELL, nullptr},
    {SCREEN_SOUND_UNIT, nullptr},
    {SCREEN_SOUND_FX_ROOM, nullptr},
    {SCREEN_CGI_UNIT, nullptr},
    {SCREEN_SPECIAL_FX_HUT, nullptr},
    {SCREEN_ON_RELEASE_OFFICE, nullptr},
    {SCREEN_US_WAREHOUSE, nullptr},
    {SCREEN_INTERNATIONAL_WAREHOUSE, nullptr},
    {SCREEN_DVD_WAREHOUSE, nullptr},
};

// Returns a pointer into the table itself, so a caller can change the line. If an id stood twice,
// only the first would be found.
ScreenRefreshLine* FindLine(int32_t screen) {
    for (ScreenRefreshLine& line : g_screenRefreshes) {
        if (line.screen == screen) {
            return &line;
        }
    }
    return nullptr;
}

}  // namespace

// Null covers both an unlisted id and a listed screen without a routine; callers cannot tell them
// apart.
ScreenRefresh FIND_SCREEN_REFRESH(int32_t screen) {
    const ScreenRefreshLine* line = FindLine(screen);
    return line != nullptr ? line->refresh : nullptr;
}

// A null result does not prove refusal, since the replaced refresh may itself have been null.
// Passing null switches a screen's refresh off.
ScreenRefresh SET_SCREEN_REFRESH(int32_t screen, ScreenRefresh refresh) {
    ScreenRefreshLine* line = FindLine(screen);
    if (line == nullptr) {
        char text[64];
        std::snprintf(text, sizeof(text), "No such screen to give a refresh: %d", screen);
        DEBUG_PRINT_LINE(text);
        return nullptr;
    }
    const ScreenRefresh previous = line->refresh;
    line->refresh = refresh;
    return previous;
}

void REFRESH_OPEN_SCREEN() {
    // Without an active film the panel is not redrawn here.
    if (LIST_ACTIVE_FILMS(0) > 0) {
        DRAW_HUD_FILM_PANEL();
    }
    // Only while the map's own sprites are up: a screen opened from the map
    // has its own sprites in the map's slots.
    if (g_buildingMapOpen && g_screen == SCREEN_BUILDING_MAP) {
        SHOW_BUILDING_MAP_STATUS();
    }
    REFRESH_FILM_BOARDS();
    SHOW_SHOOTING_WEEKS();
    // Comes after the boards and shooting weeks, so the flat sprites are hidden last while the lot
    // view is active.
    if (g_lotViewActive == 1) {
        HIDE_LOT_2D_SPRITES();
        REFRESH_ZONE_SIGNS();
    }
    // Looked up once and called only when not null, so screens without a routine pass through
    // quietly.
    if (const ScreenRefresh refresh = FIND_SCREEN_REFRESH(g_screen)) {
        refresh();
    }
}

void SHOW_REPORT_BUTTONS() {}

void HANDLE_REPORT_INPUT(int32_t) {}
