// 4x4 matrix helpers in Direct3D's row-vector convention: a point p becomes
// p x M and the translation sits in row 4, so A x B applies A first.
#pragma once

#include "platform/base/d3d_records.h"

float TAKE_SINE(float radians);
float TAKE_COSINE(float radians);

// Left-handed rotations about one axis (the same as D3DX's).
void MAKE_ROTATION_X(D3DMATRIX* out, float radians);
void MAKE_ROTATION_Y(D3DMATRIX* out, float radians);
void MAKE_ROTATION_Z(D3DMATRIX* out, float radians);

// out = p x m divided by w; E_INVALIDARG (out untouched) when |w| < 0.00001.
// out may be p.
HRESULT TRANSFORM_POINT(D3DVECTOR* out, const D3DVECTOR* p, const D3DMATRIX* m);

// out = b x a: b is applied first, a second. out may be a or b. Returns out.
D3DMATRIX* MULTIPLY_MATRIX(D3DMATRIX* out, const D3DMATRIX* a, const D3DMATRIX* b);
