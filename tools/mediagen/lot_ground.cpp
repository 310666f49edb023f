#include "mediagen.h"

void ADD_LOT_GROUND_MEDIA(std::vector<MediaDecl>*) {}
