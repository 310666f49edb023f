/*
 * Draws 2D pictures and bitmap-font text, and font text in the 3D world, from one vertex buffer
 * per sprite. LoadImage or AttachFontAs picks the kind and creates the device objects. A Place or
 * Build method then writes quads into a kept copy in memory, UploadGeometry copies them to the
 * buffer, and the draw methods submit it. AcquireDeviceResources can therefore refill a recreated
 * buffer from the kept copy. Screen draws run alone through DrawNow or grouped between BeginBatch
 * and EndBatch, where g_lastSpriteTexture spares repeated texture changes.
 */
#include "media/sprite_object.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/game_app.h"
#include "core/debug_output.h"
#include "core/files.h"
#include "core/options.h"
#include "media/bitmap_font.h"
#include "media/mesh_object.h"
#include "media/resource_store.h"
#include "platform/d3dx/d3dx8.h"

// The texture that the batch and world-text draws last bound to stage 0, shared by all sprites. It
// is only compared, holds no reference, and is reset to null by BeginBatch.
IDirect3DTexture8* g_lastSpriteTexture = nullptr;

namespace {

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;

// Cuts toward zero, so 12.9 becomes 12 and -0.5 becomes 0.
int32_t Truncate(float value) { return static_cast<int32_t>(value); }

// 699 quads are 1398 triangles, and 1398 * 3 = 4194 does not exceed the limit; the 700th quad
// gives 4200 and fills the strip.
bool StripFull(uint32_t primitiveCount) { return primitiveCount * 3 > GLYPH_VERTEX_LIMIT; }

// The one glyph walk of the screen and the world texts: a line feed goes back
// to the line's start and one line on, codes below the font's first draw
// nothing, and the pen moves on by the glyph's set width. place(penX, penY,
// w, h, glyph) adds one glyph of w x h texels and answers whether the walk
// goes on; the walk also ends once the sprite's strip is full.
template <typename Place>
void WalkGlyphs(const CSpriteObject& sprite, float penX, float penY, const char* source, Place place) {
    // The font must not be null here; the Build methods test it before they walk.
    const CBitmapFont* font = sprite.font;
    const float lineStart = penX;
    const float lineHeight = font->LineHeight();
    // The sprite is held by reference, so the triangles that place adds to primitiveCount are seen
    // by this test before the next character.
    for (const char* p = source; *p != '\0' && !StripFull(sprite.primitiveCount); ++p) {
        // Plain char may be signed; without the cast, codes above 127 would turn negative and be
        // skipped as lying below the font's first code.
        const uint8_t code = static_cast<uint8_t>(*p);
        if (code == '\n') {
            penX = lineStart;
            penY += lineHeight;
            continue;
        }
        if (code < FONT_FIRST_CODE) {
            continue;
        }
        const float* glyph = font->glyphCoords[code - FONT_FIRST_CODE];
        // glyphCoords holds left, top, right and bottom as fractions of the font texture. A glyph
        // from 0.25 to 0.3125 in a 256 texel wide texture is 0.0625 * 256 = 16 texels wide.
        const float w = (glyph[2] - glyph[0]) * static_cast<float>(font->textureWidth);
        const float h = (glyph[3] - glyph[1]) * static_cast<float>(font->textureHeight);
        if (!place(penX, penY, w, h, glyph)) {
            return;
        }
        penX += static_cast<float>(GET_GLYPH_WIDTH(font->kind, *p));
    }
}

}  // namespace

// Starts with no device, buffer or state block; 0 in savedStates and spriteStates means that no
// block was recorded, so Clear can run on a sprite that was never loaded.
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

// ---- Loading and the device lifecycle ------------------------------------------------------

