// The device list on a fake adapter table: mode order, vertex processing,
// depth formats, the reference-device warnings and the start-up failures.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/framework.h"
#include "app/game_app.h"
#include "app_test_support.h"

namespace {

// One adapter whose answers a test writes down.
class FakeDirect3D : public IDirect3D8 {
public:
    // Lists devices from an adapter that exists only as the fields of this fake, so a test can
    // take away one ability and see how the list reacts. ListAdaptersAndModes asks the fake for
    // modes, formats, depth support and caps, and the tests read the result from the app's adapter
    // table, the returned error or the recorded message box. The hal and ref fields answer for the
    // two device types separately. The reference counts are fixed because the tests own the fake
    // and no count may delete it.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 0; }
    UINT GetAdapterCount() override { return 1; }
    HRESULT GetAdapterIdentifier(UINT, DWORD, D3DADAPTER_IDENTIFIER8* identifier) override {
        *identifier = {};
        std::strcpy(identifier->Description, "Fake Display Device");
        return D3D_OK;
    }
    UINT GetAdapterModeCount(UINT) override { return static_cast<UINT>(modes.size()); }
    // An index past the end makes at() throw instead of reading beyond the list.
    HRESULT EnumAdapterModes(UINT, UINT mode, D3DDISPLAYMODE* displayMode) override {
        *displayMode = modes.at(mode);
        return D3D_OK;
    }
    // The desktop's format decides whether a device can be used in a window, so tests set it apart
    // from the list of modes.
    HRESULT GetAdapterDisplayMode(UINT, D3DDISPLAYMODE* displayMode) override {
        *displayMode = {800, 600, 60, desktop};
        return D3D_OK;
    }
    // Accepts a format only when display and back buffer agree on it; whether a window is asked
    // for plays no part.
    HRESULT CheckDeviceType(UINT, D3DDEVTYPE type, D3DFORMAT display, D3DFORMAT back, BOOL) override {
        const std::vector<D3DFORMAT>& ok = type == D3DDEVTYPE_HAL ? halFormats : refFormats;
        return display == back && std::count(ok.begin(), ok.end(), display) ? D3D_OK : D3DERR_NOTAVAILABLE;
    }
    // Answers for depth buffers alone; a question about another usage is refused.
    HRESULT CheckDeviceFormat(UINT, D3DDEVTYPE type, D3DFORMAT, DWORD usage, D3DRESOURCETYPE,
                              D3DFORMAT check) override {
        const std::vector<D3DFORMAT>& ok = type == D3DDEVTYPE_HAL ? halDepths : refDepths;
        return usage == D3DUSAGE_DEPTHSTENCIL && std::count(ok.begin(), ok.end(), check) ? D3D_OK
                                                                                        : D3DERR_NOTAVAILABLE;
    }
    HRESULT CheckDepthStencilMatch(UINT, D3DDEVTYPE type, D3DFORMAT adapterFormat, D3DFORMAT,
                                   D3DFORMAT) override {
        // Lets the hardware device accept a display format and a depth format separately but
        // refuse the two together. The reference device has no such limit.
        if (type == D3DDEVTYPE_HAL && adapterFormat == halNoDepthOn) {
            return D3DERR_NOTAVAILABLE;
        }
        return D3D_OK;
    }
    HRESULT GetDeviceCaps(UINT, D3DDEVTYPE type, D3DCAPS8* caps) override {
        *caps = {};
        caps->DeviceType = type;
        // The reference device can render in a window whatever halCaps2 says, so there is a device
        // to fall back to when the hardware loses that ability.
        caps->Caps2 = type == D3DDEVTYPE_HAL ? halCaps2 : D3DCAPS2_CANRENDERWINDOWED;
        caps->DevCaps = type == D3DDEVTYPE_HAL ? halDevCaps : 0;
        // Despite its name this version is given for both device types.
        caps->VertexShaderVersion = halShaderVersion;
        return D3D_OK;
    }
    // These tests only list devices, so creating one fails.
    HRESULT CreateDevice(UINT, D3DDEVTYPE, HWND, DWORD, D3DPRESENT_PARAMETERS*, IDirect3DDevice8**) override {
        return D3DERR_NOTAVAILABLE;
    }

