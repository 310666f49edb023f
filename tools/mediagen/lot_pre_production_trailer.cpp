// The stars' trailer: one long trailer with rounded roof edges on a
// tandem axle, its left half blue with a golden star ("ACTORS"), its right
// half pink ("ACTRESSES"), a door and a window hole in each half. The lot's
// lit windows (z3win.jpg) close the holes while a lead is hired.
#include <algorithm>
#include <cmath>

#include "lot_pre_production_kit.h"
#include "lot_pre_production_models.h"

namespace {

constexpr float kPi = static_cast<float>(M_PI);

constexpr int32_t kActorsBuilding = 10;    // the left half's door
constexpr int32_t kActressesBuilding = 9;  // the right half's door
constexpr float kBodyBottom = 10.0f;       // the body rides over its axle
constexpr float kBodyBackZ = 28.0f;
constexpr float kCorner = 5.0f;      // the roof edges' radius
constexpr float kUnitHeight = 3.0f;  // the roof units, within the trailer's height
constexpr float kEndInset = 2.0f;    // the ends stand inside the footprint
constexpr float kDoorHalf = 12.0f;
constexpr float kDoorTop = 49.0f;
constexpr float kWheelR = 8.0f;
constexpr float kWheelX[] = {-11.0f, 11.0f};

// The texture (512 x 256): the front whole in the upper half; the roof and
// its rounded edges (across by x, up by the distance over the roof from the
// front) below it; then the back, the two ends and the parts' colours.
constexpr UvRect kRoofUv = {0.0f, 0.5f, 1.0f, 0.75f};
constexpr UvRect kBackUv = {0.0f, 0.75f, 0.5f, 1.0f};
constexpr UvRect kLeftEndUv = {0.5f, 0.75f, 0.625f, 1.0f};
constexpr UvRect kRightEndUv = {0.625f, 0.75f, 0.75f, 1.0f};
constexpr UvRect kTyreUv = UV_PIXELS(388, 196, 412, 252, 512, 256);
constexpr UvRect kHubUv = UV_PIXELS(420, 196, 444, 252, 512, 256);
constexpr UvRect kChassisUv = UV_PIXELS(452, 196, 476, 252, 512, 256);
constexpr UvRect kUnitUv = UV_PIXELS(484, 196, 508, 252, 512, 256);

struct TrailerPlan {
    float halfWidth, halfDepth, height;
    float split;  // where the halves meet (the picking split)
    float actorsDoor, actressesDoor;
    float actorWindow, actressWindow, windowB, windowT, windowHalf;
    // The cross-section from the front's foot over the roof to the back's
    // foot, (z, y) pairs, and where each point lies along it.
    float profile[16][2];
    float along[16];
    int32_t points;
    int32_t roofFirst, roofLast;  // the points that bound the roof's part
    float roofTop;
    PrePlane front, roof, back, leftEnd, rightEnd;
};

bool TrailerPlanOf(TrailerPlan* plan) {
    const LotBuilding* lot = FIND_LOT_BUILDING("xdata\\z3stars.x");
    const LotSwitchedModel* actor = FIND_LOT_SWITCHED_MODEL("xdata\\z3actow.x");
    const LotSwitchedModel* actress = FIND_LOT_SWITCHED_MODEL("xdata\\z3actrw.x");
    if (lot == nullptr || actor == nullptr || actress == nullptr) {
        return false;
    }
    plan->halfWidth = lot->Width() / 2.0f - kEndInset;
    plan->halfDepth = lot->Depth() / 2.0f;
    plan->height = lot->height;
    // Picking gives the left half up to the centre + 26.
    plan->split = 26.0f;
    // Each door at its door node, but whole on the front with a little wall
    // beside it (the right one's node stands near the trailer's end).
    const float doorMost = plan->halfWidth - kDoorHalf - 3.0f;
    plan->actorsDoor = std::clamp(PRE_DOOR_OFFSET(kActorsBuilding, *lot), -doorMost, doorMost);
    plan->actressesDoor =
        std::clamp(PRE_DOOR_OFFSET(kActressesBuilding, *lot), -doorMost, doorMost);
    plan->actorWindow = actor->x - lot->CentreX();
    plan->actressWindow = actress->x - lot->CentreX();
    plan->windowB = actor->y;
    plan->windowT = actor->y + actor->height;
    plan->windowHalf = actor->width / 2.0f;

    const float front = -plan->halfDepth;
    const float top = plan->height - kUnitHeight;
    int32_t n = 0;
    const auto add = [&](float z, float y) {
        plan->profile[n][0] = z;
        plan->profile[n][1] = y;
        ++n;
    };
    add(front, kBodyBottom);
    for (int32_t i = 0; i <= 2; ++i) {
        const float a = kPi - i * kPi / 4.0f;
        add(front + kCorner + kCorner * std::cos(a), top - kCorner + kCorner * std::sin(a));
    }
    plan->roofFirst = 1;
    for (int32_t i = 0; i <= 2; ++i) {
        const float a = kPi / 2.0f - i * kPi / 4.0f;
        add(kBodyBackZ - kCorner + kCorner * std::cos(a), top - kCorner + kCorner * std::sin(a));
    }
    plan->roofLast = n - 1;
    add(kBodyBackZ, kBodyBottom);
    plan->points = n;
    plan->along[0] = 0.0f;
    for (int32_t i = 1; i < n; ++i) {
        const float dz = plan->profile[i][0] - plan->profile[i - 1][0];
        const float dy = plan->profile[i][1] - plan->profile[i - 1][1];
        plan->along[i] = plan->along[i - 1] + std::sqrt(dz * dz + dy * dy);
    }
    const float w = plan->halfWidth;
    const float wallTop = top - kCorner;
    plan->front = {-w, w, kBodyBottom, wallTop, UV_FACADE, PRE_AXES_XY};
    // The roof's plane runs up with the distance over the roof, from its
    // front edge (bottom of the rectangle) to its back edge.
    plan->roof = {-w,      w,          plan->along[plan->roofFirst], plan->along[plan->roofLast],
                  kRoofUv, PRE_AXES_XY};
    plan->back = {-w, w, kBodyBottom, wallTop, kBackUv, PRE_AXES_XY};
    plan->leftEnd = {front, kBodyBackZ, kBodyBottom, top, kLeftEndUv, PRE_AXES_ZY};
    plan->rightEnd = {front, kBodyBackZ, kBodyBottom, top, kRightEndUv, PRE_AXES_ZY};
    plan->roofTop = top;
    return true;
}

// One strip of the body along x between profile points i and i + 1, its
// corners' texture coordinates across from plane by x and up va (at i) and
// vb (at i + 1).
void BodyStrip(LotMesh* mesh, const TrailerPlan& plan, int32_t i, const PrePlane& plane, float va,
               float vb) {
    const float w = plan.halfWidth;
    const float za = plan.profile[i][0], ya = plan.profile[i][1];
    const float zb = plan.profile[i + 1][0], yb = plan.profile[i + 1][1];
    // Outward: the strip's direction in (z, y) turned a quarter towards the front.
    const LotVec outward = {0.0f, zb - za, -(yb - ya)};
    const float ul = plane.U(-w), ur = plane.U(w);
    const float uv[4][2] = {{ul, va}, {ul, vb}, {ur, vb}, {ur, va}};
    ADD_FACING_QUAD(mesh, {-w, ya, za}, {-w, yb, zb}, {w, yb, zb}, {w, ya, za}, uv, outward);
}

}  // namespace

