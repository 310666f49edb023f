// The view frustum of the last frame and the test of one scene object
// against it.
#pragma once

#include <cstdint>

#include "platform/d3dx/d3dx8math.h"

// view x projection as last taken by BUILD_FRUSTUM_PLANES.
extern D3DXMATRIX g_frustumMatrix;
// Its planes in the order left, right, top, bottom, near, far.
constexpr int32_t FRUSTUM_PLANE_COUNT = 6;
extern D3DXPLANE g_frustumPlanes[FRUSTUM_PLANE_COUNT];

// g_frustumMatrix from the application's view and projection, and its
// normalised planes into g_frustumPlanes.
void BUILD_FRUSTUM_PLANES();
// The six planes of the matrix, each normalised when normalise is 1.
void EXTRACT_FRUSTUM_PLANES(D3DXPLANE planes[FRUSTUM_PLANE_COUNT], const D3DXMATRIX* matrix,
                            uint8_t normalise);
// visible of the object from g_frustumPlanes: 1 when its sphere is inside
// all six or it is always visible, else 0. A free slot or a bad index is
// left alone.
void CULL_OBJECT_BY_FRUSTUM(int32_t index);
