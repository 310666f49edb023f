/*
 * Builds textured mesh parts and paints their texture through one shared mapping, so a detail
 * painted at a world position shows up at that position on the mesh. Mesh functions turn world
 * corners into texture coordinates with a PrePlane; painting functions take a PreCanvas, the same
 * plane tied to a picture, and work out which pixels a world shape may touch. Most shapes go
 * through FillWorld, which turns pixel positions back into world units and asks a point test.
 * Windows, doors and lamps are layered from the simpler shapes. Painting changes the picture at
 * once, so call order is layer order, and PRE_FILL has to come first because it overwrites its
 * whole rectangle.
 */
#include "lot_pre_production_kit.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "lot/walk_graph.h"

namespace {

// Picks the two world coordinates that the plane's axes name and drops the third, so points
// differing only in depth share a texel. An unknown axes value is read as XY.
void PlaneCoordinates(const PrePlane& plane, LotVec p, float* u, float* v) {
    switch (plane.axes) {
    case PRE_AXES_ZY:
        *u = plane.U(p.z);
        *v = plane.V(p.y);
        return;
    case PRE_AXES_XZ:
        *u = plane.U(p.x);
        *v = plane.V(p.z);
        return;
    case PRE_AXES_XY:
    default:
        *u = plane.U(p.x);
        *v = plane.V(p.y);
        return;
    }
}

// The part of the canvas's own rectangle in pixels.
void CanvasBox(const PreCanvas& canvas, int32_t* left, int32_t* top, int32_t* right,
               int32_t* bottom) {
    // The min and max let a map run backwards (u0 above u1) and still give an ordered box. Edges
    // round to the nearest pixel, so two planes sharing a texture edge meet without a gap or an
    // overlap: u from 0.25 to 0.5 on a picture 512 wide gives columns 128 up to, but not
    // including, 256.
    const UvRect& uv = canvas.plane.uv;
    *left = std::max(
        0, static_cast<int32_t>(std::lround(std::min(uv.u0, uv.u1) * canvas.image->width)));
    *right =
        std::min(canvas.image->width,
                 static_cast<int32_t>(std::lround(std::max(uv.u0, uv.u1) * canvas.image->width)));
    *top = std::max(
        0, static_cast<int32_t>(std::lround(std::min(uv.v0, uv.v1) * canvas.image->height)));
    *bottom =
        std::min(canvas.image->height,
                 static_cast<int32_t>(std::lround(std::max(uv.v0, uv.v1) * canvas.image->height)));
}

// The canvas's pixel box of a world rectangle, widened to whole pixels and
// kept inside the canvas's own rectangle, so that one plane's drawing never
// spills into the part of the picture another plane maps.
void PixelBox(const PreCanvas& canvas, double x0, double y0, double x1, double y1, int32_t* left,
              int32_t* top, int32_t* right, int32_t* bottom) {
    int32_t cl, ct, cr, cb;
    // Clipping comes after the one pixel of widening. A shape wholly outside the canvas can leave
    // right at or below left, and loops over the box then do nothing.
    CanvasBox(canvas, &cl, &ct, &cr, &cb);
    *left = std::max(cl, static_cast<int32_t>(std::floor(std::min(x0, x1))) - 1);
    *right = std::min(cr, static_cast<int32_t>(std::ceil(std::max(x0, x1))) + 1);
    *top = std::max(ct, static_cast<int32_t>(std::floor(std::min(y0, y1))) - 1);
    *bottom = std::min(cb, static_cast<int32_t>(std::ceil(std::max(y0, y1))) + 1);
}

// The world coordinates of a pixel position across and up, for turning
// pixel tests back into world tests.
double WorldX(const PreCanvas& canvas, double x) {
    // The inverse of PreCanvas::X, so u0 and u1 must differ. With h from -100 to 100 on u from 0
    // to 0.5 and a width of 512, x = 64 is u 0.125, a quarter of the way across, which gives -50.
    const PrePlane& p = canvas.plane;
    return p.h0 + (x / canvas.image->width - p.uv.u0) / (p.uv.u1 - p.uv.u0) * (p.h1 - p.h0);
}
double WorldY(const PreCanvas& canvas, double y) {
    // Measured from v1, because pixel rows grow downwards while b grows upwards. With b from 0 to
    // 80 on v from 0 to 0.5 and a height of 512, y = 64 is v 0.125, three quarters of the way up,
    // which gives 60.
    const PrePlane& p = canvas.plane;
    return p.b0 + (p.uv.v1 - y / canvas.image->height) / (p.uv.v1 - p.uv.v0) * (p.b1 - p.b0);
}

// A world-space point test sampled over the pixels of a world box.
template <typename Inside>
void FillWorld(const PreCanvas& canvas, double h0, double b0, double h1, double b1, uint32_t colour,
               Inside inside) {
    int32_t left, top, right, bottom;
    // The box merely limits the work; inside decides the shape. As the test runs in world units,
    // radii and widths stay true to the world even where the map stretches one direction more than
    // the other.
    PixelBox(canvas, canvas.X(static_cast<float>(h0)), canvas.Y(static_cast<float>(b0)),
             canvas.X(static_cast<float>(h1)), canvas.Y(static_cast<float>(b1)), &left, &top,
             &right, &bottom);
    FILL_SHAPE(canvas.image, left, top, right, bottom, colour,
               [&](double x, double y) { return inside(WorldX(canvas, x), WorldY(canvas, y)); });
}

// Text coverage in the face at em pixels, drawn 1:1 on a clear scratch
// picture: its alpha is the ink.
bool ScratchText(const MediaContext& context, const char* text, int32_t em, MediaImage* scratch) {
    // A negative width is the sign that the text cannot be measured, and it is passed on as
    // failure.
    const double width = LABEL_WIDTH(context, text, em);
    if (width < 0.0) {
        return false;
    }
    // Leaves one em of margin at either side for ink that strays past the measured width. Text 100
    // wide at em 20 gets a picture of 140 by 40 with its centre at (70, 20).
    scratch->width = static_cast<int32_t>(std::ceil(width)) + 2 * em;
    scratch->height = 2 * em;
    CLEAR_PICTURE(scratch, 0x00000000u);
    return DRAW_LABEL(context, scratch, text, em, scratch->width / 2.0, scratch->height / 2.0,
                      0xFFFFFFFFu);
}

// The rows and columns that hold ink.
void InkBox(const MediaImage& scratch, int32_t* left, int32_t* top, int32_t* right,
            int32_t* bottom) {
    *left = scratch.width;
    *top = scratch.height;
    *right = 0;
    *bottom = 0;
    // A picture without ink keeps the starting values, so right is 0 and left is the full width.
    // Callers detect that by comparing opposite edges.
    for (int32_t y = 0; y < scratch.height; ++y) {
        for (int32_t x = 0; x < scratch.width; ++x) {
            // The top byte is alpha, and the faintest trace counts as ink, so soft edges lie
            // inside the box.
            if ((scratch.pixels[static_cast<size_t>(y) * scratch.width + x] >> 24) > 0) {
                *left = std::min(*left, x);
                *right = std::max(*right, x + 1);
                *top = std::min(*top, y);
                *bottom = std::max(*bottom, y + 1);
            }
        }
    }
}

// The cap height in pixels that the face gives at em pixels.
int32_t CapPixels(const MediaContext& context, int32_t em) {
    // Measures a drawn "H". The result is 0 when the text cannot be drawn or leaves no ink, which
    // PRE_TEXT takes as failure.
    MediaImage scratch;
    if (!ScratchText(context, "H", em, &scratch)) {
        return 0;
    }
    int32_t left, top, right, bottom;
    InkBox(scratch, &left, &top, &right, &bottom);
    return bottom > top ? bottom - top : 0;
}

}  // namespace

