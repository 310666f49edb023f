// The interface's picture kinds: a full-screen background, a flat panel with
// a frame and an optional title, a button with a label, and a sheet of icon
// cells. Each kind draws from a small table of members (the variant picks
// one), so a new picture of a known kind is a table line and a list line.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "mediagen.h"

namespace {

// A colour scheme: the fill's gradient from top to bottom, the frame, a
// highlight along the upper edges, and the text.
struct PictureScheme {
    uint32_t top;
    uint32_t bottom;
    uint32_t frame;
    uint32_t light;
    uint32_t text;
};

constexpr PictureScheme kStudio = {0xFF1B2A4Au, 0xFF0A1020u, 0xFFC9A24Au, 0xFF5B6E9Au, 0xFFFFF4D6u};
constexpr PictureScheme kGold = {0xFFF2D27Au, 0xFFB8862Eu, 0xFF4A3210u, 0xFFFFF2C0u, 0xFF2A1A06u};
constexpr PictureScheme kGreen = {0xFF7CC46Au, 0xFF2F7A2Cu, 0xFF14361Au, 0xFFD2F5C4u, 0xFFFFFFFFu};
constexpr PictureScheme kRed = {0xFFD8685Au, 0xFF8A2420u, 0xFF3A0E0Cu, 0xFFF8C8C0u, 0xFFFFFFFFu};

uint32_t Mix(uint32_t a, uint32_t b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    uint32_t out = 0;
    for (int32_t shift = 0; shift < 32; shift += 8) {
        const double ca = (a >> shift) & 0xFFu;
        const double cb = (b >> shift) & 0xFFu;
        out |= static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

uint32_t& At(MediaImage* image, int32_t x, int32_t y) {
    return image->pixels[static_cast<size_t>(y) * image->width + x];
}

// Lays colour over the pixel with the given coverage 0..1; the pixel's own
// alpha rises with it, so text and frames stay opaque on a clear picture.
void Blend(MediaImage* image, int32_t x, int32_t y, uint32_t colour, double coverage) {
    if (x < 0 || y < 0 || x >= image->width || y >= image->height || coverage <= 0.0) {
        return;
    }
    uint32_t& pixel = At(image, x, y);
    const uint32_t alpha = std::max(pixel >> 24, static_cast<uint32_t>(std::lround(coverage * 255.0)));
    pixel = (Mix(pixel, colour, coverage) & 0x00FFFFFFu) | (alpha << 24);
}

// The scheme's gradient, its frame of the given thickness and the highlight
// inside the frame's upper and left edges, over the rectangle.
void FillFramed(MediaImage* image, int32_t left, int32_t top, int32_t width, int32_t height,
                const PictureScheme& scheme, int32_t frame) {
    for (int32_t y = 0; y < height; ++y) {
        const double t = height > 1 ? static_cast<double>(y) / (height - 1) : 0.0;
        const uint32_t fill = Mix(scheme.top, scheme.bottom, t);
        for (int32_t x = 0; x < width; ++x) {
            const bool onFrame = x < frame || y < frame || x >= width - frame || y >= height - frame;
            const bool onLight = frame > 0 && !onFrame && (x == frame || y == frame);
            At(image, left + x, top + y) = onFrame ? scheme.frame : onLight ? scheme.light : fill;
        }
    }
}

// One line of text in the face at the given pixel height, centred on
// (centreX, centreY) by its advance and the face's ascent and descent.
bool DrawText(const MediaContext& context, MediaImage* image, const char* text, int32_t pixels,
              double centreX, double centreY, uint32_t colour) {
    FT_Face face = context.face;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) != 0) {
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
    const double descent = -face->size->metrics.descender / 64.0;
    double penX = std::round(centreX - advance / 2.0);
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
            const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
            for (uint32_t x = 0; x < bitmap.width; ++x) {
                Blend(image, x0 + static_cast<int32_t>(x), y0 + static_cast<int32_t>(y), colour,
                      row[x] / 255.0);
            }
        }
        penX += slot->advance.x / 64.0;
    }
    return true;
}

