// The generated files of the default media set, as the runtime folder holds
// them (the game's names with '/'): pictures with the size, depth and TGA
// type each is read at, sounds and music with their format and length. A new
// generated file adds a line here (a picture pair adds both its halves).
#pragma once

#include <cstdint>

struct MediaImageFile {
    const char* name;
    int32_t width;
    int32_t height;
    int32_t depth;  // a JPEG's is 24: three channels
    int32_t type;   // TGA image type: 2 plain, 10 run-length; 0 for a JPEG
};

inline constexpr MediaImageFile kMediaImages[] = {
    {"interface/Font1E.tga", 1024, 256, 32, 10},
    {"interface/Font1F.tga", 512, 256, 32, 10},
    {"interface/Font1G.tga", 512, 256, 32, 10},
    {"interface/cursor.tga", 32, 32, 32, 2},
    {"interface/cursor2.tga", 32, 32, 32, 2},
    {"interface/loading.jpg", 800, 600, 24, 0},
    {"interface/tutor.tga", 256, 256, 32, 2},
    {"interface/offer.tga", 80, 26, 32, 2},
    {"interface/go.tga", 64, 26, 32, 2},
    {"interface/cancel.tga", 102, 26, 32, 2},
    {"interface/arrows.tga", 72, 18, 32, 2},
    {"interface/numsqrsb.tga", 90, 18, 32, 2},
    {"interface/lrbuts.tga", 98, 26, 32, 2},
    {"interface/udbuts.tga", 98, 26, 32, 2},
    {"interface/cashbuts.tga", 159, 36, 32, 2},
    {"interface/relbuts.tga", 285, 64, 32, 2},
    {"interface/uswdbuts.tga", 285, 64, 32, 2},
    {"interface/bar.tga", 800, 18, 32, 2},
    {"interface/barhl.tga", 800, 18, 32, 2},
    {"interface/bar2.tga", 18, 800, 32, 2},
    {"interface/person1.tga", 18, 18, 32, 2},
    {"interface/person2.tga", 18, 18, 32, 2},
    {"interface/person3.tga", 18, 18, 32, 2},
    {"interface/speed1.tga", 18, 18, 32, 2},
    {"interface/speed2.tga", 18, 18, 32, 2},
    {"interface/speed3.tga", 18, 18, 32, 2},
    {"interface/inbuts.tga", 192, 32, 32, 2},
    {"interface/conf.jpg", 800, 600, 24, 0},
    {"interface/conf.tga", 800, 600, 24, 10},
    {"interface/newfilm.tga", 277, 106, 32, 2},
    {"interface/endweek.tga", 389, 101, 32, 2},
    {"interface/zokmap.jpg", 400, 150, 24, 0},
    {"interface/pepic.tga", 260, 71, 24, 2},
    {"interface/phis.tga", 260, 71, 24, 2},
    {"interface/psea.tga", 260, 71, 24, 2},
    {"interface/pmod.tga", 260, 71, 24, 2},
    {"interface/pspace.tga", 260, 71, 24, 2},
    {"interface/pepic2.tga", 260, 71, 24, 2},
    {"interface/phis2.tga", 260, 71, 24, 2},
    {"interface/psea2.tga", 260, 71, 24, 2},
    {"interface/pmod2.tga", 260, 71, 24, 2},
    {"interface/pspace2.tga", 260, 71, 24, 2},
    {"interface/d1.jpg", 64, 32, 24, 0},
    {"interface/d2.jpg", 64, 32, 24, 0},
    {"interface/d3.jpg", 64, 32, 24, 0},
    {"interface/d4.jpg", 64, 32, 24, 0},
    {"interface/d5.jpg", 64, 32, 24, 0},
    {"interface/d6.jpg", 64, 32, 24, 0},
    {"interface/d7.jpg", 64, 32, 24, 0},
    {"interface/back.tga", 80, 26, 32, 2},
    {"interface/back2.tga", 80, 26, 32, 2},
    {"interface/intro/0.jpg", 800, 600, 24, 0},
    // The intro's countdown frames, scratch, dust, bars and clapperboard skins.
    {"interface/intro/1.jpg", 400, 300, 24, 0},
    {"interface/intro/2.jpg", 400, 300, 24, 0},
    {"interface/intro/3.jpg", 400, 300, 24, 0},
    {"interface/intro/4.jpg", 400, 300, 24, 0},
    {"interface/intro/5.jpg", 400, 300, 24, 0},
    {"interface/intro/6.jpg", 400, 300, 24, 0},
    {"interface/intro/7.jpg", 400, 300, 24, 0},
    {"interface/intro/8.jpg", 400, 300, 24, 0},
    {"interface/intro/9.jpg", 400, 300, 24, 0},
    {"interface/intro/line.tga", 8, 400, 32, 2},
    {"interface/intro/splodge1.tga", 32, 32, 32, 2},
    {"interface/intro/splodge2.tga", 16, 16, 32, 2},
    {"interface/intro/splodge3.tga", 16, 16, 32, 2},
    {"interface/intro/splodge4.tga", 16, 16, 32, 2},
    {"interface/intro/black.tga", 32, 32, 32, 2},
    {"interface/intro/green.tga", 32, 32, 32, 2},
    {"interface/intro/clap_tex.jpg", 256, 256, 24, 0},
    {"interface/intro/clapbord.jpg", 256, 256, 24, 0},
};

// Picture pairs ("x.jpt": colour in x.jpg, alpha in the red byte of x.tga).
inline constexpr const char* kMediaPicturePairs[] = {
    "interface/conf.jpt",
};

// The store list both lot variants load, and the pictures the screens take
// from the store, as the game spells them (the poster's store name differs
// from its file's in case: the game opens files without regard to case). The
// screens set a row frame's alpha through its store index, and index 0 means
// the sprite's own texture, so no frame may be the list's first line.
inline constexpr char kMediaStoreList[] = "level/mesh3D.txt";
inline constexpr const char* kMediaStorePictures[] = {
    "interface\\numsqrsb.tga", "interface\\arrows.tga",   "interface\\bar.tga",
    "interface\\barhl.tga",    "interface\\bar2.tga",     "interface\\person1.tga",
    "interface\\person2.tga",  "interface\\person3.tga",  "interface\\speed1.tga",
    "interface\\speed2.tga",   "interface\\speed3.tga",   "interface\\inbuts.tga",
    "interface\\lrbuts.tga",   "interface\\udbuts.tga",   "interface\\cashbuts.tga",
    "interface\\relbuts.tga",  "interface\\uswdbuts.tga",  "interface\\newfilm.tga",
    "interface\\endweek.tga",  "interface\\zokmap.jpg",    "interface\\pEpic.tga",
    "interface\\d1.jpg",       "interface\\d2.jpg",        "interface\\d3.jpg",
    "interface\\d4.jpg",       "interface\\d5.jpg",        "interface\\d6.jpg",
    "interface\\d7.jpg",       "interface\\back.tga",      "interface\\back2.tga",
    "interface\\tutor.tga",
};
inline constexpr const char* kMediaRowFrames[] = {
    "interface\\bar.tga",
    "interface\\barhl.tga",
    "interface\\bar2.tga",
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
    "xdata/dummy.x", "level/mesh3D.txt", "level/intromsh.txt",
    "shader/membrane.nvv", "shader/stand.nvv", "shader/halo1.nvv", "shader/morph.nvv",
    "shader/fishm.nvv",
};

// The intro's meshes, which its own list puts on the device.
inline constexpr const char* kMediaIntroModels[] = {
    "interface/intro/clapper.x",
    "interface/intro/board.x",
    "interface/intro/clapbord.x",
};
