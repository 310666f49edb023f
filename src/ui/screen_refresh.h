// The refresh of what depends on the current film and the current week: the
// head-up display's film panel, the building map's status, the lot's boards
// and signs and, by g_screen, the panels of the building screen last opened.
// The week clock runs it after every week change, the film switches after
// every change of g_currentFilm.
//
// Each building screen's refresh is found in one registry keyed by screen id
// (screen_refresh.cpp): the screen adds its routine there in one line. The
// routine runs whether or not the screen is still open, so it works on
// released slots without effect and creates no sprites.
#pragma once

#include <cstdint>

typedef void (*ScreenRefresh)();

void REFRESH_OPEN_SCREEN();

// The weekly report tour's Next and Back buttons on the screens it opens, and
// their input. The tour itself is not built yet: both do nothing for now.
void SHOW_REPORT_BUTTONS();
void HANDLE_REPORT_INPUT(int32_t message);

// The refresh of a screen id; null when it has none (yet).
ScreenRefresh FIND_SCREEN_REFRESH(int32_t screen);
// Replaces the refresh of a screen id of the registry and returns the one it
// replaced (tests' stand-ins). An id the registry does not list is refused
// with a debugger line (null returned, nothing changed).
ScreenRefresh SET_SCREEN_REFRESH(int32_t screen, ScreenRefresh refresh);
