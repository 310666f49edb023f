// The MIDI reader and the WAV decoder on small files written here.
#include <gtest/gtest.h>

#include "platform/dmusic/midi_file.h"
#include "platform/dmusic/wav_file.h"
#include "sound_fixtures.h"

using namespace sound_test;

namespace {

// The readers convert to this rate, so the frame counts expected below are seconds times 44100.
constexpr uint32_t RATE = 44100;

// Expects success without stopping the test, because a fatal assertion cannot be used in a
// function that returns a value. After a failure the caller's checks run on whatever the reader
// left in the song.
PlatMidiSong ReadMidi(const std::vector<uint8_t>& bytes) {
    PlatMidiSong song;
    std::string error;
    EXPECT_TRUE(PlatReadMidiFile(bytes.data(), bytes.size(), RATE, &song, &error)) << error;
    return song;
}

TEST(MidiReader, LengthIsTheLastTrackEndAtTheDefaultTempo) {
    const PlatMidiSong song = ReadMidi(OneSecondMidi());
    EXPECT_EQ(song.lengthFrames, 44100u);
    // The end of track sets the length but is not stored as an event. The third event shares frame
    // 44100 with the end of the song.
    ASSERT_EQ(song.events.size(), 3u);
    EXPECT_EQ(song.events[0].status, 0xC0);
    EXPECT_EQ(song.events[2].frame, 44100u);
}

TEST(MidiReader, TempoChangesShapeEveryLaterFrame) {
    // Half a second at 120 a minute, then quarters of a quarter second.
    const auto bytes = MakeMidi(0, 96,
                                {TrackBytes()
                                     .Event(96, {0x90, 60, 100})
                                     .Tempo(0, 250000)
                                     .Event(48, {0x80, 60, 0})
                                     .End(48)});
    const PlatMidiSong song = ReadMidi(bytes);
    ASSERT_EQ(song.events.size(), 2u);
    EXPECT_EQ(song.events[0].frame, 22050u);
    EXPECT_EQ(song.events[1].frame, 22050u + 5512u);  // 0.125 s, truncated
    // The end lies 96 ticks after the tempo change, 0.25 s or 11025 frames, giving 22050 + 11025.
    // Adding two truncated steps of 5512 would give 33074, so rounding must not build up from
    // event to event.
    EXPECT_EQ(song.lengthFrames, 33075u);
}

// With 480 ticks to a quarter and one second to a quarter, 240 ticks are half a second, or 22050
// frames. At the default tempo the notes of track 1 would come out twice as early, so this fails
// if a tempo reaches only its own track.
TEST(MidiReader, FormatOneMergesTracksAndTakesTheirTempoMap) {
    // Track 0 holds the tempo (60 a minute); track 1 the notes, with running status.
    const auto bytes = MakeMidi(1, 480,
                                {TrackBytes().Tempo(0, 1000000).End(480),
                                 TrackBytes().Event(240, {0x91, 64, 90}).Event(240, {64, 0}).End(480)});
    const PlatMidiSong song = ReadMidi(bytes);
    ASSERT_EQ(song.events.size(), 2u);
    EXPECT_EQ(song.events[0].frame, 22050u);
    EXPECT_EQ(song.events[1].status, 0x91);  // running status kept
    EXPECT_EQ(song.events[1].frame, 44100u);
    EXPECT_EQ(song.lengthFrames, 88200u);  // track 1 ends last, at two seconds
}

TEST(MidiReader, RiffMidiCarriesItsStandardFile) {
    const auto inner = OneSecondMidi();
    std::vector<uint8_t> bytes;
    PutTag(bytes, "RIFF");
    // The RIFF size counts what follows it: 4 bytes for the form type, 8 for the data chunk's
    // header, then the inner file.
    PutLittle(bytes, static_cast<uint32_t>(12 + inner.size()), 4);
    PutTag(bytes, "RMID");
    PutTag(bytes, "data");
    PutLittle(bytes, static_cast<uint32_t>(inner.size()), 4);
    bytes.insert(bytes.end(), inner.begin(), inner.end());
    EXPECT_EQ(ReadMidi(bytes).lengthFrames, 44100u);
}

struct MidiRefusal {
    const char* name;
    std::vector<uint8_t> bytes;
};

// Works on its own copy, so the caller's bytes stay whole. The drop must not exceed the size, or
// the unsigned subtraction wraps to a huge length.
std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes, size_t drop) {
    bytes.resize(bytes.size() - drop);
    return bytes;
}

