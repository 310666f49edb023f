// The framework's device lifecycle: start-up, creation, reset, the switch
// between window and full screen, the fall-back to a windowed device, the
// device dialog and the tear-down.
#include "app/framework.h"

#include <cstring>

#include "app/device_dialog.h"
#include "app/game_app.h"
#include "app/window_helpers.h"
#include "core/files.h"
#include "core/timer.h"
#include "ui/options_file.h"

// Takes the device through its life: Startup lists the adapters, makes the window and calls
// OpenDevice, which fills presentParams from the current adapter, device and mode and builds the
// resources in two stages, Load and Acquire. ResetDevice repeats only the second stage around a
// Reset, while RecreateDevice takes both stages down and opens a new device. The member windowed
// and the windowed field of the current device entry must agree, because OpenDevice reads the
// entry and ApplyWindowStyle the member. SwitchScreenMode and FallBackToWindowed clear ready first
// and set it again only on success, so the loop draws no frame on a half-changed device.
CAppFramework* g_framework = nullptr;
int32_t g_suspendCount = 0;
// Frames drawn since g_fpsLastTime; StepFrame resets both when it works out a new rate.
int32_t g_fpsFrames = 0;
float g_fpsLastTime = 0.0f;

namespace {

constexpr char kWindowClass[] = "D3D Window";

LONG RectWidth(const RECT& rect) { return rect.right - rect.left; }
LONG RectHeight(const RECT& rect) { return rect.bottom - rect.top; }

}  // namespace

CAppFramework::CAppFramework()
    : adapters{},
      adapterCount(0),
      currentAdapter(0),
      windowed(0),
      active(0),
      ready(0),
      frameMoving(1),
      singleStep(0),
      presentParams{},
      window(nullptr),
      focusWindow(nullptr),
      direct3d(nullptr),
      device(nullptr),
      caps{},
      backBufferDesc{},
      windowStyle(0),
      windowRect{},
      clientRect{},
      elapsedTime(0.0f),
      fps(0.0f),
      frameStats{},
      title("D3D8 Application"),
      useDepthBuffer(0),
      minDepthBits(16),
      minStencilBits(0),
      width(GAME_MODE_WIDTH),
      height(GAME_MODE_HEIGHT),
      instance(nullptr) {
    // Must be set before Startup makes the window: CreateWindowEx sends messages to
    // MAIN_WINDOW_PROC before it returns, while the member window is still null.
    g_framework = this;
}

CAppFramework::~CAppFramework() {
    // A later object may have taken the pointer over; its messages must go on reaching it.
    if (g_framework == this) {
        g_framework = nullptr;
    }
}

// Reads the member windowed, so callers set that first. windowStyle holds the style for the window
// form only and survives a stay in full screen.
HRESULT CAppFramework::ApplyWindowStyle() {
    SetWindowLong(window, GWL_STYLE,
                  static_cast<LONG>(windowed ? windowStyle : FULLSCREEN_WINDOW_STYLE));
    return 0;
}

// These defaults do nothing and succeed, so a derived class overrides just the stages it needs.
HRESULT CAppFramework::CheckDeviceCaps(const D3DCAPS8*, DWORD, D3DFORMAT) { return 0; }
HRESULT CAppFramework::PrepareScene() { return 0; }
HRESULT CAppFramework::LoadDeviceResources() { return 0; }
HRESULT CAppFramework::AcquireDeviceResources() { return 0; }
HRESULT CAppFramework::AdvanceFrame() { return 0; }
HRESULT CAppFramework::DrawFrame() { return 0; }
HRESULT CAppFramework::ReleaseDeviceResources() { return 0; }
HRESULT CAppFramework::UnloadDeviceResources() { return 0; }
HRESULT CAppFramework::Shutdown() { return 0; }

AdapterInfo& CAppFramework::CurrentAdapter() { return adapters[currentAdapter]; }

// Each adapter remembers its own device and each device its own mode, so a change of
// currentAdapter alone also changes what this and CurrentMode return.
DeviceInfo& CAppFramework::CurrentDevice() {
    AdapterInfo& adapter = CurrentAdapter();
    return adapter.devices[adapter.currentDevice];
}

ModeInfo& CAppFramework::CurrentMode() {
    DeviceInfo& info = CurrentDevice();
    return info.modes[info.currentMode];
}

