// Saved games: one file per slot, "saves\sav%d.sav", holding a header and the
// game's tables as raw little-endian images back to back. The save and load
// pages use slots 0..9, the weekly autosave slot 27.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <ctime>

static_assert(std::endian::native == std::endian::little, "saved records are little-endian");

constexpr int32_t SAVE_SLOT_AUTO = 27;
constexpr int32_t SAVE_DATE_TEXT_SIZE = 260;
constexpr int32_t SAVE_RESERVED_COUNT = 10;
constexpr size_t SAVE_FILE_SIZE = 4265104;

struct SaveHeader {
    // The local time of saving, "Www Mmm dd hh:mm:ss yyyy\n" and a NUL; the
    // rest of the field is left as it was.
    char dateText[SAVE_DATE_TEXT_SIZE];
    int32_t slot;
    uint8_t is3D;  // 1 the 3D lot, 0 the flat 2D lot
    uint8_t reserved[3];
};

static_assert(sizeof(SaveHeader) == 268);
static_assert(offsetof(SaveHeader, dateText) == 0);
static_assert(offsetof(SaveHeader, slot) == 260);
static_assert(offsetof(SaveHeader, is3D) == 264);
static_assert(offsetof(SaveHeader, reserved) == 265);

extern SaveHeader g_saveHeader;
// Ten values the file carries that nothing else uses.
extern int32_t g_saveReserved[SAVE_RESERVED_COUNT];

// The clocks a save reads: the tick count (GetTickCount unless replaced) and
// the local time's seconds (time() unless replaced). Tests install their own.
extern uint32_t (*g_saveTickCount)();
extern time_t (*g_saveLocalTime)();

// "saves\sav%d.sav" for the slot into out (outSize bytes).
void SAVE_FILE_NAME(int32_t slot, char* out, size_t outSize);

// Writes the game to the slot's file through a temporary file that replaces
// the old one only when every write succeeded; the saves folder is made when
// missing. 1 written; 0 when it failed, with the old file kept.
int32_t SAVE_GAME(int32_t slot);

// Replaces the game with the slot's file. The whole file is read and checked
// first: its exact size, then field by field every index, count, text and
// every code or level the rules compute with, against the values the game
// itself writes. A missing or bad file gives a debug line naming the field,
// changes nothing and returns 0. 1 when the game was loaded; the header's
// date text then ends within its field.
int32_t LOAD_GAME(int32_t slot);

// The header of a slot's file for the save and load pages: 1 and *out filled
// for a file of a saved game's size, 0 (and *out left alone) otherwise. The
// date text comes back ended within its field.
int32_t READ_SAVE_HEADER(int32_t slot, SaveHeader* out);
