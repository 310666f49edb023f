// The confirm dialog: one modal box for every question and notice of the game
// (return to the menu, quit, a refusal or notice, a paid fix before the
// critics' screening, a cart's lot news). It draws over whatever is on screen
// in slots SLOT_CONFIRM_FIRST..SLOT_CONFIRM_LAST, takes over input until it is
// answered, and then gives input back to exactly the handlers and clickable
// flags that were current before, so it can open over an open screen.
//
// Its texts come from the shared buffers of core/screen_state.h: a title line
// and a message wrapped into numbered lines. SHOW_REFUSAL_MESSAGE fills them
// from the hiring rules' g_refusalReason and g_refusalPerson.
#pragma once

#include <cstdint>

#include "media/sprite_object.h"
#include "ui/modes.h"

// ---- Kinds ---------------------------------------------------------------------
constexpr int32_t CONFIRM_RETURN_TO_MENU = 23;  // yes: back to the main menu
constexpr int32_t CONFIRM_QUIT = 24;            // yes: the window closes
constexpr int32_t CONFIRM_MESSAGE = 25;         // a notice with one button
// The critics' screening's four paid fixes: the kind is the fix.
constexpr int32_t CONFIRM_REVIEW_FIX = 28;
constexpr int32_t CONFIRM_REVIEW_FIX_LAST = 31;
// A cart's lot news: the kind is the cart's id (51 or 52).
constexpr int32_t CONFIRM_CART_INCIDENT = 51;
constexpr int32_t CONFIRM_CART_INCIDENT_LAST = 52;

// ---- Slots ---------------------------------------------------------------------
constexpr int32_t SLOT_CONFIRM_BACKGROUND = 1960;  // interface\conf.jpt, full screen
constexpr int32_t SLOT_CONFIRM_TITLE = 1961;
constexpr int32_t SLOT_CONFIRM_YES = 1962;      // first button; the message's line 0 in kind 25
constexpr int32_t SLOT_CONFIRM_CAPTION = 1968;  // the cart news' caption
constexpr int32_t SLOT_CONFIRM_NO = 1969;       // second button; the notice's only one

// ---- State ---------------------------------------------------------------------
extern int32_t g_confirmKind;  // the kind of the open (or last) dialog
// What the dialog took away when it opened: its own copies, apart from those
// of OPEN_SCREEN, so it can return to an open screen.
extern uint8_t g_confirmSavedClickable[SPRITE_COUNT];
extern MessageHandler g_confirmSavedMessageHandler;
extern FrameHandler g_confirmSavedFrameHandler;

// ---- Operations ------------------------------------------------------------------
// Opens the dialog of a kind: saves and clears every clickable flag, saves
// both handlers and builds it. The caller fills the title and lines first.
void SHOW_CONFIRM_DIALOG(int32_t kind);
// Installs the dialog's handlers and draws the background and the kind's
// title, lines, caption and buttons. The caller's colour scheme is unchanged.
void BUILD_CONFIRM_DIALOG();
// Acts on the left button's release over a button only.
void HANDLE_CONFIRM_INPUT(int32_t message);
// Releases the dialog's slots, makes clickable again exactly what was
// clickable when it opened and puts back the saved handlers.
void CLOSE_CONFIRM_DIALOG();
// The frame handler while the dialog is up: the lot stands still.
void IDLE_CONFIRM_FRAME(float frameTime);
// g_messageText and all 16 message lines become " ".
void CLEAR_MESSAGE_LINES();
// Splits g_messageText into lines 0..maxLines - 1 of at most width
// characters, cutting at the last blank of a full line; a word wider than the
// line is cut inside. Lines the text does not reach keep their contents.
// Width is at most 99 and only the first 999 characters are read.
void WRAP_MESSAGE_TEXT(int32_t width, int32_t maxLines);
// Composes the refusal or notice of a caller's code from g_refusalReason and
// g_refusalPerson, wraps it and opens a CONFIRM_MESSAGE. A reason its code
// does not list sets no text: a blank message under the previous title.
void SHOW_REFUSAL_MESSAGE(int32_t code);
