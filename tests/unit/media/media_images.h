// Reading the generated pictures as the game reads them: TGA files by the
// game's own rules (a run-length packet never crosses a row) and JPEG files
// through the game's JPEG library, both into 0xAARRGGBB pixels, top row first.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/jpeg/jpeg_library.h"

// A decoded TGA: pixels 0xAARRGGBB, top row first.
struct TgaImage {
    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 0;
    int32_t type = 0;
    std::vector<uint32_t> pixels;
};

inline uint32_t ReadPixel(const uint8_t* p, int32_t bytes) {
    const uint32_t alpha = bytes == 4 ? p[3] : 0xFFu;
    return (alpha << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
}

// Decodes the true-colour forms the game reads. A run-length packet must end
// within its row: the game's own reader starts every row afresh.
inline bool DecodeTga(const std::vector<uint8_t>& data, TgaImage* image, std::string* why) {
    if (data.size() < 18) {
        *why = "header cut short";
        return false;
    }
    image->type = data[2];
    image->width = data[12] | (data[13] << 8);
    image->height = data[14] | (data[15] << 8);
    image->depth = data[16];
    const bool topFirst = (data[17] & 0x20) != 0;
    if ((image->type != 2 && image->type != 10) || (image->depth != 24 && image->depth != 32)) {
        *why = "not 24- or 32-bit true colour";
        return false;
    }
    const int32_t bytes = image->depth / 8;
    const size_t mapBytes = static_cast<size_t>(data[5] | (data[6] << 8)) * ((data[7] + 7) / 8);
    size_t at = 18 + data[0] + (data[1] != 0 ? mapBytes : 0);
    std::vector<uint32_t> stored(static_cast<size_t>(image->width) * image->height);
    for (int32_t y = 0; y < image->height; ++y) {
        uint32_t* row = &stored[static_cast<size_t>(y) * image->width];
        int32_t x = 0;
        while (x < image->width) {
            int32_t count = image->width;
            bool repeat = false;
            if (image->type == 10) {
                if (at >= data.size()) {
                    *why = "run-length data cut short";
                    return false;
                }
                repeat = (data[at] & 0x80) != 0;
                count = (data[at] & 0x7F) + 1;
                ++at;
                if (x + count > image->width) {
                    *why = "a run-length packet crosses the end of row " + std::to_string(y);
                    return false;
                }
            }
            const size_t needed = static_cast<size_t>(repeat ? 1 : count) * bytes;
            if (data.size() - at < needed) {
                *why = "pixels cut short";
                return false;
            }
            for (int32_t i = 0; i < count; ++i) {
                const size_t from = at + (repeat ? 0 : static_cast<size_t>(i) * bytes);
                row[x + i] = ReadPixel(&data[from], bytes);
            }
            at += needed;
            x += count;
        }
    }
    image->pixels.resize(stored.size());
    for (int32_t y = 0; y < image->height; ++y) {
        const int32_t from = topFirst ? y : image->height - 1 - y;
        std::copy_n(&stored[static_cast<size_t>(from) * image->width], image->width,
                    &image->pixels[static_cast<size_t>(y) * image->width]);
    }
    return true;
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Present under exactly this spelling: the folder's own listing is asked, so
// a file that differs only in case does not count.
inline bool HasExactName(const std::filesystem::path& path) {
    std::error_code error;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(path.parent_path(), error)) {
        if (entry.path().filename() == path.filename() && entry.is_regular_file()) {
            return true;
        }
    }
    return false;
}

// A JPEG of the runtime folder decoded as the game decodes it: top-down rows
// of blue, green, red.
inline bool DecodeGameJpeg(const char* name, int32_t* width, int32_t* height,
                           std::vector<uint8_t>* bgr) {
    const std::string path = (std::filesystem::path(ROSTAVELL_GAME_DIR) / name).string();
    PlatJpegProperties props = {};
    if (PlatJpegInit(&props) != PLAT_JPEG_OK) {
        return false;
    }
    props.jpegFile = path.c_str();
    bool ok = PlatJpegRead(&props, PLAT_JPEG_READ_PARAMS) == PLAT_JPEG_OK;
    if (ok) {
        *width = props.jpegWidth;
        *height = props.jpegHeight;
        bgr->assign(static_cast<size_t>(*width) * *height * 3, 0);
        props.outBytes = bgr->data();
        props.outWidth = *width;
        props.outHeight = *height;
        props.outChannels = 3;
        props.outColor = PLAT_JPEG_COLOR_BGR;
        props.outPadBytes = 0;
        props.jpegColor = props.jpegChannels == 1 ? PLAT_JPEG_COLOR_GREY : PLAT_JPEG_COLOR_YCBCR;
        ok = PlatJpegRead(&props, PLAT_JPEG_READ_WHOLE_IMAGE) == PLAT_JPEG_OK;
    }
    PlatJpegFree(&props);
    return ok;
}

inline TgaImage LoadGameImage(const char* name) {
    TgaImage image;
    std::string why;
    EXPECT_TRUE(
        DecodeTga(ReadBytes(std::filesystem::path(ROSTAVELL_GAME_DIR) / name), &image, &why))
        << name << ": " << why;
    return image;
}

// Any picture of the runtime folder, a JPEG with every alpha 255; an empty
// image (and a failed expectation) when it cannot be read.
inline TgaImage LoadGamePicture(const char* name) {
    const std::string text = name;
    if (text.size() < 4 || text.substr(text.size() - 4) != ".jpg") {
        return LoadGameImage(name);
    }
    TgaImage image;
    std::vector<uint8_t> bgr;
    if (!DecodeGameJpeg(name, &image.width, &image.height, &bgr)) {
        ADD_FAILURE() << name << ": not a JPEG the game reads";
        return TgaImage{};
    }
    image.depth = 24;
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const uint8_t* p = &bgr[i * 3];
        image.pixels[i] = 0xFF000000u | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
    }
    return image;
}
