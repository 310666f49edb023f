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

void SERVICE_SET_SPRITE_TEXT(int32_t slot, const char* text) {
    if (g_modelServices.setSpriteText != nullptr) {
        g_modelServices.setSpriteText(slot, text);
    }
}

float SERVICE_FRAME_SECONDS() {
    if (g_modelServices.frameSeconds != nullptr) {
        return g_modelServices.frameSeconds();
    }
    return 0.0f;
}

void SERVICE_PLAY_SETTING_MUSIC() {
    if (g_modelServices.playSettingMusic != nullptr) {
        g_modelServices.playSettingMusic();
    }
}

void SERVICE_SHOW_CLOCK_FACE(int32_t face) {
    if (g_modelServices.showClockFace != nullptr) {
        g_modelServices.showClockFace(face);
    }
}

void SERVICE_PLACE_LOT_MAP_MARKER() {
    if (g_modelServices.placeLotMapMarker != nullptr) {
        g_modelServices.placeLotMapMarker();
    }
}

void SERVICE_OPEN_SCREEN(int32_t id) {
    if (g_modelServices.openScreen != nullptr) {
        g_modelServices.openScreen(id);
    }
}

void SERVICE_CLOSE_SCREEN() {
    if (g_modelServices.closeScreen != nullptr) {
        g_modelServices.closeScreen();
    }
}

void SERVICE_HIDE_SPRITE(int32_t slot) {
    if (g_modelServices.hideSprite != nullptr) {
        g_modelServices.hideSprite(slot);
    }
}

void SERVICE_FILL_AWARDS_PANEL() {
    if (g_modelServices.fillAwardsPanel != nullptr) {
        g_modelServices.fillAwardsPanel();
    }
}

void SERVICE_USE_WHITE_TEXT_COLOURS() {
    if (g_modelServices.useWhiteTextColours != nullptr) {
        g_modelServices.useWhiteTextColours();
    }
}

void SERVICE_UPDATE_SPRITE_TEXT(int32_t slot, const char* text) {
    if (g_modelServices.updateSpriteText != nullptr) {
        g_modelServices.updateSpriteText(slot, text);
    }
}

void SERVICE_REFRESH_OPEN_SCREEN() {
    if (g_modelServices.refreshOpenScreen != nullptr) {
        g_modelServices.refreshOpenScreen();
    }
}

void SERVICE_SHOW_HINT(int32_t code) {
    if (g_modelServices.showHint != nullptr) {
        g_modelServices.showHint(code);
    }
}

void SERVICE_WRAP_MESSAGE_TEXT(int32_t width, int32_t maxLines) {
    if (g_modelServices.wrapMessageText != nullptr) {
        g_modelServices.wrapMessageText(width, maxLines);
    }
}

void SERVICE_SHOW_CONFIRM_DIALOG(int32_t kind) {
    if (g_modelServices.showConfirmDialog != nullptr) {
        g_modelServices.showConfirmDialog(kind);
    }
}

void SERVICE_REFRESH_LOT_BOARDS() {
    if (g_modelServices.refreshLotBoards != nullptr) {
        g_modelServices.refreshLotBoards();
    }
}
