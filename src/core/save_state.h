// State of the user interface and the lot that a saved game holds, kept in
// the core so the model can save and restore it without either front end.
#pragma once

#include <cstdint>

// A layout flag of the lot's production panel: 0 unless a loaded game set it.
extern int32_t g_productionPanelLayout;

// Set when the lot is entered; a loaded game clears it so the lot set-up
// treats the next entry as the first.
extern int32_t g_lotVisited;

// 1 once cart 51 (entry 0) or cart 52 (entry 1) has raised an incident on its
// current trip: at most one per trip, so every new trip clears the cart's
// entry (and a new game's lot set-up both).
extern uint8_t g_cartIncidentUsed[2];

// Fills g_lotCharacterSnapshots from the characters' scene objects; the lot
// installs it (null while no lot is built, and the snapshots then stay).
extern void (*g_fillLotSnapshots)();

// When the 3D lot is active: the snapshots are refreshed and g_lotCharacters
// is copied into g_savedLotCharacters; nothing otherwise.
void SAVE_LOT_CHARACTERS();
