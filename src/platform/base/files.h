// Files by the game's own names: '\' separated, any case; relative to the
// working folder, or absolute when they start with '/'.
//
// A name keeps its '\' inside the program and becomes '/' only here. When the
// name as written does not exist, each component is matched without regard to
// case against the folder's listing (cached per folder, re-read when the
// folder's modification time changes); when two entries differ only in case
// the exact spelling wins. Writing to a name that exists in another case
// replaces that file; a new file is created as spelled. A name too long for
// the result buffer is refused, never cut.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

constexpr size_t PLAT_PATH_MAX = 4096;

enum PlatPathUse {
    PLAT_PATH_READ,   // the object must exist
    PLAT_PATH_WRITE,  // the folder must exist; the last component may be new
};

// Turns a game name into a host path in out (outSize bytes with terminator).
// False when the name is empty, too long, or (for reading) nothing matches.
bool PlatResolvePath(const char* name, PlatPathUse use, char* out, size_t outSize);

// fopen over a resolved name; null when it cannot be resolved or opened, or
// when it names anything but a regular file.
FILE* PlatOpenFile(const char* name, const char* mode);

// True only for a regular file that can be opened for reading.
bool PlatFileExists(const char* name);

// True for an existing folder.
bool PlatFolderExists(const char* name);

// Size in bytes of a regular file, or -1.
int64_t PlatFileSize(const char* name);

// The whole file; out holds its bytes followed by one extra zero byte (so
// out->size() is the file size + 1; an empty file gives just the zero byte).
// False leaves out empty.
bool PlatReadWholeFile(const char* name, std::vector<uint8_t>* out);

// Writes data to a temporary file beside the target, flushes and syncs it,
// then renames it over the target; every write and close is checked, so a
// failure keeps the old file. A name ending in a separator, "." or ".." is
// refused. True on success.
bool PlatWriteFileAtomic(const char* name, const void* data, size_t size);

// Makes a folder (one level) unless it exists. True when it exists afterwards.
bool PlatMakeFolder(const char* name);

// Drops every cached folder listing (tests that change folders behind our back).
void PlatForgetFolderCache();

// ---- The two roots of relative names ------------------------------------------
// The game's relative names resolve against two folders: the data folder
// (everything the game only reads) and the user folder (every write: saves,
// the options file, the editor's output). A read looks in the user folder
// first, then in the data folder, so a file the player or the editor put in
// the user folder wins. While neither is set both are the working folder.

// Sets the data folder to the executable's folder and the user folder to
// $XDG_DATA_HOME/rostavell (default ~/.local/share/rostavell), making the user
// folder when it is missing. The program calls this once at the top of main.
// False (with a debug line) when either cannot be found or made.
bool PlatUseProgramFolders();

// Sets one root (an absolute path; null or empty: the working folder).
void PlatSetDataFolder(const char* path);
void PlatSetUserFolder(const char* path);

// The folders a read looks in, in order, as one line of text for a message
// (such as "/home/a/.local/share/rostavell, /opt/rostavell"); cut to outSize.
void PlatDescribeReadFolders(char* out, size_t outSize);
