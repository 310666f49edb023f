#include "media/sprite_object.h"

#include "core/options.h"

CSpriteObject::CSpriteObject()
    : TextureRecord{},
      layoutFlags(0),
      fileName{},
      device(nullptr),
      texture(nullptr),
      vertexBuffer(nullptr),
      storeResource(nullptr),
      primitiveCount(0),
      imageWidth(0),
      imageHeight(0),
      width(0.0f),
      height(0.0f),
      texLeft(0.0f),
      texTop(0.0f),
      texRight(0.0f),
      texBottom(0.0f),
      fromStore(0),
      storeIndex(0),
      isText(0),
      hasShadow(0),
      font(nullptr),
      fontTexture(nullptr),
      textColour(0),
      x(0.0f),
      y(0.0f),
      anchorX(0.0f),
      anchorY(0.0f),
      text{},
      clickable(0),
      hitRect{},
      shown(0),
      worldText(0),
      worldTextOn(0),
      worldPosition{},
      worldRotation{},
      worldScale(0.0f),
      savedStates(0),
      spriteStates(0) {}

CSpriteObject::~CSpriteObject() { Clear(); }

int32_t CSpriteObject::LoadImage(IDirect3DDevice8*, const D3DCAPS8*, const char*, uint8_t,
                                 SpriteRect, uint32_t, uint32_t, uint8_t, uint8_t) {
    // Pictures come with the image loaders; until then no texture can be had.
    return 1;
}

int32_t CSpriteObject::AcquireDeviceResources() { return 0; }

int32_t CSpriteObject::ReleaseDeviceResources() {
    if (vertexBuffer != nullptr) {
        vertexBuffer->Release();
        vertexBuffer = nullptr;
    }
    if (device != nullptr) {
        if (savedStates != 0) {
            device->DeleteStateBlock(savedStates);
        }
        if (spriteStates != 0) {
            device->DeleteStateBlock(spriteStates);
        }
    }
    savedStates = 0;
    spriteStates = 0;
    return 0;
}

int32_t CSpriteObject::UnloadDeviceResources() {
    if (texture != nullptr) {
        texture->Release();
        texture = nullptr;
    }
    device = nullptr;
    return 0;
}

int32_t CSpriteObject::Clear() {
    ReleaseDeviceResources();
    UnloadDeviceResources();
    return 0;
}

int32_t CSpriteObject::PlaceAt(float, float) { return device == nullptr ? E_FAIL : 0; }

int32_t CSpriteObject::DrawNow() { return device == nullptr ? E_FAIL : 0; }

int32_t CSpriteObject::LOAD_SPRITE_IMAGE_INTO_BUFFER(IDirect3DDevice8* device, const char* fileName) {
    return LOAD_IMAGE_INTO_TEXTURE(device, fileName, &texture, *this, g_options.screensOnly);
}
