// Image files decoded into memory for the texture loader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct PlatImage {
    uint32_t width = 0;
    uint32_t height = 0;
    bool hasAlpha = false;
    // width x height pixels, top row first, as 0xAARRGGBB (in memory blue,
    // green, red, alpha); alpha 255 when the file has none, or when a 32-bit
    // TGA declares no alpha bits and all its alpha bytes are 0.
    std::vector<uint32_t> pixels;
};

// Recognises TGA, JPEG, PNG or BMP by content and decodes it; anything else
// is refused as an unrecognised image. name is for the debug line written on
// failure.
bool PlatDecodeImage(const uint8_t* data, size_t size, const char* name, PlatImage* image);
