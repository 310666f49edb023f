// The drawing helpers every picture kind shares.
#include "drawing.h"

#include FT_OUTLINE_H

namespace {

// How much a label's outline grows, in 26.6 units per pixel of size.
constexpr double kLabelBoldness = 64.0 / 24.0;

// Width 0 lets FreeType take the width from the height. The size stays set on the shared face, so
// later glyph loads depend on the last call.
bool SetSize(FT_Face face, int32_t pixels) {
    return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) == 0;
}

// Loads one character's outline for a label, thickened; the slot's advance
// grows by the thickening.
bool LoadLabelOutline(FT_Face face, unsigned char c, int32_t pixels) {
    // Thickening works on outline points, so embedded bitmaps are refused and the format is
    // checked before the outline is touched.
    if (FT_Load_Char(face, c, FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return false;
    }
    // At 24 pixels this is 64 units, one whole pixel; at 12 pixels it is 32, half a pixel.
    const FT_Pos strength = std::lround(kLabelBoldness * pixels);
    if (FT_Outline_Embolden(&face->glyph->outline, strength) != 0) {
        return false;
    }
    // FT_Outline_Embolden moves the outline's points but leaves the slot's advance alone; without
    // this the thicker letters would crowd each other.
    face->glyph->advance.x += strength;
    return true;
}

// Where one label glyph goes: its bitmap rendered in the slot, how far in
// from the pen its bitmap starts and how far the pen then moves. The face's
// figures are all as wide as its widest, which leaves a lone "1" standing
// apart in "$100K"; in a label they are spaced by their ink instead.
struct LabelGlyph {
    double inkOffset;
    double advance;
};

// The bitmap lives in the face's single glyph slot, so a caller must finish with it before placing
// the next character. The glyph's fields are set only when this returns true.
bool PlaceLabelGlyph(FT_Face face, unsigned char c, int32_t pixels, LabelGlyph* glyph) {
    if (!LoadLabelOutline(face, c, pixels) || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return false;
    }
    const FT_GlyphSlot slot = face->glyph;
    // A blank such as a space has no rows, so its pixel mode is not looked at.
    if (slot->bitmap.rows > 0 && slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        return false;
    }
    if (c >= '0' && c <= '9' && slot->bitmap.width > 0) {
        // A figure gets the same gap on both sides, at least one pixel: at size 16, 1.12 rounds to
        // 1, so ink 5 wide advances the pen by 7.
        const double side = std::max(1.0, std::round(pixels * 0.07));
        glyph->inkOffset = side;
        glyph->advance = slot->bitmap.width + 2.0 * side;
    } else {
        glyph->inkOffset = slot->bitmap_left;
        glyph->advance = slot->advance.x / 64.0;
    }
    return true;
}

}  // namespace

