// D3DX 8 vector, plane and matrix helpers, in our own declarations.
//
// Conventions are D3DX's: left-handed coordinates, points as row vectors
// (p x M), the translation in row 4, so A x B applies A first. Matrices are
// D3DMATRIX values (element _rc in row r, column c). Only the helpers the game
// calls are declared.
#pragma once

#include "platform/d3d/d3d8types.h"

// Gives vectors, planes, quaternions and matrices value semantics on top of plain floats, and
// declares the D3DX functions that work on them. The small operators are inline; matrix products
// are handed to D3DXMatrixMultiply, which is why it is declared ahead of the matrix type. The
// types convert to float pointers and from float arrays, so their layout must stay tightly packed,
// and the size assertions guard this. Functions take an out pointer first, and most return a
// pointer so that calls can be nested.
constexpr float D3DX_PI = 3.141592654f;

// Adds operators but no data to D3DVECTOR, so an array of one can be read as an array of the
// other.
struct D3DXVECTOR3 : public D3DVECTOR {
    D3DXVECTOR3() = default;
    D3DXVECTOR3(float vx, float vy, float vz) : D3DVECTOR{vx, vy, vz} {}
    // Left implicit so that a plain D3DVECTOR can be used wherever these operators expect a
    // vector.
    D3DXVECTOR3(const D3DVECTOR& v) : D3DVECTOR(v) {}
    // Reads three floats from f, which must not be null. Being explicit, it keeps a bare pointer
    // from turning into a vector unnoticed.
    explicit D3DXVECTOR3(const float* f) : D3DVECTOR{f[0], f[1], f[2]} {}

    // Also what makes v[1] work: the vector becomes a pointer to x and the index steps on to y.
    // This depends on the components being adjacent.
    operator float*() { return &x; }
    operator const float*() const { return &x; }

    D3DXVECTOR3& operator+=(const D3DXVECTOR3& v) {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    D3DXVECTOR3& operator-=(const D3DXVECTOR3& v) {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }
    D3DXVECTOR3& operator*=(float f) {
        x *= f;
        y *= f;
        z *= f;
        return *this;
    }
    // Divides once and multiplies three times, so the last bit may differ from a true division.
    // (2, 4, 6) / 2 uses 0.5 and gives (1, 2, 3). There is no check for zero: the factor becomes
    // infinite and a zero component turns into NaN.
    D3DXVECTOR3& operator/=(float f) {
        const float inv = 1.0f / f;
        return *this *= inv;
    }

    D3DXVECTOR3 operator+() const { return *this; }
    D3DXVECTOR3 operator-() const { return D3DXVECTOR3(-x, -y, -z); }
    D3DXVECTOR3 operator+(const D3DXVECTOR3& v) const {
        return D3DXVECTOR3(x + v.x, y + v.y, z + v.z);
    }
    D3DXVECTOR3 operator-(const D3DXVECTOR3& v) const {
        return D3DXVECTOR3(x - v.x, y - v.y, z - v.z);
    }
    D3DXVECTOR3 operator*(float f) const { return D3DXVECTOR3(x * f, y * f, z * f); }
    D3DXVECTOR3 operator/(float f) const {
        const float inv = 1.0f / f;
        return D3DXVECTOR3(x * inv, y * inv, z * inv);
    }
    // Lets the scalar stand on the left, which a member operator cannot do.
    friend D3DXVECTOR3 operator*(float f, const D3DXVECTOR3& v) { return v * f; }

    // Exact comparison without a tolerance: values that differ by rounding are unequal, and a
    // vector holding a NaN is not equal even to itself.
    bool operator==(const D3DXVECTOR3& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const D3DXVECTOR3& v) const { return !(*this == v); }
};

struct D3DXVECTOR4 {
    float x, y, z, w;

