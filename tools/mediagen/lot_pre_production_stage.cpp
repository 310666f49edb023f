// The soundstage: a grey hangar under a faceted barrel roof, its arched
// front red-edged and signed, a big recessed door with a red lamp beside
// it, the frame for the state signs over the door and the week counter's
// backing beside it; then the signs, the digit faces and the panels the
// lot switches.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "lot_pre_production_kit.h"
#include "lot_pre_production_models.h"

namespace {

constexpr float kPi = static_cast<float>(M_PI);

constexpr int32_t kStageBuilding = 15;
constexpr int32_t kArchFacets = 12;
constexpr float kDoorHalf = 46.0f;
constexpr float kDoorTop = 140.0f;
constexpr float kDoorRecess = 6.0f;
// The front is mapped in two bands: the lower wall coarser, the upper part
// (lamp, counter, signs) finer.
constexpr float kBandSplit = 96.0f;
constexpr float kTexW = 512.0f, kTexH = 256.0f;
constexpr UvRect kHighUv = UV_PIXELS(0, 0, 512, 124, kTexW, kTexH);
constexpr UvRect kLowUv = UV_PIXELS(0, 124, 512, 182, kTexW, kTexH);
constexpr UvRect kRoofUv = UV_PIXELS(0, 182, 512, 222, kTexW, kTexH);
constexpr UvRect kSideUv = UV_PIXELS(0, 222, 256, 256, kTexW, kTexH);
constexpr UvRect kBackUv = UV_PIXELS(256, 222, 384, 256, kTexW, kTexH);
constexpr UvRect kRevealUv = UV_PIXELS(396, 226, 436, 252, kTexW, kTexH);
// The state signs' frame, the counter's backing and the lamp, across the front.
constexpr float kSignFrameHalf = 54.0f;
constexpr float kLampX = -78.0f;
constexpr float kLampY = 116.0f;

struct StagePlan {
    float halfWidth, halfDepth, height, radius, spring, doorX;
    float signB, signT;                    // the state signs over the door
    float digitL, digitR, digitB, digitT;  // the two digit panels together
    PrePlane high, low, roof, side, back;
};

bool StagePlanOf(StagePlan* plan) {
    const LotBuilding* lot = FIND_LOT_BUILDING("xdata\\z3prod.x");
    const LotSwitchedModel* sign = FIND_LOT_SWITCHED_MODEL("xdata\\z4sign1.x");
    const LotSwitchedModel* tens = FIND_LOT_SWITCHED_MODEL("xdata\\z4num2.x");
    const LotSwitchedModel* units = FIND_LOT_SWITCHED_MODEL("xdata\\z4num1.x");
    if (lot == nullptr || sign == nullptr || tens == nullptr || units == nullptr) {
        return false;
    }
    plan->halfWidth = lot->Width() / 2.0f;
    plan->halfDepth = lot->Depth() / 2.0f;
    plan->height = lot->height;
    // A half-round arch across the whole width on walls up to its spring.
    plan->radius = plan->halfWidth;
    plan->spring = plan->height - plan->radius;
    plan->doorX = PRE_DOOR_OFFSET(kStageBuilding, *lot);
    plan->signB = sign->y;
    plan->signT = sign->y + sign->height;
    plan->digitL = tens->x - tens->width / 2.0f - lot->CentreX();
    plan->digitR = units->x + units->width / 2.0f - lot->CentreX();
    plan->digitB = units->y;
    plan->digitT = units->y + units->height;
    const float w = plan->halfWidth, d = plan->halfDepth;
    plan->high = {-w, w, kBandSplit, plan->height, kHighUv, PRE_AXES_XY};
    plan->low = {-w, w, 0.0f, kBandSplit, kLowUv, PRE_AXES_XY};
    // The roof: across by z, up by the angle round the arch (0 at +x).
    plan->roof = {-d, d, 0.0f, kPi, kRoofUv, PRE_AXES_XY};
    plan->side = {-d, d, 0.0f, plan->spring, kSideUv, PRE_AXES_ZY};
    plan->back = {-w, w, 0.0f, plan->height, kBackUv, PRE_AXES_XY};
    return true;
}

// The arch's top at x (on the facets' straight edges).
float ArchTop(const StagePlan& plan, float x) {
    for (int32_t k = 0; k < kArchFacets; ++k) {
        const float a0 = kPi * k / kArchFacets, a1 = kPi * (k + 1) / kArchFacets;
        const float x0 = plan.radius * std::cos(a0), x1 = plan.radius * std::cos(a1);
        if (x <= x0 + 1e-3f && x >= x1 - 1e-3f) {
            const float t = (x0 - x) / (x0 - x1);
            return plan.spring + plan.radius * ((1.0f - t) * std::sin(a0) + t * std::sin(a1));
        }
    }
    return plan.spring;
}

// A piece of the front between xa and xb from bottom up to the arch (or to
// flatTop), at z, in the band planes: the cuts put the band's edge only
// where both of a piece's sides are on the same side of it.
void FrontPiece(LotMesh* mesh, const StagePlan& plan, float xa, float xb, float bottom, float z,
                bool toArch, float flatTop, bool back = false) {
    const float ta = toArch ? ArchTop(plan, xa) : flatTop;
    const float tb = toArch ? ArchTop(plan, xb) : flatTop;
    const LotVec out = {0.0f, 0.0f, back ? 1.0f : -1.0f};
    const PrePlane& lowPlane = back ? plan.back : plan.low;
    const PrePlane& highPlane = back ? plan.back : plan.high;
    if (bottom < kBandSplit) {
        const float la = std::min(kBandSplit, ta), lb = std::min(kBandSplit, tb);
        const LotVec low[4] = {{xa, bottom, z}, {xa, la, z}, {xb, lb, z}, {xb, bottom, z}};
        PRE_POLYGON(mesh, low, 4, lowPlane, out);
        bottom = kBandSplit;
    }
    if (ta > bottom + 1e-3f && tb > bottom + 1e-3f) {
        const LotVec high[4] = {{xa, bottom, z}, {xa, ta, z}, {xb, tb, z}, {xb, bottom, z}};
        PRE_POLYGON(mesh, high, 4, highPlane, out);
    }
}

}  // namespace

