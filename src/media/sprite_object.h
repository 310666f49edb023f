// Screen sprites: one element of the flat screen picture, either a textured
// rectangle showing part of an image, a strip of text built from a bitmap
// font, or a text strip placed in the 3D lot. The application object holds
// 2000 of them addressed by slot (CGameApp.sprites) and two cursor sprites;
// the user interface decides what each slot shows.
//
// A sprite is loaded while `device` is set; every pass and the hit test skip
// the others. `shown` is read by the 2D pass, `clickable` with `hitRect` by
// the hit test.
//
// Geometry is built when a sprite is placed or its text is built, never per
// frame. Its vertices are also kept on the CPU, so that a device reset
// (ReleaseDeviceResources, then AcquireDeviceResources) uploads them into the
// new vertex buffer and every sprite draws as before.
#pragma once

#include <cstdint>
#include <vector>

#include "media/image_loaders.h"
#include "media/screen_states.h"
#include "platform/d3d/d3d8.h"

class CBitmapFont;
class CMeshObject;

constexpr int32_t SPRITE_COUNT = 2000;
constexpr int32_t SPRITE_NONE = 2000;  // "no sprite"
constexpr int32_t SPRITE_TEXT_CAPACITY = 700;
constexpr int32_t SPRITE_FILE_NAME_SIZE = 80;

// Bits of layoutFlags, the user interface's loading flags.
constexpr int32_t SPRITE_LAYOUT_CENTRED = 1;       // PlaceScaled centres the quad on anchorX
constexpr int32_t SPRITE_LAYOUT_FROM_STORE = 256;  // the picture is a resource-store texture

// Vertex buffer sizes by what the sprite is.
constexpr UINT SPRITE_PICTURE_BUFFER_BYTES = 6 * sizeof(ScreenVertex);                       // 168
constexpr UINT SPRITE_TEXT_BUFFER_BYTES = GLYPH_VERTEX_CAPACITY * sizeof(ScreenVertex);      // 117,600
constexpr UINT SPRITE_WORLD_TEXT_BUFFER_BYTES = GLYPH_VERTEX_CAPACITY * sizeof(D3DVERTEX);   // 134,400

// The empty hit rectangle of a text being built: no point lies in it.
constexpr int32_t SPRITE_EMPTY_HIT_LEFT = 6000;
constexpr int32_t SPRITE_EMPTY_HIT_TOP = 8000;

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

// The whole 800 x 600 screen as a source rectangle.
inline constexpr SpriteRect g_fullScreenRect = {0, 600, 800, 0};

// The texture the sprite drawing operations bound last (null = none); a
// batch start and the world-text pass forget it. For comparison only.
extern IDirect3DTexture8* g_lastSpriteTexture;

// The texture record (ownLoader .. vScale) comes from TextureRecord.
class CSpriteObject : public TextureRecord {
public:
    CSpriteObject();
    ~CSpriteObject();
    CSpriteObject(const CSpriteObject&) = delete;
    CSpriteObject& operator=(const CSpriteObject&) = delete;

    // Makes the sprite a picture: 0, or 1 when its texture cannot be had
    // (the sprite is then unloaded). source: {left, bottom, right, top} in
    // pixels of an image stated to be imageWidth x imageHeight.
    int32_t LoadImage(IDirect3DDevice8* device, const D3DCAPS8* caps, const char* fileName,
                      uint8_t fromStore, SpriteRect source, uint32_t imageWidth,
                      uint32_t imageHeight, uint8_t clickable, uint8_t shown);
    // Nothing for an unloaded sprite; else a new vertex buffer for what the
    // sprite is, the two state sets, and the kept geometry uploaded again.
    int32_t AcquireDeviceResources();
    int32_t ReleaseDeviceResources();
    // Releases the own texture and clears `device`: the sprite is unloaded.
    int32_t UnloadDeviceResources();
    // ReleaseDeviceResources, then UnloadDeviceResources.
    int32_t Clear();

