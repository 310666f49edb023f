// The confirm dialog's picture: a full-screen picture pair that is clear but
// for one opaque box, over which the dialog writes its caption, title, message
// lines and buttons. With screens only the colour half is shown alone, so the
// colour outside the box is dark: the screen behind is dimmed, not garish.
#include <cstdio>

#include "drawing.h"

namespace {

struct DialogBoxDecl {
    int32_t left;  // the box, right and bottom exclusive
    int32_t top;
    int32_t right;
    int32_t bottom;
    int32_t captionBottom;  // the band under the top edge that holds the caption
};

// 0: the confirm dialog. Its texts start at x 219; a refusal's title with a
// long name runs to about x 690 in the large font, so the box reaches 710.
// The caption sits at y 137, the title at y 164 or 194, the lines from y 187
// or 227, the buttons at y 302 to 355.
constexpr DialogBoxDecl kDialogBoxes[] = {
    {200, 125, 710, 365, 163},
};

constexpr uint32_t kOutside = 0x000A0C12u;  // dark, and clear in the pair's alpha
constexpr uint32_t kFrame = 0xFFC9A24Au;
constexpr uint32_t kFrameShade = 0xFF5A4618u;
constexpr uint32_t kFillTop = 0xFF1E2E52u;
constexpr uint32_t kFillBottom = 0xFF0B1226u;
constexpr uint32_t kCaptionTop = 0xFF34497Au;
constexpr uint32_t kCaptionBottom = 0xFF22335Au;
constexpr int32_t kFrameWidth = 3;

void FillRows(MediaImage* image, int32_t left, int32_t top, int32_t right, int32_t bottom,
              uint32_t from, uint32_t to) {
    for (int32_t y = top; y < bottom; ++y) {
        const double t = bottom - top > 1 ? static_cast<double>(y - top) / (bottom - top - 1) : 0.0;
        const uint32_t colour = MIX_COLOUR(from, to, t);
        for (int32_t x = left; x < right; ++x) {
            PIXEL_AT(image, x, y) = colour;
        }
    }
}

}  // namespace

bool DRAW_DIALOG_BOX(const MediaContext&, int32_t variant, MediaImage* out) {
    const DialogBoxDecl* decl = TABLE_MEMBER(kDialogBoxes, variant, "dialog box");
    if (decl == nullptr) {
        return false;
    }
    if (decl->right > out->width || decl->bottom > out->height) {
        std::fprintf(stderr, "mediagen: dialog box %d does not fit its picture\n", variant);
        return false;
    }
    CLEAR_PICTURE(out, kOutside);
    const int32_t l = decl->left;
    const int32_t t = decl->top;
    const int32_t r = decl->right;
    const int32_t b = decl->bottom;
    const int32_t f = kFrameWidth;
    // The frame, then a dark line inside it that sets the fill off.
    FillRows(out, l, t, r, b, kFrame, kFrame);
    FillRows(out, l + f, t + f, r - f, b - f, kFrameShade, kFrameShade);
    FillRows(out, l + f + 1, t + f + 1, r - f - 1, b - f - 1, kFillTop, kFillBottom);
    // The caption band with a gold rule under it.
    FillRows(out, l + f + 1, t + f + 1, r - f - 1, decl->captionBottom - 1, kCaptionTop,
             kCaptionBottom);
    FillRows(out, l + f + 1, decl->captionBottom - 1, r - f - 1, decl->captionBottom, kFrame,
             kFrame);
    return true;
}
