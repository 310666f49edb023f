// Opening a screen over the lot: the building map opened over a stand-in lot
// mode and its first frame drawn through the GL device offscreen (the map's
// thirty-odd names and headings and the head-up display with its film panel
// built anew), beside a baseline measured in the same run that draws the same
// frame again with nothing rebuilt. The counters give both times and their
// ratio; no time fails a run. The In-Development Office and the new-film
// panel are opened and drawn the same way, each beside loading and drawing
// their background alone, and so are the Director's Building and the
// Scriptwriter's Hut.
//
// The pictures and fonts come from the runtime folder next to this program's
// folder (build/game); what is missing there is reported by the loaders and
// leaves its sprite empty.
#include <benchmark/benchmark.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_app.h"
#include "bench_support.h"
#include "core/options.h"
#include "core/text_format.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "lot/lot_mode.h"
#include "media/resource_store.h"
#include "platform/base/files.h"
#include "platform/base/win_base.h"
#include "platform/d3d/d3d8.h"
#include "platform/win/win32.h"
#include "ui/building_map.h"
#include "ui/crew_huts.h"
#include "ui/development_office.h"
#include "ui/modes.h"
#include "ui/top_bar.h"
#include "ui/widgets.h"

namespace {

constexpr char kWindowClass[] = "Screen Open Bench";

// The pictures the map and the head-up display take from the store.
constexpr const char* kStorePictures[] = {
    "interface\\newfilm.tga", "interface\\endweek.tga", "interface\\zokmap.jpg",
    "interface\\person3.tga", "interface\\pEpic.tga",   "interface\\d1.jpg",
    "interface\\back.tga",    "interface\\back2.tga",   "interface\\inbuts.tga",
    // The In-Development Office's and the new-film panel's.
    "interface\\fire.tga", "interface\\escript.tga", "interface\\kscript.tga",
    "interface\\edscript.tga", "interface\\continue.tga", "interface\\arrows.tga",
    "interface\\go.tga", "interface\\cancel.tga", "interface\\numsqrsb.tga",
    "interface\\progress.tga", "interface\\bar.tga", "interface\\lrbuts.tga",
    "interface\\action.tga", "interface\\comedy.tga", "interface\\drama.tga",
    "interface\\romance.tga", "interface\\suspense.tga", "interface\\horror.tga",
    "interface\\sci-fi.tga",
    // The hiring screens' (with the arrows, squares, bars and genres above).
    "interface\\barhl.tga", "interface\\person1.tga", "interface\\person2.tga",
};

void STAND_IN_LOT_INPUT(int32_t) {
    HANDLE_TOP_BAR_INPUT();
}

// The lot mode as far as the map needs it: the lot view active under the
// head-up display.
void BUILD_STAND_IN_LOT() {
    g_clockRunning = 1;
    g_lotViewActive = 1;
    SET_MESSAGE_HANDLER(STAND_IN_LOT_INPUT);
    DRAW_HUD();
}

class ScreenOpenBench {
public:
    bool Open() {
        if (!host_.OpenFolder("/tmp/rostavell_screen_open_XXXXXX")) {
            return false;
        }
        std::filesystem::create_directories("level");
        {
            std::ofstream list("level/mesh3D.txt", std::ios::binary);
            for (const char* name : kStorePictures) {
                list << name << "\r\n";
            }
        }
        if (!host_.OpenWindow(kWindowClass, "screen open")) {
            return false;
        }
        host_.ConstructApp();
        if (!host_.OpenDevice()) {
            return false;
        }
        g_app.FreeResources();
        g_loadListsLeft = 1;
        if (g_app.LoadResourceList("level\\mesh3D.txt", 0, 0) != 0) {
            return false;
        }

        // One film of the player's in development on the film panel.
        FilmRecord& film = g_films[0];
        film.owner = 0;
        film.stage = STAGE_IN_DEVELOPMENT;
        film.setting = 0;
        COPY_TEXT_BOUNDED(film.title, sizeof(film.title), "The Long Harbour");
        g_currentFilm = 0;
        g_companies[0].cash = 12500000;
        g_weekStartTick = GetTickCount();

        SET_UI_BUILDER(UI_BUILDER_MODE, MODE_LOT, BUILD_STAND_IN_LOT);
        SWITCH_MODE(MODE_LOT);
        return g_mode == MODE_LOT;
    }

    void Close() {
        if (host_.Built()) {
            CBenchHost::CloseDevice();
            DESTROY_GAME_APP();
            host_.Forget();
        }
        host_.CloseWindowAndFolder();
    }

