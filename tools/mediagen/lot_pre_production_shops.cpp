// The Costume shop (an emerald shop front with two display windows of
// dresses and a golden coat hanger standing on its roof) and the Make-Up
// shop (a turquoise salon whose front rises into a dressing-room mirror
// framed by round bulbs). Both are state models: lit, the windows and bulbs
// glow, the sign is lit and the lamp by the door shines green.
#include <cmath>
#include <iterator>

#include "lot_pre_production_kit.h"
#include "lot_pre_production_models.h"

namespace {

constexpr float kPi = static_cast<float>(M_PI);

// ---- The Costume shop ---------------------------------------------------

constexpr int32_t kCostumeBuilding = 12;
constexpr float kCostumeWallZ = -118.0f;
constexpr float kCostumeBackZ = 116.0f;
constexpr float kCostumeBodyX = 92.0f;
constexpr float kCostumeWallTop = 64.0f;
constexpr float kCostumeParapet = 70.0f;  // the parapet's top round the flat roof
constexpr float kCostumeRoofY = 62.0f;    // the flat roof inside it
constexpr float kCostumeDoorHalf = 14.0f;
constexpr float kCostumeDoorTop = 44.0f;
constexpr float kCostumeWindowB = 8.0f;
constexpr float kCostumeWindowT = 44.0f;
constexpr float kCostumeSignB = 47.0f;
constexpr float kCostumeSignT = 63.0f;
// The hanger on the roof: its bar's ends, its shoulders' peak and its hook.
constexpr float kHangerZ = -70.0f;
constexpr float kHangerHalf = 56.0f;
constexpr float kHangerBarY = 68.0f;
constexpr float kHangerPeakY = 83.0f;
constexpr float kHangerThick = 3.4f;

// Swatches: 0 the hanger's brass, 1 the parapet's coping, 2 the roof's felt.
struct CostumePlan : PreBuildingPlan {
    PrePlane front, side;
};

bool CostumePlanOf(CostumePlan* plan) {
    if (!PRE_BUILDING_PLAN("xdata\\z3cost.x", kCostumeBuilding, plan)) {
        return false;
    }
    plan->front = {-kCostumeBodyX, kCostumeBodyX, 0.0f, kCostumeParapet, UV_FACADE, PRE_AXES_XY};
    plan->side = {kCostumeWallZ, kCostumeBackZ, 0.0f, kCostumeParapet, UV_SIDE, PRE_AXES_ZY};
    return true;
}

// A round bar of the hanger from a to b in the plane z = kHangerZ: a box
// along x turned about z into place.
void HangerBar(LotMesh* mesh, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float half = kHangerThick / 2.0f;
    const size_t first = mesh->vertices.size();
    ADD_BOX(mesh, {-half, -half, -half}, {std::sqrt(dx * dx + dy * dy) + half, half, half},
            BOX_UV_ALL(UV_SWATCH(0)), BOX_WITH_BOTTOM | BOX_NO_BACK);
    ROTATE_PART(mesh, first, LOT_AXIS_Z, std::atan2(dy, dx), {0.0f, 0.0f, 0.0f});
    MOVE_PART(mesh, first, {ax, ay, kHangerZ});
}

}  // namespace

