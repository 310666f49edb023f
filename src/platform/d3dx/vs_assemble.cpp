// The vs.1.0 / vs.1.1 assembler: source text to the tokens of vs_tokens.h.
// Each line is read on its own; every error is collected with its line, so
// one pass reports all of them.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/d3dx/d3dx8core.h"
#include "platform/d3dx/d3dx_buffer.h"
#include "platform/d3dx/vs_tokens.h"

namespace {

// Turns the text of a vertex shader into a DWORD token stream in one pass over its lines. Run cuts
// the text into lines, strips comments, takes the first remaining line as the version and hands
// the others to ParseLine, which looks up the mnemonic, parses each operand into a Register,
// checks the combination and lets Emit append the words. The version must come first because the
// parsers consult it for a0 and relative addressing. Errors gather as text in one string, and its
// being empty at the end is what makes the run a success; D3DXAssembleShader then copies either
// the tokens or the messages into a buffer.
struct InstructionInfo {
    const char* name;
    DWORD opcode;      // for a macro: the dot product it expands to
    // Source operands only; ParseLine expects one operand more, the destination, so mad with 3
    // sources takes 4.
    int sources;
    int macroRows;     // 0 for a plain instruction; else components written
};

// Names are stored in lower case because ParseLine lowers the mnemonic before comparing. In a
// macro name the first digit selects dp4 or dp3 and the second is the number of rows, so m4x3
// becomes three dp4.
const InstructionInfo kInstructions[] = {
    {"mov", PLAT_VSOP_MOV, 1, 0},   {"add", PLAT_VSOP_ADD, 2, 0},   {"sub", PLAT_VSOP_SUB, 2, 0},
    {"mul", PLAT_VSOP_MUL, 2, 0},   {"mad", PLAT_VSOP_MAD, 3, 0},   {"dp3", PLAT_VSOP_DP3, 2, 0},
    {"dp4", PLAT_VSOP_DP4, 2, 0},   {"rcp", PLAT_VSOP_RCP, 1, 0},   {"rsq", PLAT_VSOP_RSQ, 1, 0},
    {"min", PLAT_VSOP_MIN, 2, 0},   {"max", PLAT_VSOP_MAX, 2, 0},   {"slt", PLAT_VSOP_SLT, 2, 0},
    {"sge", PLAT_VSOP_SGE, 2, 0},   {"exp", PLAT_VSOP_EXP, 1, 0},   {"expp", PLAT_VSOP_EXPP, 1, 0},
    {"log", PLAT_VSOP_LOG, 1, 0},   {"logp", PLAT_VSOP_LOGP, 1, 0}, {"lit", PLAT_VSOP_LIT, 1, 0},
    {"dst", PLAT_VSOP_DST, 2, 0},   {"frc", PLAT_VSOP_FRC, 1, 0},   {"m4x4", PLAT_VSOP_DP4, 2, 4},
    {"m4x3", PLAT_VSOP_DP4, 2, 3},  {"m3x4", PLAT_VSOP_DP3, 2, 4},  {"m3x3", PLAT_VSOP_DP3, 2, 3},
    {"m3x2", PLAT_VSOP_DP3, 2, 2},
};

// One parsed operand. The defaults stand for an operand without suffix or sign, and ParseRegister
// changes only what the text spells out, so each operand needs a fresh object.
struct Register {
    DWORD file = 0;
    DWORD number = 0;
    DWORD mask = 0xF;  // destination
    DWORD swizzle = PLAT_VS_SWIZZLE_IDENTITY;
    bool negate = false;
    bool relative = false;
};

// Handles ASCII letters alone, so the result does not depend on the C locale.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string ToLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        c = Lower(c);
    }
    return out;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// Returns a view into the same characters, so the text behind it must outlive the result.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Accepts one to three decimal digits and nothing else. The length limit keeps the value at 999 or
