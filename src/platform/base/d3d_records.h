// The vector, colour and matrix records of Direct3D 8. They sit in the base
// layer because the model's geometry helpers use them without the device.
#pragma once

#include "platform/base/win_types.h"

typedef DWORD D3DCOLOR;

#define D3DCOLOR_ARGB(a, r, g, b)                                                   \
    (static_cast<D3DCOLOR>((((a) & 0xff) << 24) | (((r) & 0xff) << 16) |            \
                           (((g) & 0xff) << 8) | ((b) & 0xff)))
#define D3DCOLOR_XRGB(r, g, b) D3DCOLOR_ARGB(0xff, r, g, b)

struct D3DVECTOR {
    float x;
    float y;
    float z;
};

struct D3DCOLORVALUE {
    float r;
    float g;
    float b;
    float a;
};

// Row-major; element _rc is row r, column c. Points are row vectors (p x M).
struct D3DMATRIX {
    union {
        struct {
            float _11, _12, _13, _14;
            float _21, _22, _23, _24;
            float _31, _32, _33, _34;
            float _41, _42, _43, _44;
        };
        float m[4][4];
    };
};

// The vertex of every vertex buffer of the game (FVF XYZ | NORMAL | TEX1).
struct D3DVERTEX {
    float x, y, z;
    float nx, ny, nz;
    float tu, tv;
};

static_assert(sizeof(D3DVECTOR) == 12);
static_assert(sizeof(D3DVERTEX) == 32);
static_assert(sizeof(D3DMATRIX) == 64);
