/*
 * Builds and combines vectors and matrices, and tests points and segments against triangles. The
 * rotation and translation builders start from SetIdentity and overwrite only the cells they need.
 * The triangle tests build on each other: TRIANGLE_CROSS gives the direction of the normal,
 * COMPUTE_TRIANGLE_NORMAL brings it to unit length, and the distance, side and segment tests
 * measure along it. Nothing is kept between calls.
 */
#include "core/geometry.h"

#include <algorithm>
#include <cmath>

namespace {

void SetIdentity(D3DMATRIX* m) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            m->m[r][c] = (r == c) ? 1.0f : 0.0f;
        }
    }
}

D3DVECTOR Minus(const D3DVECTOR& a, const D3DVECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

float Dot(const D3DVECTOR& a, const D3DVECTOR& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}


}  // namespace

float TAKE_SINE(float radians) {
    return std::sin(radians);
}

float TAKE_COSINE(float radians) {
    return std::cos(radians);
}

float TAKE_ARC_TANGENT(float value) {
    return std::atan(value);
}

// A quarter turn (s = 1, c = 0) takes +Y to +Z: the point (0, 1, 0) picks out row 2, which is (0,
// c, s).
void MAKE_ROTATION_X(D3DMATRIX* out, float radians) {
    const float s = TAKE_SINE(radians);
    const float c = TAKE_COSINE(radians);
    SetIdentity(out);
    out->_22 = c;
    out->_23 = s;
    out->_32 = -s;
    out->_33 = c;
}

// The minus sign sits in row 1 here, unlike the other two axes, so a quarter turn takes +Z to +X:
// row 3 is (s, 0, c).
void MAKE_ROTATION_Y(D3DMATRIX* out, float radians) {
    const float s = TAKE_SINE(radians);
    const float c = TAKE_COSINE(radians);
    SetIdentity(out);
    out->_11 = c;
    out->_13 = -s;
    out->_31 = s;
    out->_33 = c;
}

// A quarter turn takes +X to +Y, since row 1 is (c, s, 0).
void MAKE_ROTATION_Z(D3DMATRIX* out, float radians) {
    const float s = TAKE_SINE(radians);
    const float c = TAKE_COSINE(radians);
    SetIdentity(out);
    out->_11 = c;
    out->_12 = s;
    out->_21 = -s;
    out->_22 = c;
}

HRESULT TRANSFORM_POINT(D3DVECTOR* out, const D3DVECTOR* p, const D3DMATRIX* m) {
    const float w = p->x * m->_14 + p->y * m->_24 + p->z * m->_34 + m->_44;
    // Tested before anything is written, and before the divisions below that a w near zero would
    // blow up.
    if (std::fabs(w) < 0.00001f) {
        return E_INVALIDARG;
    }
    const float x = (p->x * m->_11 + p->y * m->_21 + p->z * m->_31 + m->_41) / w;
    const float y = (p->x * m->_12 + p->y * m->_22 + p->z * m->_32 + m->_42) / w;
    const float z = (p->x * m->_13 + p->y * m->_23 + p->z * m->_33 + m->_43) / w;
    // Stored only now because out may be p, whose old coordinates all three sums need.
    out->x = x;
    out->y = y;
    out->z = z;
    return S_OK;
}

D3DMATRIX* MULTIPLY_MATRIX(D3DMATRIX* out, const D3DMATRIX* a, const D3DMATRIX* b) {
    // Summed in a local because out may be a or b; it must start at zero, as the loop only adds.
    D3DMATRIX product = {};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            for (int k = 0; k < 4; ++k) {
                product.m[i][j] += b->m[i][k] * a->m[k][j];
            }
        }
    }
    *out = product;
    return out;
}

float POINT_DISTANCE(D3DVECTOR a, D3DVECTOR b) {
    const D3DVECTOR d = Minus(b, a);
    return std::sqrt(Dot(d, d));
}

D3DVECTOR NORMALISE_VECTOR(const D3DVECTOR& v) {
    const float length = std::sqrt(Dot(v, v));
    // Avoids dividing by zero; callers such as COMPUTE_TRIANGLE_NORMAL rely on getting the zero
    // vector back.
    if (length == 0.0f) {
        return {0.0f, 0.0f, 0.0f};
    }
    return {v.x / length, v.y / length, v.z / length};
}

// The result is a true distance only when the plane's first three floats have length 1; otherwise
// it is scaled by their length.
float PLANE_DOT_COORD(const float plane[4], const D3DVECTOR* point) {
    return plane[0] * point->x + plane[1] * point->y + plane[2] * point->z + plane[3];
}

