// D3DX maths against values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/d3dx/d3dx8math.h"

namespace {

// Sine and cosine of 45 degrees. The camera in the look-at test drops 420 while it goes forward
// 420, so these are the only non-trivial entries in its axes.
constexpr float kHalfSqrt2 = 0.70710678f;

// The sixteen numbers are read row by row: index i is row i / 4, column i % 4. Index 13 is
// therefore m[3][1], which a failure reports as _42 in the one-based D3DX naming. EXPECT rather
// than ASSERT lets one run show all the wrong elements.
void ExpectMatrixNear(const D3DXMATRIX& actual, const float (&expected)[16], float tolerance) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(actual.m[i / 4][i % 4], expected[i], tolerance) << "element _" << (i / 4 + 1)
                                                                    << (i % 4 + 1);
    }
}

// Compares two computed matrices, for results that have no numbers worked out by hand. A plain
// float array picks the overload above instead.
void ExpectMatrixNear(const D3DXMATRIX& actual, const D3DXMATRIX& expected, float tolerance) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(actual.m[i / 4][i % 4], expected.m[i / 4][i % 4], tolerance)
            << "element _" << (i / 4 + 1) << (i % 4 + 1);
    }
}

void ExpectVectorNear(const D3DXVECTOR3& actual, float x, float y, float z, float tolerance) {
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
    EXPECT_NEAR(actual.z, z, tolerance);
}

TEST(D3dxMath, LookAtOfTheLotCamera) {
    // The eye 420 above and 420 in front of the look-at, as the lot places it.
    const D3DXVECTOR3 eye(608.0f, 420.0f, -100.0f);
    const D3DXVECTOR3 at(608.0f, 0.0f, 320.0f);
    const D3DXVECTOR3 up(0.0f, 1.0f, 0.0f);
    D3DXMATRIX view;
    ASSERT_EQ(D3DXMatrixLookAtLH(&view, &eye, &at, &up), &view);
    // The camera axes stand in the columns, and the last row holds minus the eye's dot product
    // with each axis. Forward is (0, -k, k) with k = kHalfSqrt2, so the eye gives -420k - 100k =
    // -520k and the entry is +520k. Up is (0, k, k), which gives 420k - 100k = 320k and the entry
    // -320k.
    const float expected[16] = {1, 0,          0,           0,  //
                                0, kHalfSqrt2, -kHalfSqrt2, 0,  //
                                0, kHalfSqrt2, kHalfSqrt2,  0,  //
                                -608, -320.0f * kHalfSqrt2, 520.0f * kHalfSqrt2, 1};
    ExpectMatrixNear(view, expected, 1e-3f);

    // The look-at lands straight ahead at its distance; the eye at the origin.
    D3DXVECTOR3 p;
    // Traced through the last two columns, the look-at gives y = 320k - 320k = 0 and z = 320k +
    // 520k = 840k, about 593.97, which is 420 times the square root of 2.
    D3DXVec3TransformCoord(&p, &at, &view);
    ExpectVectorNear(p, 0.0f, 0.0f, 420.0f * std::sqrt(2.0f), 1e-3f);
    D3DXVec3TransformCoord(&p, &eye, &view);
    ExpectVectorNear(p, 0.0f, 0.0f, 0.0f, 1e-3f);
}

