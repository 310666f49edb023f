// The interface's picture kinds: a full-screen background, a flat panel with
// a frame and an optional title, a button with a label, a sheet of icon
// cells and a strip of labelled cells (tabs, button pairs, number squares).
// Each kind draws from a small table of members (the variant picks one), so
// a new picture of a known kind is a table line and a list line.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "drawing.h"

namespace {

// ---- Backgrounds ----------------------------------------------------------------

struct BackgroundDecl {
    const char* title;
    const PictureScheme* scheme;
};

// 0: the loading picture. The loading screen writes its two lines in the
// lower third, so that band stays plain. 1: the backdrop of the building map
// and the menu pages, untitled: their blue, white and yellow texts stand
// anywhere on it.
constexpr BackgroundDecl kBackgrounds[] = {
    {"Rostavell", &SCHEME_STUDIO},
    {nullptr, nullptr},
};

// The backdrop: a dark, nearly even ground (a faint light from the top
// centre) inside a thin double frame, which keeps to the outer 8 pixels.
constexpr uint32_t kBackdropCentre = 0xFF14161Du;
constexpr uint32_t kBackdropEdge = 0xFF0C0D12u;
constexpr uint32_t kBackdropFrame = 0xFFB8954Au;
constexpr uint32_t kBackdropInnerFrame = 0xFF4A3E24u;

void DrawBackdrop(MediaImage* image) {
    const double cx = image->width / 2.0;
    const double reach = std::hypot(cx, static_cast<double>(image->height));
    for (int32_t y = 0; y < image->height; ++y) {
        for (int32_t x = 0; x < image->width; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5) / reach;
            PIXEL_AT(image, x, y) = MIX_COLOUR(kBackdropCentre, kBackdropEdge, d * d);
        }
    }
    auto ring = [&](int32_t inset, uint32_t colour) {
        for (int32_t y = inset; y < image->height - inset; ++y) {
            for (int32_t x = inset; x < image->width - inset; ++x) {
                if (x == inset || y == inset || x == image->width - 1 - inset ||
                    y == image->height - 1 - inset) {
                    PIXEL_AT(image, x, y) = colour;
                }
            }
        }
    };
    ring(3, kBackdropFrame);
    ring(6, kBackdropInnerFrame);
}

// A strip of film across the picture: a dark band with sprocket holes.
void DrawFilmStrip(MediaImage* image, int32_t top, int32_t height) {
    for (int32_t y = top; y < top + height && y < image->height; ++y) {
        for (int32_t x = 0; x < image->width; ++x) {
            const int32_t holeY = (y - top) % (height - 6);
            const bool hole = (holeY >= 3 && holeY < 9) && ((x % 24) >= 6 && (x % 24) < 16) &&
                              (y - top < 12 || y - top >= height - 12);
            PIXEL_AT(image, x, y) = hole ? 0xFF6A7390u : 0xFF05070Cu;
        }
    }
}

// ---- Panels, buttons and icon sheets ---------------------------------------------

struct PanelDecl {
    int32_t width;  // the panel's own size, from the top-left corner; the
    int32_t height; // rest of the picture stays clear
    const char* title;  // null: the screen writes the title
    const PictureScheme* scheme;
};

// 0: the tutorial's message panel (its title and lines are sprite texts).
constexpr PanelDecl kPanels[] = {
    {200, 256, nullptr, &SCHEME_STUDIO},
};

struct ButtonDecl {
    const char* label;
    const PictureScheme* scheme;
};

// A button that cannot be pressed now: grey throughout, its label faint.
constexpr PictureScheme kGreyed = {0xFF9C9C98u, 0xFF72726Eu, 0xFF4A4A48u, 0xFFB4B4B0u,
                                   0xFF484846u};

// 0 the offer button, 1 GO, 2 Cancel, 3 Back, 4 Back greyed (leaving refused),
// 5 Fire.
constexpr ButtonDecl kButtons[] = {
    {"Offer", &SCHEME_GOLD},
    {"GO", &SCHEME_GREEN},
    {"Cancel", &SCHEME_RED},
    {"Back", &SCHEME_GOLD},
    {"Back", &kGreyed},
    {"Fire", &SCHEME_RED},
};

