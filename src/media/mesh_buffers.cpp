// The device vertex and index buffers of a mesh resource, built from its CPU
// copy: managed and write-only, so they survive a device reset and every
// reader of geometry reads the CPU copy instead.
#include <cstring>

#include "app/game_app.h"
#include "media/mesh_object.h"
#include "media/resource_store.h"

namespace {

// The layout of D3DVERTEX: position, normal, one texture coordinate pair.
constexpr DWORD MESH_VERTEX_FVF = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1;
constexpr size_t MAX_BUFFER_BYTES = 0xFFFFFFFFu;

// Copies the bytes into a buffer just made; one that cannot be locked is
// released, so the mesh never keeps a buffer without its geometry.
template <typename Buffer>
HRESULT FillNewBuffer(Buffer*& buffer, const void* bytes, size_t size) {
    BYTE* data = nullptr;
    if (FAILED(buffer->Lock(0, 0, &data, 0))) {
        buffer->Release();
        buffer = nullptr;
        return E_FAIL;
    }
    std::memcpy(data, bytes, size);
    buffer->Unlock();
    return 0;
}

}  // namespace

HRESULT CGameApp::BuildMeshBuffers(int32_t slot, uint8_t rebuild, int32_t) {
    if (slot < 0 || slot >= RESOURCE_COUNT || resources[slot] == nullptr || device == nullptr) {
        return E_FAIL;
    }
    CMeshObject* mesh = resources[slot];
    // After an unload the counts stay while the arrays are gone.
    if (mesh->vertexCount <= 0 || mesh->vertices == nullptr) {
        return E_FAIL;
    }
    if (mesh->vertexBuffer != nullptr) {
        if (!rebuild) {
            return 0;
        }
        mesh->vertexBuffer->Release();
        mesh->vertexBuffer = nullptr;
    }
    const size_t vertexBytes = static_cast<size_t>(mesh->vertexCount) * sizeof(D3DVERTEX);
    if (vertexBytes > MAX_BUFFER_BYTES ||
        FAILED(device->CreateVertexBuffer(static_cast<UINT>(vertexBytes), D3DUSAGE_WRITEONLY,
                                          MESH_VERTEX_FVF, D3DPOOL_MANAGED, &mesh->vertexBuffer))) {
        mesh->vertexBuffer = nullptr;
        return E_FAIL;
    }
    if (FAILED(FillNewBuffer(mesh->vertexBuffer, mesh->vertices, vertexBytes))) {
        return E_FAIL;
    }

    if (mesh->indexBuffer != nullptr) {
        mesh->indexBuffer->Release();
        mesh->indexBuffer = nullptr;
    }
    if (mesh->indexCount <= 0 || mesh->indices == nullptr) {
        return E_FAIL;
    }
    const size_t indexBytes = static_cast<size_t>(mesh->indexCount) * sizeof(uint16_t);
    if (indexBytes > MAX_BUFFER_BYTES ||
        FAILED(device->CreateIndexBuffer(static_cast<UINT>(indexBytes), D3DUSAGE_WRITEONLY,
                                         D3DFMT_INDEX16, D3DPOOL_MANAGED, &mesh->indexBuffer))) {
        mesh->indexBuffer = nullptr;
        return E_FAIL;
    }
    return FillNewBuffer(mesh->indexBuffer, mesh->indices, indexBytes);
}

int32_t BUILD_RESOURCE_BUFFERS(int32_t slot, int32_t) {
    g_app.BuildMeshBuffers(slot, 1);
    return 1;
}
