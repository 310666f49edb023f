// The game menu over the lot (saving into the ten slots, the options page,
// the people editor, the main menu, quitting), the load page of the main
// menu, and the common way from a screen back to the lot view.
#pragma once

#include <cstdint>

#include "game/save_game.h"  // SAVE_DATE_TEXT_SIZE

// The player's slots 0..9; the autosave slot 27 is listed on the load page only.
constexpr int32_t SAVE_SLOT_COUNT = 10;

// Caption of each slot: the date text of its save's header, or text 621
// when the slot holds no saved game.
extern char g_saveSlotCaptions[SAVE_SLOT_COUNT][SAVE_DATE_TEXT_SIZE];
// 1 where the slot holds a saved game.
extern int32_t g_saveSlotUsed[SAVE_SLOT_COUNT];
// The slot each page shows highlighted; 0 none.
extern int32_t g_gameMenuHighlight;
extern int32_t g_loadPageHighlight;

// Builder of SCREEN_GAME_MENU: the week clock stops, the ten slots with
// their captions and the menu's items.
void BUILD_GAME_MENU_SCREEN();
// A press saves into a slot (the menu stays open), leads to the options
// page or the people editor over the lot, back to the main menu or to
// quitting through the confirm dialog, or resumes.
void HANDLE_GAME_MENU_INPUT(int32_t message);

// Builder of MODE_LOAD_GAME: the ten slots and, when there is one, the autosave.
void ENTER_LOAD_GAME_MODE();
// A press on a used slot or the autosave starts the loading screen for it;
// the back text leads to the main menu. Empty slots neither light up nor act.
void LOAD_GAME_MESSAGE_CALLBACK(int32_t message);

// Fills g_saveSlotCaptions and g_saveSlotUsed from the headers of slots 0..9.
void READ_SAVE_SLOT_HEADERS();
// READ_SAVE_SLOT_HEADERS, then the ten caption lines rewritten in black.
void REFRESH_SAVE_SLOT_CAPTIONS();

// Leaves a screen for the lot view: the week clock runs again, the lot view
// takes input, the head-up display and the lot's boards and signs are drawn
// anew, then the screen closes.
void RETURN_TO_LOT();
