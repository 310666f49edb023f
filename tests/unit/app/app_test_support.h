// Shared pieces of the application tests: a temporary working folder that
// can hold files of the generated media set, and a recorder of message boxes.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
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

    // Copies files the build generated into its game folder (names relative
    // to it, '/' separators) to the same names here.
    void CopyMedia(std::initializer_list<const char*> names) const {
        for (const char* name : names) {
            const std::filesystem::path target = folder_ / name;
            std::filesystem::create_directories(target.parent_path());
            std::filesystem::copy_file(std::filesystem::path(ROSTAVELL_GAME_DIR) / name, target,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        PlatForgetFolderCache();
    }
    // What the game loads from the start to the first mode: the language
    // file, the three fonts, the two cursors and the five vertex shaders.
    void CopyStartMedia() const {
        CopyMedia({"english.txt", "interface/Font1E.tga", "interface/Font1F.tga", "interface/Font1G.tga",
                   "interface/cursor.tga", "interface/cursor2.tga", "shader/membrane.nvv", "shader/stand.nvv",
                   "shader/halo1.nvv", "shader/morph.nvv", "shader/fishm.nvv"});
    }
    // A resource list, "store.txt", of one mesh and one texture, with both files.
    void WriteStoreList() const {
        CopyMedia({"xdata/dummy.x", "interface/go.tga"});
        std::ofstream(folder_ / "store.txt", std::ios::binary) << "xdata\\dummy.x\r\ninterface\\go.tga\r\n";
    }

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
