// SDL events become the messages the game reads: keys with Windows virtual
// keys and key-message parameters, mouse messages in client coordinates, and
// the window's own events. Also the key table and the accelerator table.
#include <array>
#include <initializer_list>

#include "platform/win/win_internal.h"

namespace {

// Each SDL event is turned into zero or more queued window messages, and two key tables are kept
// in step with them. PlatTranslateEvent picks a translator by event type; that translator updates
// g_async at once and attaches a key operation to the message it appends. When the queue gives the
// message up, PlatApplyKeyOp replays the operation on g_sync, so GetKeyState and
// TranslateAccelerator see the keyboard as it was for that message, while GetAsyncKeyState sees
// the latest translated event. The translators may run a window procedure, so they must be called
// without the queue lock held.
struct KeyCode {
    // Zero means the key has no mapping; the lookups below use it as their "not found" result.
    uint8_t vk = 0;
    uint8_t scan = 0;  // the PC keyboard's scan code, as in a key message
    // Tells apart keys that share a scan code, such as Return and keypad Enter (both 0x1C) or
    // Pause and Num Lock (both 0x45).
    bool extended = false;
};

struct KeyTable {
    // Indexed by virtual key. For Shift, Ctrl and Alt both the generic entry and the left or right
    // entry are kept.
    std::array<bool, 256> held{};
    // Flips on a fresh press, as the low bit of GetKeyState needs. Key operations change it in
    // g_sync only.
    std::array<bool, 256> toggled{};
};

// Follows the events as they arrive (GetAsyncKeyState, mouse key flags).
KeyTable g_async;
// Follows the messages as they are taken from the queue (GetKeyState and the
// accelerators), so a key's modifiers are those of its own moment.
KeyTable g_sync;
// The code each held key went down with, so its release matches even when
// Num Lock changed in between.
std::array<KeyCode, SDL_NUM_SCANCODES> g_downKeys{};

// Keys whose virtual key does not depend on the layout or Num Lock.
KeyCode FixedKey(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_RETURN: return {VK_RETURN, 0x1C, false};
        case SDL_SCANCODE_ESCAPE: return {VK_ESCAPE, 0x01, false};
        case SDL_SCANCODE_BACKSPACE: return {VK_BACK, 0x0E, false};
        case SDL_SCANCODE_TAB: return {VK_TAB, 0x0F, false};
        case SDL_SCANCODE_SPACE: return {VK_SPACE, 0x39, false};
        case SDL_SCANCODE_CAPSLOCK: return {VK_CAPITAL, 0x3A, false};
        case SDL_SCANCODE_F11: return {VK_F1 + 10, 0x57, false};
        case SDL_SCANCODE_F12: return {VK_F12, 0x58, false};
        case SDL_SCANCODE_PAUSE: return {VK_PAUSE, 0x45, false};
        case SDL_SCANCODE_SCROLLLOCK: return {VK_SCROLL, 0x46, false};
        case SDL_SCANCODE_INSERT: return {VK_INSERT, 0x52, true};
        case SDL_SCANCODE_HOME: return {VK_HOME, 0x47, true};
        case SDL_SCANCODE_PAGEUP: return {VK_PRIOR, 0x49, true};
        case SDL_SCANCODE_DELETE: return {VK_DELETE, 0x53, true};
        case SDL_SCANCODE_END: return {VK_END, 0x4F, true};
        case SDL_SCANCODE_PAGEDOWN: return {VK_NEXT, 0x51, true};
        case SDL_SCANCODE_RIGHT: return {VK_RIGHT, 0x4D, true};
        case SDL_SCANCODE_LEFT: return {VK_LEFT, 0x4B, true};
        case SDL_SCANCODE_DOWN: return {VK_DOWN, 0x50, true};
        case SDL_SCANCODE_UP: return {VK_UP, 0x48, true};
        case SDL_SCANCODE_NUMLOCKCLEAR: return {VK_NUMLOCK, 0x45, true};
        case SDL_SCANCODE_KP_DIVIDE: return {VK_DIVIDE, 0x35, true};
        case SDL_SCANCODE_KP_MULTIPLY: return {VK_MULTIPLY, 0x37, false};
        case SDL_SCANCODE_KP_MINUS: return {VK_SUBTRACT, 0x4A, false};
        case SDL_SCANCODE_KP_PLUS: return {VK_ADD, 0x4E, false};
        case SDL_SCANCODE_KP_ENTER: return {VK_RETURN, 0x1C, true};
        case SDL_SCANCODE_LCTRL: return {VK_CONTROL, 0x1D, false};
        case SDL_SCANCODE_RCTRL: return {VK_CONTROL, 0x1D, true};
        case SDL_SCANCODE_LSHIFT: return {VK_SHIFT, 0x2A, false};
        case SDL_SCANCODE_RSHIFT: return {VK_SHIFT, 0x36, false};
        case SDL_SCANCODE_LALT: return {VK_MENU, 0x38, false};
        case SDL_SCANCODE_RALT: return {VK_MENU, 0x38, true};
        default: break;
    }
    // SDL numbers F1 to F10 in one run and so do the virtual keys and scan codes: F5 has index 4,
    // giving VK_F1 + 4 and scan 0x3F. F11 and F12 have scan codes outside that run, so they are
    // listed in the switch.
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10) {
        const int index = scancode - SDL_SCANCODE_F1;
        return {static_cast<uint8_t>(VK_F1 + index), static_cast<uint8_t>(0x3B + index), false};
    }
    // SDL orders this row 1 to 9 and then 0, so 0 is the upper bound and has index 9.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) {
        // The digit row gives digits on every layout, as on Windows.
        const int index = scancode - SDL_SCANCODE_1;
        // The 5 key has index 4 and gives '5' with scan 0x06. The 0 key has index 9 and needs the
        // special case, because '1' + 9 is not a digit; its scan is 0x0B.
        return {static_cast<uint8_t>(index == 9 ? '0' : '1' + index),
                static_cast<uint8_t>(0x02 + index), false};
    }
    // An empty code sends MapKey on to the next lookup.
    return {};
}

