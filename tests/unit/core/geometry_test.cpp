/*
 * Checks the vector, matrix, plane and triangle functions against results small enough to work out
 * by hand. Points are treated as row vectors, so a matrix carries its translation in the fourth
 * row and its projective part in the fourth column. Most tests build a matrix or use one shared
 * triangle, run a function and compare the result within a small tolerance. Several also pin down
 * what happens on failure, where the output must keep its old contents, and calls in which the
 * output is also an input.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry.h"

namespace {

// Builds the expected matrix by hand, without the functions under test, so it can serve as the
// reference for them.
D3DMATRIX Translation(float x, float y, float z) {
    D3DMATRIX m = {};
    m._11 = m._22 = m._33 = m._44 = 1.0f;
    m._41 = x;
    m._42 = y;
    m._43 = z;
    return m;
}

// The tolerance is needed because the sine and cosine of a float angle are rounded: the cosine of
// the quarter turn used here is not exactly 0.
void ExpectPoint(const D3DVECTOR& p, float x, float y, float z) {
    EXPECT_NEAR(p.x, x, 1e-5);
    EXPECT_NEAR(p.y, y, 1e-5);
    EXPECT_NEAR(p.z, z, 1e-5);
}

TEST(CoreGeometry, RotationsTurnTheAxesLeftHanded) {
    const float quarter = 1.5707963f;
    struct Case {
        void (*make)(D3DMATRIX*, float);
        D3DVECTOR in;
        D3DVECTOR out;
    };
    // A quarter turn about an axis: y -> z about x, z -> x about y, x -> y about z.
    const Case cases[] = {
        {MAKE_ROTATION_X, {0, 1, 0}, {0, 0, 1}},
        {MAKE_ROTATION_Y, {0, 0, 1}, {1, 0, 0}},
        {MAKE_ROTATION_Z, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        D3DMATRIX r;
        c.make(&r, quarter);
        D3DVECTOR p;
        ASSERT_EQ(TRANSFORM_POINT(&p, &c.in, &r), S_OK);
        ExpectPoint(p, c.out.x, c.out.y, c.out.z);
    }
    EXPECT_NEAR(TAKE_SINE(quarter), 1.0f, 1e-6);
    EXPECT_NEAR(TAKE_COSINE(0.0f), 1.0f, 1e-6);
}

TEST(CoreGeometry, MultiplyAppliesTheSecondMatrixFirst) {
    D3DMATRIX m = Translation(10, 0, 0);
    D3DMATRIX r;
    MAKE_ROTATION_Z(&r, 1.5707963f);
    // The second matrix acts first: (1, 0, 0) turns to (0, 1, 0) and then moves to (10, 1, 0). In
    // the opposite order it would move to (11, 0, 0) and turn to (0, 11, 0).
    EXPECT_EQ(MULTIPLY_MATRIX(&m, &m, &r), &m);  // out may be an input
    const D3DVECTOR in = {1, 0, 0};
    D3DVECTOR p;
    ASSERT_EQ(TRANSFORM_POINT(&p, &in, &m), S_OK);
    ExpectPoint(p, 10, 1, 0);  // rotated about the origin, then moved
}

TEST(CoreGeometry, TransformDividesByWAndRefusesPointsAtInfinity) {
    D3DMATRIX affine = Translation(1, 2, 3);
    D3DVECTOR p = {4, 5, 6};
    ASSERT_EQ(TRANSFORM_POINT(&p, &p, &affine), S_OK);  // in place
    ExpectPoint(p, 5, 7, 9);

    D3DMATRIX projective = Translation(0, 0, 0);
    // With _34 = 1 and _44 = 0, w equals the point's z. The point (2, 4, 2) therefore has w = 2
    // and becomes (1, 2, 1), while z = 0 gives w = 0 and no finite point.
    projective._34 = 1.0f;
    projective._44 = 0.0f;
    const D3DVECTOR far = {2, 4, 2};
    ASSERT_EQ(TRANSFORM_POINT(&p, &far, &projective), S_OK);
    ExpectPoint(p, 1, 2, 1);

    const D3DVECTOR atInfinity = {1, 1, 0};
    // The 7s show that a refused transform writes nothing to its output.
    D3DVECTOR untouched = {7, 7, 7};
    EXPECT_EQ(TRANSFORM_POINT(&untouched, &atInfinity, &projective), E_INVALIDARG);
    ExpectPoint(untouched, 7, 7, 7);
}

TEST(CoreGeometry, DistanceCrossProductAndPlanes) {
    EXPECT_FLOAT_EQ(POINT_DISTANCE({0, 0, 0}, {3, 4, 0}), 5.0f);
    EXPECT_FLOAT_EQ(POINT_DISTANCE({1, 1, 1}, {1, 1, -1}), 2.0f);

    D3DVECTOR x = {1, 0, 0};
    const D3DVECTOR y = {0, 1, 0};
    D3DVECTOR out;
    EXPECT_EQ(CROSS_PRODUCT(&out, &x, &y), &out);
    ExpectPoint(out, 0, 0, 1);
    // The result must be complete before it is stored: writing x.x = 0 first would spoil the z
    // component, which needs the old x.x for 1 * 1 - 0 * 0 = 1.
    CROSS_PRODUCT(&x, &x, &y);  // out may be an input
    ExpectPoint(x, 0, 0, 1);

    // The plane is a, b, c, d, and the result is ax + by + cz + d: 2 * 3 - 4 = 2. The normal is
    // not unit length, so this is not a distance.
    const float plane[4] = {0, 2, 0, -4};
    const D3DVECTOR p = {7, 3, -1};
    EXPECT_FLOAT_EQ(PLANE_DOT_COORD(plane, &p), 2.0f);
    EXPECT_NEAR(TAKE_ARC_TANGENT(1.0f), 0.7853982f, 1e-6);
}

TEST(CoreGeometry, TranslationMatrixIsTheIdentityWithTheTranslationRow) {
    D3DMATRIX m;
    const D3DVECTOR t = {1, 2, 3};
    EXPECT_EQ(SET_TRANSLATION_MATRIX(&m, &t), &m);
    const D3DMATRIX expected = Translation(1, 2, 3);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_FLOAT_EQ(m.m[r][c], expected.m[r][c]);
        }
    }
    SET_TRANSLATION_MATRIX_XYZ(&m, -5, 0, 9);
    // The origin has no coordinates for the upper rows to act on, so it lands exactly on the
    // translation.
    const D3DVECTOR origin = {0, 0, 0};
    D3DVECTOR moved;
    ASSERT_EQ(TRANSFORM_POINT(&moved, &origin, &m), S_OK);
    ExpectPoint(moved, -5, 0, 9);
}

// The triangle in the plane y = 2 with corners (0, 2, 0), (0, 2, 3), (3, 2, 0):
// its normal points up (+y).
struct Triangle {
    // The corner order decides the normal's direction: swapping p2 and p3 would turn it to -y and
    // reverse the sides.
    D3DVECTOR p1 = {0, 2, 0};
    D3DVECTOR p2 = {0, 2, 3};
    D3DVECTOR p3 = {3, 2, 0};
};

TEST(CoreGeometry, TriangleNormalsAndSides) {
    const Triangle t;
    D3DVECTOR n;
    // The edges from p1 are (0, 0, 3) and (3, 0, 0), and their cross product is (0, 9, 0). Its
    // length is twice the triangle's area of 4.5; the next call scales it to 1.
    TRIANGLE_CROSS(&n, &t.p1, &t.p2, &t.p3);
    ExpectPoint(n, 0, 9, 0);
    COMPUTE_TRIANGLE_NORMAL(&n, &t.p1, &t.p2, &t.p3);
    ExpectPoint(n, 0, 1, 0);
    const D3DVECTOR same = {0, 5, 0};
    COMPUTE_TRIANGLE_NORMAL(&n, &same, &same, &same);
    ExpectPoint(n, 0, 0, 0);  // no area: no direction

    const D3DVECTOR above = {1, 7, 1};
    const D3DVECTOR below = {1, -1, 1};
    const D3DVECTOR on = {1, 2, 1};
    EXPECT_EQ(POINT_SIDE_OF_TRIANGLE(&above, &t.p1, &t.p2, &t.p3), 1);
    EXPECT_EQ(POINT_SIDE_OF_TRIANGLE(&below, &t.p1, &t.p2, &t.p3), -1);
    EXPECT_EQ(POINT_SIDE_OF_TRIANGLE(&on, &t.p1, &t.p2, &t.p3), 0);
    // The signed distance runs against the side test: a point on the normal's side gives side 1
    // but a negative distance, here 2 - 7 = -5.
    EXPECT_FLOAT_EQ(PLANE_DISTANCE_SIGNED(&above, &t.p1, &t.p2, &t.p3), -5.0f);
    EXPECT_FLOAT_EQ(PLANE_DISTANCE(&above, &t.p1, &t.p2, &t.p3), 5.0f);
    EXPECT_FLOAT_EQ(PLANE_DISTANCE(&below, &t.p1, &t.p2, &t.p3), 3.0f);
}

TEST(CoreGeometry, AngleBetweenDirectionsHasAValueForParallelOnes) {
    const D3DVECTOR x = {2, 0, 0};
    const D3DVECTOR y = {0, 0.5f, 0};
    EXPECT_NEAR(ANGLE_BETWEEN(&x, &y), 1.5707964f, 1e-6);
    // The tolerance is wider here because the angle is very sensitive near a cosine of 1: a
    // rounding error of 6e-8 already amounts to about 3.5e-4 radians.
    EXPECT_NEAR(ANGLE_BETWEEN(&x, &x), 0.0f, 1e-3);
    // Directions whose normalised dot product rounds past 1 or -1.
    const D3DVECTOR directions[] = {{1, 1, 1}, {0.1f, 0.7f, 0.3f}, {3, -7, 11}, {0.3f, 0.3f, 0.3f}};
    for (const D3DVECTOR& d : directions) {
        const D3DVECTOR opposite = {-d.x, -d.y, -d.z};
        EXPECT_FALSE(std::isnan(ANGLE_BETWEEN(&d, &d)));
        EXPECT_NEAR(ANGLE_BETWEEN(&d, &d), 0.0f, 1e-3);
        EXPECT_NEAR(ANGLE_BETWEEN(&d, &opposite), 3.1415927f, 1e-3);
    }
}

TEST(CoreGeometry, SegmentsAgainstATrianglesPlane) {
    const Triangle t;
    struct Case {
        const char* what;
        D3DVECTOR a;
        D3DVECTOR b;
        int32_t planeHit;
        D3DVECTOR at;
        int32_t triangleHit;
    };
    // Seen from above, the triangle covers x >= 0, z >= 0 and x + z <= 3. The first segment falls
    // from y = 5 to -1 and meets y = 2 halfway, at (1, 2, 1). The one at (40, 40) meets the plane
    // but not the triangle. An end point lying on the plane counts as a hit.
    const Case cases[] = {
        {"through the centroid", {1, 5, 1}, {1, -1, 1}, 1, {1, 2, 1}, 1},
        {"ending on the plane", {0.5f, 4, 0.5f}, {0.5f, 2, 0.5f}, 1, {0.5f, 2, 0.5f}, 1},
        {"crossing far outside", {40, 3, 40}, {40, 1, 40}, 1, {40, 2, 40}, 0},
        {"parallel", {0, 3, 0}, {5, 3, 5}, 0, {}, 0},
        {"stopping short", {1, 9, 1}, {1, 3, 1}, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A miss must leave these -7s in place.
        D3DVECTOR out = {-7, -7, -7};
        EXPECT_EQ(SEGMENT_PLANE_HIT(&c.a, &c.b, &t.p1, &t.p2, &t.p3, &out), c.planeHit);
        if (c.planeHit == 1) {
            ExpectPoint(out, c.at.x, c.at.y, c.at.z);
        } else {
            ExpectPoint(out, -7, -7, -7);
        }
        EXPECT_EQ(SEGMENT_HITS_TRIANGLE(&c.a, &c.b, &t.p1, &t.p2, &t.p3, &out), c.triangleHit);
    }
}

TEST(CoreGeometry, AffineInverseUndoesRotationAndTranslation) {
    D3DMATRIX rotation;
    MAKE_ROTATION_Y(&rotation, 0.8f);
    D3DMATRIX tilt;
    MAKE_ROTATION_X(&tilt, -0.3f);
    // The second matrix of each product acts first, so m tilts, then rotates, then translates.
    D3DMATRIX m = Translation(5, -2, 7);
    MULTIPLY_MATRIX(&m, &m, &rotation);
    MULTIPLY_MATRIX(&m, &m, &tilt);
    D3DMATRIX inverse;
    ASSERT_EQ(AFFINE_INVERSE(&inverse, &m), S_OK);
    D3DMATRIX product;
    MULTIPLY_MATRIX(&product, &inverse, &m);
    const D3DMATRIX identity = Translation(0, 0, 0);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(product.m[r][c], identity.m[r][c], 1e-5) << r << " " << c;
        }
    }
    const D3DVECTOR p = {1, 2, 3};
    D3DVECTOR there;
    D3DVECTOR back;
    TRANSFORM_POINT(&there, &p, &m);
    TRANSFORM_POINT(&back, &there, &inverse);
    ExpectPoint(back, 1, 2, 3);
}

TEST(CoreGeometry, AffineInverseRefusesWhatItCannotInvert) {
    // An affine matrix has 0, 0, 0, 1 as its fourth column. The first two matrices break this, in
    // _44 and _24; the third keeps it but has a zero determinant.
    D3DMATRIX projective = Translation(1, 2, 3);
    projective._44 = 2.0f;
    D3DMATRIX skewed = Translation(0, 0, 0);
    skewed._24 = 0.5f;
    D3DMATRIX flat = Translation(4, 4, 4);
    flat._22 = 0.0f;  // squashes y: no inverse
    for (const D3DMATRIX* m : {&projective, &skewed, &flat}) {
        D3DMATRIX out = Translation(9, 9, 9);
        EXPECT_EQ(AFFINE_INVERSE(&out, m), E_INVALIDARG);
        // None of the three inputs has 9 in _41, so this value shows that the output was not
        // touched.
        EXPECT_FLOAT_EQ(out._41, 9.0f);
        EXPECT_FLOAT_EQ(out._11, 1.0f);
    }
}

}  // namespace