// less, so it cannot overflow; whether the register exists is checked later against CountOf. On
// failure *out keeps its old value.
bool ParseNumber(std::string_view s, DWORD* out) {
    if (s.empty() || s.size() > 3) {
        return false;
    }
    DWORD value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + static_cast<DWORD>(c - '0');
    }
    *out = value;
    return true;
}

// Returns -1 for any other letter, which ParseRegister reports as a bad suffix.
int ComponentIndex(char c) {
    switch (Lower(c)) {
    case 'x': return 0;
    case 'y': return 1;
    case 'z': return 2;
    case 'w': return 3;
    default: return -1;
    }
}

// The default of 1 serves the files with a single register, a0, oPos, oFog and oPts, whose number
// stays 0 and so passes the same range check as the others.
DWORD CountOf(DWORD file) {
    switch (file) {
    case PLAT_VSREG_TEMP: return PLAT_VS_TEMP_COUNT;
    case PLAT_VSREG_INPUT: return PLAT_VS_INPUT_COUNT;
    case PLAT_VSREG_CONST: return PLAT_VS_CONST_COUNT;
    case PLAT_VSREG_COLOR: return PLAT_VS_COLOR_COUNT;
    case PLAT_VSREG_TEXCOORD: return PLAT_VS_TEXCOORD_COUNT;
    default: return 1;
    }
}

// Holds the state of one program. Nothing but line_ is reset by Run, so a second program needs a
// new object.
class Assembler {
public:
    bool Run(std::string_view text);
    // Complete only when Run returned true; after an error it may lack instructions or hold part
    // of a macro.
    std::vector<DWORD> tokens;
    std::string errors;

private:
    void Error(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool ParseVersion(std::string_view line);
    void ParseLine(std::string_view line);
    void ParseDef(const std::vector<std::string_view>& operands);
    bool ParseRegister(std::string_view text, bool source, Register* out);
    bool ParseDestination(std::string_view text, const InstructionInfo& info, Register* out);
    bool ParseSource(std::string_view text, Register* out);
    bool CheckReadPorts(const Register* sources, int count);
    void Emit(DWORD opcode, const Register& dest, const Register* sources, int count);

    // Number of the line being read, from 1. Blank and comment lines count too, so messages match
    // the source text.
    int line_ = 0;
    DWORD minor_ = 0;
    // Set once a mov to a0.x has been emitted; until then ParseSource refuses c[a0.x + n].
    bool addressWritten_ = false;
    // Components of oPos written so far, one bit each, gathered by ParseDestination over the whole
    // program and judged at the end of Run.
    DWORD positionMask_ = 0;
};

// Formats into a fixed buffer, so a message built from a very long operand is cut at 255
// characters. Appending here is also what makes Run fail.
void Assembler::Error(const char* format, ...) {
    char message[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof(message), format, args);
    va_end(args);
    errors += "line " + std::to_string(line_) + ": " + message + "\n";
}

bool Assembler::Run(std::string_view text) {
    // Stops at the first NUL, so a length that includes the string's terminator does no harm.
    const size_t nul = text.find('\0');
    if (nul != std::string_view::npos) {
        text = text.substr(0, nul);
    }
    bool haveVersion = false;
    size_t pos = 0;
    line_ = 0;
    while (pos < text.size()) {
        // A line ends at LF, CR LF or a lone CR.
        size_t end = pos;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') {
            ++end;
        }
        // Counted before the empty-line test below, so that skipped lines keep the numbering
        // right.
        ++line_;
        std::string_view line = text.substr(pos, end - pos);
        // Steps over the CR of a CR LF pair so the two count as one line end. Without this each
        // such line would be followed by an empty one and the line numbers would double.
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
            text[end + 1] == '\n') {
            ++end;
        }
        pos = end + 1;
        const size_t semicolon = line.find(';');
        const size_t slashes = line.find("//");
        // npos is the largest size_t, so the minimum picks whichever comment mark comes first, or
        // keeps the whole line when there is neither.
        line = line.substr(0, std::min(semicolon, slashes));
        line = Trim(line);
        if (line.empty()) {
            continue;
        }
        // A bad version ends the run at once, since minor_ decides which later operands are legal.
        // Errors in later lines only accumulate.
        if (!haveVersion) {
            if (!ParseVersion(line)) {
                Error("the program must start with vs.1.0 or vs.1.1");
                return false;
            }
            haveVersion = true;
            continue;
        }
        ParseLine(line);
    }
    line_ = std::max(line_, 1);  // errors about the whole program name its last line
    if (!haveVersion) {
        Error("the program must start with vs.1.0 or vs.1.1");
        return false;
    }
    // oPos may be filled in pieces: a write to .xyz gives 0x7 and a later one to .w adds 0x8,
    // making the required 0xF.
    if (positionMask_ == 0) {
        Error("oPos is never written");
    } else if (positionMask_ != 0xF) {
        Error("all four components of oPos must be written");
    }
    tokens.push_back(PLAT_VS_END_TOKEN);
    return errors.empty();
}

