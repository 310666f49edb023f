#include "game/problems.h"

#include <cstdio>
#include <cstring>

#include "core/debug_output.h"
#include "game/production_problems.h"
#include "platform/base/files.h"

namespace {

constexpr std::array<const char*, PROBLEM_TEXT_CAPACITY> EmptyTexts() {
    std::array<const char*, PROBLEM_TEXT_CAPACITY> texts{};
    for (const char*& text : texts) {
        text = "";
    }
    return texts;
}

constexpr const char* kFileName = "inprod.txt";
// At most 9,999 bytes are read, so the text always ends with a zero.
constexpr int32_t kFileBufferSize = 10000;
constexpr int32_t kPrefixBytes = 3;
constexpr int32_t kLineSkip = 3;  // CR, LF and the throw-away first character of the next line
constexpr char kEndMarker[] = "wwwww";
constexpr int32_t kEndMarkerLength = 5;

char g_fileBuffer[kFileBufferSize];

// Walks the text of inprod.txt. Every position stays within [0, size]: each
// skip and every look-ahead stops at the end of the text.
class CProblemTextReader {
public:
    CProblemTextReader(const char* text, int32_t size) : m_text(text), m_size(size) {}

    bool AtEnd() const { return m_pos >= m_size; }

    void Skip(int32_t count) {
        m_pos = count < m_size - m_pos ? m_pos + count : m_size;
    }

    bool AtEndMarker() const {
        return m_size - m_pos >= kEndMarkerLength &&
               std::memcmp(m_text + m_pos, kEndMarker, kEndMarkerLength) == 0;
    }

    // Moves just past the next '>'; false (at the end) when there is none.
    bool SkipPastMarker() {
        while (m_pos < m_size) {
            if (m_text[m_pos++] == '>') {
                return true;
            }
        }
        return false;
    }

    // The characters up to the next CR (or the end), then the line skip.
    void ReadLine(const char** start, int32_t* length) {
        const int32_t from = m_pos;
        while (m_pos < m_size && m_text[m_pos] != '\r') {
            ++m_pos;
        }
        *start = m_text + from;
        *length = m_pos - from;
        Skip(kLineSkip);
    }

private:
    const char* m_text;
    int32_t m_size;
    int32_t m_pos = 0;
};

// Every line read takes its characters and at least its CR, or ends the
// text, so the pool needs at most the text's size plus one zero.
static_assert(PROBLEM_TEXT_POOL_SIZE >= kFileBufferSize);

// Parses the text into the pool and the entries; returns the number of whole
// records read. A record cut short keeps the lines it has.
int32_t ParseProblemTexts(const char* text, int32_t size) {
    CProblemTextReader reader(text, size);
    reader.Skip(kPrefixBytes);
    char* pool = g_problemTextPool;
    int32_t records = 0;
    while (records < PROBLEM_RECORD_CAPACITY) {
        for (int32_t line = 0; line < PROBLEM_TEXT_LINES; ++line) {
            if (reader.AtEnd()) {
                DEBUG_PRINT_LINE("inprod.txt: the last problem is short of six lines");
                return records;
            }
            const char* start = nullptr;
            int32_t length = 0;
            reader.ReadLine(&start, &length);
            std::memcpy(pool, start, static_cast<size_t>(length));
            pool[length] = '\0';
            g_problemTexts[static_cast<size_t>(records * PROBLEM_TEXT_LINES + line)] = pool;
            pool += length + 1;
        }
        ++records;
        if (reader.AtEndMarker()) {
            break;
        }
        reader.Skip(1);
        if (reader.AtEnd() || reader.AtEndMarker() || !reader.SkipPastMarker() ||
            reader.AtEndMarker()) {
            break;
        }
        if (records == PROBLEM_RECORD_CAPACITY) {
            DEBUG_PRINT_LINE("inprod.txt holds more than 50 problems, the rest is ignored");
        }
    }
    return records;
}

}  // namespace

constinit std::array<const char*, PROBLEM_TEXT_CAPACITY> g_problemTexts = EmptyTexts();
char g_problemTextPool[PROBLEM_TEXT_POOL_SIZE];

void LOAD_PROBLEM_TEXTS() {
    // The pool is rewritten, so no entry may keep pointing into it.
    g_problemTexts = EmptyTexts();
    std::memset(g_problemTextPool, 0, sizeof(g_problemTextPool));
    std::memset(g_fileBuffer, 0, sizeof(g_fileBuffer));
    FILE* file = PlatFileExists(kFileName) ? PlatOpenFile(kFileName, "rb") : nullptr;
    if (file == nullptr) {
        std::printf("Error: Could not load inprod.txt\n");
        std::fflush(stdout);
        DEBUG_PRINT_PAIR("Unable to load", kFileName);
        return;
    }
    const size_t read = std::fread(g_fileBuffer, 1, kFileBufferSize - 1, file);
    const bool longer = read == static_cast<size_t>(kFileBufferSize - 1) && std::fgetc(file) != EOF;
    std::fclose(file);
    if (longer) {
        DEBUG_PRINT_LINE("inprod.txt is longer than 9999 bytes, the rest is ignored");
    }
    // The text ends at its first zero byte.
    const int32_t size = static_cast<int32_t>(std::strlen(g_fileBuffer));
    const int32_t records = ParseProblemTexts(g_fileBuffer, size);
    if (records < PROBLEM_KIND_COUNT) {
        char line[96];
        std::snprintf(line, sizeof(line), "inprod.txt holds %d of the %d problems drawn", records,
                      PROBLEM_KIND_COUNT);
        DEBUG_PRINT_LINE(line);
    }
}