    // The 32-bit mode stands first here although the sorted list must begin with the 16-bit one,
    // so the order checked is the list's own work.
    std::vector<D3DDISPLAYMODE> modes = {{800, 600, 60, D3DFMT_X8R8G8B8}, {800, 600, 60, D3DFMT_R5G6B5}};
    D3DFORMAT desktop = D3DFMT_X8R8G8B8;
    std::vector<D3DFORMAT> halFormats = {D3DFMT_X8R8G8B8, D3DFMT_R5G6B5};
    std::vector<D3DFORMAT> refFormats = {D3DFMT_X8R8G8B8, D3DFMT_R5G6B5};
    std::vector<D3DFORMAT> halDepths = {D3DFMT_D16, D3DFMT_D24S8, D3DFMT_D24X8, D3DFMT_D32};
    std::vector<D3DFORMAT> refDepths = {D3DFMT_D16, D3DFMT_D24S8, D3DFMT_D24X8, D3DFMT_D32};
    D3DFORMAT halNoDepthOn = D3DFMT_UNKNOWN;  // no depth format matches on this adapter format
    DWORD halCaps2 = D3DCAPS2_CANRENDERWINDOWED;
    DWORD halDevCaps = D3DDEVCAPS_HWTRANSFORMANDLIGHT | D3DDEVCAPS_PUREDEVICE;
    DWORD halShaderVersion = D3DVS_VERSION(1, 1);
};

class DeviceListTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = std::make_unique<CGameApp>();
        app_->direct3d = &fake_;
    }
    // The fake belongs to the fixture, so the app lets go of the pointer before it is destroyed.
    void TearDown() override { app_->direct3d = nullptr; }

    FakeDirect3D fake_;
    std::unique_ptr<CGameApp> app_;
};

TEST(CompareDisplayModes, GreaterFormatFirstThenSmallerSize) {
    struct OrderCase {
        D3DDISPLAYMODE a;
        D3DDISPLAYMODE b;
        // Negative when a sorts before b. The format codes are 23 for R5G6B5 and 22 for X8R8G8B8,
        // so the first case gives -1. The last case differs in refresh rate alone and must count
        // as equal.
        int32_t sign;
    };
    const OrderCase cases[] = {
        {{800, 600, 0, D3DFMT_R5G6B5}, {800, 600, 0, D3DFMT_X8R8G8B8}, -1},
        {{800, 600, 0, D3DFMT_X8R8G8B8}, {800, 600, 0, D3DFMT_R5G6B5}, 1},
        {{640, 480, 0, D3DFMT_X8R8G8B8}, {800, 600, 0, D3DFMT_X8R8G8B8}, -1},
        {{800, 480, 0, D3DFMT_X8R8G8B8}, {800, 600, 0, D3DFMT_X8R8G8B8}, -1},
        {{800, 600, 75, D3DFMT_X8R8G8B8}, {800, 600, 60, D3DFMT_X8R8G8B8}, 0},
    };
    for (const OrderCase& order : cases) {
        const int32_t result = COMPARE_DISPLAY_MODES(&order.a, &order.b);
        // Reduces the result to -1, 0 or 1, since only its sign matters: a result of 160 gives 1 -
        // 0 = 1, and -160 gives 0 - 1 = -1.
        EXPECT_EQ((result > 0) - (result < 0), order.sign);
    }
}

TEST_F(DeviceListTest, ModesAre800x600OnlyWithTheHigherFormatFirst) {
    // Five modes go in and two come out: 640x480 and 1024x768 are dropped, and the 32-bit 800x600
    // mode at 60 and at 75 becomes one entry.
    fake_.modes = {{640, 480, 60, D3DFMT_R5G6B5},   {800, 600, 60, D3DFMT_X8R8G8B8},
                   {800, 600, 75, D3DFMT_X8R8G8B8}, {1024, 768, 60, D3DFMT_X8R8G8B8},
                   {800, 600, 60, D3DFMT_R5G6B5}};
    ASSERT_EQ(app_->ListAdaptersAndModes(), 0);
    ASSERT_EQ(app_->adapterCount, 1u);
    const AdapterInfo& adapter = app_->adapters[0];
    ASSERT_EQ(adapter.deviceCount, 2u);
    const DeviceInfo& hal = adapter.devices[0];
    EXPECT_STREQ(hal.name, "HAL");
    EXPECT_STREQ(adapter.devices[1].name, "REF");
    ASSERT_EQ(hal.modeCount, 2u);
    EXPECT_EQ(hal.modes[0].format, D3DFMT_R5G6B5);  // 23 before 22
    EXPECT_EQ(hal.modes[1].format, D3DFMT_X8R8G8B8);
    EXPECT_EQ(hal.modes[0].width, 800u);
    EXPECT_EQ(hal.modes[0].height, 600u);
    // Index 0 is the 16-bit mode, although the desktop is at 32 bits.
    EXPECT_EQ(hal.currentMode, 0u);
    EXPECT_EQ(hal.canRenderWindowed, 1);
    EXPECT_EQ(adapter.currentDevice, 0u);
    EXPECT_EQ(app_->currentAdapter, 0u);
    EXPECT_EQ(app_->windowed, 1);
}

