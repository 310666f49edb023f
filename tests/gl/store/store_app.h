// The application object around a test's own device, kept apart from the GL
// fixture (whose vertex records share names with the game's).
#pragma once

#include <cstdint>

#include "platform/d3d/d3d8.h"

// Builds the application object on the device (which stays the test's).
void OPEN_TEST_STORE(IDirect3DDevice8* device);
// Loads the list as the only list of a load pass; the number of resources
// loaded, or -1 when the list cannot be read.
int32_t LOAD_TEST_LIST(const char* listFile);
// Frees the store and ends the application object, leaving the device.
void CLOSE_TEST_STORE();
