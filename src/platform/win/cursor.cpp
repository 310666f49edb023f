// The mouse pointer: its tracked position in screen coordinates (kept by the
// layer, so it answers the same headless), the cursor shapes and the show
// count; also the icon and stock-object tokens window classes ask for.
#include <algorithm>
#include <atomic>

#include "platform/win/win_internal.h"

// The system cursors the program uses, made in SDL on first use.
struct HCURSOR__ {
    SDL_SystemCursor shape;
    SDL_Cursor* sdl;
    bool tried;
};

namespace {

constexpr uintptr_t kArrowId = 32512;
constexpr uintptr_t kWaitId = 32514;
constexpr uintptr_t kHandId = 32649;

HCURSOR__ g_arrow = {SDL_SYSTEM_CURSOR_ARROW, nullptr, false};
HCURSOR__ g_wait = {SDL_SYSTEM_CURSOR_WAIT, nullptr, false};
HCURSOR__ g_hand = {SDL_SYSTEM_CURSOR_HAND, nullptr, false};

// Packed x and y: PostMessage stamps it from any thread.
std::atomic<uint64_t> g_tracked{0};
int g_showCount = 0;
HCURSOR g_current = &g_arrow;
// What SDL was last told, so repeated WM_SETCURSOR answers cost nothing.
HCURSOR g_appliedCursor = nullptr;
int g_appliedVisible = -1;

uint64_t Pack(POINT point) {
    return (uint64_t{static_cast<uint32_t>(point.x)} << 32) | static_cast<uint32_t>(point.y);
}

POINT Unpack(uint64_t packed) {
    POINT point;
    point.x = static_cast<LONG>(static_cast<uint32_t>(packed >> 32));
    point.y = static_cast<LONG>(static_cast<uint32_t>(packed));
    return point;
}

bool IsOurCursor(HCURSOR cursor) {
    return cursor == &g_arrow || cursor == &g_wait || cursor == &g_hand;
}

}  // namespace

POINT PlatTrackedCursor() {
    return Unpack(g_tracked.load());
}

void PlatSetTrackedCursor(POINT point) {
    g_tracked.store(Pack(point));
}

void PlatApplyCursor() {
    if (!PlatVideoStarted()) {
        return;
    }
    const bool visible = g_current != nullptr && g_showCount >= 0;
    if (visible && g_current != g_appliedCursor) {
        if (!g_current->tried) {
            g_current->tried = true;
            // Drivers without cursors (headless) give null: the pointer is
            // then only shown or hidden.
            g_current->sdl = SDL_CreateSystemCursor(g_current->shape);
        }
        if (g_current->sdl != nullptr) {
            SDL_SetCursor(g_current->sdl);
        }
        g_appliedCursor = g_current;
    }
    if (g_appliedVisible != (visible ? 1 : 0)) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
        g_appliedVisible = visible ? 1 : 0;
    }
}

void PlatResetCursor() {
    for (HCURSOR__* cursor : {&g_arrow, &g_wait, &g_hand}) {
        if (cursor->sdl != nullptr) {
            SDL_FreeCursor(cursor->sdl);
        }
        cursor->sdl = nullptr;
        cursor->tried = false;
    }
    g_tracked.store(0);
    g_showCount = 0;
    g_current = &g_arrow;
    g_appliedCursor = nullptr;
    g_appliedVisible = -1;
}

BOOL GetCursorPos(POINT* point) {
    if (point == nullptr) {
        return FALSE;
    }
    *point = PlatTrackedCursor();
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    POINT target = {x, y};
    HWND window = PlatWindowAtScreenPoint(target);
    if (window != nullptr && window->fullscreen) {
        // The full-screen window is the whole screen: the pointer stays on it.
        target.x = std::clamp<LONG>(target.x, 0, std::max(window->clientWidth - 1, 0));
        target.y = std::clamp<LONG>(target.y, 0, std::max(window->clientHeight - 1, 0));
    }
    PlatSetTrackedCursor(target);
    if (window == nullptr || window->sdl == nullptr) {
        return TRUE;
    }
    // The move comes back as a mouse move, as on Windows.
    POINT client = target;
    ScreenToClient(window, &client);
    POINT inWindow = PlatClientPointToWindow(window, client.x, client.y);
    if (!PlatHeadless()) {
        SDL_WarpMouseInWindow(window->sdl, inWindow.x, inWindow.y);
        return TRUE;
    }
    // Headless drivers have no pointer to warp (and send its moves for no
    // window): the move is queued as if the pointer had gone there.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = window->sdlId;
    motion.motion.x = inWindow.x;
    motion.motion.y = inWindow.y;
    SDL_PushEvent(&motion);
    return TRUE;
}

BOOL ScreenToClient(HWND window, POINT* point) {
    if (point == nullptr) {
        return FALSE;
    }
    if (window == GetDesktopWindow()) {
        return TRUE;
    }
    if (PlatLiveWindow(window) == nullptr) {
        return FALSE;
    }
    // A full-screen window starts at the screen's origin (see GetWindowRect).
    if (!window->fullscreen) {
        point->x -= window->x;
        point->y -= window->y;
    }
    return TRUE;
}

BOOL ClientToScreen(HWND window, POINT* point) {
    if (point == nullptr) {
        return FALSE;
    }
    if (window == GetDesktopWindow()) {
        return TRUE;
    }
    if (PlatLiveWindow(window) == nullptr) {
        return FALSE;
    }
    if (!window->fullscreen) {
        point->x += window->x;
        point->y += window->y;
    }
    return TRUE;
}

int ShowCursor(BOOL show) {
    g_showCount += show ? 1 : -1;
    PlatApplyCursor();
    return g_showCount;
}

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR cursorName) {
    // The program itself has no cursor resources; only system cursors exist.
    if (instance != nullptr) {
        return nullptr;
    }
    switch (reinterpret_cast<uintptr_t>(cursorName)) {
        case kArrowId: return &g_arrow;
        case kWaitId: return &g_wait;
        case kHandId: return &g_hand;
        default: return nullptr;
    }
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR previous = g_current;
    if (cursor != nullptr && !IsOurCursor(cursor)) {
        return previous;
    }
    g_current = cursor;
    PlatApplyCursor();
    return previous;
}

HICON LoadIcon(HINSTANCE, LPCSTR) {
    // Icons are never drawn (SDL windows keep the desktop's icon).
    static char iconToken;
    return reinterpret_cast<HICON>(&iconToken);
}

HGDIOBJ GetStockObject(int object) {
    static char whiteBrush;
    static char blackBrush;
    switch (object) {
        case WHITE_BRUSH: return &whiteBrush;
        case BLACK_BRUSH: return &blackBrush;
        default: return nullptr;
    }
}
