#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/language.h"
#include "core/text_format.h"
#include "lot/level_lines.h"
#include "lot/strip_lists.h"
#include "media/font_widths.h"
#include "media/mesh_object.h"
#include "media_files.h"
#include "media_images.h"
#include "platform/base/files.h"
#include "platform/base/win_base.h"
#include "platform/d3dx/d3dx8.h"
#include "platform/jpeg/jpeg_library.h"
#include "support/null_device.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// A decoded 16-bit PCM WAV: frames interleaved by channel.
struct WavSound {
    int32_t rate = 0;
    int32_t channels = 0;
    int32_t bits = 0;
    std::vector<int16_t> samples;
};

uint32_t Le32(const std::vector<uint8_t>& data, size_t at) {
    return data[at] | (data[at + 1] << 8) | (data[at + 2] << 16) | (uint32_t{data[at + 3]} << 24);
}

uint32_t Le16(const std::vector<uint8_t>& data, size_t at) {
    return data[at] | (data[at + 1] << 8);
}

// Walks the RIFF chunks: one PCM format chunk, then the data, whole frames.
bool DecodeWav(const std::vector<uint8_t>& data, WavSound* sound, std::string* why) {
    if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) != 0 ||
        std::memcmp(data.data() + 8, "WAVE", 4) != 0) {
        *why = "not a RIFF WAVE file";
        return false;
    }
    if (Le32(data, 4) != data.size() - 8) {
        *why = "RIFF size disagrees with the file";
        return false;
    }
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= data.size()) {
        const uint32_t size = Le32(data, at + 4);
        if (size > data.size() - at - 8) {
            *why = "a chunk runs past the end";
            return false;
        }
        const size_t body = at + 8;
        if (std::memcmp(&data[at], "fmt ", 4) == 0 && size >= 16) {
            if (Le16(data, body) != 1) {
                *why = "not PCM";
                return false;
            }
            sound->channels = static_cast<int32_t>(Le16(data, body + 2));
            sound->rate = static_cast<int32_t>(Le32(data, body + 4));
            sound->bits = static_cast<int32_t>(Le16(data, body + 14));
            const uint32_t align = Le16(data, body + 12);
            if (sound->bits != 16 || align != static_cast<uint32_t>(sound->channels) * 2 ||
                Le32(data, body + 8) != align * static_cast<uint32_t>(sound->rate)) {
                *why = "format fields disagree";
                return false;
            }
            haveFormat = true;
        } else if (std::memcmp(&data[at], "data", 4) == 0) {
            if (!haveFormat || sound->channels < 1 || size % (2 * sound->channels) != 0) {
                *why = "data before the format, or not whole frames";
                return false;
            }
            sound->samples.resize(size / 2);
            for (size_t i = 0; i < sound->samples.size(); ++i) {
                sound->samples[i] = static_cast<int16_t>(Le16(data, body + 2 * i));
            }
            return true;
        }
        at = body + size + (size & 1);
    }
    *why = "no data chunk";
    return false;
}

// What a MIDI file holds, as a player reads it.
struct MidiSummary {
    int32_t format = -1;
    int32_t tracks = 0;
    double seconds = 0.0;             // to the last end of track, through the tempo map
    int32_t notes = 0;
    std::vector<int32_t> channelNotes = std::vector<int32_t>(16, 0);
    std::vector<bool> programSet = std::vector<bool>(16, false);  // before the channel's first note
    int32_t drumKeysOutOfRange = 0;
};

uint32_t Be(const std::vector<uint8_t>& data, size_t at, int32_t bytes) {
    uint32_t value = 0;
    for (int32_t i = 0; i < bytes; ++i) {
        value = (value << 8) | data[at + i];
    }
    return value;
}

bool ReadVarLength(const std::vector<uint8_t>& data, size_t end, size_t* at, uint32_t* value) {
    *value = 0;
    for (int32_t i = 0; i < 4; ++i) {
        if (*at >= end) {
            return false;
        }
        const uint8_t byte = data[(*at)++];
        *value = (*value << 7) | (byte & 0x7F);
        if ((byte & 0x80) == 0) {
            return true;
        }
    }
    return false;
}

