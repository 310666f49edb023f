// Window classes and windows: each HWND is an SDL window, made with a GL
// surface for the device. SDL's video starts at the first window (or the
// first question that needs the display) and stops in PlatShutdownWindows.
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "platform/win/win_internal.h"

namespace {

struct WindowClassRecord {
    std::string name;
    WNDPROC proc = nullptr;
    HCURSOR cursor = nullptr;
};

constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;

bool g_videoStarted = false;
std::vector<WindowClassRecord> g_classes;
// Every window made since video started; destroyed ones stay (marked dead)
// until shutdown, so a stale HWND never aliases a newer window.
std::vector<std::unique_ptr<HWND__>> g_windows;
// Guards the windows' alive flags for PostMessage from other threads.
std::mutex g_windowsLock;
HWND__ g_desktop;
HWND g_activeWindow = nullptr;
HWND g_focusWindow = nullptr;

void DebugLine(const char* what, const char* detail) {
    char line[512];
    std::snprintf(line, sizeof line, "Window layer: %s%s%s\n", what, detail ? ": " : "",
                  detail ? detail : "");
    OutputDebugString(line);
}

WindowClassRecord* FindClass(LPCSTR name) {
    if (name == nullptr) {
        return nullptr;
    }
    for (WindowClassRecord& record : g_classes) {
        if (strcasecmp(record.name.c_str(), name) == 0) {
            return &record;
        }
    }
    return nullptr;
}

bool IsDecorated(DWORD style) {
    // An overlapped window always has a caption; a pop-up only when asked.
    return (style & WS_POPUP) == 0 || (style & WS_CAPTION) == WS_CAPTION;
}

bool DriverHasNoGL() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::string(driver) == "dummy";
}

void DesktopSize(int* width, int* height) {
    *width = 0;
    *height = 0;
    if (!PlatEnsureVideo()) {
        return;
    }
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        *width = mode.w;
        *height = mode.h;
    }
}

void SetGLAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

// Window size as SDL sees it, in the coordinates of its mouse events.
void WindowSize(HWND window, int* width, int* height) {
    *width = window->clientWidth;
    *height = window->clientHeight;
    if (window->sdl != nullptr) {
        SDL_GetWindowSize(window->sdl, width, height);
    }
}

}  // namespace

// ---- Start and stop ---------------------------------------------------------

bool PlatEnsureVideo() {
    if (g_videoStarted) {
        return true;
    }
    // Closing a window is the game's decision (WM_CLOSE), never SDL's.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        DebugLine("SDL video did not start", SDL_GetError());
        return false;
    }
    // Text entry reads key messages; no text input events or input method.
    SDL_StopTextInput();
    g_videoStarted = true;
    PlatQueueVideoStarted();
    PlatApplyCursor();
    return true;
}

bool PlatVideoStarted() {
    return g_videoStarted;
}

void PlatShutdownWindows() {
    // The program has ended: windows go without WM_DESTROY.
    for (std::unique_ptr<HWND__>& window : g_windows) {
        if (window->alive && window->sdl != nullptr) {
            SDL_DestroyWindow(window->sdl);
        }
    }
    {
        std::lock_guard<std::mutex> lock(g_windowsLock);
        g_windows.clear();
    }
    g_classes.clear();
    g_activeWindow = nullptr;
    g_focusWindow = nullptr;
    PlatResetQueue();
    PlatResetInput();
    PlatResetCursor();
    if (g_videoStarted) {
        PlatQueueVideoStopped();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        g_videoStarted = false;
    }
}

bool PlatHeadless() {
    if (!PlatEnsureVideo()) {
        return true;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) {
        return true;
    }
    std::string name(driver);
    return name == "offscreen" || name == "dummy";
}

// ---- Lookups for the rest of the layer ----------------------------------------

