// The media generator: draws the binary media of the default set and writes
// each file into the runtime folder, only when its bytes differ from what is
// there, so unchanged files keep their times. Every drawing is a pure function
// of its declaration and the font file: no clock, no unseeded randomness.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

// A picture being drawn: 0xAARRGGBB pixels, top row first.
struct MediaImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
};

// How a picture is stored. The 24-bit run-length form is the alpha half of a
// colour-and-alpha picture pair; JPEG carries the colour half and full-screen
// pictures.
enum MediaFormat : int32_t {
    MEDIA_TGA32,
    MEDIA_TGA32_RLE,
    MEDIA_TGA24,
    MEDIA_TGA24_RLE,
    MEDIA_JPEG,
};

constexpr int32_t MEDIA_JPEG_QUALITY = 90;

// What every drawing may use: the one text face, opened once.
struct MediaContext {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// Draws one picture of a kind; variant picks the member of the kind (which
// font, which cursor). False when the drawing cannot be made (message printed).
using MediaDrawFn = bool (*)(const MediaContext& context, int32_t variant, MediaImage* out);

// One file of the default set: its runtime-folder path (the game's spelling,
// '/' for the game's '\'), its size, how it is stored and how it is drawn.
struct MediaDecl {
    const char* name;
    int32_t width;
    int32_t height;
    MediaFormat format;
    MediaDrawFn draw;
    int32_t variant;
};

// Every generated file, in writing order.
const MediaDecl* MEDIA_LIST(int32_t* count);

// Picture kinds (fonts.cpp, cursors.cpp). Variants: the font kind 0..2 (E, F,
// G); the cursor 0 arrow, 1 pointing hand.
bool DRAW_FONT_SHEET(const MediaContext& context, int32_t fontKind, MediaImage* out);
bool DRAW_CURSOR(const MediaContext& context, int32_t shape, MediaImage* out);

// Encoders (image_files.cpp). TGA: true colour, stored top row first, 8 alpha
// bits at 32-bit depth; run-length packets never cross a row, which the game's
// own reader relies on. 24-bit drops alpha; JPEG drops alpha, fixed quality.
std::vector<uint8_t> ENCODE_TGA(const MediaImage& image, int32_t depth, bool runLength);
bool ENCODE_JPEG(const MediaImage& image, int32_t quality, std::vector<uint8_t>* out);
bool ENCODE_MEDIA(const MediaImage& image, MediaFormat format, std::vector<uint8_t>* out);

// 1 written, 0 already identical, -1 failure (message printed). Writes through
// a temporary file renamed over the old one, so a reader never sees half a file.
int32_t WRITE_IF_CHANGED(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
