/*
 * Turns corner positions into textured boxes for a mesh. The tapered and slanted boxes only work
 * out eight corners, numbered with x in bit 0, y in bit 1 and z in bit 2, and ADD_HEXAHEDRON turns
 * those into quads. All three must keep that numbering, or faces would join the wrong corners.
 */
#include "lot_figures_shapes.h"

void ADD_HEXAHEDRON(LotMesh* mesh, const LotVec (&c)[8], const BoxUv& uv, uint32_t skip) {
    const auto at = [&](int ix, int iy, int iz) { return c[ix + 2 * iy + 4 * iz]; };
    if ((skip & BOX_NO_FRONT) == 0) {
        ADD_QUAD(mesh, at(0, 0, 0), at(0, 1, 0), at(1, 1, 0), at(1, 0, 0), uv.front);
    }
    if ((skip & BOX_NO_BACK) == 0) {
        ADD_QUAD(mesh, at(1, 0, 1), at(1, 1, 1), at(0, 1, 1), at(0, 0, 1), uv.back);
    }
    if ((skip & BOX_NO_LEFT) == 0) {
        ADD_QUAD(mesh, at(0, 0, 1), at(0, 1, 1), at(0, 1, 0), at(0, 0, 0), uv.left);
    }
    if ((skip & BOX_NO_RIGHT) == 0) {
        ADD_QUAD(mesh, at(1, 0, 0), at(1, 1, 0), at(1, 1, 1), at(1, 0, 1), uv.right);
    }
    if ((skip & BOX_NO_TOP) == 0) {
        ADD_QUAD(mesh, at(0, 1, 0), at(0, 1, 1), at(1, 1, 1), at(1, 1, 0), uv.top);
    }
    // The bottom works the other way round from the other faces: it is left out unless asked for,
    // and it borrows the top's mapping.
    if ((skip & BOX_WITH_BOTTOM) != 0) {
        ADD_QUAD(mesh, at(1, 0, 0), at(1, 0, 1), at(0, 0, 1), at(0, 0, 0), uv.top);
    }
}

void ADD_TAPERED_BOX(LotMesh* mesh, float x, float z, float bottom, float top, float bottomX,
                     float bottomZ, float topX, float topZ, const BoxUv& uv, uint32_t skip) {
    LotVec c[8];
    for (int i = 0; i < 8; ++i) {
        const bool high[3] = {(i & 1) != 0, (i & 2) != 0, (i & 4) != 0};
        const float hx = high[1] ? topX : bottomX;
        const float hz = high[1] ? topZ : bottomZ;
        // Corner 5 is binary 101, so it is high in x and z but low in y: (x + bottomX, bottom, z +
        // bottomZ).
        c[i] = {x + (high[0] ? hx : -hx), high[1] ? top : bottom, z + (high[2] ? hz : -hz)};
    }
    ADD_HEXAHEDRON(mesh, c, uv, skip);
}

void ADD_SLANTED_BOX(LotMesh* mesh, float halfX, float z0, float z1, float y0, float y1, float dz,
                     float rise, const BoxUv& uv, uint32_t skip) {
    LotVec c[8];
    for (int i = 0; i < 8; ++i) {
        const bool high[3] = {(i & 1) != 0, (i & 2) != 0, (i & 4) != 0};
        const float z = (high[2] ? z1 : z0) + (high[1] ? dz : 0.0f);
        const float y = high[1] ? y1 + (high[2] ? rise : 0.0f) : y0;
        c[i] = {high[0] ? halfX : -halfX, y, z};
    }
    ADD_HEXAHEDRON(mesh, c, uv, skip);
}
