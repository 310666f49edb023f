// D3DX 8 in our own declarations: maths, buffers and the shader assembler,
// textures and meshes.
#pragma once

#include "platform/d3dx/d3dx8core.h"
#include "platform/d3dx/d3dx8math.h"
#include "platform/d3dx/d3dx8mesh.h"
#include "platform/d3dx/d3dx8tex.h"
