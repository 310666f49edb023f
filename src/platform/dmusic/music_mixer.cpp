/*
 * Plays waves and MIDI songs into blocks of stereo floats and reports how each one ends. Control
 * calls only queue commands; Render takes the queue at the start of a block, advances each voice,
 * adds waves directly and gathers MIDI events for one synthesizer pass, then publishes the notices
 * and calls the listener. The queue, the published notices and the listener are shared under
 * lock_, while the voices, the clock and the working lists are used without it and belong to the
 * rendering thread. A null output buffer still moves time and sends notices, without sound.
 */
#include "platform/dmusic/music_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/dmusic/dmusic.h"
#include "platform/dmusic/midi_synth.h"

CMusicMixer::CMusicMixer() {
    voices_.reserve(16);
    scheduled_.reserve(256);
}

void CMusicMixer::Post(Command command) {
    std::lock_guard<std::mutex> hold(lock_);
    pending_.push_back(std::move(command));
}

// Takes effect at the first frame of the next rendered block, not at the moment of the call.
void CMusicMixer::Start(uint32_t instance, std::shared_ptr<const PlatSegmentData> data, bool audible) {
    Post({COMMAND_START, instance, std::move(data), audible});
}

void CMusicMixer::Stop(uint32_t instance) { Post({COMMAND_STOP, instance, nullptr, false}); }

void CMusicMixer::StopAll() { Post({COMMAND_STOP_ALL, 0, nullptr, false}); }

void CMusicMixer::SetAttenuation(int32_t hundredthsOfDecibel) { attenuation_.store(hundredthsOfDecibel); }

int32_t CMusicMixer::Attenuation() const { return attenuation_.load(); }

void CMusicMixer::TakeNotices(std::vector<PlatMusicNotice>* out) {
    std::lock_guard<std::mutex> hold(lock_);
    // Appends, so entries already in out are kept; clearing afterwards hands each notice out once.
    out->insert(out->end(), notices_.begin(), notices_.end());
    notices_.clear();
}

void CMusicMixer::SetListener(NoticeListener listener, void* user) {
    std::lock_guard<std::mutex> hold(lock_);
    listener_ = listener;
    listenerUser_ = user;
}

void CMusicMixer::Notice(const Voice& voice, uint32_t option, uint64_t offset) {
    // clock_ still holds the frame at which the block began, so adding the offset within the block
    // gives an absolute time.
    fresh_.push_back({voice.instance, option, clock_ + offset});
}

// Leaves the voice in the list; the caller must remove it, or it would go on running and later
// report an end as well.
void CMusicMixer::Abort(Voice& voice) {
    Notice(voice, DMUS_NOTIFICATION_SEGABORT, 0);
    if (voice.group >= 0) {
        PlatSynthReleaseGroup(voice.group, true);
        voice.group = -1;
    }
}

void CMusicMixer::ApplyCommands(bool sounding) {
    taken_.clear();
    {
        std::lock_guard<std::mutex> hold(lock_);
        // The swap keeps the lock short: callers of Start and Stop do not wait while the commands
        // are carried out.
        taken_.swap(pending_);
    }
    for (Command& command : taken_) {
        switch (command.kind) {
        case COMMAND_START: {
            // Read before the data pointer is moved out of the command on the next statement.
            const uint64_t length = command.data->LengthFrames();
            // The almost-end point is that many frames before the end, or 0 for a song no longer
            // than that, whose notice then goes out with its first block.
            Voice voice = {command.instance, std::move(command.data), command.audible, 0,
                           length > PLAT_ALMOST_END_FRAMES ? length - PLAT_ALMOST_END_FRAMES : 0,
                           false, -1, 0};
            // The one chance to get a group: a MIDI voice that starts without output, or while the
            // groups are taken, keeps -1 and runs silently to its end.
            if (voice.data->midi && voice.audible && sounding) {
                voice.group = PlatSynthAcquireGroup();
            }
            voices_.push_back(std::move(voice));
            break;
        }
        case COMMAND_STOP:
            for (size_t i = 0; i < voices_.size(); ++i) {
                // A voice that has already ended is not found, so a late Stop gives no abort
                // notice after the end notice.
                if (voices_[i].instance == command.instance) {
                    Abort(voices_[i]);
                    voices_.erase(voices_.begin() + static_cast<ptrdiff_t>(i));
                    break;
                }
            }
            break;
        case COMMAND_STOP_ALL:
            for (Voice& voice : voices_) {
                Abort(voice);
            }
            voices_.clear();
            break;
        }
    }
    taken_.clear();
}

void CMusicMixer::MixWave(const Voice& voice, uint64_t count, float gain, float* out) const {
    const int16_t* source = voice.data->wave.samples.data() + voice.pos * 2;
    // Maps 16-bit samples to -1.0 up to just under 1.0 before the gain. Sums may go beyond that
    // and are clamped once in Render.
    const float scale = gain / 32768.0f;
    for (uint64_t i = 0; i < count * 2; ++i) {
        out[i] += static_cast<float>(source[i]) * scale;
    }
}

void CMusicMixer::ScheduleMidi(Voice& voice, uint64_t count, bool ends) {
    const std::vector<PlatMidiEvent>& events = voice.data->song.events;
    const uint64_t until = voice.pos + count;
    // Events at or after the end (the last note-offs) go out with the end.
    while (voice.nextEvent < events.size() && (ends || events[voice.nextEvent].frame < until)) {
        const PlatMidiEvent& event = events[voice.nextEvent++];
        // Offsets count from the start of the block: with pos 1000, an event at frame 1200 gets
        // 200. One beyond the end is pulled back to the end, so its note-off is still sent.
        const uint64_t at = std::min(event.frame, until);
        scheduled_.push_back({at - voice.pos, voice.group, false, event});
    }
    // Added after the voice's events so that the stable sort keeps the release behind those with
    // the same offset.
    if (ends) {
        scheduled_.push_back({count, voice.group, true, {}});
    }
}