    // The map over the lot, opened and drawn once: what the benchmark times.
    void OpenMapAndDraw() {
        TOGGLE_BUILDING_MAP();
        g_app.DrawFrame();
        glFinish();
    }
    // The same frame again, nothing rebuilt.
    static void DrawAgain() {
        g_app.DrawFrame();
        glFinish();
    }
    // Back to the lot view, outside the timing.
    static void CloseMap() {
        if (g_buildingMapOpen) {
            TOGGLE_BUILDING_MAP();
        }
    }

private:
    CBenchHost host_;
};

ScreenOpenBench* g_bench = nullptr;

// The counters of an opening beside its baseline.
void ReportOpen(benchmark::State& state, double openTotal, double baselineTotal) {
    const double n = static_cast<double>(state.iterations());
    state.counters["open_ms"] = openTotal / n * 1000.0;
    state.counters["baseline_ms"] = baselineTotal / n * 1000.0;
    state.counters["ratio"] = baselineTotal > 0.0 ? openTotal / baselineTotal : 0.0;
}

// A screen opened over the lot and drawn once, then closed, beside a
// baseline that loads and draws its background alone.
void TimeScreenOpen(benchmark::State& state, int32_t screen, const char* background) {
    double openTotal = 0.0;
    double baselineTotal = 0.0;
    for (auto _ : state) {
        g_lotViewActive = 0;
        auto start = std::chrono::steady_clock::now();
        OPEN_SCREEN(screen);
        g_app.DrawFrame();
        glFinish();
        const double openTime = BENCH_SECONDS(start);
        // The new-film panel holds the player until GO or cancel; closing
        // drops it (the other screens never set it).
        CLOSE_SCREEN();
        g_modalPanel = 0;
        g_lotViewActive = 1;
        start = std::chrono::steady_clock::now();
        LOAD_FULL_SCREEN_IMAGE(SLOT_BACKGROUND, background);
        g_app.DrawFrame();
        glFinish();
        const double baselineTime = BENCH_SECONDS(start);
        g_app.sprites[SLOT_BACKGROUND]->Clear();
        state.SetIterationTime(openTime);
        openTotal += openTime;
        baselineTotal += baselineTime;
    }
    ReportOpen(state, openTotal, baselineTotal);
}

void BM_OpenBuildingMap(benchmark::State& state) {
    if (g_bench == nullptr) {
        state.SkipWithError("no GL device");
        return;
    }
    double openTotal = 0.0;
    double baselineTotal = 0.0;
    for (auto _ : state) {
        ScreenOpenBench::CloseMap();
        auto start = std::chrono::steady_clock::now();
        g_bench->OpenMapAndDraw();
        const double openTime = BENCH_SECONDS(start);
        start = std::chrono::steady_clock::now();
        ScreenOpenBench::DrawAgain();
        const double baselineTime = BENCH_SECONDS(start);
        state.SetIterationTime(openTime);
        openTotal += openTime;
        baselineTotal += baselineTime;
    }
    ReportOpen(state, openTotal, baselineTotal);
}
BENCHMARK(BM_OpenBuildingMap)->UseManualTime()->Unit(benchmark::kMillisecond);

// The In-Development Office (12, for the film in development) and the
// new-film panel (42) opened over the lot and drawn once, beside a baseline
// that loads and draws their shared background alone.
void BM_OpenDevelopmentScreen(benchmark::State& state) {
    if (g_bench == nullptr) {
        state.SkipWithError("no GL device");
        return;
    }
    TimeScreenOpen(state, static_cast<int32_t>(state.range(0)), DEVELOPMENT_BACKGROUND_FILE);
}
BENCHMARK(BM_OpenDevelopmentScreen)
    ->Arg(SCREEN_IN_DEVELOPMENT_OFFICE)
    ->Arg(SCREEN_NEW_FILM)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Twelve free directors and twelve free screenwriters for the hiring screens.
void PutHiringPeople() {
    for (int32_t n = 0; n < 12; ++n) {
        for (int32_t category : {PERSON_DIRECTOR, PERSON_SCREENWRITER}) {
            PersonRecord& p = g_people[(category - PERSON_DIRECTOR) * 50 + n];
            p.category = category;
            p.status = STATUS_FREE;
            std::snprintf(p.name, sizeof(p.name), "Person %d", n);
            for (int32_t genre = 0; genre < GENRE_COUNT; ++genre) {
                p.genreSkills[genre] = (n + genre) % 6;
            }
            p.fee = 250000 * (n + 1);
            p.trait = n % 10;
        }
    }
}

// The Director's Building (13) and the Scriptwriter's Hut (14) opened over
// the lot with their lists and drawn once, beside a baseline that loads and
// draws the screen's background alone.
void BM_OpenHiringScreen(benchmark::State& state) {
    if (g_bench == nullptr) {
        state.SkipWithError("no GL device");
        return;
    }
    const int32_t screen = static_cast<int32_t>(state.range(0));
    const char* background = screen == SCREEN_DIRECTORS_BUILDING ? DIRECTORS_BUILDING_BACKGROUND
                                                                 : SCRIPTWRITERS_HUT_BACKGROUND;
    PutHiringPeople();
    TimeScreenOpen(state, screen, background);
}
BENCHMARK(BM_OpenHiringScreen)
    ->Arg(SCREEN_DIRECTORS_BUILDING)
    ->Arg(SCREEN_SCRIPTWRITERS_HUT)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RUN_BENCH_MAIN(argc, argv, &g_bench,
                          "screen_open: no GL device or no stand-in lot to open the map over");
}
