// The textures of the ground and the props. Grass and pavement tile
// seamlessly at 128 pixels (the ground's texture repeats every 128 units)
// and stay low in contrast, since they are drawn without mipmaps at grazing
// angles where fine contrast would shimmer. All noise comes from a hash of
// the pixel's place, so every file is the same on every run.
#include <cmath>
#include <cstdio>

#include "drawing.h"
#include "lot_ground.h"

namespace {

constexpr uint32_t kShadowColour = 0x6E000000u;  // black at alpha 110
constexpr int32_t kSlab = 32;

// A value in -1..1 for the place.
double Noise(int32_t x, int32_t y, uint32_t seed) {
    return static_cast<double>(LOT_HASH(x, y, seed) & 0xFFFFu) / 32767.5 - 1.0;
}

// Smooth noise over a lattice of period cells across size pixels, wrapping
// at the picture's edges, so the picture tiles.
double TiledNoise(int32_t x, int32_t y, int32_t size, int32_t cells, uint32_t seed) {
    const double fx = static_cast<double>(x) * cells / size;
    const double fy = static_cast<double>(y) * cells / size;
    const int32_t x0 = static_cast<int32_t>(std::floor(fx));
    const int32_t y0 = static_cast<int32_t>(std::floor(fy));
    const double tx = fx - x0;
    const double ty = fy - y0;
    const auto at = [&](int32_t cx, int32_t cy) {
        return Noise(((cx % cells) + cells) % cells, ((cy % cells) + cells) % cells, seed);
    };
    const double sx = tx * tx * (3.0 - 2.0 * tx);
    const double sy = ty * ty * (3.0 - 2.0 * ty);
    const double top = at(x0, y0) * (1.0 - sx) + at(x0 + 1, y0) * sx;
    const double bottom = at(x0, y0 + 1) * (1.0 - sx) + at(x0 + 1, y0 + 1) * sx;
    return top * (1.0 - sy) + bottom * sy;
}

// The colour made lighter (amount > 0) or darker (< 0), channel by channel.
uint32_t Shade(uint32_t colour, double amount) {
    return amount >= 0.0 ? MIX_COLOUR(colour, 0xFFFFFFFFu, amount)
                         : MIX_COLOUR(colour, 0xFF000000u, -amount);
}

void DrawGrass(MediaImage* image) {
    constexpr uint32_t kGrass = 0xFF4F7A35u;
    for (int32_t y = 0; y < image->height; ++y) {
        for (int32_t x = 0; x < image->width; ++x) {
            const double patches = 0.06 * TiledNoise(x, y, image->width, 4, 11u);
            const double tufts = 0.04 * TiledNoise(x, y, image->width, 16, 12u);
            const double blades = 0.025 * Noise(x, y, 13u);
            PIXEL_AT(image, x, y) = Shade(kGrass, patches + tufts + blades);
        }
    }
}

void DrawPavement(MediaImage* image) {
    constexpr uint32_t kStone = 0xFFA8A59Cu;
    for (int32_t y = 0; y < image->height; ++y) {
        for (int32_t x = 0; x < image->width; ++x) {
            // Each slab a little lighter or darker than its neighbours.
            const double slab = 0.035 * Noise(x / kSlab, y / kSlab, 21u);
            const double wear = 0.03 * TiledNoise(x, y, image->width, 8, 22u);
            const double grit = 0.02 * Noise(x, y, 23u);
            double amount = slab + wear + grit;
            const int32_t sx = x % kSlab;
            const int32_t sy = y % kSlab;
            if (sx == 0 || sy == 0) {
                amount -= 0.16;  // the joint
            } else if (sx == 1 || sy == 1) {
                amount += 0.04;  // the slab's lit edge beside it
            }
            PIXEL_AT(image, x, y) = Shade(kStone, amount);
        }
    }
}

// The fence's boards above (upright planks of a painted studio fence with a
// rail across), its posts' wood in the strip below.
void DrawPanel(MediaImage* image) {
    constexpr uint32_t kPaint = 0xFF3E6A4Cu;
    constexpr uint32_t kPost = 0xFF5A4A3Au;
    const int32_t boardRows = static_cast<int32_t>(UV_PANEL_BOARDS.v1 * image->height);
    constexpr int32_t kPlank = 16;
    for (int32_t y = 0; y < image->height; ++y) {
        for (int32_t x = 0; x < image->width; ++x) {
            uint32_t colour = 0;
            if (y < boardRows) {
                double amount = 0.05 * Noise(x / kPlank, 0, 31u) + 0.03 * Noise(x, y / 3, 32u);
                if (x % kPlank == 0) {
                    amount -= 0.35;  // the gap between two planks
                } else if (x % kPlank == 1) {
                    amount += 0.08;
                }
                if (y < 2 || y >= boardRows - 2) {
                    amount += 0.12;  // the top and bottom edges catch the light
                }
                const int32_t rail = boardRows / 2;
                if (y >= rail - 3 && y <= rail + 3) {
                    amount += y == rail - 3 ? 0.1 : -0.1;
                }
                colour = Shade(kPaint, amount);
            } else {
                colour =
                    Shade(kPost, 0.04 * Noise(x / 2, y, 33u) + 0.05 * TiledNoise(x, y, 32, 4, 34u));
            }
            PIXEL_AT(image, x, y) = colour;
        }
    }
}

// The tree's texture: needles on the left (lighter towards the tips at the
// top), the bark on the right.
void DrawTree(MediaImage* image) {
    constexpr uint32_t kNeedles = 0xFF2F5E2Au;
    constexpr uint32_t kBark = 0xFF5C4030u;
    const int32_t size = image->width;
    for (int32_t y = 0; y < image->height; ++y) {
        for (int32_t x = 0; x < image->width; ++x) {
            const double u = (x + 0.5) / size;
            const double v = (y + 0.5) / image->height;
            uint32_t colour = 0;
            if (u < (UV_TREE_NEEDLES.u1 + UV_TREE_BARK.u0) / 2.0) {
                // Drooping tiers of needles: darker bands that step down.
                const double band = std::fmod(v * 6.0 + 0.15 * std::sin(u * 40.0), 1.0);
                double amount = 0.18 * (0.5 - v) - (band > 0.8 ? 0.12 : 0.0);
                amount += 0.07 * Noise(x, y / 2, 41u) + 0.05 * TiledNoise(x, y, size, 8, 42u);
                colour = Shade(kNeedles, amount);
            } else {
                double amount = 0.1 * Noise(x / 2, 0, 44u) + 0.05 * Noise(x, y / 4, 45u);
                if (x % 5 == 0) {
                    amount -= 0.15;  // furrows in the bark
                }
                colour = Shade(kBark, amount);
            }
            PIXEL_AT(image, x, y) = colour;
        }
    }
}

}  // namespace

bool DRAW_GROUND_TEXTURE(const MediaContext&, int32_t variant, MediaImage* out) {
    CLEAR_PICTURE(out, 0xFF000000u);
    switch (variant) {
    case LOT_TEXTURE_PANEL:
        DrawPanel(out);
        return true;
    case LOT_TEXTURE_TREE:
        DrawTree(out);
        return true;
    case LOT_TEXTURE_GRASS:
        DrawGrass(out);
        return true;
    case LOT_TEXTURE_PAVEMENT:
        DrawPavement(out);
        return true;
    case LOT_TEXTURE_SHADOW:
        CLEAR_PICTURE(out, kShadowColour);
        return true;
    case LOT_TEXTURE_WHITE:
        CLEAR_PICTURE(out, 0xFFFFFFFFu);
        return true;
    default:
        std::fprintf(stderr, "mediagen: no ground texture %d\n", variant);
        return false;
    }
}