TEST_F(DeviceListTest, VertexProcessingIsTheFirstAcceptedInOrder) {
    struct ProcessingCase {
        const char* what;
        DWORD devCaps;
        DWORD shaderVersion;
        // The Direct3D creation flags: 0x40 is hardware vertex processing, 0x10 a pure device and
        // 0x20 software processing, so 0x50 is the pure device with hardware processing. Shader
        // version 1.0 is enough for hardware, while version 0 means software even on a device that
        // could be pure.
        DWORD flags;
    };
    const ProcessingCase cases[] = {
        {"pure hardware", D3DDEVCAPS_HWTRANSFORMANDLIGHT | D3DDEVCAPS_PUREDEVICE, D3DVS_VERSION(1, 1), 0x50},
        {"hardware", D3DDEVCAPS_HWTRANSFORMANDLIGHT, D3DVS_VERSION(1, 0), 0x40},
        {"no shaders: software", D3DDEVCAPS_HWTRANSFORMANDLIGHT | D3DDEVCAPS_PUREDEVICE, 0, 0x20},
        {"no transform and lighting", 0, D3DVS_VERSION(1, 1), 0x20},
    };
    for (const ProcessingCase& processing : cases) {
        fake_.halDevCaps = processing.devCaps;
        fake_.halShaderVersion = processing.shaderVersion;
        ASSERT_EQ(app_->ListAdaptersAndModes(), 0) << processing.what;
        EXPECT_EQ(app_->adapters[0].devices[0].modes[0].behaviourFlags, processing.flags) << processing.what;
    }
}

TEST_F(DeviceListTest, DepthFormatByMarkerAndDevice) {
    struct DepthCase {
        const char* what;
        const char* marker;  // null: none
        std::vector<D3DFORMAT> accepted;
        D3DFORMAT depth;
        // The format's own number when a preferred one was taken: 71 is D32, 75 is D24S8, 80 is
        // D16. When the choice comes from the fall-back list, the field keeps the 0 set before the
        // call.
        int32_t stored;  // CGameApp.depthFormat
    };
    // Without a marker file D32 is tried before D24S8; with one, D16 is wanted. The fifth case
    // accepts D32 as well, but with the marker present the result must be D24X8.
    const DepthCase cases[] = {
        {"no marker", nullptr, {D3DFMT_D16, D3DFMT_D24S8, D3DFMT_D32}, D3DFMT_D32, 71},
        {"no D32", nullptr, {D3DFMT_D16, D3DFMT_D24S8}, D3DFMT_D24S8, 75},
        {"dat\\low.dat", "dat/low.dat", {D3DFMT_D16, D3DFMT_D24S8, D3DFMT_D32}, D3DFMT_D16, 80},
        {"low.dat", "low.dat", {D3DFMT_D16, D3DFMT_D24S8, D3DFMT_D32}, D3DFMT_D16, 80},
        {"low.dat without D16", "low.dat", {D3DFMT_D24X8, D3DFMT_D32}, D3DFMT_D24X8, 0},
        {"only the fall-back list", nullptr, {D3DFMT_D24X4S4}, D3DFMT_D24X4S4, 0},
    };
    for (const DepthCase& depth : cases) {
        // A new folder for each case, so a marker from an earlier one cannot be found.
        TempWorkingFolder folder;
        if (depth.marker != nullptr) {
            folder.Touch(depth.marker);
        }
        // Needed on each pass: the 80 stored by the fourth case would otherwise still be there in
        // the fifth, which expects 0.
        app_->depthFormat = 0;
        fake_.halDepths = depth.accepted;
        fake_.refDepths = depth.accepted;
        ASSERT_EQ(app_->ListAdaptersAndModes(), 0) << depth.what;
        EXPECT_EQ(app_->adapters[0].devices[0].modes[0].depthFormat, depth.depth) << depth.what;
        EXPECT_EQ(app_->depthFormat, depth.stored) << depth.what;
    }
}

