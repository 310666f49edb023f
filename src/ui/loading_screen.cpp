#include "ui/loading_screen.h"

void FINISH_LOADING() {}
