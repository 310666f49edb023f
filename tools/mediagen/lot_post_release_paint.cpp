// Paints the post-production and release textures share: grain, bricks,
// windows lit or dark, doors with their lamps, and signs whose letters are
// set by their height in world units.
#include <cmath>
#include <cstdio>
#include <vector>

#include "lot_post_release.h"

namespace {

// The smallest capitals a sign may have, in world units: smaller would not
// read from the lot's start camera.
constexpr float kLeastCapUnits = 14.0f;

// The words drawn white on a clear picture of width x height: its alpha is
// the letters' coverage.
MediaImage WordsMask(const MediaContext& context, const char* text, int32_t pixels, int32_t width,
                     int32_t height, bool* ok) {
    // The mask comes back even when the label could not be drawn, so a caller must look at ok
    // before it uses the pixels.
    MediaImage mask;
    mask.width = width;
    mask.height = height;
    CLEAR_PICTURE(&mask, 0x00000000u);
    *ok = DRAW_LABEL(context, &mask, text, pixels, width / 2.0, height / 2.0, 0xFFFFFFFFu);
    return mask;
}

// A point outside the mask counts as clear. Spread relies on this, as its box reaches past the
// edges for pixels near the border.
double MaskAlpha(const MediaImage& mask, int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= mask.width || y >= mask.height) {
        return 0.0;
    }
    return (mask.pixels[static_cast<size_t>(y) * mask.width + x] >> 24) / 255.0;
}

// The mask's alpha spread by a box of radius pixels each way.
std::vector<double> Spread(const MediaImage& mask, int32_t radius) {
    std::vector<double> out(static_cast<size_t>(mask.width) * mask.height, 0.0);
    // The divisor is the full box even at the mask's edge, where part of the box reads as clear,
    // so the halo fades out there. Radius 3 gives 7 x 7 = 49 cells: a pixel with 14 fully covered
    // neighbours in its box gets 14 / 49, about 0.29.
    const double cells = (2.0 * radius + 1.0) * (2.0 * radius + 1.0);
    for (int32_t y = 0; y < mask.height; ++y) {
        for (int32_t x = 0; x < mask.width; ++x) {
            double sum = 0.0;
            for (int32_t dy = -radius; dy <= radius; ++dy) {
                for (int32_t dx = -radius; dx <= radius; ++dx) {
                    sum += MaskAlpha(mask, x + dx, y + dy);
                }
            }
            out[static_cast<size_t>(y) * mask.width + x] = sum / cells;
        }
    }
    return out;
}

// How tall the face's capitals stand as a label, in pixels per pixel of size.
double CapRatio(const MediaContext& context) {
    // Measured on the first call and kept for the rest of the run, so the ratio found with the
    // first context also serves every later one. The code counts on labels being set in one face
    // throughout.
    static double s_ratio = 0.0;
    if (s_ratio > 0.0) {
        return s_ratio;
    }
    // A trial "H" at size 100 is drawn on a 200 x 200 mask, which leaves room around it, and the
    // rows holding at least one pixel of half coverage or more are counted. 70 such rows give a
    // ratio of 0.7: capitals 0.7 pixels tall for each pixel of label size.
    bool ok = false;
    const MediaImage mask = WordsMask(context, "H", 100, 200, 200, &ok);
    int32_t rows = 0;
    for (int32_t y = 0; y < mask.height && ok; ++y) {
        for (int32_t x = 0; x < mask.width; ++x) {
            if (MaskAlpha(mask, x, y) >= 0.5) {
                ++rows;
                // One covered pixel is enough for the row; without the break a row would be
                // counted once for each covered pixel.
                break;
            }
        }
    }
    // The fallback covers a failed trial as well as an empty one, since the loop above doesn't run
    // unless ok is set. The ratio is therefore above zero, which FitPixels needs because it
    // divides by it.
    s_ratio = rows > 0 ? rows / 100.0 : 0.73;
    return s_ratio;
}

