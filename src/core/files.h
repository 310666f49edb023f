// File helpers over the platform's file layer: the existence test behind every
// marker file, the media-file search, whole-file reads and the name copy the
// loaders use. Names are the game's own (relative, '\' separated).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/win_types.h"

// 1 when the name is a regular file that can be opened for reading; 0 for a
// missing file or a folder.
int32_t FILE_EXISTS(const char* path);

// out (MAX_PATH characters) = name when that file can be read, 0; else the SDK
// media folder followed by name when that can be read, 0; else out = name and
// E_FAIL. E_INVALIDARG for a null argument; a name too long for out is refused
// (out empty, E_FAIL), never cut.
HRESULT LOCATE_MEDIA_FILE(char* out, const char* name);

// The registry's "DX8SDK Samples Path" followed by "\Media\", or "" when the
// key, the value or the room is missing. The buffer is rewritten on each call.
const char* GET_SDK_MEDIA_FOLDER();

// The whole file in one zero-filled block with one extra zero byte after the
// data; *outSize (when not null) gets the number of bytes read. Null for a
// file that cannot be read (size 0) and for an empty file (size left alone).
std::unique_ptr<uint8_t[]> READ_WHOLE_FILE(const char* path, int32_t* outSize);

// The same, kept in the two globals below until FREE_LOADED_FILE (which the
// caller runs when done); 1 on success, 0 on failure with the globals as they
// were. A later successful read frees the block of the earlier one.
int32_t READ_WHOLE_FILE_LOCKED(const char* path);
void FREE_LOADED_FILE();
extern int32_t g_loadedFileSize;
extern uint8_t* g_loadedFileData;

// Count -1 copies the whole text with its zero; another count copies at most
// count characters, padding a shorter text with zeros and writing no zero when
// the text is longer. Nothing when either pointer is null.
void COPY_TEXT_TO_ANSI(char* out, const char* text, int32_t count);
