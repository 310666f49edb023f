#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/text_format.h"
#include "media_files.h"
#include "platform/base/win_base.h"

namespace {

namespace fs = std::filesystem;

// A decoded TGA: pixels 0xAARRGGBB, top row first.
struct TgaImage {
    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 0;
    int32_t type = 0;
    std::vector<uint32_t> pixels;
};

uint32_t ReadPixel(const uint8_t* p, int32_t bytes) {
    const uint32_t alpha = bytes == 4 ? p[3] : 0xFFu;
    return (alpha << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
}

// Decodes the true-colour forms the game reads. A run-length packet must end
// within its row: the game's own reader starts every row afresh.
bool DecodeTga(const std::vector<uint8_t>& data, TgaImage* image, std::string* why) {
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

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Present under exactly this spelling: the folder's own listing is asked, so
// a file that differs only in case does not count.
bool HasExactName(const fs::path& path) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error)) {
        if (entry.path().filename() == path.filename() && entry.is_regular_file()) {
            return true;
        }
    }
    return false;
}

TgaImage LoadGameImage(const char* name) {
    TgaImage image;
    std::string why;
    EXPECT_TRUE(DecodeTga(ReadBytes(fs::path(ROSTAVELL_GAME_DIR) / name), &image, &why))
        << name << ": " << why;
    return image;
}

bool CellHasInk(const TgaImage& sheet, int32_t code, int32_t cellWidth, int32_t cellHeight) {
    const int32_t left = (code % 20) * cellWidth;
    const int32_t top = (code / 20) * cellHeight;
    for (int32_t y = top; y < top + cellHeight; ++y) {
        for (int32_t x = left; x < left + cellWidth; ++x) {
            if ((sheet.pixels[static_cast<size_t>(y) * sheet.width + x] >> 24) != 0) {
                return true;
            }
        }
    }
    return false;
}

TEST(MediaCheck, EveryImageIsPresentUnderItsExactNameWithItsSizeAndDepth) {
    for (const MediaImageFile& file : kMediaImages) {
        SCOPED_TRACE(file.name);
        const fs::path path = fs::path(ROSTAVELL_GAME_DIR) / file.name;
        ASSERT_TRUE(HasExactName(path)) << path;
        TgaImage image;
        std::string why;
        ASSERT_TRUE(DecodeTga(ReadBytes(path), &image, &why)) << why;
        EXPECT_EQ(image.width, file.width);
        EXPECT_EQ(image.height, file.height);
        EXPECT_EQ(image.depth, file.depth);
    }
}

TEST(MediaCheck, FontSheetsAreWhiteGlyphsInTheirCells) {
    const struct {
        const char* name;
        int32_t cellWidth;
        int32_t cellHeight;
    } sheets[] = {
        {"interface/Font1E.tga", 32, 24},
        {"interface/Font1F.tga", 24, 16},
        {"interface/Font1G.tga", 24, 16},
    };
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        const TgaImage image = LoadGameImage(sheet.name);
        ASSERT_EQ(image.pixels.size(), static_cast<size_t>(image.width) * image.height);
        // The text colour multiplies the texel, so every texel is white.
        for (const uint32_t pixel : image.pixels) {
            ASSERT_EQ(pixel & 0x00FFFFFFu, 0x00FFFFFFu);
        }
        for (int32_t code = 0; code <= 32; ++code) {
            EXPECT_FALSE(CellHasInk(image, code, sheet.cellWidth, sheet.cellHeight))
                << "code " << code;
        }
        for (int32_t code = 33; code <= 126; ++code) {
            EXPECT_TRUE(CellHasInk(image, code, sheet.cellWidth, sheet.cellHeight))
                << "code " << code;
        }
    }
}

// The hot spot is the top-left pixel: both cursors point into that corner.
TEST(MediaCheck, CursorsPointAtTheirTopLeftCorner) {
    for (const char* name : {"interface/cursor.tga", "interface/cursor2.tga"}) {
        SCOPED_TRACE(name);
        const TgaImage image = LoadGameImage(name);
        ASSERT_EQ(image.pixels.size(), 32u * 32u);
        bool cornerInk = false;
        for (int32_t y = 0; y < 3; ++y) {
            for (int32_t x = 0; x < 3; ++x) {
                cornerInk = cornerInk || (image.pixels[y * 32 + x] >> 24) == 0xFF;
            }
        }
        EXPECT_TRUE(cornerInk);
        EXPECT_EQ(image.pixels[31 * 32 + 31] >> 24, 0u);
    }
}

TEST(MediaCheck, LanguageFileHasEveryIdAndEachFormatMatchesItsSignature) {
    const fs::path path = fs::path(ROSTAVELL_GAME_DIR) / "english.txt";
    ASSERT_TRUE(HasExactName(path)) << path;
    PlatSetDebugToStderr(false);
    CLEAR_TEXT_TABLE();
    LOAD_TEXT_FILE(path.c_str());
    PlatSetDebugToStderr(true);
    ASSERT_EQ(g_textCount, 1127);
    int32_t count = 0;
    const TextSignature* signatures = TEXT_SIGNATURES(&count);
    ASSERT_GT(count, 0);
    for (int32_t i = 0; i < count; ++i) {
        const std::string text = GET_TEXT(signatures[i].textId);
        EXPECT_TRUE(TEXT_MATCHES_SIGNATURE(text.c_str(), signatures[i].kinds))
            << "text " << signatures[i].textId << " \"" << text << "\" against \""
            << signatures[i].kinds << "\"";
    }
    for (int32_t id = 0; id < g_textCount; ++id) {
        if (FIND_TEXT_SIGNATURE(id) == nullptr) {
            const std::string text = GET_TEXT(id);
            EXPECT_TRUE(TEXT_MATCHES_SIGNATURE(text.c_str(), ""))
                << "text " << id << " \"" << text << "\"";
        }
    }
    CLEAR_TEXT_TABLE();
}

}  // namespace
