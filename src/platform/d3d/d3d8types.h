// Direct3D 8 records and codes used by the game, in our own declarations.
#pragma once

#include "platform/base/win_types.h"

// D3DCOLOR, D3DVECTOR, D3DCOLORVALUE and D3DMATRIX live in the base layer.
#include "platform/base/d3d_records.h"