// The keypad's digits and decimal point: numbers with Num Lock on, the
// navigation keys printed under them with it off.
KeyCode KeypadKey(SDL_Scancode scancode, bool numLock) {
    struct KeypadEntry {
        SDL_Scancode scancode;
        uint8_t number;
        uint8_t navigation;
        uint8_t scan;
    };
    static constexpr KeypadEntry kKeypad[] = {
        {SDL_SCANCODE_KP_0, VK_NUMPAD0 + 0, VK_INSERT, 0x52},
        {SDL_SCANCODE_KP_1, VK_NUMPAD0 + 1, VK_END, 0x4F},
        {SDL_SCANCODE_KP_2, VK_NUMPAD0 + 2, VK_DOWN, 0x50},
        {SDL_SCANCODE_KP_3, VK_NUMPAD0 + 3, VK_NEXT, 0x51},
        {SDL_SCANCODE_KP_4, VK_NUMPAD0 + 4, VK_LEFT, 0x4B},
        {SDL_SCANCODE_KP_5, VK_NUMPAD0 + 5, VK_CLEAR, 0x4C},
        {SDL_SCANCODE_KP_6, VK_NUMPAD0 + 6, VK_RIGHT, 0x4D},
        {SDL_SCANCODE_KP_7, VK_NUMPAD0 + 7, VK_HOME, 0x47},
        {SDL_SCANCODE_KP_8, VK_NUMPAD0 + 8, VK_UP, 0x48},
        {SDL_SCANCODE_KP_9, VK_NUMPAD0 + 9, VK_PRIOR, 0x49},
        {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL, VK_DELETE, 0x53},
    };
    for (const KeypadEntry& entry : kKeypad) {
        if (entry.scancode == scancode) {
            return {numLock ? entry.number : entry.navigation, entry.scan, false};
        }
    }
    return {};
}

// Letters and punctuation follow the layout (the key's symbol), as Windows'
// virtual keys do; their scan code stays the physical key's.
struct LayoutEntry {
    SDL_Scancode scancode;
    uint8_t scan;
    char symbol;  // the symbol of the key on a US layout
    uint8_t vk;
};

