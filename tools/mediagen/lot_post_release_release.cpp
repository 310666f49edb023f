// The release area: the brick warehouse with its three signed bays (open
// behind the roller doors the lot switches), the roller doors themselves,
// TV Rights with its giant screen and lattice mast, and the On Release
// office, which carries the release board's panel on two posts behind it.
#include <cmath>

#include "lot_post_release.h"

namespace {

constexpr float kPi = static_cast<float>(M_PI);

// ---- Warehouse --------------------------------------------------------------------------------

constexpr char kWarehouseModel[] = "xdata\\warehse.x";
// The sheet's size must agree with the 512 by 256 that DRAW_WAREHOUSE_TEXTURE starts with, since
// the mesh divides pixel positions by these two.
constexpr float kWarehouseWide = 512.0f;
constexpr float kWarehouseHigh = 256.0f;
// The front is 688 units long, the width given to the lintel and pillar areas. Wall x is model x
// plus 344, so the bay centres fall at wall x 120, 344 and 568.
constexpr float kHalfWidth = 344.0f;
constexpr float kFront = -112.0f;
constexpr float kBack = 112.0f;
constexpr float kWallTop = 136.0f;  // the front wall with its parapet
constexpr float kEaves = 124.0f;    // the side and back walls
constexpr float kRidge = 160.0f;    // the sawtooth roof's crests
constexpr float kParapet = 6.0f;
constexpr int32_t kTeeth = 3;
constexpr float kBayCentres[3] = {-224.0f, 0.0f, 224.0f};
// The bay's opening is the size of the roller door's mesh, 112 by 96. Change one and the other has
// to follow.
constexpr float kBayWidth = 112.0f;
constexpr float kBayHeight = 96.0f;
constexpr float kBayDepth = 50.0f;
// The front wall's pieces: three lintels over the bays, each with its sign,
// at 1.1 pixels a unit (wall x from the left end, y from the foot).
constexpr PostArea kLintelLeft = {0.0f, 0.0f, 1.1f, 688.0f, kWallTop};
// The left edge is worked back so that wall x 232 lands on column 256: 256 - 255.2 = 0.8. The
// piece then runs to column 502.4.
constexpr PostArea kLintelMiddle = {256.0f - 232.0f * 1.1f, 0.0f, 1.1f, 688.0f, kWallTop};
// Here wall x 456 lands on column 0, in the rows below the left lintel. The 40 units above the
// bays take 44 rows, so this one fills rows 44 to 88.
constexpr PostArea kLintelRight = {-456.0f * 1.1f, 44.0f, 1.1f, 688.0f, kWallTop};
// The cuts fall midway between two bays: the first bay ends at wall x 176 and the second starts at
// 288, which gives 232. A lintel of 232 units takes 255.2 pixels, just inside half the sheet.
constexpr float kLintelBreaks[4] = {0.0f, 232.0f, 456.0f, 688.0f};
constexpr PostArea kPillars = {0.0f, 88.0f, 1.1f, 688.0f, kBayHeight};
// The scale fits the building's whole depth of 224 units into 128 columns. At that scale the
// height up to the ridge takes about 91 rows, 88 to 179.4.
constexpr PostArea kGable = {128.0f, 88.0f, 128.0f / 224.0f, 224.0f, kRidge};
constexpr PostArea kBayBack = {256.0f, 88.0f, 1.1f, kBayWidth, kBayHeight};
// 50 units take 55 columns, so the picture ends at 439, one column short of the ceiling's patch at
// 440.
constexpr PostArea kBaySide = {384.0f, 88.0f, 1.1f, kBayDepth, kBayHeight};

constexpr UvRect WarehousePixels(float left, float top, float right, float bottom) {
    return UV_PIXELS(left, top, right, bottom, kWarehouseWide, kWarehouseHigh);
}
constexpr UvRect kGlassUv = WarehousePixels(256, 44, 512, 88);
constexpr UvRect kBrickUv = WarehousePixels(0, 88, 128, 194);
// This patch, the floor, the coping, the staves, the lid and the legs are read two pixels inside
// what is painted for them, so that filtering does not draw in a neighbour's colour. The ceiling
// is painted from 440 to 512 and read from 442 to 510.
constexpr UvRect kCeilingUv = WarehousePixels(442, 90, 510, 138);
constexpr UvRect kFloorUv = WarehousePixels(442, 142, 510, 192);
constexpr UvRect kSlopeUv = WarehousePixels(0, 196, 256, 256);
constexpr UvRect kCopingUv = WarehousePixels(258, 198, 318, 210);
constexpr UvRect kStavesUv = WarehousePixels(322, 198, 382, 226);
constexpr UvRect kTankLidUv = WarehousePixels(386, 198, 446, 226);
constexpr UvRect kTankLegUv = WarehousePixels(450, 198, 510, 210);
constexpr uint32_t kBrick = 0xFF9A4A32u;
constexpr uint32_t kMortar = 0xFFC8B8A0u;

// The same area with its left edge moved so that wall x0 falls on pixel
// column column: the pillars share one patch of bricks.
PostArea Shifted(const PostArea& area, float x0, float column) {
    // Solves column = left + x0 * scale for left. For the pillar that starts at wall x 176, column
    // 0 gives -193.6, and its far edge at 288 then lands on column 123.2.
    return {column - x0 * area.scale, area.top, area.scale, area.width, area.height};
}

// One end of a roof tooth: a right-angled triangle, level at the eaves and upright at x1, where it
// reaches the ridge. Either x may be the larger, since the winding follows outwardX. The wall lies
// in a plane of constant x, so right.x plays no part.
void GableTriangle(LotMesh* mesh, LotVec origin, LotVec right, float x0, float x1, float outwardX) {
    const auto at = [&](float x, float y) { return LotVec{origin.x, y, origin.z + right.z * x}; };
    const auto uv = [&](float x, float y, float* u, float* v) {
        *u = static_cast<float>(kGable.PixelX(x)) / kWarehouseWide;
        *v = static_cast<float>(kGable.PixelY(y)) / kWarehouseHigh;
    };
    float corners[3][2];
    uv(x0, kEaves, &corners[0][0], &corners[0][1]);
    uv(x1, kRidge, &corners[1][0], &corners[1][1]);
    uv(x1, kEaves, &corners[2][0], &corners[2][1]);
    ADD_FACING_TRIANGLE(mesh, at(x0, kEaves), at(x1, kRidge), at(x1, kEaves), corners,
                        {outwardX, 0.0f, 0.0f});
}

}  // namespace

