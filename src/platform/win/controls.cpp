// The control model: the records behind the HWNDs of dialogs and controls,
// the controls' window procedures (buttons, labels, drop-down lists), what a
// user's click or pick does to them, and the dialog-item helpers.
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/win/controls_internal.h"

// Defined where PlatControl is a complete type, since delete has to run the destructors of its
// item list and strings.
void PlatControlDeleter::operator()(PlatControl* control) const {
    delete control;
}

namespace {

// detail may be null, which drops the ": " as well. snprintf cuts the line to fit the 512 bytes,
// terminator included.
void DebugLine(const char* what, const char* detail) {
    char line[512];
    std::snprintf(line, sizeof line, "Controls: %s%s%s\n", what, detail ? ": " : "",
                  detail ? detail : "");
    OutputDebugString(line);
}

// Null covers three cases alike: the window is not live, it has no control record, or its record
// is of another kind. Callers can therefore pass an unchecked HWND and test the result once.
PlatControl* ControlOfKind(HWND window, PlatControlKind kind) {
    PlatControl* control = PlatControlOf(window);
    return control != nullptr && control->kind == kind ? control : nullptr;
}

// Reads the style straight from the record, so the caller must already know that the HWND is live.
DWORD ButtonType(HWND button) {
    return button->style & BS_TYPEMASK;
}

bool IsAutoRadio(HWND window) {
    return ControlOfKind(window, PlatControlKind::Button) != nullptr &&
           ButtonType(window) == BS_AUTORADIOBUTTON;
}

// The id goes in the low word and the code in the high one: id 1002 with CBN_CLOSEUP (8) gives
// 0x000803EA. The parent's procedure runs before this returns and may destroy the control, so
// callers sending several notifications test IsWindow between them.
void Notify(HWND control, WORD code) {
    SendMessage(control->parent, WM_COMMAND, MAKEWPARAM(control->controlId, code),
                reinterpret_cast<LPARAM>(control));
}

// The other auto radio buttons of the group, from the control that starts it
// (WS_GROUP, or the first control) up to the next one that starts a group.
void ClearRadioGroup(HWND button) {
    std::vector<HWND> siblings = PlatControlsOf(button->parent);
    auto at = std::find(siblings.begin(), siblings.end(), button);
    if (at == siblings.end()) {
        return;
    }
    // With controls A (WS_GROUP), B, C, D (WS_GROUP) and C as the button, begin walks back from C
    // to A and end stops at D, so A and B are cleared. D belongs to the next group.
    auto begin = at;
    while (begin != siblings.begin() && ((*begin)->style & WS_GROUP) == 0) {
        --begin;
    }
    // Starts one past the button, because a button that itself carries WS_GROUP would otherwise
    // end its own group at once and leave the others checked.
    auto end = at + 1;
    while (end != siblings.end() && ((*end)->style & WS_GROUP) == 0) {
        ++end;
    }
    for (auto it = begin; it != end; ++it) {
        // Push buttons, labels and lists may sit between the radio buttons of a group; their
        // records are left alone.
        if (*it != button && IsAutoRadio(*it)) {
            (*it)->control->check = BST_UNCHECKED;
        }
    }
}

// Both BM_SETCHECK and BM_CLICK change the state through here, which keeps at most one auto radio
// button checked in a group after a check. Unchecking clears just this button, so a group may end
// up with none checked. Other button types ignore the call.
void SetCheck(HWND button, WPARAM check) {
    if (!IsAutoRadio(button)) {
        return;
    }
    button->control->check = check == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED;
    if (button->control->check == BST_CHECKED) {
        ClearRadioGroup(button);
    }
}

LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PlatControl* control = PlatControlOf(window);
    switch (message) {
        case BM_GETCHECK:
            return control->check;
        case BM_SETCHECK:
            SetCheck(window, wParam);
            return 0;
        case BM_CLICK:
            if (!PlatTakesInput(window) || ButtonType(window) == BS_GROUPBOX) {
                return 0;
            }
            // Does nothing for a push button. For a radio button the state changes before
            // BN_CLICKED goes out, so the parent's handler already reads the new choice.
            SetCheck(window, BST_CHECKED);
            Notify(window, BN_CLICKED);
            return 0;
        default:
            return DefWindowProc(window, message, wParam, lParam);
    }
}

LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(window, message, wParam, lParam);
}

