/*
 * Draws text as textured quads cut from a single font image, and supplies the advance widths that
 * place them. Load picks the image and computes each code's texture rectangle;
 * AcquireDeviceResources then makes the vertex buffer and two state blocks, without which
 * PrintText returns E_FAIL. PrintText fills the buffer glyph by glyph, draws it in batches and
 * puts the captured device states back. Releasing has an order too: the state blocks need the
 * device pointer, which UnloadDeviceResources clears, so ReleaseDeviceResources goes first.
 */
#include "media/bitmap_font.h"

#include <cstring>

#include "core/debug_output.h"
#include "core/files.h"
#include "media/font_widths.h"
#include "platform/d3dx/d3dx8.h"

namespace {

// Per kind: the font image's size in texels and one glyph cell's size.
struct FontKindShape {
    uint32_t textureWidth;
    uint32_t textureHeight;
    uint32_t cellWidth;
    uint32_t cellHeight;
};

// Indexed directly by kind, so the rows must stay in the order of FONT_E, FONT_F and FONT_G.
constexpr FontKindShape kShapes[3] = {
    {1024, 256, 32, 24},  // FONT_E
    {512, 256, 24, 16},   // FONT_F
    {512, 256, 24, 16},   // FONT_G
};

// An unknown kind falls back to FONT_E, as it does in GET_GLYPH_WIDTH, so cell size and advance
// widths come from the same font.
const FontKindShape& ShapeOf(int32_t kind) { return kShapes[(kind == FONT_F || kind == FONT_G) ? kind : FONT_E]; }

}  // namespace

int32_t GET_GLYPH_WIDTH(int32_t kind, char code) {
    // Where char is signed, a byte such as 0xE9 would be -23 and index before the table; the cast
    // makes it 233.
    const uint8_t index = static_cast<uint8_t>(code);
    if (kind == FONT_F) {
        return g_fontWidthsF[index];
    }
    if (kind == FONT_G) {
        return g_fontWidthsG[index];
    }
    return g_fontWidthsE[index];
}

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
    // Must come before the unload, which clears the device needed to delete the state blocks.
    ReleaseDeviceResources();
    UnloadDeviceResources();
}

int32_t CBitmapFont::Load(IDirect3DDevice8* newDevice, const D3DCAPS8*, const char* name, int32_t newKind) {
    if (newDevice == nullptr || name == nullptr) {
        return E_FAIL;
    }
    // A second load replaces the image; a failed one leaves an empty glyph
    // table, so the font then draws nothing rather than boxes. The recorded
    // draw states bind the old image, so they are made again afterwards.
    const bool acquired = drawStates != 0;
    // Done while device still holds the old pointer, because the state blocks have to be deleted
    // on the device that made them.
    if (acquired) {
        ReleaseDeviceResources();
    }
    if (texture != nullptr) {
        texture->Release();
        texture = nullptr;
    }
    std::memset(glyphCoords, 0, sizeof(glyphCoords));
    device = newDevice;
    COPY_TEXT_TO_ANSI(fileName, name, FONT_FILE_NAME_SIZE - 1);
    fileName[FONT_FILE_NAME_SIZE - 1] = '\0';
    kind = newKind;
    const FontKindShape& shape = ShapeOf(kind);
    textureWidth = shape.textureWidth;
    textureHeight = shape.textureHeight;

    D3DCAPS8 deviceCaps{};
    device->GetDeviceCaps(&deviceCaps);
    if (textureWidth > deviceCaps.MaxTextureWidth) {
        textureWidth = deviceCaps.MaxTextureWidth;
        textureHeight = deviceCaps.MaxTextureWidth;
        DEBUG_PRINT_LINE("Font Texture too large for card");
    }

    char path[MAX_PATH];
    LOCATE_MEDIA_FILE(path, name);
    const HRESULT hr = D3DXCreateTextureFromFileA(device, path, &texture);
    if (FAILED(hr)) {
        texture = nullptr;
        // Leaves before the resources are made again, so after a failed reload the vertex buffer
        // stays null and PrintText returns E_FAIL.
        return hr;
    }
    // Glyph coordinates keep the kind's nominal size even when the card
    // forced a smaller texture.
    const float width = static_cast<float>(shape.textureWidth);
    const float height = static_cast<float>(shape.textureHeight);
    // The grid counts from code 0, though the table starts at code 32. In FONT_E, code 65 is
    // column 5, row 3: left 160 and top 72, giving 0.15625 and 0.28125, with right 0.1875 and
    // bottom 0.375.
    for (int32_t code = FONT_FIRST_CODE; code <= FONT_LAST_CODE; ++code) {
        const float left = static_cast<float>((code % FONT_GRID_COLUMNS) * shape.cellWidth);
        const float top = static_cast<float>((code / FONT_GRID_COLUMNS) * shape.cellHeight);
        float* glyph = glyphCoords[code - FONT_FIRST_CODE];
        glyph[0] = left / width;
        glyph[1] = top / height;
        glyph[2] = (left + static_cast<float>(shape.cellWidth)) / width;
        glyph[3] = (top + static_cast<float>(shape.cellHeight)) / height;
    }
    if (acquired) {
        AcquireDeviceResources();
    }
    return 0;
}

