// Mesh parts the post-production and release buildings share: wall pieces
// mapped through a texture area, quads turned outward, beams and discs, and
// the check that a mesh keeps inside its footprint.
#include <cmath>
#include <cstdio>
#include <limits>

#include "lot_post_release.h"
#include "lot_table.h"

namespace {

// Scaled by the reciprocal length, not divided as the kit's faces are: the
// beams' meshes were made this way and keep their bytes.
LotVec Normalised(LotVec v) {
    const float length = std::sqrt(LOT_DOT(v, v));
    // A zero-length vector comes back as straight up instead of being divided by zero, so a beam
    // whose ends coincide still gets finite offsets.
    return length > 0.0f ? LOT_SCALED(v, 1.0f / length) : LotVec{0.0f, 1.0f, 0.0f};
}

}  // namespace

UvRect POST_AREA_UV(const PostArea& area, float x0, float y0, float x1, float y1,
                    float textureWidth, float textureHeight) {
    // Wall y runs up while pixel rows run down, so the top y1 gives v0 and the foot y0 gives v1. A
    // lintel from y 96 to 136 at 1.1 pixels a unit covers 44 rows, with y 136 on the first.
    return {static_cast<float>(area.PixelX(x0)) / textureWidth,
            static_cast<float>(area.PixelY(y1)) / textureHeight,
            static_cast<float>(area.PixelX(x1)) / textureWidth,
            static_cast<float>(area.PixelY(y0)) / textureHeight};
}

UvRect POST_AREA_UV_ALL(const PostArea& area, float textureWidth, float textureHeight) {
    return POST_AREA_UV(area, 0.0f, 0.0f, area.width, area.height, textureWidth, textureHeight);
}

// The same x and y place the piece and pick its pixels, so pieces cut from one wall meet in the
// picture as they do in the mesh. The right vector needs unit length for x to count model units;
// its y is ignored, which keeps walls upright.
void POST_WALL_PIECE(LotMesh* mesh, LotVec origin, LotVec right, const PostArea& area, float x0,
                     float y0, float x1, float y1, float textureWidth, float textureHeight) {
    const auto at = [&](float x, float y) {
        return LotVec{origin.x + right.x * x, origin.y + y, origin.z + right.z * x};
    };
    ADD_QUAD(mesh, at(x0, y0), at(x0, y1), at(x1, y1), at(x1, y0),
             POST_AREA_UV(area, x0, y0, x1, y1, textureWidth, textureHeight));
}

// The corners go round the quad from the picture's lower left: a, b above it, c across from b, d
// below c. The cut runs from a to c, and both halves get the same outward direction.
void POST_QUAD_FACING(LotMesh* mesh, LotVec a, LotVec b, LotVec c, LotVec d, UvRect uv,
                      LotVec outward) {
    const float first[3][2] = {{uv.u0, uv.v1}, {uv.u0, uv.v0}, {uv.u1, uv.v0}};
    const float second[3][2] = {{uv.u0, uv.v1}, {uv.u1, uv.v0}, {uv.u1, uv.v1}};
    ADD_FACING_TRIANGLE(mesh, a, b, c, first, outward);
    ADD_FACING_TRIANGLE(mesh, a, c, d, second, outward);
}

// Builds the four long sides and leaves both ends open. Each face lies halfWidth from the axis, so
// 1.8 gives a section 3.6 across.
void POST_BEAM(LotMesh* mesh, LotVec p0, LotVec p1, float halfWidth, UvRect uv) {
    const LotVec along = Normalised(LOT_SUB(p1, p0));
    // The helper must not run along the beam, or the cross product shrinks to nothing. A beam
    // within about 26 degrees of vertical takes the x axis instead.
    const LotVec helper =
        std::fabs(along.y) < 0.9f ? LotVec{0.0f, 1.0f, 0.0f} : LotVec{1.0f, 0.0f, 0.0f};
    const LotVec side = Normalised(LOT_CROSS(along, helper));
    const LotVec other = Normalised(LOT_CROSS(along, side));
    // The corners go round the section, so neighbours in the list share a face. Their sum points
    // straight out of that face: the first two add up to side times twice halfWidth.
    const LotVec offsets[4] = {
        LOT_SCALED(LOT_ADD(side, other), halfWidth), LOT_SCALED(LOT_SUB(side, other), halfWidth),
        LOT_SCALED(LOT_SUB({0.0f, 0.0f, 0.0f}, LOT_ADD(side, other)), halfWidth),
        LOT_SCALED(LOT_SUB(other, side), halfWidth)};
    for (int32_t i = 0; i < 4; ++i) {
        const LotVec& e0 = offsets[i];
        const LotVec& e1 = offsets[(i + 1) % 4];
        POST_QUAD_FACING(mesh, LOT_ADD(p0, e0), LOT_ADD(p1, e0), LOT_ADD(p1, e1), LOT_ADD(p0, e1),
                         uv, LOT_ADD(e0, e1));
    }
}

