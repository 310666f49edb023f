// Small pictures of the building screens and the top bar: the row frames
// laid translucently behind table rows, the rating icons beside people, and
// the pictograms of the six lot areas. Shapes are point tests sampled 4 x 4
// to a pixel, so their edges are smooth at these small sizes.
#include <cmath>
#include <cstdio>

#include "drawing.h"

namespace {

// ---- Row frames -------------------------------------------------------------------

// The screens rewrite the alpha of a frame when they show it (a faint wash
// over the background), so only the colours count here.
struct RowFrameDecl {
    uint32_t fill;
    uint32_t border;
};

// 0 the row frame (across or upright, by the picture's size), 1 the frame
// of the chosen row: warm and strong, since it is shown fainter still.
constexpr RowFrameDecl kRowFrames[] = {
    {0xFFFFFCF0u, 0xFF283040u},
    {0xFFFFD23Cu, 0xFFA04800u},
};

// ---- Rating icons -------------------------------------------------------------------

enum RatingShape : int32_t {
    RATING_FIGURES,   // people: how well known a person is
    RATING_CHEVRONS,  // editors and composers: how quick
};

struct RatingIconDecl {
    RatingShape shape;
    int32_t count;
    uint32_t colour;
};

// Every icon carries a light rim, so it reads on the pale screens and on
// the dark lot map (where the three figures mark the player).
constexpr uint32_t kRim = 0xFFFFFFFFu;
constexpr uint32_t kFigureColour = 0xFF1F4F96u;
constexpr uint32_t kChevronColour = 0xFFC8461Eu;

// 0..2 one to three figures, 3..5 one to three chevrons.
constexpr RatingIconDecl kRatingIcons[] = {
    {RATING_FIGURES, 1, kFigureColour},   {RATING_FIGURES, 2, kFigureColour},
    {RATING_FIGURES, 3, kFigureColour},   {RATING_CHEVRONS, 1, kChevronColour},
    {RATING_CHEVRONS, 2, kChevronColour}, {RATING_CHEVRONS, 3, kChevronColour},
};

// One standing figure: a head over square shoulders, its feet on y 17,
// grown by rim on every side for its outline.
bool InFigure(double x, double y, double cx, double scale, double rim) {
    if (IN_DISC(x, y, cx, 17.0 - 11.0 * scale, 2.5 * scale + rim)) {
        return true;
    }
    const double halfWidth = 3.7 * scale + rim;
    const double shoulders = 17.0 - 7.6 * scale - rim;
    const double radius = 2.4 * scale + rim;
    // Rounded above only: the rectangle runs on past the feet and is cut there.
    return y < 17.0 + rim && IN_ROUNDED_RECT(x, y, cx - halfWidth, shoulders, cx + halfWidth,
                                             17.0 + rim + radius, radius);
}

// Where the figures of a count stand and how big each is, drawn back to
// front: the middle one of three stands in front, a little larger.
struct FigurePlace {
    double cx;
    double scale;
};

int32_t FigurePlaces(int32_t count, FigurePlace (&places)[3]) {
    if (count == 1) {
        places[0] = {9.0, 1.2};
        return 1;
    }
    if (count == 2) {
        places[0] = {5.3, 0.95};
        places[1] = {12.7, 0.95};
        return 2;
    }
    places[0] = {4.2, 0.8};
    places[1] = {13.8, 0.8};
    places[2] = {9.0, 0.95};
    return 3;
}

constexpr double kChevronWidth = 4.5;

bool InChevron(double x, double y, double left, double rim) {
    const double half = 1.35 + rim;
    return IN_STROKE(x, y, left, 4.0, left + kChevronWidth, 9.0, half) ||
           IN_STROKE(x, y, left + kChevronWidth, 9.0, left, 14.0, half);
}

// Each shape gets its rim and then its fill, so one in front is parted
// from the one behind it by the rim.
template <typename Inside>
void FillWithRim(MediaImage* image, uint32_t colour, Inside inside) {
    FILL_SHAPE(image, 0, 0, image->width, image->height, kRim,
               [&](double x, double y) { return inside(x, y, 1.0); });
    FILL_SHAPE(image, 0, 0, image->width, image->height, colour,
               [&](double x, double y) { return inside(x, y, 0.0); });
}

void DrawRating(MediaImage* image, const RatingIconDecl& decl) {
    if (decl.shape == RATING_FIGURES) {
        FigurePlace places[3];
        const int32_t count = FigurePlaces(decl.count, places);
        for (int32_t i = 0; i < count; ++i) {
            const FigurePlace place = places[i];
            FillWithRim(image, decl.colour, [&](double x, double y, double rim) {
                return InFigure(x, y, place.cx, place.scale, rim);
            });
        }
        return;
    }
    // Three chevrons close up so the row keeps inside the square.
    const double spacing = decl.count == 3 ? 4.0 : 4.5;
    const double first = 9.0 - (kChevronWidth + spacing * (decl.count - 1)) / 2.0;
    for (int32_t i = 0; i < decl.count; ++i) {
        const double left = first + spacing * i;
        FillWithRim(image, decl.colour,
                    [&](double x, double y, double rim) { return InChevron(x, y, left, rim); });
    }
}

// ---- Lot-area pictograms ----------------------------------------------------------

// Each pictogram is a test of a point in a 32 x 32 design square; holes and
// gaps are cut out of the ink, so the tile shows through them.

// Front buildings: a columned front under a pediment, on two steps.
bool InFrontBuildings(double u, double v) {
    const double pediment[] = {5.0, 11.0, 16.0, 4.0, 27.0, 11.0};
    if (IN_POLYGON(u, v, pediment, 3) || IN_RECT(u, v, 6.0, 12.0, 26.0, 14.0)) {
        return true;
    }
    for (int32_t i = 0; i < 4; ++i) {
        const double cx = 8.5 + i * 5.0;
        if (IN_RECT(u, v, cx - 1.5, 15.0, cx + 1.5, 23.0)) {
            return true;
        }
    }
    return IN_RECT(u, v, 5.0, 23.0, 27.0, 25.0) || IN_RECT(u, v, 3.0, 26.0, 29.0, 28.0);
}

// Development: a page of script with a pencil across it.
bool InDevelopment(double u, double v) {
    auto pencil = [&](double grow) { return IN_STROKE(u, v, 27.0, 9.0, 16.5, 22.5, 2.1 + grow); };
    const double tip[] = {14.2, 25.4, 15.0, 21.0, 18.1, 23.5};
    if (pencil(0.0) || IN_POLYGON(u, v, tip, 3)) {
        return true;
    }
    const double page[] = {5.0, 4.0, 17.0, 4.0, 22.0, 9.0, 22.0, 28.0, 5.0, 28.0};
    if (!IN_POLYGON(u, v, page, 5) || pencil(1.4) || IN_DISC(u, v, 15.5, 23.5, 3.0)) {
        return false;
    }
    // Lines of text, and the folded corner.
    for (int32_t i = 0; i < 6; ++i) {
        const double y = 9.0 + i * 3.0;
        const double right = i == 0 ? 15.0 : 19.0;
        if (IN_RECT(u, v, 8.0, y, right, y + 1.0)) {
            return false;
        }
    }
    const double fold[] = {16.0, 5.5, 20.5, 10.0, 16.0, 10.0};
    return !IN_POLYGON(u, v, fold, 3);
}

// Pre-production: a clipboard with a ticked list.
bool InPreProduction(double u, double v) {
    const bool clip =
        IN_ROUNDED_RECT(u, v, 11.0, 2.5, 21.0, 8.5, 1.5) && !IN_DISC(u, v, 16.0, 4.6, 1.1);
    if (clip) {
        return true;
    }
    if (!IN_ROUNDED_RECT(u, v, 6.0, 5.0, 26.0, 29.5, 2.0)) {
        return false;
    }
    const bool paper = IN_RECT(u, v, 8.5, 9.5, 23.5, 27.0);
    if (!paper) {
        return true;
    }
    for (int32_t i = 0; i < 3; ++i) {
        const double y = 13.0 + i * 5.0;
        if (IN_STROKE(u, v, 10.3, y, 11.8, y + 1.6, 0.85) ||
            IN_STROKE(u, v, 11.8, y + 1.6, 14.6, y - 1.6, 0.85) ||
            IN_RECT(u, v, 16.0, y - 0.2, 22.0, y + 1.3)) {
            return true;
        }
    }
    return false;
}

// Production: a film camera with its two reels, lens and tripod.
bool InProduction(double u, double v) {
    auto reel = [&](double cx, double cy, double r) {
        if (!IN_DISC(u, v, cx, cy, r)) {
            return false;
        }
        for (int32_t k = 0; k < 3; ++k) {
            const double angle = k * 2.0943951 + 0.5;
            if (IN_DISC(u, v, cx + std::cos(angle) * r * 0.5, cy + std::sin(angle) * r * 0.5,
                        r * 0.24)) {
                return false;
            }
        }
        return true;
    };
    if (reel(9.0, 8.5, 4.6) || reel(18.5, 8.0, 4.1)) {
        return true;
    }
    const bool body = IN_ROUNDED_RECT(u, v, 4.0, 13.5, 22.0, 23.5, 1.5);
    const double lens[] = {22.0, 16.0, 29.0, 12.5, 29.0, 24.5, 22.0, 21.0};
    if (body || IN_POLYGON(u, v, lens, 4)) {
        return !IN_ROUNDED_RECT(u, v, 7.0, 16.0, 13.0, 19.0, 0.8);  // the camera's plate
    }
    return IN_STROKE(u, v, 13.0, 23.5, 8.5, 29.0, 1.1) ||
           IN_STROKE(u, v, 13.0, 23.5, 17.5, 29.0, 1.1) ||
           IN_STROKE(u, v, 13.0, 23.5, 13.0, 29.0, 1.1);
}

// Post-production: scissors cutting a strip of film.
bool InPostProduction(double u, double v) {
    // The strip, with its sprocket holes.
    if (IN_RECT(u, v, 3.0, 19.0, 29.0, 29.0)) {
        for (int32_t k = 0; k < 6; ++k) {
            const double x = 5.0 + k * 4.0;
            if (IN_RECT(u, v, x, 20.0, x + 2.0, 22.0) || IN_RECT(u, v, x, 26.0, x + 2.0, 28.0)) {
                return false;
            }
        }
        return true;
    }
    // Two blades crossing at the pin, their finger rings below.
    auto ring = [&](double cx, double cy) {
        return IN_DISC(u, v, cx, cy, 3.4) && !IN_DISC(u, v, cx, cy, 1.9);
    };
    return ring(10.0, 13.5) || ring(22.0, 13.5) || IN_STROKE(u, v, 12.2, 11.1, 22.0, 3.0, 1.25) ||
           IN_STROKE(u, v, 19.8, 11.1, 10.0, 3.0, 1.25);
}

// Release: a cinema ticket with a star, its stub torn off along a line of holes.
bool InRelease(double u, double v) {
    if (!IN_ROUNDED_RECT(u, v, 3.0, 8.0, 29.0, 24.0, 1.5)) {
        return false;
    }
    if (IN_DISC(u, v, 3.0, 16.0, 3.0) || IN_DISC(u, v, 29.0, 16.0, 3.0)) {
        return false;
    }
    for (int32_t k = 0; k < 4; ++k) {
        if (IN_DISC(u, v, 21.5, 10.0 + k * 4.0, 0.9)) {
            return false;
        }
    }
    double star[20];
    for (int32_t k = 0; k < 10; ++k) {
        const double angle = -1.5707963 + k * 0.62831853;
        const double r = (k % 2 == 0) ? 5.6 : 2.3;
        star[2 * k] = 12.0 + std::cos(angle) * r;
        star[2 * k + 1] = 16.6 + std::sin(angle) * r;
    }
    return !IN_POLYGON(u, v, star, 10);
}

bool InPictogram(int32_t area, double u, double v) {
    switch (area) {
    case 0:
        return InFrontBuildings(u, v);
    case 1:
        return InDevelopment(u, v);
    case 2:
        return InPreProduction(u, v);
    case 3:
        return InProduction(u, v);
    case 4:
        return InPostProduction(u, v);
    default:
        return InRelease(u, v);
    }
}

constexpr int32_t kLotAreas = 6;
constexpr double kDesignSize = 32.0;

// The look of a lit icon (the chosen area) and of an unlit one.
constexpr uint32_t kLitInk = 0xFF2A1A06u;
constexpr uint32_t kUnlitInk = 0xFF9AA8C4u;

}  // namespace

