// The view frustum's planes from the application's matrices and the sphere
// test of one object against them.
#include <cmath>

#include "lot/frustum.h"
#include "scene_fixture.h"

namespace {

class Frustum : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The eye 10 behind the origin looking along +z; a square view of
        // 90 degrees from 1 to 100.
        const D3DXVECTOR3 eye(0, 0, -10);
        const D3DXVECTOR3 at(0, 0, 0);
        const D3DXVECTOR3 up(0, 1, 0);
        D3DXMATRIX view;
        D3DXMATRIX projection;
        D3DXMatrixLookAtLH(&view, &eye, &at, &up);
        D3DXMatrixPerspectiveFovLH(&projection, D3DX_PI / 2, 1.0f, 1.0f, 100.0f);
        g_app.viewMatrix = view;
        g_app.projectionMatrix = projection;
    }

    static void ExpectPlane(const D3DXPLANE& p, float a, float b, float c, float d) {
        EXPECT_NEAR(p.a, a, 1e-4);
        EXPECT_NEAR(p.b, b, 1e-4);
        EXPECT_NEAR(p.c, c, 1e-4);
        EXPECT_NEAR(p.d, d, 1e-3);  // the far plane loses digits to cancellation
    }

    // Slot index in use as a sphere of the radius at the point.
    static SceneObject& Sphere(int32_t index, D3DVECTOR at, float radius) {
        SceneObject& o = g_app.sceneObjects[index];
        o.inUse = 1;
        o.position = at;
        o.radius = radius;
        o.scale = {1, 1, 1};
        o.alwaysVisible = 0;
        o.visible = 7;
        return o;
    }
};

TEST_F(Frustum, PlanesOfAKnownViewAndProjection) {
    BUILD_FRUSTUM_PLANES();
    EXPECT_NEAR(g_frustumMatrix._43, 10.0f * 100.0f / 99.0f - 100.0f / 99.0f, 1e-4);
    const float h = std::sqrt(0.5f);
    // In world space: x = +-(z + 10) at the sides, z = -9 and z = 90 at the ends.
    ExpectPlane(g_frustumPlanes[0], h, 0, h, 10 * h);   // left
    ExpectPlane(g_frustumPlanes[1], -h, 0, h, 10 * h);  // right
    ExpectPlane(g_frustumPlanes[2], 0, -h, h, 10 * h);  // top
    ExpectPlane(g_frustumPlanes[3], 0, h, h, 10 * h);   // bottom
    ExpectPlane(g_frustumPlanes[4], 0, 0, 1, 9);        // near
    ExpectPlane(g_frustumPlanes[5], 0, 0, -1, 90);      // far

    D3DXPLANE raw[FRUSTUM_PLANE_COUNT];
    EXTRACT_FRUSTUM_PLANES(raw, &g_frustumMatrix, 0);
    ExpectPlane(raw[0], 1, 0, 1, 10);
    ExpectPlane(raw[4], 0, 0, 100.0f / 99.0f, 900.0f / 99.0f);
}

TEST_F(Frustum, CullingByTheSphere) {
    BUILD_FRUSTUM_PLANES();
    struct Case {
        D3DVECTOR at;
        float radius;
        uint8_t visible;
    };
    const Case cases[] = {
        {{0, 0, 20}, 1, 1},      // in front
        {{0, 0, -50}, 1, 0},     // behind the eye
        {{-100, 0, 20}, 5, 0},   // far to the left
        {{0, 0, 150}, 10, 0},    // beyond the far plane
        {{0, 0, -10.5f}, 1, 1},  // behind the near plane by less than two radii
        {{0, 60, 20}, 10, 0},    // above
    };
    for (const Case& c : cases) {
        Sphere(3, c.at, c.radius);
        CULL_OBJECT_BY_FRUSTUM(3);
        EXPECT_EQ(g_app.sceneObjects[3].visible, c.visible)
            << c.at.x << " " << c.at.y << " " << c.at.z;
    }
}

TEST_F(Frustum, AlwaysVisibleObjectsAndFreeSlots) {
    BUILD_FRUSTUM_PLANES();
    SceneObject& outside = Sphere(3, {0, 0, -500}, 1);
    outside.alwaysVisible = 1;
    CULL_OBJECT_BY_FRUSTUM(3);
    EXPECT_EQ(outside.visible, 1);

    SceneObject& freed = Sphere(4, {0, 0, 20}, 1);
    freed.inUse = 0;
    CULL_OBJECT_BY_FRUSTUM(4);
    EXPECT_EQ(freed.visible, 7);
    CULL_OBJECT_BY_FRUSTUM(-1);
    CULL_OBJECT_BY_FRUSTUM(SCENE_OBJECT_COUNT);
}

}  // namespace
