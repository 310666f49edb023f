// The "Select Device" dialog (resource 144) over the framework's device list.
#pragma once

#include "platform/win/controls.h"
#include "platform/win/win32.h"

class CAppFramework;

// Control ids of dialog 144.
constexpr int IDC_DEVICE_COMBO = 1000;
constexpr int IDC_ADAPTER_COMBO = 1002;
constexpr int IDC_FULLSCREEN_MODES_COMBO = 1003;
constexpr int IDC_MULTISAMPLE_COMBO = 1004;  // stays empty
constexpr int IDC_WINDOW = 1016;
constexpr int IDC_STEREO = 1017;  // counts as full screen
constexpr int IDC_FULLSCREEN = 1018;
constexpr WORD DEVICE_DIALOG_ID = 144;

// The dialog procedure; the framework comes as WM_INITDIALOG's lParam. Ends
// the dialog with IDOK when a new choice was stored in the list, IDCANCEL
// otherwise.
INT_PTR SELECT_DEVICE_DIALOG_PROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the dialog modally over the application's window: IDOK when a new
// choice of adapter, device, mode or window was stored in the list, IDCANCEL
// otherwise.
INT RUN_DEVICE_DIALOG(CAppFramework* app);