// Reads every track and event (running status allowed): each note-on must
// meet its note-off on the same channel and key, each track must end with
// its end-of-track event.
bool ReadMidi(const std::vector<uint8_t>& data, MidiSummary* summary, std::string* why) {
    if (data.size() < 14 || std::memcmp(data.data(), "MThd", 4) != 0 || Be(data, 4, 4) != 6) {
        *why = "no MIDI header";
        return false;
    }
    summary->format = static_cast<int32_t>(Be(data, 8, 2));
    summary->tracks = static_cast<int32_t>(Be(data, 10, 2));
    const uint32_t division = Be(data, 12, 2);
    if (division == 0 || (division & 0x8000) != 0) {
        *why = "not counted in ticks per quarter note";
        return false;
    }
    std::vector<std::pair<uint32_t, uint32_t>> tempos;  // tick, microseconds a quarter
    uint32_t lastTick = 0;
    size_t at = 14;
    for (int32_t track = 0; track < summary->tracks; ++track) {
        if (data.size() - at < 8 || std::memcmp(&data[at], "MTrk", 4) != 0 ||
            Be(data, at + 4, 4) > data.size() - at - 8) {
            *why = "track " + std::to_string(track) + " missing or cut short";
            return false;
        }
        const size_t end = at + 8 + Be(data, at + 4, 4);
        at += 8;
        uint32_t tick = 0;
        uint8_t status = 0;
        bool ended = false;
        std::vector<int32_t> held(16 * 128, 0);
        while (at < end && !ended) {
            uint32_t delta = 0;
            if (!ReadVarLength(data, end, &at, &delta) || at >= end) {
                *why = "bad delta time";
                return false;
            }
            tick += delta;
            if (data[at] & 0x80) {
                status = data[at++];
            } else if (status < 0x80 || status >= 0xF0) {
                *why = "running status with no status";
                return false;
            }
            if (status == 0xFF) {
                if (end - at < 1) {
                    *why = "meta event cut short";
                    return false;
                }
                const uint8_t type = data[at++];
                uint32_t length = 0;
                if (!ReadVarLength(data, end, &at, &length) || length > end - at) {
                    *why = "meta event cut short";
                    return false;
                }
                if (type == 0x51 && length == 3) {
                    tempos.push_back({tick, Be(data, at, 3)});
                }
                ended = type == 0x2F;
                at += length;
                status = 0;
                continue;
            }
            if (status == 0xF0 || status == 0xF7) {
                uint32_t length = 0;
                if (!ReadVarLength(data, end, &at, &length) || length > end - at) {
                    *why = "system exclusive cut short";
                    return false;
                }
                at += length;
                status = 0;
                continue;
            }
            const int32_t kind = status >> 4;
            const int32_t channel = status & 0x0F;
            const size_t bytes = (kind == 0xC || kind == 0xD) ? 1 : 2;
            if (end - at < bytes || data[at] >= 0x80 || (bytes == 2 && data[at + 1] >= 0x80)) {
                *why = "channel event cut short or malformed";
                return false;
            }
            const int32_t key = data[at];
            if (kind == 0x9 && data[at + 1] > 0) {
                ++held[channel * 128 + key];
                ++summary->notes;
                ++summary->channelNotes[channel];
                if (channel == 9 && (key < 27 || key > 87)) {
                    ++summary->drumKeysOutOfRange;
                }
            } else if (kind == 0x8 || kind == 0x9) {
                if (held[channel * 128 + key] == 0) {
                    *why = "note-off without its note-on";
                    return false;
                }
                --held[channel * 128 + key];
            } else if (kind == 0xC && summary->channelNotes[channel] == 0) {
                summary->programSet[channel] = true;
            }
            at += bytes;
        }
        if (!ended || at != end) {
            *why = "track " + std::to_string(track) + " does not end with its end-of-track event";
            return false;
        }
        if (std::count(held.begin(), held.end(), 0) != static_cast<std::ptrdiff_t>(held.size())) {
            *why = "a note is never released";
            return false;
        }
        lastTick = std::max(lastTick, tick);
    }
    std::stable_sort(tempos.begin(), tempos.end());
    double seconds = 0.0;
    uint32_t from = 0;
    uint32_t tempo = 500000;  // the standard's default, 120 quarters a minute
    for (const auto& [tick, microseconds] : tempos) {
        const uint32_t until = std::min(tick, lastTick);
        seconds += (until - std::min(from, until)) * (tempo / 1e6) / division;
        from = std::max(from, until);
        tempo = microseconds;
    }
    seconds += (lastTick - from) * (tempo / 1e6) / division;
    summary->seconds = seconds;
    return true;
}

// Whether any texel of the code's cell from column `fromColumn` on (counted
// from the cell's left) has ink; the part of a cell below the sheet has none.
bool CellHasInk(const TgaImage& sheet, int32_t code, int32_t cellWidth, int32_t cellHeight,
                int32_t fromColumn = 0) {
    const int32_t left = (code % 20) * cellWidth;
    const int32_t top = (code / 20) * cellHeight;
    for (int32_t y = top; y < std::min(top + cellHeight, sheet.height); ++y) {
        for (int32_t x = left + fromColumn; x < std::min(left + cellWidth, sheet.width); ++x) {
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
        if (path.extension() == ".jpg") {
            PlatJpegProperties props = {};
            ASSERT_EQ(PlatJpegInit(&props), PLAT_JPEG_OK);
            const std::string name = path.string();
            props.jpegFile = name.c_str();
            EXPECT_EQ(PlatJpegRead(&props, PLAT_JPEG_READ_PARAMS), PLAT_JPEG_OK);
            EXPECT_EQ(props.jpegWidth, file.width);
            EXPECT_EQ(props.jpegHeight, file.height);
            EXPECT_EQ(props.jpegChannels * 8, file.depth);
            EXPECT_EQ(file.type, 0);
            PlatJpegFree(&props);
            continue;
        }
        TgaImage image;
        std::string why;
        ASSERT_TRUE(DecodeTga(ReadBytes(path), &image, &why)) << why;
        EXPECT_EQ(image.width, file.width);
        EXPECT_EQ(image.height, file.height);
        EXPECT_EQ(image.depth, file.depth);
        EXPECT_EQ(image.type, file.type);
    }
}

// The game reads a pair's alpha only as a run-length 24-bit TGA of its
// colour image's size.
TEST(MediaCheck, PicturePairHalvesAreTheSameSize) {
    for (const char* pair : kMediaPicturePairs) {
        SCOPED_TRACE(pair);
        const std::string stem = std::string(pair).substr(0, std::strlen(pair) - 4);
        int32_t width = 0;
        int32_t height = 0;
        std::vector<uint8_t> colour;
        ASSERT_TRUE(DecodeGameJpeg((stem + ".jpg").c_str(), &width, &height, &colour));
        const TgaImage alpha = LoadGameImage((stem + ".tga").c_str());
        EXPECT_EQ(alpha.type, 10);
        EXPECT_EQ(alpha.depth, 24);
        EXPECT_EQ(alpha.width, width);
        EXPECT_EQ(alpha.height, height);
    }
}

// The confirm dialog writes its caption, title, lines and buttons over one
// box and leaves the screen around it to show through; shown without its
// alpha (screens only), the colour around the box is dark.
TEST(MediaCheck, ConfirmDialogPictureIsOpaqueOverItsBoxOnly) {
    constexpr int32_t kLeft = 200;
    constexpr int32_t kTop = 125;
    constexpr int32_t kRight = 710;
    constexpr int32_t kBottom = 365;
    constexpr int32_t kJpegBleed = 16;  // how far the box's edge may smear in the JPEG
    const TgaImage alpha = LoadGameImage("interface/conf.tga");
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> colour;
    ASSERT_TRUE(DecodeGameJpeg("interface/conf.jpg", &width, &height, &colour));
    ASSERT_EQ(alpha.width, 800);
    ASSERT_EQ(alpha.height, 600);
    ASSERT_EQ(width, 800);
    ASSERT_EQ(height, 600);
    int32_t wrongAlpha = 0;
    int32_t brightOutside = 0;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const bool inside = x >= kLeft && x < kRight && y >= kTop && y < kBottom;
            const uint32_t red = (alpha.pixels[static_cast<size_t>(y) * width + x] >> 16) & 0xFFu;
            wrongAlpha += red != (inside ? 255u : 0u) ? 1 : 0;
            const bool farOutside = x < kLeft - kJpegBleed || x >= kRight + kJpegBleed ||
                                    y < kTop - kJpegBleed || y >= kBottom + kJpegBleed;
            const uint8_t* bgr = &colour[(static_cast<size_t>(y) * width + x) * 3];
            if (farOutside && std::max({bgr[0], bgr[1], bgr[2]}) > 40) {
                ++brightOutside;
            }
        }
    }
    EXPECT_EQ(wrongAlpha, 0);
    EXPECT_EQ(brightOutside, 0);
}