bool BUILD_SOUNDSTAGE(LotMesh* mesh) {
    StagePlan plan;
    if (!StagePlanOf(&plan)) {
        return false;
    }
    const float w = plan.halfWidth, d = plan.halfDepth;
    const float front = -d;
    const float doorL = plan.doorX - kDoorHalf, doorR = plan.doorX + kDoorHalf;
    // The front: strips between the arch's corners and the door's jambs.
    float cuts[2 * kArchFacets + 4];
    int32_t count = 0;
    for (int32_t k = kArchFacets; k >= 0; --k) {
        cuts[count++] = plan.radius * std::cos(kPi * k / kArchFacets);
    }
    cuts[count++] = doorL;
    cuts[count++] = doorR;
    // Where the arch's edge crosses the bands' boundary.
    for (int32_t k = 0; k < kArchFacets; ++k) {
        const float a0 = kPi * k / kArchFacets, a1 = kPi * (k + 1) / kArchFacets;
        const float y0 = plan.spring + plan.radius * std::sin(a0),
                    y1 = plan.spring + plan.radius * std::sin(a1);
        if ((y0 - kBandSplit) * (y1 - kBandSplit) < 0.0f) {
            const float t = (kBandSplit - y0) / (y1 - y0);
            cuts[count++] = plan.radius * ((1.0f - t) * std::cos(a0) + t * std::cos(a1));
        }
    }
    std::sort(cuts, cuts + count);
    for (int32_t i = 0; i + 1 < count; ++i) {
        const float xa = cuts[i], xb = cuts[i + 1];
        if (xb - xa < 0.01f) {
            continue;
        }
        const bool overDoor = xa >= doorL - 1e-3f && xb <= doorR + 1e-3f;
        FrontPiece(mesh, plan, xa, xb, overDoor ? kDoorTop : 0.0f, front, true, 0.0f);
        // The back in the same strips, so the vertices' mean (from which the
        // pick radius is measured) stays at the middle of the footprint.
        FrontPiece(mesh, plan, xa, xb, 0.0f, d, true, 0.0f, true);
    }
    // The door, set back into the wall, and its reveals.
    const float door = front + kDoorRecess;
    FrontPiece(mesh, plan, doorL, doorR, 0.0f, door, false, kDoorTop);
    const PrePlane reveal = {front, door, 0.0f, kDoorTop, kRevealUv, PRE_AXES_ZY};
    const LotVec left[4] = {{doorL, 0.0f, front},
                            {doorL, kDoorTop, front},
                            {doorL, kDoorTop, door},
                            {doorL, 0.0f, door}};
    const LotVec right[4] = {{doorR, 0.0f, front},
                             {doorR, kDoorTop, front},
                             {doorR, kDoorTop, door},
                             {doorR, 0.0f, door}};
    const LotVec head[4] = {{doorL, kDoorTop, front},
                            {doorL, kDoorTop, door},
                            {doorR, kDoorTop, door},
                            {doorR, kDoorTop, front}};
    PRE_POLYGON(mesh, left, 4, reveal, {1.0f, 0.0f, 0.0f});
    PRE_POLYGON(mesh, right, 4, reveal, {-1.0f, 0.0f, 0.0f});
    PRE_POLYGON(mesh, head, 4, reveal, {0.0f, -1.0f, 0.0f});
    // The walls up to the arch's spring.
    ADD_QUAD(mesh, {-w, 0.0f, d}, {-w, plan.spring, d}, {-w, plan.spring, front}, {-w, 0.0f, front},
             plan.side.Rect(d, 0.0f, front, plan.spring));
    ADD_QUAD(mesh, {w, 0.0f, front}, {w, plan.spring, front}, {w, plan.spring, d}, {w, 0.0f, d},
             plan.side.Rect(front, 0.0f, d, plan.spring));
    // The barrel roof, one strip a facet.
    for (int32_t k = 0; k < kArchFacets; ++k) {
        const float a0 = kPi * k / kArchFacets, a1 = kPi * (k + 1) / kArchFacets;
        const LotVec p0 = {plan.radius * std::cos(a0), plan.spring + plan.radius * std::sin(a0),
                           0.0f};
        const LotVec p1 = {plan.radius * std::cos(a1), plan.spring + plan.radius * std::sin(a1),
                           0.0f};
        const float mid = (a0 + a1) / 2.0f;
        const LotVec outward = {std::cos(mid), std::sin(mid), 0.0f};
        const float u0 = plan.roof.U(front), u1 = plan.roof.U(d);
        const float v0 = plan.roof.V(a0), v1 = plan.roof.V(a1);
        const float uv[4][2] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
        ADD_FACING_QUAD(mesh, {p0.x, p0.y, front}, {p1.x, p1.y, front}, {p1.x, p1.y, d},
                        {p0.x, p0.y, d}, uv, outward);
    }
    return true;
}

