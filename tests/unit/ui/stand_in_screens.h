// The stand-in main menu and lot that the options page and the people
// editor lead back to, and the plain pictures the stand-in lot's head-up
// display takes from the store.
#pragma once

#include <cstdint>

#include "game/week_clock.h"
#include "lot/lot_mode.h"
#include "support/screen_driver.h"
#include "ui/modes.h"
#include "ui/top_bar.h"

// How often the stand-in main menu was built; a test clears it in its set-up.
inline int32_t g_menuEntered = 0;

inline void BUILD_STAND_IN_MENU() {
    ++g_menuEntered;
    SET_MESSAGE_HANDLER(nullptr);
}

// The lot as its builder leaves it: the clock running, the lot view taking
// input, the head-up display drawn.
inline void BUILD_STAND_IN_LOT() {
    g_clockRunning = 1;
    g_lotViewActive = 1;
    SET_MESSAGE_HANDLER(STAND_IN_SCREEN_INPUT);
    DRAW_HUD();
}

// One plain colour each: what the stand-in lot draws needs only to load.
inline void WriteStandInHudPictures() {
    for (const char* name : {"interface\\back.tga", "interface\\back2.tga", "interface\\inbuts.tga",
                             "interface\\d1.jpg"}) {
        WriteScreenTga(name, 2, 2, ScreenFill(2, 2, 0xFF406080u));
    }
}