// Every line ends in CR LF, the last too, since the store's reader drops a
// last line without its CR; every line names a file of the set as the game
// opens it, without regard to case (the store keeps the line's spelling as
// its key, so a screen asks for the name as the list spells it).
TEST(MediaCheck, StoreListNamesEveryStorePictureOnCrLfLines) {
    const fs::path path = fs::path(ROSTAVELL_GAME_DIR) / kMediaStoreList;
    ASSERT_TRUE(HasExactName(path)) << path;
    const std::vector<uint8_t> bytes = ReadBytes(path);
    const std::string text(bytes.begin(), bytes.end());
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "line " << lines.size() + 1 << " has no CR LF";
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(line.empty());
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a lone CR or LF";
        const std::string file = std::string(ROSTAVELL_GAME_DIR) + "/" + line;
        EXPECT_TRUE(PlatFileExists(file.c_str()));
    }
    ASSERT_FALSE(lines.empty());
    for (const char* frame : kMediaRowFrames) {
        EXPECT_NE(lines.front(), frame);
    }
    for (const char* picture : kMediaStorePictures) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), picture), lines.end()) << picture;
    }
}

// The screens cut buttons, tabs, squares and icons out of their strips by
// fixed rectangles (right and bottom exclusive; a rectangle may run past the
// picture into the texture's empty padding). Each cut is opaque throughout,
// no two cells of a row look alike, and a tab's chosen look (the lower row)
// differs from its normal one.
TEST(MediaCheck, StripsAreOpaqueWhereTheScreensCutThemAndEveryCellIsItsOwn) {
    struct Cut {
        int32_t left;
        int32_t right;
    };
    const struct {
        const char* name;
        std::vector<Cut> cuts;
        int32_t rowHeight;
        int32_t rows;
    } strips[] = {
        {"interface/numsqrsb.tga", {{0, 18}, {18, 36}, {36, 54}, {54, 72}, {72, 90}}, 18, 1},
        {"interface/lrbuts.tga", {{0, 49}, {50, 98}}, 26, 1},
        {"interface/udbuts.tga", {{0, 49}, {50, 98}}, 26, 1},
        {"interface/cashbuts.tga", {{0, 52}, {53, 105}, {106, 160}}, 18, 2},
        {"interface/relbuts.tga", {{0, 95}, {95, 190}, {190, 285}}, 32, 2},
        {"interface/uswdbuts.tga", {{0, 95}, {95, 190}, {190, 285}}, 32, 2},
        {"interface/inbuts.tga",
         {{0, 32}, {32, 64}, {64, 96}, {96, 128}, {128, 160}, {160, 192}},
         32,
         1},
    };
    for (const auto& strip : strips) {
        SCOPED_TRACE(strip.name);
        const TgaImage image = LoadGameImage(strip.name);
        ASSERT_EQ(image.height, strip.rowHeight * strip.rows);
        auto at = [&](int32_t x, int32_t y) {
            return image.pixels[static_cast<size_t>(y) * image.width + x];
        };
        // Pixels that differ between two cells laid over each other.
        auto differing = [&](const Cut& a, int32_t rowA, const Cut& b, int32_t rowB) {
            int32_t count = 0;
            const int32_t width = std::min(a.right, image.width) - a.left;
            for (int32_t y = 0; y < strip.rowHeight; ++y) {
                for (int32_t x = 0; x < width && b.left + x < image.width; ++x) {
                    count += at(a.left + x, rowA * strip.rowHeight + y) !=
                                     at(b.left + x, rowB * strip.rowHeight + y)
                                 ? 1
                                 : 0;
                }
            }
            return count;
        };
        for (int32_t row = 0; row < strip.rows; ++row) {
            for (size_t i = 0; i < strip.cuts.size(); ++i) {
                const Cut& cut = strip.cuts[i];
                SCOPED_TRACE("cell " + std::to_string(i) + " row " + std::to_string(row));
                int32_t clear = 0;
                for (int32_t y = row * strip.rowHeight; y < (row + 1) * strip.rowHeight; ++y) {
                    for (int32_t x = cut.left; x < std::min(cut.right, image.width); ++x) {
                        clear += (at(x, y) >> 24) != 0xFFu ? 1 : 0;
                    }
                }
                EXPECT_EQ(clear, 0);
                for (size_t j = 0; j < i; ++j) {
                    EXPECT_GT(differing(cut, row, strip.cuts[j], row), strip.rowHeight)
                        << "like cell " << j;
                }
                if (row == 1) {
                    EXPECT_GT(differing(cut, 1, cut, 0), cut.right - cut.left)
                        << "chosen as normal";
                }
            }
        }
    }
}