// An icon: a filled triangle pointing one way.
enum IconShape : char {
    ICON_LEFT = '<',
    ICON_UP = '^',
    ICON_RIGHT = '>',
    ICON_DOWN = 'v',
};

struct IconSheetDecl {
    int32_t cellWidth;
    int32_t cellHeight;
    const char* icons;  // one shape a cell, left to right
    const PictureScheme* scheme;
};

// 0: the arrows: less, back (up), more, on (down).
constexpr IconSheetDecl kIconSheets[] = {
    {18, 18, "<^>v", &SCHEME_GOLD},
};

// The triangle of an arrow shape inside the box l, t .. r, b.
void ArrowTriangle(char shape, double l, double t, double r, double b, double (&points)[3][2]) {
    const double cx = (l + r) / 2.0;
    const double cy = (t + b) / 2.0;
    switch (shape) {
    case ICON_LEFT:
        points[0][0] = r, points[0][1] = t, points[1][0] = l, points[1][1] = cy;
        points[2][0] = r, points[2][1] = b;
        break;
    case ICON_UP:
        points[0][0] = l, points[0][1] = b, points[1][0] = cx, points[1][1] = t;
        points[2][0] = r, points[2][1] = b;
        break;
    case ICON_RIGHT:
        points[0][0] = l, points[0][1] = t, points[1][0] = r, points[1][1] = cy;
        points[2][0] = l, points[2][1] = b;
        break;
    default:
        points[0][0] = l, points[0][1] = t, points[1][0] = cx, points[1][1] = b;
        points[2][0] = r, points[2][1] = t;
        break;
    }
}

void DrawIcon(MediaImage* image, int32_t left, int32_t top, int32_t width, int32_t height,
              char shape, const PictureScheme& scheme) {
    FILL_FRAMED(image, left, top, width, height, scheme, 1);
    double points[3][2];
    ArrowTriangle(shape, left + 4.0, top + 4.0, left + width - 4.0, top + height - 4.0, points);
    FILL_TRIANGLE(image, points, scheme.text);
}

// ---- Button strips ---------------------------------------------------------------

// One cell of a strip: where it lies across the picture, what it says, and
// an arrow shape drawn before the label (0 for none).
struct StripCell {
    int32_t left;
    int32_t width;
    const char* label;
    char arrow;
};

// A strip: its cells, each rowHeight high; with two rows the upper is the
// normal look and the lower the chosen one. The labels share one size, the
// largest up to labelPixels at which each fits its cell.
struct ButtonStripDecl {
    const StripCell* cells;
    int32_t cellCount;
    int32_t rowHeight;
    int32_t rows;
    const PictureScheme* normal;
    const PictureScheme* chosen;
    int32_t labelPixels;
};

// A number square: a pale tile with a dark figure, plain beside the gold
// buttons, so a row of squares reads as a level, not as something to press.
constexpr PictureScheme kSquare = {0xFFFDFBF4u, 0xFFE2DCCBu, 0xFF3A3428u, 0xFFFFFFFFu, 0xFF1A1814u};

constexpr StripCell kNumberSquares[] = {
    {0, 18, "1", 0}, {18, 18, "2", 0}, {36, 18, "3", 0}, {54, 18, "4", 0}, {72, 18, "5", 0},
};
// The halves are cut at x 0..49 and 50..98 (one screen cuts the right one at
// 49..96), so column 49 lies between them.
constexpr StripCell kPageButtons[] = {
    {0, 49, "Prev", ICON_LEFT},
    {50, 48, "Next", ICON_RIGHT},
};
constexpr StripCell kRowButtons[] = {
    {0, 49, "Up", ICON_UP},
    {50, 48, "Down", ICON_DOWN},
};
constexpr StripCell kMoneySteps[] = {
    {0, 53, "$10K", 0},
    {53, 53, "$100K", 0},
    {106, 53, "$1M", 0},
};
// In cell order; the screens map them to the filters 0, 2 and 1.
constexpr StripCell kFilmFilters[] = {
    {0, 95, "All films", 0},
    {95, 95, "Never shown", 0},
    {190, 95, "Now showing", 0},
};
constexpr StripCell kMarkets[] = {
    {0, 95, "US", 0},
    {95, 95, "International", 0},
    {190, 95, "DVD / Video", 0},
};

