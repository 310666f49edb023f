// What the control model's files share: the record behind a dialog's or a
// control's HWND, the user's actions on controls, the open dialogs and the
// drawing's entry points.
#pragma once

#include <string>
#include <vector>

#include "platform/win/controls.h"
#include "platform/win/win_internal.h"

enum class PlatControlKind : uint8_t { Dialog, Button, Static, ComboBox };

struct PlatComboItem {
    std::string text;
    LPARAM data = 0;
};

struct PlatControl {
    PlatControlKind kind = PlatControlKind::Static;
    // Radio buttons: BST_CHECKED or BST_UNCHECKED.
    UINT check = BST_UNCHECKED;
    // Drop-down lists.
    std::vector<PlatComboItem> items;
    int selection = -1;
    int listHeight = 0;  // of the open list; the control itself is one line high
    bool dropped = false;
    // The list was closed by the model (a pick, a key): the drawing closes its popup.
    bool closeRequested = false;
    // Dialogs.
    DLGPROC dialogProc = nullptr;
    HWND host = nullptr;       // the SDL window it is drawn over; null when there is none
    HWND lastFocus = nullptr;  // its control that last had the focus
    INT_PTR result = 0;
    bool ended = false;
};

// Dialog units: a quarter of the dialog font's character width and an eighth
// of its height. The font is the one the dialogs are drawn with, a 13-pixel
// cell 7 pixels wide.
constexpr int PLAT_DIALOG_BASE_X = 7;
constexpr int PLAT_DIALOG_BASE_Y = 13;
// The caption bar drawn above a dialog's client area, and a closed
// drop-down list: one line of the font with a frame.
constexpr int PLAT_DIALOG_CAPTION_HEIGHT = 19;
constexpr int PLAT_CLOSED_LIST_HEIGHT = 19;

// ---- controls.cpp ----
// The model record of a dialog or control, or null.
PlatControl* PlatControlOf(HWND window);
// A window of the model: no SDL window, position in the parent's client area.
HWND PlatMakeModelWindow(HWND parent, const char* className, WNDPROC proc, PlatControlKind kind,
                         const char* text, DWORD style, const RECT& rect, int id);
// A control of class "BUTTON", "STATIC" or "COMBOBOX" (any case); null with a
// debug line for another class.
HWND PlatCreateControl(HWND parent, const char* className, const char* text, DWORD style,
                       const RECT& rect, int id);
// The controls of a dialog or window, in creation (tab) order.
std::vector<HWND> PlatControlsOf(HWND parent);
// Visible and enabled, in a parent that is enabled: what a user can act on.
bool PlatTakesInput(HWND control);
// The user opens a drop-down list (CBN_DROPDOWN), closes it without a pick
// (CBN_SELENDCANCEL, CBN_CLOSEUP) or steps its selection with an arrow key on
// the closed list (CBN_SELENDOK, CBN_SELCHANGE).
bool PlatComboDropDown(HWND combo);
bool PlatComboCancelDrop(HWND combo);
bool PlatComboStep(HWND combo, int delta);
// A text without its mnemonic marks ("&Fullscreen" -> "Fullscreen", "&&" -> "&").
std::string PlatWithoutMnemonics(const std::string& text);

// ---- dialogs.cpp ----
// The dialogs DialogBoxParam has open, oldest first.
const std::vector<HWND>& PlatOpenDialogs();

// ---- dialog_draw.cpp ----
// The host starts or stops showing dialogs over its picture.
void PlatDialogDrawStart(HWND host);
void PlatDialogDrawStop(HWND host);
// The last dialog has closed: the drawing's own state goes.
void PlatDialogDrawEnd();
// A mouse message of the host while a dialog is open over it.
void PlatDialogMouse(HWND host, const MSG& msg);
// Shows the host's last picture again with its dialogs, then carries out what
// the user did in them.
void PlatDialogRepaint(HWND host);