TEST(MediaCheck, EveryCopiedDataFileIsPresentUnderItsExactName) {
    for (const char* name : kMediaDataFiles) {
        SCOPED_TRACE(name);
        const fs::path path = fs::path(ROSTAVELL_GAME_DIR) / name;
        ASSERT_TRUE(HasExactName(path)) << path;
        const std::vector<uint8_t> bytes = ReadBytes(path);
        ASSERT_FALSE(bytes.empty());
        // The shader loader assembles all but the last byte.
        if (path.extension() == ".nvv") {
            EXPECT_EQ(bytes.back(), '\n');
        }
    }
}

TEST(MediaCheck, FontSheetsAreWhiteGlyphsInTheirCells) {
    const struct {
        const char* name;
        int32_t cellWidth;
        int32_t cellHeight;
        const int32_t* widths;
    } sheets[] = {
        {"interface/Font1E.tga", 32, 24, g_fontWidthsE},
        {"interface/Font1F.tga", 24, 16, g_fontWidthsF},
        {"interface/Font1G.tga", 24, 16, g_fontWidthsG},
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
        // Cells are wider than the advances, and the next glyph is drawn at
        // the advance: ink past it would be overdrawn by (or overlap) its
        // neighbour. A code of no width is never drawn, so its cell is empty.
        for (int32_t code = 0; code <= 255; ++code) {
            EXPECT_FALSE(CellHasInk(image, code, sheet.cellWidth, sheet.cellHeight, sheet.widths[code]))
                << "code " << code << " has ink at or past its advance " << sheet.widths[code];
        }
    }
}

// The hot spot is the top-left pixel: both cursors point there, the arrow
// with its tip and the hand with its fingertip, which sit on that pixel.
TEST(MediaCheck, CursorsPointAtTheirTopLeftCorner) {
    for (const char* name : {"interface/cursor.tga", "interface/cursor2.tga"}) {
        SCOPED_TRACE(name);
        const TgaImage image = LoadGameImage(name);
        ASSERT_EQ(image.pixels.size(), 32u * 32u);
        EXPECT_EQ(image.pixels[0] >> 24, 0xFFu);
        EXPECT_EQ(image.pixels[32] >> 24, 0xFFu);  // the edge running down from it
        EXPECT_EQ(image.pixels[31 * 32 + 31] >> 24, 0u);
    }
}

TEST(MediaCheck, EverySoundIsPresentUnderItsExactNameInItsFormatAndLength) {
    for (const MediaSoundFile& file : kMediaSounds) {
        SCOPED_TRACE(file.name);
        const fs::path path = fs::path(ROSTAVELL_GAME_DIR) / file.name;
        ASSERT_TRUE(HasExactName(path)) << path;
        std::string why;
        if (file.kind == MEDIA_SOUND_WAV) {
            WavSound sound;
            ASSERT_TRUE(DecodeWav(ReadBytes(path), &sound, &why)) << why;
            EXPECT_EQ(sound.rate, file.rate);
            EXPECT_EQ(sound.channels, file.channels);
            EXPECT_EQ(sound.bits, 16);
            const double seconds =
                static_cast<double>(sound.samples.size()) / sound.channels / sound.rate;
            EXPECT_GE(seconds, file.minSeconds);
            EXPECT_LE(seconds, file.maxSeconds);
        } else {
            MidiSummary midi;
            ASSERT_TRUE(ReadMidi(ReadBytes(path), &midi, &why)) << why;
            EXPECT_TRUE(midi.format == 0 || midi.format == 1);
            EXPECT_GE(midi.seconds, file.minSeconds);
        }
    }
}

// Every voice of a tune names its instrument before it plays, the drum kit
// sits on channel 10 with keys of the kit, and a tune has several parts.
TEST(MediaCheck, TunesAreGeneralMidiWithDrumsOnChannelTen) {
    for (const MediaSoundFile& file : kMediaSounds) {
        if (file.kind != MEDIA_SOUND_MIDI) {
            continue;
        }
        SCOPED_TRACE(file.name);
        MidiSummary midi;
        std::string why;
        ASSERT_TRUE(ReadMidi(ReadBytes(fs::path(ROSTAVELL_GAME_DIR) / file.name), &midi, &why))
            << why;
        int32_t melodic = 0;
        for (int32_t channel = 0; channel < 16; ++channel) {
            if (channel != 9 && midi.channelNotes[channel] > 0) {
                ++melodic;
                EXPECT_TRUE(midi.programSet[channel]) << "channel " << channel + 1;
            }
        }
        EXPECT_GE(melodic, 3);
        EXPECT_EQ(midi.channelNotes[9] > 0, file.drums);
        EXPECT_EQ(midi.drumKeysOutOfRange, 0);
    }
}