// The whole trimmed line must match, in either case of letters. The version token becomes the
// first word of the stream.
bool Assembler::ParseVersion(std::string_view line) {
    const std::string lower = ToLower(line);
    if (lower == "vs.1.0" || lower == "vs.1.1") {
        minor_ = lower == "vs.1.1" ? 1 : 0;
        tokens.push_back(PLAT_VS_VERSION_TOKEN(1, minor_));
        return true;
    }
    return false;
}

// Splits one line into mnemonic and operands, then checks everything about it before a word is
// emitted, except for macros, whose read ports are checked row by row.
void Assembler::ParseLine(std::string_view line) {
    size_t nameEnd = 0;
    while (nameEnd < line.size() && !IsSpace(line[nameEnd])) {
        ++nameEnd;
    }
    const std::string name = ToLower(line.substr(0, nameEnd));
    std::vector<std::string_view> operands;
    std::string_view rest = Trim(line.substr(nameEnd));
    // Cuts at commas. An empty piece between two commas stays in the list, so the operand count is
    // right and the parser of that operand reports it.
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        operands.push_back(Trim(rest.substr(0, comma)));
        if (comma == std::string_view::npos) {
            break;
        }
        rest = rest.substr(comma + 1);
        // The loop would end here without recording the empty operand after the last comma, so
        // "mov r0," would look like a line with one operand instead of two.
        if (Trim(rest).empty()) {
            operands.push_back(std::string_view());  // a trailing comma
            break;
        }
    }
    if (name == "def") {
        ParseDef(operands);
        return;
    }
    // Reached only after the first line was accepted, so any further version line is a repeat.
    if (name.rfind("vs.", 0) == 0) {
        Error("the version may be given only once, on the first line");
        return;
    }
    const InstructionInfo* info = nullptr;
    for (const InstructionInfo& candidate : kInstructions) {
        if (name == candidate.name) {
            info = &candidate;
        }
    }
    if (info == nullptr) {
        Error("unknown instruction '%s'", name.c_str());
        return;
    }
    if (static_cast<int>(operands.size()) != info->sources + 1) {
        Error("%s takes %d operands, not %d", info->name, info->sources + 1,
              static_cast<int>(operands.size()));
        return;
    }
    Register dest;
    Register sources[3];
    bool ok = ParseDestination(operands[0], *info, &dest);
    for (int i = 0; i < info->sources; ++i) {
        // The call stands left of && so that it runs even when ok is already false, and one line
        // can report errors in several operands.
        ok = ParseSource(operands[i + 1], &sources[i]) && ok;
    }
    if (!ok) {
        return;
    }
    if (info->macroRows == 0) {
        if (CheckReadPorts(sources, info->sources)) {
            Emit(info->opcode, dest, sources, info->sources);
            // Set after the line's own sources were parsed, so the first "mov a0.x, c[a0.x]" is
            // still refused. Macros need no such step because ParseDestination allows a0 for mov
            // alone.
            addressWritten_ = addressWritten_ || dest.file == PLAT_VSREG_ADDRESS;
        }
        return;
    }

    // Macros: one dot product per written component, row i of the matrix
    // being the register after src1 by i.
    const Register& matrix = sources[1];
    // For m4x4 with c92 the last row is 92 + 4 - 1 = 95, the last constant; with c93 it is 96 and
    // the line is refused.
    const DWORD last = matrix.number + static_cast<DWORD>(info->macroRows) - 1;
    if (last >= CountOf(matrix.file)) {
        Error("%s needs %d registers from its matrix register on", info->name, info->macroRows);
        return;
    }
    // The rows are emitted as separate instructions, so writing the destination in row 0 would
    // change a source that later rows still read. The vector covers one register and the matrix
    // macroRows: "m4x4 r2, v0, r0" fails because r2 lies in r0..r3.
    for (int i = 0; i < 2; ++i) {
        const Register& s = sources[i];
        const DWORD span = i == 0 ? 1 : static_cast<DWORD>(info->macroRows);
        if (s.file == dest.file && dest.number >= s.number && dest.number < s.number + span) {
            Error("the destination of %s must not be one of its sources", info->name);
            return;
        }
    }
    // A macro writes one component per row. For m3x2 this is 0x3, so a full mask 0xF shrinks to x
    // and y, while a mask of .zw leaves nothing and is an error.
    const DWORD rowsMask = (1u << info->macroRows) - 1;
    const DWORD mask = dest.mask & rowsMask;
    if (mask == 0) {
        Error("%s writes none of the components of its write mask", info->name);
        return;
    }
    for (int row = 0; row < info->macroRows; ++row) {
        // A skipped component still uses up its matrix row: "m4x4 r0.xz, v0, c4" becomes a dp4
        // with c4 into r0.x and one with c6 into r0.z.
        if ((mask & (1u << row)) == 0) {
            continue;
        }
        Register rowDest = dest;
        rowDest.mask = 1u << row;
        Register rowSources[2] = {sources[0], matrix};
        rowSources[1].number = matrix.number + static_cast<DWORD>(row);
        // Checked per row because the matrix register moves. With c0 as vector and c0 as matrix,
        // row 0 passes and row 1 fails, as it reads both c0 and c1.
        if (!CheckReadPorts(rowSources, 2)) {
            return;
        }
        Emit(info->opcode, rowDest, rowSources, 2);
    }
}

