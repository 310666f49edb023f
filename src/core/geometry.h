// Vector, plane and 4x4 matrix helpers in Direct3D's row-vector convention:
// a point p becomes p x M and the translation sits in row 4, so A x B applies
// A first. Planes are four floats (a, b, c, d) with a x + b y + c z + d = 0.
// The view-frustum helpers, which read the application object, are in
// lot/frustum.h.
#pragma once

#include <cstdint>

#include "platform/base/d3d_records.h"

float TAKE_SINE(float radians);
float TAKE_COSINE(float radians);
// The arc tangent in radians.
float TAKE_ARC_TANGENT(float value);

// Left-handed rotations about one axis (the same as D3DX's).
void MAKE_ROTATION_X(D3DMATRIX* out, float radians);
void MAKE_ROTATION_Y(D3DMATRIX* out, float radians);
void MAKE_ROTATION_Z(D3DMATRIX* out, float radians);

// out = p x m divided by w; E_INVALIDARG (out untouched) when |w| < 0.00001.
// out may be p.
HRESULT TRANSFORM_POINT(D3DVECTOR* out, const D3DVECTOR* p, const D3DMATRIX* m);

// out = b x a: b is applied first, a second. out may be a or b. Returns out.
D3DMATRIX* MULTIPLY_MATRIX(D3DMATRIX* out, const D3DMATRIX* a, const D3DMATRIX* b);

// The length of b - a.
float POINT_DISTANCE(D3DVECTOR a, D3DVECTOR b);
// v scaled to length 1, as D3DX normalises: a zero vector stays zero.
D3DVECTOR NORMALISE_VECTOR(const D3DVECTOR& v);
// a x + b y + c z + d for the plane's four floats.
float PLANE_DOT_COORD(const float plane[4], const D3DVECTOR* point);
// out = a x b; out may be a or b. Returns out.
D3DVECTOR* CROSS_PRODUCT(D3DVECTOR* out, const D3DVECTOR* a, const D3DVECTOR* b);
// The identity with the vector (or x, y, z) as its translation row. Return out.
D3DMATRIX* SET_TRANSLATION_MATRIX(D3DMATRIX* out, const D3DVECTOR* translation);
D3DMATRIX* SET_TRANSLATION_MATRIX_XYZ(D3DMATRIX* out, float x, float y, float z);

// ---- Triangle and segment tests ----
// out = (p2 - p1) x (p3 - p1), not normalised. Returns out.
D3DVECTOR* TRIANGLE_CROSS(D3DVECTOR* out, const D3DVECTOR* p1, const D3DVECTOR* p2,
                          const D3DVECTOR* p3);
// The same normalised; (0, 0, 0) for a triangle without area. Returns out.
D3DVECTOR* COMPUTE_TRIANGLE_NORMAL(D3DVECTOR* out, const D3DVECTOR* p1, const D3DVECTOR* p2,
                                   const D3DVECTOR* p3);
// The angle in radians between the two directions.
float ANGLE_BETWEEN(const D3DVECTOR* a, const D3DVECTOR* b);
// 1 when the point lies on the side the triangle's normal points to, -1 on the
// other side, 0 in its plane.
int32_t POINT_SIDE_OF_TRIANGLE(const D3DVECTOR* point, const D3DVECTOR* p1, const D3DVECTOR* p2,
                               const D3DVECTOR* p3);
// (p1 - point) . normal: the distance to the triangle's plane, sign reversed.
float PLANE_DISTANCE_SIGNED(const D3DVECTOR* point, const D3DVECTOR* p1, const D3DVECTOR* p2,
                            const D3DVECTOR* p3);
// Its absolute value.
float PLANE_DISTANCE(const D3DVECTOR* point, const D3DVECTOR* p1, const D3DVECTOR* p2,
                     const D3DVECTOR* p3);
// 1 and out = the point where the segment a..b crosses the triangle's plane;
// 0 (out untouched) when it is parallel or does not reach the plane.
int32_t SEGMENT_PLANE_HIT(const D3DVECTOR* a, const D3DVECTOR* b, const D3DVECTOR* p1,
                          const D3DVECTOR* p2, const D3DVECTOR* p3, D3DVECTOR* out);
// 1 when the segment crosses the plane inside the triangle (out = the
// crossing), else 0.
int32_t SEGMENT_HITS_TRIANGLE(const D3DVECTOR* a, const D3DVECTOR* b, const D3DVECTOR* p1,
                              const D3DVECTOR* p2, const D3DVECTOR* p3, D3DVECTOR* out);

// The inverse of an affine matrix (fourth column (0, 0, 0, 1)): S_OK, or
// E_INVALIDARG with out untouched when the matrix is not affine or its
// rotation and scale part cannot be inverted. out may be in.
HRESULT AFFINE_INVERSE(D3DMATRIX* out, const D3DMATRIX* in);