void PRE_POLYGON(LotMesh* mesh, const LotVec* points, int32_t count, const PrePlane& plane,
                 LotVec outward) {
    // Splits the outline into a fan around points[0]: four corners give (0, 1, 2) and (0, 2, 3).
    // The fan covers the outline correctly because it is convex. Fewer than three points add
    // nothing.
    for (int32_t i = 1; i + 1 < count; ++i) {
        LotVec a = points[0], b = points[i], c = points[i + 1];
        // A triangle whose normal points against outward has two corners swapped, so callers may
        // list corners in either direction. This must happen before the texture coordinates are
        // read, or they would belong to the wrong corners.
        if (LOT_DOT(LOT_CROSS(LOT_SUB(b, a), LOT_SUB(c, a)), outward) < 0.0f) {
            std::swap(b, c);
        }
        float ua, va, ub, vb, uc, vc;
        PlaneCoordinates(plane, a, &ua, &va);
        PlaneCoordinates(plane, b, &ub, &vb);
        PlaneCoordinates(plane, c, &uc, &vc);
        ADD_TRIANGLE(mesh, a, b, c, ua, va, ub, vb, uc, vc);
    }
}

void PRE_FRONT_BOX(LotMesh* mesh, LotVec lo, LotVec hi, const PrePlane& front, UvRect rest,
                   uint32_t skip) {
    BoxUv uv = BOX_UV_ALL(rest);
    uv.front = front.Rect(lo.x, lo.y, hi.x, hi.y);
    ADD_BOX(mesh, lo, hi, uv, skip);
}

