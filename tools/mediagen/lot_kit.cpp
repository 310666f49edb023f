/*
 * Builds flat-shaded triangle lists for the lot's models and turns a finished one into the bytes
 * of a text .x file. The shape functions work out corner points and hand them to the triangle and
 * quad functions, which derive normals and append through PushVertex, so a new part lands at the
 * end of the mesh. A caller can therefore note vertices.size() before adding a part and pass it as
 * first to turn or move that part alone. LOT_MESH_INSIDE and LOT_MESH_BYTES read the mesh as it
 * stands, so they belong after the last part is in place.
 */
#include "lot_kit.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "lot/x_text_writer.h"

namespace {

LotVec Normalised(LotVec v) {
    const float length = std::sqrt(LOT_DOT(v, v));
    // A face without area has a zero cross product; it gets the up vector, which avoids a division
    // by zero and keeps the normal at unit length.
    if (length <= 0.0f) {
        return {0.0f, 1.0f, 0.0f};
    }
    return {v.x / length, v.y / length, v.z / length};
}

// Appends one vertex and the index that points at it, so index i names vertex i and corners are
// not shared between faces. The cast wraps to 0 at the 65,537th vertex; nothing stops that here,
// but LOT_MESH_BYTES refuses a mesh of that size.
void PushVertex(LotMesh* mesh, LotVec p, LotVec n, float u, float v) {
    // The index must go in first: the size before the push is the new vertex's own number.
    mesh->indices.push_back(static_cast<uint16_t>(mesh->vertices.size()));
    mesh->vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z, u, v});
}

// The point at angle about the axis, at radius from the axis and distance
// along it from c.
LotVec AxisPoint(LotVec c, LotAxis axis, float along, float radius, float angle) {
    // With radius 0 both offsets vanish and the result lies on the axis itself, which is how the
    // callers get a disc's centre.
    const float s = radius * std::sin(angle);
    const float k = radius * std::cos(angle);
    switch (axis) {
    case LOT_AXIS_X:
        return {c.x + along, c.y + k, c.z + s};
    case LOT_AXIS_Z:
        return {c.x + s, c.y + k, c.z + along};
    case LOT_AXIS_Y:
    default:
        return {c.x + k, c.y + along, c.z + s};
    }
}

LotVec AxisDirection(LotAxis axis, float sign) {
    switch (axis) {
    case LOT_AXIS_X:
        return {sign, 0.0f, 0.0f};
    case LOT_AXIS_Z:
        return {0.0f, 0.0f, sign};
    case LOT_AXIS_Y:
    default:
        return {0.0f, sign, 0.0f};
    }
}

// Closes an end with a fan of triangles about the centre, its texture an ellipse inscribed in cap.
// The rim starts at angle 0, so its corners meet the wall's when the wall's range starts there
// with the same number of sides. A sign of 1 faces the disc along the axis, -1 against it.
void AddCap(LotMesh* mesh, LotVec c, LotAxis axis, float along, float radius, int32_t sides,
            UvRect cap, float sign) {
    const LotVec centre = AxisPoint(c, axis, along, 0.0f, 0.0f);
    const float cu = (cap.u0 + cap.u1) / 2.0f;
    const float cv = (cap.v0 + cap.v1) / 2.0f;
    const float hu = (cap.u1 - cap.u0) / 2.0f;
    const float hv = (cap.v1 - cap.v0) / 2.0f;
    for (int32_t i = 0; i < sides; ++i) {
        const float t0 = 2.0f * static_cast<float>(M_PI) * i / sides;
        const float t1 = 2.0f * static_cast<float>(M_PI) * (i + 1) / sides;
        const float uv[3][2] = {{cu, cv},
                                {cu + hu * std::cos(t0), cv + hv * std::sin(t0)},
                                {cu + hu * std::cos(t1), cv + hv * std::sin(t1)}};
        ADD_FACING_TRIANGLE(mesh, centre, AxisPoint(c, axis, along, radius, t0),
                            AxisPoint(c, axis, along, radius, t1), uv, AxisDirection(axis, sign));
    }
}

}  // namespace

