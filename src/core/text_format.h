// The checked formatter: the one way a language text is used as a printf
// format. A language file is outside input, so each format text id has a
// signature of argument kinds, and a text is formatted only when its
// conversions match that signature and the caller's arguments match it too;
// otherwise the text is used as it stands, with a line on the debug output.
#pragma once

#include <cstddef>
#include <cstdint>

// Signature letters, one per conversion in order: 'i' an integer (%d %i %u %x
// %X %o with any length modifier; int32 and int64 arguments both fit), 'f' a
// floating value (%f %e %g and capitals), 's' a text (%s). Widths, precisions
// (digits only), flags and %% are allowed; anything else (%n, %p, %c, '*',
// positional arguments) is a mismatch.
struct TextSignature {
    int32_t textId;
    const char* kinds;
};

// The signature of a format text id, or null when the id is not a format.
const char* FIND_TEXT_SIGNATURE(int32_t textId);

// Every known signature, in id order (the media check walks them).
const TextSignature* TEXT_SIGNATURES(int32_t* count);

// True when the text's conversions are exactly those of the signature.
bool TEXT_MATCHES_SIGNATURE(const char* text, const char* kinds);

enum TextArgKind : int32_t {
    TEXT_ARG_INT32,
    TEXT_ARG_INT64,
    TEXT_ARG_DOUBLE,
    TEXT_ARG_TEXT,
};

struct TextArg {
    TextArgKind kind;
    int64_t integer;
    double real;
    const char* text;
};

// Formats text against kinds with the arguments into out (outSize bytes, always
// ended by a zero when outSize > 0). 1 when formatted; 0 when the text was
// copied as it stands (the debug line names textId).
int32_t FORMAT_CHECKED(char* out, size_t outSize, int32_t textId, const char* text,
                       const char* kinds, const TextArg* args, int32_t argCount);

// Language text textId (GET_TEXT) formatted through its signature.
int32_t FORMAT_TEXT_ARGS(char* out, size_t outSize, int32_t textId, const TextArg* args,
                         int32_t argCount);

// Language text textId shown as it stands, still through the formatter (no
// arguments), so a stray conversion in the file is never expanded and "%%"
// reads as "%".
void FORMAT_PLAIN_TEXT(char* out, size_t outSize, int32_t textId);

inline TextArg MAKE_TEXT_ARG(int32_t value) {
    return {TEXT_ARG_INT32, value, 0.0, nullptr};
}
inline TextArg MAKE_TEXT_ARG(int64_t value) {
    return {TEXT_ARG_INT64, value, 0.0, nullptr};
}
inline TextArg MAKE_TEXT_ARG(double value) {
    return {TEXT_ARG_DOUBLE, 0, value, nullptr};
}
inline TextArg MAKE_TEXT_ARG(const char* value) {
    return {TEXT_ARG_TEXT, 0, 0.0, value};
}

// FORMAT_TEXT(out, size, id, args...): arguments of type int32_t, int64_t,
// double or const char*.
template <typename... Args>
int32_t FORMAT_TEXT(char* out, size_t outSize, int32_t textId, Args... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FORMAT_TEXT_ARGS(out, outSize, textId, nullptr, 0);
    } else {
        const TextArg list[] = {MAKE_TEXT_ARG(args)...};
        return FORMAT_TEXT_ARGS(out, outSize, textId, list, static_cast<int32_t>(sizeof...(Args)));
    }
}

// Copies text into out (outSize bytes), cut to fit and always ended by a zero
// when outSize > 0. A null text copies as empty.
void COPY_TEXT_BOUNDED(char* out, size_t outSize, const char* text);
