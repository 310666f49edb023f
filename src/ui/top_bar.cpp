#include "ui/top_bar.h"

void TOGGLE_LOT_MAP() {}
