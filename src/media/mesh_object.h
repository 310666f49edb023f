// The resource objects: each of the 1000 slots of the resource store holds a
// mesh read from a .x file (with its CPU copy and device buffers) or a texture
// holder, a small quad carrying one named texture.
#pragma once

#include <cstdint>

#include "platform/d3d/d3d8.h"
#include "media/image_loaders.h"
#include "platform/d3dx/d3dx8.h"

constexpr int32_t RESOURCE_NONE = 1000;  // "no resource"; also the number of slots
constexpr int32_t RESOURCE_NAME_SIZE = 512;
constexpr int32_t RESOURCE_KIND_MESH = 1;
constexpr int32_t RESOURCE_KIND_TEXTURE_HOLDER = 2;

// The texture record (ownLoader .. vScale) comes from TextureRecord.
class CMeshObject : public TextureRecord {
public:
    explicit CMeshObject(const char* name);
    virtual ~CMeshObject();
    CMeshObject(const CMeshObject&) = delete;
    CMeshObject& operator=(const CMeshObject&) = delete;

    // Puts the system mesh on the device as `clone`: 0, or E_FAIL.
    int32_t AcquireDeviceResources(IDirect3DDevice8* device);
    int32_t ReleaseDeviceResources();
    int32_t UnloadDeviceResources();

    // Reads the CPU copy (vertices, indices, counts, bounds) from the text of
    // the .x file, relative to the working folder: 1 read, 0 failed, with a
    // debug line naming the file. A failed read leaves an empty copy. When
    // firstMaterial is given and the read succeeds, the file's first Material
    // goes there with ambient equal to diffuse (*materialFound 1); a file
    // without one leaves it alone (*materialFound 0).
    int32_t ParseXText(const char* fileName, D3DMATERIAL8* firstMaterial = nullptr,
                       int32_t* materialFound = nullptr);

    // Loads an image file into textures[0] with the game's own loaders: 0, or
    // 1 when the file cannot be made into a texture (or there is no slot).
    int32_t LOAD_IMAGE_INTO_BUFFER(IDirect3DDevice8* device, const char* fileName);

    char name[RESOURCE_NAME_SIZE];  // the store's key
    ID3DXMesh* systemMesh;
    ID3DXMesh* clone;  // device copy; null when not on the device
    uint32_t materialCount;
    D3DMATERIAL8* materials;
    IDirect3DTexture8** textures;  // only entry 0 is used
    int32_t kind;  // RESOURCE_KIND_*
    int32_t vertexCount;
    D3DVERTEX* vertices;  // CPU copy
    int32_t indexCount;
    uint16_t* indices;  // CPU copy, 3 per triangle
    float boundsMin[3];
    float boundsMax[3];
    int32_t hasBuffers;
    IDirect3DVertexBuffer8* vertexBuffer;
    IDirect3DIndexBuffer8* indexBuffer;

private:
    // Frees the CPU arrays; with emptyCounts the counts and bounds go to zero.
    void FreeCpuCopy(bool emptyCounts);
};