void PRE_MAPPED_BOX(LotMesh* mesh, LotVec lo, LotVec hi, const PrePlane& front, const PrePlane& top,
                    const PrePlane& side, uint32_t skip) {
    BoxUv uv;
    // The back reuses the front's map with its x ends exchanged, and the left side does the same
    // in z, so u runs the other way there. With x from 0 to 10 on u from 0 to 1, a box from x = 2
    // to 6 gets u 0.2 to 0.6 in front and 0.6 to 0.2 behind.
    uv.front = front.Rect(lo.x, lo.y, hi.x, hi.y);
    uv.back = front.Rect(hi.x, lo.y, lo.x, hi.y);
    uv.left = side.Rect(hi.z, lo.y, lo.z, hi.y);
    uv.right = side.Rect(lo.z, lo.y, hi.z, hi.y);
    uv.top = top.Rect(lo.x, lo.z, hi.x, hi.z);
    ADD_BOX(mesh, lo, hi, uv, skip);
}

bool PRE_MESH_FILE(const LotMesh& mesh, const char* model, std::vector<uint8_t>* out) {
    if (!LOT_MESH_BYTES(mesh, model, out)) {
        std::fprintf(stderr, "mediagen: %s (%zu triangles) was not written\n", model,
                     mesh.indices.size() / 3);
        return false;
    }
    return true;
}

double PRE_GRAIN(int32_t x, int32_t y, uint32_t seed) {
    // Keeps the low 16 bits of the hash and divides by their largest value, so both 0 and 1 can
    // occur.
    return (LOT_HASH(x, y, seed) & 0xFFFFu) / 65535.0;
}

void PRE_FILL(const PreCanvas& canvas, uint32_t colour, double amount, uint32_t seed) {
    int32_t left, top, right, bottom;
    CanvasBox(canvas, &left, &top, &right, &bottom);
    for (int32_t y = top; y < bottom; ++y) {
        for (int32_t x = left; x < right; ++x) {
            // Moves the grain to the range -amount to amount. With amount 0.1, a grain of 0.75
            // gives 0.05 and so a shade factor of 1.05. The pixel is overwritten with full alpha,
            // whatever it held before.
            const double g = (PRE_GRAIN(x, y, seed) - 0.5) * 2.0 * amount;
            PIXEL_AT(canvas.image, x, y) = PRE_SHADE(colour, 1.0 + g) | 0xFF000000u;
        }
    }
}

void PRE_RECT(const PreCanvas& canvas, float left, float bottom, float right, float top,
              uint32_t colour) {
    // The right and top edges are left out, so a sample on the border of two adjoining rectangles
    // belongs to one of them. Edges given in reverse order draw nothing.
    FillWorld(canvas, left, bottom, right, top, colour,
              [&](double h, double b) { return h >= left && h < right && b >= bottom && b < top; });
}

void PRE_ROUNDED(const PreCanvas& canvas, float left, float bottom, float right, float top,
                 float radius, uint32_t colour) {
    FillWorld(canvas, left, bottom, right, top, colour, [&](double h, double b) {
        return IN_ROUNDED_RECT(h, b, left, bottom, right, top, radius);
    });
}

void PRE_DISC(const PreCanvas& canvas, float h, float b, float radius, uint32_t colour) {
    FillWorld(canvas, h - radius, b - radius, h + radius, b + radius, colour,
              [&](double x, double y) { return IN_DISC(x, y, h, b, radius); });
}

void PRE_STROKE(const PreCanvas& canvas, float ha, float ba, float hb, float bb, float halfWidth,
                uint32_t colour) {
    // The box is grown by halfWidth on all sides so the stroke's thickness is not cut off, and the
    // min and max allow the ends in either order.
    FillWorld(canvas, std::min(ha, hb) - halfWidth, std::min(ba, bb) - halfWidth,
              std::max(ha, hb) + halfWidth, std::max(ba, bb) + halfWidth, colour,
              [&](double x, double y) { return IN_STROKE(x, y, ha, ba, hb, bb, halfWidth); });
}

