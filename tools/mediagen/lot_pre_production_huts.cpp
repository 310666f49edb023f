// The D of P's hut (a teal board hut on a deck, a camera lens out of its
// front gable) and the Rest of Cast hut (a green hut with a porch of folding
// chairs). Both are state models: lit, the windows glow, the sign is lit and
// the lamp by the door shines green.
#include <cmath>

#include "lot_pre_production_kit.h"
#include "lot_pre_production_models.h"

namespace {

constexpr float kPi = static_cast<float>(M_PI);

// ---- The D of P's hut ---------------------------------------------------

constexpr int32_t kDofpBuilding = 8;
constexpr float kDofpWallZ = -86.0f;  // the front wall, behind the deck
constexpr float kDofpBackZ = 84.0f;   // the roof runs on over a back porch
constexpr float kDofpBodyX = 72.0f;   // half the wall's width
constexpr float kDofpWallTop = 46.0f;
constexpr float kDofpRoofBase = 44.0f;  // the eaves, a little under the wall's top
constexpr float kDofpRoofZ0 = -90.0f;   // the front gable, over the wall
constexpr float kDofpDeckTop = 4.0f;
// The lens: the height of its axis, its radius and its facets; its hood
// ends at the footprint's front.
constexpr float kDofpLensY = 64.0f;
constexpr float kDofpLensR = 12.0f;
constexpr int32_t kDofpLensSides = 10;
constexpr float kDofpDoorHalf = 12.0f;
constexpr float kDofpDoorTop = 38.0f;
// Under the back porch a water butt and a stack of crates, with the
// chimney they weigh against the lens: the pick radius is measured from the
// mean of the vertices, so the back must carry about as much as the front.
constexpr float kDofpButtX = 48.0f;
constexpr float kDofpButtZ = 95.0f;
constexpr float kDofpButtR = 7.0f;
constexpr float kDofpChimneyX = 36.0f;
constexpr float kDofpChimneyZ = 70.0f;

// The wall's planes: the front (with its gable) takes the upper half, the
// sides and back the side pattern. The swatches: 0 the lens's black, 1 its
// barrel with the focus ring, 2 its glass, 3 the deck's boards, 4 the trim,
// 5 the chimney's brick, 6 the butt's staves.
struct DofpPlan : PreBuildingPlan {
    PrePlane front, side, back;
};

bool DofpPlanOf(DofpPlan* plan) {
    if (!PRE_BUILDING_PLAN("xdata\\z3dofp.x", kDofpBuilding, plan)) {
        return false;
    }
    plan->front = {-plan->halfWidth, plan->halfWidth, 0.0f, plan->height, UV_FACADE, PRE_AXES_XY};
    plan->side = {kDofpWallZ, kDofpBackZ, 0.0f, kDofpWallTop, UV_SIDE, PRE_AXES_ZY};
    plan->back = {-plan->halfWidth, plan->halfWidth, 0.0f, plan->height, UV_SIDE, PRE_AXES_XY};
    return true;
}

// A round part along -z from the wall (z at its back), with its inside
// faces too when it is an open hood.
void LensPart(LotMesh* mesh, float z, float length, float r0, float r1, int32_t swatch, bool open) {
    const size_t first = mesh->vertices.size();
    ADD_FRUSTUM(mesh, {0.0f, kDofpLensY, z}, LOT_AXIS_Z, -length, r0, r1, kDofpLensSides, 0.0f,
                2.0f * kPi, UV_SWATCH(swatch), false, UV_SWATCH(swatch));
    if (open) {
        const size_t inside = mesh->vertices.size();
        for (size_t i = first; i < inside; ++i) {
            const D3DVERTEX copy = mesh->vertices[i];
            mesh->vertices.push_back(copy);
            mesh->indices.push_back(static_cast<uint16_t>(mesh->vertices.size() - 1));
        }
        PRE_FLIP_PART(mesh, inside);
    }
}

// The lens's glass: a disc facing the lot at z.
void LensGlass(LotMesh* mesh, float z, float radius) {
    LotVec rim[kDofpLensSides];
    for (int32_t k = 0; k < kDofpLensSides; ++k) {
        const float a = 2.0f * kPi * k / kDofpLensSides;
        rim[k] = {radius * std::sin(a), kDofpLensY + radius * std::cos(a), z};
    }
    const PrePlane glass = {-radius,      radius,     kDofpLensY - radius, kDofpLensY + radius,
                            UV_SWATCH(2), PRE_AXES_XY};
    PRE_POLYGON(mesh, rim, kDofpLensSides, glass, {0.0f, 0.0f, -1.0f});
}

}  // namespace