void ADD_TRIANGLE(LotMesh* mesh, LotVec a, LotVec b, LotVec c, float ua, float va, float ub,
                  float vb, float uc, float vc) {
    // Clockwise corners in left-handed space give an outward cross product: (0,0,0), (0,1,0),
    // (1,1,0) gives (0,0,-1), towards the front.
    const LotVec n = Normalised(LOT_CROSS(LOT_SUB(b, a), LOT_SUB(c, a)));
    PushVertex(mesh, a, n, ua, va);
    PushVertex(mesh, b, n, ub, vb);
    PushVertex(mesh, c, n, uc, vc);
}

void ADD_QUAD(LotMesh* mesh, LotVec a, LotVec b, LotVec c, LotVec d, UvRect uv) {
    // One normal for both halves, from the diagonals, so a slightly bent
    // quad still shades as one face.
    const LotVec n = Normalised(LOT_CROSS(LOT_SUB(c, a), LOT_SUB(d, b)));
    const auto corner = [&](LotVec p, float u, float v) { PushVertex(mesh, p, n, u, v); };
    // Two triangles, a b c and a c d, share the diagonal from a to c; a and c are pushed twice, so
    // a quad costs six vertices.
    corner(a, uv.u0, uv.v1);
    corner(b, uv.u0, uv.v0);
    corner(c, uv.u1, uv.v0);
    corner(a, uv.u0, uv.v1);
    corner(c, uv.u1, uv.v0);
    corner(d, uv.u1, uv.v1);
}

void ADD_FACING_QUAD(LotMesh* mesh, LotVec a, LotVec b, LotVec c, LotVec d, const float (&uv)[4][2],
                     LotVec outward) {
    // Only the sign of the dot product counts, so the normal stays unnormalised. Edge-on to
    // outward (a dot of 0) keeps the order as given.
    const LotVec normal = LOT_CROSS(LOT_SUB(c, a), LOT_SUB(d, b));
    if (LOT_DOT(normal, outward) < 0.0f) {
        // Swapping b and d reverses the winding while the split stays on the diagonal from a to c.
        // Each corner takes its own uv entry along, so the picture stays put. Unlike in ADD_QUAD,
        // each half gets its own normal.
        ADD_TRIANGLE(mesh, a, d, c, uv[0][0], uv[0][1], uv[3][0], uv[3][1], uv[2][0], uv[2][1]);
        ADD_TRIANGLE(mesh, a, c, b, uv[0][0], uv[0][1], uv[2][0], uv[2][1], uv[1][0], uv[1][1]);
        return;
    }
    ADD_TRIANGLE(mesh, a, b, c, uv[0][0], uv[0][1], uv[1][0], uv[1][1], uv[2][0], uv[2][1]);
    ADD_TRIANGLE(mesh, a, c, d, uv[0][0], uv[0][1], uv[2][0], uv[2][1], uv[3][0], uv[3][1]);
}

void ADD_FACING_TRIANGLE(LotMesh* mesh, LotVec a, LotVec b, LotVec c, const float (&uv)[3][2],
                         LotVec outward) {
    if (LOT_DOT(LOT_CROSS(LOT_SUB(b, a), LOT_SUB(c, a)), outward) < 0.0f) {
        ADD_TRIANGLE(mesh, a, c, b, uv[0][0], uv[0][1], uv[2][0], uv[2][1], uv[1][0], uv[1][1]);
        return;
    }
    ADD_TRIANGLE(mesh, a, b, c, uv[0][0], uv[0][1], uv[1][0], uv[1][1], uv[2][0], uv[2][1]);
}

// Needs lo below hi on each axis: the windings are fixed, so swapping the two on one axis would
// turn the faces inwards. With skip 0 it adds five faces, 30 vertices.
void ADD_BOX(LotMesh* mesh, LotVec lo, LotVec hi, const BoxUv& uv, uint32_t skip) {
    const float x0 = lo.x, y0 = lo.y, z0 = lo.z;
    const float x1 = hi.x, y1 = hi.y, z1 = hi.z;
    if ((skip & BOX_NO_FRONT) == 0) {
        ADD_QUAD(mesh, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}, uv.front);
    }
    if ((skip & BOX_NO_BACK) == 0) {
        ADD_QUAD(mesh, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}, uv.back);
    }
    if ((skip & BOX_NO_LEFT) == 0) {
        ADD_QUAD(mesh, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}, uv.left);
    }
    if ((skip & BOX_NO_RIGHT) == 0) {
        ADD_QUAD(mesh, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, uv.right);
    }
    if ((skip & BOX_NO_TOP) == 0) {
        ADD_QUAD(mesh, {x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, uv.top);
    }
    // This bit works the other way round from the rest: setting it adds a face. The bottom borrows
    // the top's rectangle, as BoxUv holds none for it.
    if ((skip & BOX_WITH_BOTTOM) != 0) {
        ADD_QUAD(mesh, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, {x0, y0, z0}, uv.top);
    }
}

