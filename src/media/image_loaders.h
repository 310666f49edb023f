// The game's own image loaders: one image file (TGA, JPEG or a JPT pair)
// becomes a managed texture in a fixed format, the image in its top-left
// corner, with the ratio of image size to texture size recorded so that
// callers address only the image part.
//
// The file kind comes from the name, searched case-sensitively anywhere in it:
//  - ".jpt": a JPT pair, a JPEG colour image (the same name with ".jpg") and a
//    run-length 24-bit TGA of the same size (the same name with ".tga") whose
//    red byte is each pixel's alpha; A8R8G8B8. With screens-only set the
//    ".jpg" alone is loaded, as a plain JPEG.
//  - ".jpg": JPEG, R5G6B5.
//  - anything else (also "A.JPG"): TGA; R5G6B5 up to 24 bits, else A8R8G8B8
//    (opaque when a 32-bit file declares no alpha bits and its alpha bytes
//    are all 0).
//
// A load returns IMAGE_LOAD_OK or IMAGE_LOAD_FAILED. On failure the texture
// slot and the record are as they were (ownLoader 0) and nothing is left
// created, so the caller can try D3DX's generic path; bad files give a line
// on the debugger output.
#pragma once

#include <cstdint>

#include "platform/d3d/d3d8.h"

constexpr int32_t IMAGE_LOAD_OK = 0;
constexpr int32_t IMAGE_LOAD_FAILED = 1;

// The buffers that hold the ".jpg" and ".tga" names of a JPT pair.
constexpr int32_t IMAGE_NAME_BUFFER_SIZE = 260;

// The fields a texture made by these loaders carries beside its slot; mesh
// objects and screen sprites hold one each.
struct TextureRecord {
    int32_t ownLoader;      // 1 once the loaders made and filled the texture
    int32_t textureWidth;   // the image's size as the device's requirements adjusted it
    int32_t textureHeight;
    int32_t mipLevels;      // asked 1
    int32_t textureFormat;  // D3DFORMAT: asked R5G6B5 or A8R8G8B8
    float uScale;           // image width / textureWidth
    float vScale;           // image height / textureHeight
};

// Loads fileName (relative to the working folder) into a new texture in
// *texture, which must be empty on entry, and fills record. screensOnly is
// the options' screens-only flag (JPT names load without their alpha).
// CMeshObject::LOAD_IMAGE_INTO_BUFFER and
// CSpriteObject::LOAD_SPRITE_IMAGE_INTO_BUFFER are this call on their own
// slot and record.
int32_t LOAD_IMAGE_INTO_TEXTURE(IDirect3DDevice8* device, const char* fileName,
                                IDirect3DTexture8** texture, TextureRecord& record,
                                uint8_t screensOnly);

// The 16-bit R5G6B5 texel the loaders write for a 24-bit pixel: each channel
// keeps its top five bits and bit 5 stays 0.
constexpr uint16_t PACK_IMAGE_565(uint8_t red, uint8_t green, uint8_t blue) {
    return static_cast<uint16_t>(((red >> 3) << 11) | ((green >> 3) << 6) | (blue >> 3));
}