bool BUILD_DOFP_HUT(LotMesh* mesh) {
    DofpPlan plan;
    if (!DofpPlanOf(&plan)) {
        return false;
    }
    const float w = plan.halfWidth;
    const float d = plan.halfDepth;
    // The deck the hut stands on, out to the footprint's front.
    ADD_BOX(mesh, {-w + 2.0f, 0.0f, -d}, {w - 2.0f, kDofpDeckTop, kDofpWallZ},
            {plan.front.Rect(-w + 2.0f, 0.0f, w - 2.0f, kDofpDeckTop), UV_SWATCH(3), UV_SWATCH(3),
             UV_SWATCH(3), UV_SWATCH(3)});
    // The walls; the roof covers their top.
    BoxUv walls;
    walls.front = plan.front.Rect(-kDofpBodyX, 0.0f, kDofpBodyX, kDofpWallTop);
    walls.back = plan.back.Rect(kDofpBodyX, 0.0f, -kDofpBodyX, kDofpWallTop);
    walls.left = plan.side.Rect(kDofpBackZ, 0.0f, kDofpWallZ, kDofpWallTop);
    walls.right = plan.side.Rect(kDofpWallZ, 0.0f, kDofpBackZ, kDofpWallTop);
    walls.top = UV_SWATCH(4);
    ADD_BOX(mesh, {-kDofpBodyX, 0.0f, kDofpWallZ}, {kDofpBodyX, kDofpWallTop, kDofpBackZ}, walls,
            BOX_NO_TOP);
    // The roof, its ridge from front to back so the gable faces the lot.
    PRE_GABLE_ROOF(mesh, -w, w, kDofpRoofZ0, d, kDofpRoofBase, plan.height - kDofpRoofBase, false,
                   UV_ROOF, plan.front, plan.back);
    // The lens out of the gable: the barrel (its focus ring painted on),
    // the glass and an open hood ending at the footprint's front.
    const float gable = kDofpRoofZ0;
    LensPart(mesh, gable + 1.0f, 8.0f, kDofpLensR, kDofpLensR, 1, false);
    LensGlass(mesh, gable - 6.5f, kDofpLensR - 0.3f);
    LensPart(mesh, gable - 7.0f, gable - 7.0f + d, kDofpLensR, kDofpLensR + 3.5f, 0, true);
    // The back porch: a water butt, a stack of crates and the stove's
    // chimney through the roof.
    ADD_FRUSTUM(mesh, {kDofpButtX, 0.0f, kDofpButtZ}, LOT_AXIS_Y, 20.0f, kDofpButtR, kDofpButtR, 8,
                0.0f, 2.0f * kPi, UV_SWATCH(6), true, UV_SWATCH(3));
    ADD_BOX(mesh, {-56.0f, 0.0f, 88.0f}, {-30.0f, 14.0f, 102.0f}, BOX_UV_ALL(UV_SWATCH(3)));
    ADD_BOX(mesh, {-52.0f, 14.0f, 90.0f}, {-34.0f, 26.0f, 100.0f}, BOX_UV_ALL(UV_SWATCH(3)));
    ADD_FRUSTUM(mesh, {kDofpChimneyX, 50.0f, kDofpChimneyZ}, LOT_AXIS_Y, plan.height - 50.0f, 5.0f,
                5.0f, 8, 0.0f, 2.0f * kPi, UV_SWATCH(5), true, UV_SWATCH(0));
    return true;
}

