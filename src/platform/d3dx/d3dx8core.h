// D3DX 8 buffers and the vertex-shader assembler, in our own declarations.
#pragma once

#include "platform/d3d/d3d8types.h"

// D3DX's own result codes.
constexpr HRESULT D3DXERR_INVALIDDATA = MAKE_D3DHRESULT(2905);

// A block of bytes handed out by D3DX: shader tokens, error text, materials.
class ID3DXBuffer {
public:
    // Frees the buffer when the last reference goes; gives what is left.
    virtual ULONG Release() = 0;
    virtual void* GetBufferPointer() = 0;
    virtual DWORD GetBufferSize() = 0;

protected:
    virtual ~ID3DXBuffer() = default;
};
typedef ID3DXBuffer* LPD3DXBUFFER;

// Assembles vs.1.0 / vs.1.1 source text (length bytes; no terminator
// needed) into the token stream described in vs_tokens.h. Supported: the
// version line, def, registers v0-v15, r0-r11, c0-c95 (c[a0.x + n] in
// vs.1.1), a0.x, oPos, oD0-oD1, oT0-oT7, oFog, oPts; swizzles, write masks,
// negation; mov add sub mul mad dp3 dp4 rcp rsq min max slt sge exp expp log
// logp lit dst frc and the macros m4x4 m4x3 m3x4 m3x3 m3x2; ';' and '//'
// comments. flags are accepted and ignored. constants, when given, is set to
// null: def values travel inside the token stream.
// Success: D3D_OK, *tokens the stream, *errors null. Failure:
// D3DXERR_INVALIDDATA, *tokens null, *errors (when errors is not null) the
// text "line N: message" of every error, one a line, ended by a zero byte.
HRESULT D3DXAssembleShader(const void* source, UINT length, DWORD flags, LPD3DXBUFFER* constants,
                           LPD3DXBUFFER* tokens, LPD3DXBUFFER* errors);