constexpr LayoutEntry kLayoutKeys[] = {
    {SDL_SCANCODE_A, 0x1E, 'a', 'A'}, {SDL_SCANCODE_B, 0x30, 'b', 'B'},
    {SDL_SCANCODE_C, 0x2E, 'c', 'C'}, {SDL_SCANCODE_D, 0x20, 'd', 'D'},
    {SDL_SCANCODE_E, 0x12, 'e', 'E'}, {SDL_SCANCODE_F, 0x21, 'f', 'F'},
    {SDL_SCANCODE_G, 0x22, 'g', 'G'}, {SDL_SCANCODE_H, 0x23, 'h', 'H'},
    {SDL_SCANCODE_I, 0x17, 'i', 'I'}, {SDL_SCANCODE_J, 0x24, 'j', 'J'},
    {SDL_SCANCODE_K, 0x25, 'k', 'K'}, {SDL_SCANCODE_L, 0x26, 'l', 'L'},
    {SDL_SCANCODE_M, 0x32, 'm', 'M'}, {SDL_SCANCODE_N, 0x31, 'n', 'N'},
    {SDL_SCANCODE_O, 0x18, 'o', 'O'}, {SDL_SCANCODE_P, 0x19, 'p', 'P'},
    {SDL_SCANCODE_Q, 0x10, 'q', 'Q'}, {SDL_SCANCODE_R, 0x13, 'r', 'R'},
    {SDL_SCANCODE_S, 0x1F, 's', 'S'}, {SDL_SCANCODE_T, 0x14, 't', 'T'},
    {SDL_SCANCODE_U, 0x16, 'u', 'U'}, {SDL_SCANCODE_V, 0x2F, 'v', 'V'},
    {SDL_SCANCODE_W, 0x11, 'w', 'W'}, {SDL_SCANCODE_X, 0x2D, 'x', 'X'},
    {SDL_SCANCODE_Y, 0x15, 'y', 'Y'}, {SDL_SCANCODE_Z, 0x2C, 'z', 'Z'},
    {SDL_SCANCODE_SEMICOLON, 0x27, ';', VK_OEM_1},
    {SDL_SCANCODE_EQUALS, 0x0D, '=', VK_OEM_PLUS},
    {SDL_SCANCODE_COMMA, 0x33, ',', VK_OEM_COMMA},
    {SDL_SCANCODE_MINUS, 0x0C, '-', VK_OEM_MINUS},
    {SDL_SCANCODE_PERIOD, 0x34, '.', VK_OEM_PERIOD},
    {SDL_SCANCODE_SLASH, 0x35, '/', VK_OEM_2},
    {SDL_SCANCODE_GRAVE, 0x29, '`', VK_OEM_3},
    {SDL_SCANCODE_LEFTBRACKET, 0x1A, '[', VK_OEM_4},
    {SDL_SCANCODE_BACKSLASH, 0x2B, '\\', VK_OEM_5},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B, ']', VK_OEM_6},
    {SDL_SCANCODE_APOSTROPHE, 0x28, '\'', VK_OEM_7},
};

// Two rows are sought in one pass, and they can differ. On a German layout the key at the US Y
// position reports the symbol 'z', so the result is virtual key 'Z' with Y's scan code 0x15. The
// loop therefore can't stop at the first match.
KeyCode LayoutKey(const SDL_Keysym& keysym) {
    const LayoutEntry* physical = nullptr;
    const LayoutEntry* bySymbol = nullptr;
    for (const LayoutEntry& entry : kLayoutKeys) {
        if (entry.scancode == keysym.scancode) {
            physical = &entry;
        }
        if (keysym.sym == static_cast<SDL_Keycode>(static_cast<unsigned char>(entry.symbol))) {
            bySymbol = &entry;
        }
    }
    // The key's position must be in the table; a matching symbol alone is not enough, as there
    // would be no scan code to report.
    if (physical == nullptr) {
        return {};
    }
    // A symbol outside the table (another script) keeps the key's US meaning.
    return {bySymbol ? bySymbol->vk : physical->vk, physical->scan, false};
}

// The order matters: the fixed keys come first so that the digit row keeps its digits even where
// the layout puts other symbols on it. A key that none of the three lookups knows comes back with
// vk 0, and TranslateKey sends no message for it.
KeyCode MapKey(const SDL_Keysym& keysym, bool numLock) {
    KeyCode code = FixedKey(keysym.scancode);
    if (code.vk == 0) {
        code = KeypadKey(keysym.scancode, numLock);
    }
    if (code.vk == 0) {
        code = LayoutKey(keysym);
    }
    return code;
}

