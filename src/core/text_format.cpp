/*
 * Formats language texts as printf formats, but only after their conversions and the caller's
 * arguments have been checked against a signature. FORMAT_TEXT_ARGS and FORMAT_PLAIN_TEXT fetch
 * the text and hand it to FORMAT_CHECKED, which goes through it twice: first WalkConversions
 * compares kinds, then a second pass writes literals and values through BoundedWriter. Both passes
 * use ParseConversion, so they agree on where a conversion ends. A text that fails a check goes to
 * Refuse, which copies it unformatted and reports its id.
 */
#include "core/text_format.h"

#include <cstdio>
#include <cstring>

#include "core/debug_output.h"
#include "core/language.h"

namespace {

// Format text ids and their argument kinds, in id order: every language text
// that is used as a format belongs here (619 is printed plainly).
const TextSignature kSignatures[] = {
    {38, "ii"}, {39, "ii"}, {41, "i"}, {66, "i"}, {67, "i"}, {82, "i"}, {87, "i"}, {92, "i"},
    {93, "i"}, {98, "s"}, {125, "i"}, {128, "i"}, {139, "s"}, {140, "s"}, {142, "s"}, {218, "ii"},
    {244, "s"}, {245, "s"}, {389, "i"}, {398, "i"}, {400, "s"}, {403, "i"}, {404, "i"}, {405, "ii"},
    {406, "i"}, {407, "ii"}, {408, "i"}, {409, "s"}, {410, "i"}, {411, "ii"}, {412, "i"},
    {413, "i"}, {414, "s"}, {419, "i"}, {425, "i"}, {432, "i"}, {435, "i"}, {439, "s"}, {445, "i"},
    {447, "i"}, {449, "s"}, {450, "s"}, {459, "ii"}, {479, "s"}, {491, "i"}, {492, "ii"},
    {493, "ii"}, {497, "i"}, {501, "i"}, {502, "i"}, {504, "si"}, {505, "si"}, {506, "i"},
    {507, "s"}, {512, "s"}, {513, "i"}, {514, "i"}, {516, "s"}, {517, "s"}, {518, "s"}, {519, "s"},
    {520, "s"}, {521, "s"}, {522, "s"}, {523, "s"}, {524, "s"}, {525, "s"}, {526, "s"}, {527, "s"},
    {528, "s"}, {529, "s"}, {530, "s"}, {531, "s"}, {532, "s"}, {533, "s"}, {534, "s"}, {535, "s"},
    {536, "s"}, {537, "s"}, {538, "s"}, {539, "s"}, {540, "s"}, {541, "s"}, {542, "s"}, {543, "s"},
    {544, "s"}, {545, "s"}, {546, "s"}, {547, "s"}, {548, "s"}, {549, "s"}, {550, "s"}, {551, "s"},
    {552, "s"}, {553, "s"}, {554, "s"}, {555, "s"}, {556, "s"}, {557, "s"}, {558, "s"}, {559, "s"},
    {560, "s"}, {561, "s"}, {562, "s"}, {563, "s"}, {564, "s"}, {565, "s"}, {566, "s"}, {567, "s"},
    {568, "s"}, {569, "s"}, {570, "s"}, {572, "s"}, {574, "s"}, {576, "s"}, {578, "s"}, {580, "s"},
    {582, "s"}, {583, "s"}, {584, "s"}, {585, "s"}, {586, "s"}, {587, "s"}, {588, "s"}, {589, "s"},
    {590, "s"}, {591, "s"}, {592, "s"}, {593, "s"}, {594, "s"}, {595, "s"}, {596, "s"}, {597, "s"},
    {598, "s"}, {599, "s"}, {600, "s"}, {601, "s"}, {602, "s"}, {603, "ss"}, {604, "ss"},
    {605, "s"}, {606, "ss"}, {607, "s"}, {608, "ss"}, {609, "s"}, {610, "ss"}, {611, "s"},
    {612, "ss"}, {614, "i"}, {618, "s"}, {619, ""}, {622, "si"}, {623, "ss"}, {624, "ss"},
    {628, "s"}, {650, "i"}, {651, "i"}, {652, "i"}, {653, "i"}, {654, "i"}, {655, "i"}, {664, "i"},
    {668, "i"}, {669, "i"}, {671, "i"}, {673, "i"}, {688, "ss"}, {855, "i"}, {1113, "s"},
    {1114, "s"}, {1115, "s"}, {1116, "s"}, {1117, "s"}, {1118, "s"}, {1119, "s"}, {1120, "s"},
    {1121, "si"}, {1122, "si"}, {1123, "s"}, {1124, "i"}, {1125, "i"}, {1126, "i"},
};

constexpr int kMaxDigits = 3;  // widths and precisions above 999 are refused

// One conversion of a format text: its kind letter and the spec rebuilt for
// snprintf (integers always with "ll", so both widths print whole).
struct Conversion {
    // Uses the signature letters 'i', 'f' and 's', so it can be compared directly with a
    // signature; %u and %x both count as 'i'.
    char kind;
    bool isUnsigned;
    // The longest spec takes 16 characters plus the zero: '%', 5 flags, 3 width digits, '.', 3
    // precision digits, "ll" and the letter.
    char spec[24];
};

// Reads the conversion after a '%' at *p. False for anything outside the
// allowed set; on success *p is past the conversion letter.
bool ParseConversion(const char** p, Conversion* c) {
    // Reads through a copy, so *p stays put when the conversion is refused.
    const char* s = *p;
    char flags[8];
    int flagCount = 0;
    while (*s == '-' || *s == '+' || *s == ' ' || *s == '#' || *s == '0') {
        // Five places hold each flag once; a sixth flag must be a repeat and is refused, which
        // also bounds flags and spec.
        if (flagCount == 5) {
            return false;
        }
        flags[flagCount++] = *s++;
    }
    flags[flagCount] = '\0';
    const char* width = s;
    // Only digits are taken. A '*' or the '$' of a positional argument is left standing and
    // reaches the default case below, so a text cannot make snprintf fetch an argument that was
    // never passed.
    while (*s >= '0' && *s <= '9') {
        ++s;
    }
    const int widthDigits = static_cast<int>(s - width);
    if (widthDigits > kMaxDigits) {
        return false;
    }
    const char* precision = nullptr;
    int precisionDigits = 0;
    if (*s == '.') {
        // A '.' without digits is kept: precision is then non-null with a count of 0, and printf
        // reads the bare '.' as precision 0.
        precision = ++s;
        while (*s >= '0' && *s <= '9') {
            ++s;
        }
        precisionDigits = static_cast<int>(s - precision);
        if (precisionDigits > kMaxDigits) {
            return false;
        }
    }
    // Length modifiers: integers take any (the value is passed at the width
    // the rebuilt spec names), floating values none or l/L, texts none.
    const char* lengthStart = s;
    // The double letters are tried first, or the second 'l' of "%lld" would be taken for the
    // conversion letter. In the other branch strchr also finds the terminating zero, so without
    // the extra test a text ending in '%' would be read past its end.
    if ((s[0] == 'h' && s[1] == 'h') || (s[0] == 'l' && s[1] == 'l')) {
        s += 2;
    } else if (std::strchr("hljztqL", *s) != nullptr && *s != '\0') {
        ++s;
    }
    const size_t lengthChars = static_cast<size_t>(s - lengthStart);
    const bool longDouble = lengthChars == 1 && *lengthStart == 'L';
    const bool plainLong = lengthChars == 1 && *lengthStart == 'l';
    const char letter = *s;
    const char* length = "";
    switch (letter) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
    case 'o':
        if (longDouble) {
            return false;
        }
        c->kind = 'i';
        c->isUnsigned = letter != 'd' && letter != 'i';
        // The text's own modifier is replaced to match the long long that WriteConversion passes:
        // "%-5hd" becomes "%-5lld".
        length = "ll";
        break;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
        // An accepted l or L is left out of the spec because the value passed is a plain double:
        // "%.2Lf" becomes "%.2f".
        if (lengthChars != 0 && !plainLong && !longDouble) {
            return false;
        }
        c->kind = 'f';
        c->isUnsigned = false;
        break;
    case 's':
        if (lengthChars != 0) {
            return false;
        }
        c->kind = 's';
        c->isUnsigned = false;
        break;
    default:
        return false;
    }
    // Width and precision point into the text and have no zero of their own, so "%.*s" copies just
    // the counted digits. In "%05.1f" the 0 is read as a flag, 5 as the width and 1 as the
    // precision.
    std::snprintf(c->spec, sizeof(c->spec), "%%%s%.*s%s%.*s%s%c", flags, widthDigits, width,
                  precision != nullptr ? "." : "", precisionDigits,
                  precision != nullptr ? precision : "", length, letter);
    *p = s + 1;
    return true;
}

