/*
 * Lets the player pick an adapter, device, mode and window state from the framework's device list.
 * The picks are gathered in g_choice, and the list itself is written only when OK finds them
 * different from g_initialChoice. Each command updates g_choice first and then refills all the
 * controls from it, so what is on screen follows the choice. The file-level state is set by
 * WM_INITDIALOG, which has to come before any helper that reads g_dialogApp.
 */
#include "app/device_dialog.h"

#include <cstdio>

#include "app/framework.h"

namespace {

// What the player has picked so far; written back only by OK.
struct DeviceChoice {
    // The indexes are nested: device counts within the chosen adapter and mode within the chosen
    // device, so a change to one makes those below it meaningless until they are set again.
    uint32_t adapter;
    uint32_t device;
    uint32_t mode;
    int32_t windowed;
    D3DMULTISAMPLE_TYPE multiSampleType;

    // Compares member by member; OK uses it to tell a real change from none.
    bool operator==(const DeviceChoice&) const = default;
};

// The dialog is modal, so one set of these serves it.
CAppFramework* g_dialogApp = nullptr;
DeviceChoice g_choice = {};
// The choice as the dialog opened, kept unchanged for the comparison at OK.
DeviceChoice g_initialChoice = {};

// Returns a reference into the framework's list, so StoreChoice can write through it. The index is
// not checked here; SelectedIndex checks the player's picks before they reach g_choice.
AdapterInfo& ChosenAdapter() {
    return g_dialogApp->adapters[g_choice.adapter];
}

DeviceInfo& ChosenDevice() {
    return ChosenAdapter().devices[g_choice.device];
}

void AddItem(HWND dialog, int id, const char* text, uint32_t index) {
    const LRESULT at =
        SendDlgItemMessage(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    // A negative answer is CB_ERR or CB_ERRSPACE: no item was added, so there is none to attach
    // the index to.
    if (at >= 0) {
        SendDlgItemMessage(dialog, id, CB_SETITEMDATA, static_cast<WPARAM>(at),
                           static_cast<LPARAM>(index));
    }
}

// The index the selected item carries, when it names one of count entries.
bool SelectedIndex(HWND dialog, int id, uint32_t count, uint32_t* index) {
    const LRESULT at = SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0);
    if (at == CB_ERR) {
        return false;
    }
    const LRESULT data = SendDlgItemMessage(dialog, id, CB_GETITEMDATA, static_cast<WPARAM>(at), 0);
    // CB_GETITEMDATA also reports failure as a negative number, which must be caught before the
    // unsigned comparison. On false, *index is left as it was.
    if (data < 0 || static_cast<uint64_t>(data) >= count) {
        return false;
    }
    *index = static_cast<uint32_t>(data);
    return true;
}

// The depth shown to the player, not the storage size: R8G8B8 counts as 32, and every format
// outside these three shows as 16.
int32_t ModeBits(D3DFORMAT format) {
    return format == D3DFMT_R8G8B8 || format == D3DFMT_A8R8G8B8 || format == D3DFMT_X8R8G8B8 ? 32
                                                                                          : 16;
}

// Works from adapter to device to mode, because each list is read from the entry chosen in the one
// before. An 800 by 600 mode in X8R8G8B8 reads "800 x 600 x 32".
void FillLists(HWND dialog) {
    SendDlgItemMessage(dialog, IDC_ADAPTER_COMBO, CB_RESETCONTENT, 0, 0);
    for (uint32_t i = 0; i < g_dialogApp->adapterCount; ++i) {
        AddItem(dialog, IDC_ADAPTER_COMBO, g_dialogApp->adapters[i].identifier.Description, i);
    }
    SendDlgItemMessage(dialog, IDC_ADAPTER_COMBO, CB_SETCURSEL, g_choice.adapter, 0);

    const AdapterInfo& adapter = ChosenAdapter();
    SendDlgItemMessage(dialog, IDC_DEVICE_COMBO, CB_RESETCONTENT, 0, 0);
    for (uint32_t i = 0; i < adapter.deviceCount; ++i) {
        AddItem(dialog, IDC_DEVICE_COMBO, adapter.devices[i].name, i);
    }
    SendDlgItemMessage(dialog, IDC_DEVICE_COMBO, CB_SETCURSEL, g_choice.device, 0);

    const DeviceInfo& device = ChosenDevice();
    SendDlgItemMessage(dialog, IDC_FULLSCREEN_MODES_COMBO, CB_RESETCONTENT, 0, 0);
    for (uint32_t i = 0; i < device.modeCount; ++i) {
        const ModeInfo& mode = device.modes[i];
        char text[64];
        std::snprintf(text, sizeof text, "%ld x %ld x %ld", static_cast<long>(mode.width),
                      static_cast<long>(mode.height), static_cast<long>(ModeBits(mode.format)));
        AddItem(dialog, IDC_FULLSCREEN_MODES_COMBO, text, i);
    }
    SendDlgItemMessage(dialog, IDC_FULLSCREEN_MODES_COMBO, CB_SETCURSEL, g_choice.mode, 0);

    EnableWindow(GetDlgItem(dialog, IDC_WINDOW), device.canRenderWindowed ? TRUE : FALSE);
    CheckDlgButton(dialog, g_choice.windowed ? IDC_WINDOW : IDC_FULLSCREEN, BST_CHECKED);
    // A windowed device uses the desktop's mode, so the mode list is open only for full screen.
    EnableWindow(GetDlgItem(dialog, IDC_FULLSCREEN_MODES_COMBO), g_choice.windowed ? FALSE : TRUE);
}

// A confirmed pick in one of the lists; what depends on it follows the
// current entries of the new adapter or device.
void TakeSelection(HWND dialog, int id) {
    uint32_t index = 0;
    if (id == IDC_ADAPTER_COMBO &&
        SelectedIndex(dialog, id, g_dialogApp->adapterCount, &index)) {
        // The adapter is set first because ChosenAdapter and then ChosenDevice read g_choice: each
        // line relies on the one above it.
        g_choice.adapter = index;
        g_choice.device = ChosenAdapter().currentDevice;
        g_choice.mode = ChosenDevice().currentMode;
        g_choice.windowed = ChosenDevice().windowed;
    } else if (id == IDC_DEVICE_COMBO &&
               SelectedIndex(dialog, id, ChosenAdapter().deviceCount, &index)) {
        g_choice.device = index;
        g_choice.mode = ChosenDevice().currentMode;
        g_choice.windowed = ChosenDevice().windowed;
    } else if (id == IDC_FULLSCREEN_MODES_COMBO &&
               SelectedIndex(dialog, id, ChosenDevice().modeCount, &index)) {
        g_choice.mode = index;
    }
}

void StoreChoice() {
    g_dialogApp->currentAdapter = g_choice.adapter;
    ChosenAdapter().currentDevice = g_choice.device;
    DeviceInfo& device = ChosenDevice();
    device.currentMode = g_choice.mode;
    device.windowed = g_choice.windowed;
    device.multiSampleType = g_choice.multiSampleType;
}

}  // namespace

