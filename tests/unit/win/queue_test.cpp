// The message queue and the window's life: peeking, filters, waiting,
// sending, quitting, closing; window geometry, the pointer and message boxes.
// Runs on SDL's dummy video driver (no GL).
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/win/win32.h"
#include "support/test_folder.h"

namespace {

// Checks a Win32-style window and message layer from outside, through its public calls. The
// fixture registers one window class whose procedure logs what reaches it in a shared list. Tests
// make their windows, post, send or push input, then read the queue for what is waiting and the
// list for what was delivered. The difference between the two tells a queued message from one that
// went straight to the procedure. Windows are made before anything is posted, because making one
// empties both the queue and the list.
struct Received {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Global because a window procedure has no user pointer through which a test could hand it a list.
std::vector<Received> g_received;

LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Recorded before the default handling, so messages that handling sends in turn are listed
    // after the one that caused them.
    g_received.push_back({window, message, wParam, lParam});
    if (message == WM_USER) {
        // An answer computed from the input shows that a sender gets this procedure's own result,
        // not a default.
        return static_cast<LRESULT>(wParam * 2);
    }
    return DefWindowProc(window, message, wParam, lParam);
}

class WinQueue : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before SDL starts its video, which reads the driver's name then; the 1
        // replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        WNDCLASS windowClass = {};
        windowClass.lpfnWndProc = RecordingProc;
        windowClass.lpszClassName = "Queue Test";
        // The same name is registered for each test, so a class left over from the test before
        // must not make this fail.
        ASSERT_NE(RegisterClass(&windowClass), 0);
    }

    void TearDown() override {
        // Windows go first and the list is cleared after, so whatever the shutdown still delivers
        // to the procedure is dropped too.
        PlatShutdownWindows();
        g_received.clear();
    }

    HWND MakeWindow() {
        HWND window = CreateWindow("Queue Test", "test", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600,
                                   nullptr, nullptr, nullptr, nullptr);
        // EXPECT, since ASSERT returns without a value and so compiles only in functions returning
        // void.
        EXPECT_NE(window, nullptr);
        MSG msg;
        // Throws away what creation queued, undispatched. The filter is open, so messages waiting
        // for other windows go as well.
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        g_received.clear();
        return window;
    }
};

TEST_F(WinQueue, PeekWithAndWithoutRemoval) {
    HWND window = MakeWindow();
    PostMessage(window, WM_USER + 1, 10, 0);
    PostMessage(window, WM_USER + 2, 20, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1);
    EXPECT_EQ(msg.hwnd, window);
    EXPECT_EQ(msg.wParam, 10u);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 2);
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    // Peeking dispatches nothing.
    EXPECT_TRUE(g_received.empty());
}

TEST_F(WinQueue, PeekFiltersByWindowAndRange) {
    HWND first = MakeWindow();
    HWND second = MakeWindow();
    PostMessage(first, WM_USER + 1, 0, 0);
    PostMessage(second, WM_USER + 2, 0, 0);
    PostMessage(first, WM_USER + 3, 0, 0);
    PostMessage(nullptr, WM_USER + 4, 0, 0);
    MSG msg;
    // The filter skips the older message for the first window and leaves it queued; it is read at
    // the end of the test.
    ASSERT_TRUE(PeekMessage(&msg, second, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 2);
    EXPECT_FALSE(PeekMessage(&msg, second, 0, 0, PM_REMOVE));
    // Both ends of the range are included, so two messages match and the older one is returned.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_USER + 3, WM_USER + 4, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 3);
    // A message posted to no window comes only to a read of any window.
    EXPECT_FALSE(PeekMessage(&msg, first, WM_USER + 4, WM_USER + 4, PM_REMOVE));
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_USER + 4, WM_USER + 4, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, nullptr);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1);
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(WinQueue, GetMessageTakesWhatIsQueued) {
    HWND window = MakeWindow();
    PostMessage(window, WM_USER + 7, 3, 4);
    MSG msg;
    ASSERT_EQ(GetMessage(&msg, nullptr, 0, 0), 1);
    EXPECT_EQ(msg.message, WM_USER + 7);
    EXPECT_EQ(msg.lParam, 4);
}

