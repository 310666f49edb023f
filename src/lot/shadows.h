// Planar shadows of the lot's scene objects.
#pragma once

// Frees the shadow builder's scratch vertex memory; nothing when none is held.
void FREE_SHADOW_SCRATCH();