int32_t CSpriteObject::LoadOwnTexture(IDirect3DDevice8* onDevice, const char* name) {
    // Tries the program's own image loader first and falls back to D3DX. Returns 0 when either
    // gave a texture, else 1 with texture null.
    if (LOAD_SPRITE_IMAGE_INTO_BUFFER(onDevice, name) == IMAGE_LOAD_OK) {
        return 0;
    }
    // A failed first attempt may have left a texture behind; it is released before D3DX writes its
    // own pointer over it.
    if (texture != nullptr) {
        texture->Release();
        texture = nullptr;
    }
    // What D3DX makes fills the whole texture: sizes come from the stated image.
    ownLoader = 0;
    char path[MAX_PATH];
    LOCATE_MEDIA_FILE(path, name);
    if (FAILED(D3DXCreateTextureFromFileA(onDevice, path, &texture))) {
        texture = nullptr;
        return 1;
    }
    return 0;
}

// Sets up a picture sprite from a texture of its own or from the resource store. The capabilities
// passed in are ignored, as they are asked from the device again. Returns 0, or 1 on failure with
// device null, which makes the later Place and Draw calls answer E_FAIL. No quad exists until one
// of the Place methods runs.
int32_t CSpriteObject::LoadImage(IDirect3DDevice8* newDevice, const D3DCAPS8*, const char* name,
                                 uint8_t newFromStore, SpriteRect source, uint32_t newImageWidth,
                                 uint32_t newImageHeight, uint8_t newClickable, uint8_t newShown) {
    // Also for an unloaded sprite: it may still hold the buffer of its past.
    Clear();
    if (newDevice == nullptr || name == nullptr) {
        return 1;
    }
    device = newDevice;
    COPY_TEXT_TO_ANSI(fileName, name, SPRITE_FILE_NAME_SIZE - 1);
    // Ends the text even when the copy filled the whole field.
    fileName[SPRITE_FILE_NAME_SIZE - 1] = '\0';
    clickable = newClickable;
    shown = newShown;
    isText = 0;
    font = nullptr;
    worldText = 0;
    ForgetGeometry();
    imageWidth = newImageWidth;
    imageHeight = newImageHeight;

    D3DCAPS8 deviceCaps{};
    device->GetDeviceCaps(&deviceCaps);
    // Only imageWidth and imageHeight are reduced. Where the quad size is computed from them, a
    // picture too wide for the card is drawn smaller, with unchanged texture coordinates.
    if (imageWidth > deviceCaps.MaxTextureWidth) {
        imageWidth = deviceCaps.MaxTextureWidth;
        imageHeight = deviceCaps.MaxTextureWidth;
        DEBUG_PRINT_PAIR("Sprite Texture too large for card", name);
    }

    fromStore = newFromStore;
    if (fromStore) {
        const int32_t index = FIND_RESOURCE(name);
        if (index < 0 || index >= RESOURCE_NONE) {
            device = nullptr;
            DEBUG_PRINT_PAIR("Sprite Texture not found in Memory", name);
            return 1;
        }
        // A store picture takes no texture of its own. The index serves PictureShape and the
        // object serves ShownTexture, which looks up the texture at draw time.
        storeIndex = index;
        storeResource = GET_RESOURCE(index);
    } else if (LoadOwnTexture(device, name) != 0) {
        device = nullptr;
        return 1;
    }

    // The texture coordinates use the size as stated, even when the card
    // reduced it above.
    const float statedWidth = static_cast<float>(newImageWidth);
    const float statedHeight = static_cast<float>(newImageHeight);
    // A source from (64, 0) to (128, 32) in a 256 x 256 image gives width 64, height 32, texLeft
    // 0.25, texRight 0.5, texTop 0 and texBottom 0.125.
    width = static_cast<float>(source.right - source.left);
    height = static_cast<float>(source.bottom - source.top);
    texLeft = static_cast<float>(source.left) / statedWidth;
    texTop = static_cast<float>(source.top) / statedHeight;
    texRight = (static_cast<float>(source.left) + width) / statedWidth;
    texBottom = (static_cast<float>(source.top) + height) / statedHeight;

    // A buffer that cannot be created does not fail the load: the sprite keeps its texture,
    // PlaceAt and the other placing methods answer E_FAIL, and the draws submit nothing.
    if (vertexBuffer == nullptr) {
        AcquireDeviceResources();
    }
    return 0;
}

