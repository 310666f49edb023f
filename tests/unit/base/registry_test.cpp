/*
 * Checks the emulated registry calls by writing keys and values and reading them back. Tests get a
 * key handle from Create, pass it to the value calls and close it, or open the same path again by
 * name. Keys and values live in state shared across tests, so the fixture resets it on both sides
 * of each test. Expected failures are compared by exact error code, because a missing key, a
 * missing value, a short buffer and a closed handle must be told apart by callers.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/base/win_base.h"

namespace {

class BaseRegistry : public ::testing::Test {
protected:
    void SetUp() override { PlatResetRegistry(); }
    void TearDown() override { PlatResetRegistry(); }

    // Uses EXPECT because gtest's ASSERT macros need a function that returns void. After a failure
    // the test goes on with whatever is in key, which starts as null. disposition may be null when
    // the caller does not care whether the key was new.
    static HKEY Create(HKEY root, const char* subKey, DWORD* disposition) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyEx(root, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                 nullptr, &key, disposition),
                  ERROR_SUCCESS);
        return key;
    }
};

TEST_F(BaseRegistry, StoredValueReadsBackThroughAnyCase) {
    const std::string path = "/home/player/rostavell";
    DWORD disposition = 0;
    HKEY key = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Brannoch\\Rostavell", &disposition);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    // The byte count includes the terminator: 22 characters are stored as 23 bytes, and both size
    // checks below expect that same 23.
    ASSERT_EQ(RegSetValueEx(key, "Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                            static_cast<DWORD>(path.size() + 1)),
              ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    // disposition still holds the created result from the first call, so the check below passes
    // only if this call writes it again.
    HKEY again = Create(HKEY_LOCAL_MACHINE, "software\\BRANNOCH\\rostavell", &disposition);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    EXPECT_EQ(RegCloseKey(again), ERROR_SUCCESS);

    HKEY read = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\brannoch\\ROSTAVELL", 0, KEY_READ, &read),
              ERROR_SUCCESS);
    DWORD type = REG_NONE;
    DWORD size = 0;
    // A null data pointer asks only for the type and the size; nothing is copied.
    ASSERT_EQ(RegQueryValueEx(read, "PATH", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(size, path.size() + 1);
    char buffer[260];
    // size is capacity on the way in and byte count on the way out. It holds 23 from the query
    // above, so it is set back to the full 260 before the copy.
    size = sizeof(buffer);
    ASSERT_EQ(
        RegQueryValueEx(read, "path", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size),
        ERROR_SUCCESS);
    EXPECT_EQ(size, path.size() + 1);
    EXPECT_STREQ(buffer, path.c_str());
    EXPECT_EQ(RegCloseKey(read), ERROR_SUCCESS);

    // Every level on the way was made; the other roots stay apart.
    HKEY parent = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Brannoch", 0, KEY_READ, &parent),
              ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(parent), ERROR_SUCCESS);
    HKEY other = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Brannoch\\Rostavell", 0, KEY_READ, &other),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(other, nullptr);
}

TEST_F(BaseRegistry, WhatNobodyWroteIsAbsent) {
    // Starts as a non-null dummy so that the null check shows the failed open itself cleared the
    // handle.
    HKEY key = reinterpret_cast<HKEY>(static_cast<uintptr_t>(1));
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\DirectX", 0, KEY_READ, &key),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, nullptr);

    // Now the key exists but the value does not, which gives the same error code as a missing key.
    key = Create(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\DirectX", nullptr);
    DWORD size = 260;
    char buffer[260] = "untouched";
    EXPECT_EQ(RegQueryValueEx(key, "DX8SDK Samples Path", nullptr, nullptr,
                              reinterpret_cast<BYTE*>(buffer), &size),
              ERROR_FILE_NOT_FOUND);
    EXPECT_STREQ(buffer, "untouched");
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    // A reset forgets what was written.
    key = Create(HKEY_LOCAL_MACHINE, "Software\\Brannoch", nullptr);
    const DWORD one = 1;
    ASSERT_EQ(RegSetValueEx(key, "Flag", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4),
              ERROR_SUCCESS);
    // The reset comes while the handle is still open; the key is then looked up afresh by its
    // path.
    PlatResetRegistry();
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Brannoch", 0, KEY_READ, &key),
              ERROR_FILE_NOT_FOUND);
}

TEST_F(BaseRegistry, ShortBufferAsksForMore) {
    HKEY key = Create(HKEY_LOCAL_MACHINE, "Software\\Brannoch\\Rostavell", nullptr);
    const char text[] = "C:\\Games\\Rostavell";  // 19 bytes with the terminator
    ASSERT_EQ(
        RegSetValueEx(key, "Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof(text)),
        ERROR_SUCCESS);

    char buffer[32];
    // A capacity of 4 is too small for the 19 bytes, so the call fails, yet it still reports the
    // type and replaces 4 with the size needed.
    DWORD size = 4;
    DWORD type = REG_NONE;
    EXPECT_EQ(RegQueryValueEx(key, "Path", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, sizeof(text));
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));

    // An exact fit of 19 must be enough; a check that wanted spare room would fail here.
    size = sizeof(text);
    ASSERT_EQ(
        RegQueryValueEx(key, "Path", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size),
        ERROR_SUCCESS);
    EXPECT_EQ(std::memcmp(buffer, text, sizeof(text)), 0);

    // A value written again takes its new type and size.
    const DWORD number = 0x12345678;
    // The name differs in case from the first write, so this must replace that value and not add a
    // second one beside it.
    ASSERT_EQ(RegSetValueEx(key, "PATH", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4),
              ERROR_SUCCESS);
    DWORD read = 0;
    size = sizeof(read);
    ASSERT_EQ(RegQueryValueEx(key, "Path", nullptr, &type, reinterpret_cast<BYTE*>(&read), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(read, number);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(BaseRegistry, ClosedHandleIsInvalid) {
    HKEY key = Create(HKEY_LOCAL_MACHINE, "Software\\Brannoch", nullptr);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    DWORD size = 0;
    // No value called Path was written in this test, so getting the handle error and not the
    // not-found one shows that the handle is checked before the name.
    EXPECT_EQ(RegQueryValueEx(key, "Path", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetValueEx(key, "Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1),
              ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    // A predefined root differs from a created key: closing it reports success.
    EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);
}

}  // namespace