bool BUILD_COSTUME_SHOP(LotMesh* mesh) {
    CostumePlan plan;
    if (!CostumePlanOf(&plan)) {
        return false;
    }
    const float x = kCostumeBodyX;
    // The walls rise into a parapet round the flat roof.
    BoxUv walls;
    walls.front = plan.front.Rect(-x, 0.0f, x, kCostumeParapet);
    walls.back = plan.side.Rect(-kCostumeBackZ, 0.0f, kCostumeBackZ, kCostumeParapet);
    walls.left = plan.side.Rect(kCostumeBackZ, 0.0f, kCostumeWallZ, kCostumeParapet);
    walls.right = plan.side.Rect(kCostumeWallZ, 0.0f, kCostumeBackZ, kCostumeParapet);
    walls.top = UV_SWATCH(1);
    ADD_BOX(mesh, {-x, 0.0f, kCostumeWallZ}, {x, kCostumeParapet, kCostumeBackZ}, walls,
            BOX_NO_TOP);
    // The parapet's coping and the roof inside it.
    const float rim = 4.0f;
    ADD_QUAD(mesh, {-x, kCostumeParapet, kCostumeWallZ}, {-x, kCostumeParapet, kCostumeWallZ + rim},
             {x, kCostumeParapet, kCostumeWallZ + rim}, {x, kCostumeParapet, kCostumeWallZ},
             UV_SWATCH(1));
    ADD_QUAD(mesh, {-x, kCostumeParapet, kCostumeBackZ - rim}, {-x, kCostumeParapet, kCostumeBackZ},
             {x, kCostumeParapet, kCostumeBackZ}, {x, kCostumeParapet, kCostumeBackZ - rim},
             UV_SWATCH(1));
    ADD_QUAD(mesh, {-x, kCostumeParapet, kCostumeWallZ + rim},
             {-x, kCostumeParapet, kCostumeBackZ - rim},
             {-x + rim, kCostumeParapet, kCostumeBackZ - rim},
             {-x + rim, kCostumeParapet, kCostumeWallZ + rim}, UV_SWATCH(1));
    ADD_QUAD(mesh, {x - rim, kCostumeParapet, kCostumeWallZ + rim},
             {x - rim, kCostumeParapet, kCostumeBackZ - rim},
             {x, kCostumeParapet, kCostumeBackZ - rim}, {x, kCostumeParapet, kCostumeWallZ + rim},
             UV_SWATCH(1));
    // The parapet's inner faces, then the roof.
    ADD_BOX(mesh, {-x + rim, kCostumeRoofY, kCostumeWallZ + rim},
            {x - rim, kCostumeParapet, kCostumeBackZ - rim}, BOX_UV_ALL(UV_SWATCH(1)), BOX_NO_TOP);
    PRE_FLIP_PART(mesh, mesh->vertices.size() - 24);
    ADD_QUAD(mesh, {-x + rim, kCostumeRoofY, kCostumeWallZ + rim},
             {-x + rim, kCostumeRoofY, kCostumeBackZ - rim},
             {x - rim, kCostumeRoofY, kCostumeBackZ - rim},
             {x - rim, kCostumeRoofY, kCostumeWallZ + rim}, UV_ROOF);
    // The coat hanger standing on the roof behind the front parapet.
    const float peakX = 0.0f;
    HangerBar(mesh, -kHangerHalf, kHangerBarY, kHangerHalf, kHangerBarY);
    HangerBar(mesh, -kHangerHalf, kHangerBarY, peakX - 1.0f, kHangerPeakY);
    HangerBar(mesh, kHangerHalf, kHangerBarY, peakX + 1.0f, kHangerPeakY);
    // Its hook: up from the peak, over and down.
    const float hook[][2] = {{0.0f, kHangerPeakY}, {0.0f, 84.6f}, {1.5f, 86.8f},
                             {4.5f, 87.4f},        {6.8f, 85.8f}, {6.6f, 83.4f}};
    for (size_t i = 0; i + 1 < std::size(hook); ++i) {
        HangerBar(mesh, hook[i][0], hook[i][1], hook[i + 1][0], hook[i + 1][1]);
    }
    // Its feet on the roof, so it stands.
    for (float side : {-1.0f, 1.0f}) {
        ADD_BOX(mesh, {side * 40.0f - 1.2f, kCostumeRoofY, kHangerZ - 1.2f},
                {side * 40.0f + 1.2f, kHangerBarY, kHangerZ + 1.2f}, BOX_UV_ALL(UV_SWATCH(0)),
                BOX_NO_BACK);
    }
    return true;
}

