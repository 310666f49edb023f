// The application framework: the base class of the one application object.
// It owns the window, the Direct3D object and device and the device list; it
// creates, resets and re-creates the device, switches between window and full
// screen, runs the message loop and the frame step with its timing and
// statistics, suspends frames while menus and dialogs run, tears everything
// down on close and shows the error boxes. What is game-specific is reached
// through the virtual operations, which CGameApp (game_app.h) overrides.
#pragma once

#include <cstdint>

#include "app/device_list.h"
#include "platform/d3d/d3d8.h"
#include "platform/win/win32.h"

// Error codes of the framework (shown by CAppFramework::ShowError).
constexpr HRESULT APPERR_NO_DIRECT3D = static_cast<HRESULT>(0x82000001u);
constexpr HRESULT APPERR_NO_COMPATIBLE_DEVICES = static_cast<HRESULT>(0x82000003u);
constexpr HRESULT APPERR_NO_WINDOWABLE_DEVICES = static_cast<HRESULT>(0x82000004u);
constexpr HRESULT APPERR_NO_HARDWARE_DEVICE = static_cast<HRESULT>(0x82000005u);
constexpr HRESULT APPERR_HAL_NOT_COMPATIBLE = static_cast<HRESULT>(0x82000006u);
constexpr HRESULT APPERR_NO_WINDOWED_HAL = static_cast<HRESULT>(0x82000007u);
constexpr HRESULT APPERR_NO_DESKTOP_HAL = static_cast<HRESULT>(0x82000008u);
constexpr HRESULT APPERR_NO_HAL_THIS_MODE = static_cast<HRESULT>(0x82000009u);
constexpr HRESULT APPERR_NON_ZERO_REF_COUNT = static_cast<HRESULT>(0x8200000Au);
constexpr HRESULT APPERR_MEDIA_NOT_FOUND = static_cast<HRESULT>(0x8200000Bu);
constexpr HRESULT APPERR_RESIZE_FAILED = static_cast<HRESULT>(0x8200000Cu);

// Kinds of error box.
constexpr int32_t ERROR_BOX_FATAL = 1;      // "This game will now exit.", closes the window
constexpr int32_t ERROR_BOX_REFERENCE = 2;  // going on with the reference rasterizer

// Commands of accelerator table 113 and the two no key sends.
constexpr WORD IDM_CHANGE_DEVICE = 40002;  // Ctrl+F2
constexpr WORD IDM_TOGGLE_FULLSCREEN = 40003;  // Alt+Enter
constexpr WORD IDM_TOGGLE_START = 40004;
constexpr WORD IDM_SINGLE_STEP = 40005;
constexpr WORD IDM_EXIT = 40006;  // Alt+X
constexpr WORD ACCELERATOR_TABLE_ID = 113;
constexpr WORD PROGRAM_ICON_ID = 101;

constexpr DWORD GAME_WINDOW_STYLE = 0x90C20000;        // popup, visible, caption, minimise box
constexpr DWORD FULLSCREEN_WINDOW_STYLE = 0x90080000;  // popup, system menu, visible
constexpr UINT FRAMEWORK_SDK_VERSION = 120;
constexpr int32_t FRAME_STATS_SIZE = 256;

class CAppFramework {
public:
    CAppFramework();
    CAppFramework(const CAppFramework&) = delete;
    CAppFramework& operator=(const CAppFramework&) = delete;

    // ---- Virtual operations, in the order of the table ----
    virtual HRESULT ApplyWindowStyle();
    // 0 or more accepts the device with these behaviour flags; negative refuses.
    virtual HRESULT CheckDeviceCaps(const D3DCAPS8* caps, DWORD behaviour, D3DFORMAT format);
    virtual HRESULT PrepareScene();
    virtual HRESULT LoadDeviceResources();
    virtual HRESULT AcquireDeviceResources();
    virtual HRESULT AdvanceFrame();
    virtual HRESULT DrawFrame();
    virtual HRESULT ReleaseDeviceResources();
    virtual HRESULT UnloadDeviceResources();
    virtual HRESULT Shutdown();
    // Creates Direct3D, the window and the device: 0, or the failure code
    // after its fatal error box.
    virtual HRESULT Startup(HINSTANCE instance);
    // Runs until WM_QUIT; the quit message's wParam.
    virtual INT MessageLoop();
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Nests suspensions of frame drawing; frames run again at count 0.
    virtual void SuspendFrames(bool suspend);
    // Around a device re-creation: note what the old device showed, and show
    // it again on the new one. The framework itself keeps nothing.
    virtual void KeepPictureForDeviceChange() {}
    virtual void RestorePictureAfterDeviceChange() {}
    virtual ~CAppFramework();

    // One whole frame: device check, timer, advance, draw, statistics, present.
    HRESULT StepFrame();
    // Shows the error box of the code; returns the code.
    HRESULT ShowError(HRESULT code, int32_t kind);
    HRESULT OpenDevice();
    HRESULT ResetDevice();
    HRESULT SwitchScreenMode();
    HRESULT FallBackToWindowed();
    HRESULT ChooseDeviceByDialog();
    // Takes everything off the device, releases it and opens the current
    // choice anew: 0, or the code of the fatal box shown.
    HRESULT RecreateDevice();
    HRESULT TearDownDirect3D();
    HRESULT EnterFirstMode();

    // ---- The device list (device_list.cpp) ----
    // Fills `adapters` from `direct3d` and chooses the starting device:
    // 0, APPERR_NO_COMPATIBLE_DEVICES or APPERR_NO_WINDOWABLE_DEVICES.
    HRESULT ListAdaptersAndModes();
    // 1 with *depthFormat set when a depth format fits, else 0.
    int32_t PickDepthFormat(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                            D3DFORMAT* depthFormat);

    // The current adapter, device and mode (no range checks beyond the list's).
    AdapterInfo& CurrentAdapter();
    DeviceInfo& CurrentDevice();
    ModeInfo& CurrentMode();

    // ---- Fields ----
    AdapterInfo adapters[ADAPTER_CAPACITY];
    uint32_t adapterCount;
    uint32_t currentAdapter;
    int32_t windowed;
    int32_t active;
    int32_t ready;
    int32_t frameMoving;
    int32_t singleStep;
    D3DPRESENT_PARAMETERS presentParams;
    HWND window;
    HWND focusWindow;
    IDirect3D8* direct3d;
    IDirect3DDevice8* device;
    D3DCAPS8 caps;
    D3DSURFACE_DESC backBufferDesc;
    DWORD windowStyle;
    RECT windowRect;
    RECT clientRect;
    float elapsedTime;
    float fps;
    char frameStats[FRAME_STATS_SIZE];
    const char* title;
    int32_t useDepthBuffer;
    uint32_t minDepthBits;
    uint32_t minStencilBits;
    uint32_t width;
    uint32_t height;
    HINSTANCE instance;
};

// The one application object, for the window procedure.
extern CAppFramework* g_framework;
extern int32_t g_suspendCount;
extern int32_t g_fpsFrames;
extern float g_fpsLastTime;

// The other subsystems' steps at the top of every pass of the message loop,
// in this order; the edge scroll runs only while the lot view is active.
// Tests put recorders in their place.
struct MessageLoopSteps {
    void (*finishLoading)();
    bool (*pollSoundEvents)();
    void (*updateEdgeScroll)();
    void (*handleCameraKeys)();
};
extern MessageLoopSteps g_loopSteps;

// The window procedure of the class "D3D Window".
LRESULT MAIN_WINDOW_PROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
