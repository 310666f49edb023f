// The new-film panel and sequel wizard (screen 42): the steps through which
// the player plans a new film, from its title to GO.
#pragma once

#include <cstdint>

#include "game/codes.h"

// The step shown: 0 when the panel is built, 1..4 after the next-step clicks.
extern int32_t g_newFilmStep;
// The setting chosen with the setting button (0..4), copied into the plan on
// every click.
extern int32_t g_newFilmSetting;
// The level 0..5 set for each genre with the arrows; zeroed when the panel is
// built.
extern int32_t g_newFilmGenreLevels[GENRE_COUNT];
