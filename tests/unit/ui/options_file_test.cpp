// The options block and saves\zok.opt: the defaults, the first start on a
// 16-bit depth buffer, files of every length, and writes that cannot be made.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "core/options.h"
#include "platform/base/win_base.h"
#include "platform/d3d/d3d8types.h"
#include "support/test_folder.h"
#include "ui/options_file.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The block as the options file holds it by default, byte for byte.
const Bytes kDefaultBytes = {
    1, 0, 0, 0,    // musicOn
    1, 0, 0, 0,    // soundOn
    1, 0, 0, 0,    // spareToggle8
    1, 0, 0, 0,    // spareCycle12
    0, 0, 0, 0,    // fogMode
    2, 0, 0, 0,    // spareCycle20
    100, 0, 0, 0,  // volume
    0, 0, 0, 0,    // altTextures
    0, 0, 0, 0,    // spare32
    1, 1, 1, 1, 0, 1,  // shadows, tutorial, weeklyReport, tooltips, screensOnly, autosave
    1, 1, 1, 1, 1,     // spareBytes
    0,                 // padding
};

Bytes BytesOf(const OptionsBlock& block) {
    const auto* p = reinterpret_cast<const uint8_t*>(&block);
    return Bytes(p, p + sizeof(block));
}

// 48 bytes that differ from the defaults everywhere.
Bytes Pattern(size_t size) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<uint8_t>(0xA0 + i);
    }
    return bytes;
}

