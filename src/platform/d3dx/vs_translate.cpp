// Assembled vs.1.x tokens to one GLSL 330 vertex shader, one statement per
// instruction (vs.1 has no flow control). The stream is checked word by word
// before anything is read, since the device may be handed any DWORDs.
#include "platform/d3dx/vs_translate.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/d3dx/vs_tokens.h"

namespace {

// Checks a stream of shader tokens and writes an equivalent GLSL vertex shader as text. Run makes
// two passes: the first validates the words, gathers the def constants and lists the instructions;
// the second turns each into a line of GLSL through Statement, which names operands through
// Register. Register and Statement also note which inputs, temporaries, constants and helper
// functions were used. The header and declarations depend on those notes, so Run assembles them
// after the body has been generated and then joins the parts. Bad input ends the first pass with a
// message giving the word index.
struct OpcodeInfo {
    DWORD opcode;
    int sources;
};

// Source counts used to check the operand words. DEF is absent because Run handles it before
// looking here.
const OpcodeInfo kOpcodes[] = {
    {PLAT_VSOP_MOV, 1}, {PLAT_VSOP_ADD, 2}, {PLAT_VSOP_SUB, 2},  {PLAT_VSOP_MUL, 2},
    {PLAT_VSOP_MAD, 3}, {PLAT_VSOP_DP3, 2}, {PLAT_VSOP_DP4, 2},  {PLAT_VSOP_RCP, 1},
    {PLAT_VSOP_RSQ, 1}, {PLAT_VSOP_MIN, 2}, {PLAT_VSOP_MAX, 2},  {PLAT_VSOP_SLT, 2},
    {PLAT_VSOP_SGE, 2}, {PLAT_VSOP_EXP, 1}, {PLAT_VSOP_EXPP, 1}, {PLAT_VSOP_LOG, 1},
    {PLAT_VSOP_LOGP, 1}, {PLAT_VSOP_LIT, 1}, {PLAT_VSOP_DST, 2}, {PLAT_VSOP_FRC, 1},
};

// Helpers are emitted only when an instruction needs them.
enum Helper {
    HELPER_RCP = 1 << 0,
    HELPER_RSQ = 1 << 1,
    HELPER_LOG = 1 << 2,
    HELPER_EXPP = 1 << 3,
    HELPER_LOGP = 1 << 4,
    HELPER_LIT = 1 << 5,
    // Set by Register rather than Statement. It brings in the rv_c function and also forces the
    // declaration of a0x.
    HELPER_RELATIVE = 1 << 6,
};

// Indexed by the two-bit component codes of a swizzle and by mask bit positions.
const char* const kComponents = "xyzw";

DWORD FileOf(DWORD token) {
    return (token >> 8) & 0xF;
}
DWORD NumberOf(DWORD token) {
    return token & 0xFF;
}

// Nine significant digits are enough to give back the same float. A whole number prints without a
// point, so 1 becomes "1.0" to remain a float literal in GLSL. The caller has already refused
// infinities and NaN.
std::string FloatLiteral(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.9g", static_cast<double>(value));
    std::string out = text;
    if (out.find_first_of(".e") == std::string::npos) {
        out += ".0";
    }
    return out;
}

// Collects its notes in members that start empty and are not cleared, so each object translates
// one stream.
class Translator {
public:
    bool Run(const DWORD* tokens, size_t count, PlatVertexShaderInfo* info, std::string* error);

private:
    bool Fail(const char* what);
    bool CheckDest(DWORD token);
    bool CheckSource(DWORD token);
    std::string Register(DWORD token);
    std::string Source(DWORD token);
    std::string Component(DWORD token, int component);
    std::string Statement(DWORD opcode, DWORD dest, const DWORD* sources);