// Lays the words' letters, and lit their glow first, centred on the pixel
// (centreX, centreY).
bool LayWords(const MediaContext& context, MediaImage* image, const char* text, int32_t pixels,
              double centreX, double centreY, uint32_t colour, uint32_t glow, bool lit) {
    // The glow has to go down before the letters, or it would tint them. It is made by drawing the
    // words on a mask of their own, blurring the mask's alpha and blending the glow colour through
    // the result.
    if (lit) {
        // The padding must stay wider than the spread of 3 pixels used below, or the halo would be
        // cut off in a straight line at the mask's edge.
        const int32_t pad = 6;
        const double width = LABEL_WIDTH(context, text, pixels);
        // A negative width is how LABEL_WIDTH's failure is recognised here; it must be caught
        // before the mask is sized from it.
        if (width < 0.0) {
            return false;
        }
        // The cast drops the fraction of the width, and the extra 2 pixels make up for it. A width
        // of 80.6 at size 28 gives a mask of 80 + 12 + 2 = 94 by 28 + 12 = 40 pixels.
        const int32_t maskWidth = static_cast<int32_t>(width) + 2 * pad + 2;
        const int32_t maskHeight = pixels + 2 * pad;
        bool ok = false;
        const MediaImage mask = WordsMask(context, text, pixels, maskWidth, maskHeight, &ok);
        if (!ok) {
            return false;
        }
        const std::vector<double> halo = Spread(mask, 3);
        const int32_t left = static_cast<int32_t>(std::lround(centreX - maskWidth / 2.0));
        const int32_t top = static_cast<int32_t>(std::lround(centreY - maskHeight / 2.0));
        for (int32_t y = 0; y < maskHeight; ++y) {
            for (int32_t x = 0; x < maskWidth; ++x) {
                // Blurring thins the alpha, so it is raised by 1.6 and capped at 1: a blurred 0.25
                // becomes 0.4, and anything from 0.625 up lays the glow on in full.
                const double a = std::min(1.0, 1.6 * halo[static_cast<size_t>(y) * maskWidth + x]);
                BLEND_PIXEL(image, left + x, top + y, glow, a);
            }
        }
    }
    return DRAW_LABEL(context, image, text, pixels, centreX, centreY, colour);
}

// The label size whose capitals stand capUnits tall at the area's scale,
// shrunk (down to the least height) until the words fit widthPixels.
int32_t FitPixels(const MediaContext& context, const PostArea& area, const char* text,
                  float capUnits, double widthPixels) {
    // Tries the wanted height first and then goes down in half units, returning the first size
    // that fits. With 20-unit capitals, a scale of 1 and a ratio of 0.73 the first label size is
    // 20 / 0.73 = 27.4, rounded up to 28 so that the capitals don't fall short of the height asked
    // for.
    const double ratio = CapRatio(context);
    // The small tolerance still admits a height that rounding has left a hair under the least one.
    // If capUnits is itself below the least height, no size is tried and the call fails with the
    // message.
    for (float units = capUnits; units >= kLeastCapUnits - 1e-3f; units -= 0.5f) {
        const int32_t pixels = static_cast<int32_t>(std::ceil(units * area.scale / ratio));
        const double width = LABEL_WIDTH(context, text, pixels);
        // A failed measurement (negative width) counts as not fitting, so it can't pass as a very
        // narrow label.
        if (width >= 0.0 && width <= widthPixels) {
            return pixels;
        }
    }
    std::fprintf(stderr,
                 "mediagen: the sign \"%s\" does not fit %.0f pixels with %.0f-unit capitals\n",
                 text, widthPixels, kLeastCapUnits);
    // 0 can't be a usable label size, so the callers take it as failure.
    return 0;
}

}  // namespace

bool POST_START_TEXTURE(MediaImage* image, int32_t width, int32_t height, const char* name,
                        uint32_t colour) {
    // The painters place things at fixed pixels, so a picture of another size is refused before
    // anything is painted on it. This catches a size in the media list that no longer agrees with
    // its painter.
    if (image->width != width || image->height != height) {
        std::fprintf(stderr, "mediagen: %s is drawn %dx%d, not %dx%d\n", name, width, height,
                     image->width, image->height);
        return false;
    }
    CLEAR_PICTURE(image, colour);
    return true;
}

