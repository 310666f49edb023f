#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry.h"

namespace {

D3DMATRIX Translation(float x, float y, float z) {
    D3DMATRIX m = {};
    m._11 = m._22 = m._33 = m._44 = 1.0f;
    m._41 = x;
    m._42 = y;
    m._43 = z;
    return m;
}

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
    projective._34 = 1.0f;
    projective._44 = 0.0f;
    const D3DVECTOR far = {2, 4, 2};
    ASSERT_EQ(TRANSFORM_POINT(&p, &far, &projective), S_OK);
    ExpectPoint(p, 1, 2, 1);

    const D3DVECTOR atInfinity = {1, 1, 0};
    D3DVECTOR untouched = {7, 7, 7};
    EXPECT_EQ(TRANSFORM_POINT(&untouched, &atInfinity, &projective), E_INVALIDARG);
    ExpectPoint(untouched, 7, 7, 7);
}

}  // namespace
