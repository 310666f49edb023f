/*
 * Loads quoted strings from a language file into a fixed pool and hands them out by number.
 * LOAD_LANGUAGE picks the file, LOAD_TEXT_FILE reads it into the file buffer, CountLines sets an
 * upper limit and TakeStrings copies the strings and fills the table. Loading appends, so ids
 * start at 0 only on an empty table; CLEAR_TEXT_TABLE restores that state. GET_TEXT then copies
 * one entry into a shared result buffer.
 */
#include "core/language.h"

#include <cstdio>
#include <cstring>

#include "platform/base/files.h"
#include "platform/base/win_base.h"

TextEntry g_textEntries[TEXT_ENTRY_CAPACITY];
int32_t g_textCount = 0;
char g_textPool[TEXT_POOL_SIZE];
// The next free pool byte. It moves only when a text has been stored whole with its zero.
char* g_textPoolNext = g_textPool;
char g_textFileBuffer[TEXT_FILE_BUFFER_SIZE];
char g_languageFile[260];
char g_textResult[TEXT_RESULT_SIZE];

namespace {

// Reports a limit the file went past: the file's name and one number.
void ReportLimit(const char* what, int32_t number) {
    // The name comes from g_languageFile, which LOAD_LANGUAGE fills before it loads.
    char line[512];
    std::snprintf(line, sizeof(line), "Language file %s %s (%d).\n", g_languageFile, what, number);
    OutputDebugString(line);
}

// Lines as the loader counts them: past the label's space, then on to the line
// feed, stepping over quoted texts (which may hold line feeds).
int32_t CountLines(const char* p, const char* end) {
    int32_t lines = 0;
    while (p < end) {
        // This search does not stop at a line feed, so an empty line is counted together with the
        // line after it.
        while (p < end && *p != ' ') {
            ++p;
        }
        if (p < end) {
            ++p;
        }
        while (p < end && *p != '\n') {
            if (*p == '"') {
                ++p;
                while (p < end && *p != '"') {
                    ++p;
                }
            }
            if (p < end) {
                ++p;
            }
        }
        if (p < end) {
            ++p;
        }
        // A spare line feed at the end of the file still adds one; that does no harm, since
        // TakeStrings stops when no quote is left.
        ++lines;
    }
    return lines;
}

char Escaped(char letter) {
    switch (letter) {
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    // Zero means "not an escape": the backslash and the letter then both stay in the text.
    default:
        return '\0';
    }
}

// Takes up to lines quoted strings into the pool; returns how many.
int32_t TakeStrings(const char* p, const char* end, int32_t lines) {
    char* const poolEnd = g_textPool + TEXT_POOL_SIZE;
    int32_t taken = 0;
    for (int32_t line = 0; line < lines; ++line) {
        // Ids follow the order of the quoted strings, not the labels, so inserting a string in the
        // file shifts each id after it.
        const int32_t id = g_textCount + taken;
        if (id >= TEXT_ENTRY_CAPACITY) {
            ReportLimit("holds more texts than the table; the rest are ignored",
                        TEXT_ENTRY_CAPACITY);
            break;
        }
        while (p < end && *p != '"') {
            ++p;
        }
        if (p >= end) {
            break;
        }
        ++p;
        char* const start = g_textPoolNext;
        char* out = start;
        bool cut = false;
        bool poolFull = start >= poolEnd;
        // The next quote ends the text even after a backslash, so a text cannot contain one. At
        // the end of the file an unclosed text is kept as it stands.
        for (; !poolFull && p < end && *p != '"'; ++p) {
            // An escape is resolved when its pair is complete, so the
            // backslash already stored becomes the control code.
            if (!cut && out > start && out[-1] == '\\' && Escaped(*p) != '\0') {
                // For a\nb the pool holds a and the backslash when n arrives; the backslash turns
                // into a line feed and the text is 3 bytes long. Coming before the length test,
                // this also works for a pair that ends at the limit.
                out[-1] = Escaped(*p);
                continue;
            }
            // 999 bytes and the zero fill g_textResult exactly. The loop runs on without storing,
            // so that it still finds the closing quote.
            if (out - start >= TEXT_MAX_LENGTH) {
                cut = true;
                continue;
            }
            // Keeps the last pool byte for the zero. A text that does not fit gets no entry, and
            // g_textPoolNext stays at its start.
            if (out + 1 >= poolEnd) {
                poolFull = true;
                break;
            }
            *out++ = *p;
        }
        if (poolFull) {
            ReportLimit("does not fit the text pool; texts from this id on are ignored", id);
            break;
        }
        if (cut) {
            ReportLimit("has a text longer than 999 bytes, cut to fit; its id", id);
        }
        *out++ = '\0';
        g_textPoolNext = out;
        // Steps over the closing quote, which the next search would otherwise take for an opening
        // one.
        if (p < end) {
            ++p;
        }
        g_textEntries[id].id = id;
        g_textEntries[id].text = start;
        ++taken;
    }
    return taken;
}

}  // namespace