// Creates the vertex buffer and both state blocks, replacing those already held, and refills the
// buffer from the kept geometry. Does nothing and returns 0 for an unloaded sprite; otherwise
// returns 0 or the code of the failed buffer creation, in which case no state block is recorded
// either.
int32_t CSpriteObject::AcquireDeviceResources() {
    if (device == nullptr) {
        return 0;
    }
    ReleaseDeviceResources();
    // The sprite's kind fixes the size and vertex format of the buffer, so isText and worldText
    // must be set before this runs.
    const bool world = isText && worldText;
    const UINT bytes =
        !isText ? SPRITE_PICTURE_BUFFER_BYTES : (world ? SPRITE_WORLD_TEXT_BUFFER_BYTES : SPRITE_TEXT_BUFFER_BYTES);
    const DWORD format = world ? WORLD_VERTEX_FVF : SCREEN_VERTEX_FVF;
    const HRESULT hr = device->CreateVertexBuffer(bytes, D3DUSAGE_WRITEONLY, format, D3DPOOL_MANAGED, &vertexBuffer);
    if (FAILED(hr)) {
        vertexBuffer = nullptr;
        return hr;
    }
    // The saved set also holds stage 0's texture, so that capturing it keeps
    // the scene's; the sprite set leaves the texture to the draws.
    RECORD_SCREEN_STATES(device, true, nullptr, &savedStates);
    RECORD_SCREEN_STATES(device, false, nullptr, &spriteStates);
    // The new buffer is empty. Copying the kept quads again spares the caller from placing the
    // picture or building the text anew.
    if (primitiveCount > 0) {
        UploadGeometry();
    }
    return 0;
}

// Gives up the buffer and the state blocks but leaves the kept geometry and device, which is what
// lets AcquireDeviceResources restore the sprite afterwards.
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
    // The pointer is dropped without a Release, because the sprite takes no reference on the
    // device.
    device = nullptr;
    // An unloaded sprite has nothing to draw again.
    keptScreenGeometry = {};
    keptWorldGeometry = {};
    return 0;
}

// The order matters: the state blocks can only be deleted through the device, which the second
// call forgets.
int32_t CSpriteObject::Clear() {
    ReleaseDeviceResources();
    UnloadDeviceResources();
    return 0;
}

// The sprite passes itself as the texture record, whose ownLoader and scales PictureShape reads
// later.
int32_t CSpriteObject::LOAD_SPRITE_IMAGE_INTO_BUFFER(IDirect3DDevice8* onDevice, const char* name) {
    return LOAD_IMAGE_INTO_TEXTURE(onDevice, name, &texture, *this, g_options.screensOnly);
}

// ---- Geometry --------------------------------------------------------------------------------

void CSpriteObject::ForgetGeometry() {
    // Each builder calls this before adding quads, so at most one of the two kept lists has
    // content, and UploadGeometry can tell from that which vertex format to copy.
    primitiveCount = 0;
    keptScreenGeometry.clear();
    keptWorldGeometry.clear();
}

int32_t CSpriteObject::UploadGeometry() {
    // The kept quads and primitiveCount stay as they are, so a later AcquireDeviceResources can
    // still upload them.
    if (vertexBuffer == nullptr) {
        return E_FAIL;
    }
    const bool world = !keptWorldGeometry.empty();
    const void* source = world ? static_cast<const void*>(keptWorldGeometry.data())
                               : static_cast<const void*>(keptScreenGeometry.data());
    const size_t bytes = world ? keptWorldGeometry.size() * sizeof(D3DVERTEX)
                               : keptScreenGeometry.size() * sizeof(ScreenVertex);
    // A build that does not suit the sprite's kind (world quads in a picture's
    // buffer) is dropped instead of written past the buffer.
    D3DVERTEXBUFFER_DESC desc{};
    vertexBuffer->GetDesc(&desc);
    if (bytes > desc.Size) {
        DEBUG_PRINT_PAIR("Sprite geometry larger than its buffer:", fileName);
        ForgetGeometry();
        return E_FAIL;
    }
    BYTE* locked = nullptr;
    if (FAILED(vertexBuffer->Lock(0, 0, &locked, D3DLOCK_DISCARD))) {
        // With no triangles left the draws skip the sprite instead of showing a buffer that was
        // not filled.
        primitiveCount = 0;
        return E_FAIL;
    }
    // Empty text reaches this point with no vertices; the buffer is then left as it is, and
    // primitiveCount 0 keeps it from being drawn.
    if (bytes > 0) {
        std::memcpy(locked, source, bytes);
    }
    vertexBuffer->Unlock();
    return 0;
}

