#include "mediagen.h"

void ADD_LOT_POST_RELEASE_MEDIA(std::vector<MediaDecl>*) {}
