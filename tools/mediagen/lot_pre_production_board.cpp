// The Pre-production Board: a big notice board of pinned sheets on two
// posts beside a small site cabin, both under one little roof whose deep
// front board carries the sign.
#include <cmath>

#include "lot_pre_production_kit.h"
#include "lot_pre_production_models.h"

namespace {

constexpr int32_t kBoardBuilding = 13;
constexpr float kFrontZ = -48.0f;  // the board's and the cabin's faces
constexpr float kBackZ = 62.0f;
constexpr float kCabinLeft = 6.0f;  // the cabin takes the right of the front
constexpr float kCabinTop = 78.0f;
constexpr float kBoardLeft = -76.0f;  // the notice board's panel
constexpr float kBoardRight = 2.0f;
constexpr float kBoardB = 12.0f;
constexpr float kBoardT = 68.0f;
constexpr float kBoardDepth = 3.0f;
constexpr float kPostHalf = 2.0f;
// The sign board at the roof's front and the roof behind it.
constexpr float kSignZ = -56.0f;
constexpr float kSignB = 78.0f;
constexpr float kSignT = 98.0f;
constexpr float kRoofBase = 76.0f;
constexpr float kDoorHalf = 12.0f;
constexpr float kDoorTop = 42.0f;

// The front's plane takes the upper half; the sides and back the side
// pattern. Swatches: 0 the posts' and bench's wood, 1 the sign board's
// edge, 2 the board's frame, 3 the stove pipe.
struct BoardPlan : PreBuildingPlan {
    PrePlane front, side;
};

bool BoardPlanOf(BoardPlan* plan) {
    if (!PRE_BUILDING_PLAN("xdata\\z3status.x", kBoardBuilding, plan)) {
        return false;
    }
    plan->front = {-plan->halfWidth, plan->halfWidth, 0.0f, plan->height, UV_FACADE, PRE_AXES_XY};
    plan->side = {kSignZ, kBackZ, 0.0f, plan->height, UV_SIDE, PRE_AXES_ZY};
    return true;
}

// A sheet pinned to the board: paper, a few ruled lines and a pin.
void Sheet(const PreCanvas& c, float l, float b, float w, float h, uint32_t paper, uint32_t pin) {
    PRE_RECT(c, l + 0.8f, b - 0.8f, l + w + 0.8f, b + h - 0.8f, 0xFF5A3C22u);
    PRE_RECT(c, l, b, l + w, b + h, paper);
    for (float y = b + h - 4.0f; y > b + 2.0f; y -= 2.6f) {
        PRE_RECT(c, l + 1.5f, y - 0.35f, l + w - 1.5f, y + 0.35f, PRE_SHADE(paper, 0.6));
    }
    PRE_DISC(c, l + w / 2.0f, b + h - 1.2f, 0.9f, pin);
}

}  // namespace

