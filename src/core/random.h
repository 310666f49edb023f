// The game's random numbers: one 15-bit linear congruential generator
// (0..32767) that every rule draws from, seeded once at start. Tests seed it
// or feed it a script of values.
#pragma once

#include <cstdint>

constexpr int32_t RANDOM_VALUE_LIMIT = 32768;  // values are 0..32767

// Sets the generator's state; the program seeds it once from the time.
void SEED_RANDOM(uint32_t seed);

// The next value 0..32767: the next scripted value while a script is set,
// else the generator's (state = state x 214013 + 2531011, (state >> 16) & 0x7FFF).
int32_t NEXT_RANDOM_VALUE();

// Tests: the next count draws return these values in order (each should be
// 0..32767), after which the generator takes over again. Null or a count of 0
// drops the script.
void SET_RANDOM_SCRIPT(const int32_t* values, int32_t count);
int32_t RANDOM_SCRIPT_LEFT();

// 0..n-1, the generator's value scaled (value x n / 32768), not taken modulo n;
// 0 when n is 1 or less, without drawing.
int32_t RANDOM_BELOW(int32_t n);