void PRE_SHAPE(const PreCanvas& canvas, const float* corners, int32_t count, uint32_t colour) {
    // Needs at least one corner, as the first pair seeds the bounds below, and corners must hold 2
    // * count floats.
    std::vector<double> points(corners, corners + 2 * count);
    double h0 = points[0], h1 = points[0], b0 = points[1], b1 = points[1];
    for (int32_t i = 0; i < count; ++i) {
        h0 = std::min(h0, points[2 * i]);
        h1 = std::max(h1, points[2 * i]);
        b0 = std::min(b0, points[2 * i + 1]);
        b1 = std::max(b1, points[2 * i + 1]);
    }
    FillWorld(canvas, h0, b0, h1, b1, colour,
              [&](double x, double y) { return IN_POLYGON(x, y, points.data(), count); });
}

void PRE_STAR(const PreCanvas& canvas, float h, float b, float radius, uint32_t colour) {
    float corners[20];
    for (int32_t i = 0; i < 10; ++i) {
        // Starts straight up and steps by 36 degrees, alternating outer points with inner ones at
        // 0.4 of the radius. Corner 0 is (h, b + radius); corner 1 lies at 126 degrees on the
        // inner circle.
        const double angle = M_PI / 2.0 + i * M_PI / 5.0;
        const double r = (i % 2 == 0) ? radius : radius * 0.4;
        corners[2 * i] = static_cast<float>(h + r * std::cos(angle));
        corners[2 * i + 1] = static_cast<float>(b + r * std::sin(angle));
    }
    PRE_SHAPE(canvas, corners, 10, colour);
}

void PRE_LINES_ACROSS(const PreCanvas& canvas, float step, float width, uint32_t colour) {
    const PrePlane& p = canvas.plane;
    // Starts one step above the bottom and stops short of the top, so neither edge gets a line: a
    // height of 10 with step 4 has lines centred at 4 and 8. The step must be above 0 for the loop
    // to end.
    for (float b = p.b0 + step; b < p.b1; b += step) {
        PRE_RECT(canvas, p.h0, b - width / 2.0f, p.h1, b + width / 2.0f, colour);
    }
}

void PRE_LINES_UP(const PreCanvas& canvas, float step, float width, uint32_t colour) {
    const PrePlane& p = canvas.plane;
    // As for the lines across, the step must be above 0, and the plane's two side edges get no
    // line.
    for (float h = p.h0 + step; h < p.h1; h += step) {
        PRE_RECT(canvas, h - width / 2.0f, p.b0, h + width / 2.0f, p.b1, colour);
    }
}

// Paints the whole rectangle in the frame colour, then the glass, the bars and the sill over it.
// The sill reaches past the given rectangle, by 0.6 of the rim at the sides and 0.8 below, so a
// rim of 4 needs 2.4 and 3.2 units of free wall there.
void PRE_WINDOW(const PreCanvas& canvas, float left, float bottom, float right, float top,
                int32_t across, int32_t up, bool lit, uint32_t frame) {
    // A tenth of the shorter side, but at least 1.5 units: a window 40 by 60 has a rim of 4 and
    // glass of 32 by 52.
    const float rim = std::max(1.5f, std::min(right - left, top - bottom) * 0.1f);
    PRE_RECT(canvas, left, bottom, right, top, frame);
    const float l = left + rim, r = right - rim, bt = bottom + rim, tp = top - rim;
    // Glass: a warm gradient from inside when lit, else a cool dark pane with
    // a pale diagonal of sky.
    int32_t x0, y0, x1, y1;
    PixelBox(canvas, canvas.X(l), canvas.Y(tp), canvas.X(r), canvas.Y(bt), &x0, &y0, &x1, &y1);
    for (int32_t y = y0; y < y1; ++y) {
        for (int32_t x = x0; x < x1; ++x) {
            const double h = WorldX(canvas, x + 0.5), b = WorldY(canvas, y + 0.5);
            // The pixel box is wider than the glass, so pixels whose centre falls on the frame are
            // skipped. This also keeps the divisions below from meeting a zero width or height
            // when the rim leaves no room for glass.
            if (h < l || h >= r || b < bt || b >= tp) {
                continue;
            }
            // t runs from 0 at the top of the glass to 1 at the bottom, s from 0 at the left to 1
            // at the right.
            const double t = (tp - b) / (tp - bt);
            const double s = (h - l) / (r - l);
            uint32_t glass;
            if (lit) {
                glass = MIX_COLOUR(0xFFFFF3B0u, 0xFFF2A93Cu, t * 0.8 + 0.1 * std::fabs(s - 0.5));
            } else {
                glass = MIX_COLOUR(0xFF43586Eu, 0xFF1C2633u, t);
                // Distance from a slanting streak centred at s = 0.75 at the top and s = 0.15 at
                // the bottom. Its tint is 0.45 along the middle and fades to nothing 0.12 away.
                const double d = std::fabs((s - 0.15) - (1.0 - t) * 0.6);
                if (d < 0.12) {
                    glass = MIX_COLOUR(glass, 0xFF9FB4C6u, 0.45 * (1.0 - d / 0.12));
                }
            }
            PIXEL_AT(canvas.image, x, y) = glass;
        }
    }
    const float bar = std::max(0.8f, rim * 0.5f);
    // Starts at 1 because n panes need n - 1 bars: across = 3 puts them at one and two thirds of
    // the glass, and across = 1 draws none.
    for (int32_t i = 1; i < across; ++i) {
        const float h = l + (r - l) * i / across;
        PRE_RECT(canvas, h - bar / 2.0f, bt, h + bar / 2.0f, tp, frame);
    }
    for (int32_t i = 1; i < up; ++i) {
        const float b = bt + (tp - bt) * i / up;
        PRE_RECT(canvas, l, b - bar / 2.0f, r, b + bar / 2.0f, frame);
    }
    // The sill.
    PRE_RECT(canvas, left - rim * 0.6f, bottom - rim * 0.8f, right + rim * 0.6f,
             bottom + rim * 0.3f, PRE_SHADE(frame, 0.8));
}

