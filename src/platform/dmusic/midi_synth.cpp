#include "platform/dmusic/midi_synth.h"

#include "platform/dmusic/dmusic.h"

#include <fluidsynth.h>

#include <atomic>
#include <mutex>

namespace {

constexpr int CHANNELS_PER_GROUP = 16;
constexpr int DRUM_CHANNEL = 9;  // within each group, as General MIDI has it

const char* const SOUND_FONTS[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

struct SynthState {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    bool tried = false;
    std::string failure;
    bool groupTaken[PLAT_SYNTH_GROUPS] = {};
};

std::mutex g_loadLock;
std::atomic<fluid_synth_t*> g_readySynth{nullptr};

// Made on first use and kept: the synthesizer lives for the whole process.
SynthState& State() {
    static SynthState* state = new SynthState();
    return *state;
}

void ResetGroup(fluid_synth_t* synth, int group) {
    for (int i = 0; i < CHANNELS_PER_GROUP; ++i) {
        const int channel = group * CHANNELS_PER_GROUP + i;
        fluid_synth_all_sounds_off(synth, channel);
        fluid_synth_cc(synth, channel, 121, 0);  // reset controllers
        fluid_synth_cc(synth, channel, 0, 0);    // bank
        fluid_synth_cc(synth, channel, 32, 0);
        fluid_synth_cc(synth, channel, 7, 100);  // volume, pan, reverb, chorus
        fluid_synth_cc(synth, channel, 10, 64);
        fluid_synth_cc(synth, channel, 91, 40);
        fluid_synth_cc(synth, channel, 93, 0);
        fluid_synth_pitch_bend(synth, channel, 8192);
        fluid_synth_program_change(synth, channel, 0);
    }
}

}  // namespace

bool PlatSynthLoad(std::string* error) {
    std::lock_guard<std::mutex> hold(g_loadLock);
    SynthState& state = State();
    if (state.tried) {
        *error = state.failure;
        return state.synth != nullptr;
    }
    state.tried = true;
    state.settings = new_fluid_settings();
    if (state.settings == nullptr) {
        state.failure = "the synthesizer's settings could not be made";
        *error = state.failure;
        return false;
    }
    fluid_settings_setnum(state.settings, "synth.sample-rate", static_cast<double>(PLAT_MUSIC_RATE));
    fluid_settings_setint(state.settings, "synth.midi-channels", PLAT_SYNTH_GROUPS * CHANNELS_PER_GROUP);
    fluid_synth_t* synth = new_fluid_synth(state.settings);
    if (synth == nullptr) {
        state.failure = "the synthesizer could not be made";
        *error = state.failure;
        return false;
    }
    bool loaded = false;
    for (const char* path : SOUND_FONTS) {
        if (fluid_is_soundfont(path) && fluid_synth_sfload(synth, path, 1) != FLUID_FAILED) {
            loaded = true;
            break;
        }
    }
    if (!loaded) {
        delete_fluid_synth(synth);
        state.failure = "no General MIDI SoundFont in /usr/share/sounds/sf2";
        *error = state.failure;
        return false;
    }
    for (int group = 0; group < PLAT_SYNTH_GROUPS; ++group) {
        fluid_synth_set_channel_type(synth, group * CHANNELS_PER_GROUP + DRUM_CHANNEL, CHANNEL_TYPE_DRUM);
        ResetGroup(synth, group);
    }
    state.synth = synth;
    g_readySynth.store(synth);
    return true;
}


int PlatSynthAcquireGroup() {
    fluid_synth_t* synth = g_readySynth.load();
    if (synth == nullptr) {
        return -1;
    }
    SynthState& state = State();
    for (int group = 0; group < PLAT_SYNTH_GROUPS; ++group) {
        if (!state.groupTaken[group]) {
            state.groupTaken[group] = true;
            ResetGroup(synth, group);
            return group;
        }
    }
    return -1;
}

void PlatSynthReleaseGroup(int group, bool cut) {
    fluid_synth_t* synth = g_readySynth.load();
    if (synth == nullptr || group < 0 || group >= PLAT_SYNTH_GROUPS) {
        return;
    }
    for (int i = 0; i < CHANNELS_PER_GROUP; ++i) {
        const int channel = group * CHANNELS_PER_GROUP + i;
        if (cut) {
            fluid_synth_all_sounds_off(synth, channel);
        } else {
            fluid_synth_all_notes_off(synth, channel);
        }
    }
    State().groupTaken[group] = false;
}

void PlatSynthSend(int group, const PlatMidiEvent& event) {
    fluid_synth_t* synth = g_readySynth.load();
    if (synth == nullptr || group < 0 || group >= PLAT_SYNTH_GROUPS) {
        return;
    }
    const int channel = group * CHANNELS_PER_GROUP + (event.status & 0x0F);
    switch (event.status & 0xF0) {
    case 0x80:
        fluid_synth_noteoff(synth, channel, event.data1);
        break;
    case 0x90:
        if (event.data2 == 0) {
            fluid_synth_noteoff(synth, channel, event.data1);
        } else {
            fluid_synth_noteon(synth, channel, event.data1, event.data2);
        }
        break;
    case 0xA0:
        fluid_synth_key_pressure(synth, channel, event.data1, event.data2);
        break;
    case 0xB0:
        fluid_synth_cc(synth, channel, event.data1, event.data2);
        break;
    case 0xC0:
        fluid_synth_program_change(synth, channel, event.data1);
        break;
    case 0xD0:
        fluid_synth_channel_pressure(synth, channel, event.data1);
        break;
    case 0xE0:
        fluid_synth_pitch_bend(synth, channel, event.data1 | (event.data2 << 7));
        break;
    default:
        break;
    }
}

bool PlatSynthBusy() {
    fluid_synth_t* synth = g_readySynth.load();
    if (synth == nullptr) {
        return false;
    }
    for (bool taken : State().groupTaken) {
        if (taken) {
            return true;
        }
    }
    return fluid_synth_get_active_voice_count(synth) > 0;
}

void PlatSynthRender(float* out, uint32_t frames) {
    fluid_synth_t* synth = g_readySynth.load();
    if (synth == nullptr) {
        for (uint32_t i = 0; i < frames * 2; ++i) {
            out[i] = 0.0f;
        }
        return;
    }
    fluid_synth_write_float(synth, static_cast<int>(frames), out, 0, 2, out, 1, 2);
}