void POST_BOARD_PANEL(LotMesh* mesh, const PostBoardPanel& board) {
    // The posts reach 5 either way from here, so they fill face + 8 to face + 18 and touch the
    // back of the 8-deep panel.
    const float postZ = board.face + 13.0f;
    const float left = board.postX[0], right = board.postX[1];
    for (const float x : {left, right}) {
        POST_BEAM(mesh, {x, 0.0f, postZ}, {x, board.y1 - 4.0f, postZ}, 5.0f, board.post);
    }
    POST_BEAM(mesh, {left, board.braceLow, postZ}, {right, board.braceHigh, postZ}, 2.5f,
              board.post);
    POST_BEAM(mesh, {right, board.braceLow, postZ}, {left, board.braceHigh, postZ}, 2.5f,
              board.post);
    ADD_BOX(mesh, {board.x0, board.y0, board.face}, {board.x1, board.y1, board.face + 8.0f},
            {board.panel, board.frame, board.frame, board.frame, board.frame}, BOX_WITH_BOTTOM);
    ADD_BOX(mesh, {board.x0 - 3.0f, board.y1, board.face - 6.0f},
            {board.x1 + 3.0f, board.y1 + 8.0f, board.face + 14.0f}, BOX_UV_ALL(board.cap),
            BOX_WITH_BOTTOM);
}

// A fan of triangles round the centre, turned towards negative z. The disc takes the ellipse that
// fits inside uv, so the corners of that rectangle are not shown.
void POST_FRONT_DISC(LotMesh* mesh, LotVec centre, float radius, int32_t sides, UvRect uv) {
    const float cu = (uv.u0 + uv.u1) / 2.0f;
    const float cv = (uv.v0 + uv.v1) / 2.0f;
    const float hu = (uv.u1 - uv.u0) / 2.0f;
    const float hv = (uv.v1 - uv.v0) / 2.0f;
    for (int32_t i = 0; i < sides; ++i) {
        const float t0 = 2.0f * static_cast<float>(M_PI) * i / sides;
        const float t1 = 2.0f * static_cast<float>(M_PI) * (i + 1) / sides;
        const LotVec a = {centre.x + radius * std::cos(t0), centre.y + radius * std::sin(t0),
                          centre.z};
        const LotVec b = {centre.x + radius * std::cos(t1), centre.y + radius * std::sin(t1),
                          centre.z};
        const float corners[3][2] = {{cu, cv},
                                     {cu + hu * std::cos(t0), cv - hv * std::sin(t0)},
                                     {cu + hu * std::cos(t1), cv - hv * std::sin(t1)}};
        ADD_FACING_TRIANGLE(mesh, centre, a, b, corners, {0.0f, 0.0f, -1.0f});
    }
}

// Turns the table's lot coordinates into the model's own frame, with the footprint's centre at x
// 0, z 0. When the model is not in the table, out is left as it was.
bool POST_FOOTPRINT(const char* model, PostFootprint* out) {
    const LotBuilding* building = FIND_LOT_BUILDING(model);
    if (building == nullptr) {
        std::fprintf(stderr, "mediagen: %s is not a building of the lot's table\n", model);
        return false;
    }
    const float cx = building->CentreX();
    const float cz = building->CentreZ();
    *out = {building->x0 - cx, building->x1 - cx, building->z0 - cz, building->z1 - cz,
            building->height};
    return true;
}

bool POST_MESH_BYTES(const LotMesh& mesh, const char* model, std::vector<uint8_t>* out) {
    PostFootprint footprint{};
    // Only x and z are held to the footprint: the offices' board panels on
    // their posts stand far above the table's heights.
    constexpr float kAnyHeight = std::numeric_limits<float>::infinity();
    // The chain stops at the first failure, so LOT_MESH_BYTES is reached only with a known
    // footprint and a mesh that keeps inside it.
    return POST_FOOTPRINT(model, &footprint) &&
           LOT_MESH_INSIDE(mesh, model, {footprint.x0, -kAnyHeight, footprint.z0},
                           {footprint.x1, kAnyHeight, footprint.z1}, "footprint") &&
           LOT_MESH_BYTES(mesh, model, out);
}