HWND PlatLiveWindow(HWND window) {
    if (window == nullptr) {
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(g_windowsLock);
    for (std::unique_ptr<HWND__>& record : g_windows) {
        if (record.get() == window) {
            return record->alive ? window : nullptr;
        }
    }
    return nullptr;
}

HWND PlatFirstWindow() {
    for (std::unique_ptr<HWND__>& record : g_windows) {
        if (record->alive && record->sdl != nullptr) {
            return record.get();
        }
    }
    return nullptr;
}

HWND PlatWindowFromSDLID(uint32_t windowId) {
    if (windowId == 0) {
        return nullptr;
    }
    for (std::unique_ptr<HWND__>& record : g_windows) {
        if (record->alive && record->sdlId == windowId) {
            return record.get();
        }
    }
    return nullptr;
}

void* PlatGetSDLWindow(HWND window) {
    HWND live = PlatLiveWindow(window);
    return live ? live->sdl : nullptr;
}

RECT PlatFitRect(int areaWidth, int areaHeight, int clientWidth, int clientHeight) {
    RECT rect = {0, 0, areaWidth, areaHeight};
    if (areaWidth <= 0 || areaHeight <= 0 || clientWidth <= 0 || clientHeight <= 0) {
        return rect;
    }
    int64_t width = areaWidth;
    int64_t height = areaHeight;
    if (int64_t{areaWidth} * clientHeight > int64_t{areaHeight} * clientWidth) {
        width = int64_t{areaHeight} * clientWidth / clientHeight;
    } else {
        height = int64_t{areaWidth} * clientHeight / clientWidth;
    }
    rect.left = static_cast<LONG>((areaWidth - width) / 2);
    rect.top = static_cast<LONG>((areaHeight - height) / 2);
    rect.right = rect.left + static_cast<LONG>(width);
    rect.bottom = rect.top + static_cast<LONG>(height);
    return rect;
}

POINT PlatWindowPointToClient(HWND window, int x, int y) {
    int width;
    int height;
    WindowSize(window, &width, &height);
    const int clientWidth = std::max(window->clientWidth, 1);
    const int clientHeight = std::max(window->clientHeight, 1);
    RECT fit = PlatFitRect(width, height, clientWidth, clientHeight);
    const int64_t fitWidth = std::max<int64_t>(fit.right - fit.left, 1);
    const int64_t fitHeight = std::max<int64_t>(fit.bottom - fit.top, 1);
    int64_t cx = x < fit.left ? 0 : (int64_t{x} - fit.left) * clientWidth / fitWidth;
    int64_t cy = y < fit.top ? 0 : (int64_t{y} - fit.top) * clientHeight / fitHeight;
    POINT point;
    point.x = static_cast<LONG>(std::clamp<int64_t>(cx, 0, clientWidth - 1));
    point.y = static_cast<LONG>(std::clamp<int64_t>(cy, 0, clientHeight - 1));
    return point;
}

POINT PlatClientPointToWindow(HWND window, int x, int y) {
    int width;
    int height;
    WindowSize(window, &width, &height);
    const int clientWidth = std::max(window->clientWidth, 1);
    const int clientHeight = std::max(window->clientHeight, 1);
    RECT fit = PlatFitRect(width, height, clientWidth, clientHeight);
    const int64_t fitWidth = fit.right - fit.left;
    const int64_t fitHeight = fit.bottom - fit.top;
    // Rounded up, so mapping back gives the same client pixel.
    POINT point;
    point.x = fit.left + static_cast<LONG>((int64_t{x} * fitWidth + clientWidth - 1) / clientWidth);
    point.y = fit.top +
              static_cast<LONG>((int64_t{y} * fitHeight + clientHeight - 1) / clientHeight);
    return point;
}

HWND PlatWindowAtScreenPoint(POINT point) {
    for (std::unique_ptr<HWND__>& record : g_windows) {
        if (record->alive && record->fullscreen) {
            return record.get();
        }
    }
    for (std::unique_ptr<HWND__>& record : g_windows) {
        HWND window = record.get();
        if (window->alive && window->sdl != nullptr && point.x >= window->x &&
            point.y >= window->y && point.x < window->x + window->clientWidth &&
            point.y < window->y + window->clientHeight) {
            return window;
        }
    }
    return nullptr;
}

bool PlatNoteWindowMoved(HWND window, int x, int y) {
    if (window->fullscreen || (window->x == x && window->y == y)) {
        return false;
    }
    window->x = x;
    window->y = y;
    return true;
}

void PlatNoteWindowMinimized(HWND window, bool minimized) {
    window->minimized = minimized;
    if (minimized) {
        window->style |= WS_MINIMIZE;
    } else {
        window->style &= ~WS_MINIMIZE;
    }
}

void PlatNoteWindowActivated(HWND window, bool active) {
    if (active) {
        g_activeWindow = window;
        g_focusWindow = window;
    } else if (g_activeWindow == window) {
        g_activeWindow = nullptr;
        g_focusWindow = nullptr;
    }
}

HWND PlatAddWindowRecord(std::unique_ptr<HWND__> record) {
    HWND window = record.get();
    std::lock_guard<std::mutex> lock(g_windowsLock);
    g_windows.push_back(std::move(record));
    return window;
}

std::vector<HWND> PlatChildWindows(HWND parent) {
    std::vector<HWND> children;
    std::lock_guard<std::mutex> lock(g_windowsLock);
    for (std::unique_ptr<HWND__>& record : g_windows) {
        if (record->alive && record->parent == parent && parent != nullptr) {
            children.push_back(record.get());
        }
    }
    return children;
}

bool PlatFocusStaysInProgram(HWND losing) {
    SDL_Window* focus = SDL_GetKeyboardFocus();
    if (focus == nullptr) {
        return false;
    }
    HWND window = PlatWindowFromSDLID(SDL_GetWindowID(focus));
    return window != nullptr && window != losing;
}

// ---- Classes ----------------------------------------------------------------------

HINSTANCE GetModuleHandle(LPCSTR moduleName) {
    // The program is the only module; its handle is a token.
    static char instanceToken;
    return moduleName == nullptr ? reinterpret_cast<HINSTANCE>(&instanceToken) : nullptr;
}

ATOM RegisterClass(const WNDCLASS* windowClass) {
    if (windowClass == nullptr || windowClass->lpszClassName == nullptr ||
        windowClass->lpfnWndProc == nullptr || FindClass(windowClass->lpszClassName) != nullptr) {
        return 0;
    }
    g_classes.push_back({windowClass->lpszClassName, windowClass->lpfnWndProc, windowClass->hCursor});
    return static_cast<ATOM>(g_classes.size());
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
    WindowClassRecord* record = FindClass(className);
    if (record == nullptr) {
        return FALSE;
    }
    for (std::unique_ptr<HWND__>& window : g_windows) {
        if (window->alive && strcasecmp(window->className.c_str(), className) == 0) {
            return FALSE;
        }
    }
    g_classes.erase(g_classes.begin() + (record - g_classes.data()));
    return TRUE;
}

// ---- Windows --------------------------------------------------------------------------

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y,
                    int width, int height, HWND, HMENU, HINSTANCE, LPVOID) {
    WindowClassRecord* windowClass = FindClass(className);
    if (windowClass == nullptr) {
        DebugLine("no such window class", className);
        return nullptr;
    }
    if (!PlatEnsureVideo()) {
        return nullptr;
    }
    if (width == CW_USEDEFAULT) {
        width = kDefaultWidth;
        height = kDefaultHeight;
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
    const bool defaultPosition = x == CW_USEDEFAULT;
    Uint32 flags = (style & WS_VISIBLE) ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (!IsDecorated(style)) {
        flags |= SDL_WINDOW_BORDERLESS;
    }
    if (style & WS_MINIMIZE) {
        flags |= SDL_WINDOW_MINIMIZED;
    }
    // The dummy driver (tests without pixels) has no GL at all.
    if (!DriverHasNoGL()) {
        SetGLAttributes();
        flags |= SDL_WINDOW_OPENGL;
    }
    SDL_Window* sdl = SDL_CreateWindow(title ? title : "",
                                       defaultPosition ? SDL_WINDOWPOS_UNDEFINED : x,
                                       defaultPosition ? SDL_WINDOWPOS_UNDEFINED : y, width,
                                       height, flags);
    if (sdl == nullptr) {
        DebugLine("SDL could not make the window", SDL_GetError());
        return nullptr;
    }
    auto record = std::make_unique<HWND__>();
    record->sdl = sdl;
    record->sdlId = SDL_GetWindowID(sdl);
    record->proc = windowClass->proc;
    record->className = windowClass->name;
    record->classCursor = windowClass->cursor;
    record->style = style;
    record->exStyle = exStyle;
    record->text = title ? title : "";
    record->clientWidth = width;
    record->clientHeight = height;
    record->minimized = (style & WS_MINIMIZE) != 0;
    SDL_GetWindowPosition(sdl, &record->x, &record->y);
    HWND window = PlatAddWindowRecord(std::move(record));
    if (style & WS_VISIBLE) {
        PlatNoteWindowActivated(window, true);
    }
    SendMessage(window, WM_CREATE, 0, 0);
    return PlatLiveWindow(window);
}

HWND CreateWindow(LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    return CreateWindowEx(0, className, title, style, x, y, width, height, parent, menu,
                          instance, param);
}

BOOL DestroyWindow(HWND window) {
    if (PlatLiveWindow(window) == nullptr || window->destroying) {
        return FALSE;
    }
    window->destroying = true;
    SendMessage(window, WM_DESTROY, 0, 0);
    // Then its controls and the dialogs it owns, as on Windows.
    for (HWND child : PlatChildWindows(window)) {
        DestroyWindow(child);
    }
    {
        std::lock_guard<std::mutex> lock(g_windowsLock);
        window->alive = false;
    }
    PlatPurgeWindowMessages(window);
    if (g_activeWindow == window) {
        g_activeWindow = nullptr;
    }
    if (g_focusWindow == window) {
        g_focusWindow = nullptr;
    }
    SDL_DestroyWindow(window->sdl);
    window->sdl = nullptr;
    return TRUE;
}

BOOL IsWindow(HWND window) {
    return PlatLiveWindow(window) != nullptr ? TRUE : FALSE;
}

LONG GetWindowLong(HWND window, int index) {
    if (PlatLiveWindow(window) == nullptr) {
        return 0;
    }
    switch (index) {
        case GWL_STYLE:
            return static_cast<LONG>(window->style);
        case GWL_EXSTYLE:
            return static_cast<LONG>(window->exStyle);
        default:
            return 0;
    }
}

LONG SetWindowLong(HWND window, int index, LONG value) {
    if (PlatLiveWindow(window) == nullptr) {
        return 0;
    }
    const DWORD newValue = static_cast<DWORD>(value);
    LONG previous = 0;
    if (index == GWL_STYLE) {
        previous = static_cast<LONG>(window->style);
        window->style = newValue;
        // A full-screen window has no frame; the style applies on the way back.
        if (!window->fullscreen) {
            SDL_SetWindowBordered(window->sdl, IsDecorated(newValue) ? SDL_TRUE : SDL_FALSE);
        }
    } else if (index == GWL_EXSTYLE) {
        previous = static_cast<LONG>(window->exStyle);
        window->exStyle = newValue;
    }
    return previous;
}

BOOL SetWindowText(HWND window, LPCSTR text) {
    if (PlatLiveWindow(window) == nullptr) {
        return FALSE;
    }
    window->text = text ? text : "";
    if (window->sdl != nullptr) {
        SDL_SetWindowTitle(window->sdl, window->text.c_str());
    }
    return TRUE;
}

BOOL ShowWindow(HWND window, int command) {
    if (PlatLiveWindow(window) == nullptr) {
        return FALSE;
    }
    const BOOL wasVisible = (window->style & WS_VISIBLE) ? TRUE : FALSE;
    switch (command) {
        case SW_HIDE:
            SDL_HideWindow(window->sdl);
            window->style &= ~WS_VISIBLE;
            break;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
            SDL_ShowWindow(window->sdl);
            SDL_MinimizeWindow(window->sdl);
            window->style |= WS_VISIBLE;
            PlatNoteWindowMinimized(window, true);
            break;
        case SW_RESTORE:
        case SW_SHOWNORMAL:
            SDL_ShowWindow(window->sdl);
            SDL_RestoreWindow(window->sdl);
            window->style |= WS_VISIBLE;
            PlatNoteWindowMinimized(window, false);
            break;
        default:
            SDL_ShowWindow(window->sdl);
            window->style |= WS_VISIBLE;
            break;
    }
    return wasVisible;
}

BOOL UpdateWindow(HWND window) {
    return IsWindow(window);
}

BOOL IsIconic(HWND window) {
    return PlatLiveWindow(window) != nullptr && window->minimized ? TRUE : FALSE;
}

BOOL SetWindowPos(HWND window, HWND, int x, int y, int width, int height, UINT flags) {
    if (PlatLiveWindow(window) == nullptr) {
        return FALSE;
    }
    // Our windows have no frame of their own: the outer size is the client
    // size. In full screen both are kept for the way back.
    if ((flags & SWP_NOSIZE) == 0) {
        window->clientWidth = std::max(width, 1);
        window->clientHeight = std::max(height, 1);
        if (!window->fullscreen) {
            SDL_SetWindowSize(window->sdl, window->clientWidth, window->clientHeight);
        }
    }
    if ((flags & SWP_NOMOVE) == 0) {
        window->x = x;
        window->y = y;
        if (!window->fullscreen) {
            SDL_SetWindowPosition(window->sdl, x, y);
        }
    }
    if (flags & SWP_SHOWWINDOW) {
        ShowWindow(window, SW_SHOW);
    } else if (flags & SWP_HIDEWINDOW) {
        ShowWindow(window, SW_HIDE);
    }
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL) {
    return SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL GetWindowRect(HWND window, RECT* rect) {
    if (rect == nullptr) {
        return FALSE;
    }
    if (window == &g_desktop) {
        int width;
        int height;
        DesktopSize(&width, &height);
        *rect = {0, 0, width, height};
        return TRUE;
    }
    if (PlatLiveWindow(window) == nullptr) {
        return FALSE;
    }
    // Full screen stands for a display mode of the client's size: the window
    // covers the screen from its origin.
    const int left = window->fullscreen ? 0 : window->x;
    const int top = window->fullscreen ? 0 : window->y;
    *rect = {left, top, left + window->clientWidth, top + window->clientHeight};
    return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
    if (rect == nullptr) {
        return FALSE;
    }
    if (window == &g_desktop) {
        return GetWindowRect(window, rect);
    }
    if (PlatLiveWindow(window) == nullptr) {
        return FALSE;
    }
    *rect = {0, 0, window->clientWidth, window->clientHeight};
    return TRUE;
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD, BOOL, DWORD) {
    return rect != nullptr ? TRUE : FALSE;
}

HWND GetDesktopWindow() {
    return &g_desktop;
}

int GetSystemMetrics(int index) {
    int width;
    int height;
    switch (index) {
        case SM_CXSCREEN:
            DesktopSize(&width, &height);
            return width;
        case SM_CYSCREEN:
            DesktopSize(&width, &height);
            return height;
        default:
            return 0;
    }
}

HWND GetActiveWindow() {
    return PlatLiveWindow(g_activeWindow);
}

HWND SetFocus(HWND window) {
    HWND previous = PlatLiveWindow(g_focusWindow);
    if (window != nullptr && PlatLiveWindow(window) == nullptr) {
        return nullptr;
    }
    g_focusWindow = window;
    return previous;
}

HWND GetFocus() {
    return PlatLiveWindow(g_focusWindow);
}

BOOL DestroyMenu(HMENU menu) {
    // No window of the program has a menu.
    return menu != nullptr ? TRUE : FALSE;
}

HMENU GetMenu(HWND) {
    return nullptr;
}

// ---- Full screen and the drawable -----------------------------------------------------

void PlatSetWindowFullscreen(HWND window, bool fullscreen) {
    if (PlatLiveWindow(window) == nullptr || window->fullscreen == fullscreen) {
        return;
    }
    if (fullscreen) {
        if (SDL_SetWindowFullscreen(window->sdl, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            DebugLine("full screen failed", SDL_GetError());
            return;
        }
        window->fullscreen = true;
        return;
    }
    if (SDL_SetWindowFullscreen(window->sdl, 0) != 0) {
        DebugLine("leaving full screen failed", SDL_GetError());
    }
    window->fullscreen = false;
    SDL_SetWindowBordered(window->sdl, IsDecorated(window->style) ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowSize(window->sdl, window->clientWidth, window->clientHeight);
    SDL_SetWindowPosition(window->sdl, window->x, window->y);
}

bool PlatIsWindowFullscreen(HWND window) {
    return PlatLiveWindow(window) != nullptr && window->fullscreen;
}

void PlatGetDrawableSize(HWND window, int* width, int* height) {
    int w = 0;
    int h = 0;
    if (PlatLiveWindow(window) != nullptr) {
        if (SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_OPENGL) {
            SDL_GL_GetDrawableSize(window->sdl, &w, &h);
        } else {
            SDL_GetWindowSizeInPixels(window->sdl, &w, &h);
        }
    }
    if (width != nullptr) {
        *width = w;
    }
    if (height != nullptr) {
        *height = h;
    }
}
