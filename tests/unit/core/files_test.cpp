/*
 * Checks how files are looked up, read whole and kept loaded, using real files written to a
 * temporary folder. Tests write their inputs through the fixture, call the functions with the
 * game's own backslash names and compare the results with the bytes written. Two search orders are
 * covered: the working folder before the SDK media folder named in the registry, and the user
 * folder before the data folder. The loaded block and the registry values outlast a single call,
 * so the fixture resets both after each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/files.h"
#include "platform/base/win_base.h"
#include "support/test_folder.h"

namespace {

class CoreFiles : public ::testing::Test {
protected:
    void SetUp() override { PlatSetDebugToStderr(false); }
    void TearDown() override {
        // A failed ASSERT leaves the test body early, so the block and the registry values are
        // dropped here, where they cannot reach the next test.
        FREE_LOADED_FILE();
        PlatResetRegistry();
        PlatSetDebugToStderr(true);
    }
    // ASSERT_NE returns from this helper only, so after a failed open the test itself still goes
    // on.
    static void Write(const std::string& name, const std::string& bytes) {
        FILE* f = std::fopen(name.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    static void SetSdkPath(const char* path) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\DirectX", 0, nullptr, 0,
                                 KEY_WRITE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        // The length given for a REG_SZ value counts the closing zero: for "sdk" it is 4.
        RegSetValueEx(key, "DX8SDK Samples Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(path),
                      static_cast<DWORD>(std::strlen(path) + 1));
        RegCloseKey(key);
    }
    TempFolder folder_{"core_files"};
};

TEST_F(CoreFiles, ExistsOnlyForReadableFiles) {
    Write("dat_window.dat", "");
    std::filesystem::create_directories("dat/window.dat");
    Write("dat/polish.dat", "x");
    EXPECT_EQ(FILE_EXISTS("dat_window.dat"), 1);
    EXPECT_EQ(FILE_EXISTS("dat\\polish.dat"), 1);
    // Case does not matter in any part of the name: this must find dat/polish.dat.
    EXPECT_EQ(FILE_EXISTS("DAT\\Polish.DAT"), 1);
    EXPECT_EQ(FILE_EXISTS("dat\\window.dat"), 0);  // a folder
    EXPECT_EQ(FILE_EXISTS("dat"), 0);
    EXPECT_EQ(FILE_EXISTS("dat\\missing.dat"), 0);
    EXPECT_EQ(FILE_EXISTS(nullptr), 0);
}

TEST_F(CoreFiles, WholeFileEndsWithAZeroByte) {
    Write("shader.nvv", "vs.1.1");
    // A size of -7 cannot come from a file, so the 6 below must have been written by the call.
    int32_t size = -7;
    std::unique_ptr<uint8_t[]> block = READ_WHOLE_FILE("shader.nvv", &size);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(size, 6);
    EXPECT_EQ(std::memcmp(block.get(), "vs.1.1", 7), 0);  // the zero included
    EXPECT_NE(READ_WHOLE_FILE("shader.nvv", nullptr), nullptr);
}

TEST_F(CoreFiles, EmptyAndMissingFilesGiveNull) {
    Write("empty.txt", "");
    int32_t size = 42;
    EXPECT_EQ(READ_WHOLE_FILE("empty.txt", &size), nullptr);
    EXPECT_EQ(size, 42);  // left alone for an empty file
    // Unlike an empty file, a missing one does write the size: 42 becomes 0.
    EXPECT_EQ(READ_WHOLE_FILE("missing.txt", &size), nullptr);
    EXPECT_EQ(size, 0);
    std::filesystem::create_directory("folder");
    EXPECT_EQ(READ_WHOLE_FILE("folder", &size), nullptr);
}

TEST_F(CoreFiles, LockedReadKeepsTheBlockUntilFreed) {
    Write("one.nvv", "abc");
    Write("empty.nvv", "");
    ASSERT_EQ(READ_WHOLE_FILE_LOCKED("one.nvv"), 1);
    EXPECT_EQ(g_loadedFileSize, 3);
    ASSERT_NE(g_loadedFileData, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(g_loadedFileData), "abc");
    const uint8_t* data = g_loadedFileData;
    // Both failed reads return 0 and leave the block of one.nvv in place, with the same pointer
    // and a size of 3.
    EXPECT_EQ(READ_WHOLE_FILE_LOCKED("missing.nvv"), 0);
    EXPECT_EQ(READ_WHOLE_FILE_LOCKED("empty.nvv"), 0);
    EXPECT_EQ(g_loadedFileData, data);
    EXPECT_EQ(g_loadedFileSize, 3);
    FREE_LOADED_FILE();
    EXPECT_EQ(g_loadedFileData, nullptr);
    EXPECT_EQ(g_loadedFileSize, 0);
}

TEST_F(CoreFiles, MediaFileIsFoundHereThenInTheSdkFolder) {
    Write("here.tga", "x");
    std::filesystem::create_directories("sdk/Media");
    Write("sdk/Media/there.tga", "x");
    char out[MAX_PATH];

    EXPECT_STREQ(GET_SDK_MEDIA_FOLDER(), "");
    EXPECT_EQ(LOCATE_MEDIA_FILE(out, "here.tga"), S_OK);
    EXPECT_STREQ(out, "here.tga");
    // On failure the buffer still receives the bare name that was asked for.
    EXPECT_EQ(LOCATE_MEDIA_FILE(out, "there.tga"), E_FAIL);
    EXPECT_STREQ(out, "there.tga");

    SetSdkPath("sdk");
    // The first call gave an empty folder; the answer must follow the registry value once it is
    // set, not stay at that result.
    EXPECT_STREQ(GET_SDK_MEDIA_FOLDER(), "sdk\\Media\\");
    EXPECT_EQ(LOCATE_MEDIA_FILE(out, "there.tga"), S_OK);
    EXPECT_STREQ(out, "sdk\\Media\\there.tga");
    EXPECT_EQ(LOCATE_MEDIA_FILE(out, "nowhere.tga"), E_FAIL);
    EXPECT_STREQ(out, "nowhere.tga");

    EXPECT_EQ(LOCATE_MEDIA_FILE(nullptr, "here.tga"), E_INVALIDARG);
    EXPECT_EQ(LOCATE_MEDIA_FILE(out, nullptr), E_INVALIDARG);
    // MAX_PATH letters and a closing zero need one byte more than the buffer holds, so not even
    // the bare name can be handed back.
    const std::string tooLong(MAX_PATH, 'a');
    EXPECT_EQ(LOCATE_MEDIA_FILE(out, tooLong.c_str()), E_FAIL);
    EXPECT_STREQ(out, "");
}

TEST_F(CoreFiles, MarkersAndMediaAreFoundInTheUserFolderThenTheDataFolder) {
    std::filesystem::create_directories("user/dat");
    std::filesystem::create_directories("data/dat");
    std::filesystem::create_directories("data/Interface");
    Write("user/dat/window.dat", "");
    Write("data/dat/debug.dat", "");
    Write("user/shader.nvv", "mine");
    Write("data/shader.nvv", "shipped");
    Write("data/Interface/Panel.tga", "x");
    const std::string here = std::filesystem::current_path().string();
    PlatSetUserFolder((here + "/user").c_str());
    PlatSetDataFolder((here + "/data").c_str());

    EXPECT_EQ(FILE_EXISTS("dat\\window.dat"), 1);
    EXPECT_EQ(FILE_EXISTS("dat\\debug.dat"), 1);
    EXPECT_EQ(FILE_EXISTS("dat\\dev.dat"), 0);
    int32_t size = 0;
    // The two copies differ in length, 4 bytes against 7, so the size already tells which folder
    // was read.
    std::unique_ptr<uint8_t[]> block = READ_WHOLE_FILE("shader.nvv", &size);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(size, 4);
    EXPECT_STREQ(reinterpret_cast<const char*>(block.get()), "mine");
    // The name found stays the game's name, for the loader to open.
    char out[MAX_PATH];
    EXPECT_EQ(LOCATE_MEDIA_FILE(out, "interface\\panel.tga"), S_OK);
    EXPECT_STREQ(out, "interface\\panel.tga");
}

TEST_F(CoreFiles, SdkFolderThatCannotFitIsEmpty) {
    // With MAX_PATH at 260 the path has 256 characters, and the 7 of "\Media\" bring it to 263,
    // too long for a path buffer.
    SetSdkPath(std::string(MAX_PATH - 4, 'p').c_str());
    EXPECT_STREQ(GET_SDK_MEDIA_FOLDER(), "");
}

}  // namespace