// Stores four literal values for a constant. It may stand anywhere after the version line.
void Assembler::ParseDef(const std::vector<std::string_view>& operands) {
    if (operands.size() != 5) {
        Error("def takes a constant register and four values");
        return;
    }
    Register dest;
    // Parsed as a destination, so a leading minus is not accepted.
    if (!ParseRegister(operands[0], false, &dest)) {
        return;
    }
    // The suffix .xyzw passes since it gives the full mask, whereas a partial mask or c[a0.x] does
    // not.
    if (dest.file != PLAT_VSREG_CONST || dest.relative || dest.mask != 0xF) {
        Error("def needs a plain constant register such as c4");
        return;
    }
    DWORD values[4];
    for (int i = 0; i < 4; ++i) {
        std::string_view text = operands[i + 1];
        // std::from_chars does not accept a leading plus sign, so it is removed first.
        if (!text.empty() && text.front() == '+') {
            text.remove_prefix(1);
        }
        float value = 0.0f;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The end pointer must reach the end of the text, which refuses trailing characters as in
        // "1.0f". Values out of float range come back as an error code.
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
            Error("'%.*s' is not a number def can store", static_cast<int>(operands[i + 1].size()),
                  operands[i + 1].data());
            return;
        }
        // The end token 0x0000FFFF has zero exponent bits and so reads as a subnormal float.
        // Zeroing subnormals removes that bit pattern; plain zeros, signed or not, are classed as
        // FP_ZERO and stay as they are.
        if (std::fpclassify(value) == FP_SUBNORMAL) {
            value = 0.0f;  // keeps every word of the stream distinct from its end token
        }
        std::memcpy(&values[i], &value, sizeof(value));
    }
    // The 5 counts the destination word and the four values. The line field has 16 bits, so larger
    // line numbers are held at 0xFFFF rather than spilling out of it.
    tokens.push_back(
        PLAT_VS_INSTRUCTION(PLAT_VSOP_DEF, 5, static_cast<DWORD>(std::min(line_, 0xFFFF))));
    tokens.push_back(PLAT_VS_DEST(PLAT_VSREG_CONST, dest.number, 0xF));
    tokens.insert(tokens.end(), values, values + 4);
}

