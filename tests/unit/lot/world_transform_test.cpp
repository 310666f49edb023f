// The world matrix and its cache, the device's world transform, the side
// faces and the collision of two objects' boxes.
#include <cmath>

#include "core/geometry.h"
#include "platform/d3dx/d3dx8math.h"
#include "scene_fixture.h"

namespace {

constexpr const char* kBig = "xdata\\big.x";
constexpr const char* kSmall = "xdata\\small.x";

// The tolerance is absolute, so it is as tight for a translation of 200 as for a cosine. Rows and
// columns are reported from 1, to match the member names _11 to _44.
void ExpectMatrix(const D3DMATRIX& actual, const D3DMATRIX& expected) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(actual.m[r][c], expected.m[r][c], 1e-4)
                << "row " << r + 1 << " column " << c + 1;
        }
    }
}

class WorldTransform : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The numbers expected below come from these boxes: the big one is 40 x 10 x 40 and the
        // small one 10 x 10 x 10, both centred on x and z and standing on y 0.
        PutBox(2, kBig, {-20, 0, -20}, {20, 10, 20});
        PutBox(3, kSmall, {-5, 0, -5}, {5, 10, 5});
    }

    // A check in a function that returns a value has to be EXPECT, since ASSERT returns without
    // one. On failure the zeroed matrix is likely to fail the caller's comparison too.
    D3DMATRIX DeviceWorld() {
        D3DMATRIX world = {};
        EXPECT_EQ(null_.device->GetTransform(D3DTS_WORLD, &world), D3D_OK);
        return world;
    }
};

TEST_F(WorldTransform, TheWorldMatrixRotatesThenScalesThenMoves) {
    struct Case {
        D3DVECTOR rotation;
        D3DVECTOR scale;
        D3DVECTOR position;
    };
    const Case cases[] = {
        {{0, 0, 0}, {2, 2, 2}, {10, 5, -3}},
        {{0, 0.7f, 0}, {1, 2, 3}, {-4, 0, 8}},             // y alone
        {{0.3f, 0.7f, 0.2f}, {1.5f, 0.5f, 2}, {1, 2, 3}},  // z, then x, then y
        {{0, 1.1f, 0.4f}, {1, 1, 1}, {0, 0, 0}},
        {{0.6f, 0, 0}, {3, 1, 1}, {100, 0, 200}},
    };
    const int32_t index = CREATE_SCENE_OBJECT(kSmall, "", 0, 0, 0, 0, 0, 0, 1);
    ASSERT_NE(index, SCENE_OBJECT_NONE);
    SceneObject& o = g_app.sceneObjects[index];
    for (const Case& c : cases) {
        o.rotation = c.rotation;
        o.scale = c.scale;
        o.position = c.position;
        // The fields are written directly, so the flag is cleared by hand. The build must fill the
        // matrix and leave the flag at 0; marking it valid is left to the update.
        o.worldValid = 0;
        BUILD_WORLD_MATRIX(index, 1);
        EXPECT_EQ(o.worldValid, 0);

        D3DXMATRIX rz, rx, ry, s, t, expected;
        D3DXMatrixRotationZ(&rz, c.rotation.z);
        D3DXMatrixRotationX(&rx, c.rotation.x);
        D3DXMatrixRotationY(&ry, c.rotation.y);
        D3DXMatrixScaling(&s, c.scale.x, c.scale.y, c.scale.z);
        D3DXMatrixTranslation(&t, c.position.x, c.position.y, c.position.z);
        // Vectors are rows here, so the leftmost factor acts first. Scaling after rotation
        // stretches along the world's axes: in the second case the first row is (cos 0.7, 0, -3
        // sin 0.7), about (0.765, 0, -1.933), where scaling first would give -0.644. Translation
        // comes last, so the position is neither turned nor scaled.
        D3DXMatrixMultiply(&expected, &rz, &rx);
        D3DXMatrixMultiply(&expected, &expected, &ry);
        D3DXMatrixMultiply(&expected, &expected, &s);
        D3DXMatrixMultiply(&expected, &expected, &t);
        SCOPED_TRACE(testing::Message()
                     << "rotation " << c.rotation.x << " " << c.rotation.y << " " << c.rotation.z);
        ExpectMatrix(o.world, expected);
    }
}

TEST_F(WorldTransform, UpdateSetsTheDevicesWorldTransformAndKeepsItsCache) {
    const int32_t index = CREATE_SCENE_OBJECT(kSmall, "", 3, 4, 5, 0, 0.9f, 0, 2);
    ASSERT_NE(index, SCENE_OBJECT_NONE);
    SceneObject& o = g_app.sceneObjects[index];
    ExpectMatrix(DeviceWorld(), o.world);  // creation sets it too

    o.position = {50, 0, 60};
    o.rotation = {0, 0.2f, 0};
    o.worldValid = 0;
    UPDATE_WORLD_TRANSFORM(&o, 1);
    EXPECT_EQ(o.worldValid, 1);
    EXPECT_FLOAT_EQ(o.world._41, 50.0f);
    const D3DMATRIX updated = o.world;
    // A fresh build from the same fields must agree with what the update cached and sent to the
    // device.
    BUILD_WORLD_MATRIX(index, 1);
    ExpectMatrix(o.world, updated);
    ExpectMatrix(DeviceWorld(), updated);

    // While the cache is valid the record's matrix is what the device gets.
    o.position = {-1, -1, -1};
    // A rebuild would put -1 in both _41 and _42. Reading back 77 and 50 shows that the cached
    // matrix was used, and that moving an object takes effect only once worldValid is cleared.
    o.world._42 = 77.0f;
    UPDATE_WORLD_TRANSFORM_BY_INDEX(index, 1);
    EXPECT_FLOAT_EQ(DeviceWorld()._42, 77.0f);
    EXPECT_FLOAT_EQ(DeviceWorld()._41, 50.0f);
}

