// The two folders of relative names: reads look in the user folder, then in
// the data folder; writes go to the user folder only.
#include <stdlib.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/win_base.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;

namespace {

// Expects a path with a folder part, since the parent is created without a check for an empty one.
void Make(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every entry under a folder with the contents of its files ("/" for a folder).
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Names relative to the folder let a snapshot be compared with a literal map, whatever the
        // temporary path is.
        const std::string name = fs::relative(entry.path(), folder).string();
        entries[name] = entry.is_directory() ? "/" : Contents(entry.path());
    }
    return entries;
}

// A user folder and a data folder side by side in the test's own folder.
class TwoFolders : public ::testing::Test {
protected:
    // TempFolder repoints the two global folders itself, so they are set here in the body, after
    // folder_ has been built. Its destructor puts the earlier values back, which is why this
    // fixture has no TearDown.
    TwoFolders() {
        fs::create_directories(user_);
        fs::create_directories(data_);
        PlatSetUserFolder(user_.c_str());
        PlatSetDataFolder(data_.c_str());
    }

    // Must stay declared before user_ and data_: members are initialized in this order, and both
    // paths are taken from it.
    TempFolder folder_{"rostavell_folders"};
    const std::string user_ = (folder_.path() / "user").string();
    const std::string data_ = (folder_.path() / "data").string();
};

struct ReadCase {
    const char* name;
    const char* contents;  // null: not found
    const char* in;        // "user" or "data": where the resolved path points
};

TEST_F(TwoFolders, ReadsLookInTheUserFolderFirstThenInTheDataFolder) {
    Make(user_ + "/dat/window.dat", "made by the player");
    Make(data_ + "/dat/window.dat", "shipped");
    Make(data_ + "/Interface/Panel.TGA", "panel");
    // The folder is "LEVEL" here and "level" in the data folder, so letter case has to be matched
    // in each of them separately.
    Make(user_ + "/LEVEL/zok.obj", "edited");
    Make(data_ + "/level/zok.obj", "shipped level");
    Make(data_ + "/level/other.obj", "other");

    const ReadCase cases[] = {
        {"dat\\window.dat", "made by the player", "user"},
        {"DAT\\Window.DAT", "made by the player", "user"},
        {"interface\\panel.tga", "panel", "data"},
        {"level\\zok.obj", "edited", "user"},
        {"level\\other.obj", "other", "data"},  // the user folder has the folder, not the file
        {"dat\\missing.dat", nullptr, nullptr},
        {"missing\\window.dat", nullptr, nullptr},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const bool found = c.contents != nullptr;
        EXPECT_EQ(PlatFileExists(c.name), found);
        EXPECT_EQ(PlatFileSize(c.name), found ? static_cast<int64_t>(std::strlen(c.contents)) : -1);
        std::vector<uint8_t> bytes;
        // Every way of reading must agree on whether the name is found, so that an existence check
        // and a later open cannot pick different answers.
        ASSERT_EQ(PlatReadWholeFile(c.name, &bytes), found);
        FILE* file = PlatOpenFile(c.name, "rb");
        EXPECT_EQ(file != nullptr, found);
        if (file != nullptr) {
            fclose(file);
        }
        char path[PLAT_PATH_MAX];
        ASSERT_EQ(PlatResolvePath(c.name, PLAT_PATH_READ, path, sizeof(path)), found);
        if (found) {
            // The extra zero byte that a whole-file read adds is left out of the comparison.
            EXPECT_EQ(std::string(bytes.begin(), bytes.end() - 1), c.contents);
            const std::string folder = std::strcmp(c.in, "user") == 0 ? user_ : data_;
            // A match at position 0 means the path starts with the folder. The added slash keeps a
            // sibling whose name merely begins the same way from matching.
            EXPECT_EQ(std::string(path).rfind(folder + "/", 0), 0u) << path;
        }
    }
    EXPECT_TRUE(PlatFolderExists("INTERFACE"));
    EXPECT_FALSE(PlatFolderExists("saves"));

    // An absolute name is read where it says, whatever the two folders hold.
    const std::string absolute = data_ + "\\DAT\\window.dat";
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(PlatReadWholeFile(absolute.c_str(), &bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end() - 1), "shipped");
}

