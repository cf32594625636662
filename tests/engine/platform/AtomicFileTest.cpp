/*
 * Checks that file writes either replace the target whole or leave it alone, and that one holder
 * at a time owns a data folder. The tests work on real files in a TempFolder and look at three
 * things: content, permission bits through Mode, and leftover files through Names. Listing the
 * whole folder is what reveals a forgotten temporary, whatever its name. The lock tests also cover
 * the tidying done on Acquire, which removes leftover temporaries and tightens permissions.
 */
#include "engine/platform/AtomicFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/platform/DataFolderLock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Uses lstat, so a link would report its own bits and not its target's. The failure value 01000
// lies outside the 0777 mask and so can never equal an expected permission.
unsigned Mode(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & 0777 : 01000;
}

// Directory iteration has no defined order, so the names are sorted to make comparison with a
// fixed list possible.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFile, WritesAreWholeOwnerOnlyAndLeaveNoTemporary) {
    TempFolder t;
    const fs::path file = t / "Fingers" / "sub" / "3.png";
    ASSERT_TRUE(AtomicFile::Write(file, std::vector<uint8_t>{1, 2, 3}));
    // The length is given explicitly so that the comparison covers exactly three bytes.
    EXPECT_EQ(TempFolder::ReadFile(file), std::string("\1\2\3", 3));
    EXPECT_EQ(Mode(file), 0600u);
    EXPECT_EQ(Mode(t / "Fingers"), 0700u);
    EXPECT_EQ(Mode(t / "Fingers" / "sub"), 0700u);
    // A temporary of the old fixed name, left by a crash, goes; the new content replaces the old.
    TempFolder::WriteFile(file.string() + ".tmp", "half");
    ASSERT_TRUE(AtomicFile::Write(file, std::string_view("new")));
    EXPECT_EQ(TempFolder::ReadFile(file), "new");
    EXPECT_EQ(Names(file.parent_path()), std::vector<std::string>{"3.png"});
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    TempFolder t;
    const fs::path file = t / "a.json";
    ASSERT_TRUE(AtomicFile::Write(file, std::string_view("old")));
    std::string error;
    // A folder in the way of a parent: nothing can be created.
    TempFolder::WriteFile(t / "blocked", "x");
    // "blocked" is a plain file, so it cannot serve as a parent folder, and the message must name
    // it.
    EXPECT_FALSE(AtomicFile::Write(t / "blocked" / "b.json", std::string_view("v"), &error));
    EXPECT_NE(error.find("blocked"), std::string::npos) << error;
    // A folder where the file goes: the rename fails and the temporary is removed.
    fs::create_directories(t / "dir.json" / "x");
    // The target is a folder with something in it, which a file cannot replace by renaming. The
    // failure therefore comes only after the temporary has been written, and the listing below
    // shows that it was cleaned up.
    EXPECT_FALSE(AtomicFile::Write(t / "dir.json", std::string_view("v"), &error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_EQ(TempFolder::ReadFile(file), "old");
    EXPECT_EQ(Names(t.path()), (std::vector<std::string>{"a.json", "blocked", "dir.json"}));
}

// Two writers of one file (two threads here; two games before the data folder lock) each
// have a temporary of their own: every write succeeds and the file is always one of them whole.
TEST(AtomicFile, ConcurrentWritersOfOneFileNeverFail) {
    TempFolder t;
    const fs::path file = t / "prefs.json";
    // The two contents differ in both letter and length, so a mixed or cut file equals neither of
    // them.
    const std::string a(20000, 'a'), b(30000, 'b');
    std::atomic<int> failures{0};
    // Runs on both threads at once, hence the atomic counter.
    auto writer = [&](const std::string& content) {
        for (int i = 0; i < 200; ++i)
            if (!AtomicFile::Write(file, content)) ++failures;
    };
    std::thread ta(writer, a), tb(writer, b);
    for (int i = 0; i < 200; ++i) {
        // Reads race with the writers on purpose. A read may find nothing before the first write
        // has landed, so an empty result is accepted, but a partial one is not.
        auto now = AtomicFile::Read(file);
        if (now) {
            EXPECT_TRUE(*now == a || *now == b) << now->size();
        }
    }
    ta.join();
    tb.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(Names(t.path()), std::vector<std::string>{"prefs.json"});
}

TEST(AtomicFile, TemporaryNamesAreRecognised) {
    EXPECT_TRUE(AtomicFile::IsTemporaryName("3.png.tmp-a1B2c3"));
    // The accepted name has six characters after ".tmp-". Here the suffix is absent, has three or
    // seven characters, or has no file name in front of it.
    for (const char* name : {"3.png", "3.png.tmp", "3.png.tmp-abc", ".tmp-abcdef", "x.tmp-abcdefg"})
        EXPECT_FALSE(AtomicFile::IsTemporaryName(name)) << name;
}

TEST(AtomicFile, ReadRefusesFilesOverTheSizeAsked) {
    TempFolder t;
    TempFolder::WriteFile(t / "big", std::string(100, 'x'));
    std::string error;
    // The limit is inclusive: 100 bytes are refused at 99 and accepted at 100.
    EXPECT_FALSE(AtomicFile::Read(t / "big", 99, &error));
    EXPECT_NE(error.find("more than the 99 allowed"), std::string::npos) << error;
    EXPECT_EQ(AtomicFile::Read(t / "big", 100, &error)->size(), 100u);
}

TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempFolder t;
    std::string error;
    bool busy = false;
    // The returned handle is the lock: it is held while the handle lives, and reset() further down
    // gives it up.
    auto first = DataFolderLock::Acquire(t.path(), &error, &busy);
    ASSERT_TRUE(first) << error;
    EXPECT_FALSE(busy);
    // Refused although the same process asks, so the lock counts holders and not processes.
    auto second = DataFolderLock::Acquire(t.path(), &error, &busy);
    EXPECT_FALSE(second);
    EXPECT_TRUE(busy);
    EXPECT_NE(error.find("another Lacquerly is already running"), std::string::npos) << error;
    first.reset();
    EXPECT_TRUE(DataFolderLock::Acquire(t.path(), &error, &busy)) << error;
}

