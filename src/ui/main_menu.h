// The main menu, hub of the front end, and the new-game page. Building the
// main menu throws away any game in progress and prepares a fresh one, so the
// new-game page only takes the company name and starts the clock. The intro
// ends in the menu; the options, text and load pages and the confirm
// dialog's return to the menu come back to it.
#pragma once

#include <cstdint>

// The version line of the main menu and the intro's credits.
inline constexpr char VERSION_TEXT[] = "Version v1.07b";
constexpr int32_t SLOT_VERSION_TEXT = 500;

// 1 once the main menu has been built: later visits draw the bars at rest.
extern uint8_t g_mainMenuShown;

// The bars' slide on the first visit, never reset: the frame factors summed,
// and the pixels each bar has moved.
struct MenuBarSlide {
    float factorSum;
    int32_t upperSteps;
    int32_t lowerSteps;
};
extern MenuBarSlide g_mainMenuBars;
// The new-game page's own slide, which nothing starts.
extern MenuBarSlide g_newGameBars;

// The slot each page shows highlighted; 0 none.
extern int32_t g_mainMenuHighlight;
extern int32_t g_newGameHighlight;

// "Version v1.07b" into slot 500 at (647, 578), font F, left-aligned, white.
void DRAW_VERSION_TEXT();

// Builder of MODE_MAIN_MENU: unloads the lot, resets the game tables, the
// variant, the weekly report and the news shown, draws the menu and stops
// the music.
void ENTER_MAIN_MENU_MODE();
// Hover over the items; a press acts at once.
void MAIN_MENU_MESSAGE_CALLBACK(int32_t message);
// Parts the bars on the first visit, once the factor sum passes 5.
void MAIN_MENU_FRAME_CALLBACK(float frameTime);

// Builder of MODE_NEW_GAME: the page with the company-name field, editing.
void ENTER_NEW_GAME_MODE();
// Ends the name entry on a click, starts the game from the start button,
// resumes the entry from the field.
void NEW_GAME_MESSAGE_CALLBACK(int32_t message);
// Slides bar 204 up and bar 205 down as the main menu's bars slide. Kept for
// completeness: the builder does not install it.
void NEW_GAME_FRAME_CALLBACK(float frameTime);