// The intro's sounds start and end without a click: the sting and the
// closing chord fade to silence and never clip; the bed starts at silence
// and its last frame runs on into its first as smoothly as any two
// neighbouring frames inside it, so it can play round.
TEST(MediaCheck, IntroSoundsAreClickFreeAndTheBedLoops) {
    for (const MediaSoundFile& file : kMediaSounds) {
        if (file.kind != MEDIA_SOUND_WAV) {
            continue;
        }
        SCOPED_TRACE(file.name);
        WavSound sound;
        std::string why;
        ASSERT_TRUE(DecodeWav(ReadBytes(fs::path(ROSTAVELL_GAME_DIR) / file.name), &sound, &why))
            << why;
        const size_t frames = sound.samples.size() / sound.channels;
        ASSERT_GT(frames, 2u);
        for (int32_t c = 0; c < sound.channels; ++c) {
            auto at = [&](size_t frame) {
                return static_cast<int32_t>(sound.samples[(frame % frames) * sound.channels + c]);
            };
            int32_t peak = 0;
            int32_t roughest = 0;  // the largest bend between neighbouring frames
            for (size_t i = 1; i + 1 < frames; ++i) {
                peak = std::max(peak, std::abs(at(i)));
                roughest = std::max(roughest, std::abs(at(i + 1) - 2 * at(i) + at(i - 1)));
            }
            EXPECT_LT(peak, 32767) << "clipped";
            EXPECT_GT(peak, 3000) << "nearly silent";
            EXPECT_LE(std::abs(at(0)), 64) << "starts with a step";
            if (file.loops) {
                EXPECT_LE(std::abs(at(frames) - 2 * at(frames - 1) + at(frames - 2)), roughest);
                EXPECT_LE(std::abs(at(frames + 1) - 2 * at(frames) + at(frames - 1)), roughest);
            } else {
                EXPECT_LE(std::abs(at(frames - 1)), 64) << "ends with a step";
            }
        }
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

// ---- The lot's models, textures, ground and level files ----------------------------------------

// A runtime-folder name ('/') as the game spells it ('\'), and back.
std::string GameSpelling(std::string name) {
    std::replace(name.begin(), name.end(), '/', '\\');
    return name;
}
std::string FolderSpelling(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

// Found as the game opens files: in the runtime folder, without regard to case.
bool GameFileExists(const std::string& gameName) {
    const std::string file = std::string(ROSTAVELL_GAME_DIR) + "/" + gameName;
    return PlatFileExists(file.c_str());
}

// The lines of a text file of the runtime folder under its exact name, each
// ended by CR LF, the last too: the store's reader drops a last line without
// its CR, and the level readers split at CR and LF alike.
::testing::AssertionResult ReadCrLfLines(const std::string& name, std::vector<std::string>* lines) {
    const fs::path path = fs::path(ROSTAVELL_GAME_DIR) / name;
    if (!HasExactName(path)) {
        return ::testing::AssertionFailure() << "no file " << path;
    }
    const std::vector<uint8_t> bytes = ReadBytes(path);
    const std::string text(bytes.begin(), bytes.end());
    if (text.empty()) {
        return ::testing::AssertionFailure() << name << " is empty";
    }
    lines->clear();
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            return ::testing::AssertionFailure() << name << ": line " << lines->size() + 1 << " has no CR LF";
        }
        std::string line = text.substr(at, end - at);
        if (line.empty() || line.find_first_of("\r\n") != std::string::npos) {
            return ::testing::AssertionFailure() << name << ": line " << lines->size() + 1
                                                 << " is empty or holds a lone CR or LF";
        }
        lines->push_back(std::move(line));
        at = end + 2;
    }
    return ::testing::AssertionSuccess();
}

// The level file's records as the editor's reader takes them: a token stream
// in which every 21 tokens make one record, wherever the lines break.
::testing::AssertionResult ReadObjectRecords(std::vector<LevelObjectLine>* records) {
    std::vector<uint8_t> bytes = ReadBytes(fs::path(ROSTAVELL_GAME_DIR) / kMediaObjectFile);
    const size_t size = bytes.size();
    if (size == 0) {
        return ::testing::AssertionFailure() << "no " << kMediaObjectFile;
    }
    bytes.push_back(0);  // ends the last token, as the whole-file reader does
    char* text = reinterpret_cast<char*>(bytes.data());
    std::vector<char*> tokens;
    size_t at = 0;
    while (char* token = NEXT_LEVEL_TOKEN(text, size, &at)) {
        tokens.push_back(token);
    }
    if (tokens.empty() || tokens.size() % LEVEL_LINE_FIELD_COUNT != 0) {
        return ::testing::AssertionFailure() << tokens.size() << " tokens are no whole records";
    }
    records->clear();
    for (size_t first = 0; first < tokens.size(); first += LEVEL_LINE_FIELD_COUNT) {
        LevelObjectLine line{};
        if (const char* why = PARSE_LEVEL_RECORD(&tokens[first], &line)) {
            return ::testing::AssertionFailure()
                   << "record " << first / LEVEL_LINE_FIELD_COUNT << ": " << why;
        }
        records->push_back(line);
    }
    return ::testing::AssertionSuccess();
}

// The pieces and textures of level/striptex.txt, one "piece,texture" a line.
::testing::AssertionResult ReadStripTextures(std::vector<std::pair<std::string, std::string>>* pairs) {
    std::vector<std::string> lines;
    ::testing::AssertionResult read = ReadCrLfLines(kMediaStripTextureList, &lines);
    if (!read) {
        return read;
    }
    pairs->clear();
    for (const std::string& line : lines) {
        const size_t comma = line.find(',');
        if (comma == std::string::npos || comma == 0 || comma + 1 == line.size() ||
            line.find(',', comma + 1) != std::string::npos) {
            return ::testing::AssertionFailure() << "not \"piece,texture\": " << line;
        }
        pairs->push_back({line.substr(0, comma), line.substr(comma + 1)});
    }
    return ::testing::AssertionSuccess();
}

bool IsPowerOfTwo(int32_t n) {
    return n > 0 && (n & (n - 1)) == 0;
}

// Red, green and blue summed.
int32_t Brightness(uint32_t pixel) {
    return static_cast<int32_t>(((pixel >> 16) & 0xFFu) + ((pixel >> 8) & 0xFFu) + (pixel & 0xFFu));
}

// The mean of red, green and blue over a picture.
double MeanBrightness(const TgaImage& image) {
    double sum = 0.0;
    for (const uint32_t p : image.pixels) {
        sum += Brightness(p);
    }
    return image.pixels.empty() ? 0.0 : sum / (3.0 * static_cast<double>(image.pixels.size()));
}

// Every line of the four lists the 3D lot's loading screen reads names a file
// as the game opens it, and the store has a slot for every name.
TEST(MediaCheck, LotListsNameExistingFilesAndFitTheStore) {
    int32_t names = 0;
    for (const char* list : kMediaLotLists) {
        SCOPED_TRACE(list);
        std::vector<std::string> lines;
        ASSERT_TRUE(ReadCrLfLines(list, &lines));
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), LEVEL_LINE_NAME_SIZE - 1) << line;
            EXPECT_TRUE(GameFileExists(line)) << line;
        }
        names += static_cast<int32_t>(lines.size());
    }
    EXPECT_LT(names, kMediaStoreSlots);
}

