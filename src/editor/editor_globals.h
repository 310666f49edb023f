// The level editor's three globals: the editor object, the land grid and the
// project record. Nothing runs before main, so they live in static storage
// and are built at the top of the program, right after the application
// object, in this order.
#pragma once

// Builds g_levelEditor, g_landGrid and g_levelProject with their first
// values; built ones are ended first, so a test can build them afresh.
void CONSTRUCT_EDITOR_GLOBALS();
// Ends the three, when built. The program never calls it.
void DESTROY_EDITOR_GLOBALS();
