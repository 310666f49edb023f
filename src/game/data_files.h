// The name lists: film titles and the names of the professions, read once per
// run at the end of the intro, and the company names, read at every new game.
// Each entry is one line of its file; an entry no line filled is the empty
// text, never null.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr int32_t NAME_FILE_MAX_BYTES = 50000;  // bytes read of one name list
// A pool takes every line of the most a file gives, each with its zero.
constexpr int32_t NAME_POOL_SIZE = NAME_FILE_MAX_BYTES + 1;
constexpr int32_t FILM_TITLE_COUNT = 1000;
constexpr int32_t NAMES_PER_LIST = 50;

template <size_t N>
using NameLines = std::array<const char*, N>;
using NamePool = char[NAME_POOL_SIZE];

extern NameLines<FILM_TITLE_COUNT> g_filmTitles;   // films.txt: rival film titles
extern NameLines<NAMES_PER_LIST> g_actorNames;     // actors.txt: people 100-149
extern NameLines<NAMES_PER_LIST> g_actressNames;   // actress.txt: people 150-199
extern NameLines<NAMES_PER_LIST> g_directorNames;  // dirs.txt: people 0-49
extern NameLines<NAMES_PER_LIST> g_writerNames;    // scree.txt: people 50-99
extern NameLines<NAMES_PER_LIST> g_dopNames;       // dop.txt: people 200-249
extern NameLines<NAMES_PER_LIST> g_editorNames;    // editor.txt: people 300-349
extern NameLines<NAMES_PER_LIST> g_composerNames;  // music.txt: people 350-399
extern NameLines<8> g_companyNames;                // studio.txt: companies 0-7
extern NamePool g_companyNamePool;                 // re-read by every new game

extern int32_t g_loadedFromSave;    // 1 after a saved game was loaded
extern uint8_t g_useWindowsCursor;  // dat\wincurs.dat: the system cursor is used

// Reads up to 50,000 bytes of a name list into its lines (at most capacity)
// and pool (NAME_POOL_SIZE bytes). Lines end at CR LF, LF or CR; an empty line
// is an empty entry; entries past the last line read are empty texts. A file
// that cannot be opened prints text 619 to the standard output and leaves the
// lines as they were.
void READ_NAME_LIST(const char* fileName, const char** lines, int32_t capacity, char* pool);

template <size_t N>
void READ_NAME_LIST(const char* fileName, NameLines<N>& lines, char* pool) {
    READ_NAME_LIST(fileName, lines.data(), static_cast<int32_t>(N), pool);
}

// The end of the intro: the cursor marker, the problem texts, the name lists
// of films and people, then the lot is unloaded.
void LOAD_DATA_FILES();