template <size_t N>
constexpr ButtonStripDecl Strip(const StripCell (&cells)[N], int32_t rowHeight, int32_t rows,
                                const PictureScheme* normal, const PictureScheme* chosen,
                                int32_t labelPixels) {
    return {cells, static_cast<int32_t>(N), rowHeight, rows, normal, chosen, labelPixels};
}

// 0 the numbered squares, 1 previous / next, 2 up / down, 3 the money steps,
// 4 the film filters, 5 the markets.
constexpr ButtonStripDecl kButtonStrips[] = {
    Strip(kNumberSquares, 18, 1, &kSquare, &kSquare, 14),
    Strip(kPageButtons, 26, 1, &SCHEME_GOLD, &SCHEME_GOLD, 12),
    Strip(kRowButtons, 26, 1, &SCHEME_GOLD, &SCHEME_GOLD, 12),
    Strip(kMoneySteps, 18, 2, &SCHEME_PLAIN, &SCHEME_GOLD, 12),
    Strip(kFilmFilters, 32, 2, &SCHEME_PLAIN, &SCHEME_GOLD, 13),
    Strip(kMarkets, 32, 2, &SCHEME_PLAIN, &SCHEME_GOLD, 13),
};

// The room a cell's contents leave on each side, and what an arrow takes.
double CellMargin(const StripCell& cell) {
    return std::max(4.0, std::floor(cell.width / 16.0));
}
double ArrowWidth(int32_t rowHeight) {
    return std::round(rowHeight * 0.3);
}
constexpr double kArrowGap = 3.0;

// The room a cell leaves for its label.
double LabelRoom(const StripCell& cell, int32_t rowHeight) {
    const double arrow = cell.arrow != 0 ? ArrowWidth(rowHeight) + kArrowGap : 0.0;
    return cell.width - 2.0 * CellMargin(cell) - arrow;
}

// The largest label size up to the strip's at which every label fits its cell.
int32_t StripLabelPixels(const MediaContext& context, const ButtonStripDecl& decl) {
    for (int32_t pixels = decl.labelPixels; pixels >= 7; --pixels) {
        bool fits = true;
        for (int32_t i = 0; i < decl.cellCount && fits; ++i) {
            const double width = LABEL_WIDTH(context, decl.cells[i].label, pixels);
            fits = width >= 0.0 && width <= LabelRoom(decl.cells[i], decl.rowHeight);
        }
        if (fits) {
            return pixels;
        }
    }
    return 0;
}

// One cell in one look: a framed tile (a chosen tab with a heavier frame),
// then the arrow and the label centred together, the arrow on the side it
// points to when it points across.
bool DrawStripCell(const MediaContext& context, MediaImage* image, const StripCell& cell,
                   int32_t top, int32_t rowHeight, const PictureScheme& scheme, bool chosen,
                   int32_t pixels) {
    FILL_FRAMED(image, cell.left, top, cell.width, rowHeight, scheme, chosen ? 2 : 1);
    const double labelWidth = LABEL_WIDTH(context, cell.label, pixels);
    if (labelWidth < 0.0) {
        return false;
    }
    const double arrowWidth = cell.arrow != 0 ? ArrowWidth(rowHeight) : 0.0;
    const double group = labelWidth + (cell.arrow != 0 ? arrowWidth + kArrowGap : 0.0);
    const double start = cell.left + (cell.width - group) / 2.0;
    const double centreY = top + rowHeight / 2.0;
    const bool arrowAfter = cell.arrow == ICON_RIGHT;
    const double labelLeft =
        cell.arrow != 0 && !arrowAfter ? start + arrowWidth + kArrowGap : start;
    if (cell.arrow != 0) {
        const double l = std::round(arrowAfter ? start + labelWidth + kArrowGap : start);
        const double t = std::round(centreY - arrowWidth / 2.0);
        double points[3][2];
        ArrowTriangle(cell.arrow, l, t, l + arrowWidth, t + arrowWidth, points);
        FILL_TRIANGLE(image, points, scheme.text);
    }
    return DRAW_LABEL(context, image, cell.label, pixels, labelLeft + labelWidth / 2.0, centreY,
                      scheme.text);
}

}  // namespace

