// Small WAV and MIDI files written by the tests, and a temporary working
// folder to write them in.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/win_base.h"
#include "support/test_folder.h"

namespace sound_test {

inline void PutLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

inline void PutBig(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

inline void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(tag[i]));
    }
}

// A PCM WAV whose every sample is value (for 8 bits: the unsigned byte).
inline std::vector<uint8_t> MakeWav(uint32_t rate, uint16_t channels, uint16_t bits, uint32_t frames,
                                    int32_t value) {
    const uint32_t frameBytes = channels * bits / 8;
    const uint32_t dataSize = frames * frameBytes;
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    PutLittle(out, 36 + dataSize, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2);
    PutLittle(out, channels, 2);
    PutLittle(out, rate, 4);
    PutLittle(out, rate * frameBytes, 4);
    PutLittle(out, frameBytes, 2);
    PutLittle(out, bits, 2);
    PutTag(out, "data");
    PutLittle(out, dataSize, 4);
    for (uint32_t i = 0; i < frames * channels; ++i) {
        PutLittle(out, static_cast<uint32_t>(value), bits / 8);
    }
    return out;
}

// A variable-length number as MIDI files write it.
inline void PutNumber(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t bytes[5];
    int count = 0;
    do {
        bytes[count++] = static_cast<uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    for (int i = count - 1; i >= 0; --i) {
        out.push_back(static_cast<uint8_t>(bytes[i] | (i > 0 ? 0x80 : 0)));
    }
}

// Builds one track's body: events with their delta times.
class TrackBytes {
public:
    TrackBytes& Event(uint32_t delta, std::initializer_list<uint8_t> bytes) {
        PutNumber(bytes_, delta);
        bytes_.insert(bytes_.end(), bytes);
        return *this;
    }
    TrackBytes& Tempo(uint32_t delta, uint32_t microsecondsPerQuarter) {
        return Event(delta, {0xFF, 0x51, 0x03, static_cast<uint8_t>(microsecondsPerQuarter >> 16),
                             static_cast<uint8_t>(microsecondsPerQuarter >> 8),
                             static_cast<uint8_t>(microsecondsPerQuarter)});
    }
    TrackBytes& End(uint32_t delta) { return Event(delta, {0xFF, 0x2F, 0x00}); }
    TrackBytes& Raw(std::initializer_list<uint8_t> bytes) {
        bytes_.insert(bytes_.end(), bytes);
        return *this;
    }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

inline std::vector<uint8_t> MakeMidi(uint16_t format, uint16_t division, const std::vector<TrackBytes>& tracks,
                                     int declaredTracks = -1) {
    std::vector<uint8_t> out;
    PutTag(out, "MThd");
    PutBig(out, 6, 4);
    PutBig(out, format, 2);
    PutBig(out, declaredTracks >= 0 ? static_cast<uint32_t>(declaredTracks) : tracks.size(), 2);
    PutBig(out, division, 2);
    for (const TrackBytes& track : tracks) {
        PutTag(out, "MTrk");
        PutBig(out, static_cast<uint32_t>(track.Bytes().size()), 4);
        out.insert(out.end(), track.Bytes().begin(), track.Bytes().end());
    }
    return out;
}

// One second at 120 a minute and 96 ticks a quarter: a note of two quarters.
inline std::vector<uint8_t> OneSecondMidi() {
    return MakeMidi(0, 96, {TrackBytes().Event(0, {0xC0, 0}).Event(0, {0x90, 60, 100}).Event(192, {0x80, 60, 0}).End(0)});
}

// A fresh temporary working folder for one test, with a writer of files.
class SoundFolder : public TempFolder {
public:
    SoundFolder() : TempFolder("sound_test") {}

    // name with '/' separators, relative to the folder.
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        const std::filesystem::path full = path() / name;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream file(full, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

// Text as the layer's loader takes file names.
inline std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

}  // namespace sound_test