// Builds the shell from the front to the back, then the roof and the tank. The pieces are placed
// in the model's frame, with the front at z -112, and the result goes through the footprint check
// at the end.
bool COMPOSE_WAREHOUSE_MESH(int32_t, std::vector<uint8_t>* out) {
    LotMesh mesh;
    const float w = kWarehouseWide, h = kWarehouseHigh;
    // The front: three lintels, four pillars between and beside the bays.
    const LotVec front = {-kHalfWidth, 0.0f, kFront};
    const LotVec along = {1.0f, 0.0f, 0.0f};
    const PostArea lintels[3] = {kLintelLeft, kLintelMiddle, kLintelRight};
    for (int32_t i = 0; i < 3; ++i) {
        // The lintels start at the height where the pillars stop, so the two rows of pieces meet
        // without overlapping.
        POST_WALL_PIECE(&mesh, front, along, lintels[i], kLintelBreaks[i], kBayHeight,
                        kLintelBreaks[i + 1], kWallTop, w, h);
    }
    // left is the wall x where the next pillar begins. The loop makes pillars from 0 to 64, 176 to
    // 288 and 400 to 512, skipping a bay after each; the piece after the loop closes the wall from
    // 624 to 688.
    float left = 0.0f;
    for (const float centre : kBayCentres) {
        const float hole = centre + kHalfWidth - kBayWidth / 2.0f;
        // The widest pillar is 112 units, or 123.2 pixels, so each one stays inside the 128
        // columns of bricks when it starts at column 0.
        POST_WALL_PIECE(&mesh, front, along, Shifted(kPillars, left, 0.0f), left, 0.0f, hole,
                        kBayHeight, w, h);
        left = hole + kBayWidth;
    }
    POST_WALL_PIECE(&mesh, front, along, Shifted(kPillars, left, 0.0f), left, 0.0f,
                    2.0f * kHalfWidth, kBayHeight, w, h);
    // The parapet's flat top, 6 deep. The first tooth of the roof starts at its back edge.
    ADD_QUAD(&mesh, {-kHalfWidth, kWallTop, kFront}, {-kHalfWidth, kWallTop, kFront + kParapet},
             {kHalfWidth, kWallTop, kFront + kParapet}, {kHalfWidth, kWallTop, kFront}, kCopingUv);
    // Each bay: a room behind the door with its back wall, sides, ceiling
    // and floor, which the open door shows.
    for (const float centre : kBayCentres) {
        const float x0 = centre - kBayWidth / 2.0f, x1 = centre + kBayWidth / 2.0f;
        const float zb = kFront + kBayDepth;
        POST_WALL_PIECE(&mesh, {x0, 0.0f, zb}, along, kBayBack, 0.0f, 0.0f, kBayWidth, kBayHeight,
                        w, h);
        // The two sides run in opposite directions, this one from the door inwards and the next
        // from the back wall outwards, so that both face into the room.
        POST_WALL_PIECE(&mesh, {x0, 0.0f, kFront}, {0.0f, 0.0f, 1.0f}, kBaySide, 0.0f, 0.0f,
                        kBayDepth, kBayHeight, w, h);
        POST_WALL_PIECE(&mesh, {x1, 0.0f, zb}, {0.0f, 0.0f, -1.0f}, kBaySide, 0.0f, 0.0f, kBayDepth,
                        kBayHeight, w, h);
        POST_QUAD_FACING(&mesh, {x0, kBayHeight, kFront}, {x0, kBayHeight, zb},
                         {x1, kBayHeight, zb}, {x1, kBayHeight, kFront}, kCeilingUv,
                         {0.0f, -1.0f, 0.0f});
        // The floor is raised to y 1 so that it does not lie in the same plane as the walls' feet
        // at y 0.
        POST_QUAD_FACING(&mesh, {x0, 1.0f, kFront}, {x0, 1.0f, zb}, {x1, 1.0f, zb},
                         {x1, 1.0f, kFront}, kFloorUv, {0.0f, 1.0f, 0.0f});
    }
    // The sides (the sawtooth's gables above them) and the back.
    const float depth = kBack - kFront;
    // The teeth share the depth behind the parapet: 218 / 3, or about 72.7 units each.
    const float tooth = (kBack - (kFront + kParapet)) / kTeeth;
    // Each side wall is measured from its left end as seen from outside. On the left wall that is
    // the back corner, so wall x is kBack - z; on the right wall it is the front corner, and wall
    // x is z - kFront.
    const LotVec leftFoot = {-kHalfWidth, 0.0f, kBack};
    const LotVec rightFoot = {kHalfWidth, 0.0f, kFront};
    POST_WALL_PIECE(&mesh, leftFoot, {0.0f, 0.0f, -1.0f}, kGable, 0.0f, 0.0f, depth, kEaves, w, h);
    // The parapet's end stands above the eaves in the last 6 units of the left wall. On the right
    // wall, measured from the front, the same end is the first 6 units.
    POST_WALL_PIECE(&mesh, leftFoot, {0.0f, 0.0f, -1.0f}, kGable, depth - kParapet, kEaves, depth,
                    kWallTop, w, h);
    POST_WALL_PIECE(&mesh, rightFoot, {0.0f, 0.0f, 1.0f}, kGable, 0.0f, 0.0f, depth, kEaves, w, h);
    POST_WALL_PIECE(&mesh, rightFoot, {0.0f, 0.0f, 1.0f}, kGable, 0.0f, kEaves, kParapet, kWallTop,
                    w, h);
    // Seen from behind, the wall runs from positive to negative x, hence the order of the corners.
    ADD_QUAD(&mesh, {kHalfWidth, 0.0f, kBack}, {kHalfWidth, kEaves, kBack},
             {-kHalfWidth, kEaves, kBack}, {-kHalfWidth, 0.0f, kBack}, kBrickUv);
    // The sawtooth roof: slopes rising towards the back, each crest glazed
    // on its far side for an even north light.
    for (int32_t k = 0; k < kTeeth; ++k) {
        // The teeth run from z -106 to -33.3, then to 39.3, then to 112, so the last crest stands
        // exactly over the back wall.
        const float za = kFront + kParapet + tooth * k;
        const float zb = za + tooth;
        POST_QUAD_FACING(&mesh, {-kHalfWidth, kEaves, za}, {-kHalfWidth, kRidge, zb},
                         {kHalfWidth, kRidge, zb}, {kHalfWidth, kEaves, za}, kSlopeUv,
                         {0.0f, 1.0f, -1.0f});
        ADD_QUAD(&mesh, {kHalfWidth, kEaves, zb}, {kHalfWidth, kRidge, zb},
                 {-kHalfWidth, kRidge, zb}, {-kHalfWidth, kEaves, zb}, kGlassUv);
        // Both calls give the tooth's low front end first and its crest second, each in its own
        // wall's x. For the first tooth that is 218 to 145.3 on the left and 6 to 78.7 on the
        // right.
        GableTriangle(&mesh, leftFoot, {0.0f, 0.0f, -1.0f}, kBack - za, kBack - zb, -1.0f);
        GableTriangle(&mesh, rightFoot, {0.0f, 0.0f, 1.0f}, za - kFront, zb - kFront, 1.0f);
    }
    // A water tank on legs over the roof.
    const LotVec tank = {-40.0f, 178.0f, 60.0f};
    for (const float dx : {-15.0f, 15.0f}) {
        for (const float dz : {-15.0f, 15.0f}) {
            // The legs spread from 15 at the top to 18 at the foot. They start at the eaves, under
            // the slope, which is at about 125 over the front pair and 143 over the back pair, so
            // no gap shows below them.
            POST_BEAM(&mesh, {tank.x + dx * 1.2f, kEaves, tank.z + dz * 1.2f},
                      {tank.x + dx, tank.y, tank.z + dz}, 1.8f, kTankLegUv);
        }
    }
    ADD_FRUSTUM(&mesh, tank, LOT_AXIS_Y, 30.0f, 22.0f, 22.0f, 10, 0.0f, 2.0f * kPi, kStavesUv, true,
                kTankLidUv);
    // The lid is a cone on top of the 30-high tank, 2 units wider than the staves so that it forms
    // an eave.
    ADD_FRUSTUM(&mesh, {tank.x, tank.y + 30.0f, tank.z}, LOT_AXIS_Y, 12.0f, 24.0f, 0.0f, 10, 0.0f,
                2.0f * kPi, kTankLidUv, false, kTankLidUv);
    return POST_MESH_BYTES(mesh, kWarehouseModel, out);
}

