#include "ui/screen_widgets.h"

void REDRAW_VISIBLE_SPRITES() {}

HCURSOR g_handCursor = nullptr;

void LOAD_HAND_CURSOR() {
    // The system's pointing hand: the program has no cursor resources of its own.
    g_handCursor = LoadCursor(nullptr, IDC_HAND);
}