void PRE_DOOR(const PreCanvas& canvas, float left, float bottom, float right, float top,
              uint32_t colour, uint32_t frame) {
    const float rim = std::max(1.5f, (right - left) * 0.1f);
    // The frame lies outside the given rectangle at both sides and above, but not below, so the
    // door stands on the same line as its frame. A door 30 wide takes up 36 units.
    PRE_RECT(canvas, left - rim, bottom, right + rim, top + rim, frame);
    PRE_RECT(canvas, left, bottom, right, top, colour);
    const float w = right - left, hgt = top - bottom;
    const uint32_t panel = PRE_SHADE(colour, 0.82);
    // The upper panel covers 0.55 to 0.92 of the height and the lower one 0.08 to 0.45. The knob's
    // centre, at 0.48, falls in the strip between them and to the right of both.
    PRE_RECT(canvas, left + w * 0.18f, bottom + hgt * 0.55f, right - w * 0.18f, top - hgt * 0.08f,
             panel);
    PRE_RECT(canvas, left + w * 0.18f, bottom + hgt * 0.08f, right - w * 0.18f,
             bottom + hgt * 0.45f, panel);
    PRE_DISC(canvas, right - w * 0.14f, bottom + hgt * 0.48f, std::max(0.9f, w * 0.05f),
             0xFFE0C060u);
}

void PRE_LAMP(const PreCanvas& canvas, float h, float b, float radius, uint32_t colour, bool lit) {
    // The glow goes first so that the plate and the lamp cover its middle. It reaches 3.2 radii
    // from the centre along the axes, which is the room a lit lamp needs.
    if (lit) {
        PRE_GLOW(canvas, h - radius, b - radius, h + radius, b + radius, radius * 2.2f, colour,
                 0.75);
    }
    PRE_ROUNDED(canvas, h - radius * 1.35f, b - radius * 1.35f, h + radius * 1.35f,
                b + radius * 1.35f, radius * 0.4f, 0xFF303234u);
    PRE_DISC(canvas, h, b, radius,
             lit ? MIX_COLOUR(colour, 0xFFFFFFFFu, 0.15) : PRE_SHADE(colour, 0.3));
    PRE_DISC(canvas, h - radius * 0.35f, b + radius * 0.35f, radius * 0.3f,
             lit ? 0xFFFFFFFFu : PRE_SHADE(colour, 0.55));
}

void PRE_GLOW(const PreCanvas& canvas, float left, float bottom, float right, float top,
              float spread, uint32_t colour, double strength) {
    int32_t x0, y0, x1, y1;
    PixelBox(canvas, canvas.X(left - spread), canvas.Y(top + spread), canvas.X(right + spread),
             canvas.Y(bottom - spread), &x0, &y0, &x1, &y1);
    for (int32_t y = y0; y < y1; ++y) {
        for (int32_t x = x0; x < x1; ++x) {
            const double h = WorldX(canvas, x + 0.5), b = WorldY(canvas, y + 0.5);
            // The distance outside the rectangle along one axis, and 0 between its edges. Inside
            // the rectangle both are 0, so the glow has its full strength there, and past the
            // corners it spreads in a round shape.
            const double dx = std::max({left - h, 0.0, h - right});
            const double dy = std::max({bottom - b, 0.0, b - top});
            // Distance as a share of spread, which must be above 0. The fall-off is squared, so
            // halfway out a quarter of the strength remains: 0.75 drops to 0.1875.
            const double d = std::sqrt(dx * dx + dy * dy) / spread;
            if (d < 1.0) {
                BLEND_PIXEL(canvas.image, x, y, colour, strength * (1.0 - d) * (1.0 - d));
            }
        }
    }
}

