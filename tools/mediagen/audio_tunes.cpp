// The five music tracks, written out as chords, themes and step patterns
// (see TuneSection), one tune a setting of film:
//   ZOK02  Space: slow synth lines over E minor pads and arpeggios;
//   ZOK03  At Sea: a shanty in 6/8 for fiddle, accordion and tuba over the surf;
//   ZOK04  Current Day, and the menus' default: a relaxed pop tune for
//          alto sax, electric piano and a full kit;
//   ZOK05  Historical: a minuet with trio for harpsichord, flute and oboe;
//   ZOK06  Epic: a horn theme in D minor over string ostinatos, choir,
//          timpani and low drums.
// Each plays once and is started again by the game, so each ends on its
// home chord, ready to begin again.
#include "mediagen.h"

namespace {

// Drum keys of the General MIDI kit used below: 35, 36 bass drums, 37 side
// stick, 38, 40 snares, 39 clap, 41, 43 floor toms, 42 closed and 46 open
// hi-hat, 49, 57 crashes, 51 ride, 54 tambourine.

// ---- ZOK02: Space ---------------------------------------------------------

#define SPACE_LEAD_A \
    "B4:8 E5:4 F#5:4 G5:12 E5:4 D5:8 B4:4 D5:4 A4:12 r:4 " \
    "B4:8 E5:4 F#5:4 G5:8 B5:4 A5:4 G5:4 E5:4 C5:4 E5:4 F#5:8 D#5:8"
// Lasts 128 steps, eight bars, to match the chords of the section that uses it. It is a macro so
// that the compiler can join it to the "mel:" before it; the space ending the first piece keeps
// the tokens apart where the two pieces meet.
#define SPACE_LEAD_B \
    "E5:4 G5:4 B5:8 A5:4 F#5:4 D5:8 F#5:4 A5:4 D6:6 B5:2 B5:12 G5:4 " \
    "E5:4 G5:4 C6:8 D6:4 C6:2 B5:2 A5:8 B5:4 A5:2 G5:2 D5:8 F#5:8 A5:4 F#5:4"

// A row's position ties it to the string at the same position in each section's lines, so rows and
// lines must be reordered together. Programs count from 0, and a pan of 64 is the centre.
constexpr TuneVoice kSpaceVoices[] = {
    {0, 80, 80, 64, 90},   // square lead
    {1, 98, 75, 40, 90},   // crystal, arpeggios
    {2, 89, 80, 64, 100},  // warm pad
    {3, 39, 100, 64, 40},  // synth bass
    {4, 95, 75, 88, 100},  // sweep pad
    {5, 50, 70, 30, 90},   // synth strings
    {TUNE_DRUM_CHANNEL, 0, 85, 64, 50},
};

// The digit 4 depends on the chord's size. Em9 has five notes, so it is the top one, key 83; Cmaj7
// has four, so it wraps to the lowest note an octave up, key 84.
constexpr const char* kSpaceArp = "arp:5:0.2.1.3.4.3.1.2.";

// The form letters pick these by position, the first being A, so inserting a section shifts the
// letters after it. In the last one the bass pattern is 16 steps long, so it strikes twice within
// the 32 steps of Em9.
constexpr TuneSection kSpaceSections[] = {
    {"Em9:16 Cmaj7:16 Em9:16 Cmaj7:16",
     {nullptr, kSpaceArp, nullptr, "bass:2:R---------------", "pad:4", nullptr, nullptr}, 80},
    {"Em9:16 Cmaj7:16 G:16 D:16 Em9:16 Cmaj7:16 Am7:16 Bsus4:8 B7:8",
     {"mel:" SPACE_LEAD_A, kSpaceArp, "pad:4", "bass:2:R-----R-R---5---", nullptr, nullptr,
      "drum: 36:x.......x.......,42:..o...o...o...o."},
     90},
    {"Cmaj7:16 D:16 Bm7:16 Em9:16 Cmaj7:16 D:16 G:16 D/F#:16",
     {"mel:" SPACE_LEAD_B, "arp:4:0123012301230123", "pad:4", "bass:2:R-R-R-R-R-R-8-R-", nullptr,
      "pad:5", "drum: 36:x.....x.x.......,40:....x.......x...,42:x.o.x.o.x.o.x.o.,!49:x"},
     100},
    {"Cmaj7:16 Am7:16 Em9:16 Bsus4:8 B7:8",
     {nullptr, kSpaceArp, nullptr, "bass:2:R---------------", "pad:4", "pad:4", nullptr}, 80},
    {"Em9:16 Cmaj7:16 Em9:32",
     {"mel: B4:8 E5:4 F#5:4 G5:12 E5:4 E5:32", kSpaceArp, "pad:4", "bass:2:R---------------",
      "pad:4", nullptr, "drum: !49:x"},
     85},
};

// ---- ZOK03: At Sea --------------------------------------------------------

#define SEA_VERSE \
    "E5:4 A5:2 A5:4 B5:2 C6:4 B5:2 G5:4 D5:2 E5:4 G5:2 C6:4 G5:2 B5:6 G#5:4 E5:2 " \
    "A5:4 B5:2 C6:4 A5:2 B5:4 G5:2 D6:4 B5:2 C6:4 B5:2 B5:4 G#5:2 A5:12"
// Eight bars of 12 steps, 96 in all. The fiddle and the whistle both play it in the chorus, so a
// change here alters both voices.
#define SEA_CHORUS \
    "A5:6 C6:6 G5:4 E5:2 C5:6 D5:4 G5:2 B5:4 G5:2 C6:6 r:6 " \
    "A5:4 A5:2 C6:4 A5:2 G5:4 E5:2 G5:4 C6:2 D6:4 C6:2 B5:4 G#5:2 A5:6 E5:6"

// The surf is a sound effect played like an instrument: its "pad:4" lines in the first and last
// sections strike it again at each chord, with the chord's notes as keys.
constexpr TuneVoice kSeaVoices[] = {
    {0, 40, 95, 74, 45},   // fiddle
    {1, 21, 80, 44, 45},   // accordion
    {2, 58, 100, 64, 30},  // tuba
    {3, 78, 85, 94, 55},   // whistle
    {4, 122, 80, 64, 40},  // the surf
    {5, 49, 60, 30, 70},   // slow strings
    {TUNE_DRUM_CHANNEL, 0, 90, 64, 35},
};

// Chords on steps 4 and 10, the last eighth of each half of the 6/8 bar, answering the tuba, which
// plays on steps 0 and 6.
constexpr const char* kSeaSqueeze = "arp:4:....C-....C-";
// The second note follows whatever chord sounds at step 6. In the bar "Am:6 E:6" the tuba plays A,
// key 45, then the fifth of E, key 47.
constexpr const char* kSeaTuba = "bass:2:R-----5-----";
// Adds up to 96 steps, the length of the verse melody. Two sections share it, so a change of
// length would make both fail in WriteMelody unless the tune changes too.
constexpr const char* kSeaVerseChords = "Am:12 G:12 C:12 E:12 Am:12 G:12 Am:6 E:6 Am:12";
constexpr const char* kSeaDrums = "drum: 35:x.....o.....,54:o.g.x.o.g.x.";

// The verse comes twice with the same chords and drums: first on the fiddle, then on the whistle
// with a low string pad beneath. In the form "ABCBCDCE" the whistle verse is D and is heard once.
constexpr TuneSection kSeaSections[] = {
    {"Am:12 G:12 Am:12 E:12",
     {nullptr, kSeaSqueeze, "bass:2:R-----------", nullptr, "pad:4", nullptr,
      "drum: 35:x...........,54:......o....."},
     80},
    {kSeaVerseChords,
     {"mel:" SEA_VERSE, kSeaSqueeze, kSeaTuba, nullptr, nullptr, nullptr, kSeaDrums}, 95},
    {"F:12 C:12 G:12 C:12 F:12 C:12 Dm:6 E:6 Am:12",
     {"mel:" SEA_CHORUS, kSeaSqueeze, kSeaTuba, "mel:" SEA_CHORUS, nullptr, "pad:4",
      "drum: 35:x.....x.....,54:o.g.x.o.g.x.,39:......x.....,!49:x"},
     105},
    {kSeaVerseChords,
     {nullptr, kSeaSqueeze, kSeaTuba, "mel:" SEA_VERSE, nullptr, "pad:3", kSeaDrums}, 90},
    {"Am:12 G:12 E:12 Am:12",
     {"mel: E5:4 A5:2 A5:4 B5:2 C6:4 B5:2 G5:4 D5:2 B4:6 G#4:4 E4:2 A4:12", kSeaSqueeze,
      "bass:2:R-----------", nullptr, "pad:4", nullptr, "drum: !35:x"},
     80},
};

// ---- ZOK04: Current Day ---------------------------------------------------

#define DAY_VERSE \
    "r:2 E5:2 D5:2 C5:2 D5:4 E5:4 G4:6 A4:2 C5:4 r:4 r:2 F5:2 E5:2 D5:2 E5:4 F5:4 " \
    "D5:6 B4:2 G4:4 r:4 r:2 E5:2 D5:2 C5:2 D5:4 E5:2 G5:2 A5:6 G5:2 E5:4 C5:4 " \
    "r:2 A5:2 G5:2 F5:2 E5:4 D5:2 C5:2 D5:8 r:8"
// Eight bars of 16 steps. Its 128 steps must agree with the chorus chords, which change once a
// bar.
#define DAY_CHORUS \
    "A5:4 A5:2 G5:2 A5:4 C6:4 B5:4 A5:2 G5:2 D5:8 G5:4 G5:2 F5:2 G5:4 B5:4 " \
    "C6:4 B5:2 A5:2 E5:8 F5:4 E5:2 D5:2 F5:4 A5:4 G5:4 F5:2 E5:2 D5:4 B4:4 " \
    "C5:4 E5:4 G5:4 B5:4 A5:2 G5:2 F5:2 D5:2 B4:8"

// The vibraphone changes its part by section: broken chords in the opening, chorus and ending, and
// the melody in the fourth section, where the saxophone rests.
constexpr TuneVoice kDayVoices[] = {
    {0, 65, 100, 74, 40},  // alto sax
    {1, 4, 80, 44, 50},    // electric piano
    {2, 33, 105, 64, 20},  // fingered bass
    {3, 27, 70, 94, 45},   // clean guitar
    {4, 89, 55, 64, 70},   // warm pad
    {5, 11, 85, 30, 60},   // vibraphone
    {TUNE_DRUM_CHANNEL, 0, 90, 64, 35},
};

// Chords on steps 2, 6, 10 and 14, halfway between the beats. None falls on a beat, so Accent
// lowers them all by 6.
constexpr const char* kDayKeys = "arp:4:..C-..C...C-..C.";
// Over Am7 in octave 2 the symbols R, 5, 8 and 7 become keys 45, 52, 57 and 55. All 16 characters
// count, so adding a step means removing another to keep the pattern fitting the bar.
constexpr const char* kDayBass = "bass:2:R--.R.5-8-.5R-7-";
// Plays on the odd steps, the sixteenths that the piano's chord strikes leave free, so the two
// parts interlock instead of doubling.
constexpr const char* kDayGuitar = "arp:5:.0.1.2.1.0.1.2.1";
// The last lane sounds the crash once at the start of the section; without the '!' it would be a
// one-step pattern and strike on every sixteenth.
constexpr const char* kDayDrums =
    "drum: 36:x.....x.x.......,38:....x.......x...,42:x.o.x.o.x.o.x.o.,!49:x";

// In the fourth section the bass pattern's '5' falls on step 8, which in the bar "Dm7:8 G7:8" is
// already G7, so it plays the fifth of G, key 50. The last section is a single bar of 16 steps
// that comes to rest on Cmaj7.
constexpr TuneSection kDaySections[] = {
    {"Cmaj7:16 Am7:16 Dm7:16 G7:16",
     {nullptr, kDayKeys, "bass:2:R-------5-------", nullptr, "pad:4", "arp:5:0...2...1...3...",
      "drum: 36:x.........x.....,37:....x.......x...,42:x.o.x.o.x.o.x.o."},
     85},
    {"Cmaj7:16 Am7:16 Dm7:16 G7:16 Cmaj7:16 Am7:16 Fmaj7:16 G7:16",
     {"mel:" DAY_VERSE, kDayKeys, kDayBass, kDayGuitar, nullptr, nullptr, kDayDrums}, 95},
    {"Fmaj7:16 G7:16 Em7:16 Am7:16 Dm7:16 G7:16 Cmaj7:16 G7:16",
     {"mel:" DAY_CHORUS, kDayKeys, kDayBass, kDayGuitar, "pad:4", "arp:6:0.......2.......",
      "drum: 36:x.....x.x...x...,38:....x.......x.g.,42:x.o.x.o.x.o.x.o.,"
      "46:..............o.,!49:x"},
     105},
    {"Fmaj7:16 Fm6:16 Em7:16 Dm7:8 G7:8",
     {nullptr, kDayKeys, "bass:2:R-------5-------", nullptr, "pad:4",
      "mel: A4:2 C5:2 E5:2 A5:6 G5:4 Ab5:6 F5:2 D5:4 C5:4 B4:2 D5:2 G5:2 B5:6 A5:4 "
      "A5:4 F5:4 G5:2 F5:2 D5:4",
      "drum: 36:x.......x.......,51:x.o.x.o.x.o.x.o.,37:....x.......x..."},
     90},
    {"Cmaj7:16 Am7:16 Dm7:8 G7:8",
     {"mel: r:2 E5:2 D5:2 C5:2 D5:4 E5:4 G4:6 A4:2 C5:4 r:4 r:2 F5:2 E5:2 D5:2 B4:4 D5:4",
      kDayKeys, kDayBass, kDayGuitar, "pad:4", nullptr, kDayDrums},
     95},
    {"Cmaj7:16",
     {"mel: C5:16", "arp:4:C---------------", "bass:2:R---------------", nullptr, "pad:4",
      "arp:5:0.1.2.3.4.......", "drum: !49:x,!36:x"},
     90},
};

// ---- ZOK05: Historical ----------------------------------------------------

#define OLD_MINUET \
    "B5:4 A5:2 G5:2 D5:4 A5:4 F#5:2 E5:2 D5:4 G5:2 A5:2 B5:2 C6:2 D6:4 " \
    "E6:2 D6:2 C6:2 B5:2 A5:4 G5:4 B5:2 A5:2 G5:2 F#5:2 E5:4 C6:2 A5:2 F#5:4 " \
    "G5:2 B5:2 D5:2 F#5:2 A5:4 G5:8 r:4"
// Its last bar stands over "D:6 D7:6" and ends on C, the seventh of D7, so the melody and the
// chords have to be changed together there.
#define OLD_SECOND \
    "F#5:4 A5:2 F#5:2 D5:4 E5:4 G5:2 E5:2 C#5:4 D5:2 E5:2 F#5:2 G5:2 A5:4 " \
    "B5:2 A5:2 G5:2 E5:2 C#5:4 D5:4 F#5:2 B5:2 A5:4 G5:4 E5:2 A5:2 C#5:4 " \
    "D5:2 F#5:2 A5:2 G5:2 E5:4 D5:6 A5:2 C6:4"
// Where the chords change in mid-bar the notes also divide at step 6, as in "C6:4 A5:2" over Am
// and "B5:4 F#5:2" over B7.
#define OLD_TRIO \
    "E5:6 G5:2 B5:4 A5:4 F#5:4 D#5:4 E5:2 F#5:2 G5:2 A5:2 B5:4 C6:4 A5:2 B5:4 F#5:2 " \
    "G5:4 E5:2 G5:2 C6:4 A5:4 E5:2 D#5:4 F#5:2 G5:2 F#5:2 E5:2 D#5:2 F#5:4 " \
    "E5:6 D5:2 C5:2 A4:2"

// The harpsichord has two rows, on separate channels, so that its melody and its chords can have
// their own volume and pan. There is no drum row, and the sections list six lines to match.
constexpr TuneVoice kOldVoices[] = {
    {0, 6, 100, 64, 45},   // harpsichord
    {1, 73, 90, 84, 55},   // flute
    {2, 48, 65, 40, 60},   // strings
    {3, 42, 95, 54, 50},   // cello
    {4, 6, 72, 78, 45},    // harpsichord, the chords
    {5, 68, 85, 30, 55},   // oboe
};

// The slash affects the cello's 'R' alone: over D/F# it plays F#, key 42, while the chords above
// stay a plain D triad.
constexpr const char* kOldMinuetChords =
    "G:12 D/F#:12 G:12 C:6 D:6 Em:12 Am:6 D:6 G:6 D:6 G:12";
// Chords on the second and third beats, steps 4 and 8, leaving the first beat to the cello.
constexpr const char* kOldChords = "arp:4:....C-..C-..";
// Over "C:6 D:6" the parts come from two chords: 'R' gives C, key 36; '5' gives key 43, cut to two
// steps by the change; and '8' on step 8 belongs to D and gives key 50.
constexpr const char* kOldWalk = "bass:2:R---5---8---";

// The fourth section brings the opening minuet back with the flute doubling the melody over the
// walking bass. The last is a closing phrase of two bars, 24 steps, and both of its melodies must
// fill exactly that.
constexpr TuneSection kOldSections[] = {
    {kOldMinuetChords,
     {"mel:" OLD_MINUET, nullptr, nullptr, "bass:2:R-----------", kOldChords, nullptr}, 90},
    {"D:12 A7:12 D:12 G:6 A7:6 Bm:12 Em:6 A7:6 D:6 A7:6 D:6 D7:6",
     {"mel:" OLD_SECOND, nullptr, "pad:4", kOldWalk, kOldChords, nullptr}, 95},
    {"Em:12 B7:12 Em:12 Am:6 B7:6 C:12 Am:6 B7:6 Em:6 B7:6 Em:6 D7:6",
     {nullptr, nullptr, "pad:4", "bass:2:R-----------", "arp:4:0-1-2-1-2-1-", "mel:" OLD_TRIO},
     85},
    {kOldMinuetChords,
     {"mel:" OLD_MINUET, "mel:" OLD_MINUET, "pad:4", kOldWalk, kOldChords, nullptr}, 100},
    {"C:6 D7:6 G:12",
     {"mel: E6:2 C6:2 A5:2 C6:2 B5:2 A5:2 G5:12", "mel: G5:6 A5:6 B5:12", "pad:4",
      "bass:2:R-----R-----", "arp:4:C-----C-----", nullptr},
     95},
};

// ---- ZOK06: Epic ----------------------------------------------------------

#define EPIC_THEME \
    "D4:6 A4:2 A4:8 Bb4:4 A4:2 G4:2 F4:4 D4:4 C5:6 A4:2 F4:8 G4:4 E4:4 C4:4 E4:4 " \
    "D4:6 A4:2 D5:8 F5:4 E5:2 D5:2 D5:4 Bb4:4 G4:4 Bb4:4 D5:4 G5:4 E5:12 C#5:4"
// Played by the trumpets while the horns, which carry the theme elsewhere, hold chords beneath.
// Its 128 steps match the eight bars of that section.
#define EPIC_RISE \
    "D5:4 F5:4 Bb5:8 A5:4 G5:2 F5:2 C5:8 E5:4 G5:4 C6:6 Bb5:2 A5:12 F5:4 " \
    "D5:4 F5:4 Bb5:6 C6:2 C6:4 A5:4 F5:8 G5:4 F5:4 D5:4 G5:4 E5:8 C#5:4 E5:4"

// The orchestra is mixed some 6 dB below its natural level, so the march
// sounds about as loud as the other tracks at the same music volume.
constexpr TuneVoice kEpicVoices[] = {
    {0, 60, 80, 54, 70},   // French horns
    {1, 48, 66, 76, 75},   // strings
    {2, 42, 70, 40, 60},   // cellos
    {3, 43, 72, 60, 60},   // contrabasses
    {4, 52, 58, 64, 85},   // choir
    {5, 47, 80, 64, 60},   // timpani
    {6, 56, 70, 84, 65},   // trumpets
    {TUNE_DRUM_CHANNEL, 0, 75, 64, 60},
};

constexpr const char* kEpicThemeChords = "Dm:16 Bb:16 F:16 C:16 Dm:16 Bb:16 Gm:16 A:16";
// Running eighths, each digit held for one further step. Over Dm in octave 3 the voicing is 50,
// 53, 57, so the figure opens 50, 57, 53, 57.
constexpr const char* kEpicOstinato = "arp:3:0-2-1-2-0-2-1-2-";
constexpr const char* kEpicBass = "bass:2:R-------R---5---";
// The timpani are written as a bass line, not a drum lane, because they are tuned: their notes
// follow the root and fifth of each chord.
constexpr const char* kEpicTimpani = "bass:2:R-------5-------";
constexpr const char* kEpicDrums =
    "drum: 36:x.......x.......,43:....x.......x...,41:..........o.o.o.";

// Dynamics climb from 80 to 115 in the fourth section, where "mel+12:" lets the trumpets double
// the horns an octave higher. In the last section the timpani strike 16 sixteenths, the final one
// held through the 16 steps after it. The 32-character bass pattern is needed there too, since one
// of 16 would strike again in the second bar.
constexpr TuneSection kEpicSections[] = {
    {"Dm:16 Bb:16 Gm:16 A:16",
     {nullptr, "pad:3", kEpicOstinato, "bass:2:R---------------", nullptr,
      "bass:2:R-----------R-R-", nullptr, "drum: 36:x...............,41:........x...o.o."},
     80},
    {kEpicThemeChords,
     {"mel:" EPIC_THEME, "pad:4", kEpicOstinato, kEpicBass, nullptr, kEpicTimpani, nullptr,
      "drum: 36:x.......x.......,43:....x.......x...,41:..........o.o.o.,!57:x"},
     95},
    {"Bb:16 F:16 C:16 Dm:16 Bb:16 F/A:16 Gm:16 A:16",
     {"pad:3", "pad:4", kEpicOstinato, kEpicBass, "pad:4", kEpicTimpani, "mel:" EPIC_RISE,
      "drum: 36:x.......x.......,43:....x.......x...,41:..........o.o.o.,!49:x"},
     105},
    {kEpicThemeChords,
     {"mel:" EPIC_THEME, "arp:4:0120012001200120", kEpicOstinato, "bass:2:R-R-R-R-R-R-5-5-",
      "pad:4", "bass:2:R---R---R-R-5-5-", "mel+12:" EPIC_THEME,
      "drum: 36:x...x...x...x...,38:....x.......x...,43:..o...o...o...o.,!49:x,!57:x"},
     115},
    {"Dm:16 Bb:16 A:16 Dm:16",
     {"mel: A4:8 F4:8 Bb4:8 D5:8 C#5:8 E5:8 D5:16", "pad:4", kEpicOstinato,
      "bass:2:R---------------", "pad:4", kEpicTimpani, nullptr, kEpicDrums},
     90},
    {"Dm:32",
     // The last chord held two bars over a timpani roll.
     {"mel: A4:32", "pad:4", "pad:3", "bass:2:R-------------------------------", "pad:4",
      "bass:2:RRRRRRRRRRRRRRRR----------------", "mel: D5:32",
      "drum: !49:x,!57:x,!36:x"},
     95},
};

#undef SPACE_LEAD_A
#undef SPACE_LEAD_B
#undef SEA_VERSE
#undef SEA_CHORUS
#undef DAY_VERSE
#undef DAY_CHORUS
#undef OLD_MINUET
#undef OLD_SECOND
#undef OLD_TRIO
#undef EPIC_THEME
#undef EPIC_RISE

// The counts of voices and sections are deduced from the arrays, so they cannot disagree with the
// tables when a row is added or removed.
template <size_t V, size_t S>
constexpr TuneDesign Design(const char* title, int32_t quartersPerMinute, int32_t top,
                            int32_t bottom, const TuneVoice (&voices)[V],
                            const TuneSection (&sections)[S], const char* form, uint32_t seed) {
    // The design points to the arrays rather than copying them, so they must outlive it; the
    // tables here last for the whole program.
    return {title, quartersPerMinute, top, bottom, voices, static_cast<int32_t>(V),
            sections, static_cast<int32_t>(S), form, seed};
}

}  // namespace