bool DRAW_DOFP_HUT(const MediaContext& context, int32_t lit, MediaImage* out) {
    DofpPlan plan;
    if (!DofpPlanOf(&plan)) {
        return false;
    }
    const bool on = lit != 0;
    CLEAR_PICTURE(out, 0xFF2F7F7Au);
    const uint32_t wall = 0xFF2E7C77u;
    const uint32_t trim = 0xFFE9E0C6u;
    const uint32_t seam = PRE_SHADE(wall, 0.72);
    const float w = plan.halfWidth;

    // The front: boards across, the gable's boards up, trim at the corners
    // and along the gable.
    const PreCanvas front{out, plan.front};
    PRE_FILL(front, wall, 0.05, 11);
    PRE_LINES_ACROSS(front, 5.0f, 0.7f, seam);
    const PrePlane gablePlane = {
        -w,         w, kDofpWallTop, plan.height, plan.front.Rect(-w, kDofpWallTop, w, plan.height),
        PRE_AXES_XY};
    const PreCanvas gable{out, gablePlane};
    PRE_FILL(gable, PRE_SHADE(wall, 0.9), 0.05, 12);
    PRE_LINES_UP(gable, 6.0f, 0.8f, seam);
    PRE_RECT(front, -w, kDofpWallTop - 1.5f, w, kDofpWallTop + 1.0f, trim);
    PRE_STROKE(front, -w, kDofpRoofBase, 0.0f, plan.height, 1.6f, trim);
    PRE_STROKE(front, w, kDofpRoofBase, 0.0f, plan.height, 1.6f, trim);
    PRE_RECT(front, -kDofpBodyX, 0.0f, -kDofpBodyX + 3.0f, kDofpWallTop, trim);
    PRE_RECT(front, kDofpBodyX - 3.0f, 0.0f, kDofpBodyX, kDofpWallTop, trim);
    PRE_RECT(front, -w, 0.0f, w, kDofpDeckTop, 0xFF6B4A2Eu);
    // The lens's mount on the gable.
    PRE_ROUNDED(front, -kDofpLensR - 5.0f, kDofpLensY - kDofpLensR - 5.0f, kDofpLensR + 5.0f,
                kDofpLensY + kDofpLensR + 4.0f, 3.0f, 0xFF25292Cu);
    // Door, sign board to its left, window and lamp to its right.
    const float door = plan.doorX;
    PRE_DOOR(front, door - kDofpDoorHalf, kDofpDeckTop, door + kDofpDoorHalf, kDofpDoorTop,
             0xFF5A3B24u, trim);
    const float signL = -kDofpBodyX + 4.0f, signR = door - kDofpDoorHalf - 8.0f;
    const float signB = 14.0f, signT = 35.0f;
    if (on) {
        PRE_GLOW(front, signL, signB, signR, signT, 8.0f, 0xFFFFF2B0u, 0.8);
    }
    PRE_RECT(front, signL - 1.5f, signB - 1.5f, signR + 1.5f, signT + 1.5f, 0xFF173F3Cu);
    PRE_RECT(front, signL, signB, signR, signT, on ? 0xFFFFFBE6u : 0xFFC9C2AAu);
    if (!PRE_TEXT(context, front, "D OF P", 14.0f, (signL + signR) / 2.0f, (signB + signT) / 2.0f,
                  signR - signL - 3.0f, on ? 0xFF0B302Du : 0xFF2A4A47u)) {
        return false;
    }
    PRE_WINDOW(front, door + kDofpDoorHalf + 8.0f, 16.0f, kDofpBodyX - 8.0f, 38.0f, 2, 2, on, trim);
    PRE_LAMP(front, door + kDofpDoorHalf + 3.5f, 33.0f, 2.2f, 0xFF3CE060u, on);

    // Sides and back: boards and a small window.
    const PreCanvas side{out, plan.side};
    PRE_FILL(side, PRE_SHADE(wall, 0.92), 0.05, 13);
    PRE_LINES_ACROSS(side, 5.0f, 0.9f, seam);
    PRE_WINDOW(side, -10.0f, 18.0f, 30.0f, 36.0f, 2, 1, on, trim);
    // The roof: dark shingles in rows along the ridge.
    const PreCanvas roof{out, {0.0f, 1.0f, 0.0f, 1.0f, UV_ROOF, PRE_AXES_XY}};
    PRE_FILL(roof, 0xFF2A4646u, 0.08, 14);
    PRE_LINES_ACROSS(roof, 0.1f, 0.012f, 0xFF1A2E2Eu);
    // The swatches the plan lists.
    PRE_SWATCH(out, 0, 0xFF2C2E33u, 0xFF141518u, 15);
    // The barrel: black, its focus ring a knurled grey band round the
    // middle of its length (v runs from the wall, at the bottom, outwards).
    PRE_SWATCH(out, 1, 0xFF2C2E33u, 0xFF141518u, 16);
    int32_t x0, y0, x1, y1;
    PRE_SWATCH_CELL(*out, 1, &x0, &y0, &x1, &y1);
    const UvRect barrel = UV_SWATCH(1);
    const int32_t ringTop = static_cast<int32_t>(
        std::lround((barrel.v0 + (barrel.v1 - barrel.v0) * 0.25f) * out->height));
    const int32_t ringBottom = static_cast<int32_t>(
        std::lround((barrel.v0 + (barrel.v1 - barrel.v0) * 0.65f) * out->height));
    for (int32_t y = ringTop; y < ringBottom; ++y) {
        for (int32_t x = x0; x < x1; ++x) {
            PIXEL_AT(out, x, y) = (x % 3 == 0) ? 0xFF25272Bu : 0xFF6A6E74u;
        }
    }
    PRE_SWATCH(out, 2, 0xFF1B2A55u, 0xFF0C1430u, 17);
    const PreCanvas glass{out, {-1.0f, 1.0f, -1.0f, 1.0f, UV_SWATCH(2), PRE_AXES_XY}};
    PRE_DISC(glass, 0.0f, 0.0f, 0.75f, 0xFF2E4C8Eu);
    PRE_DISC(glass, 0.0f, 0.0f, 0.45f, 0xFF3E2E78u);
    PRE_DISC(glass, -0.3f, 0.35f, 0.18f, 0xFFE8F0FFu);
    PRE_SWATCH(out, 3, 0xFF8A6440u, 0xFF6E4E30u, 18);
    PRE_SWATCH(out, 4, trim, PRE_SHADE(trim, 0.85), 19);
    PRE_SWATCH(out, 5, 0xFF8A4A36u, 0xFF6A3426u, 20);
    PRE_SWATCH(out, 6, 0xFF7A5A38u, 0xFF5E4428u, 21);
    PRE_SWATCH_CELL(*out, 6, &x0, &y0, &x1, &y1);
    for (int32_t x = x0; x < x1; x += 4) {
        for (int32_t y = y0; y < y1; ++y) {
            PIXEL_AT(out, x, y) = 0xFF4A3620u;
        }
    }
    return true;
}

