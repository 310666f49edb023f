// What the GL benchmarks share: an offscreen 800x600 window over the GL
// device in a working folder of their own, with the runtime folder beside
// this program's folder as the data folder, and one main that runs the
// benchmarks over the bench's set-up or reports why there is none.
#pragma once

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/game_app.h"
#include "core/options.h"
#include "platform/base/files.h"
#include "platform/base/win_base.h"
#include "platform/d3d/d3d8.h"
#include "platform/win/win32.h"

inline constexpr int BENCH_WIDTH = 800;
inline constexpr int BENCH_HEIGHT = 600;

inline double BENCH_SECONDS(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The runtime folder: "game" beside the folder this program lies in.
inline std::string BENCH_RUNTIME_FOLDER() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return "game";
    }
    return (self.parent_path().parent_path() / "game").string();
}

inline LRESULT BENCH_WINDOW_PROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(window, message, wParam, lParam);
}

// The working folder, the window and the game app over the GL device. A
// bench opens them in steps so that its own set-up can go between them, and
// closes them in steps around its own tear-down.
class CBenchHost {
public:
    // A fresh folder from the pattern ("/tmp/name_XXXXXX") as the working
    // and user folder.
    bool OpenFolder(const char* pattern) {
        std::string name = pattern;
        if (mkdtemp(name.data()) == nullptr) {
            return false;
        }
        folder_ = name;
        std::filesystem::current_path(folder_);
        PlatSetDataFolder(BENCH_RUNTIME_FOLDER().c_str());
        PlatSetUserFolder(folder_.c_str());
        PlatForgetFolderCache();
        return true;
    }

    bool OpenWindow(const char* windowClass, const char* title) {
        windowClass_ = windowClass;
        WNDCLASS description{};
        description.lpfnWndProc = BENCH_WINDOW_PROC;
        description.lpszClassName = windowClass;
        RegisterClass(&description);
        window_ = CreateWindowEx(0, windowClass, title, WS_POPUP | WS_VISIBLE, 0, 0, BENCH_WIDTH,
                                 BENCH_HEIGHT, nullptr, nullptr, nullptr, nullptr);
        return window_ != nullptr;
    }

    // The game app on the GL backend with the default options, no tutorial
    // and no music.
    void ConstructApp() {
        PlatSetDeviceBackend(PLAT_DEVICE_GL);
        CONSTRUCT_GAME_APP();
        built_ = true;
        g_options = OPTIONS_DEFAULTS;
        g_options.tutorial = 0;
        g_options.musicOn = 0;
    }
    bool Built() const { return built_; }

    // The device opened full-window, ready, with its cursor sprites.
    bool OpenDevice() {
        g_app.direct3d = Direct3DCreate8(FRAMEWORK_SDK_VERSION);
        if (g_app.direct3d == nullptr || g_app.ListAdaptersAndModes() != 0) {
            return false;
        }
        g_app.window = window_;
        g_app.focusWindow = window_;
        g_app.windowStyle = WS_POPUP | WS_VISIBLE;
        g_app.clientRect = {0, 0, BENCH_WIDTH, BENCH_HEIGHT};
        g_app.windowRect = g_app.clientRect;
        if (g_app.OpenDevice() != 0) {
            return false;
        }
        g_app.ready = 1;
        g_app.MakeCursorSprites();
        return true;
    }

    // The device's resources and the device released, Direct3D torn down;
    // the app itself is the bench's to destroy.
    static void CloseDevice() {
        if (IDirect3DDevice8* device = g_app.device) {
            g_app.ReleaseDeviceResources();
            g_app.UnloadDeviceResources();
            device->Release();
            g_app.device = nullptr;
        }
        g_app.TearDownDirect3D();
    }
    // After the app is destroyed.
    void Forget() { built_ = false; }

    void CloseWindowAndFolder() {
        if (window_ != nullptr) {
            DestroyWindow(window_);
            window_ = nullptr;
        }
        if (windowClass_ != nullptr) {
            UnregisterClass(windowClass_, nullptr);
        }
        if (!folder_.empty()) {
            std::error_code ignored;
            std::filesystem::current_path("/", ignored);
            std::filesystem::remove_all(folder_, ignored);
            folder_.clear();
        }
    }

private:
    std::filesystem::path folder_;
    const char* windowClass_ = nullptr;
    HWND window_ = nullptr;
    bool built_ = false;
};

// The benchmarks run over the bench when it opens (*current points at it
// meanwhile), else they skip; the failure line says why there is nothing.
template <class Bench>
int RUN_BENCH_MAIN(int argc, char** argv, Bench** current, const char* failure) {
    // Nothing timed here waits for a display.
    PlatSetPresentPacing(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Bench bench;
    if (bench.Open()) {
        *current = &bench;
    } else {
        std::fprintf(stderr, "%s\n", failure);
    }
    benchmark::RunSpecifiedBenchmarks();
    *current = nullptr;
    bench.Close();
    benchmark::Shutdown();
    return 0;
}