// ---- Backgrounds ----------------------------------------------------------------

struct BackgroundDecl {
    const char* title;
    const PictureScheme* scheme;
};

// 0: the loading picture. The loading screen writes its two lines in the
// lower third, so that band stays plain.
constexpr BackgroundDecl kBackgrounds[] = {
    {"Rostavell", &kStudio},
};

// A strip of film across the picture: a dark band with sprocket holes.
void DrawFilmStrip(MediaImage* image, int32_t top, int32_t height) {
    for (int32_t y = top; y < top + height && y < image->height; ++y) {
        for (int32_t x = 0; x < image->width; ++x) {
            const int32_t holeY = (y - top) % (height - 6);
            const bool hole = (holeY >= 3 && holeY < 9) && ((x % 24) >= 6 && (x % 24) < 16) &&
                              (y - top < 12 || y - top >= height - 12);
            At(image, x, y) = hole ? 0xFF6A7390u : 0xFF05070Cu;
        }
    }
}

// ---- Panels, buttons and icon sheets ---------------------------------------------

struct PanelDecl {
    int32_t width;  // the panel's own size, from the top-left corner; the
    int32_t height; // rest of the picture stays clear
    const char* title;  // null: the screen writes the title
    const PictureScheme* scheme;
};

// 0: the tutorial's message panel (its title and lines are sprite texts).
constexpr PanelDecl kPanels[] = {
    {200, 256, nullptr, &kStudio},
};

struct ButtonDecl {
    const char* label;
    const PictureScheme* scheme;
};

// 0 the offer button, 1 GO, 2 Cancel.
constexpr ButtonDecl kButtons[] = {
    {"Offer", &kGold},
    {"GO", &kGreen},
    {"Cancel", &kRed},
};

// An icon: a filled triangle pointing one way.
enum IconShape : char {
    ICON_LEFT = '<',
    ICON_UP = '^',
    ICON_RIGHT = '>',
    ICON_DOWN = 'v',
};

struct IconSheetDecl {
    int32_t cellWidth;
    int32_t cellHeight;
    const char* icons;  // one shape a cell, left to right
    const PictureScheme* scheme;
};

// 0: the arrows: less, back (up), more, on (down).
constexpr IconSheetDecl kIconSheets[] = {
    {18, 18, "<^>v", &kGold},
};

// Supersampled half-plane test of a triangle, 4 x 4 samples a pixel.
void FillTriangle(MediaImage* image, const double (&p)[3][2], uint32_t colour) {
    auto side = [&](int32_t i, double x, double y) {
        const double* a = p[i];
        const double* b = p[(i + 1) % 3];
        return (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]);
    };
    const double area = side(0, p[2][0], p[2][1]);
    for (int32_t y = 0; y < image->height; ++y) {
        for (int32_t x = 0; x < image->width; ++x) {
            int32_t inside = 0;
            for (int32_t sy = 0; sy < 4; ++sy) {
                for (int32_t sx = 0; sx < 4; ++sx) {
                    const double px = x + (sx + 0.5) / 4.0;
                    const double py = y + (sy + 0.5) / 4.0;
                    bool in = true;
                    for (int32_t i = 0; i < 3; ++i) {
                        in = in && side(i, px, py) * area >= 0.0;
                    }
                    inside += in ? 1 : 0;
                }
            }
            Blend(image, x, y, colour, inside / 16.0);
        }
    }
}