// Paints each area at the place the mesh reads it from, through the same PostArea constants where
// there is one. Later strokes cover earlier ones, so the order within each area counts. A texture
// that cannot be started or a sign that cannot be drawn ends the work with false.
bool DRAW_WAREHOUSE_TEXTURE(const MediaContext& context, int32_t, MediaImage* out) {
    if (!POST_START_TEXTURE(out, 512, 256, "the warehouse texture", kBrick)) {
        return false;
    }
    // Lintels: bricks, a stone sill over each bay, and its gold sign.
    const PostArea lintels[3] = {kLintelLeft, kLintelMiddle, kLintelRight};
    const char* const signs[3] = {"US", "INTERNATIONAL", "DVD"};
    // Half the width of each sign in wall units, wider for the long word. The middle one runs from
    // wall x 244 to 444, inside its lintel's 232 to 456.
    const float halves[3] = {52.0f, 100.0f, 52.0f};
    const PostSignLook gold = {0xFFE8B838u, 0xFF4A2010u, 0xFF5A1808u, 0xFFFFE080u};
    for (int32_t i = 0; i < 3; ++i) {
        const PostArea& area = lintels[i];
        // The lintel's edges in pixels are fractions. The bricks are widened to whole pixels, so a
        // right edge at 255.2 is painted up to 256 and the filtering finds bricks there.
        const double l = area.PixelX(kLintelBreaks[i]), r = area.PixelX(kLintelBreaks[i + 1]);
        POST_BRICKS(out, static_cast<int32_t>(std::floor(l)),
                    static_cast<int32_t>(area.PixelY(kWallTop)), static_cast<int32_t>(std::ceil(r)),
                    static_cast<int32_t>(std::ceil(area.PixelY(kBayHeight))), 8.0, 4.0, kBrick,
                    kMortar, 141u + i);
        POST_RECT(out, l, area.PixelY(kWallTop), r, area.PixelY(kWallTop - 3.0f), 0xFFD8CCB4u);
        // A stone string course along the lintels' foot, over bays and pillars alike.
        POST_RECT(out, l, area.PixelY(kBayHeight + 2.0f), r, area.PixelY(kBayHeight), 0xFFD8CCB4u);
        // From the model's x to the wall's x, which is what the areas are measured in.
        const float centre = kBayCentres[i] + kHalfWidth;
        POST_RECT(out, area.PixelX(centre - kBayWidth / 2.0f - 4.0f),
                  area.PixelY(kBayHeight + 4.0f), area.PixelX(centre + kBayWidth / 2.0f + 4.0f),
                  area.PixelY(kBayHeight), 0xFFD8CCB4u);
        // The sign takes y 104 to 130, which leaves 4 units above the sill and 3 below the stone
        // strip at the top.
        if (!POST_SIGN(context, out, area, centre - halves[i], kBayHeight + 8.0f,
                       centre + halves[i], kWallTop - 6.0f, signs[i], 18.0f, gold, false)) {
            return false;
        }
    }
    // The sawtooth's glazing.
    POST_GRADIENT(out, 256, 44, 512, 88, 0xFF9CB4C8u, 0xFF46586Au);
    // A glazing bar every 9 pixels, the last at column 508. The cross bar and the darker top rail
    // are painted over them.
    for (double x = 256.0; x < 512.0; x += 9.0) {
        POST_RECT(out, x, 44, x + 1.2, 88, 0xFF2A2E34u);
    }
    POST_RECT(out, 256, 64, 512, 65.2, 0xFF2A2E34u);
    POST_RECT(out, 256, 44, 512, 47, 0xFF3A3A40u);
    // Bricks for the pillars, the gables and the back.
    POST_BRICKS(out, 0, 88, 128, 194, 8.0, 4.0, kBrick, kMortar, 145u);
    POST_RECT(out, 0, 190, 128, 194, 0xFF6A3020u);
    // This area holds 224 units in 128 columns, about half the pillars' scale, so the bricks are
    // given a smaller size in pixels.
    POST_BRICKS(out, 128, 88, 256, 180, 6.0, 3.0, kBrick, kMortar, 146u);
    // The gable's area ends at row 179.4. These rows only carry the plain brick colour on to the
    // foot of the patch.
    POST_RECT(out, 128, 180, 256, 194, kBrick);
    // Inside a bay: racks of film cans and boxes under a lamp.
    POST_GRADIENT(out, kBayBack.left, kBayBack.top, kBayBack.Right(), kBayBack.Bottom(),
                  0xFF5A4A3Cu, 0xFF2E2620u);
    for (int32_t shelf = 0; shelf < 4; ++shelf) {
        // The shelves stand at 6, 28, 50 and 72, with 2 units of board. Boxes reach 14 above a
        // shelf's foot, so the top of the lowest ones, at 20, stays clear of the board at 28.
        const float y = 6.0f + 22.0f * shelf;
        POST_RECT(out, kBayBack.left, kBayBack.PixelY(y + 2.0f), kBayBack.Right(),
                  kBayBack.PixelY(y), 0xFF8A6A3Au);
        for (int32_t k = 0; k < 7; ++k) {
            const float x = 4.0f + 15.5f * k;
            // One number for each place on the racks decides what stands there: below 0.55 a film
            // can, up to 0.8 a light box, from there on a dark one.
            const double n = POST_NOISE(k, shelf, 147u);
            if (n < 0.55) {
                const double cx = kBayBack.PixelX(x + 6.0f), cy = kBayBack.PixelY(y + 8.5f);
                // The can's radius of 6.2 units is 6.8 pixels, so 9 pixels either way hold the
                // whole disc with its soft edge. The small disc after it is the hub.
                POST_SHAPE(out, cx - 9, cy - 9, cx + 9, cy + 9, 0xFFB8BCC4u, 1.0,
                           [&](double px, double py) {
                               return IN_DISC(px, py, cx, cy, 6.2 * kBayBack.scale);
                           });
                POST_SHAPE(out, cx - 9, cy - 9, cx + 9, cy + 9, 0xFF5A5E66u, 1.0,
                           [&](double px, double py) {
                               return IN_DISC(px, py, cx, cy, 1.6 * kBayBack.scale);
                           });
            } else {
                POST_RECT(out, kBayBack.PixelX(x), kBayBack.PixelY(y + 14.0f),
                          kBayBack.PixelX(x + 12.0f), kBayBack.PixelY(y + 2.0f),
                          n < 0.8 ? 0xFFB08450u : 0xFF8E6438u);
            }
        }
    }
    // The uprights are painted after the goods, so they stand in front of them.
    for (const float x : {2.0f, 108.0f}) {
        POST_RECT(out, kBayBack.PixelX(x), kBayBack.top, kBayBack.PixelX(x + 2.5f),
                  kBayBack.Bottom(), 0xFF6A5030u);
    }
    // The pool of the lamp hung over the racks.
    for (int32_t y = static_cast<int32_t>(kBayBack.top);
         y < static_cast<int32_t>(kBayBack.Bottom()); ++y) {
        for (int32_t x = static_cast<int32_t>(kBayBack.left);
             x < static_cast<int32_t>(kBayBack.Right()); ++x) {
            // Distance from the middle of the back wall's top edge, in parts of 80 pixels.
            const double d = std::hypot(x - kBayBack.PixelX(56.0f), y - kBayBack.top) / 80.0;
            // The glow is 0.4 at the lamp, 0.1 at 40 pixels and nothing from 80 on. The test on d
            // is needed because the square would grow again beyond 1.
            BLEND_PIXEL(out, x, y, 0xFFFFE8B0u, d < 1.0 ? 0.4 * (1.0 - d) * (1.0 - d) : 0.0);
        }
    }
    POST_GRADIENT(out, kBaySide.left, kBaySide.top, kBaySide.Right(), kBaySide.Bottom(),
                  0xFF4A3C32u, 0xFF241E1Au);
    // The same shelf heights as on the back wall, so the boards meet at the room's corners.
    for (int32_t shelf = 0; shelf < 4; ++shelf) {
        const float y = 6.0f + 22.0f * shelf;
        POST_RECT(out, kBaySide.left, kBaySide.PixelY(y + 2.0f), kBaySide.Right(),
                  kBaySide.PixelY(y), 0xFF7A5E34u);
        // The boxes fill 40 of the 50 units. Both sides use this picture but run in opposite
        // directions, so the bare end is at the back on the left side and at the door on the
        // right.
        POST_RECT(out, kBaySide.left, kBaySide.PixelY(y + 14.0f), kBaySide.PixelX(40.0f),
                  kBaySide.PixelY(y + 2.0f), 0xFF8E6C44u);
    }
    POST_RECT(out, 440, 88, 512, 140, 0xFF1E1A18u);
    POST_RECT(out, 440, 140, 512, 194, 0xFF8A8478u);
    POST_GRAIN(out, 440, 140, 512, 194, 0.1, 148u);
    // The roof's corrugated sheets, the parapet's coping, the tank.
    for (int32_t x = 0; x < 256; ++x) {
        // One corrugation is 6 pixels wide. The sine is moved into the range 0 to 1 to serve as
        // the share of the lighter grey.
        const double ridge = 0.5 + 0.5 * std::sin(x * 2.0 * M_PI / 6.0);
        POST_RECT(out, x, 196, x + 1, 256, MIX_COLOUR(0xFF5A5E66u, 0xFF8A9098u, ridge));
    }
    POST_GRAIN(out, 0, 196, 256, 256, 0.05, 149u);
    POST_RECT(out, 256, 196, 320, 212, 0xFFD8CCB4u);
    for (int32_t x = 320; x < 384; ++x) {
        // The whole-number division gives each stave 6 columns of one colour, and the odd and even
        // ones take turns.
        POST_RECT(out, x, 196, x + 1, 228, (x / 6) % 2 == 0 ? 0xFF8A5A30u : 0xFF7A4E28u);
    }
    // Two dark hoops, painted across the staves once they are all in place.
    POST_RECT(out, 320, 204, 384, 206, 0xFF2A2A2Au);
    POST_RECT(out, 320, 218, 384, 220, 0xFF2A2A2Au);
    POST_RECT(out, 384, 196, 448, 228, 0xFF5A3A22u);
    POST_RECT(out, 448, 196, 512, 212, 0xFF3A3A3Eu);
    return true;
}

