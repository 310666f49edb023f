#include "lot/shadows.h"

void FREE_SHADOW_SCRATCH() {}