// An integer hash of the position and seed, with no state: the same arguments give the same value
// on every run, whatever the order of the calls. The arithmetic is unsigned, so overflow simply
// wraps and negative coordinates are allowed.
double POST_NOISE(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps 24 bits and divides by 2 to the power 24, so the result can be 0 but stays below 1.
    return (h & 0xFFFFFFu) / 16777216.0;
}

// The bounds are rounded outward to whole pixels so that a partly covered edge pixel is still
// visited, while the test keeps the exact edges. A left edge of 10.5 starts the visit at column
// 10, of which only the right half lies inside.
void POST_RECT(MediaImage* image, double left, double top, double right, double bottom,
               uint32_t colour) {
    FILL_SHAPE(image, static_cast<int32_t>(std::floor(left)), static_cast<int32_t>(std::floor(top)),
               static_cast<int32_t>(std::ceil(right)), static_cast<int32_t>(std::ceil(bottom)),
               colour, [&](double x, double y) { return IN_RECT(x, y, left, top, right, bottom); });
}

// Paints one POST_RECT for each pixel row, with the first and last rows trimmed to the fractional
// top and bottom.
void POST_GRADIENT(MediaImage* image, double left, double top, double right, double bottom,
                   uint32_t topColour, uint32_t bottomColour) {
    const int32_t y0 = static_cast<int32_t>(std::floor(top));
    const int32_t y1 = static_cast<int32_t>(std::ceil(bottom));
    for (int32_t y = y0; y < y1; ++y) {
        // Dividing by the row count less one makes the last row reach bottomColour exactly: rows
        // 10 to 13 get t = 0, 1/3, 2/3 and 1. A single row would divide by zero, so it takes
        // topColour.
        const double t = y1 - y0 > 1 ? static_cast<double>(y - y0) / (y1 - y0 - 1) : 0.0;
        POST_RECT(image, left, std::max(top, static_cast<double>(y)), right,
                  std::min(bottom, y + 1.0), MIX_COLOUR(topColour, bottomColour, t));
    }
}

void POST_GRAIN(MediaImage* image, int32_t left, int32_t top, int32_t right, int32_t bottom,
                double amount, uint32_t seed) {
    // The loops are cut to the picture because the pixels are changed in place, so a rectangle may
    // hang over the edge.
    for (int32_t y = std::max(top, 0); y < std::min(bottom, image->height); ++y) {
        for (int32_t x = std::max(left, 0); x < std::min(right, image->width); ++x) {
            uint32_t& pixel = PIXEL_AT(image, x, y);
            // The noise moves the factor between 1 - amount and 1 + amount. With amount 0.06 and
            // noise 0.75 it is 1.03, which takes a channel of 200 to 206.
            const double f = 1.0 + amount * (2.0 * POST_NOISE(x, y, seed) - 1.0);
            // Alpha is carried over unchanged, and the three colour channels share one factor, so
            // the grain alters brightness and not hue, apart from channels that reach the limit of
            // 255.
            uint32_t out = pixel & 0xFF000000u;
            for (int32_t shift = 0; shift < 24; shift += 8) {
                const double c = ((pixel >> shift) & 0xFFu) * f;
                // std::clamp needs its three arguments to be of one type; std::lround returns
                // long, hence the long limits.
                out |= static_cast<uint32_t>(std::clamp(std::lround(c), 0L, 255L)) << shift;
            }
            pixel = out;
        }
    }
}

void POST_FRAME(MediaImage* image, double left, double top, double right, double bottom,
                double thickness, uint32_t colour) {
    // The strips lie wholly inside the rectangle, and the side strips run its full height, so they
    // cross the top and bottom strips at the corners.
    POST_RECT(image, left, top, right, top + thickness, colour);
    POST_RECT(image, left, bottom - thickness, right, bottom, colour);
    POST_RECT(image, left, top, left + thickness, bottom, colour);
    POST_RECT(image, right - thickness, top, right, bottom, colour);
}

