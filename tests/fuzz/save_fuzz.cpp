// A saved game. Nearly every raw change to a 4 MB save fails its exact-size
// check, so the input is a list of patches to a real save: 5 bytes each, a
// 4-byte little-endian offset (taken modulo the file's size) and the byte
// to put there. The save is made once per run: a new game played 40 weeks,
// as the five-year smoke test plays. When LOAD_GAME takes a patched file,
// four weekly turns run on it, so that a value the load lets through but the
// rules cannot take is found too. Before each input the game is the save as
// loaded, with the generator and the clock at the same point.
#include <cstring>
#include <vector>

#include "core/language.h"
#include "core/options.h"
#include "core/random.h"
#include "core/save_state.h"
#include "core/screen_state.h"
#include "core/services.h"
#include "game/calendar.h"
#include "game/data_files.h"
#include "game/film_lists.h"
#include "game/new_game.h"
#include "game/rivals.h"
#include "game/save_game.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "fuzz_support.h"
#include "support/test_game_run.h"

namespace {

constexpr int32_t kBaseSlot = 0;
constexpr int32_t kPatchedSlot = 1;
constexpr int32_t kWeeksBefore = 40;
constexpr int32_t kWeeksAfter = 4;
constexpr uint64_t kClockStart = 1000ull * 1000000000ull;
constexpr uint32_t kSeed = 20260101u;

std::vector<uint8_t> s_save;
// The tables as the base save loads them.
std::vector<uint8_t> s_baseFilms;
std::vector<uint8_t> s_basePeople;
std::vector<uint8_t> s_baseCompanies;
bool s_changed = false;

// Two frames of a week, as the five-year test plays one: one halfway, one
// just past its end.
void PlayWeek() {
    PlatAdvanceManualClock(300000ull * 1000000ull);
    UPDATE_WEEK_CLOCK();
    PlatAdvanceManualClock(300001ull * 1000000ull);
    UPDATE_WEEK_CLOCK();
}

// The frame state around the clock that a save does not carry.
void ResetClockState() {
    PlatUseManualClock(kClockStart);
    SEED_RANDOM(kSeed);
    RANDOM_BELOW_NO_REPEAT(1);
    g_secondsShown = 0;
    g_musicTimer = 0.0f;
    g_reportPending = 0;
    g_clockRunning = 1;
}

std::vector<uint8_t> ReadSlot(int32_t slot) {
    char name[64];
    SAVE_FILE_NAME(slot, name, sizeof(name));
    std::vector<uint8_t> bytes;
    if (!PlatReadWholeFile(name, &bytes) || bytes.size() != SAVE_FILE_SIZE + 1) {
        fuzz::Fail("the base save could not be read back");
    }
    bytes.pop_back();  // the reader's terminating zero
    return bytes;
}

// The new game of the five-year test, played on and saved.
void MakeBaseSave() {
    for (const char* name : {"films.txt", "actors.txt", "actress.txt", "dirs.txt", "scree.txt", "dop.txt",
                             "editor.txt", "music.txt", "studio.txt", "inprod.txt"}) {
        fuzz::CopyFrom(fuzz::SourceFile("data") / name, name);
    }
    CLEAR_TEXT_TABLE();
    LOAD_TEXT_FILE(fuzz::SourceFile("data/english.txt").c_str());
    START_TEST_GAME(kClockStart, kSeed);
    for (int32_t week = 0; week < kWeeksBefore; ++week) {
        PlayWeek();
    }
    if (ABSOLUTE_WEEK() != kWeeksBefore) {
        fuzz::Fail("the base game did not play its weeks");
    }
    if (SAVE_GAME(kBaseSlot) != 1) {
        fuzz::Fail("the base game could not be saved");
    }
    s_save = ReadSlot(kBaseSlot);
}

// The game as the base save holds it.
void LoadBase() {
    ResetClockState();
    if (LOAD_GAME(kBaseSlot) != 1) {
        fuzz::Fail("the base save does not load");
    }
    s_baseFilms.assign(reinterpret_cast<const uint8_t*>(g_films),
                       reinterpret_cast<const uint8_t*>(g_films) + sizeof(g_films));
    s_basePeople.assign(reinterpret_cast<const uint8_t*>(g_people),
                        reinterpret_cast<const uint8_t*>(g_people) + sizeof(g_people));
    s_baseCompanies.assign(reinterpret_cast<const uint8_t*>(g_companies),
                           reinterpret_cast<const uint8_t*>(g_companies) + sizeof(g_companies));
}

// A refused file leaves the tables as they were.
bool TablesAreTheBase() {
    return std::memcmp(g_films, s_baseFilms.data(), sizeof(g_films)) == 0 &&
           std::memcmp(g_people, s_basePeople.data(), sizeof(g_people)) == 0 &&
           std::memcmp(g_companies, s_baseCompanies.data(), sizeof(g_companies)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start("save");
    MakeBaseSave();
    LoadBase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (s_changed) {
        LoadBase();
        s_changed = false;
    }
    std::vector<uint8_t> patched = s_save;
    for (size_t at = 0; at + 5 <= size; at += 5) {
        const uint32_t offset = static_cast<uint32_t>(data[at]) | static_cast<uint32_t>(data[at + 1]) << 8 |
                                static_cast<uint32_t>(data[at + 2]) << 16 |
                                static_cast<uint32_t>(data[at + 3]) << 24;
        patched[offset % patched.size()] = data[at + 4];
    }
    char name[64];
    SAVE_FILE_NAME(kPatchedSlot, name, sizeof(name));
    fuzz::WriteFile(name, patched);
    ResetClockState();
    if (LOAD_GAME(kPatchedSlot) == 1) {
        s_changed = true;
        for (int32_t week = 0; week < kWeeksAfter; ++week) {
            PlayWeek();
        }
    } else if (!TablesAreTheBase()) {
        fuzz::Fail("a refused save changed the game");
    }
    return 0;
}