HRESULT CAppFramework::Startup(HINSTANCE programInstance) {
    direct3d = Direct3DCreate8(FRAMEWORK_SDK_VERSION);
    if (direct3d == nullptr) {
        return ShowError(APPERR_NO_DIRECT3D, ERROR_BOX_FATAL);
    }
    HRESULT hr = ListAdaptersAndModes();
    // While window is null, ShowError sends no WM_CLOSE, so the close handler cannot release
    // direct3d and it is done here.
    if (FAILED(hr)) {
        direct3d->Release();
        direct3d = nullptr;
        return ShowError(hr, ERROR_BOX_FATAL);
    }

    if (window == nullptr) {
        WNDCLASS windowClass = {};
        windowClass.lpfnWndProc = MAIN_WINDOW_PROC;
        windowClass.hInstance = programInstance;
        windowClass.hIcon = LoadIcon(programInstance, MAKEINTRESOURCE(PROGRAM_ICON_ID));
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        windowClass.lpszClassName = kWindowClass;
        RegisterClass(&windowClass);

        windowStyle = GAME_WINDOW_STYLE;
        // The rectangle starts as the wanted client area and grows by the frame. With 3 pixels of
        // border on each side, left becomes -3 and right 803, so a width of 806 is passed and the
        // client area stays 800 wide.
        RECT rect = {0, 0, static_cast<LONG>(width), static_cast<LONG>(height)};
        AdjustWindowRectEx(&rect, windowStyle, FALSE, 0);
        window = CreateWindowEx(0, kWindowClass, title, windowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                RectWidth(rect), RectHeight(rect), nullptr, nullptr,
                                programInstance, nullptr);
        CENTRE_WINDOW(window, GetDesktopWindow());
        instance = programInstance;
    }
    if (focusWindow == nullptr) {
        focusWindow = window;
    }
    // Style and rectangles are noted while the window has its windowed form. clientRect gives the
    // windowed back-buffer size, and windowRect is where the window is put back after full screen.
    windowStyle = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    GetWindowRect(window, &windowRect);
    GetClientRect(window, &clientRect);
    CENTRE_CURSOR(window);

    // The device does not exist yet here, so PrepareScene can only do work that needs none; the
    // rest waits for LoadDeviceResources inside OpenDevice.
    hr = PrepareScene();
    if (SUCCEEDED(hr)) {
        hr = OpenDevice();
    }
    if (FAILED(hr)) {
        // Released and cleared before the fatal box, because that box sends WM_CLOSE and
        // TearDownDirect3D releases a direct3d that is not null.
        if (direct3d != nullptr) {
            direct3d->Release();
            direct3d = nullptr;
        }
        return ShowError(hr, ERROR_BOX_FATAL);
    }

    // A failed switch at start leaves the game in the window.
    if (!FILE_EXISTS("dat\\window.dat")) {
        // Only the presence of the file counts. Without it, the form in which the device was just
        // opened is toggled once.
        SwitchScreenMode();
    }
    g_debugMode = static_cast<uint8_t>(FILE_EXISTS("dat\\debug.dat"));
    g_devMode = static_cast<uint8_t>(FILE_EXISTS("dat\\dev.dat"));
    CONTROL_TIMER(TIMER_START);
    if (CGameApp* game = dynamic_cast<CGameApp*>(this)) {
        // Needs the caps that OpenDevice read from the new device: one blend stage gives 0, two or
        // more give 1.
        game->multiTexture = caps.MaxTextureBlendStages > 1 ? 1 : 0;
    }
    // Needed for the case where window.dat exists and SwitchScreenMode, which also sets ready, was
    // skipped.
    ready = 1;
    INIT_OPTIONS();
    return 0;
}