TEST(DataFolderLock, TakingItMakesTheFolderOwnerOnlyAndClearsLeftoverTemporaries) {
    TempFolder t;
    const fs::path data = t / "data";
    fs::create_directories(data / "Fingers");
    TempFolder::WriteFile(data / "Fingers" / "0.png", "png");
    TempFolder::WriteFile(data / "Fingers" / "0.png.tmp-Xy12Ab", "half");
    TempFolder::WriteFile(t / "outside", "o");
    fs::create_symlink(t / "outside", data / "link");
    // Set explicitly, since the umask decides what the calls above create. The bits start wider
    // than allowed, so the checks below prove that Acquire narrowed them.
    for (const fs::path& p : {data, data / "Fingers"}) ::chmod(p.c_str(), 0755);
    ::chmod((data / "Fingers" / "0.png").c_str(), 0644);
    ::chmod((t / "outside").c_str(), 0644);

    std::string error;
    auto lock = DataFolderLock::Acquire(data, &error);
    ASSERT_TRUE(lock) << error;
    EXPECT_EQ(Mode(data), 0700u);
    EXPECT_EQ(Mode(data / "Fingers"), 0700u);
    EXPECT_EQ(Mode(data / "Fingers" / "0.png"), 0600u);
    // The link inside the folder points to this file, so changing permissions through it would
    // show here.
    EXPECT_EQ(Mode(t / "outside"), 0644u) << "links are not followed";
    EXPECT_EQ(Names(data / "Fingers"), std::vector<std::string>{"0.png"});
}

}  // namespace
}  // namespace engine