bool PRE_TEXT(const MediaContext& context, const PreCanvas& canvas, const char* text,
              float capHeight, float h, float b, float maxWidth, uint32_t colour, float outline,
              uint32_t outlineColour) {
    // The face at the size whose capitals are capHeight tall up the map,
    // then laid across at the map's own scale, narrowed to fit.
    const double capPixels = capHeight * canvas.ScaleY();
    // A first guess that takes capitals as 0.73 of the em; the real capitals are then measured and
    // the size corrected in proportion. For 20 pixels the guess is 27; if its "H" measures 18, the
    // em becomes 30. Neither step goes below 6.
    int32_t em = std::max(6, static_cast<int32_t>(std::lround(capPixels / 0.73)));
    const int32_t measured = CapPixels(context, em);
    if (measured <= 0) {
        std::fprintf(stderr, "mediagen: the face cannot set \"%s\"\n", text);
        return false;
    }
    em = std::max(6, static_cast<int32_t>(std::lround(em * capPixels / measured)));
    MediaImage scratch;
    if (!ScratchText(context, text, em, &scratch)) {
        std::fprintf(stderr, "mediagen: the face cannot set \"%s\"\n", text);
        return false;
    }
    int32_t inkLeft, inkTop, inkRight, inkBottom;
    InkBox(scratch, &inkLeft, &inkTop, &inkRight, &inkBottom);
    // Text that leaves no ink, such as spaces, counts as done and not as a failure.
    if (inkRight <= inkLeft) {
        return true;
    }
    const double inkWidth = inkRight - inkLeft;
    // The em was chosen from the vertical scale, so the scratch columns still need the map's ratio
    // of across to up. With scales of 2 across and 4 up, 100 columns of ink become 50 pixels; a
    // maxWidth of 20 units allows 40, so the scale drops to 0.4. It must stay above 0, as columns
    // are divided by it below.
    double scale = canvas.ScaleX() / canvas.ScaleY();
    const double widest = maxWidth * canvas.ScaleX();
    if (inkWidth * scale > widest) {
        scale = widest / inkWidth;
    }
    const double centreX = canvas.X(h);
    const double left = centreX - inkWidth * scale / 2.0;
    // Across, the ink itself is centred on h. Up the map, the middle of the scratch picture is put
    // on b and rounded to a whole pixel, so rows are copied one to one without resampling.
    const int32_t rowOffset = static_cast<int32_t>(std::lround(canvas.Y(b) - scratch.height / 2.0));
    // A requested outline is at least one pixel wide, however small the scale. The vertical scale
    // sets its thickness in both directions.
    const int32_t rim =
        outline > 0.0f ? std::max(1, static_cast<int32_t>(std::lround(outline * canvas.ScaleY())))
                       : 0;
    // Rounds outwards to include partly covered columns, then adds the rim so the outline has room
    // around the ink.
    const int32_t tx0 = static_cast<int32_t>(std::floor(left)) - rim;
    const int32_t tx1 = static_cast<int32_t>(std::ceil(left + inkWidth * scale)) + rim;
    const int32_t ty0 = rowOffset + inkTop - rim;
    const int32_t ty1 = rowOffset + inkBottom + rim;
    const int32_t w = tx1 - tx0, hgt = ty1 - ty0;
    int32_t cl, ct, cr, cb;
    CanvasBox(canvas, &cl, &ct, &cr, &cb);
    const auto blend = [&](int32_t x, int32_t y, uint32_t colour, double coverage) {
        // The target box is not clipped beforehand, so this test is what keeps long or off-centre
        // text out of neighbouring parts of the picture.
        if (x >= cl && x < cr && y >= ct && y < cb) {
            BLEND_PIXEL(canvas.image, x, y, colour, coverage);
        }
    };
    // The ink's coverage in the target's pixels: each target column averages
    // the scratch columns it spans.
    std::vector<double> cover(static_cast<size_t>(w) * hgt, 0.0);
    for (int32_t ty = 0; ty < hgt; ++ty) {
        const int32_t sy = ty0 + ty - rowOffset;
        if (sy < 0 || sy >= scratch.height) {
            continue;
        }
        for (int32_t tx = 0; tx < w; ++tx) {
            // a and e are this target column's edges in scratch columns. The next column starts
            // where this one ends, so no ink is dropped or counted twice. At scale 0.5 a column
            // spans two scratch columns, and alphas of 255 and 0 average to 0.5.
            const double a = (tx0 + tx - left) / scale + inkLeft;
            const double e = (tx0 + tx + 1 - left) / scale + inkLeft;
            double sum = 0.0;
            for (int32_t sx = static_cast<int32_t>(std::floor(a)); sx < e; ++sx) {
                if (sx < 0 || sx >= scratch.width) {
                    continue;
                }
                const double overlap = std::min<double>(sx + 1, e) - std::max<double>(sx, a);
                if (overlap > 0.0) {
                    sum += overlap *
                           (scratch.pixels[static_cast<size_t>(sy) * scratch.width + sx] >> 24) /
                           255.0;
                }
            }
            // Dividing by the span turns the sum into a mean; the min guards against rounding just
            // above 1.
            cover[static_cast<size_t>(ty) * w + tx] = std::min(1.0, sum / (e - a));
        }
    }
    // The outline is finished for the whole line before any letter is filled, so one letter's rim
    // cannot cover its neighbour.
    if (rim > 0) {
        for (int32_t ty = 0; ty < hgt; ++ty) {
            for (int32_t tx = 0; tx < w; ++tx) {
                double most = 0.0;
                for (int32_t dy = -rim; dy <= rim; ++dy) {
                    for (int32_t dx = -rim; dx <= rim; ++dx) {
                        const int32_t x = tx + dx, y = ty + dy;
                        // Adding rim to the squared radius rounds out the small discs. For a rim
                        // of 1 the limit is 2, which takes in the diagonal neighbours; for 2 it is
                        // 6, so (2, 1) counts and (2, 2) does not.
                        if (x < 0 || y < 0 || x >= w || y >= hgt ||
                            dx * dx + dy * dy > rim * rim + rim) {
                            continue;
                        }
                        // Takes the strongest coverage in reach and not a sum, so soft letter
                        // edges give a soft rim and the value stays within 1.
                        most = std::max(most, cover[static_cast<size_t>(y) * w + x]);
                    }
                }
                blend(tx0 + tx, ty0 + ty, outlineColour, most);
            }
        }
    }
    for (int32_t ty = 0; ty < hgt; ++ty) {
        for (int32_t tx = 0; tx < w; ++tx) {
            blend(tx0 + tx, ty0 + ty, colour, cover[static_cast<size_t>(ty) * w + tx]);
        }
    }
    return true;
}