TEST_F(DeviceListTest, ReferenceDeviceIsChosenWithItsWarning) {
    struct WarningCase {
        const char* what;
        // Takes one ability from a fresh fake, so each warning has a single cause.
        void (*arrange)(FakeDirect3D&);
        const char* text;
    };
    // The last case shows how fine the distinction is: the hardware still has its 16-bit mode, as
    // only the 32-bit display format lacks a depth match, but the desktop runs at 32 bits.
    // Clearing all depth formats, as in the second case, leaves the hardware no mode at all and
    // gives a different text.
    const WarningCase cases[] = {
        {"no hardware device", [](FakeDirect3D& fake) { fake.halFormats.clear(); },
         "No hardware-accelerated Direct3D devices\nwere found."},
        {"hardware accepts no mode", [](FakeDirect3D& fake) { fake.halDepths.clear(); },
         "This game requires functionality that is\nnot available on your Direct3D hardware\n"
         "accelerator. Try using a different display\nmode."},
        {"hardware cannot render in a window", [](FakeDirect3D& fake) { fake.halCaps2 = 0; },
         "Your Direct3D hardware accelerator cannot\nrender into a window.\n"},
        {"hardware refuses the desktop format",
         [](FakeDirect3D& fake) { fake.halFormats = {D3DFMT_R5G6B5}; },
         "Your Direct3D hardware accelerator cannot\nrender into a window with the current\n"
         "desktop display settings.\n"},
        {"any other reason", [](FakeDirect3D& fake) { fake.halNoDepthOn = D3DFMT_X8R8G8B8; },
         "This game requires functionality that is\nnot available on your Direct3D hardware\n"
         "accelerator with the current desktop display\nsettings."},
    };
    for (const WarningCase& warning : cases) {
        FakeDirect3D fake;
        warning.arrange(fake);
        app_->direct3d = &fake;
        MessageBoxRecorder recorder;
        ASSERT_EQ(app_->ListAdaptersAndModes(), 0) << warning.what;
        const AdapterInfo& adapter = app_->adapters[app_->currentAdapter];
        EXPECT_EQ(adapter.devices[adapter.currentDevice].deviceType, D3DDEVTYPE_REF) << warning.what;
        ASSERT_EQ(recorder.boxes.size(), 1u) << warning.what;
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the message begins with the text.
        EXPECT_EQ(recorder.boxes[0].text.rfind(warning.text, 0), 0u) << warning.what;
        EXPECT_NE(recorder.boxes[0].text.find("Switching to the reference rasterizer"), std::string::npos);
        EXPECT_EQ(recorder.boxes[0].type & 0xF0u, MB_ICONWARNING);
        // The local fake ends with this pass, so the app is pointed back at the fixture's.
        app_->direct3d = &fake_;
    }
}

// The counterpart of the warnings: with the fake's default answers the hardware device is taken
// silently.
TEST_F(DeviceListTest, HardwareDeviceIsChosenWithoutABox) {
    MessageBoxRecorder recorder;
    ASSERT_EQ(app_->ListAdaptersAndModes(), 0);
    EXPECT_EQ(app_->adapters[0].devices[0].deviceType, D3DDEVTYPE_HAL);
    EXPECT_EQ(app_->adapters[0].currentDevice, 0u);
    EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(DeviceListTest, NoModeOf800x600StopsWithNoCompatibleDevices) {
    fake_.modes = {{640, 480, 60, D3DFMT_X8R8G8B8}, {1024, 768, 60, D3DFMT_R5G6B5}};
    EXPECT_EQ(app_->ListAdaptersAndModes(), APPERR_NO_COMPATIBLE_DEVICES);
    // An adapter left without a usable mode is not counted, hence 0.
    EXPECT_EQ(app_->adapterCount, 0u);
}

TEST_F(DeviceListTest, DesktopFormatNoDeviceTakesStopsWithNoWindowableDevices) {
    // Neither format list holds P8, so no device can draw in a window on this desktop. The 800x600
    // modes are still accepted, which is why the adapter is counted below and the error differs
    // from the one for missing modes.
    fake_.desktop = D3DFMT_P8;  // an 8-bit desktop
    EXPECT_EQ(app_->ListAdaptersAndModes(), APPERR_NO_WINDOWABLE_DEVICES);
    EXPECT_EQ(app_->adapterCount, 1u);
}

}  // namespace
