// Shared pieces of the application tests: a temporary working folder, a
// recorder of message boxes and a null device for tests that need one.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/d3d/d3d8.h"
#include "platform/win/win32.h"
#include "support/test_folder.h"

// Makes a folder named "game" and the suffix, inside a fresh temporary
// folder, the working folder for the test's life (the suffix may hold what a
// temporary name never does, such as a backslash).
class TempWorkingFolder {
public:
    explicit TempWorkingFolder(const char* suffix = "")
        : folder_(root_.path() / (std::string("game") + suffix)) {
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
        PlatForgetFolderCache();
    }

    // path uses '/' separators, relative to the folder.
    void Touch(const std::string& path) const {
        const std::filesystem::path full = folder_ / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full) << "x";
    }
    const std::filesystem::path& Path() const { return folder_; }

private:
    TempFolder root_{"rostavell_app"};
    std::filesystem::path folder_;
};

struct RecordedBox {
    std::string text;
    std::string caption;
    UINT type;
};

// Installs itself as the message-box sink for its life.
class MessageBoxRecorder {
public:
    MessageBoxRecorder() { PlatSetMessageBoxSink(&MessageBoxRecorder::Sink, this); }
    ~MessageBoxRecorder() { PlatSetMessageBoxSink(nullptr, nullptr); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    std::vector<RecordedBox> boxes;

private:
    static int Sink(HWND, const char* text, const char* caption, UINT type, void* user) {
        static_cast<MessageBoxRecorder*>(user)->boxes.push_back({text, caption ? caption : "", type});
        return IDOK;
    }
};
