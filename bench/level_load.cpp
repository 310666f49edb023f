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

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr char kWindowClass[] = "Level Load Bench";

LRESULT BenchWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(window, message, wParam, lParam);
}

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The runtime folder: "game" beside the folder this program lies in.
std::string RuntimeFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return "game";
    }
    return (self.parent_path().parent_path() / "game").string();
}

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
        char pattern[] = "/tmp/rostavell_level_load_XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            return false;
        }
        folder_ = pattern;
        std::filesystem::current_path(folder_);
        PlatSetDataFolder(RuntimeFolder().c_str());
        PlatSetUserFolder(folder_.c_str());
        PlatForgetFolderCache();

        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = BenchWindowProc;
        windowClass.lpszClassName = kWindowClass;
        RegisterClass(&windowClass);
        window_ = CreateWindowEx(0, kWindowClass, "level load", WS_POPUP | WS_VISIBLE, 0, 0, kWidth,
                                 kHeight, nullptr, nullptr, nullptr, nullptr);
        if (window_ == nullptr) {
            return false;
        }
        PlatSetDeviceBackend(PLAT_DEVICE_GL);
        CONSTRUCT_GAME_APP();
        built_ = true;
        g_options = OPTIONS_DEFAULTS;
        g_options.tutorial = 0;
        g_options.musicOn = 0;
        g_app.direct3d = Direct3DCreate8(FRAMEWORK_SDK_VERSION);
        if (g_app.direct3d == nullptr || g_app.ListAdaptersAndModes() != 0) {
            return false;
        }
        g_app.window = window_;
        g_app.focusWindow = window_;
        g_app.windowStyle = WS_POPUP | WS_VISIBLE;
        g_app.clientRect = {0, 0, kWidth, kHeight};
        g_app.windowRect = g_app.clientRect;
        if (g_app.OpenDevice() != 0) {
            return false;
        }
        g_app.ready = 1;
        g_app.MakeCursorSprites();
        // As at the end of start-up: the frames the loader draws read it.
        CONTROL_TIMER(TIMER_START);
        return true;
    }

    void Close() {
        if (built_) {
            if (IDirect3DDevice8* device = g_app.device) {
                g_app.FreeResources();
                g_app.ReleaseDeviceResources();
                g_app.UnloadDeviceResources();
                device->Release();
                g_app.device = nullptr;
            }
            g_app.TearDownDirect3D();
            DESTROY_GAME_APP();
            built_ = false;
        }
        if (window_ != nullptr) {
            DestroyWindow(window_);
            window_ = nullptr;
        }
        UnregisterClass(kWindowClass, nullptr);
        if (!folder_.empty()) {
            std::error_code ignored;
            std::filesystem::current_path("/", ignored);
            std::filesystem::remove_all(folder_, ignored);
            folder_.clear();
        }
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
    std::filesystem::path folder_;
    HWND window_ = nullptr;
    bool built_ = false;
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
        const double loadTime = Seconds(start);
        start = std::chrono::steady_clock::now();
        bytes = 0;
        for (const char* list : LOADING_LISTS) {
            bytes += ReadListAndItsFiles(list);
        }
        const double baselineTime = Seconds(start);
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
    // Nothing timed here waits for a display.
    PlatSetPresentPacing(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    LevelLoadBench bench;
    if (bench.Open()) {
        g_bench = &bench;
    } else {
        std::fprintf(stderr, "level_load: no GL device\n");
    }
    benchmark::RunSpecifiedBenchmarks();
    g_bench = nullptr;
    bench.Close();
    benchmark::Shutdown();
    return 0;
}