TEST_F(WorldTransform, SideFacesComeFromTheModelsBoxAndFollowTheWorld) {
    const int32_t index = CREATE_SCENE_OBJECT(kBig, "", 100, 0, 50, 0, 0, 0, 1);
    ASSERT_NE(index, SCENE_OBJECT_NONE);
    const SceneObject& o = g_app.sceneObjects[index];
    // Face 1 lies at z = max.z, its first point at the top of the face's middle.
    EXPECT_FLOAT_EQ(o.sidePlanes[1].points[0].x, 0.0f);
    EXPECT_FLOAT_EQ(o.sidePlanes[1].points[0].y, 10.0f);
    EXPECT_FLOAT_EQ(o.sidePlanes[1].points[0].z, 20.0f);
    // Face 0 lies at x = min.x and face 2 at x = max.x.
    EXPECT_FLOAT_EQ(o.sidePlanes[0].points[1].x, -20.0f);
    EXPECT_FLOAT_EQ(o.sidePlanes[0].points[1].z, -20.0f);
    EXPECT_FLOAT_EQ(o.sidePlanes[2].points[2].x, 20.0f);
    EXPECT_FLOAT_EQ(o.sidePlanes[2].points[2].z, -20.0f);
    // The object is unrotated at scale 1, so world points are the model's plus (100, 0, 50): z 20
    // becomes 70, and the corner (20, -20) of face 3 becomes (120, 30).
    EXPECT_FLOAT_EQ(o.worldSidePlanes[1].points[0].x, 100.0f);
    EXPECT_FLOAT_EQ(o.worldSidePlanes[1].points[0].z, 70.0f);
    EXPECT_FLOAT_EQ(o.worldSidePlanes[3].points[1].x, 120.0f);
    EXPECT_FLOAT_EQ(o.worldSidePlanes[3].points[1].z, 30.0f);
}

TEST_F(WorldTransform, CollisionOfTwoBoxes) {
    struct Case {
        const char* name;
        const char* other;
        D3DVECTOR at;
        int32_t hit;
        uint8_t side;  // of the larger box, written on the smaller one
    };
    // At x 22 the small box spans 17 to 27 and cuts the big one's +x face at 20, hence side 2.
    const Case cases[] = {
        {"overlapping on +x", kSmall, {22, 0, 3}, 1, 2},
        {"overlapping on -z", kSmall, {3, 0, -22}, 1, 3},
        {"overlapping on -x", kSmall, {-19, 0, 0}, 1, 0},
        {"apart", kSmall, {100, 0, 0}, 0, 9},
        {"radii touching, boxes apart", kBig, {45, 0, 0}, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t big = CREATE_SCENE_OBJECT(kBig, "", 0, 0, 0, 0, 0, 0, 1);
        const int32_t other = CREATE_SCENE_OBJECT(c.other, "", c.at.x, c.at.y, c.at.z, 0, 0, 0, 1);
        ASSERT_NE(other, SCENE_OBJECT_NONE);
        SceneObject& a = g_app.sceneObjects[big];
        SceneObject& b = g_app.sceneObjects[other];
        // Faces are numbered 0 to 3, so a 9 still there afterwards means that no side was written.
        b.collisionSide = 9;
        // This compares pointers, not text; it works because the table holds kBig itself.
        if (c.other == kBig) {
            // Two 40-unit boxes 45 apart: the radii (28.3 each) reach, the boxes do not.
            ASSERT_LT(POINT_DISTANCE(a.position, b.position), a.radius + b.radius);
        }
        // Either order: the larger object's faces decide.
        EXPECT_EQ(TEST_OBJECT_COLLISION(&b, &a), c.hit);
        EXPECT_EQ(b.collisionSide, c.side);
        EXPECT_EQ(TEST_OBJECT_COLLISION(&a, &b), c.hit);
        DELETE_SCENE_OBJECT(big);
        DELETE_SCENE_OBJECT(other);
    }
}

TEST_F(WorldTransform, PointPlaneSideHasAMargin) {
    // (p2 - p1) x (p3 - p1) = (0, 0, 1) x (1, 0, 0) = (0, 1, 0), so each point's y is its distance
    // from the plane. Swapping p2 and p3 would flip the signs.
    const D3DVECTOR p1 = {0, 0, 0};
    const D3DVECTOR p2 = {0, 0, 1};
    const D3DVECTOR p3 = {1, 0, 0};  // normal +y
    const D3DVECTOR above = {5, 0.01f, 5};
    const D3DVECTOR below = {5, -0.01f, 5};
    // 0.0005 falls within the margin and counts as on the plane, while 0.01 does not.
    const D3DVECTOR on = {5, 0.0005f, 5};
    EXPECT_EQ(POINT_PLANE_SIDE(&above, &p1, &p2, &p3), 1);
    EXPECT_EQ(POINT_PLANE_SIDE(&below, &p1, &p2, &p3), -1);
    EXPECT_EQ(POINT_PLANE_SIDE(&on, &p1, &p2, &p3), 0);
}

}  // namespace
