#include "core/geometry.h"

#include <cmath>

namespace {

void SetIdentity(D3DMATRIX* m) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            m->m[r][c] = (r == c) ? 1.0f : 0.0f;
        }
    }
}

}  // namespace

float TAKE_SINE(float radians) {
    return std::sin(radians);
}

float TAKE_COSINE(float radians) {
    return std::cos(radians);
}

void MAKE_ROTATION_X(D3DMATRIX* out, float radians) {
    const float s = TAKE_SINE(radians);
    const float c = TAKE_COSINE(radians);
    SetIdentity(out);
    out->_22 = c;
    out->_23 = s;
    out->_32 = -s;
    out->_33 = c;
}

void MAKE_ROTATION_Y(D3DMATRIX* out, float radians) {
    const float s = TAKE_SINE(radians);
    const float c = TAKE_COSINE(radians);
    SetIdentity(out);
    out->_11 = c;
    out->_13 = -s;
    out->_31 = s;
    out->_33 = c;
}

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
    if (std::fabs(w) < 0.00001f) {
        return E_INVALIDARG;
    }
    const float x = (p->x * m->_11 + p->y * m->_21 + p->z * m->_31 + m->_41) / w;
    const float y = (p->x * m->_12 + p->y * m->_22 + p->z * m->_32 + m->_42) / w;
    const float z = (p->x * m->_13 + p->y * m->_23 + p->z * m->_33 + m->_43) / w;
    out->x = x;
    out->y = y;
    out->z = z;
    return S_OK;
}

D3DMATRIX* MULTIPLY_MATRIX(D3DMATRIX* out, const D3DMATRIX* a, const D3DMATRIX* b) {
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
