// The keys that work everywhere in the game, and the back button. The last
// step of the lot's message handler, of every building screen's handler and
// of the new-film panel's: each calls HANDLE_TOP_BAR_INPUT first, its own
// work next and HANDLE_GLOBAL_INPUT last, with the same message. (The game
// menu, the options page, the people editor and the two screenings have
// their own way back.)
//
// Keys act on release: Space and N end the week, Page Up / Page Down switch
// to the next / previous film, Home / End the same within the selected lot
// area, 1..6 choose a lot area in the lot view, M centres the camera on the
// player's character, K (with dat\cheat.dat) adds money and ends the week, P,
// S, T and W toggle the screens-only, shadows, tooltips and weekly-report
// options and write the options file. The back button (SLOT_BACK_BUTTON)
// closes the open screen and returns to the lot view, or to the building map
// when the screen was opened from it.
#pragma once

#include <cstdint>

// The marker file that turns K into a money key; looked for at every press.
inline constexpr char CHEAT_MARKER_FILE[] = "dat\\cheat.dat";
// What K adds to the player's cash with the marker present.
constexpr int64_t CHEAT_CASH = 100000000;

// Reads g_inputMessage and g_inputKey. Nothing while the weekly report tour
// runs; keys also wait while a text field is edited or the week changes.
void HANDLE_GLOBAL_INPUT();

// Whose talks the back button withdraws on leaving the screen g_screen
// names: SCREEN_ACTORS_TRAILER or SCREEN_ACTRESSES_TRAILER when talks with
// that lead are under way and the current film, in pre-production or
// production, counts the lead; else 0. In development the offer stands.
int32_t TALKS_WITHDRAWN_ON_LEAVING();
