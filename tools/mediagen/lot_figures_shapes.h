// Boxes of any eight corners, for the figures' tapered limbs and the cart's
// slanted panels; wound and mapped face by face as the kit's ADD_BOX.
#pragma once

#include <cstdint>

#include "lot_kit.h"

// corner[ix + 2 iy + 4 iz], i 0 the low and 1 the high side of each axis
// (x, y, z) as ADD_BOX's lo and hi; the faces' flat normals come from the
// corners, so a bent face shades as one.
void ADD_HEXAHEDRON(LotMesh* mesh, const LotVec (&corner)[8], const BoxUv& uv, uint32_t skip);

// A box tapering from its upper end (half sizes topX, topZ at top) to its
// lower end (bottomX, bottomZ at bottom), centred on (x, z).
void ADD_TAPERED_BOX(LotMesh* mesh, float x, float z, float bottom, float top, float bottomX,
                     float bottomZ, float topX, float topZ, const BoxUv& uv, uint32_t skip);

// A box across x from -halfX to halfX and along z from z0 to z1 at its foot
// (y0), whose upper face (y1) is moved along z by dz, so its front and back
// lean, and rises by rise from its front (-z) edge to its back.
void ADD_SLANTED_BOX(LotMesh* mesh, float halfX, float z0, float z1, float y0, float y1, float dz,
                     float rise, const BoxUv& uv, uint32_t skip);