void POST_BRICKS(MediaImage* image, int32_t left, int32_t top, int32_t right, int32_t bottom,
                 double brickWidth, double brickHeight, uint32_t brick, uint32_t mortar,
                 uint32_t seed) {
    // Mortar covers the whole rectangle first. Each brick then leaves the first pixel column and
    // row of its cell free, and these show as the joints. brickWidth and brickHeight must be above
    // zero, or the loops would not advance.
    POST_RECT(image, left, top, right, bottom, mortar);
    int32_t course = 0;
    for (double y = top; y < bottom; y += brickHeight, ++course) {
        // Every second course starts half a brick to the left: with bricks 12 pixels wide it
        // starts at left - 6, and the std::max below trims its first brick to the rectangle.
        const double shift = (course % 2) * brickWidth / 2.0;
        int32_t column = 0;
        for (double x = left - shift; x < right; x += brickWidth, ++column) {
            const double n = POST_NOISE(column, course, seed);
            // One noise value for each brick sets its tone. Values below 0.5 darken it by up to
            // 0.5 * 0.35 = 17.5 per cent, the others lighten it by just under 11 per cent.
            const uint32_t tone = n < 0.5 ? MIX_COLOUR(brick, 0xFF000000u, (0.5 - n) * 0.35)
                                          : MIX_COLOUR(brick, 0xFFFFFFFFu, (n - 0.5) * 0.22);
            POST_RECT(image, std::max(x + 1.0, static_cast<double>(left)), y + 1.0,
                      std::min(x + brickWidth, static_cast<double>(right)),
                      std::min(y + brickHeight, static_cast<double>(bottom)), tone);
        }
    }
    // Grain goes on last so that it covers bricks and joints alike; the changed seed keeps it from
    // following the noise that toned the bricks.
    POST_GRAIN(image, left, top, right, bottom, 0.06, seed + 1u);
}

void POST_WINDOW(MediaImage* image, double left, double top, double right, double bottom,
                 uint32_t frame, bool lit, uint32_t seed) {
    // The frame colour fills the whole window, and the glass is painted inside it, so what is left
    // at the edges becomes the frame. The bars come last, over whatever was painted on the glass.
    POST_RECT(image, left, top, right, bottom, frame);
    // A tenth of the shorter side, but at least one pixel so that small windows keep a frame: a
    // window of 40 x 60 pixels gets 4, which leaves 32 x 52 of glass.
    const double border = std::max(1.0, std::min(right - left, bottom - top) * 0.1);
    const double l = left + border, t = top + border, r = right - border, b = bottom - border;
    if (lit) {
        POST_GRADIENT(image, l, t, r, b, 0xFFFFF4C0u, 0xFFF2B24Au);
        // A lamp's brighter pool and a figure's shadow at work inside.
        const double cx = l + (r - l) * (0.3 + 0.4 * POST_NOISE(1, 2, seed));
        // The disc is centred on the glass's top edge and cut by the rectangle test, so it shows
        // as a half disc hanging from the top. The seed places its centre between 0.3 and 0.7 of
        // the glass's width.
        FILL_SHAPE(image, static_cast<int32_t>(l), static_cast<int32_t>(t),
                   static_cast<int32_t>(r) + 1, static_cast<int32_t>(b) + 1, 0xFFFFFFF0u,
                   [&](double x, double y) {
                       return IN_RECT(x, y, l, t, r, b) && IN_DISC(x, y, cx, t, (r - l) * 0.35);
                   });
        // The seed decides whether there is a figure, so windows given different seeds don't all
        // look alike, and a given window looks the same on every run.
        if (POST_NOISE(3, 4, seed) < 0.5) {
            const double fx = l + (r - l) * 0.7;
            // A disc for the head stands above a rounded rectangle for the body. The body runs 2
            // pixels past the foot of the glass, and the rectangle test cuts it there, so that its
            // lower corners look less rounded at the sill.
            FILL_SHAPE(image, static_cast<int32_t>(l), static_cast<int32_t>(t),
                       static_cast<int32_t>(r) + 1, static_cast<int32_t>(b) + 1, 0xFF9A6A36u,
                       [&](double x, double y) {
                           return IN_RECT(x, y, l, t, r, b) &&
                                  (IN_DISC(x, y, fx, b - (b - t) * 0.55, (b - t) * 0.12) ||
                                   IN_ROUNDED_RECT(x, y, fx - (b - t) * 0.16, b - (b - t) * 0.42,
                                                   fx + (b - t) * 0.16, b + 2.0, (b - t) * 0.1));
                       });
        }
    } else {
        POST_GRADIENT(image, l, t, r, b, 0xFF4A5874u, 0xFF1C2334u);
        // The sky's reflection across the glass.
        POST_SHAPE(image, l, t, r, b, 0xFFA8B8D0u, 0.4, [&](double x, double y) {
            // The sum of the distances from the left and top edges is constant along a diagonal,
            // so limiting it gives a slanting band. On glass 30 pixels wide the band holds sums
            // from 18 to 28.5.
            const double d = (x - l) + (y - t) - (r - l) * 0.6;
            return IN_RECT(x, y, l, t, r, b) && d > 0.0 && d < (r - l) * 0.35;
        });
    }
    // The glazing bars.
    const double midX = (l + r) / 2.0;
    const double bar = std::max(1.0, border * 0.6);
    POST_RECT(image, midX - bar / 2.0, t, midX + bar / 2.0, b, frame);
    // Only glass taller than 0.8 of its width gets the crossbar, set a little above the middle;
    // wide, low windows keep just the upright one.
    if (b - t > (r - l) * 0.8) {
        const double midY = t + (b - t) * 0.45;
        POST_RECT(image, l, midY - bar / 2.0, r, midY + bar / 2.0, frame);
    }
}

