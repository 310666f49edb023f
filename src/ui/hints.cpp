#include "ui/hints.h"

void TOGGLE_HINTS() {}

void SHOW_HINT(int32_t) {}