// Puts the ridge midway between the eaves: with z0 -10, z1 10, base 20 and rise 5 it runs along z
// 0 at height 25. Each slope has v1 at the eaves and v0 at the ridge, and each gable's peak takes
// the middle of its rectangle's top edge. The underside stays open.
void ADD_PRISM_ROOF(LotMesh* mesh, float x0, float x1, float z0, float z1, float base, float rise,
                    bool ridgeAlongX, UvRect slope, UvRect gable) {
    const float top = base + rise;
    const float gu = (gable.u0 + gable.u1) / 2.0f;
    if (ridgeAlongX) {
        const float zm = (z0 + z1) / 2.0f;
        ADD_QUAD(mesh, {x0, base, z0}, {x0, top, zm}, {x1, top, zm}, {x1, base, z0}, slope);
        ADD_QUAD(mesh, {x1, base, z1}, {x1, top, zm}, {x0, top, zm}, {x0, base, z1}, slope);
        ADD_TRIANGLE(mesh, {x0, base, z1}, {x0, top, zm}, {x0, base, z0}, gable.u0, gable.v1, gu,
                     gable.v0, gable.u1, gable.v1);
        ADD_TRIANGLE(mesh, {x1, base, z0}, {x1, top, zm}, {x1, base, z1}, gable.u0, gable.v1, gu,
                     gable.v0, gable.u1, gable.v1);
        return;
    }
    const float xm = (x0 + x1) / 2.0f;
    ADD_QUAD(mesh, {x0, base, z1}, {xm, top, z1}, {xm, top, z0}, {x0, base, z0}, slope);
    ADD_QUAD(mesh, {x1, base, z0}, {xm, top, z0}, {xm, top, z1}, {x1, base, z1}, slope);
    ADD_TRIANGLE(mesh, {x0, base, z0}, {xm, top, z0}, {x1, base, z0}, gable.u0, gable.v1, gu,
                 gable.v0, gable.u1, gable.v1);
    ADD_TRIANGLE(mesh, {x1, base, z1}, {xm, top, z1}, {x0, base, z1}, gable.u0, gable.v1, gu,
                 gable.v0, gable.u1, gable.v1);
}