TEST_F(TwoFolders, ANameTooLongForTheUserFolderIsRefusedNotReadFromTheDataFolder) {
    const std::string longUser = (folder_.path() / "a_much_longer_user_folder").string();
    fs::create_directories(longUser);
    PlatSetUserFolder(longUser.c_str());
    Make(longUser + "/dat/window.dat", "user");
    Make(data_ + "/dat/window.dat", "data");

    const char* name = "dat\\window.dat";
    // The two added bytes are the slash between folder and name and the terminator.
    const size_t needed = longUser.size() + 1 + std::strlen(name) + 1;
    char path[PLAT_PATH_MAX];
    // The data folder's path is 21 characters shorter ("data" against "a_much_longer_user_folder")
    // and would fit in this buffer. Falling through to it would hand the caller the other file
    // with no sign of an error.
    EXPECT_FALSE(PlatResolvePath(name, PLAT_PATH_READ, path, needed - 1));
    ASSERT_TRUE(PlatResolvePath(name, PLAT_PATH_READ, path, needed));
    EXPECT_EQ(std::string(path), longUser + "/dat/window.dat");
}

TEST_F(TwoFolders, WritesGoToTheUserFolderAndNeverIntoTheDataFolder) {
    Make(data_ + "/dat/window.dat", "shipped");
    Make(data_ + "/saves/sav1.sav", "an old save beside the program");
    Make(user_ + "/saves/SAV2.SAV", "the player's save");
    // Taken before the writes, so that a file added, changed or removed in the data folder shows
    // up in the comparison at the end.
    const auto dataBefore = Snapshot(data_);

    ASSERT_TRUE(PlatMakeFolder("saves\\"));
    // Matches the player's existing SAV2.SAV, which keeps its spelling in the final snapshot.
    ASSERT_TRUE(PlatWriteFileAtomic("saves\\sav2.sav", "two", 3));
    ASSERT_TRUE(PlatWriteFileAtomic("saves\\zok.opt", "options", 7));
    // The user folder has no "dat" yet; it is made there because the data folder has one. From
    // then on this copy hides the shipped file.
    ASSERT_TRUE(PlatWriteFileAtomic("dat\\window.dat", "mine", 4));
    // Only the data folder holds sav1.sav. Opening it for writing starts a new file in the user
    // folder and leaves the old save alone.
    FILE* file = PlatOpenFile("saves\\sav1.sav", "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_GE(fputs("one", file), 0);
    EXPECT_EQ(fclose(file), 0);
    file = PlatOpenFile("saves\\log.txt", "a");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(fclose(file), 0);
    // Updating in place is a write too: the data folder's file is not it.
    Make(data_ + "/saves/sav3.sav", "shipped three");
    // "r+b" needs an existing file, and the user folder has no sav3.sav, so the open fails instead
    // of reaching the data folder's copy.
    EXPECT_EQ(PlatOpenFile("saves\\sav3.sav", "r+b"), nullptr);
    // Neither folder has "nowhere", so it is not created and the write is refused.
    EXPECT_FALSE(PlatWriteFileAtomic("nowhere\\x.dat", "x", 1));

    // The test added this file itself after the snapshot, so it has to go before the comparison.
    fs::remove(data_ + "/saves/sav3.sav");
    EXPECT_EQ(Snapshot(data_), dataBefore);
    EXPECT_EQ(Snapshot(user_), (std::map<std::string, std::string>{{"dat", "/"},
                                                                   {"dat/window.dat", "mine"},
                                                                   {"saves", "/"},
                                                                   {"saves/SAV2.SAV", "two"},
                                                                   {"saves/log.txt", ""},
                                                                   {"saves/sav1.sav", "one"},
                                                                   {"saves/zok.opt", "options"}}));
    // What was written is what is read.
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(PlatReadWholeFile("DAT\\WINDOW.DAT", &bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end() - 1), "mine");
}

TEST_F(TwoFolders, AWriteIntoAFolderOnlyTheDataFolderHasMakesItInTheUserFolder) {
    fs::create_directories(data_ + "/Level/Sub");
    Make(user_ + "/level/notes.txt", "");  // the user folder has the top folder in another case

    // Each part takes the spelling already in use: "LEVEL" becomes the user folder's "level", and
    // "sub", which the user folder lacks, becomes "Sub" after the data folder. The file lands in
    // "level/Sub/zok.obj".
    ASSERT_TRUE(PlatWriteFileAtomic("LEVEL\\sub\\zok.obj", "edited", 6));
    EXPECT_EQ(Contents(user_ + "/level/Sub/zok.obj"), "edited");
    EXPECT_TRUE(PlatMakeFolder("level\\SUB\\deeper"));
    EXPECT_TRUE(fs::is_directory(user_ + "/level/Sub/deeper"));

    fs::create_directories(data_ + "/xdata/land");
    // Neither "xdata" nor "land" is in the user folder, so both levels have to be made for this
    // one open.
    FILE* file = PlatOpenFile("xdata\\land\\l01_1.x", "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(fclose(file), 0);
    EXPECT_TRUE(fs::is_regular_file(user_ + "/xdata/land/l01_1.x"));

    EXPECT_FALSE(fs::exists(data_ + "/Level/Sub/zok.obj"));
    EXPECT_FALSE(fs::exists(data_ + "/Level/Sub/deeper"));
    EXPECT_FALSE(fs::exists(data_ + "/xdata/land/l01_1.x"));
}

TEST_F(TwoFolders, DescribesTheFoldersAReadLooksIn) {
    char text[PLAT_PATH_MAX];
    // The trailing slash is dropped in the description.
    PlatSetUserFolder("/home/a/.local/share/rostavell/");
    PlatSetDataFolder("/opt/rostavell");
    PlatDescribeReadFolders(text, sizeof(text));
    EXPECT_STREQ(text, "/home/a/.local/share/rostavell, /opt/rostavell");

    // Unlike a resolved path, this text is cut to fit: five characters and the terminator fill the
    // 6 bytes.
    char small[6];
    PlatDescribeReadFolders(small, sizeof(small));
    EXPECT_STREQ(small, "/home");

    // When both settings name the same folder, it is listed once.
    PlatSetUserFolder("/opt/rostavell");
    PlatDescribeReadFolders(text, sizeof(text));
    EXPECT_STREQ(text, "/opt/rostavell");

    const std::string working = fs::current_path().string();
    // Without a user folder, relative names are looked up in the working folder, so that is what
    // the text shows.
    PlatSetUserFolder(nullptr);
    PlatDescribeReadFolders(text, sizeof(text));
    EXPECT_EQ(std::string(text), working + ", /opt/rostavell");
    PlatSetDataFolder("");
    PlatDescribeReadFolders(text, sizeof(text));
    EXPECT_EQ(std::string(text), working);
}

TEST(TempFolderRoots, PointsBothFoldersAtItsOwnAndPutsThemBack) {
    // These folders do not exist, so the write below can succeed only if TempFolder has pointed
    // the layer elsewhere.
    PlatSetUserFolder("/nonexistent/user");
    PlatSetDataFolder("/nonexistent/data");
    {
        // The inner scope ends the object's life before the checks that the earlier folders are
        // back.
        TempFolder folder("rostavell_roots");
        EXPECT_EQ(PlatGetUserFolder(), "");
        EXPECT_EQ(PlatGetDataFolder(), "");
        ASSERT_TRUE(PlatWriteFileAtomic("probe.txt", "x", 1));
        EXPECT_TRUE(fs::exists(folder.path() / "probe.txt"));
    }
    EXPECT_EQ(PlatGetUserFolder(), "/nonexistent/user");
    EXPECT_EQ(PlatGetDataFolder(), "/nonexistent/data");
    // There is no fixture here to undo the two settings made at the top of the test.
    PlatSetUserFolder(nullptr);
    PlatSetDataFolder(nullptr);
}

// Sets (or, for null, unsets) one environment variable and puts it back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) {
            // The text is copied because the pointer from getenv may no longer be valid after
            // setenv or unsetenv changes the variable.
            old_ = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedVariable() {
        // An empty optional means the variable was not set at all, which differs from being set to
        // an empty text.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly over a newer value.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // The pointer is kept, not the text, so the name must outlive the object, as a string literal
    // does.
    const char* name_;
    std::optional<std::string> old_;
};

struct HomeCase {
    const char*
        xdgDataHome;       // relative to the test's folder when it does not start with '/' or '!'
    const char* home;      // null: unset
    const char* expected;  // relative to the test's folder; null: the program folder
};

// An absolute XDG_DATA_HOME wins. A relative or empty one counts as unset and HOME is used with
// ".local/share"; if HOME is relative or unset too, the program folder serves for saves. A usable
// XDG_DATA_HOME whose folder cannot be made, as with "blocked", goes straight to the program
// folder and does not try HOME.
TEST(ProgramFolders, UserFolderFollowsXdgDataHomeThenHome) {
    TempFolder folder("rostavell_home");
    Make(folder.path() / "blocked", "a file where a folder should be");
    const std::string root = folder.path().string();
    // The link names the running test program, so its parent is the program folder the layer
    // should find.
    const std::string program = fs::read_symlink("/proc/self/exe").parent_path().string();
    const HomeCase cases[] = {
        {"/xdg", "/home", "xdg/rostavell"},
        {"/xdg/", "/home", "xdg/rostavell"},
        {"!relative/xdg", "/home", "home/.local/share/rostavell"},
        {"!", "/home/", "home/.local/share/rostavell"},
        {nullptr, "/home", "home/.local/share/rostavell"},
        {nullptr, "!relative", nullptr},
        {nullptr, nullptr, nullptr},
        {"/blocked", "/home", nullptr},
    };
    for (const HomeCase& c : cases) {
        SCOPED_TRACE(std::string(c.xdgDataHome ? c.xdgDataHome : "(unset)") + " " +
                     (c.home ? c.home : "(unset)"));
        // '!' marks a value used as it stands (relative or empty).
        auto value = [&root](const char* text) -> std::optional<std::string> {
            if (text == nullptr) {
                return std::nullopt;
            }
            return text[0] == '!' ? std::string(text + 1) : root + text;
        };
        const auto xdg = value(c.xdgDataHome);
        const auto home = value(c.home);
        // Both objects live for one pass of the loop, so each case starts from the variables the
        // process had before.
        ScopedVariable xdgVariable("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
        ScopedVariable homeVariable("HOME", home ? home->c_str() : nullptr);
        DebugCapture lines;

        EXPECT_EQ(PlatUseProgramFolders(), c.expected != nullptr);
        EXPECT_EQ(PlatGetDataFolder(), program);
        // The call also changes the working folder of the process.
        EXPECT_EQ(fs::current_path(), fs::path(program));
        if (c.expected != nullptr) {
            const fs::path made = folder.path() / c.expected;
            EXPECT_EQ(PlatGetUserFolder(), made.string());
            ASSERT_TRUE(fs::is_directory(made));
            struct stat info;
            ASSERT_EQ(stat(made.c_str(), &info), 0);
            // The mask leaves out the file type bits; what remains must give access to the owner
            // alone.
            EXPECT_EQ(info.st_mode & 0777, 0700u);
            EXPECT_EQ(lines.text(), "");
            // Later cases expect the same paths, and a folder left over from this one would hide a
            // failure to make it.
            fs::remove_all(folder.path() / "xdg");
            fs::remove_all(folder.path() / "home");
        } else {
            EXPECT_EQ(PlatGetUserFolder(), program);
            // Falling back must not be silent: the debug output has to say where saves will go.
            EXPECT_NE(lines.text().find("saves go to the program folder " + program),
                      std::string::npos)
                << lines.text();
        }
    }
}

}  // namespace