// Gives the picture's size in pixels and the texture coordinates that match the texture actually
// loaded. The stored texLeft to texBottom stay relative to the stated image and are adjusted only
// in the copy.
void CSpriteObject::PictureShape(float* w, float* h, float coords[4]) const {
    coords[0] = texLeft;
    coords[1] = texTop;
    coords[2] = texRight;
    coords[3] = texBottom;
    const TextureRecord* record = this;
    // The scales belong to whoever loaded the texture, so a store picture reads them from the
    // resource. When the store has no object, the sizes below come from the stated image.
    if (fromStore) {
        record = GET_RESOURCE(storeIndex);
    }
    // With a uScale of 0.75, a texRight of 1 becomes 0.75, so the unused part of the texture is
    // not shown; the size is then the source rectangle's. Otherwise the size is the coordinate
    // span times the image size: a span of 0.5 on a 256 pixel wide image gives 128.
    if (record != nullptr && record->ownLoader == 1) {
        // The loaders put the image in the top-left part of a larger texture.
        coords[0] *= record->uScale;
        coords[2] *= record->uScale;
        coords[1] *= record->vScale;
        coords[3] *= record->vScale;
        *w = width;
        *h = height;
    } else {
        *w = (coords[2] - coords[0]) * static_cast<float>(imageWidth);
        *h = (coords[3] - coords[1]) * static_cast<float>(imageHeight);
    }
}

// The common end of the placing methods: keeps one white quad, turned about its centre by angle in
// radians, updates hitRect and uploads. White leaves the texture's colours unchanged when they are
// multiplied.
int32_t CSpriteObject::PlaceQuad(float px, float py, float w, float h, const float coords[4], float angle) {
    x = px;
    y = py;
    ForgetGeometry();
    keptScreenGeometry.resize(6);
    WRITE_GLYPH_QUAD(keptScreenGeometry.data(), px, py, w, h, coords, kOpaqueWhite);
    float left = px, top = py, right = px + w, bottom = py + h;
    if (angle != 0.0f) {
        const float centreX = px + w / 2.0f;
        const float centreY = py + h / 2.0f;
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        // Extremes that the first turned corner is sure to replace, so the box is formed from the
        // four corners alone.
        left = top = 1e30f;
        right = bottom = -1e30f;
        for (ScreenVertex& vertex : keptScreenGeometry) {
            // The half-pixel offset is taken out before turning and put back afterwards, so the
            // quad turns about its true centre. As y grows downwards, a positive angle turns
            // clockwise: a 20 x 10 quad at (100, 100), given a quarter turn, covers about x 105 to
            // 115 and y 95 to 115.
            const float dx = vertex.x + SCREEN_PIXEL_OFFSET - centreX;
            const float dy = vertex.y + SCREEN_PIXEL_OFFSET - centreY;
            const float turnedX = centreX + dx * c - dy * s;
            const float turnedY = centreY + dx * s + dy * c;
            vertex.x = turnedX - SCREEN_PIXEL_OFFSET;
            vertex.y = turnedY - SCREEN_PIXEL_OFFSET;
            left = std::min(left, turnedX);
            top = std::min(top, turnedY);
            right = std::max(right, turnedX);
            bottom = std::max(bottom, turnedY);
        }
    }
    primitiveCount = 2;
    // For a turned picture this is the upright box around it, so hitRect also covers the empty
    // corners beside the picture.
    hitRect = {Truncate(left), Truncate(top), Truncate(right), Truncate(bottom)};
    return UploadGeometry();
}

