// Resolution of the game's file names onto the host's case-sensitive folders,
// the per-folder listing cache behind it, and the working folder.
#include <dirent.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/win_base.h"

namespace {

// A listing is trusted only once its folder's modification time lies this far
// in the past: file systems stamp times coarsely (a kernel tick, two seconds
// on FAT), so a change made in the same tick as the listing leaves the time
// unchanged. Until then the folder is read again on every lookup.
constexpr int64_t kRacyWindowNanoseconds = 2'000'000'000;

struct FolderListing {
    timespec mtime{};
    bool trusted = false;
    std::vector<std::string> names;  // sorted, without "." and ".."
};

std::mutex g_cacheLock;
std::map<std::pair<dev_t, ino_t>, FolderListing> g_folderCache;

char FoldCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i])) {
            return false;
        }
    }
    return true;
}

int64_t ToNanoseconds(const timespec& t) {
    return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

bool ReadListing(const std::string& folder, std::vector<std::string>* names) {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return false;
    }
    names->clear();
    while (const dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) {
            continue;
        }
        names->emplace_back(entry->d_name);
    }
    closedir(dir);
    std::sort(names->begin(), names->end());
    return true;
}

// Entries of folder equal to component without regard to case, in byte order.
std::vector<std::string> CaseMatches(const std::string& folder, std::string_view component) {
    std::vector<std::string> matches;
    struct stat info;
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return matches;
    }
    std::lock_guard<std::mutex> lock(g_cacheLock);
    FolderListing& listing = g_folderCache[{info.st_dev, info.st_ino}];
    const bool fresh = listing.trusted && listing.mtime.tv_sec == info.st_mtim.tv_sec &&
                       listing.mtime.tv_nsec == info.st_mtim.tv_nsec;
    if (!fresh) {
        // The time is taken before the read, so a change made during it shows
        // as a newer time on the next lookup.
        if (!ReadListing(folder, &listing.names)) {
            g_folderCache.erase({info.st_dev, info.st_ino});
            return matches;
        }
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        listing.mtime = info.st_mtim;
        listing.trusted = ToNanoseconds(now) - ToNanoseconds(info.st_mtim) > kRacyWindowNanoseconds;
    }
    for (const std::string& name : listing.names) {
        if (EqualIgnoringCase(name, component)) {
            matches.push_back(name);
        }
    }
    return matches;
}

bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

}  // namespace

bool PlatResolvePath(const char* name, PlatPathUse use, char* out, size_t outSize) {
    if (name == nullptr || name[0] == '\0' || out == nullptr || outSize == 0) {
        return false;
    }
    std::string spelled(name);
    // Matching keeps every component's length, so the result is exactly as
    // long as the name: a name that does not fit is refused before any work.
    if (spelled.size() >= outSize) {
        return false;
    }
    std::replace(spelled.begin(), spelled.end(), '\\', '/');

    std::vector<std::string_view> components;
    for (size_t start = 0;;) {
        const size_t slash = spelled.find('/', start);
        if (slash == std::string::npos) {
            components.emplace_back(spelled.data() + start, spelled.size() - start);
            break;
        }
        components.emplace_back(spelled.data() + start, slash - start);
        start = slash + 1;
    }

    std::string resolved;
    resolved.reserve(spelled.size());
    for (size_t i = 0; i < components.size(); ++i) {
        const std::string_view component = components[i];
        const bool last = i + 1 == components.size();
        if (i > 0) {
            resolved += '/';
        }
        // Empty components (a leading '/', doubled or trailing separators),
        // "." and ".." are left to the host; they name no entry to match.
        if (component.empty() || component == "." || component == "..") {
            if (last && use == PLAT_PATH_WRITE) {
                return false;
            }
            resolved += component;
            continue;
        }
        // What has been resolved so far, with its separator, names the folder
        // holding this component ("/" for the root).
        const std::string folder = (i == 0) ? std::string(".") : resolved;
        std::string exact = resolved;
        exact += component;
        std::string chosen;
        if (last ? Exists(exact) : IsFolder(exact)) {
            chosen = component;
        } else {
            for (const std::string& candidate : CaseMatches(folder, component)) {
                if (last || IsFolder(resolved + candidate)) {
                    chosen = candidate;
                    break;
                }
            }
        }
        if (chosen.empty()) {
            // A new file is created as spelled, in a folder that must exist.
            if (!last || use != PLAT_PATH_WRITE || !IsFolder(folder)) {
                return false;
            }
            chosen = component;
        }
        resolved += chosen;
    }
    std::memcpy(out, resolved.c_str(), resolved.size() + 1);
    return true;
}

void PlatForgetFolderCache() {
    std::lock_guard<std::mutex> lock(g_cacheLock);
    g_folderCache.clear();
}

DWORD GetCurrentDirectory(DWORD bufferLength, LPSTR buffer) {
    std::vector<char> path(256);
    while (getcwd(path.data(), path.size()) == nullptr) {
        if (errno != ERANGE) {
            return 0;
        }
        path.resize(path.size() * 2);
    }
    const size_t length = std::strlen(path.data());
    if (buffer == nullptr || length >= bufferLength) {
        return static_cast<DWORD>(length + 1);
    }
    std::memcpy(buffer, path.data(), length + 1);
    return static_cast<DWORD>(length);
}