// The editor loads only e_mesh.txt and e_tex.txt, so they offer every lot
// model and every lot texture, each once, spelled as the level files and
// the store's lookups spell them.
TEST(MediaCheck, EditorListsHoldEveryLotModelAndTexture) {
    std::vector<std::string> meshes;
    ASSERT_TRUE(ReadCrLfLines("level/e_mesh.txt", &meshes));
    EXPECT_EQ(std::set<std::string>(meshes.begin(), meshes.end()).size(), meshes.size()) << "a model twice";
    EXPECT_EQ(std::set<std::string>(meshes.begin(), meshes.end()),
              std::set<std::string>(std::begin(kMediaLotModels), std::end(kMediaLotModels)));

    std::vector<std::string> textures;
    ASSERT_TRUE(ReadCrLfLines("level/e_tex.txt", &textures));
    EXPECT_EQ(std::set<std::string>(textures.begin(), textures.end()).size(), textures.size())
        << "a texture twice";
    EXPECT_EQ(std::set<std::string>(textures.begin(), textures.end()),
              std::set<std::string>(std::begin(kMediaLotTextures), std::end(kMediaLotTextures)));
    // Each has its size and depth checked with the other pictures.
    for (const char* texture : kMediaLotTextures) {
        const std::string file = FolderSpelling(texture);
        EXPECT_TRUE(std::any_of(std::begin(kMediaImages), std::end(kMediaImages),
                                [&file](const MediaImageFile& image) { return file == image.name; }))
            << texture;
    }
}

// Every picture the 3D scene binds has power-of-two sides, so its texture
// coordinates run 0..1 under the game's own loaders.
TEST(MediaCheck, EveryLotTextureHasPowerOfTwoSides) {
    int32_t seen = 0;
    std::error_code error;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(ROSTAVELL_GAME_DIR) / "textures", error)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::string name = "textures/" + entry.path().filename().string();
        SCOPED_TRACE(name);
        const TgaImage image = LoadGamePicture(name.c_str());
        EXPECT_TRUE(IsPowerOfTwo(image.width)) << image.width;
        EXPECT_TRUE(IsPowerOfTwo(image.height)) << image.height;
        ++seen;
    }
    EXPECT_FALSE(error) << error.message();
    EXPECT_GT(seen, 0);
}

// Each state model's two looks exist and differ as the lot shows them: the
// "set" look is the building at work, lit, the other dark; the level file
// places the model in its "not set" look.
TEST(MediaCheck, EveryStateModelHasBothLooksAndStandsNotSet) {
    std::vector<std::string> textures;
    ASSERT_TRUE(ReadCrLfLines("level/e_tex.txt", &textures));
    std::vector<LevelObjectLine> records;
    ASSERT_TRUE(ReadObjectRecords(&records));
    for (const MediaStateModel& state : kMediaStateModels) {
        SCOPED_TRACE(state.model);
        for (const char* look : {state.notSet, state.set}) {
            EXPECT_TRUE(HasExactName(fs::path(ROSTAVELL_GAME_DIR) / FolderSpelling(look))) << look;
            EXPECT_NE(std::find(textures.begin(), textures.end(), look), textures.end()) << look;
        }
        const TgaImage dark = LoadGamePicture(FolderSpelling(state.notSet).c_str());
        const TgaImage lit = LoadGamePicture(FolderSpelling(state.set).c_str());
        ASSERT_EQ(dark.pixels.size(), lit.pixels.size());
        ASSERT_FALSE(dark.pixels.empty());
        size_t changed = 0;
        for (size_t i = 0; i < dark.pixels.size(); ++i) {
            changed += std::abs(Brightness(dark.pixels[i]) - Brightness(lit.pixels[i])) > 120 ? 1 : 0;
        }
        EXPECT_GT(changed, dark.pixels.size() / 50) << "the two looks hardly differ";
        EXPECT_GT(MeanBrightness(lit), MeanBrightness(dark)) << state.set << " is not the lit look";
        int32_t placed = 0;
        for (const LevelObjectLine& line : records) {
            if (std::strcmp(line.model, state.model) == 0) {
                ++placed;
                EXPECT_STREQ(line.texture, state.notSet);
            }
        }
        EXPECT_EQ(placed, 1);
    }
}

