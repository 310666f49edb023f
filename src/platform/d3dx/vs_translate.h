// The bridge between the vertex-shader assembler and the device: the device's
// CreateVertexShader hands the assembled tokens to PlatTranslateVertexShader
// and compiles the GLSL it returns.
//
// The GLSL is one complete "#version 330 core" vertex shader:
//  - input register vN is "layout(location = N) in vec4 vN;" (declared only
//    when read); the device binds the declaration's stream elements to those
//    locations, and missing components read as GL's defaults (0, 0, 0, 1);
//  - the constant registers are "uniform vec4 c[96];";
//  - outputs are always declared, so one fragment shader links with every
//    program: "out vec4 vs_oD0, vs_oD1;" (unwritten: 1, 1, 1, 1),
//    "out vec4 vs_oT0" .. "vs_oT7" (unwritten: 0, 0, 0, 1) and
//    "out float vs_oFog;" (unwritten: 1);
//  - the position goes through the device's clip convention, the same as the
//    fixed-function program's, set by the device in "uniform vec4 rv_clipAdjust;":
//    gl_Position = vec4(oPos.x + rv_clipAdjust.x * oPos.w,
//                       oPos.y * rv_clipAdjust.y + rv_clipAdjust.z * oPos.w,
//                       2.0 * oPos.z - oPos.w, oPos.w);
#pragma once

#include <cstddef>
#include <string>

#include "platform/base/win_types.h"

struct PlatVertexShaderInfo {
    std::string glsl;
    DWORD inputMask = 0;   // bit N set when vN is read
    int constantsUsed = 0; // highest constant register referenced + 1 (96 with a0 addressing)
};

// tokens: the stream written by D3DXAssembleShader, ended by its end token.
// False (with a one-line reason in error) for a stream it does not accept.
bool PlatTranslateVertexShader(const DWORD* tokens, size_t tokenCount, PlatVertexShaderInfo* out,
                               std::string* error);