// Alpha is mixed like the colour channels. Clamping t holds each result within 0 to 255, so no
// channel spills into its neighbour's bits; 0 and 255 at t = 0.5 give 128.
uint32_t MIX_COLOUR(uint32_t a, uint32_t b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    uint32_t out = 0;
    for (int32_t shift = 0; shift < 32; shift += 8) {
        const double ca = (a >> shift) & 0xFFu;
        const double cb = (b >> shift) & 0xFFu;
        out |= static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

void CLEAR_PICTURE(MediaImage* image, uint32_t colour) {
    image->pixels.assign(static_cast<size_t>(image->width) * image->height, colour);
}

void BLEND_PIXEL(MediaImage* image, int32_t x, int32_t y, uint32_t colour, double coverage) {
    if (x < 0 || y < 0 || x >= image->width || y >= image->height || coverage <= 0.0) {
        return;
    }
    uint32_t& pixel = PIXEL_AT(image, x, y);
    // The larger alpha wins: a clear pixel covered by half gets 128 and keeps it when a quarter is
    // laid on later. The alpha byte of the colour passed in is masked off below and has no effect.
    const uint32_t alpha =
        std::max(pixel >> 24, static_cast<uint32_t>(std::lround(coverage * 255.0)));
    pixel = (MIX_COLOUR(pixel, colour, coverage) & 0x00FFFFFFu) | (alpha << 24);
}

// Pixels are replaced, not blended, and nothing is clipped here, so the whole rectangle must lie
// inside the picture.
void FILL_FRAMED(MediaImage* image, int32_t left, int32_t top, int32_t width, int32_t height,
                 const PictureScheme& scheme, int32_t frame) {
    for (int32_t y = 0; y < height; ++y) {
        const double t = height > 1 ? static_cast<double>(y) / (height - 1) : 0.0;
        const uint32_t fill = MIX_COLOUR(scheme.top, scheme.bottom, t);
        for (int32_t x = 0; x < width; ++x) {
            const bool onFrame =
                x < frame || y < frame || x >= width - frame || y >= height - frame;
            // With a frame of 1, row and column 0 are frame and row and column 1 are highlight; a
            // frame of 0 draws neither.
            const bool onLight = frame > 0 && !onFrame && (x == frame || y == frame);
            PIXEL_AT(image, left + x, top + y) = onFrame   ? scheme.frame
                                                 : onLight ? scheme.light
                                                           : fill;
        }
    }
}

// The first pass adds up the advances to find the starting pen position, the second renders. A
// glyph that fails in the second pass leaves the earlier ones in the picture.
bool DRAW_TEXT(const MediaContext& context, MediaImage* image, const char* text, int32_t pixels,
               double centreX, double centreY, uint32_t colour) {
    FT_Face face = context.face;
    if (!SetSize(face, pixels)) {
        return false;
    }
    double advance = 0.0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (FT_Load_Char(face, static_cast<unsigned char>(*c), FT_LOAD_DEFAULT) != 0) {
            return false;
        }
        advance += face->glyph->advance.x / 64.0;
    }
    const double ascent = face->size->metrics.ascender / 64.0;
    // FreeType gives the descender as a negative number below the baseline, hence the sign change.
    const double descent = -face->size->metrics.descender / 64.0;
    double penX = std::round(centreX - advance / 2.0);
    // With ascent 15, descent 5 and centreY 13 the baseline is 18, so the line spans 3 to 23,
    // evenly about 13.
    const double baseline = std::round(centreY + (ascent - descent) / 2.0);
    for (const char* c = text; *c != '\0'; ++c) {
        if (FT_Load_Char(face, static_cast<unsigned char>(*c), FT_LOAD_RENDER) != 0) {
            return false;
        }
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
            return false;
        }
        const int32_t x0 = static_cast<int32_t>(penX) + slot->bitmap_left;
        const int32_t y0 = static_cast<int32_t>(baseline) - slot->bitmap_top;
        for (uint32_t y = 0; y < bitmap.rows; ++y) {
            // Pitch is the signed byte distance between rows and may differ from the width; the
            // cast keeps the product signed.
            const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
            for (uint32_t x = 0; x < bitmap.width; ++x) {
                BLEND_PIXEL(image, x0 + static_cast<int32_t>(x), y0 + static_cast<int32_t>(y),
                            colour, row[x] / 255.0);
            }
        }
        penX += slot->advance.x / 64.0;
    }
    return true;
}

// Each glyph is really rendered, because a figure's advance comes from the width of its bitmap.
// Empty text gives 0.
double LABEL_WIDTH(const MediaContext& context, const char* text, int32_t pixels) {
    if (!SetSize(context.face, pixels)) {
        return -1.0;
    }
    double advance = 0.0;
    for (const char* c = text; *c != '\0'; ++c) {
        LabelGlyph glyph;
        if (!PlaceLabelGlyph(context.face, static_cast<unsigned char>(*c), pixels, &glyph)) {
            return -1.0;
        }
        advance += glyph.advance;
    }
    return advance;
}