bool DRAW_SOUNDSTAGE(const MediaContext& context, int32_t variant, MediaImage* out) {
    (void)variant;
    StagePlan plan;
    if (!StagePlanOf(&plan)) {
        return false;
    }
    CLEAR_PICTURE(out, 0xFF8A8C90u);
    const uint32_t concrete = 0xFF9A9CA0u;
    const uint32_t red = 0xFFC62828u;
    const uint32_t darkRed = 0xFF7A1414u;
    const uint32_t white = 0xFFF4F4F4u;
    const float w = plan.halfWidth;
    const float doorL = plan.doorX - kDoorHalf, doorR = plan.doorX + kDoorHalf;

    // Both bands of the front take the same drawing; each canvas clips to
    // its own rectangle of the picture.
    for (const PrePlane* band : {&plan.low, &plan.high}) {
        const PreCanvas c{out, *band};
        PRE_FILL(c, concrete, 0.04, band == &plan.low ? 71u : 72u);
        // Wall panels, a dark plinth and a red stripe round the arch.
        for (float y = 24.0f; y < plan.height; y += 24.0f) {
            PRE_RECT(c, -w, y - 0.5f, w, y + 0.5f, PRE_SHADE(concrete, 0.82));
        }
        for (float x = -w + 40.0f; x < w; x += 40.0f) {
            PRE_RECT(c, x - 0.5f, 0.0f, x + 0.5f, plan.height, PRE_SHADE(concrete, 0.86));
        }
        PRE_RECT(c, -w, 0.0f, w, 8.0f, 0xFF55575Cu);
        FILL_SHAPE(out, 0, 0, out->width, out->height, red, [&](double px, double py) {
            const double uvx = px / out->width, uvy = py / out->height;
            if (uvx < band->uv.u0 || uvx >= band->uv.u1 || uvy < band->uv.v0 ||
                uvy >= band->uv.v1) {
                return false;
            }
            const double x = band->h0 + (uvx - band->uv.u0) / (band->uv.u1 - band->uv.u0) *
                                            (band->h1 - band->h0);
            const double y = band->b0 + (band->uv.v1 - uvy) / (band->uv.v1 - band->uv.v0) *
                                            (band->b1 - band->b0);
            const double r = std::sqrt(x * x + (y - plan.spring) * (y - plan.spring));
            return y >= plan.spring - 0.5 && r > plan.radius - 7.0 && r < plan.radius + 2.0;
        });
        // The big door: grey ribbed leaves in a red frame, a small door in
        // the left leaf.
        PRE_RECT(c, doorL - 4.0f, 0.0f, doorR + 4.0f, kDoorTop + 4.0f, red);
        PRE_RECT(c, doorL, 0.0f, doorR, kDoorTop, 0xFF6E7176u);
        for (float x = doorL + 4.0f; x < doorR; x += 4.0f) {
            PRE_RECT(c, x - 0.6f, 0.0f, x + 0.6f, kDoorTop, 0xFF5A5D62u);
        }
        PRE_RECT(c, plan.doorX - 0.8f, 0.0f, plan.doorX + 0.8f, kDoorTop, 0xFF3A3C40u);
        PRE_RECT(c, doorL, kDoorTop - 6.0f, doorR, kDoorTop, 0xFF4A4C50u);
        PRE_DOOR(c, plan.doorX - 30.0f, 0.0f, plan.doorX - 12.0f, 40.0f, 0xFF8A8E94u, 0xFF3A3C40u);
        // The red lamp beside the door, lit.
        PRE_GLOW(c, kLampX - 6.0f, kLampY - 6.0f, kLampX + 6.0f, kLampY + 6.0f, 16.0f, 0xFFFF3020u,
                 0.6);
        PRE_ROUNDED(c, kLampX - 9.0f, kLampY - 9.0f, kLampX + 9.0f, kLampY + 9.0f, 3.0f,
                    0xFF2A2C30u);
        PRE_DISC(c, kLampX, kLampY, 6.5f, 0xFFFF3A28u);
        PRE_DISC(c, kLampX - 2.0f, kLampY + 2.0f, 2.0f, 0xFFFFD0C8u);
        // The frame the state signs hang in, and the week counter's plate
        // with its label.
        PRE_RECT(c, -kSignFrameHalf, plan.signB - 4.0f, kSignFrameHalf, plan.signT + 4.0f,
                 0xFF2A2C30u);
        PRE_RECT(c, -kSignFrameHalf + 2.0f, plan.signB - 2.0f, kSignFrameHalf - 2.0f,
                 plan.signT + 2.0f, 0xFF15161Au);
        PRE_RECT(c, plan.digitL - 4.0f, plan.digitB - 4.0f, plan.digitR + 4.0f, plan.digitT + 26.0f,
                 0xFF2A2C30u);
        PRE_RECT(c, plan.digitL - 2.0f, plan.digitB - 2.0f, plan.digitR + 2.0f, plan.digitT + 2.0f,
                 0xFF15161Au);
    }
    const PreCanvas high{out, plan.high};
    if (!PRE_TEXT(context, high, "WEEK", 14.0f, (plan.digitL + plan.digitR) / 2.0f,
                  plan.digitT + 13.0f, plan.digitR - plan.digitL + 4.0f, white)) {
        return false;
    }
    // The name across the top of the arch, white on a red band.
    const float nameY = (plan.signT + 4.0f + plan.height) / 2.0f - 2.0f;
    PRE_RECT(high, -w, nameY - 11.0f, w, nameY + 11.0f, red);
    PRE_RECT(high, -w, nameY - 11.0f, w, nameY - 10.0f, darkRed);
    PRE_RECT(high, -w, nameY + 10.0f, w, nameY + 11.0f, darkRed);
    const float top = nameY + 7.5f;
    const float room =
        2.0f * std::sqrt(plan.radius * plan.radius - (top - plan.spring) * (top - plan.spring)) -
        12.0f;
    if (!PRE_TEXT(context, high, "SOUNDSTAGE", 15.0f, 0.0f, nameY, room, white)) {
        return false;
    }

    // The roof: ribbed sheets (across by z), a rib every few sheets, a red
    // band over the front edge and skylights along the crown.
    const PreCanvas roof{out, plan.roof};
    const float d = plan.halfDepth;
    PRE_FILL(roof, 0xFF9598A0u, 0.04, 73);
    PRE_LINES_UP(roof, 4.0f, 0.7f, 0xFF7E818Au);
    for (float z = -d + 64.0f; z < d; z += 64.0f) {
        PRE_RECT(roof, z - 2.0f, 0.0f, z + 2.0f, kPi, 0xFF6A6D74u);
    }
    PRE_RECT(roof, -d, 0.0f, -d + 6.0f, kPi, red);
    PRE_RECT(roof, d - 4.0f, 0.0f, d, kPi, red);
    for (float z = -d + 20.0f; z + 30.0f < d; z += 64.0f) {
        PRE_RECT(roof, z, kPi * 0.42f, z + 28.0f, kPi * 0.58f, 0xFFB8C8D4u);
        PRE_RECT(roof, z + 2.0f, kPi * 0.44f, z + 26.0f, kPi * 0.56f, 0xFF8FA6B6u);
    }
    // Sides, back and the door's reveals.
    const PreCanvas side{out, plan.side};
    PRE_FILL(side, PRE_SHADE(concrete, 0.95), 0.04, 74);
    PRE_LINES_UP(side, 32.0f, 1.0f, PRE_SHADE(concrete, 0.8));
    PRE_RECT(side, -d, 0.0f, d, 8.0f, 0xFF55575Cu);
    PRE_RECT(side, -d, plan.spring - 5.0f, d, plan.spring, red);
    for (float z = -80.0f; z < d - 20.0f; z += 80.0f) {
        PRE_WINDOW(side, z, 24.0f, z + 30.0f, 44.0f, 3, 1, false, 0xFF55575Cu);
    }
    const PreCanvas back{out, plan.back};
    PRE_FILL(back, PRE_SHADE(concrete, 0.92), 0.04, 75);
    PRE_RECT(back, -w, 0.0f, w, 8.0f, 0xFF55575Cu);
    const PreCanvas reveal{
        out,
        {0.0f,
         1.0f,
         0.0f,
         1.0f,
         {kRevealUv.u0 - 0.02f, kRevealUv.v0 - 0.02f, kRevealUv.u1 + 0.02f, kRevealUv.v1 + 0.02f},
         PRE_AXES_XY}};
    PRE_FILL(reveal, darkRed, 0.04, 76);
    return true;
}