void DrawIcon(MediaImage* image, int32_t left, int32_t top, int32_t width, int32_t height,
              char shape, const PictureScheme& scheme) {
    FillFramed(image, left, top, width, height, scheme, 1);
    const double l = left + 4.0;
    const double t = top + 4.0;
    const double r = left + width - 4.0;
    const double b = top + height - 4.0;
    const double cx = (l + r) / 2.0;
    const double cy = (t + b) / 2.0;
    double points[3][2];
    switch (shape) {
    case ICON_LEFT:
        points[0][0] = r, points[0][1] = t, points[1][0] = l, points[1][1] = cy;
        points[2][0] = r, points[2][1] = b;
        break;
    case ICON_UP:
        points[0][0] = l, points[0][1] = b, points[1][0] = cx, points[1][1] = t;
        points[2][0] = r, points[2][1] = b;
        break;
    case ICON_RIGHT:
        points[0][0] = l, points[0][1] = t, points[1][0] = r, points[1][1] = cy;
        points[2][0] = l, points[2][1] = b;
        break;
    default:
        points[0][0] = l, points[0][1] = t, points[1][0] = cx, points[1][1] = b;
        points[2][0] = r, points[2][1] = t;
        break;
    }
    FillTriangle(image, points, scheme.text);
}

template <typename T, size_t N>
const T* Member(const T (&table)[N], int32_t variant, const char* kind) {
    if (variant < 0 || static_cast<size_t>(variant) >= N) {
        std::fprintf(stderr, "mediagen: no %s %d\n", kind, variant);
        return nullptr;
    }
    return &table[variant];
}

}  // namespace

bool DRAW_BACKGROUND(const MediaContext& context, int32_t variant, MediaImage* out) {
    const BackgroundDecl* decl = Member(kBackgrounds, variant, "background");
    if (decl == nullptr) {
        return false;
    }
    out->pixels.assign(static_cast<size_t>(out->width) * out->height, 0);
    FillFramed(out, 0, 0, out->width, out->height, *decl->scheme, 0);
    const int32_t stripHeight = out->height / 10;
    DrawFilmStrip(out, out->height / 8, stripHeight);
    const int32_t titleTop = out->height / 8 + stripHeight;
    return DrawText(context, out, decl->title, out->height / 8, out->width / 2.0,
                    titleTop + out->height / 7.0, decl->scheme->frame);
}

bool DRAW_PANEL(const MediaContext& context, int32_t variant, MediaImage* out) {
    const PanelDecl* decl = Member(kPanels, variant, "panel");
    if (decl == nullptr || decl->width > out->width || decl->height > out->height) {
        return false;
    }
    out->pixels.assign(static_cast<size_t>(out->width) * out->height, 0);
    FillFramed(out, 0, 0, decl->width, decl->height, *decl->scheme, 2);
    if (decl->title == nullptr) {
        return true;
    }
    return DrawText(context, out, decl->title, 16, decl->width / 2.0, 14.0, decl->scheme->text);
}

bool DRAW_BUTTON(const MediaContext& context, int32_t variant, MediaImage* out) {
    const ButtonDecl* decl = Member(kButtons, variant, "button");
    if (decl == nullptr) {
        return false;
    }
    out->pixels.assign(static_cast<size_t>(out->width) * out->height, 0);
    FillFramed(out, 0, 0, out->width, out->height, *decl->scheme, 1);
    const int32_t pixels = std::max(8, out->height * 6 / 10);
    return DrawText(context, out, decl->label, pixels, out->width / 2.0, out->height / 2.0,
                    decl->scheme->text);
}

bool DRAW_ICON_SHEET(const MediaContext&, int32_t variant, MediaImage* out) {
    const IconSheetDecl* decl = Member(kIconSheets, variant, "icon sheet");
    if (decl == nullptr) {
        return false;
    }
    const int32_t cells = static_cast<int32_t>(std::char_traits<char>::length(decl->icons));
    if (cells * decl->cellWidth > out->width || decl->cellHeight > out->height) {
        std::fprintf(stderr, "mediagen: icon sheet %d does not fit its picture\n", variant);
        return false;
    }
    out->pixels.assign(static_cast<size_t>(out->width) * out->height, 0);
    for (int32_t cell = 0; cell < cells; ++cell) {
        DrawIcon(out, cell * decl->cellWidth, 0, decl->cellWidth, decl->cellHeight,
                 decl->icons[cell], *decl->scheme);
    }
    return true;
}