TEST(D3dxMath, PerspectiveOfTheGameProjection) {
    D3DXMATRIX proj;
    // The angle is the full vertical field of view, and the aspect is width over height. An aspect
    // below 1 makes the x scale larger than the y scale: 2.414 / 0.75 is about 3.219.
    D3DXMatrixPerspectiveFovLH(&proj, D3DX_PI / 4.0f, 0.75f, 1.0f, 10000.0f);
    const float yScale = 2.41421356f;  // cot(pi / 8)
    // Far / (far - near). The near plane is at 1, so the -q in the last row is -near * q with the
    // factor of 1 dropped.
    const float q = 10000.0f / 9999.0f;
    // The 1 at the end of the third row copies the view-space z into w, which is what makes the
    // later divide a divide by distance.
    const float expected[16] = {yScale / 0.75f, 0, 0, 0, 0, yScale, 0, 0, 0, 0, q, 1, 0, 0, -q, 0};
    ExpectMatrixNear(proj, expected, 1e-5f);

    // Depth runs 0 at the near plane to 1 at the far plane after the divide.
    struct Case {
        // The expected depth is q * (z - 1) / z. At z = 10 that is 0.9 * q, about 0.90009, so most
        // of the depth range is already spent close to the near plane.
        float z, depth;
    } cases[] = {{1.0f, 0.0f}, {10.0f, 0.9f * q}, {10000.0f, 1.0f}};
    for (const Case& c : cases) {
        const D3DXVECTOR3 v(0.0f, 0.0f, c.z);
        D3DXVECTOR3 out;
        D3DXVec3TransformCoord(&out, &v, &proj);
        EXPECT_NEAR(out.z, c.depth, 1e-5f) << "z " << c.z;
    }
}

TEST(D3dxMath, InverseTimesMatrixIsIdentity) {
    D3DXMATRIX s, r, t, m;
    D3DXMatrixScaling(&s, 2.0f, 0.5f, 3.0f);
    D3DXMatrixRotationYawPitchRoll(&r, 0.3f, -1.1f, 2.0f);
    D3DXMatrixTranslation(&t, 608.0f, -20.0f, 1536.0f);
    // Scale, then rotation, then translation, so the scale acts along the object's own axes and
    // the offset is neither turned nor scaled.
    m = s * r * t;
    D3DXMATRIX inverse;
    float det = 0.0f;
    ASSERT_EQ(D3DXMatrixInverse(&inverse, &det, &m), &inverse);
    EXPECT_NEAR(det, 3.0f, 1e-4f);  // rotations keep volume; the scale gives 2 x 0.5 x 3
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Checked from both sides. Offsets as large as 1536 have to cancel here, so the tolerance is
    // wider than for pure rotations.
    ExpectMatrixNear(inverse * m, identity, 1e-4f);
    ExpectMatrixNear(m * inverse, identity, 1e-4f);

    // In place works too.
    D3DXMATRIX copy = m;
    // The output is also the input, so the function must finish reading the matrix before it
    // writes any element. The null determinant pointer shows that this result is optional.
    ASSERT_NE(D3DXMatrixInverse(&copy, nullptr, &copy), nullptr);
    ExpectMatrixNear(copy, inverse, 1e-5f);
}

TEST(D3dxMath, SingularMatrixHasNoInverse) {
    D3DXMATRIX flat;
    D3DXMatrixScaling(&flat, 1.0f, 0.0f, 1.0f);
    D3DXMATRIX out;
    D3DXMatrixIdentity(&out);
    // A marker that neither an identity nor a zero matrix would hold, so any write to the output
    // on failure shows up in the comparison with before.
    out._41 = 7.0f;
    const D3DXMATRIX before = out;
    // Starts away from zero, so reading 0 afterwards proves that the determinant is stored even
    // when no inverse is returned.
    float det = 1.0f;
    EXPECT_EQ(D3DXMatrixInverse(&out, &det, &flat), nullptr);
    EXPECT_EQ(det, 0.0f);
    EXPECT_EQ(out, before);
}

// Vectors are rows multiplied from the left, so in v * t * r the matrix nearest the vector acts
// first. The origin tells the two orders apart, because a rotation alone cannot move it.
TEST(D3dxMath, MultiplyAppliesTheLeftMatrixFirst) {
    D3DXMATRIX t, r, tr, rt;
    D3DXMatrixTranslation(&t, 1.0f, 0.0f, 0.0f);
    D3DXMatrixRotationZ(&r, D3DX_PI / 2.0f);
    D3DXMatrixMultiply(&tr, &t, &r);
    D3DXMatrixMultiply(&rt, &r, &t);
    const D3DXVECTOR3 origin(0.0f, 0.0f, 0.0f);
    D3DXVECTOR3 p;
    D3DXVec3TransformCoord(&p, &origin, &tr);  // moved to (1,0,0), then turned
    ExpectVectorNear(p, 0.0f, 1.0f, 0.0f, 1e-6f);
    D3DXVec3TransformCoord(&p, &origin, &rt);  // turned in place, then moved
    ExpectVectorNear(p, 1.0f, 0.0f, 0.0f, 1e-6f);

    // The output may be one of the inputs.
    D3DXMatrixMultiply(&t, &t, &r);
    // Exact equality is fair here: the same inputs go through the same arithmetic, and only the
    // place of the output differs.
    EXPECT_EQ(t, tr);
}

