// The layout a building screen's background keeps: clear over the top band
// (y 0..106), where the top bar shows through, and painted plain dark there
// in the colour half, which is what shows with the screens-only option; a
// heading strip at y 108..132 with the building's name; a calm field over x
// 60..720, y 135..595 for the screen's texts, plain where the back button
// sits; the building's own look only in the surround.
#pragma once

#include <cstdint>

#include "drawing.h"

inline constexpr int32_t BACKDROP_TOP_BAND_BOTTOM = 106;  // the last clear row
inline constexpr int32_t BACKDROP_STRIP_TOP = 108;
inline constexpr int32_t BACKDROP_STRIP_BOTTOM = 132;  // inclusive
inline constexpr int32_t BACKDROP_FIELD_LEFT = 60;
inline constexpr int32_t BACKDROP_FIELD_TOP = 135;
inline constexpr int32_t BACKDROP_FIELD_RIGHT = 720;   // inclusive
inline constexpr int32_t BACKDROP_FIELD_BOTTOM = 595;  // inclusive
// Where the back button (80x26 at 210, 565) sits, with room around it: the
// field stays plain there.
inline constexpr int32_t BACKDROP_BACK_LEFT = 196;
inline constexpr int32_t BACKDROP_BACK_RIGHT = 304;
inline constexpr int32_t BACKDROP_BACK_TOP = 552;

inline constexpr uint32_t BACKDROP_TOP_BAND = 0x000E1016u;  // dark, and clear in the pair's alpha

// Whether the picture holds the whole field.
inline bool BACKDROP_FITS(const MediaImage& image) {
    return image.width > BACKDROP_FIELD_RIGHT && image.height > BACKDROP_FIELD_BOTTOM;
}

// The heading strip: a gradient from top to bottom inside a one-pixel edge.
void DRAW_BACKDROP_STRIP(MediaImage* image, uint32_t top, uint32_t bottom, uint32_t edge);

// The building's name centred on the strip.
bool DRAW_BACKDROP_HEADING(const MediaContext& context, MediaImage* image, const char* heading,
                           uint32_t colour);

// The field: a gradient from top to bottom inside a one-pixel edge, plain
// where the back button sits; elsewhere mark(x, y, colour) gives the pixel
// over the gradient's colour (rules, a margin).
template <typename Mark>
void DRAW_BACKDROP_FIELD(MediaImage* image, uint32_t top, uint32_t bottom, uint32_t edge,
                         Mark mark) {
    for (int32_t y = BACKDROP_FIELD_TOP; y <= BACKDROP_FIELD_BOTTOM; ++y) {
        const double t = static_cast<double>(y - BACKDROP_FIELD_TOP) /
                         (BACKDROP_FIELD_BOTTOM - BACKDROP_FIELD_TOP);
        const uint32_t colour = MIX_COLOUR(top, bottom, t);
        for (int32_t x = BACKDROP_FIELD_LEFT; x <= BACKDROP_FIELD_RIGHT; ++x) {
            const bool onEdge = y == BACKDROP_FIELD_TOP || y == BACKDROP_FIELD_BOTTOM ||
                                x == BACKDROP_FIELD_LEFT || x == BACKDROP_FIELD_RIGHT;
            const bool nearBack =
                x >= BACKDROP_BACK_LEFT && x <= BACKDROP_BACK_RIGHT && y >= BACKDROP_BACK_TOP;
            uint32_t pixel = colour;
            if (onEdge) {
                pixel = edge;
            } else if (!nearBack) {
                pixel = mark(x, y, colour);
            }
            PIXEL_AT(image, x, y) = pixel;
        }
    }
}