// Gives the left or right virtual key of a modifier. Other keys get their own code back, so
// ApplyOp can take vk equal to sideVk to mean that the key has no sides.
uint8_t SideKey(SDL_Scancode scancode, uint8_t vk) {
    switch (scancode) {
        case SDL_SCANCODE_LSHIFT: return VK_LSHIFT;
        case SDL_SCANCODE_RSHIFT: return VK_RSHIFT;
        case SDL_SCANCODE_LCTRL: return VK_LCONTROL;
        case SDL_SCANCODE_RCTRL: return VK_RCONTROL;
        case SDL_SCANCODE_LALT: return VK_LMENU;
        case SDL_SCANCODE_RALT: return VK_RMENU;
        default: return vk;
    }
}

// Tells whether a generic modifier is still down. The released side must already be cleared in the
// table, or it would count itself as held.
bool OtherSideHeld(const KeyTable& table, uint8_t vk) {
    switch (vk) {
        case VK_SHIFT: return table.held[VK_LSHIFT] || table.held[VK_RSHIFT];
        case VK_CONTROL: return table.held[VK_LCONTROL] || table.held[VK_RCONTROL];
        case VK_MENU: return table.held[VK_LMENU] || table.held[VK_RMENU];
        default: return false;
    }
}

// Both tables go through here, but only g_sync tracks toggles. The operation must be applied to
// each table once, in the order of that table's own events or messages.
void ApplyOp(KeyTable* table, const PlatKeyOp& op, bool trackToggles) {
    switch (op.kind) {
        case PlatKeyOpKind::None:
            return;
        case PlatKeyOpKind::Clear:
            // Toggles (Insert, the locks) survive; only held keys are forgotten.
            table->held.fill(false);
            return;
        case PlatKeyOpKind::Down:
            if (trackToggles) {
                // Only a press that finds the key up flips the toggle, so auto-repeat leaves it
                // alone. The checks must come before the held flags are set below.
                if (!table->held[op.sideVk]) {
                    table->toggled[op.sideVk] = !table->toggled[op.sideVk];
                }
                // The generic code has its own toggle: pressing right Shift while left Shift is
                // down flips VK_RSHIFT but not VK_SHIFT.
                if (op.vk != op.sideVk && !table->held[op.vk]) {
                    table->toggled[op.vk] = !table->toggled[op.vk];
                }
            }
            table->held[op.sideVk] = true;
            table->held[op.vk] = true;
            break;
        case PlatKeyOpKind::Up:
            table->held[op.sideVk] = false;
            // With both Shift keys down, releasing the left one clears VK_LSHIFT above, and
            // VK_SHIFT stays held because VK_RSHIFT still is. A key without sides is simply
            // cleared.
            table->held[op.vk] = op.vk != op.sideVk && OtherSideHeld(*table, op.vk);
            break;
    }
    // The lock states that came with the key event overwrite the flips made above, so Caps Lock
    // and Num Lock follow what SDL reported instead of a count of presses.
    if (trackToggles && op.locksKnown) {
        table->toggled[VK_CAPITAL] = op.capsLock;
        table->toggled[VK_NUMLOCK] = op.numLock;
    }
}

// Reads g_async, so the flags describe the moment the mouse event is translated, not the moment
// its message is read.
WPARAM MouseKeys() {
    WPARAM keys = 0;
    if (g_async.held[VK_LBUTTON]) keys |= MK_LBUTTON;
    if (g_async.held[VK_RBUTTON]) keys |= MK_RBUTTON;
    if (g_async.held[VK_MBUTTON]) keys |= MK_MBUTTON;
    if (g_async.held[VK_SHIFT]) keys |= MK_SHIFT;
    if (g_async.held[VK_CONTROL]) keys |= MK_CONTROL;
    return keys;
}

// Leaves the time and cursor position unset; PlatEnqueue stamps them when the message enters the
// queue.
PlatQueuedMessage Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PlatQueuedMessage entry;
    entry.msg.hwnd = window;
    entry.msg.message = message;
    entry.msg.wParam = wParam;
    entry.msg.lParam = lParam;
    return entry;
}

