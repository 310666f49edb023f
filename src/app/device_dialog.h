// The "Select Device" dialog (resource 144) over the framework's device list.
#pragma once

#include "platform/win/win32.h"

class CAppFramework;

// Runs the dialog modally over the application's window: IDOK when a new
// choice of adapter, device, mode or window was stored in the list, IDCANCEL
// otherwise.
INT RUN_DEVICE_DIALOG(CAppFramework* app);
