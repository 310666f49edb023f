// The body shared by the image targets: one file written under its game
// name, loaded into an empty texture slot as a sprite or a store texture
// loads it, the texture released, and the device's count checked.
#pragma once

#include "core/options.h"
#include "media/image_loaders.h"
#include "fuzz_support.h"

namespace fuzz {

inline IDirect3DDevice8*& ImageDevice() {
    static IDirect3DDevice8* device = nullptr;
    return device;
}

inline void StartImageTarget(const char* target) {
    Start(target);
    ImageDevice() = MakeNullDevice();
}

// LOAD_IMAGE_INTO_TEXTURE on an empty slot and a cleared record, as
// CSpriteObject::LOAD_SPRITE_IMAGE_INTO_BUFFER and
// CMeshObject::LOAD_IMAGE_INTO_BUFFER call it.
inline void LoadImage(const char* gameName, uint8_t screensOnly) {
    IDirect3DDevice8* device = ImageDevice();
    const ULONG before = References(device);
    IDirect3DTexture8* texture = nullptr;
    TextureRecord record{};
    const int32_t result = LOAD_IMAGE_INTO_TEXTURE(device, gameName, &texture, record, screensOnly);
    if (result == IMAGE_LOAD_OK) {
        if (texture == nullptr || record.ownLoader != 1) {
            Fail("a load reported success without a texture");
        }
        D3DSURFACE_DESC desc{};
        if (texture->GetLevelDesc(0, &desc) != D3D_OK ||
            desc.Width != static_cast<UINT>(record.textureWidth) ||
            desc.Height != static_cast<UINT>(record.textureHeight)) {
            Fail("the texture's size is not the record's");
        }
        const bool scalesFit =
            record.uScale > 0.0f && record.uScale <= 1.0f && record.vScale > 0.0f && record.vScale <= 1.0f;
        if (!scalesFit) {
            Fail("the record's scales are outside (0, 1]");
        }
        texture->Release();
    } else if (texture != nullptr || record.ownLoader != 0) {
        Fail("a failed load left a texture or ownLoader set");
    }
    CheckReferences(device, before);
}

}  // namespace fuzz
