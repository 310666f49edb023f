// Planar shadows of the lot's scene objects: every visible caster gets a flat,
// textured copy of its mesh laid on the ground and sheared away from one fixed
// light direction. Each object keeps its shadow mesh in its own vertex buffer
// (SceneObject.shadowBuffer) and rebuilds it only while marked dirty; it is
// drawn with the model's own index buffer. The pass runs after the objects in
// both scene passes.
#pragma once

#include <cstdint>

#include "platform/base/d3d_records.h"

struct SceneObject;

// Resource slot of "textures\shadow.tga", set by the lot's set-up and the
// editor's entry; RESOURCE_NONE until then (the shadows are drawn untextured).
extern int32_t g_shadowTexture;
// Yaw in radians of the frame in which the shear is applied: the light's direction.
extern float g_shadowYaw;
// Height of the shadows above the ground, recomputed by every pass from the eye.
extern float g_shadowHeight;
// Eye height at the last rebuild the pass triggered.
extern float g_lastShadowEyeY;
// Scratch vertices of the shadow being built; freed by FREE_SHADOW_SCRATCH.
extern D3DVERTEX* g_shadowScratch;

// An object at or below this height stands on the ground: its shadow lies flat.
constexpr float SHADOW_STANDING_HEIGHT = 0.1f;
// Between these eye heights the shadows' offset grows, and a change of the eye
// rebuilds them all.
constexpr float SHADOW_LOW_EYE = 420.0f;
constexpr float SHADOW_HIGH_EYE = 1000.0f;

// The shadow pass of both scene passes; nothing while the shadows option is off.
void DRAW_SHADOWS();
// Rebuilds the object's shadow mesh when it is dirty (or its buffer is new) and
// draws it. A failed allocation or buffer skips the shadow for this frame and
// keeps the dirty mark.
void DRAW_OBJECT_SHADOW(SceneObject* object);
// Frees the shadow builder's scratch vertex memory; nothing when none is held.
void FREE_SHADOW_SCRATCH();
// Releases the object's flattened shadow mesh and clears the pointer; nothing
// when it holds none.
void RELEASE_OBJECT_SHADOW(SceneObject* object);

// A second pass and builder without the depth states, the eye-dependent offset
// and the rebuild trigger; raised objects take their height from the nearest
// land tile. Not used by the game; kept for completeness.
void DRAW_SHADOWS_PLAIN();
void DRAW_OBJECT_SHADOW_PLAIN(SceneObject* object);

// ---- The pure parts, without a device ----
// g_shadowHeight's value for an eye height: 0.1 up to 420, rising to 3.1 at 1000.
float SHADOW_HEIGHT_FOR_EYE(float eyeY);
// The shadow's world transform: rotation about y by -g_shadowYaw, then the
// object's shadowScale, then its shadowOrigin.
void SHADOW_WORLD_MATRIX(const SceneObject& object, D3DMATRIX* out);
// The shadow mesh of count source vertices into out: each copied whole, its
// position rotated about y by the object's yaw + g_shadowYaw and sheared along
// the rotated frame's (-1, 0, -1) by its height; y is g_shadowHeight for an
// object standing on the ground, else the vertex's own y - the object's y +
// g_shadowHeight (the lot is flat at y 0).
void BUILD_SHADOW_VERTICES(const SceneObject& object, const D3DVERTEX* source, int32_t count,
                           D3DVERTEX* out);
// The plain builder: the same shear; y is 0.1 for an object standing on the
// ground, else the vertex's own y - the y of the land tile nearest to its world
// point + 0.1 (0 for the tile's y when there is none).
void BUILD_PLAIN_SHADOW_VERTICES(const SceneObject& object, const D3DVERTEX* source, int32_t count,
                                 D3DVERTEX* out);
// The vertices a caster's shadow is built from: the current frame of a morph
// object's animation when its slot and frame lie inside the tables and the
// frame exists with the mesh's vertex count, else the mesh's own; null when
// the object's model is not in the store or has no vertices.
const D3DVERTEX* SHADOW_SOURCE_VERTICES(const SceneObject& object);