// ---- Roller doors -----------------------------------------------------------------------------

bool COMPOSE_ROLLER_DOOR_MESH(int32_t, std::vector<uint8_t>* out) {
    // 112 x 96 around its origin: x centred, up from the ground, 2 deep
    // towards the bay it closes.
    const UvRect face = UV_PIXELS(0.5f, 0.5f, 127.5f, 63.5f, 128.0f, 64.0f);
    // Rows 6 and 7 are the plain steel of one slat, so the door's thin edges show neither a dark
    // gap nor a highlight.
    const UvRect edge = UV_PIXELS(2.0f, 6.0f, 126.0f, 8.0f, 128.0f, 64.0f);
    LotMesh mesh;
    ADD_BOX(&mesh, {-56.0f, 0.0f, 0.0f}, {56.0f, 96.0f, 2.0f}, {face, edge, edge, edge, edge});
    // The door is made around its own origin and does not go through the footprint check that the
    // buildings use.
    return LOT_MESH_BYTES(mesh, "a roller door", out);
}

bool DRAW_ROLLER_DOOR_TEXTURE(const MediaContext&, int32_t, MediaImage* out) {
    if (!POST_START_TEXTURE(out, 128, 64, "the roller door texture", 0xFFB0BAC6u)) {
        return false;
    }
    // Steel slats (the picture stands for 96 units of height in 64 rows).
    for (int32_t y = 0; y < 56; ++y) {
        // Each slat is four rows: a dark gap, a highlight and two of plain steel. At 1.5 units a
        // row that makes 14 slats of 6 units above the rail.
        const int32_t inSlat = y % 4;
        const uint32_t c = inSlat == 0 ? 0xFF6A7480u : inSlat == 1 ? 0xFFD4DCE4u : 0xFFB0BAC6u;
        POST_RECT(out, 0, y, 128, y + 1, c);
    }
    POST_GRAIN(out, 0, 0, 128, 56, 0.04, 151u);
    // The bottom rail with its warning stripes and handle.
    POST_RECT(out, 0, 56, 128, 64, 0xFF2A2A2Eu);
    // Columns and rows are added, so the stripes slant; each is 5 pixels wide along a row. The
    // added 128 keeps fmod's result from turning negative for samples just outside the picture.
    POST_SHAPE(out, 0, 57, 128, 63, 0xFFF0C020u, 1.0,
               [](double x, double y) { return std::fmod(x + y + 128.0, 10.0) < 5.0; });
    POST_RECT(out, 56, 50, 72, 53, 0xFF3A3A40u);
    POST_FRAME(out, 0, 0, 128, 64, 1.0, 0xFF4A525Cu);
    return true;
}

