// The game's side of a device re-creation (the device dialog, the fall-back
// to a windowed device). Unloading the old device leaves every sprite and the
// resource store empty, so what they showed is noted first and put on the new
// device afterwards: the frame after the change looks like the frame before.
#include <cstring>
#include <utility>
#include <vector>

#include "app/game_app.h"
#include "core/debug_output.h"
#include "media/bitmap_font.h"
#include "media/mesh_object.h"
#include "media/vertex_animation.h"

namespace {

// A loaded sprite: its slot (the cursor sprites follow the 2000 screen slots)
// and the geometry it built, which unloading throws away.
struct KeptSprite {
    int32_t slot;
    std::vector<ScreenVertex> screenGeometry;
    std::vector<D3DVERTEX> worldGeometry;
    uint32_t primitiveCount;
};

// A loaded store slot and whether it was on the device.
struct KeptResource {
    int32_t slot;
    bool onDevice;
};

std::vector<KeptSprite> s_keptSprites;
std::vector<KeptResource> s_keptResources;

CSpriteObject* SpriteOrCursor(CGameApp& app, int32_t slot) {
    return slot < SPRITE_COUNT ? app.sprites[slot] : app.cursorSprites[slot - SPRITE_COUNT];
}

}  // namespace

void CGameApp::KeepPictureForDeviceChange() {
    s_keptSprites.clear();
    s_keptResources.clear();
    for (int32_t slot = 0; slot < SPRITE_COUNT + CURSOR_COUNT; ++slot) {
        const CSpriteObject* sprite = SpriteOrCursor(*this, slot);
        if (sprite == nullptr || sprite->device == nullptr) {
            continue;
        }
        s_keptSprites.push_back(
            {slot, sprite->keptScreenGeometry, sprite->keptWorldGeometry, sprite->primitiveCount});
    }
    for (int32_t slot = 0; slot < RESOURCE_COUNT; ++slot) {
        const CMeshObject* resource = resources[slot];
        if (resource != nullptr && resource->systemMesh != nullptr) {
            s_keptResources.push_back({slot, resource->clone != nullptr});
        }
    }
    // Their CPU frames stay; only the old device's buffers go.
    RELEASE_ANIMATION_BUFFERS();
}

void CGameApp::RestorePictureAfterDeviceChange() {
    // The store first: store pictures show its textures.
    for (const KeptResource& kept : s_keptResources) {
        CMeshObject* resource = resources[kept.slot];
        // The loaders write the slot's name from their argument.
        char name[RESOURCE_NAME_SIZE];
        std::memcpy(name, resource->name, sizeof(name));
        const bool mesh = resource->kind == RESOURCE_KIND_MESH;
        const int32_t result = mesh ? resource->LoadMesh(device, name) : resource->LoadTextureHolder(device, name);
        if (result < 0) {
            DEBUG_PRINT_PAIR("Not loaded again on the new device:", name);
            continue;
        }
        if (mesh) {
            BuildMeshBuffers(kept.slot, 1);
        }
        if (kept.onDevice) {
            resource->AcquireDeviceResources(device);
        }
    }
    for (KeptSprite& kept : s_keptSprites) {
        CSpriteObject* sprite = SpriteOrCursor(*this, kept.slot);
        if (sprite == nullptr) {
            continue;
        }
        // A text strip or a store picture shows a texture it does not own.
        if (!sprite->fromStore) {
            char name[SPRITE_FILE_NAME_SIZE];
            std::memcpy(name, sprite->fileName, sizeof(name));
            if (sprite->ReplaceTexture(device, name) != 0) {
                DEBUG_PRINT_PAIR("Sprite not loaded again on the new device:", name);
                continue;
            }
        }
        if (sprite->isText) {
            sprite->fontTexture = sprite->font != nullptr ? sprite->font->texture : nullptr;
        }
        sprite->device = device;
        sprite->keptScreenGeometry = std::move(kept.screenGeometry);
        sprite->keptWorldGeometry = std::move(kept.worldGeometry);
        sprite->primitiveCount = kept.primitiveCount;
        // A new vertex buffer with the geometry uploaded again.
        sprite->AcquireDeviceResources();
    }
    s_keptSprites.clear();
    s_keptResources.clear();
    REBUILD_ANIMATION_BUFFERS();
    SelectCursor(currentCursor);
}