bool DRAW_COSTUME_SHOP(const MediaContext& context, int32_t lit, MediaImage* out) {
    CostumePlan plan;
    if (!CostumePlanOf(&plan)) {
        return false;
    }
    const bool on = lit != 0;
    CLEAR_PICTURE(out, 0xFF1E8A5Au);
    const uint32_t wall = 0xFF1D8758u;
    const uint32_t gold = 0xFFE6C25Au;
    const uint32_t dark = 0xFF0F4A31u;
    const float x = kCostumeBodyX;
    const float door = plan.doorX;

    const PreCanvas front{out, plan.front};
    PRE_FILL(front, wall, 0.04, 31);
    // Pilasters between the bays, a plinth and the fascia under the parapet.
    PRE_RECT(front, -x, 0.0f, x, 5.0f, PRE_SHADE(wall, 0.6));
    PRE_RECT(front, -x, kCostumeSignB - 2.0f, x, kCostumeParapet, dark);
    PRE_RECT(front, -x, kCostumeParapet - 2.0f, x, kCostumeParapet, gold);
    PRE_RECT(front, -x, kCostumeSignB - 2.0f, x, kCostumeSignB - 0.8f, gold);
    for (float edge : {-x, x - 4.0f}) {
        PRE_RECT(front, edge, 0.0f, edge + 4.0f, kCostumeSignB - 2.0f, PRE_SHADE(wall, 1.25));
    }
    // The display windows: a dress on a stand in each pane, lit by spots
    // when the shop is at work.
    const uint32_t dresses[] = {0xFFC0306Au, 0xFF3A5FC8u, 0xFFE0B040u, 0xFF8E3CC0u};
    int32_t dress = 0;
    for (float side : {-1.0f, 1.0f}) {
        const float inner = door + side * (kCostumeDoorHalf + 5.0f);
        const float outer = side * (x - 8.0f);
        const float l = std::min(inner, outer), r = std::max(inner, outer);
        PRE_WINDOW(front, l, kCostumeWindowB, r, kCostumeWindowT, 1, 1, on, gold);
        for (int32_t k = 0; k < 2; ++k) {
            const float cx = l + (r - l) * (k == 0 ? 0.3f : 0.7f);
            const uint32_t cloth = on ? dresses[dress % 4] : PRE_SHADE(dresses[dress % 4], 0.55);
            ++dress;
            if (on) {
                PRE_GLOW(front, cx - 4.0f, kCostumeWindowB + 6.0f, cx + 4.0f,
                         kCostumeWindowT - 6.0f, 8.0f, 0xFFFFF6D0u, 0.35);
            }
            const float b = kCostumeWindowB + 5.0f;
            PRE_RECT(front, cx - 0.6f, b, cx + 0.6f, b + 24.0f, on ? 0xFF6A5A48u : 0xFF3A342Cu);
            const float body[] = {cx - 3.5f, b + 26.0f, cx + 3.5f, b + 26.0f, cx + 2.5f, b + 20.0f,
                                  cx + 8.0f, b + 6.0f,  cx - 8.0f, b + 6.0f,  cx - 2.5f, b + 20.0f};
            PRE_SHAPE(front, body, 6, cloth);
            PRE_DISC(front, cx, b + 28.5f, 2.2f, on ? 0xFFE8D2B8u : 0xFF6E655Au);
        }
    }
    // A glazed door and the green lamp beside it.
    PRE_RECT(front, door - kCostumeDoorHalf - 1.5f, 5.0f, door + kCostumeDoorHalf + 1.5f,
             kCostumeDoorTop + 1.5f, gold);
    PRE_WINDOW(front, door - kCostumeDoorHalf, 5.0f, door + kCostumeDoorHalf, kCostumeDoorTop, 1, 2,
               on, dark);
    PRE_RECT(front, door - 1.0f, 5.0f, door + 1.0f, kCostumeDoorTop, dark);
    PRE_LAMP(front, door + kCostumeDoorHalf + 3.8f, 30.0f, 2.0f, 0xFF3CE060u, on);
    // The sign on the fascia, and a hanger drawn beside each end of it.
    if (on) {
        PRE_GLOW(front, -44.0f, kCostumeSignB + 1.0f, 44.0f, kCostumeSignT - 1.0f, 5.0f,
                 0xFFFFE890u, 0.45);
    }
    if (!PRE_TEXT(context, front, "COSTUME", 14.5f, door, (kCostumeSignB + kCostumeSignT) / 2.0f,
                  110.0f, on ? 0xFFFFF0B0u : gold, 1.0f, dark)) {
        return false;
    }
    for (float side : {-1.0f, 1.0f}) {
        const float cx = side * 72.0f, cy = (kCostumeSignB + kCostumeSignT) / 2.0f;
        PRE_STROKE(front, cx - 9.0f, cy - 4.0f, cx + 9.0f, cy - 4.0f, 0.9f, gold);
        PRE_STROKE(front, cx - 9.0f, cy - 4.0f, cx, cy + 2.5f, 0.9f, gold);
        PRE_STROKE(front, cx + 9.0f, cy - 4.0f, cx, cy + 2.5f, 0.9f, gold);
        PRE_STROKE(front, cx, cy + 2.5f, cx, cy + 4.5f, 0.8f, gold);
        PRE_STROKE(front, cx, cy + 4.5f, cx + 2.5f, cy + 6.0f, 0.8f, gold);
    }

    const PreCanvas side{out, plan.side};
    PRE_FILL(side, PRE_SHADE(wall, 0.9), 0.04, 32);
    PRE_LINES_UP(side, 24.0f, 1.2f, PRE_SHADE(wall, 0.7));
    PRE_RECT(side, plan.side.h0, kCostumeParapet - 8.0f, plan.side.h1, kCostumeParapet, dark);
    PRE_RECT(side, plan.side.h0, kCostumeParapet - 2.0f, plan.side.h1, kCostumeParapet, gold);
    PRE_WINDOW(side, -30.0f, 20.0f, 30.0f, 44.0f, 3, 1, on, gold);
    const PreCanvas roof{out, {0.0f, 1.0f, 0.0f, 1.0f, UV_ROOF, PRE_AXES_XY}};
    PRE_FILL(roof, 0xFF5E6A62u, 0.07, 33);
    PRE_LINES_UP(roof, 0.2f, 0.01f, 0xFF4A554Eu);
    // Two skylights, lit from below when the shop is at work.
    for (float u : {0.18f, 0.62f}) {
        PRE_RECT(roof, u, 0.62f, u + 0.2f, 0.86f, 0xFFC9C4B4u);
        PRE_RECT(roof, u + 0.015f, 0.645f, u + 0.185f, 0.835f, on ? 0xFFF6E6A8u : 0xFF55707Au);
    }
    PRE_SWATCH(out, 0, 0xFFF2D477u, 0xFFB88A2Eu, 34);
    PRE_SWATCH(out, 1, 0xFFD8D2C0u, 0xFFB0AA98u, 35);
    PRE_SWATCH(out, 2, 0xFF3E4A44u, 0xFF2E3833u, 36);
    return true;
}

