// The application object's input: the window procedure's routing of keys and
// the mouse to the current screen, the mouse position, the cursor sprites and
// the hit test of the screen sprites.
#include "app/game_app.h"
#include "core/files.h"
#include "core/mouse.h"
#include "lot/lot_characters.h"
#include "lot/lot_mode.h"
#include "ui/building_map.h"
#include "ui/confirm_dialog.h"
#include "ui/hints.h"
#include "ui/modes.h"
#include "ui/text_entry.h"
#include "ui/top_bar.h"

namespace {

constexpr uint32_t kKeyE = 0x45;
constexpr int32_t kCursorSize = 32;

// F8 toggles the map over the lot view only, or closes the map itself. Over
// another screen the map would keep that screen's handlers in place of the
// lot's, and under the confirm dialog it would take the dialog's place: the
// running game would have no way back in either case.
bool BuildingMapKeyAllowed() {
    if (g_messageHandler == HANDLE_CONFIRM_INPUT) {
        return false;
    }
    return g_screenOpen == 0 || g_screen == SCREEN_BUILDING_MAP;
}

}  // namespace

GameKeyAction GAME_KEY_ACTION(UINT message, WPARAM key) {
    const bool released = message == WM_KEYUP;
    switch (key) {
        case kKeyE:
            // The only key acting on its press as well.
            return (g_debugMode && g_mode == MODE_MAIN_MENU) ? GAME_KEY_ENTER_EDITOR : GAME_KEY_NONE;
        case VK_F2:
        case VK_F3:
        case VK_F4:
            return (released && g_debugMode) ? GAME_KEY_LOT_DEBUG : GAME_KEY_NONE;
        case VK_F6:
            return (released && !g_buildingMapOpen) ? GAME_KEY_LOT_MAP : GAME_KEY_NONE;
        case VK_F7:
            return (released && !g_buildingMapOpen) ? GAME_KEY_HINTS : GAME_KEY_NONE;
        case VK_F8:
            return (released && g_gameVariant == 0 && BuildingMapKeyAllowed())
                       ? GAME_KEY_BUILDING_MAP
                       : GAME_KEY_NONE;
        default:
            return GAME_KEY_NONE;
    }
}

LRESULT CGameApp::HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE && !windowed) {
                g_redrawSpritesPending = 1;
            }
            return CAppFramework::HandleMessage(hwnd, message, wParam, lParam);
        case WM_KEYDOWN:
        case WM_KEYUP: {
            g_inputKey = static_cast<uint32_t>(wParam);
            g_inputMessage = message;
            if (g_textEntryActive) {
                TEXT_ENTRY_KEY();
            }
            switch (GAME_KEY_ACTION(message, wParam)) {
                case GAME_KEY_ENTER_EDITOR:
                    SWITCH_MODE(MODE_EDITOR);
                    break;
                case GAME_KEY_LOT_DEBUG:
                    HANDLE_LOT_DEBUG_KEY(static_cast<uint32_t>(wParam));
                    break;
                case GAME_KEY_LOT_MAP:
                    TOGGLE_LOT_MAP();
                    break;
                case GAME_KEY_HINTS:
                    TOGGLE_HINTS();
                    break;
                case GAME_KEY_BUILDING_MAP:
                    TOGGLE_BUILDING_MAP();
                    break;
                case GAME_KEY_NONE:
                    break;
            }
            break;
        }
        case WM_LBUTTONDOWN:
            g_leftButton = 1;
            break;
        case WM_LBUTTONUP:
            g_leftButton = 0;
            break;
        case WM_RBUTTONDOWN:
            g_rightButton = 1;
            break;
        case WM_RBUTTONUP:
            g_rightButton = 0;
            break;
        case WM_MOUSEMOVE:
            break;
        default:
            return CAppFramework::HandleMessage(hwnd, message, wParam, lParam);
    }
    // Keys and the mouse reach the current screen.
    g_inputKey = static_cast<uint32_t>(wParam);
    g_inputMessage = message;
    TrackMouse();
    if (g_messageHandler != nullptr) {
        g_messageHandler(static_cast<int32_t>(message));
    }
    return CAppFramework::HandleMessage(hwnd, message, wParam, lParam);
}

int32_t CGameApp::HitTestSprites() {
    // Lower slots win where sprites overlap, although higher ones are drawn on top.
    for (int32_t slot = 0; slot < SPRITE_COUNT; ++slot) {
        const CSpriteObject* sprite = sprites[slot];
        if (sprite == nullptr || sprite->device == nullptr || !sprite->clickable) {
            continue;
        }
        const SpriteHitRect& rect = sprite->hitRect;
        if (POINT_IN_RECT(rect.left, rect.top, rect.right, rect.bottom)) {
            return slot;
        }
    }
    return SPRITE_NONE;
}

void CGameApp::MakeCursorSprites() {
    const SpriteRect source = {0, kCursorSize, kCursorSize, 0};
    cursorSprites[CURSOR_ARROW]->LoadImage(device, &caps, "interface\\cursor.tga", 0, source,
                                           kCursorSize, kCursorSize, 0, 1);
    cursorSprites[CURSOR_POINT]->LoadImage(device, &caps, "interface\\cursor2.tga", 0, source,
                                           kCursorSize, kCursorSize, 0, 0);
    g_hasLotPicture = static_cast<uint8_t>(FILE_EXISTS("lot.jpg"));
}

void CGameApp::TrackMouse() {
    POINT point = {};
    GetCursorPos(&point);
    if (windowed) {
        ScreenToClient(window, &point);
    }
    g_mouseX = point.x;
    g_mouseY = point.y;
    if (!windowed && cursorSprites[currentCursor] != nullptr) {
        cursorSprites[currentCursor]->PlaceAt(static_cast<float>(point.x), static_cast<float>(point.y));
    }
}

CSpriteObject* CGameApp::SelectCursor(int32_t index) {
    if (index != CURSOR_ARROW && index != CURSOR_POINT) {
        return cursorSprites[currentCursor];
    }
    if (cursorSprites[currentCursor] != nullptr) {
        cursorSprites[currentCursor]->shown = 0;
    }
    currentCursor = index;
    if (cursorSprites[currentCursor] != nullptr) {
        cursorSprites[currentCursor]->shown = 1;
    }
    return cursorSprites[currentCursor];
}

int32_t IS_KEY_DOWN(uint32_t virtualKey) {
    return (GetAsyncKeyState(static_cast<int>(virtualKey & 0xFF)) & 0x8000) != 0 ? 1 : 0;
}
