// The entry point: its record of the working folder in the registry, and the
// end it makes when the language file is missing.
#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/app_main.h"
#include "app/game_app.h"
#include "app_test_support.h"
#include "core/debug_output.h"
#include "core/language.h"
#include "platform/base/files.h"
#include "platform/base/win_base.h"

namespace {

// Walks the entry point through its early steps, which hand data on in globals: the working folder
// goes from READ_WORKING_DIRECTORY to the registry by way of g_workingDirectory, and
// g_languageFile is filled before CHECK_LANGUAGE_FILE runs. The registry tests compare that global
// with what ReadInstallPath gets back, where a missing key or value yields a marker text no path
// could equal. The language tests move the user and data folders and catch message boxes. Those
// folder settings outlive a test, so each test that sets them clears both at its end.
std::string ReadInstallPath(DWORD* type, DWORD* size) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Brannoch\\Rostavell", 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        return "<no key>";
    }
    char value[MAX_PATH] = {};
    *size = sizeof(value);
    // size goes in as the buffer's capacity and comes back as the bytes stored, the closing zero
    // included.
    const LONG result = RegQueryValueEx(key, "Path", nullptr, type, reinterpret_cast<BYTE*>(value), size);
    RegCloseKey(key);
    return result == ERROR_SUCCESS ? std::string(value) : "<no value>";
}

TEST(AppMain, WorkingFolderIsStoredWithoutItsTrailingBackslash) {
    PlatResetRegistry();
    TempWorkingFolder folder("\\");
    READ_WORKING_DIRECTORY();
    const std::string expected = folder.Path().string();
    ASSERT_EQ(expected.back(), '\\');
    EXPECT_EQ(std::string(g_workingDirectory), expected.substr(0, expected.size() - 1));

    EXPECT_EQ(STORE_INSTALL_PATH(), 1);
    DWORD type = 0;
    DWORD size = 0;
    EXPECT_EQ(ReadInstallPath(&type, &size), std::string(g_workingDirectory));
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, std::strlen(g_workingDirectory) + 1);
}

TEST(AppMain, WorkingFolderTooLongIsStoredEmpty) {
    TempWorkingFolder folder;
    std::filesystem::path deep = folder.Path();
    // Each pass adds 41 characters, a separator and 40 letters, so the loop stops between 261 and
    // 301, just over MAX_PATH (260).
    while (deep.string().size() <= MAX_PATH) {
        deep /= std::string(40, 'd');
    }
    std::filesystem::create_directories(deep);
    std::filesystem::current_path(deep);
    // The old text proves that the empty result was written and not merely left over.
    std::strcpy(g_workingDirectory, "old");
    READ_WORKING_DIRECTORY();
    EXPECT_STREQ(g_workingDirectory, "");
}

TEST(AppMain, MissingLanguageFileEndsTheGameBeforeItsWindowNamingTheFolders) {
    PlatSetDeviceBackend(PLAT_DEVICE_NULL);
    TempWorkingFolder user;
    const std::string userFolder = user.Path().string();
    TempWorkingFolder data;
    // The language file is elsewhere: neither folder a read looks in has it.
    data.CopyStartMedia();
    std::filesystem::remove(data.Path() / "english.txt");
    // Each TempWorkingFolder moves the working folder, so this last one is current when the game
    // runs, and the file in it must not be found.
    TempWorkingFolder elsewhere;
    elsewhere.CopyMedia({"english.txt"});
    PlatSetUserFolder(userFolder.c_str());
    PlatSetDataFolder(data.Path().string().c_str());
    MessageBoxRecorder boxes;
    DebugCapture debug;

    EXPECT_EQ(RUN_GAME(), 0);

    const std::string folders = userFolder + ", " + data.Path().string();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              "The language file english.txt was not found.\nFolders tried: " + folders +
                  "\n\nThis game will now exit.");
    EXPECT_EQ(boxes.boxes[0].caption, "Rostavell");
    EXPECT_EQ(boxes.boxes[0].type & 0xF0u, MB_ICONERROR);
    EXPECT_NE(debug.text().find("Folders tried: " + folders), std::string::npos);
    // No window was made, and the pools are released.
    EXPECT_EQ(g_app.window, nullptr);
    EXPECT_EQ(g_app.direct3d, nullptr);
    EXPECT_EQ(g_app.fonts[0], nullptr);
    EXPECT_EQ(g_app.sprites[0], nullptr);
    PlatSetUserFolder(nullptr);
    PlatSetDataFolder(nullptr);
    DESTROY_GAME_APP();
}

TEST(AppMain, LanguageFileInEitherFolderIsFound) {
    TempWorkingFolder user;
    TempWorkingFolder data;
    CONSTRUCT_GAME_APP();
    // The first pass leaves the file in the user folder only, the second in the data folder only.
    for (const TempWorkingFolder* holder : {&user, &data}) {
        std::filesystem::remove(user.Path() / "english.txt");
        std::filesystem::remove(data.Path() / "english.txt");
        holder->CopyMedia({"english.txt"});
        PlatSetUserFolder(user.Path().string().c_str());
        PlatSetDataFolder(data.Path().string().c_str());
        std::strcpy(g_languageFile, "english.txt");
        MessageBoxRecorder boxes;
        EXPECT_EQ(CHECK_LANGUAGE_FILE(), 1);
        EXPECT_TRUE(boxes.boxes.empty());
    }
    std::filesystem::remove(user.Path() / "english.txt");
    std::filesystem::remove(data.Path() / "english.txt");
    // No CopyMedia follows these removals to drop the cache, so it is dropped here.
    PlatForgetFolderCache();
    // Made after the loop because the destructor of the loop's recorder clears the sink.
    MessageBoxRecorder boxes;
    EXPECT_EQ(CHECK_LANGUAGE_FILE(), 0);
    EXPECT_EQ(boxes.boxes.size(), 1u);
    PlatSetUserFolder(nullptr);
    PlatSetDataFolder(nullptr);
    DESTROY_GAME_APP();
}

}  // namespace
