// The framework's message loop, frame step, window procedure and error boxes.
#include <cstdio>
#include <cstring>

#include "app/framework.h"
#include "app/game_app.h"
#include "core/lot_records.h"
#include "core/mouse.h"
#include "core/timer.h"
#include "lot/camera.h"
#include "lot/lot_mode.h"
#include "lot/picking.h"
#include "media/render_states.h"
#include "media/sound.h"
#include "media/vertex_animation.h"
#include "ui/loading_screen.h"
#include "ui/modes.h"

// Pumps messages, draws a frame whenever the queue is empty, and handles the window's messages and
// error boxes. StepFrame checks the device, advances by the elapsed time, draws and presents. A
// frame needs both active, which drops to 0 when the window is minimised, and ready, which is 0
// during suspensions and device changes. A failed frame or a fatal box sends WM_CLOSE, whose
// handler frees everything and posts the WM_QUIT that ends the loop. SendMessage runs that handler
// before it returns, so code after such a call finds window, device and direct3d null.
MessageLoopSteps g_loopSteps = {FINISH_LOADING, POLL_SOUND_EVENTS, UPDATE_EDGE_SCROLL, HANDLE_CAMERA_KEYS};

namespace {

constexpr int32_t kErrorTextSize = 512;

// Returns string literals, so nothing is freed; an unknown code gets the generic text, and the
// result is never null.
const char* ErrorText(HRESULT code) {
    switch (code) {
        case APPERR_NO_DIRECT3D:
            return "Could not initialize Direct3D. You may\nwant to check that you have DirectX 8 or\n"
                   "higher correctly installed on your\nsystem.";
        case APPERR_NO_COMPATIBLE_DEVICES:
            return "Could not find any compatible Direct3D\ndevices.";
        case APPERR_NO_WINDOWABLE_DEVICES:
            return "This sample cannot run in a desktop\nwindow with the current display settings.\n"
                   "Please change your desktop settings to a\n16- or 32-bit display mode and re-run the\n"
                   "game.";
        case APPERR_NO_HARDWARE_DEVICE:
            return "No hardware-accelerated Direct3D devices\nwere found.";
        case APPERR_HAL_NOT_COMPATIBLE:
            return "This game requires functionality that is\nnot available on your Direct3D hardware\n"
                   "accelerator. Try using a different display\nmode.";
        case APPERR_NO_WINDOWED_HAL:
            return "Your Direct3D hardware accelerator cannot\nrender into a window.\n";
        case APPERR_NO_DESKTOP_HAL:
            return "Your Direct3D hardware accelerator cannot\nrender into a window with the current\n"
                   "desktop display settings.\n";
        case APPERR_NO_HAL_THIS_MODE:
            return "This game requires functionality that is\nnot available on your Direct3D hardware\n"
                   "accelerator with the current desktop display\nsettings.";
        case APPERR_NON_ZERO_REF_COUNT:
            return "A D3D object has a non-zero reference\ncount (meaning things were not properly\n"
                   "cleaned up).";
        case APPERR_MEDIA_NOT_FOUND:
            return "Could not load required media.";
        case APPERR_RESIZE_FAILED:
            return "Could not reset the Direct3D device.";
        case E_OUTOFMEMORY:
            return "Not enough memory.";
        case D3DERR_OUTOFVIDEOMEMORY:
            return "Not enough video memory.";
        default:
            return "Generic application error. Enable\ndebug output for detailed information.";
    }
}

}  // namespace

// Returns the code unchanged so that callers can report and return in one statement. The fatal
// kind also closes the window.
HRESULT CAppFramework::ShowError(HRESULT code, int32_t kind) {
    char text[kErrorTextSize];
    std::snprintf(text, sizeof(text), "%s", ErrorText(code));
    if (kind == ERROR_BOX_FATAL) {
        // strncat counts without the terminator, hence the 1 taken off: a text of 100 characters
        // leaves room for 512 - 100 - 1 = 411 more.
        std::strncat(text, "\n\nThis game will now exit.", sizeof(text) - std::strlen(text) - 1);
    } else if (kind == ERROR_BOX_REFERENCE) {
        std::strncat(text,
                     "\n\nSwitching to the reference rasterizer,\na software device that implements the "
                     "entire\nDirect3D feature set, but runs very slowly.",
                     sizeof(text) - std::strlen(text) - 1);
    }
    // The box has no owner, so it also works before the window exists.
    MessageBox(nullptr, text, title, MB_OK | (kind == ERROR_BOX_FATAL ? MB_ICONERROR : MB_ICONWARNING));
    // window is null before creation and once the close handler has begun to destroy it, so a late
    // error closes nothing twice.
    if (kind == ERROR_BOX_FATAL && window != nullptr) {
        SendMessage(window, WM_CLOSE, 0, 0);
    }
    return code;
}

