// Files by the game's own names: '\' separated, any case; relative to the
// game's two folders (below), or absolute when they start with '/'.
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
#include <string>
#include <vector>

constexpr size_t PLAT_PATH_MAX = 4096;

enum PlatPathUse {
    PLAT_PATH_READ,   // the object must exist, in the user folder or else the data folder
    PLAT_PATH_WRITE,  // in the user folder: the folder must exist there, or in the data
                      // folder (then it is made in the user folder); the last component
                      // may be new
};

// Turns a game name into a host path in out (outSize bytes with terminator):
// relative while the folder it is found in is the working folder, else that
// folder followed by the name. False when the name is empty, too long for out
// in any folder it may be looked for in, or nothing matches.
bool PlatResolvePath(const char* name, PlatPathUse use, char* out, size_t outSize);

// fopen over a resolved name; null when it cannot be resolved or opened, or
// when it names anything but a regular file. Modes with 'w', 'a' or '+' write,
// so they open in the user folder ("r+" of a file only the data folder has
// finds nothing to update).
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

// Makes a folder (one level) in the user folder unless it exists there. True
// when it exists there afterwards.
bool PlatMakeFolder(const char* name);

// Drops every cached folder listing (tests that change folders behind our back).
void PlatForgetFolderCache();

// ---- The two roots of relative names ------------------------------------------
// The game's relative names resolve against two folders: the data folder
// (everything the game only reads) and the user folder (every write: saves,
// the options file, the editor's output). A read looks in the user folder
// first, then in the data folder, so a file the player or the editor put in
// the user folder wins. While neither is set both are the working folder.

// Sets the data folder to the executable's folder (and makes it the working
// folder) and the user folder to $XDG_DATA_HOME/rostavell when that variable
// is an absolute path, else $HOME/.local/share/rostavell, making it (with its
// parents, for this user alone) when it is missing. The program calls this
// once at the top of main (not in RUN_GAME, which tests run). False, with a debug line, when the
// executable's folder cannot be found (nothing changes) or the user folder
// cannot be found or made (the user folder is then the data folder).
bool PlatUseProgramFolders();

// Sets one root (a host path; null or empty: the working folder).
void PlatSetDataFolder(const char* path);
void PlatSetUserFolder(const char* path);
// The roots as set ("" for the working folder), so a test can put them back.
std::string PlatGetDataFolder();
std::string PlatGetUserFolder();

// The folders a read looks in, in order, as one line of text for a message
// (such as "/home/a/.local/share/rostavell, /opt/rostavell"); cut to outSize.
void PlatDescribeReadFolders(char* out, size_t outSize);