bool BUILD_PRE_PRODUCTION_BOARD(LotMesh* mesh) {
    BoardPlan plan;
    if (!BoardPlanOf(&plan)) {
        return false;
    }
    const float w = plan.halfWidth;
    // The cabin.
    BoxUv cabin;
    cabin.front = plan.front.Rect(kCabinLeft, 0.0f, w, kCabinTop);
    cabin.back = plan.side.Rect(kFrontZ, 0.0f, kBackZ, kCabinTop);
    cabin.left = plan.side.Rect(kBackZ, 0.0f, kFrontZ, kCabinTop);
    cabin.right = plan.side.Rect(kFrontZ, 0.0f, kBackZ, kCabinTop);
    cabin.top = UV_SWATCH(1);
    ADD_BOX(mesh, {kCabinLeft, 0.0f, kFrontZ}, {w, kCabinTop, kBackZ}, cabin, BOX_NO_TOP);
    // The notice board and its two posts up to the roof.
    BoxUv board = BOX_UV_ALL(UV_SWATCH(2));
    board.front = plan.front.Rect(kBoardLeft, kBoardB, kBoardRight, kBoardT);
    ADD_BOX(mesh, {kBoardLeft, kBoardB, kFrontZ}, {kBoardRight, kBoardT, kFrontZ + kBoardDepth},
            board, BOX_WITH_BOTTOM);
    for (float x : {kBoardLeft - kPostHalf, kBoardRight + kPostHalf}) {
        ADD_BOX(mesh, {x - kPostHalf, 0.0f, kFrontZ - 1.0f},
                {x + kPostHalf, kSignB, kFrontZ + kBoardDepth + 1.0f}, BOX_UV_ALL(UV_SWATCH(0)),
                BOX_NO_TOP);
    }
    // The sign board across the whole front, and the little roof behind it.
    BoxUv sign = BOX_UV_ALL(UV_SWATCH(1));
    sign.front = plan.front.Rect(-w, kSignB, w, kSignT);
    ADD_BOX(mesh, {-w, kSignB, kSignZ}, {w, kSignT, kFrontZ}, sign, BOX_WITH_BOTTOM);
    PRE_GABLE_ROOF(mesh, -w, w, kFrontZ, kBackZ, kRoofBase, plan.height - 2.0f - kRoofBase, true,
                   UV_ROOF, plan.side, plan.side);
    // The cabin's stove pipe through the back slope, and a bench before the
    // board for reading it.
    ADD_FRUSTUM(mesh, {54.0f, 80.0f, 36.0f}, LOT_AXIS_Y, 18.0f, 3.0f, 3.0f, 8, 0.0f,
                2.0f * static_cast<float>(M_PI), UV_SWATCH(3), true, UV_SWATCH(3));
    ADD_BOX(mesh, {-62.0f, 7.0f, -60.0f}, {-20.0f, 8.5f, -53.0f}, BOX_UV_ALL(UV_SWATCH(0)),
            BOX_WITH_BOTTOM);
    for (float x : {-58.0f, -24.0f}) {
        ADD_BOX(mesh, {x - 1.2f, 0.0f, -59.0f}, {x + 1.2f, 7.0f, -54.0f}, BOX_UV_ALL(UV_SWATCH(0)),
                BOX_NO_TOP);
    }
    return true;
}

