/*
 * Turns signed amounts and counts into short text, cutting digits instead of rounding. Both public
 * functions leave at once when the buffer is null or has no size, take the value's magnitude as an
 * unsigned number and pick a text by its size. A negative value has its magnitude worded in a
 * local buffer first, and that finished text becomes the argument of the negative wording. The two
 * size ladders are not alike: counts below 1,000 are plain digits without a language text, and
 * counts in billions carry no tenths.
 */
#include "game/money_text.h"

#include <cstdio>

#include "core/language.h"
#include "core/text_format.h"

namespace {

constexpr uint64_t kThousand = 1000;
constexpr uint64_t kMillion = 1000000;
constexpr uint64_t kBillion = 1000000000;
constexpr uint64_t kHundredBillion = 100 * kBillion;

// The magnitude in unsigned arithmetic, so the most negative value has one too.
uint64_t Magnitude(int64_t value) {
    // Unsigned subtraction wraps, so -5 gives 5 and the lowest int64_t gives 2^63, where a signed
    // negation would overflow.
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

void FormatMoneyMagnitude(uint64_t m, char* out, size_t outSize) {
    if (m < kThousand) {
        FORMAT_TEXT(out, outSize, TEXT_MONEY_UNITS, static_cast<int64_t>(m));
    } else if (m < kMillion) {
        // The division truncates: 999,999 gives 999 thousands and never reaches 1,000.
        FORMAT_TEXT(out, outSize, TEXT_MONEY_THOUSANDS, static_cast<int64_t>(m / kThousand));
    } else if (m < kBillion) {
        const uint64_t whole = m / kMillion;
        // For 2,570,000 whole is 2, and the remaining 570,000 / 100,000 gives a tenth of 5. For
        // 2,070,000 the tenth is 0, so the text without a decimal is used.
        const uint64_t tenth = (m - whole * kMillion) / (kMillion / 10);
        if (tenth > 0) {
            FORMAT_TEXT(out, outSize, TEXT_MONEY_MILLIONS_TENTHS, static_cast<int32_t>(whole),
                        static_cast<int32_t>(tenth));
        } else {
            FORMAT_TEXT(out, outSize, TEXT_MONEY_MILLIONS, static_cast<int64_t>(whole));
        }
    } else {
        const uint64_t whole = m / kBillion;
        const uint64_t tenth = (m - whole * kBillion) / (kBillion / 10);
        // Text 407 takes 32-bit numbers, so from 100 billion on an amount is
        // printed as whole billions by 408, which takes a 64-bit one.
        if (tenth > 0 && m < kHundredBillion) {
            // whole is 1..99 here, so the narrowing to 32 bits loses nothing.
            FORMAT_TEXT(out, outSize, TEXT_MONEY_BILLIONS_TENTHS, static_cast<int32_t>(whole),
                        static_cast<int32_t>(tenth));
        } else {
            FORMAT_TEXT(out, outSize, TEXT_MONEY_BILLIONS, static_cast<int64_t>(whole));
        }
    }
}

void FormatCountMagnitude(uint64_t v, char* out, size_t outSize) {
    if (v < kThousand) {
        std::snprintf(out, outSize, "%d", static_cast<int32_t>(v));
    } else if (v < kMillion) {
        FORMAT_TEXT(out, outSize, TEXT_COUNT_THOUSANDS, static_cast<int32_t>(v / kThousand));
    } else if (v < kBillion) {
        const uint64_t whole = v / kMillion;
        const uint64_t tenth = (v - whole * kMillion) / (kMillion / 10);
        if (tenth > 0) {
            FORMAT_TEXT(out, outSize, TEXT_COUNT_MILLIONS_TENTHS, static_cast<int32_t>(whole),
                        static_cast<int32_t>(tenth));
        } else {
            FORMAT_TEXT(out, outSize, TEXT_COUNT_MILLIONS, static_cast<int32_t>(whole));
        }
    } else {
        // A 32-bit count has a magnitude of at most 2,147,483,648, so this prints 1 or 2;
        // 1,900,000,000 comes out as 1.
        FORMAT_TEXT(out, outSize, TEXT_COUNT_BILLIONS, static_cast<int32_t>(v / kBillion));
    }
}

}  // namespace

void FORMAT_MONEY(int64_t amount, char* out, size_t outSize) {
    if (out == nullptr || outSize == 0) {
        return;
    }
    if (amount >= 0) {
        FormatMoneyMagnitude(Magnitude(amount), out, outSize);
        return;
    }
    // The magnitude's text is built apart, then wrapped into out.
    char magnitude[TEXT_RESULT_SIZE];
    FormatMoneyMagnitude(Magnitude(amount), magnitude, sizeof(magnitude));
    FORMAT_TEXT(out, outSize, TEXT_MONEY_NEGATIVE, static_cast<const char*>(magnitude));
}

void FORMAT_COUNT(int32_t value, char* out, size_t outSize) {
    if (out == nullptr || outSize == 0) {
        return;
    }
    if (value >= 0) {
        FormatCountMagnitude(Magnitude(value), out, outSize);
        return;
    }
    char magnitude[TEXT_RESULT_SIZE];
    // The value widens to 64 bits on the way into Magnitude, so even the lowest int32_t has a
    // positive counterpart.
    FormatCountMagnitude(Magnitude(value), magnitude, sizeof(magnitude));
    FORMAT_TEXT(out, outSize, TEXT_COUNT_NEGATIVE, static_cast<const char*>(magnitude));
}