// Reads sign, register and suffix in that order. The source flag decides whether a minus is
// allowed and whether the suffix becomes a swizzle or a write mask.
bool Assembler::ParseRegister(std::string_view text, bool source, Register* out) {
    const std::string shown(text);
    if (source && !text.empty() && text.front() == '-') {
        out->negate = true;
        text = Trim(text.substr(1));
    }
    // The views below point into this string, so it has to live until the function returns.
    const std::string lower = ToLower(text);
    std::string_view rest = lower;
    std::string_view suffix;
    if (rest.size() >= 2 && rest[0] == 'c' && rest[1] == '[') {
        const size_t close = rest.find(']');
        if (close == std::string_view::npos) {
            Error("'%s' lacks its closing ']'", shown.c_str());
            return false;
        }
        std::string inside;
        for (char c : rest.substr(2, close - 2)) {
            if (!IsSpace(c)) {
                inside.push_back(c);
            }
        }
        suffix = rest.substr(close + 1);
        out->file = PLAT_VSREG_CONST;
        std::string_view offset = inside;
        // Both orders are understood: c[a0.x + 5] here and c[5 + a0.x] in the next branch. A plain
        // c[5] matches neither and is read as a number.
        if (inside.rfind("a0.x", 0) == 0) {
            out->relative = true;
            offset = std::string_view(inside).substr(4);
            if (!offset.empty() && offset.front() == '+') {
                offset.remove_prefix(1);
            } else if (!offset.empty()) {
                // A text that ParseNumber must refuse. Without it "a0.x5" would pass as offset 5
                // although the plus sign is missing.
                offset = "?";
            }
        } else if (inside.size() > 5 && inside.compare(inside.size() - 5, 5, "+a0.x") == 0) {
            out->relative = true;
            offset = std::string_view(inside).substr(0, inside.size() - 5);
        }
        // c[a0.x] alone means offset 0.
        if (offset.empty() && out->relative) {
            out->number = 0;
        } else if (!ParseNumber(offset, &out->number)) {
            Error("'%s' is not a constant register", shown.c_str());
            return false;
        }
    } else {
        const size_t dot = rest.find('.');
        const std::string_view name = rest.substr(0, dot);
        suffix = dot == std::string_view::npos ? std::string_view() : rest.substr(dot);
        // Tried in order against the lowered name. A numbered entry needs digits after its prefix
        // and an unnumbered one must match in full, so both "r" and "oPos1" are refused.
        static const struct {
            const char* prefix;
            DWORD file;
            bool numbered;
        } kNames[] = {
            {"opos", PLAT_VSREG_POSITION, false}, {"ofog", PLAT_VSREG_FOG, false},
            {"opts", PLAT_VSREG_POINTSIZE, false}, {"od", PLAT_VSREG_COLOR, true},
            {"ot", PLAT_VSREG_TEXCOORD, true},    {"a0", PLAT_VSREG_ADDRESS, false},
            {"r", PLAT_VSREG_TEMP, true},         {"v", PLAT_VSREG_INPUT, true},
            {"c", PLAT_VSREG_CONST, true},
        };
        bool found = false;
        for (const auto& entry : kNames) {
            const size_t length = std::strlen(entry.prefix);
            if (name.compare(0, length, entry.prefix) != 0) {
                continue;
            }
            if (entry.numbered ? ParseNumber(name.substr(length), &out->number)
                               : name.size() == length) {
                out->file = entry.file;
                found = true;
                break;
            }
        }
        if (!found) {
            Error("'%s' is not a register", shown.c_str());
            return false;
        }
    }
    // For a relative constant this limits only the offset n; the sum with a0.x is not known until
    // the shader runs.
    if (out->number >= CountOf(out->file)) {
        Error("'%s' is beyond the last register of its kind", shown.c_str());
        return false;
    }
    if (suffix.empty()) {
        return true;
    }
    // A dot and one to four letters. This also catches text that follows ']' without a dot.
    if (suffix.front() != '.' || suffix.size() < 2 || suffix.size() > 5) {
        Error("'%s' has a bad component suffix", shown.c_str());
        return false;
    }
    int components[4];
    const int count = static_cast<int>(suffix.size()) - 1;
    for (int i = 0; i < count; ++i) {
        components[i] = ComponentIndex(suffix[static_cast<size_t>(i) + 1]);
        if (components[i] < 0) {
            Error("'%s' has a bad component suffix", shown.c_str());
            return false;
        }
    }
    // Each result component takes two bits, x in the lowest. ".yz" reads as y, z, z, z and gives 1
    // + 8 + 32 + 128 = 0xA9.
    if (source) {
        // Fewer than four components repeat the last one.
        out->swizzle = 0;
        for (int i = 0; i < 4; ++i) {
            out->swizzle |= static_cast<DWORD>(components[std::min(i, count - 1)]) << (2 * i);
        }
    } else {
        out->mask = 0;
        for (int i = 0; i < count; ++i) {
            // Demanding rising indices rules out both a wrong order and a repeat: .xz gives mask
            // 0x5, while .zx and .xx fail.
            if (i > 0 && components[i] <= components[i - 1]) {
                Error("the write mask of '%s' must name components in x, y, z, w order, once each",
                      shown.c_str());
                return false;
            }
            out->mask |= 1u << components[i];
        }
    }
    return true;
}

