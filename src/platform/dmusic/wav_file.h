// Our WAV decoder: PCM, 8 or 16 bits, mono or stereo, decoded once into
// 16-bit stereo at the mixer's rate (linear interpolation when the file's
// rate differs). Malformed or foreign files are refused with the reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct PlatWave {
    std::vector<int16_t> samples;  // interleaved left, right
    uint64_t lengthFrames = 0;
};

// False with the reason in error leaves wave untouched.
bool PlatReadWaveFile(const uint8_t* bytes, size_t size, uint32_t rate, PlatWave* wave,
                      std::string* error);