D3DVECTOR* CROSS_PRODUCT(D3DVECTOR* out, const D3DVECTOR* a, const D3DVECTOR* b) {
    // Complete before out is written, since out may be a or b. The order matters: X x Y gives +Z,
    // Y x X gives -Z.
    const D3DVECTOR cross = {a->y * b->z - a->z * b->y, a->z * b->x - a->x * b->z,
                             a->x * b->y - a->y * b->x};
    *out = cross;
    return out;
}

D3DMATRIX* SET_TRANSLATION_MATRIX(D3DMATRIX* out, const D3DVECTOR* translation) {
    return SET_TRANSLATION_MATRIX_XYZ(out, translation->x, translation->y, translation->z);
}

D3DMATRIX* SET_TRANSLATION_MATRIX_XYZ(D3DMATRIX* out, float x, float y, float z) {
    SetIdentity(out);
    out->_41 = x;
    out->_42 = y;
    out->_43 = z;
    return out;
}

// The triangle and segment tests below are not used by the game; kept for completeness.

D3DVECTOR* TRIANGLE_CROSS(D3DVECTOR* out, const D3DVECTOR* p1, const D3DVECTOR* p2,
                          const D3DVECTOR* p3) {
    // Both edges start at p1, so the order of the corners sets the direction: swapping p2 and p3
    // turns the normal round.
    const D3DVECTOR edge1 = Minus(*p2, *p1);
    const D3DVECTOR edge2 = Minus(*p3, *p1);
    return CROSS_PRODUCT(out, &edge1, &edge2);
}

D3DVECTOR* COMPUTE_TRIANGLE_NORMAL(D3DVECTOR* out, const D3DVECTOR* p1, const D3DVECTOR* p2,
                                   const D3DVECTOR* p3) {
    D3DVECTOR cross;
    TRIANGLE_CROSS(&cross, p1, p2, p3);
    *out = NORMALISE_VECTOR(cross);
    return out;
}

float ANGLE_BETWEEN(const D3DVECTOR* a, const D3DVECTOR* b) {
    // Rounding can carry the dot product of two unit vectors just past 1,
    // where the arc cosine has no value.
    const float cosine = std::clamp(Dot(NORMALISE_VECTOR(*a), NORMALISE_VECTOR(*b)), -1.0f, 1.0f);
    // A zero vector has dot product 0 with everything, so its angle comes out as a quarter turn,
    // about 1.57.
    return std::acos(cosine);
}

int32_t POINT_SIDE_OF_TRIANGLE(const D3DVECTOR* point, const D3DVECTOR* p1, const D3DVECTOR* p2,
                               const D3DVECTOR* p3) {
    // The signed distance runs from the point to p1, so it is negative on the normal's side and
    // the result turns the sign round. For a normal of +Z and a plane at z = 0, a point at z = 2
    // gives -2 and so 1.
    const float side = PLANE_DISTANCE_SIGNED(point, p1, p2, p3);
    if (side > 0.0f) {
        return -1;
    }
    return side < 0.0f ? 1 : 0;
}

float PLANE_DISTANCE_SIGNED(const D3DVECTOR* point, const D3DVECTOR* p1, const D3DVECTOR* p2,
                            const D3DVECTOR* p3) {
    D3DVECTOR normal;
    COMPUTE_TRIANGLE_NORMAL(&normal, p1, p2, p3);
    // Any point of the plane would serve in place of p1, as only the part along the normal counts.
    // A triangle without area has a zero normal and gives 0 for each point.
    return Dot(Minus(*p1, *point), normal);
}

float PLANE_DISTANCE(const D3DVECTOR* point, const D3DVECTOR* p1, const D3DVECTOR* p2,
                     const D3DVECTOR* p3) {
    return std::fabs(PLANE_DISTANCE_SIGNED(point, p1, p2, p3));
}

