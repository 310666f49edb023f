// SDL events in, the game's messages out: keys, mouse, window events, the key
// table and the accelerators. Runs on SDL's dummy video driver (no GL).
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "platform/win/win_internal.h"

namespace {

// One message as the window procedure got it. The window event test also uses it to list what it
// expects.
struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The window procedure is a plain function with no access to the fixture, so it shares its
// findings and its switches with the tests through these globals.
std::vector<Received> g_received;
// Makes RecordingProc answer WM_SETCURSOR itself, with no cursor. TearDown turns it off again for
// the next test.
bool g_hideCursorOnSetCursor = false;
// Overwritten at each WM_SETCURSOR. TearDown leaves it alone, so a test that reads it must set a
// starting value first.
bool g_moveQueuedAtSetCursor = false;

// Records each message before acting on it, so sent messages are seen as well as dispatched ones.
// Messages a test only takes with PeekMessage and never dispatches do not show up here.
LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    g_received.push_back({message, wParam, lParam});
    if (message == WM_SETCURSOR) {
        MSG pending;
        // PM_NOREMOVE leaves a waiting move in the queue, so looking does not disturb what the
        // test takes later.
        g_moveQueuedAtSetCursor =
            PeekMessage(&pending, window, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_NOREMOVE) != 0;
        if (g_hideCursorOnSetCursor) {
            SetCursor(nullptr);
            // Answering TRUE without calling DefWindowProc keeps the default handling from putting
            // the class cursor back.
            return TRUE;
        }
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// Gives each test a fresh 800 by 600 window whose procedure is RecordingProc, along with builders
// for SDL events addressed to that window. Tests either hand an event straight to
// PlatTranslateEvent and look at the resulting messages, or Push it and take the messages with
// PeekMessage.
class WinInput : public ::testing::Test {
protected:
    void SetUp() override {
        // Overrides CTest's offscreen driver: these tests need no GL.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // Must come after the driver is chosen, because SDL reads the variable when its video part
        // starts.
        OpenWindow(800, 600);
    }

    // Shuts the windows down before clearing the record, so messages sent during the shutdown are
    // wiped too.
    void TearDown() override {
        PlatShutdownWindows();
        g_received.clear();
        g_hideCursorOnSetCursor = false;
    }

    // Also called by tests that need another size or a clean start; they call PlatShutdownWindows
    // first. On return the queue and the record are both empty, so a test sees only what its own
    // events cause.
    void OpenWindow(int width, int height) {
        WNDCLASS windowClass = {};
        windowClass.lpfnWndProc = RecordingProc;
        // The class cursor is what the default WM_SETCURSOR handling shows; the cursor test relies
        // on it being an arrow.
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.lpszClassName = "Input Test";
        RegisterClass(&windowClass);
        window_ = CreateWindow("Input Test", "test", WS_POPUP | WS_VISIBLE, 0, 0, width, height,
                               nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window_, nullptr);
        // SDL events name their window by this ID, so the builders below need the one of the
        // current window.
        id_ = SDL_GetWindowID(static_cast<SDL_Window*>(PlatGetSDLWindow(window_)));
        MSG msg;
        // Takes away whatever creating the window queued. These messages are dropped, not
        // dispatched.
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        g_received.clear();
    }

    // Scancode (the place on the keyboard) and sym (what the layout puts there) are separate, so a
    // case can describe another layout: SDL_SCANCODE_Q with sym 'a' is the A key of a French
    // keyboard. The modifiers are those the event itself reports.
    SDL_Event Key(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod,
                  Uint8 repeat = 0) const {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = id_;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = sym;
        event.key.keysym.mod = mod;
        return event;
    }

    SDL_Event Motion(int x, int y) const {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = id_;
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }

    // A click count of 2 is how SDL marks the second press of a double click.
    SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint8 clicks = 1) const {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = id_;
        event.button.button = button;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = clicks;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    // The meaning of data1 and data2 depends on the event; for a move they are the new x and y.
    SDL_Event WindowEvent(Uint8 what, int data1 = 0, int data2 = 0) const {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = id_;
        event.window.event = what;
        event.window.data1 = data1;
        event.window.data2 = data2;
        return event;
    }

    // Through SDL's own queue and PeekMessage, as the program gets them.
    void Push(const SDL_Event& event) {
        // SDL_PushEvent wants a pointer it may write through, hence the copy. It returns 1 when
        // the event was queued, 0 when a filter dropped it and a negative value on error.
        SDL_Event copy = event;
        ASSERT_EQ(SDL_PushEvent(&copy), 1);
    }

    HWND window_ = nullptr;
    Uint32 id_ = 0;
};

// One event and the single message it should become.
struct TranslationCase {
    const char* what;
    SDL_Event event;
    UINT message;  // WM_NULL: no message at all
    WPARAM wParam;
    // For keys, the Win32 layout: bits 0-15 the repeat count, 16-23 the scan code, 24 the extended
    // key flag, 29 Alt held, 30 key was already down, 31 key is being released. Delete up is
    // 0xC1530001: count 1, scan code 0x53, extended, and both top bits as on any release. For the
    // mouse it is the position, from Pos.
    DWORD lParam;
};

constexpr Uint32 DOWN = SDL_KEYDOWN;
constexpr Uint32 UP = SDL_KEYUP;
constexpr Uint32 PRESS = SDL_MOUSEBUTTONDOWN;
constexpr Uint32 RELEASE = SDL_MOUSEBUTTONUP;

// x goes in the low word and y in the high word: Pos(100, 50) is 0x00320064. The cast gives it the
// width of the table's column.
DWORD Pos(int x, int y) {
    return static_cast<DWORD>(MAKELPARAM(x, y));
}

// One sequence: later rows see the key and button state earlier rows left.
TEST_F(WinInput, EventsBecomeMessages) {
    // Order matters when adding a row. The drag carries MK_LBUTTON only because the left press
    // comes before it, and the right press carries MK_SHIFT because the Shift row above it is
    // never released. The extended flag tells twin keys apart: the arrow gives 0x01480001 and
    // keypad 8 without Num Lock 0x00480001, both as VK_UP. Alt+X up has bit 29 set (0xE02D0001),
    // while Alt's own release does not (0xC0380001). Mouse positions are held to the client area,
    // so (900, -5) becomes (799, 0).
    const TranslationCase cases[] = {
        {"A down", Key(DOWN, SDL_SCANCODE_A, 'a', 0), WM_KEYDOWN, 'A', 0x001E0001},
        {"A auto-repeat", Key(DOWN, SDL_SCANCODE_A, 'a', 0, 1), WM_KEYDOWN, 'A', 0x401E0001},
        {"A up", Key(UP, SDL_SCANCODE_A, 'a', 0), WM_KEYUP, 'A', 0xC01E0001},
        {"letter follows the layout", Key(DOWN, SDL_SCANCODE_Q, 'a', 0), WM_KEYDOWN, 'A',
         0x00100001},
        {"its release too", Key(UP, SDL_SCANCODE_Q, 'a', 0), WM_KEYUP, 'A', 0xC0100001},
        {"digit", Key(DOWN, SDL_SCANCODE_1, '1', 0), WM_KEYDOWN, '1', 0x00020001},
        {"digit row on any layout", Key(DOWN, SDL_SCANCODE_2, 0xE9, 0), WM_KEYDOWN, '2',
         0x00030001},
        {"punctuation", Key(DOWN, SDL_SCANCODE_COMMA, ',', 0), WM_KEYDOWN, VK_OEM_COMMA,
         0x00330001},
        {"F1", Key(DOWN, SDL_SCANCODE_F1, SDLK_F1, 0), WM_KEYDOWN, VK_F1, 0x003B0001},
        {"F12", Key(DOWN, SDL_SCANCODE_F12, SDLK_F12, 0), WM_KEYDOWN, VK_F12, 0x00580001},
        {"Escape", Key(DOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0), WM_KEYDOWN, VK_ESCAPE,
         0x00010001},
        {"Back", Key(DOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0), WM_KEYDOWN, VK_BACK,
         0x000E0001},
        {"Space", Key(DOWN, SDL_SCANCODE_SPACE, ' ', 0), WM_KEYDOWN, VK_SPACE, 0x00390001},
        {"Return", Key(DOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, 0), WM_KEYDOWN, VK_RETURN,
         0x001C0001},
        {"Return up", Key(UP, SDL_SCANCODE_RETURN, SDLK_RETURN, 0), WM_KEYUP, VK_RETURN,
         0xC01C0001},
        {"Insert", Key(DOWN, SDL_SCANCODE_INSERT, SDLK_INSERT, 0), WM_KEYDOWN, VK_INSERT,
         0x01520001},
        {"Delete", Key(DOWN, SDL_SCANCODE_DELETE, SDLK_DELETE, 0), WM_KEYDOWN, VK_DELETE,
         0x01530001},
        {"Delete up", Key(UP, SDL_SCANCODE_DELETE, SDLK_DELETE, 0), WM_KEYUP, VK_DELETE,
         0xC1530001},
        {"Home", Key(DOWN, SDL_SCANCODE_HOME, SDLK_HOME, 0), WM_KEYDOWN, VK_HOME, 0x01470001},
        {"Page Down", Key(DOWN, SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 0), WM_KEYDOWN, VK_NEXT,
         0x01510001},
        {"arrow", Key(DOWN, SDL_SCANCODE_UP, SDLK_UP, 0), WM_KEYDOWN, VK_UP, 0x01480001},
        {"arrow up", Key(UP, SDL_SCANCODE_UP, SDLK_UP, 0), WM_KEYUP, VK_UP, 0xC1480001},
        {"keypad 8, Num Lock on", Key(DOWN, SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM), WM_KEYDOWN,
         VK_NUMPAD0 + 8, 0x00480001},
        {"keypad 8 up", Key(UP, SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM), WM_KEYUP,
         VK_NUMPAD0 + 8, 0xC0480001},
        {"keypad 8, Num Lock off", Key(DOWN, SDL_SCANCODE_KP_8, SDLK_KP_8, 0), WM_KEYDOWN, VK_UP,
         0x00480001},
        {"keypad 5, Num Lock off", Key(DOWN, SDL_SCANCODE_KP_5, SDLK_KP_5, 0), WM_KEYDOWN,
         VK_CLEAR, 0x004C0001},
        {"keypad point, Num Lock on", Key(DOWN, SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM),
         WM_KEYDOWN, VK_DECIMAL, 0x00530001},
        {"keypad point up", Key(UP, SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM), WM_KEYUP,
         VK_DECIMAL, 0xC0530001},
        {"keypad point, Num Lock off", Key(DOWN, SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 0),
         WM_KEYDOWN, VK_DELETE, 0x00530001},
        {"keypad times", Key(DOWN, SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, 0), WM_KEYDOWN,
         VK_MULTIPLY, 0x00370001},
        {"keypad plus", Key(DOWN, SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, 0), WM_KEYDOWN, VK_ADD,
         0x004E0001},
        {"keypad minus", Key(DOWN, SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, KMOD_NUM), WM_KEYDOWN,
         VK_SUBTRACT, 0x004A0001},
        {"keypad divide", Key(DOWN, SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, 0), WM_KEYDOWN,
         VK_DIVIDE, 0x01350001},
        {"keypad Enter", Key(DOWN, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 0), WM_KEYDOWN,
         VK_RETURN, 0x011C0001},
        {"left Shift", Key(DOWN, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT), WM_KEYDOWN,
         VK_SHIFT, 0x002A0001},
        {"right Shift with left held", Key(DOWN, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, KMOD_SHIFT),
         WM_KEYDOWN, VK_SHIFT, 0x00360001},
        {"right Shift up", Key(UP, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, KMOD_LSHIFT), WM_KEYUP,
         VK_SHIFT, 0xC0360001},
        {"left Shift up", Key(UP, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 0), WM_KEYUP, VK_SHIFT,
         0xC02A0001},
        {"right Ctrl", Key(DOWN, SDL_SCANCODE_RCTRL, SDLK_RCTRL, KMOD_RCTRL), WM_KEYDOWN,
         VK_CONTROL, 0x011D0001},
        {"right Ctrl up", Key(UP, SDL_SCANCODE_RCTRL, SDLK_RCTRL, 0), WM_KEYUP, VK_CONTROL,
         0xC11D0001},
        {"Alt", Key(DOWN, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT), WM_SYSKEYDOWN, VK_MENU,
         0x20380001},
        {"Alt+X", Key(DOWN, SDL_SCANCODE_X, 'x', KMOD_LALT), WM_SYSKEYDOWN, 'X', 0x202D0001},
        {"Alt+X up", Key(UP, SDL_SCANCODE_X, 'x', KMOD_LALT), WM_SYSKEYUP, 'X', 0xE02D0001},
        {"Alt up", Key(UP, SDL_SCANCODE_LALT, SDLK_LALT, 0), WM_SYSKEYUP, VK_MENU, 0xC0380001},
        {"right Alt", Key(DOWN, SDL_SCANCODE_RALT, SDLK_RALT, KMOD_RALT), WM_SYSKEYDOWN, VK_MENU,
         0x21380001},
        {"Ctrl+Alt is AltGr: plain key", Key(DOWN, SDL_SCANCODE_Q, 'q', KMOD_LCTRL | KMOD_RALT),
         WM_KEYDOWN, 'Q', 0x00100001},
        {"right Alt up", Key(UP, SDL_SCANCODE_RALT, SDLK_RALT, 0), WM_SYSKEYUP, VK_MENU,
         0xC1380001},
        {"F10", Key(DOWN, SDL_SCANCODE_F10, SDLK_F10, 0), WM_SYSKEYDOWN, VK_F10, 0x00440001},
        {"F10 up", Key(UP, SDL_SCANCODE_F10, SDLK_F10, 0), WM_SYSKEYUP, VK_F10, 0xC0440001},
        {"a key the game has no code for", Key(DOWN, SDL_SCANCODE_APPLICATION, SDLK_APPLICATION, 0),
         WM_NULL, 0, 0},
        {"move", Motion(100, 50), WM_MOUSEMOVE, 0, Pos(100, 50)},
        {"move outside, clamped", Motion(900, -5), WM_MOUSEMOVE, 0, Pos(799, 0)},
        {"left press", Button(PRESS, SDL_BUTTON_LEFT, 10, 20), WM_LBUTTONDOWN, MK_LBUTTON,
         Pos(10, 20)},
        {"drag", Motion(12, 22), WM_MOUSEMOVE, MK_LBUTTON, Pos(12, 22)},
        {"left release", Button(RELEASE, SDL_BUTTON_LEFT, 12, 22), WM_LBUTTONUP, 0, Pos(12, 22)},
        {"double click is a second press", Button(PRESS, SDL_BUTTON_LEFT, 12, 22, 2),
         WM_LBUTTONDOWN, MK_LBUTTON, Pos(12, 22)},
        {"second release", Button(RELEASE, SDL_BUTTON_LEFT, 12, 22, 2), WM_LBUTTONUP, 0,
         Pos(12, 22)},
        {"Shift for the next click", Key(DOWN, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT),
         WM_KEYDOWN, VK_SHIFT, 0x002A0001},
        {"right press with Shift", Button(PRESS, SDL_BUTTON_RIGHT, 799, 599), WM_RBUTTONDOWN,
         MK_RBUTTON | MK_SHIFT, Pos(799, 599)},
        {"right release beyond the edge", Button(RELEASE, SDL_BUTTON_RIGHT, 805, 610),
         WM_RBUTTONUP, MK_SHIFT, Pos(799, 599)},
        {"middle button: no message", Button(PRESS, SDL_BUTTON_MIDDLE, 5, 5), WM_NULL, 0, 0},
        {"its flag in the next move", Motion(6, 6), WM_MOUSEMOVE, MK_MBUTTON | MK_SHIFT,
         Pos(6, 6)},
    };
    for (const TranslationCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<PlatQueuedMessage> out;
        // Called directly, without the queue, so only the translation is tested here.
        PlatTranslateEvent(c.event, &out);
        // The event must still be translated although it gives nothing: the middle press leaves
        // its flag for the row after it.
        if (c.message == WM_NULL) {
            EXPECT_TRUE(out.empty());
            continue;
        }
        // An assert, because the checks below read out[0].
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].msg.hwnd, window_);
        EXPECT_EQ(out[0].msg.message, c.message);
        EXPECT_EQ(out[0].msg.wParam, c.wParam);
        EXPECT_EQ(static_cast<DWORD>(out[0].msg.lParam), c.lParam);
        // The upper half must be zero. A release has bit 31 set, and a sign-extended 0xC01E0001
        // would arrive as 0xFFFFFFFFC01E0001, which the 32-bit comparison above cannot notice.
        EXPECT_EQ(static_cast<uint64_t>(out[0].msg.lParam) >> 32, 0u);
    }
}