void PRE_SWATCH_CELL(const MediaImage& image, int32_t i, int32_t* left, int32_t* top,
                     int32_t* right, int32_t* bottom) {
    *left = image.width * i / UV_SWATCH_COUNT;
    *right = image.width * (i + 1) / UV_SWATCH_COUNT;
    *top = image.height * 3 / 4;
    *bottom = image.height;
}

void PRE_SWATCH(MediaImage* image, int32_t i, uint32_t top, uint32_t bottom, uint32_t seed) {
    int32_t x0, y0, x1, y1;
    PRE_SWATCH_CELL(*image, i, &x0, &y0, &x1, &y1);
    for (int32_t y = y0; y < y1; ++y) {
        // Dividing by one less than the row count makes the first row exactly top and the last
        // exactly bottom, so the cell must be at least two rows high. A picture 256 high has 64
        // rows here, and the divisor is 63.
        const uint32_t colour =
            MIX_COLOUR(top, bottom, static_cast<double>(y - y0) / (y1 - y0 - 1));
        for (int32_t x = x0; x < x1; ++x) {
            // The grain shifts the shade by at most 0.04 either way, and adding i to the seed
            // varies it from swatch to swatch.
            PIXEL_AT(image, x, y) =
                PRE_SHADE(colour, 1.0 + (PRE_GRAIN(x, y, seed + i) - 0.5) * 0.08) | 0xFF000000u;
        }
    }
}

uint32_t PRE_SHADE(uint32_t colour, double factor) {
    // Both branches keep the colour's own alpha: the black here carries the same alpha, and the
    // mix with white puts the original back. A factor of 0.8 keeps 0.8 of the colour, 1.2 mixes in
    // 0.2 of white and 2 is fully white.
    if (factor <= 1.0) {
        return MIX_COLOUR(colour & 0xFF000000u, colour, factor);
    }
    return (MIX_COLOUR(colour, 0xFFFFFFFFu, factor - 1.0) & 0x00FFFFFFu) | (colour & 0xFF000000u);
}

