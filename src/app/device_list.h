// The list of usable adapters, device types and 800x600 full-screen modes,
// built once at start by CAppFramework::ListAdaptersAndModes (framework.h)
// and offered by the device dialog.
#pragma once

#include <cstdint>

#include "platform/d3d/d3d8.h"

constexpr uint32_t ADAPTER_CAPACITY = 10;
constexpr uint32_t DEVICE_CAPACITY = 5;
constexpr uint32_t MODE_CAPACITY = 150;
// While one adapter is examined.
constexpr uint32_t DISPLAY_MODE_SCAN_CAPACITY = 100;
constexpr uint32_t FORMAT_SCAN_CAPACITY = 20;

// The only display size the game offers.
constexpr UINT GAME_MODE_WIDTH = 800;
constexpr UINT GAME_MODE_HEIGHT = 600;

// One accepted full-screen mode of a device.
struct ModeInfo {
    uint32_t width;
    uint32_t height;
    D3DFORMAT format;        // display and back buffer
    DWORD behaviourFlags;    // the D3DCREATE_* vertex processing that passed the caps test
    D3DFORMAT depthFormat;   // chosen by CAppFramework::PickDepthFormat for this format
};

// One usable device type of an adapter.
struct DeviceInfo {
    D3DDEVTYPE deviceType;  // HAL or REF
    D3DCAPS8 caps;
    const char* name;  // "HAL" or "REF"
    int32_t canRenderWindowed;
    uint32_t modeCount;
    ModeInfo modes[MODE_CAPACITY];
    uint32_t currentMode;
    int32_t windowed;  // this device is to run in a window
    D3DMULTISAMPLE_TYPE multiSampleType;
};

struct AdapterInfo {
    D3DADAPTER_IDENTIFIER8 identifier;  // Description names the adapter in the dialog
    D3DDISPLAYMODE desktopMode;         // its Format is the back-buffer format in a window
    uint32_t deviceCount;
    DeviceInfo devices[DEVICE_CAPACITY];
    uint32_t currentDevice;
};

// Sort order of the display modes: the greater format code first, then the
// smaller width, then the smaller height; negative when a comes first, 0 when
// equal, positive otherwise.
int32_t COMPARE_DISPLAY_MODES(const D3DDISPLAYMODE* a, const D3DDISPLAYMODE* b);