int32_t SEGMENT_PLANE_HIT(const D3DVECTOR* a, const D3DVECTOR* b, const D3DVECTOR* p1,
                          const D3DVECTOR* p2, const D3DVECTOR* p3, D3DVECTOR* out) {
    D3DVECTOR normal;
    COMPUTE_TRIANGLE_NORMAL(&normal, p1, p2, p3);
    const D3DVECTOR direction = Minus(*b, *a);
    const float denominator = Dot(direction, normal);
    // This is the segment's length along the normal, so a very short segment counts as parallel
    // too, and so does each segment against a triangle without area.
    if (std::fabs(denominator) < 0.00001f) {
        return 0;  // parallel to the plane
    }
    // The share of the way from a to b: with a at z = -1, b at z = 3 and the plane at z = 0, t = 1
    // / 4. Both ends, 0 and 1, count as hits.
    const float t = Dot(Minus(*p1, *a), normal) / denominator;
    if (t < 0.0f || t > 1.0f) {
        return 0;
    }
    *out = {a->x + t * direction.x, a->y + t * direction.y, a->z + t * direction.z};
    return 1;
}

int32_t SEGMENT_HITS_TRIANGLE(const D3DVECTOR* a, const D3DVECTOR* b, const D3DVECTOR* p1,
                              const D3DVECTOR* p2, const D3DVECTOR* p3, D3DVECTOR* out) {
    // Writes the crossing with the plane into out, which therefore changes even when the triangle
    // is then missed. The corners are read again below, so out must not be one of them.
    if (SEGMENT_PLANE_HIT(a, b, p1, p2, p3, out) == 0) {
        return 0;
    }
    // Inside the triangle the angles the corners make at the crossing add up
    // to a full turn; the full turn is taken as 6.28.
    const D3DVECTOR u1 = NORMALISE_VECTOR(Minus(*out, *p1));
    const D3DVECTOR u2 = NORMALISE_VECTOR(Minus(*out, *p2));
    const D3DVECTOR u3 = NORMALISE_VECTOR(Minus(*out, *p3));
    const float sum = ANGLE_BETWEEN(&u1, &u2) + ANGLE_BETWEEN(&u2, &u3) + ANGLE_BETWEEN(&u3, &u1);
    // Outside the triangle the sum falls short of a full turn. The tolerance also has to cover the
    // gap between 6.28 and the real 6.2832; a crossing on an edge, with one angle of half a turn,
    // still counts.
    return std::fabs(sum - 6.28f) < 0.01f ? 1 : 0;
}

HRESULT AFFINE_INVERSE(D3DMATRIX* out, const D3DMATRIX* in) {
    // The fourth column may be off by up to 0.001 and is then treated as exactly (0, 0, 0, 1).
    if (std::fabs(in->_44 - 1.0f) > 0.001f || std::fabs(in->_14) > 0.001f ||
        std::fabs(in->_24) > 0.001f || std::fabs(in->_34) > 0.001f) {
        return E_INVALIDARG;
    }
    // The upper 3 x 3 block by cofactors over its determinant.
    const float c11 = in->_22 * in->_33 - in->_23 * in->_32;
    const float c12 = in->_23 * in->_31 - in->_21 * in->_33;
    const float c13 = in->_21 * in->_32 - in->_22 * in->_31;
    // Expanded along the first row; the same three cofactors return below as the first column of
    // the inverse.
    const float determinant = in->_11 * c11 + in->_12 * c12 + in->_13 * c13;
    if (determinant == 0.0f) {
        return E_INVALIDARG;  // a flattening matrix has no inverse
    }
    const float f = 1.0f / determinant;
    // Built apart from the input because out may be in, and zeroed so that the fourth column needs
    // only its 1.
    D3DMATRIX inverse = {};
    inverse._11 = c11 * f;
    inverse._12 = (in->_13 * in->_32 - in->_12 * in->_33) * f;
    inverse._13 = (in->_12 * in->_23 - in->_13 * in->_22) * f;
    inverse._21 = c12 * f;
    inverse._22 = (in->_11 * in->_33 - in->_13 * in->_31) * f;
    inverse._23 = (in->_13 * in->_21 - in->_11 * in->_23) * f;
    inverse._31 = c13 * f;
    inverse._32 = (in->_12 * in->_31 - in->_11 * in->_32) * f;
    inverse._33 = (in->_11 * in->_22 - in->_12 * in->_21) * f;
    inverse._44 = 1.0f;
    // The translation undone: minus the translation row through the inverted block.
    for (int c = 0; c < 3; ++c) {
        // Needs the finished 3 x 3 block. For a scale of 2 and a translation of 4 along x, the
        // block holds 0.5 and the row gets -(4 x 0.5) = -2; a point at 1 goes to 6 and back to 6 x
        // 0.5 - 2 = 1.
        inverse.m[3][c] =
            -(in->_41 * inverse.m[0][c] + in->_42 * inverse.m[1][c] + in->_43 * inverse.m[2][c]);
    }
    *out = inverse;
    return S_OK;
}
