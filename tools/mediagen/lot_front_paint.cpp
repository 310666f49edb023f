// Painting on a model's face patches, in the face's own units, and the two
// mesh helpers the front and development buildings add to the kit.
#include <cmath>
#include <vector>

#include "lot_front.h"

namespace {

// A repeatable hash of two integers and a seed, 0..1.
double Hash01(int32_t a, int32_t b, uint32_t seed) {
    // Unsigned arithmetic wraps modulo 2^32, so negative a and b hash as predictably as positive
    // ones. The same inputs always give the same value, which lets neighbouring pixels agree on
    // the tone of a board or tile without storing it.
    uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<uint32_t>(a) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(b) * 0xC2B2AE3Du;
    h *= 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x165667B1u;
    h ^= h >> 13;
    // The low sixteen bits are divided by 65535, not 65536, so both 0 and 1 can come out.
    return (h & 0xFFFFu) / 65535.0;
}

// A colour with its channels scaled by factor (alpha kept).
uint32_t Shade(uint32_t colour, double factor) {
    uint32_t out = colour & 0xFF000000u;
    for (int32_t shift = 0; shift < 24; shift += 8) {
        const double c = ((colour >> shift) & 0xFFu) * factor;
        // Rounded and then held to 0..255 before shifting, or a bright channel would spill into
        // its neighbour: 240 at factor 1.12 gives 269, stored as 255.
        out |= static_cast<uint32_t>(std::clamp(std::lround(c), 0L, 255L)) << shift;
    }
    return out;
}

// Calls visit(px, py, x, y) for every pixel of the patch with the face point
// of its centre.
template <typename Visit>
void ForEachPixel(const FacePatch& patch, Visit visit) {
    // Face units per picture pixel; the patch must have some width and height in pixels, as both
    // are divisors.
    const double sx = patch.width / (patch.right - patch.left);
    const double sy = patch.height / (patch.bottom - patch.top);
    for (int32_t py = static_cast<int32_t>(patch.top); py < static_cast<int32_t>(patch.bottom);
         ++py) {
        for (int32_t px = static_cast<int32_t>(patch.left); px < static_cast<int32_t>(patch.right);
             ++px) {
            // Face y runs up from the patch's bottom edge while rows run down. With 100 rows over
            // 50 units, the last row is at y 0.25 and the first at 49.75.
            visit(px, py, (px + 0.5 - patch.left) * sx, (patch.bottom - py - 0.5) * sy);
        }
    }
}

// A line of text as coverage 0..1, set large, with the box its ink fills.
struct TextCoverage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<float> alpha;
    // The ink box is held as pixel edges, with right and bottom one past the last inked pixel, so
    // differences give its size directly.
    double inkLeft = 0.0, inkTop = 0.0, inkRight = 0.0, inkBottom = 0.0;

    float At(int32_t x, int32_t y) const {
        // Outside the picture counts as empty, so Sample, Grown and Stamp may reach past the
        // borders without checks of their own.
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return 0.0f;
        }
        return alpha[static_cast<size_t>(y) * width + x];
    }
    // Bilinear between the pixel centres.
    float Sample(double x, double y) const {
        // Pixel centres lie at halves, so x 2.5 becomes 2.0 and returns pixel 2 unmixed.
        const double fx = x - 0.5;
        const double fy = y - 0.5;
        // Floor, not a plain cast, keeps the weights right below zero: x 0.2 gives fx -0.3, column
        // -1 and weight 0.7, a fade in from the empty border.
        const int32_t ix = static_cast<int32_t>(std::floor(fx));
        const int32_t iy = static_cast<int32_t>(std::floor(fy));
        const float tx = static_cast<float>(fx - ix);
        const float ty = static_cast<float>(fy - iy);
        const float top = At(ix, iy) * (1.0f - tx) + At(ix + 1, iy) * tx;
        const float bottom = At(ix, iy + 1) * (1.0f - tx) + At(ix + 1, iy + 1) * tx;
        return top * (1.0f - ty) + bottom * ty;
    }
};