void TranslateKey(const SDL_KeyboardEvent& key, bool down, std::vector<PlatQueuedMessage>* out) {
    HWND window = PlatWindowFromSDLID(key.windowID);
    const SDL_Scancode scancode = key.keysym.scancode;
    // The scancode indexes g_downKeys, so it is range-checked before use.
    if (window == nullptr || scancode < 0 || scancode >= SDL_NUM_SCANCODES) {
        return;
    }
    const Uint16 mod = key.keysym.mod;
    KeyCode& remembered = g_downKeys[scancode];
    KeyCode code;
    // A repeat or release reuses the code of the press. If keypad 7 went down as VK_NUMPAD7 and
    // Num Lock is then turned off, mapping the release afresh would give VK_HOME and leave
    // VK_NUMPAD7 held. A fresh press, or a release with no remembered press, is mapped from the
    // current state.
    if (remembered.vk != 0 && (key.repeat != 0 || !down)) {
        code = remembered;
    } else {
        code = MapKey(key.keysym, (mod & KMOD_NUM) != 0);
    }
    // The slot is emptied on release, so the next press starts with a new mapping.
    remembered = down ? code : KeyCode{};
    if (code.vk == 0) {
        return;
    }
    const uint8_t side = SideKey(scancode, code.vk);

    // Alt makes system keys, except together with Ctrl (AltGr); F10 is one too.
    const bool alt = (mod & KMOD_ALT) != 0 || code.vk == VK_MENU;
    // A Ctrl press counts as Ctrl even if the modifier bits don't show it yet; its release counts
    // only if the bits still do.
    const bool ctrl = (mod & KMOD_CTRL) != 0 || (code.vk == VK_CONTROL && down);
    // Alt+X is a system key and Ctrl+Alt+X is not. Without Alt, F10 is the only system key.
    const bool system = alt ? !ctrl : code.vk == VK_F10;
    // The context bit says Alt is down after this key: not on Alt's own release.
    const bool altDown = (mod & KMOD_ALT) != 0 || (code.vk == VK_MENU && down);
    // Must be read before ApplyOp marks the key as held, or every first press would look like a
    // repeat. Releases always report the key as previously down.
    const bool wasDown = !down || key.repeat != 0 || g_async.held[side];

    PlatKeyOp op;
    op.kind = down ? PlatKeyOpKind::Down : PlatKeyOpKind::Up;
    op.vk = code.vk;
    op.sideVk = side;
    op.capsLock = (mod & KMOD_CAPS) != 0;
    op.numLock = (mod & KMOD_NUM) != 0;
    op.locksKnown = true;
    // Toggles are not tracked here; the same operation travels with the message and updates them
    // in g_sync.
    ApplyOp(&g_async, op, false);

    // Alt+F4 on a first press gives 0x203E0001: count 1, scan 0x3E in bits 16 to 23, and the
    // context bit 29. DefWindowProc tests that bit before it closes the window.
    DWORD bits = 1;  // repeat count
    bits |= DWORD{code.scan} << 16;
    if (code.extended) bits |= DWORD{1} << 24;
    if (system && altDown) bits |= DWORD{1} << 29;
    if (wasDown) bits |= DWORD{1} << 30;
    if (!down) bits |= DWORD{1} << 31;
    // The message carries the generic virtual key, so both Shift keys arrive as VK_SHIFT; the side
    // is kept only in the key operation.
    UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    PlatQueuedMessage entry = Message(window, message, code.vk, static_cast<LPARAM>(bits));
    entry.keyOp = op;
    out->push_back(entry);
}

// Also records the pointer's screen position, which PlatEnqueue copies into the message. It must
// therefore run before the message is queued.
POINT TrackPointer(HWND window, int x, int y) {
    POINT client = PlatWindowPointToClient(window, x, y);
    POINT screen = client;
    ClientToScreen(window, &screen);
    PlatSetTrackedCursor(screen);
    return client;
}

