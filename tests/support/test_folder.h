// What tests that touch files or read the debug output share: a fresh
// temporary working folder and a capture of the debug output. Both undo
// themselves when they go out of scope.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/base/files.h"
#include "platform/base/win_base.h"

// Makes a new folder in the system's temporary folder, its name starting with
// the prefix, and makes it the working folder, with the file layer's user and
// data folders both set to the working folder (so a test that moves further
// in reads and writes there too); on destruction puts back the two folders
// and the working folder it came from and removes its folder with all it holds.
// The file layer's folder cache is dropped both times, so no test reads
// another's listing.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix) {
        previous_ = std::filesystem::current_path();
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) {
            // Thrown rather than recorded, so the test never goes on in the
            // folder it was started from.
            throw std::runtime_error("cannot make a temporary folder " + pattern);
        }
        path_ = pattern;
        std::filesystem::current_path(path_);
        previousData_ = PlatGetDataFolder();
        previousUser_ = PlatGetUserFolder();
        PlatSetDataFolder(nullptr);
        PlatSetUserFolder(nullptr);
        PlatForgetFolderCache();
    }
    ~TempFolder() {
        std::error_code ignored;
        PlatSetDataFolder(previousData_.c_str());
        PlatSetUserFolder(previousUser_.c_str());
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
        PlatForgetFolderCache();
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::string previousData_;
    std::string previousUser_;
    std::filesystem::path path_;
};

// Collects every debug line into one string and keeps them off standard
// error; on destruction removes the sink and lets standard error have them
// again.
class DebugCapture {
public:
    DebugCapture() {
        PlatSetDebugToStderr(false);
        PlatSetDebugSink(&DebugCapture::Collect, this);
    }
    ~DebugCapture() {
        PlatSetDebugSink(nullptr, nullptr);
        PlatSetDebugToStderr(true);
    }
    DebugCapture(const DebugCapture&) = delete;
    DebugCapture& operator=(const DebugCapture&) = delete;

    const std::string& text() const { return text_; }
    void clear() { text_.clear(); }

private:
    static void Collect(const char* text, void* user) {
        static_cast<DebugCapture*>(user)->text_ += text;
    }

    std::string text_;
};