// Renders up to each event's offset before applying it. In a block of 512 with events at 0, 200
// and 200, it sends one, renders 200 frames, sends two and renders the last 312.
void CMusicMixer::RenderSynth(float* out, uint32_t frames, float gain) {
    // Stability keeps a voice's events at one offset in song order; swapping a note-off with a
    // note-on of the same key could silence the new note.
    std::stable_sort(scheduled_.begin(), scheduled_.end(),
                     [](const Scheduled& a, const Scheduled& b) { return a.offset < b.offset; });
    synthBuffer_.resize(size_t{frames} * 2);
    uint64_t done = 0;
    for (const Scheduled& item : scheduled_) {
        if (item.offset > done) {
            PlatSynthRender(synthBuffer_.data() + done * 2, static_cast<uint32_t>(item.offset - done));
            done = item.offset;
        }
        if (item.release) {
            PlatSynthReleaseGroup(item.group, false);
        } else {
            PlatSynthSend(item.group, item.event);
        }
    }
    if (done < frames) {
        PlatSynthRender(synthBuffer_.data() + done * 2, static_cast<uint32_t>(frames - done));
    }
    for (size_t i = 0; i < size_t{frames} * 2; ++i) {
        out[i] += synthBuffer_[i] * gain;
    }
}

void CMusicMixer::Render(float* out, uint64_t frames) {
    ApplyCommands(out != nullptr);
    // 2000 hundredths of a decibel are a factor of ten: -600 gives about 0.5, -2000 gives 0.1.
    // Read once, so the gain is constant within a block.
    const float gain = static_cast<float>(std::pow(10.0, attenuation_.load() / 2000.0));
    if (out != nullptr) {
        std::fill(out, out + frames * 2, 0.0f);
    }
    scheduled_.clear();
    for (size_t i = 0; i < voices_.size();) {
        Voice& voice = voices_[i];
        const uint64_t length = voice.data->LengthFrames();
        // pos stays below length from block to block because a voice is removed in the block where
        // it ends. An empty segment gets a count of 0 and ends at once.
        const uint64_t count = std::min(frames, length - voice.pos);
        if (!voice.almostSent && voice.pos + count >= voice.almostAt) {
            Notice(voice, DMUS_NOTIFICATION_SEGALMOSTEND,
                   voice.almostAt > voice.pos ? voice.almostAt - voice.pos : 0);
            voice.almostSent = true;
        }
        const bool ends = voice.pos + count >= length;
        if (voice.data->midi) {
            if (out != nullptr && voice.group >= 0) {
                ScheduleMidi(voice, count, ends);
            } else {
                // A silent voice passes over its events without sending them, so the position in
                // the song stays right if output returns.
                const std::vector<PlatMidiEvent>& events = voice.data->song.events;
                while (voice.nextEvent < events.size() && events[voice.nextEvent].frame < voice.pos + count) {
                    ++voice.nextEvent;
                }
                // Reached with a group only when there is no output; no synthesizer pass will
                // handle a release then, so it is done here.
                if (ends && voice.group >= 0) {
                    PlatSynthReleaseGroup(voice.group, false);
                }
            }
        } else if (out != nullptr && voice.audible) {
            MixWave(voice, count, gain, out);
        }
        if (ends) {
            Notice(voice, DMUS_NOTIFICATION_SEGEND, count);
            // The erase moves the next voice to index i, so the loop goes on without stepping. The
            // voice reference must not be used after this.
            voices_.erase(voices_.begin() + static_cast<ptrdiff_t>(i));
            continue;
        }
        voice.pos += count;
        ++i;
    }
    // The busy test keeps the synthesizer running after a song's last event, so held notes and
    // fading ones are heard.
    if (out != nullptr && (!scheduled_.empty() || PlatSynthBusy())) {
        RenderSynth(out, static_cast<uint32_t>(frames), gain);
    }
    if (out != nullptr) {
        for (uint64_t i = 0; i < frames * 2; ++i) {
            out[i] = std::clamp(out[i], -1.0f, 1.0f);
        }
    }
    // Moved on after the loop, since the notices above are stamped from the block's start.
    clock_ += frames;
    if (fresh_.empty()) {
        return;
    }
    NoticeListener listener = nullptr;
    void* user = nullptr;
    {
        std::lock_guard<std::mutex> hold(lock_);
        notices_.insert(notices_.end(), fresh_.begin(), fresh_.end());
        listener = listener_;
        user = listenerUser_;
    }
    fresh_.clear();
    // Called outside the lock, so the listener may call TakeNotices; with the lock held that would
    // deadlock.
    if (listener != nullptr) {
        listener(user);
    }
}

// Drops the voices without abort notices and keeps the clock and the listener. voices_ is cleared
// without the lock, so this must not overlap with Render.
void CMusicMixer::Reset() {
    for (Voice& voice : voices_) {
        if (voice.group >= 0) {
            PlatSynthReleaseGroup(voice.group, true);
        }
    }
    voices_.clear();
    std::lock_guard<std::mutex> hold(lock_);
    pending_.clear();
    notices_.clear();
}
