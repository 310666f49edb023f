// The lot's baked ground pieces: level\striptex.txt names each piece mesh
// with its texture, and the lot set-up places them all as land, each in the
// strip its file name gives (xdata\land\l05_0.x is in strip 5).
#pragma once

#include <cstdint>

constexpr char STRIP_TEXTURE_LIST[] = "level\\striptex.txt";

// Places one land object per (piece, texture) pair of level\striptex.txt
// whose mesh is in the store, then the hills: false when the list cannot be
// read (the lot then has no ground pieces).
bool LOAD_STRIP_TEXTURE_LIST();

// The strip number in a piece name: the integer of the two characters after
// the letter that follows the name's second '\'; -1 when the name has no
// two '\' or too few characters after them.
int32_t STRIP_OF_PIECE_NAME(const char* pieceName);
