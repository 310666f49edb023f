#include "mediagen.h"

void ADD_LOT_PRE_PRODUCTION_MEDIA(std::vector<MediaDecl>*) {}
