// The three font sheets: one glyph per cell of a 20-column grid, white with
// alpha from the glyph's coverage, drawn with FreeType from the text face.
// Each glyph is sized so that its ink stays inside its advance width, with
// one clear column to spare, so neighbouring glyphs never touch. In the two
// larger fonts the digits and the symbols as wide as a digit are widened
// towards their advance: the face's own are much narrower than the tables'
// widths, which left gaps inside figures such as "$12.5 M".
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "media/font_widths.h"
#include "mediagen.h"

namespace {

// Codes 127..197 follow the old PC code page: its accented letters are the
// ones whose shapes the width tables (media/font_widths.h) were laid out for
// (code 146 is the widest glyph, an AE ligature). Codes 198 and up have no
// width.
const uint16_t kHighCodePoints[] = {
    0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C,
};
constexpr int32_t kFirstHighCode = 127;
constexpr int32_t kLastMappedCode =
    kFirstHighCode + static_cast<int32_t>(sizeof(kHighCodePoints) / sizeof(kHighCodePoints[0])) - 1;

constexpr int32_t kColumns = 20;
constexpr int32_t kFirstCode = 32;
constexpr int32_t kLastCode = 254;

// How one font kind is drawn, chosen by looking at the sheets and at text
// laid out with the tables at 1:1. E and F: the largest size at which every
// printable ASCII glyph fits the cell on one baseline; G is smaller, to suit
// its slim table, with its baseline near the middle of the cell. Each is
// widened towards the tables' broad capitals as far as the hinter still puts
// the stems of one font at one weight.
struct SheetStyle {
    int32_t cellWidth;
    int32_t cellHeight;
    const int32_t* widths;
    double textPixels;  // the face's size, in pixels to the em
    double widening;    // horizontal size over vertical size
    int32_t baseline;   // cell row the baseline lies on (counted from the top)
    bool widenFigures;  // digits and digit-wide symbols fill their advance
};

const SheetStyle kStyles[3] = {
    {32, 24, g_fontWidthsE, 23.25, 1.15, 18, true},
    {24, 16, g_fontWidthsF, 15.25, 1.2, 12, true},
    {24, 16, g_fontWidthsG, 11.5, 1.08, 11, false},
};

// A widened figure leaves this many clear columns in its advance, one on
// each side once centred, the spacing of the letters around it.
constexpr int32_t kFigureSpareColumns = 2;
// Past this much widening a figure would look bold beside the letters.
constexpr double kMostWidening = 1.6;

bool IsFigure(const SheetStyle& style, int32_t code) {
    if (!style.widenFigures) {
        return false;
    }
    if (code >= '0' && code <= '9') {
        return true;
    }
    const bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    const int32_t digitWidth = style.widths[static_cast<unsigned char>('0')];
    return code > ' ' && code < kFirstHighCode && !letter && style.widths[code] >= digitWidth;
}

uint32_t CodePoint(int32_t code) {
    return code < kFirstHighCode ? static_cast<uint32_t>(code)
                                 : kHighCodePoints[code - kFirstHighCode];
}

// One rendered glyph: coverage rows 0..255 and how far its top row lies
// above the baseline.
struct Glyph {
    int32_t width = 0;
    int32_t rows = 0;
    int32_t top = 0;
    std::vector<uint8_t> coverage;
};

// How one glyph is scaled from its style's size.
struct GlyphScale {
    double size = 1.0;   // both ways, before the hinter
    double x = 1.0;      // narrowing, after the hinter
    double widen = 1.0;  // widening, before the hinter
};

// Hinted at the style's size times scale.size (and its width times
// scale.widen), then narrowed by scale.x: the narrowing comes after the
// hinter, so a narrowed glyph keeps the stem weight of its neighbours, and a
// widened one is hinted at its own width, its stems on whole pixels.
bool RenderGlyph(FT_Face face, const SheetStyle& style, uint32_t codePoint, const GlyphScale& scale,
                 Glyph* glyph) {
    const double yPixels = style.textPixels * scale.size;
    const double xPixels = yPixels * style.widening * scale.widen;
    const FT_F26Dot6 width = std::lround(xPixels * 64.0);
    const FT_F26Dot6 height = std::lround(yPixels * 64.0);
    if (FT_Set_Char_Size(face, width, height, 72, 72) != 0) {
        return false;
    }
    FT_Matrix narrow;
    narrow.xx = static_cast<FT_Fixed>(std::lround(scale.x * 65536.0));
    narrow.xy = 0;
    narrow.yx = 0;
    narrow.yy = 0x10000;
    FT_Set_Transform(face, &narrow, nullptr);
    const FT_Error error = FT_Load_Char(face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL);
    FT_Set_Transform(face, nullptr, nullptr);
    if (error != 0) {
        return false;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        return false;
    }
    glyph->width = static_cast<int32_t>(bitmap.width);
    glyph->rows = static_cast<int32_t>(bitmap.rows);
    glyph->top = slot->bitmap_top;
    glyph->coverage.resize(static_cast<size_t>(glyph->width) * glyph->rows);
    for (int32_t y = 0; y < glyph->rows; ++y) {
        const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        std::copy(row, row + glyph->width,
                  glyph->coverage.begin() + static_cast<ptrdiff_t>(y) * glyph->width);
    }
    return true;
}

bool FitsTheCellHeight(const SheetStyle& style, const Glyph& glyph) {
    const int32_t top = style.baseline - glyph.top;
    return top >= 0 && top + glyph.rows <= style.cellHeight;
}

// A figure fitted at scale, widened in small steps for as long as it stays
// within its advance less kFigureSpareColumns; the widest that does is kept.
void WidenFigure(FT_Face face, const SheetStyle& style, int32_t code, GlyphScale scale, Glyph* glyph) {
    const int32_t target = style.widths[code] - kFigureSpareColumns;
    Glyph wider;
    while (glyph->width < target && scale.widen * 1.03 <= kMostWidening) {
        scale.widen *= 1.03;
        if (!RenderGlyph(face, style, CodePoint(code), scale, &wider) || wider.width > target ||
            !FitsTheCellHeight(style, wider)) {
            return;
        }
        *glyph = wider;
    }
}

// Renders code, shrinking it until it fits the cell's height (accented
// capitals, re-hinted at the smaller size) and narrowing it until its ink fits
// the advance less one column. Narrowing keeps a letter as tall as its
// neighbours; past kMostNarrowing a glyph (mostly a symbol in a slim cell)
// is made smaller instead, so that it keeps its shape. A figure is then
// widened towards its advance.
constexpr double kMostNarrowing = 0.6;

bool FitGlyph(FT_Face face, const SheetStyle& style, int32_t code, Glyph* glyph) {
    const int32_t inkLimit = std::max(1, style.widths[code] - 1);
    GlyphScale scale;
    for (int32_t attempt = 0; attempt < 100; ++attempt) {
        if (!RenderGlyph(face, style, CodePoint(code), scale, glyph)) {
            return false;
        }
        const bool shortEnough = FitsTheCellHeight(style, *glyph);
        const bool narrowEnough = glyph->width <= inkLimit;
        if (shortEnough && narrowEnough) {
            if (IsFigure(style, code)) {
                WidenFigure(face, style, code, scale, glyph);
            }
            return true;
        }
        if (!shortEnough || scale.x * 0.97 < kMostNarrowing) {
            scale.size *= 0.97;
        } else {
            scale.x *= 0.97;
        }
    }
    return false;
}

}  // namespace

