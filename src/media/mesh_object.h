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

// The quad every texture holder is made of.
constexpr const char* TEXTURE_HOLDER_MESH = "xdata\\dummy.x";

// The texture record (ownLoader .. vScale) comes from TextureRecord.
class CMeshObject : public TextureRecord {
public:
    explicit CMeshObject(const char* name);
    virtual ~CMeshObject();
    CMeshObject(const CMeshObject&) = delete;
    CMeshObject& operator=(const CMeshObject&) = delete;

    // Loads a .x file as this slot's mesh: the system mesh, at most one
    // material, the CPU copy and the device buffers. The D3DX code when the
    // file cannot be loaded (the slot is then as it was), else 0. What the
    // slot held before is unloaded first, so a refilled slot leaks nothing.
    int32_t LoadMesh(IDirect3DDevice8* device, const char* fileName);
    // Loads the holder quad and the named texture into it: the D3DX code when
    // the quad cannot be loaded, -1 when it has no material (the slot is then
    // as it was), else 0, also when the texture itself failed.
    int32_t LoadTextureHolder(IDirect3DDevice8* device, const char* fileName);
    // A new texture list with the file's texture (through D3DX) in entry 0,
    // or an empty entry for a null file; always 0. A slot without a material
    // has no list, and keeps none.
    int32_t ReplaceTexture(IDirect3DDevice8* device, const char* fileName);

    // Puts the system mesh on the device as `clone` (an earlier clone is
    // released first): 0, or E_FAIL.
    int32_t AcquireDeviceResources(IDirect3DDevice8* device);
    int32_t ReleaseDeviceResources();
    // Frees everything the slot holds. Name, kind, counts, bounds, hasBuffers
    // and the texture record stay, so the counts may be set while the arrays
    // are null.
    int32_t UnloadDeviceResources();

    // Drawing; each is E_FAIL, drawing nothing, while the slot has no clone.
    // Texture stage 0 = the other slot's texture (none when it has none).
    int32_t BindTextureOf(IDirect3DDevice8* device, const CMeshObject* other);
    // The device material = this slot's material, or plain white without one.
    int32_t ApplyMaterial(IDirect3DDevice8* device);
    int32_t DrawClone();

    // Reads the CPU copy (vertices, indices, counts, bounds) from the text of
    // the .x file, relative to the working folder: 1 read, 0 failed (a
    // malformed file with a debug line naming it; a file that cannot be read
    // without one). A failed read leaves an empty copy. When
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
    // Releases the texture list and its textures.
    void FreeTextures();
    // Takes a freshly loaded system mesh with D3DX's material list: the
    // earlier content goes, then kind, name and the first material are set.
    void TakeMesh(ID3DXMesh* mesh, ID3DXBuffer* materialList, DWORD count, int32_t newKind,
                  const char* fileName);
};
