#include "game/save_game.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/debug_output.h"
#include "core/lot_records.h"
#include "core/lot_walkers_check.h"
#include "core/save_state.h"
#include "game/awards.h"
#include "game/codes.h"
#include "game/data_files.h"
#include "game/film_lists.h"
#include "game/new_game.h"
#include "game/news.h"
#include "game/prices.h"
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
constexpr size_t kYearAt = 272;
constexpr size_t kFilmsAt = 276;
constexpr size_t kPeopleAt = kFilmsAt + 2755200;
constexpr size_t kCompaniesAt = kPeopleAt + 1377600;
constexpr size_t kCurrentFilmAt = kCompaniesAt + 19520;
constexpr size_t kNewsCountAt = kCurrentFilmAt + 4;
constexpr size_t kNewsThisWeekAt = kNewsCountAt + 4;
constexpr size_t kHeadlinesAt = kNewsThisWeekAt + 4;
constexpr size_t kBodiesAt = kHeadlinesAt + 20000;
constexpr size_t kWalkersAt = kBodiesAt + 40000 + 400;
constexpr size_t kSelectedAreaAt = kWalkersAt + LOT_WALKER_BLOCK_SIZE;
constexpr size_t kElapsedAt = kSelectedAreaAt + 8;
constexpr size_t kLotBlocksAt = kElapsedAt + 4 + 4000;  // blocks 18..26
constexpr size_t kAwardWinnersAt = kLotBlocksAt + LOT_SAVE_BLOCKS_SIZE;
static_assert(kAwardWinnersAt == kElapsedAt + 4 + 4000 + 3200 + 7040 + 2 + 48 + 7040);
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

// The year counter starts at 1 and rises once every 52 turns: even with a
// week ended in every frame a game takes days of play to pass this bound,
// and below it every absolute week (under 52,000,000) and every difference
// of two of them stays far inside 32 bits.
constexpr int32_t kMostYears = 1000000;
// The last absolute week of the last year a save may hold.
constexpr int32_t kLastWeekStamp = kMostYears * WEEKS_PER_YEAR - 1;
constexpr int32_t kLastCostumeOption = 2;  // costume and make-up options 0..2
constexpr int32_t kLastTrait = 9;          // traits are drawn 0..9
constexpr int32_t kLastStrategy = 4;       // rival profiles 0..4

// Where INDEX_NONE ("not chosen") is one of the values the game writes.
enum class NoneIs { Refused, Allowed, FreeSlotOnly };

struct FieldRange {
    const char* name;
    int32_t low;
    int32_t high;
    NoneIs none;
};

bool InRange(int32_t v, const FieldRange& r, bool freeSlot) {
    if (v == INDEX_NONE && (r.none == NoneIs::Allowed || (r.none == NoneIs::FreeSlotOnly && freeSlot))) {
        return true;
    }
    return v >= r.low && v <= r.high;
}

bool IsEnded(const char* text, size_t size) { return std::memchr(text, 0, size) != nullptr; }

// What is wrong with a file, for the debug line: the record, its slot and
// the field.
class Fault {
public:
    static constexpr size_t kSize = 128;
    bool found() const { return text_[0] != 0; }
    const char* text() const { return text_; }
    // A field of record `slot` of a table.
    void Set(const char* table, int32_t slot, const char* field, int32_t value) {
        std::snprintf(text_, sizeof(text_), "%s %d: %s %d out of range", table, slot, field, value);
    }
    // A value of its own.
    void Set(const char* field, int32_t value) {
        std::snprintf(text_, sizeof(text_), "%s %d out of range", field, value);
    }
    void SetText(const char* table, int32_t slot, const char* field) {
        std::snprintf(text_, sizeof(text_), "%s %d: %s not ended", table, slot, field);
    }
    void SetPlain(const char* text) { std::snprintf(text_, sizeof(text_), "%s", text); }

private:
    char text_[kSize] = {};
};

