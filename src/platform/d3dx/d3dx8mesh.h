// D3DX 8 meshes from text .x files, in our own declarations.
#pragma once

#include "platform/d3d/d3d8.h"
#include "platform/d3dx/d3dx8core.h"

// Mesh options: where the vertex and index buffers live.
constexpr DWORD D3DXMESH_SYSTEMMEM = 0x110;
constexpr DWORD D3DXMESH_MANAGED = 0x220;

struct D3DXMATERIAL {
    D3DMATERIAL8 MatD3D;
    LPSTR pTextureFilename;  // inside the materials buffer; null without a texture
};

// Vertices in one FVF layout (position, then normal, then one pair of
// texture coordinates, as present), 16-bit triangle-list indices and one
// attribute (material number) per face.
class ID3DXMesh {
public:
    virtual ULONG Release() = 0;
    virtual DWORD GetFVF() = 0;
    virtual DWORD GetNumVertices() = 0;
    virtual DWORD GetNumFaces() = 0;
    // Draws the faces whose attribute is attribId: sets the FVF, stream 0 and
    // the indices on the mesh's device, then draws each run of such faces.
    virtual HRESULT DrawSubset(DWORD attribId) = 0;
    // A copy in the given FVF (XYZ with or without NORMAL and TEX1; missing
    // parts become zeros) whose buffers live where options say (0: default
    // pool, D3DXMESH_MANAGED, D3DXMESH_SYSTEMMEM), made on device.
    virtual HRESULT CloneMeshFVF(DWORD options, DWORD fvf, IDirect3DDevice8* device,
                                 ID3DXMesh** cloneMesh) = 0;

protected:
    virtual ~ID3DXMesh() = default;
};
typedef ID3DXMesh* LPD3DXMESH;

// Reads a text .x file (Mesh with MeshNormals, MeshTextureCoords and
// MeshMaterialList with Material and TextureFilename; meshes inside Frames
// are joined, each moved by its FrameTransformMatrix; other objects are
// skipped). Faces of more than three corners become fans; a corner whose
// normal differs from the one its position had first gets a vertex of its own.
// Every mesh loaded has the FVF 0x112 (position, normal, one pair of texture
// coordinates); normals or coordinates the file lacks are zeros.
// materials (with *numMaterials) receives one D3DXMATERIAL per material of
// the list, or null and 0 when the file has none. adjacency, when given, is
// set to null. Counts, indices and references are checked: a malformed or
// truncated file gives D3DXERR_INVALIDDATA, a debug line, and nothing.
HRESULT D3DXLoadMeshFromX(LPCSTR filename, DWORD options, IDirect3DDevice8* device,
                          LPD3DXBUFFER* adjacency, LPD3DXBUFFER* materials, DWORD* numMaterials,
                          LPD3DXMESH* mesh);