// ---- TV Rights --------------------------------------------------------------------------------

namespace {

constexpr char kTvModel[] = "xdata\\z6tv.x";
// Both TV Rights and the On Release office use this size, for the mesh and for Pixels, and each
// starts a 256 by 256 texture to match.
constexpr float kTexture = 256.0f;
constexpr float kTvTop = 72.0f;
// The set is 100 units high and 192 wide, the size of kTvScreen, so its face shows one pixel for
// each unit.
constexpr float kTvSetBottom = 78.0f;
constexpr float kTvSetTop = 178.0f;
constexpr float kTvSetFront = -124.0f;
constexpr float kMastBase = 26.0f;
// Half the mast's width: it narrows from 52 across at the roof to 12 at the top.
constexpr float kMastTopHalf = 6.0f;
constexpr float kMastTop = 240.0f;
constexpr float kMastZ = 24.0f;
constexpr PostArea kTvFront = {0.0f, 0.0f, 256.0f / 224.0f, 224.0f, 72.0f};
constexpr PostArea kTvScreen = {0.0f, 84.0f, 1.0f, 192.0f, 100.0f};
// At 0.75 pixels a unit the side takes 192 by 54 pixels, in rows 190 to 244 below the set's face.
constexpr PostArea kTvSide = {0.0f, 190.0f, 0.75f, 256.0f, 72.0f};
constexpr PostArea kTvRoof = {196.0f, 104.0f, 0.24f, 224.0f, 256.0f};

constexpr UvRect Pixels(float left, float top, float right, float bottom) {
    return UV_PIXELS(left, top, right, bottom, kTexture, kTexture);
}
constexpr UvRect kTvCase = Pixels(196, 168, 252, 184);
constexpr UvRect kMastRed = Pixels(196, 188, 224, 200);
constexpr UvRect kMastWhite = Pixels(228, 188, 252, 200);
constexpr UvRect kBeacon = Pixels(196, 204, 224, 216);
constexpr uint32_t kTvWall = 0xFFD8A848u;

// A corner of the mast's square section at height y.
LotVec MastCorner(int32_t corner, float y) {
    // t runs from 0 at the roof to 1 at the mast's top. At y 156 it is 0.5, which puts the corners
    // 16 from the middle.
    const float t = (y - kTvTop) / (kMastTop - kTvTop);
    const float half = kMastBase + (kMastTopHalf - kMastBase) * t;
    // The corners go round the square: 0 and 1 in front, then 2 and 3 behind. Corner c and corner
    // (c + 1) % 4 are therefore always the ends of one side, which the rings and braces count on.
    const float sx = corner == 0 || corner == 3 ? -1.0f : 1.0f;
    const float sz = corner < 2 ? -1.0f : 1.0f;
    return {sx * half, y, kMastZ + sz * half};
}

}  // namespace

bool COMPOSE_TV_MESH(int32_t, std::vector<uint8_t>* out) {
    LotMesh mesh;
    const UvRect side = POST_AREA_UV_ALL(kTvSide, kTexture, kTexture);
    // The back wall is 224 units wide against the side's 256, so it reads only that much of the
    // picture and keeps the scale.
    const UvRect back = POST_AREA_UV(kTvSide, 0.0f, 0.0f, 224.0f, 72.0f, kTexture, kTexture);
    ADD_BOX(&mesh, {-112.0f, 0.0f, -128.0f}, {112.0f, kTvTop, 128.0f},
            {POST_AREA_UV_ALL(kTvFront, kTexture, kTexture), back, side, side,
             POST_AREA_UV_ALL(kTvRoof, kTexture, kTexture)});
    // The giant set on the front of the roof.
    ADD_BOX(&mesh, {-60.0f, kTvTop, kTvSetFront + 6.0f}, {60.0f, kTvSetBottom, kTvSetFront + 22.0f},
            BOX_UV_ALL(kTvCase));
    // The cabinet stands on the plinth from y 78, with its face at z -124, 4 units behind the
    // building's front.
    ADD_BOX(&mesh, {-96.0f, kTvSetBottom, kTvSetFront}, {96.0f, kTvSetTop, kTvSetFront + 28.0f},
            {POST_AREA_UV_ALL(kTvScreen, kTexture, kTexture), kTvCase, kTvCase, kTvCase, kTvCase});
    // The lattice mast: four legs, rings and zigzag bracing in red and white.
    constexpr int32_t kLevels = 4;
    for (int32_t c = 0; c < 4; ++c) {
        // The legs lean inwards in one straight piece, because the corners move in evenly with
        // height.
        POST_BEAM(&mesh, MastCorner(c, kTvTop), MastCorner(c, kMastTop), 1.8f, kMastRed);
    }
    for (int32_t level = 0; level < kLevels; ++level) {
        // The mast's 168 units are split into four levels of 42, so the joints stand at y 114, 156
        // and 198.
        const float y0 = kTvTop + (kMastTop - kTvTop) * level / kLevels;
        const float y1 = kTvTop + (kMastTop - kTvTop) * (level + 1) / kLevels;
        for (int32_t c = 0; c < 4; ++c) {
            const int32_t n = (c + 1) % 4;
            // No ring is made at the foot, where the legs meet the roof.
            if (level > 0) {
                POST_BEAM(&mesh, MastCorner(c, y0), MastCorner(n, y0), 1.2f, kMastWhite);
            }
            // Adding level and side makes the braces meet. On side 0, level 0 climbs from corner 0
            // to corner 1, and level 1 goes on from corner 1 back to corner 0. Side 1 starts at
            // corner 2 and meets side 0 at the top of corner 1.
            POST_BEAM(&mesh, (level + c) % 2 == 0 ? MastCorner(c, y0) : MastCorner(n, y0),
                      (level + c) % 2 == 0 ? MastCorner(n, y1) : MastCorner(c, y1), 1.0f,
                      level % 2 == 0 ? kMastWhite : kMastRed);
        }
    }
    // The beacon sits on the mast's top from y 240 to 250, and the thin aerial goes on from there
    // to 270.
    ADD_BOX(&mesh, {-5.0f, kMastTop, kMastZ - 5.0f}, {5.0f, kMastTop + 10.0f, kMastZ + 5.0f},
            BOX_UV_ALL(kBeacon));
    POST_BEAM(&mesh, {0.0f, kMastTop + 10.0f, kMastZ}, {0.0f, kMastTop + 30.0f, kMastZ}, 1.0f,
              kMastRed);
    return POST_MESH_BYTES(mesh, kTvModel, out);
}

