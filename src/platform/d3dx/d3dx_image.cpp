// TGA, JPEG, PNG and BMP files decoded to 32-bit pixels. Every size and count
// in a header is checked against the bytes present before anything is read.
#include "platform/d3dx/d3dx_image.h"

#include <bit>
#include <cstring>
#include <string>

#include <png.h>

#include "platform/base/win_base.h"
#include "platform/jpeg/jpeg_decode.h"

namespace {

// Textures stop at 2048; larger pictures are refused rather than allocated.
constexpr uint32_t kMaxImageSide = 8192;

// Turns the bytes of a picture file into 32-bit pixels. PlatDecodeImage chooses a decoder from the
// leading bytes, trying the formats that have a signature before the weaker TGA header test, and
// passes the result to the caller only after the decoder succeeds. Each decoder checks the
// picture's size before it allocates pixels. Refuse writes the debug line and returns false, so a
// failing decoder can report and leave in one statement.
bool Refuse(const char* name, const char* why) {
    const std::string line =
        std::string("D3DX: ") + (name != nullptr ? name : "(image)") + ": " + why + "\n";
    OutputDebugString(line.c_str());
    return false;
}

// The bytes are joined by shifts, so neither alignment nor the machine's byte order matters: bytes
// 34 12 (hex) give 0x1234.
uint32_t Le16(const uint8_t* p) {
    return static_cast<uint32_t>(p[0] | (p[1] << 8));
}
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Limiting each side also bounds the products formed later: 8192 x 8192 pixels of 4 bytes are 2^28
// bytes, which still fits in 32 bits.
bool SizeAllowed(uint32_t width, uint32_t height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide;
}

// Expects blue, green, red and then, for 4 bytes, alpha. With a count of 3 the fourth byte is not
// touched, so the last pixel of the data can be read without running over the end.
uint32_t Pixel(const uint8_t* p, uint32_t bytes) {
    const uint32_t alpha = bytes == 4 ? p[3] : 0xFFu;
    return (alpha << 24) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[1]) << 8) | p[0];
}

constexpr size_t kTgaHeaderSize = 18;

// TGA has no signature: a file is taken as one when its header's colour-map
// type, image type and pixel depth are values the format defines.
bool LooksLikeTga(const uint8_t* data, size_t size) {
    // The length test has to come first: the bytes up to data[16] are read below, and DecodeTga
    // then reads the header without a check of its own.
    if (size < kTgaHeaderSize || data[1] > 1) {
        return false;
    }
    const uint8_t type = data[2];
    const uint8_t depth = data[16];
    // This admits more kinds than DecodeTga reads, so a colour-mapped or grey file is refused with
    // the message that names the supported types, not as an unrecognised image.
    const bool knownType = (type >= 1 && type <= 3) || (type >= 9 && type <= 11);
    const bool knownDepth = depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
    return knownType && knownDepth;
}

// A 32-bit TGA whose descriptor gives no alpha bits and whose alpha bytes are
// all 0 was written by a tool that left the fourth byte unused: it is opaque.
bool AlphaIsUnused(uint32_t depth, uint8_t descriptor, const std::vector<uint32_t>& pixels) {
    if (depth != 32 || (descriptor & 0x0F) != 0) {
        return false;
    }
    for (const uint32_t p : pixels) {
        if ((p >> 24) != 0) {
            return false;
        }
    }
    return true;
}

