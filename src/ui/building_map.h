// The building map (screen 53): every building of the lot by name under six
// headings, one per lot area, each name opening its building's screen at
// once, at a cost of 12.5 s of game time. Over the 3D lot F8 toggles it; in
// the flat 2D lot it is the main view and is never closed. A status line
// under the production heading reports the current film's shooting, and the
// heading of the current film's stage carries a marker.
#pragma once

#include <cstdint>

// 1 while the map is open; it stays 1 while a screen opened from the map is
// up, so that leaving that screen returns to the map. No 3D lot is drawn and
// F6, F7 are ignored meanwhile.
extern uint8_t g_buildingMapOpen;
// The screens-only option as it was when the map opened; the option is held
// at 0 while the map is open.
extern uint8_t g_savedScreensOnly;
// The name drawn in the hover colours, 0 for none.
extern int32_t g_buildingMapHighlight;

// Game time a jump from the map costs, in milliseconds.
constexpr float MAP_JUMP_MS = 12500.0f;

// The map's background lies in the mode layer, so it survives the screens
// opened from the map.
constexpr int32_t SLOT_MAP_BACKGROUND = 1;
constexpr int32_t SLOT_MAP_STATUS = 240;  // the production status line

// The builder of SCREEN_BUILDING_MAP and its handler.
void BUILD_BUILDING_MAP_SCREEN();
void HANDLE_BUILDING_MAP_INPUT(int32_t message);
// F8, the map's back button and the flat lot's builder: opens the map over
// the lot (in the lot mode only) or closes it back to the lot.
void TOGGLE_BUILDING_MAP();
// Opens a screen from the map: 12.5 s onto the week, the map closed, the
// screen opened.
void OPEN_SCREEN_FROM_MAP(int32_t screen);
// The way back from a screen opened from the map.
void REOPEN_BUILDING_MAP();
// The production status line, the headings and the current film's marker.
void SHOW_BUILDING_MAP_STATUS();