void PRE_GABLE_ROOF(LotMesh* mesh, float x0, float x1, float z0, float z1, float base, float rise,
                    bool ridgeAlongX, UvRect slope, const PrePlane& gable0,
                    const PrePlane& gable1) {
    const float top = base + rise;
    // The ridge lies midway between the eaves: z from -10 to 10 with base 30 and rise 8 puts it at
    // z = 0, height 38. The gable planes must read z and y in this branch, and x and y in the
    // other.
    if (ridgeAlongX) {
        const float zm = (z0 + z1) / 2.0f;
        ADD_QUAD(mesh, {x0, base, z0}, {x0, top, zm}, {x1, top, zm}, {x1, base, z0}, slope);
        // The corners run from the x1 end here, so this slope faces the opposite way from the
        // first. The slopes depend on their corner order, while PRE_POLYGON turns the gables by
        // the outward direction given.
        ADD_QUAD(mesh, {x1, base, z1}, {x1, top, zm}, {x0, top, zm}, {x0, base, z1}, slope);
        const LotVec left[3] = {{x0, base, z0}, {x0, top, zm}, {x0, base, z1}};
        const LotVec right[3] = {{x1, base, z0}, {x1, top, zm}, {x1, base, z1}};
        PRE_POLYGON(mesh, left, 3, gable0, {-1.0f, 0.0f, 0.0f});
        PRE_POLYGON(mesh, right, 3, gable1, {1.0f, 0.0f, 0.0f});
        return;
    }
    const float xm = (x0 + x1) / 2.0f;
    ADD_QUAD(mesh, {x0, base, z1}, {xm, top, z1}, {xm, top, z0}, {x0, base, z0}, slope);
    ADD_QUAD(mesh, {x1, base, z0}, {xm, top, z0}, {xm, top, z1}, {x1, base, z1}, slope);
    const LotVec front[3] = {{x0, base, z0}, {xm, top, z0}, {x1, base, z0}};
    const LotVec back[3] = {{x0, base, z1}, {xm, top, z1}, {x1, base, z1}};
    PRE_POLYGON(mesh, front, 3, gable0, {0.0f, 0.0f, -1.0f});
    PRE_POLYGON(mesh, back, 3, gable1, {0.0f, 0.0f, 1.0f});
}

bool PRE_BUILDING_PLAN(const char* model, int32_t building, PreBuildingPlan* plan) {
    // An unknown model leaves plan untouched, so callers must check the result before using it.
    const LotBuilding* lot = FIND_LOT_BUILDING(model);
    if (lot == nullptr) {
        return false;
    }
    plan->halfWidth = lot->Width() / 2.0f;
    plan->halfDepth = lot->Depth() / 2.0f;
    plan->height = lot->height;
    plan->doorX = PRE_DOOR_OFFSET(building, *lot);
    return true;
}

float PRE_DOOR_OFFSET(int32_t building, const LotBuilding& lot) {
    // A number outside the walk graph's buildings gives 0, the middle of the front. The check also
    // guards the table lookup below, which is indexed by the building number itself.
    if (building < 1 || building > WALK_BUILDING_COUNT) {
        return 0.0f;
    }
    const WalkNode& door = g_walkGraphLayout[g_walkBuildings[building].doorNode];
    // Turns the door's cell into a lot position, then measures it from the footprint's centre, the
    // building's own origin. With cells of 16, a door in cell 12 and a centre at 200, the result
    // is -8.
    return door.cellX * WALK_CELL_SIZE - lot.CentreX();
}

void PRE_FLIP_PART(LotMesh* mesh, size_t first) {
    // The kit gives every triangle three vertices of its own, in order.
    for (size_t i = first; i + 2 < mesh->vertices.size(); i += 3) {
        // Whole vertices are swapped, so texture coordinates move with their corners and the index
        // list needs no change. first must be the start of a triangle, and everything from there
        // to the end of the mesh is turned, so call this before adding parts that should keep
        // their facing.
        std::swap(mesh->vertices[i + 1], mesh->vertices[i + 2]);
        for (size_t k = i; k < i + 3; ++k) {
            mesh->vertices[k].nx = -mesh->vertices[k].nx;
            mesh->vertices[k].ny = -mesh->vertices[k].ny;
            mesh->vertices[k].nz = -mesh->vertices[k].nz;
        }
    }
}
