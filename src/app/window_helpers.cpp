/*
 * Moves a window or the mouse pointer to a centre worked out from screen rectangles; when a
 * rectangle cannot be read, nothing moves.
 */
#include "app/window_helpers.h"

void CENTRE_WINDOW(HWND window, HWND other) {
    RECT rect;
    RECT otherRect;
    if (!GetWindowRect(window, &rect) || !GetWindowRect(other, &otherRect)) {
        return;
    }
    const LONG width = rect.right - rect.left;
    const LONG height = rect.bottom - rect.top;
    const LONG otherWidth = otherRect.right - otherRect.left;
    const LONG otherHeight = otherRect.bottom - otherRect.top;
    if (otherWidth < width || otherHeight < height) {
        return;
    }
    // With other at left 100 and 800 wide, a window 300 wide goes to 100 + 500 / 2 = 350.
    SetWindowPos(window, nullptr, otherRect.left + (otherWidth - width) / 2,
                 otherRect.top + (otherHeight - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void CENTRE_CURSOR(HWND window) {
    RECT rect;
    if (!GetWindowRect(window, &rect)) {
        return;
    }
    SetCursorPos(rect.left + (rect.right - rect.left) / 2, rect.top + (rect.bottom - rect.top) / 2);
}
