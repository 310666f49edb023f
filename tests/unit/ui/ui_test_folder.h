// A fresh temporary working folder for one test: made and entered on
// construction, left and removed on destruction.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/files.h"

namespace ui_test {

// Changes the current folder of the whole process, so objects of this kind must nest, and drops
// the platform layer's folder cache after each change.
class TempWorkingFolder {
public:
    TempWorkingFolder() {
        previous_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "ui_test_XXXXXX").string();
        // mkdtemp writes the real name over the X characters in place, so pattern holds the
        // folder's path afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "no temporary folder";
            return;
        }
        path_ = pattern;
        std::filesystem::current_path(path_);
        PlatForgetFolderCache();
    }
    ~TempWorkingFolder() {
        std::filesystem::current_path(previous_);
        // Empty when no folder could be made; then there is nothing to remove.
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
        PlatForgetFolderCache();
    }
    TempWorkingFolder(const TempWorkingFolder&) = delete;
    TempWorkingFolder& operator=(const TempWorkingFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace ui_test