TEST(D3dxMath, RotationsAreLeftHanded) {
    struct Case {
        const char* name;
        // The three axis rotations share one signature, so a function pointer lets a single loop
        // check them with a quarter turn each.
        D3DXMATRIX* (*make)(D3DXMATRIX*, float);
        D3DXVECTOR3 in, out;
    } cases[] = {
        {"x", D3DXMatrixRotationX, {0, 1, 0}, {0, 0, 1}},
        {"y", D3DXMatrixRotationY, {1, 0, 0}, {0, 0, -1}},
        {"z", D3DXMatrixRotationZ, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        D3DXMATRIX m;
        c.make(&m, D3DX_PI / 2.0f);
        D3DXVECTOR3 p;
        D3DXVec3TransformNormal(&p, &c.in, &m);
        SCOPED_TRACE(c.name);
        ExpectVectorNear(p, c.out.x, c.out.y, c.out.z, 1e-6f);
    }

    // Roll, then pitch, then yaw: (0,1,0) rolls to (-1,0,0) and yaws to (0,0,1).
    D3DXMATRIX ypr;
    // The arguments come as yaw, pitch, roll, the reverse of the order in which they act. Were yaw
    // applied first, (0,1,0) would stay put and the roll would leave it at (-1,0,0), so this input
    // catches a swapped order.
    D3DXMatrixRotationYawPitchRoll(&ypr, D3DX_PI / 2.0f, 0.0f, D3DX_PI / 2.0f);
    const D3DXVECTOR3 up(0.0f, 1.0f, 0.0f);
    D3DXVECTOR3 p;
    D3DXVec3TransformNormal(&p, &up, &ypr);
    ExpectVectorNear(p, 0.0f, 0.0f, 1.0f, 1e-6f);
}

TEST(D3dxMath, NormalUnderNonUniformScaleStaysPerpendicular) {
    D3DXMATRIX s;
    D3DXMatrixScaling(&s, 2.0f, 1.0f, 1.0f);
    const D3DXVECTOR3 tangent(1.0f, -1.0f, 0.0f);
    const D3DXVECTOR3 normal(1.0f, 1.0f, 0.0f);
    D3DXVECTOR3 t2;
    D3DXVec3TransformNormal(&t2, &tangent, &s);
    ExpectVectorNear(t2, 2.0f, -1.0f, 0.0f, 1e-6f);  // no translation, no divide

    D3DXMATRIX inverseTranspose;
    ASSERT_NE(D3DXMatrixInverse(&inverseTranspose, nullptr, &s), nullptr);
    // Normals need the inverse transpose of the matrix that moves the surface. The scale itself
    // would turn the normal into (2,1,0), whose dot product with the new tangent (2,-1,0) is 3.
    // The inverse gives (0.5,1,0), and 2 * 0.5 - 1 is 0.
    D3DXMatrixTranspose(&inverseTranspose, &inverseTranspose);
    D3DXVECTOR3 n2;
    D3DXVec3TransformNormal(&n2, &normal, &inverseTranspose);
    ExpectVectorNear(n2, 0.5f, 1.0f, 0.0f, 1e-6f);
    EXPECT_NEAR(D3DXVec3Dot(&t2, &n2), 0.0f, 1e-6f);

    // Translation rows do not move normals.
    D3DXMATRIX t;
    D3DXMatrixTranslation(&t, 5.0f, 6.0f, 7.0f);
    D3DXVec3TransformNormal(&n2, &normal, &t);
    // With a zero tolerance the normal has to come through exactly unchanged.
    ExpectVectorNear(n2, 1.0f, 1.0f, 0.0f, 0.0f);
}

// The normal is the normalised cross product of p2 - p1 and p3 - p1, and d is minus the normal's
// dot product with p1, so the order of the points picks the side. In the first case (1,0,0) x
// (0,0,1) gives (0,-1,0); the second case winds the other way and faces up, with d = -2 for height
// 2.
TEST(D3dxMath, PlanesFromPoints) {
    struct Case {
        D3DXVECTOR3 p1, p2, p3;
        D3DXPLANE plane;
    } cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0, 0}},
        {{0, 2, 0}, {0, 2, 1}, {1, 2, 0}, {0, 1, 0, -2}},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.57735027f, 0.57735027f, 0.57735027f, -0.57735027f}},
    };
    for (const Case& c : cases) {
        D3DXPLANE p;
        D3DXPlaneFromPoints(&p, &c.p1, &c.p2, &c.p3);
        EXPECT_NEAR(p.a, c.plane.a, 1e-6f);
        EXPECT_NEAR(p.b, c.plane.b, 1e-6f);
        EXPECT_NEAR(p.c, c.plane.c, 1e-6f);
        EXPECT_NEAR(p.d, c.plane.d, 1e-6f);
        // Each defining point lies on the plane.
        EXPECT_NEAR(D3DXPlaneDotCoord(&p, &c.p3), 0.0f, 1e-6f);
    }

    const D3DXPLANE floor2(0, 1, 0, -2);
    const D3DXVECTOR3 above(5, 7, 3);
    // For a unit normal this is the signed distance from the plane: 7 - 2 = 5, positive on the
    // side the normal points to.
    EXPECT_FLOAT_EQ(D3DXPlaneDotCoord(&floor2, &above), 5.0f);
}

