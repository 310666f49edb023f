// A whole new game run by the model on a manual clock, as the main menu and
// the new-game page start one: what the five-year test and the save fuzz
// target both play. The data files and the language file must be in place.
#pragma once

#include <cstdint>
#include <cstring>
#include <ctime>

#include "core/options.h"
#include "core/random.h"
#include "core/save_state.h"
#include "core/screen_state.h"
#include "core/services.h"
#include "game/data_files.h"
#include "game/film_lists.h"
#include "game/new_game.h"
#include "game/rivals.h"
#include "game/save_game.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "platform/base/win_base.h"

inline time_t TEST_GAME_SAVE_TIME() { return 1000000000; }

// No services, a fixed save time, the default options without the report
// tour (it would wait for screens that are not there), the clock at
// clockStart, then the new game of company "Quayside" with its rivals'
// first films and the week clock running.
inline void START_TEST_GAME(uint64_t clockStart, uint32_t seed) {
    g_modelServices = {};
    g_saveLocalTime = TEST_GAME_SAVE_TIME;
    g_options = OPTIONS_DEFAULTS;
    g_options.weeklyReport = 0;
    PlatUseManualClock(clockStart);
    LOAD_DATA_FILES();
    SEED_RANDOM(seed);
    std::memset(g_titleUsed, 0, sizeof(g_titleUsed));
    RESET_GAME_STATE();
    std::strcpy(g_companies[0].name, "Quayside");
    g_weekStartTick = GetTickCount();
    g_week = 0;
    g_year = 1;
    RUN_RIVAL_COMPANIES();
    g_secondsShown = 0;
    g_weekCarryMs = 0.0f;
    g_lotVisited = 0;
    g_selectedLotArea = 0;
    g_clockRunning = 1;
}