// Opens the current choice and sets active, but leaves ready to the caller. A HAL failure, be it
// of the device or of its resources, selects the reference device and calls this method again;
// that second call cannot recurse, since its device type is no longer HAL.
HRESULT CAppFramework::OpenDevice() {
    AdapterInfo& adapter = CurrentAdapter();
    DeviceInfo& info = CurrentDevice();
    ModeInfo& mode = CurrentMode();

    ApplyWindowStyle();

    // Cleared as a whole so that the FullScreen fields are 0 for a window, as Direct3D 8 demands.
    // The structure is a member because ResetDevice passes it to the device again.
    presentParams = {};
    presentParams.Windowed = info.windowed;
    presentParams.BackBufferCount = 2;
    presentParams.MultiSampleType = info.multiSampleType;
    presentParams.SwapEffect = D3DSWAPEFFECT_DISCARD;
    presentParams.EnableAutoDepthStencil = useDepthBuffer;
    // Ignored by Direct3D while useDepthBuffer is 0.
    presentParams.AutoDepthStencilFormat = mode.depthFormat;
    presentParams.hDeviceWindow = window;
    if (info.windowed) {
        presentParams.BackBufferWidth = static_cast<UINT>(RectWidth(clientRect));
        presentParams.BackBufferHeight = static_cast<UINT>(RectHeight(clientRect));
        presentParams.BackBufferFormat = adapter.desktopMode.Format;
    } else {
        presentParams.BackBufferWidth = mode.width;
        presentParams.BackBufferHeight = mode.height;
        presentParams.BackBufferFormat = mode.format;
        presentParams.BackBufferCount = 1;
        presentParams.SwapEffect = D3DSWAPEFFECT_FLIP;
        presentParams.FullScreen_RefreshRateInHz = 0;
        // Present waits for the vertical retrace, which caps the frame rate at the refresh rate;
        // the 0 above leaves that rate to the default.
        presentParams.FullScreen_PresentationInterval = D3DPRESENT_INTERVAL_ONE;
    }

    HRESULT hr = direct3d->CreateDevice(currentAdapter, info.deviceType, focusWindow,
                                        mode.behaviourFlags | D3DCREATE_MULTITHREADED,
                                        &presentParams, &device);
    if (SUCCEEDED(hr)) {
        if (info.windowed) {
            // Full screen leaves the window resized and possibly topmost, so position, size and
            // order are all put back.
            SetWindowPos(window, HWND_NOTOPMOST, windowRect.left, windowRect.top,
                         RectWidth(windowRect), RectHeight(windowRect), SWP_SHOWWINDOW);
        }
        device->GetDeviceCaps(&caps);
        IDirect3DSurface8* backBuffer = nullptr;
        if (SUCCEEDED(device->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &backBuffer))) {
            backBuffer->GetDesc(&backBufferDesc);
            // GetBackBuffer adds a reference. Kept, it would make a later Reset fail and the count
            // in RecreateDevice non-zero.
            backBuffer->Release();
        }
        hr = LoadDeviceResources();
        if (SUCCEEDED(hr)) {
            hr = AcquireDeviceResources();
            if (SUCCEEDED(hr)) {
                active = 1;
                return 0;
            }
        }
        // Both stages are undone even when the first one failed, so the overrides must accept
        // resources that were never made.
        ReleaseDeviceResources();
        UnloadDeviceResources();
        device->Release();
        device = nullptr;
    } else {
        device = nullptr;
    }

    // A hardware device that fails gives way to the reference rasterizer.
    if (info.deviceType != D3DDEVTYPE_HAL) {
        return hr;
    }
    ShowError(hr, ERROR_BOX_REFERENCE);
    currentAdapter = 0;
    AdapterInfo& first = adapters[0];
    // Only adapter 0 is searched. windowed is copied from the entry found, so that the style and
    // the parameters of the next attempt agree. With no reference device the failure already in hr
    // is returned.
    for (uint32_t i = 0; i < first.deviceCount; ++i) {
        if (first.devices[i].deviceType == D3DDEVTYPE_REF) {
            first.currentDevice = i;
            windowed = first.devices[i].windowed;
            break;
        }
    }
    if (first.devices[first.currentDevice].deviceType == D3DDEVTYPE_REF) {
        return OpenDevice();
    }
    return hr;
}

// The caller fills presentParams and clears ready beforehand. Reset refuses to run while
// default-pool resources exist, hence the release first; managed ones survive, so Load and Unload
// are not called.
HRESULT CAppFramework::ResetDevice() {
    HRESULT hr = ReleaseDeviceResources();
    if (FAILED(hr)) {
        return hr;
    }
    hr = device->Reset(&presentParams);
    if (FAILED(hr)) {
        return hr;
    }
    IDirect3DSurface8* backBuffer = nullptr;
    if (SUCCEEDED(device->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &backBuffer))) {
        backBuffer->GetDesc(&backBufferDesc);
        backBuffer->Release();
    }
    hr = AcquireDeviceResources();
    if (FAILED(hr)) {
        return hr;
    }
    // With frameMoving at 0, StepFrame still draws but skips AdvanceFrame; singleStep lets that
    // run once and is then cleared.
    if (!frameMoving) {
        // One frame is drawn with the clock standing.
        singleStep = 1;
        CONTROL_TIMER(TIMER_START);
        CONTROL_TIMER(TIMER_STOP);
    }
    return 0;
}

