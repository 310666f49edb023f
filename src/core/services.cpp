#include "core/services.h"

ModelServices g_modelServices = {};

void SERVICE_UNLOAD_LOT() {
    if (g_modelServices.unloadLot != nullptr) {
        g_modelServices.unloadLot();
    }
}

void SERVICE_LOAD_HAND_CURSOR() {
    if (g_modelServices.loadHandCursor != nullptr) {
        g_modelServices.loadHandCursor();
    }
}
