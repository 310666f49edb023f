// JPEG decoding from memory, shared by the JPEG library and the platform's
// texture-from-file loader. Failures write one line on the debug output
// naming the file (name may be null for a buffer without one).
#pragma once

#include <cstddef>
#include <cstdint>

struct PlatJpegImageInfo {
    int32_t width;
    int32_t height;
    int32_t channels;  // 1 grey, 3 colour, 4 CMYK or YCCK
};

// Reads the header only.
bool PlatJpegReadInfo(const uint8_t* data, size_t size, const char* name, PlatJpegImageInfo* info);

// Decodes a grey or colour image of exactly width x height into out as
// top-down rows of blue, green, red bytes (width x 3 bytes a row, no
// padding). False for corrupt, truncated or CMYK data or a size mismatch; out
// may then hold part of the image and must not be used.
bool PlatJpegDecodeBgr(const uint8_t* data, size_t size, const char* name, uint8_t* out,
                       int32_t width, int32_t height);
