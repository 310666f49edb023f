#include "media/mesh_object.h"

#include "core/debug_output.h"
#include "core/files.h"
#include "core/options.h"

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

int32_t CMeshObject::AcquireDeviceResources(IDirect3DDevice8* device) {
    // Meshes come with the resource store; until then a slot is never loaded.
    return (device == nullptr || systemMesh == nullptr) ? E_FAIL : 0;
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
    // Counts and bounds stay: only the memory goes.
    FreeCpuCopy(false);
    return 0;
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

int32_t CMeshObject::LOAD_IMAGE_INTO_BUFFER(IDirect3DDevice8* device, const char* fileName) {
    if (textures == nullptr) {
        DEBUG_PRINT_PAIR("No texture slot for", fileName != nullptr ? fileName : "");
        return IMAGE_LOAD_FAILED;
    }
    return LOAD_IMAGE_INTO_TEXTURE(device, fileName, &textures[0], *this, g_options.screensOnly);
}
