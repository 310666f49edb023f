// The kit of parts the lot's meshes are built from: flat-shaded quads,
// triangles, boxes, prism roofs and faceted frustums, cylinders and domes.
// Every face gets vertices of its own (the game's mesh reader keeps one
// normal a vertex), is wound clockwise seen from outside (the device culls
// counter-clockwise faces) and maps to a rectangle of the model's texture.
//
// Lot space: y up, left-handed, a model's front (door side) towards -z, its
// origin at the footprint's centre on the ground. Texture coordinates: u to
// the right, v downwards (v 0 is the picture's top row).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/d3d_records.h"

struct LotVec {
    float x, y, z;
};

// Vector arithmetic in lot space, for the kit and the parts built on it.
inline LotVec LOT_ADD(LotVec a, LotVec b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline LotVec LOT_SUB(LotVec a, LotVec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline LotVec LOT_SCALED(LotVec a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline LotVec LOT_CROSS(LotVec a, LotVec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float LOT_DOT(LotVec a, LotVec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A repeatable hash of a pixel and a seed (no state, no clock), from which
// the lot's painters draw their grain and noise.
inline uint32_t LOT_HASH(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
                 seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

// A rectangle of the texture in texture coordinates.
struct UvRect {
    float u0, v0, u1, v1;
};

// The texture rectangle of pixels (left, top, right, bottom) of a picture of
// width x height; building textures are 256 x 256 or 512 x 256.
constexpr UvRect UV_PIXELS(float left, float top, float right, float bottom, float width,
                           float height) {
    return {left / width, top / height, right / width, bottom / height};
}

// The building textures' common layout, in texture coordinates (so the same
// for 256 and 512 pixels across): the front wall whole in the upper half, a
// wall pattern for the sides and back and the roof side by side below it,
// and eight plain swatches along the bottom for the details (columns,
// chairs, reels, frames).
constexpr UvRect UV_FACADE = {0.0f, 0.0f, 1.0f, 0.5f};
constexpr UvRect UV_SIDE = {0.0f, 0.5f, 0.5f, 0.75f};
constexpr UvRect UV_ROOF = {0.5f, 0.5f, 1.0f, 0.75f};
constexpr int32_t UV_SWATCH_COUNT = 8;
// Swatch i of 0..7, a little inside its cell so filtering never reaches the neighbour.
constexpr UvRect UV_SWATCH(int32_t i) {
    return {(i + 0.25f) / UV_SWATCH_COUNT, 0.78f, (i + 0.75f) / UV_SWATCH_COUNT, 0.97f};
}

// The vertices and triangle indices of one mesh being built.
struct LotMesh {
    std::vector<D3DVERTEX> vertices;
    std::vector<uint16_t> indices;
};

// A triangle a, b, c (clockwise seen from its front) with each corner's
// texture coordinates; the face normal from its winding.
void ADD_TRIANGLE(LotMesh* mesh, LotVec a, LotVec b, LotVec c, float ua, float va, float ub,
                  float vb, float uc, float vc);

// A flat quad seen from its front: a bottom left, b top left, c top right,
// d bottom right. The rectangle maps a to (u0, v1), b to (u0, v0), c to
// (u1, v0) and d to (u1, v1).
void ADD_QUAD(LotMesh* mesh, LotVec a, LotVec b, LotVec c, LotVec d, UvRect uv);

// A triangle given in any winding, turned so that its front faces outward
// (the side outward points to); each corner keeps its texture coordinates.
void ADD_FACING_TRIANGLE(LotMesh* mesh, LotVec a, LotVec b, LotVec c, const float (&uv)[3][2],
                         LotVec outward);
// A quad a, b, c, d (in order round its edge, any winding) with each corner's
// texture coordinates, turned as a whole (by its diagonals) to face outward.
void ADD_FACING_QUAD(LotMesh* mesh, LotVec a, LotVec b, LotVec c, LotVec d, const float (&uv)[4][2],
                     LotVec outward);

// Which faces of a box to leave out (the bottom is always left out).
constexpr uint32_t BOX_NO_FRONT = 1u;  // the -z face
constexpr uint32_t BOX_NO_BACK = 2u;   // the +z face
constexpr uint32_t BOX_NO_LEFT = 4u;   // the -x face
constexpr uint32_t BOX_NO_RIGHT = 8u;  // the +x face
constexpr uint32_t BOX_NO_TOP = 16u;
constexpr uint32_t BOX_WITH_BOTTOM = 32u;  // for boxes that float (signs, roof parts)

// The texture rectangles of a box's faces. Each side face is seen upright
// from outside; the top is seen from above with -z at the bottom of the
// rectangle.
struct BoxUv {
    UvRect front, back, left, right, top;
};
constexpr BoxUv BOX_UV_ALL(UvRect uv) {
    return {uv, uv, uv, uv, uv};
}

// An axis-aligned box from lo to hi.
void ADD_BOX(LotMesh* mesh, LotVec lo, LotVec hi, const BoxUv& uv, uint32_t skip = 0);

// A gabled roof over the rectangle x0..x1, z0..z1 at height base: the
// ridge rises by rise along x (ridgeAlongX) or along z; the two slopes take
// slope, the two gable triangles gable.
void ADD_PRISM_ROOF(LotMesh* mesh, float x0, float x1, float z0, float z1, float base, float rise,
                    bool ridgeAlongX, UvRect slope, UvRect gable);

// The axis a faceted round part stands along.
enum LotAxis : int32_t { LOT_AXIS_X, LOT_AXIS_Y, LOT_AXIS_Z };

// A faceted frustum (a cylinder when the radii agree, a cone when one is 0)
// along axis from centre c at distance 0 to distance length, with radii r0
// and r1 at its two ends, sides facets over the angle range a0..a1 radians
// (0..2 pi the whole way round; about y angle 0 points along +x and pi / 2
// along +z; about x and z angle 0 points along +y and pi / 2 along +z for
// x, along +x for z). The facets share side's rectangle across;
// the end discs (caps) take cap when withCaps and the range is whole.
void ADD_FRUSTUM(LotMesh* mesh, LotVec c, LotAxis axis, float length, float r0, float r1,
                 int32_t sides, float a0, float a1, UvRect side, bool withCaps, UvRect cap);

// A faceted dome (part of a sphere) of the given radius centred on c: rings
// of stacks from the equator (at c.y) to the top, slices facets over the
// angle range a0..a1 about y (angle 0 along +x, pi / 2 along +z). The
// inside faces too when twoSided (an open shell).
void ADD_DOME(LotMesh* mesh, LotVec c, float radius, int32_t slices, int32_t stacks, float a0,
              float a1, UvRect uv, bool twoSided);

// Turns the vertices from first on about an axis through pivot by angle
// radians, their normals with them, as the scene's own rotations do: about
// y a positive angle turns +x towards -z, about x +y towards +z, about z +x
// towards +y.
void ROTATE_PART(LotMesh* mesh, size_t first, LotAxis axis, float angle, LotVec pivot);
// Moves the vertices from first on by offset.
void MOVE_PART(LotMesh* mesh, size_t first, LotVec offset);

// True when every vertex lies in the box lo..hi (a hundredth of a unit of
// slack); else a message naming the model and what the box is ("footprint").
// The pick radius and the lot's layout rest on a model keeping to its box.
bool LOT_MESH_INSIDE(const LotMesh& mesh, const char* model, LotVec lo, LotVec hi, const char* box);

// The mesh as a text .x file, in the writer the game and the editor use.
// False (message naming the model) for an empty mesh or one of 65,536
// vertices or more.
bool LOT_MESH_BYTES(const LotMesh& mesh, const char* model, std::vector<uint8_t>* out);
