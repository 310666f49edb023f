// Dialogs and their controls, as Win32 has them, over the window layer.
//
// A dialog and each of its controls is an HWND with no SDL window of its own:
// the control model (ids, classes, styles, texts, list items with their item
// data, selections, check and enabled states, the focus) is kept here and is
// the only truth. Dialogs are drawn over the picture of the GL device on the
// window they belong to; the drawing only shows the model and turns the
// user's clicks into the same notifications Win32 controls send (WM_COMMAND
// with BN_CLICKED, CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE ...),
// so a dialog procedure runs the same with or without a display.
//
// DialogBoxParam runs a nested loop on the one message queue until EndDialog:
// messages for other windows are dispatched as usual; the owner is disabled
// meanwhile and its keyboard and mouse messages go to the dialog instead.
// While the loop runs the owner's last picture is presented again about 60
// times a second with the dialog over it (the game's frames are suspended).
// Keys: Tab and Shift+Tab move the focus among the tab stops, Enter presses
// the focused push button or else the default one, Escape is IDCANCEL, Space
// clicks the focused button, Up and Down step a closed list. A close request
// (the close box, Alt+F4, the owner's close button) is IDCANCEL too.
#pragma once

#include "platform/win/win32.h"

typedef intptr_t INT_PTR;
typedef INT_PTR (*DLGPROC)(HWND, UINT, WPARAM, LPARAM);

// ---- Styles -------------------------------------------------------------------------
// The first control of a group (radio buttons) and the controls Tab stops at.
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_VSCROLL = 0x00200000;

constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_CENTER = 0x0800;

// "BUTTON": the kind is the low four bits.
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_GROUPBOX = 0x0007;
constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
constexpr DWORD BS_TYPEMASK = 0x000F;

// "STATIC"
constexpr DWORD SS_LEFT = 0x0000;

// "COMBOBOX"
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;

// The id of controls nobody asks for (labels, group boxes).
constexpr int IDC_STATIC = -1;

// ---- Messages and notifications -------------------------------------------------------
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
// What a mouse click on the button does: an auto radio button is checked,
// then BN_CLICKED goes to the parent. A disabled button ignores it.
constexpr UINT BM_CLICK = 0x00F5;
constexpr UINT BST_UNCHECKED = 0;
constexpr UINT BST_CHECKED = 1;
constexpr WORD BN_CLICKED = 0;

constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr UINT CB_GETITEMDATA = 0x0150;
constexpr UINT CB_SETITEMDATA = 0x0151;
constexpr LRESULT CB_OKAY = 0;
constexpr LRESULT CB_ERR = -1;
// A pick from the open list sends SELENDOK, CLOSEUP, SELCHANGE (the selection
// already changed); closing it without a pick SELENDCANCEL, CLOSEUP; an arrow
// key on the closed list SELENDOK, SELCHANGE.
constexpr WORD CBN_SELCHANGE = 1;
constexpr WORD CBN_DROPDOWN = 7;
constexpr WORD CBN_CLOSEUP = 8;
constexpr WORD CBN_SELENDOK = 9;
constexpr WORD CBN_SELENDCANCEL = 10;

// ---- Dialogs ----------------------------------------------------------------------------
// The program's dialog resources: 144 "Select Device". The procedure gets
// WM_INITDIALOG with param as lParam (the first tab stop's HWND as wParam;
// TRUE gives that control the focus), then WM_COMMAND from the controls.
// Returns what EndDialog was given; -1 (with a debug line) for an unknown
// template; 0 when the loop met WM_QUIT, which is posted again.
INT_PTR DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc,
                       LPARAM param);
// Ends a dialog of DialogBoxParam once the current message is handled.
BOOL EndDialog(HWND dialog, INT_PTR result);
// The first control of the dialog with that id, or null.
HWND GetDlgItem(HWND dialog, int id);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
// BM_SETCHECK / BM_GETCHECK on the control with that id. Checking an auto
// radio button, in any way, clears the other auto radio buttons of its group
// (from a WS_GROUP control to the next one).
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);

// ---- Any window ----------------------------------------------------------------------------
// Returns nonzero when the window was disabled before. A disabled window
// takes no clicks or keys; a window that loses its enabled state loses the
// focus too.
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
// The caption of a window or the text of a control; for a drop-down list the
// selected item's text. Copies at most maxCount - 1 characters and a
// terminator; returns the count copied.
int GetWindowText(HWND window, LPSTR text, int maxCount);
// "Button", "ComboBox", "Static", "#32770" for a dialog, or the registered class.
int GetClassName(HWND window, LPSTR className, int maxCount);
// Dialogs and controls have no screen place of their own: GetWindowRect gives
// a dialog's client area in its owner's client area, a control's rectangle in
// its dialog's (a drop-down list one line high); GetClientRect their sizes.

// ---- For tests: a dialog driven by a script ------------------------------------------------
// Called once for every dialog, after WM_INITDIALOG and before the nested
// loop starts; null removes it. The script acts as the user would, through
// PlatClickControl and PlatPickComboItem (or posts messages the loop then
// dispatches), and may end the dialog.
typedef void (*PlatDialogScript)(HWND dialog, void* user);
void PlatSetDialogScript(PlatDialogScript script, void* user);
// A user's click: the control takes the focus, then acts as BM_CLICK does.
// False (and nothing sent) for a control that is disabled, in a disabled
// dialog, a label or a group box.
BOOL PlatClickControl(HWND control);
// A user's pick from a drop-down list: the list opens (CBN_DROPDOWN), the item
// is selected, then CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE. False for a
// disabled list or an index outside it.
BOOL PlatPickComboItem(HWND combo, int index);
