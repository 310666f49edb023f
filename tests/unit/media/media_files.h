// The generated files of the default media set, as the runtime folder holds
// them (the game's names with '/'): pictures with the size and depth each is
// read at, sounds and music with their format and length. A new generated
// file adds a line here.
#pragma once

#include <cstdint>

struct MediaImageFile {
    const char* name;
    int32_t width;
    int32_t height;
    int32_t depth;  // a JPEG's is 24: three channels
};

inline constexpr MediaImageFile kMediaImages[] = {
    {"interface/Font1E.tga", 1024, 256, 32},
    {"interface/Font1F.tga", 512, 256, 32},
    {"interface/Font1G.tga", 512, 256, 32},
    {"interface/cursor.tga", 32, 32, 32},
    {"interface/cursor2.tga", 32, 32, 32},
    {"interface/loading.jpg", 800, 600, 24},
    {"interface/tutor.tga", 256, 256, 32},
    {"interface/offer.tga", 80, 26, 32},
    {"interface/go.tga", 64, 26, 32},
    {"interface/cancel.tga", 102, 26, 32},
    {"interface/arrows.tga", 72, 18, 32},
};

enum MediaSoundKind : int32_t {
    MEDIA_SOUND_WAV,   // 16-bit PCM
    MEDIA_SOUND_MIDI,  // standard MIDI file, General MIDI
};

struct MediaSoundFile {
    const char* name;
    MediaSoundKind kind;
    int32_t rate;       // WAV: frames a second
    int32_t channels;   // WAV
    double minSeconds;  // WAV and MIDI (at the file's own tempo)
    double maxSeconds;  // WAV; 0 for no limit
    bool loops;         // WAV: its end runs on into its start
    bool drums;         // MIDI: plays the drum kit on channel 10
};

inline constexpr MediaSoundFile kMediaSounds[] = {
    {"wav/PrStart.wav", MEDIA_SOUND_WAV, 22050, 2, 2.0, 4.0, false, false},
    {"wav/PrLoop.wav", MEDIA_SOUND_WAV, 22050, 2, 8.0, 30.0, true, false},
    {"wav/PrEnd.wav", MEDIA_SOUND_WAV, 22050, 2, 2.0, 3.0, false, false},
    {"wav/ZOK02.mid", MEDIA_SOUND_MIDI, 0, 0, 60.0, 0.0, false, true},
    {"wav/ZOK03.mid", MEDIA_SOUND_MIDI, 0, 0, 60.0, 0.0, false, true},
    {"wav/ZOK04.mid", MEDIA_SOUND_MIDI, 0, 0, 60.0, 0.0, false, true},
    {"wav/ZOK05.mid", MEDIA_SOUND_MIDI, 0, 0, 60.0, 0.0, false, false},
    {"wav/ZOK06.mid", MEDIA_SOUND_MIDI, 0, 0, 60.0, 0.0, false, true},
};

// Files the build copies from data/ as they stand, under the names the game
// opens them by.
inline constexpr const char* kMediaDataFiles[] = {
    "english.txt", "films.txt", "actors.txt", "actress.txt", "dirs.txt", "scree.txt",
    "dop.txt", "editor.txt", "music.txt", "studio.txt", "inprod.txt",
    "xdata/dummy.x",
    "shader/membrane.nvv", "shader/stand.nvv", "shader/halo1.nvv", "shader/morph.nvv",
    "shader/fishm.nvv",
};
