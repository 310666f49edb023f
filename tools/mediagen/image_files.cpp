// Picture encoders and the write-only-when-changed output.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include <jpeglib.h>

#include "mediagen.h"

namespace {

// Turns pictures of packed 32-bit pixels, alpha in the top byte and blue in the lowest, into TGA
// or JPEG bytes in memory, and puts finished bytes on disk. ENCODE_MEDIA picks the encoder by
// format, while ENCODE_JPT_PAIR splits one picture into a colour JPEG and a grey TGA of its alpha.
// The encoders take the pixels row by row from the top, with no padding between rows. Only
// WRITE_IF_CHANGED touches files, and it takes any bytes, not just pictures.
void PutLe16(std::vector<uint8_t>* out, uint32_t value) {
    out->push_back(static_cast<uint8_t>(value & 0xFF));
    out->push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

// Stored order: blue, green, red, then alpha at 32 bits.
void PutPixel(std::vector<uint8_t>* out, uint32_t argb, int32_t bytes) {
    out->push_back(static_cast<uint8_t>(argb & 0xFF));
    out->push_back(static_cast<uint8_t>((argb >> 8) & 0xFF));
    out->push_back(static_cast<uint8_t>((argb >> 16) & 0xFF));
    if (bytes == 4) {
        out->push_back(static_cast<uint8_t>(argb >> 24));
    }
}

// One row as run-length packets: a repeat packet for two or more equal
// pixels, literal packets between them, 128 pixels at most per packet.
void PutRunLengthRow(std::vector<uint8_t>* out, const uint32_t* row, int32_t width,
                     int32_t bytes, uint32_t mask) {
    int32_t x = 0;
    while (x < width) {
        int32_t run = 1;
        // The mask leaves alpha out of the comparison at 24 bits, where it is not stored:
        // 0xFF102030 and 0x00102030 then count as equal and share a packet.
        while (x + run < width && run < 128 && (row[x + run] & mask) == (row[x] & mask)) {
            ++run;
        }
        if (run >= 2) {
            // The top bit marks a repeat and the low seven hold the count less one: 5 pixels give
            // 0x84, 128 give 0xFF.
            out->push_back(static_cast<uint8_t>(0x80 | (run - 1)));
            PutPixel(out, row[x], bytes);
            x += run;
            continue;
        }
        int32_t literal = 1;
        // A literal stops before a pixel that equals its successor, leaving that pair to start a
        // repeat on the next pass. For A B C C it takes A and B (header 0x01), then C goes out as
        // a repeat of two (0x81). The row's last pixel has no successor, so it can join the
        // literal.
        while (x + literal < width && literal < 128 &&
               !(x + literal + 1 < width &&
                 (row[x + literal] & mask) == (row[x + literal + 1] & mask))) {
            ++literal;
        }
        out->push_back(static_cast<uint8_t>(literal - 1));
        for (int32_t i = 0; i < literal; ++i) {
            PutPixel(out, row[x + i], bytes);
        }
        x += literal;
    }
}

// pub must stay the first member: libjpeg hands back a pointer to it, which OnJpegError casts to
// the whole struct to reach jump.
struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit never return to it, so this prints the message and jumps back
// into CompressRgb, where setjmp then yields 1.
[[noreturn]] void OnJpegError(j_common_ptr cinfo) {
    char message[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, message);
    std::fprintf(stderr, "mediagen: JPEG: %s\n", message);
    std::longjmp(reinterpret_cast<JpegErrorManager*>(cinfo->err)->jump, 1);
}

// The compression itself, free of objects with destructors so that the
// longjmp out of libjpeg skips nothing that needed cleaning up. The result
// is libjpeg's own buffer, freed by the caller.
bool CompressRgb(const uint8_t* rgb, int32_t width, int32_t height, int32_t quality,
                 unsigned char** data, unsigned long* size) {
    jpeg_compress_struct cinfo;
    JpegErrorManager err;
    // jpeg_std_error fills in every handler, so the override of error_exit has to follow it. Both
    // come before jpeg_create_compress, which can itself report an error.
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = OnJpegError;
    if (setjmp(err.jump) != 0) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, data, size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; the quality comes after, since
    // the defaults would overwrite its tables.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline itself, so the loop keeps no counter of its own.
    while (cinfo.next_scanline < cinfo.image_height) {
        const size_t offset = static_cast<size_t>(cinfo.next_scanline) * width * 3;
        JSAMPROW row = const_cast<JSAMPROW>(rgb + offset);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

std::vector<uint8_t> ENCODE_TGA(const MediaImage& image, int32_t depth, bool runLength) {
    const int32_t bytes = depth == 32 ? 4 : 3;
    const uint32_t mask = bytes == 4 ? 0xFFFFFFFFu : 0x00FFFFFFu;
    std::vector<uint8_t> out;
    // The 18 is the header's size. Run-length output may be shorter, or slightly longer from
    // packet headers, in which case the vector grows.
    out.reserve(18 + static_cast<size_t>(image.width) * image.height * bytes);
    out.push_back(0);                          // no image id
    out.push_back(0);                          // no colour map
    out.push_back(runLength ? 10 : 2);         // true colour
    out.insert(out.end(), 5, 0);               // colour-map fields, unused
    PutLe16(&out, 0);                          // x origin
    PutLe16(&out, 0);                          // y origin
    // The header has 16 bits for each side, so width and height must not exceed 65535.
    PutLe16(&out, static_cast<uint32_t>(image.width));
    PutLe16(&out, static_cast<uint32_t>(image.height));
    out.push_back(static_cast<uint8_t>(bytes * 8));
    // The low bits give the number of alpha bits, so the byte is 0x28 at 32 bits and 0x20 at 24.
    out.push_back(static_cast<uint8_t>(0x20 | (bytes == 4 ? 8 : 0)));  // top row first
    for (int32_t y = 0; y < image.height; ++y) {
        const uint32_t* row = &image.pixels[static_cast<size_t>(y) * image.width];
        // Each row is packed by itself, so no packet runs over into the next row.
        if (runLength) {
            PutRunLengthRow(&out, row, image.width, bytes, mask);
        } else {
            for (int32_t x = 0; x < image.width; ++x) {
                PutPixel(&out, row[x], bytes);
            }
        }
    }
    return out;
}

bool ENCODE_JPEG(const MediaImage& image, int32_t quality, std::vector<uint8_t>* out) {
    std::vector<uint8_t> rgb(static_cast<size_t>(image.width) * image.height * 3);
    // The loop runs over the pixels while the buffer is sized from width and height, so the two
    // must agree.
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        rgb[i * 3 + 0] = static_cast<uint8_t>((image.pixels[i] >> 16) & 0xFF);
        rgb[i * 3 + 1] = static_cast<uint8_t>((image.pixels[i] >> 8) & 0xFF);
        rgb[i * 3 + 2] = static_cast<uint8_t>(image.pixels[i] & 0xFF);
    }
    unsigned char* data = nullptr;
    unsigned long size = 0;
    const bool ok = CompressRgb(rgb.data(), image.width, image.height, quality, &data, &size);
    if (ok) {
        // The bytes are copied into the caller's vector, which leaves libjpeg's buffer free to be
        // released.
        out->assign(data, data + size);
    }
    std::free(data);
    return ok;
}

bool ENCODE_MEDIA(const MediaImage& image, MediaFormat format, std::vector<uint8_t>* out) {
    switch (format) {
    case MEDIA_TGA32:
        *out = ENCODE_TGA(image, 32, false);
        return true;
    case MEDIA_TGA32_RLE:
        *out = ENCODE_TGA(image, 32, true);
        return true;
    case MEDIA_TGA24:
        *out = ENCODE_TGA(image, 24, false);
        return true;
    case MEDIA_TGA24_RLE:
        *out = ENCODE_TGA(image, 24, true);
        return true;
    case MEDIA_JPEG:
        return ENCODE_JPEG(image, MEDIA_JPEG_QUALITY, out);
    case MEDIA_JPT_PAIR:  // two files: ENCODE_JPT_PAIR
    case MEDIA_WAV:
    case MEDIA_MIDI:
    case MEDIA_TEXT:
        break;  // not pictures: their composers write them whole
    }
    // Formats that end here leave *out as it was.
    return false;
}

bool ENCODE_JPT_PAIR(const MediaImage& image, std::vector<uint8_t>* colour,
                     std::vector<uint8_t>* alpha) {
    MediaImage mask = image;
    for (uint32_t& pixel : mask.pixels) {
        const uint32_t a = pixel >> 24;
        // Alpha is spread over red, green and blue as a grey: 0x80 becomes 0xFF808080. The 24-bit
        // TGA then drops the top byte.
        pixel = 0xFF000000u | (a << 16) | (a << 8) | a;
    }
    *alpha = ENCODE_TGA(mask, 24, true);
    // The alpha file's bytes are already set by now, so a false result can still leave *alpha
    // filled.
    return ENCODE_JPEG(image, MEDIA_JPEG_QUALITY, colour);
}

// Returns 1 when the file was written, 0 when it already held these bytes and -1 on failure.
int32_t WRITE_IF_CHANGED(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened, as when it does not exist yet, counts as changed. The
        // block closes the stream before the file is replaced.
        if (in) {
            const std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
            if (old == bytes) {
                return 0;
            }
        }
    }
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        std::fprintf(stderr, "mediagen: cannot make the folder %s: %s\n",
                     path.parent_path().c_str(), error.message().c_str());
        return -1;
    }
    // The bytes go to a neighbour in the same folder first, so a failed write leaves the old file
    // whole and the rename stays within one folder.
    const std::filesystem::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the last buffered bytes, so the test has to follow it to catch a full
        // disk. A failed open shows up in the same test.
        out.close();
        if (!out) {
            std::fprintf(stderr, "mediagen: cannot write %s\n", temporary.c_str());
            std::filesystem::remove(temporary, error);
            return -1;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::fprintf(stderr, "mediagen: cannot replace %s: %s\n", path.c_str(),
                     error.message().c_str());
        // The message is already printed, so the removal may overwrite error.
        std::filesystem::remove(temporary, error);
        return -1;
    }
    return 1;
}
