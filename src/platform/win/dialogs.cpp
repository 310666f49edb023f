// Dialogs: the program's dialog resources, DialogBoxParam's nested message
// loop, the keys a dialog answers (Tab, Enter, Escape, Space, arrows) and the
// test script hook.
#include <cstdio>
#include <iterator>

#include "platform/win/controls_internal.h"

namespace {

// One control of a dialog. An "&" in the text marks the mnemonic letter, which the drawing code
// strips.
struct DialogItemTemplate {
    const char* className;
    const char* text;
    DWORD style;
    int id;
    int x, y, width, height;  // dialog units
};

// The id is matched against the number DialogBoxParam gets in place of a name. The items are a
// constant array that the template points to and does not own.
struct DialogTemplate {
    WORD id;
    const char* caption;
    DWORD style;
    int width, height;  // dialog units
    const DialogItemTemplate* items;
    size_t itemCount;
};

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kDropDownList = kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// 144 "Select Device" (font "MS Shell Dlg" 8), controls in template order.
constexpr DialogItemTemplate kSelectDeviceItems[] = {
    {"COMBOBOX", "", kDropDownList, 1002, 90, 15, 105, 100},
    {"COMBOBOX", "", kDropDownList, 1000, 90, 30, 105, 100},
    {"BUTTON", "Use desktop &window", kChild | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 1016, 10,
     60, 85, 15},
    {"BUTTON", "&Fullscreen mode", kChild | BS_AUTORADIOBUTTON, 1018, 10, 75, 75, 15},
    {"BUTTON", "Fullscreen &stereo", kChild | BS_AUTORADIOBUTTON, 1017, 10, 90, 75, 15},
    {"COMBOBOX", "", kDropDownList | WS_GROUP, 1003, 90, 75, 105, 100},
    {"COMBOBOX", "", kDropDownList, 1004, 90, 90, 105, 100},
    {"BUTTON", "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, 210, 10, 50, 14},
    {"BUTTON", "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, 210, 30, 50, 14},
    {"BUTTON", "Rendering device", kChild | BS_GROUPBOX, IDC_STATIC, 5, 5, 200, 45},
    {"STATIC", "&Adapter:", kChild | SS_LEFT, IDC_STATIC, 20, 15, 65, 10},
    {"STATIC", "D3D &device:", kChild | SS_LEFT, IDC_STATIC, 20, 30, 65, 11},
    {"BUTTON", "Rendering mode", kChild | BS_GROUPBOX, IDC_STATIC, 5, 50, 200, 60},
};

constexpr DialogTemplate kTemplates[] = {
    {144, "Select Device",
     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER, 267,
     121, kSelectDeviceItems, std::size(kSelectDeviceItems)},
};

// The owner's picture is shown again at about 60 frames a second; between
// frames the loop looks at the queue every few milliseconds.
constexpr uint64_t kRepaintNanoseconds = 16666667;
// Slept when the queue is empty and no repaint is due; a handled message is followed at once by a
// look for the next.
constexpr DWORD kPollMilliseconds = 4;

// In opening order, newest last. BuildFrame relies on this order to choose the dialog that takes
// input.
std::vector<HWND> g_openDialogs;
PlatDialogScript g_script = nullptr;
void* g_scriptUser = nullptr;

// Rounds to the nearest pixel by adding half the divisor. With base 6 and divisor 4, 105 units
// give (630 + 2) / 4 = 158, for an exact 157.5.
int UnitsToPixels(int units, int base, int divisor) {
    return (units * base + divisor / 2) / divisor;
}

// Horizontal units are quarters of the base width, vertical ones eighths of the base height. Sizes
// are converted on their own, so equal controls stay equal wherever they stand: with base 6, x 5
// and width 5 give 8 to 16, while converting the right edge 10 would give 15.
RECT DialogRect(int x, int y, int width, int height) {
    const LONG left = UnitsToPixels(x, PLAT_DIALOG_BASE_X, 4);
    const LONG top = UnitsToPixels(y, PLAT_DIALOG_BASE_Y, 8);
    return {left, top, left + UnitsToPixels(width, PLAT_DIALOG_BASE_X, 4),
            top + UnitsToPixels(height, PLAT_DIALOG_BASE_Y, 8)};
}

// The name is a number carried in a pointer and is compared as such, not read as text. An unknown
// id gives null.
const DialogTemplate* FindTemplate(LPCSTR name) {
    const uintptr_t id = reinterpret_cast<uintptr_t>(name);
    for (const DialogTemplate& dialogTemplate : kTemplates) {
        if (id == dialogTemplate.id) {
            return &dialogTemplate;
        }
    }
    return nullptr;
}

// The SDL window a dialog is drawn over: its owner's, else the active or first window.
HWND HostFor(HWND owner) {
    // An owner may have no SDL window of its own, as when a dialog opens another dialog; the
    // search then climbs through the parents.
    for (HWND window = PlatLiveWindow(owner); window != nullptr; window = window->parent) {
        if (window->sdl != nullptr) {
            return window;
        }
    }
    if (HWND active = GetActiveWindow(); active != nullptr && active->sdl != nullptr) {
        return active;
    }
    return PlatFirstWindow();
}

// Lets dialogs on the same host share one overlay: the first one starts it and the last one stops
// it.
bool HostShowsOtherDialogs(HWND host, HWND except) {
    for (HWND dialog : g_openDialogs) {
        if (dialog != except && PlatControlOf(dialog) != nullptr &&
            PlatControlOf(dialog)->host == host) {
            return true;
        }
    }
    return false;
}

// The program's procedure is asked first, and a nonzero answer ends the matter. The answer to
// WM_INITDIALOG is passed on even when it is 0, because DialogBoxParam uses it to decide about the
// focus. Messages sent before dialogProc is stored go on to the default handling.
LRESULT DialogWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    PlatControl* record = PlatControlOf(dialog);
    const INT_PTR handled = record != nullptr && record->dialogProc != nullptr
                                ? record->dialogProc(dialog, message, wParam, lParam)
                                : FALSE;
    if (handled || message == WM_INITDIALOG) {
        return handled;
    }
    if (message == WM_CLOSE) {
        // The close box, Alt+F4: what Escape does.
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                    reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        // Closing does not end the dialog by itself; the program's procedure decides that when it
        // gets IDCANCEL.
        return 0;
    }
    return DefWindowProc(dialog, message, wParam, lParam);
}

HWND CreateDialogWindow(const DialogTemplate& dialogTemplate, HWND owner, HWND host,
                        DLGPROC dialogProc) {
    // Size to centre in when there is no host window.
    int hostWidth = 800;
    int hostHeight = 600;
    if (host != nullptr) {
        hostWidth = host->clientWidth;
        hostHeight = host->clientHeight;
    }
    // Placed at 0,0, so right and bottom serve as the width and height below.
    RECT client = DialogRect(0, 0, dialogTemplate.width, dialogTemplate.height);
    // Centred on the owner's picture, caption included.
    const LONG left = (hostWidth - client.right) / 2;
    // Caption and client area are centred as one block, then the caption is added to reach the
    // client's top. Host 600, client 200 and caption 20 give 190 + 20 = 210, with 190 pixels free
    // above and below.
    const LONG top =
        (hostHeight - client.bottom - PLAT_DIALOG_CAPTION_HEIGHT) / 2 + PLAT_DIALOG_CAPTION_HEIGHT;
    RECT placed = {left, top, left + client.right, top + client.bottom};
    HWND dialog = PlatMakeModelWindow(owner, "#32770", DialogWindowProc, PlatControlKind::Dialog,
                                      dialogTemplate.caption, dialogTemplate.style, placed, 0);
    PlatControl* record = PlatControlOf(dialog);
    // Set before the controls are made, and well before WM_INITDIALOG is sent.
    record->dialogProc = dialogProc;
    record->host = host;
    for (size_t i = 0; i < dialogTemplate.itemCount; ++i) {
        const DialogItemTemplate& item = dialogTemplate.items[i];
        PlatCreateControl(dialog, item.className, item.text, item.style,
                          DialogRect(item.x, item.y, item.width, item.height), item.id);
    }
    return dialog;
}

// False after EndDialog and also when the window is gone and has no record, so a loop cannot go on
// with a destroyed dialog.
bool Running(HWND dialog) {
    PlatControl* record = PlatControlOf(dialog);
    return record != nullptr && !record->ended;
}

HWND FocusInDialog(HWND dialog) {
    HWND focus = GetFocus();
    return focus != nullptr && (focus->style & WS_CHILD) && focus->parent == dialog ? focus
                                                                                    : nullptr;
}

// Window events give the focus to the SDL window; the dialog keeps its own.
void KeepFocus(HWND dialog) {
    PlatControl* record = PlatControlOf(dialog);
    if (record == nullptr) {
        return;
    }
    // While the focus is on one of the dialog's controls, that control is remembered for later.
    if (HWND focus = FocusInDialog(dialog)) {
        record->lastFocus = focus;
        return;
    }
    HWND focus = GetFocus();
    // The focus is taken back from nowhere or from the host, but not from some other window. A
    // control that no longer takes input does not get it back.
    if ((focus == nullptr || focus == record->host) && PlatTakesInput(record->lastFocus)) {
        SetFocus(record->lastFocus);
    }
}

// The stops are gathered anew at each key, so controls that were enabled, disabled or hidden since
// are treated rightly.
void MoveFocus(HWND dialog, bool backwards) {
    std::vector<HWND> stops;
    for (HWND control : PlatControlsOf(dialog)) {
        if ((control->style & WS_TABSTOP) && PlatTakesInput(control)) {
            stops.push_back(control);
        }
    }
    if (stops.empty()) {
        return;
    }
    const HWND focus = FocusInDialog(dialog);
    // The size itself stands for "the focus is on no stop"; Tab then starts at the first stop and
    // Shift+Tab at the last.
    size_t at = stops.size();
    for (size_t i = 0; i < stops.size(); ++i) {
        if (stops[i] == focus) {
            at = i;
        }
    }
    size_t next;
    if (at == stops.size()) {
        next = backwards ? stops.size() - 1 : 0;
    } else {
        // Adding size - 1 steps back without going below zero. With 5 stops, back from 0 gives (0
        // + 4) % 5 = 4, and forward from 4 gives 5 % 5 = 0.
        next = (at + (backwards ? stops.size() - 1 : 1)) % stops.size();
    }
    SetFocus(stops[next]);
}

HWND DroppedList(HWND dialog) {
    for (HWND control : PlatControlsOf(dialog)) {
        PlatControl* record = PlatControlOf(control);
        if (record->kind == PlatControlKind::ComboBox && record->dropped) {
            return control;
        }
    }
    return nullptr;
}

// Sends what a click on the button would send, without pressing it.
void SendCommand(HWND dialog, int id) {
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// The default push button answers Enter, or IDOK when the dialog has none.
void PressDefault(HWND dialog) {
    for (HWND control : PlatControlsOf(dialog)) {
        if (PlatControlOf(control)->kind == PlatControlKind::Button &&
            (control->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            if (PlatTakesInput(control)) {
                SendCommand(dialog, control->controlId);
            }
            // The first default button settles it: if it takes no input, Enter does nothing and
            // does not fall through to IDOK.
            return;
        }
    }
    SendCommand(dialog, IDOK);
}

// Acts on key presses; releases and character messages end here without effect. Of the Alt
// combinations, Alt+F4 alone is answered.
void DialogKey(HWND dialog, const MSG& msg) {
    if (msg.message == WM_SYSKEYDOWN) {
        if (msg.wParam == static_cast<WPARAM>(VK_F4)) {
            SendMessage(dialog, WM_CLOSE, 0, 0);
        }
        return;
    }
    if (msg.message != WM_KEYDOWN) {
        return;
    }
    const HWND focus = FocusInDialog(dialog);
    const PlatControl* focused = PlatControlOf(focus);
    const bool focusIsList = focused != nullptr && focused->kind == PlatControlKind::ComboBox;
    // Plain and default push buttons have the two lowest type values, so this comparison leaves
    // out radio buttons and group boxes.
    const bool focusIsPushButton = focused != nullptr && focused->kind == PlatControlKind::Button &&
                                   (focus->style & BS_TYPEMASK) <= BS_DEFPUSHBUTTON;
    switch (static_cast<int>(msg.wParam)) {
        case VK_TAB:
            // The high bit of the key state means Shift is held down.
            MoveFocus(dialog, (GetKeyState(VK_SHIFT) & 0x8000) != 0);
            break;
        case VK_ESCAPE:
            // An open list gets Escape first, so it takes a second press to cancel the dialog.
            if (HWND dropped = DroppedList(dialog)) {
                PlatComboCancelDrop(dropped);
            } else {
                SendCommand(dialog, IDCANCEL);
            }
            break;
        case VK_RETURN:
            if (HWND dropped = DroppedList(dialog)) {
                PlatComboCancelDrop(dropped);
            } else if (focusIsPushButton) {
                // A focused push button gets Enter itself, ahead of the default button.
                SendMessage(focus, BM_CLICK, 0, 0);
            } else {
                PressDefault(dialog);
            }
            break;
        case VK_SPACE:
            // Space works on radio buttons too, unlike Enter.
            if (focused != nullptr && focused->kind == PlatControlKind::Button) {
                SendMessage(focus, BM_CLICK, 0, 0);
            }
            break;
        case VK_UP:
        case VK_DOWN:
            // The arrows change the selection of a closed list; while a list is open they do
            // nothing.
            if (focusIsList && DroppedList(dialog) == nullptr) {
                PlatComboStep(focus, msg.wParam == static_cast<WPARAM>(VK_UP) ? -1 : 1);
            }
            break;
        default:
            break;
    }
}

// The range also spans the character messages between key down and system key up, so these are
// kept from the host as well.
bool IsKeyMessage(UINT message) {
    return message >= WM_KEYDOWN && message <= WM_SYSKEYUP;
}

bool IsMouseMessage(UINT message) {
    return message >= WM_MOUSEMOVE && message <= WM_RBUTTONUP;
}

// The dialog takes the keyboard and mouse of the window it is drawn over and
// of disabled windows (its owner); a close request to a disabled window is
// taken as the dialog's own. True when the message was used here.
bool TakeForDialog(HWND dialog, HWND host, const MSG& msg) {
    if (msg.hwnd == nullptr) {
        return false;
    }
    // Disabled windows count as well as the host, because the owner need not be the window the
    // dialog is drawn over.
    const bool disabled = PlatLiveWindow(msg.hwnd) != nullptr && !IsWindowEnabled(msg.hwnd);
    if (msg.hwnd != host && !disabled) {
        return false;
    }
    if (IsKeyMessage(msg.message)) {
        DialogKey(dialog, msg);
        return true;
    }
    if (IsMouseMessage(msg.message)) {
        // Positions in another window would not fit the host's display, so mouse messages of other
        // disabled windows are swallowed unused.
        if (msg.hwnd == host) {
            PlatDialogMouse(host, msg);
        }
        return true;
    }
    if (msg.message == WM_CLOSE && disabled) {
        SendMessage(dialog, WM_CLOSE, 0, 0);
        return true;
    }
    return false;
}

// One message at a time, so a busy queue cannot hold up the repaints.
void RunModalLoop(HWND dialog, HWND host) {
    // Makes the first pass repaint at once, whatever the clock says.
    bool painted = false;
    uint64_t lastPaint = 0;
    while (Running(dialog)) {
        MSG msg;
        const bool gotMessage = PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE) != FALSE;
        if (gotMessage && msg.message == WM_QUIT) {
            // The program is ending: the dialog goes and the quit is left for the outer loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            // PM_REMOVE took the quit off the queue, hence the new post. Nested dialogs unwind one
            // by one this way: each loop takes the quit, posts it again and ends its own dialog
            // with result 0.
            EndDialog(dialog, 0);
            break;
        }
        if (gotMessage) {
            if (!TakeForDialog(dialog, host, msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
            // Handling the message may have moved the focus to the SDL window, so it is put right
            // after each one.
            KeepFocus(dialog);
        }
        // The message may have ended the dialog; it is then not painted again.
        if (!Running(dialog)) {
            break;
        }
        const uint64_t now = PlatNowNanoseconds();
        if (host != nullptr && (!painted || now - lastPaint >= kRepaintNanoseconds)) {
            painted = true;
            lastPaint = now;
            PlatDialogRepaint(host);
        } else if (!gotMessage) {
            Sleep(kPollMilliseconds);
        }
    }
}

}  // namespace

// A reference to the live list: opening or closing a dialog changes it, so do not run dialog code
// while looping over it.
const std::vector<HWND>& PlatOpenDialogs() {
    return g_openDialogs;
}

// Returns when the dialog has ended. It gives -1 for an unknown template and 0 for an owner that
// no longer exists, both before anything has been changed; a null owner is allowed.
INT_PTR DialogBoxParam(HINSTANCE, LPCSTR templateName, HWND owner, DLGPROC dialogProc,
                       LPARAM param) {
    const DialogTemplate* dialogTemplate = FindTemplate(templateName);
    if (dialogTemplate == nullptr) {
        char line[96];
        std::snprintf(line, sizeof line, "Controls: no dialog resource %u\n",
                      static_cast<unsigned>(reinterpret_cast<uintptr_t>(templateName)));
        OutputDebugString(line);
        return -1;
    }
    if (owner != nullptr && PlatLiveWindow(owner) == nullptr) {
        return 0;
    }
    const HWND host = HostFor(owner);
    const HWND previousFocus = GetFocus();
    const HWND dialog = CreateDialogWindow(*dialogTemplate, owner, host, dialogProc);
    PlatControl* record = PlatControlOf(dialog);
    g_openDialogs.push_back(dialog);
    // Remembered so that an owner which was already disabled is not enabled by closing this
    // dialog.
    const bool ownerWasEnabled = owner != nullptr && IsWindowEnabled(owner);
    if (owner != nullptr) {
        EnableWindow(owner, FALSE);
    }
    if (host != nullptr && !HostShowsOtherDialogs(host, dialog)) {
        PlatDialogDrawStart(host);
    }

    HWND firstStop = nullptr;
    for (HWND control : PlatControlsOf(dialog)) {
        if ((control->style & WS_TABSTOP) && PlatTakesInput(control)) {
            firstStop = control;
            break;
        }
    }
    // Sent once all controls exist. A nonzero answer asks for the focus on firstStop; zero means
    // the procedure has seen to the focus itself.
    const INT_PTR focusFirst =
        SendMessage(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstStop), param);
    // The procedure may have ended the dialog or disabled that control, so both are checked again.
    if (focusFirst && Running(dialog) && PlatTakesInput(firstStop)) {
        SetFocus(firstStop);
    }
    KeepFocus(dialog);
    // Runs with the dialog fully set up but before its loop. If the script ends the dialog,
    // RunModalLoop returns straight away.
    if (g_script != nullptr && Running(dialog)) {
        g_script(dialog, g_scriptUser);
    }
    RunModalLoop(dialog, host);

    // Read before DestroyWindow, because the result lives in the dialog's record.
    const INT_PTR result = record->result;
    if (host != nullptr && !HostShowsOtherDialogs(host, dialog)) {
        PlatDialogDrawStop(host);
    }
    if (owner != nullptr && ownerWasEnabled) {
        EnableWindow(owner, TRUE);
    }
    DestroyWindow(dialog);
    // The dialog stays listed while it is being destroyed, which is why code that walks the list
    // checks for a missing record.
    std::erase(g_openDialogs, dialog);
    // Done after the owner is enabled again. If the earlier focus window is gone, the owner gets
    // the focus, or no window if there is none.
    SetFocus(PlatLiveWindow(previousFocus) != nullptr ? previousFocus : PlatLiveWindow(owner));
    if (g_openDialogs.empty()) {
        PlatDialogDrawEnd();
    }
    return result;
}

// Marks the dialog and returns at once; the modal loop sees the mark at its next check. It may
// therefore be called from WM_INITDIALOG or the script, before the loop starts. A repeated call
// replaces the result, and a control or dead window gives FALSE.
BOOL EndDialog(HWND dialog, INT_PTR result) {
    PlatControl* record = PlatControlOf(dialog);
    if (record == nullptr || record->kind != PlatControlKind::Dialog) {
        return FALSE;
    }
    record->result = result;
    record->ended = true;
    // Hidden at once, as on Windows; destroyed when its loop returns.
    dialog->style &= ~WS_VISIBLE;
    return TRUE;
}

// The script is called for each dialog opened from now on, with user passed along unchanged; null
// turns it off.
void PlatSetDialogScript(PlatDialogScript script, void* user) {
    g_script = script;
    g_scriptUser = user;
}
