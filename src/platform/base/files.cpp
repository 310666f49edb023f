// Opening, testing, reading and writing files by the game's names.
#include "platform/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <new>
#include <string>

namespace {

// A temporary name that no other writer in this or another process picks.
std::atomic<unsigned> g_tempCounter{0};

// "r+" updates a file, so it is a write like "w" and "a".
bool IsReadMode(const char* mode) {
    return mode[0] == 'r' && std::strchr(mode, '+') == nullptr;
}

// The resolved name of a regular file; false for anything else.
bool ResolveRegularFile(const char* name, char* path, struct stat* info) {
    return PlatResolvePath(name, PLAT_PATH_READ, path, PLAT_PATH_MAX) && stat(path, info) == 0 &&
           S_ISREG(info->st_mode);
}

bool WriteAll(FILE* file, const void* data, size_t size) {
    return (size == 0 || fwrite(data, 1, size, file) == size) && fflush(file) == 0 &&
           fsync(fileno(file)) == 0;
}

}  // namespace

FILE* PlatOpenFile(const char* name, const char* mode) {
    if (mode == nullptr || mode[0] == '\0') {
        return nullptr;
    }
    char path[PLAT_PATH_MAX];
    if (!PlatResolvePath(name, IsReadMode(mode) ? PLAT_PATH_READ : PLAT_PATH_WRITE, path,
                         sizeof(path))) {
        return nullptr;
    }
    FILE* file = fopen(path, mode);
    if (file == nullptr) {
        return nullptr;
    }
    // The host opens a folder for reading; the game's platform never did.
    struct stat info;
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
        fclose(file);
        return nullptr;
    }
    return file;
}

bool PlatFileExists(const char* name) {
    char path[PLAT_PATH_MAX];
    if (!PlatResolvePath(name, PLAT_PATH_READ, path, sizeof(path))) {
        return false;
    }
    // Non-blocking, so a named pipe cannot hang the test; it is no file anyway.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info;
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    close(fd);
    return regular;
}

bool PlatFolderExists(const char* name) {
    char path[PLAT_PATH_MAX];
    struct stat info;
    return PlatResolvePath(name, PLAT_PATH_READ, path, sizeof(path)) && stat(path, &info) == 0 &&
           S_ISDIR(info.st_mode);
}

int64_t PlatFileSize(const char* name) {
    char path[PLAT_PATH_MAX];
    struct stat info;
    if (!ResolveRegularFile(name, path, &info)) {
        return -1;
    }
    return static_cast<int64_t>(info.st_size);
}

bool PlatReadWholeFile(const char* name, std::vector<uint8_t>* out) {
    if (out == nullptr) {
        return false;
    }
    out->clear();
    FILE* file = PlatOpenFile(name, "rb");
    if (file == nullptr) {
        return false;
    }
    struct stat info;
    bool ok = fstat(fileno(file), &info) == 0;
    try {
        // The size is only a first guess: the file is read to its end, and
        // the one spare byte lets a file of exactly that size end the loop.
        std::vector<uint8_t> bytes(ok ? static_cast<size_t>(info.st_size) + 1 : 0);
        size_t used = 0;
        while (ok) {
            used += fread(bytes.data() + used, 1, bytes.size() - used, file);
            if (used < bytes.size()) {
                break;
            }
            bytes.resize(bytes.size() * 2);
        }
        ok = ok && !ferror(file);
        if (ok) {
            bytes.resize(used + 1);
            bytes[used] = 0;
            out->swap(bytes);
        }
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    fclose(file);
    if (!ok) {
        out->clear();
    }
    return ok;
}

bool PlatWriteFileAtomic(const char* name, const void* data, size_t size) {
    if (data == nullptr && size > 0) {
        return false;
    }
    char target[PLAT_PATH_MAX];
    if (!PlatResolvePath(name, PLAT_PATH_WRITE, target, sizeof(target))) {
        return false;
    }
    const std::string targetPath(target);
    const size_t slash = targetPath.rfind('/');
    const std::string folder = (slash == std::string::npos) ? "" : targetPath.substr(0, slash + 1);
    const std::string base =
        (slash == std::string::npos) ? targetPath : targetPath.substr(slash + 1);

    // The temporary sits in the target's folder so the rename stays on one
    // file system and replaces the target in one step.
    std::string tempPath;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tempPath = folder + "." + base + "." + std::to_string(getpid()) + "." +
                   std::to_string(g_tempCounter.fetch_add(1)) + ".tmp";
        if (tempPath.size() >= PLAT_PATH_MAX) {
            return false;
        }
        fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return false;
        }
    }
    if (fd < 0) {
        return false;
    }
    FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        close(fd);
        unlink(tempPath.c_str());
        return false;
    }
    const bool written = WriteAll(file, data, size);
    const bool closed = fclose(file) == 0;
    if (!written || !closed || rename(tempPath.c_str(), target) != 0) {
        unlink(tempPath.c_str());
        return false;
    }
    return true;
}

bool PlatMakeFolder(const char* name) {
    if (name == nullptr) {
        return false;
    }
    // "saves\" names the same folder as "saves".
    std::string trimmed(name);
    while (trimmed.size() > 1 && (trimmed.back() == '\\' || trimmed.back() == '/')) {
        trimmed.pop_back();
    }
    // Resolved for writing, the name is the folder's entry in the user folder
    // in whatever case it already has there, or new as spelled.
    char path[PLAT_PATH_MAX];
    if (!PlatResolvePath(trimmed.c_str(), PLAT_PATH_WRITE, path, sizeof(path))) {
        return false;
    }
    struct stat info;
    return mkdir(path, 0777) == 0 ||
           (errno == EEXIST && stat(path, &info) == 0 && S_ISDIR(info.st_mode));
}