// WPARAM is unsigned, so a negative index arrives as a huge number and fails this one comparison;
// no separate test for below zero is needed.
bool ValidIndex(const PlatControl* combo, WPARAM index) {
    return index < combo->items.size();
}

// These messages change or read the model without notifying the parent. The CBN_ codes come from
// the functions for user actions further down, so a dialog procedure can fill a list or set its
// selection without triggering its own handlers.
LRESULT ComboProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PlatControl* combo = PlatControlOf(window);
    switch (message) {
        case CB_RESETCONTENT:
            combo->items.clear();
            // The selection indexes items, so it has to be dropped together with them;
            // GetWindowText uses any selection of 0 or more as an index unchecked.
            combo->selection = -1;
            return CB_OKAY;
        case CB_ADDSTRING: {
            const char* text = reinterpret_cast<const char*>(lParam);
            // Items are appended unsorted with item data 0, and the result is the new item's
            // index: the third string added returns 2.
            combo->items.push_back({text ? text : "", 0});
            return static_cast<LRESULT>(combo->items.size() - 1);
        }
        case CB_GETCOUNT:
            return static_cast<LRESULT>(combo->items.size());
        case CB_SETCURSEL:
            // An index outside the list (-1 among them) leaves nothing selected.
            if (!ValidIndex(combo, wParam)) {
                combo->selection = -1;
                return CB_ERR;
            }
            combo->selection = static_cast<int>(wParam);
            return combo->selection;
        case CB_GETCURSEL:
            return combo->selection < 0 ? CB_ERR : combo->selection;
        case CB_SETITEMDATA:
            if (!ValidIndex(combo, wParam)) {
                return CB_ERR;
            }
            combo->items[wParam].data = lParam;
            return CB_OKAY;
        case CB_GETITEMDATA:
            return ValidIndex(combo, wParam) ? combo->items[wParam].data : CB_ERR;
        case CB_GETLBTEXTLEN:
            return ValidIndex(combo, wParam)
                       ? static_cast<LRESULT>(combo->items[wParam].text.size())
                       : CB_ERR;
        case CB_GETLBTEXT: {
            // As on Windows the buffer must hold CB_GETLBTEXTLEN + 1 characters.
            char* buffer = reinterpret_cast<char*>(lParam);
            if (!ValidIndex(combo, wParam) || buffer == nullptr) {
                return CB_ERR;
            }
            const std::string& text = combo->items[wParam].text;
            // The copy includes the terminator, but the returned length does not count it.
            std::memcpy(buffer, text.c_str(), text.size() + 1);
            return static_cast<LRESULT>(text.size());
        }
        default:
            return DefWindowProc(window, message, wParam, lParam);
    }
}

struct ControlClass {
    const char* name;  // as GetClassName gives it
    PlatControlKind kind;
    WNDPROC proc;
};

// Class names are matched here without regard to case, and the spelling in this table is what the
// window record keeps: a control created as "BUTTON" reports "Button".
constexpr ControlClass kControlClasses[] = {
    {"Button", PlatControlKind::Button, ButtonProc},
    {"Static", PlatControlKind::Static, StaticProc},
    {"ComboBox", PlatControlKind::ComboBox, ComboProc},
};

// The window itself or one of its controls, at any depth.
bool IsSelfOrChild(HWND window, HWND candidate) {
    while (candidate != nullptr) {
        if (candidate == window) {
            return true;
        }
        // For a window without WS_CHILD, parent is not followed, so a separate window that merely
        // names this one as its parent does not count as part of it.
        candidate = (candidate->style & WS_CHILD) ? candidate->parent : nullptr;
    }
    return false;
}

