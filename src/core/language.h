// The language texts: every sentence the player sees comes by number (the
// text id, the 0-based count of quoted strings in the file) from one language
// file, read once into fixed tables.
#pragma once

#include <cstdint>

constexpr int32_t LANGUAGE_ENGLISH = 0;  // "english.txt"
constexpr int32_t LANGUAGE_POLISH = 1;   // "polish.txt"
constexpr int32_t LANGUAGE_GERMAN = 2;   // "german.txt"; nothing selects it

constexpr int32_t TEXT_ENTRY_CAPACITY = 10000;  // also FIND_TEXT_ENTRY's "none"
constexpr int32_t TEXT_POOL_SIZE = 1000000;
constexpr int32_t TEXT_FILE_BUFFER_SIZE = 1000000;
constexpr int32_t TEXT_RESULT_SIZE = 1000;
constexpr int32_t TEXT_MAX_LENGTH = TEXT_RESULT_SIZE - 1;

struct TextEntry {
    int32_t id;
    const char* text;  // into g_textPool
};

extern TextEntry g_textEntries[TEXT_ENTRY_CAPACITY];
extern int32_t g_textCount;
extern char g_textPool[TEXT_POOL_SIZE];
extern char* g_textPoolNext;
extern char g_textFileBuffer[TEXT_FILE_BUFFER_SIZE];
extern char g_languageFile[260];
extern char g_textResult[TEXT_RESULT_SIZE];

// Empties the table and clears the pool and the file buffer.
void CLEAR_TEXT_TABLE();

// Loads the file of a LANGUAGE_* code (any other code: "english.txt").
void LOAD_LANGUAGE(int32_t language);

// Appends the strings of one language file; ids go on from g_textCount. A
// missing or empty file changes nothing and says nothing. Past the limits
// (file size, 10,000 texts, the pool, 999 bytes a text) the file is cut, with
// a line on the debug output.
void LOAD_TEXT_FILE(const char* fileName);

// id when 0 <= id < g_textCount, else TEXT_ENTRY_CAPACITY.
int32_t FIND_TEXT_ENTRY(int32_t id);

// The text of id copied into g_textResult (empty when there is none); valid
// until the next call.
const char* GET_TEXT(int32_t id);