    // Leaves the components unset in a plain local declaration; empty braces give zeros.
    D3DXVECTOR4() = default;
    D3DXVECTOR4(float vx, float vy, float vz, float vw) : x(vx), y(vy), z(vz), w(vw) {}
    explicit D3DXVECTOR4(const float* f) : x(f[0]), y(f[1]), z(f[2]), w(f[3]) {}

    operator float*() { return &x; }
    operator const float*() const { return &x; }

    // w takes part like the other components, so adding two points with w = 1 gives w = 2.
    D3DXVECTOR4& operator+=(const D3DXVECTOR4& v) {
        x += v.x;
        y += v.y;
        z += v.z;
        w += v.w;
        return *this;
    }
    D3DXVECTOR4& operator-=(const D3DXVECTOR4& v) {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        w -= v.w;
        return *this;
    }
    D3DXVECTOR4& operator*=(float f) {
        x *= f;
        y *= f;
        z *= f;
        w *= f;
        return *this;
    }

    D3DXVECTOR4 operator-() const { return D3DXVECTOR4(-x, -y, -z, -w); }
    D3DXVECTOR4 operator+(const D3DXVECTOR4& v) const {
        return D3DXVECTOR4(x + v.x, y + v.y, z + v.z, w + v.w);
    }
    D3DXVECTOR4 operator-(const D3DXVECTOR4& v) const {
        return D3DXVECTOR4(x - v.x, y - v.y, z - v.z, w - v.w);
    }
    D3DXVECTOR4 operator*(float f) const { return D3DXVECTOR4(x * f, y * f, z * f, w * f); }
    friend D3DXVECTOR4 operator*(float f, const D3DXVECTOR4& v) { return v * f; }

    bool operator==(const D3DXVECTOR4& v) const {
        return x == v.x && y == v.y && z == v.z && w == v.w;
    }
    bool operator!=(const D3DXVECTOR4& v) const { return !(*this == v); }
};

// a x + b y + c z + d = 0
struct D3DXPLANE {
    // (a, b, c) is the normal. With (0, 1, 0, -5) the plane is y = 5, and a point at y = 7 gives
    // +2, on the side the normal points to.
    float a, b, c, d;

    D3DXPLANE() = default;
    D3DXPLANE(float pa, float pb, float pc, float pd) : a(pa), b(pb), c(pc), d(pd) {}
    explicit D3DXPLANE(const float* f) : a(f[0]), b(f[1]), c(f[2]), d(f[3]) {}

    operator float*() { return &a; }
    operator const float*() const { return &a; }

    // Compares coefficients, not geometry: (0, 1, 0, -5) and (0, 2, 0, -10) describe the same
    // plane but are unequal.
    bool operator==(const D3DXPLANE& p) const {
        return a == p.a && b == p.b && c == p.c && d == p.d;
    }
    bool operator!=(const D3DXPLANE& p) const { return !(*this == p); }
};

// Storage, float access and comparison, with no arithmetic. q and -q stand for the same rotation
// but compare as different.
struct D3DXQUATERNION {
    float x, y, z, w;

    D3DXQUATERNION() = default;
    D3DXQUATERNION(float qx, float qy, float qz, float qw) : x(qx), y(qy), z(qz), w(qw) {}
    explicit D3DXQUATERNION(const float* f) : x(f[0]), y(f[1]), z(f[2]), w(f[3]) {}

    operator float*() { return &x; }
    operator const float*() const { return &x; }