void POST_DOOR(MediaImage* image, double left, double top, double right, double bottom,
               uint32_t colour, uint32_t frame, bool handleRight) {
    const double w = right - left;
    const double h = bottom - top;
    // The frame colour goes under the whole door. The leaf then leaves a border at the top and
    // sides but runs down to the foot, so there is no frame along the ground.
    POST_RECT(image, left, top, right, bottom, frame);
    const double border = std::max(1.5, w * 0.08);
    POST_GRADIENT(image, left + border, top + border, right - border, bottom,
                  MIX_COLOUR(colour, 0xFFFFFFFFu, 0.12), MIX_COLOUR(colour, 0xFF000000u, 0.12));
    const uint32_t panel = MIX_COLOUR(colour, 0xFF000000u, 0.22);
    // The panels sit 22 per cent in from each side and leave a gap from 45 to 55 per cent of the
    // height. The handle's centre is at 52 per cent, inside that gap.
    const double pl = left + w * 0.22, pr = right - w * 0.22;
    POST_FRAME(image, pl, top + h * 0.12, pr, top + h * 0.45, std::max(1.0, w * 0.04), panel);
    POST_FRAME(image, pl, top + h * 0.55, pr, top + h * 0.9, std::max(1.0, w * 0.04), panel);
    // The handle stands 15 per cent of the width in from its edge, between that edge and the
    // panels: on a door 30 pixels wide it is 4.5 pixels in, with a radius of 1.8.
    const double hx = handleRight ? right - w * 0.15 : left + w * 0.15;
    FILL_SHAPE(image, static_cast<int32_t>(left), static_cast<int32_t>(top),
               static_cast<int32_t>(right) + 1, static_cast<int32_t>(bottom) + 1, 0xFFE8D070u,
               [&](double x, double y) {
                   return IN_DISC(x, y, hx, top + h * 0.52, std::max(1.2, w * 0.06));
               });
}

