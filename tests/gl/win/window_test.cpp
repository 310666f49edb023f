// The real game window on the offscreen driver: a GL window the device can
// draw in, a key press and a click through the queue, and a clean close.
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/win/win32.h"

namespace {

struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Filled by the window procedure and read only after the message loop has ended.
std::vector<Received> g_received;

// Records each message before acting on it. DestroyWindow sends WM_DESTROY back into this
// procedure before it returns, so recording first keeps WM_CLOSE ahead of WM_DESTROY. The quit
// message then ends the test's loop.
LRESULT GameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    g_received.push_back({message, wParam, lParam});
    switch (message) {
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProc(window, message, wParam, lParam);
    }
}

TEST(WinWindow, OpensTakesInputAndClosesCleanly) {
    WNDCLASS windowClass = {};
    windowClass.lpfnWndProc = GameWindowProc;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "D3D Window";
    ASSERT_NE(RegisterClass(&windowClass), 0);
    HWND window = CreateWindow("D3D Window", "Rostavell", 0x90C20000, CW_USEDEFAULT,
                               CW_USEDEFAULT, 800, 600, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    EXPECT_TRUE(PlatHeadless());

    // The device makes its 3.3 core context on this window.
    SDL_Window* sdl = static_cast<SDL_Window*>(PlatGetSDLWindow(window));
    ASSERT_NE(sdl, nullptr);
    EXPECT_NE(SDL_GetWindowFlags(sdl) & SDL_WINDOW_OPENGL, 0u);
    // Creating the context also makes it current, which the attribute queries below need to report
    // its real version and profile.
    SDL_GLContext context = SDL_GL_CreateContext(sdl);
    ASSERT_NE(context, nullptr) << SDL_GetError();
    int major = 0;
    int profile = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
    EXPECT_GE(major, 3);
    EXPECT_EQ(profile, SDL_GL_CONTEXT_PROFILE_CORE);
    int width = 0;
    int height = 0;
    PlatGetDrawableSize(window, &width, &height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    // Released here, while the window it was made on still exists.
    SDL_GL_DeleteContext(context);
    RECT client;
    GetClientRect(window, &client);
    // The client area has the full size passed to CreateWindow, with nothing taken off for a
    // frame.
    EXPECT_EQ(client.right, 800);
    EXPECT_EQ(client.bottom, 600);

    // Every pushed event carries this id, which ties it to the window under test. All are queued
    // before the loop starts, so their order here is the order expected at the end.
    const Uint32 id = SDL_GetWindowID(sdl);
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = id;
    event.key.keysym.scancode = SDL_SCANCODE_A;
    event.key.keysym.sym = SDLK_a;
    SDL_PushEvent(&event);
    // SDL copies the event when it is pushed, so the same structure can be reused with only its
    // type changed.
    event.type = SDL_KEYUP;
    SDL_PushEvent(&event);
    // SDL_Event is a union, so it is cleared before another kind is filled in; otherwise bytes of
    // the key event would show up in the motion fields.
    event = SDL_Event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = id;
    event.motion.x = 10;
    event.motion.y = 20;
    SDL_PushEvent(&event);
    event = SDL_Event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.windowID = id;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 10;
    event.button.y = 20;
    SDL_PushEvent(&event);
    event.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&event);
    event = SDL_Event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = id;
    // Pushed last because it ends the loop: close, destroy, then quit.
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&event);

    HACCEL accelerators = LoadAccelerators(GetModuleHandle(nullptr), MAKEINTRESOURCE(113));
    MSG msg;
    // GetMessage returns 0 for WM_QUIT and still fills msg, which is why msg can be checked after
    // the loop.
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
        // A key the accelerator table takes is not dispatched, so the A key must pass through here
        // untranslated to be recorded.
        if (!TranslateAccelerator(window, accelerators, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 0u);
    EXPECT_FALSE(IsWindow(window));

    std::vector<UINT> dispatched;
    int setCursors = 0;
    // Keeps only the messages the pushed events should cause; others, such as those from creating
    // the window, are ignored.
    for (const Received& received : g_received) {
        switch (received.message) {
            case WM_SETCURSOR:
                ++setCursors;
                // The low word is the hit area and the high word the mouse message behind the
                // request, here the single motion event.
                EXPECT_EQ(received.lParam, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
                break;
            case WM_KEYDOWN:
            case WM_KEYUP:
                // Both key messages carry the virtual key code, the capital letter, though the
                // event was pushed with SDLK_a.
                EXPECT_EQ(received.wParam, static_cast<WPARAM>('A'));
                dispatched.push_back(received.message);
                break;
            case WM_MOUSEMOVE:
            case WM_LBUTTONDOWN:
            case WM_LBUTTONUP:
                // x is in the low word and y in the high word: 20 * 65536 + 10 = 1310730.
                EXPECT_EQ(received.lParam, MAKELPARAM(10, 20));
                dispatched.push_back(received.message);
                break;
            case WM_CLOSE:
            case WM_DESTROY:
                dispatched.push_back(received.message);
                break;
            default:
                break;
        }
    }
    // One motion gives one cursor request; the click adds none.
    EXPECT_EQ(setCursors, 1);
    EXPECT_EQ(dispatched, (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP, WM_MOUSEMOVE, WM_LBUTTONDOWN,
                                             WM_LBUTTONUP, WM_CLOSE, WM_DESTROY}));
    PlatShutdownWindows();
}

}  // namespace