bool BUILD_STAR_TRAILER(LotMesh* mesh) {
    TrailerPlan plan;
    if (!TrailerPlanOf(&plan)) {
        return false;
    }
    const float w = plan.halfWidth;
    const float front = -plan.halfDepth;
    // The body: the front wall, the rounded roof and the back wall.
    for (int32_t i = 0; i + 1 < plan.points; ++i) {
        if (i < plan.roofFirst) {
            BodyStrip(mesh, plan, i, plan.front, plan.front.V(plan.profile[i][1]),
                      plan.front.V(plan.profile[i + 1][1]));
        } else if (i < plan.roofLast) {
            BodyStrip(mesh, plan, i, plan.roof, plan.roof.V(plan.along[i]),
                      plan.roof.V(plan.along[i + 1]));
        } else {
            BodyStrip(mesh, plan, i, plan.back, plan.back.V(plan.profile[i][1]),
                      plan.back.V(plan.profile[i + 1][1]));
        }
    }
    LotVec ends[16];
    for (int32_t i = 0; i < plan.points; ++i) {
        ends[i] = {-w, plan.profile[i][1], plan.profile[i][0]};
    }
    PRE_POLYGON(mesh, ends, plan.points, plan.leftEnd, {-1.0f, 0.0f, 0.0f});
    for (int32_t i = 0; i < plan.points; ++i) {
        ends[i].x = w;
    }
    PRE_POLYGON(mesh, ends, plan.points, plan.rightEnd, {1.0f, 0.0f, 0.0f});
    // The chassis under the body, the wheels at its front and a pair of
    // steps up to each door.
    ADD_BOX(mesh, {-w + 30.0f, kBodyBottom - 4.0f, front + 8.0f},
            {w - 30.0f, kBodyBottom, kBodyBackZ - 8.0f}, BOX_UV_ALL(kChassisUv),
            BOX_NO_TOP | BOX_NO_BACK);
    for (float x : kWheelX) {
        ADD_FRUSTUM(mesh, {x, kWheelR, front + 3.0f}, LOT_AXIS_Z, 7.0f, kWheelR, kWheelR, 10, 0.0f,
                    2.0f * kPi, kTyreUv, true, kHubUv);
    }
    for (float door : {plan.actorsDoor, plan.actressesDoor}) {
        ADD_BOX(mesh, {door - kDoorHalf, 0.0f, front},
                {door + kDoorHalf, kBodyBottom / 2.0f, front + 14.0f}, BOX_UV_ALL(kChassisUv),
                BOX_NO_BACK);
        ADD_BOX(mesh, {door - kDoorHalf, kBodyBottom / 2.0f, front + 6.0f},
                {door + kDoorHalf, kBodyBottom, front + 14.0f}, BOX_UV_ALL(kChassisUv),
                BOX_NO_BACK);
    }
    // Air-conditioning units on the roof, one over each half.
    for (float x : {-80.0f, 112.0f}) {
        ADD_BOX(mesh, {x - 15.0f, plan.roofTop, -40.0f}, {x + 15.0f, plan.height, -12.0f},
                BOX_UV_ALL(kUnitUv));
    }
    return true;
}

