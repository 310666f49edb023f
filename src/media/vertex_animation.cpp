#include "media/vertex_animation.h"

void FREE_ANIMATIONS() {}
