// The texts of the production problems, read once from inprod.txt: six lines
// per problem (title, two descriptions, three answers); problem p (from 1)
// uses entries 6(p - 1) .. 6(p - 1) + 5.
#pragma once

#include <array>
#include <cstdint>

constexpr int32_t PROBLEM_TEXT_CAPACITY = 300;  // room for 50 problems
constexpr int32_t PROBLEM_TEXT_POOL_SIZE = 10000;

// Every entry points at a text; an entry never read is the empty text.
extern std::array<const char*, PROBLEM_TEXT_CAPACITY> g_problemTexts;
extern char g_problemTextPool[PROBLEM_TEXT_POOL_SIZE];

// Reads inprod.txt into the problem texts.
void LOAD_PROBLEM_TEXTS();
