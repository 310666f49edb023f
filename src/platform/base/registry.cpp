// The registry of the run: keys and values in memory, found the way Windows
// finds them (key paths and value names without regard to case).
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/win_base.h"

namespace {

// The type is kept as the caller gave it and doesn't affect how the bytes are stored. A string has
// its terminator here only if the caller counted it in the size.
struct RegistryValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

struct RegistryKey {
    std::map<std::string, RegistryValue> values;  // by folded name
};

// Guards both maps and the handle counter. The helpers below don't take it: the public functions
// lock once and then call them, and a second lock on the same thread would deadlock.
std::mutex g_registryLock;
// Keys by folded full path: the root's number, then "\" and each component.
std::map<std::string, RegistryKey> g_keys;
// Open handles and the folded path each stands for.
std::map<uintptr_t, std::string> g_handles;
// Counts up only, and a reset leaves it alone, so a handle from before the reset isn't handed out
// again for another key.
uintptr_t g_nextHandle = 0x100;

// Folds ASCII letters only. Null folds to "", so a null value name and an empty one reach the same
// value.
std::string Fold(const char* text) {
    std::string folded(text != nullptr ? text : "");
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

// The folded path a handle stands for; false for a handle nobody opened.
bool KeyPath(HKEY key, std::string* path) {
    const uintptr_t id = reinterpret_cast<uintptr_t>(key);
    // The roots need no opening and have no entry in g_handles. Their path is a bare number
    // without '\', which KeyExists relies on.
    if (key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE) {
        *path = std::to_string(id);
        return true;
    }
    const auto open = g_handles.find(id);
    if (open == g_handles.end()) {
        return false;
    }
    *path = open->second;
    return true;
}

// Appends each non-empty '\' component of subKey; every prefix is a key too.
std::vector<std::string> SubKeyPaths(const std::string& base, const char* subKey) {
    std::vector<std::string> paths;
    std::string path = base;
    const std::string folded = Fold(subKey);
    size_t start = 0;
    // With base "7", "A\B\" gives "7\a" and "7\a\b"; the last round starts at the end of the text,
    // finds an empty component and adds nothing.
    while (start <= folded.size()) {
        size_t end = folded.find('\\', start);
        if (end == std::string::npos) {
            end = folded.size();
        }
        if (end > start) {
            path += '\\';
            path.append(folded, start, end - start);
            paths.push_back(path);
        }
        start = end + 1;
    }
    return paths;
}

// A root exists even before it has an entry in g_keys.
bool KeyExists(const std::string& path) {
    return path.find('\\') == std::string::npos || g_keys.count(path) != 0;
}

// Each open gets its own handle, even for the same key, so closing one leaves the others usable.
HKEY OpenHandle(const std::string& path) {
    const uintptr_t id = g_nextHandle++;
    g_handles[id] = path;
    return reinterpret_cast<HKEY>(id);
}

}  // namespace

LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM, void*, PHKEY result,
                    LPDWORD disposition) {
    if (result == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    std::lock_guard<std::mutex> lock(g_registryLock);
    *result = nullptr;
    std::string path;
    if (!KeyPath(key, &path)) {
        return ERROR_INVALID_HANDLE;
    }
    bool created = false;
    // An empty subKey gives no levels: the result is then a new handle to the key itself, reported
    // as existing.
    for (const std::string& level : SubKeyPaths(path, subKey)) {
        if (g_keys.count(level) == 0) {
            g_keys[level];
            created = true;
        }
        path = level;
    }
    if (disposition != nullptr) {
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    }
    *result = OpenHandle(path);
    return ERROR_SUCCESS;
}

LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD, REGSAM, PHKEY result) {
    if (result == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    std::lock_guard<std::mutex> lock(g_registryLock);
    *result = nullptr;
    std::string path;
    if (!KeyPath(key, &path)) {
        return ERROR_INVALID_HANDLE;
    }
    const std::vector<std::string> levels = SubKeyPaths(path, subKey);
    if (!levels.empty()) {
        // Checking the deepest level is enough, since creating a key enters every level above it
        // as well.
        path = levels.back();
    }
    if (!KeyExists(path)) {
        return ERROR_FILE_NOT_FOUND;
    }
    *result = OpenHandle(path);
    return ERROR_SUCCESS;
}

LONG RegSetValueEx(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD size) {
    if (data == nullptr && size > 0) {
        return ERROR_INVALID_PARAMETER;
    }
    std::lock_guard<std::mutex> lock(g_registryLock);
    std::string path;
    if (!KeyPath(key, &path)) {
        return ERROR_INVALID_HANDLE;
    }
    // Writing to a root may add its entry here, as RegCreateKeyEx enters only the levels below it.
    RegistryValue& value = g_keys[path].values[Fold(valueName)];
    value.type = type;
    value.data.assign(data, data + size);
    return ERROR_SUCCESS;
}

// Null data asks for the type and size alone. For a 5-byte value and a 4-byte buffer, the type is
// set, the size becomes 5 and the buffer stays untouched.
LONG RegQueryValueEx(HKEY key, LPCSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD size) {
    if (data != nullptr && size == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    std::lock_guard<std::mutex> lock(g_registryLock);
    std::string path;
    if (!KeyPath(key, &path)) {
        return ERROR_INVALID_HANDLE;
    }
    // Uses find, not [], so a query never adds a key.
    const auto found = g_keys.find(path);
    if (found == g_keys.end()) {
        return ERROR_FILE_NOT_FOUND;
    }
    const auto entry = found->second.values.find(Fold(valueName));
    if (entry == found->second.values.end()) {
        return ERROR_FILE_NOT_FOUND;
    }
    const RegistryValue& value = entry->second;
    const DWORD needed = static_cast<DWORD>(value.data.size());
    if (type != nullptr) {
        *type = value.type;
    }
    if (data != nullptr && *size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    if (data != nullptr && needed > 0) {
        std::memcpy(data, value.data.data(), needed);
    }
    if (size != nullptr) {
        *size = needed;
    }
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    std::lock_guard<std::mutex> lock(g_registryLock);
    if (key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE) {
        return ERROR_SUCCESS;
    }
    // Only the handle goes; the key and its values stay for the next open. Closing the same handle
    // twice gives ERROR_INVALID_HANDLE.
    return g_handles.erase(reinterpret_cast<uintptr_t>(key)) != 0 ? ERROR_SUCCESS
                                                                  : ERROR_INVALID_HANDLE;
}

void PlatResetRegistry() {
    std::lock_guard<std::mutex> lock(g_registryLock);
    g_keys.clear();
    // Handles go with the keys, so an old one fails instead of bringing its key back through
    // RegSetValueEx.
    g_handles.clear();
}