// ---- The Make-Up shop ---------------------------------------------------

namespace {

constexpr int32_t kMakeupBuilding = 14;
constexpr float kMakeupWallZ = -114.0f;
constexpr float kMakeupBackZ = 116.0f;
constexpr float kMakeupBodyX = 90.0f;
constexpr float kMakeupWallTop = 62.0f;
constexpr float kMakeupRoofBase = 60.0f;
constexpr float kMakeupRoofRise = 14.0f;
constexpr float kMakeupDoorHalf = 13.0f;
constexpr float kMakeupDoorTop = 42.0f;
// The mirror panel on the front wall's top: its outline and its glass.
constexpr float kMirrorHalf = 62.0f;
constexpr float kMirrorTop = 88.0f;
constexpr float kMirrorDepth = 6.0f;
constexpr float kGlassHalf = 51.0f;
constexpr float kGlassB = 66.0f;
constexpr float kGlassT = 83.0f;
constexpr float kBulbR = 2.7f;
constexpr float kBulbOut = 3.0f;

// Swatches: 0 a bulb, 1 the panel's frame, 2 the trim (steps, the unit),
// 3 the vent's metal.
struct MakeupPlan : PreBuildingPlan {
    PrePlane front, side;
};

bool MakeupPlanOf(MakeupPlan* plan) {
    if (!PRE_BUILDING_PLAN("xdata\\z3makeup.x", kMakeupBuilding, plan)) {
        return false;
    }
    plan->front = {-kMakeupBodyX, kMakeupBodyX, 0.0f, kMirrorTop, UV_FACADE, PRE_AXES_XY};
    plan->side = {kMakeupWallZ, kMakeupBackZ, 0.0f, kMakeupRoofBase + kMakeupRoofRise,
                  UV_SIDE,      PRE_AXES_ZY};
    return true;
}

// Where the bulbs stand round the glass: a row along the top and a few up
// each side. Each is (x, y).
int32_t BulbPlaces(float (*places)[2], int32_t most) {
    int32_t count = 0;
    for (int32_t i = 0; i < 9 && count < most; ++i) {
        places[count][0] = -kGlassHalf + 3.0f + i * (2.0f * kGlassHalf - 6.0f) / 8.0f;
        places[count][1] = (kGlassT + kMirrorTop) / 2.0f;
        ++count;
    }
    for (float side : {-1.0f, 1.0f}) {
        for (float y : {kGlassB + 3.0f, (kGlassB + kGlassT) / 2.0f + 1.5f}) {
            if (count < most) {
                places[count][0] = side * (kGlassHalf + kMirrorHalf) / 2.0f;
                places[count][1] = y;
                ++count;
            }
        }
    }
    return count;
}

}  // namespace

