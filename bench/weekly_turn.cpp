// The weekly turn, a save and a load of a full late game, each against the
// time to copy the saved tables in memory (the floor) measured in the same
// run.
//
// Game: a new game from the shipped name lists played for eight years with
// no player input (autosave, report tour and hints off), then every free
// film slot given to the player as a copy of a rival film on release, so all
// 800 slots are in use and all seven rivals are active. Each turn starts from
// the same tables and the same generator state. The goals: a turn well under
// 1 ms, a save and a load under 20 ms each.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/lot_records.h"
#include "core/options.h"
#include "core/random.h"
#include "game/data_files.h"
#include "game/film_lists.h"
#include "game/new_game.h"
#include "game/news.h"
#include "game/rivals.h"
#include "game/save_game.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "platform/base/files.h"
#include "platform/base/win_base.h"

namespace {

constexpr int32_t kYearsPlayed = 8;
constexpr uint32_t kTurnSeed = 4242u;
constexpr int32_t kSlot = 1;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The tables a turn changes, kept to start every turn from the same game.
struct Tables {
    std::vector<FilmRecord> films = std::vector<FilmRecord>(FILM_COUNT);
    std::vector<PersonRecord> people = std::vector<PersonRecord>(PERSON_COUNT);
    CompanyRecord companies[COMPANY_COUNT];
    int32_t newsTypes[NEWS_CAPACITY];
    std::vector<char> headlines = std::vector<char>(sizeof(g_newsHeadlines));
    std::vector<char> bodies = std::vector<char>(sizeof(g_newsBodies));
    int32_t newsCount, newsThisWeek, week, year, currentFilm, ceremonies;
    int32_t titleUsed[1000];
};

Tables g_kept;

void Keep(Tables& t) {
    std::memcpy(t.films.data(), g_films, sizeof(g_films));
    std::memcpy(t.people.data(), g_people, sizeof(g_people));
    std::memcpy(t.companies, g_companies, sizeof(g_companies));
    std::memcpy(t.newsTypes, g_newsTypes, sizeof(g_newsTypes));
    std::memcpy(t.headlines.data(), g_newsHeadlines, sizeof(g_newsHeadlines));
    std::memcpy(t.bodies.data(), g_newsBodies, sizeof(g_newsBodies));
    std::memcpy(t.titleUsed, g_titleUsed, sizeof(g_titleUsed));
    t.newsCount = g_newsCount;
    t.newsThisWeek = g_newsThisWeek;
    t.week = g_week;
    t.year = g_year;
    t.currentFilm = g_currentFilm;
    t.ceremonies = g_awardCeremonies;
}

void Restore(const Tables& t) {
    std::memcpy(g_films, t.films.data(), sizeof(g_films));
    std::memcpy(g_people, t.people.data(), sizeof(g_people));
    std::memcpy(g_companies, t.companies, sizeof(g_companies));
    std::memcpy(g_newsTypes, t.newsTypes, sizeof(g_newsTypes));
    std::memcpy(g_newsHeadlines, t.headlines.data(), sizeof(g_newsHeadlines));
    std::memcpy(g_newsBodies, t.bodies.data(), sizeof(g_newsBodies));
    std::memcpy(g_titleUsed, t.titleUsed, sizeof(g_titleUsed));
    g_newsCount = t.newsCount;
    g_newsThisWeek = t.newsThisWeek;
    g_week = t.week;
    g_year = t.year;
    g_currentFilm = t.currentFilm;
    g_awardCeremonies = t.ceremonies;
}

// The floor: every block of a save file copied once in memory.
std::vector<uint8_t> g_floorBuffer(SAVE_FILE_SIZE);

double CopyFloorSeconds() {
    const Clock::time_point start = Clock::now();
    uint8_t* out = g_floorBuffer.data();
    auto put = [&out](const void* from, size_t size) {
        std::memcpy(out, from, size);
        out += size;
    };
    put(&g_saveHeader, sizeof(g_saveHeader));
    put(g_films, sizeof(g_films));
    put(g_people, sizeof(g_people));
    put(g_companies, sizeof(g_companies));
    put(g_newsHeadlines, sizeof(g_newsHeadlines));
    put(g_newsBodies, sizeof(g_newsBodies));
    put(g_newsTypes, sizeof(g_newsTypes));
    put(g_lotWalkers, sizeof(g_lotWalkers));
    put(g_titleUsed, sizeof(g_titleUsed));
    put(g_lotCharacterSnapshots, sizeof(g_lotCharacterSnapshots));
    put(g_lotCharacters, sizeof(g_lotCharacters));
    put(g_savedLotCharacters, sizeof(g_savedLotCharacters));
    benchmark::DoNotOptimize(g_floorBuffer.data());
    benchmark::ClobberMemory();
    return Seconds(start, Clock::now());
}

// Gives every free slot to the player as a copy of a rival film on release,
// without its crew (nobody is hired twice).
void FillFreeSlots() {
    if (COUNT_FILMS_IN_STAGE(INDEX_NONE, STAGE_ON_RELEASE) == 0) {
        return;
    }
    int32_t source = 0;
    for (int32_t slot = FIND_FREE_FILM_SLOT(); slot < FILM_COUNT; slot = FIND_FREE_FILM_SLOT()) {
        while (g_films[source].owner == INDEX_NONE || g_films[source].owner == 0 ||
               g_films[source].stage != STAGE_ON_RELEASE) {
            source = (source + 1) % FILM_COUNT;
        }
        FilmRecord& f = g_films[slot];
        f = g_films[source];
        f.owner = 0;
        for (int32_t* person : {&f.director, &f.screenwriter, &f.dop, &f.leadActor, &f.leadActress,
                                &f.editor, &f.composer}) {
            *person = INDEX_NONE;
        }
        source = (source + 1) % FILM_COUNT;
    }
}

std::filesystem::path g_folder;

// Built once, at the first benchmark, in a working folder of its own.
void BuildLateGame() {
    static bool built = false;
    if (built) {
        return;
    }
    built = true;
    std::string pattern = (std::filesystem::temp_directory_path() / "bench_turn_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return;
    }
    g_folder = pattern;
    const std::filesystem::path data = std::filesystem::path(__FILE__).parent_path().parent_path() / "data";
    std::filesystem::current_path(g_folder);
    PlatForgetFolderCache();
    for (const char* name : {"films.txt", "actors.txt", "actress.txt", "dirs.txt", "scree.txt",
                             "dop.txt", "editor.txt", "music.txt", "studio.txt", "inprod.txt"}) {
        std::error_code error;
        std::filesystem::copy_file(data / name, name, error);
    }
    PlatSetDebugToStderr(false);
    LOAD_TEXT_FILE((data / "english.txt").string().c_str());
    g_options = OPTIONS_DEFAULTS;
    g_options.autosave = 0;
    g_options.weeklyReport = 0;
    g_options.tutorial = 0;
    PlatUseManualClock(1000000000000ull);

    LOAD_DATA_FILES();
    SEED_RANDOM(1u);
    RESET_GAME_STATE();
    g_weekStartTick = GetTickCount();
    g_week = 0;
    g_year = 1;
    RUN_RIVAL_COMPANIES();
    for (int32_t week = 0; week < kYearsPlayed * WEEKS_PER_YEAR; ++week) {
        RUN_WEEKLY_TURN();
    }
    FillFreeSlots();
    Keep(g_kept);
}

void BM_WeeklyTurn(benchmark::State& state) {
    BuildLateGame();
    double floor = 0.0;
    double turns = 0.0;
    for (auto _ : state) {
        Restore(g_kept);
        SEED_RANDOM(kTurnSeed);
        floor += CopyFloorSeconds();
        const Clock::time_point start = Clock::now();
        RUN_WEEKLY_TURN();
        const double turn = Seconds(start, Clock::now());
        turns += turn;
        state.SetIterationTime(turn);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["turn_ms"] = turns / n * 1000.0;
    state.counters["floor_ms"] = floor / n * 1000.0;
    state.counters["films_in_use"] = FILM_COUNT - COUNT_FILMS_OF(INDEX_NONE);
    int32_t rivalsActive = 0;
    for (int32_t company = 1; company < COMPANY_COUNT; ++company) {
        rivalsActive += LIST_ACTIVE_FILMS(company) > 0 ? 1 : 0;
    }
    state.counters["rivals_active"] = rivalsActive;
}
BENCHMARK(BM_WeeklyTurn)->UseManualTime()->Unit(benchmark::kMillisecond);

// Times step, which answers 1 on success, once an iteration beside the
// floor, and reports <name>_ms, floor_ms, their ratio and the failed steps.
void TimeAgainstFloor(benchmark::State& state, const std::string& name, int32_t (*step)()) {
    double floor = 0.0;
    double total = 0.0;
    int32_t failed = 0;
    for (auto _ : state) {
        floor += CopyFloorSeconds();
        const Clock::time_point start = Clock::now();
        failed += step() == 1 ? 0 : 1;
        const double seconds = Seconds(start, Clock::now());
        total += seconds;
        state.SetIterationTime(seconds);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters[name + "_ms"] = total / n * 1000.0;
    state.counters["floor_ms"] = floor / n * 1000.0;
    state.counters["ratio"] = floor > 0.0 ? total / floor : 0.0;
    state.counters["failed"] = failed;
}

void BM_SaveGame(benchmark::State& state) {
    BuildLateGame();
    Restore(g_kept);
    TimeAgainstFloor(state, "save", [] { return SAVE_GAME(kSlot); });
}
BENCHMARK(BM_SaveGame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
    BuildLateGame();
    Restore(g_kept);
    SAVE_GAME(kSlot);
    TimeAgainstFloor(state, "load", [] { return LOAD_GAME(kSlot); });
}
BENCHMARK(BM_LoadGame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PlatUseRealClock();
    if (!g_folder.empty()) {
        std::error_code error;
        std::filesystem::current_path(g_folder.parent_path(), error);
        std::filesystem::remove_all(g_folder, error);
    }
    return 0;
}
