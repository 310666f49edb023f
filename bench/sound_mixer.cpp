// The mixer's cost against the time it must keep: one device block (1024
// frames, 23.2 ms of sound) rendered with the intro's load (one WAV) and with
// a music track playing (a MIDI segment of four-note chords on the
// synthesizer, plus a WAV). Each benchmark's time is the mixer's; the counter
// realtime gives the share of the block's duration spent mixing it (the goal
// is well under 0.1), so it reads the same on any machine.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dmusic/dmusic.h"

namespace {

// A block counts frames, not samples: a stereo block holds 2048 floats. Render asks for this many
// frames and RunBlocks derives the block's duration from it, so both follow a change here.
constexpr DWORD BLOCK = 1024;

// Appends the low bytes first, as RIFF wants, and drops whatever lies above the requested width:
// 44100 in four bytes becomes 44 AC 00 00.
void PutLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// The same with the high byte first, as MIDI files want: 480 in two bytes becomes 01 E0.
void PutBig(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(tag[i]));
    }
}

// Ten minutes of a quiet 16-bit stereo saw.
std::vector<uint8_t> LongWav() {
    const uint32_t frames = 44100 * 600;
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36, plus 4 bytes a frame.
    PutLittle(out, 36 + frames * 4, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLittle(out, 16, 4);
    // PCM, two channels, then the rate, the bytes a second, the bytes a frame and the bits a
    // sample; these must agree with the 16-bit pairs written below.
    PutLittle(out, 1, 2);
    PutLittle(out, 2, 2);
    PutLittle(out, 44100, 4);
    PutLittle(out, 44100 * 4, 4);
    PutLittle(out, 4, 2);
    PutLittle(out, 16, 2);
    PutTag(out, "data");
    PutLittle(out, frames * 4, 4);
    for (uint32_t i = 0; i < frames * 2; ++i) {
        // The subtraction wraps in unsigned arithmetic and the cast to int16_t brings the sign
        // back: i = 0 gives -2000, stored as 30 F8, and i = 199 gives 1980. Left and right take
        // alternate values, so the saw repeats every 100 frames, 441 Hz.
        PutLittle(out, static_cast<uint32_t>(static_cast<int16_t>((i % 200) * 20 - 2000)), 2);
    }
    return out;
}

// Ten minutes of four-note chords, a new chord every quarter note.
std::vector<uint8_t> LongMidi() {
    std::vector<uint8_t> track = {0x00, 0xC0, 0x00};
    // With no tempo event the MIDI default of 120 beats a minute holds, so 1200 beats last 600
    // seconds.
    for (int beat = 0; beat < 1200; ++beat) {
        const uint8_t root = static_cast<uint8_t>(48 + beat % 12);
        for (int note = 0; note < 4; ++note) {
            track.insert(track.end(), {0x00, 0x90, static_cast<uint8_t>(root + note * 4), 90});
        }
        // The delta time is a variable-length number, 7 bits a byte: 0x83 0x60 is 3 * 128 + 96 =
        // 480, one quarter at the division in the header. Only the first note-off carries it; the
        // others follow at delta 0, so the chord ends together.
        track.insert(track.end(), {0x83, 0x60, 0x80, root, 0});  // 480 ticks later
        for (int note = 1; note < 4; ++note) {
            track.insert(track.end(), {0x00, 0x80, static_cast<uint8_t>(root + note * 4), 0});
        }
    }
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    std::vector<uint8_t> out;
    PutTag(out, "MThd");
    PutBig(out, 6, 4);
    PutBig(out, 0, 2);
    PutBig(out, 1, 2);
    PutBig(out, 480, 2);
    PutTag(out, "MTrk");
    // The chunk length comes before the events, which is why the track is built in full first.
    PutBig(out, static_cast<uint32_t>(track.size()), 4);
    out.insert(out.end(), track.begin(), track.end());
    return out;
}

class CBenchMusic {
public:
    CBenchMusic() {
        // mkdtemp writes the folder's name over the X's, so this must be a writable array.
        char pattern[] = "/tmp/sound_bench_XXXXXX";
        folder_ = mkdtemp(pattern) != nullptr ? pattern : "/tmp";
        Write("long.wav", LongWav());
        Write("long.mid", LongMidi());
        CoInitialize(nullptr);
        CoCreateInstance(CLSID_DirectMusicLoader, nullptr, CLSCTX_INPROC_SERVER, IID_IDirectMusicLoader8,
                         reinterpret_cast<void**>(&loader_));
        CoCreateInstance(CLSID_DirectMusicPerformance, nullptr, CLSCTX_INPROC_SERVER, IID_IDirectMusicPerformance8,
                         reinterpret_cast<void**>(&performance_));
        PlatSetMusicOutput(PLAT_MUSIC_VIRTUAL);
        performance_->InitAudio(nullptr, nullptr, nullptr, DMUS_APATH_SHARED_STEREOPLUSREVERB, 64, DMUS_AUDIOF_ALL,
                                nullptr);
        performance_->CreateStandardAudioPath(DMUS_APATH_DYNAMIC_STEREO, 64, TRUE, &path_);
        const std::u16string wide(folder_.begin(), folder_.end());
        loader_->SetSearchDirectory(GUID_DirectMusicAllTypes, wide.c_str(), FALSE);
    }
    ~CBenchMusic() {
        for (IDirectMusicSegment8* segment : segments_) {
            segment->Release();
        }
        performance_->CloseDown();
        path_->Release();
        performance_->Release();
        loader_->Release();
        // COM is shut down only after the last interface is released.
        CoUninitialize();
        for (const char* name : {"long.wav", "long.mid"}) {
            std::remove((folder_ + "/" + name).c_str());
        }
        // rmdir removes only an empty folder, so the two files go first.
        rmdir(folder_.c_str());
    }

    void Play(const char* name) {
        const std::string text(name);
        const std::u16string wide(text.begin(), text.end());
        IDirectMusicSegment8* segment = nullptr;
        if (FAILED(loader_->LoadObjectFromFile(CLSID_DirectMusicSegment, IID_IDirectMusicSegment8, wide.c_str(),
                                               reinterpret_cast<void**>(&segment)))) {
            return;
        }
        segments_.push_back(segment);
        segment->Download(path_);
        // A secondary segment sounds alongside those already playing, so a second Play adds to the
        // mix instead of replacing the first.
        performance_->PlaySegmentEx(segment, nullptr, nullptr, DMUS_SEGF_SECONDARY, 0, nullptr, nullptr, path_);
    }

    void Render(float* out) { PlatRenderMusic(performance_, out, BLOCK); }

private:
    void Write(const char* name, const std::vector<uint8_t>& bytes) {
        if (FILE* file = std::fopen((folder_ + "/" + name).c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
    }

    std::string folder_;
    IDirectMusicLoader8* loader_ = nullptr;
    IDirectMusicPerformance8* performance_ = nullptr;
    IDirectMusicAudioPath8* path_ = nullptr;
    std::vector<IDirectMusicSegment8*> segments_;
};

void RunBlocks(benchmark::State& state, CBenchMusic& music) {
    std::vector<float> out(BLOCK * 2);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        music.Render(out.data());
        benchmark::DoNotOptimize(out.data());
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    // For example, 0.232 ms spent on a block of 23.2 ms gives a realtime of 0.01.
    const double blockSeconds = static_cast<double>(BLOCK) / PLAT_MUSIC_RATE;
    // Time per block over the block's duration.
    state.counters["realtime"] = spent.count() / static_cast<double>(state.iterations()) / blockSeconds;
}

void BM_MixOneWav(benchmark::State& state) {
    CBenchMusic music;
    music.Play("long.wav");
    RunBlocks(state, music);
}
BENCHMARK(BM_MixOneWav)->Unit(benchmark::kMicrosecond);

void BM_MixMusicTrack(benchmark::State& state) {
    CBenchMusic music;
    music.Play("long.mid");
    music.Play("long.wav");
    RunBlocks(state, music);
}
BENCHMARK(BM_MixMusicTrack)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
