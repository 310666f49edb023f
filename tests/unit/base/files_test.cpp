/*
 * Exercises the file layer that lets Windows-style names, with backslashes and any letter case,
 * work on a case-sensitive disk. Each test builds real files in a temporary folder, calls the
 * layer by such names, then looks at the disk directly through Contents and Listing, so the layer
 * is not used to check itself. The tests go from resolving names through existence checks and
 * whole-file reads to cached folder listings, atomic writes, making folders and the working folder
 * call. Failed writes must leave old files and the folder's names as they were.
 */
#include "platform/base/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/base/win_base.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;

namespace {

// Each test works in its own temporary folder, made the working folder.
class BaseFiles : public ::testing::Test {
protected:
    // Some tests take permissions away: they are given back so the folder
    // can be removed.
    void TearDown() override {
        std::error_code ignored;
        // The top folder comes first, since the walk below cannot list it while its permissions
        // are missing.
        fs::permissions(folder_.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        for (const auto& entry : fs::recursive_directory_iterator(folder_.path(), ignored)) {
            if (entry.is_directory(ignored)) {
                // The iterator steps into a folder only when it advances, so permissions given
                // back here are in place before the descent.
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
            }
        }
    }

    static void Make(const std::string& path, const std::string& bytes) {
        // A bare name such as "notes" has an empty parent path, which is no folder to create, so
        // "." stands in for it.
        fs::create_directories(fs::path(path).parent_path().empty() ? fs::path(".")
                                                                    : fs::path(path).parent_path());
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }

    // A file that cannot be opened also reads as an empty string, so comparing with "" does not
    // prove that the file exists.
    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The names in a folder, temporaries included.
    static std::set<std::string> Listing(const std::string& folder) {
        // A sorted set makes comparisons independent of the order in which the disk returns
        // entries.
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    std::string Folder() const { return folder_.path().string(); }

    // As a member, the folder outlives TearDown, which must restore permissions before the folder
    // is removed.
    TempFolder folder_{"rostavell_base"};
};

struct ResolveCase {
    const char* name;
    PlatPathUse use;
    const char* expected;  // null: refused
};

// Parts that exist come out in the disk's spelling, and a new last part keeps the caller's: for
// writing, "DAT\New.Dat" gives "dat/New.Dat" but "interface\PANEL.tga" gives
// "Interface/Panel.TGA". Reading needs the whole path to exist, writing only the folder that holds
// the last part.
TEST_F(BaseFiles, ResolvesNamesAsTheGameWritesThem) {
    Make("dat/window.dat", "");
    Make("Interface/Panel.TGA", "");
    Make("Interface/Sub/Deep.txt", "");
    Make("Mixed/file.txt", "lower");
    Make("Mixed/FILE.txt", "upper");
    Make("Clash/DATA", "a file");
    Make("Clash/data/inner.txt", "");

    // Every part is looked up, even one that ".." takes back, so "nodir\..\dat\window.dat" is
    // refused. Where only the case differs, "File.TXT" picks "FILE.txt" over "file.txt" because
    // 'F' (0x46) sorts before 'f' (0x66).
    const ResolveCase cases[] = {
        {"dat\\window.dat", PLAT_PATH_READ, "dat/window.dat"},
        {"DAT\\WINDOW.DAT", PLAT_PATH_READ, "dat/window.dat"},
        {"interface\\panel.tga", PLAT_PATH_READ, "Interface/Panel.TGA"},
        {"INTERFACE/sub\\DEEP.TXT", PLAT_PATH_READ, "Interface/Sub/Deep.txt"},
        {"Mixed\\file.txt", PLAT_PATH_READ, "Mixed/file.txt"},
        {"Mixed\\FILE.txt", PLAT_PATH_READ, "Mixed/FILE.txt"},
        {"mixed\\File.TXT", PLAT_PATH_READ, "Mixed/FILE.txt"},  // neither exact: byte order
        {"clash\\Data\\INNER.TXT", PLAT_PATH_READ, "Clash/data/inner.txt"},  // only a folder fits
        {".\\dat\\window.dat", PLAT_PATH_READ, "./dat/window.dat"},
        {"dat\\..\\interface\\panel.tga", PLAT_PATH_READ, "dat/../Interface/Panel.TGA"},
        {"dat\\", PLAT_PATH_READ, "dat/"},
        {"dat\\missing.dat", PLAT_PATH_READ, nullptr},
        {"nodir\\window.dat", PLAT_PATH_READ, nullptr},
        {"nodir\\..\\dat\\window.dat", PLAT_PATH_READ, nullptr},
        {"dat\\window.dat\\x", PLAT_PATH_READ, nullptr},
        {"", PLAT_PATH_READ, nullptr},
        {"dat\\new.dat", PLAT_PATH_WRITE, "dat/new.dat"},
        {"DAT\\New.Dat", PLAT_PATH_WRITE, "dat/New.Dat"},
        {"interface\\PANEL.tga", PLAT_PATH_WRITE, "Interface/Panel.TGA"},
        {"nodir\\new.dat", PLAT_PATH_WRITE, nullptr},
        {"dat\\", PLAT_PATH_WRITE, nullptr},
        {"dat\\..", PLAT_PATH_WRITE, nullptr},
    };
    for (const ResolveCase& c : cases) {
        SCOPED_TRACE(c.name);
        char out[PLAT_PATH_MAX];
        const bool resolved = PlatResolvePath(c.name, c.use, out, sizeof(out));
        ASSERT_EQ(resolved, c.expected != nullptr);
        if (resolved) {
            EXPECT_STREQ(out, c.expected);
        }
    }
}

TEST_F(BaseFiles, ResolvesAbsoluteNames) {
    Make("dat/window.dat", "");
    // The name mixes separators: the temporary folder's part has forward slashes and the rest
    // backslashes.
    const std::string name = Folder() + "\\DAT\\Window.dat";
    char out[PLAT_PATH_MAX];
    ASSERT_TRUE(PlatResolvePath(name.c_str(), PLAT_PATH_READ, out, sizeof(out)));
    EXPECT_EQ(std::string(out), Folder() + "/dat/window.dat");
    EXPECT_TRUE(PlatFileExists(name.c_str()));
}

TEST_F(BaseFiles, RefusesNamesTooLongInsteadOfCutting) {
    Make("dat/window.dat", "");
    Make("dat/window.da", "");             // what a cut name would find
    const char* name = "dat\\window.dat";  // 14 characters
    char out[15];
    std::memset(out, 'x', sizeof(out));
    // The 14 characters need 15 bytes with the terminator. At 14 the call must fail and leave the
    // buffer untouched, so the 'x' is still there.
    EXPECT_FALSE(PlatResolvePath(name, PLAT_PATH_READ, out, 14));
    EXPECT_EQ(out[0], 'x');
    ASSERT_TRUE(PlatResolvePath(name, PLAT_PATH_READ, out, 15));
    EXPECT_STREQ(out, "dat/window.dat");

    // A name that fits no buffer of the layer.
    const std::string longName = "dat\\" + std::string(PLAT_PATH_MAX, 'a');
    EXPECT_FALSE(PlatFileExists(longName.c_str()));
    EXPECT_EQ(PlatOpenFile(longName.c_str(), "rb"), nullptr);
    EXPECT_EQ(PlatOpenFile(longName.c_str(), "wb"), nullptr);
    EXPECT_FALSE(PlatWriteFileAtomic(longName.c_str(), "x", 1));
    // A write that cut the long name would have left an extra entry here.
    EXPECT_EQ(Listing("dat"), (std::set<std::string>{"window.da", "window.dat"}));
}

// A size of -1 goes with every name that is not a regular file, which keeps it apart from an empty
// file's 0.
struct ExistenceCase {
    const char* name;
    bool file;
    bool folder;
    int64_t size;
};

TEST_F(BaseFiles, OnlyRegularFilesExistAsFiles) {
    Make("dat/window.dat", "12345");
    Make("Saves/zok.opt", "");
    fs::create_directories("Level/Sub");
    // The pipe is on disk but counts as neither file nor folder. The link counts as the file it
    // points to, with that file's 5 bytes.
    ASSERT_EQ(mkfifo("dat/pipe", 0600), 0);
    ASSERT_EQ(symlink("window.dat", "dat/link.dat"), 0);

    const ExistenceCase cases[] = {
        {"dat\\window.dat", true, false, 5},
        {"DAT\\Window.Dat", true, false, 5},
        {"saves\\ZOK.OPT", true, false, 0},
        {"dat\\link.dat", true, false, 5},
        {"dat", false, true, -1},
        {"LEVEL\\sub", false, true, -1},
        {"dat\\pipe", false, false, -1},
        {"dat\\missing.dat", false, false, -1},
        {"missing\\window.dat", false, false, -1},
    };
    for (const ExistenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlatFileExists(c.name), c.file);
        EXPECT_EQ(PlatFolderExists(c.name), c.folder);
        EXPECT_EQ(PlatFileSize(c.name), c.size);
    }
    // On Linux, fopen opens a folder for reading without complaint, so the null has to come from a
    // check in the layer.
    EXPECT_EQ(PlatOpenFile("level", "rb"), nullptr);
}

TEST_F(BaseFiles, ReadsWholeFileWithOneExtraZeroByte) {
    // The explicit length keeps the zero byte; built from the literal alone, the string would end
    // after "a".
    Make("Data/Table.bin", std::string("a\0b\r\n", 5));
    Make("Data/empty.bin", "");
    fs::create_directories("Data/folder");

    // The old contents show that the call replaces what the vector holds instead of appending to
    // it.
    std::vector<uint8_t> out = {9, 9, 9};
    ASSERT_TRUE(PlatReadWholeFile("data\\TABLE.BIN", &out));
    EXPECT_EQ(out, (std::vector<uint8_t>{'a', 0, 'b', '\r', '\n', 0}));

    ASSERT_TRUE(PlatReadWholeFile("DATA\\empty.bin", &out));
    // Even an empty file yields the one extra zero byte.
    EXPECT_EQ(out, (std::vector<uint8_t>{0}));

    out = {9};
    EXPECT_FALSE(PlatReadWholeFile("data\\missing.bin", &out));
    // A failed read empties the vector, so a caller cannot take old bytes for the file's.
    EXPECT_TRUE(out.empty());
    out = {9};
    EXPECT_FALSE(PlatReadWholeFile("data\\folder", &out));
    EXPECT_TRUE(out.empty());
}

TEST_F(BaseFiles, ReadsWholeFileToItsEndWhateverItsStatedSize) {
    // Files of the proc file system state a size of 0 but have contents.
    std::vector<uint8_t> out;
    ASSERT_TRUE(PlatReadWholeFile("/proc/self/status", &out));
    // The last byte is the added zero, not part of the file.
    const std::string text(out.begin(), out.end() - 1);
    EXPECT_NE(text.find("Name:"), std::string::npos);
    EXPECT_EQ(out.back(), 0);
}

// An existing file is reused under its own spelling, through the atomic write and the plain open
// alike. Otherwise "sav1.sav" would appear beside "SAV1.SAV" and later reads would have two
// candidates. Only the new third file takes the caller's spelling.
TEST_F(BaseFiles, WritingReplacesAFileOfAnotherCase) {
    Make("saves/SAV1.SAV", "old one");
    Make("saves/SAV2.SAV", "old two");

    ASSERT_TRUE(PlatWriteFileAtomic("Saves\\sav1.sav", "new one", 7));
    FILE* file = PlatOpenFile("SAVES\\Sav2.sav", "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_GE(fputs("new two", file), 0);
    EXPECT_EQ(fclose(file), 0);
    ASSERT_TRUE(PlatWriteFileAtomic("saves\\Sav3.Sav", "three", 5));

    EXPECT_EQ(Listing("saves"), (std::set<std::string>{"SAV1.SAV", "SAV2.SAV", "Sav3.Sav"}));
    EXPECT_EQ(Contents("saves/SAV1.SAV"), "new one");
    EXPECT_EQ(Contents("saves/SAV2.SAV"), "new two");
    EXPECT_EQ(Contents("saves/Sav3.Sav"), "three");
}

TEST_F(BaseFiles, ListingFollowsTheFolderModificationTime) {
    Make("dat/first.dat", "");
    // An old time makes the listing trusted until the folder's time changes.
    const timespec old[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    // The second entry is the modification time, the one the cache compares.
    ASSERT_EQ(utimensat(AT_FDCWD, "dat", old, 0), 0);
    EXPECT_TRUE(PlatFileExists("DAT\\FIRST.DAT"));

    // A file added behind the cache's back, with the folder's time put back.
    Make("dat/Second.dat", "");
    ASSERT_EQ(utimensat(AT_FDCWD, "dat", old, 0), 0);
    EXPECT_TRUE(PlatFileExists("dat\\Second.dat"));  // exact spelling needs no listing
    // The folder's time matches the cached listing, so that listing is used, and it was taken
    // before Second.dat was added.
    EXPECT_FALSE(PlatFileExists("dat\\second.dat"));

    // One nanosecond of difference is a change.
    const timespec later[2] = {{1'000'000'000, 1}, {1'000'000'000, 1}};
    ASSERT_EQ(utimensat(AT_FDCWD, "dat", later, 0), 0);
    EXPECT_TRUE(PlatFileExists("dat\\second.dat"));

    Make("dat/Third.dat", "");
    ASSERT_EQ(utimensat(AT_FDCWD, "dat", later, 0), 0);
    EXPECT_FALSE(PlatFileExists("dat\\THIRD.dat"));
    // Third.dat was added under an unchanged folder time, so dropping the cache is what makes it
    // visible in another case.
    PlatForgetFolderCache();
    EXPECT_TRUE(PlatFileExists("dat\\THIRD.dat"));

    // A folder changed just now is read again on every lookup: a second
    // change within the same clock tick may leave its time as it was.
    timespec now[2];
    clock_gettime(CLOCK_REALTIME, &now[0]);
    now[1] = now[0];
    ASSERT_EQ(utimensat(AT_FDCWD, "dat", now, 0), 0);
    // This miss must not be kept: the same lookup has to succeed once the file is there, although
    // the folder's time is set back to the same value.
    EXPECT_FALSE(PlatFileExists("dat\\fourth.dat"));
    Make("dat/Fourth.dat", "");
    ASSERT_EQ(utimensat(AT_FDCWD, "dat", now, 0), 0);
    EXPECT_TRUE(PlatFileExists("dat\\fourth.dat"));
}

TEST_F(BaseFiles, AtomicWriteReplacesTheOldFile) {
    Make("saves/sav1.sav", "old contents");
    const std::string bytes(100000, 'z');
    ASSERT_TRUE(PlatWriteFileAtomic("saves\\sav1.sav", bytes.data(), bytes.size()));
    EXPECT_EQ(Contents("saves/sav1.sav"), bytes);
    // Null data is accepted with a length of 0 and leaves an empty file.
    ASSERT_TRUE(PlatWriteFileAtomic("saves\\sav1.sav", nullptr, 0));
    EXPECT_EQ(Contents("saves/sav1.sav"), "");
    // The listing shows that the file is still there, which the empty contents alone do not, and
    // that no temporary stays beside it.
    EXPECT_EQ(Listing("saves"), std::set<std::string>{"sav1.sav"});
}

TEST_F(BaseFiles, AtomicWriteIntoAMissingFolderCreatesNothing) {
    EXPECT_FALSE(PlatWriteFileAtomic("saves\\sav1.sav", "x", 1));
    // Neither the missing folder nor a temporary may appear in the working folder.
    EXPECT_TRUE(Listing(".").empty());
}

TEST_F(BaseFiles, AtomicWriteIntoAnUnwritableFolderKeepsTheOldFile) {
    Make("saves/sav1.sav", "old contents");
    ASSERT_EQ(chmod("saves", 0555), 0);
    // Mode bits do not stop every user, root for one, so a direct attempt to create a file tells
    // whether this test can mean anything.
    const int probe = open("saves/probe", O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (probe >= 0) {
        close(probe);
        unlink("saves/probe");
        GTEST_SKIP() << "folder permissions do not bind this user";
    }
    EXPECT_FALSE(PlatWriteFileAtomic("saves\\sav1.sav", "new", 3));
    EXPECT_EQ(Contents("saves/sav1.sav"), "old contents");
    EXPECT_EQ(Listing("saves"), std::set<std::string>{"sav1.sav"});
}

TEST_F(BaseFiles, AtomicWriteThatCannotBeWrittenKeepsTheOldFile) {
    Make("saves/sav1.sav", "old contents");
    // A file size limit makes the writes fail as a full disk would.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Only the soft limit is lowered, so the old value can be put back without privileges. The
    // 65536 bytes written below go well past 1024.
    small.rlim_cur = 1024;
    // By default SIGXFSZ ends the process; with the signal ignored, the write returns an error the
    // layer can handle.
    void (*previousHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string bytes(65536, 'n');
    const bool written = PlatWriteFileAtomic("saves\\sav1.sav", bytes.data(), bytes.size());
    // The limit covers the whole process, so it is lifted before the checks, whose output may
    // itself go to a file.
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(Contents("saves/sav1.sav"), "old contents");
    EXPECT_EQ(Listing("saves"), std::set<std::string>{"sav1.sav"});
}

TEST_F(BaseFiles, AtomicWriteOverAFolderLeavesNoTemporary) {
    Make("saves/keep.sav", "kept");
    // "SAVES" matches the folder "saves", which a file cannot replace. The failure comes with the
    // folder and its contents intact.
    EXPECT_FALSE(PlatWriteFileAtomic("SAVES", "x", 1));
    EXPECT_EQ(Listing("."), std::set<std::string>{"saves"});
    EXPECT_EQ(Contents("saves/keep.sav"), "kept");
}

// Success means that the folder is there afterwards, whether made now or found in another case:
// "SAVES" after "saves\" adds nothing. A file of that name or a missing parent makes the call
// fail.
TEST_F(BaseFiles, MakesFoldersOnce) {
    Make("level/old.lvl", "");
    Make("notes", "a file");
    EXPECT_TRUE(PlatMakeFolder("saves\\"));
    EXPECT_TRUE(PlatMakeFolder("SAVES"));
    EXPECT_TRUE(PlatMakeFolder("Level"));
    EXPECT_TRUE(PlatMakeFolder("level\\Sub"));
    EXPECT_FALSE(PlatMakeFolder("NOTES"));
    EXPECT_FALSE(PlatMakeFolder("missing\\sub"));
    EXPECT_EQ(Listing("."), (std::set<std::string>{"level", "notes", "saves"}));
    EXPECT_EQ(Listing("level"), (std::set<std::string>{"old.lvl", "Sub"}));
}

TEST_F(BaseFiles, ReportsTheWorkingFolderWithTheWindowsSizeProtocol) {
    // The working folder is reported with symbolic links resolved, and the temporary folder's path
    // may contain some.
    const std::string expected = fs::canonical(Folder()).string();
    const DWORD length = static_cast<DWORD>(expected.size());
    std::vector<char> buffer(length + 1, 'x');

    // A buffer that is too small gets the size needed, terminator included; success gives the
    // length without it. For a path of 20 characters the three calls return 21, 21 and 20.
    EXPECT_EQ(GetCurrentDirectory(0, nullptr), length + 1);
    EXPECT_EQ(GetCurrentDirectory(length, buffer.data()), length + 1);
    EXPECT_EQ(buffer[0], 'x');
    ASSERT_EQ(GetCurrentDirectory(length + 1, buffer.data()), length);
    EXPECT_EQ(std::string(buffer.data()), expected);
}

}  // namespace
