// The text .x reader behind D3DXLoadMeshFromX.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/d3d/d3d8types.h"

struct PlatXMaterial {
    D3DMATERIAL8 material;
    std::string textureFile;  // empty without a TextureFilename
};

// All meshes of a file joined, with one vertex per distinct (position,
// normal) corner and triangle-list faces.
struct PlatXMeshData {
    std::vector<float> positions;  // 3 per vertex
    std::vector<float> normals;    // 3 per vertex (zeros without normals)
    std::vector<float> texCoords;  // 2 per vertex (zeros without coordinates)
    std::vector<uint16_t> indices;  // 3 per face
    std::vector<DWORD> attributes;  // 1 per face: material number
    std::vector<PlatXMaterial> materials;
};

// False, with a debug line naming the file and the reason, for anything
// that is not a well-formed text .x mesh.
bool PlatParseXText(const char* text, size_t size, const char* name, PlatXMeshData* out);
