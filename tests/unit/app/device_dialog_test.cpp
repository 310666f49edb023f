// The "Select Device" dialog on the control model over the null device's
// adapter table: the lists it shows, how picks refill them, and what OK and
// Cancel leave in the device list and the framework.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/device_dialog.h"
#include "app/framework.h"
#include "app_test_support.h"

namespace {

using Calls = std::vector<std::string>;

// Opens the device dialog with a scripted user and checks what it showed and what it stored. A
// test puts its clicks and picks in g_act, which RunAct calls while the dialog is up; the script
// copies what it sees into the test's variables, and these are checked once the dialog has closed.
// Some tests run the dialog alone and look at the device list, others go through
// ChooseDeviceByDialog with an open device. For those, this class logs the resource calls in order
// and answers 0 to each, so a re-creation can run to its end.
class RecordingFramework : public CAppFramework {
public:
    HRESULT LoadDeviceResources() override { return Record("load"); }
    HRESULT AcquireDeviceResources() override { return Record("acquire"); }
    HRESULT ReleaseDeviceResources() override { return Record("release"); }
    HRESULT UnloadDeviceResources() override { return Record("unload"); }
    HRESULT Record(const char* verb) {
        calls.push_back(verb);
        return 0;
    }
    Calls calls;
};

// What a drop-down list shows.
struct ListView {
    std::vector<std::string> items;
    std::vector<LRESULT> itemData;
    LRESULT selection;
    bool enabled;
};

ListView ViewList(HWND dialog, int id) {
    // With nothing selected, CB_GETCURSEL gives CB_ERR (-1), so an empty choice cannot be mistaken
    // for entry 0.
    ListView view{{}, {}, SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0),
                  IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE};
    const LRESULT count = SendDlgItemMessage(dialog, id, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[128] = {};
        const WPARAM item = static_cast<WPARAM>(i);
        SendDlgItemMessage(dialog, id, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text));
        view.items.push_back(text);
        view.itemData.push_back(SendDlgItemMessage(dialog, id, CB_GETITEMDATA, item, 0));
    }
    return view;
}

// Holds the script of the running test. RunAct is a plain function and can capture nothing, so
// lambdas that refer to a test's variables reach the dialog through here.
std::function<void(HWND)> g_act;

void RunAct(HWND dialog, void*) {
    // Calling an empty std::function throws, so a test without a script has the dialog left alone.
    if (g_act) {
        g_act(dialog);
    }
}

// A failed ASSERT leaves only this helper, not the script that called it, so the later clicks that
// close the dialog still run.
void Click(HWND dialog, int id) {
    ASSERT_TRUE(PlatClickControl(GetDlgItem(dialog, id))) << id;
}

void Pick(HWND dialog, int id, int index) {
    ASSERT_TRUE(PlatPickComboItem(GetDlgItem(dialog, id), index)) << id;
}

const std::vector<std::string> kBothModes = {"800 x 600 x 16", "800 x 600 x 32"};

class DeviceDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatSetDeviceBackend(PLAT_DEVICE_NULL);
        app_ = std::make_unique<RecordingFramework>();
        app_->useDepthBuffer = 1;
        app_->direct3d = Direct3DCreate8(FRAMEWORK_SDK_VERSION);
        ASSERT_NE(app_->direct3d, nullptr);
        ASSERT_EQ(app_->ListAdaptersAndModes(), 0);
        // These checks pin down the table the tests count on: one adapter with HAL at 0 and REF at
        // 1, two modes on the hardware device, and a start in the window.
        ASSERT_EQ(app_->adapterCount, 1u);
        ASSERT_EQ(app_->adapters[0].deviceCount, 2u);
        ASSERT_EQ(app_->adapters[0].devices[0].modeCount, 2u);
        ASSERT_EQ(app_->windowed, 1);
        app_->clientRect = {0, 0, 800, 600};
        app_->windowRect = app_->clientRect;
        PlatSetDialogScript(RunAct, nullptr);
    }

    void TearDown() override {
        PlatSetDialogScript(nullptr, nullptr);
        // The script may refer to variables of a test body that has already ended, so it is
        // dropped before anything could call it again.
        g_act = nullptr;
        app_->TearDownDirect3D();
        app_.reset();
    }

    // A second adapter, a copy of the first whose current device is REF in its second mode.
    void AddSecondAdapter() {
        app_->adapters[1] = app_->adapters[0];
        std::strcpy(app_->adapters[1].identifier.Description, "Second Display");
        // Device 1, mode 1 and full screen all differ from the first adapter's 0, 0 and window, so
        // each list has to change visibly when this adapter is picked.
        app_->adapters[1].currentDevice = 1;
        app_->adapters[1].devices[1].currentMode = 1;
        app_->adapters[1].devices[1].windowed = 0;
        app_->adapterCount = 2;
    }

    void Open() {
        ASSERT_EQ(app_->OpenDevice(), 0);
        app_->ready = 1;
        // Drops what was logged while opening, so a test sees only the calls its own dialog run
        // caused.
        app_->calls.clear();
    }

    std::unique_ptr<RecordingFramework> app_;
};

