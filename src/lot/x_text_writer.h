// The text .x writer: one mesh (positions, normals, texture coordinates and
// 16-bit triangle indices) as a plain text .x file that the game's own mesh
// reader and the .x loader both read back. The land baker writes its pieces
// with it and the media generator the shipped meshes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/d3d_records.h"

// The file's text, every line ending in CR LF; index count / 3 faces (extra
// indices are not written). Empty when the mesh has no vertex, no face, or
// an index past its vertices.
std::string FORMAT_X_TEXT(int32_t vertexCount, const D3DVERTEX* vertices, int32_t indexCount,
                          const uint16_t* indices);

// Writes the mesh under the game name (in the user folder): 1 when written,
// 0 when the file cannot be created or the mesh cannot be written (see
// FORMAT_X_TEXT), with a debug line.
int32_t WRITE_X_TEXT_FILE(const char* fileName, int32_t vertexCount, const D3DVERTEX* vertices,
                          int32_t indexCount, const uint16_t* indices);
