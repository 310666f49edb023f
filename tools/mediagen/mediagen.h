// The media generator: draws the binary media of the default set (pictures,
// sounds and music) and writes each file into the runtime folder, only when
// its bytes differ from what is there, so unchanged files keep their times.
// Every file is a pure function of its declaration and the font file: no
// clock, no unseeded randomness.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

// A picture being drawn: 0xAARRGGBB pixels, top row first.
struct MediaImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
};

// How a file is stored. JPEG carries full-screen pictures. A picture pair
// (a name ending ".jpt") is written as two files beside each other: the
// colour as a JPEG under ".jpg" and the alpha as a 24-bit run-length TGA
// under ".tga", whose red byte the game reads as the alpha. WAV and MIDI
// files are made whole by their composer.
enum MediaFormat : int32_t {
    MEDIA_TGA32,
    MEDIA_TGA32_RLE,
    MEDIA_TGA24,
    MEDIA_TGA24_RLE,
    MEDIA_JPEG,
    MEDIA_JPT_PAIR,
    MEDIA_WAV,
    MEDIA_MIDI,
    MEDIA_TEXT,  // made whole by their composer: meshes, level files, animations
};

constexpr int32_t MEDIA_JPEG_QUALITY = 90;

// What every drawing may use: the one text face, opened once.
struct MediaContext {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// Draws one picture of a kind; variant picks the member of the kind (which
// font, which cursor). False when the drawing cannot be made (message printed).
using MediaDrawFn = bool (*)(const MediaContext& context, int32_t variant, MediaImage* out);

// Makes one sound or music file, bytes and all; variant picks the member of
// the kind (which intro sound, which tune). False when it cannot be made.
using MediaComposeFn = bool (*)(int32_t variant, std::vector<uint8_t>* out);

// One file of the default set: its runtime-folder path (the game's spelling,
// '/' for the game's '\'), how it is stored and how it is made. A picture
// has a size and a drawing (compose is null); a sound or music file has a
// composer (width, height and draw are unused).
struct MediaDecl {
    const char* name;
    int32_t width;
    int32_t height;
    MediaFormat format;
    MediaDrawFn draw;
    int32_t variant;
    MediaComposeFn compose;
};

// Every generated file, in writing order: the interface's and the sounds'
// own table, then the lot's sections.
const MediaDecl* MEDIA_LIST(int32_t* count);

// The lot's sections of the list (each adds its files' declarations; names
// and composers live as long as the program): the front buildings and the
// development area; the pre-production area and the soundstage; the
// post-production and release areas; the ground, the props, the editor's
// models, the strip lists and the level file.
void ADD_LOT_FRONT_MEDIA(std::vector<MediaDecl>* list);
void ADD_LOT_PRE_PRODUCTION_MEDIA(std::vector<MediaDecl>* list);
void ADD_LOT_POST_RELEASE_MEDIA(std::vector<MediaDecl>* list);
void ADD_LOT_GROUND_MEDIA(std::vector<MediaDecl>* list);
void ADD_LOT_FIGURE_MEDIA(std::vector<MediaDecl>* list);
void ADD_INTRO_MEDIA(std::vector<MediaDecl>* list);
void ADD_BOARD_MEDIA(std::vector<MediaDecl>* list);
void ADD_FRONT_END_MEDIA(std::vector<MediaDecl>* list);
void ADD_HIRE_MEDIA(std::vector<MediaDecl>* list);
void ADD_DEVELOPMENT_MEDIA(std::vector<MediaDecl>* list);

// Picture kinds (fonts.cpp, cursors.cpp). Variants: the font kind 0..2 (E, F,
// G); the cursor 0 arrow, 1 pointing hand.
bool DRAW_FONT_SHEET(const MediaContext& context, int32_t fontKind, MediaImage* out);
bool DRAW_CURSOR(const MediaContext& context, int32_t shape, MediaImage* out);

// The interface's kinds (pictures.cpp), each with its own table of members:
// a full-screen background, a framed panel, a labelled button and a sheet of
// icon cells. The declaration's size is the picture's.
bool DRAW_BACKGROUND(const MediaContext& context, int32_t variant, MediaImage* out);
bool DRAW_PANEL(const MediaContext& context, int32_t variant, MediaImage* out);
bool DRAW_BUTTON(const MediaContext& context, int32_t variant, MediaImage* out);
bool DRAW_ICON_SHEET(const MediaContext& context, int32_t variant, MediaImage* out);

// The building screens' strips of labelled cells (pictures.cpp): tab strips
// with a normal upper and a chosen lower row, button pairs cut in halves, the
// numbered squares.
bool DRAW_BUTTON_STRIP(const MediaContext& context, int32_t variant, MediaImage* out);

// Small pictures of the screens (icons.cpp): the translucent row frames
// (variants 0 across, 1 highlighted, 2 upright), the rating icons (variants
// 0..2 one to three figures, 3..5 one to three chevrons) and the six lot-area
// icons in a row, lit (variant 0).
bool DRAW_ROW_FRAME(const MediaContext& context, int32_t variant, MediaImage* out);
bool DRAW_RATING_ICON(const MediaContext& context, int32_t variant, MediaImage* out);
bool DRAW_LOT_AREA_ICONS(const MediaContext& context, int32_t variant, MediaImage* out);

// One lot area's pictogram in a size x size square at (left, top): 0 front
// buildings, 1 development, 2 pre-production, 3 production, 4 post-production,
// 5 release; lit is the look of the chosen area. Kept for the top bar's
// picture, which draws the same row unlit.
bool DRAW_LOT_AREA_ICON(MediaImage* image, int32_t left, int32_t top, int32_t size, int32_t area,
                        bool lit);

// The confirm dialog's box over a clear screen (dialogs.cpp), written as a
// picture pair.
bool DRAW_DIALOG_BOX(const MediaContext& context, int32_t variant, MediaImage* out);

// The top bar (top_bar.cpp): the film panel at the top left with its window
// for the poster and its three film buttons (variant 0); the bar at the top
// right with the unlit lot-area row, the week and menu buttons, the camera
// buttons and the hole for the clock (variant 0); the clock faces, whose hand
// stands at variant 1..7 sevenths of the week.
bool DRAW_FILM_PANEL(const MediaContext& context, int32_t variant, MediaImage* out);
bool DRAW_TOP_BAR_PANEL(const MediaContext& context, int32_t variant, MediaImage* out);
bool DRAW_CLOCK_FACE(const MediaContext& context, int32_t variant, MediaImage* out);

// The film posters (posters.cpp), one banner per setting: variants 0..4 epic,
// historical, at sea, current day, space; 5..9 the same dimmed, for a film of
// another lot area. Each keeps two calm bands for the title and status line.
constexpr int32_t POSTER_SETTINGS = 5;
bool DRAW_POSTER(const MediaContext& context, int32_t variant, MediaImage* out);

// The plan of the lot's six areas with their buildings and paths
// (lot_plan.cpp), laid out so that the map marker's formula lands on them.
bool DRAW_LOT_PLAN(const MediaContext& context, int32_t variant, MediaImage* out);

// Encoders (image_files.cpp). TGA: true colour, stored top row first, 8 alpha
// bits at 32-bit depth; run-length packets never cross a row, which the game's
// own reader relies on. 24-bit drops alpha; JPEG drops alpha, fixed quality.
std::vector<uint8_t> ENCODE_TGA(const MediaImage& image, int32_t depth, bool runLength);
bool ENCODE_JPEG(const MediaImage& image, int32_t quality, std::vector<uint8_t>* out);
bool ENCODE_MEDIA(const MediaImage& image, MediaFormat format, std::vector<uint8_t>* out);

// A picture pair: the colour as JPEG, the alpha as a 24-bit run-length TGA
// whose three bytes all hold it (grey, so the file reads as the mask it is).
bool ENCODE_JPT_PAIR(const MediaImage& image, std::vector<uint8_t>* colour,
                     std::vector<uint8_t>* alpha);

// 1 written, 0 already identical, -1 failure (message printed). Writes through
// a temporary file renamed over the old one, so a reader never sees half a file.
int32_t WRITE_IF_CHANGED(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// Sounds (audio_wav.cpp writes them, audio_intro.cpp makes the intro's):
// 16-bit PCM WAV, stereo, at one rate. A sound is drawn as float samples in
// -1..1, then rounded and clipped.
constexpr int32_t MEDIA_WAV_RATE = 22050;
constexpr int32_t MEDIA_WAV_CHANNELS = 2;

struct MediaSound {
    std::vector<float> left;
    std::vector<float> right;
};

std::vector<uint8_t> ENCODE_WAV(const MediaSound& sound);

// The intro's three sounds: 0 the opening sting, 1 the loopable bed under
// the countdown, 2 the closing chord.
bool COMPOSE_INTRO_SOUND(int32_t which, std::vector<uint8_t>* out);

// Music: standard MIDI files of format 1 (audio_midi.cpp writes them from a
// tune's written-out design; audio_tunes.cpp holds the five tunes), General
// MIDI programs, drums on channel 10. Variant: the track number of the file
// name (2..6 for ZOK02..ZOK06).
bool COMPOSE_TUNE(int32_t number, std::vector<uint8_t>* out);

constexpr int32_t TUNE_TICKS_PER_QUARTER = 480;
constexpr int32_t TUNE_MAX_VOICES = 8;
constexpr int32_t TUNE_DRUM_CHANNEL = 9;  // channel 10 as musicians count

// One instrument: its channel, General MIDI program and mix.
struct TuneVoice {
    int32_t channel;  // 0..15; TUNE_DRUM_CHANNEL is the drum kit
    int32_t program;  // 0..127 (unused on the drum channel)
    int32_t volume;   // controller 7
    int32_t pan;      // controller 10, 64 the centre
    int32_t reverb;   // controller 91
};

// A stretch of the tune: its chords and what each voice plays over them.
// Lengths count sixteenth notes. The chords are "name:length" (C, Dm, G7,
// Fmaj7, Bbsus4, Am7/G ...). A voice's line is one of
//   "mel: E5:4 D5:2 r:2 ..."  a melody of notes and rests, as long as the chords
//                              ("mel+12:", "mel-12:" play it transposed);
//   "pad:<octave>"             the chord held, voiced within that octave;
//   "arp:<octave>:<steps>"     one symbol a sixteenth, repeated: 0-9 a chord
//                              tone counted up from that octave, C the whole
//                              chord, - hold, . silence;
//   "bass:<octave>:<steps>"    the same with R root (or the slash note), 3 third,
//                              5 fifth, 7 seventh, 8 octave, L the fifth below;
//   "drum: 36:x...o...,42:x.x." one step pattern a drum (x strong, o medium,
//                              g ghost), each repeated through the stretch
//                              ("!49:x" plays once, from the stretch's start).
struct TuneSection {
    const char* chords;
    const char* lines[TUNE_MAX_VOICES];
    int32_t dynamics;  // percent of the written loudness
};

struct TuneDesign {
    const char* title;
    int32_t quartersPerMinute;
    int32_t meterTop;
    int32_t meterBottom;
    const TuneVoice* voices;
    int32_t voiceCount;
    const TuneSection* sections;
    int32_t sectionCount;
    const char* form;  // section letters in playing order, 'A' the first section
    uint32_t seed;     // for small, repeatable variations of loudness
};

// False, with a message naming the place, when the design does not parse or
// a line's length disagrees with its chords.
bool ENCODE_TUNE(const TuneDesign& design, std::vector<uint8_t>* out);