// Walks the text's conversions; calls visit(conversion) for each and stops
// with false at the first one outside the allowed set.
template <typename Visit>
bool WalkConversions(const char* text, Visit visit) {
    for (const char* p = text; *p != '\0';) {
        if (*p != '%') {
            ++p;
            continue;
        }
        ++p;
        // "%%" consumes no argument and is skipped here, since ParseConversion would refuse a
        // second '%'.
        if (*p == '%') {
            ++p;
            continue;
        }
        Conversion c;
        if (!ParseConversion(&p, &c) || !visit(c)) {
            return false;
        }
    }
    return true;
}

// Matches strictly, with no conversion between integer and double: snprintf reads its argument by
// the spec, and a value of another type would be undefined behaviour.
bool ArgFits(char kind, const TextArg& arg) {
    switch (kind) {
    case 'i':
        return arg.kind == TEXT_ARG_INT32 || arg.kind == TEXT_ARG_INT64;
    case 'f':
        return arg.kind == TEXT_ARG_DOUBLE;
    case 's':
        return arg.kind == TEXT_ARG_TEXT;
    default:
        return false;
    }
}

// Appends to out at *used, never past outSize - 1.
class BoundedWriter {
public:
    // Ends the buffer at once, so out is a valid text even if nothing is appended. With a size of
    // 0 no method touches out.
    BoundedWriter(char* out, size_t outSize) : out_(out), size_(outSize) {
        if (size_ > 0) {
            out_[0] = '\0';
        }
    }
    void Literal(const char* begin, size_t count) {
        // One byte is kept for the zero. Once the buffer is full, later appends are dropped, so
        // the result is a plain prefix of the full text.
        if (size_ == 0 || used_ + 1 >= size_) {
            return;
        }
        const size_t room = size_ - 1 - used_;
        const size_t n = count < room ? count : room;
        std::memcpy(out_ + used_, begin, n);
        used_ += n;
        out_[used_] = '\0';
    }
    template <typename T>
    void Value(const char* spec, T value) {
        if (size_ == 0 || used_ + 1 >= size_) {
            return;
        }
        const int n = std::snprintf(out_ + used_, size_ - used_, spec, value);
        // A failed snprintf may have left part of a value behind; the zero goes back to the old
        // end.
        if (n < 0) {
            out_[used_] = '\0';
            return;
        }
        // snprintf returns the length the whole value needs, not what it wrote. With size_ 8 and
        // used_ 5, a 4-character value has only 3 bytes: 2 characters and the zero go in, and
        // used_ becomes 7, not 9.
        used_ +=
            static_cast<size_t>(n) < size_ - used_ ? static_cast<size_t>(n) : size_ - 1 - used_;
    }

private:
    char* out_;
    size_t size_;
    size_t used_ = 0;
};

