// Money and count text: a number shortened to units, thousands, millions or
// billions with at most one decimal digit (truncated, never rounded), worded
// by the language texts 403..414 so that the currency sign, the unit words
// and the minus sign live in the language file.
#pragma once

#include <cstddef>
#include <cstdint>

// Money texts (each receives the numbers listed, in order).
constexpr int32_t TEXT_MONEY_UNITS = 403;             // the amount
constexpr int32_t TEXT_MONEY_THOUSANDS = 404;         // whole thousands
constexpr int32_t TEXT_MONEY_MILLIONS_TENTHS = 405;   // whole millions, tenths 1..9
constexpr int32_t TEXT_MONEY_MILLIONS = 406;          // whole millions
constexpr int32_t TEXT_MONEY_BILLIONS_TENTHS = 407;   // whole billions, tenths 1..9
constexpr int32_t TEXT_MONEY_BILLIONS = 408;          // whole billions
constexpr int32_t TEXT_MONEY_NEGATIVE = 409;          // the magnitude's text
constexpr int32_t TEXT_COUNT_THOUSANDS = 410;         // whole thousands
constexpr int32_t TEXT_COUNT_MILLIONS_TENTHS = 411;   // whole millions, tenths 1..9
constexpr int32_t TEXT_COUNT_MILLIONS = 412;          // whole millions
constexpr int32_t TEXT_COUNT_BILLIONS = 413;          // whole billions
constexpr int32_t TEXT_COUNT_NEGATIVE = 414;          // the magnitude's text

// The text of a signed dollar amount into out (outSize bytes, always ended by
// a zero when outSize > 0). Amounts of 100 billion and more print as whole
// billions.
void FORMAT_MONEY(int64_t amount, char* out, size_t outSize);

// The text of a signed count (screens, video units) into out; below 1,000
// the plain number.
void FORMAT_COUNT(int32_t value, char* out, size_t outSize);