// A film's fields that index tables or enter the rules' sums, with the
// values the game writes: grade and setting come from the plan (so only a
// free slot holds 999); format, costume, make-up and departments are 999
// until chosen; crew fields are people or 999.
struct FilmField {
    int32_t FilmRecord::*field;
    FieldRange range;
};
const FilmField kFilmFields[] = {
    {&FilmRecord::owner, {"owner", 0, COMPANY_COUNT - 1, NoneIs::Allowed}},
    {&FilmRecord::stage, {"stage", STAGE_NONE, STAGE_ON_RELEASE, NoneIs::Refused}},
    {&FilmRecord::setting, {"setting", SETTING_EPIC, SETTING_SPACE, NoneIs::FreeSlotOnly}},
    {&FilmRecord::grade, {"grade", GRADE_Z, GRADE_A, NoneIs::FreeSlotOnly}},
    {&FilmRecord::filmFormat, {"film format", FORMAT_DV, FORMAT_70MM, NoneIs::Allowed}},
    {&FilmRecord::costumeLevel, {"costume level", 0, kLastCostumeOption, NoneIs::Allowed}},
    {&FilmRecord::makeupLevel, {"make-up level", 0, kLastCostumeOption, NoneIs::Allowed}},
    {&FilmRecord::soundLevel, {"sound level", 0, DEPARTMENT_OPTION_COUNT - 1, NoneIs::Allowed}},
    {&FilmRecord::soundFxLevel, {"sound effects level", 0, DEPARTMENT_OPTION_COUNT - 1, NoneIs::Allowed}},
    {&FilmRecord::cgiLevel, {"CGI level", 0, DEPARTMENT_OPTION_COUNT - 1, NoneIs::Allowed}},
    {&FilmRecord::specialFxLevel, {"special effects level", 0, DEPARTMENT_OPTION_COUNT - 1, NoneIs::Allowed}},
    {&FilmRecord::awardCount, {"award count", 0, AWARD_FILM_SLOTS, NoneIs::Refused}},
    {&FilmRecord::director, {"director", 0, PERSON_COUNT - 1, NoneIs::Allowed}},
    {&FilmRecord::screenwriter, {"screenwriter", 0, PERSON_COUNT - 1, NoneIs::Allowed}},
    {&FilmRecord::dop, {"director of photography", 0, PERSON_COUNT - 1, NoneIs::Allowed}},
    {&FilmRecord::editor, {"editor", 0, PERSON_COUNT - 1, NoneIs::Allowed}},
    {&FilmRecord::composer, {"composer", 0, PERSON_COUNT - 1, NoneIs::Allowed}},
    {&FilmRecord::leadActor, {"lead actor", 0, PERSON_COUNT - 1, NoneIs::Allowed}},
    {&FilmRecord::leadActress, {"lead actress", 0, PERSON_COUNT - 1, NoneIs::Allowed}},
    // Weeks the rules subtract from the current one: a week of the game
    // (999, "not yet", is one of them).
    {&FilmRecord::shootStartWeek, {"shooting start week", 0, kLastWeekStamp, NoneIs::Refused}},
    {&FilmRecord::releaseStartWeek, {"release start week", 0, kLastWeekStamp, NoneIs::Refused}},
    {&FilmRecord::videoOrderWeek, {"video order week", 0, kLastWeekStamp, NoneIs::Refused}},
    {&FilmRecord::usReleaseWeek, {"US release week", 0, kLastWeekStamp, NoneIs::Refused}},
    {&FilmRecord::intReleaseWeek, {"international release week", 0, kLastWeekStamp, NoneIs::Refused}},
    {&FilmRecord::videoReleaseWeek, {"video release week", 0, kLastWeekStamp, NoneIs::Refused}},
};
const FieldRange kGenreLevel = {"genre level", LEVEL_NONE, LEVEL_TOTAL, NoneIs::Refused};
const FieldRange kPostStarted = {"post-production start week", 0, kLastWeekStamp, NoneIs::Refused};

void CheckFilm(const FilmRecord& f, int32_t slot, Fault& fault) {
    const bool freeSlot = f.owner == INDEX_NONE;
    for (const FilmField& c : kFilmFields) {
        if (!InRange(f.*c.field, c.range, freeSlot)) {
            fault.Set("film", slot, c.range.name, f.*c.field);
            return;
        }
    }
    // A slot is given a stage only when a film is created in it.
    if (freeSlot && f.stage != STAGE_NONE) {
        fault.Set("film", slot, "stage of a free slot", f.stage);
        return;
    }
    for (int32_t level : f.genreLevels) {
        if (!InRange(level, kGenreLevel, freeSlot)) {
            fault.Set("film", slot, kGenreLevel.name, level);
            return;
        }
    }
    for (int32_t week : f.postStarted) {
        if (!InRange(week, kPostStarted, freeSlot)) {
            fault.Set("film", slot, kPostStarted.name, week);
            return;
        }
    }
    if (!IsEnded(f.title, sizeof(f.title))) {
        fault.SetText("film", slot, "title");
    }
}

