#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "media_files.h"
#include "support/test_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The generator is a build tool beside the runtime folder, not part of the
// game's libraries, so it is run as the build runs it.
const char kGenerator[] = ROSTAVELL_GAME_DIR "/../tools/rostavell_mediagen";
const char kFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Every generated file: the pictures, the sounds and music, the intro's and
// the lot's models, the figures with their animations, the lot's level files and the ground pieces the strip
// list of the run in out names.
std::vector<std::string> GeneratedNames(const fs::path& out) {
    std::vector<std::string> names;
    for (const MediaImageFile& file : kMediaImages) {
        names.push_back(file.name);
    }
    for (const MediaSoundFile& file : kMediaSounds) {
        names.push_back(file.name);
    }
    auto folderName = [](std::string name) {
        std::replace(name.begin(), name.end(), '\\', '/');
        return name;
    };
    for (const char* model : kMediaIntroModels) {
        names.push_back(model);
    }
    for (const char* model : kMediaLotModels) {
        names.push_back(folderName(model));
    }
    for (const char* file : kMediaFigureFiles) {
        names.push_back(file);
    }
    for (const char* model : kMediaBoardModels) {
        names.push_back(model);
    }
    for (const char* file : {kMediaObjectFile, kMediaStripTextureList, kMediaStripList}) {
        names.push_back(file);
    }
    std::ifstream pieces(out / kMediaStripList, std::ios::binary);
    for (std::string line; std::getline(pieces, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
            line.pop_back();
        }
        if (!line.empty()) {
            names.push_back(folderName(line));
        }
    }
    return names;
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MediaGenerator : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kGenerator) || !fs::exists(kFont)) {
            GTEST_SKIP() << "needs " << kGenerator << " and " << kFont;
        }
    }
    // Exit status of one run writing into out; its messages are discarded.
    static int Run(const fs::path& out, const char* font = kFont) {
        const std::string outText = out.string();
        const std::string dataText = std::string(ROSTAVELL_SOURCE_DIR) + "/data";
        std::vector<char*> argv = {const_cast<char*>(kGenerator), const_cast<char*>("--out"),
                                   const_cast<char*>(outText.c_str()), const_cast<char*>("--data"),
                                   const_cast<char*>(dataText.c_str()), const_cast<char*>("--font"),
                                   const_cast<char*>(font), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, kGenerator, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            return -1;
        }
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
            return -1;
        }
        return WEXITSTATUS(status);
    }
    TempFolder folder_{"mediagen"};
};

TEST_F(MediaGenerator, WritesTheSameBytesOnEveryRunAndOnlyRewritesWhatChanged) {
    const fs::path first = folder_.path() / "first";
    const fs::path second = folder_.path() / "second";
    ASSERT_EQ(Run(first), 0);
    ASSERT_EQ(Run(second), 0);
    const fs::file_time_type old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    const std::vector<std::string> names = GeneratedNames(first);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> bytes = ReadBytes(first / name);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes, ReadBytes(second / name));
        fs::last_write_time(first / name, old);
    }
    // One damaged file is written again; the rest keep their times.
    const fs::path damaged = first / kMediaImages[0].name;
    std::ofstream(damaged, std::ios::binary | std::ios::trunc) << "damaged";
    fs::last_write_time(damaged, old);
    ASSERT_EQ(Run(first), 0);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadBytes(first / name), ReadBytes(second / name));
        if (first / name == damaged) {
            EXPECT_GT(fs::last_write_time(first / name), old);
        } else {
            EXPECT_EQ(fs::last_write_time(first / name), old);
        }
    }
}

// The generator's list and the media check's lists name the same files, so
// nothing is made that the check does not look at, and nothing is looked for
// that is not made.
TEST_F(MediaGenerator, WritesExactlyTheListedFiles) {
    const fs::path out = folder_.path() / "out";
    ASSERT_EQ(Run(out), 0);
    std::set<std::string> written;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(out)) {
        if (entry.is_regular_file()) {
            written.insert(entry.path().lexically_relative(out).generic_string());
        }
    }
    const std::vector<std::string> names = GeneratedNames(out);
    EXPECT_EQ(written, std::set<std::string>(names.begin(), names.end()));
}

TEST_F(MediaGenerator, FailsWithoutItsFont) {
    const std::string missing = (folder_.path() / "none.ttf").string();
    EXPECT_EQ(Run(folder_.path() / "out", missing.c_str()), 1);
    EXPECT_FALSE(fs::exists(folder_.path() / "out" / kMediaImages[0].name));
}

}  // namespace
