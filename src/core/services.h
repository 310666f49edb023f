// The model's calls upward: effects on what is shown or heard, which the
// engine carries out. The engine fills g_modelServices at start; tests install
// recording fakes. Every entry may be null: its SERVICE_ call then does
// nothing. Values the model computes with are never services.
#pragma once

#include <cstdint>

struct ModelServices {
    void (*unloadLot)();       // UNLOAD_LOT: free the lot's meshes and animations
    void (*loadHandCursor)();  // load the pointing-hand cursor shown over clickable items
    // SHOW_SPRITE_CHECKED / HIDE_SPRITE_CHECKED: show (or hide) the screen
    // sprite in a slot and make it clickable (or not); slots of 2000 and
    // above are ignored.
    void (*showSpriteChecked)(int32_t slot);
    void (*hideSpriteChecked)(int32_t slot);
    // SET_SPRITE_TEXT: the text of the text sprite in a slot, in the current
    // text colours; slots of 2000 and above and slots without text are ignored.
    void (*setSpriteText)(int32_t slot, const char* text);

    // The week clock and the weekly turn.
    float (*frameSeconds)();     // the frame's elapsed time in seconds; 0 when missing
    void (*playSettingMusic)();  // PLAY_SETTING_MUSIC: the track of the current film's setting
    // Shows clock face 0..6 on the clock sprite (SLOT_CLOCK_FACE); the lot
    // owns the seven pictures.
    void (*showClockFace)(int32_t face);
    void (*placeLotMapMarker)();  // PLACE_LOT_MAP_MARKER
    void (*openScreen)(int32_t id);  // OPEN_SCREEN
    void (*closeScreen)();           // CLOSE_SCREEN
    void (*hideSprite)(int32_t slot);  // HIDE_SPRITE
    void (*fillAwardsPanel)();         // FILL_AWARDS_PANEL for g_awardsPage
    void (*useWhiteTextColours)();     // USE_WHITE_TEXT_COLOURS
    // UPDATE_SPRITE_TEXT: as setSpriteText, but an unloaded slot is left alone.
    void (*updateSpriteText)(int32_t slot, const char* text);
    void (*refreshOpenScreen)();  // REFRESH_OPEN_SCREEN
    void (*showHint)(int32_t code);  // SHOW_HINT of a screen id or MODE_LOT

    // The cart incidents' confirm dialog.
    // WRAP_MESSAGE_TEXT: g_messageText into at most maxLines of g_messageLines.
    void (*wrapMessageText)(int32_t width, int32_t maxLines);
    void (*showConfirmDialog)(int32_t kind);  // SHOW_CONFIRM_DIALOG
    void (*refreshLotBoards)();               // REFRESH_LOT_BOARDS for g_currentFilm
};

extern ModelServices g_modelServices;

void SERVICE_UNLOAD_LOT();
void SERVICE_LOAD_HAND_CURSOR();
void SERVICE_SHOW_SPRITE_CHECKED(int32_t slot);
void SERVICE_HIDE_SPRITE_CHECKED(int32_t slot);
void SERVICE_SET_SPRITE_TEXT(int32_t slot, const char* text);
float SERVICE_FRAME_SECONDS();
void SERVICE_PLAY_SETTING_MUSIC();
void SERVICE_SHOW_CLOCK_FACE(int32_t face);
void SERVICE_PLACE_LOT_MAP_MARKER();
void SERVICE_OPEN_SCREEN(int32_t id);
void SERVICE_CLOSE_SCREEN();
void SERVICE_HIDE_SPRITE(int32_t slot);
void SERVICE_FILL_AWARDS_PANEL();
void SERVICE_USE_WHITE_TEXT_COLOURS();
void SERVICE_UPDATE_SPRITE_TEXT(int32_t slot, const char* text);
void SERVICE_REFRESH_OPEN_SCREEN();
void SERVICE_SHOW_HINT(int32_t code);
void SERVICE_WRAP_MESSAGE_TEXT(int32_t width, int32_t maxLines);
void SERVICE_SHOW_CONFIRM_DIALOG(int32_t kind);
void SERVICE_REFRESH_LOT_BOARDS();