int32_t CSpriteObject::PlaceAt(float px, float py) {
    if (device == nullptr || vertexBuffer == nullptr) {
        return E_FAIL;
    }
    float w = 0.0f, h = 0.0f, coords[4];
    PictureShape(&w, &h, coords);
    return PlaceQuad(px, py, w, h, coords, 0.0f);
}

int32_t CSpriteObject::PlaceScaled(float px, float py, float scale) {
    // Unlike PlaceAt this does not go through PictureShape, so the loader's scales play no part in
    // either size or coordinates.
    if (device == nullptr || vertexBuffer == nullptr) {
        return E_FAIL;
    }
    // The stored texture rectangle as it is, whatever made the texture.
    const float w = (texRight - texLeft) * static_cast<float>(imageWidth) * scale;
    const float h = (texBottom - texTop) * static_cast<float>(imageHeight) * scale;
    // A centred sprite ignores the given px. With anchorX 400, a width of 300 starts at 250, while
    // a width of 1000 would start at -100 and is held at 0, so the left edge stays on the screen.
    if (layoutFlags & SPRITE_LAYOUT_CENTRED) {
        px = std::max(anchorX - w / 2.0f, 0.0f);
    }
    const float coords[4] = {texLeft, texTop, texRight, texBottom};
    return PlaceQuad(px, py, w, h, coords, 0.0f);
}

// The last two values are ignored, and PlaceAt still makes its checks.
int32_t CSpriteObject::PlaceAtUnchecked(float px, float py, float, float) { return PlaceAt(px, py); }

// The two unnamed values are ignored: the size comes from PictureShape and the turn is about the
// quad's own centre.
int32_t CSpriteObject::PlaceRotated(float px, float py, float, float, float angle) {
    if (device == nullptr || vertexBuffer == nullptr) {
        return E_FAIL;
    }
    float w = 0.0f, h = 0.0f, coords[4];
    PictureShape(&w, &h, coords);
    return PlaceQuad(px, py, w, h, coords, angle);
}

// Moves by rebuilding all quads at the new position, which also moves hitRect. Text is built again
// from the sprite's own copy, shadowed text in the font's colours and plain text in the colour of
// its last build. A picture comes back unscaled and unturned, because PlaceAt keeps neither value.
int32_t CSpriteObject::MoveBy(float dx, float dy) {
    if (device == nullptr) {
        return E_FAIL;
    }
    x += dx;
    y += dy;
    if (isText) {
        return hasShadow ? BuildShadowText(x, y, text) : BuildText(x, y, textColour, text);
    }
    return PlaceAt(x, y);
}

// Swaps the texture and leaves the quad as it was, so a picture of another size needs a new Place
// call. Store pictures and text are refused with 1, since their texture is not the sprite's own; a
// null name only drops the current texture and returns 0.
int32_t CSpriteObject::ReplaceTexture(IDirect3DDevice8* onDevice, const char* name) {
    if (fromStore) {
        return 1;
    }
    if (texture != nullptr) {
        texture->Release();
        texture = nullptr;
    }
    if (name == nullptr) {
        return 0;
    }
    return LoadOwnTexture(onDevice, name);
}

// ---- Text strips -----------------------------------------------------------------------------