bool DRAW_STAR_TRAILER(const MediaContext& context, int32_t variant, MediaImage* out) {
    (void)variant;
    TrailerPlan plan;
    if (!TrailerPlanOf(&plan)) {
        return false;
    }
    CLEAR_PICTURE(out, 0xFFE6E8ECu);
    const uint32_t blue = 0xFF2F63C8u;
    const uint32_t pink = 0xFFE97DB4u;
    const uint32_t white = 0xFFF6F6F8u;
    const uint32_t gold = 0xFFF4C430u;
    const float w = plan.halfWidth;
    const float s = plan.split;

    // The front: the two halves, white trim lines and the seam between them.
    const PreCanvas front{out, plan.front};
    const float wallTop = plan.front.b1;
    PRE_RECT(front, -w, kBodyBottom, s, wallTop, blue);
    PRE_RECT(front, s, kBodyBottom, w, wallTop, pink);
    PRE_FILL(PreCanvas{out,
                       {-w, s, kBodyBottom, wallTop, plan.front.Rect(-w, kBodyBottom, s, wallTop),
                        PRE_AXES_XY}},
             blue, 0.03, 61);
    PRE_FILL(PreCanvas{out,
                       {s, w, kBodyBottom, wallTop, plan.front.Rect(s, kBodyBottom, w, wallTop),
                        PRE_AXES_XY}},
             pink, 0.03, 62);
    PRE_RECT(front, -w, kBodyBottom, w, kBodyBottom + 2.5f, PRE_SHADE(blue, 0.4));
    PRE_RECT(front, s, kBodyBottom, w, kBodyBottom + 2.5f, PRE_SHADE(pink, 0.45));
    PRE_RECT(front, -w, wallTop - 2.2f, w, wallTop - 1.2f, white);
    PRE_RECT(front, s - 1.2f, kBodyBottom, s + 1.2f, wallTop, white);
    // The doors, each with a little window and a handle.
    for (float door : {plan.actorsDoor, plan.actressesDoor}) {
        const uint32_t colour = door < s ? PRE_SHADE(blue, 0.7) : PRE_SHADE(pink, 0.75);
        PRE_DOOR(front, door - kDoorHalf, kBodyBottom + 1.0f, door + kDoorHalf, kDoorTop, colour,
                 white);
        PRE_WINDOW(front, door - kDoorHalf + 5.0f, kDoorTop - 14.0f, door + kDoorHalf - 5.0f,
                   kDoorTop - 4.0f, 1, 1, false, white);
    }
    // The window holes the lit windows close: a white frame round dark glass.
    for (float x : {plan.actorWindow, plan.actressWindow}) {
        const float l = x - plan.windowHalf, r = x + plan.windowHalf;
        PRE_RECT(front, l - 2.5f, plan.windowB - 2.5f, r + 2.5f, plan.windowT + 2.0f, white);
        PRE_WINDOW(front, l, plan.windowB, r, plan.windowT, 2, 1, false, 0xFF9AA0A8u);
    }
    // The stars and the names under the windows.
    // The big star between the trailer's end and the actors' door.
    const float room = plan.actorsDoor - kDoorHalf - 2.0f + w;
    const float starR = std::min(19.5f, room / 2.0f / 0.951f - 1.0f);
    const float starX = -w + room / 2.0f;
    PRE_STAR(front, starX, 32.0f, starR, PRE_SHADE(gold, 0.6));
    PRE_STAR(front, starX, 32.0f, starR - 2.0f, gold);
    PRE_STAR(front, (plan.actorWindow + plan.windowHalf + s) / 2.0f + 2.0f, 41.0f, 10.0f, gold);
    PRE_STAR(front, (s + plan.actressWindow - plan.windowHalf) / 2.0f, 41.0f, 10.0f, white);
    const float textY = (kBodyBottom + 2.5f + plan.windowB - 2.5f) / 2.0f;
    const float actorsL = plan.actorsDoor + kDoorHalf + 3.0f;
    if (!PRE_TEXT(context, front, "ACTORS", 14.0f, (actorsL + s) / 2.0f, textY, s - actorsL - 4.0f,
                  white, 0.8f, PRE_SHADE(blue, 0.45))) {
        return false;
    }
    const float actressesR = plan.actressesDoor - kDoorHalf - 3.0f;
    if (!PRE_TEXT(context, front, "ACTRESSES", 14.0f, (s + actressesR) / 2.0f, textY,
                  actressesR - s - 4.0f, white, 0.8f, PRE_SHADE(pink, 0.45))) {
        return false;
    }

    // The roof: pale over each half, the halves' colours round the edges,
    // seams across, and a star on each half.
    const PreCanvas roof{out, plan.roof};
    const float r0 = plan.roof.b0, r1 = plan.roof.b1;
    const float edge = plan.along[plan.roofFirst + 2] - plan.along[plan.roofFirst];
    PRE_FILL(roof, 0xFFE8ECF2u, 0.03, 63);
    PRE_RECT(roof, s, r0, w, r1, 0xFFF6E6EEu);
    for (float b : {r0, r1 - edge}) {
        PRE_RECT(roof, -w, b, s, b + edge, blue);
        PRE_RECT(roof, s, b, w, b + edge, pink);
    }
    PRE_RECT(roof, s - 1.2f, r0, s + 1.2f, r1, white);
    for (float x = -w + 24.0f; x < w; x += 24.0f) {
        PRE_RECT(roof, x - 0.4f, r0 + edge, x + 0.4f, r1 - edge, 0xFFC4CAD2u);
    }
    const float mid = (r0 + r1) / 2.0f;
    PRE_STAR(roof, -110.0f, mid + 6.0f, 30.0f, PRE_SHADE(gold, 0.7));
    PRE_STAR(roof, -110.0f, mid + 6.0f, 27.0f, gold);
    PRE_STAR(roof, 40.0f, mid + 6.0f, 22.0f, 0xFFE05A9Cu);
    // The back and the ends in the halves' colours.
    const PreCanvas back{out, plan.back};
    PRE_RECT(back, -w, kBodyBottom, s, wallTop, blue);
    PRE_RECT(back, s, kBodyBottom, w, wallTop, pink);
    PRE_RECT(back, -w, wallTop - 2.2f, w, wallTop - 1.2f, white);
    for (float x : {-120.0f, 110.0f}) {
        PRE_WINDOW(back, x - 20.0f, 30.0f, x + 20.0f, 48.0f, 2, 1, false, white);
    }
    const PreCanvas leftEnd{out, plan.leftEnd};
    PRE_FILL(leftEnd, blue, 0.03, 64);
    PRE_RECT(leftEnd, plan.leftEnd.h0, wallTop - 2.2f, plan.leftEnd.h1, wallTop - 1.2f, white);
    PRE_WINDOW(leftEnd, -44.0f, 30.0f, -14.0f, 48.0f, 1, 1, false, white);
    const PreCanvas rightEnd{out, plan.rightEnd};
    PRE_FILL(rightEnd, pink, 0.03, 65);
    PRE_RECT(rightEnd, plan.rightEnd.h0, wallTop - 2.2f, plan.rightEnd.h1, wallTop - 1.2f, white);
    PRE_WINDOW(rightEnd, -44.0f, 30.0f, -14.0f, 48.0f, 1, 1, false, white);
    // The parts: tyre, hub, chassis, air-conditioning unit.
    const auto part = [&](UvRect uv, uint32_t top, uint32_t bottom, uint32_t seed) {
        const PreCanvas c{out,
                          {0.0f,
                           1.0f,
                           0.0f,
                           1.0f,
                           {uv.u0 - 6.0f / 512.0f, uv.v0 - 4.0f / 256.0f, uv.u1 + 6.0f / 512.0f,
                            uv.v1 + 4.0f / 256.0f},
                           PRE_AXES_XY}};
        PRE_FILL(c, MIX_COLOUR(top, bottom, 0.5), 0.05, seed);
    };
    part(kTyreUv, 0xFF1E1E20u, 0xFF1E1E20u, 66);
    part(kHubUv, 0xFF9A9EA6u, 0xFF9A9EA6u, 67);
    part(kChassisUv, 0xFF3A3C40u, 0xFF3A3C40u, 68);
    part(kUnitUv, 0xFFD4D8DEu, 0xFFD4D8DEu, 69);
    const PreCanvas hub{out, {-1.0f, 1.0f, -1.0f, 1.0f, kHubUv, PRE_AXES_XY}};
    PRE_DISC(hub, 0.0f, 0.0f, 1.0f, 0xFF1E1E20u);
    PRE_DISC(hub, 0.0f, 0.0f, 0.6f, 0xFFB8BCC4u);
    PRE_DISC(hub, 0.0f, 0.0f, 0.2f, 0xFF6A6E76u);
    return true;
}