HRESULT CAppFramework::SwitchScreenMode() {
    if (!windowed && !CurrentDevice().canRenderWindowed) {
        return FallBackToWindowed();
    }
    AdapterInfo& adapter = CurrentAdapter();
    DeviceInfo& info = CurrentDevice();
    ModeInfo& mode = CurrentMode();

    // The style change, the reset and SetWindowPos can send messages at once, and their handlers
    // test ready.
    ready = 0;
    windowed = windowed ? 0 : 1;
    // Kept in step with the member, since a later OpenDevice reads the entry.
    info.windowed = windowed;
    ApplyWindowStyle();

    // Only these change; the rest keep the values of the last creation.
    presentParams.Windowed = windowed;
    presentParams.MultiSampleType = info.multiSampleType;
    presentParams.AutoDepthStencilFormat = mode.depthFormat;
    presentParams.hDeviceWindow = window;
    if (windowed) {
        // clientRect is measured only in the windowed form, so returning from full screen brings
        // back the last window size.
        presentParams.BackBufferWidth = static_cast<UINT>(RectWidth(clientRect));
        presentParams.BackBufferHeight = static_cast<UINT>(RectHeight(clientRect));
        presentParams.BackBufferFormat = adapter.desktopMode.Format;
    } else {
        presentParams.BackBufferWidth = mode.width;
        presentParams.BackBufferHeight = mode.height;
        presentParams.BackBufferFormat = mode.format;
    }

    if (FAILED(ResetDevice())) {
        // On the way to a window a fresh device, perhaps another one, may still work. On the way
        // to full screen the caller gets the failure with ready at 0.
        if (windowed) {
            return FallBackToWindowed();
        }
        return E_FAIL;
    }
    if (windowed) {
        SetWindowPos(window, HWND_NOTOPMOST, windowRect.left, windowRect.top, RectWidth(windowRect),
                     RectHeight(windowRect), SWP_SHOWWINDOW);
    }
    ready = 1;
    return 0;
}

// Keeps the current device if it can render in a window, else takes the first one that can, in
// list order. If adapter 0 has a HAL that cannot and a REF that can, the choice becomes adapter 0,
// device 1.
HRESULT CAppFramework::FallBackToWindowed() {
    if (!CurrentDevice().canRenderWindowed) {
        bool found = false;
        for (uint32_t a = 0; a < adapterCount && !found; ++a) {
            for (uint32_t d = 0; d < adapters[a].deviceCount; ++d) {
                if (adapters[a].devices[d].canRenderWindowed) {
                    currentAdapter = a;
                    adapters[a].currentDevice = d;
                    found = true;
                    break;
                }
            }
        }
        if (!found) {
            return E_FAIL;
        }
    }
    // Looked up anew, because the search may have moved the choice.
    CurrentDevice().windowed = 1;
    windowed = 1;
    ready = 0;
    const HRESULT hr = RecreateDevice();
    if (hr != 0) {
        return hr;
    }
    ready = 1;
    return 0;
}

// Opens whatever the list has selected, so callers choose first. Release comes before Unload, the
// reverse of the order in OpenDevice.
HRESULT CAppFramework::RecreateDevice() {
    // Unloading leaves the sprites and the store empty: the game notes what
    // they showed, so that the new device shows the same picture.
    KeepPictureForDeviceChange();
    ReleaseDeviceResources();
    UnloadDeviceResources();
    if (device != nullptr) {
        // The pointer goes whatever is left on it: the tear-down must not
        // release a reference some resource still holds.
        const ULONG left = device->Release();
        device = nullptr;
        // Release returns the references still held. A resource holds one on its device, so a
        // single forgotten texture keeps this above 0.
        if (left > 0) {
            return ShowError(APPERR_NON_ZERO_REF_COUNT, ERROR_BOX_FATAL);
        }
    }
    const HRESULT hr = OpenDevice();
    if (FAILED(hr)) {
        // The box closes the window before it returns, so the caller gets the code with the
        // tear-down already done.
        return ShowError(hr, ERROR_BOX_FATAL);
    }
    RestorePictureAfterDeviceChange();
    return 0;
}

HRESULT CAppFramework::ChooseDeviceByDialog() {
    // The dialog needs the desktop, so full screen is left first; cancelling then keeps the
    // window.
    if (!windowed && FAILED(SwitchScreenMode())) {
        ShowError(APPERR_RESIZE_FAILED, ERROR_BOX_FATAL);
        return E_FAIL;
    }
    if (RUN_DEVICE_DIALOG(this) != IDOK) {
        return 0;
    }
    windowed = CurrentDevice().windowed;
    const HRESULT hr = RecreateDevice();
    if (hr != 0) {
        return hr;
    }
    if (!frameMoving) {
        singleStep = 1;
        CONTROL_TIMER(TIMER_START);
        CONTROL_TIMER(TIMER_STOP);
    }
    return 0;
}

// Both flags go first so that messages arriving during the release start no drawing. Resources go
// before the device and the device before direct3d; the null tests let this run after a partial
// start.
HRESULT CAppFramework::TearDownDirect3D() {
    active = 0;
    ready = 0;
    if (device != nullptr) {
        ReleaseDeviceResources();
        UnloadDeviceResources();
        device->Release();
        device = nullptr;
    }
    // Also when no device is left (a failed re-creation), so nothing stays behind.
    if (direct3d != nullptr) {
        direct3d->Release();
        direct3d = nullptr;
    }
    return Shutdown();
}
