// The options file saves\zok.opt: the 48 bytes of g_options, raw, with no
// header. Read once at start-up over the defaults; written when the options
// page is left and at each toggle by an option key.
#pragma once

#include <cstdint>

#include "core/options.h"

inline constexpr char OPTIONS_FILE_NAME[] = "saves\\zok.opt";

// The defaults (shadows off when the device's depth buffer is 16-bit D16),
// then the file over them. Run once at the end of start-up, after the device
// exists.
void INIT_OPTIONS();

// Reads the file over g_options: 1 when it was read, 0 when it cannot be
// opened (g_options unchanged). A file shorter or longer than 48 bytes gives a
// debugger line; the bytes it has overwrite the record in order, never beyond
// its 48 bytes, and the rest keep their values. Every byte flag read as
// non-zero becomes 1. Applies the volume on success.
int32_t LOAD_OPTIONS();

// Writes g_options to the file (through a temporary file renamed over the old
// one), creating the saves folder when it is missing: 1 when written, 0 with a
// debugger line and the old file kept when it cannot be.
int32_t SAVE_OPTIONS();
