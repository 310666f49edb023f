// The post-production units: the CGI Unit, a glass cube with a grid of
// screens and a wireframe globe on its roof; Special FX with a starburst on
// its roof; and the Post-production office, which carries the board's panel
// on two posts behind it. The state textures come dark (variant 0) and at
// work (variant 1).
#include <cmath>

#include "lot_post_release.h"

namespace {

// Side length, in pixels, of the three textures laid out below. The mesh functions turn pixel
// rectangles into UVs with it, while the drawing functions pass a literal 256 to
// POST_START_TEXTURE, so a change of size has to be made in both places.
constexpr float kTexture = 256.0f;
constexpr float kPi = static_cast<float>(M_PI);

constexpr UvRect Pixels(float left, float top, float right, float bottom) {
    return UV_PIXELS(left, top, right, bottom, kTexture, kTexture);
}

// ---- CGI Unit ---------------------------------------------------------------------------------

constexpr char kCgiModel[] = "xdata\\z5cgi.x";
constexpr float kCgiBase = 6.0f;
constexpr float kCgiTop = 110.0f;
// Height of the globe's centre. With a radius of 26 the globe spans 122 to 174, which leaves 12
// units of stand visible above the roof at 110.
constexpr float kCgiGlobeY = 148.0f;
constexpr float kCgiGlobeRadius = 26.0f;
// An area holds its left and top pixel, its pixels per wall unit, then its width and height in
// wall units. Here 208 x 104 units at 1.2 take about 250 x 125 pixels, just clear of the side
// area, which starts at row 128. Enlarging a scale or a wall means checking that neighbouring
// areas still don't overlap.
constexpr PostArea kCgiFront = {0.0f, 0.0f, 1.2f, 208.0f, 104.0f};
constexpr PostArea kCgiSide = {0.0f, 128.0f, 0.55f, 232.0f, 104.0f};
constexpr PostArea kCgiRoof = {128.0f, 128.0f, 0.5f, 208.0f, 232.0f};
constexpr UvRect kCgiGlobe = Pixels(0, 188, 64, 252);
// The plinth and stand rectangles lie inside the larger patches that DRAW_CGI_TEXTURE paints for
// them: columns 68 to 124 out of 64 to 128. The margin keeps texture filtering from picking up the
// colours next door, so patch and rectangle must move together.
constexpr UvRect kCgiPlinth = Pixels(68, 190, 124, 218);
constexpr UvRect kCgiStand = Pixels(68, 222, 124, 250);
constexpr uint32_t kCgiFrame = 0xFF2E2266u;

// The glass of an area: blue-violet panes with the sky's reflection,
// glazing bars every step units.
void PaintGlass(MediaImage* image, const PostArea& area, float step, bool lit, uint32_t seed) {
    POST_GRADIENT(image, area.left, area.top, area.Right(), area.Bottom(),
                  lit ? 0xFF8A98E8u : 0xFF7080C8u, lit ? 0xFF5058B0u : 0xFF343A80u);
    POST_SHAPE(image, area.left, area.top, area.Right(), area.Bottom(), 0xFFD8E4FFu, 0.35,
               [&](double x, double y) {
                   // Slanted reflections repeat every 90 pixels, as a band 14 wide and a thinner
                   // one 5 wide. The 1000 keeps the dividend positive, because fmod takes its sign
                   // from it, and also sets the phase: at the area's top left corner 1000 mod 90
                   // gives 10, inside the wide band.
                   const double d =
                       std::fmod((x - area.left) * 0.8 + (y - area.top) + 1000.0, 90.0);
                   return d < 14.0 || (d > 22.0 && d < 27.0);
               });
    POST_GRAIN(image, static_cast<int32_t>(area.left), static_cast<int32_t>(area.top),
               static_cast<int32_t>(std::ceil(area.Right())),
               static_cast<int32_t>(std::ceil(area.Bottom())), 0.03, seed);
    // Bars are 1.6 wall units thick but at least one pixel, so they survive on the small areas:
    // the front gets 1.92 pixels, while the roof's 0.8 is raised to 1.
    const double bar = std::max(1.0, 1.6 * area.scale);
    // The 0.01 lets the closing bar through when the summed steps land a hair past the width. On
    // the front, 26 divides 208 into eight panes and the ninth bar falls on the right edge. The
    // step must be above zero or the loop doesn't end.
    for (float x = 0.0f; x <= area.width + 0.01f; x += step) {
        POST_RECT(image, area.PixelX(x) - bar / 2.0, area.top, area.PixelX(x) + bar / 2.0,
                  area.Bottom(), kCgiFrame);
    }
    for (float y = 0.0f; y <= area.height + 0.01f; y += step) {
        POST_RECT(image, area.left, area.PixelY(y) - bar / 2.0, area.Right(),
                  area.PixelY(y) + bar / 2.0, kCgiFrame);
    }
}

// One screen of the grid at wall x0..x1, y0..y1: at work each shows a
// different picture being made, dark they stand grey.
void PaintScreen(MediaImage* image, const PostArea& area, float x0, float y0, float x1, float y1,
                 int32_t kind, bool lit) {
    // Wall heights grow upwards and pixel rows downwards, so the upper edge y1 gives the top row t
    // and y0 gives the bottom row b.
    const double l = area.PixelX(x0), r = area.PixelX(x1), t = area.PixelY(y1), b = area.PixelY(y0);
    POST_RECT(image, l, t, r, b, 0xFF18181Cu);
    // The picture is inset 1.5 pixels. The glowing frame at the end is 1 pixel thick, so a thin
    // dark line stays between it and the picture.
    const double bl = l + 1.5, br = r - 1.5, bt = t + 1.5, bb = b - 1.5;
    if (!lit) {
        POST_GRADIENT(image, bl, bt, br, bb, 0xFF3A4048u, 0xFF22262Cu);
        // A slanted sheen: on the bottom row it covers 15 to 30 percent of the width, and it
        // shifts half a pixel to the right for each row upwards. The early return that follows
        // also leaves out the glowing frame.
        POST_SHAPE(image, bl, bt, br, bb, 0xFF8A96A6u, 0.3, [&](double x, double y) {
            return x - bl < (bb - y) * 0.5 + (br - bl) * 0.3 &&
                   x - bl > (bb - y) * 0.5 + (br - bl) * 0.15;
        });
        return;
    }
    const double w = br - bl, h = bb - bt;
    // Clips strokes and polygons to the picture. The floor lines below need it, since the outer
    // ones run far past the sides of the screen.
    const auto inside = [&](double x, double y) { return IN_RECT(x, y, bl, bt, br, bb); };
    // The kind wraps after five pictures, so callers can simply keep counting: kind 5 shows the
    // wireframe floor again.
    switch (kind % 5) {
    case 0:  // a wireframe floor running to the horizon
        POST_GRADIENT(image, bl, bt, br, bb, 0xFF081838u, 0xFF10306Au);
        for (int32_t k = -4; k <= 4; ++k) {
            // Both ends of a line fan out from the middle. At the horizon the lines are w/40
            // apart; at the bottom the offset is k times (1/8 + 1/5) of w, or 0.325w, thirteen
            // times as far, which gives the perspective. The line for k = 4 would end 1.3w from
            // the middle, well outside the screen.
            const double fx = bl + w / 2 + k * w / 8;
            POST_SHAPE(image, bl, bt, br, bb, 0xFF40F0FFu, 1.0, [&](double x, double y) {
                return inside(x, y) && y > bt + h * 0.4 &&
                       IN_STROKE(x, y, bl + w / 2 + k * w / 40, bt + h * 0.4, fx + k * w / 5, bb,
                                 0.5);
            });
        }
        for (int32_t k = 0; k < 4; ++k) {
            // The squared k widens the gaps towards the viewer: the four cross lines fall at about
            // 0.48, 0.51, 0.61 and 0.77 of the height.
            const double y = bt + h * (0.45 + 0.55 * (k * k + 1) / 17.0);
            POST_RECT(image, bl, y - 0.4, br, y + 0.4, 0xFF40F0FFu);
        }
        break;
    case 1:  // a shaded ball over a checkered floor
        for (int32_t k = 0; k < 8; ++k) {
            for (int32_t j = 0; j < 3; ++j) {
                POST_RECT(image, bl + k * w / 8, bt + h * (0.6 + 0.14 * j), bl + (k + 1) * w / 8,
                          bt + h * (0.74 + 0.14 * j), (k + j) % 2 == 0 ? 0xFFE8E8F0u : 0xFF3050C0u);
            }
        }
        POST_GRADIENT(image, bl, bt, br, bt + h * 0.6, 0xFF70B8FFu, 0xFFD0E8FFu);
        // The ball reaches from 0.2 to 0.8 of the height, across the horizon at 0.6, so it has to
        // be painted after both the floor and the sky. Its highlight follows, up and to the left
        // of its centre.
        POST_SHAPE(image, bl, bt, br, bb, 0xFFE83030u, 1.0, [&](double x, double y) {
            return IN_DISC(x, y, bl + w * 0.5, bt + h * 0.5, h * 0.3);
        });
        POST_SHAPE(image, bl, bt, br, bb, 0xFFFFD0C8u, 1.0, [&](double x, double y) {
            return IN_DISC(x, y, bl + w * 0.44, bt + h * 0.4, h * 0.08);
        });
        break;
    case 2:  // a wireframe cube turning
    {
        POST_GRADIENT(image, bl, bt, br, bb, 0xFF301048u, 0xFF5A1870u);
        const double cx = bl + w / 2, cy = bt + h / 2, s = h * 0.28;
        // Points 0 to 3 are one face of the cube and 4 to 7 the opposite one, each in order around
        // its rim. The edge table relies on this: four edges per face, then four joining point n
        // to point n + 4.
        const double pts[8][2] = {{cx - s, cy - s * 0.6},       {cx + s * 0.7, cy - s},
                                  {cx + s * 1.1, cy + s * 0.2}, {cx - s * 0.6, cy + s * 0.6},
                                  {cx - s * 0.7, cy - s * 0.1}, {cx + s * 1.0, cy - s * 0.5},
                                  {cx + s * 1.3, cy + s * 0.8}, {cx - s * 0.3, cy + s * 1.1}};
        const int32_t edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                      {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
        for (const auto& e : edges) {
            POST_SHAPE(image, bl, bt, br, bb, 0xFFFFE040u, 1.0, [&](double x, double y) {
                return inside(x, y) &&
                       IN_STROKE(x, y, pts[e[0]][0], pts[e[0]][1], pts[e[1]][0], pts[e[1]][1], 0.6);
            });
        }
        break;
    }
    case 3:  // mountains under a sunset
    {
        POST_GRADIENT(image, bl, bt, br, bb, 0xFFFF9040u, 0xFFFFE0A0u);
        POST_SHAPE(image, bl, bt, br, bb, 0xFFFFF8E0u, 1.0, [&](double x, double y) {
            return IN_DISC(x, y, bl + w * 0.7, bt + h * 0.55, h * 0.16);
        });
        const double ridge[] = {bl,
                                bb,
                                bl,
                                bt + h * 0.7,
                                bl + w * 0.25,
                                bt + h * 0.35,
                                bl + w * 0.45,
                                bt + h * 0.6,
                                bl + w * 0.7,
                                bt + h * 0.3,
                                br,
                                bt + h * 0.65,
                                br,
                                bb};
        POST_SHAPE(image, bl, bt, br, bb, 0xFF5A2A6Au, 1.0,
                   [&](double x, double y) { return inside(x, y) && IN_POLYGON(x, y, ridge, 7); });
        break;
    }
    default:  // a spaceship among the stars
    {
        POST_RECT(image, bl, bt, br, bb, 0xFF060818u);
        for (int32_t k = 0; k < 14; ++k) {
            // The two coordinates take k and kind in opposite order and with different seeds, so
            // that a star's x and y don't follow each other and line the stars up.
            const double sx = bl + w * POST_NOISE(k, kind, 7u),
                         sy = bt + h * POST_NOISE(kind, k, 8u);
            POST_RECT(image, sx, sy, sx + 0.8, sy + 0.8, 0xFFFFFFFFu);
        }
        const double ship[] = {bl + w * 0.2,  bt + h * 0.7, bl + w * 0.85,
                               bt + h * 0.45, bl + w * 0.3, bt + h * 0.3};
        POST_SHAPE(image, bl, bt, br, bb, 0xFFC8D0E0u, 1.0,
                   [&](double x, double y) { return IN_POLYGON(x, y, ship, 3); });
        // The engine's flame sits at the tail, midway up the ship's short left edge, and is
        // painted over the hull.
        POST_SHAPE(image, bl, bt, br, bb, 0xFFFF8030u, 1.0, [&](double x, double y) {
            return IN_DISC(x, y, bl + w * 0.2, bt + h * 0.5, h * 0.09);
        });
        break;
    }
    }
    // The screen glows a little onto its frame.
    POST_FRAME(image, l, t, r, b, 1.0, 0xFF6078C0u);
}

}  // namespace

// The variant is ignored, because dark and working states differ in the texture alone. The plinth
// sticks out 8 units at the sides and 12 at front and back; the cube stands on it.
bool COMPOSE_CGI_MESH(int32_t, std::vector<uint8_t>* out) {
    LotMesh mesh;
    ADD_BOX(&mesh, {-112.0f, 0.0f, -128.0f}, {112.0f, kCgiBase, 128.0f}, BOX_UV_ALL(kCgiPlinth));
    const UvRect side = POST_AREA_UV_ALL(kCgiSide, kTexture, kTexture);
    // The back wall has no picture of its own. It borrows the first 208 of the side's 232 units,
    // its own true width, so the panes keep their proportions.
    const UvRect back = POST_AREA_UV(kCgiSide, 0.0f, 0.0f, 208.0f, 104.0f, kTexture, kTexture);
    ADD_BOX(&mesh, {-104.0f, kCgiBase, -116.0f}, {104.0f, kCgiTop, 116.0f},
            {POST_AREA_UV_ALL(kCgiFront, kTexture, kTexture), back, side, side,
             POST_AREA_UV_ALL(kCgiRoof, kTexture, kTexture)});
    // A wireframe globe, the first thing the unit ever rendered, on a stand.
    POST_BEAM(&mesh, {0.0f, kCgiTop, 0.0f}, {0.0f, kCgiGlobeY - kCgiGlobeRadius + 4.0f, 0.0f}, 5.0f,
              kCgiStand);
    const LotVec centre = {0.0f, kCgiGlobeY, 0.0f};
    ADD_DOME(&mesh, centre, kCgiGlobeRadius, 10, 4, 0.0f, 2.0f * kPi, kCgiGlobe, false);
    // Marks where the second half of the globe begins, and so must be read between the two
    // ADD_DOME calls. That half is built as another upper dome and then turned by half a circle
    // about the globe's centre; the turn starts at this index and leaves the first half, the stand
    // and the cube alone.
    const size_t lower = mesh.vertices.size();
    ADD_DOME(&mesh, centre, kCgiGlobeRadius, 10, 4, 0.0f, 2.0f * kPi, kCgiGlobe, false);
    ROTATE_PART(&mesh, lower, LOT_AXIS_X, kPi, centre);
    return POST_MESH_BYTES(mesh, kCgiModel, out);
}

bool DRAW_CGI_TEXTURE(const MediaContext& context, int32_t variant, MediaImage* out) {
    const bool lit = variant != 0;
    if (!POST_START_TEXTURE(out, 256, 256, "the CGI Unit texture", kCgiFrame)) {
        return false;
    }
    // Glass goes down first, as it fills the whole wall area; the sign, screens and door are
    // layered on it.
    PaintGlass(out, kCgiFront, 26.0f, lit, 111u);
    // The sign's band across the top of the glass.
    POST_RECT(out, kCgiFront.left, kCgiFront.top, kCgiFront.Right(), kCgiFront.PixelY(80.0f),
              0xFF3A2A78u);
    const PostSignLook sign = {0xFF1A1440u, 0xFF8A7AE0u, 0xFFE8F8FFu, 0xFF40F0FFu};
    // On failure the image already holds the background and the glass, so a false result means its
    // contents are not a finished texture.
    if (!POST_SIGN(context, out, kCgiFront, 64.0f, 82.0f, 144.0f, 102.0f, "CGI", 16.0f, sign,
                   lit)) {
        return false;
    }
    int32_t kind = 0;
    for (const float x : {6.0f, 46.0f, 88.0f, 130.0f, 170.0f}) {
        PaintScreen(out, kCgiFront, x, 50.0f, x + 32.0f, 76.0f, kind++, lit);
    }
    // The lower row leaves out the column at 88, where the door stands. The counter runs on from
    // the upper row's 0 to 4, so these screens take kinds 5 to 8 and show the first four pictures
    // again.
    for (const float x : {6.0f, 46.0f, 130.0f, 170.0f}) {
        PaintScreen(out, kCgiFront, x, 14.0f, x + 32.0f, 42.0f, kind++, lit);
    }
    // A glass door with its frame, the lamp beside it.
    POST_RECT(out, kCgiFront.PixelX(88.0f), kCgiFront.PixelY(46.0f), kCgiFront.PixelX(120.0f),
              kCgiFront.PixelY(0.0f), kCgiFrame);
    POST_GRADIENT(out, kCgiFront.PixelX(90.0f), kCgiFront.PixelY(44.0f), kCgiFront.PixelX(118.0f),
                  kCgiFront.PixelY(0.0f), lit ? 0xFFFFF0C0u : 0xFF5A6AA8u,
                  lit ? 0xFFE8C070u : 0xFF2A3270u);
    POST_RECT(out, kCgiFront.PixelX(103.5f), kCgiFront.PixelY(44.0f), kCgiFront.PixelX(104.5f),
              kCgiFront.PixelY(0.0f), kCgiFrame);
    POST_DOOR_LAMP(out, kCgiFront.PixelX(125.0f), kCgiFront.PixelY(36.0f), 3.5 * kCgiFront.scale,
                   lit);
    POST_RECT(out, kCgiFront.left, kCgiFront.PixelY(3.0f), kCgiFront.Right(), kCgiFront.Bottom(),
              kCgiFrame);
    // The sides: glass with screens; the roof: glass over the render farm.
    PaintGlass(out, kCgiSide, 29.0f, lit, 112u);
    for (int32_t k = 0; k < 4; ++k) {
        // Starting at 2 gives the side the cube, the sunset, the spaceship and then the floor, a
        // different order from the front's upper row. Both side walls of the mesh use this one
        // area.
        PaintScreen(out, kCgiSide, 16.0f + 56.0f * k, 40.0f, 44.0f + 56.0f * k, 72.0f, k + 2, lit);
    }
    PaintGlass(out, kCgiRoof, 26.0f, lit, 113u);
    // The globe: dark, with its wires on the facets' edges, glowing at work.
    const double gl = 0.0, gt = 188.0, gw = 64.0, gh = 64.0;
    POST_RECT(out, gl, gt, gl + gw, gt + gh, 0xFF101838u);
    const uint32_t wire = lit ? 0xFF40F0FFu : 0xFF3A8098u;
    // Eleven upright and five level wires mark out 10 x 4 cells, matching the 10 segments and 4
    // rings given to ADD_DOME. Change one and the wires leave the facets' edges.
    for (int32_t k = 0; k <= 10; ++k) {
        POST_RECT(out, gl + gw * k / 10.0 - 1.0, gt, gl + gw * k / 10.0 + 1.0, gt + gh, wire);
    }
    for (int32_t k = 0; k <= 4; ++k) {
        POST_RECT(out, gl, gt + gh * k / 4.0 - 1.0, gl + gw, gt + gh * k / 4.0 + 1.0, wire);
    }
    // Painted after the globe on purpose: the last upright wire covers columns 63 to 65, and these
    // two patches, starting at 64, cut off the part that spills over.
    POST_GRADIENT(out, 64, 188, 128, 220, 0xFF5A4A8Au, 0xFF3A2E66u);
    POST_RECT(out, 64, 220, 128, 256, 0xFF2A2A34u);
    return true;
}

// ---- Special FX -------------------------------------------------------------------------------

namespace {

constexpr char kFxModel[] = "xdata\\z5fx.x";
constexpr float kFxTop = 72.0f;
constexpr PostArea kFxFront = {0.0f, 0.0f, 1.6f, 160.0f, 72.0f};
constexpr PostArea kFxSide = {0.0f, 118.0f, 0.6f, 208.0f, 72.0f};
constexpr PostArea kFxRoof = {128.0f, 118.0f, 0.5f, 160.0f, 208.0f};
// The starburst's face, planar: a square of 88 pixels over its outer points.
constexpr float kFxStarLeft = 0.0f, kFxStarTop = 164.0f, kFxStarSize = 88.0f;
constexpr UvRect kFxStarEdge = Pixels(212, 118, 252, 134);
constexpr UvRect kFxPost = Pixels(212, 138, 252, 150);
constexpr int32_t kFxPoints = 16;
constexpr float kFxOuter = 46.0f;
constexpr float kFxInner = 28.0f;
constexpr float kFxTilt = 0.45f;  // leant back towards the camera's view
constexpr uint32_t kFxColour = 0xFF9C48A8u;

// Walks the star's outline anticlockwise from the top in steps of 11.25 degrees, even points on
// the outer radius and odd ones on the inner. Point 0 lies 46 units straight up; point 1 is about
// 5.5 to the left and 27.5 up. Point 32 falls on point 0 again, which closes the outline.
LotVec StarPoint(int32_t i, LotVec centre, float z) {
    const float a = kPi / 2.0f + kPi * i / kFxPoints;
    const float r = i % 2 == 0 ? kFxOuter : kFxInner;
    return {centre.x + r * std::cos(a), centre.y + r * std::sin(a), z};
}

// Maps the star's plane onto its square in the texture, with v flipped because rows grow
// downwards. The centre lands on pixel (44, 208) and the topmost point on row 164, the square's
// upper edge. The depth is not used, so front and rear faces can share the result.
void StarUv(LotVec p, LotVec centre, float* u, float* v) {
    *u = (kFxStarLeft + kFxStarSize * (0.5f + (p.x - centre.x) / (2.0f * kFxOuter))) / kTexture;
    *v = (kFxStarTop + kFxStarSize * (0.5f - (p.y - centre.y) / (2.0f * kFxOuter))) / kTexture;
}

}  // namespace

bool COMPOSE_FX_MESH(int32_t, std::vector<uint8_t>* out) {
    LotMesh mesh;
    const UvRect side = POST_AREA_UV_ALL(kFxSide, kTexture, kTexture);
    const UvRect back = POST_AREA_UV(kFxSide, 0.0f, 0.0f, 160.0f, kFxTop, kTexture, kTexture);
    ADD_BOX(&mesh, {-80.0f, 0.0f, -104.0f}, {80.0f, kFxTop, 104.0f},
            {POST_AREA_UV_ALL(kFxFront, kTexture, kTexture), back, side, side,
             POST_AREA_UV_ALL(kFxRoof, kTexture, kTexture)});
    const LotVec centre = {0.0f, kFxTop + 50.0f, 0.0f};
    // The post stands at depth 4, behind the star's rear face at 3, and is added before the star's
    // first index is taken, so it stays upright when the star is tilted.
    POST_BEAM(&mesh, {0.0f, kFxTop, centre.z + 4.0f}, {0.0f, centre.y - 6.0f, centre.z + 4.0f},
              3.0f, kFxPost);
    // The starburst: a thick star, both faces painted, leant back.
    const size_t star = mesh.vertices.size();
    const float front = centre.z - 3.0f;
    const float rear = centre.z + 3.0f;
    // Each step adds one slice of the star: a triangle on the front, its twin on the rear and a
    // strip joining their outer edges. UVs are taken here, while the star is still upright; after
    // the tilt its height in y would shrink and the planar mapping would no longer fill the
    // square.
    for (int32_t i = 0; i < 2 * kFxPoints; ++i) {
        const LotVec a = StarPoint(i, centre, front);
        const LotVec b = StarPoint(i + 1, centre, front);
        const LotVec c = {centre.x, centre.y, front};
        float uv[3][2];
        StarUv(c, centre, &uv[0][0], &uv[0][1]);
        StarUv(a, centre, &uv[1][0], &uv[1][1]);
        StarUv(b, centre, &uv[2][0], &uv[2][1]);
        ADD_FACING_TRIANGLE(&mesh, c, a, b, uv, {0.0f, 0.0f, -1.0f});
        ADD_FACING_TRIANGLE(&mesh, {c.x, c.y, rear}, {a.x, a.y, rear}, {b.x, b.y, rear}, uv,
                            {0.0f, 0.0f, 1.0f});
        const LotVec mid = {(a.x + b.x) / 2.0f - centre.x, (a.y + b.y) / 2.0f - centre.y, 0.0f};
        // A vector at right angles to the outline edge, turned outwards by comparing it with the
        // direction from the centre to the edge's middle. For the first slice the edge gives about
        // (-18.5, 5.5) and the middle (-2.7, 36.7); their product is positive, so the sign stays
        // 1. It is not scaled to unit length.
        const LotVec edge = {b.y - a.y, a.x - b.x, 0.0f};
        const float sign = edge.x * mid.x + edge.y * mid.y >= 0.0f ? 1.0f : -1.0f;
        POST_QUAD_FACING(&mesh, a, {a.x, a.y, rear}, {b.x, b.y, rear}, b, kFxStarEdge,
                         {edge.x * sign, edge.y * sign, 0.0f});
    }
    ROTATE_PART(&mesh, star, LOT_AXIS_X, kFxTilt, centre);
    return POST_MESH_BYTES(mesh, kFxModel, out);
}

bool DRAW_FX_TEXTURE(const MediaContext& context, int32_t variant, MediaImage* out) {
    const bool lit = variant != 0;
    if (!POST_START_TEXTURE(out, 256, 256, "the Special FX texture", kFxColour)) {
        return false;
    }
    POST_WALL(out, kFxFront, kFxColour, 0xFF5A2466u, 8.0f, 121u);
    POST_FRAME(out, kFxFront.left, kFxFront.top, kFxFront.Right(), kFxFront.Bottom(), 2.5,
               0xFF5A2466u);
    // Sparks painted about the wall.
    for (int32_t k = 0; k < 9; ++k) {
        const double sx =
            kFxFront.PixelX(6.0f + 148.0f * static_cast<float>(POST_NOISE(k, 1, 122u)));
        const double sy =
            kFxFront.PixelY(10.0f + 34.0f * static_cast<float>(POST_NOISE(k, 2, 122u)));
        // Leaves the middle free for the door. At 1.6 pixels a unit, 30 pixels are 18.75 units, so
        // sparks centred between about 61 and 99 are dropped, and the door spans 64 to 96. Fewer
        // than nine sparks may therefore appear. Windows come later and cover sparks beneath them.
        if (std::fabs(sx - kFxFront.PixelX(80.0f)) < 30.0) {
            continue;
        }
        POST_SHAPE(out, sx - 6, sy - 6, sx + 6, sy + 6, lit ? 0xFFFFE060u : 0xFFD8A0D8u, 0.9,
                   [&](double x, double y) {
                       return IN_STROKE(x, y, sx - 4, sy, sx + 4, sy, 0.7) ||
                              IN_STROKE(x, y, sx, sy - 4, sx, sy + 4, 0.7);
                   });
    }
    for (const float x : {10.0f, 110.0f}) {
        POST_WALL_WINDOW(out, kFxFront, x, 14.0f, x + 40.0f, 42.0f, 0xFFF2D8F2u, lit,
                         123u + static_cast<uint32_t>(x));
    }
    POST_WALL_DOOR(out, kFxFront, 64.0f, 96.0f, 46.0f, 0xFF5A2466u, 104.0f, 40.0f, lit);
    const PostSignLook sign = {0xFF3A1040u, 0xFFF8C848u, 0xFFFFF0C0u, 0xFFFF8030u};
    if (!POST_SIGN(context, out, kFxFront, 4.0f, 49.0f, 156.0f, 70.0f, "SPECIAL FX", 15.0f, sign,
                   lit)) {
        return false;
    }
    POST_WALL(out, kFxSide, kFxColour, 0xFF5A2466u, 8.0f, 124u);
    for (int32_t k = 0; k < 4; ++k) {
        POST_WALL_WINDOW(out, kFxSide, 16.0f + 50.0f * k, 20.0f, 46.0f + 50.0f * k, 50.0f,
                         0xFFF2D8F2u, lit, 125u + k);
    }
    POST_ROOF(out, kFxRoof, 0xFF4A3A50u, 0xFFC070C8u, 126u);
    // The starburst: white heat at its heart through yellow and orange to red
    // at its points; dark, the colours of a burnt-out firework.
    const double cx = kFxStarLeft + kFxStarSize / 2.0, cy = kFxStarTop + kFxStarSize / 2.0;
    for (int32_t y = static_cast<int32_t>(kFxStarTop);
         y < static_cast<int32_t>(kFxStarTop + kFxStarSize); ++y) {
        for (int32_t x = static_cast<int32_t>(kFxStarLeft);
             x < static_cast<int32_t>(kFxStarLeft + kFxStarSize); ++x) {
            // Distance of the pixel's middle from the star's centre, where 1 is the circle through
            // the outer points. The colour bands share their end colours at 0.25 and 0.6, so no
            // ring shows. In the square's corners the distance reaches about 1.4, hence the clamp
            // on the last band.
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / (kFxStarSize / 2.0);
            uint32_t c = d < 0.25 ? MIX_COLOUR(0xFFFFFFF0u, 0xFFFFF060u, d / 0.25)
                         : d < 0.6
                             ? MIX_COLOUR(0xFFFFF060u, 0xFFFF9820u, (d - 0.25) / 0.35)
                             : MIX_COLOUR(0xFFFF9820u, 0xFFE02818u, std::min(1.0, (d - 0.6) / 0.4));
            if (!lit) {
                c = MIX_COLOUR(c, 0xFF6A5048u, 0.5);
            }
            PIXEL_AT(out, x, y) = c;
        }
    }
    // Describes the star's square as a wall area of 92 x 92 units, so that the lettering can be
    // placed in model units: kFxOuter in both directions is the centre. The words must follow the
    // pixel loop, which overwrites the whole square.
    const PostArea star = {kFxStarLeft, kFxStarTop, kFxStarSize / (2.0f * kFxOuter),
                           2.0f * kFxOuter, 2.0f * kFxOuter};
    if (!POST_WORDS(context, out, star, kFxOuter, kFxOuter, "FX", 24.0f,
                    lit ? 0xFFB01010u : 0xFF702A20u, 0xFFFFFFFFu, lit)) {
        return false;
    }
    POST_RECT(out, 208, 118, 256, 136, lit ? 0xFFFF8A30u : 0xFF8A5A40u);
    POST_RECT(out, 208, 136, 256, 152, 0xFF2A2A30u);
    return true;
}

// ---- Post-production office -------------------------------------------------------------------

namespace {

constexpr char kPostModel[] = "xdata\\z5status.x";
constexpr float kPostFront = -84.0f;
constexpr float kPostBack = 10.0f;
constexpr float kPostTop = 80.0f;
// The board's panel as the board's icons and squares expect it, in the
// model's frame (the footprint's centre at x 2112, z 1216).
constexpr float kPostPanelX0 = 1955.0f - 2112.0f;
// With the left edge at -157 this makes the panel 280 units wide, and the heights below make it
// 380 tall, the same figures as in kPostPanel. The face lies at depth 18, eight units behind the
// back wall at 10.
constexpr float kPostPanelX1 = 2235.0f - 2112.0f;
constexpr float kPostPanelY0 = 280.0f;
constexpr float kPostPanelY1 = 660.0f;
constexpr float kPostPanelFace = 1234.0f - 1216.0f;
// The front wall is painted whole on a canvas at 1.2 pixels a unit and laid
// into the texture in two halves, one above the other; each half carries two
// columns of its neighbour, so filtering at the join finds the same wall.
constexpr PostArea kPostCanvas = {0.0f, 0.0f, 1.2f, 320.0f, 80.0f};
constexpr PostArea kPostFrontLeft = {0.0f, 0.0f, 1.2f, 320.0f, 80.0f};
// The left edge is negative so that wall positions still count from the wall's own start: x = 160
// falls on pixel -190 + 192 = 2, just after the two borrowed columns, and x = 320 on 194. Only the
// right half of the wall may be looked up through this area.
constexpr PostArea kPostFrontRight = {2.0f - 192.0f, 96.0f, 1.2f, 320.0f, 80.0f};
// The scale fits 280 units into the 62 columns left beside the front wall's halves, 194 to 256.
// The panel then ends near row 84, above the frame patch that starts at 88.
constexpr PostArea kPostPanel = {194.0f, 0.0f, 62.0f / 280.0f, 280.0f, 380.0f};
constexpr PostArea kPostSide = {0.0f, 192.0f, 0.75f, 94.0f, 80.0f};
constexpr PostArea kPostRoof = {72.0f, 194.0f, 0.5f, 320.0f, 94.0f};
constexpr UvRect kPostFrameUv = Pixels(196, 90, 254, 100);
constexpr UvRect kPostPostUv = Pixels(196, 104, 254, 114);
constexpr UvRect kPostCapUv = Pixels(196, 118, 254, 128);
constexpr uint32_t kPostWall = 0xFFB8A4DCu;
constexpr uint32_t kPostViolet = 0xFF5A3E92u;

}  // namespace

bool COMPOSE_POST_OFFICE_MESH(int32_t, std::vector<uint8_t>* out) {
    LotMesh mesh;
    const UvRect side = POST_AREA_UV_ALL(kPostSide, kTexture, kTexture);
    // The box leaves out its front face, since the two wall pieces below fill that plane. With the
    // face kept, both would lie at the same depth and flicker against each other.
    ADD_BOX(&mesh, {-160.0f, 0.0f, kPostFront}, {160.0f, kPostTop, kPostBack},
            {side, side, side, side, POST_AREA_UV_ALL(kPostRoof, kTexture, kTexture)},
            BOX_NO_FRONT);
    const LotVec foot = {-160.0f, 0.0f, kPostFront};
    POST_WALL_PIECE(&mesh, foot, {1.0f, 0.0f, 0.0f}, kPostFrontLeft, 0.0f, 0.0f, 160.0f, kPostTop,
                    kTexture, kTexture);
    // Both pieces start from the same foot and measure along the whole wall, so this one covers
    // 160 to 320 and meets the first at the model's middle.
    POST_WALL_PIECE(&mesh, foot, {1.0f, 0.0f, 0.0f}, kPostFrontRight, 160.0f, 0.0f, 320.0f,
                    kPostTop, kTexture, kTexture);
    // The board's panel on two braced posts behind the office.
    POST_BOARD_PANEL(&mesh, {kPostPanelX0,
                             kPostPanelX1,
                             kPostPanelY0,
                             kPostPanelY1,
                             kPostPanelFace,
                             {-130.0f, 96.0f},
                             90.0f,
                             270.0f,
                             POST_AREA_UV_ALL(kPostPanel, kTexture, kTexture),
                             kPostFrameUv,
                             kPostPostUv,
                             kPostCapUv});
    return POST_MESH_BYTES(mesh, kPostModel, out);
}

// The variant is ignored and the windows and sign are always passed as unlit, so both states get
// the same picture.
bool DRAW_POST_OFFICE_TEXTURE(const MediaContext& context, int32_t, MediaImage* out) {
    if (!POST_START_TEXTURE(out, 256, 256, "the Post-production office texture", kPostWall)) {
        return false;
    }
    MediaImage canvas;
    // The canvas is exactly the wall at 1.2 pixels a unit: 320 x 80 units make 384 x 96. The third
    // window, 136 to 164, and the sign both cross the join at 160, which is why they are painted
    // here before the wall is cut.
    canvas.width = 384;
    canvas.height = 96;
    CLEAR_PICTURE(&canvas, kPostWall);
    POST_WALL(&canvas, kPostCanvas, kPostWall, kPostViolet, 8.0f, 131u);
    POST_RECT(&canvas, 0, 0, canvas.width, kPostCanvas.PixelY(76.0f), kPostViolet);
    POST_DOOR(&canvas, kPostCanvas.PixelX(16.0f), kPostCanvas.PixelY(54.0f),
              kPostCanvas.PixelX(48.0f), kPostCanvas.PixelY(0.0f), 0xFF6A4AA8u, 0xFF2A2236u, true);
    for (int32_t k = 0; k < 7; ++k) {
        const float x = 64.0f + 36.0f * k;
        POST_WALL_WINDOW(&canvas, kPostCanvas, x, 14.0f, x + 28.0f, 44.0f, 0xFFEDE6F6u, false,
                         132u + k);
    }
    const PostSignLook sign = {kPostViolet, 0xFFEDE6F6u, 0xFFFFFFFFu, 0xFFFFFFFFu};
    if (!POST_SIGN(context, &canvas, kPostCanvas, 60.0f, 49.0f, 316.0f, 74.0f, "POST-PRODUCTION",
                   17.0f, sign, false)) {
        return false;
    }
    // The left half takes canvas columns 0 to 193 and the right half 190 to 383. The join is at
    // column 192, so each copy reaches two columns beyond it. These offsets must agree with
    // kPostFrontLeft and kPostFrontRight.
    POST_COPY(out, 0, 0, canvas, 0, 0, 194, 96);
    POST_COPY(out, 0, 96, canvas, 190, 0, 194, 96);
    // The panel's face plain and dark, so the board's white title and its
    // light icons and squares read on it; a violet edge.
    POST_RECT(out, kPostPanel.left, kPostPanel.top, kPostPanel.Right(), kPostPanel.Bottom(),
              0xFF3A3152u);
    POST_FRAME(out, kPostPanel.left, kPostPanel.top, kPostPanel.Right(), kPostPanel.Bottom(), 2.0,
               kPostViolet);
    // Three strips for the panel's frame, posts and caps. Each is painted two pixels larger on
    // every side than the rectangle the mesh reads, such as rows 88 to 102 around 90 to 100, to
    // keep filtering within one colour.
    POST_RECT(out, 194, 88, 256, 102, kPostViolet);
    POST_RECT(out, 194, 102, 256, 116, 0xFF3A3448u);
    POST_RECT(out, 194, 116, 256, 130, 0xFF4A2E7Au);
    POST_WALL(out, kPostSide, kPostWall, kPostViolet, 8.0f, 133u);
    POST_RECT(out, kPostSide.left, kPostSide.top, kPostSide.Right(), kPostSide.PixelY(76.0f),
              kPostViolet);
    POST_WALL_WINDOW(out, kPostSide, 30.0f, 14.0f, 64.0f, 44.0f, 0xFFEDE6F6u, false, 134u);
    POST_ROOF(out, kPostRoof, 0xFF4C4660u, 0xFF7A5AB0u, 135u);
    return true;
}