// Variant 0 is the dark building and any other value the lit one. The layout is the same for both;
// the windows, door, sign, screen and beacon change.
bool DRAW_TV_TEXTURE(const MediaContext& context, int32_t variant, MediaImage* out) {
    const bool lit = variant != 0;
    if (!POST_START_TEXTURE(out, 256, 256, "the TV Rights texture", kTvWall)) {
        return false;
    }
    POST_WALL(out, kTvFront, kTvWall, 0xFF8E3E2Au, 10.0f, 161u);
    // Bricks over the lowest 10 units of the front, painted before the door so that the door
    // stands in front of them.
    POST_BRICKS(out, 0, static_cast<int32_t>(kTvFront.PixelY(10.0f)), 256,
                static_cast<int32_t>(kTvFront.Bottom()), 7.0, 3.5, 0xFF8E3E2Au, kMortar, 162u);
    POST_RECT(out, 0, 0, 256, kTvFront.PixelY(69.0f), 0xFF7A2A1Au);
    for (const float x : {12.0f, 52.0f, 146.0f, 186.0f}) {
        POST_WALL_WINDOW(out, kTvFront, x, 16.0f, x + 28.0f, 42.0f, 0xFFF4E8C8u, lit,
                         163u + static_cast<uint32_t>(x));
    }
    POST_WALL_DOOR(out, kTvFront, 94.0f, 130.0f, 46.0f, 0xFF7A2A1Au, 138.0f, 38.0f, lit);
    const PostSignLook sign = {0xFF7A2A1Au, 0xFFF0C860u, 0xFFFFE080u, 0xFFFFD040u};
    // The sign fits between the window heads at 42 and the coloured strip that starts at 69.
    if (!POST_SIGN(context, out, kTvFront, 26.0f, 48.0f, 198.0f, 68.0f, "TV RIGHTS", 15.0f, sign,
                   lit)) {
        return false;
    }
    // The set: a black cabinet with a gold trim, knobs and a speaker grille
    // beside the screen.
    const PostArea& set = kTvScreen;
    POST_GRADIENT(out, set.left, set.top, set.Right(), set.Bottom(), 0xFF2A2A30u, 0xFF141418u);
    POST_FRAME(out, set.left + 2, set.top + 2, set.Right() - 2, set.Bottom() - 2, 2.0, 0xFFE0B040u);
    // The screen's picture within the cabinet's face: columns 10 to 150 and rows 94 to 174. The 42
    // units to its right are left for the knobs and the grille.
    const double sl = set.PixelX(10.0f), sr = set.PixelX(150.0f), st = set.PixelY(90.0f),
                 sb = set.PixelY(10.0f);
    if (lit) {
        // A western at sunset, bright enough to glow.
        POST_GRADIENT(out, sl, st, sr, sb, 0xFF3A4AB8u, 0xFFFFA040u);
        // The sun's lower edge falls at about row 158 while the hills reach up to about row 154
        // there. They are painted after it, so it seems to set behind them.
        POST_SHAPE(out, sl, st, sr, sb, 0xFFFFF0B0u, 1.0, [&](double x, double y) {
            return IN_DISC(x, y, sl + (sr - sl) * 0.62, st + (sb - st) * 0.62, 14.0);
        });
        // Six points as x, y pairs: up the left edge, along the ridge line and down the right edge
        // to the bottom corners. The 6 passed to IN_POLYGON must be kept in step with this list.
        const double hills[] = {sl,
                                sb,
                                sl,
                                st + (sb - st) * 0.72,
                                sl + (sr - sl) * 0.3,
                                st + (sb - st) * 0.66,
                                sl + (sr - sl) * 0.6,
                                st + (sb - st) * 0.76,
                                sr,
                                st + (sb - st) * 0.68,
                                sr,
                                sb};
        POST_SHAPE(out, sl, st, sr, sb, 0xFF3A1A2Au, 1.0,
                   [&](double x, double y) { return IN_POLYGON(x, y, hills, 6); });
        const double cx = sl + (sr - sl) * 0.25, base = st + (sb - st) * 0.8;
        // A trunk 40 pixels high with an arm on each side, joined to it by flat bars. It is one
        // shape, so the overlapping parts leave no seams.
        POST_SHAPE(out, sl, st, sr, sb, 0xFF1E3A1Eu, 1.0, [&](double x, double y) {
            return IN_ROUNDED_RECT(x, y, cx - 3.5, base - 40.0, cx + 3.5, base, 3.5) ||
                   IN_ROUNDED_RECT(x, y, cx - 14.0, base - 28.0, cx - 8.0, base - 14.0, 3.0) ||
                   IN_RECT(x, y, cx - 14.0, base - 17.0, cx, base - 13.0) ||
                   IN_ROUNDED_RECT(x, y, cx + 8.0, base - 34.0, cx + 14.0, base - 18.0, 3.0) ||
                   IN_RECT(x, y, cx, base - 21.0, cx + 14.0, base - 17.0);
        });
        // Every third row is darkened a little, like the lines of a television picture.
        for (double y = st; y < sb; y += 3.0) {
            POST_SHAPE(out, sl, y, sr, y + 1.0, 0xFF000000u, 0.12,
                       [](double, double) { return true; });
        }
        // The broadcast's red light in the corner.
        POST_SHAPE(out, sl, st, sr, sb, 0xFFFF2020u, 1.0,
                   [&](double x, double y) { return IN_DISC(x, y, sl + 10.0, st + 10.0, 5.0); });
    } else {
        POST_GRADIENT(out, sl, st, sr, sb, 0xFF3A4440u, 0xFF1A1E1Cu);
        // A faint band of an arc round the screen's top left corner, from 49 to 59 pixels out, as
        // a reflection on the dark glass.
        POST_SHAPE(out, sl, st, sr, sb, 0xFFC8D4D0u, 0.25, [&](double x, double y) {
            const double d = std::hypot(x - sl, y - st);
            return d > (sr - sl) * 0.35 && d < (sr - sl) * 0.42;
        });
    }
    // The dark surround lies outside the picture's edges and is painted last, so it trims whatever
    // ran over.
    POST_FRAME(out, sl - 3, st - 3, sr + 3, sb + 3, 3.0, 0xFF0A0A0Cu);
    // Two knobs, each a gold disc with a dark mark from its centre upwards. They are centred at x
    // 171, as the grille below them is.
    for (const float y : {72.0f, 52.0f}) {
        const double kx = set.PixelX(171.0f), ky = set.PixelY(y);
        POST_SHAPE(out, kx - 10, ky - 10, kx + 10, ky + 10, 0xFFE0B040u, 1.0,
                   [&](double x, double yy) { return IN_DISC(x, yy, kx, ky, 7.0); });
        POST_SHAPE(
            out, kx - 10, ky - 10, kx + 10, ky + 10, 0xFF3A3A40u, 1.0,
            [&](double x, double yy) { return IN_RECT(x, yy, kx - 1.2, ky - 6.0, kx + 1.2, ky); });
    }
    // Six slots, 1.5 units high and 4 apart, from y 16 to 36.
    for (float y = 16.0f; y < 40.0f; y += 4.0f) {
        POST_RECT(out, set.PixelX(160.0f), set.PixelY(y + 1.5f), set.PixelX(182.0f), set.PixelY(y),
                  0xFF5A5A62u);
    }
    // Sides, roof, the cabinet's case, the mast's paints and its beacon.
    POST_WALL(out, kTvSide, kTvWall, 0xFF8E3E2Au, 10.0f, 164u);
    POST_RECT(out, kTvSide.left, kTvSide.top, kTvSide.Right(), kTvSide.PixelY(69.0f), 0xFF7A2A1Au);
    for (int32_t k = 0; k < 5; ++k) {
        // Windows 28 wide and 50 apart; the fifth ends at 244 of the wall's 256 units.
        POST_WALL_WINDOW(out, kTvSide, 16.0f + 50.0f * k, 18.0f, 44.0f + 50.0f * k, 44.0f,
                         0xFFF4E8C8u, lit, 165u + k);
    }
    POST_ROOF(out, kTvRoof, 0xFF4E4640u, 0xFF7A2A1Au, 166u);
    POST_RECT(out, 194, 166, 256, 186, 0xFF1E1E22u);
    // The case is read down to row 184, so two rows of this gold show as a trim along its lower
    // edge.
    POST_RECT(out, 194, 182, 256, 186, 0xFFE0B040u);
    // The paints are laid two pixels wider than the mast's and beacon's rectangles wherever the
    // sheet leaves room.
    POST_RECT(out, 194, 186, 226, 202, 0xFFD82A20u);
    POST_RECT(out, 226, 186, 256, 202, 0xFFF4F4F0u);
    POST_RECT(out, 194, 202, 226, 218, lit ? 0xFFFF4030u : 0xFF8A2A24u);
    return true;
}

