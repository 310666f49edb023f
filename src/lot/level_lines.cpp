// The level files' line formatter and tokeniser.
#include "lot/level_lines.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The editor's line: the same text on every machine, as the program never
// changes the C locale.
constexpr char LINE_FORMAT[] =
    "%s,%s,%06.03f,%06.03f,%06.03f,%01.06f,%01.06f,%01.06f,%03.02f,%03.02f,%03.02f,"
    "%d,%d,%d,%d,%d,%d,%f,%f,%f,%f\r\n";

// A line break counts the same as a comma, so the tokens carry no sign of where a line ended.
bool IsDelimiter(char c) { return c == ',' || c == '\r' || c == '\n'; }

// Leading-number reads: 0 when the token does not start with a number.
float ReadDecimal(const char* token) { return std::strtof(token, nullptr); }

// Where long has 64 bits, the clamp keeps the cast from changing the value: 4000000000 gives
// 2147483647.
int32_t ReadInteger(const char* token) {
    const long value = std::strtol(token, nullptr, 10);
    if (value > INT32_MAX) {
        return INT32_MAX;
    }
    if (value < INT32_MIN) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(value);
}

// A name of 259 characters and its zero just fill the field; 260 or more are refused, not cut
// short. The copied length + 1 takes the terminator along.
bool CopyName(char (&field)[LEVEL_LINE_NAME_SIZE], const char* token) {
    const size_t length = std::strlen(token);
    if (length >= LEVEL_LINE_NAME_SIZE) {
        return false;
    }
    std::memcpy(field, token, length + 1);
    return true;
}

}  // namespace

std::string FORMAT_LEVEL_LINE(const LevelObjectLine& line) {
    // The names are bounded by their fields even without a terminator.
    const int modelLength = static_cast<int>(strnlen(line.model, LEVEL_LINE_NAME_SIZE));
    const int textureLength = static_cast<int>(strnlen(line.texture, LEVEL_LINE_NAME_SIZE));
    const std::string model(line.model, static_cast<size_t>(modelLength));
    const std::string texture(line.texture, static_cast<size_t>(textureLength));
    // One lambda serves the measuring and the writing pass, so both format the same arguments and
    // their lengths agree.
    const auto format = [&](char* out, size_t size) {
        return std::snprintf(out, size, LINE_FORMAT, model.c_str(), texture.c_str(),
                             static_cast<double>(line.x), static_cast<double>(line.y),
                             static_cast<double>(line.z), static_cast<double>(line.rotX),
                             static_cast<double>(line.rotY), static_cast<double>(line.rotZ),
                             static_cast<double>(line.scaleX), static_cast<double>(line.scaleY),
                             static_cast<double>(line.scaleZ), line.alpha, line.kind, line.castShadow,
                             line.faceCamera, 0, 0, 0.0, 0.0, 0.0, 0.0);
    };
    // With no buffer and size 0, snprintf writes nothing and returns the full length without the
    // terminator.
    const int length = format(nullptr, 0);
    if (length <= 0) {
        return std::string();
    }
    // The extra character gives snprintf room for its zero; the resize below drops it again.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    format(text.data(), text.size());
    text.resize(static_cast<size_t>(length));
    return text;
}

// Each call skips delimiters, finds the token's end and moves *at. On "a,,b" and a line end,
// successive calls give a, b and then null.
char* NEXT_LEVEL_TOKEN(char* data, size_t size, size_t* at) {
    if (data == nullptr || at == nullptr) {
        return nullptr;
    }
    size_t start = *at;
    while (start < size && IsDelimiter(data[start])) {
        ++start;
    }
    if (start >= size) {
        *at = size;
        return nullptr;
    }
    size_t end = start;
    while (end < size && !IsDelimiter(data[end])) {
        ++end;
    }
    // The token ends at a delimiter, overwritten here, or at the end of the
    // data, where the whole-file reader keeps one zero byte.
    if (end < size) {
        // This changes the caller's data, so a buffer can be tokenised just once. *at then passes
        // the zero, which is not itself a delimiter.
        data[end] = '\0';
        *at = end + 1;
    } else {
        *at = size;
    }
    return data + start;
}

const char* PARSE_LEVEL_RECORD(char* const tokens[LEVEL_LINE_FIELD_COUNT], LevelObjectLine* line) {
    if (!CopyName(line->model, tokens[0]) || !CopyName(line->texture, tokens[1])) {
        return "a model or texture name longer than 259 characters";
    }
    // The pointers stand in file order, so entry 0 takes token 2 and entry 8 token 10; reordering
    // them would swap fields without an error.
    float* const numbers[9] = {&line->x,    &line->y,    &line->z,      &line->rotX,  &line->rotY,
                               &line->rotZ, &line->scaleX, &line->scaleY, &line->scaleZ};
    for (int field = 0; field < 9; ++field) {
        *numbers[field] = ReadDecimal(tokens[2 + field]);
        // strtof accepts "inf" and "nan" and turns an overflowing number such as 1e99 into
        // infinity, so a token that reads as a number can still fail here.
        if (!std::isfinite(*numbers[field])) {
            return "a position, rotation or scale that is not a finite number";
        }
    }
    line->alpha = ReadInteger(tokens[11]);
    line->kind = ReadInteger(tokens[12]);
    line->castShadow = ReadInteger(tokens[13]);
    line->faceCamera = ReadInteger(tokens[14]);
    return nullptr;
}
