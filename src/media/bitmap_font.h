// Bitmap fonts: text drawn from one pre-drawn font image, one textured quad
// per character (codes 32..254, each a fixed cell of a 20-column grid), the
// pen advancing by the font's table of advance widths. The application object
// owns three, one per kind; the screen sprites use them as glyph sources.
#pragma once

#include <cstdint>

#include "media/screen_states.h"
#include "platform/d3d/d3d8.h"

constexpr int32_t FONT_E = 0;  // "interface\Font1E.tga"
constexpr int32_t FONT_F = 1;  // "interface\Font1F.tga"
constexpr int32_t FONT_G = 2;  // "interface\Font1G.tga"

constexpr int32_t FONT_FILE_NAME_SIZE = 80;
constexpr int32_t FONT_GLYPH_COUNT = 224;  // codes 32..255
constexpr int32_t FONT_FIRST_CODE = 32;
constexpr int32_t FONT_LAST_CODE = 254;
constexpr int32_t FONT_GRID_COLUMNS = 20;
// The print buffer: 700 glyph quads of six screen vertices.
constexpr UINT FONT_VERTEX_BUFFER_BYTES = GLYPH_VERTEX_CAPACITY * sizeof(ScreenVertex);  // 117,600

class CBitmapFont {
public:
    CBitmapFont();
    ~CBitmapFont();
    CBitmapFont(const CBitmapFont&) = delete;
    CBitmapFont& operator=(const CBitmapFont&) = delete;

    // Binds the font to the device and loads its image: 0 or the device's code.
    int32_t Load(IDirect3DDevice8* device, const D3DCAPS8* caps, const char* fileName, int32_t kind);
    int32_t AcquireDeviceResources();
    int32_t ReleaseDeviceResources();
    int32_t UnloadDeviceResources();
    // Draws the text now with its top-left pen position at (x, y).
    int32_t PrintText(float x, float y, uint32_t colour, const char* text);
    // The text in shadowColour at the shadow offsets, then in textColour.
    void PrintWithShadow(float x, float y, const char* text);
    // The height of a text line: the cell height of code 32 as drawn.
    float LineHeight() const;

    char fileName[FONT_FILE_NAME_SIZE];
    IDirect3DDevice8* device;  // not owned; null until loaded
    IDirect3DTexture8* texture;  // owned: the font image
    IDirect3DVertexBuffer8* vertexBuffer;  // owned
    uint32_t textureWidth;
    uint32_t textureHeight;
    float glyphCoords[FONT_GLYPH_COUNT][4];  // left, top, right, bottom per code - 32
    int32_t kind;
    DWORD savedStates;  // state-block handles; 0 = none
    DWORD drawStates;
    uint32_t textColour;    // ARGB, shared by every user of the font
    uint32_t shadowColour;  // ARGB
    float shadowOffsetX;
    float shadowOffsetY;
};

// The advance width of code (taken as 0..255) in the kind's table; any kind
// other than FONT_F and FONT_G reads FONT_E's. The user interface measures
// text with it, so its widths agree with what is drawn.
int32_t GET_GLYPH_WIDTH(int32_t kind, char code);
