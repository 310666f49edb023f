#include "mediagen.h"

void ADD_LOT_FRONT_MEDIA(std::vector<MediaDecl>*) {}
