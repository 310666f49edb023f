// Mesh parts the post-production and release buildings share: wall pieces
// mapped through a texture area, faces turned outward, beams and discs, and
// the check that a mesh keeps inside its footprint.
#include <cmath>
#include <cstdio>

#include "lot_post_release.h"
#include "lot_table.h"

namespace {

LotVec Sub(LotVec a, LotVec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
LotVec Add(LotVec a, LotVec b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
LotVec Scaled(LotVec a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
LotVec Cross(LotVec a, LotVec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(LotVec a, LotVec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
LotVec Normalised(LotVec v) {
    const float length = std::sqrt(Dot(v, v));
    return length > 0.0f ? Scaled(v, 1.0f / length) : LotVec{0.0f, 1.0f, 0.0f};
}

}  // namespace

UvRect POST_AREA_UV(const PostArea& area, float x0, float y0, float x1, float y1,
                    float textureWidth, float textureHeight) {
    return {static_cast<float>(area.PixelX(x0)) / textureWidth,
            static_cast<float>(area.PixelY(y1)) / textureHeight,
            static_cast<float>(area.PixelX(x1)) / textureWidth,
            static_cast<float>(area.PixelY(y0)) / textureHeight};
}

UvRect POST_AREA_UV_ALL(const PostArea& area, float textureWidth, float textureHeight) {
    return POST_AREA_UV(area, 0.0f, 0.0f, area.width, area.height, textureWidth, textureHeight);
}

void POST_WALL_PIECE(LotMesh* mesh, LotVec origin, LotVec right, const PostArea& area, float x0,
                     float y0, float x1, float y1, float textureWidth, float textureHeight) {
    const auto at = [&](float x, float y) {
        return LotVec{origin.x + right.x * x, origin.y + y, origin.z + right.z * x};
    };
    ADD_QUAD(mesh, at(x0, y0), at(x0, y1), at(x1, y1), at(x1, y0),
             POST_AREA_UV(area, x0, y0, x1, y1, textureWidth, textureHeight));
}

void POST_TRIANGLE_FACING(LotMesh* mesh, LotVec a, LotVec b, LotVec c, const float (&uv)[3][2],
                          LotVec outward) {
    if (Dot(Cross(Sub(b, a), Sub(c, a)), outward) < 0.0f) {
        ADD_TRIANGLE(mesh, a, c, b, uv[0][0], uv[0][1], uv[2][0], uv[2][1], uv[1][0], uv[1][1]);
        return;
    }
    ADD_TRIANGLE(mesh, a, b, c, uv[0][0], uv[0][1], uv[1][0], uv[1][1], uv[2][0], uv[2][1]);
}

void POST_QUAD_FACING(LotMesh* mesh, LotVec a, LotVec b, LotVec c, LotVec d, UvRect uv,
                      LotVec outward) {
    const float first[3][2] = {{uv.u0, uv.v1}, {uv.u0, uv.v0}, {uv.u1, uv.v0}};
    const float second[3][2] = {{uv.u0, uv.v1}, {uv.u1, uv.v0}, {uv.u1, uv.v1}};
    POST_TRIANGLE_FACING(mesh, a, b, c, first, outward);
    POST_TRIANGLE_FACING(mesh, a, c, d, second, outward);
}

void POST_BEAM(LotMesh* mesh, LotVec p0, LotVec p1, float halfWidth, UvRect uv) {
    const LotVec along = Normalised(Sub(p1, p0));
    const LotVec helper =
        std::fabs(along.y) < 0.9f ? LotVec{0.0f, 1.0f, 0.0f} : LotVec{1.0f, 0.0f, 0.0f};
    const LotVec side = Normalised(Cross(along, helper));
    const LotVec other = Normalised(Cross(along, side));
    const LotVec offsets[4] = {Scaled(Add(side, other), halfWidth),
                               Scaled(Sub(side, other), halfWidth),
                               Scaled(Sub({0.0f, 0.0f, 0.0f}, Add(side, other)), halfWidth),
                               Scaled(Sub(other, side), halfWidth)};
    for (int32_t i = 0; i < 4; ++i) {
        const LotVec& e0 = offsets[i];
        const LotVec& e1 = offsets[(i + 1) % 4];
        POST_QUAD_FACING(mesh, Add(p0, e0), Add(p1, e0), Add(p1, e1), Add(p0, e1), uv, Add(e0, e1));
    }
}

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
        POST_TRIANGLE_FACING(mesh, centre, a, b, corners, {0.0f, 0.0f, -1.0f});
    }
}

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

bool POST_INSIDE_FOOTPRINT(const LotMesh& mesh, const char* model, const PostFootprint& footprint) {
    constexpr float kSlack = 0.01f;
    for (const D3DVERTEX& v : mesh.vertices) {
        if (v.x < footprint.x0 - kSlack || v.x > footprint.x1 + kSlack ||
            v.z < footprint.z0 - kSlack || v.z > footprint.z1 + kSlack) {
            std::fprintf(stderr,
                         "mediagen: %s has a vertex at (%.1f, %.1f, %.1f) outside its footprint\n",
                         model, v.x, v.y, v.z);
            return false;
        }
    }
    return true;
}

bool POST_MESH_BYTES(const LotMesh& mesh, const char* model, std::vector<uint8_t>* out) {
    PostFootprint footprint{};
    return POST_FOOTPRINT(model, &footprint) && POST_INSIDE_FOOTPRINT(mesh, model, footprint) &&
           LOT_MESH_BYTES(mesh, model, out);
}