// Needs an open device and its caps, so Startup must have succeeded before the loop is entered.
HRESULT CAppFramework::EnterFirstMode() {
    SET_BLEND_MODE(device, &caps, BLEND_OFF);
    if (CGameApp* game = dynamic_cast<CGameApp*>(this)) {
        game->MakeCursorSprites();
    }
    SWITCH_MODE(MODE_INTRO);
    return 0;
}

INT CAppFramework::MessageLoop() {
    EnterFirstMode();
    HACCEL accelerators = LoadAccelerators(instance, MAKEINTRESOURCE(ACCELERATOR_TABLE_ID));
    MSG msg = {};
    // Looks without removing: a waiting message is fetched again in the loop, but a WM_QUIT
    // already posted keeps the loop from starting.
    PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);
    while (msg.message != WM_QUIT) {
        // Once the close handler has run the pools are gone: the loop only
        // waits for its WM_QUIT.
        if (window != nullptr) {
            g_loopSteps.finishLoading();
            g_loopSteps.pollSoundEvents();
            if (g_lotViewActive) {
                g_loopSteps.updateEdgeScroll();
            }
            g_loopSteps.handleCameraKeys();
        }
        // Waiting while inactive: nothing is drawn then.
        const bool taken = active ? PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE) != 0
                                  : GetMessage(&msg, nullptr, 0, 0) > 0;
        // GetMessage gives 0 for WM_QUIT and -1 for an error, so neither counts as taken.
        // PeekMessage delivers WM_QUIT like any other message, hence the test below. In both cases
        // msg holds it and the loop ends.
        if (taken) {
            if (msg.message != WM_QUIT && !TranslateAccelerator(window, accelerators, &msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        } else if (active && ready) {
            // Reached only when no message is waiting, so input goes ahead of drawing.
            if (FAILED(StepFrame())) {
                SendMessage(window, WM_CLOSE, 0, 0);
            }
        }
    }
    return static_cast<INT>(msg.wParam);
}

HRESULT CAppFramework::StepFrame() {
    // Success, not failure: a negative result would make the loop close the window.
    if (device == nullptr) {
        return 0;
    }
    HRESULT hr = device->TestCooperativeLevel();
    if (FAILED(hr)) {
        if (hr == D3DERR_DEVICELOST) {
            // A lost device cannot be reset yet. The frame is dropped and the next one asks again.
            return 0;
        }
        if (hr != D3DERR_DEVICENOTRESET) {
            return hr;
        }
        if (windowed) {
            AdapterInfo& adapter = CurrentAdapter();
            // The desktop format may have changed while the device was lost, say from 32 to 16
            // bits, and a windowed back buffer has to follow it.
            direct3d->GetAdapterDisplayMode(currentAdapter, &adapter.desktopMode);
            presentParams.BackBufferFormat = adapter.desktopMode.Format;
        }
        hr = ResetDevice();
        if (FAILED(hr)) {
            // A refused reset leaves the device waiting for another one, and
            // a device lost again before the reset took comes back to that:
            // a later frame tries again once the device asks for it.
            const HRESULT level = device->TestCooperativeLevel();
            if (level == D3DERR_DEVICENOTRESET || level == D3DERR_DEVICELOST) {
                return 0;
            }
        }
        // After a successful reset this frame is not drawn either; the next pass finds the device
        // ready.
        return hr;
    }

    const float elapsed = CONTROL_TIMER(TIMER_ELAPSED);
    // A zero step has nothing to advance. While frameMoving is 0 the test does not apply, so the
    // standing picture is still drawn.
    if (elapsed == 0.0f && frameMoving) {
        return 0;
    }
    if (frameMoving || singleStep) {
        elapsedTime = elapsed;
        hr = AdvanceFrame();
        if (FAILED(hr)) {
            return hr;
        }
        // Cleared only after a successful advance, so one request gives one step.
        singleStep = 0;
    }
    hr = DrawFrame();
    if (FAILED(hr)) {
        return hr;
    }

    const float now = CONTROL_TIMER(TIMER_ABSOLUTE);
    ++g_fpsFrames;
    if (now - g_fpsLastTime > 1.0f) {
        // Divides by the time really passed, not by one second: 90 frames in 1.5 seconds give 60.
        fps = static_cast<float>(g_fpsFrames) / (now - g_fpsLastTime);
        g_fpsLastTime = now;
        g_fpsFrames = 0;
        CGameApp* game = dynamic_cast<CGameApp*>(this);
        if (g_devMode && game != nullptr) {
            // Rewritten only with a new rate and in developer mode; snprintf cuts the line at the
            // buffer size. The floats are cast because variadic arguments are passed as double.
            std::snprintf(frameStats, sizeof(frameStats),
                          "%.02f fps %d %d am %.02f, Objects:%d Polys:%d %f, %d s%d e%d cam %f",
                          static_cast<double>(fps), g_mouseX, g_mouseY,
                          static_cast<double>(g_frameFactor), game->objectsDrawn, game->polysDrawn,
                          static_cast<double>(g_cameraEye.y), g_visibleStripCount,
                          g_stripExtendStart, g_stripExtendEnd, static_cast<double>(g_cameraTilt));
        }
    }
    // The result is not needed: a device lost here is noticed by TestCooperativeLevel at the next
    // frame.
    device->Present(nullptr, nullptr, nullptr, nullptr);
    return 0;
}

