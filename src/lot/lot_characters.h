// The lot's characters: the player's figure, the staff and the two carts.
#pragma once

#include <cstdint>

// The lot's debug keys F2, F3 and F4 (with dat\debug.dat).
void HANDLE_LOT_DEBUG_KEY(uint32_t virtualKey);