void POST_DOOR_LAMP(MediaImage* image, double centreX, double centreY, double radius, bool lit) {
    // The glow reaches three radii from the centre; the same box bounds the lamp's discs, which
    // are smaller.
    const int32_t reach = static_cast<int32_t>(std::ceil(radius * 3.0));
    const int32_t cx = static_cast<int32_t>(centreX);
    const int32_t cy = static_cast<int32_t>(centreY);
    if (lit) {
        for (int32_t y = cy - reach; y <= cy + reach; ++y) {
            for (int32_t x = cx - reach; x <= cx + reach; ++x) {
                const double d = std::hypot(x + 0.5 - centreX, y + 0.5 - centreY) / (radius * 3.0);
                if (d < 1.0) {
                    // The squared falloff makes the glow fade gently to nothing at its rim: 0.7 at
                    // the centre, 0.175 halfway out and 0 at three radii.
                    BLEND_PIXEL(image, x, y, 0xFF7CFF6Au, 0.7 * (1.0 - d) * (1.0 - d));
                }
            }
        }
    }
    const uint32_t rim = 0xFF1E1E22u;
    const uint32_t glass = lit ? 0xFF5CF25Au : 0xFF385438u;
    const uint32_t core = lit ? 0xFFF0FFE8u : 0xFF4E6A4Au;
    const auto disc = [&](double r, uint32_t colour) {
        FILL_SHAPE(image, cx - reach, cy - reach, cx + reach + 1, cy + reach + 1, colour,
                   [&](double x, double y) { return IN_DISC(x, y, centreX, centreY, r); });
    };
    // Each disc covers the middle of the one before it, so they must go from largest to smallest:
    // the rim first, then the glass, then the core.
    disc(radius, rim);
    disc(radius * 0.78, glass);
    disc(radius * 0.35, core);
}

// Pixels are replaced and not blended, alpha included. A pixel whose source or target falls
// outside its picture is skipped, so a piece may overhang either one; target pixels with no source
// keep what they had.
void POST_COPY(MediaImage* image, int32_t left, int32_t top, const MediaImage& from,
               int32_t fromLeft, int32_t fromTop, int32_t width, int32_t height) {
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const int32_t sx = fromLeft + x, sy = fromTop + y, dx = left + x, dy = top + y;
            if (sx >= 0 && sy >= 0 && sx < from.width && sy < from.height && dx >= 0 && dy >= 0 &&
                dx < image->width && dy < image->height) {
                PIXEL_AT(image, dx, dy) = from.pixels[static_cast<size_t>(sy) * from.width + sx];
            }
        }
    }
}

void POST_WALL(MediaImage* image, const PostArea& area, uint32_t colour, uint32_t plinth,
               float plinthUnits, uint32_t seed) {
    // This covers the whole area, so a wall's windows, doors and signs have to be painted after
    // it.
    POST_GRADIENT(image, area.left, area.top, area.Right(), area.Bottom(),
                  MIX_COLOUR(colour, 0xFFFFFFFFu, 0.08), MIX_COLOUR(colour, 0xFF000000u, 0.06));
    if (plinthUnits > 0.0f) {
        // Wall heights count up from the foot and pixel rows down from the top. For an area with
        // top 10, height 80 and scale 2, a plinth of 6 units starts at row 10 + 74 * 2 = 158 and
        // ends at row 170.
        POST_RECT(image, area.left, area.PixelY(plinthUnits), area.Right(), area.Bottom(), plinth);
    }
    // Grain comes after the plinth so that both bands get it. The bounds are rounded outward to
    // whole pixels, so an area with fractional edges grains its border pixels in full.
    POST_GRAIN(image, static_cast<int32_t>(area.left), static_cast<int32_t>(area.top),
               static_cast<int32_t>(std::ceil(area.Right())),
               static_cast<int32_t>(std::ceil(area.Bottom())), 0.05, seed);
}

void POST_WALL_WINDOW(MediaImage* image, const PostArea& area, float x0, float y0, float x1,
                      float y1, uint32_t frame, bool lit, uint32_t seed) {
    // y1 is the window's upper edge on the wall and so gives the smaller pixel row; y0 and y1
    // therefore change places in the call.
    POST_WINDOW(image, area.PixelX(x0), area.PixelY(y1), area.PixelX(x1), area.PixelY(y0), frame,
                lit, seed);
}

void POST_WALL_DOOR(MediaImage* image, const PostArea& area, float x0, float x1, float height,
                    uint32_t colour, float lampX, float lampY, bool lit) {
    // The handle goes on the side away from the lamp: a lamp left of the door (lampX < x0) puts it
    // on the right, any other position on the left.
    POST_DOOR(image, area.PixelX(x0), area.PixelY(height), area.PixelX(x1), area.PixelY(0.0f),
              colour, 0xFF2A2236u, lampX < x0);
    // The lamp is 3.5 units in radius, so when lit its glow reaches 10.5 units. It is painted
    // after the door so that the light can fall on it.
    POST_DOOR_LAMP(image, area.PixelX(lampX), area.PixelY(lampY), 3.5 * area.scale, lit);
}

