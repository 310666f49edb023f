// Meshes put straight into the resource store's slots, without a file: the
// CPU copy built in the test, and the index buffer the store would build.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "app/game_app.h"
#include "media/mesh_object.h"
#include "platform/d3d/d3d8.h"

// Slot slot becomes the mesh named name with these vertex positions (normals
// up, texture coordinates 0) and 16-bit indices; its box is the store's,
// seeded with 0 on both sides. No device buffers.
inline CMeshObject* PUT_MESH_IN_SLOT(int32_t slot, const char* name,
                                     const std::vector<D3DVECTOR>& positions,
                                     const std::vector<uint16_t>& indices = {}) {
    CMeshObject* mesh = g_app.resources[slot];
    mesh->UnloadDeviceResources();
    std::strncpy(mesh->name, name, RESOURCE_NAME_SIZE - 1);
    mesh->name[RESOURCE_NAME_SIZE - 1] = '\0';
    mesh->kind = RESOURCE_KIND_MESH;
    mesh->vertexCount = static_cast<int32_t>(positions.size());
    mesh->vertices = positions.empty() ? nullptr : new D3DVERTEX[positions.size()]();
    for (int axis = 0; axis < 3; ++axis) {
        mesh->boundsMin[axis] = 0.0f;
        mesh->boundsMax[axis] = 0.0f;
    }
    for (size_t i = 0; i < positions.size(); ++i) {
        const D3DVECTOR& p = positions[i];
        mesh->vertices[i] = {p.x, p.y, p.z, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f};
        const float at[3] = {p.x, p.y, p.z};
        for (int axis = 0; axis < 3; ++axis) {
            mesh->boundsMin[axis] = std::min(mesh->boundsMin[axis], at[axis]);
            mesh->boundsMax[axis] = std::max(mesh->boundsMax[axis], at[axis]);
        }
    }
    mesh->indexCount = static_cast<int32_t>(indices.size());
    mesh->indices = indices.empty() ? nullptr : new uint16_t[indices.size()];
    if (!indices.empty()) {
        std::memcpy(mesh->indices, indices.data(), indices.size() * sizeof(uint16_t));
    }
    return mesh;
}

// Gives the mesh a managed index buffer holding the indices, as the store
// builds it; the animations draw through it.
template <size_t N>
void GiveMeshIndices(IDirect3DDevice8* device, CMeshObject* mesh, const uint16_t (&indices)[N]) {
    ASSERT_EQ(device->CreateIndexBuffer(sizeof(indices), D3DUSAGE_WRITEONLY, D3DFMT_INDEX16,
                                        D3DPOOL_MANAGED, &mesh->indexBuffer),
              D3D_OK);
    BYTE* data = nullptr;
    ASSERT_EQ(mesh->indexBuffer->Lock(0, 0, &data, 0), D3D_OK);
    std::memcpy(data, indices, sizeof(indices));
    mesh->indexBuffer->Unlock();
    mesh->indexCount = static_cast<int32_t>(N);
}
