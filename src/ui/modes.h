// Modes and overlay screens: the user interface's two-level state machine.
//
// Exactly one mode is current; switching mode throws away every screen sprite
// and every scene object and runs the new mode's builder. Over the current
// mode (in practice the lot) at most one screen can be open: opening it keeps
// the mode's sprites drawn underneath but unclickable, and closing it releases
// the screen's sprites and gives input back.
//
// All input and per-frame work goes through two slots, one message handler and
// one frame handler; every mode and every screen installs its own. Screens do
// not stack: callers close the open screen before opening another.
//
// The builders of modes and screens are found in one registry keyed by code
// (modes.cpp): each mode or screen adds its builder there in one line. A code
// with no builder yet builds nothing and says so on the debugger output.
#pragma once

#include <cstdint>

#include "core/screen_state.h"  // mode codes, screen ids, g_screen and g_screenOpen
#include "media/sprite_object.h"

// Lot building number (1..27, as the walk graph and the picking number them)
// to the id of its screen; entry 0 is not used.
constexpr int32_t LOT_BUILDING_COUNT = 27;
extern const int32_t g_buildingScreens[LOT_BUILDING_COUNT + 1];

// ---- Handlers ------------------------------------------------------------------
// A message handler receives the window message id (256 key down, 257 key up,
// 512 mouse move, 513/514 left button down/up, 516/517 right button down/up,
// 1124 music notification); the key or notification kind is in g_inputKey.
typedef void (*MessageHandler)(int32_t message);
// A frame handler receives the frame time in seconds.
typedef void (*FrameHandler)(float frameTime);

extern int32_t g_mode;          // current mode; written only by SWITCH_MODE
extern int32_t g_previousMode;  // the mode left, or the mode a screen opened over; 999 at start
extern uint8_t g_modeReady;     // 0 while a mode switch runs: nothing is drawn then
// Null only at start, before anything was installed.
extern MessageHandler g_messageHandler;
extern FrameHandler g_frameHandler;
// The handlers that were current when the open screen opened.
extern MessageHandler g_savedMessageHandler;
extern FrameHandler g_savedFrameHandler;
// 1 where the sprite was clickable when the open screen opened.
extern uint8_t g_savedClickable[SPRITE_COUNT];

// Install the one current handler of each kind; null installs the empty
// IGNORE_MESSAGE or IDLE_FRAME, never a null slot.
void SET_MESSAGE_HANDLER(MessageHandler handler);
void SET_FRAME_HANDLER(FrameHandler handler);

// Stores param in g_inputKey, then calls the current message handler with
// message when one is installed (the music notification poll's way in).
void SEND_TO_MESSAGE_HANDLER(int32_t message, int32_t param);

// The empty handlers.
void IGNORE_MESSAGE(int32_t message);
void IDLE_FRAME(float frameTime);
void IDLE_SCREEN_FRAME(float frameTime);  // the frame handler while a screen is open

// Marks in saved every sprite slot that is clickable and makes it
// unclickable; GIVE_BACK_CLICKABLE makes the marked ones clickable again and
// leaves the others as they are. The open screen, the confirm dialog and the
// text field each keep their own marks.
void TAKE_CLICKABLE(uint8_t saved[SPRITE_COUNT]);
void GIVE_BACK_CLICKABLE(const uint8_t saved[SPRITE_COUNT]);

// Leaves the current mode and enters mode code: releases every sprite and
// scene object, installs the idle frame handler and runs the mode's builder,
// which installs the new message handler.
void SWITCH_MODE(int32_t code);
// Opens screen id over the current mode: saves and clears every sprite's
// clickable flag, saves both handlers, installs IDLE_SCREEN_FRAME and runs the
// screen's builder.
void OPEN_SCREEN(int32_t id);
// Closes the open screen: releases the screen layer (slots 200..1998), makes
// clickable again exactly the sprites that were clickable when it opened and
// puts back the saved handlers. It leaves the lot view's own state alone.
void CLOSE_SCREEN();

// ---- Builder registry ----------------------------------------------------------
// Mode codes and screen ids overlap (10, 32, 33 and 60 are both), so the kind is
// part of the key.
enum UiBuilderKind : int32_t {
    UI_BUILDER_MODE = 0,
    UI_BUILDER_SCREEN = 1,
};
typedef void (*UiBuilder)();

// The builder of a mode or screen; null when it has none (yet).
UiBuilder FIND_UI_BUILDER(UiBuilderKind kind, int32_t code);
// Replaces the builder of a code of the registry and returns the one it
// replaced. A code the registry does not list is refused with a debugger line
// (null returned, nothing changed).
UiBuilder SET_UI_BUILDER(UiBuilderKind kind, int32_t code, UiBuilder builder);
