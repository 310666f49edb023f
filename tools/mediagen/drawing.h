// What the picture kinds draw with: colour schemes, blending by coverage,
// framed fills, text in the one face, and shapes sampled 4 x 4 to a pixel.
// Everything here is a pure function of its arguments, so the pictures stay
// byte-for-byte the same from run to run.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "mediagen.h"

// A colour scheme: the fill's gradient from top to bottom, the frame, a
// highlight along the upper edges, and the text.
struct PictureScheme {
    uint32_t top;
    uint32_t bottom;
    uint32_t frame;
    uint32_t light;
    uint32_t text;
};

inline constexpr PictureScheme SCHEME_STUDIO = {0xFF1B2A4Au, 0xFF0A1020u, 0xFFC9A24Au, 0xFF5B6E9Au,
                                                0xFFFFF4D6u};
inline constexpr PictureScheme SCHEME_GOLD = {0xFFF2D27Au, 0xFFB8862Eu, 0xFF4A3210u, 0xFFFFF2C0u,
                                              0xFF2A1A06u};
inline constexpr PictureScheme SCHEME_GREEN = {0xFF7CC46Au, 0xFF2F7A2Cu, 0xFF14361Au, 0xFFD2F5C4u,
                                               0xFFFFFFFFu};
inline constexpr PictureScheme SCHEME_RED = {0xFFD8685Au, 0xFF8A2420u, 0xFF3A0E0Cu, 0xFFF8C8C0u,
                                             0xFFFFFFFFu};
// A tab not chosen: quiet grey, so the chosen one (gold) stands out.
inline constexpr PictureScheme SCHEME_PLAIN = {0xFFE4E2DAu, 0xFFAEACA4u, 0xFF4A4840u, 0xFFFAF8F2u,
                                               0xFF2E2C28u};

// The channels of a and b mixed, t = 0 giving a and 1 giving b.
uint32_t MIX_COLOUR(uint32_t a, uint32_t b, double t);

inline uint32_t& PIXEL_AT(MediaImage* image, int32_t x, int32_t y) {
    return image->pixels[static_cast<size_t>(y) * image->width + x];
}

// The picture at its declared size, every pixel the given colour.
void CLEAR_PICTURE(MediaImage* image, uint32_t colour);

// Lays colour over the pixel with the given coverage 0..1; the pixel's own
// alpha rises with it, so text and frames stay opaque on a clear picture.
// Pixels outside the picture are passed over.
void BLEND_PIXEL(MediaImage* image, int32_t x, int32_t y, uint32_t colour, double coverage);

// The scheme's gradient, its frame of the given thickness and the highlight
// inside the frame's upper and left edges, over the rectangle.
void FILL_FRAMED(MediaImage* image, int32_t left, int32_t top, int32_t width, int32_t height,
                 const PictureScheme& scheme, int32_t frame);

// One line of text in the face at the given pixel height, centred on
// (centreX, centreY) by its advance and the face's ascent and descent.
bool DRAW_TEXT(const MediaContext& context, MediaImage* image, const char* text, int32_t pixels,
               double centreX, double centreY, uint32_t colour);

// Labels of buttons, tabs and squares: the face at the given pixel height,
// its strokes thickened (the face has one weight, and a small label reads
// better heavier), its figures spaced by their ink.

// The label's advance in pixels, or -1 when the face cannot set it.
double LABEL_WIDTH(const MediaContext& context, const char* text, int32_t pixels);

// A label centred on (centreX, centreY): across by its advance, up and down
// by the height of a capital, so labels set side by side share a baseline
// and digits sit in the middle of their square.
bool DRAW_LABEL(const MediaContext& context, MediaImage* image, const char* text, int32_t pixels,
                double centreX, double centreY, uint32_t colour);

// A filled triangle.
void FILL_TRIANGLE(MediaImage* image, const double (&p)[3][2], uint32_t colour);

// A shape given by a test of a point, sampled 4 x 4 to a pixel over the
// pixels left..right-1, top..bottom-1, and laid over them by its coverage.
template <typename Inside>
void FILL_SHAPE(MediaImage* image, int32_t left, int32_t top, int32_t right, int32_t bottom,
                uint32_t colour, Inside inside) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, image->width);
    bottom = std::min(bottom, image->height);
    for (int32_t y = top; y < bottom; ++y) {
        for (int32_t x = left; x < right; ++x) {
            int32_t count = 0;
            for (int32_t sy = 0; sy < 4; ++sy) {
                for (int32_t sx = 0; sx < 4; ++sx) {
                    count += inside(x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0) ? 1 : 0;
                }
            }
            BLEND_PIXEL(image, x, y, colour, count / 16.0);
        }
    }
}

// Point tests for FILL_SHAPE, in pixel coordinates (a pixel's centre at +0.5).
inline bool IN_DISC(double x, double y, double cx, double cy, double radius) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

inline bool IN_RECT(double x, double y, double left, double top, double right, double bottom) {
    return x >= left && x < right && y >= top && y < bottom;
}

// Within halfWidth of the segment a..b: a stroke with round ends.
bool IN_STROKE(double x, double y, double ax, double ay, double bx, double by, double halfWidth);

// A rectangle whose corners are rounded by radius.
bool IN_ROUNDED_RECT(double x, double y, double left, double top, double right, double bottom,
                     double radius);

// A polygon of count corners (x, y pairs), by the even-odd rule.
bool IN_POLYGON(double x, double y, const double* corners, int32_t count);

// The member of a kind's table that variant picks, or null (with a message).
template <typename T, size_t N>
const T* TABLE_MEMBER(const T (&table)[N], int32_t variant, const char* kind) {
    if (variant < 0 || static_cast<size_t>(variant) >= N) {
        std::fprintf(stderr, "mediagen: no %s %d\n", kind, variant);
        return nullptr;
    }
    return &table[variant];
}
