// Blend modes and lights of the 3D scenes.
#pragma once

#include <cstdint>

#include "platform/d3d/d3d8.h"

constexpr int32_t BLEND_OFF = 0;       // opaque
constexpr int32_t BLEND_ALPHA = 1;     // alpha blending with the alpha test
constexpr int32_t BLEND_ADDITIVE = 2;

// Applies the mode unless it is the one applied last. No result.
void SET_BLEND_MODE(IDirect3DDevice8* device, const D3DCAPS8* caps, int32_t mode);
// On the application's device: the 50 lights off, the sun installed and on,
// lighting on, ambient colour 0.
void RESET_LIGHTS();
