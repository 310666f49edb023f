#include "media/vertex_shaders.h"

int32_t LOAD_VERTEX_SHADERS() { return 0; }

void RELEASE_VERTEX_SHADERS() {}
