// The loading screen's work before the lot: its counting pass and its load
// pass over the 3D lot's four lists into the emptied store, a frame drawn
// through the GL device offscreen after every resource as the loader paces
// it, beside a baseline measured in the same run that reads the same lists
// and the same files' bytes into memory. The counters give both times, the
// resources loaded and the ratio; no time fails a run.
//
// The lists and the media come from the runtime folder next to this
// program's folder (build/game); what is missing there is reported by the
// loader and skipped.
#include <benchmark/benchmark.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "bench_support.h"
#include "core/files.h"
#include "core/lot_records.h"
#include "core/options.h"
#include "core/timer.h"
#include "media/resource_store.h"
#include "platform/base/files.h"
#include "platform/base/win_base.h"
#include "platform/d3d/d3d8.h"
#include "platform/win/win32.h"
#include "ui/loading_screen.h"
#include "ui/modes.h"

namespace {

constexpr char kWindowClass[] = "Level Load Bench";

// What the baseline reads of one list: the list itself, then every name on
// it (up to its carriage return, as the loader takes them). The bytes read.
int64_t ReadListAndItsFiles(const char* list) {
    int32_t size = 0;
    const std::unique_ptr<uint8_t[]> text = READ_WHOLE_FILE(list, &size);
    if (text == nullptr || size <= 0) {
        return 0;
    }
    int64_t bytes = size;
    const char* at = reinterpret_cast<const char*>(text.get());
    const char* end = at + size;
    while (at < end) {
        const char* lineEnd =
            static_cast<const char*>(std::memchr(at, '\r', static_cast<size_t>(end - at)));
        if (lineEnd == nullptr) {
            break;
        }
        const std::string name(at, lineEnd);
        int32_t fileSize = 0;
        const std::unique_ptr<uint8_t[]> file = READ_WHOLE_FILE(name.c_str(), &fileSize);
        benchmark::DoNotOptimize(file.get());
        bytes += file != nullptr ? fileSize : 0;
        at = lineEnd;
        while (at < end && (*at == '\r' || *at == '\n')) {
            ++at;
        }
    }
    return bytes;
}

class LevelLoadBench {
public:
    bool Open() {
        if (!host_.OpenFolder("/tmp/rostavell_level_load_XXXXXX") ||
            !host_.OpenWindow(kWindowClass, "level load")) {
            return false;
        }
        host_.ConstructApp();
        if (!host_.OpenDevice()) {
            return false;
        }
        // As at the end of start-up: the frames the loader draws read it.
        CONTROL_TIMER(TIMER_START);
        return true;
    }

    void Close() {
        if (host_.Built()) {
            if (g_app.device != nullptr) {
                g_app.FreeResources();
            }
            CBenchHost::CloseDevice();
            DESTROY_GAME_APP();
            host_.Forget();
        }
        host_.CloseWindowAndFolder();
    }

    // The loading screen of the 3D lot, up and past its first wait, over an
    // emptied store: outside the timing.
    static void PrepareLoadingScreen() {
        g_app.FreeResources();
        g_gameVariant = 0;
        g_loadPending = 0;
        g_loadingWait = LOADING_FIRST_WAIT;
        SWITCH_MODE(MODE_LOADING);
    }
    // Its first frame: the counting pass, then the load pass with its frames.
    static void CountAndLoad() {
        LOADING_FRAME_CALLBACK(0.04f);
        glFinish();
    }

private:
    CBenchHost host_;
};

LevelLoadBench* g_bench = nullptr;

void BM_LoadLotLists(benchmark::State& state) {
    if (g_bench == nullptr) {
        state.SkipWithError("no GL device");
        return;
    }
    double loadTotal = 0.0;
    double baselineTotal = 0.0;
    int64_t bytes = 0;
    for (auto _ : state) {
        LevelLoadBench::PrepareLoadingScreen();
        auto start = std::chrono::steady_clock::now();
        LevelLoadBench::CountAndLoad();
        const double loadTime = BENCH_SECONDS(start);
        start = std::chrono::steady_clock::now();
        bytes = 0;
        for (const char* list : LOADING_LISTS) {
            bytes += ReadListAndItsFiles(list);
        }
        const double baselineTime = BENCH_SECONDS(start);
        state.SetIterationTime(loadTime);
        loadTotal += loadTime;
        baselineTotal += baselineTime;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = loadTotal / n * 1000.0;
    state.counters["baseline_ms"] = baselineTotal / n * 1000.0;
    state.counters["ratio"] = baselineTotal > 0.0 ? loadTotal / baselineTotal : 0.0;
    state.counters["resources"] = g_app.resourceCount;
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LoadLotLists)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RUN_BENCH_MAIN(argc, argv, &g_bench, "level_load: no GL device");
}
