// The pictures of the development area's hiring screens: the backgrounds of
// the Director's Building and the Scriptwriter's Hut, each a picture pair in
// the building screens' layout, and the Fire button of the development
// screens, one of the interface's labelled buttons.
#include <cmath>
#include <cstdio>
#include <vector>

#include "building_backdrop.h"
#include "drawing.h"

namespace {

constexpr int32_t kPictureHeight = 600;
constexpr int32_t kTopBandBottom = BACKDROP_TOP_BAND_BOTTOM;
constexpr int32_t kFieldTop = BACKDROP_FIELD_TOP;
constexpr int32_t kFieldLeft = BACKDROP_FIELD_LEFT;
constexpr int32_t kFieldRight = BACKDROP_FIELD_RIGHT;

// The surround's look: velvet folds of a screening room, or the planks of a
// wooden hut.
enum HutSurround : int32_t {
    SURROUND_CURTAIN = 0,
    SURROUND_PLANKS,
};

struct HutBackgroundDecl {
    const char* heading;
    HutSurround surround;
    uint32_t surroundDark;
    uint32_t surroundLight;
    uint32_t stripTop;
    uint32_t stripBottom;
    uint32_t stripEdge;
    uint32_t headingText;
    uint32_t fieldTop;
    uint32_t fieldBottom;
    uint32_t fieldEdge;
    uint32_t ruling;  // faint lines across the field, 0 for none
};

// 0: the Director's Building, whose texts are white on black shadows: a dark
// field. 1: the Scriptwriter's Hut, whose texts are red and black: a pale
// sheet of ruled paper.
constexpr HutBackgroundDecl kHutBackgrounds[] = {
    {"Director's Building", SURROUND_CURTAIN, 0xFF3A0A10u, 0xFF8E1E26u, 0xFFE2BE62u, 0xFFA97E2Cu,
     0xFF4A3210u, 0xFF24160Au, 0xFF2C2F38u, 0xFF1D1F26u, 0xFF6E5A32u, 0},
    {"Scriptwriter's Hut", SURROUND_PLANKS, 0xFF5A3A1Eu, 0xFF8C6238u, 0xFF4E331Au, 0xFF3A2612u,
     0xFF20140Au, 0xFFF6EBCFu, 0xFFF6F0DEu, 0xFFEAE1C8u, 0xFF9C8A66u, 0xFFE0D6BCu},
};

// Velvet: vertical folds, 24 pixels a fold, darker towards the floor.
uint32_t CurtainAt(const HutBackgroundDecl& decl, int32_t x, int32_t y) {
    constexpr double kPi = 3.14159265358979323846;
    const double fold = 0.5 + 0.5 * std::sin((x + 0.5) * 2.0 * kPi / 24.0);
    const double shade = 0.15 + 0.85 * fold * fold;
    const uint32_t lit = MIX_COLOUR(decl.surroundDark, decl.surroundLight, shade);
    const double fall = static_cast<double>(y - kTopBandBottom) / (kPictureHeight - kTopBandBottom);
    return MIX_COLOUR(lit, decl.surroundDark, 0.35 * fall);
}

// Planks 20 pixels wide with a dark seam, their grain a slow wave that
// differs from plank to plank (a fixed pattern, no randomness).
uint32_t PlankAt(const HutBackgroundDecl& decl, int32_t x, int32_t y) {
    const int32_t plank = x / 20;
    if (x % 20 == 0) {
        return MIX_COLOUR(decl.surroundDark, 0xFF000000u, 0.45);
    }
    const double phase = plank * 1.7;
    const double grain = 0.5 + 0.25 * std::sin(y * 0.045 + phase) +
                         0.25 * std::sin((x % 20) * 0.9 + y * 0.011 + phase * 2.3);
    const double tone = 0.25 + 0.5 * grain + ((plank % 3) - 1) * 0.08;
    return MIX_COLOUR(decl.surroundDark, decl.surroundLight, tone);
}

void DrawSurround(const HutBackgroundDecl& decl, MediaImage* image) {
    for (int32_t y = kTopBandBottom + 1; y < image->height; ++y) {
        for (int32_t x = 0; x < image->width; ++x) {
            PIXEL_AT(image, x, y) =
                decl.surround == SURROUND_CURTAIN ? CurtainAt(decl, x, y) : PlankAt(decl, x, y);
        }
    }
}

// The field: an even gradient with a thin edge, and, on the paper, faint
// rules 20 pixels apart that stop short of the back button. They fall on
// y 318, 338, 358 ..., between the screens' 18-pixel rows (20 apart from y
// 300 and 320), so no rule runs through a line of text.
void DrawField(const HutBackgroundDecl& decl, MediaImage* image) {
    DRAW_BACKDROP_FIELD(image, decl.fieldTop, decl.fieldBottom, decl.fieldEdge,
                        [&](int32_t x, int32_t y, uint32_t colour) {
                            const bool ruled = decl.ruling != 0 && (y - kFieldTop) % 20 == 3 &&
                                               y > kFieldTop + 3 && y < BACKDROP_BACK_TOP;
                            return ruled && x > kFieldLeft + 4 && x < kFieldRight - 4 ? decl.ruling
                                                                                      : colour;
                        });
}

bool DrawHutBackground(const MediaContext& context, int32_t variant, MediaImage* out) {
    const HutBackgroundDecl* decl = TABLE_MEMBER(kHutBackgrounds, variant, "hut background");
    if (decl == nullptr) {
        return false;
    }
    if (!BACKDROP_FITS(*out)) {
        std::fprintf(stderr, "mediagen: hut background %d does not fit its picture\n", variant);
        return false;
    }
    CLEAR_PICTURE(out, BACKDROP_TOP_BAND);
    DrawSurround(*decl, out);
    DRAW_BACKDROP_STRIP(out, decl->stripTop, decl->stripBottom, decl->stripEdge);
    DrawField(*decl, out);
    return DRAW_BACKDROP_HEADING(context, out, decl->heading, decl->headingText);
}

constexpr MediaDecl HirePicture(const char* name, int32_t width, int32_t height, MediaFormat format,
                                MediaDrawFn draw, int32_t variant) {
    return {name, width, height, format, draw, variant, nullptr};
}

}  // namespace

void ADD_HIRE_MEDIA(std::vector<MediaDecl>* list) {
    list->push_back(
        HirePicture("interface/director.jpt", 800, 600, MEDIA_JPT_PAIR, DrawHutBackground, 0));
    list->push_back(
        HirePicture("interface/scriptw.jpt", 800, 600, MEDIA_JPT_PAIR, DrawHutBackground, 1));
    // Fire: the development screens' fire director and fire screenwriter.
    list->push_back(HirePicture("interface/fire.tga", 64, 26, MEDIA_TGA32, DRAW_BUTTON, 5));
}