// Relies on ArgFits having accepted the argument for this kind. Under %x an int32 of -1 prints as
// 8 f's, an int64 of -1 as 16.
void WriteConversion(BoundedWriter& writer, const Conversion& c, const TextArg& arg) {
    switch (c.kind) {
    case 'i':
        if (c.isUnsigned) {
            // A 32-bit value keeps its 32-bit pattern under %u, %x and %o.
            const unsigned long long value =
                arg.kind == TEXT_ARG_INT32
                    ? static_cast<unsigned long long>(static_cast<uint32_t>(arg.integer))
                    : static_cast<unsigned long long>(arg.integer);
            writer.Value(c.spec, value);
        } else {
            writer.Value(c.spec, static_cast<long long>(arg.integer));
        }
        break;
    case 'f':
        writer.Value(c.spec, arg.real);
        break;
    default:
        // A null passed to %s is undefined in C, so a null text argument prints as nothing.
        writer.Value(c.spec, arg.text != nullptr ? arg.text : "");
        break;
    }
}

// The text is copied and never used as a format here, so its conversions show up literally in out.
// The debug line carries only the id and the reason.
void Refuse(char* out, size_t outSize, int32_t textId, const char* text, const char* why) {
    COPY_TEXT_BOUNDED(out, outSize, text);
    char line[160];
    std::snprintf(line, sizeof(line), "Text %d is shown unformatted: %s.", textId, why);
    DEBUG_PRINT_LINE(line);
}

}  // namespace

// An id missing from the table gives null, which makes FORMAT_CHECKED refuse the text.
const char* FIND_TEXT_SIGNATURE(int32_t textId) {
    for (const TextSignature& s : kSignatures) {
        if (s.textId == textId) {
            return s.kinds;
        }
    }
    return nullptr;
}

