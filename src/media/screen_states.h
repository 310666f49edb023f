// What the bitmap fonts and the screen sprites share: the screen vertex and
// the world vertex with their builders, the glyph quad every text builder
// writes, and the 2D draw-state set (alpha blending by source alpha, alpha
// test at 8, no depth test, no fog, point filtering, texture times vertex
// colour) that both record into state blocks.
#pragma once

#include <cstdint>

#include "platform/d3d/d3d8.h"

// The pre-transformed vertex of fonts and sprites (XYZRHW | DIFFUSE | TEX1).
struct ScreenVertex {
    float x, y;  // pixels; builders subtract 0.5 so texel centres meet pixel centres
    float z;     // always 0.9
    float rhw;   // always 1.0
    uint32_t colour;  // ARGB, multiplied with the texture
    float u, v;
};
static_assert(sizeof(ScreenVertex) == 28);

constexpr DWORD SCREEN_VERTEX_FVF = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;  // 0x144
constexpr DWORD WORLD_VERTEX_FVF = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1;      // 0x112
constexpr float SCREEN_VERTEX_Z = 0.9f;
constexpr float SCREEN_VERTEX_RHW = 1.0f;
constexpr float SCREEN_PIXEL_OFFSET = 0.5f;

// Room of a text strip and of a font's print buffer: 700 glyph quads.
constexpr uint32_t GLYPH_QUAD_CAPACITY = 700;
constexpr uint32_t GLYPH_VERTEX_CAPACITY = GLYPH_QUAD_CAPACITY * 6;  // 4200
// A strip is full once its triangles times 3 exceed this (after 700 quads).
constexpr uint32_t GLYPH_VERTEX_LIMIT = 4194;

// position: x, y, z, rhw.
ScreenVertex MAKE_SCREEN_VERTEX(const float position[4], uint32_t colour, float u, float v);
// position and normal: x, y, z.
D3DVERTEX MAKE_D3DVERTEX(const float position[3], const float normal[3], float u, float v);

// Six screen vertices (two triangles) of a w x h quad with its top-left at
// (x, y), minus the half-pixel offset; coords: left, top, right, bottom in
// texture coordinates.
void WRITE_GLYPH_QUAD(ScreenVertex* out, float x, float y, float w, float h, const float coords[4],
                      uint32_t colour);

// Records the 2D draw-state set into a new state block. With bindTexture the
// block also holds stage 0's texture (texture, which may be null: a block
// that is only captured keeps whatever the scene bound). 0, or the device's
// code with *token left 0.
HRESULT RECORD_SCREEN_STATES(IDirect3DDevice8* device, bool bindTexture, IDirect3DTexture8* texture,
                             DWORD* token);
