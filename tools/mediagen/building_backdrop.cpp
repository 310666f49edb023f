/*
 * Paints a screen's heading strip and then its name; the strip overwrites its whole rectangle, so
 * it must be drawn before the heading.
 */
#include "building_backdrop.h"

namespace {

constexpr int32_t kHeadingPixels = 18;

}  // namespace

// Nothing here tests the size: the picture must reach past x 720 and y 132, which BACKDROP_FITS
// covers.
void DRAW_BACKDROP_STRIP(MediaImage* image, uint32_t top, uint32_t bottom, uint32_t edge) {
    for (int32_t y = BACKDROP_STRIP_TOP; y <= BACKDROP_STRIP_BOTTOM; ++y) {
        // Row 120 gives 12/24 = 0.5; rows 108 and 132 give 0 and 1 but are covered by the edge.
        const double t = static_cast<double>(y - BACKDROP_STRIP_TOP) /
                         (BACKDROP_STRIP_BOTTOM - BACKDROP_STRIP_TOP);
        const uint32_t colour = MIX_COLOUR(top, bottom, t);
        for (int32_t x = BACKDROP_FIELD_LEFT; x <= BACKDROP_FIELD_RIGHT; ++x) {
            const bool onEdge = y == BACKDROP_STRIP_TOP || y == BACKDROP_STRIP_BOTTOM ||
                                x == BACKDROP_FIELD_LEFT || x == BACKDROP_FIELD_RIGHT;
            PIXEL_AT(image, x, y) = onEdge ? edge : colour;
        }
    }
}

bool DRAW_BACKDROP_HEADING(const MediaContext& context, MediaImage* image, const char* heading,
                           uint32_t colour) {
    // The + 1 counts the inclusive bottom row: (108 + 132 + 1) / 2.0 = 120.5, the middle of row
    // 120. Across, the centre is the picture's, not the field's.
    return DRAW_TEXT(context, image, heading, kHeadingPixels, image->width / 2.0,
                     (BACKDROP_STRIP_TOP + BACKDROP_STRIP_BOTTOM + 1) / 2.0, colour);
}