// A person's fields as the builders, the year end, the awards and the end of
// a stage leave them: skills 0..5, trait 0..9, star level 0..5.
struct PersonField {
    int32_t PersonRecord::*field;
    FieldRange range;
};
const PersonField kPersonFields[] = {
    {&PersonRecord::category, {"category", 0, PERSON_COMPOSER, NoneIs::Refused}},
    {&PersonRecord::trait, {"trait", 0, kLastTrait, NoneIs::Refused}},
    {&PersonRecord::starLevel, {"star level", LEVEL_NONE, LEVEL_TOTAL, NoneIs::Refused}},
    {&PersonRecord::filmCount, {"film count", 0, FILM_COUNT, NoneIs::Refused}},
};
const FieldRange kGenreSkill = {"genre skill", LEVEL_NONE, LEVEL_TOTAL, NoneIs::Refused};
const FieldRange kSettingSkill = {"setting skill", LEVEL_NONE, LEVEL_TOTAL, NoneIs::Refused};
const FieldRange kCastIn = {"film cast in", 0, FILM_COUNT - 1, NoneIs::Refused};

void CheckPerson(const PersonRecord& p, int32_t slot, Fault& fault) {
    for (const PersonField& c : kPersonFields) {
        if (!InRange(p.*c.field, c.range, false)) {
            fault.Set("person", slot, c.range.name, p.*c.field);
            return;
        }
    }
    for (int32_t skill : p.genreSkills) {
        if (!InRange(skill, kGenreSkill, false)) {
            fault.Set("person", slot, kGenreSkill.name, skill);
            return;
        }
    }
    for (int32_t skill : p.settingSkills) {
        if (!InRange(skill, kSettingSkill, false)) {
            fault.Set("person", slot, kSettingSkill.name, skill);
            return;
        }
    }
    for (int32_t i = 0; i < p.filmCount; ++i) {
        if (!InRange(p.films[i], kCastIn, false)) {
            fault.Set("person", slot, kCastIn.name, p.films[i]);
            return;
        }
    }
    if (!IsEnded(p.name, sizeof(p.name))) {
        fault.SetText("person", slot, "name");
    }
}

void CheckCompany(const CompanyRecord& c, int32_t slot, Fault& fault) {
    if (c.strategy < 0 || c.strategy > kLastStrategy) {
        fault.Set("company", slot, "strategy", c.strategy);
    } else if (!IsEnded(c.name, sizeof(c.name))) {
        fault.SetText("company", slot, "name");
    }
}

// A scalar of the file against its range; false (and the fault set) outside.
bool CheckScalar(int32_t value, const FieldRange& range, Fault& fault) {
    if (InRange(value, range, false)) {
        return true;
    }
    fault.Set(range.name, value);
    return false;
}

const FieldRange kWeek = {"week", 0, WEEKS_PER_YEAR - 1, NoneIs::Refused};
const FieldRange kYear = {"year", 1, kMostYears, NoneIs::Refused};
// Film references the game keeps outside the film table: a slot or
// INDEX_NONE, never the list end (CREATE_FILM's 800 is not stored anywhere).
const FieldRange kCurrentFilm = {"current film", 0, FILM_COUNT - 1, NoneIs::Allowed};
const FieldRange kNewsCount = {"news count", 0, NEWS_CAPACITY, NoneIs::Refused};
const FieldRange kNewsThisWeek = {"news this week", 0, INT32_MAX, NoneIs::Refused};
const FieldRange kLotArea = {"lot area", 0, 5, NoneIs::Refused};
const FieldRange kAwardWinner = {"award winner", 0, FILM_COUNT - 1, NoneIs::Allowed};
// The game only ever adds to the week: a week that began in the future
// would never fall due.
const FieldRange kWeekTime = {"week time", 0, INT32_MAX, NoneIs::Refused};
const FieldRange kCartRider = {"cart rider", 0, 4, NoneIs::Refused};

