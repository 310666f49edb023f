#include "ui/game_menu.h"

#include "core/lot_records.h"
#include "game/week_clock.h"
#include "lot/flat_lot.h"
#include "lot/lot_boards.h"
#include "lot/lot_mode.h"
#include "ui/modes.h"
#include "ui/top_bar.h"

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