// ---- The Rest of Cast hut ----------------------------------------------

namespace {

constexpr int32_t kCastBuilding = 11;
constexpr float kCastWallZ = -72.0f;  // the front wall, behind the porch
constexpr float kCastBackZ = 114.0f;
constexpr float kCastBodyX = 88.0f;
constexpr float kCastWallTop = 63.0f;
constexpr float kCastRoofBase = 62.0f;
constexpr float kCastPorchTop = 5.0f;
constexpr float kCastDoorHalf = 13.0f;
constexpr float kCastDoorTop = 42.0f;
// The sign across the top of the front wall, under the eaves.
constexpr float kCastSignB = 44.0f;
constexpr float kCastSignT = 60.0f;
// The folding chairs along the porch, clear of the path to the door.
constexpr float kCastChairX[] = {-76.0f, -54.0f, -32.0f, 32.0f, 54.0f, 76.0f};
constexpr float kCastChairZ = -100.0f;

// Swatches: 0 the porch's boards, 1 the chairs' wood, 2 their canvas,
// 3 the trim.
struct CastPlan : PreBuildingPlan {
    PrePlane front, side, gable;
};

bool CastPlanOf(CastPlan* plan) {
    if (!PRE_BUILDING_PLAN("xdata\\z3cast.x", kCastBuilding, plan)) {
        return false;
    }
    plan->front = {-plan->halfWidth,    plan->halfWidth, 0.0f,
                   kCastWallTop + 2.0f, UV_FACADE,       PRE_AXES_XY};
    plan->side = {-plan->halfDepth, plan->halfDepth, 0.0f, plan->height, UV_SIDE, PRE_AXES_ZY};
    plan->gable = plan->side;
    return true;
}

// A thin leg of a chair from a to b in the plane x = a.x, of the given
// square thickness: a box along y tilted about x into place, its ends left
// open (too small to see).
void ChairLeg(LotMesh* mesh, LotVec a, LotVec b, float thick, UvRect uv) {
    const float dy = b.y - a.y, dz = b.z - a.z;
    const size_t first = mesh->vertices.size();
    ADD_BOX(mesh, {-thick / 2.0f, 0.0f, -thick / 2.0f},
            {thick / 2.0f, std::sqrt(dy * dy + dz * dz), thick / 2.0f}, BOX_UV_ALL(uv), BOX_NO_TOP);
    ROTATE_PART(mesh, first, LOT_AXIS_X, std::atan2(dz, dy), {0.0f, 0.0f, 0.0f});
    MOVE_PART(mesh, first, a);
}

// A folding chair facing -z: canvas seat and back on a wooden frame whose
// legs cross under the seat, the back legs rising to hold the back.
void FoldingChair(LotMesh* mesh, float x, float y, float z) {
    const UvRect wood = UV_SWATCH(1);
    const UvRect canvas = UV_SWATCH(2);
    const float half = 7.0f;
    for (float side : {-1.0f, 1.0f}) {
        const float sx = x + side * half;
        ChairLeg(mesh, {sx, y, z - 6.0f}, {sx, y + 10.0f, z + 5.0f}, 1.3f, wood);
        ChairLeg(mesh, {sx, y, z + 5.0f}, {sx, y + 21.0f, z + 6.5f}, 1.3f, wood);
    }
    ADD_BOX(mesh, {x - half, y + 9.0f, z - 6.0f}, {x + half, y + 10.2f, z + 5.0f},
            BOX_UV_ALL(canvas));
    ADD_BOX(mesh, {x - half, y + 14.0f, z + 5.2f}, {x + half, y + 20.5f, z + 6.4f},
            BOX_UV_ALL(canvas));
}

}  // namespace

