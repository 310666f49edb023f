/*
 * Reads the name lists from text files into tables of line pointers, each list backed by a pool
 * that holds its characters. All reads pass through one shared raw buffer, which is then cut into
 * zero-ended lines inside the pool, so lists are read one at a time. The tables start out filled
 * with empty texts and a failed read leaves them alone, so a lookup finds a text whether or not
 * its file was there.
 */
#include "game/data_files.h"

#include <cstdio>
#include <cstring>

#include "core/debug_output.h"
#include "core/files.h"
#include "core/language.h"
#include "core/services.h"
#include "core/text_format.h"
#include "game/problems.h"
#include "platform/base/files.h"

namespace {

// A value-initialised array would hold null pointers, so each entry is pointed at an empty
// literal. Being constexpr, it lets the constinit tables below be ready before any code runs.
template <size_t N>
constexpr NameLines<N> EmptyLines() {
    NameLines<N> lines{};
    for (const char*& line : lines) {
        line = "";
    }
    return lines;
}

// The line tables point into these pools, so the pools must outlive them, and a pool may be
// rewritten only together with its own table.
NamePool g_filmTitlePool;
NamePool g_actorNamePool;
NamePool g_actressNamePool;
NamePool g_directorNamePool;
NamePool g_writerNamePool;
NamePool g_dopNamePool;
NamePool g_editorNamePool;
NamePool g_composerNamePool;

// The raw bytes of the file being read, with room for the zero after a file
// of the full 50,000 bytes.
char g_nameFileBuffer[NAME_FILE_MAX_BYTES + 1];

constexpr int32_t kMissingFileText = 619;

}  // namespace

constinit NameLines<FILM_TITLE_COUNT> g_filmTitles = EmptyLines<FILM_TITLE_COUNT>();
constinit NameLines<NAMES_PER_LIST> g_actorNames = EmptyLines<NAMES_PER_LIST>();
constinit NameLines<NAMES_PER_LIST> g_actressNames = EmptyLines<NAMES_PER_LIST>();
constinit NameLines<NAMES_PER_LIST> g_directorNames = EmptyLines<NAMES_PER_LIST>();
constinit NameLines<NAMES_PER_LIST> g_writerNames = EmptyLines<NAMES_PER_LIST>();
constinit NameLines<NAMES_PER_LIST> g_dopNames = EmptyLines<NAMES_PER_LIST>();
constinit NameLines<NAMES_PER_LIST> g_editorNames = EmptyLines<NAMES_PER_LIST>();
constinit NameLines<NAMES_PER_LIST> g_composerNames = EmptyLines<NAMES_PER_LIST>();
constinit NameLines<8> g_companyNames = EmptyLines<8>();
NamePool g_companyNamePool;

int32_t g_loadedFromSave = 0;
uint8_t g_useWindowsCursor = 0;

void READ_NAME_LIST(const char* fileName, const char** lines, int32_t capacity, char* pool) {
    // Clears what a longer earlier file left behind; otherwise the strlen below would run on into
    // old names after a shorter file.
    std::memset(g_nameFileBuffer, 0, sizeof(g_nameFileBuffer));
    FILE* file =
        (fileName != nullptr && PlatFileExists(fileName)) ? PlatOpenFile(fileName, "rb") : nullptr;
    if (file == nullptr) {
        char message[TEXT_RESULT_SIZE];
        FORMAT_TEXT(message, sizeof(message), kMissingFileText);
        std::printf("%s\n", message);
        std::fflush(stdout);
        DEBUG_PRINT_PAIR("Unable to load", fileName);
        // Leaves before the table or the pool is touched, so the old pointers still match their
        // text.
        return;
    }
    const size_t size = std::fread(g_nameFileBuffer, 1, NAME_FILE_MAX_BYTES, file);
    // The extra read happens only when the limit was reached. A file of exactly 50,000 bytes then
    // meets the end of file and is not reported as longer.
    const bool larger = size == NAME_FILE_MAX_BYTES && std::fgetc(file) != EOF;
    std::fclose(file);
    if (larger) {
        DEBUG_PRINT_PAIR("Name list longer than 50000 bytes, the rest is ignored:", fileName);
    }

    // The text ends at its first zero byte.
    const char* p = g_nameFileBuffer;
    const char* const end = p + std::strlen(g_nameFileBuffer);
    char* next = pool;
    int32_t count = 0;
    while (p < end) {
        // Tested only while text remains, so a file with exactly as many lines as the table holds
        // passes without the message.
        if (count == capacity) {
            DEBUG_PRINT_PAIR("Name list has more lines than its table holds, the rest is ignored:",
                             fileName);
            break;
        }
        // Each line takes its bytes and a zero; together they never exceed
        // the bytes read plus one.
        lines[count++] = next;
        while (p < end && *p != '\r' && *p != '\n') {
            *next++ = *p++;
        }
        *next++ = '\0';
        // Taking one CR and then one LF makes CR LF a single line end. "Ann", CR LF, CR LF, "Bob"
        // gives three entries: "Ann", an empty one and "Bob". A line end at the very end of the
        // text adds no entry, because the loop stops there.
        if (p < end && *p == '\r') {
            ++p;
        }
        if (p < end && *p == '\n') {
            ++p;
        }
    }
    // The pool was rewritten, so entries past the last line cannot keep what
    // they pointed at.
    for (int32_t i = count; i < capacity; ++i) {
        lines[i] = "";
    }
}

void LOAD_DATA_FILES() {
    g_loadedFromSave = 0;
    if (FILE_EXISTS("dat\\wincurs.dat")) {
        g_useWindowsCursor = 1;
        SERVICE_LOAD_HAND_CURSOR();
    }
    LOAD_PROBLEM_TEXTS();
    // The overload for NameLines takes the capacity from the array type, 1000 here and 50 for the
    // professions. Each read stands alone, so one missing file does not stop the rest.
    READ_NAME_LIST("films.txt", g_filmTitles, g_filmTitlePool);
    READ_NAME_LIST("actors.txt", g_actorNames, g_actorNamePool);
    READ_NAME_LIST("actress.txt", g_actressNames, g_actressNamePool);
    READ_NAME_LIST("dirs.txt", g_directorNames, g_directorNamePool);
    READ_NAME_LIST("scree.txt", g_writerNames, g_writerNamePool);
    READ_NAME_LIST("dop.txt", g_dopNames, g_dopNamePool);
    READ_NAME_LIST("editor.txt", g_editorNames, g_editorNamePool);
    READ_NAME_LIST("music.txt", g_composerNames, g_composerNamePool);
    SERVICE_UNLOAD_LOT();
}