// An unknown number returns false without a message and leaves the output as it was. The fixed
// seeds make a repeated run give the same notes with the same loudness.
bool COMPOSE_TUNE(int32_t number, std::vector<uint8_t>* out) {
    switch (number) {
    case 2:
        return ENCODE_TUNE(Design("Far Stations", 92, 4, 4, kSpaceVoices, kSpaceSections,
                                  "ABCDBCE", 0x5BACEu), out);
    case 3:
        // The tempo counts quarters even in 6/8, so 108 means 72 dotted-quarter beats a minute.
        return ENCODE_TUNE(Design("Heave and Haul", 108, 6, 8, kSeaVoices, kSeaSections,
                                  "ABCBCDCE", 0x5EA5u), out);
    case 4:
        return ENCODE_TUNE(Design("Back Lot Morning", 104, 4, 4, kDayVoices, kDaySections,
                                  "ABCDBCEF", 0xDA7u), out);
    case 5:
        // Seven sections of 96 steps and one of 24 make 696 steps, or 174 quarters. With the
        // closing beat that is 175 quarters, 87.5 seconds at this tempo.
        return ENCODE_TUNE(Design("Minuet for the Court", 120, 3, 4, kOldVoices, kOldSections,
                                  "AABBCCDE", 0x01Du), out);
    case 6:
        return ENCODE_TUNE(Design("The Long March", 80, 4, 4, kEpicVoices, kEpicSections,
                                  "ABCDEF", 0xE71Cu), out);
    default:
        return false;
    }
}
