// The player's settings: one fixed 48-byte record, kept raw in saves\zok.opt
// and read directly by every part of the game. The reader and writer of the
// file and the start-up defaults live with the user interface
// (ui/options_file.h); the record is declared here because the model and the
// media code read its fields too.
//
// Booleans hold 0 or 1 and are flipped by exclusive-or with 1.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "the options file is little-endian");

constexpr int32_t OPTIONS_SPARE_BYTE_COUNT = 5;

struct OptionsBlock {
    int32_t musicOn;       // music plays only when set
    int32_t soundOn;       // sound effects play only when set
    int32_t spareToggle8;  // reserved: stored and loaded, acts on nothing
    int32_t spareCycle12;  // reserved
    int32_t fogMode;       // 0 table fog, 1 vertex fog, 2 no fog
    int32_t spareCycle20;  // reserved
    int32_t volume;        // music and sound volume 0..100
    int32_t altTextures;   // 1: textures come from texture2\ instead of textures\.
    int32_t spare32;       // reserved
    uint8_t shadows;       // planar shadows are drawn
    uint8_t tutorial;      // tutorial hints
    uint8_t weeklyReport;  // the tour of report screens after each week change
    uint8_t tooltips;      // the top bar names the building being walked to
    uint8_t screensOnly;   // .jpt pictures load as .jpg; no 3D lot behind a screen
    uint8_t autosave;      // the weekly autosave into slot 27
    uint8_t spareBytes[OPTIONS_SPARE_BYTE_COUNT];  // reserved
    uint8_t padding47;     // written and read with the rest
};

constexpr size_t OPTIONS_BLOCK_SIZE = 48;

static_assert(sizeof(OptionsBlock) == OPTIONS_BLOCK_SIZE);
static_assert(offsetof(OptionsBlock, musicOn) == 0);
static_assert(offsetof(OptionsBlock, soundOn) == 4);
static_assert(offsetof(OptionsBlock, spareToggle8) == 8);
static_assert(offsetof(OptionsBlock, spareCycle12) == 12);
static_assert(offsetof(OptionsBlock, fogMode) == 16);
static_assert(offsetof(OptionsBlock, spareCycle20) == 20);
static_assert(offsetof(OptionsBlock, volume) == 24);
static_assert(offsetof(OptionsBlock, altTextures) == 28);
static_assert(offsetof(OptionsBlock, spare32) == 32);
static_assert(offsetof(OptionsBlock, shadows) == 36);
static_assert(offsetof(OptionsBlock, tutorial) == 37);
static_assert(offsetof(OptionsBlock, weeklyReport) == 38);
static_assert(offsetof(OptionsBlock, tooltips) == 39);
static_assert(offsetof(OptionsBlock, screensOnly) == 40);
static_assert(offsetof(OptionsBlock, autosave) == 41);
static_assert(offsetof(OptionsBlock, spareBytes) == 42);
static_assert(offsetof(OptionsBlock, padding47) == 47);

// The defaults. Shadows are on here; the start-up (INIT_OPTIONS) turns them
// off on a device with a 16-bit depth buffer.
constexpr OptionsBlock OPTIONS_DEFAULTS = {
    .musicOn = 1,
    .soundOn = 1,
    .spareToggle8 = 1,
    .spareCycle12 = 1,
    .fogMode = 0,
    .spareCycle20 = 2,
    .volume = 100,
    .altTextures = 0,
    .spare32 = 0,
    .shadows = 1,
    .tutorial = 1,
    .weeklyReport = 1,
    .tooltips = 1,
    .screensOnly = 0,
    .autosave = 1,
    .spareBytes = {1, 1, 1, 1, 1},
    .padding47 = 0,
};

// The options in force. Holds the defaults until INIT_OPTIONS runs at start.
extern OptionsBlock g_options;