bool DecodeTga(const uint8_t* data, size_t size, const char* name, PlatImage* image) {
    const uint32_t idLength = data[0];
    const uint32_t mapType = data[1];
    const uint32_t type = data[2];
    const uint32_t mapLength = Le16(data + 5);
    const uint32_t mapEntryBits = data[7];
    const uint32_t width = Le16(data + 12);
    const uint32_t height = Le16(data + 14);
    const uint32_t depth = data[16];
    // With bit 5 of the descriptor set the first stored row is the top one; otherwise rows are
    // stored from the bottom up.
    const bool topDown = (data[17] & 0x20) != 0;
    if ((type != 2 && type != 10) || (depth != 24 && depth != 32)) {
        return Refuse(name, "only 24- and 32-bit true-colour TGA (types 2 and 10) is read");
    }
    if (!SizeAllowed(width, height)) {
        return Refuse(name, "TGA size out of range");
    }
    // Pixels follow the header, the identification field and the colour map, which is skipped if
    // present. Map entries round up to whole bytes: 256 entries of 15 bits take 256 * 2 = 512
    // bytes. The sum is not yet compared with size; both branches below do that before reading.
    size_t at = kTgaHeaderSize + idLength + (mapType != 0 ? mapLength * ((mapEntryBits + 7) / 8) : 0);
    const uint32_t bytes = depth / 8;
    const size_t count = static_cast<size_t>(width) * height;
    std::vector<uint32_t> stored(count);
    if (type == 2) {
        // The order of the tests matters: size - at is unsigned and would wrap if at lay beyond
        // the end.
        if (at > size || (size - at) / bytes < count) {
            return Refuse(name, "TGA pixels cut short");
        }
        for (size_t i = 0; i < count; ++i, at += bytes) {
            stored[i] = Pixel(data + at, bytes);
        }
    } else {
        // Packets may run on from one row into the next; none may run past
        // the last pixel.
        size_t filled = 0;
        while (filled < count) {
            if (at >= size) {
                return Refuse(name, "TGA run-length data cut short");
            }
            // The check above leaves at no greater than size after this step, so the subtractions
            // size - at below cannot wrap.
            const uint32_t header = data[at++];
            // The low seven bits hold the run length less one: 0x82 means 0x02 + 1 = 3 pixels.
            const size_t run = (header & 0x7F) + 1;
            if (run > count - filled) {
                return Refuse(name, "TGA run-length packet runs past the image");
            }
            // With the top bit set, one stored pixel is repeated for the whole run; without it,
            // the run's pixels follow one by one.
            if (header & 0x80) {
                if (size - at < bytes) {
                    return Refuse(name, "TGA run-length data cut short");
                }
                const uint32_t p = Pixel(data + at, bytes);
                at += bytes;
                for (size_t i = 0; i < run; ++i) {
                    stored[filled++] = p;
                }
            } else {
                if ((size - at) / bytes < run) {
                    return Refuse(name, "TGA run-length data cut short");
                }
                for (size_t i = 0; i < run; ++i, at += bytes) {
                    stored[filled++] = Pixel(data + at, bytes);
                }
            }
        }
    }
    image->width = width;
    image->height = height;
    image->hasAlpha = depth == 32;
    // Left as they are, the zero alpha bytes would make the whole picture transparent.
    if (AlphaIsUnused(depth, data[17], stored)) {
        image->hasAlpha = false;
        for (uint32_t& p : stored) {
            p |= 0xFF000000u;
        }
    }
    image->pixels.resize(count);
    for (uint32_t row = 0; row < height; ++row) {
        // Rows are put in top-first order here: for a bottom-up picture of height 4, row 0 comes
        // from stored row 3.
        const uint32_t from = topDown ? row : height - 1 - row;
        std::memcpy(&image->pixels[static_cast<size_t>(row) * width],
                    &stored[static_cast<size_t>(from) * width], width * sizeof(uint32_t));
    }
    return true;
}

bool DecodeBmp(const uint8_t* data, size_t size, const char* name, PlatImage* image) {
    // 54 is the 14-byte file header plus the 40-byte information header, which covers all the
    // fields read below.
    if (size < 54) {
        return Refuse(name, "BMP header cut short");
    }
    const uint32_t offset = Le32(data + 10);
    const uint32_t headerSize = Le32(data + 14);
    const int32_t width = static_cast<int32_t>(Le32(data + 18));
    const int32_t rawHeight = static_cast<int32_t>(Le32(data + 22));
    const uint32_t bits = Le16(data + 28);
    const uint32_t compression = Le32(data + 30);
    if (headerSize < 40 || (bits != 24 && bits != 32) || compression != 0) {
        return Refuse(name, "only uncompressed 24- and 32-bit BMP is read");
    }
    const bool topDown = rawHeight < 0;
    // A negative height marks rows stored top first. It is negated in 64 bits because the lowest
    // 32-bit value has no positive counterpart; that one becomes 2147483648 and fails the size
    // test.
    const int64_t height = topDown ? -static_cast<int64_t>(rawHeight) : rawHeight;
    if (width <= 0 || height <= 0 ||
        !SizeAllowed(static_cast<uint32_t>(width), static_cast<uint32_t>(height))) {
        return Refuse(name, "BMP size out of range");
    }
    const uint32_t w = static_cast<uint32_t>(width);
    const uint32_t h = static_cast<uint32_t>(height);
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits need 15 bytes and occupy 16.
    const size_t stride = (static_cast<size_t>(w) * (bits / 8) + 3) & ~static_cast<size_t>(3);
    // Counts the complete padded rows that fit after offset. The division avoids a product that
    // could overflow, and stride is not 0 because the width is at least 1.
    if (offset > size || (size - offset) / stride < h) {
        return Refuse(name, "BMP pixels cut short");
    }
    image->width = w;
    image->height = h;
    image->hasAlpha = false;  // the fourth byte of 32-bit BMP rows is unused
    image->pixels.resize(static_cast<size_t>(w) * h);
    for (uint32_t row = 0; row < h; ++row) {
        const uint8_t* src = data + offset + stride * (topDown ? row : h - 1 - row);
        for (uint32_t x = 0; x < w; ++x) {
            // The step follows the stored pixel size, but Pixel is told 3 bytes even for 32-bit
            // rows, which makes alpha 255.
            image->pixels[static_cast<size_t>(row) * w + x] =
                Pixel(src + static_cast<size_t>(x) * (bits / 8), 3);
        }
    }
    return true;
}