bool BUILD_MAKEUP_SHOP(LotMesh* mesh) {
    MakeupPlan plan;
    if (!MakeupPlanOf(&plan)) {
        return false;
    }
    const float x = kMakeupBodyX;
    BoxUv walls;
    walls.front = plan.front.Rect(-x, 0.0f, x, kMakeupWallTop);
    walls.back = plan.side.Rect(-kMakeupBackZ, 0.0f, kMakeupBackZ, kMakeupWallTop);
    walls.left = plan.side.Rect(kMakeupBackZ, 0.0f, kMakeupWallZ, kMakeupWallTop);
    walls.right = plan.side.Rect(kMakeupWallZ, 0.0f, kMakeupBackZ, kMakeupWallTop);
    walls.top = UV_SWATCH(2);
    ADD_BOX(mesh, {-x, 0.0f, kMakeupWallZ}, {x, kMakeupWallTop, kMakeupBackZ}, walls, BOX_NO_TOP);
    PRE_GABLE_ROOF(mesh, -plan.halfWidth, plan.halfWidth, kMakeupWallZ - 1.0f,
                   plan.halfDepth - 2.0f, kMakeupRoofBase, kMakeupRoofRise, true, UV_ROOF,
                   plan.side, plan.side);
    // The mirror panel standing on the front wall, its face in the wall's plane.
    BoxUv panel = BOX_UV_ALL(UV_SWATCH(1));
    panel.front = plan.front.Rect(-kMirrorHalf, kMakeupWallTop, kMirrorHalf, kMirrorTop);
    ADD_BOX(mesh, {-kMirrorHalf, kMakeupWallTop, kMakeupWallZ},
            {kMirrorHalf, kMirrorTop, kMakeupWallZ + kMirrorDepth}, panel);
    // Its bulbs: little six-sided domes standing out of the frame.
    float places[16][2];
    const int32_t bulbs = BulbPlaces(places, 16);
    for (int32_t i = 0; i < bulbs; ++i) {
        const float bx = places[i][0], by = places[i][1];
        const LotVec tip = {bx, by, kMakeupWallZ - kBulbOut};
        const UvRect s = UV_SWATCH(0);
        for (int32_t k = 0; k < 6; ++k) {
            const float a0 = 2.0f * kPi * k / 6.0f, a1 = 2.0f * kPi * (k + 1) / 6.0f;
            const LotVec p0 = {bx + kBulbR * std::sin(a0), by + kBulbR * std::cos(a0),
                               kMakeupWallZ};
            const LotVec p1 = {bx + kBulbR * std::sin(a1), by + kBulbR * std::cos(a1),
                               kMakeupWallZ};
            const LotVec side[3] = {p0, tip, p1};
            const PrePlane plane = {bx - kBulbR, bx + kBulbR, by - kBulbR,
                                    by + kBulbR, s,           PRE_AXES_XY};
            const float am = (a0 + a1) / 2.0f;
            PRE_POLYGON(mesh, side, 3, plane, {std::sin(am), std::cos(am), -1.0f});
        }
    }
    // At the back, weighing against the bulbs (the pick radius is measured
    // from the mean of the vertices): an air-conditioning unit and a vent
    // on the back slope, and the steps to the back door.
    ADD_BOX(mesh, {20.0f, 56.0f, 70.0f}, {52.0f, 70.0f, 96.0f}, BOX_UV_ALL(UV_SWATCH(2)));
    ADD_FRUSTUM(mesh, {-40.0f, 60.0f, 84.0f}, LOT_AXIS_Y, 16.0f, 3.0f, 3.0f, 6, 0.0f, 2.0f * kPi,
                UV_SWATCH(3), true, UV_SWATCH(3));
    ADD_BOX(mesh, {-20.0f, 0.0f, kMakeupBackZ}, {20.0f, 6.0f, plan.halfDepth},
            BOX_UV_ALL(UV_SWATCH(2)), BOX_NO_FRONT);
    return true;
}

