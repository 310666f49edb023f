// The vs.1.x assembler's tokens and errors, and the GLSL the translator makes
// of them (compiling and running that GLSL is the gl suite's job).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/d3dx/d3dx8core.h"
#include "platform/d3dx/vs_tokens.h"
#include "platform/d3dx/vs_translate.h"

namespace {

// The outcome of one assembly, copied out of the D3DX buffers so that tests need not release
// anything. errorsGiven tells a missing errors buffer from one that holds empty text.
struct Assembled {
    HRESULT result = E_FAIL;
    std::vector<DWORD> tokens;
    std::string errors;
    bool errorsGiven = false;
};

// Runs the assembler and copies whichever buffers come back. Both are expected to drop to zero
// references on release, so the caller must be their sole owner.
Assembled Assemble(const std::string& source) {
    Assembled out;
    LPD3DXBUFFER tokens = nullptr;
    LPD3DXBUFFER errors = nullptr;
    // The length goes in without a terminating zero, so the assembler has to stop at the given
    // size. The zero and the null leave the flags and the separate constants buffer unused.
    out.result = D3DXAssembleShader(source.data(), static_cast<UINT>(source.size()), 0, nullptr,
                                    &tokens, &errors);
    if (tokens != nullptr) {
        const DWORD* words = static_cast<const DWORD*>(tokens->GetBufferPointer());
        // The buffer size is in bytes, and the token count is a quarter of it.
        out.tokens.assign(words, words + tokens->GetBufferSize() / sizeof(DWORD));
        EXPECT_EQ(tokens->Release(), 0u);
    }
    if (errors != nullptr) {
        out.errorsGiven = true;
        const char* text = static_cast<const char*>(errors->GetBufferPointer());
        // The text is read as a C string next, so the buffer's size must include the closing zero.
        EXPECT_EQ(text[errors->GetBufferSize() - 1], '\0');
        out.errors = text;
        EXPECT_EQ(errors->Release(), 0u);
    }
    return out;
}

// One bit per component, x = 1, y = 2, z = 4 and w = 8, so a mask of .xz is 0x5.
constexpr DWORD kXYZW = 0xF;
// A swizzle packs two bits per component, with the selector for x lowest. So .wzyx is 3 + (2 << 2)
// + (1 << 4) + 0 = 0x1B. A short suffix repeats its last letter: .y becomes 0x55, and .zw is read
// as .zwww, which is 0xFE.
constexpr DWORD kIdentity = PLAT_VS_SWIZZLE_IDENTITY;

// The operand count is the number of tokens that follow, destination included: 2 for mov, 3 for
// dp4, and 5 for def, which has a register and four floats. The line is the one in the source
// text, counted from 1.
DWORD Ins(DWORD opcode, DWORD operands, DWORD line) {
    return PLAT_VS_INSTRUCTION(opcode, operands, line);
}
DWORD Dest(DWORD file, DWORD number, DWORD mask = kXYZW) {
    return PLAT_VS_DEST(file, number, mask);
}
// The flags mark a negated source, or a constant whose number is an offset to be added to a0.x.
DWORD Src(DWORD file, DWORD number, DWORD swizzle = kIdentity, DWORD flags = 0) {
    return PLAT_VS_SOURCE(file, number, swizzle, flags);
}
// A def carries its floats as raw bits in the token stream; 1.0f becomes 0x3F800000. Copying the
// bytes avoids reading a float through a DWORD pointer, which the language does not allow.
DWORD FloatBits(float f) {
    DWORD d;
    std::memcpy(&d, &f, sizeof(d));
    return d;
}

// Short names for the register files, so the token tables below read much like the shader source.
// oD0 and oD1 share one file and differ by number, as do the oT registers.
constexpr DWORD R = PLAT_VSREG_TEMP, V = PLAT_VSREG_INPUT, C = PLAT_VSREG_CONST,
                A = PLAT_VSREG_ADDRESS, POS = PLAT_VSREG_POSITION, D = PLAT_VSREG_COLOR,
                T = PLAT_VSREG_TEXCOORD, FOG = PLAT_VSREG_FOG;

struct TokenCase {
    const char* name;
    const char* source;
    std::vector<DWORD> tokens;
};

// Compares whole token streams, so a wrong line number or a stray token fails as surely as a wrong
// opcode.
TEST(VsAssemble, ProgramsGiveTheirTokens) {
    const DWORD v11 = PLAT_VS_VERSION_TOKEN(1, 1);
    const DWORD v10 = PLAT_VS_VERSION_TOKEN(1, 0);
    const DWORD end = PLAT_VS_END_TOKEN;
    const TokenCase cases[] = {
        {"plain transform",
         "vs.1.0\n"
         "m4x4 oPos, v0, c0   ; world x view x projection\n"
         "mov oD0, c4\n",
         {v10,
          Ins(PLAT_VSOP_DP4, 3, 2), Dest(POS, 0, 1), Src(V, 0), Src(C, 0),
          Ins(PLAT_VSOP_DP4, 3, 2), Dest(POS, 0, 2), Src(V, 0), Src(C, 1),
          Ins(PLAT_VSOP_DP4, 3, 2), Dest(POS, 0, 4), Src(V, 0), Src(C, 2),
          Ins(PLAT_VSOP_DP4, 3, 2), Dest(POS, 0, 8), Src(V, 0), Src(C, 3),
          Ins(PLAT_VSOP_MOV, 2, 3), Dest(D, 0), Src(C, 4), end}},
        {"swizzles, masks, negation, comments, CR LF",
         "// header comment\r\n"
         "VS.1.1\r\n"
         "\r\n"
         "MOV r0.xz, -v1.wzyx\r\n"
         "mad oT1.y, r0.y, c[5], -r0\r\n"
         "mov oFog, r0.zw\r\n"
         "mov oPos, v1\r\n",
         {v11,
          Ins(PLAT_VSOP_MOV, 2, 4), Dest(R, 0, 0x5), Src(V, 1, 0x1B, PLAT_VS_SOURCE_NEGATE),
          Ins(PLAT_VSOP_MAD, 4, 5), Dest(T, 1, 0x2), Src(R, 0, 0x55), Src(C, 5),
          Src(R, 0, kIdentity, PLAT_VS_SOURCE_NEGATE),
          Ins(PLAT_VSOP_MOV, 2, 6), Dest(FOG, 0, 0x1), Src(R, 0, 0xFE),
          Ins(PLAT_VSOP_MOV, 2, 7), Dest(POS, 0), Src(V, 1), end}},
        {"relative addressing and def",
         "vs.1.1\r"
         "def c90, 1.0, -0.5, 2, +0.25\r"
         "mov a0.x, v2.x\r"
         "mov oD0, c[a0.x + 10]\r"
         "mov oD1, c[ 3 + a0.x ].w\r"
         "mov oPos, c[a0.x]\r",
         {v11,
          Ins(PLAT_VSOP_DEF, 5, 2), Dest(C, 90), FloatBits(1.0f), FloatBits(-0.5f),
          FloatBits(2.0f), FloatBits(0.25f),
          Ins(PLAT_VSOP_MOV, 2, 3), Dest(A, 0, 1), Src(V, 2, 0x00),
          Ins(PLAT_VSOP_MOV, 2, 4), Dest(D, 0), Src(C, 10, kIdentity, PLAT_VS_SOURCE_RELATIVE),
          Ins(PLAT_VSOP_MOV, 2, 5), Dest(D, 1), Src(C, 3, 0xFF, PLAT_VS_SOURCE_RELATIVE),
          Ins(PLAT_VSOP_MOV, 2, 6), Dest(POS, 0), Src(C, 0, kIdentity, PLAT_VS_SOURCE_RELATIVE),
          end}},
        {"each macro",
         "vs.1.1\n"
         "m4x3 r0, v0, c10\n"
         "m3x4 r1, v1, c20\n"
         "m3x3 r2.xyz, v1, c30\n"
         "m3x2 oT0, r2, c40\n"
         "m4x4 oPos, r0, c0\n",
         {v11,
          Ins(PLAT_VSOP_DP4, 3, 2), Dest(R, 0, 1), Src(V, 0), Src(C, 10),
          Ins(PLAT_VSOP_DP4, 3, 2), Dest(R, 0, 2), Src(V, 0), Src(C, 11),
          Ins(PLAT_VSOP_DP4, 3, 2), Dest(R, 0, 4), Src(V, 0), Src(C, 12),
          Ins(PLAT_VSOP_DP3, 3, 3), Dest(R, 1, 1), Src(V, 1), Src(C, 20),
          Ins(PLAT_VSOP_DP3, 3, 3), Dest(R, 1, 2), Src(V, 1), Src(C, 21),
          Ins(PLAT_VSOP_DP3, 3, 3), Dest(R, 1, 4), Src(V, 1), Src(C, 22),
          Ins(PLAT_VSOP_DP3, 3, 3), Dest(R, 1, 8), Src(V, 1), Src(C, 23),
          Ins(PLAT_VSOP_DP3, 3, 4), Dest(R, 2, 1), Src(V, 1), Src(C, 30),
          Ins(PLAT_VSOP_DP3, 3, 4), Dest(R, 2, 2), Src(V, 1), Src(C, 31),
          Ins(PLAT_VSOP_DP3, 3, 4), Dest(R, 2, 4), Src(V, 1), Src(C, 32),
          Ins(PLAT_VSOP_DP3, 3, 5), Dest(T, 0, 1), Src(R, 2), Src(C, 40),
          Ins(PLAT_VSOP_DP3, 3, 5), Dest(T, 0, 2), Src(R, 2), Src(C, 41),
          Ins(PLAT_VSOP_DP4, 3, 6), Dest(POS, 0, 1), Src(R, 0), Src(C, 0),
          Ins(PLAT_VSOP_DP4, 3, 6), Dest(POS, 0, 2), Src(R, 0), Src(C, 1),
          Ins(PLAT_VSOP_DP4, 3, 6), Dest(POS, 0, 4), Src(R, 0), Src(C, 2),
          Ins(PLAT_VSOP_DP4, 3, 6), Dest(POS, 0, 8), Src(R, 0), Src(C, 3), end}},
    };
    for (const TokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Assembled a = Assemble(c.source);
        EXPECT_EQ(a.result, D3D_OK) << a.errors;
        // Success has to leave the errors pointer null, not hand back an empty buffer.
        EXPECT_FALSE(a.errorsGiven);
        EXPECT_EQ(a.tokens, c.tokens);
    }
}

// A program with one fault, and the part of the message that matters. Matching a fragment leaves
// the rest of the wording free to change.
struct ErrorCase {
    const char* source;
    const char* error;  // expected within the errors text
};

TEST(VsAssemble, ErrorsNameTheirLine) {
    // Some limits need counting. m4x4 from c93 would read up to c96, one past the last register.
    // m4x4 r1, v0, r0 reads r0 to r3, so r1 is one of its sources although the text does not show
    // it. m3x2 writes just x and y, so a .zw mask leaves it nothing to write. 1e39 parses but is
    // too large for a float. An oPos that was not written belongs to no instruction and is
    // reported at the end of the program.
    const ErrorCase cases[] = {
        {"mov oPos, v0\n", "line 1: the program must start with vs.1.0 or vs.1.1"},
        {"; nothing but a comment\n", "line 1: the program must start"},
        {"", "line 1: the program must start"},
        {"vs.1.1\nmov oPos, v0\nfoo r0, v0\n", "line 3: unknown instruction 'foo'"},
        {"vs.1.1\nmov oPos, v0\nadd r0, v0\n", "line 3: add takes 3 operands, not 2"},
        {"vs.1.1\nmov oPos, v0\nmov r0, v0,\n", "line 3: mov takes 2 operands, not 3"},
        {"vs.1.1\nmov oPos, v0\nadd r0, , v0\n", "line 3: an operand is missing"},
        {"vs.1.1\nmov oPos, v0\nmov r12, v0\n", "line 3: 'r12' is beyond the last register"},
        {"vs.1.1\nmov oPos, v16\n", "line 2: 'v16' is beyond"},
        {"vs.1.1\nmov oPos, c96\n", "line 2: 'c96' is beyond"},
        {"vs.1.1\nmov oPos, v0\nmov v0, r0\n", "line 3: 'v0' cannot be written"},
        {"vs.1.1\nmov oPos, v0\nmov c2, r0\n", "line 3: 'c2' cannot be written"},
        {"vs.1.1\nmov oPos, v0\nmov r0, oPos\n", "line 3: 'oPos' cannot be read"},
        {"vs.1.1\nmov oPos, v0\nmov r0, a0.x\n", "line 3: 'a0.x' cannot be read"},
        {"vs.1.1\nmov oPos, v0\nadd r0, c0, c1\n",
         "line 3: an instruction may read only one constant register"},
        {"vs.1.1\nmov oPos, v0\nadd r0, v0, v1\n",
         "line 3: an instruction may read only one input register"},
        {"vs.1.0\nmov a0.x, v0\nmov oPos, v0\n", "line 2: a0 needs vs.1.1"},
        {"vs.1.0\nmov oPos, c[a0.x + 2]\n", "line 2: relative addressing needs vs.1.1"},
        {"vs.1.1\nmov oPos, c[a0.x + 2]\nmov a0.x, v0\n",
         "line 2: a0.x is used before it is written"},
        {"vs.1.1\nadd a0.x, v0, v1\nmov oPos, v0\n", "line 2: a0 is written only as"},
        {"vs.1.1\nmov oPos, v0\nmov r0.yx, v0\n", "line 3: the write mask of 'r0.yx'"},
        {"vs.1.1\nmov oPos, v0\nmov r0.xx, v0\n", "line 3: the write mask of 'r0.xx'"},
        {"vs.1.1\nmov oPos, v0\nmov r0, v0.q\n", "line 3: 'v0.q' has a bad component suffix"},
        {"vs.1.1\nmov oPos, v0\nmov oFog.y, v0\n", "line 3: 'oFog.y' has one component"},
        {"vs.1.1\nmov oPos, v0\nm3x3 r0.xyz, r0, c0\n",
         "line 3: the destination of m3x3 must not be one of its sources"},
        {"vs.1.1\nmov oPos, v0\nm4x4 r1, v0, r0\n",
         "line 3: the destination of m4x4 must not be one of its sources"},
        {"vs.1.1\nm4x4 oPos, v0, c93\n", "line 2: m4x4 needs 4 registers"},
        {"vs.1.1\nmov oPos, v0\nm3x2 r0.zw, v0, c0\n", "line 3: m3x2 writes none"},
        {"vs.1.1\nmov oPos, v0\nm4x4 r0, c4, c0\n",
         "line 3: an instruction may read only one constant register"},
        {"vs.1.1\nmov oPos, v0\ndef c0, 1, 2, x, 4\n", "line 3: 'x' is not a number"},
        {"vs.1.1\nmov oPos, v0\ndef c0, 1, 2, 1e39, 4\n", "line 3: '1e39' is not a number"},
        {"vs.1.1\nmov oPos, v0\ndef r0, 1, 2, 3, 4\n", "line 3: def needs a plain constant"},
        {"vs.1.1\nmov oPos, v0\ndef c0, 1, 2, 3\n", "line 3: def takes a constant register"},
        {"vs.1.1\nmov oPos, v0\nmov r0, c[a0.y]\n", "line 3: 'c[a0.y]' is not a constant"},
        {"vs.1.1\nmov oPos, v0\nmov r0, c[4\n", "line 3: 'c[4' lacks its closing ']'"},
        {"vs.1.1\nmov oPos, v0\nvs.1.1\n", "line 3: the version may be given only once"},
        {"vs.1.1\nmov oD0, v0\n\n", "line 3: oPos is never written"},
        {"vs.1.1\nmov oPos.xyz, v0\n", "line 2: all four components of oPos"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.source);
        const Assembled a = Assemble(c.source);
        EXPECT_EQ(a.result, D3DXERR_INVALIDDATA);
        // One bad line is enough to withhold the tokens, so a caller cannot end up with part of a
        // program.
        EXPECT_TRUE(a.tokens.empty());
        EXPECT_NE(a.errors.find(c.error), std::string::npos) << a.errors;
    }
}

TEST(VsAssemble, EveryBadLineIsReported) {
    const Assembled a = Assemble("vs.1.1\n"
                                 "mov oPos, v0\n"
                                 "mov r0, q7\n"
                                 "mov r1, v0\n"
                                 "sub r2, r1\n");
    EXPECT_EQ(a.result, D3DXERR_INVALIDDATA);
    // Matches the full text, so a follow-on message caused by an earlier fault would fail here.
    EXPECT_EQ(a.errors,
              "line 3: 'q7' is not a register\n"
              "line 5: sub takes 3 operands, not 2\n");

    // A made-up non-null pointer, which must not be dereferenced or released. It is there to show
    // that a refused call still sets the output to null.
    LPD3DXBUFFER tokens = reinterpret_cast<LPD3DXBUFFER>(1);
    // A null source is a misuse of the call, so it returns D3DERR_INVALIDCALL rather than the
    // D3DXERR_INVALIDDATA given for bad program text. Nobody asks for the errors here, and that
    // null is accepted.
    EXPECT_EQ(D3DXAssembleShader(nullptr, 0, 0, nullptr, &tokens, nullptr), D3DERR_INVALIDCALL);
    EXPECT_EQ(tokens, nullptr);
}

// ---- Translation --------------------------------------------------------------

std::string Translate(const std::string& source, PlatVertexShaderInfo* info) {
    // The translator gets tokens straight from the assembler, so these tests cover the two working
    // together. The checks do not stop the test: after a failure the returned text is whatever
    // info holds.
    const Assembled a = Assemble(source);
    EXPECT_EQ(a.result, D3D_OK) << a.errors;
    std::string error;
    EXPECT_TRUE(PlatTranslateVertexShader(a.tokens.data(), a.tokens.size(), info, &error)) << error;
    return info->glsl;
}

TEST(VsTranslate, MorphProgramBecomesOneStatementPerInstruction) {
    // Blend stream 0 (v0..v2) and stream 1 (v3..v5) by c8, light from c4..c7.
    PlatVertexShaderInfo info;
    // Uses plain registers, a macro, masks and replicated swizzles, but no def and no a0, so the
    // helpers for those should stay out of the result.
    const std::string glsl = Translate("vs.1.1\n"
                                       "mul r0, v0, c8.x\n"
                                       "mad r0, v3, c8.y, r0\n"
                                       "mul r1, v1, c8.x\n"
                                       "mad r1, v4, c8.y, r1\n"
                                       "m4x4 oPos, r0, c0\n"
                                       "dp3 r2.x, r1, c4\n"
                                       "max r2.x, r2.x, c7.x\n"
                                       "mul r3, r2.x, c6\n"
                                       "add oD0, r3, c5\n"
                                       "mov oT0.xy, v2\n",
                                       &info);
    // Bit n stands for input register vn.
    EXPECT_EQ(info.inputMask, 0x1Fu);  // v0..v4: the program never reads v5
    // The program reads c0 to c8, counting the four rows that m4x4 takes from c0.
    EXPECT_EQ(info.constantsUsed, 9);
    // Fragments looked for one at a time, so their order is not checked. Outputs receive defaults
    // before the program runs: white for colours, (0,0,0,1) for texture coordinates and 1 for fog.
    // A dot product is a single number, so it is widened to a vec4 and then cut to the write mask.
    // The last lines turn Direct3D depth, 0 to w, into OpenGL's -w to w with 2z - w: z = 0 gives
    // -w and z = w gives w. Scaling the x adjustment by w keeps it a constant shift after the
    // divide.
    const char* expected[] = {
        "#version 330 core\n",
        "layout(location = 0) in vec4 v0;\n",
        "layout(location = 4) in vec4 v4;\n",
        "uniform vec4 c[96];\n",
        "uniform vec4 rv_clipAdjust;\n",
        "out vec4 vs_oT7;\n",
        "out float vs_oFog;\n",
        "    vs_oD0 = vec4(1.0);\n",
        "    vs_oT3 = vec4(0.0, 0.0, 0.0, 1.0);\n",
        "    vs_oFog = 1.0;\n",
        "    r0 = (v0 * c[8].xxxx);\n",
        "    r0 = (v3 * c[8].yyyy + r0);\n",
        "    oPos.x = vec4(dot(r0, c[0])).x;\n",
        "    oPos.w = vec4(dot(r0, c[3])).w;\n",
        "    r2.x = vec4(dot(r1.xyz, c[4].xyz)).x;\n",
        "    r2.x = max(r2.xxxx, c[7].xxxx).x;\n",
        "    vs_oD0 = (r3 + c[5]);\n",
        "    vs_oT0.xy = v2.xy;\n",
        "    gl_Position = vec4(oPos.x + rv_clipAdjust.x * oPos.w,\n",
        "2.0 * oPos.z - oPos.w, oPos.w);\n",
    };
    for (const char* line : expected) {
        EXPECT_NE(glsl.find(line), std::string::npos) << line << "\nin:\n" << glsl;
    }
    // An input that the program does not read gets no declaration, which agrees with the clear bit
    // 5 in inputMask.
    EXPECT_EQ(glsl.find("in vec4 v5;"), std::string::npos);
    // Without a write to a0 the address variable is left out altogether.
    EXPECT_EQ(glsl.find("a0x"), std::string::npos);
}

// A constant from def has to give the same value however it is reached. The direct read of c2
// becomes rv_k2, while a relative read goes through rv_c, which tests for index 2 before it looks
// in the uniform array. An index outside 0 to 95 yields zeros instead of reading past the array.
TEST(VsTranslate, DefsAndRelativeReadsStayInRange) {
    PlatVertexShaderInfo info;
    const std::string glsl = Translate("vs.1.1\n"
                                       "def c2, 1, 0.5, -2, 0.25\n"
                                       "mov a0.x, v0.w\n"
                                       "mov r0, c[a0.x + 1]\n"
                                       "add oPos, r0, c2\n"
                                       "rcp oD0.x, r0.y\n"
                                       "lit oD1, r0\n",
                                       &info);
    // The value of a0.x is not known until the shader runs, so one relative read makes the whole
    // range of 96 count as used.
    EXPECT_EQ(info.constantsUsed, 96);
    // The address is rounded to the nearest whole number by floor(x + 0.5): 2.5 becomes 3, and
    // -1.3 becomes -1. The rv_rcp and rv_lit helpers appear because the program uses rcp and lit.
    const char* expected[] = {
        "const vec4 rv_k2 = vec4(1.0, 0.5, -2.0, 0.25);\n",
        "vec4 rv_c(int i) {\n",
        "    if (i == 2) return rv_k2;\n",
        "    return (i >= 0 && i < 96) ? c[i] : vec4(0.0);\n",
        "    int a0x = 0;\n",
        "    a0x = int(floor(v0.wwww.x + 0.5));\n",
        "    r0 = rv_c(a0x + 1);\n",
        "    oPos = (r0 + rv_k2);\n",
        "    vs_oD0.x = vec4(rv_rcp(r0.y)).x;\n",
        "float rv_rcp(float v)",
        "vec4 rv_lit(vec4 s)",
    };
    for (const char* line : expected) {
        EXPECT_NE(glsl.find(line), std::string::npos) << line << "\nin:\n" << glsl;
    }
    // Helper functions are written on demand, and this program has no instruction that needs this
    // one.
    EXPECT_EQ(glsl.find("rv_logp"), std::string::npos);
}

// The translator checks its input for itself and does not rely on the assembler having made it.
// Each case takes a good stream and breaks one thing.
TEST(VsTranslate, RefusesMalformedStreams) {
    const Assembled a = Assemble("vs.1.1\nmov oPos, v0\n");
    ASSERT_EQ(a.result, D3D_OK);
    // Five tokens: the version, the mov instruction, its destination, its source and the end
    // token. The cases below pick from them by index.
    const std::vector<DWORD> good = a.tokens;
    // The wrong operand count case really does supply three operands, so its length is consistent
    // and just the count is wrong for mov. The cut stream stops right after an instruction that
    // promises two operands. 0x7F800000 is the bit pattern of positive infinity, which a def may
    // not hold.
    struct Case {
        const char* name;
        std::vector<DWORD> tokens;
    } cases[] = {
        {"empty", {}},
        {"no version", {good.begin() + 1, good.end()}},
        {"no end token", {good.begin(), good.end() - 1}},
        {"cut inside an instruction", {good.begin(), good.begin() + 2}},
        {"unknown opcode", {good[0], Ins(99, 2, 1), good[2], good[3], PLAT_VS_END_TOKEN}},
        {"wrong operand count", {good[0], Ins(PLAT_VSOP_MOV, 3, 1), good[2], good[3], good[3],
                                 PLAT_VS_END_TOKEN}},
        {"register out of range", {good[0], good[1], good[2], Src(V, 16), PLAT_VS_END_TOKEN}},
        {"written input", {good[0], good[1], Dest(V, 0), good[3], PLAT_VS_END_TOKEN}},
        {"empty write mask", {good[0], good[1], Dest(R, 0, 0), good[3], PLAT_VS_END_TOKEN}},
        {"relative input", {good[0], good[1], good[2], Src(V, 0, kIdentity,
                                                            PLAT_VS_SOURCE_RELATIVE),
                            PLAT_VS_END_TOKEN}},
        {"infinite def", {good[0], Ins(PLAT_VSOP_DEF, 5, 1), Dest(C, 0), FloatBits(1.0f),
                          0x7F800000u, FloatBits(0.0f), FloatBits(0.0f), PLAT_VS_END_TOKEN}},
    };
    for (const Case& c : cases) {
        PlatVertexShaderInfo info;
        // A marker that shows whether a refused translation touched the caller's result; the old
        // text has to survive.
        info.glsl = "untouched";
        std::string error;
        EXPECT_FALSE(PlatTranslateVertexShader(c.tokens.data(), c.tokens.size(), &info, &error))
            << c.name;
        // A refusal must come with a reason, not just a false return.
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_EQ(info.glsl, "untouched") << c.name;
    }
}

}  // namespace
