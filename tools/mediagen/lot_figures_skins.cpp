/*
 * Paints the texture pictures for the figures and the cart in flat colours, gradients and simple
 * shapes. Each part looks up its rectangle of the layout, turns it into pixels and paints it from
 * the ground up, so a later fill covers an earlier one and the order of calls within a part
 * matters. A figure's look comes from one row of a table, whose kind picks the clothing and whose
 * emblem goes on the chest and back. The cart has a single look with fixed colours, and it alone
 * can fail after painting has begun, when its label can't be drawn.
 */
#include "lot_figures_skins.h"

#include <cmath>

#include "drawing.h"
#include "lot_figures_body.h"
#include "lot_figures_cart.h"

namespace {

// Besides the badge on the clothes, the emblem decides the headgear: DrawCap paints a beret for
// EMBLEM_BERET and a brimmed cap for the other men.
enum FigureEmblem : int32_t {
    EMBLEM_NONE,
    EMBLEM_PEN,
    EMBLEM_BERET,
    EMBLEM_CAMERA,
    EMBLEM_BRUSH,
    EMBLEM_STAR,
    EMBLEM_CLIPBOARD,
    EMBLEM_SCISSORS,
};

struct FigureSkin {
    FigureKind kind;
    uint32_t shirt;     // the role's colour; the boss's jacket
    uint32_t trousers;  // the women's skirt is the shirt's colour, darker
    // Used for the face, neck and hands, and for the women's bare legs and neckline as well.
    uint32_t skin;
    uint32_t hair;
    uint32_t shoes;
    FigureEmblem emblem;
    // The colour of the emblem's main shape; its holes take the shirt's colour instead.
    uint32_t emblemInk;
};

// The row number is the skin number, so the rows must stay in the order of FigureSkinId. A new id
// without a row still compiles and gets a row of zeros. The black trousers of the women and the
// boss's zero ink are placeholders, since the drawing code returns or branches before it reads
// them.
constexpr FigureSkin kSkins[SKIN_COUNT] = {
    {FIGURE_BOSS, 0xFF272B3Au, 0xFF272B3Au, 0xFFE9BC98u, 0xFF4A3424u, 0xFF141414u, EMBLEM_NONE, 0},
    {FIGURE_MAN, 0xFF2E9E44u, 0xFF39404Cu, 0xFFEDC3A0u, 0xFF6B4A2Eu, 0xFF4A3020u, EMBLEM_PEN,
     0xFFFFFFFFu},
    {FIGURE_MAN, 0xFF6A2C9Au, 0xFF2C2C34u, 0xFFC8926Au, 0xFF2A1E18u, 0xFF1C1C1Cu, EMBLEM_BERET,
     0xFFFFFFFFu},
    {FIGURE_MAN, 0xFF139A98u, 0xFF3C3A36u, 0xFF9A6644u, 0xFF1E1610u, 0xFF3A2618u, EMBLEM_CAMERA,
     0xFFFFFFFFu},
    {FIGURE_MAN, 0xFFF07AB0u, 0xFF3A4250u, 0xFFF0CCAEu, 0xFFC89A50u, 0xFF4A3020u, EMBLEM_BRUSH,
     0xFFFFFFFFu},
    {FIGURE_MAN, 0xFFE0B02Au, 0xFF30343Cu, 0xFFB07A54u, 0xFF1A1410u, 0xFF1C1C1Cu, EMBLEM_STAR,
     0xFF5A3A00u},
    {FIGURE_WOMAN, 0xFFD42A2Au, 0xFF000000u, 0xFFE2AE88u, 0xFF3A2214u, 0xFF2A0A0Au, EMBLEM_STAR,
     0xFFFFE27Au},
    {FIGURE_WOMAN, 0xFFF2E23Au, 0xFF000000u, 0xFF8A5A3Cu, 0xFF140E0Au, 0xFF3A2A10u,
     EMBLEM_CLIPBOARD, 0xFF4A3A10u},
    {FIGURE_WOMAN, 0xFFC8209Eu, 0xFF000000u, 0xFFF0C8A8u, 0xFFB04A1Eu, 0xFF2A1028u, EMBLEM_SCISSORS,
     0xFFFFFFFFu},
};

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kShirtWhite = 0xFFF2F2EEu;
constexpr uint32_t kTieRed = 0xFFB01E24u;
constexpr uint32_t kBeltBrown = 0xFF4A2E18u;
constexpr uint32_t kBuckle = 0xFFD8C070u;

// The share t is how much black is mixed in, so 0.3 keeps about seven tenths of the colour;
// Lighter does the same with white.
uint32_t Darker(uint32_t colour, double t) {
    return MIX_COLOUR(colour, 0xFF000000u, t);
}
uint32_t Lighter(uint32_t colour, double t) {
    return MIX_COLOUR(colour, kWhite, t);
}

// A rectangle of the picture in pixels, right and bottom exclusive.
struct PixelBox {
    double left, top, right, bottom;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    // Turns a share of the width into a pixel position: in a box from 10 to 30, X(0.5) is 20.
    // Parts are placed this way so that they follow the layout if a rectangle moves or grows.
    double X(double share) const { return left + Width() * share; }
    double Y(double share) const { return top + Height() * share; }
};

PixelBox Pixels(const UvRect& uv, const MediaImage& image) {
    // Only the rectangles scale with the picture. Line widths, dots and emblem sizes further down
    // are given in pixels, so they would look smaller in a larger picture.
    return {uv.u0 * image.width, uv.v0 * image.height, uv.u1 * image.width, uv.v1 * image.height};
}

template <typename Inside>
void Fill(MediaImage* image, const PixelBox& box, uint32_t colour, Inside inside) {
    // Rounding outwards takes in the pixels that the box covers only partly. The inside test
    // therefore has to draw the shape's real edge, as the box is just the area to search.
    FILL_SHAPE(image, static_cast<int32_t>(std::floor(box.left)),
               static_cast<int32_t>(std::floor(box.top)),
               static_cast<int32_t>(std::ceil(box.right)),
               static_cast<int32_t>(std::ceil(box.bottom)), colour, inside);
}

// The box from top to bottom in a gradient from one colour to the other.
void FillGradient(MediaImage* image, const PixelBox& box, uint32_t top, uint32_t bottom) {
    // Both ends are cut to whole pixels the same way, so two boxes that share an edge value meet
    // without a gap or an overlap. Nothing is clipped to the picture here, so the box must lie
    // within it.
    for (int32_t y = static_cast<int32_t>(box.top); y < static_cast<int32_t>(box.bottom); ++y) {
        // Measured at the middle of the row: a box four pixels high gets 0.125, 0.375, 0.625 and
        // 0.875. An empty box never gets here, so the height isn't zero.
        const double t = (y + 0.5 - box.top) / box.Height();
        for (int32_t x = static_cast<int32_t>(box.left); x < static_cast<int32_t>(box.right); ++x) {
            PIXEL_AT(image, x, y) = MIX_COLOUR(top, bottom, t);
        }
    }
}

void FillPlain(MediaImage* image, const PixelBox& box, uint32_t colour) {
    // A gradient between two equal colours, so plain bands are cut at the same pixels as gradients
    // and line up with them.
    FillGradient(image, box, colour, colour);
}

// The part of the box between two shares of its height.
PixelBox Band(const PixelBox& box, double from, double to) {
    return {box.left, box.Y(from), box.right, box.Y(to)};
}

// ---- Emblems --------------------------------------------------------------------

// One layer of an emblem centred on (cx, cy), the shape given in units of
// half its size (-1..1 across and down).
template <typename Inside>
void EmblemLayer(MediaImage* image, double cx, double cy, double half, uint32_t colour,
                 Inside inside) {
    // The search area reaches a tenth beyond the unit square, which leaves a margin around shapes
    // that come close to 1. A half size of 5 gives a box 11 pixels across before rounding.
    const PixelBox box = {cx - half * 1.1, cy - half * 1.1, cx + half * 1.1, cy + half * 1.1};
    Fill(image, box, colour,
         [&](double x, double y) { return inside((x - cx) / half, (y - cy) / half); });
}

// Paints the main shape in ink, then lays details in the ground colour over it so that they look
// like holes. The ground should be close to the cloth beneath, since it is painted flat and
// nothing is really cut out.
void DrawEmblem(MediaImage* image, FigureEmblem emblem, double cx, double cy, double half,
                uint32_t ink, uint32_t ground) {
    const auto layer = [&](uint32_t colour, auto inside) {
        EmblemLayer(image, cx, cy, half, colour, inside);
    };
    switch (emblem) {
    case EMBLEM_PEN:
        layer(ink, [](double u, double v) {
            // The nib is a triangle with its tip at (-0.95, 0.95). The middle of its base is
            // (-0.5, 0.5), just where the shaft's stroke ends, so the two join.
            const double nib[] = {-0.95, 0.95, -0.62, 0.38, -0.38, 0.62};
            return IN_STROKE(u, v, 0.8, -0.8, -0.5, 0.5, 0.2) || IN_POLYGON(u, v, nib, 3);
        });
        // A thin slit beside the shaft's axis and parallel to it: u + v is -0.23 along the slit
        // and 0 along the axis.
        layer(ground,
              [](double u, double v) { return IN_STROKE(u, v, 0.55, -0.78, 0.1, -0.33, 0.05); });
        break;
    case EMBLEM_BERET:
        layer(ink, [](double u, double v) {
            const double du = u / 0.95;
            const double dv = (v - 0.05) / 0.5;
            // The ellipse is cut flat at 0.35 and the headband starts at 0.3, so they overlap and
            // no ground shows between them. The stalk's disc reaches down to -0.36, into the
            // ellipse's top at -0.45.
            return (du * du + dv * dv <= 1.0 && v < 0.35) || IN_DISC(u, v, 0.15, -0.52, 0.16) ||
                   IN_RECT(u, v, -0.7, 0.3, 0.7, 0.5);
        });
        break;
    case EMBLEM_CAMERA:
        layer(ink, [](double u, double v) {
            // The lens hood starts at 0.55, inside the body's right edge at 0.6, which keeps the
            // two in one piece.
            const double lens[] = {0.55, 0.15, 0.95, -0.05, 0.95, 0.75, 0.55, 0.55};
            return IN_ROUNDED_RECT(u, v, -0.85, -0.1, 0.6, 0.7, 0.1) || IN_POLYGON(u, v, lens, 4) ||
                   IN_DISC(u, v, -0.45, -0.48, 0.36) || IN_DISC(u, v, 0.22, -0.48, 0.36);
        });
        layer(ground, [](double u, double v) {
            return IN_DISC(u, v, -0.45, -0.48, 0.12) || IN_DISC(u, v, 0.22, -0.48, 0.12) ||
                   IN_DISC(u, v, -0.12, 0.3, 0.2);
        });
        break;
    case EMBLEM_BRUSH:
        layer(ink, [](double u, double v) {
            // The bristles: an ellipse along the handle's line.
            const double a = (u + 0.55 + v + 0.55) / std::sqrt(2.0);
            // With a measured along the handle and b across it, the tilted ellipse becomes a plain
            // one with half axes 0.42 and 0.26. Its upper end lies at about -0.25 on both axes,
            // beyond the end of the thick stroke at -0.32, so the parts overlap.
            const double b = (u + 0.55 - (v + 0.55)) / std::sqrt(2.0);
            return IN_STROKE(u, v, 0.8, 0.8, -0.1, -0.1, 0.11) ||
                   IN_STROKE(u, v, -0.1, -0.1, -0.32, -0.32, 0.18) ||
                   (a / 0.42) * (a / 0.42) + (b / 0.26) * (b / 0.26) <= 1.0;
        });
        break;
    case EMBLEM_STAR:
        layer(ink, [](double u, double v) {
            double corners[20];
            for (int32_t i = 0; i < 10; ++i) {
                // Even corners are the tips and odd ones the notches, 36 degrees apart, starting
                // straight up because v grows downwards.
                const double radius = i % 2 == 0 ? 1.0 : 0.42;
                const double angle = -M_PI / 2.0 + M_PI * i / 5.0;
                corners[2 * i] = radius * std::cos(angle);
                // The shift balances the star's height: the top tip lands at -0.92 and the two
                // lowest tips at about 0.89, where without it they would be at -1 and 0.81.
                corners[2 * i + 1] = radius * std::sin(angle) + 0.08;
            }
            return IN_POLYGON(u, v, corners, 10);
        });
        break;
    case EMBLEM_CLIPBOARD:
        layer(ink, [](double u, double v) {
            return IN_ROUNDED_RECT(u, v, -0.68, -0.75, 0.68, 0.98, 0.1);
        });
        layer(ground, [](double u, double v) {
            return IN_RECT(u, v, -0.45, -0.2, 0.45, -0.08) ||
                   IN_RECT(u, v, -0.45, 0.12, 0.45, 0.24) || IN_RECT(u, v, -0.45, 0.44, 0.2, 0.56);
        });
        // The clip comes last because it has to cover the board's top edge: it runs from -0.98 to
        // -0.58 and the board starts at -0.75.
        layer(Darker(ink, 0.4), [](double u, double v) {
            return IN_ROUNDED_RECT(u, v, -0.3, -0.98, 0.3, -0.58, 0.08);
        });
        break;
    case EMBLEM_SCISSORS:
        layer(ink, [](double u, double v) {
            // The two blades mirror each other and cross at the centre: from u -0.25 to 0 the
            // first one falls from v 0.3 to 0.
            return IN_STROKE(u, v, -0.25, 0.3, 0.75, -0.9, 0.12) ||
                   IN_STROKE(u, v, 0.25, 0.3, -0.75, -0.9, 0.12) ||
                   IN_DISC(u, v, -0.42, 0.62, 0.32) || IN_DISC(u, v, 0.42, 0.62, 0.32);
        });
        // Discs of half the radius turn the handles into rings. They must follow the ink, which
        // would otherwise fill them.
        layer(ground, [](double u, double v) {
            return IN_DISC(u, v, -0.42, 0.62, 0.16) || IN_DISC(u, v, 0.42, 0.62, 0.16);
        });
        break;
    case EMBLEM_NONE:
        break;
    }
}

// ---- The figure's parts -----------------------------------------------------------

void DrawTorso(MediaImage* image, const FigureSkin& s) {
    const PixelBox front = Pixels(FIGURE_UV_TORSO_FRONT, *image);
    const PixelBox back = Pixels(FIGURE_UV_TORSO_BACK, *image);
    const uint32_t lit = Lighter(s.shirt, 0.12);
    FillGradient(image, front, lit, s.shirt);
    FillGradient(image, back, lit, Darker(s.shirt, 0.08));
    FillGradient(image, Pixels(FIGURE_UV_TORSO_SIDE, *image), s.shirt, Darker(s.shirt, 0.12));
    // The shoulders take the shade that the front and back start with, so the cloth runs over the
    // upper edge without a visible step.
    FillGradient(image, Pixels(FIGURE_UV_SHOULDERS, *image), lit, lit);
    const double cx = front.X(0.5);
    if (s.kind == FIGURE_BOSS) {
        // The shirt's V between the lapels, the tie, the jacket's buttons.
        Fill(image, front, kShirtWhite, [&](double x, double y) {
            const double down = (y - front.top) / front.Height();
            // The V is a fifth of the width to each side at the top and closes at 0.55 of the
            // height; at 0.275 it is a tenth to each side.
            return down < 0.55 && std::fabs(x - cx) < front.Width() * 0.2 * (1.0 - down / 0.55);
        });
        Fill(image, front, kTieRed, [&](double x, double y) {
            const double down = (y - front.top) / front.Height();
            // The knot is 4.5 pixels to each side. Below it the tie starts at about 2.7 and widens
            // to nearly 4.4, and it ends a little below the point of the V.
            return (down < 0.08 && std::fabs(x - cx) < 4.5) ||
                   (down >= 0.08 && down < 0.62 && std::fabs(x - cx) < 2.5 + 3.0 * down);
        });
        Fill(image, front, Darker(s.shirt, 0.5), [&](double x, double y) {
            const double down = (y - front.top) / front.Height();
            return down > 0.05 && down < 0.6 &&
                   std::fabs(std::fabs(x - cx) - front.Width() * 0.2 * (1.0 - down / 0.6)) < 1.2;
        });
        for (double share : {0.68, 0.82}) {
            Fill(image, front, 0xFF0A0A0Au,
                 [&](double x, double y) { return IN_DISC(x, y, cx, front.Y(share), 1.6); });
        }
        // A centre seam down the back.
        Fill(image, back, Darker(s.shirt, 0.35),
             [&](double x, double) { return std::fabs(x - back.X(0.5)) < 0.7; });
        // The boss leaves before the emblems, so his back carries just the seam.
        return;
    }
    if (s.kind == FIGURE_MAN) {
        // The open collar and the button line of a work shirt; a pocket.
        Fill(image, front, Lighter(s.shirt, 0.45), [&](double x, double y) {
            const double down = (y - front.top) / front.Height();
            // The half width shrinks as the collar goes down: 0.28 of the front's width at the
            // top, 0.12 where it stops.
            return down < 0.16 && std::fabs(x - cx) < front.Width() * (0.28 - down);
        });
        Fill(image, front, Darker(s.shirt, 0.3),
             [&](double x, double y) { return std::fabs(x - cx) < 0.9 && y > front.Y(0.12); });
        const PixelBox pocket = {front.X(0.6), front.Y(0.26), front.X(0.86), front.Y(0.5)};
        Fill(image, pocket, Darker(s.shirt, 0.18), [&](double x, double y) {
            // Taking a smaller rectangle out of the larger leaves an outline, one pixel wide at
            // the sides and foot and three at the top, like a hem.
            return IN_RECT(x, y, pocket.left, pocket.top, pocket.right, pocket.bottom) &&
                   !IN_RECT(x, y, pocket.left + 1, pocket.top + 3, pocket.right - 1,
                            pocket.bottom - 1);
        });
        DrawEmblem(image, s.emblem, pocket.X(0.5), pocket.Y(0.55), 5.0, s.emblemInk, s.shirt);
    } else {
        // The blouse's round neckline and two buttons.
        Fill(image, front, s.skin, [&](double x, double y) {
            const double rx = front.Width() * 0.22;
            const double ry = front.Height() * 0.14;
            const double dx = (x - cx) / rx;
            const double dy = (y - front.top) / ry;
            return dx * dx + dy * dy <= 1.0;
        });
        Fill(image, front, Lighter(s.shirt, 0.5), [&](double x, double y) {
            const double rx = front.Width() * 0.22;
            const double ry = front.Height() * 0.14;
            const double dx = (x - cx) / rx;
            const double dy = (y - front.top) / ry;
            const double d = dx * dx + dy * dy;
            // Between 1 and 1.5 lies a ring outside the neckline; as d is squared, it reaches
            // about 1.22 times as far out.
            return d > 1.0 && d <= 1.5;
        });
        for (double share : {0.35, 0.52}) {
            Fill(image, front, Lighter(s.shirt, 0.6),
                 [&](double x, double y) { return IN_DISC(x, y, cx, front.Y(share), 1.5); });
        }
        DrawEmblem(image, s.emblem, front.X(0.72), front.Y(0.3), 5.0, s.emblemInk, s.shirt);
    }
    // The role's emblem, large across the back.
    DrawEmblem(image, s.emblem, back.X(0.5), back.Y(0.42), 19.0, s.emblemInk, s.shirt);
}

void DrawArms(MediaImage* image, const FigureSkin& s) {
    const PixelBox upper = Pixels(FIGURE_UV_UPPER_ARM, *image);
    const PixelBox lower = Pixels(FIGURE_UV_LOWER_ARM, *image);
    FillGradient(image, upper, Lighter(s.shirt, 0.1), Darker(s.shirt, 0.06));
    // How far down the forearm the sleeve reaches; the hand is its lowest quarter.
    const double sleeve = s.kind == FIGURE_BOSS ? 0.66 : s.kind == FIGURE_MAN ? 0.3 : 0.45;
    FillPlain(image, Band(lower, 0.0, sleeve), Darker(s.shirt, 0.04));
    FillPlain(image, Band(lower, sleeve, 1.0), s.skin);
    if (s.kind == FIGURE_BOSS) {
        FillPlain(image, Band(lower, sleeve, sleeve + 0.06), kShirtWhite);
    } else {
        // Painted over the sleeve's last stretch and not below it, so the bare arm still starts at
        // the sleeve's end: 0.22 to 0.3 on the men, 0.37 to 0.45 on the women.
        FillPlain(image, Band(lower, sleeve - 0.08, sleeve),
                  Lighter(s.shirt, 0.3));  // the rolled cuff
    }
    // The same shade as the separate hand picture below, so the two match where they meet on the
    // arm.
    FillPlain(image, Band(lower, 0.78, 1.0), Darker(s.skin, 0.06));
    FillPlain(image, Pixels(FIGURE_UV_HAND, *image), Darker(s.skin, 0.06));
}

// The women's branch paints a skirt and bare legs and returns, so the code after it deals with
// trousers only.
void DrawHipsAndLegs(MediaImage* image, const FigureSkin& s) {
    const PixelBox hips = Pixels(FIGURE_UV_HIPS_FRONT, *image);
    const PixelBox hipsSide = Pixels(FIGURE_UV_HIPS_SIDE, *image);
    const uint32_t skirt = Darker(s.shirt, 0.3);
    if (s.kind == FIGURE_WOMAN) {
        FillPlain(image, hips, skirt);
        FillPlain(image, hipsSide, skirt);
        const PixelBox skirtBox = Pixels(FIGURE_UV_SKIRT, *image);
        // The waistband ring, then the skirt flaring to a lighter hem band.
        FillGradient(image, Band(skirtBox, 0.0, 0.5), Darker(s.shirt, 0.22), skirt);
        // Starts with the shade in which the upper half ended, so the two gradients meet at 0.5
        // without a line. The waistband and the hem band must come after both.
        FillGradient(image, Band(skirtBox, 0.5, 1.0), skirt, Darker(s.shirt, 0.38));
        FillPlain(image, Band(skirtBox, 0.0, 0.07), Darker(s.shirt, 0.5));
        FillPlain(image, Band(skirtBox, 0.9, 0.96), Lighter(s.shirt, 0.25));
        // Bare legs below the hem.
        FillGradient(image, Pixels(FIGURE_UV_THIGH, *image), s.skin, Darker(s.skin, 0.05));
        FillGradient(image, Pixels(FIGURE_UV_SHIN, *image), s.skin, Darker(s.skin, 0.08));
        return;
    }
    if (s.kind == FIGURE_BOSS) {
        // The jacket's skirt over the trousers' top.
        FillPlain(image, hips, s.trousers);
        FillPlain(image, Band(hips, 0.0, 0.55), Lighter(s.shirt, 0.04));
        // The jacket's dark hem starts at 0.53, a little above the cloth's end at 0.55, so
        // rounding can't leave a strip of trousers between them.
        FillPlain(image, Band(hips, 0.53, 0.6), Darker(s.shirt, 0.4));
        FillPlain(image, hipsSide, s.trousers);
        FillPlain(image, Band(hipsSide, 0.0, 0.55), Lighter(s.shirt, 0.04));
    } else {
        FillPlain(image, hips, s.trousers);
        FillPlain(image, hipsSide, s.trousers);
        FillPlain(image, Band(hips, 0.0, 0.2), kBeltBrown);
        FillPlain(image, Band(hipsSide, 0.0, 0.2), kBeltBrown);
        Fill(image, hips, kBuckle, [&](double x, double y) {
            // Stops just short of the belt's edges at 0 and 0.2, so a thin line of belt stays
            // around the buckle.
            return IN_RECT(x, y, hips.X(0.44), hips.Y(0.01), hips.X(0.56), hips.Y(0.19));
        });
    }
    const PixelBox thigh = Pixels(FIGURE_UV_THIGH, *image);
    const PixelBox shin = Pixels(FIGURE_UV_SHIN, *image);
    FillGradient(image, thigh, Lighter(s.trousers, 0.06), s.trousers);
    // The shin begins with the colour the thigh ended in, which hides the break at the knee.
    FillGradient(image, shin, s.trousers, Darker(s.trousers, 0.12));
    // A crease down the middle of each face.
    for (const PixelBox& leg : {thigh, shin}) {
        Fill(image, leg, Darker(s.trousers, 0.3),
             [&](double x, double) { return std::fabs(x - leg.X(0.5)) < 0.6; });
    }
}

void DrawFeet(MediaImage* image, const FigureSkin& s) {
    const PixelBox shoe = Pixels(FIGURE_UV_SHOE, *image);
    FillGradient(image, shoe, Lighter(s.shoes, 0.15), s.shoes);
    // A dark strip along the shoe's lower edge, near the shade of the sole, so the sole seems to
    // have thickness.
    FillPlain(image, Band(shoe, 0.85, 1.0), Darker(s.shoes, 0.5));
    FillPlain(image, Pixels(FIGURE_UV_SOLE, *image), Darker(s.shoes, 0.6));
}

// Skin goes first, hair over it, and the ear and features last. Moving the hair later would cover
// the ears or the brows.
void DrawHead(MediaImage* image, const FigureSkin& s) {
    const PixelBox face = Pixels(FIGURE_UV_FACE, *image);
    const PixelBox side = Pixels(FIGURE_UV_HEAD_SIDE, *image);
    const PixelBox back = Pixels(FIGURE_UV_HEAD_BACK, *image);
    const uint32_t hairLit = Lighter(s.hair, 0.12);
    FillGradient(image, face, Lighter(s.skin, 0.06), Darker(s.skin, 0.04));
    FillGradient(image, side, s.skin, Darker(s.skin, 0.08));
    FillPlain(image, back, s.hair);
    FillPlain(image, Pixels(FIGURE_UV_HEAD_TOP, *image), hairLit);
    FillPlain(image, Pixels(FIGURE_UV_NECK, *image), Darker(s.skin, 0.1));
    // Hair: the fringe on the face, down the sides to the ears, all the back
    // but the nape.
    const double fringe = s.kind == FIGURE_WOMAN ? 0.2 : 0.17;
    Fill(image, face, s.hair, [&](double x, double y) {
        const double across = (x - face.left) / face.Width();
        // The fringe hangs lower towards the temples: on a man it ends at 0.17 in the middle and
        // at 0.23 at either edge.
        return (y - face.top) / face.Height() < fringe + 0.06 * std::fabs(across - 0.5) * 2.0;
    });
    FillPlain(image, Band(side, 0.0, 0.34), s.hair);
    Fill(image, side, s.hair, [&](double x, double y) {
        // The hair meets the back edge of each side: the edges are the
        // picture's two ends, mirrored on the two sides of the head.
        const double across = (x - side.left) / side.Width();
        const double down = (y - side.top) / side.Height();
        return down < 0.7 && (across < 0.16 || across > 0.84);
    });
    FillPlain(image, Band(back, 0.8, 1.0), Darker(s.skin, 0.08));
    if (s.kind == FIGURE_WOMAN) {
        FillPlain(image, Band(back, 0.72, 0.8), s.hair);
        Fill(image, face, Darker(s.hair, 0.3), [&](double x, double y) {
            return std::fabs(x - face.X(0.5)) < 0.8 && y < face.Y(0.16);  // the parting
        });
        const PixelBox bun = Pixels(FIGURE_UV_BUN, *image);
        FillGradient(image, bun, hairLit, Darker(s.hair, 0.2));
        Fill(image, bun, Darker(s.hair, 0.45), [&](double x, double y) {
            // Draws slanting strands 8 pixels apart and about 1.4 wide. The share of y moves each
            // one 0.6 pixels to the left for every row down.
            return std::fabs(std::fmod(x - bun.left + (y - bun.top) * 0.6, 8.0) - 4.0) < 0.7;
        });
    }
    // The ear, in the middle of each side.
    Fill(image, side, Darker(s.skin, 0.18), [&](double x, double y) {
        // The ear spans 0.36 to 0.64 of the height, so it starts just below the hair, which ends
        // at 0.34 there.
        const double dx = (x - side.X(0.5)) / (side.Width() * 0.12);
        const double dy = (y - side.Y(0.5)) / (side.Height() * 0.14);
        return dx * dx + dy * dy <= 1.0;
    });
    // Brows, eyes, nose and mouth.
    const uint32_t dark = 0xFF1E1612u;
    // Each share is the centre of one eye; the brow reaches a tenth of the face to either side, so
    // the left one runs from 0.2 to 0.4. The white must precede the pupil, which lies inside it.
    for (double share : {0.3, 0.7}) {
        Fill(image, face, Darker(s.hair, 0.2), [&](double x, double y) {
            return IN_STROKE(x, y, face.X(share - 0.1), face.Y(0.4), face.X(share + 0.1),
                             face.Y(0.4), 1.1);
        });
        Fill(image, face, kWhite,
             [&](double x, double y) { return IN_DISC(x, y, face.X(share), face.Y(0.5), 3.2); });
        Fill(image, face, dark,
             [&](double x, double y) { return IN_DISC(x, y, face.X(share), face.Y(0.51), 1.9); });
    }
    Fill(image, face, Darker(s.skin, 0.2), [&](double x, double y) {
        return IN_STROKE(x, y, face.X(0.5), face.Y(0.56), face.X(0.5), face.Y(0.66), 1.4);
    });
    const uint32_t lips = s.kind == FIGURE_WOMAN ? 0xFFB8283Cu : Darker(s.skin, 0.35);
    Fill(image, face, lips, [&](double x, double y) {
        return IN_STROKE(x, y, face.X(0.36), face.Y(0.78), face.X(0.64), face.Y(0.78),
                         s.kind == FIGURE_WOMAN ? 1.8 : 1.2);
    });
}

// The men's cap; the director's is a beret, soft and dark with a stalk.
void DrawCap(MediaImage* image, const FigureSkin& s) {
    const PixelBox cap = Pixels(FIGURE_UV_CAP, *image);
    const PixelBox brim = Pixels(FIGURE_UV_CAP_BRIM, *image);
    // Goes by the emblem and not by a skin number, so another man given EMBLEM_BERET would get
    // this headgear too.
    if (s.emblem == EMBLEM_BERET) {
        FillGradient(image, cap, Lighter(s.shirt, 0.1), Darker(s.shirt, 0.25));
        FillPlain(image, brim, Darker(s.shirt, 0.25));
        Fill(image, cap, Darker(s.shirt, 0.55),
             [&](double x, double y) { return IN_DISC(x, y, cap.X(0.5), cap.Y(0.5), 3.0); });
        return;
    }
    FillGradient(image, cap, Lighter(s.shirt, 0.15), s.shirt);
    FillPlain(image, Band(cap, 0.85, 1.0), Darker(s.shirt, 0.3));
    FillPlain(image, brim, Darker(s.shirt, 0.35));
    Fill(image, cap, kWhite,
         [&](double x, double y) { return IN_DISC(x, y, cap.X(0.5), cap.Y(0.5), 2.5); });
}

// ---- The cart --------------------------------------------------------------------

constexpr uint32_t kCartPaint = 0xFFEFE8D6u;
constexpr uint32_t kCartStripe = 0xFFC23B2Eu;
constexpr uint32_t kRubber = 0xFF262626u;
constexpr uint32_t kSteel = 0xFFA2A8B0u;

// Returns false only when the crate's label fails. The picture is then half done, with the deck
// and the front still in the base paint, so the caller must not use it.
bool DrawCartParts(const MediaContext& context, MediaImage* image) {
    const PixelBox side = Pixels(CART_UV_PAINT_SIDE, *image);
    FillGradient(image, side, kCartPaint, Darker(kCartPaint, 0.1));
    FillPlain(image, Band(side, 0.45, 0.62), kCartStripe);
    FillPlain(image, Band(side, 0.9, 1.0), Darker(kCartPaint, 0.45));
    FillGradient(image, Pixels(CART_UV_PAINT, *image), Lighter(kCartPaint, 0.3), kCartPaint);

    const PixelBox canopy = Pixels(CART_UV_CANOPY, *image);
    for (int32_t band = 0; band < 8; ++band) {
        // Eight equal stripes, red first. Each ends at the very value where the next begins, so
        // none leaves a gap.
        const double w = canopy.Width() / 8.0;
        FillPlain(image,
                  {canopy.left + w * band, canopy.top, canopy.left + w * (band + 1), canopy.bottom},
                  band % 2 == 0 ? kCartStripe : 0xFFF6F0E4u);
    }

    const PixelBox seat = Pixels(CART_UV_SEAT, *image);
    FillGradient(image, seat, 0xFF8A5634u, 0xFF6A3E22u);
    Fill(image, seat, 0xFF4A2A14u, [&](double x, double y) {
        // The remainder less 8 is farthest from zero at the ends of each 16 pixel step, so this
        // picks a seam about 1.6 pixels wide at every multiple of 16, across and down.
        return std::fabs(std::fmod(x - seat.left, 16.0) - 8.0) > 7.2 ||
               std::fabs(std::fmod(y - seat.top, 16.0) - 8.0) > 7.2;
    });

    const PixelBox metal = Pixels(CART_UV_METAL, *image);
    FillGradient(image, metal, Lighter(kSteel, 0.25), Darker(kSteel, 0.2));

    const PixelBox tyre = Pixels(CART_UV_TYRE, *image);
    FillPlain(image, tyre, kRubber);
    // Three lighter pixels in every eight make the tread, and the five between stay rubber.
    Fill(image, tyre, 0xFF3C3C3Cu,
         [&](double x, double) { return std::fmod(x - tyre.left, 8.0) < 3.0; });

    // The wheel's ends: the tyre's ring, the rim and the hub with its nuts.
    const PixelBox hub = Pixels(CART_UV_HUB, *image);
    FillPlain(image, hub, kRubber);
    const double cx = hub.X(0.5);
    const double cy = hub.Y(0.5);
    const double r = hub.Width() / 2.0;
    // The rim covers 0.62 of the radius and the rubber beyond it is left as the tyre. The layers
    // that follow are smaller and rely on this one beneath them.
    Fill(image, hub, kSteel, [&](double x, double y) { return IN_DISC(x, y, cx, cy, r * 0.62); });
    Fill(image, hub, Darker(kSteel, 0.35), [&](double x, double y) {
        return IN_DISC(x, y, cx, cy, r * 0.62) && !IN_DISC(x, y, cx, cy, r * 0.54);
    });
    Fill(image, hub, Darker(kSteel, 0.5),
         [&](double x, double y) { return IN_DISC(x, y, cx, cy, r * 0.18); });
    for (int32_t i = 0; i < 5; ++i) {
        const double a = 2.0 * M_PI * i / 5.0;
        Fill(image, hub, Darker(kSteel, 0.55), [&](double x, double y) {
            // The nuts sit 72 degrees apart at 0.36 of the radius. With their own 0.07 they fill
            // 0.29 to 0.43, clear of both the hub at 0.18 and the rim's dark ring at 0.54.
            return IN_DISC(x, y, cx + r * 0.36 * std::cos(a), cy + r * 0.36 * std::sin(a),
                           r * 0.07);
        });
    }

    const PixelBox crate = Pixels(CART_UV_CRATE, *image);
    FillPlain(image, crate, 0xFFB08A52u);
    // Starts at 1 so that only the inner joints are drawn, at 0.25, 0.5 and 0.75, each 0.04 of the
    // height.
    for (int32_t plank = 1; plank < 4; ++plank) {
        FillPlain(image, Band(crate, plank / 4.0 - 0.02, plank / 4.0 + 0.02), 0xFF7A5A30u);
    }
    // Drawn after the joints, since the middle one passes through the point where the label is
    // placed.
    if (!DRAW_LABEL(context, image, "FILM", 14, crate.X(0.5), crate.Y(0.5), 0xFF2A1A08u)) {
        return false;
    }

    const PixelBox deck = Pixels(CART_UV_DECK, *image);
    FillPlain(image, deck, 0xFF3A3C40u);
    // Grooves two pixels wide, repeated every six.
    Fill(image, deck, 0xFF2A2C30u,
         [&](double x, double) { return std::fmod(x - deck.left, 6.0) < 2.0; });

    // The bonnet's front: paint, a dark grille, two lamps.
    const PixelBox front = Pixels(CART_UV_GRILLE, *image);
    FillGradient(image, front, kCartPaint, Darker(kCartPaint, 0.12));
    Fill(image, front, 0xFF2A2A2Eu, [&](double x, double y) {
        return IN_ROUNDED_RECT(x, y, front.X(0.32), front.Y(0.3), front.X(0.68), front.Y(0.8), 4.0);
    });
    for (double share : {0.14, 0.86}) {
        // The housing is 11 pixels in radius and the lamp over it 8.5, which leaves a ring of 2.5.
        Fill(image, front, Darker(kSteel, 0.3), [&](double x, double y) {
            return IN_DISC(x, y, front.X(share), front.Y(0.45), 11.0);
        });
        Fill(image, front, 0xFFFFF6C8u,
             [&](double x, double y) { return IN_DISC(x, y, front.X(share), front.Y(0.45), 8.5); });
    }
    FillPlain(image, Band(front, 0.9, 1.0), Darker(kCartPaint, 0.45));
    return true;
}

}  // namespace

bool DRAW_FIGURE_SKIN(const MediaContext&, int32_t skin, MediaImage* out) {
    const FigureSkin* s = TABLE_MEMBER(kSkins, skin, "figure skin");
    // A number outside the table ends here, before the picture has been touched.
    if (s == nullptr) {
        return false;
    }
    // What no face maps to stays the shirt's colour, so filtering at a
    // part's edge never brings in a stray one.
    CLEAR_PICTURE(out, s->shirt);
    DrawTorso(out, *s);
    DrawArms(out, *s);
    DrawHipsAndLegs(out, *s);
    DrawFeet(out, *s);
    DrawHead(out, *s);
    // The boss and the women have no cap, so that area keeps the shirt's colour on their skins.
    if (s->kind == FIGURE_MAN) {
        DrawCap(out, *s);
    }
    return true;
}

bool DRAW_CART_SKIN(const MediaContext& context, int32_t, MediaImage* out) {
    // Has to come before the parts, as it covers the whole picture. The variant is ignored because
    // there is one cart.
    CLEAR_PICTURE(out, kCartPaint);
    return DrawCartParts(context, out);
}