// Also one sequence: the second move row expects nothing only because the first has already put
// the window at (30, 40).
TEST_F(WinInput, WindowEventsBecomeMessages) {
    struct WindowCase {
        const char* what;
        SDL_Event event;
        std::vector<Received> expected;
    };
    // A quit event belongs to no window, yet the close message must still reach this one.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // One event may give several messages or none, so each row has a list. A move by the user is
    // reported as a start and an end of moving, and restoring reports the client size, 800 by 600.
    const WindowCase cases[] = {
        {"close button", WindowEvent(SDL_WINDOWEVENT_CLOSE), {{WM_CLOSE, 0, 0}}},
        {"exposed", WindowEvent(SDL_WINDOWEVENT_EXPOSED), {{WM_PAINT, 0, 0}}},
        {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), {{WM_SIZE, SIZE_MINIMIZED, 0}}},
        {"restored", WindowEvent(SDL_WINDOWEVENT_RESTORED),
         {{WM_SIZE, SIZE_RESTORED, MAKELPARAM(800, 600)}}},
        {"focus gained", WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), {{WM_ACTIVATE, WA_ACTIVE, 0}}},
        {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), {{WM_ACTIVATE, WA_INACTIVE, 0}}},
        {"moved by the user", WindowEvent(SDL_WINDOWEVENT_MOVED, 30, 40),
         {{WM_ENTERSIZEMOVE, 0, 0}, {WM_EXITSIZEMOVE, 0, 0}}},
        {"moved where it is", WindowEvent(SDL_WINDOWEVENT_MOVED, 30, 40), {}},
        {"quit request", quit, {{WM_CLOSE, 0, 0}}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<PlatQueuedMessage> out;
        PlatTranslateEvent(c.event, &out);
        // Equal lengths first, so the loop can index both lists.
        ASSERT_EQ(out.size(), c.expected.size());
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].msg.hwnd, window_);
            EXPECT_EQ(out[i].msg.message, c.expected[i].message);
            EXPECT_EQ(out[i].msg.wParam, c.expected[i].wParam);
            EXPECT_EQ(out[i].msg.lParam, c.expected[i].lParam);
        }
    }
    // The move events must also update the stored position, not just give messages.
    RECT rect;
    GetWindowRect(window_, &rect);
    EXPECT_EQ(rect.left, 30);
    EXPECT_EQ(rect.top, 40);
}

