// Our reader of standard MIDI files (format 0 and 1, ticks per quarter note,
// the tempo map of every track applied to all): the channel events in play
// order, each at its frame, and the song's exact length in frames (the last
// track's end). Malformed files are refused with the reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct PlatMidiEvent {
    uint64_t frame;  // from the song's start
    uint8_t status;  // 0x80..0xEF: kind and channel
    uint8_t data1;
    uint8_t data2;  // 0 for the one-byte kinds (program, channel pressure)
};

struct PlatMidiSong {
    std::vector<PlatMidiEvent> events;  // by frame; equal frames keep track then file order
    uint64_t lengthFrames = 0;
};

// Reads a standard MIDI file, or a RIFF MIDI file (its data chunk), at rate
// frames per second. False with the reason in error leaves song untouched.
bool PlatReadMidiFile(const uint8_t* bytes, size_t size, uint32_t rate, PlatMidiSong* song,
                      std::string* error);
