/*
 * Finds files and reads them whole on top of the platform's file functions. Both whole-file
 * readers go through ReadBlock, which tells an unreadable file from an empty one. READ_WHOLE_FILE
 * hands its block to the caller, while READ_WHOLE_FILE_LOCKED keeps it in this file's own state
 * until the next successful read or FREE_LOADED_FILE.
 */
#include "core/files.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/debug_output.h"
#include "platform/base/files.h"
#include "platform/base/win_base.h"

int32_t g_loadedFileSize = 0;
uint8_t* g_loadedFileData = nullptr;

namespace {

// Owns the bytes. g_loadedFileData only points into it, so that pointer must not be deleted and
// ends with the block.
std::unique_ptr<uint8_t[]> g_loadedFileBlock;
char g_sdkMediaFolder[MAX_PATH];

}  // namespace

int32_t FILE_EXISTS(const char* path) {
    return (path != nullptr && PlatFileExists(path)) ? 1 : 0;
}

HRESULT LOCATE_MEDIA_FILE(char* out, const char* name) {
    if (out == nullptr || name == nullptr) {
        return E_INVALIDARG;
    }
    // Tested before the copy because strcpy knows no limit: 259 characters and the zero just fill
    // out.
    if (std::strlen(name) >= MAX_PATH) {
        out[0] = '\0';
        DEBUG_PRINT_PAIR("Name too long for a media file:", name);
        return E_FAIL;
    }
    std::strcpy(out, name);
    if (PlatFileExists(out)) {
        return S_OK;
    }
    const char* folder = GET_SDK_MEDIA_FOLDER();
    const int length = std::snprintf(out, MAX_PATH, "%s%s", folder, name);
    // A length of MAX_PATH or more means the joined name was cut, and a cut name must not be
    // looked up.
    if (length > 0 && length < MAX_PATH && PlatFileExists(out)) {
        return S_OK;
    }
    // The search left the joined path in out, so the plain name is put back.
    std::strcpy(out, name);
    return E_FAIL;
}

const char* GET_SDK_MEDIA_FOLDER() {
    static const char kMediaSuffix[] = "\\Media\\";
    g_sdkMediaFolder[0] = '\0';
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\DirectX", 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        return g_sdkMediaFolder;
    }
    char value[MAX_PATH] = {};
    DWORD type = 0;
    DWORD size = sizeof(value);
    const LONG result = RegQueryValueEx(key, "DX8SDK Samples Path", nullptr, &type,
                                        reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS) {
        return g_sdkMediaFolder;
    }
    // A stored value need not carry its zero.
    const size_t length = strnlen(value, sizeof(value) < size ? sizeof(value) : size);
    // The suffix size includes its zero (7 + 1), so a stored path of up to 252 characters fits the
    // 260.
    if (length + sizeof(kMediaSuffix) > sizeof(g_sdkMediaFolder)) {
        return g_sdkMediaFolder;
    }
    std::memcpy(g_sdkMediaFolder, value, length);
    std::memcpy(g_sdkMediaFolder + length, kMediaSuffix, sizeof(kMediaSuffix));
    return g_sdkMediaFolder;
}

namespace {

enum class ReadOutcome { Read, Unreadable, Empty };

// The file's bytes followed by one zero byte.
ReadOutcome ReadBlock(const char* path, std::unique_ptr<uint8_t[]>* block, int32_t* size) {
    std::vector<uint8_t> bytes;
    if (path == nullptr || !PlatReadWholeFile(path, &bytes)) {
        return ReadOutcome::Unreadable;
    }
    // The vector holds one byte more than the file, and that byte is not part of the size.
    const size_t length = bytes.size() - 1;
    if (length == 0) {
        return ReadOutcome::Empty;
    }
    if (length >= static_cast<size_t>(INT32_MAX)) {
        DEBUG_PRINT_PAIR("File too large to read:", path);
        return ReadOutcome::Unreadable;
    }
    block->reset(new uint8_t[length + 1]());
    std::memcpy(block->get(), bytes.data(), length);
    *size = static_cast<int32_t>(length);
    return ReadOutcome::Read;
}

}  // namespace

std::unique_ptr<uint8_t[]> READ_WHOLE_FILE(const char* path, int32_t* outSize) {
    std::unique_ptr<uint8_t[]> block;
    int32_t size = 0;
    const ReadOutcome outcome = ReadBlock(path, &block, &size);
    // An empty file leaves the size as it was; an unreadable one reports 0.
    if (outSize != nullptr && outcome != ReadOutcome::Empty) {
        *outSize = size;
    }
    return block;
}

int32_t READ_WHOLE_FILE_LOCKED(const char* path) {
    std::unique_ptr<uint8_t[]> block;
    int32_t size = 0;
    if (ReadBlock(path, &block, &size) != ReadOutcome::Read) {
        return 0;
    }
    // The earlier block is freed here, after the new read has succeeded; pointers into it are
    // invalid from now on.
    g_loadedFileBlock = std::move(block);
    g_loadedFileData = g_loadedFileBlock.get();
    g_loadedFileSize = size;
    return 1;
}

void FREE_LOADED_FILE() {
    g_loadedFileBlock.reset();
    g_loadedFileData = nullptr;
    g_loadedFileSize = 0;
}

void COPY_TEXT_TO_ANSI(char* out, const char* text, int32_t count) {
    if (out == nullptr || text == nullptr) {
        return;
    }
    // No limit applies in this case: out must have room for the whole text and its zero.
    if (count == -1) {
        std::strcpy(out, text);
        return;
    }
    int32_t i = 0;
    for (; i < count && text[i] != '\0'; ++i) {
        out[i] = text[i];
    }
    // With count 6, "abc" gets three zeros; with count 2 it becomes "ab" without a zero.
    for (; i < count; ++i) {
        out[i] = '\0';
    }
}