void CLEAR_TEXT_TABLE() {
    // The entries point into the pool, so table, count and pool are reset together.
    std::memset(g_textEntries, 0, sizeof(g_textEntries));
    g_textCount = 0;
    g_textPoolNext = g_textPool;
    std::memset(g_textPool, 0, sizeof(g_textPool));
    std::memset(g_textFileBuffer, 0, sizeof(g_textFileBuffer));
}

void LOAD_LANGUAGE(int32_t language) {
    const char* name = "english.txt";
    if (language == LANGUAGE_POLISH) {
        name = "polish.txt";
    } else if (language == LANGUAGE_GERMAN) {
        name = "german.txt";
    }
    std::snprintf(g_languageFile, sizeof(g_languageFile), "%s", name);
    LOAD_TEXT_FILE(name);
}

void LOAD_TEXT_FILE(const char* fileName) {
    if (fileName == nullptr || !PlatFileExists(fileName)) {
        return;
    }
    FILE* file = PlatOpenFile(fileName, "rb");
    if (file == nullptr) {
        return;
    }
    const size_t size = std::fread(g_textFileBuffer, 1, sizeof(g_textFileBuffer), file);
    // One more byte is tried only when the buffer is full, to tell a file that just fits from a
    // longer one.
    const bool larger = size == sizeof(g_textFileBuffer) && std::fgetc(file) != EOF;
    std::fclose(file);
    if (size == 0) {
        return;
    }
    char line[400];
    std::snprintf(line, sizeof(line), "\n\nLoading Text Resource < %s >.\n", g_languageFile);
    OutputDebugString(line);
    if (larger) {
        ReportLimit("is larger than the file buffer; only its first bytes are read",
                    TEXT_FILE_BUFFER_SIZE);
    }
    // The text ends at its first zero byte.
    const char* const begin = g_textFileBuffer;
    // The search is bounded by size because the buffer has no zero of its own and may hold the
    // rest of an earlier, longer file.
    const char* end = static_cast<const char*>(std::memchr(begin, '\0', size));
    if (end == nullptr) {
        end = begin + size;
    }
    const int32_t lines = CountLines(begin, end);
    // Raised only after all strings are taken, since TakeStrings works out its ids from the old
    // count.
    g_textCount += TakeStrings(begin, end, lines);
    OutputDebugString("Loading Text Resource - Complete.\n");
    std::snprintf(line, sizeof(line), "Resource Strings Loaded : %d\n\n",
                  g_textCount < 0 ? 0 : g_textCount);
    OutputDebugString(line);
}

int32_t FIND_TEXT_ENTRY(int32_t id) {
    // No search is needed: ids are given without gaps, so an id is also its index.
    return (id >= 0 && id < g_textCount) ? id : TEXT_ENTRY_CAPACITY;
}

const char* GET_TEXT(int32_t id) {
    const int32_t index = FIND_TEXT_ENTRY(id);
    if (index == TEXT_ENTRY_CAPACITY || g_textEntries[index].text == nullptr) {
        g_textResult[0] = '\0';
    } else {
        // Each call overwrites the same buffer. Two results used in one expression would both show
        // the later text, so copy the first before asking for the second.
        std::snprintf(g_textResult, sizeof(g_textResult), "%s", g_textEntries[index].text);
    }
    return g_textResult;
}
