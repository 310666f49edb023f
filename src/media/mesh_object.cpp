// The resource objects: loading a mesh or a texture holder into a slot, the
// slot's device lifecycle and the three drawing calls the scene passes use.
#include "media/mesh_object.h"

#include "app/game_app.h"
#include "core/debug_output.h"
#include "core/files.h"
#include "core/options.h"
#include "media/resource_store.h"

namespace {

// What a slot without a material of its own draws with.
constexpr D3DMATERIAL8 DEFAULT_MATERIAL = {
    {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 0.0f}, 0.0f};

// D3DXLoadMeshFromX of the located file into system memory.
HRESULT LoadSystemMesh(IDirect3DDevice8* device, const char* fileName, ID3DXMesh** mesh,
                       ID3DXBuffer** materialList, DWORD* count) {
    char path[MAX_PATH];
    LOCATE_MEDIA_FILE(path, fileName);
    return D3DXLoadMeshFromX(path, D3DXMESH_SYSTEMMEM, device, nullptr, materialList, count, mesh);
}

// D3DXCreateTextureFromFileA of the located file; null when it fails.
IDirect3DTexture8* TextureFromFile(IDirect3DDevice8* device, const char* fileName) {
    char path[MAX_PATH];
    LOCATE_MEDIA_FILE(path, fileName);
    IDirect3DTexture8* texture = nullptr;
    if (FAILED(D3DXCreateTextureFromFileA(device, path, &texture))) {
        return nullptr;
    }
    return texture;
}

}  // namespace

CMeshObject::CMeshObject(const char* name)
    : TextureRecord{},
      name{},
      systemMesh(nullptr),
      clone(nullptr),
      materialCount(0),
      materials(nullptr),
      textures(nullptr),
      kind(0),
      vertexCount(0),
      vertices(nullptr),
      indexCount(0),
      indices(nullptr),
      boundsMin{},
      boundsMax{},
      hasBuffers(0),
      vertexBuffer(nullptr),
      indexBuffer(nullptr) {
    COPY_TEXT_TO_ANSI(this->name, name, RESOURCE_NAME_SIZE - 1);
}

CMeshObject::~CMeshObject() { UnloadDeviceResources(); }

void CMeshObject::TakeMesh(ID3DXMesh* mesh, ID3DXBuffer* materialList, DWORD count,
                           int32_t newKind, const char* fileName) {
    UnloadDeviceResources();
    FreeCpuCopy(true);
    hasBuffers = 0;
    systemMesh = mesh;
    kind = newKind;
    if (fileName != nullptr) {
        COPY_TEXT_TO_ANSI(name, fileName, RESOURCE_NAME_SIZE - 1);
    }
    // Only the first material is kept; its texture file name is not used.
    if (materialList != nullptr && count != 0) {
        const D3DXMATERIAL* loaded = static_cast<const D3DXMATERIAL*>(materialList->GetBufferPointer());
        materialCount = 1;
        materials = new D3DMATERIAL8[1];
        materials[0] = loaded[0].MatD3D;
        materials[0].Ambient = materials[0].Diffuse;
        textures = new IDirect3DTexture8*[1]{nullptr};
    }
}

int32_t CMeshObject::LoadMesh(IDirect3DDevice8* device, const char* fileName) {
    ID3DXMesh* mesh = nullptr;
    ID3DXBuffer* materialList = nullptr;
    DWORD count = 0;
    const HRESULT hr = LoadSystemMesh(device, fileName, &mesh, &materialList, &count);
    if (FAILED(hr)) {
        return hr;
    }
    TakeMesh(mesh, materialList, count, RESOURCE_KIND_MESH, fileName);
    if (materialList != nullptr) {
        materialList->Release();
    }
    // A CPU copy that cannot be read leaves the mesh with its D3DX data only.
    ParseXText(fileName);
    // The resource list fills slot resourceCount with this object.
    BUILD_RESOURCE_BUFFERS(g_app.resourceCount, 0);
    hasBuffers = 1;
    return 0;
}