TEST(MidiReader, RefusesMalformedFiles) {
    const TrackBytes good = TrackBytes().Event(0, {0x90, 60, 100}).End(96);
    // Most rows bend one thing in an otherwise plain file, and the name tells which row failed.
    // The last argument of MakeMidi, where given, is the track count the header declares. The
    // five-byte delta sets the continuation bit in four bytes, one more than the format allows.
    // The last row has one tick to a quarter and about 16.8 s to a tick; its 268435455 ticks run
    // for more than a century, so times must not overflow before the limit is checked.
    const std::vector<MidiRefusal> cases = {
        {"not a MIDI file", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 0, 0}},
        {"format 2", MakeMidi(2, 96, {good})},
        {"format 0 with two tracks", MakeMidi(0, 96, {good, good})},
        {"no tracks", MakeMidi(1, 96, {}, 0)},
        {"fewer tracks than declared", MakeMidi(1, 96, {good}, 2)},
        {"SMPTE time", MakeMidi(0, 0xE728, {good})},
        {"division 0", MakeMidi(0, 0, {good})},
        {"track past the end", Truncated(MakeMidi(0, 96, {good}), 1)},
        {"no end of track", MakeMidi(0, 96, {TrackBytes().Event(0, {0x90, 60, 100})})},
        {"data byte without status", MakeMidi(0, 96, {TrackBytes().Event(0, {60, 100}).End(0)})},
        {"five-byte delta", MakeMidi(0, 96, {TrackBytes().Raw({0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 60, 1}).End(0)})},
        {"tempo of two bytes", MakeMidi(0, 96, {TrackBytes().Event(0, {0xFF, 0x51, 0x02, 1, 2}).End(0)})},
        {"tempo 0", MakeMidi(0, 96, {TrackBytes().Tempo(0, 0).End(0)})},
        {"system message", MakeMidi(0, 96, {TrackBytes().Event(0, {0xF8}).End(0)})},
        {"status among data", MakeMidi(0, 96, {TrackBytes().Event(0, {0x90, 60, 0x90}).End(0)})},
        {"meta longer than the track", MakeMidi(0, 96, {TrackBytes().Event(0, {0xFF, 0x01, 0x7F, 'a'})})},
        {"longer than six hours",
         MakeMidi(0, 1, {TrackBytes().Tempo(0, 0xFFFFFF).End(0x0FFFFFFF)})},
    };
    for (const MidiRefusal& c : cases) {
        PlatMidiSong song;
        // A marker no reader would produce by chance: a refused file must leave the caller's song
        // alone, not cleared or half filled.
        song.lengthFrames = 7;
        std::string error;
        EXPECT_FALSE(PlatReadMidiFile(c.bytes.data(), c.bytes.size(), RATE, &song, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_EQ(song.lengthFrames, 7u) << c.name;  // left as it was
    }
}

PlatWave ReadWave(const std::vector<uint8_t>& bytes) {
    PlatWave wave;
    std::string error;
    EXPECT_TRUE(PlatReadWaveFile(bytes.data(), bytes.size(), RATE, &wave, &error)) << error;
    return wave;
}

TEST(WaveReader, DecodesToStereoAtTheMixerRate) {
    const PlatWave stereo = ReadWave(MakeWav(44100, 2, 16, 1000, -1234));
    EXPECT_EQ(stereo.lengthFrames, 1000u);
    EXPECT_EQ(stereo.samples[0], -1234);
    // Samples are interleaved left and right, so 1000 frames fill indexes 0 to 1999 and this is
    // the last right sample.
    EXPECT_EQ(stereo.samples[1999], -1234);

    const PlatWave mono8 = ReadWave(MakeWav(44100, 1, 8, 10, 192));  // 8-bit: unsigned, 128 is silence
    // Ten mono frames become twenty samples because each is written to both channels. The value
    // 192 lies 64 above silence, and 64 * 256 = 16384 brings it to the 16-bit scale.
    ASSERT_EQ(mono8.samples.size(), 20u);
    EXPECT_EQ(mono8.samples[0], 64 * 256);
    EXPECT_EQ(mono8.samples[1], 64 * 256);

    const PlatWave resampled = ReadWave(MakeWav(22050, 1, 16, 22050, 1000));
    EXPECT_EQ(resampled.lengthFrames, 44100u);
    // Index 44100 is the left sample of frame 22050, halfway through. The input is constant, so
    // interpolating between neighbours must give back 1000.
    EXPECT_EQ(resampled.samples[44100], 1000);
}

TEST(WaveReader, RefusesForeignAndBrokenFiles) {
    // Overwrites a header field of a good file in little-endian order, lowest byte first. The
    // offsets count from the start of the file: 16 is the format chunk's size, 20 the format tag,
    // 22 the channels, 24 the rate, 32 the block size and 34 the bits per sample.
    auto patched = [](size_t at, uint32_t value, int bytes) {
        std::vector<uint8_t> file = MakeWav(44100, 1, 16, 16, 0);
        for (int i = 0; i < bytes; ++i) {
            file[at + i] = static_cast<uint8_t>(value >> (8 * i));
        }
        return file;
    };
    std::vector<uint8_t> dataFirst;
    PutTag(dataFirst, "RIFF");
    // The size is 4 for the form type plus 8 for the empty data chunk's header. No format chunk
    // comes before the data, so nothing says how to read it.
    PutLittle(dataFirst, 12, 4);
    PutTag(dataFirst, "WAVE");
    PutTag(dataFirst, "data");
    PutLittle(dataFirst, 0, 4);
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"not RIFF", OneSecondMidi()},
        {"not PCM", patched(20, 3, 2)},
        {"three channels", patched(22, 3, 2)},
        {"24 bits", patched(34, 24, 2)},
        {"block size", patched(32, 5, 2)},
        {"rate 0", patched(24, 0, 4)},
        {"data past the end", Truncated(MakeWav(44100, 1, 16, 16, 0), 2)},
        {"data before format", dataFirst},
        {"format chunk short", patched(16, 12, 4)},
    };
    for (const auto& [name, bytes] : cases) {
        PlatWave wave;
        std::string error;
        EXPECT_FALSE(PlatReadWaveFile(bytes.data(), bytes.size(), RATE, &wave, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
        // Each row starts with a new wave, and a refusal must leave it without any frames.
        EXPECT_EQ(wave.lengthFrames, 0u) << name;
    }
}

}  // namespace
