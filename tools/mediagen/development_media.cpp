// The pictures of the In-Development Office and the new-film panel: their
// shared background, a picture pair, the three script buttons and the round
// "next" button of the setting choice.
//
// The background keeps the building screens' layout, with the writer's
// office itself (shelves of books) in the surround. The field is a pale
// writing pad: the sheet writes red labels and black values on it.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "building_backdrop.h"
#include "drawing.h"

namespace {

constexpr int32_t kTopBandBottom = BACKDROP_TOP_BAND_BOTTOM;
constexpr int32_t kFieldLeft = BACKDROP_FIELD_LEFT;
constexpr int32_t kFieldTop = BACKDROP_FIELD_TOP;
constexpr int32_t kFieldRight = BACKDROP_FIELD_RIGHT;
constexpr int32_t kBackTop = BACKDROP_BACK_TOP;

// The shelves: a dark wood case, boards every kShelfHeight rows, books of
// a few widths and muted colours in a fixed order.
constexpr int32_t kShelfHeight = 62;
constexpr int32_t kBoardHeight = 6;
constexpr uint32_t kCaseDark = 0xFF2A1A0Eu;
constexpr uint32_t kBoard = 0xFF5C3C20u;
constexpr uint32_t kBoardLight = 0xFF7E5630u;
constexpr uint32_t kBookColours[] = {0xFF6E2A24u, 0xFF2E4A3Au, 0xFF34405Eu, 0xFF7A6032u,
                                     0xFF5A3448u, 0xFF3E5A5Au, 0xFF806A4Eu};
constexpr int32_t kBookWidths[] = {9, 12, 7, 14, 10, 8, 11, 13, 6};

// The strip: green leather with a gold edge and gold lettering.
constexpr uint32_t kStripTopColour = 0xFF2F5A3Eu;
constexpr uint32_t kStripBottomColour = 0xFF1C3A26u;
constexpr uint32_t kStripEdge = 0xFFC9A24Au;
constexpr uint32_t kHeadingText = 0xFFF2D27Au;
constexpr char kHeading[] = "In-Development Office";

// The pad: cream paper, faint rules between the sheet's text rows and a
// red margin line left of every text.
constexpr uint32_t kFieldTopColour = 0xFFF8F2E2u;
constexpr uint32_t kFieldBottomColour = 0xFFEDE4CCu;
constexpr uint32_t kFieldEdge = 0xFF8C7A56u;
constexpr uint32_t kRule = 0xFFE2D8BEu;
constexpr uint32_t kMargin = 0xFFE8C4BCu;
constexpr int32_t kMarginX = 92;
// Every row of the two screens starts at y = 10 (mod 20) and is 18 high, so
// rules at y = 8 (mod 20) run between them.
constexpr int32_t kRuleStep = 20;
constexpr int32_t kRulePhase = 8;

// One book's colour at a column of its shelf: spine shaded at its edges, a
// pale band across some spines.
uint32_t BookAt(int32_t x, int32_t y, int32_t shelfTop) {
    int32_t left = 0;
    int32_t book = 0;
    while (left + kBookWidths[book % std::size(kBookWidths)] <= x) {
        left += kBookWidths[book % std::size(kBookWidths)];
        ++book;
    }
    const int32_t width = kBookWidths[book % std::size(kBookWidths)];
    // Each shelf starts its row of books elsewhere in the colour list.
    const size_t colour =
        static_cast<size_t>(book + shelfTop / kShelfHeight * 3) % std::size(kBookColours);
    // Books of two heights: the short ones leave the case showing above them.
    const int32_t bookTop = shelfTop + ((book % 3 == 0) ? 12 : 6);
    if (y < bookTop || x == left) {
        return kCaseDark;
    }
    const double edge = std::min(x - left, left + width - 1 - x) / (width / 2.0);
    uint32_t pixel = MIX_COLOUR(kCaseDark, kBookColours[colour], 0.55 + 0.45 * edge);
    if (book % 4 == 1 && y >= bookTop + 10 && y < bookTop + 13) {
        pixel = MIX_COLOUR(pixel, 0xFFE8D8A8u, 0.45);
    }
    return pixel;
}

void DrawShelves(MediaImage* image) {
    for (int32_t y = kTopBandBottom + 1; y < image->height; ++y) {
        const int32_t inShelf = (y - kTopBandBottom - 1) % kShelfHeight;
        const int32_t shelfTop = y - inShelf;
        for (int32_t x = 0; x < image->width; ++x) {
            uint32_t pixel;
            if (inShelf >= kShelfHeight - kBoardHeight) {
                pixel = inShelf == kShelfHeight - kBoardHeight ? kBoardLight : kBoard;
            } else {
                pixel = BookAt(x, y, shelfTop);
            }
            // The shelves recede: darker towards the floor.
            PIXEL_AT(image, x, y) =
                MIX_COLOUR(pixel, 0xFF000000u, 0.3 * (y - kTopBandBottom) / 493.0);
        }
    }
}

void DrawPad(MediaImage* image) {
    DRAW_BACKDROP_FIELD(
        image, kFieldTopColour, kFieldBottomColour, kFieldEdge,
        [](int32_t x, int32_t y, uint32_t colour) {
            const bool ruled = y % kRuleStep == kRulePhase && y > kFieldTop + 4 && y < kBackTop;
            if (x == kMarginX && y < kBackTop) {
                return kMargin;
            }
            return ruled && x > kFieldLeft + 4 && x < kFieldRight - 4 ? kRule : colour;
        });
}

bool DrawOfficeBackground(const MediaContext& context, int32_t, MediaImage* out) {
    if (!BACKDROP_FITS(*out)) {
        std::fprintf(stderr, "mediagen: the office background does not fit its picture\n");
        return false;
    }
    CLEAR_PICTURE(out, BACKDROP_TOP_BAND);
    DrawShelves(out);
    DRAW_BACKDROP_STRIP(out, kStripTopColour, kStripBottomColour, kStripEdge);
    DrawPad(out);
    return DRAW_BACKDROP_HEADING(context, out, kHeading, kHeadingText);
}

struct ScriptButtonDecl {
    const char* label;
    const PictureScheme* scheme;
    int32_t shownWidth;  // the screen shows the columns 0 .. shownWidth - 1
};

// 0 Finish Script (the screen shows 130 of its 134 columns), 1 Scrap
// Script, 2 Edit Script.
constexpr ScriptButtonDecl kScriptButtons[] = {
    {"Finish Script", &SCHEME_GREEN, 130},
    {"Scrap Script", &SCHEME_RED, 134},
    {"Edit Script", &SCHEME_GOLD, 134},
};

// A labelled button as the interface's others are drawn: the scheme's framed
// gradient and its label centred at six tenths of the height, over the
// columns the screen shows; the rest stays clear.
bool DrawScriptButton(const MediaContext& context, int32_t variant, MediaImage* out) {
    const ScriptButtonDecl* decl = TABLE_MEMBER(kScriptButtons, variant, "script button");
    if (decl == nullptr) {
        return false;
    }
    const int32_t width = std::min(decl->shownWidth, out->width);
    const int32_t pixels = std::max(8, out->height * 6 / 10);
    if (LABEL_WIDTH(context, decl->label, pixels) > width - 8) {
        std::fprintf(stderr, "mediagen: script button %d's label does not fit\n", variant);
        return false;
    }
    CLEAR_PICTURE(out, 0);
    FILL_FRAMED(out, 0, 0, width, out->height, *decl->scheme, 1);
    return DRAW_TEXT(context, out, decl->label, pixels, width / 2.0, out->height / 2.0,
                     decl->scheme->text);
}

// The setting button: a gold disc with a dark rim and a dark arrow pointing
// on, on a clear ground.
bool DrawNextButton(const MediaContext&, int32_t, MediaImage* out) {
    CLEAR_PICTURE(out, 0);
    const double c = out->width / 2.0;
    const double radius = out->width / 2.0 - 0.5;
    FILL_SHAPE(out, 0, 0, out->width, out->height, SCHEME_GOLD.frame,
               [&](double x, double y) { return IN_DISC(x, y, c, c, radius); });
    for (int32_t y = 0; y < out->height; ++y) {
        const double t = static_cast<double>(y) / (out->height - 1);
        const uint32_t colour = MIX_COLOUR(SCHEME_GOLD.top, SCHEME_GOLD.bottom, t);
        FILL_SHAPE(out, 0, y, out->width, y + 1, colour,
                   [&](double x, double py) { return IN_DISC(x, py, c, c, radius - 1.5); });
    }
    const double points[3][2] = {{c - 3.0, c - 5.0}, {c + 5.0, c}, {c - 3.0, c + 5.0}};
    FILL_TRIANGLE(out, points, SCHEME_GOLD.text);
    return true;
}

constexpr MediaDecl DevelopmentPicture(const char* name, int32_t width, int32_t height,
                                       MediaFormat format, MediaDrawFn draw, int32_t variant) {
    return {name, width, height, format, draw, variant, nullptr};
}

}  // namespace

void ADD_DEVELOPMENT_MEDIA(std::vector<MediaDecl>* list) {
    list->push_back(DevelopmentPicture("interface/indevs.jpt", 800, 600, MEDIA_JPT_PAIR,
                                       DrawOfficeBackground, 0));
    list->push_back(
        DevelopmentPicture("interface/escript.tga", 134, 26, MEDIA_TGA32, DrawScriptButton, 0));
    list->push_back(
        DevelopmentPicture("interface/kscript.tga", 134, 26, MEDIA_TGA32, DrawScriptButton, 1));
    list->push_back(
        DevelopmentPicture("interface/edscript.tga", 134, 26, MEDIA_TGA32, DrawScriptButton, 2));
    list->push_back(
        DevelopmentPicture("interface/continue.tga", 18, 18, MEDIA_TGA32, DrawNextButton, 0));
}