// ---- On Release office ------------------------------------------------------------------------

namespace {

constexpr char kReleaseModel[] = "xdata\\z6indev.x";
constexpr float kReleaseFront = -80.0f;  // behind the marquee, which reaches the footprint's edge
constexpr float kReleaseBack = 30.0f;
constexpr float kReleaseTop = 80.0f;
// The release board's panel where its words stand just in front of it, in
// the model's frame (the footprint's centre at x 1695, z 1216).
constexpr float kReleasePanelX0 = 1545.0f - 1695.0f;
// The panel runs from x -150 to 145. Its size of 295 by 275 is repeated in kReleasePanel and must
// change with it.
constexpr float kReleasePanelX1 = 1840.0f - 1695.0f;
constexpr float kReleasePanelY0 = 365.0f;
constexpr float kReleasePanelY1 = 640.0f;
// The face is at z 48, 18 units behind the office's back wall at 30.
constexpr float kReleasePanelFace = 1264.0f - 1216.0f;
// The front needs 330 * 1.2 = 396 columns, more than the sheet's 256. It is painted whole on a
// canvas of its own and laid into the sheet as two strips.
constexpr PostArea kReleaseCanvas = {0.0f, 0.0f, 1.2f, 330.0f, 80.0f};
constexpr PostArea kReleaseLeft = {0.0f, 0.0f, 1.2f, 330.0f, 80.0f};
// Each half carries two columns of its neighbour for the filtering at the join.
constexpr PostArea kReleaseRight = {2.0f - 198.0f, 96.0f, 1.2f, 330.0f, 80.0f};
constexpr PostArea kReleasePanel = {200.0f, 0.0f, 56.0f / 295.0f, 295.0f, 275.0f};
constexpr PostArea kReleaseSide = {200.0f, 56.0f, 0.49f, 114.0f, 80.0f};
constexpr PostArea kReleaseRoof = {0.0f, 212.0f, 0.38f, 330.0f, 114.0f};
constexpr UvRect kReleaseFrameUv = Pixels(202, 126, 254, 134);
constexpr UvRect kReleasePostUv = Pixels(202, 142, 254, 150);
constexpr UvRect kReleaseCapUv = Pixels(202, 158, 254, 166);
// The size matches the marquee's front, 58 by 7. At 2.2 pixels a unit it takes 127.6 columns and
// 15.4 rows.
constexpr PostArea kMarquee = {0.0f, 196.0f, 2.2f, 58.0f, 7.0f};
constexpr UvRect kMarqueeTopUv = Pixels(134, 198, 194, 210);
constexpr uint32_t kReleaseBrick = 0xFF8E3E2Au;
constexpr uint32_t kReleaseCream = 0xFFF0E2C0u;
constexpr uint32_t kReleaseGold = 0xFFD8A838u;

}  // namespace

bool COMPOSE_RELEASE_OFFICE_MESH(int32_t, std::vector<uint8_t>* out) {
    LotMesh mesh;
    const UvRect side = POST_AREA_UV_ALL(kReleaseSide, kTexture, kTexture);
    // The box is made without its front, because the two wall pieces that follow take that place.
    ADD_BOX(&mesh, {-165.0f, 0.0f, kReleaseFront}, {165.0f, kReleaseTop, kReleaseBack},
            {side, side, side, side, POST_AREA_UV_ALL(kReleaseRoof, kTexture, kTexture)},
            BOX_NO_FRONT);
    const LotVec foot = {-165.0f, 0.0f, kReleaseFront};
    // The two halves meet at wall x 165, the middle of the front. Each reads the same canvas
    // column there, so the picture runs on unbroken.
    POST_WALL_PIECE(&mesh, foot, {1.0f, 0.0f, 0.0f}, kReleaseLeft, 0.0f, 0.0f, 165.0f, kReleaseTop,
                    kTexture, kTexture);
    POST_WALL_PIECE(&mesh, foot, {1.0f, 0.0f, 0.0f}, kReleaseRight, 165.0f, 0.0f, 330.0f,
                    kReleaseTop, kTexture, kTexture);
    // A premiere's marquee over the door, bulbs along its edge.
    ADD_BOX(&mesh, {100.0f, 60.0f, kReleaseFront - 4.0f}, {158.0f, 67.0f, kReleaseFront + 16.0f},
            {POST_AREA_UV_ALL(kMarquee, kTexture, kTexture), kMarqueeTopUv, kMarqueeTopUv,
             kMarqueeTopUv, kMarqueeTopUv},
            BOX_WITH_BOTTOM);
    // The release board's panel on two braced posts behind the office.
    POST_BOARD_PANEL(&mesh, {kReleasePanelX0,
                             kReleasePanelX1,
                             kReleasePanelY0,
                             kReleasePanelY1,
                             kReleasePanelFace,
                             {-120.0f, 115.0f},
                             100.0f,
                             350.0f,
                             POST_AREA_UV_ALL(kReleasePanel, kTexture, kTexture),
                             kReleaseFrameUv,
                             kReleasePostUv,
                             kReleaseCapUv});
    return POST_MESH_BYTES(mesh, kReleaseModel, out);
}

