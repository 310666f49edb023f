// The vertex animations (.anx files) of the lot's animated meshes: eight
// slots of up to 100 frames each.
#pragma once

// Frees all eight animation slots.
void FREE_ANIMATIONS();
