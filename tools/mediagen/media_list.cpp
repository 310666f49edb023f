// The default media set, one line a file. A new picture is a new line: its
// name as the game spells it, its size, how it is stored and which kind of
// drawing makes it.
#include "mediagen.h"

namespace {

const MediaDecl kMedia[] = {
    {"interface/Font1E.tga", 1024, 256, MEDIA_TGA32_RLE, DRAW_FONT_SHEET, 0},
    {"interface/Font1F.tga", 512, 256, MEDIA_TGA32_RLE, DRAW_FONT_SHEET, 1},
    {"interface/Font1G.tga", 512, 256, MEDIA_TGA32_RLE, DRAW_FONT_SHEET, 2},
    {"interface/cursor.tga", 32, 32, MEDIA_TGA32, DRAW_CURSOR, 0},
    {"interface/cursor2.tga", 32, 32, MEDIA_TGA32, DRAW_CURSOR, 1},
};

}  // namespace

const MediaDecl* MEDIA_LIST(int32_t* count) {
    *count = static_cast<int32_t>(sizeof(kMedia) / sizeof(kMedia[0]));
    return kMedia;
}
