#include "media/render_states.h"

void SET_BLEND_MODE(IDirect3DDevice8*, const D3DCAPS8*, int32_t) {}

void RESET_LIGHTS() {}