void TranslateMotion(const SDL_MouseMotionEvent& motion, std::vector<PlatQueuedMessage>* out) {
    HWND window = PlatWindowFromSDLID(motion.windowID);
    if (window == nullptr) {
        return;
    }
    POINT client = TrackPointer(window, motion.x, motion.y);
    // The window procedure runs here, before the move is queued, and can choose the cursor for
    // this position.
    SendMessage(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
                MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    // That procedure may have destroyed the window, so it is looked up again before a message is
    // made for it.
    if (PlatLiveWindow(window) == nullptr) {
        return;
    }
    out->push_back(Message(window, WM_MOUSEMOVE, MouseKeys(), MAKELPARAM(client.x, client.y)));
}

void TranslateButton(const SDL_MouseButtonEvent& button, bool down,
                     std::vector<PlatQueuedMessage>* out) {
    HWND window = PlatWindowFromSDLID(button.windowID);
    if (window == nullptr) {
        return;
    }
    uint8_t vk;
    UINT message;
    switch (button.button) {
        case SDL_BUTTON_LEFT:
            vk = VK_LBUTTON;
            message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
            break;
        case SDL_BUTTON_RIGHT:
            vk = VK_RBUTTON;
            message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
            break;
        case SDL_BUTTON_MIDDLE:
            vk = VK_MBUTTON;
            message = WM_NULL;  // the game reads no middle-button messages
            break;
        default:
            // Other buttons leave before the pointer is tracked or a table is touched.
            return;
    }
    POINT client = TrackPointer(window, button.x, button.y);
    PlatKeyOp op;
    op.kind = down ? PlatKeyOpKind::Down : PlatKeyOpKind::Up;
    op.vk = vk;
    op.sideVk = vk;
    // Comes before MouseKeys is called below, so a left press carries MK_LBUTTON and its release
    // does not.
    ApplyOp(&g_async, op, false);
    // With no message to carry the operation, g_sync is updated at once; otherwise GetKeyState
    // would never learn of the middle button. This can run ahead of messages still waiting in the
    // queue.
    if (message == WM_NULL) {
        PlatApplyKeyOp(op);
        return;
    }
    // No window class asks for double clicks: a second click is a second
    // button-down, whatever SDL's click count says.
    PlatQueuedMessage entry = Message(window, message, MouseKeys(), MAKELPARAM(client.x, client.y));
    entry.keyOp = op;
    out->push_back(entry);
}

void TranslateWindowEvent(const SDL_WindowEvent& event, std::vector<PlatQueuedMessage>* out) {
    HWND window = PlatWindowFromSDLID(event.windowID);
    if (window == nullptr) {
        return;
    }
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            out->push_back(Message(window, WM_CLOSE, 0, 0));
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            out->push_back(Message(window, WM_PAINT, 0, 0));
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The window's state is recorded while translating, so code that looks at the window
            // may see it before the WM_SIZE message is read.
            PlatNoteWindowMinimized(window, true);
            out->push_back(Message(window, WM_SIZE, SIZE_MINIMIZED, 0));
            break;
        case SDL_WINDOWEVENT_RESTORED:
            PlatNoteWindowMinimized(window, false);
            out->push_back(Message(window, WM_SIZE, SIZE_RESTORED,
                                   MAKELPARAM(window->clientWidth, window->clientHeight)));
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            PlatNoteWindowActivated(window, true);
            // The high word tells whether the window is minimized, and the low word whether it
            // gains or loses activation.
            out->push_back(Message(window, WM_ACTIVATE,
                                   MAKEWPARAM(WA_ACTIVE, window->minimized ? 1 : 0), 0));
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            PlatNoteWindowActivated(window, false);
            PlatQueuedMessage entry = Message(window, WM_ACTIVATE,
                                              MAKEWPARAM(WA_INACTIVE, window->minimized ? 1 : 0), 0);
            // If focus moves to another of the program's windows, key releases still arrive there,
            // so the held keys are kept.
            if (!PlatFocusStaysInProgram(window)) {
                // Keys released elsewhere never reach us: forget them all.
                entry.keyOp.kind = PlatKeyOpKind::Clear;
                // g_async forgets its keys now, but g_sync does so only when this WM_ACTIVATE
                // leaves the queue. Key messages queued before it are still read with their
                // modifiers.
                ApplyOp(&g_async, entry.keyOp, false);
            }
            out->push_back(entry);
            break;
        }
        case SDL_WINDOWEVENT_MOVED:
            // The user moved the window; moves the game asked for stay quiet.
            if (PlatNoteWindowMoved(window, event.data1, event.data2)) {
                out->push_back(Message(window, WM_ENTERSIZEMOVE, 0, 0));
                out->push_back(Message(window, WM_EXITSIZEMOVE, 0, 0));
            }
            break;
        default:
            break;
    }
}

// Keys are the virtual keys that MapKey produces, so Alt with keypad Enter matches the VK_RETURN
// row as well.
constexpr ACCEL kAcceleratorTable113[] = {
    {FVIRTKEY | FCONTROL, VK_F2, 40002},
    {FVIRTKEY | FALT, VK_RETURN, 40003},
    {FVIRTKEY | FALT, 'X', 40006},
};
constexpr int kAcceleratorTableId = 113;

}  // namespace

// The program's accelerator resources, built in.
struct HACCEL__ {
    // Points at a constant table that outlives the handle; nothing here frees it.
    const ACCEL* entries;
    int count;
};

