/*
 * Runs one FluidSynth synthesizer and splits its channels into groups, so that songs playing
 * together do not disturb each other's programs and controllers. Loading builds the synthesizer,
 * finds a SoundFont and publishes the pointer as its last step; the playing functions read that
 * pointer and do nothing, or give silence, while it is null. A song acquires a group, sends its
 * events to it and gives it back. The load lock does not cover the table of taken groups, so the
 * functions that use it must stay on one thread.
 */
#include "platform/dmusic/midi_synth.h"

#include "platform/base/win_base.h"
#include "platform/dmusic/dmusic.h"

#include <fluidsynth.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

constexpr int CHANNELS_PER_GROUP = 16;
// Counted from 0; musicians call it channel 10.
constexpr int DRUM_CHANNEL = 9;  // within each group, as General MIDI has it

// Where Debian puts General MIDI SoundFonts: the alternatives the installed
// fonts provide, then the small font the game depends on.
const char* const DISTRIBUTION_SOUND_FONTS[] = {
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};

// The load function writes tried, failure and synth under g_loadLock. groupTaken is used without
// that lock.
struct SynthState {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    bool tried = false;
    std::string failure;
    bool groupTaken[PLAT_SYNTH_GROUPS] = {};
};

std::mutex g_loadLock;
// Null both before the first load and after a failed one. It is separate from SynthState::synth so
// that the rendering side can look at it without taking the lock.
std::atomic<fluid_synth_t*> g_readySynth{nullptr};

// Made on first use and kept: the synthesizer lives for the whole process.
SynthState& State() {
    // Never deleted, so no static destructor takes it away from a thread still rendering at exit.
    static SynthState* state = new SynthState();
    return *state;
}

// Puts a group's channels into a known state. The order matters: controllers are reset before the
// explicit values so that these stand, and the bank is chosen before the program change that looks
// it up.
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
        // The centre of the 14-bit range 0 to 16383, meaning no bend.
        fluid_synth_pitch_bend(synth, channel, 8192);
        fluid_synth_program_change(synth, channel, 0);
    }
}

void DebugLine(const std::string& text) {
    OutputDebugString((text + "\n").c_str());
}

bool IsRegularFile(const std::string& path) {
    struct stat info;
    // stat follows symbolic links, so a link to a font counts as the font; a folder does not.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// FluidSynth's own default, as the settings have it (built in, or set by the
// user's configuration); "" when it has none.
std::string ConfiguredSoundFont(fluid_settings_t* settings) {
    char* value = nullptr;
    if (fluid_settings_dupstr(settings, "synth.default-soundfont", &value) != FLUID_OK ||
        value == nullptr) {
        return std::string();
    }
    std::string path(value);
    // The settings call returns a copy that we own, and FluidSynth's own function must free it.
    fluid_free(value);
    return path;
}

}  // namespace

std::vector<std::string> PlatSoundFontPlaces(const char* configured) {
    std::vector<std::string> places;
    if (configured != nullptr && configured[0] != '\0') {
        places.emplace_back(configured);
    }
    for (const char* path : DISTRIBUTION_SOUND_FONTS) {
        // Compares the text, not the pointers. With the sf2 default configured, the list is that
        // path, the sf3 default and TimGM6mb: three places, not four.
        if (std::find(places.begin(), places.end(), path) == places.end()) {
            places.emplace_back(path);
        }
    }
    return places;
}

// A file that exists but fails to load does not end the search. An empty result means failure, and
// the caller must test for it.
std::string PlatLoadFirstSoundFont(const std::vector<std::string>& places,
                                   const std::function<bool(const std::string&)>& exists,
                                   const std::function<bool(const std::string&)>& load) {
    for (const std::string& path : places) {
        if (!exists(path)) {
            continue;
        }
        if (load(path)) {
            DebugLine("MIDI SoundFont: " + path);
            return path;
        }
        DebugLine("Not a SoundFont that loads: " + path);
    }
    std::string looked;
    for (const std::string& path : places) {
        looked += (looked.empty() ? "" : ", ") + path;
    }
    DebugLine("No General MIDI SoundFont found (looked for " + looked +
              "): music stays silent, the game goes on");
    return std::string();
}

