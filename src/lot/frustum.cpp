// The view frustum's planes and the sphere test of one object against them.
// Nothing in the game culls by frustum (the lot culls by strips); kept for
// completeness.
#include "lot/frustum.h"

#include "app/game_app.h"
#include "core/geometry.h"

D3DXMATRIX g_frustumMatrix;
D3DXPLANE g_frustumPlanes[FRUSTUM_PLANE_COUNT];

void BUILD_FRUSTUM_PLANES() {
    const D3DXMATRIX view(g_app.viewMatrix);
    const D3DXMATRIX projection(g_app.projectionMatrix);
    D3DXMatrixMultiply(&g_frustumMatrix, &view, &projection);
    EXTRACT_FRUSTUM_PLANES(g_frustumPlanes, &g_frustumMatrix, 1);
}

void EXTRACT_FRUSTUM_PLANES(D3DXPLANE planes[FRUSTUM_PLANE_COUNT], const D3DXMATRIX* matrix,
                            uint8_t normalise) {
    const D3DXMATRIX& m = *matrix;
    planes[0] = D3DXPLANE(m._14 + m._11, m._24 + m._21, m._34 + m._31, m._44 + m._41);  // left
    planes[1] = D3DXPLANE(m._14 - m._11, m._24 - m._21, m._34 - m._31, m._44 - m._41);  // right
    planes[2] = D3DXPLANE(m._14 - m._12, m._24 - m._22, m._34 - m._32, m._44 - m._42);  // top
    planes[3] = D3DXPLANE(m._14 + m._12, m._24 + m._22, m._34 + m._32, m._44 + m._42);  // bottom
    planes[4] = D3DXPLANE(m._13, m._23, m._33, m._43);                                  // near
    planes[5] = D3DXPLANE(m._14 - m._13, m._24 - m._23, m._34 - m._33, m._44 - m._43);  // far
    if (normalise == 1) {
        for (int32_t i = 0; i < FRUSTUM_PLANE_COUNT; ++i) {
            D3DXPlaneNormalize(&planes[i], &planes[i]);
        }
    }
}

void CULL_OBJECT_BY_FRUSTUM(int32_t index) {
    if (index < 0 || index >= SCENE_OBJECT_COUNT) {
        return;
    }
    SceneObject& object = g_app.sceneObjects[index];
    if (object.inUse == 0) {
        return;
    }
    if (object.alwaysVisible == 1) {
        object.visible = 1;
        return;
    }
    object.visible = 0;
    for (const D3DXPLANE& plane : g_frustumPlanes) {
        const float side = PLANE_DOT_COORD(plane, &object.position);
        if (2.0f * object.radius * object.scale.x + side < 0.0f) {
            return;  // wholly outside this plane
        }
    }
    object.visible = 1;
}
