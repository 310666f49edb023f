// Font images the sprite tests make themselves, laid out as the game's font
// images are: codes 32..254 in cells of a 20-column grid, 32 x 24 cells on a
// 1024 x 256 image for FONT_E, 24 x 16 cells on 512 x 256 for FONT_F and
// FONT_G, white glyphs whose alpha the alpha test and blending use. Each
// glyph is an opaque block at the cell's top left, one column narrower than
// the code's advance and 6..10 rows tall by code, so a wrong cell or a wrong
// advance shows in the pixels. Also a picture writer (32-bit TGA).
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "media/bitmap_font.h"

struct TestFontShape {
    int width;
    int height;
    int cellWidth;
    int cellHeight;
};

inline TestFontShape TestFontShapeOf(int32_t kind) {
    return kind == FONT_E ? TestFontShape{1024, 256, 32, 24} : TestFontShape{512, 256, 24, 16};
}

inline const char* TestFontFile(int32_t kind) {
    if (kind == FONT_E) return "interface\\Font1E.tga";
    return kind == FONT_F ? "interface\\Font1F.tga" : "interface\\Font1G.tga";
}

// The glyph's opaque block inside its cell: columns [0, width), rows [top, top + rows).
struct TestGlyphBlock {
    int width;
    int top;
    int rows;
};

inline TestGlyphBlock TestGlyphBlockOf(int32_t kind, int code) {
    const int advance = GET_GLYPH_WIDTH(kind, static_cast<char>(code));
    if (code <= 32 || code > 254 || advance <= 1) {
        return {0, 0, 0};
    }
    return {advance - 1, 2, 6 + code % 5};
}

// Writes a 32-bit top-down uncompressed TGA of 0xAARRGGBB pixels (top row
// first) at a game path ('\' separators) under the working folder.
inline void WriteTestTga(const std::string& gameName, int width, int height, const std::vector<uint32_t>& pixels) {
    std::string path = gameName;
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    std::vector<uint8_t> bytes(18, 0);
    bytes[2] = 2;
    bytes[12] = static_cast<uint8_t>(width & 0xFF);
    bytes[13] = static_cast<uint8_t>(width >> 8);
    bytes[14] = static_cast<uint8_t>(height & 0xFF);
    bytes[15] = static_cast<uint8_t>(height >> 8);
    bytes[16] = 32;
    bytes[17] = 0x20 | 8;  // top row first, 8 alpha bits
    for (uint32_t p : pixels) {
        bytes.push_back(static_cast<uint8_t>(p));
        bytes.push_back(static_cast<uint8_t>(p >> 8));
        bytes.push_back(static_cast<uint8_t>(p >> 16));
        bytes.push_back(static_cast<uint8_t>(p >> 24));
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The kind's font image, written where the game loads it from.
inline void WriteTestFontImage(int32_t kind) {
    const TestFontShape shape = TestFontShapeOf(kind);
    std::vector<uint32_t> pixels(static_cast<size_t>(shape.width) * shape.height, 0x00FFFFFFu);
    for (int code = 33; code <= 254; ++code) {
        const TestGlyphBlock block = TestGlyphBlockOf(kind, code);
        const int left = (code % 20) * shape.cellWidth;
        const int top = (code / 20) * shape.cellHeight;
        for (int y = block.top; y < block.top + block.rows; ++y) {
            for (int x = 0; x < block.width; ++x) {
                if (top + y < shape.height) {
                    pixels[static_cast<size_t>(top + y) * shape.width + left + x] = 0xFFFFFFFFu;
                }
            }
        }
    }
    WriteTestTga(TestFontFile(kind), shape.width, shape.height, pixels);
}

// Where one line of text (no line feeds, codes 32..127) covers the screen
// when drawn at the integer pen (x, y): 1 per covered pixel, row by row.
inline std::vector<uint8_t> TestTextCoverage(int32_t kind, const std::string& text, int x, int y, int width,
                                             int height) {
    std::vector<uint8_t> covered(static_cast<size_t>(width) * height, 0);
    int pen = x;
    for (char c : text) {
        const TestGlyphBlock block = TestGlyphBlockOf(kind, static_cast<uint8_t>(c));
        for (int row = 0; row < block.rows; ++row) {
            for (int col = 0; col < block.width; ++col) {
                const int px = pen + col;
                const int py = y + block.top + row;
                if (px >= 0 && py >= 0 && px < width && py < height) {
                    covered[static_cast<size_t>(py) * width + px] = 1;
                }
            }
        }
        pen += GET_GLYPH_WIDTH(kind, c);
    }
    return covered;
}