// ---- The state signs and the counter's digits ----------------------------

bool DRAW_STAGE_SIGN(const MediaContext& context, int32_t variant, MediaImage* out) {
    struct SignLook {
        const char* text;
        uint32_t top, bottom, letters, rim;
    };
    static const SignLook kLooks[] = {
        {"WRAPPED", 0xFF3CD85Au, 0xFF168A30u, 0xFFFFFFFFu, 0xFF0A4A18u},
        {"ON SET", 0xFFFFC640u, 0xFFD88A10u, 0xFF3A2200u, 0xFF6A4000u},
        {"PROBLEM!", 0xFFF04040u, 0xFFA81818u, 0xFFFFFFFFu, 0xFF560A0Au},
    };
    const SignLook* look = TABLE_MEMBER(kLooks, variant, "soundstage sign");
    const LotSwitchedModel* sign = FIND_LOT_SWITCHED_MODEL("xdata\\z4sign1.x");
    if (look == nullptr || sign == nullptr) {
        return false;
    }
    // The picture covers the box's front: the width across, the height up.
    const float hw = sign->width / 2.0f;
    const PreCanvas c{out, {-hw, hw, 0.0f, sign->height, {0.0f, 0.0f, 1.0f, 1.0f}, PRE_AXES_XY}};
    CLEAR_PICTURE(out, 0xFF202226u);
    for (int32_t y = 4; y < out->height - 4; ++y) {
        const uint32_t colour = MIX_COLOUR(look->top, look->bottom, (y - 4.0) / (out->height - 9));
        for (int32_t x = 4; x < out->width - 4; ++x) {
            PIXEL_AT(out, x, y) = colour;
        }
    }
    PRE_RECT(c, -hw + 3.5f, 1.8f, hw - 3.5f, 2.4f, PRE_SHADE(look->top, 1.3));
    PRE_RECT(c, -hw + 3.5f, sign->height - 2.4f, hw - 3.5f, sign->height - 1.8f,
             PRE_SHADE(look->top, 1.3));
    return PRE_TEXT(context, c, look->text, 14.0f, 0.0f, sign->height / 2.0f, sign->width - 10.0f,
                    look->letters, 0.6f, look->rim);
}

