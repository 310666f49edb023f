#include "media/bitmap_font.h"

CBitmapFont::CBitmapFont()
    : fileName{},
      device(nullptr),
      texture(nullptr),
      vertexBuffer(nullptr),
      textureWidth(0),
      textureHeight(0),
      glyphCoords{},
      kind(FONT_E),
      savedStates(0),
      drawStates(0),
      textColour(0xFFFFFF00),
      shadowColour(0xFF191900),
      shadowOffsetX(2.0f),
      shadowOffsetY(2.0f) {}

CBitmapFont::~CBitmapFont() {
    ReleaseDeviceResources();
    UnloadDeviceResources();
}

int32_t CBitmapFont::Load(IDirect3DDevice8*, const D3DCAPS8*, const char*, int32_t) { return 0; }

int32_t CBitmapFont::AcquireDeviceResources() { return 0; }

int32_t CBitmapFont::ReleaseDeviceResources() {
    if (vertexBuffer != nullptr) {
        vertexBuffer->Release();
        vertexBuffer = nullptr;
    }
    if (device != nullptr) {
        if (savedStates != 0) {
            device->DeleteStateBlock(savedStates);
        }
        if (drawStates != 0) {
            device->DeleteStateBlock(drawStates);
        }
    }
    savedStates = 0;
    drawStates = 0;
    return 0;
}

int32_t CBitmapFont::UnloadDeviceResources() {
    if (texture != nullptr) {
        texture->Release();
        texture = nullptr;
    }
    device = nullptr;
    return 0;
}

int32_t CBitmapFont::PrintText(float, float, uint32_t, const char*) {
    return (device == nullptr || vertexBuffer == nullptr) ? E_FAIL : 0;
}

void CBitmapFont::PrintWithShadow(float x, float y, const char* text) {
    PrintText(x + shadowOffsetX, y + shadowOffsetY, shadowColour, text);
    PrintText(x, y, textColour, text);
}
