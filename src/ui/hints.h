// The tutorial hints.
#pragma once

#include <cstdint>

// F7: switches the hints option, hides or shows the hint pop-up and writes
// the options file.
void TOGGLE_HINTS();

// Shows the tutorial hint pop-up of a screen id, or of MODE_LOT for the lot.
void SHOW_HINT(int32_t code);
