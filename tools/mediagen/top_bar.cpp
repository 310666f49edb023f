// The top bar's pictures: the film panel at the top left, the bar at the top
// right and the clock faces shown in that bar's hole. The screen places them
// at fixed points and tests the mouse against fixed rectangles, so every
// button here is drawn under exactly the rectangle that answers for it.
#include <cmath>
#include <cstdio>

#include "drawing.h"

namespace {

// A rectangle of the picture, right and bottom exclusive.
struct Box {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// The rectangle of a hot area given in screen pixels with inclusive bounds,
// for a picture placed with its top-left corner at (originX, 0).
constexpr Box HotArea(int32_t originX, int32_t left, int32_t right, int32_t top, int32_t bottom) {
    return {left - originX, top, right + 1 - originX, bottom + 1};
}

constexpr int32_t kCornerRadius = 8;

// Buttons and wells of both pictures.
constexpr uint32_t kWell = 0xFF070B16u;  // the dark ground under the screen's white texts
constexpr uint32_t kWellEdge = 0xFF34446Au;
constexpr PictureScheme kCameraScheme = {0xFF3A4C74u, 0xFF202B46u, 0xFFC9A24Au, 0xFF6A7EAAu,
                                         0xFFF2F4FAu};

// One corner of the body is rounded: the one away from the screen's edges.
enum RoundedCorner : int32_t {
    ROUND_BOTTOM_LEFT,
    ROUND_BOTTOM_RIGHT,
};

bool InBody(double x, double y, int32_t width, int32_t height, RoundedCorner corner, double inset) {
    const double left = inset;
    const double right = width - inset;
    const double bottom = height - inset;
    if (x < left || x >= right || y < inset || y >= bottom) {
        return false;
    }
    const double radius = kCornerRadius - inset;
    const double cy = height - kCornerRadius;
    const double cx = corner == ROUND_BOTTOM_LEFT ? kCornerRadius : width - kCornerRadius;
    const bool inCornerSquare = y > cy && (corner == ROUND_BOTTOM_LEFT ? x < cx : x > cx);
    return !inCornerSquare || IN_DISC(x, y, cx, cy, radius);
}

// The panel's body over the picture's top width x height pixels: the scheme's
// gradient inside a one-pixel frame with the highlight inside it, smooth
// along the rounded corner; everything else stays clear.
void DrawBody(MediaImage* image, int32_t width, int32_t height, RoundedCorner corner,
              const PictureScheme& scheme) {
    for (int32_t y = 0; y < height; ++y) {
        const uint32_t fill =
            y == 1 ? scheme.light : MIX_COLOUR(scheme.top, scheme.bottom, y / (height - 1.0));
        for (int32_t x = 0; x < width; ++x) {
            int32_t outer = 0;
            int32_t inner = 0;
            for (int32_t sy = 0; sy < 4; ++sy) {
                for (int32_t sx = 0; sx < 4; ++sx) {
                    const double px = x + (sx + 0.5) / 4.0;
                    const double py = y + (sy + 0.5) / 4.0;
                    outer += InBody(px, py, width, height, corner, 0.0) ? 1 : 0;
                    inner += InBody(px, py, width, height, corner, 1.0) ? 1 : 0;
                }
            }
            if (outer == 0) {
                continue;
            }
            const uint32_t inside = x == 1 && inner == 16 ? scheme.light : fill;
            const uint32_t colour = MIX_COLOUR(scheme.frame, inside, inner / 16.0);
            const uint32_t alpha = static_cast<uint32_t>(std::lround(outer / 16.0 * 255.0));
            PIXEL_AT(image, x, y) = (colour & 0x00FFFFFFu) | (alpha << 24);
        }
    }
}

// A sunken field with a faint edge: the ground of a text the screen writes.
void DrawWell(MediaImage* image, const Box& box) {
    for (int32_t y = box.top; y < box.bottom; ++y) {
        for (int32_t x = box.left; x < box.right; ++x) {
            const bool edge =
                x == box.left || y == box.top || x == box.right - 1 || y == box.bottom - 1;
            PIXEL_AT(image, x, y) = edge ? kWellEdge : kWell;
        }
    }
}

bool DrawLabelledButton(const MediaContext& context, MediaImage* image, const Box& box,
                        const char* label, int32_t pixels) {
    FILL_FRAMED(image, box.left, box.top, box.right - box.left, box.bottom - box.top, SCHEME_GOLD,
                1);
    return DRAW_LABEL(context, image, label, pixels, (box.left + box.right) / 2.0,
                      (box.top + box.bottom) / 2.0, SCHEME_GOLD.text);
}

// ---- The film panel (interface\newfilm.tga, at the screen's top left) ----------------

constexpr int32_t kFilmPanelHeight = 104;  // the rows below stay clear
constexpr Box kPosterWindow = {8, 4, 268, 75};
constexpr Box kPreviousFilm = HotArea(0, 28, 72, 80, 100);
constexpr Box kNewFilm = HotArea(0, 86, 190, 80, 100);
constexpr Box kNextFilm = HotArea(0, 204, 250, 80, 100);
constexpr uint32_t kWindowEdge = 0xFF8A6E30u;

// A skip sign, a bar and a triangle, pointing left or right, centred in the box.
void DrawSkipSign(MediaImage* image, const Box& box, bool forwards, uint32_t colour) {
    const double cx = (box.left + box.right) / 2.0;
    const double cy = (box.top + box.bottom) / 2.0;
    const double half = 5.5;
    const double direction = forwards ? 1.0 : -1.0;
    const double tip = cx + direction * 5.0;
    const double back = cx - direction * 4.0;
    const double triangle[] = {back, cy - half, tip, cy, back, cy + half};
    const double barLeft = forwards ? tip : tip - 2.5;
    FILL_SHAPE(image, box.left, box.top, box.right, box.bottom, colour, [&](double x, double y) {
        return IN_POLYGON(x, y, triangle, 3) ||
               IN_RECT(x, y, barLeft, cy - half, barLeft + 2.5, cy + half);
    });
}

// ---- The bar at the top right (interface\endweek.tga, at x 411) ------------------------

constexpr int32_t kBarLeft = 411;
constexpr int32_t kBarHeight = 98;  // the rows below stay clear
constexpr int32_t kAreaIconLeft = 1;
constexpr int32_t kAreaIconTop = 35;
constexpr int32_t kAreaIconSize = 32;
constexpr int32_t kLotAreas = 6;
constexpr Box kEndWeek = HotArea(kBarLeft, 676, 794, 38, 60);
constexpr Box kGameMenu = HotArea(kBarLeft, 676, 794, 70, 94);
constexpr Box kClockHole = {607 - kBarLeft, 36, 607 - kBarLeft + 64, 36 + 32};
// The date is written at (420, 10) and the money at (680, 10), in the
// 16-pixel font with its shadow: the longest date runs on to x 678, over the
// clock, so both stand in one well.
constexpr Box kTextWell = {416 - kBarLeft, 5, 795 - kBarLeft, 31};

enum CameraSign : int32_t {
    CAMERA_ZOOM_IN,
    CAMERA_ZOOM_OUT,
    CAMERA_TILT_DOWN,
    CAMERA_TILT_UP,
    CAMERA_CENTRE,
    CAMERA_MAP,
};

struct CameraButton {
    Box box;
    CameraSign sign;
};

constexpr CameraButton kCameraButtons[] = {
    {HotArea(kBarLeft, 421, 441, 72, 91), CAMERA_ZOOM_IN},
    {HotArea(kBarLeft, 451, 471, 72, 91), CAMERA_ZOOM_OUT},
    {HotArea(kBarLeft, 481, 501, 72, 91), CAMERA_TILT_DOWN},
    {HotArea(kBarLeft, 511, 531, 72, 91), CAMERA_TILT_UP},
    {HotArea(kBarLeft, 551, 571, 72, 91), CAMERA_CENTRE},
    {HotArea(kBarLeft, 580, 600, 72, 91), CAMERA_MAP},
};

// A magnifier with a plus or a minus in its lens, in a 21 x 20 square.
bool InMagnifier(double u, double v, bool plus) {
    constexpr double cx = 8.5;
    constexpr double cy = 8.5;
    if (IN_STROKE(u, v, 13.0, 13.0, 17.5, 17.0, 1.6)) {
        return true;
    }
    if (IN_DISC(u, v, cx, cy, 6.2) && !IN_DISC(u, v, cx, cy, 4.6)) {
        return true;
    }
    const bool across = IN_RECT(u, v, cx - 2.9, cy - 0.7, cx + 2.9, cy + 0.7);
    const bool upright = IN_RECT(u, v, cx - 0.7, cy - 2.9, cx + 0.7, cy + 2.9);
    return across || (plus && upright);
}

// A curved arrow that rises over the top and comes down on the right (the
// view tipping down); tilting up is the same turned upside down.
bool InTiltArrow(double u, double v, bool down) {
    if (!down) {
        v = 20.0 - v;
    }
    constexpr double cx = 9.5;
    constexpr double cy = 12.0;
    constexpr double radius = 6.0;
    const double distance = std::hypot(u - cx, v - cy);
    const double angle = std::atan2(v - cy, u - cx);  // screen y runs down: the top is -pi/2
    if (std::fabs(distance - radius) <= 1.3 && angle <= -0.35 && angle >= -3.1416) {
        return true;
    }
    if (std::fabs(distance - radius) <= 1.3 && u < cx && v >= cy && v < cy + 1.0) {
        return true;  // the arrow's tail, squared off at the left
    }
    const double head[] = {cx + radius - 3.6, cy - 1.6,    cx + radius + 3.6,
                           cy - 1.6,          cx + radius, cy + 3.4};
    return IN_POLYGON(u, v, head, 3);
}

// A target: a ring with four ticks and a dot.
bool InTarget(double u, double v) {
    constexpr double cx = 10.5;
    constexpr double cy = 10.0;
    if (IN_DISC(u, v, cx, cy, 6.0) && !IN_DISC(u, v, cx, cy, 4.4)) {
        return true;
    }
    if (IN_DISC(u, v, cx, cy, 1.8)) {
        return true;
    }
    return IN_RECT(u, v, cx - 0.7, cy - 8.0, cx + 0.7, cy - 3.2) ||
           IN_RECT(u, v, cx - 0.7, cy + 3.2, cx + 0.7, cy + 8.0) ||
           IN_RECT(u, v, cx - 8.5, cy - 0.7, cx - 3.2, cy + 0.7) ||
           IN_RECT(u, v, cx + 3.2, cy - 0.7, cx + 8.5, cy + 0.7);
}

// A map folded in three, its folds cut out; a red spot marks the player.
bool InFoldedMap(double u, double v) {
    const double sheet[] = {2.5,  5.0,  8.0,  3.0,  13.0, 5.0,  18.5, 3.0,
                            18.5, 16.0, 13.0, 18.0, 8.0,  16.0, 2.5,  18.0};
    if (!IN_POLYGON(u, v, sheet, 8)) {
        return false;
    }
    return !IN_STROKE(u, v, 8.0, 3.0, 8.0, 16.0, 0.55) &&
           !IN_STROKE(u, v, 13.0, 5.0, 13.0, 18.0, 0.55);
}
constexpr uint32_t kMapSpot = 0xFFE03C30u;

bool InCameraSign(CameraSign sign, double u, double v) {
    switch (sign) {
    case CAMERA_ZOOM_IN:
        return InMagnifier(u, v, true);
    case CAMERA_ZOOM_OUT:
        return InMagnifier(u, v, false);
    case CAMERA_TILT_DOWN:
        return InTiltArrow(u, v, true);
    case CAMERA_TILT_UP:
        return InTiltArrow(u, v, false);
    case CAMERA_CENTRE:
        return InTarget(u, v);
    default:
        return InFoldedMap(u, v);
    }
}

void DrawCameraButton(MediaImage* image, const CameraButton& button) {
    const Box& b = button.box;
    FILL_FRAMED(image, b.left, b.top, b.right - b.left, b.bottom - b.top, kCameraScheme, 1);
    FILL_SHAPE(
        image, b.left, b.top, b.right, b.bottom, kCameraScheme.text,
        [&](double x, double y) { return InCameraSign(button.sign, x - b.left, y - b.top); });
    if (button.sign == CAMERA_MAP) {
        FILL_SHAPE(image, b.left, b.top, b.right, b.bottom, kMapSpot, [&](double x, double y) {
            return IN_DISC(x - b.left, y - b.top, 10.5, 10.0, 2.2);
        });
    }
}

// ---- The clock faces (interface\d1.jpg .. d7.jpg, shown in the bar's hole) ------------

constexpr int32_t kClockSteps = 7;
constexpr double kPi = 3.14159265358979;
constexpr uint32_t kClockGround = 0xFF0E1628u;
constexpr uint32_t kDialRim = 0xFFC9A24Au;
constexpr uint32_t kDialFace = 0xFFF4EBD0u;
constexpr uint32_t kDialPassed = 0xFFE3B75Au;  // the part of the week gone by
constexpr uint32_t kDialInk = 0xFF1A1410u;

// The angle of a point from the dial's top, clockwise, in 0 .. 2 pi.
double DialAngle(double x, double y, double cx, double cy) {
    const double angle = std::atan2(x - cx, cy - y);
    return angle < 0.0 ? angle + 2.0 * kPi : angle;
}

}  // namespace

bool DRAW_FILM_PANEL(const MediaContext& context, int32_t variant, MediaImage* out) {
    if (variant != 0 || out->width != 277 || out->height != 106) {
        std::fprintf(stderr, "mediagen: the film panel is one picture of 277 x 106\n");
        return false;
    }
    CLEAR_PICTURE(out, 0);
    DrawBody(out, out->width, kFilmPanelHeight, ROUND_BOTTOM_RIGHT, SCHEME_STUDIO);
    // The poster's window: a dark screen in a thin frame, which a film's
    // poster covers and which stands empty while there is no film.
    const Box& w = kPosterWindow;
    for (int32_t y = w.top - 1; y <= w.bottom; ++y) {
        for (int32_t x = w.left - 1; x <= w.right; ++x) {
            const bool edge = x < w.left || y < w.top || x >= w.right || y >= w.bottom;
            PIXEL_AT(out, x, y) =
                edge ? kWindowEdge : MIX_COLOUR(0xFF0A0E18u, 0xFF04060Au, (y - w.top) / 70.0);
        }
    }
    for (const Box& box : {kPreviousFilm, kNextFilm}) {
        FILL_FRAMED(out, box.left, box.top, box.right - box.left, box.bottom - box.top, SCHEME_GOLD,
                    1);
    }
    DrawSkipSign(out, kPreviousFilm, false, SCHEME_GOLD.text);
    DrawSkipSign(out, kNextFilm, true, SCHEME_GOLD.text);
    return DrawLabelledButton(context, out, kNewFilm, "New Film", 12);
}

bool DRAW_TOP_BAR_PANEL(const MediaContext& context, int32_t variant, MediaImage* out) {
    if (variant != 0 || out->width != 389 || out->height != 101) {
        std::fprintf(stderr, "mediagen: the top bar is one picture of 389 x 101\n");
        return false;
    }
    CLEAR_PICTURE(out, 0);
    DrawBody(out, out->width, kBarHeight, ROUND_BOTTOM_LEFT, SCHEME_STUDIO);
    DrawWell(out, kTextWell);
    // The area icons unlit, each exactly under the place of its lit twin.
    for (int32_t area = 0; area < kLotAreas; ++area) {
        if (!DRAW_LOT_AREA_ICON(out, kAreaIconLeft + kAreaIconSize * area, kAreaIconTop,
                                kAreaIconSize, area, false)) {
            return false;
        }
    }
    for (const CameraButton& button : kCameraButtons) {
        DrawCameraButton(out, button);
    }
    // The clock's hole, clear, in a frame: the face is a sprite of its own.
    const Box& h = kClockHole;
    for (int32_t y = h.top - 1; y <= h.bottom; ++y) {
        for (int32_t x = h.left - 1; x <= h.right; ++x) {
            const bool inside = x >= h.left && y >= h.top && x < h.right && y < h.bottom;
            PIXEL_AT(out, x, y) = inside ? 0u : SCHEME_STUDIO.frame;
        }
    }
    return DrawLabelledButton(context, out, kEndWeek, "End Week", 13) &&
           DrawLabelledButton(context, out, kGameMenu, "Menu", 13);
}

bool DRAW_CLOCK_FACE(const MediaContext&, int32_t variant, MediaImage* out) {
    if (variant < 1 || variant > kClockSteps) {
        std::fprintf(stderr, "mediagen: no clock face %d\n", variant);
        return false;
    }
    CLEAR_PICTURE(out, kClockGround);
    const double cx = out->width / 2.0;
    const double cy = out->height / 2.0;
    const double radius = out->height / 2.0 - 1.5;
    const double passed = 2.0 * kPi * variant / kClockSteps;
    FILL_SHAPE(out, 0, 0, out->width, out->height, kDialRim,
               [&](double x, double y) { return IN_DISC(x, y, cx, cy, radius); });
    FILL_SHAPE(out, 0, 0, out->width, out->height, kDialFace,
               [&](double x, double y) { return IN_DISC(x, y, cx, cy, radius - 1.8); });
    FILL_SHAPE(out, 0, 0, out->width, out->height, kDialPassed, [&](double x, double y) {
        return IN_DISC(x, y, cx, cy, radius - 3.2) &&
               (variant == kClockSteps || DialAngle(x, y, cx, cy) <= passed);
    });
    // A tick at each seventh of the week, the first at the top.
    for (int32_t k = 0; k < kClockSteps; ++k) {
        const double angle = 2.0 * kPi * k / kClockSteps;
        const double dx = std::sin(angle);
        const double dy = -std::cos(angle);
        FILL_SHAPE(out, 0, 0, out->width, out->height, kDialInk, [&](double x, double y) {
            return IN_STROKE(x, y, cx + dx * (radius - 5.0), cy + dy * (radius - 5.0),
                             cx + dx * (radius - 2.4), cy + dy * (radius - 2.4), 0.75);
        });
    }
    const double hx = cx + std::sin(passed) * (radius - 4.5);
    const double hy = cy - std::cos(passed) * (radius - 4.5);
    FILL_SHAPE(out, 0, 0, out->width, out->height, kDialInk, [&](double x, double y) {
        return IN_STROKE(x, y, cx, cy, hx, hy, 1.1) || IN_DISC(x, y, cx, cy, 2.0);
    });
    return true;
}
