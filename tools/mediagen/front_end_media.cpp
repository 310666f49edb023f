// The front end's own pictures: the options page's volume bar, a slim track
// and the thumb that slides along it, cut from one picture on a clear
// ground. The page reads the picture from its file and cuts the track from
// (2, 2)-(170, 10) and the thumb from (2, 11)-(13, 37); the pixels between
// the two stay clear, so neither cut picks up the other's edge.
#include <iterator>
#include <vector>

#include "drawing.h"
#include "mediagen.h"

namespace {

// The track's cut and the thumb's, right and bottom exclusive.
constexpr int32_t kTrackLeft = 2;
constexpr int32_t kTrackTop = 2;
constexpr int32_t kTrackRight = 170;
constexpr int32_t kTrackBottom = 10;
constexpr int32_t kThumbLeft = 2;
constexpr int32_t kThumbTop = 11;
constexpr int32_t kThumbRight = 13;
constexpr int32_t kThumbBottom = 37;

constexpr uint32_t kTrackFrame = 0xFF0A1020u;  // the studio's deep navy
constexpr uint32_t kTrackQuiet = 0xFF2F7A2Cu;  // green at the quiet end
constexpr uint32_t kTrackLoud = 0xFFF2D27Au;   // gold at the loud end
constexpr uint32_t kTrackTick = 0xFF0A1020u;
constexpr uint32_t kThumbFrame = 0xFF4A3210u;
constexpr uint32_t kThumbTopColour = 0xFFFFF2C0u;
constexpr uint32_t kThumbBottomColour = 0xFFB8862Eu;
constexpr uint32_t kThumbGrip = 0xFF4A3210u;

// The track: a dark frame around a ramp from green to gold, marked every
// tenth of the way, so the bar reads as quiet on the left and loud on the right.
void DrawTrack(MediaImage* out) {
    const int32_t width = kTrackRight - kTrackLeft;
    FILL_SHAPE(
        out, kTrackLeft, kTrackTop, kTrackRight, kTrackBottom, kTrackFrame, [](double x, double y) {
            return IN_ROUNDED_RECT(x, y, kTrackLeft, kTrackTop, kTrackRight, kTrackBottom, 3.0);
        });
    for (int32_t y = kTrackTop + 2; y < kTrackBottom - 2; ++y) {
        for (int32_t x = kTrackLeft + 2; x < kTrackRight - 2; ++x) {
            const double t = static_cast<double>(x - kTrackLeft) / (width - 1);
            PIXEL_AT(out, x, y) = MIX_COLOUR(kTrackQuiet, kTrackLoud, t);
        }
    }
    // A tick at every tenth of the volume, the thumb's own steps of 16 pixels.
    for (int32_t tick = 1; tick < 10; ++tick) {
        const int32_t x = kTrackLeft + 4 + tick * 16;
        PIXEL_AT(out, x, kTrackTop + 2) = kTrackTick;
        PIXEL_AT(out, x, kTrackBottom - 3) = kTrackTick;
    }
}

// The thumb: an upright gold knob, lit from above, with three grip lines
// across its middle.
void DrawThumb(MediaImage* out) {
    FILL_SHAPE(
        out, kThumbLeft, kThumbTop, kThumbRight, kThumbBottom, kThumbFrame, [](double x, double y) {
            return IN_ROUNDED_RECT(x, y, kThumbLeft, kThumbTop, kThumbRight, kThumbBottom, 3.0);
        });
    const int32_t height = kThumbBottom - kThumbTop;
    for (int32_t y = kThumbTop + 1; y < kThumbBottom - 1; ++y) {
        const double t = static_cast<double>(y - kThumbTop) / (height - 1);
        const uint32_t colour = MIX_COLOUR(kThumbTopColour, kThumbBottomColour, t);
        FILL_SHAPE(out, kThumbLeft + 1, y, kThumbRight - 1, y + 1, colour, [](double x, double py) {
            return IN_ROUNDED_RECT(x, py, kThumbLeft + 1, kThumbTop + 1, kThumbRight - 1,
                                   kThumbBottom - 1, 2.0);
        });
    }
    const int32_t middle = (kThumbTop + kThumbBottom) / 2;
    for (int32_t line = -1; line <= 1; ++line) {
        const int32_t y = middle + line * 3;
        for (int32_t x = kThumbLeft + 3; x < kThumbRight - 3; ++x) {
            PIXEL_AT(out, x, y) = kThumbGrip;
        }
    }
}

bool DrawVolumeBar(const MediaContext&, int32_t, MediaImage* out) {
    if (out->width < kTrackRight || out->height < kThumbBottom) {
        std::fprintf(stderr, "mediagen: the volume bar does not fit its picture\n");
        return false;
    }
    CLEAR_PICTURE(out, 0);
    DrawTrack(out);
    DrawThumb(out);
    return true;
}

const MediaDecl kFrontEndMedia[] = {
    {"interface/volbar.tga", 256, 64, MEDIA_TGA32, DrawVolumeBar, 0, nullptr},
};

}  // namespace

void ADD_FRONT_END_MEDIA(std::vector<MediaDecl>* list) {
    list->insert(list->end(), std::begin(kFrontEndMedia), std::end(kFrontEndMedia));
}