TEST_F(WinQueue, GetMessageWaitsForAPostFromAnotherThread) {
    HWND window = MakeWindow();
    std::thread poster([window] { PostMessage(window, WM_USER + 5, 42, 0); });
    MSG msg;
    const BOOL result = GetMessage(&msg, nullptr, 0, 0);
    // Joined before the ASSERT: a failing ASSERT leaves the function, and destroying a thread that
    // is still joinable ends the whole program.
    poster.join();
    ASSERT_EQ(result, 1);
    EXPECT_EQ(msg.message, WM_USER + 5);
    EXPECT_EQ(msg.wParam, 42u);
}

TEST_F(WinQueue, GetMessageWaitsWithoutAnyWindow) {
    // No window: SDL's video never started, the queue waits on its own.
    std::thread poster([] { PostQuitMessage(9); });
    MSG msg;
    const BOOL result = GetMessage(&msg, nullptr, 0, 0);
    poster.join();
    // 0 is GetMessage's answer for WM_QUIT. The quit came from another thread, so the queue is
    // shared between threads, where Windows keeps one for each.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 9u);
}

TEST_F(WinQueue, SendMessageRunsTheProcedureBeforeReturning) {
    HWND window = MakeWindow();
    // The procedure doubles wParam, 21 to 42. The empty queue below shows that the message never
    // passed through it.
    EXPECT_EQ(SendMessage(window, WM_USER, 21, 0), 42);
    ASSERT_EQ(g_received.size(), 1u);
    EXPECT_EQ(g_received[0].message, WM_USER);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
}

TEST_F(WinQueue, QuitEndsTheLoopAfterWhatWasPosted) {
    HWND window = MakeWindow();
    PostMessage(window, WM_USER + 1, 0, 0);
    // Posted between two messages, yet the quit is held back until the queue is empty, so both are
    // dispatched first.
    PostQuitMessage(3);
    PostMessage(window, WM_USER + 2, 0, 0);
    MSG msg;
    int dispatched = 0;
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        ++dispatched;
    }
    EXPECT_EQ(dispatched, 2);
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
    // The quit is handed out once; reading it clears it.
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(WinQueue, DestroyingAWindowDropsItsMessages) {
    HWND window = MakeWindow();
    HWND other = MakeWindow();
    PostMessage(window, WM_USER + 1, 0, 0);
    PostMessage(other, WM_USER + 2, 0, 0);
    ASSERT_TRUE(DestroyWindow(window));
    // WM_DESTROY is in the list although nothing was dispatched, so DestroyWindow calls the
    // procedure directly.
    ASSERT_EQ(g_received.size(), 1u);
    EXPECT_EQ(g_received[0].message, WM_DESTROY);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(DestroyWindow(window));
    EXPECT_FALSE(PostMessage(window, WM_USER, 0, 0));
    // A live window would answer 2 here, so 0 means the procedure did not run; the unchanged list
    // size at the end confirms it.
    EXPECT_EQ(SendMessage(window, WM_USER, 1, 0), 0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, other);
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(g_received.size(), 1u);
}

