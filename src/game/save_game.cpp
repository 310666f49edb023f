#include "game/save_game.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/debug_output.h"
#include "core/lot_records.h"
#include "core/save_state.h"
#include "game/awards.h"
#include "game/codes.h"
#include "game/data_files.h"
#include "game/film_lists.h"
#include "game/new_game.h"
#include "game/news.h"
#include "game/records.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "platform/base/files.h"
#include "platform/base/win_base.h"

SaveHeader g_saveHeader = {};
int32_t g_saveReserved[SAVE_RESERVED_COUNT] = {};

namespace {

uint32_t SystemTickCount() { return GetTickCount(); }
time_t SystemLocalTime() { return time(nullptr); }

// The week's elapsed milliseconds travel in this block instead of the start
// tick, which means nothing to another run.
uint32_t s_elapsedBlock = 0;

struct SaveBlock {
    void* place;
    size_t size;
};

// The file after the header, in order. The camera vectors sit at odd offsets
// in the file; they are copied byte-wise, never through a typed pointer.
const SaveBlock kBlocks[] = {
    {&g_week, sizeof(g_week)},                                    // 2
    {&g_year, sizeof(g_year)},                                    // 3
    {g_films, sizeof(g_films)},                                   // 4
    {g_people, sizeof(g_people)},                                 // 5
    {g_companies, sizeof(g_companies)},                           // 6
    {&g_currentFilm, sizeof(g_currentFilm)},                      // 7
    {&g_newsCount, sizeof(g_newsCount)},                          // 8
    {&g_newsThisWeek, sizeof(g_newsThisWeek)},                    // 9
    {g_newsHeadlines, sizeof(g_newsHeadlines)},                   // 10
    {g_newsBodies, sizeof(g_newsBodies)},                         // 11
    {g_newsTypes, sizeof(g_newsTypes)},                           // 12
    {g_lotWalkers, sizeof(g_lotWalkers)},                         // 13
    {&g_selectedLotArea, sizeof(g_selectedLotArea)},              // 14
    {&g_productionPanelLayout, sizeof(g_productionPanelLayout)},  // 15
    {&s_elapsedBlock, sizeof(s_elapsedBlock)},                    // 16
    {g_titleUsed, sizeof(g_titleUsed)},                           // 17
    {g_lotCharacterSnapshots, sizeof(g_lotCharacterSnapshots)},   // 18
    {g_lotCharacters, sizeof(g_lotCharacters)},                   // 19
    {&g_cameraFollowing, sizeof(g_cameraFollowing)},              // 20
    {&g_cameraFastFollow, sizeof(g_cameraFastFollow)},            // 21
    {&g_followLookAt, sizeof(g_followLookAt)},                    // 22
    {&g_followEye, sizeof(g_followEye)},                          // 23
    {&g_cameraLookAt, sizeof(g_cameraLookAt)},                    // 24
    {&g_cameraEye, sizeof(g_cameraEye)},                          // 25
    {g_savedLotCharacters, sizeof(g_savedLotCharacters)},         // 26
    {g_awardWinners, sizeof(g_awardWinners)},                     // 27
    {&g_awardCeremonies, sizeof(g_awardCeremonies)},              // 28
    {&g_weekCarryMs, sizeof(g_weekCarryMs)},                      // 29
    {g_cartIncidentUsed, sizeof(g_cartIncidentUsed)},             // 30
    {g_cartRiders, sizeof(g_cartRiders)},                         // 31
    {&g_saveReserved[0], 4},                                      // 32..41
    {&g_saveReserved[1], 4},
    {&g_saveReserved[2], 4},
    {&g_saveReserved[3], 4},
    {&g_saveReserved[4], 4},
    {&g_saveReserved[5], 4},
    {&g_saveReserved[6], 4},
    {&g_saveReserved[7], 4},
    {&g_saveReserved[8], 4},
    {&g_saveReserved[9], 4},
};

constexpr size_t kBlockCount = sizeof(kBlocks) / sizeof(kBlocks[0]);
constexpr size_t kFirstBlockAfterLotSave = 16;  // block 18, after block 17

static_assert(kBlockCount == 40);
static_assert(sizeof(g_films) == 2755200);
static_assert(sizeof(g_people) == 1377600);
static_assert(sizeof(g_companies) == 19520);
static_assert(sizeof(g_newsHeadlines) == 20000);
static_assert(sizeof(g_newsBodies) == 40000);
static_assert(sizeof(g_newsTypes) == 400);
static_assert(sizeof(g_titleUsed) == 4000);
static_assert(sizeof(g_savedLotCharacters) == 7040);
static_assert(sizeof(D3DVECTOR) == 12);
static_assert(sizeof(g_awardWinners) == 36);
static_assert(sizeof(g_weekCarryMs) == 4);
static_assert(sizeof(g_cartIncidentUsed) == 2);

constexpr size_t SumOfBlocks() {
    size_t total = sizeof(SaveHeader);
    total += 4 + 4 + 2755200 + 1377600 + 19520 + 4 + 4 + 4 + 20000 + 40000 + 400 + 30660;
    total += 4 + 4 + 4 + 4000 + 3200 + 7040 + 1 + 1 + 4 * 12 + 7040 + 36 + 4 + 4 + 2 + 8;
    total += SAVE_RESERVED_COUNT * 4;
    return total;
}
static_assert(SumOfBlocks() == SAVE_FILE_SIZE);

// Offsets in the file of the blocks the load checks.
constexpr size_t kWeekAt = 268;
constexpr size_t kFilmsAt = 276;
constexpr size_t kPeopleAt = kFilmsAt + 2755200;
constexpr size_t kCompaniesAt = kPeopleAt + 1377600;
constexpr size_t kCurrentFilmAt = kCompaniesAt + 19520;
constexpr size_t kNewsCountAt = kCurrentFilmAt + 4;
constexpr size_t kNewsThisWeekAt = kNewsCountAt + 4;
constexpr size_t kHeadlinesAt = kNewsThisWeekAt + 4;
constexpr size_t kBodiesAt = kHeadlinesAt + 20000;
constexpr size_t kSelectedAreaAt = kBodiesAt + 40000 + 400 + 30660;
constexpr size_t kElapsedAt = kSelectedAreaAt + 8;
constexpr size_t kAwardWinnersAt = kElapsedAt + 4 + 4000 + 3200 + 7040 + 2 + 48 + 7040;
constexpr size_t kCarryAt = kAwardWinnersAt + 36 + 4;
constexpr size_t kCartRidersAt = kCarryAt + 4 + 2;
static_assert(kCartRidersAt + 8 + SAVE_RESERVED_COUNT * 4 == SAVE_FILE_SIZE);

const char* const kWeekdays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The 24-character local time, a newline and a NUL, in the classic form
// regardless of the host's locale.
void WriteDateText(char* out) {
    const time_t now = g_saveLocalTime();
    struct tm local = {};
    if (localtime_r(&now, &local) == nullptr) {
        std::memset(&local, 0, sizeof(local));
        local.tm_mday = 1;
        local.tm_year = 70;
    }
    char text[96];
    std::snprintf(text, sizeof(text), "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n",
                  kWeekdays[(local.tm_wday % 7 + 7) % 7], kMonths[(local.tm_mon % 12 + 12) % 12],
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, local.tm_year + 1900);
    std::memcpy(out, text, std::strlen(text) + 1);
}

template <typename T>
T ReadAt(const uint8_t* data, size_t at) {
    T value;
    std::memcpy(&value, data + at, sizeof(value));
    return value;
}

bool IsPerson(int32_t v) { return (v >= 0 && v < PERSON_COUNT) || v == INDEX_NONE; }
// A film reference as the game writes one: a slot, the list end or none.
bool IsFilmOrMarker(int32_t v) {
    return (v >= 0 && v < FILM_COUNT) || v == FILM_LIST_END || v == INDEX_NONE;
}
bool IsEnded(const char* text, size_t size) { return std::memchr(text, 0, size) != nullptr; }

bool FilmIsSound(const FilmRecord& f) {
    if (!((f.owner >= 0 && f.owner < COMPANY_COUNT) || f.owner == INDEX_NONE)) {
        return false;
    }
    if (f.stage < STAGE_NONE || f.stage > STAGE_ON_RELEASE) {
        return false;
    }
    const int32_t crew[] = {f.director, f.screenwriter, f.dop,        f.editor,
                            f.composer, f.leadActor,    f.leadActress};
    for (int32_t person : crew) {
        if (!IsPerson(person)) {
            return false;
        }
    }
    const int32_t awardSlots = static_cast<int32_t>(sizeof(f.awardCategories) / sizeof(int32_t));
    return f.awardCount >= 0 && f.awardCount <= awardSlots && IsEnded(f.title, sizeof(f.title));
}

bool PersonIsSound(const PersonRecord& p) {
    if (p.category < 0 || p.category > PERSON_COMPOSER || p.filmCount < 0 ||
        p.filmCount > FILM_COUNT || !IsEnded(p.name, sizeof(p.name))) {
        return false;
    }
    for (int32_t i = 0; i < p.filmCount; ++i) {
        if (p.films[i] < 0 || p.films[i] >= FILM_COUNT) {
            return false;
        }
    }
    return true;
}

// Null for a file the game can take; otherwise what is wrong with it. Only the
// values that index tables or end texts are checked; the lot's own records
// are the lot's to check.
const char* FindFault(const uint8_t* data) {
    const int32_t week = ReadAt<int32_t>(data, kWeekAt);
    if (week < 0 || week >= WEEKS_PER_YEAR) {
        return "week out of range";
    }
    for (int32_t i = 0; i < FILM_COUNT; ++i) {
        if (!FilmIsSound(ReadAt<FilmRecord>(data, kFilmsAt + i * sizeof(FilmRecord)))) {
            return "film record out of range";
        }
    }
    for (int32_t i = 0; i < PERSON_COUNT; ++i) {
        if (!PersonIsSound(ReadAt<PersonRecord>(data, kPeopleAt + i * sizeof(PersonRecord)))) {
            return "person record out of range";
        }
    }
    for (int32_t i = 0; i < COMPANY_COUNT; ++i) {
        const CompanyRecord c = ReadAt<CompanyRecord>(data, kCompaniesAt + i * sizeof(CompanyRecord));
        if (!IsEnded(c.name, sizeof(c.name))) {
            return "company name not ended";
        }
    }
    if (!IsFilmOrMarker(ReadAt<int32_t>(data, kCurrentFilmAt))) {
        return "current film out of range";
    }
    const int32_t newsCount = ReadAt<int32_t>(data, kNewsCountAt);
    if (newsCount < 0 || newsCount > NEWS_CAPACITY || ReadAt<int32_t>(data, kNewsThisWeekAt) < 0) {
        return "news count out of range";
    }
    for (int32_t i = 0; i < NEWS_CAPACITY; ++i) {
        const char* headline = reinterpret_cast<const char*>(data + kHeadlinesAt) + i * NEWS_HEADLINE_SIZE;
        const char* body = reinterpret_cast<const char*>(data + kBodiesAt) + i * NEWS_BODY_SIZE;
        if (!IsEnded(headline, NEWS_HEADLINE_SIZE) || !IsEnded(body, NEWS_BODY_SIZE)) {
            return "news text not ended";
        }
    }
    const int32_t area = ReadAt<int32_t>(data, kSelectedAreaAt);
    if (area < 0 || area > 5) {
        return "lot area out of range";
    }
    for (int32_t k = AWARD_BEST_DIRECTOR; k <= AWARD_BEST_PICTURE; ++k) {
        if (!IsFilmOrMarker(ReadAt<int32_t>(data, kAwardWinnersAt + k * 4))) {
            return "award winner out of range";
        }
    }
    // The game only ever adds to the week: a week that began in the future
    // or a carry below zero (or not a number) would never fall due.
    if (ReadAt<int32_t>(data, kElapsedAt) < 0) {
        return "week time out of range";
    }
    if (!(ReadAt<float>(data, kCarryAt) >= 0.0f)) {
        return "week carry out of range";
    }
    for (int32_t cart = 0; cart < 2; ++cart) {
        const int32_t rider = ReadAt<int32_t>(data, kCartRidersAt + cart * 4);
        if (rider < 0 || rider > 4) {
            return "cart rider out of range";
        }
    }
    return nullptr;
}

}  // namespace

