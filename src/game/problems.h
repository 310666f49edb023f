// The texts of the production problems, read once from inprod.txt: six lines
// per problem (title, two descriptions, three answers); problem p (from 1)
// uses entries 6(p - 1) .. 6(p - 1) + 5.
#pragma once

#include <array>
#include <cstdint>

constexpr int32_t PROBLEM_TEXT_LINES = 6;
constexpr int32_t PROBLEM_RECORD_CAPACITY = 50;
constexpr int32_t PROBLEM_TEXT_CAPACITY = PROBLEM_TEXT_LINES * PROBLEM_RECORD_CAPACITY;
constexpr int32_t PROBLEM_TEXT_POOL_SIZE = 10000;

// Every entry points at a text; an entry never read is the empty text.
extern std::array<const char*, PROBLEM_TEXT_CAPACITY> g_problemTexts;
extern char g_problemTextPool[PROBLEM_TEXT_POOL_SIZE];

// Reads inprod.txt into the problem texts. The file: three bytes that are
// skipped, then records of six lines ended by CR LF, where each line after a
// record's first carries one throw-away leading character; each later record
// starts just past a '>' that follows its predecessor, and "wwwww" ends the
// list. At most 9,999 bytes are read. A missing file prints a line to the
// standard output and leaves every text empty; a short or malformed file
// keeps what it holds, with a line on the debug output.
void LOAD_PROBLEM_TEXTS();
