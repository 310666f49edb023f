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
    // The id of the last screen opened (g_screen), which stays after the
    // screen closes; the model asks it only to decide whether a screen's
    // sprites need changing.
    int32_t (*lastScreenOpened)();
    // SET_SPRITE_TEXT: the text of the text sprite in a slot, in the current
    // text colours; slots of 2000 and above and slots without text are ignored.
    void (*setSpriteText)(int32_t slot, const char* text);
};

extern ModelServices g_modelServices;

void SERVICE_UNLOAD_LOT();
void SERVICE_LOAD_HAND_CURSOR();
void SERVICE_SHOW_SPRITE_CHECKED(int32_t slot);
void SERVICE_HIDE_SPRITE_CHECKED(int32_t slot);
// 0 (no screen) when the service is not installed.
int32_t SERVICE_LAST_SCREEN_OPENED();
void SERVICE_SET_SPRITE_TEXT(int32_t slot, const char* text);
