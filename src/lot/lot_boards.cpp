#include "lot/lot_boards.h"

// The boards are built with the lot's set-up; until then there is nothing to
// refresh.
void REFRESH_FILM_BOARDS() {}

void SHOW_SHOOTING_WEEKS() {}

void UPDATE_ZONE_SIGNS() {}

void REFRESH_ZONE_SIGNS() {}

void UPDATE_ZONE2_STATUS_MODELS() {}

void HIDE_DEVELOPMENT_PROGRESS_PANEL() {}
