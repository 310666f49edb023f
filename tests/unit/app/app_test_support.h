// Shared pieces of the application tests: a temporary working folder, a
// recorder of message boxes and a null device for tests that need one.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/d3d/d3d8.h"
#include "platform/win/win32.h"

// Makes a fresh folder the working folder for the test's life.
class TempWorkingFolder {
public:
    explicit TempWorkingFolder(const char* suffix = "") {
        previous_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "rostavell_app_XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        const char* made = mkdtemp(buffer.data());
        EXPECT_NE(made, nullptr);
        root_ = made;
        folder_ = root_ / (std::string("game") + suffix);
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    ~TempWorkingFolder() {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempWorkingFolder(const TempWorkingFolder&) = delete;
    TempWorkingFolder& operator=(const TempWorkingFolder&) = delete;

    // path uses '/' separators, relative to the folder.
    void Touch(const std::string& path) const {
        const std::filesystem::path full = folder_ / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full) << "x";
    }
    const std::filesystem::path& Path() const { return folder_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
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