TEST_F(DeviceDialogTest, ListsShowTheCurrentChoiceAndAnAdapterPickShowsItsCurrentDevice) {
    AddSecondAdapter();
    std::strcpy(app_->adapters[0].identifier.Description, "First Display");
    ListView adapters, devices, modes, adaptersAfter, devicesAfter, modesAfter;
    UINT windowCheck = 0, fullCheck = 0, fullCheckAfter = 0;
    bool windowEnabled = false;
    // The controls are there only while the dialog runs, so their state is copied here and
    // compared after it returns.
    g_act = [&](HWND dialog) {
        adapters = ViewList(dialog, IDC_ADAPTER_COMBO);
        devices = ViewList(dialog, IDC_DEVICE_COMBO);
        modes = ViewList(dialog, IDC_FULLSCREEN_MODES_COMBO);
        windowCheck = IsDlgButtonChecked(dialog, IDC_WINDOW);
        fullCheck = IsDlgButtonChecked(dialog, IDC_FULLSCREEN);
        windowEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_WINDOW)) != FALSE;
        // This one pick has to reach all three lists: the device list moves to entry 1, and the
        // mode list to entry 1 of that device.
        Pick(dialog, IDC_ADAPTER_COMBO, 1);
        adaptersAfter = ViewList(dialog, IDC_ADAPTER_COMBO);
        devicesAfter = ViewList(dialog, IDC_DEVICE_COMBO);
        modesAfter = ViewList(dialog, IDC_FULLSCREEN_MODES_COMBO);
        fullCheckAfter = IsDlgButtonChecked(dialog, IDC_FULLSCREEN);
        Click(dialog, IDCANCEL);
    };
    EXPECT_EQ(RUN_DEVICE_DIALOG(app_.get()), IDCANCEL);

    EXPECT_EQ(adapters.items, (std::vector<std::string>{"First Display", "Second Display"}));
    // The item data carries the index into the adapter table, here the same as the position in the
    // list.
    EXPECT_EQ(adapters.itemData, (std::vector<LRESULT>{0, 1}));
    EXPECT_EQ(adapters.selection, 0);
    EXPECT_EQ(devices.items, (std::vector<std::string>{"HAL", "REF"}));
    EXPECT_EQ(devices.itemData, (std::vector<LRESULT>{0, 1}));
    EXPECT_EQ(devices.selection, 0);
    // The 16-bit mode has the greater format code and comes first.
    EXPECT_EQ(modes.items, kBothModes);
    EXPECT_EQ(modes.itemData, (std::vector<LRESULT>{0, 1}));
    EXPECT_EQ(modes.selection, 0);
    EXPECT_FALSE(modes.enabled);  // in the window
    EXPECT_EQ(windowCheck, BST_CHECKED);
    EXPECT_EQ(fullCheck, BST_UNCHECKED);
    EXPECT_TRUE(windowEnabled);

    EXPECT_EQ(adaptersAfter.selection, 1);
    EXPECT_EQ(devicesAfter.selection, 1);
    EXPECT_EQ(modesAfter.selection, 1);
    EXPECT_TRUE(modesAfter.enabled);
    EXPECT_EQ(fullCheckAfter, BST_CHECKED);
    // Cancel stored nothing.
    EXPECT_EQ(app_->currentAdapter, 0u);
}

TEST_F(DeviceDialogTest, DevicePickRefillsTheModesAndTheWindowChoice) {
    // The hardware's working mode is one the reference device does not have.
    app_->adapters[0].devices[0].currentMode = 1;
    DeviceInfo& reference = app_->adapters[0].devices[1];
    // The reference device is left with a single mode while the hardware's current index is 1.
    // Carrying that index over would point past the end of the shorter list, so the selection
    // expected below is 0.
    reference.modeCount = 1;
    reference.modes[0] = reference.modes[1];  // the 32-bit mode only
    // Without window rendering the dialog must disable the window button and check full screen by
    // itself, with no click on either.
    reference.canRenderWindowed = 0;
    reference.windowed = 0;
    ListView modes;
    UINT windowCheck = 0, fullCheck = 0;
    // Starts as the opposite of what is expected, so a script that never ran would fail the check.
    bool windowEnabled = true;
    g_act = [&](HWND dialog) {
        Pick(dialog, IDC_DEVICE_COMBO, 1);
        modes = ViewList(dialog, IDC_FULLSCREEN_MODES_COMBO);
        windowCheck = IsDlgButtonChecked(dialog, IDC_WINDOW);
        fullCheck = IsDlgButtonChecked(dialog, IDC_FULLSCREEN);
        windowEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_WINDOW)) != FALSE;
        Click(dialog, IDCANCEL);
    };
    EXPECT_EQ(RUN_DEVICE_DIALOG(app_.get()), IDCANCEL);
    EXPECT_EQ(modes.items, (std::vector<std::string>{"800 x 600 x 32"}));
    EXPECT_EQ(modes.selection, 0);
    EXPECT_TRUE(modes.enabled);
    EXPECT_EQ(windowCheck, BST_UNCHECKED);
    EXPECT_EQ(fullCheck, BST_CHECKED);
    EXPECT_FALSE(windowEnabled);
}