uint32_t (*g_saveTickCount)() = SystemTickCount;
time_t (*g_saveLocalTime)() = SystemLocalTime;

void SAVE_FILE_NAME(int32_t slot, char* out, size_t outSize) {
    std::snprintf(out, outSize, "saves\\sav%d.sav", slot);
}

int32_t SAVE_GAME(int32_t slot) {
    char name[64];
    SAVE_FILE_NAME(slot, name, sizeof(name));
    if (!PlatMakeFolder("saves")) {
        DEBUG_PRINT_PAIR("Unable to make the saves folder for", name);
        return 0;
    }
    // What the save refreshes on its way is put back when the write fails,
    // so a failed save leaves the game as it was.
    const SaveHeader headerBefore = g_saveHeader;
    const std::vector<uint8_t> snapshotsBefore(
        reinterpret_cast<const uint8_t*>(g_lotCharacterSnapshots),
        reinterpret_cast<const uint8_t*>(g_lotCharacterSnapshots) + sizeof(g_lotCharacterSnapshots));
    const std::vector<uint8_t> savedBefore(
        reinterpret_cast<const uint8_t*>(g_savedLotCharacters),
        reinterpret_cast<const uint8_t*>(g_savedLotCharacters) + sizeof(g_savedLotCharacters));
    WriteDateText(g_saveHeader.dateText);
    g_saveHeader.slot = slot;
    g_saveHeader.is3D = g_gameVariant == 1 ? 0 : 1;
    std::memset(g_saveHeader.reserved, 0, sizeof(g_saveHeader.reserved));
    s_elapsedBlock = g_saveTickCount() - g_weekStartTick;

    std::vector<uint8_t> file(SAVE_FILE_SIZE);
    size_t at = 0;
    std::memcpy(file.data(), &g_saveHeader, sizeof(g_saveHeader));
    at += sizeof(g_saveHeader);
    for (size_t b = 0; b < kBlockCount; ++b) {
        if (b == kFirstBlockAfterLotSave) {
            SAVE_LOT_CHARACTERS();
        }
        std::memcpy(file.data() + at, kBlocks[b].place, kBlocks[b].size);
        at += kBlocks[b].size;
    }
    if (!PlatWriteFileAtomic(name, file.data(), file.size())) {
        DEBUG_PRINT_PAIR("Unable to write", name);
        g_saveHeader = headerBefore;
        std::memcpy(g_lotCharacterSnapshots, snapshotsBefore.data(), snapshotsBefore.size());
        std::memcpy(g_savedLotCharacters, savedBefore.data(), savedBefore.size());
        return 0;
    }
    return 1;
}

