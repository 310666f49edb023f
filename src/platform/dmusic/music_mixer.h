// The mixer under the performance: instances of segments counted in frames,
// WAV mixed directly, MIDI sent to the synthesizer at its exact frames, all
// scaled by the path's attenuation. The game thread posts starts, stops and
// the volume under a short lock and takes the notices the same way; the
// rendering thread (the device's callback, the game thread's clock when
// silent, or a test) applies them at the start of each block and reports
// about to end, ended and stopped early per instance.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/dmusic/dmusic.h"
#include "platform/dmusic/midi_file.h"
#include "platform/dmusic/wav_file.h"

struct PlatSegmentData {
    bool midi = false;
    PlatWave wave;
    PlatMidiSong song;
    uint64_t LengthFrames() const { return midi ? song.lengthFrames : wave.lengthFrames; }
};

struct PlatMusicNotice {
    uint32_t instance;
    uint32_t option;  // DMUS_NOTIFICATION_SEGEND, SEGALMOSTEND or SEGABORT
    uint64_t frame;   // on the mixer's clock
};

// About to end comes this long before the end (at once for shorter segments).
constexpr uint64_t PLAT_ALMOST_END_FRAMES = PLAT_MUSIC_RATE;

class CMusicMixer {
public:
    typedef void (*NoticeListener)(void* user);

    CMusicMixer();
    CMusicMixer(const CMusicMixer&) = delete;
    CMusicMixer& operator=(const CMusicMixer&) = delete;

    // ---- Game thread ----
    // audible false: the instance runs its length in silence.
    void Start(uint32_t instance, std::shared_ptr<const PlatSegmentData> data, bool audible);
    void Stop(uint32_t instance);
    void StopAll();
    void SetAttenuation(int32_t hundredthsOfDecibel);
    int32_t Attenuation() const;
    // Appends the queued notices in order and empties the queue.
    void TakeNotices(std::vector<PlatMusicNotice>* out);
    // Called on the rendering thread after notices were queued (outside the lock).
    void SetListener(NoticeListener listener, void* user);

    // ---- Rendering thread ----
    // Mixes frames into out (interleaved stereo, overwritten); out null only
    // counts the frames, with no sound and no synthesizer.
    void Render(float* out, uint64_t frames);

    // ---- Once rendering has stopped ----
    // Drops every instance, command and notice and gives the channels back.
    void Reset();

private:
    enum CommandKind { COMMAND_START, COMMAND_STOP, COMMAND_STOP_ALL };
    struct Command {
        CommandKind kind;
        uint32_t instance;
        std::shared_ptr<const PlatSegmentData> data;
        bool audible;
    };
    struct Voice {
        uint32_t instance;
        std::shared_ptr<const PlatSegmentData> data;
        bool audible;
        uint64_t pos;
        uint64_t almostAt;
        bool almostSent;
        int group;  // synthesizer channels, -1 none
        size_t nextEvent;
    };
    struct Scheduled {
        uint64_t offset;
        int group;
        bool release;  // the instance ended here: its notes are released
        PlatMidiEvent event;
    };

    void Post(Command command);
    void ApplyCommands(bool sounding);
    void Abort(Voice& voice);
    void Notice(const Voice& voice, uint32_t option, uint64_t offset);
    void MixWave(const Voice& voice, uint64_t count, float gain, float* out) const;
    void ScheduleMidi(Voice& voice, uint64_t count, bool ends);
    void RenderSynth(float* out, uint32_t frames, float gain);

    std::mutex lock_;
    std::vector<Command> pending_;
    std::vector<PlatMusicNotice> notices_;
    NoticeListener listener_ = nullptr;
    void* listenerUser_ = nullptr;
    std::atomic<int32_t> attenuation_{0};

    // Rendering thread only.
    std::vector<Command> taken_;
    std::vector<Voice> voices_;
    std::vector<PlatMusicNotice> fresh_;
    std::vector<Scheduled> scheduled_;
    std::vector<float> synthBuffer_;
    uint64_t clock_ = 0;
};