// Paints the front on the canvas first and copies it only when it is finished, sign included,
// since the sign runs across the join. The other patches are then painted straight into the sheet.
bool DRAW_RELEASE_OFFICE_TEXTURE(const MediaContext& context, int32_t, MediaImage* out) {
    if (!POST_START_TEXTURE(out, 256, 256, "the On Release office texture", kReleaseCream)) {
        return false;
    }
    MediaImage canvas;
    // These must stay 1.2 times the wall's 330 by 80, or the painted front and the mesh no longer
    // agree.
    canvas.width = 396;
    canvas.height = 96;
    CLEAR_PICTURE(&canvas, kReleaseCream);
    const PostArea& wall = kReleaseCanvas;
    POST_BRICKS(&canvas, 0, 0, canvas.width, canvas.height, 8.4, 4.2, kReleaseBrick, kMortar, 171u);
    POST_RECT(&canvas, 0, wall.PixelY(80.0f), canvas.width, wall.PixelY(76.0f), kReleaseGold);
    POST_RECT(&canvas, 0, wall.PixelY(44.0f), canvas.width, wall.PixelY(42.0f), kReleaseGold);
    // The windows are 34 wide with 12 between them. The last ends at 234, before the first poster
    // at 252.
    for (int32_t k = 0; k < 5; ++k) {
        const float x = 16.0f + 46.0f * k;
        POST_WALL_WINDOW(&canvas, wall, x, 10.0f, x + 34.0f, 38.0f, kReleaseCream, false, 172u + k);
    }
    // Glass doors in a gold frame, a film's posters either side.
    POST_RECT(&canvas, wall.PixelX(274.0f), wall.PixelY(56.0f), wall.PixelX(314.0f),
              wall.PixelY(0.0f), kReleaseGold);
    // Two leaves of 16 units on the gold ground, which stays visible as a 3-unit frame and a
    // 2-unit post between them.
    for (const float x : {277.0f, 295.0f}) {
        POST_GRADIENT(&canvas, wall.PixelX(x), wall.PixelY(53.0f), wall.PixelX(x + 16.0f),
                      wall.PixelY(0.0f), 0xFF5A6A88u, 0xFF2A3248u);
    }
    for (const float x : {252.0f, 318.0f}) {
        POST_RECT(&canvas, wall.PixelX(x), wall.PixelY(48.0f), wall.PixelX(x + 11.0f),
                  wall.PixelY(14.0f), kReleaseGold);
        // The picture is one unit smaller all round than the gold behind it, which leaves a thin
        // frame.
        POST_GRADIENT(&canvas, wall.PixelX(x + 1.0f), wall.PixelY(47.0f), wall.PixelX(x + 10.0f),
                      wall.PixelY(15.0f), 0xFF2A3A8Au, 0xFFB02A2Au);
        POST_SHAPE(&canvas, wall.PixelX(x), wall.PixelY(40.0f), wall.PixelX(x + 11.0f),
                   wall.PixelY(30.0f), 0xFFFFE080u, 1.0, [&](double px, double py) {
                       return IN_DISC(px, py, wall.PixelX(x + 5.5f), wall.PixelY(35.0f),
                                      2.5 * wall.scale);
                   });
    }
    const PostSignLook sign = {kReleaseGold, 0xFF4A1A0Eu, 0xFF5A1808u, 0xFFFFE080u};
    if (!POST_SIGN(context, &canvas, wall, 12.0f, 48.0f, 244.0f, 74.0f, "ON RELEASE", 18.0f, sign,
                   false)) {
        return false;
    }
    // Each strip is 200 columns: its half of 198 and two of the other half. The first takes canvas
    // columns 0 to 200, the second 196 to 396.
    POST_COPY(out, 0, 0, canvas, 0, 0, 200, 96);
    POST_COPY(out, 0, 96, canvas, 196, 0, 200, 96);
    // The panel's face plain and dark for the board's white words; a gold edge.
    POST_RECT(out, kReleasePanel.left, kReleasePanel.top, kReleasePanel.Right(),
              kReleasePanel.Bottom(), 0xFF3C2A1Cu);
    POST_FRAME(out, kReleasePanel.left, kReleasePanel.top, kReleasePanel.Right(),
               kReleasePanel.Bottom(), 2.0, kReleaseGold);
    POST_BRICKS(out, 200, 56, 256, 96, 5.0, 2.5, kReleaseBrick, kMortar, 177u);
    // Painted after the bricks, so the gold band covers the top 4 units of the wall, level with
    // the band on the front.
    POST_RECT(out, kReleaseSide.left, kReleaseSide.top, 256, kReleaseSide.PixelY(76.0f),
              kReleaseGold);
    POST_ROOF(out, kReleaseRoof, 0xFF4E4640u, kReleaseGold, 178u);
    // This patch and the next two colour the panel's frame, the posts and the cap, each two pixels
    // wider on every side than the mesh reads.
    POST_RECT(out, 200, 124, 256, 136, kReleaseGold);
    POST_RECT(out, 200, 140, 256, 152, 0xFF3A3036u);
    POST_RECT(out, 200, 156, 256, 168, 0xFF7A2A1Au);
    // The marquee: a brick-red edge lined with bulbs, a gold top.
    POST_RECT(out, kMarquee.left, kMarquee.top, kMarquee.Right(), kMarquee.Bottom(), 0xFF7A2A1Au);
    // Ten bulbs, at 3, 9 and so on to 57 of the 58 units, halfway up the edge. They are 13.2
    // pixels apart with a radius of 2.6, so they stay separate.
    for (float x = 3.0f; x < kMarquee.width; x += 6.0f) {
        const double bx = kMarquee.PixelX(x), by = kMarquee.PixelY(3.5f);
        POST_SHAPE(out, bx - 4, by - 4, bx + 4, by + 4, 0xFFFFF0B0u, 1.0,
                   [&](double px, double py) { return IN_DISC(px, py, bx, by, 2.6); });
    }
    POST_RECT(out, 132, 196, 196, 212, kReleaseGold);
    return true;
}
