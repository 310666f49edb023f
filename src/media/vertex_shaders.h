// The vertex shaders of the shaded render types, assembled when the device is
// acquired and deleted before it is released or reset.
#pragma once

#include <cstdint>

// 1 when all five shaders loaded, else 0.
int32_t LOAD_VERTEX_SHADERS();
// Deletes every shader made and forgets its handle.
void RELEASE_VERTEX_SHADERS();