int32_t CSpriteObject::AttachFontAs(IDirect3DDevice8* newDevice, CBitmapFont* newFont, uint8_t newClickable,
                                    uint8_t newShown, uint8_t world) {
    // Both pointers are tested before Clear, so a refused call leaves the sprite as it was.
    if (newDevice == nullptr || newFont == nullptr) {
        return E_FAIL;
    }
    // Has to run while device is still the old one, because the old state blocks are deleted
    // through it.
    Clear();
    device = newDevice;
    COPY_TEXT_TO_ANSI(fileName, newFont->fileName, SPRITE_FILE_NAME_SIZE - 1);
    fileName[SPRITE_FILE_NAME_SIZE - 1] = '\0';
    isText = 1;
    hasShadow = 0;
    clickable = newClickable;
    shown = newShown;
    // Marks the texture as not the sprite's own, which makes ReplaceTexture refuse a text sprite.
    fromStore = 1;
    ForgetGeometry();
    font = newFont;
    fontTexture = newFont->texture;
    // Must be set before the buffer is created below, as it decides between the screen and the
    // world vertex format.
    worldText = world;
    if (world) {
        worldTextOn = 0;
    }
    if (vertexBuffer == nullptr) {
        AcquireDeviceResources();
    }
    return 0;
}

int32_t CSpriteObject::AttachFont(IDirect3DDevice8* newDevice, const D3DCAPS8*, CBitmapFont* newFont,
                                  uint8_t newClickable, uint8_t newShown) {
    return AttachFontAs(newDevice, newFont, newClickable, newShown, 0);
}

int32_t CSpriteObject::AttachFontWorld(IDirect3DDevice8* newDevice, const D3DCAPS8*, CBitmapFont* newFont,
                                       uint8_t newClickable, uint8_t newShown) {
    return AttachFontAs(newDevice, newFont, newClickable, newShown, 1);
}

void CSpriteObject::StoreText(const char* source) {
    size_t length = 0;
    // Keeps at most SPRITE_TEXT_CAPACITY - 1 characters, which leaves room for the terminator.
    while (length < SPRITE_TEXT_CAPACITY - 1 && source[length] != '\0') {
        ++length;
    }
    // The source may lie inside the sprite's own text (a rebuild).
    std::memmove(text, source, length);
    text[length] = '\0';
}

// Adds one coloured quad per drawn glyph to the screen strip without clearing it first, so
// BuildShadowText can call it twice. growHit says whether these glyphs widen hitRect.
void CSpriteObject::AppendGlyphs(float penX, float penY, uint32_t colour, const char* source, bool growHit) {
    WalkGlyphs(*this, penX, penY, source, [&](float gx, float gy, float w, float h, const float* glyph) {
        const size_t first = keptScreenGeometry.size();
        // The write position is taken after the resize, because growing may move the vertices in
        // memory.
        keptScreenGeometry.resize(first + 6);
        WRITE_GLYPH_QUAD(keptScreenGeometry.data() + first, gx, gy, w, h, glyph, colour);
        primitiveCount += 2;
        if (StripFull(primitiveCount)) {
            return false;  // the 700th quad is drawn but lies outside hitRect
        }
        if (growHit) {
            hitRect.left = std::min(hitRect.left, Truncate(gx));
            hitRect.top = std::min(hitRect.top, Truncate(gy));
            hitRect.right = std::max(hitRect.right, Truncate(gx + w));
            hitRect.bottom = std::max(hitRect.bottom, Truncate(gy + h));
        }
        return true;
    });
}

// Builds one-coloured text with its first line's top-left at (px, py) and keeps position, colour
// and text for MoveBy. A null source counts as empty text, which uploads nothing and leaves the
// sprite undrawn.
int32_t CSpriteObject::BuildText(float px, float py, uint32_t colour, const char* source) {
    if (device == nullptr || vertexBuffer == nullptr || font == nullptr) {
        return E_FAIL;
    }
    const char* given = source != nullptr ? source : "";
    x = px;
    y = py;
    textColour = colour;
    hasShadow = 0;
    StoreText(given);
    // An empty rectangle to begin with: the glyphs then pull left and top down by min and push
    // right and bottom up by max. Text that draws no glyph keeps these values.
    hitRect = {SPRITE_EMPTY_HIT_LEFT, SPRITE_EMPTY_HIT_TOP, 0, 0};
    ForgetGeometry();
    AppendGlyphs(px, py, colour, given, true);
    return UploadGeometry();
}

