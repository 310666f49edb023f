// The WAV writer: a RIFF file with one 16-bit PCM format chunk and one data
// chunk, stereo interleaved. Samples are rounded to nearest and clipped, so
// the same floats always give the same bytes.
#include <algorithm>
#include <cmath>

#include "mediagen.h"

namespace {

void PutLe16(std::vector<uint8_t>* out, uint32_t value) {
    out->push_back(static_cast<uint8_t>(value & 0xFF));
    out->push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void PutLe32(std::vector<uint8_t>* out, uint32_t value) {
    PutLe16(out, value & 0xFFFF);
    PutLe16(out, value >> 16);
}

void PutTag(std::vector<uint8_t>* out, const char (&tag)[5]) {
    for (int32_t i = 0; i < 4; ++i) {
        out->push_back(static_cast<uint8_t>(tag[i]));
    }
}

int16_t ToPcm(float value) {
    const double scaled = std::clamp(static_cast<double>(value), -1.0, 1.0) * 32767.0;
    return static_cast<int16_t>(std::lround(scaled));
}

}  // namespace

std::vector<uint8_t> ENCODE_WAV(const MediaSound& sound) {
    const size_t frames = std::min(sound.left.size(), sound.right.size());
    const uint32_t blockAlign = MEDIA_WAV_CHANNELS * 2;
    const uint32_t dataBytes = static_cast<uint32_t>(frames * blockAlign);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(&out, "RIFF");
    PutLe32(&out, 36 + dataBytes);
    PutTag(&out, "WAVE");
    PutTag(&out, "fmt ");
    PutLe32(&out, 16);
    PutLe16(&out, 1);  // PCM
    PutLe16(&out, MEDIA_WAV_CHANNELS);
    PutLe32(&out, MEDIA_WAV_RATE);
    PutLe32(&out, MEDIA_WAV_RATE * blockAlign);
    PutLe16(&out, blockAlign);
    PutLe16(&out, 16);
    PutTag(&out, "data");
    PutLe32(&out, dataBytes);
    for (size_t i = 0; i < frames; ++i) {
        PutLe16(&out, static_cast<uint16_t>(ToPcm(sound.left[i])));
        PutLe16(&out, static_cast<uint16_t>(ToPcm(sound.right[i])));
    }
    return out;
}