// The minimised state changes as the event is translated: the messages in out are never taken or
// dispatched here.
TEST_F(WinInput, MinimisingIsSeenByIsIconic) {
    std::vector<PlatQueuedMessage> out;
    PlatTranslateEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED), &out);
    EXPECT_TRUE(IsIconic(window_));
    PlatTranslateEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED), &out);
    EXPECT_FALSE(IsIconic(window_));
}

// Two key tables are checked side by side: GetAsyncKeyState follows the events as they are
// translated, GetKeyState the messages as they are taken. In both a negative value means the key
// is held, and in GetKeyState bit 0 is the toggle.
TEST_F(WinInput, KeyTableFollowsEventsAndTakenMessages) {
    MSG msg;
    Push(Key(DOWN, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT));
    // Peeking without removing makes the platform layer read SDL's queue and translate the event,
    // while the message itself stays untaken. The checks below depend on that state in between.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    // Held at once for GetAsyncKeyState; GetKeyState waits for the message.
    EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
    EXPECT_LT(GetAsyncKeyState(VK_LSHIFT), 0);
    // VK_SHIFT stands for either Shift, but of the two sided codes only the one pressed may be
    // set.
    EXPECT_EQ(GetAsyncKeyState(VK_RSHIFT), 0);
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_LT(GetKeyState(VK_LSHIFT), 0);

    // Insert's toggle flips on each press, not on its release or repeats.
    Push(Key(DOWN, SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_LSHIFT));
    Push(Key(DOWN, SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_LSHIFT, 1));
    Push(Key(UP, SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_LSHIFT));
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    // Exactly 1: the toggle is on after one press and the key is up again. Had the repeat counted
    // as a press, the toggle would be back at 0.
    EXPECT_EQ(GetKeyState(VK_INSERT), 1);
    // A second press without a release: the toggle goes back off and the key stays held for the
    // focus check below. The event also reports Caps Lock as on.
    Push(Key(DOWN, SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_LSHIFT | KMOD_CAPS));
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    EXPECT_EQ(GetKeyState(VK_INSERT) & 1, 0);
    EXPECT_LT(GetKeyState(VK_INSERT), 0);
    // Caps Lock's toggle is SDL's lock state.
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);

    // Losing focus forgets held keys (at once for the events, when the
    // activation message is taken for GetKeyState) and keeps toggles.
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // Again a peek only: the event has been translated, but the activation message is still in the
    // queue.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetAsyncKeyState(VK_INSERT), 0);
    // Still held for GetKeyState, since that table changes only when the message is taken.
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_ACTIVATE);
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
    // Zero because the two Insert presses had already turned its toggle off, and the key is no
    // longer held.
    EXPECT_EQ(GetKeyState(VK_INSERT), 0);
    // Exactly 1: the lock outlives the loss of focus, without counting as a held key.
    EXPECT_EQ(GetKeyState(VK_CAPITAL), 1);
}