// Builds the text twice into one strip, both times in the font's own colours. There is no depth
// test, so the later quads cover the earlier ones and the text lies over its shadow. If the shadow
// takes 400 quads, 300 remain for the text.
int32_t CSpriteObject::BuildShadowText(float px, float py, const char* source) {
    if (device == nullptr || vertexBuffer == nullptr || font == nullptr) {
        return E_FAIL;
    }
    const char* given = source != nullptr ? source : "";
    x = px;
    y = py;
    hasShadow = 1;
    StoreText(given);
    hitRect = {SPRITE_EMPTY_HIT_LEFT, SPRITE_EMPTY_HIT_TOP, 0, 0};
    ForgetGeometry();
    // Both passes share the strip's 700 quads: the shadow comes first.
    AppendGlyphs(px + font->shadowOffsetX, py + font->shadowOffsetY, font->shadowColour, given, false);
    // Only this pass widens hitRect, so the shadow's edge does not react to the mouse.
    AppendGlyphs(px, py, font->textColour, given, true);
    return UploadGeometry();
}

int32_t CSpriteObject::BuildFontColourText(float px, float py, const char* source) {
    if (font == nullptr) {
        return 0;
    }
    return BuildText(px, py, font->textColour, source);
}

int32_t CSpriteObject::BuildWorldText(float px, float py, float pz, float rotationX, float rotationY,
                                      float rotationZ, float scale, const char* source) {
    if (device == nullptr || vertexBuffer == nullptr || font == nullptr) {
        return E_FAIL;
    }
    const char* given = source != nullptr ? source : "";
    // Position, rotation and scale are only stored here. The vertices stay in the text's local
    // units, so the world transform has to be set on the device by whoever draws the text.
    worldPosition[0] = px;
    worldPosition[1] = py;
    worldPosition[2] = pz;
    worldRotation[0] = rotationX;
    worldRotation[1] = rotationY;
    worldRotation[2] = rotationZ;
    worldScale = scale;
    textColour = font->textColour;
    StoreText(given);
    ForgetGeometry();
    // Local units are texels of the font image; y grows upwards, so a second
    // line lies above the first.
    const float normal[3] = {0.0f, 0.0f, -1.0f};
    WalkGlyphs(*this, 0.0f, 0.0f, given, [&](float gx, float gy, float w, float h, const float* glyph) {
        // The lower edge gy takes the glyph's bottom coordinate and gy + h its top one, because
        // texture coordinates grow downwards while y grows upwards here; otherwise the letters
        // would stand on their heads. Seen from the side the normal points to, the triangles run
        // clockwise.
        const float corners[6][4] = {
            {gx, gy, glyph[0], glyph[3]},         {gx, gy + h, glyph[0], glyph[1]},
            {gx + w, gy, glyph[2], glyph[3]},     {gx + w, gy + h, glyph[2], glyph[1]},
            {gx + w, gy, glyph[2], glyph[3]},     {gx, gy + h, glyph[0], glyph[1]},
        };
        for (const float* corner : corners) {
            const float position[3] = {corner[0], corner[1], 0.0f};
            keptWorldGeometry.push_back(MAKE_D3DVERTEX(position, normal, corner[2], corner[3]));
        }
        primitiveCount += 2;
        // The walk may go on as far as this function is concerned; WalkGlyphs itself stops at 700
        // quads.
        return true;
    });
    return UploadGeometry();
}

// ---- Drawing ---------------------------------------------------------------------------------

IDirect3DTexture8* CSpriteObject::ShownTexture() const {
    // Text is tested first because AttachFontAs sets fromStore for it too, although it has no
    // store resource. The pointer is returned without an added reference.
    if (isText) {
        return fontTexture;
    }
    if (fromStore) {
        if (storeResource == nullptr || storeResource->textures == nullptr) {
            return nullptr;
        }
        return storeResource->textures[0];
    }
    return texture;
}