    bool operator==(const D3DXQUATERNION& q) const {
        return x == q.x && y == q.y && z == q.z && w == q.w;
    }
    bool operator!=(const D3DXQUATERNION& q) const { return !(*this == q); }
};

struct D3DXMATRIX;
// Needed this early because the inline product operators inside the struct call it.
D3DXMATRIX* D3DXMatrixMultiply(D3DXMATRIX* out, const D3DXMATRIX* m1, const D3DXMATRIX* m2);

struct D3DXMATRIX : public D3DMATRIX {
    D3DXMATRIX() = default;
    D3DXMATRIX(const D3DMATRIX& m) : D3DMATRIX(m) {}
    // Takes 16 floats row by row: f[7] goes to m[1][3], and f[12] to m[3][0], the x translation.
    explicit D3DXMATRIX(const float* f) {
        for (int i = 0; i < 16; ++i) {
            m[i / 4][i % 4] = f[i];
        }
    }
    // Arguments come in row order, so the last four are the translation row and its w.
    D3DXMATRIX(float f11, float f12, float f13, float f14, float f21, float f22, float f23,
               float f24, float f31, float f32, float f33, float f34, float f41, float f42,
               float f43, float f44) {
        _11 = f11, _12 = f12, _13 = f13, _14 = f14;
        _21 = f21, _22 = f22, _23 = f23, _24 = f24;
        _31 = f31, _32 = f32, _33 = f33, _34 = f34;
        _41 = f41, _42 = f42, _43 = f43, _44 = f44;
    }

    // Indices count from 0, unlike the element names: (3, 0) is _41. They are not range-checked.
    float& operator()(UINT row, UINT col) { return m[row][col]; }
    float operator()(UINT row, UINT col) const { return m[row][col]; }

    operator float*() { return &_11; }
    operator const float*() const { return &_11; }

    // The right-hand matrix is applied after the current one. The output is also an input here,
    // which works because D3DXMatrixMultiply writes through a temporary.
    D3DXMATRIX& operator*=(const D3DXMATRIX& other) {
        D3DXMatrixMultiply(this, this, &other);
        return *this;
    }
    D3DXMATRIX& operator+=(const D3DXMATRIX& other) {
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                m[r][c] += other.m[r][c];
            }
        }
        return *this;
    }
    D3DXMATRIX& operator-=(const D3DXMATRIX& other) {
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                m[r][c] -= other.m[r][c];
            }
        }
        return *this;
    }
    D3DXMATRIX& operator*=(float f) {
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                m[r][c] *= f;
            }
        }
        return *this;
    }

    // Order matters: world * view takes a row vector through world first and view second.
    D3DXMATRIX operator*(const D3DXMATRIX& other) const {
        D3DXMATRIX out;
        D3DXMatrixMultiply(&out, this, &other);
        return out;
    }
    // Works on a copy through the compound operator, so neither operand changes.
    D3DXMATRIX operator+(const D3DXMATRIX& other) const {
        D3DXMATRIX out(*this);
        return out += other;
    }
    D3DXMATRIX operator-(const D3DXMATRIX& other) const {
        D3DXMATRIX out(*this);
        return out -= other;
    }
    D3DXMATRIX operator*(float f) const {
        D3DXMATRIX out(*this);
        return out *= f;
    }
    friend D3DXMATRIX operator*(float f, const D3DXMATRIX& mat) { return mat * f; }

    // Exact, element by element, stopping at the first difference; a matrix rebuilt by another
    // route may differ by rounding.
    bool operator==(const D3DXMATRIX& other) const {
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                if (m[r][c] != other.m[r][c]) {
                    return false;
                }
            }
        }
        return true;
    }
    bool operator!=(const D3DXMATRIX& other) const { return !(*this == other); }
};

// Three packed floats. An added member or virtual function would break the float-pointer
// conversions, and these checks make that a build error.
static_assert(sizeof(D3DXVECTOR3) == 12);
static_assert(sizeof(D3DXVECTOR4) == 16);
static_assert(sizeof(D3DXPLANE) == 16);
static_assert(sizeof(D3DXQUATERNION) == 16);
// Sixteen floats of 4 bytes, with no room for extra members beside D3DMATRIX.
static_assert(sizeof(D3DXMATRIX) == 64);

