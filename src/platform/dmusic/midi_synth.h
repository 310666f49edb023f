// The one FluidSynth synthesizer of the process: made and given the General
// MIDI SoundFont on the first MIDI download, then kept for the whole run (the
// SoundFont is loaded once). Its 64 channels are four groups of 16, one per
// playing MIDI instance. Loading runs on the game thread; everything else on
// the thread that renders the current performance.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/dmusic/midi_file.h"

constexpr int PLAT_SYNTH_GROUPS = 4;

// True when the synthesizer is there with its SoundFont; the first call makes
// it (a failure is remembered, with the reason in error).
bool PlatSynthLoad(std::string* error);

// The General MIDI SoundFonts worth trying, best first: FluidSynth's
// configured default (synth.default-soundfont; skipped when null or empty),
// the distribution's defaults (sf3, then sf2) and TimGM6mb; each path once.
std::vector<std::string> PlatSoundFontPlaces(const char* configured);

// Tries the places in order: one that exists() accepts is given to load();
// the first it loads wins. One debug line names the file loaded, one for each
// file that exists but would not load, or one that none was found and music
// stays silent. The path loaded, or "" when none was.
std::string PlatLoadFirstSoundFont(const std::vector<std::string>& places,
                                   const std::function<bool(const std::string&)>& exists,
                                   const std::function<bool(const std::string&)>& load);

// A free group of 16 channels, reset to the General MIDI defaults; -1 when
// all are taken or there is no synthesizer.
int PlatSynthAcquireGroup();
// Gives the group back: its notes are released (cut at once when cut is set).
void PlatSynthReleaseGroup(int group, bool cut);
// Sends a channel event to the group's channels.
void PlatSynthSend(int group, const PlatMidiEvent& event);
// True while any group is taken or a voice still sounds.
bool PlatSynthBusy();
// Renders frames of interleaved stereo into out (overwriting).
void PlatSynthRender(float* out, uint32_t frames);
