// What the window layer's own files share: the window record behind an HWND,
// the queue entries, and the translation of SDL events into messages (which
// the tests call directly).
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/win/win32.h"

// A dialog's or a control's own record (controls.cpp).
struct PlatControl;
struct PlatControlDeleter {
    void operator()(PlatControl* control) const;
};

struct HWND__ {
    SDL_Window* sdl = nullptr;
    uint32_t sdlId = 0;
    WNDPROC proc = nullptr;
    HCURSOR classCursor = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    // Screen position of the client area while windowed (kept in full screen
    // for the way back).
    int x = 0;
    int y = 0;
    // The client size the game works with; full screen leaves it alone.
    int clientWidth = 0;
    int clientHeight = 0;
    bool alive = true;
    bool destroying = false;
    bool fullscreen = false;
    bool minimized = false;
    std::string className;
    // The caption, or a control's text.
    std::string text;
    // A control's parent or a dialog's owner; null for top-level windows.
    // Dialogs and controls have no SDL window: x, y are then the position in
    // the parent's client area (a dialog's in its owner's).
    HWND parent = nullptr;
    int controlId = 0;
    std::unique_ptr<PlatControl, PlatControlDeleter> control;
};

// A change of the key table carried by a queued input message, so that
// GetKeyState follows the messages as they are taken from the queue while
// GetAsyncKeyState follows the events as they arrive.
enum class PlatKeyOpKind : uint8_t { None, Down, Up, Clear };

struct PlatKeyOp {
    PlatKeyOpKind kind = PlatKeyOpKind::None;
    uint8_t vk = 0;      // the generic code (VK_SHIFT for either Shift)
    uint8_t sideVk = 0;  // VK_LSHIFT or VK_RSHIFT etc.; vk for other keys
    bool capsLock = false;
    bool numLock = false;
    bool locksKnown = false;  // the event carried SDL's lock state
};

struct PlatQueuedMessage {
    MSG msg{};
    PlatKeyOp keyOp;
};

// ---- windows.cpp ----
// Starts SDL's video on first use; false when it cannot start.
bool PlatEnsureVideo();
bool PlatVideoStarted();
// The window when it is one of ours and not destroyed, else null.
HWND PlatLiveWindow(HWND window);
// The oldest live window, or null.
HWND PlatFirstWindow();
// Client coordinates of a point given in the SDL window's coordinates:
// mapped through PlatFitRect (full screen letterboxing) and clamped.
POINT PlatWindowPointToClient(HWND window, int x, int y);
// The SDL window's coordinates of a client point (for warping the pointer).
POINT PlatClientPointToWindow(HWND window, int x, int y);
// The window under a screen point, preferring a full-screen window.
HWND PlatWindowAtScreenPoint(POINT point);
// A move reported by SDL; true when it was not one we asked for.
bool PlatNoteWindowMoved(HWND window, int x, int y);
void PlatNoteWindowMinimized(HWND window, bool minimized);
void PlatNoteWindowActivated(HWND window, bool active);
// True when the keyboard focus is now in a window of ours other than this one.
bool PlatFocusStaysInProgram(HWND losing);
// Adds a window that has no SDL window of its own (a dialog or a control).
HWND PlatAddWindowRecord(std::unique_ptr<HWND__> record);
// The live windows whose parent or owner is this one, oldest first.
std::vector<HWND> PlatChildWindows(HWND parent);

// ---- message_queue.cpp ----
// Queues a message from another part of the layer (input, window events).
void PlatEnqueue(const PlatQueuedMessage& entry);
// Drops a destroyed window's pending messages (their key changes still count).
void PlatPurgeWindowMessages(HWND window);
// Registers the event that wakes a waiting GetMessage (video started) or
// forgets it (video stopped).
void PlatQueueVideoStarted();
void PlatQueueVideoStopped();
void PlatResetQueue();

// ---- input_events.cpp ----
// Turns one SDL event into the messages it stands for (appended to out);
// updates the asynchronous key table, the tracked pointer and sends
// WM_SETCURSOR before a mouse move is queued.
void PlatTranslateEvent(const SDL_Event& event, std::vector<PlatQueuedMessage>* out);
// Applies a taken message's key change to the table GetKeyState reads.
void PlatApplyKeyOp(const PlatKeyOp& op);
void PlatResetInput();

// ---- cursor.cpp ----
POINT PlatTrackedCursor();
void PlatSetTrackedCursor(POINT point);
// Shows or hides SDL's pointer from the current cursor and the show count.
void PlatApplyCursor();
// Frees SDL's cursors before video stops and forgets the state.
void PlatResetCursor();