class OptionsFile : public ::testing::Test {
protected:
    void SetUp() override {
        CONSTRUCT_GAME_APP();
        g_options = OPTIONS_DEFAULTS;
    }
    void TearDown() override {
        DESTROY_GAME_APP();
    }
    static void WriteFile(const std::string& name, const Bytes& bytes) {
        const std::filesystem::path folder = std::filesystem::path(name).parent_path();
        if (!folder.empty()) {
            std::filesystem::create_directories(folder);
        }
        std::ofstream out(name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    static Bytes ReadFile(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    TempFolder folder_{"ui_test"};
    DebugCapture debug_;
};

TEST_F(OptionsFile, DefaultsAreTheBlockOfTheTable) {
    EXPECT_EQ(BytesOf(OPTIONS_DEFAULTS), kDefaultBytes);
}

TEST_F(OptionsFile, FirstStartWithoutAFileTakesTheDefaultsForTheDepthFormat) {
    struct Case {
        int32_t depthFormat;
        uint8_t shadows;
    };
    for (const Case& c : {Case{D3DFMT_D16, 0}, Case{D3DFMT_D24S8, 1}, Case{D3DFMT_D32, 1}}) {
        std::memset(&g_options, 0x55, sizeof(g_options));
        g_app.depthFormat = c.depthFormat;
        INIT_OPTIONS();
        Bytes expected = kDefaultBytes;
        expected[offsetof(OptionsBlock, shadows)] = c.shadows;
        EXPECT_EQ(BytesOf(g_options), expected) << c.depthFormat;
    }
    EXPECT_FALSE(std::filesystem::exists("saves"));  // reading makes nothing
}

TEST_F(OptionsFile, TheFileWinsOverTheDepthDefault) {
    Bytes bytes = kDefaultBytes;
    bytes[offsetof(OptionsBlock, shadows)] = 1;
    WriteFile("saves/zok.opt", bytes);
    g_app.depthFormat = D3DFMT_D16;
    INIT_OPTIONS();
    EXPECT_EQ(g_options.shadows, 1);
}

TEST_F(OptionsFile, RoundTripKeepsEveryByte) {
    std::filesystem::create_directory("saves");
    g_options.autosave ^= 1;
    g_options.volume = 37;
    g_options.fogMode = 2;
    g_options.spareBytes[4] = 0;
    const Bytes written = BytesOf(g_options);

    ASSERT_EQ(SAVE_OPTIONS(), 1);
    const Bytes file = ReadFile("saves/zok.opt");
    EXPECT_EQ(file, written);
    EXPECT_EQ(file[41], 0);  // autosave off, the rest as in memory, padding included

    g_options = OPTIONS_DEFAULTS;
    ASSERT_EQ(LOAD_OPTIONS(), 1);
    EXPECT_EQ(BytesOf(g_options), written);
}

TEST_F(OptionsFile, FilesOfTheWrongSizeOverwriteTheDefaultsWithTheBytesTheyHave) {
    struct Case {
        size_t size;
        bool reported;
    };
    for (const Case& c : {Case{0, true}, Case{10, true}, Case{47, true}, Case{48, false},
                          Case{49, true}, Case{200, true}}) {
        const Bytes file = Pattern(c.size);
        WriteFile("saves/zok.opt", file);
        g_options = OPTIONS_DEFAULTS;
        debug_.clear();

        ASSERT_EQ(LOAD_OPTIONS(), 1) << c.size;

        Bytes expected = kDefaultBytes;
        std::copy_n(file.begin(), std::min(c.size, expected.size()), expected.begin());
        // The byte flags the file reached hold 1, not its non-zero bytes.
        const size_t firstFlag = offsetof(OptionsBlock, shadows);
        for (size_t flag = firstFlag; flag <= offsetof(OptionsBlock, autosave); ++flag) {
            expected[flag] = expected[flag] != 0 ? 1 : 0;
        }
        EXPECT_EQ(BytesOf(g_options), expected) << c.size;
        EXPECT_EQ(debug_.text().find("zok.opt") != std::string::npos, c.reported) << c.size;
    }
}

// A flag is flipped by exclusive-or with 1: read as 7 it would flip to 6 and
// stay on, so every non-zero flag byte loads as 1.
TEST_F(OptionsFile, FlagBytesLoadAsZeroOrOne) {
    const size_t flags[] = {offsetof(OptionsBlock, shadows),     offsetof(OptionsBlock, tutorial),
                            offsetof(OptionsBlock, weeklyReport), offsetof(OptionsBlock, tooltips),
                            offsetof(OptionsBlock, screensOnly),  offsetof(OptionsBlock, autosave)};
    for (const size_t flag : flags) {
        Bytes bytes = kDefaultBytes;
        bytes[flag] = 7;
        WriteFile("saves/zok.opt", bytes);
        g_options = OPTIONS_DEFAULTS;
        ASSERT_EQ(LOAD_OPTIONS(), 1) << flag;
        Bytes expected = kDefaultBytes;
        expected[flag] = 1;
        EXPECT_EQ(BytesOf(g_options), expected) << flag;
    }
    // The reserved bytes act on nothing and are kept as stored.
    Bytes bytes = kDefaultBytes;
    bytes[offsetof(OptionsBlock, spareBytes)] = 7;
    WriteFile("saves/zok.opt", bytes);
    ASSERT_EQ(LOAD_OPTIONS(), 1);
    EXPECT_EQ(g_options.spareBytes[0], 7);
}

TEST_F(OptionsFile, AMissingFileLeavesTheOptionsAlone) {
    g_options.volume = 12;
    EXPECT_EQ(LOAD_OPTIONS(), 0);
    EXPECT_EQ(g_options.volume, 12);
}

TEST_F(OptionsFile, WritingIntoAMissingSavesFolderCreatesIt) {
    ASSERT_FALSE(std::filesystem::exists("saves"));
    g_options.tutorial = 0;
    ASSERT_EQ(SAVE_OPTIONS(), 1);
    EXPECT_TRUE(std::filesystem::is_directory("saves"));
    EXPECT_EQ(ReadFile("saves/zok.opt"), BytesOf(g_options));
}

TEST_F(OptionsFile, AFailedWriteKeepsTheOldFile) {
    const Bytes old = kDefaultBytes;
    WriteFile("saves/zok.opt", old);
    g_options.musicOn = 0;

    // A file-size limit below 48 bytes makes every write of the block fail,
    // as a full disk would (and works for any user).
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int32_t result = SAVE_OPTIONS();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadFile("saves/zok.opt"), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("saves"),
                            std::filesystem::directory_iterator()),
              1);  // no temporary left behind
    EXPECT_NE(debug_.text().find("Unable to write saves\\zok.opt"), std::string::npos) << debug_.text();
    EXPECT_EQ(g_options.musicOn, 0);  // still in force for this run
}

TEST_F(OptionsFile, ASavesNameThatIsNoFolderFailsTheWrite) {
    WriteFile("saves", {});
    EXPECT_EQ(SAVE_OPTIONS(), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file("saves"));
    EXPECT_FALSE(debug_.text().empty());
}

}  // namespace