// The address of this object is the handle: LoadAccelerators returns it and TranslateAccelerator
// accepts no other.
static HACCEL__ g_acceleratorTable113 = {kAcceleratorTable113,
                                          static_cast<int>(std::size(kAcceleratorTable113))};

// Appends to out and never clears it. An event may give no message, one, or two, as for a window
// move; event types not listed are dropped.
void PlatTranslateEvent(const SDL_Event& event, std::vector<PlatQueuedMessage>* out) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            TranslateKey(event.key, event.type == SDL_KEYDOWN, out);
            break;
        case SDL_MOUSEMOTION:
            TranslateMotion(event.motion, out);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            TranslateButton(event.button, event.type == SDL_MOUSEBUTTONDOWN, out);
            break;
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(event.window, out);
            break;
        case SDL_QUIT:
            // A request to end from outside (Ctrl+C, the session) closes the
            // program's first window, as its close button would.
            if (HWND window = PlatFirstWindow()) {
                out->push_back(Message(window, WM_CLOSE, 0, 0));
            }
            break;
        default:
            break;
    }
}

// Called when a message leaves the queue, whether it was read with PM_REMOVE or purged with its
// window. Skipping it for a purged key release would leave that key held in g_sync.
void PlatApplyKeyOp(const PlatKeyOp& op) {
    ApplyOp(&g_sync, op, true);
}

// Writes just the one entry in both tables. Setting VK_LSHIFT does not set VK_SHIFT, so a caller
// that needs both must set both.
void PlatSetKeyState(int virtualKey, bool held, bool toggled) {
    if (virtualKey < 0 || virtualKey > 255) {
        return;
    }
    for (KeyTable* table : {&g_async, &g_sync}) {
        table->held[virtualKey] = held;
        table->toggled[virtualKey] = toggled;
    }
}

// Messages still in the queue keep their key operations and would apply them to the fresh table,
// so PlatResetQueue is needed as well for a full reset.
void PlatResetInput() {
    g_async = KeyTable{};
    g_sync = KeyTable{};
    // Remembered presses go too, or a later release would reuse a code from before the reset.
    g_downKeys.fill(KeyCode{});
}

SHORT GetAsyncKeyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey > 255) {
        return 0;
    }
    // The high bit makes the result negative while the key is held. The call doesn't pump events,
    // so the answer is as recent as the last read of the queue.
    return g_async.held[virtualKey] ? static_cast<SHORT>(0x8000) : 0;
}

// The two bits are independent: Caps Lock held down while switched on gives 0x8001, and after its
// release 0x0001.
SHORT GetKeyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey > 255) {
        return 0;
    }
    unsigned state = 0;
    if (g_sync.held[virtualKey]) state |= 0x8000;
    if (g_sync.toggled[virtualKey]) state |= 0x0001;
    return static_cast<SHORT>(state);
}

HACCEL LoadAccelerators(HINSTANCE, LPCSTR tableName) {
    // The name is a numeric resource id carried in a pointer, so it is compared as a number and
    // never read as text.
    if (reinterpret_cast<uintptr_t>(tableName) == kAcceleratorTableId) {
        return &g_acceleratorTable113;
    }
    return nullptr;
}

// The modifiers come from g_sync, so this must be called after the message is taken from the queue
// and before the next one is.
int TranslateAccelerator(HWND window, HACCEL table, const MSG* msg) {
    if (table != &g_acceleratorTable113 || msg == nullptr || PlatLiveWindow(window) == nullptr) {
        return 0;
    }
    // Both kinds are needed: Alt+Return arrives as WM_SYSKEYDOWN and Ctrl+F2 as WM_KEYDOWN.
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) {
        return 0;
    }
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    const bool alt = GetKeyState(VK_MENU) < 0;
    for (int i = 0; i < table->count; ++i) {
        const ACCEL& entry = table->entries[i];
        // Modifiers must match exactly, both present and absent: Ctrl+Shift+F2 does not trigger
        // the Ctrl+F2 entry.
        if (msg->wParam == entry.key && ((entry.fVirt & FSHIFT) != 0) == shift &&
            ((entry.fVirt & FCONTROL) != 0) == control && ((entry.fVirt & FALT) != 0) == alt) {
            // The command is handled before this returns, and the 1 in the high word marks it as
            // coming from an accelerator. The return value is 1 whatever the window procedure
            // answers, so the caller knows the key was used.
            SendMessage(window, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
            return 1;
        }
    }
    return 0;
}
