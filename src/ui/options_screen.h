// The options page: the player's settings (music, sound effects, the volume
// bar, shadows, tutorial hints, the weekly report, screens only, autosave),
// written to the options file when the page is left. One builder and one
// handler serve both ways in: the main menu's MODE_OPTIONS and the game
// menu's SCREEN_OPTIONS over the lot.
#pragma once

#include <cstdint>

// 1 when the page was opened from the game menu, 0 from the main menu: where
// its back button leads. The game menu sets it before it opens the page, the
// main menu clears it.
extern uint8_t g_optionsFromGame;

// The volume bar's span: a mouse x is held within it, and the thumb's left
// edge never leaves it.
constexpr int32_t OPTIONS_BAR_LEFT = 400;
constexpr int32_t OPTIONS_BAR_RIGHT = 560;

// The volume a mouse x on the bar gives: x held within 400..560, then
// (x - 400) / 1.6 truncated, worked in whole numbers so that 560 gives 100.
int32_t VOLUME_AT_BAR_X(int32_t mouseX);
// Where the thumb's left edge stands for a volume: 400 + volume x 1.6, held
// within 400..560 even for a stored volume outside 0..100.
float VOLUME_THUMB_X(int32_t volume);

// Builder of MODE_OPTIONS and SCREEN_OPTIONS: the page in the colour scheme
// in force (the front end's), the captions of the seven buttons, the thumb
// at the stored volume.
void BUILD_OPTIONS_SCREEN();
// Mouse moves and left presses only: dragging on the bar with the left button
// held sets the music volume, a press on a button flips its option, the back
// text writes the options file and leaves for the main menu, the building
// map or the lot.
void HANDLE_OPTIONS_INPUT(int32_t message);
// Each button's caption from its option (set / clear), in yellow.
void SHOW_OPTION_CAPTIONS();

// The older sound panel of sprites 206..211: the music, sound and spare
// toggles, a volume bar with its thumb applying the volume while dragged,
// and a close button. Kept for completeness: no builder draws the panel and
// nothing installs the handler. A press on 209 or any key release writes
// the options file and closes the screen.
void HANDLE_SOUND_PANEL_INPUT(int32_t message);
// The three toggles' captions (texts 948..953), in yellow.
void SHOW_SOUND_PANEL_CAPTIONS();