void ADD_FRUSTUM(LotMesh* mesh, LotVec c, LotAxis axis, float length, float r0, float r1,
                 int32_t sides, float a0, float a1, UvRect side, bool withCaps, UvRect cap) {
    // The divisions by sides below need at least one facet.
    if (sides < 1) {
        return;
    }
    const float du = (side.u1 - side.u0) / sides;
    for (int32_t i = 0; i < sides; ++i) {
        const float t0 = a0 + (a1 - a0) * i / sides;
        const float t1 = a0 + (a1 - a0) * (i + 1) / sides;
        const float tm = (t0 + t1) / 2.0f;
        const LotVec p0 = AxisPoint(c, axis, 0.0f, r0, t0);
        const LotVec p1 = AxisPoint(c, axis, 0.0f, r0, t1);
        const LotVec q1 = AxisPoint(c, axis, length, r1, t1);
        const LotVec q0 = AxisPoint(c, axis, length, r1, t0);
        // The direction from the axis through the facet's middle. The corners' winding changes
        // with the axis and with the sign of length, so the facing functions settle it from this.
        // With six sides the whole way round, facet 1 spans 60 to 120 degrees and faces 90.
        const LotVec outward =
            LOT_SUB(AxisPoint(c, axis, 0.0f, 1.0f, tm), AxisPoint(c, axis, 0.0f, 0.0f, 0.0f));
        const float u0 = side.u0 + du * i;
        const float u1 = u0 + du;
        // A zero radius brings two corners together, so the facet becomes one triangle. The tip
        // takes v0 at the middle of the facet's strip whichever end it is on, and the wide end
        // takes v1.
        if (r1 <= 0.0f || r0 <= 0.0f) {
            const LotVec tip = r1 <= 0.0f ? q0 : p0;
            const float base[3][2] = {{u0, side.v1}, {(u0 + u1) / 2.0f, side.v0}, {u1, side.v1}};
            if (r1 <= 0.0f) {
                ADD_FACING_TRIANGLE(mesh, p0, tip, p1, base, outward);
            } else {
                ADD_FACING_TRIANGLE(mesh, q0, tip, q1, base, outward);
            }
            continue;
        }
        const float uv[4][2] = {{u0, side.v1}, {u0, side.v0}, {u1, side.v0}, {u1, side.v1}};
        ADD_FACING_QUAD(mesh, p0, q0, q1, p1, uv, outward);
    }
    // The tolerance absorbs float rounding in the caller's angles. A partial range gets no caps,
    // since AddCap draws full discs.
    const bool whole = std::fabs(std::fabs(a1 - a0) - 2.0f * static_cast<float>(M_PI)) < 1e-4f;
    if (withCaps && whole) {
        // Each cap faces away from the body. A negative length puts the far end on the other side
        // of c, so both directions flip.
        const float sign = length >= 0.0f ? 1.0f : -1.0f;
        if (r0 > 0.0f) {
            AddCap(mesh, c, axis, 0.0f, r0, sides, cap, -sign);
        }
        if (r1 > 0.0f) {
            AddCap(mesh, c, axis, length, r1, sides, cap, sign);
        }
    }
}

// Walks the rings upwards and the slices around, making one patch per cell. With 8 slices and 3
// stacks, two rings of quads and a top ring of triangles make 8 * 2 * 6 + 8 * 3 = 120 vertices, or
// 240 when twoSided.
void ADD_DOME(LotMesh* mesh, LotVec c, float radius, int32_t slices, int32_t stacks, float a0,
              float a1, UvRect uv, bool twoSided) {
    if (slices < 1 || stacks < 1) {
        return;
    }
    const float halfPi = static_cast<float>(M_PI) / 2.0f;
    const auto point = [&](float theta, float phi) {
        return LotVec{c.x + radius * std::cos(phi) * std::cos(theta), c.y + radius * std::sin(phi),
                      c.z + radius * std::cos(phi) * std::sin(theta)};
    };
    const float du = (uv.u1 - uv.u0) / slices;
    const float dv = (uv.v1 - uv.v0) / stacks;
    for (int32_t j = 0; j < stacks; ++j) {
        const float f0 = halfPi * j / stacks;
        const float f1 = halfPi * (j + 1) / stacks;
        // v runs from the equator (bottom of the rectangle) to the top.
        const float vLow = uv.v1 - dv * j;
        const float vHigh = vLow - dv;
        for (int32_t i = 0; i < slices; ++i) {
            const float t0 = a0 + (a1 - a0) * i / slices;
            const float t1 = a0 + (a1 - a0) * (i + 1) / slices;
            const LotVec mid = point((t0 + t1) / 2.0f, (f0 + f1) / 2.0f);
            // On a sphere the direction from the centre to a patch's middle is its outward side.
            const LotVec out = LOT_SUB(mid, c);
            const LotVec in = {-out.x, -out.y, -out.z};
            const float u0 = uv.u0 + du * i;
            const float u1 = u0 + du;
            // The inside needs vertices of its own: a vertex holds one normal, and the outer face
            // is culled when seen from within.
            for (int32_t face = 0; face < (twoSided ? 2 : 1); ++face) {
                const LotVec facing = face == 0 ? out : in;
                // In the last ring f1 is a quarter turn, where both upper corners meet at the
                // pole, so a quad would have one half without area.
                if (j + 1 == stacks) {
                    const float tri[3][2] = {{u0, vLow}, {(u0 + u1) / 2.0f, vHigh}, {u1, vLow}};
                    ADD_FACING_TRIANGLE(mesh, point(t0, f0), point(t0, f1), point(t1, f0), tri,
                                        facing);
                    // Goes on to the next face, not the next slice, so a two-sided dome gets its
                    // inner triangle here too.
                    continue;
                }
                const float quad[4][2] = {{u0, vLow}, {u0, vHigh}, {u1, vHigh}, {u1, vLow}};
                ADD_FACING_QUAD(mesh, point(t0, f0), point(t0, f1), point(t1, f1), point(t1, f0),
                                quad, facing);
            }
        }
    }
}

