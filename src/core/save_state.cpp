#include "core/save_state.h"

#include <cstring>

#include "core/lot_records.h"

int32_t g_productionPanelLayout = 0;
int32_t g_lotVisited = 0;
uint8_t g_cartIncidentUsed[2] = {0, 0};
void (*g_fillLotSnapshots)() = nullptr;

void SAVE_LOT_CHARACTERS() {
    if (g_lot3dActive != 1) {
        return;
    }
    if (g_fillLotSnapshots != nullptr) {
        g_fillLotSnapshots();
    }
    std::memcpy(g_savedLotCharacters, g_lotCharacters, sizeof(g_savedLotCharacters));
}
