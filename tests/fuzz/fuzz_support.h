// What the loaders' fuzz targets share: the headless set-up done once per
// process (a fresh temporary working folder, the null device, silent music,
// the debug output kept off standard error), files written by the game's own
// names, and the device's reference count, which must come back to where it
// was after every load.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/game_app.h"
#include "media/mesh_object.h"
#include "platform/base/files.h"
#include "platform/base/win_base.h"
#include "platform/d3d/d3d8.h"
#include "platform/dmusic/dmusic.h"

namespace fuzz {

// A finding: one line saying what broke, then a trap, so that libFuzzer
// keeps the input that caused it.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::fflush(stderr);
    __builtin_trap();
}

inline std::filesystem::path& WorkFolder() {
    static std::filesystem::path folder;
    return folder;
}

inline void RemoveWorkFolder() {
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::temp_directory_path(ignored), ignored);
    std::filesystem::remove_all(WorkFolder(), ignored);
}

// Once per process, before anything else: the headless environment, silent
// music, the null device for every device made from now on, and a new
// working folder in the temporary folder (TMPDIR), removed at exit. The debug
// output stays off standard error unless ROSTAVELL_FUZZ_DEBUG is set, and
// ROSTAVELL_FUZZ_KEEP keeps the folder; both help when replaying one input.
inline void Start(const char* target) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    PlatSetMusicOutput(PLAT_MUSIC_SILENT);
    PlatSetDeviceBackend(PLAT_DEVICE_NULL);
    PlatSetDebugToStderr(getenv("ROSTAVELL_FUZZ_DEBUG") != nullptr);
    const std::string folder = "rostavell_fuzz_" + std::string(target) + "_XXXXXX";
    std::string pattern = (std::filesystem::temp_directory_path() / folder).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror(pattern.c_str());
        std::exit(1);
    }
    WorkFolder() = pattern;
    std::filesystem::current_path(WorkFolder());
    PlatForgetFolderCache();
    if (getenv("ROSTAVELL_FUZZ_KEEP") == nullptr) {
        std::atexit(RemoveWorkFolder);
    } else {
        std::fprintf(stderr, "working folder %s\n", WorkFolder().c_str());
    }
}

// Keeps a value computed from what a load gave, so the reads that made it
// are not optimised away.
inline size_t g_kept = 0;
inline void Keep(size_t value) { g_kept += value; }

// The host path of a game name ('\' separated, relative to the working folder).
inline std::filesystem::path HostPath(const char* gameName) {
    std::string path = gameName;
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    return path;
}

// Writes the bytes under the game name, making its folder when missing.
inline void WriteFile(const char* gameName, const uint8_t* data, size_t size) {
    const std::filesystem::path path = HostPath(gameName);
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) {
        Fail("the target could not write its input file");
    }
}

inline void WriteFile(const char* gameName, const std::vector<uint8_t>& bytes) {
    WriteFile(gameName, bytes.data(), bytes.size());
}

// Copies a file of the source tree (data/...) or of the build's runtime
// folder (the generated media) into the working folder under the game name.
inline void CopyFrom(const std::filesystem::path& from, const char* gameName) {
    const std::filesystem::path path = HostPath(gameName);
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    std::error_code error;
    std::filesystem::copy_file(from, path, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        std::fprintf(stderr, "cannot copy %s: %s\n", from.c_str(), error.message().c_str());
        std::exit(1);
    }
}

inline std::filesystem::path SourceFile(const char* relative) {
    return std::filesystem::path(ROSTAVELL_SOURCE_DIR) / relative;
}

inline std::filesystem::path GameFile(const char* relative) {
    return std::filesystem::path(ROSTAVELL_GAME_DIR) / relative;
}

// The device's reference count as it stands.
inline ULONG References(IDirect3DDevice8* device) {
    device->AddRef();
    return device->Release();
}

// Every resource a load made holds the device: a count above the one before
// the load is a texture or buffer left alive.
inline void CheckReferences(IDirect3DDevice8* device, ULONG before) {
    if (References(device) != before) {
        char line[128];
        std::snprintf(line, sizeof(line), "device references %lu before the load, %lu after",
                      static_cast<unsigned long>(before), static_cast<unsigned long>(References(device)));
        Fail(line);
    }
}

// A device of its own on the null backend, for the loaders that take one.
inline IDirect3DDevice8* MakeNullDevice() {
    IDirect3D8* d3d = Direct3DCreate8(FRAMEWORK_SDK_VERSION);
    if (d3d == nullptr) {
        Fail("Direct3DCreate8 gave no interface");
    }
    D3DPRESENT_PARAMETERS params{};
    params.BackBufferWidth = 800;
    params.BackBufferHeight = 600;
    params.BackBufferFormat = D3DFMT_X8R8G8B8;
    params.BackBufferCount = 1;
    params.SwapEffect = D3DSWAPEFFECT_DISCARD;
    params.Windowed = TRUE;
    params.EnableAutoDepthStencil = TRUE;
    params.AutoDepthStencilFormat = D3DFMT_D24S8;
    IDirect3DDevice8* device = nullptr;
    const HRESULT made =
        d3d->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_HARDWARE_VERTEXPROCESSING, &params, &device);
    if (made != D3D_OK) {
        Fail("CreateDevice failed on the null backend");
    }
    return device;
}

// The application object with its device on the null backend, opened as the
// program opens it (the resource-store tests do the same). Its constructor
// reads the language file and the sound slots from the working folder, so
// the files a target wants there are written before this.
inline IDirect3DDevice8* StartGameApp() {
    CONSTRUCT_GAME_APP();
    g_app.direct3d = Direct3DCreate8(FRAMEWORK_SDK_VERSION);
    if (g_app.ListAdaptersAndModes() != 0) {
        Fail("no adapter on the null backend");
    }
    g_app.clientRect = {0, 0, 800, 600};
    g_app.windowRect = g_app.clientRect;
    if (g_app.OpenDevice() != 0) {
        Fail("the application object could not open the null device");
    }
    g_app.ready = 1;
    return g_app.device;
}

}  // namespace fuzz
