// The two folders the game's relative names live in: the data folder beside
// the executable and the user folder in the user's data home.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/base/files.h"
#include "platform/base/win_base.h"

namespace {

// As set, without a trailing '/'; "" is the working folder.
std::mutex s_folderLock;
std::string s_dataFolder;
std::string s_userFolder;

std::string TrimFolder(const char* path) {
    std::string folder = (path == nullptr) ? std::string() : std::string(path);
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

std::string Join(const std::string& folder, const char* name) {
    return (folder == "/") ? folder + name : folder + "/" + name;
}

// $XDG_DATA_HOME/rostavell, else $HOME/.local/share/rostavell; a relative
// value counts as unset. False when neither names an absolute folder.
bool UserFolderFor(const char* xdgDataHome, const char* home, std::string* out) {
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
        *out = Join(TrimFolder(xdgDataHome), "rostavell");
        return true;
    }
    if (home != nullptr && home[0] == '/') {
        *out = Join(TrimFolder(home), ".local/share/rostavell");
        return true;
    }
    return false;
}

bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Makes the folder and any missing parents; new ones are for this user alone.
bool MakeFolders(const std::string& path) {
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (!IsFolder(part) && mkdir(part.c_str(), 0700) != 0 &&
            !(errno == EEXIST && IsFolder(part))) {
            return false;
        }
        if (slash == std::string::npos) {
            return true;
        }
    }
}

std::string WorkingFolder() {
    char path[PLAT_PATH_MAX];
    const DWORD length = GetCurrentDirectory(sizeof(path), path);
    return (length == 0 || length >= sizeof(path)) ? std::string(".") : std::string(path);
}

void DebugLine(const std::string& text) {
    OutputDebugString((text + "\n").c_str());
}

}  // namespace

void PlatSetDataFolder(const char* path) {
    std::lock_guard<std::mutex> lock(s_folderLock);
    s_dataFolder = TrimFolder(path);
}

void PlatSetUserFolder(const char* path) {
    std::lock_guard<std::mutex> lock(s_folderLock);
    s_userFolder = TrimFolder(path);
}

std::string PlatGetDataFolder() {
    std::lock_guard<std::mutex> lock(s_folderLock);
    return s_dataFolder;
}

std::string PlatGetUserFolder() {
    std::lock_guard<std::mutex> lock(s_folderLock);
    return s_userFolder;
}

bool PlatUseProgramFolders() {
    char exe[PLAT_PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", exe, sizeof(exe));
    if (length <= 0 || static_cast<size_t>(length) >= sizeof(exe)) {
        DebugLine(
            "The program's folder cannot be found: files are read and written in the working "
            "folder.");
        return false;
    }
    const std::string program(exe, static_cast<size_t>(length));
    const size_t slash = program.rfind('/');
    const std::string dataFolder =
        (slash == 0 || slash == std::string::npos) ? "/" : program.substr(0, slash);

    bool ok = true;
    std::string userFolder;
    if (!UserFolderFor(getenv("XDG_DATA_HOME"), getenv("HOME"), &userFolder)) {
        DebugLine("Neither XDG_DATA_HOME nor HOME names a folder: saves go to the program folder " +
                  dataFolder + ".");
        userFolder = dataFolder;
        ok = false;
    } else if (!MakeFolders(userFolder)) {
        DebugLine("The folder " + userFolder + " cannot be made (" + std::strerror(errno) +
                  "): saves go to the program folder " + dataFolder + ".");
        userFolder = dataFolder;
        ok = false;
    }
    PlatSetDataFolder(dataFolder.c_str());
    PlatSetUserFolder(userFolder.c_str());
    // The working folder becomes the data folder too, so what asks for it
    // (the registry's record of the game's folder, the music loader's search
    // folder) gets the folder the game's files are in.
    if (chdir(dataFolder.c_str()) != 0) {
        DebugLine("The working folder cannot be changed to " + dataFolder + " (" +
                  std::strerror(errno) + ").");
        ok = false;
    }
    return ok;
}

void PlatDescribeReadFolders(char* out, size_t outSize) {
    if (out == nullptr || outSize == 0) {
        return;
    }
    const std::string user = PlatGetUserFolder();
    const std::string data = PlatGetDataFolder();
    std::string text = user.empty() ? WorkingFolder() : user;
    if (data != user) {
        text += ", ";
        text += data.empty() ? WorkingFolder() : data;
    }
    const size_t length = std::min(text.size(), outSize - 1);
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
}
