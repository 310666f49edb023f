// The entry point's record of the working folder in the registry.
#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/app_main.h"
#include "app/game_app.h"
#include "app_test_support.h"
#include "core/debug_output.h"
#include "platform/base/win_base.h"

namespace {

std::string ReadInstallPath(DWORD* type, DWORD* size) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Brannoch\\Rostavell", 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        return "<no key>";
    }
    char value[MAX_PATH] = {};
    *size = sizeof(value);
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
    while (deep.string().size() <= MAX_PATH) {
        deep /= std::string(40, 'd');
    }
    std::filesystem::create_directories(deep);
    std::filesystem::current_path(deep);
    std::strcpy(g_workingDirectory, "old");
    READ_WORKING_DIRECTORY();
    EXPECT_STREQ(g_workingDirectory, "");
}

}  // namespace