// Empty for a file the game can take; otherwise what is wrong with it. The
// values that index tables, end texts or enter the rules' sums are checked;
// the lot's own records by the lot's check.
Fault FindFault(const uint8_t* data) {
    Fault fault;
    if (!CheckScalar(ReadAt<int32_t>(data, kWeekAt), kWeek, fault) ||
        !CheckScalar(ReadAt<int32_t>(data, kYearAt), kYear, fault)) {
        return fault;
    }
    for (int32_t i = 0; i < FILM_COUNT && !fault.found(); ++i) {
        CheckFilm(ReadAt<FilmRecord>(data, kFilmsAt + i * sizeof(FilmRecord)), i, fault);
    }
    for (int32_t i = 0; i < PERSON_COUNT && !fault.found(); ++i) {
        CheckPerson(ReadAt<PersonRecord>(data, kPeopleAt + i * sizeof(PersonRecord)), i, fault);
    }
    for (int32_t i = 0; i < COMPANY_COUNT && !fault.found(); ++i) {
        CheckCompany(ReadAt<CompanyRecord>(data, kCompaniesAt + i * sizeof(CompanyRecord)), i, fault);
    }
    if (fault.found() || !CheckScalar(ReadAt<int32_t>(data, kCurrentFilmAt), kCurrentFilm, fault) ||
        !CheckScalar(ReadAt<int32_t>(data, kNewsCountAt), kNewsCount, fault) ||
        !CheckScalar(ReadAt<int32_t>(data, kNewsThisWeekAt), kNewsThisWeek, fault)) {
        return fault;
    }
    for (int32_t i = 0; i < NEWS_CAPACITY; ++i) {
        const char* headline = reinterpret_cast<const char*>(data + kHeadlinesAt) + i * NEWS_HEADLINE_SIZE;
        const char* body = reinterpret_cast<const char*>(data + kBodiesAt) + i * NEWS_BODY_SIZE;
        if (!IsEnded(headline, NEWS_HEADLINE_SIZE)) {
            fault.SetText("news", i, "headline");
            return fault;
        }
        if (!IsEnded(body, NEWS_BODY_SIZE)) {
            fault.SetText("news", i, "text");
            return fault;
        }
    }
    if (!CheckScalar(ReadAt<int32_t>(data, kSelectedAreaAt), kLotArea, fault) ||
        !CheckScalar(ReadAt<int32_t>(data, kElapsedAt), kWeekTime, fault)) {
        return fault;
    }
    // Entry 0 is not used and never read.
    for (int32_t k = AWARD_BEST_DIRECTOR; k <= AWARD_BEST_PICTURE; ++k) {
        if (!CheckScalar(ReadAt<int32_t>(data, kAwardWinnersAt + k * 4), kAwardWinner, fault)) {
            return fault;
        }
    }
    // A carry below zero (or not a number) would hold the week back for good.
    const float carry = ReadAt<float>(data, kCarryAt);
    if (!(carry >= 0.0f)) {
        fault.SetPlain("week carry below zero or not a number");
        return fault;
    }
    for (int32_t cart = 0; cart < 2; ++cart) {
        if (!CheckScalar(ReadAt<int32_t>(data, kCartRidersAt + cart * 4), kCartRider, fault)) {
            return fault;
        }
    }
    char lotFault[Fault::kSize];
    if (FIND_LOT_SAVE_FAULT(data + kLotBlocksAt, lotFault, sizeof(lotFault)) ||
        FIND_LOT_WALKER_FAULT(data + kWalkersAt, lotFault, sizeof(lotFault))) {
        fault.SetPlain(lotFault);
    }
    return fault;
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
    const Fault fault = FindFault(staging.data());
    if (fault.found()) {
        char detail[sizeof(name) + Fault::kSize + 4];
        std::snprintf(detail, sizeof(detail), "%s (%s)", name, fault.text());
        DEBUG_PRINT_PAIR("Damaged saved game:", detail);
        return 0;
    }

    size_t at = 0;
    std::memcpy(&g_saveHeader, staging.data(), sizeof(g_saveHeader));
    // The pages caption the slot with the date text; the file need not end it.
    g_saveHeader.dateText[SAVE_DATE_TEXT_SIZE - 1] = 0;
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