// Applies the rules for written registers, and runs before the sources are parsed. So oPos counts
// as written even when a source on the line is bad, which avoids a second, misleading error at the
// end.
bool Assembler::ParseDestination(std::string_view text, const InstructionInfo& info,
                                 Register* out) {
    if (!ParseRegister(text, false, out)) {
        return false;
    }
    const std::string shown(text);
    switch (out->file) {
    case PLAT_VSREG_INPUT:
    case PLAT_VSREG_CONST:
        Error("'%s' cannot be written", shown.c_str());
        return false;
    case PLAT_VSREG_ADDRESS:
        if (minor_ == 0) {
            Error("a0 needs vs.1.1");
            return false;
        }
        // A bare a0 has mask 0xF and is refused as well; the .x must be spelled out.
        if (info.opcode != PLAT_VSOP_MOV || info.macroRows != 0 || out->mask != 0x1) {
            Error("a0 is written only as 'mov a0.x, source'");
            return false;
        }
        break;
    case PLAT_VSREG_FOG:
    case PLAT_VSREG_POINTSIZE:
        if (out->mask != 0xF && out->mask != 0x1) {
            Error("'%s' has one component, x", shown.c_str());
            return false;
        }
        // Narrows the default full mask to x, the only mask the translator accepts for these
        // registers.
        out->mask = 0x1;
        break;
    case PLAT_VSREG_POSITION:
        // Macros count only the components they have rows for: m4x3 into oPos adds 0x7, so w must
        // come from another instruction.
        positionMask_ |=
            info.macroRows == 0 ? out->mask : (out->mask & ((1u << info.macroRows) - 1));
        break;
    default:
        break;
    }
    return true;
}