bool DRAW_MAKEUP_SHOP(const MediaContext& context, int32_t lit, MediaImage* out) {
    MakeupPlan plan;
    if (!MakeupPlanOf(&plan)) {
        return false;
    }
    const bool on = lit != 0;
    CLEAR_PICTURE(out, 0xFF3AA6A0u);
    const uint32_t wall = 0xFF36A39Cu;
    const uint32_t trim = 0xFFF4F2EEu;
    const uint32_t frame = 0xFFE9E4DAu;
    const float x = kMakeupBodyX;
    const float door = plan.doorX;

    const PreCanvas front{out, plan.front};
    PRE_FILL(front, wall, 0.04, 41);
    // Tiles: a fine grid over the wall, a darker base.
    PRE_LINES_ACROSS(front, 6.0f, 0.5f, PRE_SHADE(wall, 0.85));
    PRE_LINES_UP(front, 6.0f, 0.5f, PRE_SHADE(wall, 0.85));
    PRE_RECT(front, -x, 0.0f, x, 6.0f, PRE_SHADE(wall, 0.55));
    PRE_RECT(front, -x, kMakeupWallTop - 3.0f, x, kMakeupWallTop, trim);
    PRE_DOOR(front, door - kMakeupDoorHalf, 6.0f, door + kMakeupDoorHalf, kMakeupDoorTop,
             0xFFE9E6DEu, 0xFF1F6D69u);
    for (float side : {-1.0f, 1.0f}) {
        const float inner = door + side * (kMakeupDoorHalf + 10.0f);
        const float outer = side * (x - 10.0f);
        const float l = std::min(inner, outer), r = std::max(inner, outer);
        PRE_WINDOW(front, l, 14.0f, r, 44.0f, 2, 1, on, trim);
        // A striped blind over each window.
        for (int32_t k = 0; k < 6; ++k) {
            const float a = l - 2.0f + (r - l + 4.0f) * k / 6.0f;
            PRE_RECT(front, a, 46.0f, a + (r - l + 4.0f) / 6.0f, 53.0f,
                     k % 2 == 0 ? 0xFFF4F2EEu : 0xFFE07AA8u);
        }
        PRE_RECT(front, l - 2.0f, 45.0f, r + 2.0f, 46.2f, PRE_SHADE(wall, 0.5));
    }
    PRE_LAMP(front, door + kMakeupDoorHalf + 4.0f, 34.0f, 2.2f, 0xFF3CE060u, on);
    // The mirror: a cream frame, the glass and the sign written on it in
    // lipstick; the bulbs' sockets on the frame.
    PRE_RECT(front, -kMirrorHalf, kMakeupWallTop, kMirrorHalf, kMirrorTop, frame);
    PRE_RECT(front, -kMirrorHalf, kMakeupWallTop, kMirrorHalf, kMakeupWallTop + 1.5f,
             PRE_SHADE(frame, 0.7));
    if (on) {
        PRE_GLOW(front, -kGlassHalf, kGlassB, kGlassHalf, kGlassT, 8.0f, 0xFFFFF4C8u, 0.5);
    }
    const PreCanvas glass{
        out,
        {-kGlassHalf, kGlassHalf, kGlassB, kGlassT,
         plan.front.Rect(-kGlassHalf, kGlassB, kGlassHalf, kGlassT), PRE_AXES_XY}};
    PRE_FILL(glass, on ? 0xFFD8ECF2u : 0xFFA9C2CCu, 0.02, 42);
    for (int32_t k = 0; k < 3; ++k) {
        const float a = -kGlassHalf + 10.0f + k * 34.0f;
        const float streak[] = {a,         kGlassB, a + 8.0f, kGlassB,
                                a + 16.0f, kGlassT, a + 8.0f, kGlassT};
        PRE_SHAPE(glass, streak, 4, on ? 0xFFF2FAFCu : 0xFFC4D8E0u);
    }
    if (!PRE_TEXT(context, front, "MAKE-UP", 14.0f, 0.0f, (kGlassB + kGlassT) / 2.0f,
                  2.0f * kGlassHalf - 6.0f, 0xFFC8184Cu)) {
        return false;
    }
    float places[16][2];
    const int32_t bulbs = BulbPlaces(places, 16);
    for (int32_t i = 0; i < bulbs; ++i) {
        if (on) {
            PRE_GLOW(front, places[i][0], places[i][1], places[i][0], places[i][1], 7.0f,
                     0xFFFFF0B8u, 0.6);
        }
        PRE_DISC(front, places[i][0], places[i][1], kBulbR + 0.8f, PRE_SHADE(frame, 0.75));
    }

    const PreCanvas side{out, plan.side};
    PRE_FILL(side, PRE_SHADE(wall, 0.92), 0.04, 43);
    PRE_LINES_ACROSS(side, 6.0f, 0.6f, PRE_SHADE(wall, 0.8));
    PRE_RECT(side, plan.side.h0, 0.0f, plan.side.h1, 6.0f, PRE_SHADE(wall, 0.55));
    PRE_RECT(side, plan.side.h0, kMakeupWallTop - 3.0f, plan.side.h1, plan.side.b1, trim);
    PRE_WINDOW(side, -24.0f, 18.0f, 24.0f, 44.0f, 2, 1, on, trim);
    const PreCanvas roof{out, {0.0f, 1.0f, 0.0f, 1.0f, UV_ROOF, PRE_AXES_XY}};
    PRE_FILL(roof, 0xFF1F5E5Au, 0.07, 44);
    PRE_LINES_UP(roof, 0.0625f, 0.012f, 0xFF154644u);
    // A bulb lit warm white, or dark glass.
    if (on) {
        PRE_SWATCH(out, 0, 0xFFFFFFF0u, 0xFFFFE6A0u, 45);
    } else {
        PRE_SWATCH(out, 0, 0xFFB8B4A8u, 0xFF8A867Cu, 45);
    }
    PRE_SWATCH(out, 1, frame, PRE_SHADE(frame, 0.85), 46);
    PRE_SWATCH(out, 2, trim, PRE_SHADE(trim, 0.85), 47);
    PRE_SWATCH(out, 3, 0xFF8A9098u, 0xFF5E646Cu, 48);
    return true;
}