    // May be null, in which case failures are reported by the return value alone.
    std::string* error_ = nullptr;
    // Index of the word under examination. It stays on the instruction token while the operands
    // are checked, so a message names the start of the bad instruction.
    size_t at_ = 0;
    DWORD minor_ = 0;
    // Bit n stands for vn; it drives the input declarations and is handed out as inputMask.
    DWORD inputsRead_ = 0;
    DWORD tempsUsed_ = 0;
    // Highest constant number read plus one, or the full 96 once an instruction reads relative to
    // a0.x.
    int constantsUsed_ = 0;
    unsigned helpers_ = 0;
    bool addressUsed_ = false;
    bool pointSizeUsed_ = false;
    std::map<DWORD, std::string> defs_;  // register -> vec4 literal
    // Statements of main, built before the text that precedes them.
    std::string body_;
};

bool Translator::Fail(const char* what) {
    if (error_ != nullptr) {
        *error_ = std::string(what) + " at token " + std::to_string(at_);
    }
    return false;
}

// Accepts just what the stream format allows for a destination: high half clear, mask not empty,
// number within its file. Constants and inputs fall to the default and are refused.
bool Translator::CheckDest(DWORD token) {
    const DWORD file = FileOf(token);
    const DWORD number = NumberOf(token);
    const DWORD mask = (token >> 12) & 0xF;
    if ((token & 0xFFFF0000u) != 0 || mask == 0) {
        return false;
    }
    switch (file) {
    case PLAT_VSREG_TEMP: return number < PLAT_VS_TEMP_COUNT;
    case PLAT_VSREG_COLOR: return number < PLAT_VS_COLOR_COUNT;
    case PLAT_VSREG_TEXCOORD: return number < PLAT_VS_TEXCOORD_COUNT;
    case PLAT_VSREG_POSITION: return number == 0;
    case PLAT_VSREG_ADDRESS:
    case PLAT_VSREG_FOG:
    case PLAT_VSREG_POINTSIZE: return number == 0 && mask == 0x1;
    default: return false;
    }
}

// The mask 0xFC00F000 covers the bits a source leaves unused, 12 to 15 and 26 to 31, which must be
// zero. Relative addressing is valid for constants in vs.1.1 only.
bool Translator::CheckSource(DWORD token) {
    const DWORD file = FileOf(token);
    const DWORD number = NumberOf(token);
    const bool relative = (token & PLAT_VS_SOURCE_RELATIVE) != 0;
    if ((token & 0xFC00F000u) != 0 || (relative && (file != PLAT_VSREG_CONST || minor_ == 0))) {
        return false;
    }
    switch (file) {
    case PLAT_VSREG_TEMP: return number < PLAT_VS_TEMP_COUNT;
    case PLAT_VSREG_INPUT: return number < PLAT_VS_INPUT_COUNT;
    case PLAT_VSREG_CONST: return number < PLAT_VS_CONST_COUNT;
    default: return false;
    }
}

// The GLSL name of a register, as read or written.
std::string Translator::Register(DWORD token) {
    // Naming a register also records its use, so every operand has to pass through here before Run
    // writes the declarations. The numbers were range-checked earlier, which keeps the shifts
    // below within 32 bits.
    const DWORD number = NumberOf(token);
    switch (FileOf(token)) {
    case PLAT_VSREG_TEMP:
        tempsUsed_ |= 1u << number;
        return "r" + std::to_string(number);
    case PLAT_VSREG_INPUT:
        inputsRead_ |= 1u << number;
        return "v" + std::to_string(number);
    case PLAT_VSREG_CONST:
        // The index is known only when the shader runs, so any constant may be read and all 96
        // count as used.
        if ((token & PLAT_VS_SOURCE_RELATIVE) != 0) {
            helpers_ |= HELPER_RELATIVE;
            constantsUsed_ = static_cast<int>(PLAT_VS_CONST_COUNT);
            return "rv_c(a0x + " + std::to_string(number) + ")";
        }
        constantsUsed_ = std::max(constantsUsed_, static_cast<int>(number) + 1);
        // A constant set by def is read from its own GLSL const instead of the uniform array. This
        // needs defs_ to be complete, hence the separate first pass.
        return defs_.count(number) != 0 ? "rv_k" + std::to_string(number)
                                        : "c[" + std::to_string(number) + "]";
    case PLAT_VSREG_POSITION: return "oPos";
    case PLAT_VSREG_COLOR: return "vs_oD" + std::to_string(number);
    case PLAT_VSREG_TEXCOORD: return "vs_oT" + std::to_string(number);
    case PLAT_VSREG_FOG: return "vs_oFog";
    case PLAT_VSREG_POINTSIZE:
        pointSizeUsed_ = true;
        return "oPts";
    // Only a0 gets here, since the checks let no other file through.
    default:
        addressUsed_ = true;
        return "a0x";
    }
}

std::string Translator::Source(DWORD token) {
    std::string text = Register(token);
    const DWORD swizzle = (token >> 16) & 0xFF;
    // Swizzle 0x00 appends .xxxx; the identity is left out to keep the text short.
    if (swizzle != PLAT_VS_SWIZZLE_IDENTITY) {
        text += '.';
        for (int i = 0; i < 4; ++i) {
            text += kComponents[(swizzle >> (2 * i)) & 3];
        }
    }
    // The parentheses keep a negated operand in one piece when Statement appends .xyz or puts an
    // operator beside it.
    return (token & PLAT_VS_SOURCE_NEGATE) != 0 ? "(-" + text + ")" : text;
}

// One component of a source after its swizzle, as a float.
std::string Translator::Component(DWORD token, int component) {
    // For c2.y the swizzle is 0x55, and asking for component 3 gives (0x55 >> 6) & 3 = 1, so the
    // text is c[2].y.
    const DWORD swizzle = (token >> 16) & 0xFF;
    std::string text = Register(token) + '.' + kComponents[(swizzle >> (2 * component)) & 3];
    return (token & PLAT_VS_SOURCE_NEGATE) != 0 ? "(-" + text + ")" : text;
}

// Each case yields a vec4 expression, with scalar results spread over all components. That lets
// the code at the end append .x or any write mask without knowing the opcode.
std::string Translator::Statement(DWORD opcode, DWORD dest, const DWORD* s) {
    // The scalar instructions read the w of their swizzled source, which a
    // replicate swizzle (.x, .y ...) makes the component it names.
    std::string e;
    switch (opcode) {
    case PLAT_VSOP_MOV: e = Source(s[0]); break;
    case PLAT_VSOP_ADD: e = "(" + Source(s[0]) + " + " + Source(s[1]) + ")"; break;
    case PLAT_VSOP_SUB: e = "(" + Source(s[0]) + " - " + Source(s[1]) + ")"; break;
    case PLAT_VSOP_MUL: e = "(" + Source(s[0]) + " * " + Source(s[1]) + ")"; break;
    case PLAT_VSOP_MAD:
        e = "(" + Source(s[0]) + " * " + Source(s[1]) + " + " + Source(s[2]) + ")";
        break;
    case PLAT_VSOP_DP3:
        e = "vec4(dot(" + Source(s[0]) + ".xyz, " + Source(s[1]) + ".xyz))";
        break;
    case PLAT_VSOP_DP4: e = "vec4(dot(" + Source(s[0]) + ", " + Source(s[1]) + "))"; break;
    case PLAT_VSOP_RCP:
        helpers_ |= HELPER_RCP;
        e = "vec4(rv_rcp(" + Component(s[0], 3) + "))";
        break;
    case PLAT_VSOP_RSQ:
        helpers_ |= HELPER_RSQ;
        e = "vec4(rv_rsq(" + Component(s[0], 3) + "))";
        break;
    case PLAT_VSOP_MIN: e = "min(" + Source(s[0]) + ", " + Source(s[1]) + ")"; break;
    case PLAT_VSOP_MAX: e = "max(" + Source(s[0]) + ", " + Source(s[1]) + ")"; break;
    // The comparison gives a bvec4, which the vec4 constructor turns into 1.0 for true and 0.0 for
    // false, component by component.
    case PLAT_VSOP_SLT: e = "vec4(lessThan(" + Source(s[0]) + ", " + Source(s[1]) + "))"; break;
    case PLAT_VSOP_SGE:
        e = "vec4(greaterThanEqual(" + Source(s[0]) + ", " + Source(s[1]) + "))";
        break;
    case PLAT_VSOP_EXP: e = "vec4(exp2(" + Component(s[0], 3) + "))"; break;
    case PLAT_VSOP_EXPP:
        helpers_ |= HELPER_EXPP;
        e = "rv_expp(" + Component(s[0], 3) + ")";
        break;
    case PLAT_VSOP_LOG:
        helpers_ |= HELPER_LOG;
        e = "vec4(rv_log(" + Component(s[0], 3) + "))";
        break;
    case PLAT_VSOP_LOGP:
        helpers_ |= HELPER_LOGP;
        e = "rv_logp(" + Component(s[0], 3) + ")";
        break;
    case PLAT_VSOP_LIT:
        helpers_ |= HELPER_LIT;
        e = "rv_lit(" + Source(s[0]) + ")";
        break;
    case PLAT_VSOP_DST:
        e = "vec4(1.0, " + Component(s[0], 1) + " * " + Component(s[1], 1) + ", " +
            Component(s[0], 2) + ", " + Component(s[1], 3) + ")";
        break;
    default: e = "fract(" + Source(s[0]) + ")"; break;
    }

    // Called after the sources but needed even if the name goes unused: it records a temporary
    // that is only written, which must still be declared.
    const std::string target = Register(dest);
    const DWORD file = FileOf(dest);
    // A value of 1.5 loads 2 and -0.5 loads 0, as halves go up.
    if (file == PLAT_VSREG_ADDRESS) {
        // Round to nearest, as the address register is loaded.
        return "    a0x = int(floor(" + e + ".x + 0.5));\n";
    }
    // These targets are floats in the GLSL, so they take one component and no mask.
    if (file == PLAT_VSREG_FOG || file == PLAT_VSREG_POINTSIZE) {
        return "    " + target + " = " + e + ".x;\n";
    }
    const DWORD mask = (dest >> 12) & 0xF;
    if (mask == 0xF) {
        return "    " + target + " = " + e + ";\n";
    }
    std::string components;
    // The same letters go on both sides, so mask 0x5 gives "r0.xz = e.xz" with e the expression,
    // and y and w keep their old values.
    for (int i = 0; i < 4; ++i) {
        if ((mask & (1u << i)) != 0) {
            components += kComponents[i];
        }
    }
    return "    " + target + "." + components + " = " + e + "." + components + ";\n";
}

bool Translator::Run(const DWORD* tokens, size_t count, PlatVertexShaderInfo* info,
                     std::string* error) {
    error_ = error;
    if (tokens == nullptr || count == 0) {
        return Fail("no tokens");
    }
    if (tokens[0] != PLAT_VS_VERSION_TOKEN(1, 0) && tokens[0] != PLAT_VS_VERSION_TOKEN(1, 1)) {
        return Fail("not a vs.1.0 or vs.1.1 token stream");
    }
    minor_ = tokens[0] & 0xFF;

    // Constants first: a def applies to the whole program, wherever it stands.
    struct Instruction {
        DWORD opcode;
        // Points into the caller's array; it is used up before Run returns.
        const DWORD* words;
    };
    std::vector<Instruction> program;
    bool ended = false;
    for (at_ = 1; at_ < count;) {
        const DWORD token = tokens[at_];
        if (token == PLAT_VS_END_TOKEN) {
            ended = true;
            break;
        }
        const DWORD opcode = token & 0xFF;
        const DWORD words = (token >> 8) & 0xFF;
        // The operands need words entries after at_. With count 10 and at_ 7, two words fit at 8
        // and 9, but three give 3 >= 3 and fail. As at_ is below count, the subtraction cannot
        // wrap.
        if (words >= count - at_) {
            return Fail("instruction runs past the end of the stream");
        }
        const DWORD* operands = tokens + at_ + 1;
        if (opcode == PLAT_VSOP_DEF) {
            // Testing the word count first keeps operands[0] from being read when there is none.
            // Comparing with a rebuilt token then demands the constant file, a full mask and no
            // other bits in one step.
            if (words != 5 ||
                operands[0] != PLAT_VS_DEST(PLAT_VSREG_CONST, NumberOf(operands[0]), 0xF) ||
                NumberOf(operands[0]) >= PLAT_VS_CONST_COUNT) {
                return Fail("bad def");
            }
            std::string literal = "vec4(";
            for (int i = 0; i < 4; ++i) {
                float value;
                std::memcpy(&value, &operands[1 + i], sizeof(value));
                // The first test catches NaN; the second catches infinity, as infinity minus
                // itself is NaN and so differs from zero. Neither can be written as a GLSL
                // literal.
                if (value != value || value - value != 0.0f) {
                    return Fail("def value is not finite");
                }
                literal += FloatLiteral(value) + (i < 3 ? ", " : ")");
            }
            // A later def of the same register replaces the earlier one for the whole program.
            defs_[NumberOf(operands[0])] = literal;
        } else {
            const OpcodeInfo* op = nullptr;
            for (const OpcodeInfo& candidate : kOpcodes) {
                if (candidate.opcode == opcode) {
                    op = &candidate;
                }
            }
            if (op == nullptr) {
                return Fail("unknown opcode");
            }
            // Each opcode has at least one source, so a matching count proves that operands[0]
            // exists before CheckDest reads it.
            if (words != static_cast<DWORD>(op->sources) + 1 || !CheckDest(operands[0])) {
                return Fail("bad destination or operand count");
            }
            // CheckDest sees neither opcode nor version, so this rule is applied here.
            if (FileOf(operands[0]) == PLAT_VSREG_ADDRESS &&
                (opcode != PLAT_VSOP_MOV || minor_ == 0)) {
                return Fail("a0 written by something other than mov");
            }
            for (int i = 0; i < op->sources; ++i) {
                if (!CheckSource(operands[1 + i])) {
                    return Fail("bad source");
                }
            }
            program.push_back({opcode, operands});
        }
        at_ += 1 + words;
    }
    // The loop can also stop by reaching count exactly. Words after an end token are not looked
    // at.
    if (!ended) {
        return Fail("no end token");
    }

    // Runs with all defs known and all words checked; the helpers it calls do no checking of their
    // own.
    for (const Instruction& ins : program) {
        body_ += Statement(ins.opcode, ins.words[0], ins.words + 1);
    }

    std::string glsl = "#version 330 core\n";
    // Inputs that no instruction reads are left out. The attribute location equals the register
    // number.
    for (DWORD v = 0; v < PLAT_VS_INPUT_COUNT; ++v) {
        if ((inputsRead_ & (1u << v)) != 0) {
            glsl += "layout(location = " + std::to_string(v) + ") in vec4 v" + std::to_string(v) +
                    ";\n";
        }
    }
    glsl += "uniform vec4 c[96];\nuniform vec4 rv_clipAdjust;\n";
    // All colour, texture coordinate and fog outputs are declared whether written or not, so each
    // translated shader has the same set of outputs.
    glsl += "out vec4 vs_oD0;\nout vec4 vs_oD1;\n";
    for (int t = 0; t < 8; ++t) {
        glsl += "out vec4 vs_oT" + std::to_string(t) + ";\n";
    }
    glsl += "out float vs_oFog;\n";
    for (const auto& [number, literal] : defs_) {
        glsl += "const vec4 rv_k" + std::to_string(number) + " = " + literal + ";\n";
    }
    if ((helpers_ & HELPER_RELATIVE) != 0) {
        // Out-of-range relative reads give zero, never another register.
        glsl += "vec4 rv_c(int i) {\n";
        // Constants set by def are tested first because the uniform array does not supply their
        // values. With a def of c5, c[a0.x + 2] and a0.x at 3 returns rv_k5.
        for (const auto& [number, literal] : defs_) {
            glsl += "    if (i == " + std::to_string(number) + ") return rv_k" +
                    std::to_string(number) + ";\n";
        }
        glsl += "    return (i >= 0 && i < 96) ? c[i] : vec4(0.0);\n}\n";
    }
    // Zero of either sign gives positive infinity through its bit pattern, and exactly 1 gives
    // exactly 1; neither relies on how the driver divides.
    if ((helpers_ & HELPER_RCP) != 0) {
        glsl += "float rv_rcp(float v) {\n"
                "    return v == 0.0 ? uintBitsToFloat(0x7F800000u) : (v == 1.0 ? 1.0 : 1.0 / v);\n"
                "}\n";
    }
    if ((helpers_ & HELPER_RSQ) != 0) {
        glsl +=
            "float rv_rsq(float v) {\n"
            "    float a = abs(v);\n"
            "    return a == 0.0 ? uintBitsToFloat(0x7F800000u) : (a == 1.0 ? 1.0 : "
            "inversesqrt(a));\n"
            "}\n";
    }
    // Zero gives the largest negative finite float, since log2 of zero is undefined in GLSL. The
    // sign of the input is dropped.
    if ((helpers_ & HELPER_LOG) != 0) {
        glsl += "float rv_log(float v) {\n"
                "    float a = abs(v);\n"
                "    return a == 0.0 ? -3.40282347e38 : log2(a);\n"
                "}\n";
    }
    // For v = 2.5 the result is 4, 0.5, about 5.657 and 1.
    if ((helpers_ & HELPER_EXPP) != 0) {
        glsl += "vec4 rv_expp(float v) {\n"
                "    float f = floor(v);\n"
                "    return vec4(exp2(f), v - f, exp2(v), 1.0);\n"
                "}\n";
    }
    // Takes exponent and mantissa straight from the float's bits. For v = 10, which is 1.25 * 8, x
    // is 130 - 127 = 3, y is 1.25 and z about 3.32.
    if ((helpers_ & HELPER_LOGP) != 0) {
        glsl +=
            "vec4 rv_logp(float v) {\n"
            "    float a = abs(v);\n"
            "    if (a == 0.0) return vec4(-3.40282347e38, 1.0, -3.40282347e38, 1.0);\n"
            "    int b = floatBitsToInt(a);\n"
            "    return vec4(float((b >> 23) - 127), intBitsToFloat((b & 0x007FFFFF) | "
            "0x3F800000),\n"
            "                log2(a), 1.0);\n"
            "}\n";
    }
    // pow runs only for a positive base, as GLSL leaves it undefined for a negative one. With x
    // 0.5, y 0.25 and w 2 the result is 1, 0.5, 0.0625, 1.
    if ((helpers_ & HELPER_LIT) != 0) {
        glsl += "vec4 rv_lit(vec4 s) {\n"
                "    vec4 d = vec4(1.0, 0.0, 0.0, 1.0);\n"
                "    if (s.x > 0.0) {\n"
                "        d.y = s.x;\n"
                "        if (s.y > 0.0) d.z = pow(s.y, clamp(s.w, -127.9961, 127.9961));\n"
                "    }\n"
                "    return d;\n"
                "}\n";
    }
    // Outputs get their defaults before the body runs, so a component the program does not write
    // still has a defined value.
    glsl += "void main() {\n"
            "    vec4 oPos = vec4(0.0, 0.0, 0.0, 1.0);\n"
            "    vs_oD0 = vec4(1.0);\n"
            "    vs_oD1 = vec4(1.0);\n";
    for (int t = 0; t < 8; ++t) {
        glsl += "    vs_oT" + std::to_string(t) + " = vec4(0.0, 0.0, 0.0, 1.0);\n";
    }
    glsl += "    vs_oFog = 1.0;\n";
    // Zeroed at the start, so a temporary read before it is written gives 0.
    for (DWORD r = 0; r < PLAT_VS_TEMP_COUNT; ++r) {
        if ((tempsUsed_ & (1u << r)) != 0) {
            glsl += "    vec4 r" + std::to_string(r) + " = vec4(0.0);\n";
        }
    }
    // A relative read names a0x without setting addressUsed_, so both conditions are needed to
    // have the variable declared.
    if (addressUsed_ || (helpers_ & HELPER_RELATIVE) != 0) {
        glsl += "    int a0x = 0;\n";
    }
    if (pointSizeUsed_) {
        glsl += "    float oPts = 1.0;\n";
    }
    // The lines after the body convert the position. Depth 2z - w takes 0..w to -w..w: z = 0 gives
    // -w and z = w gives w. The x and z parts of rv_clipAdjust are multiplied by w, so after the
    // perspective divide they are constant shifts.
    glsl += body_;
    // Colours leave a vertex shader clamped to 0..1, as Direct3D clamps them.
    glsl += "    vs_oD0 = clamp(vs_oD0, 0.0, 1.0);\n"
            "    vs_oD1 = clamp(vs_oD1, 0.0, 1.0);\n"
            "    gl_Position = vec4(oPos.x + rv_clipAdjust.x * oPos.w,\n"
            "                       oPos.y * rv_clipAdjust.y + rv_clipAdjust.z * oPos.w,\n"
            "                       2.0 * oPos.z - oPos.w, oPos.w);\n";
    if (pointSizeUsed_) {
        glsl += "    gl_PointSize = oPts;\n";
    }
    glsl += "}\n";

    // Filled in only at the very end, after every check has passed.
    info->glsl = std::move(glsl);
    info->inputMask = inputsRead_;
    info->constantsUsed = constantsUsed_;
    return true;
}

}  // namespace

// Works on a local result and moves it to *out on success, so a failed call leaves the caller's
// data as it was. The error string is optional.
bool PlatTranslateVertexShader(const DWORD* tokens, size_t tokenCount, PlatVertexShaderInfo* out,
                               std::string* error) {
    if (out == nullptr) {
        if (error != nullptr) {
            *error = "no output";
        }
        return false;
    }
    Translator translator;
    PlatVertexShaderInfo info;
    if (!translator.Run(tokens, tokenCount, &info, error)) {
        return false;
    }
    *out = std::move(info);
    return true;
}