// Works on the vertices alone; the indices stay valid because no vertex changes place in the list.
// A quarter turn about z with pivot (10, 0, 0) takes (12, 0, 0) to (10, 2, 0).
void ROTATE_PART(LotMesh* mesh, size_t first, LotAxis axis, float angle, LotVec pivot) {
    const float s = std::sin(angle);
    const float k = std::cos(angle);
    const auto turn = [&](float* x, float* y, float* z) {
        // Copies first, since the second result still needs the coordinate that the first one
        // overwrites.
        float a = *x, b = *y, d = *z;
        switch (axis) {
        case LOT_AXIS_X:  // +y towards +z
            *y = b * k - d * s;
            *z = b * s + d * k;
            break;
        case LOT_AXIS_Z:  // +x towards +y
            *x = a * k - b * s;
            *y = a * s + b * k;
            break;
        case LOT_AXIS_Y:  // +x towards -z
        default:
            *x = a * k + d * s;
            *z = -a * s + d * k;
            break;
        }
    };
    for (size_t i = first; i < mesh->vertices.size(); ++i) {
        D3DVERTEX& v = mesh->vertices[i];
        float x = v.x - pivot.x, y = v.y - pivot.y, z = v.z - pivot.z;
        turn(&x, &y, &z);
        v.x = x + pivot.x;
        v.y = y + pivot.y;
        v.z = z + pivot.z;
        // A normal is a direction, so it turns without the pivot, and a pure rotation keeps its
        // length.
        turn(&v.nx, &v.ny, &v.nz);
    }
}

// Normals don't change under a shift. A later ROTATE_PART about the part's own centre needs its
// pivot shifted by the same offset.
void MOVE_PART(LotMesh* mesh, size_t first, LotVec offset) {
    for (size_t i = first; i < mesh->vertices.size(); ++i) {
        mesh->vertices[i].x += offset.x;
        mesh->vertices[i].y += offset.y;
        mesh->vertices[i].z += offset.z;
    }
}

bool LOT_MESH_INSIDE(const LotMesh& mesh, const char* model, LotVec lo, LotVec hi,
                     const char* box) {
    constexpr float kSlack = 0.01f;
    for (const D3DVERTEX& v : mesh.vertices) {
        if (v.x < lo.x - kSlack || v.x > hi.x + kSlack || v.y < lo.y - kSlack ||
            v.y > hi.y + kSlack || v.z < lo.z - kSlack || v.z > hi.z + kSlack) {
            std::fprintf(stderr, "mediagen: %s has a vertex at (%g, %g, %g) outside its %s\n",
                         model, v.x, v.y, v.z, box);
            return false;
        }
    }
    return true;
}

bool LOT_MESH_BYTES(const LotMesh& mesh, const char* model, std::vector<uint8_t>* out) {
    // The vertex count still tells the truth after the 16-bit indices have wrapped, so it is the
    // one tested. As triangles of separate corners, 65,535 vertices hold 21,845 of them.
    if (mesh.vertices.empty() || mesh.indices.size() < 3 || mesh.vertices.size() >= 65536) {
        std::fprintf(stderr, "mediagen: %s has %zu vertices and %zu indices\n", model,
                     mesh.vertices.size(), mesh.indices.size());
        return false;
    }
    const std::string text =
        FORMAT_X_TEXT(static_cast<int32_t>(mesh.vertices.size()), mesh.vertices.data(),
                      static_cast<int32_t>(mesh.indices.size()), mesh.indices.data());
    // An empty string is taken as the writer's failure. On both failing paths out keeps its old
    // contents; on success they are replaced.
    if (text.empty()) {
        std::fprintf(stderr, "mediagen: %s could not be written as text .x\n", model);
        return false;
    }
    out->assign(text.begin(), text.end());
    return true;
}