int32_t CBitmapFont::AcquireDeviceResources() {
    if (device == nullptr) {
        return 0;
    }
    // Lets the method be called repeatedly without leaking the earlier buffer and state blocks.
    ReleaseDeviceResources();
    const HRESULT hr = device->CreateVertexBuffer(FONT_VERTEX_BUFFER_BYTES, D3DUSAGE_WRITEONLY, SCREEN_VERTEX_FVF,
                                                  D3DPOOL_MANAGED, &vertexBuffer);
    if (FAILED(hr)) {
        vertexBuffer = nullptr;
        return hr;
    }
    // Both blocks are recorded with the same arguments, so they cover the same states. PrintText
    // overwrites the values in savedStates at each call and only applies those in drawStates.
    RECORD_SCREEN_STATES(device, true, texture, &savedStates);
    RECORD_SCREEN_STATES(device, true, texture, &drawStates);
    return 0;
}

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
    // Zeroed handles and a null buffer make a second release harmless.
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

// Turns the height of the first table entry back into texels, 24 for a full-size FONT_E. It is 0
// while the glyph table is empty.
float CBitmapFont::LineHeight() const {
    return (glyphCoords[0][3] - glyphCoords[0][1]) * static_cast<float>(textureHeight);
}

int32_t CBitmapFont::PrintText(float x, float y, uint32_t colour, const char* text) {
    if (device == nullptr || vertexBuffer == nullptr) {
        return E_FAIL;
    }
    // The capture has to precede the apply, or the font's own states would be saved as the
    // caller's.
    device->CaptureStateBlock(savedStates);
    device->ApplyStateBlock(drawStates);
    device->SetVertexShader(SCREEN_VERTEX_FVF);
    device->SetStreamSource(0, vertexBuffer, sizeof(ScreenVertex));

    const float startX = x;
    const float lineHeight = LineHeight();
    BYTE* bytes = nullptr;
    if (FAILED(vertexBuffer->Lock(0, 0, &bytes, D3DLOCK_DISCARD))) {
        // Once the draw states are applied, each way out puts the caller's states back, the failed
        // locks included.
        device->ApplyStateBlock(savedStates);
        return E_FAIL;
    }
    ScreenVertex* vertices = reinterpret_cast<ScreenVertex*>(bytes);
    uint32_t triangles = 0;
    for (const char* p = text != nullptr ? text : ""; *p != '\0'; ++p) {
        // Read as signed: bytes 128..255 fall below 32 and are skipped too.
        const signed char code = static_cast<signed char>(*p);
        // A newline only moves the pen; being below 32, it is then skipped by the next test. Other
        // control codes do not move the pen at all.
        if (code == '\n') {
            x = startX;
            y += lineHeight;
        }
        if (code < FONT_FIRST_CODE) {
            continue;
        }
        // A signed code is at most 127, so the index runs from 0 to 95.
        const float* glyph = glyphCoords[code - FONT_FIRST_CODE];
        const float w = (glyph[2] - glyph[0]) * static_cast<float>(textureWidth);
        const float h = (glyph[3] - glyph[1]) * static_cast<float>(textureHeight);
        // Each glyph takes two triangles, six vertices, so triangles * 3 is the next free vertex:
        // the third glyph starts at vertex 12.
        WRITE_GLYPH_QUAD(vertices + triangles * 3, x, y, w, h, glyph, colour);
        triangles += 2;
        // A full batch is drawn at once and the buffer filled again from its start. The pen
        // position carries over, so long text continues without a gap.
        if (triangles * 3 > GLYPH_VERTEX_LIMIT) {
            vertexBuffer->Unlock();
            device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, triangles);
            if (FAILED(vertexBuffer->Lock(0, 0, &bytes, D3DLOCK_DISCARD))) {
                device->ApplyStateBlock(savedStates);
                return E_FAIL;
            }
            vertices = reinterpret_cast<ScreenVertex*>(bytes);
            triangles = 0;
        }
        // The pen moves by the glyph's own width, not by the cell width w, so neighbouring quads
        // may overlap.
        x += static_cast<float>(GET_GLYPH_WIDTH(kind, *p));
    }
    vertexBuffer->Unlock();
    // Nothing is left to draw for null or empty text, or when the last glyph completed a batch.
    if (triangles > 0) {
        device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, triangles);
    }
    device->ApplyStateBlock(savedStates);
    return 0;
}

void CBitmapFont::PrintWithShadow(float x, float y, const char* text) {
    // The shadow goes first so that the text covers it. Each call captures and restores the device
    // states on its own, and a failure of either is not reported.
    PrintText(x + shadowOffsetX, y + shadowOffsetY, shadowColour, text);
    PrintText(x, y, textColour, text);
}