bool DRAW_PRE_PRODUCTION_BOARD(const MediaContext& context, int32_t variant, MediaImage* out) {
    (void)variant;
    BoardPlan plan;
    if (!BoardPlanOf(&plan)) {
        return false;
    }
    CLEAR_PICTURE(out, 0xFF8DBB4Au);
    const uint32_t cabinWall = 0xFF86B84Au;
    const uint32_t trim = 0xFFF0EEE2u;
    const uint32_t signGreen = 0xFF1E5E48u;
    const float w = plan.halfWidth;
    const float door = plan.doorX;

    const PreCanvas front{out, plan.front};
    PRE_FILL(front, cabinWall, 0.05, 51);
    // The cabin: boards up, a door at the building's door and a window.
    PRE_LINES_UP(front, 6.0f, 0.7f, PRE_SHADE(cabinWall, 0.75));
    PRE_RECT(front, kCabinLeft, 0.0f, kCabinLeft + 3.0f, kCabinTop, trim);
    PRE_RECT(front, w - 3.0f, 0.0f, w, kCabinTop, trim);
    PRE_DOOR(front, door - kDoorHalf, 0.0f, door + kDoorHalf, kDoorTop, 0xFF2F6E58u, trim);
    PRE_WINDOW(front, door + kDoorHalf + 6.0f, 22.0f, w - 6.0f, 58.0f, 1, 2, false, trim);
    // The notice board: a dark frame round cork, rows of pinned sheets,
    // photographs and coloured cards.
    const float l = kBoardLeft, r = kBoardRight;
    PRE_RECT(front, l, kBoardB, r, kBoardT, 0xFF3B2A1Au);
    const PreCanvas cork{
        out,
        {l + 2.5f, r - 2.5f, kBoardB + 2.5f, kBoardT - 2.5f,
         plan.front.Rect(l + 2.5f, kBoardB + 2.5f, r - 2.5f, kBoardT - 2.5f), PRE_AXES_XY}};
    PRE_FILL(cork, 0xFFB98A56u, 0.18, 52);
    const uint32_t papers[] = {0xFFF8F6EEu, 0xFFF6E27Au, 0xFFB8DCF0u, 0xFFF4BCD0u, 0xFFCDEBB4u};
    const uint32_t pins[] = {0xFFD83030u, 0xFF2E62D8u, 0xFF2EA84Au};
    int32_t k = 0;
    for (int32_t row = 0; row < 3; ++row) {
        const float b = kBoardT - 6.0f - 17.0f * (row + 1) + 3.0f;
        for (int32_t col = 0; col < 5; ++col) {
            const float x = l + 6.0f + col * 14.0f + ((row % 2) ? 2.5f : 0.0f);
            const float sw = (k % 3 == 0) ? 11.0f : 9.5f;
            const float sh = (k % 2 == 0) ? 13.0f : 11.0f;
            if (x + sw > r - 4.0f) {
                continue;
            }
            if (k % 7 == 3) {
                // A photograph: a face on a grey ground.
                PRE_RECT(front, x, b, x + sw, b + sh, 0xFFF2F2F2u);
                PRE_RECT(front, x + 1.0f, b + 2.5f, x + sw - 1.0f, b + sh - 1.0f, 0xFF6A7A8Au);
                PRE_DISC(front, x + sw / 2.0f, b + sh * 0.62f, sw * 0.18f, 0xFFE8C4A0u);
                PRE_RECT(front, x + sw * 0.25f, b + 2.5f, x + sw * 0.75f, b + sh * 0.42f,
                         0xFF2A3A5Au);
            } else {
                Sheet(front, x, b, sw, sh, papers[k % 5], pins[k % 3]);
            }
            ++k;
        }
    }
    // The sign board, its lettering white on green.
    PRE_RECT(front, -w, kSignB, w, kSignT, 0xFFF0EEE2u);
    PRE_RECT(front, -w + 1.5f, kSignB + 1.5f, w - 1.5f, kSignT - 1.5f, signGreen);
    if (!PRE_TEXT(context, front, "PRE-PRODUCTION", 14.0f, 0.0f, (kSignB + kSignT) / 2.0f,
                  2.0f * w - 8.0f, 0xFFFFFFFFu)) {
        return false;
    }
    // Sides and back: the cabin's boards.
    const PreCanvas side{out, plan.side};
    PRE_FILL(side, PRE_SHADE(cabinWall, 0.92), 0.05, 53);
    PRE_LINES_UP(side, 6.0f, 0.8f, PRE_SHADE(cabinWall, 0.7));
    PRE_RECT(side, plan.side.h0, kCabinTop, plan.side.h1, plan.side.b1, 0xFF2A5C46u);
    PRE_WINDOW(side, -14.0f, 26.0f, 14.0f, 52.0f, 1, 2, false, trim);
    const PreCanvas roof{out, {0.0f, 1.0f, 0.0f, 1.0f, UV_ROOF, PRE_AXES_XY}};
    PRE_FILL(roof, 0xFF2F5E48u, 0.08, 54);
    PRE_LINES_UP(roof, 0.1f, 0.015f, 0xFF234838u);
    PRE_SWATCH(out, 0, 0xFF8A6440u, 0xFF6E4E30u, 55);
    PRE_SWATCH(out, 1, 0xFFF0EEE2u, 0xFFC8C6BAu, 56);
    PRE_SWATCH(out, 2, 0xFF3B2A1Au, 0xFF2A1C10u, 57);
    PRE_SWATCH(out, 3, 0xFF4A4C50u, 0xFF2A2C30u, 58);
    return true;
}
