/*
 * Runs the static file helpers against a real temporary folder and checks the results with
 * independent standard-library reads and writes. The tests fix which failures are reported by a
 * return value, which by a log line and which by a filesystem exception, since the helpers differ
 * in this. The last two tests drive the coroutine forms to their end without a host. Each test
 * gets its own folder and log capture, so no order between tests is needed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "foundation/FileUtil.h"

namespace fs = std::filesystem;

namespace {

class FileUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs in parallel processes from sharing a folder.
        // It is emptied first in case an earlier process with the same id left files behind.
        root_ = fs::temp_directory_path() /
                ("lq_fileutil_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string P(const std::string& rel) const { return (root_ / rel).string(); }
    // Binary mode keeps line endings and marks as they are on disk. A missing file also reads as
    // an empty string, so check for existence where that difference matters.
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Put(const std::string& path, const std::string& bytes) {
        fs::create_directories(fs::path(path).parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // the helper under test looks.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path root_;
    engine::LogCapture log_;
};

}  // namespace

TEST_F(FileUtilTest, CreateFolderForFile) {
    FileUtil::CreateFolderForFile("bare.txt");  // no folder part: nothing
    FileUtil::CreateFolderForFile("");
    EXPECT_FALSE(fs::exists("bare.txt"));
    FileUtil::CreateFolderForFile(P("a/b/c/file.bin"));
    EXPECT_TRUE(fs::is_directory(P("a/b/c")));
    EXPECT_FALSE(fs::exists(P("a/b/c/file.bin")));
}

// With one argument an existing folder gives nullopt and an Info line, and its content stays.
// Passing false as the second argument deletes that content and succeeds, so the two calls must
// not be swapped.
TEST_F(FileUtilTest, CreateFolderRefusesAnExistingOneButTheForcedFormEmptiesIt) {
    ASSERT_TRUE(FileUtil::CreateFolder(P("Fingers")).has_value());
    Put(P("Fingers/0.png"), "png");
    EXPECT_EQ(FileUtil::CreateFolder(P("Fingers")), std::nullopt);
    EXPECT_TRUE(log_.Contains("CreateFolder failed: folder is exists", engine::LogLevel::Info));
    EXPECT_EQ(Slurp(P("Fingers/0.png")), "png");

    ASSERT_TRUE(FileUtil::CreateFolder(P("Fingers"), false).has_value());
    EXPECT_TRUE(fs::is_directory(P("Fingers")));
    EXPECT_TRUE(fs::is_empty(P("Fingers")));
}

TEST_F(FileUtilTest, WritersAndReaders) {
    FileUtil::CoverFile(P("t.txt"), "first");
    FileUtil::CoverFile(P("t.txt"), "2nd");
    EXPECT_EQ(Slurp(P("t.txt")), "2nd");
    // Includes 0 and 255 so that a reader that stops at a zero byte or treats the data as text
    // would fail.
    const std::vector<uint8_t> bytes{0, 1, 2, 255};
    FileUtil::CoverFile(P("b.bin"), bytes);
    EXPECT_EQ(FileUtil::ReadFileBytes(P("b.bin")), bytes);
    EXPECT_EQ(FileUtil::ReadFileWithByte(P("b.bin")), bytes);

    FileUtil::WriteFileLineFromEnd(P("l.txt"), "one");
    FileUtil::WriteFileLineFromEnd(P("l.txt"), "two");
    EXPECT_EQ(Slurp(P("l.txt")), "two\n");  // it replaces
    FileUtil::WriteFileFromEnd(P("a.txt"), "one");
    FileUtil::WriteFileFromEnd(P("a.txt"), "two");
    EXPECT_EQ(Slurp(P("a.txt")), "onetwo");
    FileUtil::WriteFileCover(P("lines.txt"), std::vector<std::string>{"x", "y"});
    EXPECT_EQ(Slurp(P("lines.txt")), "x\ny\n");

    // Byte-order marks are honoured on read.
    Put(P("bom8.txt"), "\xEF\xBB\xBFhi");
    EXPECT_EQ(FileUtil::ReadFile(P("bom8.txt")), "hi");
    // The length is given because the text holds zero bytes: two for the mark and two for each
    // letter make 6. Without it the string would end after the h.
    Put(P("bom16.txt"), std::string("\xFF\xFEh\0i\0", 6));
    EXPECT_EQ(FileUtil::ReadFile(P("bom16.txt")), "hi");
}

TEST_F(FileUtilTest, ReadFileCreatesAMissingFileOnRequest) {
    // Reading with the default flag has a side effect: the missing file is created empty, and the
    // result is an empty string, not nullopt.
    EXPECT_EQ(FileUtil::ReadFile(P("new.txt")), "");
    EXPECT_TRUE(fs::is_regular_file(P("new.txt")));
    log_.Clear();
    // The overload with folder and name joins the two as they stand, hence the slash added here.
    EXPECT_EQ(FileUtil::ReadFile(root_.string() + "/", "new.txt"), "");
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0u);

    EXPECT_EQ(FileUtil::ReadFile(P("none.txt"), false), std::nullopt);
    EXPECT_TRUE(log_.Contains("ReadFile failed: File is not exists:" + P("none.txt"),
                              engine::LogLevel::Error));
    // The byte reader reports a missing file as nullopt and, like the call with false above, does
    // not create it.
    EXPECT_EQ(FileUtil::ReadFileWithByte(P("none.txt")), std::nullopt);
    EXPECT_FALSE(fs::exists(P("none.txt")));
}

// These helpers let the exception through instead of returning an empty value. ReadFileBytes thus
// differs from ReadFileWithByte, which gives nullopt for a missing file, and CoverFile does not
// make missing parent folders.
TEST_F(FileUtilTest, FileSystemErrorsReachTheCaller) {
    EXPECT_THROW(FileUtil::ReadFileBytes(P("missing.png")), fs::filesystem_error);
    EXPECT_THROW(FileUtil::CoverFile(P("no/such/dir/x.png"), "x"), fs::filesystem_error);
    fs::create_directories(P("dir"));
    // The folder exists here and only the file is missing, which throws. A missing folder gives 0
    // instead, as the size test below shows.
    EXPECT_THROW(FileUtil::GetFileSize(P("dir/"), "missing"), fs::filesystem_error);
    EXPECT_THROW(FileUtil::RenameFile(P("ghost"), P("other")), fs::filesystem_error);
    EXPECT_THROW(FileUtil::CopyOneFile(P("ghost"), P("dir")), fs::filesystem_error);
}

TEST_F(FileUtilTest, CreateFileOnlyMakesNewFiles) {
    auto w = FileUtil::CreateFile(P("c.txt"));
    ASSERT_TRUE(w);
    *w << "abc";
    // Closing flushes the text, so the read at the end sees it. The refused second call must leave
    // these bytes alone.
    w->close();
    EXPECT_EQ(FileUtil::CreateFile(P("c.txt")), nullptr);
    EXPECT_TRUE(log_.Contains("CreateFile failed: File is exists", engine::LogLevel::Error));
    EXPECT_EQ(Slurp(P("c.txt")), "abc");
}

// Sizes are cut down to whole units of 1024 bytes. Each 1500-byte file counts as 1, so two make 2,
// where rounding up would make 4. The 4096 bytes in the subfolder add 4 and give 6, which also
// shows that subfolders are included.
TEST_F(FileUtilTest, SizesInWholeKilobytesPerFile) {
    Put(P("s/a.bin"), std::string(1500, 'a'));
    Put(P("s/b.bin"), std::string(1500, 'b'));
    EXPECT_EQ(FileUtil::GetAllFileSize(P("s")), 2);
    Put(P("s/sub/c.bin"), std::string(4096, 'c'));
    EXPECT_EQ(FileUtil::GetAllFileSize(P("s")), 6);
    EXPECT_EQ(FileUtil::GetAllFileSize(P("missing")), 0);
    EXPECT_EQ(FileUtil::GetFileSize(P("s/sub/"), "c.bin"), 4);
    EXPECT_EQ(FileUtil::GetFileSize(P("nowhere/"), "c.bin"), 0);
}

TEST_F(FileUtilTest, CopyRenameDeleteAndSearch) {
    FileUtil::CopyFolder(P("src"), P("dst"));  // missing source: both made, nothing copied
    EXPECT_TRUE(fs::is_directory(P("src")));
    EXPECT_TRUE(fs::is_empty(P("dst")));

    Put(P("src/a.txt"), "A");
    Put(P("src/deep/b.txt"), "B");
    Put(P("dst/a.txt"), "old");
    // The copy goes into subfolders and overwrites a target file of the same name, so the old text
    // in dst is lost.
    FileUtil::CopyFolder(P("src"), P("dst"));
    EXPECT_EQ(Slurp(P("dst/a.txt")), "A");
    EXPECT_EQ(Slurp(P("dst/deep/b.txt")), "B");
    // The second argument is the target folder, and the file keeps its name. This copy comes after
    // the folder copy, so dst does not receive deep/a.txt and the search below finds two files.
    FileUtil::CopyOneFile(P("src/a.txt"), P("src/deep"));
    EXPECT_EQ(Slurp(P("src/deep/a.txt")), "A");

    Put(P("r/from"), "from");
    Put(P("r/to"), "to");
    FileUtil::RenameFile(P("r/from"), P("r/to"));  // kept: both untouched
    EXPECT_EQ(Slurp(P("r/from")), "from");
    EXPECT_EQ(Slurp(P("r/to")), "to");
    // The third argument allows replacing an existing target. Without it the call above returns
    // quietly with both files kept.
    FileUtil::RenameFile(P("r/from"), P("r/to"), true);
    EXPECT_FALSE(fs::exists(P("r/from")));
    EXPECT_EQ(Slurp(P("r/to")), "from");

    EXPECT_TRUE(FileUtil::DeleteFile(P("r/to")));
    EXPECT_FALSE(FileUtil::DeleteFile(P("r/to")));

    // The pattern is a wildcard applied to file names in subfolders too, where ? stands for one
    // character. The comparison also fixes the order of the result.
    auto found = FileUtil::GetFilePaths(P("dst"), "*.t?t");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, (std::vector<std::string>{P("dst/a.txt"), P("dst/deep/b.txt")}));
    EXPECT_EQ(FileUtil::GetFilePaths(P("missing"), "*"), std::nullopt);

    FileUtil::DeleteFolder(P("dst"));
    EXPECT_FALSE(fs::exists(P("dst")));
    FileUtil::DeleteFolder(P("dst"));  // missing: nothing
}

TEST_F(FileUtilTest, GetFileNameDropsFolderAndLastExtension) {
    EXPECT_EQ(FileUtil::GetFileName("a/b/c.tar.gz"), "c.tar");
    EXPECT_EQ(FileUtil::GetFileName("plain"), "plain");
    // The name is cut at its last dot even when that is the first character, so nothing remains.
    // The standard library's stem() would return .hidden here.
    EXPECT_EQ(FileUtil::GetFileName("dir/.hidden"), "");
}

// All four threads may ask for the same folder, and the results are ignored because a later caller
// is refused. The form that empties the folder must not be used here, as it could delete another
// thread's file.
TEST_F(FileUtilTest, WorkerThreadsWriteTheirOwnFiles) {
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i)
        workers.emplace_back([this, i] {
            FileUtil::CreateFolder(P("Fingers"));
            FileUtil::CoverFile(P("Fingers/" + std::to_string(i) + ".png"),
                                std::string(100, char('0' + i)));
        });
    for (auto& w : workers) w.join();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Slurp(P("Fingers/" + std::to_string(i) + ".png")),
                  std::string(100, char('0' + i)));
}

TEST_F(FileUtilTest, ShearOutFileReplacesTheTargetAtOnce) {
    Put(P("pkg/main.bundle"), "new");
    // The old target is longer than the new content, so bytes left over from it would show in the
    // comparison.
    Put(P("store/main.bundle"), "old and longer");
    EXPECT_TRUE(engine::Routine::RunToEnd(
        FileUtil::ShearOutFile(P("pkg/main.bundle"), P("store/main.bundle"))));
    EXPECT_EQ(Slurp(P("store/main.bundle")), "new");

    // A missing source raises inside the routine and leaves no target behind.
    EXPECT_FALSE(
        engine::Routine::RunToEnd(FileUtil::ShearOutFile(P("pkg/none"), P("store/main.bundle"))));
    EXPECT_FALSE(fs::exists(P("store/main.bundle")));
}

TEST_F(FileUtilTest, ReadOutFileHandsOverTheText) {
    Put(P("list.txt"), "a\nb");
    // The marker tells a callback that was not called from one called with empty text. A missing
    // file ends the routine normally without a call, and a null callback is accepted.
    std::string got = "unset";
    EXPECT_TRUE(engine::Routine::RunToEnd(
        FileUtil::ReadOutFile(P("list.txt"), [&](const std::string& t) { got = t; })));
    EXPECT_EQ(got, "a\nb");
    got = "unset";
    EXPECT_TRUE(engine::Routine::RunToEnd(
        FileUtil::ReadOutFile(P("none.txt"), [&](const std::string& t) { got = t; })));
    EXPECT_EQ(got, "unset");
    EXPECT_TRUE(engine::Routine::RunToEnd(FileUtil::ReadOutFile(P("list.txt"), nullptr)));
}