bool DRAW_FONT_SHEET(const MediaContext& context, int32_t fontKind, MediaImage* out) {
    const SheetStyle& style = kStyles[fontKind == 1 || fontKind == 2 ? fontKind : 0];
    out->pixels.assign(static_cast<size_t>(out->width) * out->height, 0x00FFFFFFu);
    for (int32_t code = kFirstCode; code <= kLastCode; ++code) {
        const int32_t advance = style.widths[code];
        if (advance == 0 || code == ' ') {
            continue;
        }
        if (code > kLastMappedCode || FT_Get_Char_Index(context.face, CodePoint(code)) == 0) {
            std::fprintf(stderr, "mediagen: the text face has no glyph for code %d\n", code);
            return false;
        }
        const int32_t cellLeft = (code % kColumns) * style.cellWidth;
        const int32_t cellTop = (code / kColumns) * style.cellHeight;
        if (cellLeft + style.cellWidth > out->width || cellTop + style.cellHeight > out->height) {
            std::fprintf(stderr, "mediagen: the cell of code %d lies outside the sheet\n", code);
            return false;
        }
        Glyph glyph;
        if (!FitGlyph(context.face, style, code, &glyph)) {
            std::fprintf(stderr, "mediagen: code %d does not fit its cell\n", code);
            return false;
        }
        // Centred in the advance, so the space between neighbours is even.
        const int32_t x0 = cellLeft + (advance - glyph.width) / 2;
        const int32_t y0 = cellTop + style.baseline - glyph.top;
        for (int32_t y = 0; y < glyph.rows; ++y) {
            for (int32_t x = 0; x < glyph.width; ++x) {
                const uint32_t alpha = glyph.coverage[static_cast<size_t>(y) * glyph.width + x];
                out->pixels[static_cast<size_t>(y0 + y) * out->width + x0 + x] =
                    (alpha << 24) | 0x00FFFFFFu;
            }
        }
    }
    return true;
}