bool DRAW_TRAILER_WINDOW(const MediaContext& context, int32_t variant, MediaImage* out) {
    (void)context;
    (void)variant;
    // The window lit from inside: warm light between drawn curtains, under
    // a pelmet, with the frame's bar across the middle.
    const PreCanvas c{out, {0.0f, 48.0f, 0.0f, 20.0f, {0.0f, 0.0f, 1.0f, 1.0f}, PRE_AXES_XY}};
    CLEAR_PICTURE(out, 0xFFFFE9A0u);
    for (int32_t y = 0; y < out->height; ++y) {
        for (int32_t x = 0; x < out->width; ++x) {
            const double dx = (x - out->width / 2.0) / (out->width / 2.0);
            const double dy = (y - out->height * 0.45) / (out->height / 2.0);
            PIXEL_AT(out, x, y) =
                MIX_COLOUR(0xFFFFF8D0u, 0xFFF0A040u, std::min(1.0, 0.5 * (dx * dx + dy * dy)));
        }
    }
    PRE_DISC(c, 24.0f, 9.0f, 3.0f, 0xFFFFFFF0u);
    for (float side : {0.0f, 1.0f}) {
        const float l = side == 0.0f ? 1.0f : 39.0f;
        PRE_RECT(c, l, 1.0f, l + 8.0f, 18.0f, 0xFFF2E4D0u);
        for (float x = l + 2.0f; x < l + 8.0f; x += 2.0f) {
            PRE_RECT(c, x - 0.25f, 1.0f, x + 0.25f, 18.0f, 0xFFD8C6AEu);
        }
    }
    PRE_RECT(c, 0.0f, 16.5f, 48.0f, 19.0f, 0xFFE8D8C0u);
    PRE_RECT(c, 23.5f, 1.0f, 24.5f, 19.0f, 0xFFF6F6F8u);
    PRE_RECT(c, 0.0f, 0.0f, 48.0f, 1.0f, 0xFFF6F6F8u);
    PRE_RECT(c, 0.0f, 19.0f, 48.0f, 20.0f, 0xFFF6F6F8u);
    PRE_RECT(c, 0.0f, 0.0f, 0.8f, 20.0f, 0xFFF6F6F8u);
    PRE_RECT(c, 47.2f, 0.0f, 48.0f, 20.0f, 0xFFF6F6F8u);
    return true;
}
