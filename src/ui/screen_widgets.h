// Widgets shared by the screens.
#pragma once

#include "platform/win/win32.h"

// The pointing hand shown over what reacts to a click in a window with the
// Windows-cursor marker; null until LOAD_HAND_CURSOR.
extern HCURSOR g_handCursor;

// Loads g_handCursor (the end of the intro, with the Windows-cursor marker).
void LOAD_HAND_CURSOR();

// Places every shown sprite again at its own position, rebuilding pictures
// and text strips (after the window was activated in full screen).
void REDRAW_VISIBLE_SPRITES();
