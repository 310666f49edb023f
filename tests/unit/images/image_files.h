// TGA files built byte by byte and JPEG files encoded with libjpeg, for the
// image-loader tests (unit and gl).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

using Bytes = std::vector<uint8_t>;

// Channels in red, green, blue order; Bgr and Jpeg rearrange or copy them as their formats need.
struct Rgb {
    uint8_t r, g, b;
};

// A TGA file: header, ID field, colour map (filler bytes), then the data as given.
inline Bytes Tga(uint8_t type, uint8_t depth, uint16_t width, uint16_t height, bool topDown, const Bytes& data,
                 uint8_t idLength = 0, uint16_t mapLength = 0, uint8_t mapEntryBits = 0) {
    // The header is 18 bytes with 16-bit fields stored low byte first: a width of 300 becomes
    // 0x2C, 0x01. Bytes not set below, such as the image origin, stay 0. The data is not compared
    // with the size or type, so a test can describe an image its data does not match.
    Bytes b(18, 0);
    b[0] = idLength;
    b[1] = mapLength != 0 ? 1 : 0;
    b[2] = type;
    b[5] = static_cast<uint8_t>(mapLength & 0xFF);
    b[6] = static_cast<uint8_t>(mapLength >> 8);
    b[7] = mapEntryBits;
    b[12] = static_cast<uint8_t>(width & 0xFF);
    b[13] = static_cast<uint8_t>(width >> 8);
    b[14] = static_cast<uint8_t>(height & 0xFF);
    b[15] = static_cast<uint8_t>(height >> 8);
    b[16] = depth;
    b[17] = topDown ? 0x20 : 0x00;
    b.insert(b.end(), idLength, 0xAA);
    // Entry sizes round up to whole bytes, so 15-bit entries take two each.
    b.insert(b.end(), static_cast<size_t>(mapLength) * ((mapEntryBits + 7) / 8), 0x55);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// Blue, green, red bytes of pixels given top row first, stored in the row
// order asked.
inline Bytes Bgr(const std::vector<Rgb>& pixels, int width, bool topDown) {
    // width must not be 0, and pixels left over after the last full row are dropped.
    const int height = static_cast<int>(pixels.size()) / width;
    Bytes out;
    for (int stored = 0; stored < height; ++stored) {
        // Bottom-up files begin with the lowest row: with height 2, stored row 0 takes row 1 of
        // the input.
        const int row = topDown ? stored : height - 1 - stored;
        for (int x = 0; x < width; ++x) {
            const Rgb& p = pixels[static_cast<size_t>(row * width + x)];
            out.insert(out.end(), {p.b, p.g, p.r});
        }
    }
    return out;
}

// Encodes pixels, given top row first with at least width * height entries, into a JPEG in memory.
// Even at quality 100 the format is lossy, so decoded colours should be compared with a tolerance.
inline Bytes Jpeg(int width, int height, const std::vector<Rgb>& pixels) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    // Has to be set before the compressor is created, since libjpeg reports errors through it. The
    // standard handler ends the process on a fatal error, so no failure is returned.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one itself and leaves freeing it to the caller.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Needs in_color_space to be set already, as the defaults depend on it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
    // jpeg_write_scanlines moves next_scanline on, which ends the loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < width; ++x) {
            const Rgb& p = pixels[static_cast<size_t>(cinfo.next_scanline) * width + x];
            row[x * 3] = p.r;
            row[x * 3 + 1] = p.g;
            row[x * 3 + 2] = p.b;
        }
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&cinfo, &rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    // Copied only after the finish call, when buffer and size have their final values.
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}

inline Bytes SolidJpeg(int width, int height, Rgb colour) {
    return Jpeg(width, height, std::vector<Rgb>(static_cast<size_t>(width) * height, colour));
}
