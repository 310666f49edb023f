// Blend modes and lights of the 3D scenes: one cached blend-mode setter that
// every pass goes through, the sun (the scene's only light), the ambient
// colour, and the fog switch.
#pragma once

#include <cstdint>

#include "platform/d3d/d3d8.h"

constexpr int32_t BLEND_OFF = 0;       // opaque
constexpr int32_t BLEND_ALPHA = 1;     // alpha blending with the alpha test
constexpr int32_t BLEND_ADDITIVE = 2;  // source added to destination

// The device's light slots; slot 0 holds the sun, the rest stay off.
constexpr DWORD LIGHT_SLOT_COUNT = 50;
constexpr DWORD SUN_LIGHT_SLOT = 0;
// The alpha test's reference while blending by alpha.
constexpr DWORD BLEND_ALPHA_REFERENCE = 8;

// The mode last applied (0 at start). It lives for the whole run and is not
// cleared by a device reset: the world pass asks for BLEND_OFF at the start
// of every frame, and any request that differs from the cache sets the
// states again.
extern int32_t g_blendMode;
// The sun as last installed by RESET_LIGHTS.
extern D3DLIGHT8 g_sunLight;
// The value of the device's ambient render state (ARGB).
extern uint32_t g_ambientColour;
// Both 0 at start and never set by the running game; kept for completeness.
extern int32_t g_fogOn;
extern int32_t g_shaderLighting;

// Applies the mode unless it is the one applied last; any mode other than
// BLEND_ALPHA and BLEND_ADDITIVE acts as BLEND_OFF (and is cached as given).
// caps: the device's capability record; the alpha test is used only where it
// offers the greater-or-equal comparison. No result.
void SET_BLEND_MODE(IDirect3DDevice8* device, const D3DCAPS8* caps, int32_t mode);
// On the application's device: the 50 lights off, the sun installed and on,
// lighting on, ambient colour 0. Run after every creation and reset of the
// device, since a reset forgets lights and render states.
void RESET_LIGHTS();
// On the application's device: fog on while g_fogOn is 1; nothing otherwise.
void APPLY_FOG();