bool DecodePng(const uint8_t* data, size_t size, const char* name, PlatImage* image) {
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        return Refuse(name, png.message);
    }
    if (!SizeAllowed(png.width, png.height)) {
        png_image_free(&png);
        return Refuse(name, "PNG size out of range");
    }
    // Must be taken before the next line replaces the file's format with the one wanted for
    // output.
    const bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // libpng converts whatever the file holds, such as palette, grey or 16-bit samples, to these
    // four 8-bit channels.
    png.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> pixels(static_cast<size_t>(png.width) * png.height);
    if (!png_image_finish_read(&png, nullptr, pixels.data(),
                               static_cast<png_int_32>(png.width * 4), nullptr)) {
        const std::string why = png.message;
        png_image_free(&png);
        return Refuse(name, why.c_str());
    }
    // BGRA bytes are 0xAARRGGBB on this little-endian machine.
    image->width = png.width;
    image->height = png.height;
    image->hasAlpha = alpha;
    image->pixels = std::move(pixels);
    return true;
}

bool DecodeJpeg(const uint8_t* data, size_t size, const char* name, PlatImage* image) {
    PlatJpegImageInfo info;
    if (!PlatJpegReadInfo(data, size, name, &info)) {
        return false;
    }
    // The size is known before any pixels are decoded, so an oversized picture costs no
    // allocation. A negative side would turn into a large unsigned one and be refused too.
    if (!SizeAllowed(static_cast<uint32_t>(info.width), static_cast<uint32_t>(info.height))) {
        return Refuse(name, "JPEG size out of range");
    }
    const size_t count = static_cast<size_t>(info.width) * static_cast<size_t>(info.height);
    std::vector<uint8_t> bgr(count * 3);
    if (!PlatJpegDecodeBgr(data, size, name, bgr.data(), info.width, info.height)) {
        return false;
    }
    image->width = static_cast<uint32_t>(info.width);
    image->height = static_cast<uint32_t>(info.height);
    image->hasAlpha = false;
    image->pixels.resize(count);
    for (size_t i = 0; i < count; ++i) {
        image->pixels[i] = Pixel(&bgr[i * 3], 3);
    }
    return true;
}

}  // namespace

bool PlatDecodeImage(const uint8_t* data, size_t size, const char* name, PlatImage* image) {
    // DecodePng lets libpng write bytes straight into 32-bit pixels, which read as 0xAARRGGBB only
    // in this byte order. The other decoders build their values by shifts.
    static_assert(std::endian::native == std::endian::little);
    // Decoding goes into a local picture, so a failure leaves the caller's image as it was.
    PlatImage decoded;
    bool ok;
    // In each of these tests the length comes before the bytes it guards, so short or empty data
    // falls through to the refusal.
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        ok = DecodeJpeg(data, size, name, &decoded);
    } else if (size >= 8 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0) {
        ok = DecodePng(data, size, name, &decoded);
    } else if (size >= 2 && data[0] == 'B' && data[1] == 'M') {
        ok = DecodeBmp(data, size, name, &decoded);
    } else if (LooksLikeTga(data, size)) {
        ok = DecodeTga(data, size, name, &decoded);
    } else {
        ok = Refuse(name, "unrecognised image");
    }
    if (ok) {
        *image = std::move(decoded);
    }
    return ok;
}
