// The vertex shaders of the shaded render types (2..6), assembled from the
// shader folder when the device is acquired and deleted before it is
// released or reset. Of the shaded types only RENDER_MORPH is ever given to a
// scene object: the lot's characters, whose animation frames the shader
// blends (media/vertex_animation.h).
//
// Constants given to the morph shader (a matrix fills four registers,
// transposed):
//   c0..c3  world x view x projection
//   c4      direction towards the sun in the object's own space
//   c5      (1, 1, 1, 0)        the sun's colour
//   c6      0.917 in all four   the ambient light
//   c7      (0, 0, 0, 0)        the floor of the sun's term
//   c8      (w, 1 - w, 0, 0)    w weighs the current frame (stream 0),
//                               1 - w the next one (stream 1)
#pragma once

#include <cstdint>

#include "platform/d3d/d3d8.h"

struct SceneObject;

constexpr int32_t SHADER_HANDLE_COUNT = 10;
constexpr int32_t SHADER_FILE_COUNT = 5;
constexpr int32_t RENDER_FIRST_SHADED = 2;  // RENDER_MEMBRANE

// Entry (render type - 2) holds the shader of that type; 0 = none.
extern DWORD g_vertexShaders[SHADER_HANDLE_COUNT];

// Both read the 32-byte D3DVERTEX: v0 position, v1 normal, v2 texture
// coordinates from stream 0; the morph declaration adds v3, v4, v5 from
// stream 1 (the frame blended towards).
extern const DWORD g_meshDeclaration[5];
extern const DWORD g_morphDeclaration[9];

// View x projection as the scene last set it for the shaders, stored by
// UPDATE_SHADER_VIEW.
extern D3DMATRIX g_shaderViewProjection;

// The scene passes' memory of the blend mode and texture they last set
// (-1: not set). Shaded drawing changes device states behind them, so it
// resets both.
extern int32_t g_passBlendMode;
extern int32_t g_passTextureSlot;

// Zeroes every handle and makes the five shaders in the order of the render
// types, stopping at the first file that cannot be read: 1 when all five
// files were read, else 0.
int32_t LOAD_VERTEX_SHADERS();
// Deletes every shader made and zeroes its handle.
void RELEASE_VERTEX_SHADERS();
// Assembles all but the file's last byte (the newline each file ends with)
// and makes the shader with the declaration into *handle. E_FAIL only when
// the file cannot be read; a file that does not assemble or a shader the
// device refuses leaves *handle 0 with a line on the debugger output and
// still returns S_OK.
HRESULT LOAD_SHADER_FILE(const char* fileName, const DWORD* declaration, DWORD usage, DWORD* handle);
// Sets the transposed matrix as four constants from firstRegister on.
void SET_SHADER_MATRIX_CONSTANT(IDirect3DDevice8* device, int32_t firstRegister, const D3DMATRIX& matrix);
// Stores view x projection for the shader constants; there are no point
// lights to choose in this game.
void UPDATE_SHADER_VIEW();
// Draws the object with the shader of its render type and counts it. Nothing
// is drawn or counted when the shader is missing or when the object's slot,
// frames or vertex counts do not fit its mesh.
void DRAW_SHADED_OBJECT(SceneObject* object);