bool DRAW_BACKGROUND(const MediaContext& context, int32_t variant, MediaImage* out) {
    const BackgroundDecl* decl = TABLE_MEMBER(kBackgrounds, variant, "background");
    if (decl == nullptr) {
        return false;
    }
    CLEAR_PICTURE(out, 0);
    if (decl->title == nullptr) {
        DrawBackdrop(out);
        return true;
    }
    FILL_FRAMED(out, 0, 0, out->width, out->height, *decl->scheme, 0);
    const int32_t stripHeight = out->height / 10;
    DrawFilmStrip(out, out->height / 8, stripHeight);
    const int32_t titleTop = out->height / 8 + stripHeight;
    return DRAW_TEXT(context, out, decl->title, out->height / 8, out->width / 2.0,
                     titleTop + out->height / 7.0, decl->scheme->frame);
}

bool DRAW_PANEL(const MediaContext& context, int32_t variant, MediaImage* out) {
    const PanelDecl* decl = TABLE_MEMBER(kPanels, variant, "panel");
    if (decl == nullptr || decl->width > out->width || decl->height > out->height) {
        return false;
    }
    CLEAR_PICTURE(out, 0);
    FILL_FRAMED(out, 0, 0, decl->width, decl->height, *decl->scheme, 2);
    if (decl->title == nullptr) {
        return true;
    }
    return DRAW_TEXT(context, out, decl->title, 16, decl->width / 2.0, 14.0, decl->scheme->text);
}

bool DRAW_BUTTON(const MediaContext& context, int32_t variant, MediaImage* out) {
    const ButtonDecl* decl = TABLE_MEMBER(kButtons, variant, "button");
    if (decl == nullptr) {
        return false;
    }
    CLEAR_PICTURE(out, 0);
    FILL_FRAMED(out, 0, 0, out->width, out->height, *decl->scheme, 1);
    const int32_t pixels = std::max(8, out->height * 6 / 10);
    return DRAW_TEXT(context, out, decl->label, pixels, out->width / 2.0, out->height / 2.0,
                     decl->scheme->text);
}

bool DRAW_ICON_SHEET(const MediaContext&, int32_t variant, MediaImage* out) {
    const IconSheetDecl* decl = TABLE_MEMBER(kIconSheets, variant, "icon sheet");
    if (decl == nullptr) {
        return false;
    }
    const int32_t cells = static_cast<int32_t>(std::char_traits<char>::length(decl->icons));
    if (cells * decl->cellWidth > out->width || decl->cellHeight > out->height) {
        std::fprintf(stderr, "mediagen: icon sheet %d does not fit its picture\n", variant);
        return false;
    }
    CLEAR_PICTURE(out, 0);
    for (int32_t cell = 0; cell < cells; ++cell) {
        DrawIcon(out, cell * decl->cellWidth, 0, decl->cellWidth, decl->cellHeight,
                 decl->icons[cell], *decl->scheme);
    }
    return true;
}

bool DRAW_BUTTON_STRIP(const MediaContext& context, int32_t variant, MediaImage* out) {
    const ButtonStripDecl* decl = TABLE_MEMBER(kButtonStrips, variant, "button strip");
    if (decl == nullptr) {
        return false;
    }
    const StripCell& last = decl->cells[decl->cellCount - 1];
    if (last.left + last.width > out->width || decl->rowHeight * decl->rows > out->height) {
        std::fprintf(stderr, "mediagen: button strip %d does not fit its picture\n", variant);
        return false;
    }
    const int32_t pixels = StripLabelPixels(context, *decl);
    if (pixels == 0) {
        std::fprintf(stderr, "mediagen: the labels of button strip %d do not fit\n", variant);
        return false;
    }
    // A column between two cells takes the frame's colour: some screens cut
    // a half one column wide of its cell, and no cut may show a hole.
    CLEAR_PICTURE(out, decl->normal->frame);
    for (int32_t row = 0; row < decl->rows; ++row) {
        const bool chosen = row == 1;
        for (int32_t i = 0; i < decl->cellCount; ++i) {
            if (!DrawStripCell(context, out, decl->cells[i], row * decl->rowHeight, decl->rowHeight,
                               chosen ? *decl->chosen : *decl->normal, chosen, pixels)) {
                return false;
            }
        }
    }
    return true;
}