// Two suspends raise the count to 2; the first resume leaves 1 with ready still 0, the second
// reaches 0 and sets ready. The clock stops only on the step from 0 to 1 and starts only on the
// return to 0. With frameMoving at 0 it is left alone, since the pause has already stopped it.
void CAppFramework::SuspendFrames(bool suspend) {
    if (suspend) {
        ++g_suspendCount;
    } else if (g_suspendCount > 0) {
        --g_suspendCount;
    } else {
        // A resume without its suspend: nothing was stopped, so nothing restarts.
        ready = 1;
        return;
    }
    ready = g_suspendCount == 0 ? 1 : 0;
    if (frameMoving && suspend && g_suspendCount == 1) {
        CONTROL_TIMER(TIMER_STOP);
    }
    if (frameMoving && g_suspendCount == 0) {
        CONTROL_TIMER(TIMER_START);
    }
}

// A case that breaks still gets the default handling at the end; one that returns keeps the
// message from it.
LRESULT CAppFramework::HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            active = (wParam == SIZE_MINIMIZED || wParam == SIZE_MAXHIDE) ? 0 : 1;
            break;
        case WM_PAINT:
            if (device != nullptr && !ready && windowed) {
                // While frames run the loop repaints anyway, so this serves only a window whose
                // frames are held. The break matters: DefWindowProc validates the area, without
                // which WM_PAINT would keep coming.
                device->Present(nullptr, nullptr, nullptr, nullptr);
            }
            break;
        case WM_CLOSE: {
            g_modeReady = 0;
            if (CGameApp* game = dynamic_cast<CGameApp*>(this)) {
                // The game's resources and the animations go while the device still exists;
                // TearDownDirect3D then releases it.
                game->FreeResources();
            }
            FREE_ANIMATIONS();
            TearDownDirect3D();
            HWND closing = window;
            // Cleared before DestroyWindow, which sends further messages, so that handlers and the
            // loop see the window as gone.
            window = nullptr;
            if (focusWindow == closing) {
                focusWindow = nullptr;
            }
            if (HMENU menu = GetMenu(closing)) {
                DestroyMenu(menu);
            }
            DestroyWindow(closing);
            // No case handles WM_DESTROY, so the quit message is posted here. The return skips
            // DefWindowProc, which would destroy the window again.
            PostQuitMessage(0);
            return 0;
        }
        case WM_SETCURSOR:
            // The game draws its own cursor in full screen.
            if (active && ready && !windowed) {
                SetCursor(nullptr);
                // TRUE ends the handling; DefWindowProc would bring back the arrow of the window
                // class.
                return TRUE;
            }
            break;
        case WM_GETMINMAXINFO: {
            MINMAXINFO* info = reinterpret_cast<MINMAXINFO*>(lParam);
            if (info != nullptr) {
                // Limits the whole window, frame included, which keeps the client area and the
                // back buffer sized from it from shrinking to nothing.
                info->ptMinTrackSize.x = 100;
                info->ptMinTrackSize.y = 100;
            }
            break;
        }
        case WM_COMMAND:
            // The low word is the command; the high word only tells a key from a menu, so both
            // sources share these cases.
            switch (LOWORD(wParam)) {
                case IDM_CHANGE_DEVICE:
                    if (active && ready) {
                        // Raised before the dialog opens and lowered only on success or cancel.
                        SuspendFrames(true);
                        // A failure was fatal: frames stay suspended.
                        if (FAILED(ChooseDeviceByDialog())) {
                            return 0;
                        }
                        SuspendFrames(false);
                    }
                    return 0;
                case IDM_TOGGLE_FULLSCREEN:
                    // The tests come first, so a toggle that arrives while frames are suspended or
                    // the window is minimised never starts a switch.
                    if (active && ready && FAILED(SwitchScreenMode())) {
                        ShowError(APPERR_RESIZE_FAILED, ERROR_BOX_FATAL);
                    }
                    return 0;
                case IDM_TOGGLE_START:
                    frameMoving = frameMoving ? 0 : 1;
                    CONTROL_TIMER(frameMoving ? TIMER_START : TIMER_STOP);
                    return 0;
                case IDM_SINGLE_STEP:
                    // Reads frameMoving before the next line clears it: the first step stops a
                    // running clock, later ones advance the stopped clock.
                    CONTROL_TIMER(frameMoving ? TIMER_STOP : TIMER_ADVANCE);
                    frameMoving = 0;
                    singleStep = 1;
                    return 0;
                case IDM_EXIT:
                    g_modeReady = 0;
                    SendMessage(window, WM_CLOSE, 0, 0);
                    return 0;
                default:
                    break;
            }
            break;
        case WM_SYSCOMMAND:
            switch (wParam) {
                case SC_MOVE:
                case SC_SIZE:
                case SC_MAXIMIZE:
                case SC_KEYMENU:
                case SC_MONITORPOWER:
                    if (!windowed) {
                        // Returning without DefWindowProc suppresses these commands in full
                        // screen; in a window they act as usual.
                        return 1;
                    }
                    break;
                default:
                    break;
            }
            break;
        case WM_NCHITTEST:
            if (!windowed) {
                // The whole surface counts as client area, so no click can catch a border or
                // caption.
                return HTCLIENT;
            }
            break;
        case WM_MOUSEMOVE:
            if (active && ready && device != nullptr) {
                if (CGameApp* game = dynamic_cast<CGameApp*>(this)) {
                    game->TrackMouse();
                }
            }
            break;
        case WM_ENTERMENULOOP:
            // A menu runs its own message loop, which draws no frames. Stopping the clock keeps
            // that time out of the next step.
            SuspendFrames(true);
            break;
        case WM_EXITMENULOOP:
            SuspendFrames(false);
            break;
        case WM_POWERBROADCAST:
            if (wParam == 0 || wParam == 7) {
                return TRUE;
            }
            break;
        case WM_ENTERSIZEMOVE:
            if (frameMoving) {
                // Dragging also runs its own loop, but only the clock is held here; ready and the
                // suspend count stay as they are.
                CONTROL_TIMER(TIMER_STOP);
            }
            break;
        case WM_EXITSIZEMOVE:
            if (frameMoving) {
                CONTROL_TIMER(TIMER_START);
            }
            if (active && windowed) {
                const RECT oldClient = clientRect;
                GetWindowRect(window, &windowRect);
                GetClientRect(window, &clientRect);
                // Sizes are compared, not positions: a mere move updates windowRect and needs no
                // reset, while a change from 800x600 to 640x480 resets the device with the new
                // size.
                if (oldClient.right - oldClient.left != clientRect.right - clientRect.left ||
                    oldClient.bottom - oldClient.top != clientRect.bottom - clientRect.top) {
                    ready = 0;
                    presentParams.BackBufferWidth = static_cast<UINT>(clientRect.right - clientRect.left);
                    presentParams.BackBufferHeight = static_cast<UINT>(clientRect.bottom - clientRect.top);
                    if (FAILED(ResetDevice())) {
                        ShowError(APPERR_RESIZE_FAILED, ERROR_BOX_FATAL);
                        // The fatal box has already destroyed the window, so the message is not
                        // passed on.
                        return 0;
                    }
                    ready = 1;
                }
            }
            break;
        default:
            break;
    }
    // Uses the handle passed in, because the member is null during creation and after closing.
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT MAIN_WINDOW_PROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages outside the lifetime of the application object get the default handling.
    if (g_framework == nullptr) {
        return DefWindowProc(window, message, wParam, lParam);
    }
    return g_framework->HandleMessage(window, message, wParam, lParam);
}
