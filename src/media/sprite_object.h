// Screen sprites: one element of the flat screen picture, either a textured
// rectangle showing part of an image, a strip of text built from a bitmap
// font, or a text strip placed in the 3D lot. The application object holds
// 2000 of them addressed by slot (CGameApp.sprites) and two cursor sprites;
// the user interface decides what each slot shows.
//
// A sprite is loaded while `device` is set; every pass and the hit test skip
// the others. `shown` is read by the 2D pass, `clickable` with `hitRect` by
// the hit test.
#pragma once

#include <cstdint>

#include "media/image_loaders.h"
#include "platform/d3d/d3d8.h"

class CBitmapFont;
class CMeshObject;

constexpr int32_t SPRITE_COUNT = 2000;
constexpr int32_t SPRITE_NONE = 2000;  // "no sprite"
constexpr int32_t SPRITE_TEXT_CAPACITY = 700;
constexpr int32_t SPRITE_FILE_NAME_SIZE = 80;

// A source rectangle in image pixels, y growing downwards, in the game's
// order: left, bottom, right, top (so bottom is the larger y).
struct SpriteRect {
    int32_t left;
    int32_t bottom;
    int32_t right;
    int32_t top;
};

struct SpriteHitRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// The texture record (ownLoader .. vScale) comes from TextureRecord.
class CSpriteObject : public TextureRecord {
public:
    CSpriteObject();
    ~CSpriteObject();
    CSpriteObject(const CSpriteObject&) = delete;
    CSpriteObject& operator=(const CSpriteObject&) = delete;

    // Makes the sprite a picture: 0, or 1 when its texture cannot be had.
    int32_t LoadImage(IDirect3DDevice8* device, const D3DCAPS8* caps, const char* fileName,
                      uint8_t fromStore, SpriteRect source, uint32_t imageWidth,
                      uint32_t imageHeight, uint8_t clickable, uint8_t shown);
    int32_t AcquireDeviceResources();
    int32_t ReleaseDeviceResources();
    // Releases the own texture and clears `device`: the sprite is unloaded.
    int32_t UnloadDeviceResources();
    // ReleaseDeviceResources, then UnloadDeviceResources.
    int32_t Clear();
    // Places the picture with its top-left corner at (x, y); E_FAIL when
    // not loaded.
    int32_t PlaceAt(float x, float y);
    // Draws one 2D sprite outside any batch (the software cursor).
    int32_t DrawNow();
    // Loads an image file into the sprite's own texture with the game's own
    // loaders: 0, or 1 when the file cannot be made into a texture.
    int32_t LOAD_SPRITE_IMAGE_INTO_BUFFER(IDirect3DDevice8* device, const char* fileName);

    int32_t layoutFlags;  // the user interface's loading flags, low 16 bits
    char fileName[SPRITE_FILE_NAME_SIZE];
    IDirect3DDevice8* device;  // not owned; null = not loaded
    IDirect3DTexture8* texture;  // owned: the sprite's own picture
    IDirect3DVertexBuffer8* vertexBuffer;  // owned
    CMeshObject* storeResource;  // not owned: the resource a store picture shows
    uint32_t primitiveCount;     // triangles in the vertex buffer; 0 = nothing to draw
    uint32_t imageWidth;         // the texture size the loader's caller states
    uint32_t imageHeight;
    float width;  // the source rectangle's size in pixels
    float height;
    float texLeft;  // the source rectangle in texture coordinates
    float texTop;
    float texRight;
    float texBottom;
    uint8_t fromStore;   // the texture shown is not the sprite's own
    int32_t storeIndex;  // resource-store slot of a store picture
    int32_t isText;
    int32_t hasShadow;
    CBitmapFont* font;               // not owned
    IDirect3DTexture8* fontTexture;  // not owned: the font's texture
    uint32_t textColour;             // ARGB of the last text built
    float x;  // the last position placed
    float y;
    float anchorX;  // the position the user interface asked for
    float anchorY;
    char text[SPRITE_TEXT_CAPACITY];
    uint8_t clickable;
    SpriteHitRect hitRect;  // screen pixels
    uint8_t shown;
    uint8_t worldText;
    uint8_t worldTextOn;
    float worldPosition[3];
    float worldRotation[3];  // radians about x, y and z
    float worldScale;
    DWORD savedStates;  // state-block handles; 0 = none
    DWORD spriteStates;
};