bool DRAW_ROW_FRAME(const MediaContext&, int32_t variant, MediaImage* out) {
    const RowFrameDecl* decl = TABLE_MEMBER(kRowFrames, variant, "row frame");
    if (decl == nullptr) {
        return false;
    }
    CLEAR_PICTURE(out, decl->fill);
    for (int32_t y = 0; y < out->height; ++y) {
        for (int32_t x = 0; x < out->width; ++x) {
            if (x == 0 || y == 0 || x == out->width - 1 || y == out->height - 1) {
                PIXEL_AT(out, x, y) = decl->border;
            }
        }
    }
    return true;
}

bool DRAW_RATING_ICON(const MediaContext&, int32_t variant, MediaImage* out) {
    const RatingIconDecl* decl = TABLE_MEMBER(kRatingIcons, variant, "rating icon");
    if (decl == nullptr) {
        return false;
    }
    if (out->width != 18 || out->height != 18) {
        std::fprintf(stderr, "mediagen: rating icons are drawn 18 x 18\n");
        return false;
    }
    CLEAR_PICTURE(out, 0);
    DrawRating(out, *decl);
    return true;
}

bool DRAW_LOT_AREA_ICON(MediaImage* image, int32_t left, int32_t top, int32_t size, int32_t area,
                        bool lit) {
    if (area < 0 || area >= kLotAreas || size < 8 || left < 0 || top < 0 ||
        left + size > image->width || top + size > image->height) {
        return false;
    }
    FILL_FRAMED(image, left, top, size, size, lit ? SCHEME_GOLD : SCHEME_STUDIO, 1);
    const double scale = kDesignSize / size;
    FILL_SHAPE(image, left, top, left + size, top + size, lit ? kLitInk : kUnlitInk,
               [&](double x, double y) {
                   return InPictogram(area, (x - left) * scale, (y - top) * scale);
               });
    return true;
}

bool DRAW_LOT_AREA_ICONS(const MediaContext&, int32_t variant, MediaImage* out) {
    if (variant != 0) {
        std::fprintf(stderr, "mediagen: no lot-area icon row %d\n", variant);
        return false;
    }
    const int32_t size = out->height;
    if (size * kLotAreas != out->width) {
        std::fprintf(stderr, "mediagen: the lot-area icons are a row of six squares\n");
        return false;
    }
    CLEAR_PICTURE(out, 0);
    for (int32_t area = 0; area < kLotAreas; ++area) {
        if (!DRAW_LOT_AREA_ICON(out, area * size, 0, size, area, true)) {
            return false;
        }
    }
    return true;
}
