// The two mouse cursors, drawn as filled outlines with a dark rim. The hot
// spot is the top-left pixel, so both point there: the arrow's tip is pixel
// (0, 0), and so is the tip of the hand's index finger, which rises along the
// picture's left edge and is rounded off towards the right.
#include <cmath>
#include <numbers>

#include "mediagen.h"

namespace {

constexpr uint32_t kFill = 0xFFFFF8E6u;  // warm white
constexpr uint32_t kRim = 0xFF1C140Cu;   // near black

struct Point {
    double x;
    double y;
};

using Outline = std::vector<Point>;

// Corner radii of a box, clockwise from the top right.
struct Corners {
    double topRight, bottomRight, bottomLeft, topLeft;
};

// Rectangle with rounded corners, as a polygon.
Outline RoundedBox(double left, double top, double right, double bottom, const Corners& radii) {
    Outline points;
    const struct {
        double r, cx, cy, from;
    } corners[4] = {{radii.topRight, right - radii.topRight, top + radii.topRight, -90.0},
                    {radii.bottomRight, right - radii.bottomRight, bottom - radii.bottomRight, 0.0},
                    {radii.bottomLeft, left + radii.bottomLeft, bottom - radii.bottomLeft, 90.0},
                    {radii.topLeft, left + radii.topLeft, top + radii.topLeft, 180.0}};
    for (const auto& c : corners) {
        for (int32_t step = 0; step <= 6; ++step) {
            const double angle = (c.from + step * 15.0) * std::numbers::pi / 180.0;
            points.push_back({c.cx + c.r * std::cos(angle), c.cy + c.r * std::sin(angle)});
        }
    }
    return points;
}

Outline RoundedBox(double left, double top, double right, double bottom, double r) {
    return RoundedBox(left, top, right, bottom, Corners{r, r, r, r});
}

// A pixel belongs to the outline when its centre lies inside (even-odd rule).
std::vector<uint8_t> Rasterise(const Outline& outline, int32_t width, int32_t height) {
    std::vector<uint8_t> mask(static_cast<size_t>(width) * height, 0);
    for (int32_t y = 0; y < height; ++y) {
        const double cy = y + 0.5;
        for (int32_t x = 0; x < width; ++x) {
            const double cx = x + 0.5;
            bool inside = false;
            for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
                const Point& a = outline[i];
                const Point& b = outline[j];
                if ((a.y > cy) != (b.y > cy) && cx < a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y)) {
                    inside = !inside;
                }
            }
            mask[static_cast<size_t>(y) * width + x] = inside ? 1 : 0;
        }
    }
    return mask;
}

// Paints one part over what is there: its edge pixels (those with a side
// neighbour outside the part or outside the picture, which makes a rim one
// pixel thin on slopes too) in the rim colour, the rest in the fill colour,
// so each part keeps its own rim where it overlaps another.
void PaintPart(const Outline& outline, MediaImage* image) {
    const std::vector<uint8_t> mask = Rasterise(outline, image->width, image->height);
    auto in = [&](int32_t x, int32_t y) {
        return x >= 0 && y >= 0 && x < image->width && y < image->height &&
               mask[static_cast<size_t>(y) * image->width + x] != 0;
    };
    for (int32_t y = 0; y < image->height; ++y) {
        for (int32_t x = 0; x < image->width; ++x) {
            if (!in(x, y)) {
                continue;
            }
            const bool edge = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
            image->pixels[static_cast<size_t>(y) * image->width + x] = edge ? kRim : kFill;
        }
    }
}

void DrawArrow(MediaImage* image) {
    // The left edge runs straight down from the tip and the upper edge at 45
    // degrees, so row k of the head is k + 1 pixels wide.
    PaintPart({{0.0, 0.0},
               {0.9, 0.0},
               {12.9, 12.0},
               {8.2, 12.0},
               {11.6, 18.6},
               {8.0, 20.4},
               {4.15, 14.0},
               {0.0, 17.6}},
              image);
}

void DrawHand(MediaImage* image) {
    PaintPart(RoundedBox(0.0, 10.0, 19.5, 25.0, 4.0), image);    // palm
    PaintPart(RoundedBox(6.0, 8.0, 11.0, 17.0, 2.4), image);     // curled fingers
    PaintPart(RoundedBox(10.0, 9.0, 15.0, 17.5, 2.4), image);
    PaintPart(RoundedBox(14.0, 10.0, 19.5, 18.0, 2.4), image);
    PaintPart(RoundedBox(2.0, 15.5, 13.5, 21.0, 2.6), image);    // thumb across them
    // The index finger: a small radius at the hot spot keeps pixel (0, 0)
    // inside the tip; the far side of the tip is rounded like a fingertip.
    PaintPart(RoundedBox(0.0, 0.0, 7.0, 17.5, Corners{5.0, 3.4, 3.4, 1.0}), image);
    PaintPart(RoundedBox(1.5, 24.0, 17.5, 30.0, 1.0), image);    // cuff
}

}  // namespace

bool DRAW_CURSOR(const MediaContext&, int32_t shape, MediaImage* out) {
    out->pixels.assign(static_cast<size_t>(out->width) * out->height, 0);
    if (shape == 0) {
        DrawArrow(out);
    } else {
        DrawHand(out);
    }
    return true;
}