bool BUILD_CAST_HUT(LotMesh* mesh) {
    CastPlan plan;
    if (!CastPlanOf(&plan)) {
        return false;
    }
    const float w = plan.halfWidth;
    const float d = plan.halfDepth;
    ADD_BOX(mesh, {-w + 2.0f, 0.0f, -d}, {w - 2.0f, kCastPorchTop, kCastWallZ},
            {plan.front.Rect(-w + 2.0f, 0.0f, w - 2.0f, kCastPorchTop), UV_SWATCH(0), UV_SWATCH(0),
             UV_SWATCH(0), UV_SWATCH(0)});
    BoxUv walls;
    walls.front = plan.front.Rect(-kCastBodyX, 0.0f, kCastBodyX, kCastWallTop);
    walls.back = plan.side.Rect(-kCastBackZ, 0.0f, kCastBackZ, kCastWallTop);
    walls.left = plan.side.Rect(kCastBackZ, 0.0f, kCastWallZ, kCastWallTop);
    walls.right = plan.side.Rect(kCastWallZ, 0.0f, kCastBackZ, kCastWallTop);
    walls.top = UV_SWATCH(3);
    ADD_BOX(mesh, {-kCastBodyX, 0.0f, kCastWallZ}, {kCastBodyX, kCastWallTop, kCastBackZ}, walls,
            BOX_NO_TOP);
    // The roof's ridge runs across, so its front slope faces the lot; the
    // eaves stand just off the wall so the sign under them stays clear.
    PRE_GABLE_ROOF(mesh, -w, w, kCastWallZ - 2.0f, d, kCastRoofBase, plan.height - kCastRoofBase,
                   true, UV_ROOF, plan.gable, plan.gable);
    for (float x : kCastChairX) {
        FoldingChair(mesh, x, kCastPorchTop, kCastChairZ);
    }
    return true;
}