void POST_ROOF(MediaImage* image, const PostArea& area, uint32_t colour, uint32_t rim,
               uint32_t seed) {
    // Colour and grain come first, then the seams, then the rim, which covers the ends of the
    // seams.
    POST_RECT(image, area.left, area.top, area.Right(), area.Bottom(), colour);
    POST_GRAIN(image, static_cast<int32_t>(area.left), static_cast<int32_t>(area.top),
               static_cast<int32_t>(std::ceil(area.Right())),
               static_cast<int32_t>(std::ceil(area.Bottom())), 0.12, seed);
    // The seams of the roofing felt, every 40 units across.
    for (float y = 40.0f; y < area.height; y += 40.0f) {
        // Each seam is one pixel thick whatever the scale, centred on its line. An area 100 units
        // high has seams at 40 and 80 units from its foot; the loop leaves none on the far edge.
        POST_RECT(image, area.left, area.PixelY(y) - 0.5, area.Right(), area.PixelY(y) + 0.5,
                  MIX_COLOUR(colour, 0xFF000000u, 0.25));
    }
    // The rim is 4 units wide but at least 2 pixels, so that it still shows at small scales.
    POST_FRAME(image, area.left, area.top, area.Right(), area.Bottom(),
               std::max(2.0f, 4.0f * area.scale), rim);
}

bool POST_SIGN(const MediaContext& context, MediaImage* image, const PostArea& area, float x0,
               float y0, float x1, float y1, const char* text, float capUnits,
               const PostSignLook& look, bool lit) {
    const double left = area.PixelX(x0);
    const double right = area.PixelX(x1);
    const double top = area.PixelY(y1);
    const double bottom = area.PixelY(y0);
    // One and a half units, with a floor of 1.5 pixels to keep the border visible on areas of
    // small scale.
    const double border = std::max(1.5, area.scale * 1.5);
    POST_RECT(image, left, top, right, bottom, look.border);
    // A lit sign's board takes on 18 per cent of the glow colour, so the board seems to catch the
    // light of its letters.
    const uint32_t board = lit ? MIX_COLOUR(look.board, look.glow, 0.18) : look.board;
    POST_GRADIENT(image, left + border, top + border, right - border, bottom - border,
                  MIX_COLOUR(board, 0xFFFFFFFFu, 0.1), MIX_COLOUR(board, 0xFF000000u, 0.1));
    // This compares the height asked for, before FitPixels may shrink it: a board from 10 to 28
    // units is 18 high and is refused for 20-unit capitals. The board is already painted by then,
    // so after a false result the picture is unfinished.
    if ((y1 - y0) < capUnits) {
        std::fprintf(stderr, "mediagen: the board of \"%s\" is lower than its letters\n", text);
        return false;
    }
    // Four borders come off the width: one on each side for the border itself and one more as
    // clear space beside the words. A board 100 pixels wide with a border of 1.5 leaves 94 for the
    // text.
    const int32_t pixels = FitPixels(context, area, text, capUnits, right - left - 4.0 * border);
    if (pixels <= 0) {
        return false;
    }
    // Lit letters are also mixed 35 per cent towards white, so that they stand out from the glow
    // behind them.
    return LayWords(context, image, text, pixels, (left + right) / 2.0, (top + bottom) / 2.0,
                    lit ? MIX_COLOUR(look.letters, 0xFFFFFFFFu, 0.35) : look.letters, look.glow,
                    lit);
}

bool POST_WORDS(const MediaContext& context, MediaImage* image, const PostArea& area, float x,
                float y, const char* text, float capUnits, uint32_t colour, uint32_t glow,
                bool lit) {
    // With no board to limit them, the words are fitted to the width of the whole area, wherever x
    // lies. A caller that sets them off centre must see to it that they have room on the nearer
    // side.
    const int32_t pixels = FitPixels(context, area, text, capUnits, area.width * area.scale);
    if (pixels <= 0) {
        return false;
    }
    return LayWords(context, image, text, pixels, area.PixelX(x), area.PixelY(y), colour, glow,
                    lit);
}