// One way of closing the dialog, with the result it returns, the device then current and the
// windowed flag of that same device.
struct EndingCase {
    const char* name;
    void (*act)(HWND dialog);
    INT result;
    uint32_t currentDevice;
    int32_t deviceWindowed;
};

TEST_F(DeviceDialogTest, OkStoresOnlyAChangeAndCancelKeepsTheDevice) {
    // An OK that changes nothing is expected to return IDCANCEL, the same as a real cancel, so one
    // answer tells the caller that there is nothing to do. Picking the entry already shown counts
    // as no change.
    const EndingCase cases[] = {
        {"ok unchanged", [](HWND d) { Click(d, IDOK); }, IDCANCEL, 0, 1},
        {"ok after picking the same again",
         [](HWND d) {
             Pick(d, IDC_DEVICE_COMBO, 0);
             Click(d, IDOK);
         },
         IDCANCEL, 0, 1},
        {"cancel after a change",
         [](HWND d) {
             Pick(d, IDC_DEVICE_COMBO, 1);
             Click(d, IDC_FULLSCREEN);
             Click(d, IDCANCEL);
         },
         IDCANCEL, 0, 1},
        {"ok with another device",
         [](HWND d) {
             Pick(d, IDC_DEVICE_COMBO, 1);
             Click(d, IDOK);
         },
         IDOK, 1, 1},
        {"ok with stereo counts as full screen",
         [](HWND d) {
             // Full screen is never clicked here, yet the device must end with windowed 0 while
             // staying at index 0.
             Click(d, IDC_STEREO);
             Click(d, IDOK);
         },
         IDOK, 0, 0},
    };
    for (const EndingCase& ending : cases) {
        SCOPED_TRACE(ending.name);
        // An accepted choice alters the device list, so it is built again for each case; otherwise
        // a case would start from the choice of the one before.
        ASSERT_EQ(app_->ListAdaptersAndModes(), 0);
        g_act = ending.act;
        EXPECT_EQ(RUN_DEVICE_DIALOG(app_.get()), ending.result);
        EXPECT_EQ(app_->adapters[0].currentDevice, ending.currentDevice);
        const DeviceInfo& device = app_->adapters[0].devices[ending.currentDevice];
        EXPECT_EQ(device.windowed, ending.deviceWindowed);
        EXPECT_EQ(device.currentMode, 0u);
        EXPECT_EQ(device.multiSampleType, D3DMULTISAMPLE_NONE);
    }
}

TEST_F(DeviceDialogTest, CancelAndUnchangedOkLeaveTheDeviceAsItWas) {
    Open();
    IDirect3DDevice8* before = app_->device;
    // OK without a change and Cancel must both keep the very same device object and cause no
    // resource call. The device stays open from the first pass to the second.
    for (int button : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(button);
        g_act = [button](HWND dialog) { Click(dialog, button); };
        EXPECT_EQ(app_->ChooseDeviceByDialog(), 0);
        EXPECT_EQ(app_->calls, Calls{});
        EXPECT_EQ(app_->device, before);
        EXPECT_EQ(app_->windowed, 1);
    }
}

TEST_F(DeviceDialogTest, OkWithAChangeRecreatesTheDeviceWithTheChoice) {
    Open();
    g_act = [](HWND dialog) {
        Pick(dialog, IDC_DEVICE_COMBO, 1);
        // Full screen comes before the mode pick because the mode list is disabled while the
        // window is chosen.
        Click(dialog, IDC_FULLSCREEN);
        Pick(dialog, IDC_FULLSCREEN_MODES_COMBO, 1);
        Click(dialog, IDOK);
    };
    EXPECT_EQ(app_->ChooseDeviceByDialog(), 0);
    // The old device's resources go in two steps, release and then unload, before the new device
    // loads and acquires its own.
    EXPECT_EQ(app_->calls, (Calls{"release", "unload", "load", "acquire"}));
    ASSERT_NE(app_->device, nullptr);
    EXPECT_EQ(app_->caps.DeviceType, D3DDEVTYPE_REF);
    EXPECT_EQ(app_->adapters[0].currentDevice, 1u);
    EXPECT_EQ(app_->adapters[0].devices[1].currentMode, 1u);
    EXPECT_EQ(app_->windowed, 0);
    EXPECT_EQ(app_->presentParams.Windowed, FALSE);
    // Mode 1 is the 32-bit one ("800 x 600 x 32"), so its format must arrive in the back buffer.
    EXPECT_EQ(app_->presentParams.BackBufferFormat, D3DFMT_X8R8G8B8);
}

}  // namespace