INT_PTR SELECT_DEVICE_DIALOG_PROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        g_dialogApp = reinterpret_cast<CAppFramework*>(lParam);
        const AdapterInfo& adapter = g_dialogApp->CurrentAdapter();
        const DeviceInfo& device = g_dialogApp->CurrentDevice();
        g_choice = {g_dialogApp->currentAdapter, adapter.currentDevice, device.currentMode,
                    g_dialogApp->windowed, device.multiSampleType};
        g_initialChoice = g_choice;
        FillLists(dialog);
        return TRUE;
    }
    // Windows sends some messages, such as WM_SETFONT, before WM_INITDIALOG, when there is no
    // framework to work on yet.
    if (message != WM_COMMAND || g_dialogApp == nullptr) {
        return FALSE;
    }
    // Read on every command, ahead of the OK test, so the last button clicked counts. It yields
    // only 0 or 1, so the framework's windowed must also be 0 or 1 for an untouched dialog to
    // compare equal.
    g_choice.windowed = IsDlgButtonChecked(dialog, IDC_WINDOW) == BST_CHECKED ? 1 : 0;
    const int id = LOWORD(wParam);
    if (id == IDOK) {
        if (g_choice == g_initialChoice) {
            EndDialog(dialog, IDCANCEL);
        } else {
            StoreChoice();
            EndDialog(dialog, IDOK);
        }
        return TRUE;
    }
    if (id == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    // Sent when a pick is confirmed, not while the player moves through the open list. A button
    // click skips this but still reaches the refill below, which switches the mode list on or off.
    if (HIWORD(wParam) == CBN_SELENDOK) {
        TakeSelection(dialog, id);
    }
    FillLists(dialog);
    return TRUE;
}

INT RUN_DEVICE_DIALOG(CAppFramework* app) {
    const INT_PTR result =
        DialogBoxParam(GetModuleHandle(nullptr), MAKEINTRESOURCE(DEVICE_DIALOG_ID), app->window,
                       SELECT_DEVICE_DIALOG_PROC, reinterpret_cast<LPARAM>(app));
    // The modal call has returned, so no later message may use the framework through this pointer.
    g_dialogApp = nullptr;
    return static_cast<INT>(result);
}