bool Assembler::ParseSource(std::string_view text, Register* out) {
    if (text.empty()) {
        Error("an operand is missing");
        return false;
    }
    if (!ParseRegister(text, true, out)) {
        return false;
    }
    const std::string shown(text);
    // Output registers and a0 itself cannot be sources; a0.x appears only inside c[...].
    if (out->file != PLAT_VSREG_TEMP && out->file != PLAT_VSREG_INPUT &&
        out->file != PLAT_VSREG_CONST) {
        Error("'%s' cannot be read", shown.c_str());
        return false;
    }
    if (out->relative) {
        if (minor_ == 0) {
            Error("relative addressing needs vs.1.1");
            return false;
        }
        if (!addressWritten_) {
            Error("a0.x is used before it is written");
            return false;
        }
    }
    return true;
}

// Swizzle and sign are ignored, so "mul r0, c1.x, -c1.y" reads one constant. c4 and c[a0.x + 4]
// share a number but count as two.
bool Assembler::CheckReadPorts(const Register* sources, int count) {
    // One constant and one input register per instruction (each may be read
    // by several sources); a relative constant counts as its own register.
    const Register* constant = nullptr;
    const Register* input = nullptr;
    for (int i = 0; i < count; ++i) {
        const Register& s = sources[i];
        if (s.file == PLAT_VSREG_CONST) {
            if (constant != nullptr &&
                (constant->number != s.number || constant->relative != s.relative)) {
                Error("an instruction may read only one constant register");
                return false;
            }
            constant = &s;
        } else if (s.file == PLAT_VSREG_INPUT) {
            if (input != nullptr && input->number != s.number) {
                Error("an instruction may read only one input register");
                return false;
            }
            input = &s;
        }
    }
    return true;
}

void Assembler::Emit(DWORD opcode, const Register& dest, const Register* sources, int count) {
    tokens.push_back(PLAT_VS_INSTRUCTION(opcode, static_cast<DWORD>(count) + 1,
                                         static_cast<DWORD>(std::min(line_, 0xFFFF))));
    tokens.push_back(PLAT_VS_DEST(dest.file, dest.number, dest.mask));
    for (int i = 0; i < count; ++i) {
        const Register& s = sources[i];
        tokens.push_back(PLAT_VS_SOURCE(s.file, s.number, s.swizzle,
                                        (s.negate ? PLAT_VS_SOURCE_NEGATE : 0) |
                                            (s.relative ? PLAT_VS_SOURCE_RELATIVE : 0)));
    }
}

}  // namespace

// The constants output is only cleared; def values travel inside the token stream instead.
HRESULT D3DXAssembleShader(const void* source, UINT length, DWORD /*flags*/,
                           LPD3DXBUFFER* constants, LPD3DXBUFFER* tokens, LPD3DXBUFFER* errors) {
    // All outputs are cleared before the arguments are checked, so they are null on each early
    // return.
    if (constants != nullptr) {
        *constants = nullptr;
    }
    if (tokens != nullptr) {
        *tokens = nullptr;
    }
    if (errors != nullptr) {
        *errors = nullptr;
    }
    if (source == nullptr || tokens == nullptr) {
        return D3DERR_INVALIDCALL;
    }
    Assembler assembler;
    const bool ok =
        assembler.Run(std::string_view(static_cast<const char*>(source), length));
    if (!ok) {
        // The size takes in the terminating NUL, so the buffer can be read as a C string.
        if (errors != nullptr) {
            *errors = PlatCreateD3DXBuffer(assembler.errors.c_str(), assembler.errors.size() + 1);
        }
        return D3DXERR_INVALIDDATA;
    }
    *tokens =
        PlatCreateD3DXBuffer(assembler.tokens.data(), assembler.tokens.size() * sizeof(DWORD));
    return *tokens != nullptr ? D3D_OK : E_OUTOFMEMORY;
}