// Cuts the text to maxCount - 1 characters and always terminates what it writes: "Fullscreen" with
// maxCount 5 gives "Full" and returns 4. With a null buffer or no room for a terminator, nothing
// is written.
int CopyText(const std::string& text, LPSTR buffer, int maxCount) {
    if (buffer == nullptr || maxCount <= 0) {
        return 0;
    }
    const size_t count = std::min(text.size(), static_cast<size_t>(maxCount - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

}  // namespace

// ---- For the model's other files ---------------------------------------------------------

PlatControl* PlatControlOf(HWND window) {
    HWND live = PlatLiveWindow(window);
    return live != nullptr ? live->control.get() : nullptr;
}

// The new record owns its control record, and ownership of both passes to the window list in
// PlatAddWindowRecord. A rectangle with its edges reversed gets a size of 0 instead of a negative
// one.
HWND PlatMakeModelWindow(HWND parent, const char* className, WNDPROC proc, PlatControlKind kind,
                         const char* text, DWORD style, const RECT& rect, int id) {
    auto record = std::make_unique<HWND__>();
    record->proc = proc;
    record->className = className;
    record->style = style;
    record->text = text ? text : "";
    record->x = rect.left;
    record->y = rect.top;
    record->clientWidth = std::max<LONG>(rect.right - rect.left, 0);
    record->clientHeight = std::max<LONG>(rect.bottom - rect.top, 0);
    record->parent = parent;
    record->controlId = id;
    record->control.reset(new PlatControl);
    record->control->kind = kind;
    return PlatAddWindowRecord(std::move(record));
}

HWND PlatCreateControl(HWND parent, const char* className, const char* text, DWORD style,
                       const RECT& rect, int id) {
    for (const ControlClass& controlClass : kControlClasses) {
        if (className == nullptr || strcasecmp(className, controlClass.name) != 0) {
            continue;
        }
        // A list's height is that of its open list, as in a dialog template.
        RECT place = rect;
        if (controlClass.kind == PlatControlKind::ComboBox) {
            place.bottom = place.top + PLAT_CLOSED_LIST_HEIGHT;
        }
        // WS_CHILD is forced on because PlatControlsOf, PlatTakesInput and IsSelfOrChild tell a
        // control from a separate window by it.
        HWND control = PlatMakeModelWindow(parent, controlClass.name, controlClass.proc,
                                           controlClass.kind, text, style | WS_CHILD, place, id);
        // Uses the original rect, not place: a list given top 10 and bottom 110 is itself 19 high,
        // from 10 to 29, and keeps 100 as its open height.
        control->control->listHeight = std::max<LONG>(rect.bottom - rect.top, 0);
        return control;
    }
    DebugLine("no such control class", className);
    return nullptr;
}

// Windows that have this parent but lack WS_CHILD are filtered out; what remains keeps the order
// of PlatChildWindows, on which radio groups and GetDlgItem depend.
std::vector<HWND> PlatControlsOf(HWND parent) {
    std::vector<HWND> controls = PlatChildWindows(parent);
    std::erase_if(controls, [](HWND window) { return (window->style & WS_CHILD) == 0; });
    return controls;
}

bool PlatTakesInput(HWND control) {
    if (PlatLiveWindow(control) == nullptr) {
        return false;
    }
    // One disabled or hidden window on the way up blocks the control. The walk includes the first
    // window without WS_CHILD and stops there, so a dialog's controls are not blocked by its
    // disabled owner.
    for (HWND window = control; window != nullptr;
         window = (window->style & WS_CHILD) ? window->parent : nullptr) {
        if ((window->style & WS_DISABLED) || (window->style & WS_VISIBLE) == 0) {
            return false;
        }
    }
    return true;
}

bool PlatComboDropDown(HWND combo) {
    PlatControl* control = ControlOfKind(combo, PlatControlKind::ComboBox);
    if (control == nullptr || !PlatTakesInput(combo)) {
        return false;
    }
    SetFocus(combo);
    if (!control->dropped) {
        // Set before the notification, so a handler that asks for the list to open again does not
        // cause a second CBN_DROPDOWN. A list that is already open still returns true.
        control->dropped = true;
        Notify(combo, CBN_DROPDOWN);
    }
    return true;
}

// The selection stays as it was. Returns false, sending nothing, when the list is not open.
bool PlatComboCancelDrop(HWND combo) {
    PlatControl* control = ControlOfKind(combo, PlatControlKind::ComboBox);
    if (control == nullptr || !control->dropped) {
        return false;
    }
    control->dropped = false;
    control->closeRequested = true;
    Notify(combo, CBN_SELENDCANCEL);
    if (IsWindow(combo)) {
        Notify(combo, CBN_CLOSEUP);
    }
    return true;
}

bool PlatComboStep(HWND combo, int delta) {
    PlatControl* control = ControlOfKind(combo, PlatControlKind::ComboBox);
    if (control == nullptr || !PlatTakesInput(combo) || control->items.empty()) {
        return false;
    }
    const int last = static_cast<int>(control->items.size()) - 1;
    // With nothing selected, either direction picks item 0. Otherwise the step stops at the ends:
    // in a list of three, stepping +1 from item 2 gives 2 again, which counts as no change and
    // sends nothing.
    const int next = control->selection < 0 ? 0 : std::clamp(control->selection + delta, 0, last);
    if (next == control->selection) {
        return false;
    }
    control->selection = next;
    Notify(combo, CBN_SELENDOK);
    if (IsWindow(combo)) {
        Notify(combo, CBN_SELCHANGE);
    }
    return true;
}

std::string PlatWithoutMnemonics(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // Skips the mark and copies the character after it unexamined, which is how "&&" yields
        // one "&". A lone "&" at the very end has nothing to mark and is kept.
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        plain += text[i];
    }
    return plain;
}

// ---- Test hooks: the user's own actions --------------------------------------------------

BOOL PlatClickControl(HWND control) {
    // The same conditions as in BM_CLICK, tested here first so that a refused click does not move
    // the focus either.
    if (ControlOfKind(control, PlatControlKind::Button) == nullptr || !PlatTakesInput(control) ||
        ButtonType(control) == BS_GROUPBOX) {
        return FALSE;
    }
    SetFocus(control);
    SendMessage(control, BM_CLICK, 0, 0);
    return TRUE;
}

BOOL PlatPickComboItem(HWND combo, int index) {
    PlatControl* control = ControlOfKind(combo, PlatControlKind::ComboBox);
    if (control == nullptr || index < 0 || !ValidIndex(control, static_cast<WPARAM>(index)) ||
        !PlatComboDropDown(combo)) {
        return FALSE;
    }
    // The list may have been refilled when it opened.
    if (!IsWindow(combo) || !ValidIndex(control, static_cast<WPARAM>(index))) {
        PlatComboCancelDrop(combo);
        return FALSE;
    }
    // The record is final before the first notification, so handlers that query the list see the
    // new item and a closed list. Unlike PlatComboStep, picking the item already selected still
    // sends CBN_SELCHANGE.
    control->selection = index;
    control->dropped = false;
    control->closeRequested = true;
    Notify(combo, CBN_SELENDOK);
    if (IsWindow(combo)) {
        Notify(combo, CBN_CLOSEUP);
    }
    if (IsWindow(combo)) {
        Notify(combo, CBN_SELCHANGE);
    }
    return TRUE;
}

// ---- Dialog items ---------------------------------------------------------------------------

HWND GetDlgItem(HWND dialog, int id) {
    if (PlatLiveWindow(dialog) == nullptr) {
        return nullptr;
    }
    for (HWND control : PlatControlsOf(dialog)) {
        if (control->controlId == id) {
            return control;
        }
    }
    return nullptr;
}

// A missing control gives 0, the same value as CB_OKAY and BST_UNCHECKED, so IsDlgButtonChecked
// reports an unknown id as unchecked.
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND control = GetDlgItem(dialog, id);
    return control != nullptr ? SendMessage(control, message, wParam, lParam) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND control = GetDlgItem(dialog, id);
    if (control == nullptr) {
        return FALSE;
    }
    SendMessage(control, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

// ---- Any window -----------------------------------------------------------------------------

BOOL EnableWindow(HWND window, BOOL enable) {
    if (PlatLiveWindow(window) == nullptr) {
        return FALSE;
    }
    const BOOL wasDisabled = (window->style & WS_DISABLED) ? TRUE : FALSE;
    if (enable) {
        window->style &= ~WS_DISABLED;
    } else {
        window->style |= WS_DISABLED;
        // The focus may sit on a control inside the window being disabled, so the whole chain of
        // parents above the focused window is checked. The style bit is already set when the focus
        // is dropped.
        if (IsSelfOrChild(window, GetFocus())) {
            SetFocus(nullptr);
        }
    }
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND window) {
    return PlatLiveWindow(window) != nullptr && (window->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

int GetWindowText(HWND window, LPSTR text, int maxCount) {
    if (PlatLiveWindow(window) == nullptr) {
        // A dead window still yields an empty, terminated string, whereas GetClassName leaves the
        // buffer untouched.
        return CopyText("", text, maxCount);
    }
    // A list's text comes from its selected item, not from the text it was created with, and is
    // empty while nothing is selected.
    const PlatControl* combo = ControlOfKind(window, PlatControlKind::ComboBox);
    if (combo != nullptr) {
        const bool selected = combo->selection >= 0;
        return CopyText(selected ? combo->items[combo->selection].text : "", text, maxCount);
    }
    return CopyText(window->text, text, maxCount);
}

int GetClassName(HWND window, LPSTR className, int maxCount) {
    if (PlatLiveWindow(window) == nullptr) {
        return 0;
    }
    return CopyText(window->className, className, maxCount);
}
