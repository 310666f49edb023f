// Planar shadows of the lot's scene objects.
#pragma once

struct SceneObject;

// Frees the shadow builder's scratch vertex memory; nothing when none is held.
void FREE_SHADOW_SCRATCH();
// Releases the object's flattened shadow mesh and clears the pointer; nothing
// when it holds none.
void RELEASE_OBJECT_SHADOW(SceneObject* object);