// The key goes down as VK_UP with Num Lock off. Its repeat and its release come with Num Lock on,
// where a fresh press would give VK_NUMPAD0 + 8, but they must keep the code the key went down
// with.
TEST_F(WinInput, KeyReleasedAfterNumLockChangeReleasesWhatWentDown) {
    std::vector<PlatQueuedMessage> out;
    PlatTranslateEvent(Key(DOWN, SDL_SCANCODE_KP_8, SDLK_KP_8, 0), &out);
    PlatTranslateEvent(Key(DOWN, SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, 1), &out);
    PlatTranslateEvent(Key(UP, SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM), &out);
    ASSERT_EQ(out.size(), 3u);
    for (const PlatQueuedMessage& entry : out) {
        EXPECT_EQ(entry.msg.wParam, static_cast<WPARAM>(VK_UP));
    }
    // Had the release used the other code, VK_UP would be left held for good.
    EXPECT_EQ(GetAsyncKeyState(VK_UP), 0);
    EXPECT_EQ(GetAsyncKeyState(VK_NUMPAD0 + 8), 0);
}

// Runs keys through a message loop with the accelerator table and looks at the commands the window
// receives.
TEST_F(WinInput, AcceleratorsNeedTheirExactModifiers) {
    struct AcceleratorCase {
        const char* what;
        // Pushed in order, the modifiers as key presses of their own, so that the key table holds
        // them by the time the last key is looked up.
        std::vector<SDL_Event> keys;
        WORD command;  // 0: none
    };
    const SDL_Event ctrl = Key(DOWN, SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL);
    const SDL_Event alt = Key(DOWN, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT);
    const SDL_Event altUp = Key(UP, SDL_SCANCODE_LALT, SDLK_LALT, 0);
    const SDL_Event rightAlt = Key(DOWN, SDL_SCANCODE_RALT, SDLK_RALT, KMOD_RALT);
    // Keypad Enter works like Enter because both become VK_RETURN, and right Alt counts as Alt.
    // One modifier too many is as bad as one missing: Ctrl+Shift+F2 and Ctrl+Alt+X give nothing. A
    // release never fires a command.
    const AcceleratorCase cases[] = {
        {"Ctrl+F2", {ctrl, Key(DOWN, SDL_SCANCODE_F2, SDLK_F2, KMOD_LCTRL)}, 40002},
        {"Alt+Enter", {alt, Key(DOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT)}, 40003},
        {"Alt+keypad Enter", {alt, Key(DOWN, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_LALT)},
         40003},
        {"Alt+X", {alt, Key(DOWN, SDL_SCANCODE_X, 'x', KMOD_LALT)}, 40006},
        {"right Alt+X", {rightAlt, Key(DOWN, SDL_SCANCODE_X, 'x', KMOD_RALT)}, 40006},
        {"F2 alone", {Key(DOWN, SDL_SCANCODE_F2, SDLK_F2, 0)}, 0},
        {"X alone", {Key(DOWN, SDL_SCANCODE_X, 'x', 0)}, 0},
        {"Alt+F2", {alt, Key(DOWN, SDL_SCANCODE_F2, SDLK_F2, KMOD_LALT)}, 0},
        {"Ctrl+X", {ctrl, Key(DOWN, SDL_SCANCODE_X, 'x', KMOD_LCTRL)}, 0},
        {"Ctrl+Alt+X",
         {ctrl, Key(DOWN, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LCTRL | KMOD_LALT),
          Key(DOWN, SDL_SCANCODE_X, 'x', KMOD_LCTRL | KMOD_LALT)},
         0},
        {"Ctrl+Shift+F2",
         {ctrl, Key(DOWN, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LCTRL | KMOD_LSHIFT),
          Key(DOWN, SDL_SCANCODE_F2, SDLK_F2, KMOD_LCTRL | KMOD_LSHIFT)},
         0},
        {"Enter after Alt was let go", {alt, altUp, Key(DOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, 0)},
         0},
        {"release of X under Alt", {alt, Key(UP, SDL_SCANCODE_X, 'x', KMOD_LALT)}, 0},
    };
    HACCEL table = LoadAccelerators(GetModuleHandle(nullptr), MAKEINTRESOURCE(113));
    ASSERT_NE(table, nullptr);
    // An ID with no table gives null, so the table found above was really looked up by its number.
    EXPECT_EQ(LoadAccelerators(GetModuleHandle(nullptr), MAKEINTRESOURCE(114)), nullptr);
    for (const AcceleratorCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const SDL_Event& key : c.keys) {
            Push(key);
        }
        int translated = 0;
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // A message the table takes must not be dispatched as well; the others go on to
            // RecordingProc.
            if (TranslateAccelerator(window_, table, &msg)) {
                ++translated;
            } else {
                DispatchMessage(&msg);
            }
        }
        // The command is sent straight to the window procedure and so never comes out of
        // PeekMessage. The record is the place to find it.
        std::vector<WPARAM> commands;
        for (const Received& received : g_received) {
            if (received.message == WM_COMMAND) {
                commands.push_back(received.wParam);
            }
        }
        if (c.command == 0) {
            EXPECT_EQ(translated, 0);
            EXPECT_TRUE(commands.empty());
        } else {
            EXPECT_EQ(translated, 1);
            ASSERT_EQ(commands.size(), 1u);
            // The high word 1 marks a command from an accelerator, where a menu gives 0. For
            // Ctrl+F2, command 40002, the whole value is 0x00019C42.
            EXPECT_EQ(commands[0], MAKEWPARAM(c.command, 1));
        }
        // Each case starts with nothing held.
        PlatShutdownWindows();
        g_received.clear();
        // The new window also sets id_ again and leaves the queue and the record empty.
        OpenWindow(800, 600);
    }
}