bool PlatSynthLoad(std::string* error) {
    std::lock_guard<std::mutex> hold(g_loadLock);
    SynthState& state = State();
    // The first outcome stands for the whole process. After a success the remembered failure is
    // empty, so error is emptied too.
    if (state.tried) {
        *error = state.failure;
        return state.synth != nullptr;
    }
    // Set before the work starts, so the early returns below also count as tried and are not
    // repeated on each download.
    state.tried = true;
    state.settings = new_fluid_settings();
    if (state.settings == nullptr) {
        state.failure = "the synthesizer's settings could not be made";
        *error = state.failure;
        return false;
    }
    fluid_settings_setnum(state.settings, "synth.sample-rate",
                          static_cast<double>(PLAT_MUSIC_RATE));
    // Four groups of 16 make 64 channels. This must precede new_fluid_synth, which sizes its
    // channels from the settings.
    fluid_settings_setint(state.settings, "synth.midi-channels",
                          PLAT_SYNTH_GROUPS * CHANNELS_PER_GROUP);
    fluid_synth_t* synth = new_fluid_synth(state.settings);
    if (synth == nullptr) {
        state.failure = "the synthesizer could not be made";
        *error = state.failure;
        return false;
    }
    const std::string configured = ConfiguredSoundFont(state.settings);
    const std::string loaded = PlatLoadFirstSoundFont(
        PlatSoundFontPlaces(configured.c_str()), IsRegularFile, [synth](const std::string& path) {
            return fluid_is_soundfont(path.c_str()) &&
                   fluid_synth_sfload(synth, path.c_str(), 1) != FLUID_FAILED;
        });
    // state.synth and g_readySynth are still null here, so later calls report failure and the
    // playing functions stay silent.
    if (loaded.empty()) {
        delete_fluid_synth(synth);
        state.failure = "no General MIDI SoundFont";
        *error = state.failure;
        return false;
    }
    for (int group = 0; group < PLAT_SYNTH_GROUPS; ++group) {
        // The drum channels are 9, 25, 41 and 57. The type is set before the reset so that its
        // program change picks a preset for the new type.
        fluid_synth_set_channel_type(synth, group * CHANNELS_PER_GROUP + DRUM_CHANNEL,
                                     CHANNEL_TYPE_DRUM);
        ResetGroup(synth, group);
    }
    state.synth = synth;
    // Stored after the setup is complete: a renderer that sees the pointer may use it at once,
    // without the lock.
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
            // Without the reset a new song would inherit the programs, volumes and bends of the
            // last one in this group.
            ResetGroup(synth, group);
            return group;
        }
    }
    return -1;
}

// Without cut the notes fade through their release phase. The group counts as free at once, so a
// song that acquires it during the fade silences the rest through ResetGroup. A group of -1 is
// ignored.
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
    // The low four bits are the channel within the group: status 0x93 in group 2 goes to 2 x 16 +
    // 3 = 35.
    const int channel = group * CHANNELS_PER_GROUP + (event.status & 0x0F);
    switch (event.status & 0xF0) {
    case 0x80:
        fluid_synth_noteoff(synth, channel, event.data1);
        break;
    case 0x90:
        // MIDI treats a note-on with velocity 0 as a note-off; files use it to keep running status
        // going.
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
        // data1 holds the low seven bits: 0 and 64 give 64 x 128 = 8192, the centre.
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
    // A taken group counts even when it is silent between notes. The voice count below covers
    // notes still fading after their group was released.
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
    // Left and right go to the same buffer, starting at 0 and 1 with a step of 2, which
    // interleaves them.
    fluid_synth_write_float(synth, static_cast<int>(frames), out, 0, 2, out, 1, 2);
}