// The placed objects and the ground pieces name only what the lists load,
// spelled exactly as the lists spell them: the store's keys are the lists'
// lines and its lookup is case-sensitive, so any other spelling finds nothing
// and the object is dropped. Each line of zok.obj is one whole record, so the
// file reads the same as a token stream and as lines.
TEST(MediaCheck, LevelFilesNameOnlyWhatTheListsLoad) {
    std::vector<std::string> meshes;
    std::vector<std::string> textures;
    std::vector<std::string> pieces;
    ASSERT_TRUE(ReadCrLfLines("level/e_mesh.txt", &meshes));
    ASSERT_TRUE(ReadCrLfLines("level/e_tex.txt", &textures));
    ASSERT_TRUE(ReadCrLfLines(kMediaStripList, &pieces));
    const std::set<std::string> meshSet(meshes.begin(), meshes.end());
    const std::set<std::string> textureSet(textures.begin(), textures.end());

    std::vector<std::string> lines;
    ASSERT_TRUE(ReadCrLfLines(kMediaObjectFile, &lines));
    for (const std::string& line : lines) {
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), LEVEL_LINE_FIELD_COUNT - 1) << line;
    }
    std::vector<LevelObjectLine> records;
    ASSERT_TRUE(ReadObjectRecords(&records));
    EXPECT_EQ(records.size(), lines.size());
    const std::set<std::string> buildings(std::begin(kMediaLotModels),
                                          std::begin(kMediaLotModels) + kMediaLotBuildingCount);
    std::map<std::string, int32_t> placed;
    for (const LevelObjectLine& line : records) {
        SCOPED_TRACE(line.model);
        EXPECT_EQ(meshSet.count(line.model), 1u);
        EXPECT_EQ(textureSet.count(line.texture), 1u) << line.texture;
        ++placed[line.model];
        // Placed objects, opaque, upright, at their own size; buildings and
        // trees cast shadows.
        EXPECT_EQ(line.kind, 11);
        EXPECT_EQ(line.alpha, 0);
        EXPECT_EQ(line.faceCamera, 0);
        EXPECT_EQ(line.scaleX, 1.0f);
        const bool casts = buildings.count(line.model) == 1 || std::strcmp(line.model, "xdata\\tree.x") == 0;
        EXPECT_EQ(line.castShadow, casts ? 1 : 0);
    }
    // Every building and switched model stands once, the props many times;
    // the editor's tile and marker are not placed.
    for (const char* model : kMediaLotModels) {
        const std::string name = model;
        if (name == "xdata\\panel.x" || name == "xdata\\tree.x") {
            EXPECT_GT(placed[name], 1) << name;
        } else if (name == "xdata\\tile.x" || name == "xdata\\marker.x") {
            EXPECT_EQ(placed[name], 0) << name;
        } else {
            EXPECT_EQ(placed[name], 1) << name;
        }
    }

    // striptex.txt places exactly the pieces strip_x.txt loads, in its order.
    std::vector<std::pair<std::string, std::string>> pairs;
    ASSERT_TRUE(ReadStripTextures(&pairs));
    ASSERT_EQ(pairs.size(), pieces.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE(pairs[i].first);
        EXPECT_EQ(pairs[i].first, pieces[i]);
        EXPECT_EQ(textureSet.count(pairs[i].second), 1u) << pairs[i].second;
    }
}

// The piece names: "xdata\land\l%02d_%d.x", strips in order, each strip's
// pieces numbered from 0 in turn, so the strip read back from the name is
// the piece's strip.
TEST(MediaCheck, GroundPiecesAreNamedByStripInOrder) {
    std::vector<std::string> pieces;
    ASSERT_TRUE(ReadCrLfLines(kMediaStripList, &pieces));
    int32_t lastStrip = -1;
    int32_t nextPiece = 0;
    std::set<int32_t> strips;
    for (const std::string& piece : pieces) {
        SCOPED_TRACE(piece);
        int32_t strip = -1;
        int32_t number = -1;
        char end = 0;
        ASSERT_EQ(std::sscanf(piece.c_str(), "xdata\\land\\l%2d_%d.%c", &strip, &number, &end), 3);
        char expected[64];
        std::snprintf(expected, sizeof(expected), "xdata\\land\\l%02d_%d.x", strip, number);
        EXPECT_EQ(piece, expected);
        EXPECT_EQ(STRIP_OF_PIECE_NAME(piece.c_str()), strip);
        ASSERT_GE(strip, lastStrip) << "strips out of order";
        if (strip != lastStrip) {
            lastStrip = strip;
            nextPiece = 0;
        }
        EXPECT_EQ(number, nextPiece++);
        strips.insert(strip);
    }
    // Every strip has its grass.
    EXPECT_EQ(strips.size(), static_cast<size_t>(kMediaStripCount));
    EXPECT_EQ(*strips.begin(), 0);
    EXPECT_EQ(*strips.rbegin(), kMediaStripCount - 1);
}

// The lot's meshes read as the game reads them: names as the game spells
// them, found in the runtime folder, on a device without pixels.
class MediaCheckMeshes : public ::testing::Test {
protected:
    void SetUp() override {
        PlatSetDataFolder(ROSTAVELL_GAME_DIR);
        PlatForgetFolderCache();
        ASSERT_TRUE(null_.Create());
    }
    void TearDown() override { EXPECT_EQ(null_.ReleaseDevice(), 0u); }

    TempFolder folder_{"media_check_meshes"};
    DebugCapture debug_;
    NullDeviceHolder null_;
};