// WM_SETCURSOR goes directly to the window procedure while the event is being translated, and only
// then does the move enter the queue. The window can thus settle its cursor before it handles the
// move.
TEST_F(WinInput, SetCursorIsSentBeforeTheMoveIsQueued) {
    // Starts as true, so the check for false below passes only if the procedure really ran and
    // found no move waiting.
    g_moveQueuedAtSetCursor = true;
    Push(Motion(40, 30));
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_MOUSEMOVE);
    EXPECT_EQ(msg.lParam, MAKELPARAM(40, 30));
    // An assert, because the next lines read the first record.
    ASSERT_FALSE(g_received.empty());
    EXPECT_EQ(g_received[0].message, WM_SETCURSOR);
    EXPECT_EQ(g_received[0].wParam, reinterpret_cast<WPARAM>(window_));
    // The low word is the part of the window that was hit, the high word the mouse message that
    // caused the question.
    EXPECT_EQ(g_received[0].lParam, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_FALSE(g_moveQueuedAtSetCursor);
    // The class cursor (an arrow) shows the pointer.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);

    // A window that answers with no cursor hides the pointer, as the game
    // does in full screen.
    g_hideCursorOnSetCursor = true;
    // One pixel further than the last move, so that the position really changes and the window is
    // asked again.
    Push(Motion(41, 30));
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    // The show count still rules once a cursor is set again.
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    // Setting a cursor outside of any message brings the pointer back at once.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    // ShowCursor returns the new count, and the pointer shows only while it is 0 or more. From 0
    // it drops to -1 here, which hides the pointer though a cursor is set; the later call brings
    // it back to 0.
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_EQ(ShowCursor(TRUE), 0);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

// Plain arithmetic, so it needs neither the fixture nor a window.
TEST(WinFitRect, LargestCentredRectangleOfTheClientsAspect) {
    struct FitCase {
        int areaWidth, areaHeight, clientWidth, clientHeight;
        RECT expected;
    };
    // With 1920 by 1080 the height is the limit: 1080 * 800 / 600 is 1440 wide, leaving 240 on
    // each side, so 240 to 1680. With 1280 by 1024 it is the width: 960 high, 32 above and below.
    // An odd remainder is rounded down on the left: 1601 - 1200 leaves 401, so the picture starts
    // at 200. An empty area gives an empty rectangle, and a client without a size gets the whole
    // area.
    const FitCase cases[] = {
        {800, 600, 800, 600, {0, 0, 800, 600}},
        {1024, 768, 800, 600, {0, 0, 1024, 768}},
        {1920, 1080, 800, 600, {240, 0, 1680, 1080}},
        {1280, 1024, 800, 600, {0, 32, 1280, 992}},
        {1024, 768, 800, 400, {0, 128, 1024, 640}},
        {1601, 900, 800, 600, {200, 0, 1400, 900}},
        {0, 0, 800, 600, {0, 0, 0, 0}},
        {640, 480, 0, 0, {0, 0, 640, 480}},
    };
    for (const FitCase& c : cases) {
        RECT fit = PlatFitRect(c.areaWidth, c.areaHeight, c.clientWidth, c.clientHeight);
        SCOPED_TRACE(testing::Message() << c.areaWidth << "x" << c.areaHeight);
        EXPECT_EQ(fit.left, c.expected.left);
        EXPECT_EQ(fit.top, c.expected.top);
        EXPECT_EQ(fit.right, c.expected.right);
        EXPECT_EQ(fit.bottom, c.expected.bottom);
    }
}

// In full screen the client keeps its own size and is scaled into the largest centred rectangle
// that fits. Mouse positions must be mapped from the screen back to client pixels.
TEST_F(WinInput, FullScreenMapsTheMouseBackIntoTheClientArea) {
    // The fixture's window is 800 by 600. This test wants the wider 800 by 400, so the first
    // window has to go.
    PlatShutdownWindows();
    OpenWindow(800, 400);
    PlatSetWindowFullscreen(window_, true);
    ASSERT_TRUE(PlatIsWindowFullscreen(window_));
    int width = 0;
    int height = 0;
    // The full screen size depends on the display, so it is asked for, and the points below are
    // worked out from it instead of being fixed numbers.
    SDL_GetWindowSize(static_cast<SDL_Window*>(PlatGetSDLWindow(window_)), &width, &height);
    RECT fit = PlatFitRect(width, height, 800, 400);
    // An empty rectangle would make the points below meaningless.
    ASSERT_GT(fit.bottom - fit.top, 0);

    RECT client;
    GetClientRect(window_, &client);
    // The program must go on seeing the size it asked for, whatever the size of the screen.
    EXPECT_EQ(client.right, 800);
    EXPECT_EQ(client.bottom, 400);
    RECT rect;
    GetWindowRect(window_, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 800);

    struct MapCase {
        int x, y;
        POINT expected;
    };
    // The right and bottom edges of a RECT lie just outside it, so the last pixel is at right - 1
    // and bottom - 1 and maps to (799, 399). Points in the bars around the picture go to the
    // nearest client edge: five rows below its left corner still gives (0, 399).
    const MapCase cases[] = {
        {(fit.left + fit.right) / 2, (fit.top + fit.bottom) / 2, {400, 200}},
        {fit.left, fit.top, {0, 0}},
        {fit.right - 1, fit.bottom - 1, {799, 399}},
        {0, 0, {0, 0}},
        {width - 1, height - 1, {799, 399}},
        {fit.left, fit.bottom + 5, {0, 399}},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        std::vector<PlatQueuedMessage> out;
        PlatTranslateEvent(Motion(c.x, c.y), &out);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(GET_X_LPARAM(out[0].msg.lParam), c.expected.x);
        EXPECT_EQ(GET_Y_LPARAM(out[0].msg.lParam), c.expected.y);
        // Screen and client coordinates agree in full screen.
        POINT cursor;
        // The cursor position is already updated when the event is translated; the move in out is
        // never dispatched.
        GetCursorPos(&cursor);
        EXPECT_EQ(cursor.x, c.expected.x);
        EXPECT_EQ(cursor.y, c.expected.y);
    }

    // Putting the pointer on a client pixel comes back as that very pixel,
    // through the scaling both ways; the pointer cannot leave the screen.
    const POINT targets[] = {{400, 200}, {1, 1}, {799, 399}, {123, 321}};
    // Odd values such as (123, 321) are there to catch rounding: client to screen and back again
    // must not slip by a pixel.
    for (const POINT& target : targets) {
        SCOPED_TRACE(testing::Message() << "pointer to " << target.x << "," << target.y);
        ASSERT_TRUE(SetCursorPos(target.x, target.y));
        MSG msg;
        // The filter passes over any other message still waiting, such as those from opening the
        // window or changing to full screen.
        ASSERT_TRUE(PeekMessage(&msg, window_, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
        EXPECT_EQ(GET_X_LPARAM(msg.lParam), target.x);
        EXPECT_EQ(GET_Y_LPARAM(msg.lParam), target.y);
    }
    // Held to the client area on each axis by itself: 5000 becomes 799 and -3 becomes 0.
    SetCursorPos(5000, -3);
    POINT cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 799);
    EXPECT_EQ(cursor.y, 0);

    PlatSetWindowFullscreen(window_, false);
    EXPECT_FALSE(PlatIsWindowFullscreen(window_));
    // Leaving full screen must give the SDL window its former size back, not leave it as large as
    // the screen.
    SDL_GetWindowSize(static_cast<SDL_Window*>(PlatGetSDLWindow(window_)), &width, &height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 400);
    GetClientRect(window_, &client);
    EXPECT_EQ(client.right, 800);
    EXPECT_EQ(client.bottom, 400);
}

}  // namespace
