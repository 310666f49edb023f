// rostavell_mediagen --out <runtime folder> --data <data folder> --font <font file>
// Draws every file of the default media set and writes those whose bytes
// changed. Exit status 0 on success, 1 on any failure (the build stops).
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "mediagen.h"

#include FT_DRIVER_H
#include FT_MODULE_H

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: rostavell_mediagen --out <runtime folder> --data <data folder> "
                 "--font <font file>\n");
    return 1;
}

// One file to write: its runtime-folder path and its bytes.
struct MediaOutput {
    std::string name;
    std::vector<uint8_t> bytes;
};

// The name of a picture pair with its first ".jpt" changed to extension,
// as the game's loader derives the two halves.
std::string PairHalfName(const char* name, const char* extension) {
    std::string half = name;
    const size_t at = half.find(".jpt");
    if (at != std::string::npos) {
        half.replace(at, 4, extension);
    }
    return half;
}

// The files of one declaration: a sound or music file from its composer, a
// picture drawn at its size and then encoded, a picture pair as its two halves.
bool Make(const MediaContext& context, const MediaDecl& decl, std::vector<MediaOutput>* outputs) {
    if (decl.compose != nullptr) {
        std::vector<uint8_t> bytes;
        if (!decl.compose(decl.variant, &bytes) || bytes.empty()) {
            std::fprintf(stderr, "mediagen: %s could not be composed\n", decl.name);
            return false;
        }
        outputs->push_back({decl.name, std::move(bytes)});
        return true;
    }
    MediaImage image;
    image.width = decl.width;
    image.height = decl.height;
    if (!decl.draw(context, decl.variant, &image) ||
        image.pixels.size() != static_cast<size_t>(decl.width) * decl.height) {
        std::fprintf(stderr, "mediagen: %s could not be drawn\n", decl.name);
        return false;
    }
    if (decl.format == MEDIA_JPT_PAIR) {
        MediaOutput colour{PairHalfName(decl.name, ".jpg"), {}};
        MediaOutput alpha{PairHalfName(decl.name, ".tga"), {}};
        if (colour.name == decl.name || !ENCODE_JPT_PAIR(image, &colour.bytes, &alpha.bytes)) {
            std::fprintf(stderr, "mediagen: %s could not be encoded\n", decl.name);
            return false;
        }
        outputs->push_back(std::move(colour));
        outputs->push_back(std::move(alpha));
        return true;
    }
    std::vector<uint8_t> bytes;
    if (!ENCODE_MEDIA(image, decl.format, &bytes)) {
        std::fprintf(stderr, "mediagen: %s could not be encoded\n", decl.name);
        return false;
    }
    outputs->push_back({decl.name, std::move(bytes)});
    return true;
}

int Generate(const MediaContext& context, const std::filesystem::path& outFolder) {
    int32_t count = 0;
    const MediaDecl* list = MEDIA_LIST(&count);
    for (int32_t i = 0; i < count; ++i) {
        std::vector<MediaOutput> outputs;
        if (!Make(context, list[i], &outputs)) {
            return 1;
        }
        for (const MediaOutput& output : outputs) {
            const int32_t written = WRITE_IF_CHANGED(outFolder / output.name, output.bytes);
            if (written < 0) {
                return 1;
            }
            if (written > 0) {
                std::printf("mediagen: wrote %s\n", output.name.c_str());
            }
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outFolder;
    std::string dataFolder;
    std::string fontFile;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--out") == 0) {
            outFolder = argv[i + 1];
        } else if (std::strcmp(argv[i], "--data") == 0) {
            dataFolder = argv[i + 1];
        } else if (std::strcmp(argv[i], "--font") == 0) {
            fontFile = argv[i + 1];
        } else {
            return Usage();
        }
    }
    if (argc % 2 == 0 || outFolder.empty() || dataFolder.empty() || fontFile.empty()) {
        return Usage();
    }
    // The data folder holds the text sources that later kinds of drawing
    // read; none of the present ones does, but a wrong path is still an error.
    if (!std::filesystem::is_directory(dataFolder)) {
        std::fprintf(stderr, "mediagen: no data folder %s\n", dataFolder.c_str());
        return 1;
    }
    MediaContext context;
    if (FT_Init_FreeType(&context.library) != 0) {
        std::fprintf(stderr, "mediagen: FreeType did not start\n");
        return 1;
    }
    // The full hinter of the font's own instructions, so stems land on whole
    // pixels: glyphs are drawn 1:1 with point filtering.
    FT_UInt interpreter = TT_INTERPRETER_VERSION_35;
    if (FT_Property_Set(context.library, "truetype", "interpreter-version", &interpreter) != 0) {
        std::fprintf(stderr, "mediagen: FreeType lacks the full hinter; glyphs will be softer\n");
    }
    int result = 1;
    if (FT_New_Face(context.library, fontFile.c_str(), 0, &context.face) != 0) {
        std::fprintf(stderr, "mediagen: cannot open the font %s\n", fontFile.c_str());
    } else {
        result = Generate(context, outFolder);
        FT_Done_Face(context.face);
    }
    FT_Done_FreeType(context.library);
    return result;
}
