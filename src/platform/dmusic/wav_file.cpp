/*
 * Turns a PCM WAV file in memory into interleaved 16-bit stereo at the rate the caller asks for.
 * It walks the RIFF chunks until it has a format and then the data, checking each length against
 * the bytes left before reading. The samples are then resampled by linear interpolation, with mono
 * copied to both sides. On failure the error text is set and the caller's wave is left untouched.
 */
#include "platform/dmusic/wav_file.h"

#include <cstring>

namespace {

constexpr uint16_t WAVE_FORMAT_PCM = 1;

uint32_t ReadLittle32(const uint8_t* p) {
    // Each byte is widened to unsigned first, since shifting a promoted int by 24 could run into
    // its sign bit.
    return (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
}

uint16_t ReadLittle16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

struct Format {
    uint16_t channels;
    uint32_t rate;
    uint16_t bits;
};

// One sample of the file as a 16-bit value (8-bit samples are unsigned).
int16_t SampleAt(const uint8_t* frame, int channel, const Format& format) {
    if (format.bits == 8) {
        // Moves the middle from 128 to 0 and scales up: 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        return static_cast<int16_t>((frame[channel] - 128) * 256);
    }
    return static_cast<int16_t>(ReadLittle16(frame + 2 * channel));
}

}  // namespace

bool PlatReadWaveFile(const uint8_t* bytes, size_t size, uint32_t rate, PlatWave* wave,
                      std::string* error) {
    if (rate == 0) {
        *error = "no frame rate";
        return false;
    }
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        *error = "not a RIFF WAVE file";
        return false;
    }
    bool haveFormat = false;
    Format format = {};
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    // pos never exceeds size, so the subtraction can't wrap. The walk ends at the first data
    // chunk; whatever follows is ignored.
    while (size - pos >= 8 && data == nullptr) {
        const uint32_t length = ReadLittle32(bytes + pos + 4);
        // Compared with what is left rather than added to pos, so a huge length can't overflow the
        // test.
        if (length > size - pos - 8) {
            *error = "a chunk runs past the end of the file";
            return false;
        }
        const uint8_t* body = bytes + pos + 8;
        if (std::memcmp(bytes + pos, "fmt ", 4) == 0) {
            if (length < 16) {
                *error = "the format chunk is too short";
                return false;
            }
            const uint16_t tag = ReadLittle16(body);
            format.channels = ReadLittle16(body + 2);
            format.rate = ReadLittle32(body + 4);
            const uint16_t blockAlign = ReadLittle16(body + 12);
            format.bits = ReadLittle16(body + 14);
            if (tag != WAVE_FORMAT_PCM) {
                *error = "not PCM (format " + std::to_string(tag) + ")";
                return false;
            }
            if (format.channels != 1 && format.channels != 2) {
                *error = std::to_string(format.channels) + " channels";
                return false;
            }
            if (format.bits != 8 && format.bits != 16) {
                *error = std::to_string(format.bits) + " bits a sample";
                return false;
            }
            if (format.rate < 1000 || format.rate > 192000) {
                *error = "a sample rate of " + std::to_string(format.rate);
                return false;
            }
            // For example, 16-bit stereo must give 4 bytes a frame. The reading below steps by
            // this size.
            if (blockAlign != format.channels * format.bits / 8) {
                *error = "a block size that does not fit its format";
                return false;
            }
            haveFormat = true;
        } else if (std::memcmp(bytes + pos, "data", 4) == 0) {
            if (!haveFormat) {
                *error = "the data comes before the format";
                return false;
            }
            data = body;
            dataSize = length;
        }
        // Chunks are padded to an even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        pos += 8 + size_t{length} + (length & 1);
        if (pos > size) {
            pos = size;  // a missing pad byte at the very end is harmless
        }
    }
    if (data == nullptr) {
        *error = haveFormat ? "no data chunk" : "no format chunk";
        return false;
    }
    const size_t frameBytes = size_t{format.channels} * format.bits / 8;
    const uint64_t sourceFrames = dataSize / frameBytes;  // a partial last frame is dropped
    // Rounded down: 1000 frames at 22050 Hz become 2000 at 44100. An empty data chunk gives 0
    // frames and still succeeds.
    const uint64_t frames = sourceFrames * rate / format.rate;
    PlatWave result;
    result.samples.resize(frames * 2);
    for (uint64_t i = 0; i < frames; ++i) {
        // The output frame's place in the source, exact for equal rates.
        const uint64_t scaled = i * format.rate;
        // From 22050 to 44100 Hz, output frame 3 gives 66150: source frame 1 with a fraction of
        // 0.5, halfway to frame 2.
        const uint64_t at = scaled / rate;
        const double fraction = static_cast<double>(scaled % rate) / rate;
        // The last source frame is blended with itself, which keeps the read inside the data.
        const uint64_t next = at + 1 < sourceFrames ? at + 1 : at;
        for (int c = 0; c < 2; ++c) {
            const int channel = format.channels == 2 ? c : 0;
            const double a = SampleAt(data + at * frameBytes, channel, format);
            const double b = SampleAt(data + next * frameBytes, channel, format);
            // The blend lies between a and b, so it always fits 16 bits; the cast cuts off the
            // fraction.
            result.samples[i * 2 + c] = static_cast<int16_t>(a + (b - a) * fraction);
        }
    }
    result.lengthFrames = frames;
    *wave = std::move(result);
    return true;
}
