// The film posters of the top bar's film panel: one banner per setting, a
// scene on a sky, with two calm bands across it where the screen writes the
// film's title (rows 6..22) and its status line (rows 46..62) in white. The
// dimmed twin of each stands for a film of another lot area.
#include <cmath>
#include <cstdio>

#include "drawing.h"

namespace {

constexpr int32_t kPosterWidth = 260;
constexpr int32_t kPosterHeight = 71;

// The bands the screen writes in, and how far the scene under them is
// darkened: enough that white text reads over any part of the scene.
struct Band {
    int32_t top;
    int32_t bottom;  // exclusive
};
constexpr Band kTextBands[] = {{6, 23}, {46, 63}};
constexpr double kBandShade = 0.62;
constexpr int32_t kBandFeatherRows = 3;

// A small repeatable generator for stars and windows.
struct Scatter {
    uint32_t state;
    double Next() {
        state = state * 1103515245u + 12345u;
        return ((state >> 8) & 0xFFFFu) / 65536.0;
    }
};

void FillRowsGradient(MediaImage* image, int32_t top, int32_t bottom, uint32_t from, uint32_t to) {
    for (int32_t y = top; y < bottom; ++y) {
        const double t = bottom - top > 1 ? (y - top) / (bottom - top - 1.0) : 0.0;
        const uint32_t colour = MIX_COLOUR(from, to, t);
        for (int32_t x = 0; x < image->width; ++x) {
            PIXEL_AT(image, x, y) = colour;
        }
    }
}

template <typename Inside>
void Fill(MediaImage* image, uint32_t colour, Inside inside) {
    FILL_SHAPE(image, 0, 0, image->width, image->height, colour, inside);
}

// A soft glow: colour laid over with a coverage falling off from the centre.
void Glow(MediaImage* image, double cx, double cy, double radius, uint32_t colour,
          double strength) {
    for (int32_t y = 0; y < image->height; ++y) {
        for (int32_t x = 0; x < image->width; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
            if (d < 1.0) {
                BLEND_PIXEL(image, x, y, colour, strength * (1.0 - d) * (1.0 - d));
            }
        }
    }
}

// ---- Epic: a temple of columns against a setting sun ---------------------------------

void DrawEpic(MediaImage* image) {
    FillRowsGradient(image, 0, 46, 0xFF24123Au, 0xFFF09A3Cu);
    FillRowsGradient(image, 46, kPosterHeight, 0xFF4A2C16u, 0xFF1C1008u);
    Glow(image, 222.0, 40.0, 50.0, 0xFFFFE0A0u, 0.6);
    Fill(image, 0xFFFFE6AAu,
         [](double x, double y) { return IN_DISC(x, y, 222.0, 40.0, 9.0) && y < 46.0; });
    // Far hills on the horizon.
    Fill(image, 0xFF6A3A4Cu, [](double x, double y) {
        return y < 46.5 &&
               y >= 46.0 - 4.0 * (0.5 + 0.5 * std::sin(x * 0.045 + 1.0)) - 2.0 * std::sin(x * 0.11);
    });
    constexpr uint32_t kMarble = 0xFFF2E8D4u;
    constexpr uint32_t kMarbleShade = 0xFFB8A488u;
    // Pediment, entablature, columns and steps.
    const double pediment[] = {70.0, 23.0, 130.0, 14.0, 190.0, 23.0};
    Fill(image, kMarble, [&](double x, double y) {
        return IN_POLYGON(x, y, pediment, 3) || IN_RECT(x, y, 72.0, 23.0, 188.0, 27.0) ||
               IN_RECT(x, y, 66.0, 41.0, 194.0, 43.5) || IN_RECT(x, y, 60.0, 43.5, 200.0, 46.0);
    });
    const double tympanum[] = {86.0, 21.8, 130.0, 16.2, 174.0, 21.8};
    Fill(image, kMarbleShade, [&](double x, double y) {
        return IN_POLYGON(x, y, tympanum, 3) || IN_RECT(x, y, 72.0, 26.0, 188.0, 27.0) ||
               IN_RECT(x, y, 60.0, 45.0, 200.0, 46.0);
    });
    for (int32_t i = 0; i < 8; ++i) {
        const double left = 77.0 + i * 15.0;
        Fill(image, kMarble,
             [&](double x, double y) { return IN_RECT(x, y, left, 27.0, left + 6.5, 41.0); });
        Fill(image, kMarbleShade,
             [&](double x, double y) { return IN_RECT(x, y, left + 4.0, 28.0, left + 6.5, 41.0); });
    }
}

// ---- Historical: a castle on a hill at dusk --------------------------------------------

void DrawHistorical(MediaImage* image) {
    FillRowsGradient(image, 0, 48, 0xFF101A3Eu, 0xFFC0687Au);
    FillRowsGradient(image, 48, kPosterHeight, 0xFF1C2418u, 0xFF0C100Au);
    Fill(image, 0xFFF4F0DCu, [](double x, double y) {
        return IN_DISC(x, y, 40.0, 31.0, 6.5) && !IN_DISC(x, y, 43.2, 29.2, 5.6);
    });
    constexpr uint32_t kStone = 0xFF1E1A26u;
    Fill(image, 0xFF202A1Cu, [](double x, double y) {
        return y >= 44.0 + 8.0 * std::pow(std::fabs(x - 172.0) / 172.0, 1.6);
    });
    // The curtain wall with its battlements, two towers with roofs and flags, the keep.
    Fill(image, kStone, [](double x, double y) {
        if (IN_RECT(x, y, 124.0, 32.0, 222.0, 46.0)) {
            return true;
        }
        const bool merlon = static_cast<int32_t>(std::floor((x - 124.0) / 5.0)) % 2 == 0;
        if (merlon && IN_RECT(x, y, 124.0, 29.0, 222.0, 32.0)) {
            return true;
        }
        if (IN_RECT(x, y, 116.0, 22.0, 131.0, 46.0) || IN_RECT(x, y, 215.0, 22.0, 230.0, 46.0)) {
            return true;
        }
        if (IN_RECT(x, y, 157.0, 18.0, 187.0, 46.0)) {
            return true;
        }
        const double roofLeft[] = {114.0, 22.5, 123.5, 11.0, 133.0, 22.5};
        const double roofRight[] = {213.0, 22.5, 222.5, 11.0, 232.0, 22.5};
        const bool keepMerlon = static_cast<int32_t>(std::floor((x - 157.0) / 4.0)) % 2 == 0;
        return IN_POLYGON(x, y, roofLeft, 3) || IN_POLYGON(x, y, roofRight, 3) ||
               (keepMerlon && IN_RECT(x, y, 157.0, 15.0, 187.0, 18.0)) ||
               IN_RECT(x, y, 123.0, 6.0, 124.0, 12.0) || IN_RECT(x, y, 222.0, 6.0, 223.0, 12.0);
    });
    Fill(image, 0xFFD03030u, [](double x, double y) {
        const double left[] = {124.0, 6.5, 130.0, 8.0, 124.0, 9.5};
        const double right[] = {223.0, 6.5, 229.0, 8.0, 223.0, 9.5};
        return IN_POLYGON(x, y, left, 3) || IN_POLYGON(x, y, right, 3);
    });
    // Lit windows and the gate.
    Fill(image, 0xFFFFC860u, [](double x, double y) {
        return IN_ROUNDED_RECT(x, y, 121.5, 26.0, 125.5, 32.0, 1.5) ||
               IN_ROUNDED_RECT(x, y, 220.5, 26.0, 224.5, 32.0, 1.5) ||
               IN_ROUNDED_RECT(x, y, 164.0, 23.0, 168.0, 29.0, 1.5) ||
               IN_ROUNDED_RECT(x, y, 176.0, 23.0, 180.0, 29.0, 1.5);
    });
    Fill(image, 0xFF0A0808u, [](double x, double y) {
        return IN_ROUNDED_RECT(x, y, 166.0, 35.0, 178.0, 50.0, 6.0) && y < 46.0;
    });
}

// ---- At sea: a sailing ship on the waves -----------------------------------------------

void DrawAtSea(MediaImage* image) {
    FillRowsGradient(image, 0, 44, 0xFF2A5A9Au, 0xFFB8D8E8u);
    FillRowsGradient(image, 44, kPosterHeight, 0xFF1E5A7Au, 0xFF082438u);
    Glow(image, 52.0, 34.0, 36.0, 0xFFFFF4D0u, 0.7);
    Fill(image, 0xFFFFF8E0u, [](double x, double y) { return IN_DISC(x, y, 52.0, 34.0, 7.0); });
    // Sails of three masts, then the hull and the rigging.
    Fill(image, 0xFF5A3A20u, [](double x, double y) {
        return IN_RECT(x, y, 135.0, 12.0, 137.0, 40.0) || IN_RECT(x, y, 155.0, 10.0, 157.0, 40.0) ||
               IN_RECT(x, y, 175.0, 13.0, 177.0, 40.0);
    });
    constexpr uint32_t kSail = 0xFFF8F2E2u;
    auto sail = [](double x, double y, double mast, double top, double bottom, double half) {
        // Square sails bellied by the wind: the lower edge curves down.
        const double t = (x - (mast - half)) / (2.0 * half);
        const double belly = 2.0 * std::sin(t * 3.14159);
        return x >= mast - half && x < mast + half && y >= top + belly * 0.4 && y < bottom + belly;
    };
    Fill(image, kSail, [&](double x, double y) {
        return sail(x, y, 136.0, 14.0, 23.0, 8.0) || sail(x, y, 136.0, 25.0, 35.0, 10.0) ||
               sail(x, y, 156.0, 12.0, 22.0, 9.0) || sail(x, y, 156.0, 24.0, 35.0, 11.0) ||
               sail(x, y, 176.0, 16.0, 24.0, 7.5) || sail(x, y, 176.0, 26.0, 36.0, 9.0);
    });
    const double jib[] = {177.0, 15.0, 198.0, 38.0, 177.0, 37.0};
    Fill(image, 0xFFE8E0CCu, [&](double x, double y) { return IN_POLYGON(x, y, jib, 3); });
    const double hull[] = {116.0, 38.0, 202.0, 38.0, 190.0, 47.0, 126.0, 47.0};
    Fill(image, 0xFF3A2212u, [&](double x, double y) { return IN_POLYGON(x, y, hull, 4); });
    Fill(image, 0xFFC89A40u,
         [](double x, double y) { return IN_RECT(x, y, 119.0, 40.5, 198.0, 42.0); });
    Fill(image, 0xFFC83030u, [](double x, double y) {
        const double flag[] = {157.0, 10.0, 165.0, 12.0, 157.0, 14.0};
        return IN_POLYGON(x, y, flag, 3);
    });
    // Waves: crests across the water, faint where the status line is written
    // and pale nearer the viewer.
    const auto crests = [](double x, double y) {
        for (int32_t row = 0; row < 5; ++row) {
            const double base = 48.0 + row * 5.0;
            const double crest = base + 1.2 * std::sin(x * (0.16 - row * 0.015) + row * 1.7);
            if (std::fabs(y - crest) < 0.55 && std::sin(x * 0.05 + row) > -0.4) {
                return true;
            }
        }
        return false;
    };
    Fill(image, 0xFF3A7898u, [&](double x, double y) { return y < 63.0 && crests(x, y); });
    Fill(image, 0xFF8CC4DCu, [&](double x, double y) { return y >= 63.0 && crests(x, y); });
}

// ---- Current day: a city skyline at night -----------------------------------------------

void DrawCurrentDay(MediaImage* image) {
    FillRowsGradient(image, 0, 46, 0xFF120A2Cu, 0xFFB0407Au);
    FillRowsGradient(image, 46, kPosterHeight, 0xFF180C1Cu, 0xFF08040Au);
    struct Tower {
        double left;
        double right;
        double top;
    };
    constexpr Tower kTowers[] = {
        {4, 22, 30},    {20, 34, 24},   {36, 50, 32},   {48, 66, 20},   {68, 80, 28},
        {82, 100, 16},  {102, 114, 30}, {116, 134, 22}, {136, 146, 33}, {148, 166, 13},
        {168, 182, 27}, {184, 200, 19}, {202, 214, 31}, {216, 234, 24}, {236, 256, 29},
    };
    constexpr uint32_t kTowerColour = 0xFF140E22u;
    for (const Tower& t : kTowers) {
        Fill(image, kTowerColour,
             [&](double x, double y) { return IN_RECT(x, y, t.left, t.top, t.right, 47.0); });
    }
    // An antenna on the tallest, a spire on the next.
    Fill(image, kTowerColour, [](double x, double y) {
        const double spire[] = {88.0, 16.0, 91.0, 9.0, 94.0, 16.0};
        return IN_RECT(x, y, 156.5, 7.0, 157.5, 13.0) || IN_POLYGON(x, y, spire, 3);
    });
    // Lit windows, a repeatable scatter over each tower's grid.
    Scatter scatter{7u};
    for (const Tower& t : kTowers) {
        for (double y = t.top + 3.0; y + 2.0 < 46.0; y += 4.0) {
            for (double x = t.left + 2.0; x + 2.0 < t.right - 1.0; x += 4.0) {
                if (scatter.Next() < 0.45) {
                    const uint32_t lamp = scatter.Next() < 0.7 ? 0xFFFFD870u : 0xFFA8E0FFu;
                    for (int32_t py = static_cast<int32_t>(y); py < static_cast<int32_t>(y) + 2;
                         ++py) {
                        for (int32_t px = static_cast<int32_t>(x); px < static_cast<int32_t>(x) + 2;
                             ++px) {
                            PIXEL_AT(image, px, py) = lamp;
                        }
                    }
                }
            }
        }
    }
    // Street lights along the bottom.
    for (int32_t i = 0; i < 13; ++i) {
        Glow(image, 10.0 + i * 20.0, 67.0, 5.0, 0xFFFFC060u, 0.8);
    }
}

// ---- Space: stars, a ringed planet and a small moon ---------------------------------------

void DrawSpace(MediaImage* image) {
    FillRowsGradient(image, 0, kPosterHeight, 0xFF02030Au, 0xFF0A0A20u);
    Glow(image, 70.0, 34.0, 70.0, 0xFF6A2A8Au, 0.5);
    Glow(image, 110.0, 30.0, 45.0, 0xFF2A4A9Au, 0.4);
    Scatter scatter{11u};
    for (int32_t i = 0; i < 170; ++i) {
        const int32_t x = static_cast<int32_t>(scatter.Next() * kPosterWidth);
        const int32_t y = static_cast<int32_t>(scatter.Next() * kPosterHeight);
        const double bright = 0.35 + 0.65 * scatter.Next();
        BLEND_PIXEL(image, x, y, 0xFFFFFFFFu, bright);
        if (bright > 0.93) {
            for (const int32_t d : {-1, 1}) {
                BLEND_PIXEL(image, x + d, y, 0xFFFFFFFFu, 0.45);
                BLEND_PIXEL(image, x, y + d, 0xFFFFFFFFu, 0.45);
            }
        }
    }
    constexpr double cx = 186.0;
    constexpr double cy = 34.0;
    constexpr double r = 12.0;
    auto onRing = [&](double x, double y, bool front) {
        // The ring is an ellipse tilted a little, in front below the planet's middle.
        const double dx = x - cx;
        const double dy = y - cy - dx * 0.18;
        const double e = (dx * dx) / (24.0 * 24.0) + (dy * dy) / (6.0 * 6.0);
        const double inner = (dx * dx) / (17.0 * 17.0) + (dy * dy) / (3.8 * 3.8);
        return e <= 1.0 && inner > 1.0 && (front ? dy > 0.0 : dy <= 0.0);
    };
    Fill(image, 0xFFB89868u, [&](double x, double y) { return onRing(x, y, false); });
    // The planet, banded, lit from the left.
    for (int32_t y = 0; y < image->height; ++y) {
        for (int32_t x = 0; x < image->width; ++x) {
            int32_t count = 0;
            for (int32_t s = 0; s < 16; ++s) {
                count +=
                    IN_DISC(x + (s % 4 + 0.5) / 4.0, y + (s / 4 + 0.5) / 4.0, cx, cy, r) ? 1 : 0;
            }
            if (count == 0) {
                continue;
            }
            const double band = 0.5 + 0.5 * std::sin((y - cy) * 0.8 + std::sin(x * 0.1));
            const uint32_t base = MIX_COLOUR(0xFFE0A860u, 0xFFB86A3Au, band);
            const double light =
                std::clamp(0.55 + ((cx - x) * 0.6 + (cy - y) * 0.5) / r * 0.5, 0.15, 1.0);
            BLEND_PIXEL(image, x, y, MIX_COLOUR(0xFF100810u, base, light), count / 16.0);
        }
    }
    Fill(image, 0xFFD8BC8Cu, [&](double x, double y) { return onRing(x, y, true); });
    Fill(image, 0xFFC8CCD8u, [](double x, double y) { return IN_DISC(x, y, 234.0, 28.0, 3.5); });
    Fill(image, 0xFF6A6E80u, [](double x, double y) {
        return IN_DISC(x, y, 234.0, 28.0, 3.5) && !IN_DISC(x, y, 233.0, 27.0, 3.5);
    });
}

// The bands darkened towards a deep shade of the scene, fading out over a
// few rows on each side, so the bands read as part of the banner.
void ShadeTextBands(MediaImage* image) {
    for (int32_t y = 0; y < image->height; ++y) {
        double shade = 0.0;
        for (const Band& band : kTextBands) {
            const int32_t outside = std::max(band.top - y, y - (band.bottom - 1));
            if (outside <= 0) {
                shade = kBandShade;
            } else if (outside <= kBandFeatherRows) {
                shade = std::max(shade, kBandShade * (1.0 - outside / (kBandFeatherRows + 1.0)));
            }
        }
        if (shade > 0.0) {
            for (int32_t x = 0; x < image->width; ++x) {
                uint32_t& pixel = PIXEL_AT(image, x, y);
                pixel = MIX_COLOUR(pixel, 0xFF06060Cu, shade);
            }
        }
    }
}

// Another area's film: the same banner, greyed and darker.
void Dim(MediaImage* image) {
    for (uint32_t& pixel : image->pixels) {
        const double r = (pixel >> 16) & 0xFFu;
        const double g = (pixel >> 8) & 0xFFu;
        const double b = pixel & 0xFFu;
        const double grey = 0.3 * r + 0.59 * g + 0.11 * b;
        auto channel = [&](double c) {
            return static_cast<uint32_t>(std::lround((grey + (c - grey) * 0.3) * 0.5));
        };
        pixel = 0xFF000000u | (channel(r) << 16) | (channel(g) << 8) | channel(b);
    }
}

}  // namespace

bool DRAW_POSTER(const MediaContext&, int32_t variant, MediaImage* out) {
    if (variant < 0 || variant >= 2 * POSTER_SETTINGS || out->width != kPosterWidth ||
        out->height != kPosterHeight) {
        std::fprintf(stderr, "mediagen: no poster %d of %d x %d\n", variant, out->width,
                     out->height);
        return false;
    }
    CLEAR_PICTURE(out, 0xFF000000u);
    switch (variant % POSTER_SETTINGS) {
    case 0:
        DrawEpic(out);
        break;
    case 1:
        DrawHistorical(out);
        break;
    case 2:
        DrawAtSea(out);
        break;
    case 3:
        DrawCurrentDay(out);
        break;
    default:
        DrawSpace(out);
        break;
    }
    ShadeTextBands(out);
    if (variant >= POSTER_SETTINGS) {
        Dim(out);
    }
    return true;
}
