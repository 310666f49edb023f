#include "app/device_dialog.h"

INT RUN_DEVICE_DIALOG(CAppFramework*) {
    // The dialog comes with the control model; until then it is cancelled.
    return IDCANCEL;
}