// ---- Vectors --------------------------------------------------------------
float D3DXVec3Length(const D3DXVECTOR3* v);
float D3DXVec3Dot(const D3DXVECTOR3* a, const D3DXVECTOR3* b);
// The order of the operands sets the sign: x cross y is z, and y cross x is -z.
D3DXVECTOR3* D3DXVec3Cross(D3DXVECTOR3* out, const D3DXVECTOR3* a, const D3DXVECTOR3* b);
// A zero vector stays zero rather than turning into NaNs.
D3DXVECTOR3* D3DXVec3Normalize(D3DXVECTOR3* out, const D3DXVECTOR3* v);
// (x, y, z, 1) x M, divided by the resulting w.
D3DXVECTOR3* D3DXVec3TransformCoord(D3DXVECTOR3* out, const D3DXVECTOR3* v, const D3DXMATRIX* m);
// (x, y, z, 0) x M: the upper 3x3 block only.
D3DXVECTOR3* D3DXVec3TransformNormal(D3DXVECTOR3* out, const D3DXVECTOR3* v, const D3DXMATRIX* m);

// ---- Matrices -------------------------------------------------------------
// Every matrix function writes through a temporary, so out may alias an input.
D3DXMATRIX* D3DXMatrixIdentity(D3DXMATRIX* out);
// out = m1 x m2 (m1 applied first).
D3DXMATRIX* D3DXMatrixMultiply(D3DXMATRIX* out, const D3DXMATRIX* m1, const D3DXMATRIX* m2);
// Null (and out untouched) for a singular matrix; determinant may be null.
D3DXMATRIX* D3DXMatrixInverse(D3DXMATRIX* out, float* determinant, const D3DXMATRIX* m);
// For a pure rotation the transpose is also the inverse.
D3DXMATRIX* D3DXMatrixTranspose(D3DXMATRIX* out, const D3DXMATRIX* m);
// x, y and z go to _41, _42 and _43 of an identity matrix, so points move while directions, taken
// with w = 0, do not.
D3DXMATRIX* D3DXMatrixTranslation(D3DXMATRIX* out, float x, float y, float z);
D3DXMATRIX* D3DXMatrixScaling(D3DXMATRIX* out, float sx, float sy, float sz);
// Angles are in radians for the three axis rotations: a quarter turn is D3DX_PI / 2.
D3DXMATRIX* D3DXMatrixRotationX(D3DXMATRIX* out, float angle);
D3DXMATRIX* D3DXMatrixRotationY(D3DXMATRIX* out, float angle);
D3DXMATRIX* D3DXMatrixRotationZ(D3DXMATRIX* out, float angle);
// Roll about z first, then pitch about x, then yaw about y.
D3DXMATRIX* D3DXMatrixRotationYawPitchRoll(D3DXMATRIX* out, float yaw, float pitch, float roll);
// Builds a view matrix that moves eye to the origin and turns the direction towards at onto +z.
// eye and at must differ, and up must not run parallel to the line between them, or there is no
// sideways axis to derive.
D3DXMATRIX* D3DXMatrixLookAtLH(D3DXMATRIX* out, const D3DXVECTOR3* eye, const D3DXVECTOR3* at,
                               const D3DXVECTOR3* up);
// fovy: vertical field of view in radians; aspect: width / height.
D3DXMATRIX* D3DXMatrixPerspectiveFovLH(D3DXMATRIX* out, float fovy, float aspect, float zn,
                                       float zf);

// ---- Planes ---------------------------------------------------------------
float D3DXPlaneDotCoord(const D3DXPLANE* p, const D3DXVECTOR3* v);
// Scales by 1 / |(a, b, c)|; a plane with a zero normal becomes all zeros.
D3DXPLANE* D3DXPlaneNormalize(D3DXPLANE* out, const D3DXPLANE* p);
// The normal is the normalised (p2 - p1) x (p3 - p1).
D3DXPLANE* D3DXPlaneFromPoints(D3DXPLANE* out, const D3DXVECTOR3* p1, const D3DXVECTOR3* p2,
                               const D3DXVECTOR3* p3);