// Every .x the runtime folder ships, as the game spells it.
std::vector<std::string> ShippedMeshNames() {
    std::vector<std::string> names;
    const fs::path root(ROSTAVELL_GAME_DIR);
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".x") {
            names.push_back(GameSpelling(it->path().lexically_relative(root).generic_string()));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Through D3DX for the device and through the game's own reader for the CPU
// copy: one white material (the texture shows as painted), fewer vertices than
// 16-bit indices reach, the same counts both ways, indices inside the
// vertices. The reader picks a dialect by two marker strings, so a plain file
// carries neither.
TEST_F(MediaCheckMeshes, EveryShippedMeshReadsThroughBothReadersWithOneWhiteMaterial) {
    const std::vector<std::string> names = ShippedMeshNames();
    ASSERT_GT(names.size(), std::size(kMediaLotModels));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> bytes = ReadBytes(fs::path(ROSTAVELL_GAME_DIR) / FolderSpelling(name));
        const std::string text(bytes.begin(), bytes.end());
        EXPECT_EQ(text.find("LWS2X"), std::string::npos);
        EXPECT_EQ(text.find("PolyTrans"), std::string::npos);

        debug_.clear();
        LPD3DXMESH mesh = nullptr;
        LPD3DXBUFFER materials = nullptr;
        DWORD materialCount = 0;
        ASSERT_EQ(D3DXLoadMeshFromX(name.c_str(), D3DXMESH_SYSTEMMEM, null_.device, nullptr, &materials,
                                    &materialCount, &mesh),
                  D3D_OK)
            << debug_.text();
        const DWORD vertices = mesh->GetNumVertices();
        const DWORD faces = mesh->GetNumFaces();
        mesh->Release();
        if (materials != nullptr) {
            materials->Release();
        }
        EXPECT_EQ(materialCount, 1u);
        EXPECT_LT(vertices, 65536u);

        CMeshObject copy("CD3DFile_Mesh");
        D3DMATERIAL8 material{};
        int32_t found = 0;
        ASSERT_EQ(copy.ParseXText(name.c_str(), &material, &found), 1) << debug_.text();
        EXPECT_EQ(debug_.text(), "");
        EXPECT_EQ(found, 1);
        EXPECT_EQ(material.Diffuse.r, 1.0f);
        EXPECT_EQ(material.Diffuse.g, 1.0f);
        EXPECT_EQ(material.Diffuse.b, 1.0f);
        EXPECT_GT(copy.indexCount, 0);
        EXPECT_EQ(static_cast<DWORD>(copy.vertexCount), vertices);
        EXPECT_EQ(static_cast<DWORD>(copy.indexCount), faces * 3);
        int32_t outside = 0;
        for (int32_t i = 0; i < copy.indexCount; ++i) {
            outside += copy.indices[i] >= copy.vertexCount ? 1 : 0;
        }
        EXPECT_EQ(outside, 0);
    }
}

// Each ground piece lies on the ground inside its strip's x range (the strip
// culling hides it with its strip), faces up as the device draws front faces,
// and takes its texture from world x and z / 128 so that neighbouring pieces
// join. Together a strip's pieces cover it from the near to the far edge
// without overlap: no background shows through and no two pieces fight.
TEST_F(MediaCheckMeshes, GroundPiecesLieInTheirStripsAndCoverThem) {
    std::vector<std::string> pieces;
    ASSERT_TRUE(ReadCrLfLines(kMediaStripList, &pieces));
    std::vector<double> covered(kMediaStripCount, 0.0);
    for (const std::string& piece : pieces) {
        SCOPED_TRACE(piece);
        const int32_t strip = STRIP_OF_PIECE_NAME(piece.c_str());
        ASSERT_GE(strip, 0);
        ASSERT_LT(strip, kMediaStripCount);
        CMeshObject copy("CD3DFile_Mesh");
        ASSERT_EQ(copy.ParseXText(piece.c_str()), 1) << debug_.text();
        const float left = kMediaStripWidth * static_cast<float>(strip);
        const float right = left + kMediaStripWidth;
        int32_t outside = 0;
        int32_t tilted = 0;
        int32_t misplacedUv = 0;
        for (int32_t i = 0; i < copy.vertexCount; ++i) {
            const D3DVERTEX& v = copy.vertices[i];
            outside += v.x < left - 0.001f || v.x > right + 0.001f || v.z < kMediaGroundNearZ - 0.001f ||
                               v.z > kMediaGroundFarZ + 0.001f
                           ? 1
                           : 0;
            tilted += v.y != 0.0f || v.nx != 0.0f || v.ny != 1.0f || v.nz != 0.0f ? 1 : 0;
            misplacedUv +=
                std::abs(v.tu - v.x / 128.0f) > 0.001f || std::abs(v.tv - v.z / 128.0f) > 0.001f ? 1 : 0;
        }
        EXPECT_EQ(outside, 0) << "vertices outside x " << left << ".." << right << ", z "
                              << kMediaGroundNearZ << ".." << kMediaGroundFarZ;
        EXPECT_EQ(tilted, 0) << "vertices off the ground or not facing up";
        EXPECT_EQ(misplacedUv, 0) << "texture coordinates other than x / 128, z / 128";
        int32_t facingDown = 0;
        for (int32_t t = 0; t + 2 < copy.indexCount; t += 3) {
            const D3DVERTEX& a = copy.vertices[copy.indices[t]];
            const D3DVERTEX& b = copy.vertices[copy.indices[t + 1]];
            const D3DVERTEX& c = copy.vertices[copy.indices[t + 2]];
            // The y of (b - a) x (c - a): positive for a face wound clockwise
            // seen from above, the device's front face.
            const double up = static_cast<double>(b.z - a.z) * (c.x - a.x) -
                              static_cast<double>(b.x - a.x) * (c.z - a.z);
            facingDown += up <= 0.0 ? 1 : 0;
            covered[strip] += std::abs(up) / 2.0;
        }
        EXPECT_EQ(facingDown, 0) << "triangles culled from above";
    }
    const double area = kMediaStripWidth * (kMediaGroundFarZ - kMediaGroundNearZ);
    for (int32_t strip = 0; strip < kMediaStripCount; ++strip) {
        EXPECT_NEAR(covered[strip], area, area * 1e-5) << "strip " << strip;
    }
}

}  // namespace