int32_t CMeshObject::LoadTextureHolder(IDirect3DDevice8* device, const char* fileName) {
    ID3DXMesh* mesh = nullptr;
    ID3DXBuffer* materialList = nullptr;
    DWORD count = 0;
    const HRESULT hr = LoadSystemMesh(device, TEXTURE_HOLDER_MESH, &mesh, &materialList, &count);
    if (FAILED(hr)) {
        return hr;
    }
    if (materialList == nullptr || count == 0) {
        // A quad without a material would have no place for the texture.
        if (materialList != nullptr) {
            materialList->Release();
        }
        mesh->Release();
        DEBUG_PRINT_PAIR("No material in", TEXTURE_HOLDER_MESH);
        return -1;
    }
    TakeMesh(mesh, materialList, count, RESOURCE_KIND_TEXTURE_HOLDER, fileName);
    materialList->Release();
    if (fileName != nullptr && LOAD_IMAGE_INTO_BUFFER(device, fileName) != IMAGE_LOAD_OK) {
        ownLoader = 0;
        if (textures[0] != nullptr) {
            textures[0]->Release();
            textures[0] = nullptr;
        }
        textures[0] = TextureFromFile(device, fileName);
    }
    return 0;
}

int32_t CMeshObject::ReplaceTexture(IDirect3DDevice8* device, const char* fileName) {
    FreeTextures();
    if (materialCount == 0) {
        if (fileName != nullptr) {
            DEBUG_PRINT_PAIR("No texture slot for", fileName);
        }
        return 0;
    }
    textures = new IDirect3DTexture8*[materialCount]{};
    if (fileName == nullptr) {
        return 0;
    }
    // D3DX alone: a ".jpt" name finds no file here.
    ownLoader = 0;
    textures[0] = TextureFromFile(device, fileName);
    return 0;
}

int32_t CMeshObject::AcquireDeviceResources(IDirect3DDevice8* device) {
    if (device == nullptr || systemMesh == nullptr) {
        return E_FAIL;
    }
    // A clone left from an earlier acquire would stay in the default pool
    // and make the next Reset fail.
    ReleaseDeviceResources();
    if (FAILED(systemMesh->CloneMeshFVF(0, systemMesh->GetFVF(), device, &clone))) {
        clone = nullptr;
        return E_FAIL;
    }
    return 0;
}

int32_t CMeshObject::ReleaseDeviceResources() {
    if (clone != nullptr) {
        clone->Release();
        clone = nullptr;
    }
    return 0;
}

int32_t CMeshObject::UnloadDeviceResources() {
    ReleaseDeviceResources();
    FreeTextures();
    delete[] materials;
    materials = nullptr;
    if (systemMesh != nullptr) {
        systemMesh->Release();
        systemMesh = nullptr;
    }
    // Counts and bounds stay: only the memory goes.
    FreeCpuCopy(false);
    if (vertexBuffer != nullptr) {
        vertexBuffer->Release();
        vertexBuffer = nullptr;
    }
    if (indexBuffer != nullptr) {
        indexBuffer->Release();
        indexBuffer = nullptr;
    }
    materialCount = 0;
    return 0;
}

void CMeshObject::FreeTextures() {
    if (textures == nullptr) {
        return;
    }
    for (uint32_t i = 0; i < materialCount; ++i) {
        if (textures[i] != nullptr) {
            textures[i]->Release();
        }
    }
    delete[] textures;
    textures = nullptr;
}

void CMeshObject::FreeCpuCopy(bool emptyCounts) {
    delete[] vertices;
    vertices = nullptr;
    delete[] indices;
    indices = nullptr;
    if (emptyCounts) {
        vertexCount = 0;
        indexCount = 0;
        for (int axis = 0; axis < 3; ++axis) {
            boundsMin[axis] = 0.0f;
            boundsMax[axis] = 0.0f;
        }
    }
}

int32_t CMeshObject::BindTextureOf(IDirect3DDevice8* device, const CMeshObject* other) {
    if (clone == nullptr) {
        return E_FAIL;
    }
    IDirect3DTexture8* texture = nullptr;
    if (other != nullptr && other->textures != nullptr && other->materialCount != 0) {
        texture = other->textures[0];
    }
    device->SetTexture(0, texture);
    return 0;
}

int32_t CMeshObject::ApplyMaterial(IDirect3DDevice8* device) {
    if (clone == nullptr) {
        return E_FAIL;
    }
    device->SetMaterial(materials != nullptr ? &materials[0] : &DEFAULT_MATERIAL);
    return 0;
}

int32_t CMeshObject::DrawClone() {
    if (clone == nullptr) {
        return E_FAIL;
    }
    clone->DrawSubset(0);
    return 0;
}

int32_t CMeshObject::LOAD_IMAGE_INTO_BUFFER(IDirect3DDevice8* device, const char* fileName) {
    if (textures == nullptr) {
        DEBUG_PRINT_PAIR("No texture slot for", fileName != nullptr ? fileName : "");
        return IMAGE_LOAD_FAILED;
    }
    return LOAD_IMAGE_INTO_TEXTURE(device, fileName, &textures[0], *this, g_options.screensOnly);
}
