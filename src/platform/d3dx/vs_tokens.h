// The token stream of an assembled vs.1.0 / vs.1.1 vertex shader: our own
// format, written by D3DXAssembleShader and read by PlatTranslateVertexShader.
//
// The stream is a sequence of DWORDs:
//   version token   PLAT_VS_VERSION_TOKEN(1, 0) or (1, 1)
//   instructions    each an instruction token followed by its operand words
//   end token       PLAT_VS_END_TOKEN
//
// Instruction token:
//   bits 0..7    opcode (PLAT_VSOP_*)
//   bits 8..15   number of operand words that follow
//   bits 16..31  source line of the instruction (1-based), for messages
// Operand words: one destination token, then one source token per source
// (1 to 3). PLAT_VSOP_DEF has a destination token naming a constant register
// followed by its four values as raw IEEE-754 floats (denormals are stored as
// zero). No word but the end token ever equals PLAT_VS_END_TOKEN, so the
// stream's length can be found by scanning for it.
//
// Register token (destination and source):
//   bits 0..7    register number; for a relative constant the offset n of
//                c[a0.x + n]
//   bits 8..11   register file (PLAT_VSREG_*)
//   bits 12..15  destination: write mask, bit 0 x, 1 y, 2 z, 3 w (never 0)
//   bits 16..23  source: swizzle, two bits per result component (0 x .. 3 w);
//                result component i comes from bits 16 + 2i; no swizzle 0xE4
//   bit 24       source: negated
//   bit 25       source: constant addressed relative to a0.x
//
// The macros m4x4, m4x3, m3x4, m3x3 and m3x2 are expanded by the assembler
// into dp4 / dp3 instructions, one per written component, so the stream
// carries plain instructions only. a0.x is written by mov alone.
#pragma once

#include "platform/base/win_types.h"

constexpr DWORD PLAT_VS_VERSION_TOKEN(DWORD major, DWORD minor) {
    return 0xFFFE0000u | (major << 8) | minor;
}
constexpr DWORD PLAT_VS_END_TOKEN = 0x0000FFFFu;

enum PlatVsOpcode : DWORD {
    PLAT_VSOP_MOV = 1,
    PLAT_VSOP_ADD,
    PLAT_VSOP_SUB,
    PLAT_VSOP_MUL,
    PLAT_VSOP_MAD,
    PLAT_VSOP_DP3,
    PLAT_VSOP_DP4,
    PLAT_VSOP_RCP,
    PLAT_VSOP_RSQ,
    PLAT_VSOP_MIN,
    PLAT_VSOP_MAX,
    PLAT_VSOP_SLT,
    PLAT_VSOP_SGE,
    PLAT_VSOP_EXP,
    PLAT_VSOP_EXPP,
    PLAT_VSOP_LOG,
    PLAT_VSOP_LOGP,
    PLAT_VSOP_LIT,
    PLAT_VSOP_DST,
    PLAT_VSOP_FRC,
    PLAT_VSOP_DEF,
};

enum PlatVsRegisterFile : DWORD {
    PLAT_VSREG_TEMP = 0,       // r0..r11
    PLAT_VSREG_INPUT = 1,      // v0..v15
    PLAT_VSREG_CONST = 2,      // c0..c95
    PLAT_VSREG_ADDRESS = 3,    // a0 (its x only)
    PLAT_VSREG_POSITION = 4,   // oPos
    PLAT_VSREG_COLOR = 5,      // oD0, oD1
    PLAT_VSREG_TEXCOORD = 6,   // oT0..oT7
    PLAT_VSREG_FOG = 7,        // oFog (x only)
    PLAT_VSREG_POINTSIZE = 8,  // oPts (x only)
};

constexpr DWORD PLAT_VS_TEMP_COUNT = 12;
constexpr DWORD PLAT_VS_INPUT_COUNT = 16;
constexpr DWORD PLAT_VS_CONST_COUNT = 96;
constexpr DWORD PLAT_VS_COLOR_COUNT = 2;
constexpr DWORD PLAT_VS_TEXCOORD_COUNT = 8;

constexpr DWORD PLAT_VS_SWIZZLE_IDENTITY = 0xE4;
constexpr DWORD PLAT_VS_SOURCE_NEGATE = 1u << 24;
constexpr DWORD PLAT_VS_SOURCE_RELATIVE = 1u << 25;

constexpr DWORD PLAT_VS_INSTRUCTION(DWORD opcode, DWORD operandWords, DWORD line) {
    return opcode | (operandWords << 8) | (line << 16);
}
constexpr DWORD PLAT_VS_DEST(DWORD file, DWORD number, DWORD mask) {
    return number | (file << 8) | (mask << 12);
}
constexpr DWORD PLAT_VS_SOURCE(DWORD file, DWORD number, DWORD swizzle, DWORD flags) {
    return number | (file << 8) | (swizzle << 16) | flags;
}