bool DRAW_CAST_HUT(const MediaContext& context, int32_t lit, MediaImage* out) {
    CastPlan plan;
    if (!CastPlanOf(&plan)) {
        return false;
    }
    const bool on = lit != 0;
    CLEAR_PICTURE(out, 0xFF7DA377u);
    const uint32_t wall = 0xFF78A572u;
    const uint32_t trim = 0xFFF2F0E4u;
    const uint32_t seam = PRE_SHADE(wall, 0.75);
    const float w = plan.halfWidth;
    const float door = plan.doorX;

    const PreCanvas front{out, plan.front};
    PRE_FILL(front, wall, 0.05, 21);
    PRE_LINES_ACROSS(front, 4.5f, 0.7f, seam);
    PRE_RECT(front, -kCastBodyX, 0.0f, -kCastBodyX + 3.0f, kCastWallTop, trim);
    PRE_RECT(front, kCastBodyX - 3.0f, 0.0f, kCastBodyX, kCastWallTop, trim);
    PRE_RECT(front, -w, kCastWallTop - 1.5f, w, plan.front.b1, trim);
    PRE_RECT(front, -w, 0.0f, w, kCastPorchTop, 0xFF6B4A2Eu);
    PRE_DOOR(front, door - kCastDoorHalf, kCastPorchTop, door + kCastDoorHalf, kCastDoorTop,
             0xFF2F5A3Cu, trim);
    for (float side : {-1.0f, 1.0f}) {
        const float inner = door + side * (kCastDoorHalf + 10.0f);
        const float outer = side * (kCastBodyX - 10.0f);
        PRE_WINDOW(front, std::min(inner, outer), 14.0f, std::max(inner, outer), 38.0f, 3, 2, on,
                   trim);
    }
    PRE_LAMP(front, door + kCastDoorHalf + 4.5f, 34.0f, 2.3f, 0xFF3CE060u, on);
    // The sign board under the eaves.
    const float signL = -kCastBodyX + 8.0f, signR = kCastBodyX - 8.0f;
    if (on) {
        PRE_GLOW(front, signL, kCastSignB, signR, kCastSignT, 6.0f, 0xFFFFF2B0u, 0.7);
    }
    PRE_RECT(front, signL - 1.5f, kCastSignB - 1.5f, signR + 1.5f, kCastSignT + 1.5f, 0xFF1F3F28u);
    PRE_RECT(front, signL, kCastSignB, signR, kCastSignT, on ? 0xFF2E7A4Au : 0xFF224C34u);
    // Lit, the letters glow with a pale rim; dark, they are plain paint.
    if (!PRE_TEXT(context, front, "REST OF CAST", 14.0f, (signL + signR) / 2.0f,
                  (kCastSignB + kCastSignT) / 2.0f, signR - signL - 6.0f,
                  on ? 0xFFFFF8B0u : 0xFFC8C2A8u, on ? 1.2f : 0.0f, 0xFF9CCB6Au)) {
        return false;
    }

    const PreCanvas side{out, plan.side};
    PRE_FILL(side, PRE_SHADE(wall, 0.92), 0.05, 22);
    PRE_LINES_ACROSS(side, 4.5f, 0.9f, seam);
    PRE_RECT(side, plan.side.h0, kCastWallTop - 1.0f, plan.side.h1, plan.side.b1, 0xFF5F8A5Au);
    PRE_WINDOW(side, -20.0f, 18.0f, 20.0f, 40.0f, 2, 1, on, trim);
    const PreCanvas roof{out, {0.0f, 1.0f, 0.0f, 1.0f, UV_ROOF, PRE_AXES_XY}};
    PRE_FILL(roof, 0xFF2E5436u, 0.08, 23);
    PRE_LINES_ACROSS(roof, 0.125f, 0.015f, 0xFF1E3A24u);
    PRE_SWATCH(out, 0, 0xFF8A6440u, 0xFF6E4E30u, 24);
    PRE_SWATCH(out, 1, 0xFFD2A66Cu, 0xFFB48652u, 25);
    PRE_SWATCH(out, 2, 0xFFC23A2Eu, 0xFF9A2A22u, 26);
    PRE_SWATCH(out, 3, trim, PRE_SHADE(trim, 0.85), 27);
    return true;
}