// Draws the kept quads in one of two ways. In a batch the sprite states are already on the device
// and only a changed texture is bound; alone, the scene's states are saved, replaced and restored
// around this single draw.
int32_t CSpriteObject::SubmitScreenDraw(bool inBatch) {
    if (vertexBuffer == nullptr || primitiveCount == 0) {
        return 0;  // nothing built, or no buffer could be had
    }
    IDirect3DTexture8* shownTexture = ShownTexture();
    // A store picture whose resource was unloaded is not drawn at all: the
    // texture is read from the resource at every draw, never kept, so a
    // released texture can never be bound, and nothing white stands in for it.
    if (!isText && fromStore && shownTexture == nullptr) {
        return 0;
    }
    if (inBatch) {
        if (shownTexture != g_lastSpriteTexture) {
            device->SetTexture(0, shownTexture);
            g_lastSpriteTexture = shownTexture;
        }
    } else {
        // Capturing has to come first: it reads the device's current values into savedStates, and
        // after the next two calls the scene's would be gone.
        device->CaptureStateBlock(savedStates);
        device->ApplyStateBlock(spriteStates);
        device->SetTexture(0, shownTexture);
    }
    // The vertex format and the stream are not part of the recorded set, so they stay changed
    // after the draw, and other drawing code has to set its own.
    device->SetVertexShader(SCREEN_VERTEX_FVF);
    device->SetStreamSource(0, vertexBuffer, sizeof(ScreenVertex));
    device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, primitiveCount);
    if (!inBatch) {
        device->ApplyStateBlock(savedStates);
    }
    g_app.objectsDrawn += 1;
    g_app.polysDrawn += static_cast<int32_t>(primitiveCount);
    return 0;
}

// Opens a group of DrawInBatch calls, which may come from other sprites. The scene's states are
// saved in this sprite's block, so EndBatch must be called on the same sprite. A DrawNow of this
// sprite in between would overwrite the saved set with the batch's states.
int32_t CSpriteObject::BeginBatch() {
    if (device == nullptr) {
        return E_FAIL;
    }
    if (savedStates != 0) {
        device->CaptureStateBlock(savedStates);
        device->ApplyStateBlock(spriteStates);
    }
    // What the scene has bound is unknown here, so the first sprite with a texture has to bind it.
    g_lastSpriteTexture = nullptr;
    return 0;
}

int32_t CSpriteObject::DrawInBatch() {
    if (device == nullptr) {
        return E_FAIL;
    }
    return SubmitScreenDraw(true);
}

int32_t CSpriteObject::EndBatch() {
    if (device == nullptr) {
        return E_FAIL;
    }
    // Puts back the scene's states, including its stage 0 texture. Without blocks BeginBatch
    // changed nothing, so there is nothing to restore.
    if (savedStates != 0) {
        device->ApplyStateBlock(savedStates);
    }
    return 0;
}

// Draws a single sprite outside a batch. It saves and restores the states each time, so for many
// sprites a batch makes fewer device calls.
int32_t CSpriteObject::DrawNow() {
    if (device == nullptr) {
        return E_FAIL;
    }
    if (savedStates == 0) {
        return 0;  // no state sets: the buffer could not be had either
    }
    return SubmitScreenDraw(false);
}

// Neither saves nor sets render states or the world transform; the caller prepares both before the
// call.
int32_t CSpriteObject::DrawWorldText() {
    if (device == nullptr) {
        return E_FAIL;
    }
    if (vertexBuffer == nullptr || primitiveCount == 0) {
        return 0;
    }
    // This relies on g_lastSpriteTexture matching what stage 0 holds. Code that binds another
    // texture in between has to reset it, or the text is drawn with the wrong texture.
    if (fontTexture != g_lastSpriteTexture) {
        device->SetTexture(0, fontTexture);
        g_lastSpriteTexture = fontTexture;
    }
    device->SetVertexShader(WORLD_VERTEX_FVF);
    device->SetStreamSource(0, vertexBuffer, sizeof(D3DVERTEX));
    device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, primitiveCount);
    g_app.objectsDrawn += 1;
    g_app.polysDrawn += static_cast<int32_t>(primitiveCount);
    return 0;
}