const TextSignature* TEXT_SIGNATURES(int32_t* count) {
    if (count != nullptr) {
        *count = static_cast<int32_t>(sizeof(kSignatures) / sizeof(kSignatures[0]));
    }
    return kSignatures;
}

// The visitor catches a wrong or surplus conversion, the final count a missing one. "%d of %d"
// passes with "ii"; with "i" the second visit stops the walk, and with "iii" the walk ends at next
// 2 against expected 3.
bool TEXT_MATCHES_SIGNATURE(const char* text, const char* kinds) {
    if (text == nullptr || kinds == nullptr) {
        return false;
    }
    size_t next = 0;
    const size_t expected = std::strlen(kinds);
    const bool allowed = WalkConversions(text, [&](const Conversion& c) {
        if (next >= expected || kinds[next] != c.kind) {
            return false;
        }
        ++next;
        return true;
    });
    return allowed && next == expected;
}

int32_t FORMAT_CHECKED(char* out, size_t outSize, int32_t textId, const char* text,
                       const char* kinds, const TextArg* args, int32_t argCount) {
    if (text == nullptr) {
        text = "";
    }
    if (kinds == nullptr) {
        Refuse(out, outSize, textId, text, "it has no signature");
        return 0;
    }
    if (!TEXT_MATCHES_SIGNATURE(text, kinds)) {
        Refuse(out, outSize, textId, text, "its conversions do not match its signature");
        return 0;
    }
    const int32_t expected = static_cast<int32_t>(std::strlen(kinds));
    // The count must be equal: surplus arguments are refused just like missing ones.
    bool argsFit = argCount == expected && (expected == 0 || args != nullptr);
    for (int32_t i = 0; argsFit && i < expected; ++i) {
        argsFit = ArgFits(kinds[i], args[i]);
    }
    if (!argsFit) {
        Refuse(out, outSize, textId, text, "the arguments given do not match its signature");
        return 0;
    }
    // From here on out is overwritten while text and the text arguments are still being read, so
    // they must not overlap out.
    BoundedWriter writer(out, outSize);
    int32_t argIndex = 0;
    const char* literal = text;
    for (const char* p = text; *p != '\0';) {
        if (*p != '%') {
            ++p;
            continue;
        }
        // Writes the plain run gathered since the last conversion. "50%% of %d" with 7 goes out as
        // "50", "%", " of " and "7".
        writer.Literal(literal, static_cast<size_t>(p - literal));
        ++p;
        if (*p == '%') {
            writer.Literal("%", 1);
            literal = ++p;
            continue;
        }
        Conversion c;
        // The result needs no test: the signature check has already parsed this same text to its
        // end, and the counts agree, so argIndex stays within args.
        ParseConversion(&p, &c);
        WriteConversion(writer, c, args[argIndex++]);
        literal = p;
    }
    writer.Literal(literal, std::strlen(literal));
    return 1;
}

int32_t FORMAT_TEXT_ARGS(char* out, size_t outSize, int32_t textId, const TextArg* args,
                         int32_t argCount) {
    // GET_TEXT's buffer is shared, so the text is taken away first.
    char text[TEXT_RESULT_SIZE];
    // A text longer than the buffer is cut before it is checked, so a conversion lost in the cut
    // counts as a mismatch.
    COPY_TEXT_BOUNDED(text, sizeof(text), GET_TEXT(textId));
    return FORMAT_CHECKED(out, outSize, textId, text, FIND_TEXT_SIGNATURE(textId), args, argCount);
}

void COPY_TEXT_BOUNDED(char* out, size_t outSize, const char* text) {
    if (out == nullptr || outSize == 0) {
        return;
    }
    if (text == nullptr) {
        out[0] = '\0';
        return;
    }
    // Looks at no more than outSize - 1 bytes, so text needs no zero within that range: with
    // outSize 4, "hello" becomes "hel". memmove lets text and out overlap.
    const size_t length = strnlen(text, outSize - 1);
    std::memmove(out, text, length);
    out[length] = '\0';
}

// With no arguments to give, only a text free of conversions is formatted; one stray "%d" sends
// the whole text through Refuse.
void FORMAT_PLAIN_TEXT(char* out, size_t outSize, int32_t textId) {
    char text[TEXT_RESULT_SIZE];
    COPY_TEXT_BOUNDED(text, sizeof(text), GET_TEXT(textId));
    FORMAT_CHECKED(out, outSize, textId, text, "", nullptr, 0);
}