    // ---- Pictures (E_FAIL when not loaded or without a vertex buffer) ----
    // The picture with its top-left corner at (x, y).
    int32_t PlaceAt(float x, float y);
    // The picture scaled, centred on anchorX when layoutFlags has
    // SPRITE_LAYOUT_CENTRED (and then never left of 0).
    int32_t PlaceScaled(float x, float y, float scale);
    // Kept for completeness (nothing calls them): PlaceAt under other names,
    // the second turning the quad by angle radians about its centre.
    int32_t PlaceAtUnchecked(float x, float y, float ignoredWidth, float ignoredHeight);
    int32_t PlaceRotated(float x, float y, float ignoredWidth, float ignoredHeight, float angle);
    // Moves by (dx, dy) and builds the sprite again there.
    int32_t MoveBy(float dx, float dy);
    // A new own texture from the file for a picture that has one: 0, or 1
    // (also for store pictures and text strips, which are left alone).
    int32_t ReplaceTexture(IDirect3DDevice8* device, const char* fileName);

    // ---- Text strips ----
    int32_t AttachFont(IDirect3DDevice8* device, const D3DCAPS8* caps, CBitmapFont* font, uint8_t clickable,
                       uint8_t shown);
    int32_t BuildText(float x, float y, uint32_t colour, const char* text);
    int32_t BuildShadowText(float x, float y, const char* text);
    int32_t BuildFontColourText(float x, float y, const char* text);
    int32_t AttachFontWorld(IDirect3DDevice8* device, const D3DCAPS8* caps, CBitmapFont* font,
                            uint8_t clickable, uint8_t shown);
    int32_t BuildWorldText(float x, float y, float z, float rotationX, float rotationY, float rotationZ,
                           float scale, const char* text);

    // ---- Drawing (E_FAIL when not loaded) ----
    int32_t BeginBatch();
    int32_t DrawInBatch();
    int32_t EndBatch();
    // Draws one 2D sprite outside any batch (the software cursor).
    int32_t DrawNow();
    // Draws a world text with the world transform already set.
    int32_t DrawWorldText();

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
    // The vertices last built (primitiveCount x 3 of them: screen vertices,
    // or world vertices for a world text), uploaded again after a reset.
    std::vector<ScreenVertex> keptScreenGeometry;
    std::vector<D3DVERTEX> keptWorldGeometry;

private:
    // The texture a 2D sprite or world text shows; null for a store picture
    // whose resource has no texture.
    IDirect3DTexture8* ShownTexture() const;
    // Loads the own texture: the game's loaders, else D3DX. 0 or 1.
    int32_t LoadOwnTexture(IDirect3DDevice8* device, const char* fileName);
    // AttachFont and AttachFontWorld.
    int32_t AttachFontAs(IDirect3DDevice8* device, CBitmapFont* font, uint8_t clickable, uint8_t shown,
                         uint8_t world);
    // PlaceAt's picture size and texture rectangle (left, top, right, bottom).
    void PictureShape(float* w, float* h, float coords[4]) const;
    // Empties the kept geometry and primitiveCount.
    void ForgetGeometry();
    // The quad of a picture: size w x h, texture rectangle coords, turned by
    // angle radians about its centre; sets position, geometry and hitRect.
    int32_t PlaceQuad(float x, float y, float w, float h, const float coords[4], float angle);
    // Copies the text into `text` (at most 699 characters).
    void StoreText(const char* source);
    // One pass of glyph quads from (penX, penY) into the kept geometry, while the
    // strip holds fewer than 700; growHit grows hitRect with each cell.
    void AppendGlyphs(float penX, float penY, uint32_t colour, const char* source, bool growHit);
    // The kept geometry into the vertex buffer, primitiveCount from its size.
    int32_t UploadGeometry();
    // The state sets and the drawing shared by DrawInBatch and DrawNow.
    int32_t SubmitScreenDraw(bool inBatch);
};
