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

void SERVICE_SHOW_SPRITE_CHECKED(int32_t slot) {
    if (g_modelServices.showSpriteChecked != nullptr) {
        g_modelServices.showSpriteChecked(slot);
    }
}

void SERVICE_HIDE_SPRITE_CHECKED(int32_t slot) {
    if (g_modelServices.hideSpriteChecked != nullptr) {
        g_modelServices.hideSpriteChecked(slot);
    }
}

int32_t SERVICE_LAST_SCREEN_OPENED() {
    if (g_modelServices.lastScreenOpened != nullptr) {
        return g_modelServices.lastScreenOpened();
    }
    return 0;
}

void SERVICE_SET_SPRITE_TEXT(int32_t slot, const char* text) {
    if (g_modelServices.setSpriteText != nullptr) {
        g_modelServices.setSpriteText(slot, text);
    }
}