int32_t LOAD_GAME(int32_t slot) {
    char name[64];
    SAVE_FILE_NAME(slot, name, sizeof(name));
    std::vector<uint8_t> staging;
    if (!PlatReadWholeFile(name, &staging)) {
        DEBUG_PRINT_PAIR("Unable to load", name);
        return 0;
    }
    // The reader adds one zero byte after the data.
    if (staging.size() != SAVE_FILE_SIZE + 1) {
        DEBUG_PRINT_PAIR("Saved game of the wrong size:", name);
        return 0;
    }
    if (const char* fault = FindFault(staging.data())) {
        char detail[128];
        std::snprintf(detail, sizeof(detail), "%s (%s)", name, fault);
        DEBUG_PRINT_PAIR("Damaged saved game:", detail);
        return 0;
    }

    size_t at = 0;
    std::memcpy(&g_saveHeader, staging.data(), sizeof(g_saveHeader));
    at += sizeof(g_saveHeader);
    for (const SaveBlock& block : kBlocks) {
        std::memcpy(block.place, staging.data() + at, block.size);
        at += block.size;
    }
    g_lot3dActive = 1;
    g_gameVariant = g_saveHeader.is3D == 1 ? 0 : 1;
    g_weekStartTick = g_saveTickCount() - s_elapsedBlock;
    g_lotVisited = 0;
    g_loadedFromSave = 1;
    // A film whose paid marketing was never recorded counts it as paid.
    for (FilmRecord& f : g_films) {
        if (f.usMarketingPaid == INDEX_NONE) {
            f.usMarketingPaid = f.usMarketing;
        }
        if (f.intMarketingPaid == INDEX_NONE) {
            f.intMarketingPaid = f.intMarketing;
        }
        if (f.videoMarketingPaid == INDEX_NONE) {
            f.videoMarketingPaid = f.videoMarketing;
        }
    }
    return 1;
}

int32_t READ_SAVE_HEADER(int32_t slot, SaveHeader* out) {
    char name[64];
    SAVE_FILE_NAME(slot, name, sizeof(name));
    if (out == nullptr || PlatFileSize(name) != static_cast<int64_t>(SAVE_FILE_SIZE)) {
        return 0;
    }
    FILE* file = PlatOpenFile(name, "rb");
    if (file == nullptr) {
        return 0;
    }
    SaveHeader header;
    const bool read = std::fread(&header, sizeof(header), 1, file) == 1;
    std::fclose(file);
    if (!read) {
        return 0;
    }
    header.dateText[SAVE_DATE_TEXT_SIZE - 1] = 0;
    *out = header;
    return 1;
}