TEST(D3dxMath, NormalisingKeepsZeroVectorsFinite) {
    D3DXPLANE p(0.0f, 3.0f, 4.0f, 10.0f);
    // The divisor is the length of (a, b, c) alone, here 5, but d is divided by it too. That keeps
    // the plane in the same place: 10 / 5 = 2.
    D3DXPlaneNormalize(&p, &p);
    EXPECT_NEAR(p.a, 0.0f, 1e-7f);
    EXPECT_NEAR(p.b, 0.6f, 1e-7f);
    EXPECT_NEAR(p.c, 0.8f, 1e-7f);
    EXPECT_NEAR(p.d, 2.0f, 1e-6f);
    const D3DXPLANE degenerate(0.0f, 0.0f, 0.0f, 1.0f);
    // The normal has no length to divide by, so the whole plane becomes zero, including its d of
    // 1. The output still holds the earlier result, so the check also proves that all four fields
    // are written.
    D3DXPlaneNormalize(&p, &degenerate);
    EXPECT_EQ(p, D3DXPLANE(0.0f, 0.0f, 0.0f, 0.0f));

    D3DXVECTOR3 v(3.0f, 0.0f, -4.0f);
    EXPECT_FLOAT_EQ(D3DXVec3Length(&v), 5.0f);
    D3DXVec3Normalize(&v, &v);
    ExpectVectorNear(v, 0.6f, 0.0f, -0.8f, 1e-7f);
    const D3DXVECTOR3 zero(0.0f, 0.0f, 0.0f);
    // Here v still holds the previous unit vector, so a zero result shows the output was written
    // rather than skipped.
    D3DXVec3Normalize(&v, &zero);
    EXPECT_EQ(v, zero);

    const D3DXVECTOR3 x(1, 0, 0), y(0, 1, 0);
    D3DXVECTOR3 z;
    D3DXVec3Cross(&z, &x, &y);
    EXPECT_EQ(z, D3DXVECTOR3(0, 0, 1));
}

}  // namespace
