// Small window helpers of the start-up.
#pragma once

#include "platform/win/win32.h"

// Centres window on other (size and z-order unchanged, halves truncated) when
// other is at least as wide and as high; otherwise nothing.
void CENTRE_WINDOW(HWND window, HWND other);
// Puts the mouse pointer at the centre of the window's screen rectangle.
void CENTRE_CURSOR(HWND window);