TEST_F(WinQueue, DefaultProcedureClosesOnCloseAndOnAltF4) {
    HWND window = MakeWindow();
    SendMessage(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(window));

    window = MakeWindow();
    // SDL key events name their window by SDL's id, so the handle has to be turned into that id
    // for the keys to reach this window.
    const Uint32 id = SDL_GetWindowID(static_cast<SDL_Window*>(PlatGetSDLWindow(window)));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = id;
    key.key.keysym.scancode = SDL_SCANCODE_LALT;
    key.key.keysym.mod = KMOD_LALT;
    SDL_PushEvent(&key);
    // SDL_PushEvent copies the event, so it can be reused: type, window id and the Alt modifier
    // carry over, and that modifier makes F4 a system key.
    key.key.keysym.scancode = SDL_SCANCODE_F4;
    key.key.keysym.sym = SDLK_F4;
    SDL_PushEvent(&key);
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    EXPECT_FALSE(IsWindow(window));
    std::vector<UINT> after;
    bool seenF4 = false;
    // Only what follows the F4 key is compared, so messages from the Alt press or from window
    // set-up don't matter.
    for (const Received& received : g_received) {
        if (received.message == WM_SYSKEYDOWN && received.wParam == VK_F4) {
            seenF4 = true;
        } else if (seenF4) {
            after.push_back(received.message);
        }
    }
    EXPECT_EQ(after, (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
}

TEST_F(WinQueue, GeometryAndThePointerWorkHeadless) {
    HWND window = MakeWindow();
    ASSERT_TRUE(SetWindowPos(window, HWND_TOP, 100, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
    RECT rect;
    ASSERT_TRUE(GetWindowRect(window, &rect));
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.top, 50);
    // SWP_NOSIZE ignores the zero size passed, so the window stays 800 by 600: 100 + 800 = 900 and
    // 50 + 600 = 650.
    EXPECT_EQ(rect.right, 900);
    EXPECT_EQ(rect.bottom, 650);
    RECT desktop;
    ASSERT_TRUE(GetWindowRect(GetDesktopWindow(), &desktop));
    EXPECT_EQ(desktop.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(desktop.bottom, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_GT(desktop.right, 0);

    ASSERT_TRUE(SetCursorPos(150, 70));
    POINT point;
    ASSERT_TRUE(GetCursorPos(&point));
    EXPECT_EQ(point.x, 150);
    EXPECT_EQ(point.y, 70);
    ASSERT_TRUE(ScreenToClient(window, &point));
    // The window's corner is at (100, 50), so (150, 70) becomes (50, 20).
    EXPECT_EQ(point.x, 50);
    EXPECT_EQ(point.y, 20);
    ASSERT_TRUE(ClientToScreen(window, &point));
    EXPECT_EQ(point.x, 150);
    // Moving the pointer comes back as a mouse move at that client point.
    MSG msg;
    // Filtered to mouse moves, so messages queued by moving the window can't be taken instead.
    ASSERT_TRUE(PeekMessage(&msg, window, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    EXPECT_EQ(msg.lParam, MAKELPARAM(50, 20));
    ASSERT_TRUE(GetCursorPos(&point));
    EXPECT_EQ(point.x, 150);
    EXPECT_EQ(point.y, 70);

    // The size set is the client size; the style reads back as written.
    ASSERT_TRUE(MoveWindow(window, 10, 20, 640, 480, TRUE));
    ASSERT_TRUE(GetClientRect(window, &rect));
    // A client rectangle starts at (0, 0), so right and bottom are the width and height wherever
    // the window stands.
    EXPECT_EQ(rect.right, 640);
    EXPECT_EQ(rect.bottom, 480);
    // The value has its top bit set and doesn't fit a positive LONG, hence the casts on the way in
    // and out.
    SetWindowLong(window, GWL_STYLE, static_cast<LONG>(0x90080000u));
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)), 0x90080000u);
}

// Holds the strings by value, so they can be checked after the call whose pointers they came from.
struct BoxCall {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};

// Expects user to be the vector given when the sink was set. IDNO differs from the default sink's
// IDOK, so the test can tell whose answer MessageBox returned.
int RecordingBoxSink(HWND owner, const char* text, const char* caption, UINT type, void* user) {
    static_cast<std::vector<BoxCall>*>(user)->push_back({owner, text, caption, type});
    return IDNO;
}

TEST_F(WinQueue, MessageBoxesGoToTheSink) {
    HWND window = MakeWindow();
    std::vector<BoxCall> calls;
    PlatSetMessageBoxSink(RecordingBoxSink, &calls);
    EXPECT_EQ(MessageBox(window, "Save?", "Rostavell", MB_YESNO | MB_ICONQUESTION), IDNO);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].owner, window);
    EXPECT_EQ(calls[0].text, "Save?");
    EXPECT_EQ(calls[0].caption, "Rostavell");
    EXPECT_EQ(calls[0].type, MB_YESNO | MB_ICONQUESTION);

    // The default sink shows nothing without a display: the box goes to the
    // debugger output and is answered at once.
    PlatSetMessageBoxSink(nullptr, nullptr);
    {
        DebugCapture debug;
        EXPECT_TRUE(PlatHeadless());
        // With no button flags the box has just an OK button, so IDOK is the answer.
        EXPECT_EQ(MessageBox(nullptr, "Not enough memory.", "Rostavell", MB_ICONERROR), IDOK);
        EXPECT_NE(debug.text().find("Rostavell"), std::string::npos);
        EXPECT_NE(debug.text().find("Not enough memory."), std::string::npos);
    }
    // Still 1: the second box did not reach the recording sink.
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
