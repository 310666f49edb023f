// The check of the flat lot's walker block of a saved game: the walker
// records are stored raw, and the lot indexes its tables with their
// waypoints, path entries and frames.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/lot_records.h"

constexpr size_t LOT_WALKER_BLOCK_SIZE = sizeof(g_lotWalkers);

// Checks the walker block as staged from a file (LOT_WALKER_BLOCK_SIZE bytes
// at walkers, any alignment) for values the game never writes: a waypoint or
// a path entry outside the 200 waypoints, a frame outside 0..3, an entering
// mark outside 0..2, a position, distance or velocity that is not finite.
// Every one of the 15 records is checked. True when a value is refused, with
// what is wrong in fault.
bool FIND_LOT_WALKER_FAULT(const uint8_t* walkers, char* fault, size_t faultSize);