// Draws the text once on a scratch picture, keeps its alpha as coverage and measures the box of
// pixels that hold ink. On failure out may already be partly filled, so use it only after true.
bool SetText(const MediaContext& context, const char* text, int32_t pixels, TextCoverage* out) {
    const double advance = LABEL_WIDTH(context, text, pixels);
    if (advance < 0.0) {
        return false;
    }
    MediaImage scratch;
    // One text size of room on both sides, and three in height, leaves space for ink that
    // overhangs the measured advance and for the edge that Grown adds without enlarging the
    // picture.
    scratch.width = static_cast<int32_t>(std::ceil(advance)) + 2 * pixels;
    scratch.height = 3 * pixels;
    CLEAR_PICTURE(&scratch, 0x00000000u);
    // Only the alpha is read back below; the real colour comes in when Stamp blends.
    if (!DRAW_LABEL(context, &scratch, text, pixels, scratch.width / 2.0, scratch.height / 2.0,
                    0xFFFFFFFFu)) {
        return false;
    }
    out->width = scratch.width;
    out->height = scratch.height;
    out->alpha.resize(scratch.pixels.size());
    // The box starts inside out, so the first inked pixel sets all four sides, and right stays -1
    // if there is none.
    int32_t left = scratch.width, right = -1, top = scratch.height, bottom = -1;
    for (int32_t y = 0; y < scratch.height; ++y) {
        for (int32_t x = 0; x < scratch.width; ++x) {
            const float a = (PIXEL_AT(&scratch, x, y) >> 24) / 255.0f;
            out->alpha[static_cast<size_t>(y) * scratch.width + x] = a;
            if (a > 0.0f) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Text without ink, such as spaces alone, fails here, which also keeps PrepareText from
    // dividing by a box of no height.
    if (right < 0) {
        return false;
    }
    out->inkLeft = left;
    out->inkTop = top;
    // Ink in columns 10 to 19 gives edges 10 and 20, a width of 10.
    out->inkRight = right + 1.0;
    out->inkBottom = bottom + 1.0;
    return true;
}

// The coverage grown by radius pixels (the largest value within the disc),
// for an edge around the letters; the ink box stays that of the letters.
TextCoverage Grown(const TextCoverage& text, int32_t radius) {
    // The copy carries over the size and ink box. The loops read from text and write to out, so a
    // grown pixel never feeds the growth of the next.
    TextCoverage out = text;
    for (int32_t y = 0; y < text.height; ++y) {
        for (int32_t x = 0; x < text.width; ++x) {
            float best = 0.0f;
            // Once full coverage is found no larger value can follow, so the remaining rows of the
            // disc are skipped.
            for (int32_t dy = -radius; dy <= radius && best < 1.0f; ++dy) {
                for (int32_t dx = -radius; dx <= radius; ++dx) {
                    // With radius 2 the offset (2, 0) is in, as 4 <= 4, but (2, 1) is out, as 5 >
                    // 4.
                    if (dx * dx + dy * dy <= radius * radius) {
                        best = std::max(best, text.At(x + dx, y + dy));
                    }
                }
            }
            out.alpha[static_cast<size_t>(y) * text.width + x] = best;
        }
    }
    return out;
}

// Where the letters go on the face: the ink box is laid over the face
// rectangle x0..x1, y0..y1.
struct TextPlace {
    // In face units with y upwards, so y1 is the top of the letters.
    double x0, y0, x1, y1;
};

// Lays coverage over the face where place puts it, grown by margin units
// on every side (for an edge), in colour.
void Stamp(MediaImage* image, const FacePatch& patch, const TextCoverage& text,
           const TextPlace& place, double margin, uint32_t colour) {
    const double sx = patch.width / (patch.right - patch.left);
    const double sy = patch.height / (patch.bottom - patch.top);
    const double inkWidth = text.inkRight - text.inkLeft;
    const double inkHeight = text.inkBottom - text.inkTop;
    // The pixel box covers the place plus margin but is cut to the patch, so long text can't run
    // onto whatever lies beside it in the picture.
    const int32_t left =
        std::max(static_cast<int32_t>(std::floor(FRONT_PX(patch, place.x0 - margin))),
                 static_cast<int32_t>(patch.left));
    const int32_t right =
        std::min(static_cast<int32_t>(std::ceil(FRONT_PX(patch, place.x1 + margin))),
                 static_cast<int32_t>(patch.right));
    // The top row comes from y1 and the bottom row from y0, because face y and picture rows run
    // opposite ways.
    const int32_t top =
        std::max(static_cast<int32_t>(std::floor(FRONT_PY(patch, place.y1 + margin))),
                 static_cast<int32_t>(patch.top));
    const int32_t bottom =
        std::min(static_cast<int32_t>(std::ceil(FRONT_PY(patch, place.y0 - margin))),
                 static_cast<int32_t>(patch.bottom));
    for (int32_t py = top; py < bottom; ++py) {
        for (int32_t px = left; px < right; ++px) {
            double sum = 0.0;
            // Sixteen points per pixel, in a four by four grid, suit text set at about four of its
            // pixels to each face pixel; fewer would skip strokes and leave ragged edges.
            for (int32_t j = 0; j < 4; ++j) {
                for (int32_t i = 0; i < 4; ++i) {
                    const double x = (px + (i + 0.5) / 4.0 - patch.left) * sx;
                    const double y = (patch.bottom - py - (j + 0.5) / 4.0) * sy;
                    // Maps x0..x1 onto the ink box. The margin is left out of this scale, so
                    // points in it fall beyond the box, where a grown coverage has its edge, and
                    // the edge stays in line with the letters.
                    const double tx =
                        text.inkLeft + (x - place.x0) / (place.x1 - place.x0) * inkWidth;
                    const double ty =
                        text.inkTop + (place.y1 - y) / (place.y1 - place.y0) * inkHeight;
                    sum += text.Sample(tx, ty);
                }
            }
            BLEND_PIXEL(image, px, py, colour, sum / 16.0);
        }
    }
}

// Sets the text at a size that leaves about four of its pixels to every
// pixel of the face, and works out where its ink goes.
bool PrepareText(const MediaContext& context, const FacePatch& patch, const char* text,
                 double centreX, double centreY, double height, double maxWidth,
                 TextCoverage* coverage, TextPlace* place) {
    // Picture pixels per face unit, taken vertically, since the text is sized by its height.
    const double pixelsPerUnit = (patch.bottom - patch.top) / patch.height;
    const double inkPixels = height * pixelsPerUnit;
    // A height of 10 units at 2 pixels per unit is 20 pixels of ink, and 80 / 0.73 rounds up to
    // size 110. The limits bound the scratch picture; beyond them the ratio of four no longer
    // holds.
    const int32_t size =
        std::clamp(static_cast<int32_t>(std::ceil(inkPixels * 4.0 / 0.73)), 24, 320);
    if (!SetText(context, text, size, coverage)) {
        return false;
    }
    const double aspect =
        (coverage->inkRight - coverage->inkLeft) / (coverage->inkBottom - coverage->inkTop);
    // Text that is too wide is squeezed sideways and keeps its height: height 10 and aspect 6
    // would need 60, so a maxWidth of 50 narrows the letters to five sixths.
    const double width = std::min(height * aspect, maxWidth);
    *place = {centreX - width / 2.0, centreY - height / 2.0, centreX + width / 2.0,
              centreY + height / 2.0};
    return true;
}

}  // namespace

// Pulls each side in by half a pixel, to the centres of the outermost pixels, so bilinear
// filtering at the face's edge doesn't mix in pixels from outside the patch. A patch from 0 to 64
// in a 256 wide picture gives 0.5/256 to 63.5/256.
UvRect FRONT_UV(const FacePatch& patch, float pictureWidth, float pictureHeight) {
    return {(patch.left + 0.5f) / pictureWidth, (patch.top + 0.5f) / pictureHeight,
            (patch.right - 0.5f) / pictureWidth, (patch.bottom - 0.5f) / pictureHeight};
}

void FRONT_RECT(MediaImage* image, const FacePatch& patch, double x0, double y0, double x1,
                double y1, uint32_t colour) {
    // The test accepts every point, so the rectangle alone bounds the shape.
    FRONT_SHAPE(image, patch, x0, y0, x1, y1, colour, [](double, double) { return true; });
}

void FRONT_FILL(MediaImage* image, const FacePatch& patch, uint32_t colour) {
    // Overwrites the pixels, alpha included, with no blending, so it belongs before any other
    // painting on the patch.
    ForEachPixel(patch,
                 [&](int32_t px, int32_t py, double, double) { PIXEL_AT(image, px, py) = colour; });
}

void FRONT_GRADIENT(MediaImage* image, const FacePatch& patch, double x0, double y0, double x1,
                    double y1, uint32_t bottomColour, uint32_t topColour) {
    // The gradient is laid as strips one pixel row high, each in a single colour.
    const double unitsPerRow = patch.height / (patch.bottom - patch.top);
    for (double y = y0; y < y1; y += unitsPerRow) {
        // The last strip is cut at y1, so a height that isn't a whole number of rows doesn't
        // overshoot.
        const double top = std::min(y + unitsPerRow, y1);
        // Taken at the middle of the strip: over ten strips t runs from 0.05 to 0.95. An empty
        // range never enters the loop, so y1 - y0 is not zero here.
        const double t = (0.5 * (y + top) - y0) / (y1 - y0);
        FRONT_RECT(image, patch, x0, y, x1, top, MIX_COLOUR(bottomColour, topColour, t));
    }
}

void FRONT_GRAIN(MediaImage* image, const FacePatch& patch, double strength, uint32_t seed) {
    // Fine speckle over soft blotches eight pixels across.
    ForEachPixel(patch, [&](int32_t px, int32_t py, double, double) {
        // Blotches are hash values at every eighth pixel, blended in between. The grid is that of
        // the whole picture, so the pattern depends on where the patch lies.
        const double gx = px / 8.0;
        const double gy = py / 8.0;
        const int32_t ix = static_cast<int32_t>(std::floor(gx));
        const int32_t iy = static_cast<int32_t>(std::floor(gy));
        const double tx = gx - ix;
        const double ty = gy - iy;
        const double top = Hash01(ix, iy, seed) * (1.0 - tx) + Hash01(ix + 1, iy, seed) * tx;
        const double bottom =
            Hash01(ix, iy + 1, seed) * (1.0 - tx) + Hash01(ix + 1, iy + 1, seed) * tx;
        const double blotch = top * (1.0 - ty) + bottom * ty - 0.5;
        // A different seed keeps the speckle from repeating the values used for the blotches.
        const double speckle = Hash01(px, py, seed + 7u) - 0.5;
        uint32_t& pixel = PIXEL_AT(image, px, py);
        // Both parts span -0.5..0.5 and their weights add up to 1, so strength 0.2 scales a pixel
        // by 0.9 to 1.1. It changes what is already there, so the base must be painted first.
        pixel = Shade(pixel, 1.0 + strength * (0.6 * blotch + 0.4 * speckle));
    });
}

void FRONT_BOARDS(MediaImage* image, const FacePatch& patch, double boardHeight, uint32_t colour,
                  uint32_t joint, uint32_t seed) {
    const double unitsPerPixel = patch.height / (patch.bottom - patch.top);
    ForEachPixel(patch, [&](int32_t px, int32_t py, double x, double y) {
        // Boards count up from the bottom of the face, and within is the height above the board's
        // lower edge.
        const int32_t board = static_cast<int32_t>(std::floor(y / boardHeight));
        const double within = y - board * boardHeight;
        // Boards are about 70 units long, their butt joints staggered.
        const double run = x / 70.0 + Hash01(board, 0, seed);
        const int32_t piece = static_cast<int32_t>(std::floor(run));
        const double along = (run - piece) * 70.0;
        // One tone from 0.88 to 1.08 for the whole piece, as its hash takes only board and piece.
        const double tone = 0.88 + 0.2 * Hash01(board, piece, seed + 1u);
        // Hashed by pixel row, so the streak runs unbroken along the piece like grain.
        const double streak = 1.0 + 0.09 * (Hash01(py, piece, seed + 2u) - 0.5);
        uint32_t c = Shade(colour, tone * streak);
        // The joint takes the lower edge and the start of each piece, at least one pixel thick so
        // that it can't fall between pixel centres. With boards of 10 and 0.5 units per pixel, it
        // covers heights below 1.2 and the light upper edge begins above 9.
        if (within < std::max(unitsPerPixel, boardHeight * 0.12) || along < unitsPerPixel) {
            c = joint;
        } else if (within > boardHeight - std::max(unitsPerPixel, boardHeight * 0.1)) {
            c = Shade(c, 1.12);
        }
        PIXEL_AT(image, px, py) = c;
    });
}

void FRONT_SHINGLES(MediaImage* image, const FacePatch& patch, double rowHeight, double tileWidth,
                    uint32_t colour, uint32_t joint, uint32_t seed) {
    const double unitsPerPixel = patch.width / (patch.right - patch.left);
    const double unitsPerRow = patch.height / (patch.bottom - patch.top);
    ForEachPixel(patch, [&](int32_t px, int32_t py, double x, double y) {
        const int32_t row = static_cast<int32_t>(std::floor(y / rowHeight));
        // Here within is a fraction of the row, 0 at its lower edge, unlike in FRONT_BOARDS, where
        // it is in units.
        const double within = (y - row * rowHeight) / rowHeight;
        // Tiles of uneven width: each row's joints sit a random way off the
        // even spacing, so the rows do not read as brick courses.
        const double shifted = x / tileWidth + Hash01(row, -1, seed);
        int32_t tile = static_cast<int32_t>(std::floor(shifted));
        const auto start = [&](int32_t k) { return k + 0.4 * (Hash01(row, k, seed + 3u) - 0.5); };
        if (shifted < start(tile)) {
            --tile;
        }
        const double across = (shifted - start(tile)) * tileWidth;
        const double tone = 0.84 + 0.28 * Hash01(row, tile, seed);
        // Each row darkens a little towards its lower edge, where it overlaps the row below.
        uint32_t c = Shade(colour, tone * (0.88 + 0.18 * within));
        // The fraction is turned back into units to compare with the pixel size, which keeps the
        // joint at least a pixel row thick on small faces.
        if (within * rowHeight < std::max(unitsPerRow, rowHeight * 0.1) ||
            across < std::max(unitsPerPixel, tileWidth * 0.06)) {
            c = joint;
        }
        PIXEL_AT(image, px, py) = c;
    });
}

void FRONT_BLOCKS(MediaImage* image, const FacePatch& patch, double courseHeight, double blockWidth,
                  uint32_t colour, uint32_t joint, uint32_t seed) {
    const double unitsPerPixel = patch.width / (patch.right - patch.left);
    const double unitsPerRow = patch.height / (patch.bottom - patch.top);
    ForEachPixel(patch, [&](int32_t px, int32_t py, double x, double y) {
        const int32_t course = static_cast<int32_t>(std::floor(y / courseHeight));
        const double within = y - course * courseHeight;
        // Odd courses shift by half a block, so upright joints fall over the middle of the blocks
        // below.
        const double shifted = x / blockWidth + 0.5 * (course & 1);
        const int32_t block = static_cast<int32_t>(std::floor(shifted));
        const double across = (shifted - block) * blockWidth;
        uint32_t c = Shade(colour, 0.93 + 0.12 * Hash01(course, block, seed));
        // Joints take the lower and left edge of each block. A course 10 high at 1 unit per row
        // gets 0.9, since 6 percent would be only 0.6.
        if (within < std::max(unitsPerRow * 0.9, courseHeight * 0.06) ||
            across < std::max(unitsPerPixel * 0.9, blockWidth * 0.03)) {
            c = joint;
        }
        PIXEL_AT(image, px, py) = c;
    });
}

void FRONT_WINDOW(MediaImage* image, const FacePatch& patch, double x0, double y0, double x1,
                  double y1, const WindowLook& look) {
    // A tenth of the shorter side, held to 1..3 units: a 40 by 20 window gets 2. Both sides must
    // exceed 2 units for any glass to remain.
    const double frame = std::clamp(std::min(x1 - x0, y1 - y0) * 0.1, 1.0, 3.0);
    const double sill = frame * 0.9;
    // The sill hangs below y0 and sticks out past both sides, so the window paints slightly
    // outside the rectangle it is given.
    FRONT_RECT(image, patch, x0 - frame * 0.4, y0 - sill, x1 + frame * 0.4, y0, look.sill);
    // The whole rectangle is filled with the frame colour, and the glass laid over it leaves the
    // border showing.
    FRONT_RECT(image, patch, x0, y0, x1, y1, look.frame);
    const double gx0 = x0 + frame, gx1 = x1 - frame, gy0 = y0 + frame, gy1 = y1 - frame;
    FRONT_GRADIENT(image, patch, gx0, gy0, gx1, gy1, look.glassBottom, look.glassTop);
    // A pale streak across the glass, as the sky catches it.
    const double w = gx1 - gx0;
    const double h = gy1 - gy0;
    FRONT_SHAPE(image, patch, gx0, gy0, gx1, gy1, MIX_COLOUR(look.glassTop, 0xFFFFFFFFu, 0.5),
                [&](double x, double y) {
                    // d is 0 at the lower left corner of the glass and 2 at the upper right, so
                    // the band slants from upper left to lower right just past the middle.
                    const double d = (x - gx0) / w + (y - gy0) / h;
                    return d > 1.05 && d < 1.25;
                });
    const double bar = std::max(frame * 0.5, 0.6);
    // Bars come after glass and streak so they lie on top. Starting at 1 gives one bar fewer than
    // columns, and none for a count of 1 or less.
    for (int32_t i = 1; i < look.columns; ++i) {
        const double x = gx0 + w * i / look.columns;
        FRONT_RECT(image, patch, x - bar / 2.0, gy0, x + bar / 2.0, gy1, look.frame);
    }
    for (int32_t i = 1; i < look.rows; ++i) {
        const double y = gy0 + h * i / look.rows;
        FRONT_RECT(image, patch, gx0, y - bar / 2.0, gx1, y + bar / 2.0, look.frame);
    }
}

bool FRONT_TEXT(const MediaContext& context, MediaImage* image, const FacePatch& patch,
                const char* text, double centreX, double centreY, double height, double maxWidth,
                uint32_t colour) {
    TextCoverage coverage;
    TextPlace place;
    // On failure the picture is left untouched, as Stamp has not run yet.
    if (!PrepareText(context, patch, text, centreX, centreY, height, maxWidth, &coverage, &place)) {
        std::fprintf(stderr, "mediagen: cannot set \"%s\"\n", text);
        return false;
    }
    Stamp(image, patch, coverage, place, 0.0, colour);
    return true;
}

bool FRONT_TEXT_EDGED(const MediaContext& context, MediaImage* image, const FacePatch& patch,
                      const char* text, double centreX, double centreY, double height,
                      double maxWidth, uint32_t colour, uint32_t edge, double edgeWidth) {
    TextCoverage coverage;
    TextPlace place;
    if (!PrepareText(context, patch, text, centreX, centreY, height, maxWidth, &coverage, &place)) {
        std::fprintf(stderr, "mediagen: cannot set \"%s\"\n", text);
        return false;
    }
    // Converts the edge from face units to text pixels: ink 80 pixels high over 10 units is 8 per
    // unit, so an edge of 0.5 becomes radius 4. The minimum of 1 keeps a thin edge from vanishing.
    const double pixelsPerUnit = (coverage.inkBottom - coverage.inkTop) / height;
    const int32_t radius =
        std::max(1, static_cast<int32_t>(std::lround(edgeWidth * pixelsPerUnit)));
    // The grown shape goes down first, since it also covers the letters' own area. Both stamps
    // share one place, and the extra unit of margin leaves room for the soft rim.
    Stamp(image, patch, Grown(coverage, radius), place, edgeWidth + 1.0, edge);
    Stamp(image, patch, coverage, place, 0.0, colour);
    return true;
}

// Repeats the patch's border pixels outwards, so filtering just past its edge meets the same
// colours. Call it once the patch is finished, and keep other patches further off than pixels, as
// it overwrites what lies there.
void FRONT_BLEED(MediaImage* image, const FacePatch& patch, int32_t pixels) {
    const int32_t left = static_cast<int32_t>(patch.left);
    const int32_t top = static_cast<int32_t>(patch.top);
    // Unlike in the patch itself, right and bottom are the last columns and rows inside.
    const int32_t right = static_cast<int32_t>(patch.right) - 1;
    const int32_t bottom = static_cast<int32_t>(patch.bottom) - 1;
    for (int32_t y = top - pixels; y <= bottom + pixels; ++y) {
        for (int32_t x = left - pixels; x <= right + pixels; ++x) {
            const bool inside = x >= left && x <= right && y >= top && y <= bottom;
            if (inside || x < 0 || y < 0 || x >= image->width || y >= image->height) {
                continue;
            }
            // Copies from the nearest pixel inside, so with left at 10 and pixels 2, columns 8 and
            // 9 repeat column 10, and corners repeat the corner pixel. Inside pixels are never
            // written, so the order of the loops doesn't matter.
            PIXEL_AT(image, x, y) =
                PIXEL_AT(image, std::clamp(x, left, right), std::clamp(y, top, bottom));
        }
    }
}

// Scales the vertices from first to the end of the mesh about pivot, so call it before anything
// else is added after the part.
void FRONT_SCALE_PART(LotMesh* mesh, size_t first, LotVec scale, LotVec pivot) {
    for (size_t i = first; i < mesh->vertices.size(); ++i) {
        D3DVERTEX& v = mesh->vertices[i];
        v.x = pivot.x + (v.x - pivot.x) * scale.x;
        v.y = pivot.y + (v.y - pivot.y) * scale.y;
        v.z = pivot.z + (v.z - pivot.z) * scale.z;
    }
    // Uneven scaling tilts slanted faces, so the normals are worked out again from the moved
    // corners.
    for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
        // Only the first corner is tested, which relies on a triangle never mixing vertices of the
        // part with earlier ones.
        if (mesh->indices[t] < first) {
            continue;
        }
        D3DVERTEX& a = mesh->vertices[mesh->indices[t]];
        D3DVERTEX& b = mesh->vertices[mesh->indices[t + 1]];
        D3DVERTEX& c = mesh->vertices[mesh->indices[t + 2]];
        const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        const double wx = c.x - a.x, wy = c.y - a.y, wz = c.z - a.z;
        // The cross product of two sides; the order of the corners decides which way it points.
        double nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
        const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
        // A triangle squashed to no area has no direction, so its corners keep the normals they
        // had.
        if (length <= 0.0) {
            continue;
        }
        nx /= length;
        ny /= length;
        nz /= length;
        // Corners get the face's flat normal. A vertex shared between triangles ends up with that
        // of the last one, so faces in different planes need vertices of their own.
        for (D3DVERTEX* v : {&a, &b, &c}) {
            v->nx = static_cast<float>(nx);
            v->ny = static_cast<float>(ny);
            v->nz = static_cast<float>(nz);
        }
    }
}

// Builds a square box from the origin along z, then tilts it, turns it and moves its start to a.
void FRONT_BEAM(LotMesh* mesh, LotVec a, LotVec b, float side, UvRect uv) {
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    const float across = std::sqrt(dx * dx + dz * dz);
    // Taken before the box is added, so the steps below start at the beam's own vertices.
    const size_t first = mesh->vertices.size();
    const float h = side / 2.0f;
    ADD_BOX(mesh, {-h, -h, 0.0f}, {h, h, length}, BOX_UV_ALL(uv), BOX_WITH_BOTTOM);
    // Tilt must come before turn, while the beam still lies along z. From (0,0,0) to (3,4,0) the
    // length is 5, the tilt about 53 degrees and the turn 90. An upright beam has across 0, which
    // atan2 handles as 90 degrees.
    ROTATE_PART(mesh, first, LOT_AXIS_X, -std::atan2(dy, across), {0.0f, 0.0f, 0.0f});
    ROTATE_PART(mesh, first, LOT_AXIS_Y, std::atan2(dx, dz), {0.0f, 0.0f, 0.0f});
    // Moved last, because both rotations are about the origin, where the beam's start still lies.
    MOVE_PART(mesh, first, a);
}