bool DRAW_LABEL(const MediaContext& context, MediaImage* image, const char* text, int32_t pixels,
                double centreX, double centreY, uint32_t colour) {
    FT_Face face = context.face;
    // This call also sets the face's size, which loading the 'H' below relies on, so it has to
    // come first.
    const double advance = LABEL_WIDTH(context, text, pixels);
    if (advance < 0.0 || !LoadLabelOutline(face, 'H', pixels) ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return false;
    }
    // The top of the 'H' above the baseline serves as capital height, and must be read before the
    // loop reuses the slot.
    const double capHeight = face->glyph->bitmap_top;
    double penX = std::round(centreX - advance / 2.0);
    // A capital 10 high centred on 13 gets baseline 18 and fills rows 8 to 17.
    const int32_t baseline = static_cast<int32_t>(std::round(centreY + capHeight / 2.0));
    for (const char* c = text; *c != '\0'; ++c) {
        LabelGlyph glyph;
        if (!PlaceLabelGlyph(face, static_cast<unsigned char>(*c), pixels, &glyph)) {
            return false;
        }
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        // For a figure the offset replaces the glyph's own left bearing, so its ink starts exactly
        // one side gap from the pen.
        const int32_t x0 = static_cast<int32_t>(std::round(penX + glyph.inkOffset));
        const int32_t y0 = baseline - slot->bitmap_top;
        for (uint32_t y = 0; y < bitmap.rows; ++y) {
            const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
            for (uint32_t x = 0; x < bitmap.width; ++x) {
                BLEND_PIXEL(image, x0 + static_cast<int32_t>(x), y0 + static_cast<int32_t>(y),
                            colour, row[x] / 255.0);
            }
        }
        penX += glyph.advance;
    }
    return true;
}

void FILL_TRIANGLE(MediaImage* image, const double (&p)[3][2], uint32_t colour) {
    // The sign tells on which side of the edge from corner i to the next one the point lies; zero
    // is on the edge.
    auto side = [&](int32_t i, double x, double y) {
        const double* a = p[i];
        const double* b = p[(i + 1) % 3];
        return (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]);
    };
    // This is twice the signed area. Multiplying by it makes the test work for corners given in
    // either direction: (6,4), (14,9), (6,14) gives 80, the reverse order -80.
    const double area = side(0, p[2][0], p[2][1]);
    FILL_SHAPE(image, 0, 0, image->width, image->height, colour, [&](double x, double y) {
        bool in = true;
        for (int32_t i = 0; i < 3; ++i) {
            in = in && side(i, x, y) * area >= 0.0;
        }
        return in;
    });
}

bool IN_STROKE(double x, double y, double ax, double ay, double bx, double by, double halfWidth) {
    const double dx = bx - ax;
    const double dy = by - ay;
    // This is the squared length, which is what the projection below divides by.
    const double length = dx * dx + dy * dy;
    // Clamping t picks the nearest point of the segment and so rounds the ends. For (0,0) to
    // (10,0), the point (12,1) gives t = 1 and squared distance 5: inside for halfWidth 3, outside
    // for 2. Equal ends give a disc.
    const double t =
        length > 0.0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / length, 0.0, 1.0) : 0.0;
    const double ex = x - (ax + t * dx);
    const double ey = y - (ay + t * dy);
    return ex * ex + ey * ey <= halfWidth * halfWidth;
}

bool IN_ROUNDED_RECT(double x, double y, double left, double top, double right, double bottom,
                     double radius) {
    if (!IN_RECT(x, y, left, top, right, bottom)) {
        return false;
    }
    // The point is compared with the nearest point of the rectangle shrunk by radius, so only
    // corners can fail. With sides 0 to 10 and radius 3, (1,1) has squared distance 8 and is in,
    // (0.5,0.5) has 12.5 and is out. The radius must not exceed half the shorter side, or the
    // clamp bounds cross.
    const double cx = std::clamp(x, left + radius, right - radius);
    const double cy = std::clamp(y, top + radius, bottom - radius);
    return IN_DISC(x, y, cx, cy, radius);
}

bool IN_POLYGON(double x, double y, const double* corners, int32_t count) {
    bool inside = false;
    // Starting j at the last corner closes the polygon, so the first need not be repeated.
    for (int32_t i = 0, j = count - 1; i < count; j = i++) {
        const double xi = corners[2 * i];
        const double yi = corners[2 * i + 1];
        const double xj = corners[2 * j];
        const double yj = corners[2 * j + 1];
        // Counts the edges crossed by a ray to the right. The strict comparison on both ends
        // counts a shared corner once and skips level edges, so the division never meets zero.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) {
            inside = !inside;
        }
    }
    return inside;
}
