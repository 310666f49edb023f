// Resolution of the game's file names onto the host's case-sensitive folders
// under the user and data folders, the per-folder listing cache behind it, and
// the working folder.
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

// What a root puts before a relative name: nothing for the working folder.
std::string RootPrefix(const std::string& root) {
    if (root.empty() || root == "/") {
        return root;
    }
    return root + "/";
}

std::vector<std::string_view> SplitComponents(const std::string& spelled) {
    std::vector<std::string_view> components;
    for (size_t start = 0;;) {
        const size_t slash = spelled.find('/', start);
        if (slash == std::string::npos) {
            components.emplace_back(spelled.data() + start, spelled.size() - start);
            return components;
        }
        components.emplace_back(spelled.data() + start, slash - start);
        start = slash + 1;
    }
}

bool IsPlainComponent(std::string_view component) {
    return !component.empty() && component != "." && component != "..";
}

// The entry of the folder `resolved` names (with its separator; "" for the
// working folder) that stands for component: the exact spelling when it
// exists, else the first entry of another case; for a folder component only
// folders count. "" when none fits.
std::string MatchEntry(const std::string& resolved, std::string_view component, bool last) {
    std::string exact = resolved;
    exact += component;
    if (last ? Exists(exact) : IsFolder(exact)) {
        return std::string(component);
    }
    const std::string folder = resolved.empty() ? std::string(".") : resolved;
    for (const std::string& candidate : CaseMatches(folder, component)) {
        if (last || IsFolder(resolved + candidate)) {
            return candidate;
        }
    }
    return std::string();
}

// Resolves the components under prefix (a folder with its separator, or ""
// for the working folder) into *resolved.
bool ResolveUnder(const std::string& prefix, const std::vector<std::string_view>& components,
                  PlatPathUse use, std::string* resolved) {
    resolved->assign(prefix);
    for (size_t i = 0; i < components.size(); ++i) {
        const std::string_view component = components[i];
        const bool last = i + 1 == components.size();
        if (i > 0) {
            *resolved += '/';
        }
        // Empty components (a leading '/', doubled or trailing separators),
        // "." and ".." are left to the host; they name no entry to match.
        if (!IsPlainComponent(component)) {
            if (last && use == PLAT_PATH_WRITE) {
                return false;
            }
            *resolved += component;
            continue;
        }
        std::string chosen = MatchEntry(*resolved, component, last);
        if (chosen.empty()) {
            // A new file is created as spelled, in a folder that must exist.
            const std::string folder = resolved->empty() ? std::string(".") : *resolved;
            if (!last || use != PLAT_PATH_WRITE || !IsFolder(folder)) {
                return false;
            }
            chosen = component;
        }
        *resolved += chosen;
    }
    return true;
}

// A write into a folder that only the data folder has (the editor writing
// into level\) makes that folder in the user folder, spelled as the data
// folder spells it, so the write lands beside the player's other files.
void MirrorDataFolders(const std::string& userPrefix, const std::string& dataPrefix,
                       const std::vector<std::string_view>& components) {
    if (components.size() < 2) {
        return;
    }
    const std::vector<std::string_view> folders(components.begin(), components.end() - 1);
    for (const std::string_view component : folders) {
        if (!IsPlainComponent(component)) {
            return;
        }
    }
    std::string inData;
    if (!ResolveUnder(dataPrefix, folders, PLAT_PATH_READ, &inData) || !IsFolder(inData)) {
        return;
    }
    // Matching keeps every component's length, so the data folder's
    // spellings sit at the same places as the name's.
    const std::string dataSpelling = inData.substr(dataPrefix.size());
    std::string inUser = userPrefix;
    size_t at = 0;
    for (size_t i = 0; i < folders.size(); ++i) {
        if (i > 0) {
            inUser += '/';
            ++at;
        }
        std::string chosen = MatchEntry(inUser, folders[i], false);
        if (chosen.empty()) {
            chosen = dataSpelling.substr(at, folders[i].size());
            const std::string made = inUser + chosen;
            if (mkdir(made.c_str(), 0777) != 0 && !(errno == EEXIST && IsFolder(made))) {
                return;
            }
        }
        inUser += chosen;
        at += folders[i].size();
    }
}

}  // namespace

bool PlatResolvePath(const char* name, PlatPathUse use, char* out, size_t outSize) {
    if (name == nullptr || name[0] == '\0' || out == nullptr || outSize == 0) {
        return false;
    }
    std::string spelled(name);
    std::replace(spelled.begin(), spelled.end(), '\\', '/');
    const std::vector<std::string_view> components = SplitComponents(spelled);

    const std::string userPrefix = RootPrefix(PlatGetUserFolder());
    const std::string dataPrefix = RootPrefix(PlatGetDataFolder());
    // Reads look in the user folder, then in the data folder; writes go to
    // the user folder only. An absolute name is taken as it stands.
    std::vector<std::string> prefixes;
    if (spelled[0] == '/') {
        prefixes.emplace_back();
    } else {
        prefixes.push_back(userPrefix);
        if (use == PLAT_PATH_READ && dataPrefix != userPrefix) {
            prefixes.push_back(dataPrefix);
        }
    }
    // Matching keeps every component's length, so the result is exactly as
    // long as the prefix and the name: a name that does not fit under every
    // folder it may be looked for in is refused before any work, so a read
    // never passes over the user folder's file for the data folder's.
    for (const std::string& prefix : prefixes) {
        if (prefix.size() + spelled.size() >= outSize) {
            return false;
        }
    }

    std::string resolved;
    bool found = false;
    for (const std::string& prefix : prefixes) {
        if (ResolveUnder(prefix, components, use, &resolved)) {
            found = true;
            break;
        }
    }
    if (!found && use == PLAT_PATH_WRITE && spelled[0] != '/' && dataPrefix != userPrefix) {
        MirrorDataFolders(userPrefix, dataPrefix, components);
        found = ResolveUnder(userPrefix, components, use, &resolved);
    }
    if (!found) {
        return false;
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