bool DRAW_STAGE_DIGIT(const MediaContext& context, int32_t digit, MediaImage* out) {
    const LotSwitchedModel* panel = FIND_LOT_SWITCHED_MODEL("xdata\\z4num1.x");
    if (digit < 0 || digit > 9 || panel == nullptr) {
        std::fprintf(stderr, "mediagen: no digit %d\n", digit);
        return false;
    }
    const float hw = panel->width / 2.0f;
    const PreCanvas c{out, {-hw, hw, 0.0f, panel->height, {0.0f, 0.0f, 1.0f, 1.0f}, PRE_AXES_XY}};
    CLEAR_PICTURE(out, 0xFF2A2C30u);
    PRE_RECT(c, -hw + 1.5f, 1.5f, hw - 1.5f, panel->height - 1.5f, 0xFF111215u);
    const char text[2] = {static_cast<char>('0' + digit), '\0'};
    return PRE_TEXT(context, c, text, panel->height * 0.7f, 0.0f, panel->height / 2.0f,
                    panel->width - 7.0f, 0xFFFFFFFFu);
}

bool BUILD_SWITCHED_PANEL(const char* model, LotMesh* mesh) {
    const LotSwitchedModel* panel = FIND_LOT_SWITCHED_MODEL(model);
    if (panel == nullptr) {
        return false;
    }
    // Built round the origin the lot places it at: across centred, up from
    // it, back into the wall it hangs on. Only the front shows the picture;
    // the edges take its border.
    const float hw = panel->width / 2.0f;
    BoxUv uv = BOX_UV_ALL({0.004f, 0.1f, 0.02f, 0.9f});
    uv.front = {0.0f, 0.0f, 1.0f, 1.0f};
    ADD_BOX(mesh, {-hw, 0.0f, 0.0f}, {hw, panel->height, panel->depth}, uv,
            BOX_NO_BACK | BOX_WITH_BOTTOM);
    return true;
}
