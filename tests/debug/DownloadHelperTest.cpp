/*
 * Builds small archives in memory, unpacks them with DownloadHelper::SaveZip and compares the
 * files on disk and the captured log with what each archive should leave behind. Each test works
 * in a temporary folder named after itself, with the unpack root one level below it, so that an
 * entry climbing out of the root would land where the test can see it. The cases separate entries
 * that are skipped, where the call still succeeds, from problems that end the call with false.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "debug/DownloadHelper.h"
#include "debug/ZipTestArchive.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

class SaveZipTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name in the path keeps tests that run at the same time in separate processes
        // out of each other's files.
        base_ = fs::temp_directory_path() /
                ("lq-savezip-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes what an aborted run may have left. The root is only named here and not created,
        // so SaveZip has to make it when a test has not.
        fs::remove_all(base_);
        root_ = base_ / "Zip";
    }
    void TearDown() override { fs::remove_all(base_); }

    bool Save(const std::string& archive, const std::string& password = "",
              const DownloadHelper::Limits& limits = {}) {
        auto bytes = lqtest::Bytes(archive);
        return DownloadHelper::SaveZip(root_.string() + "/", bytes, password, limits);
    }

    fs::path base_;
    fs::path root_;
    engine::LogCapture log_;
};

TEST_F(SaveZipTest, FoldersAndFilesLandBelowTheRootAndReplaceOldFiles) {
    fs::create_directories(root_ / "a");
    {
        // The inner scope closes the stream, so the old text is on disk before SaveZip replaces
        // it. Being longer than the new "B", it would show through if the file were not cut to its
        // new length.
        std::ofstream old(root_ / "a/b.txt");
        old << "an older and longer content";
    }
    std::string big(5000, 'x');  // more than one copy chunk
    ASSERT_TRUE(Save(lqtest::MakeZip(
        {{"top.txt", "T"}, {"a/", ""}, {"a/b.txt", "B"}, {"c\\", ""}, {"c\\d.bin", big}})));
    EXPECT_EQ(lqtest::ReadFile(root_ / "top.txt"), "T");
    EXPECT_EQ(lqtest::ReadFile(root_ / "a/b.txt"), "B");
    EXPECT_EQ(lqtest::ReadFile(root_ / "c/d.bin"), big);  // backslashes are separators
}

TEST_F(SaveZipTest, NamesThatLeaveTheRootAreSkipped) {
    fs::create_directories(root_);
    ASSERT_TRUE(Save(lqtest::MakeZip({{"../up.txt", "x"},
                                      {"..\\up2.txt", "x"},
                                      {"a/../../up3.txt", "x"},
                                      {"/abs.txt", "x"},
                                      {"C:/drive.txt", "x"},
                                      {"ok.txt", "fine"}})));
    EXPECT_EQ(lqtest::ReadFile(root_ / "ok.txt"), "fine");
    // These names are looked up beside the root, where they would land: "a/../../up3.txt", for
    // instance, comes down to one step above it.
    for (const char* name : {"up.txt", "up2.txt", "up3.txt"})
        EXPECT_FALSE(fs::exists(base_ / name)) << name;
    EXPECT_FALSE(fs::exists("/abs.txt"));
    EXPECT_TRUE(log_.Contains("../up.txt", engine::LogLevel::Warning));
}

TEST_F(SaveZipTest, AFolderThatPointsOutsideTheRootIsNotWrittenThrough) {
    fs::create_directories(root_);
    fs::create_directories(base_ / "elsewhere");
    // The entry name "link/x.txt" looks harmless as text; only the link on disk leads outside.
    // Unlike a bad name, this fails the whole call.
    fs::create_directory_symlink(base_ / "elsewhere", root_ / "link");
    EXPECT_FALSE(Save(lqtest::MakeZip({{"link/x.txt", "x"}})));
    EXPECT_FALSE(fs::exists(base_ / "elsewhere/x.txt"));
}

TEST_F(SaveZipTest, AFileBeforeItsFolderEntryFailsAndKeepsEarlierFiles) {
    // The archive has no entry for the folder "a/", so unpacking stops at the second file: the
    // first stays and the third is never reached.
    EXPECT_FALSE(Save(lqtest::MakeZip({{"first.txt", "1"}, {"a/b.txt", "B"}, {"later.txt", "L"}})));
    EXPECT_EQ(lqtest::ReadFile(root_ / "first.txt"), "1");
    EXPECT_FALSE(fs::exists(root_ / "a/b.txt"));
    EXPECT_FALSE(fs::exists(root_ / "later.txt"));
    EXPECT_TRUE(log_.Contains("a/b.txt", engine::LogLevel::Error));
}

TEST_F(SaveZipTest, DamagedOrForeignBytesFailWithALoggedError) {
    std::string good = lqtest::MakeZip({{"a.txt", std::string(3000, 'a')}});
    std::string flipped = good;
    flipped[40] = static_cast<char>(flipped[40] ^ 0x5a);  // inside the stored data
    // Half an archive lacks the directory that a zip keeps at its end, while the flipped byte
    // leaves the structure readable and damages only the content.
    const std::vector<std::string> cases = {"", "not a zip at all", good.substr(0, good.size() / 2),
                                            flipped};
    for (size_t i = 0; i < cases.size(); ++i) {
        // Clearing the log per case makes the count below mean exactly one error for each failed
        // call.
        log_.Clear();
        EXPECT_FALSE(Save(cases[i])) << "case " << i;
        EXPECT_EQ(log_.Count(engine::LogLevel::Error), 1u) << "case " << i;
    }
    EXPECT_FALSE(fs::exists(root_ / "a.txt"));  // no half-written file is left
}

TEST_F(SaveZipTest, EncryptedArchivesNeedTheirPassword) {
    if (!zip_encryption_method_supported(ZIP_EM_AES_256, 1)) GTEST_SKIP() << "libzip without AES";
    const std::string archive = lqtest::MakeZip({{"s.txt", "secret"}}, "right-pass");
    EXPECT_FALSE(Save(archive, ""));
    EXPECT_FALSE(Save(archive, "wrong-pass"));
    EXPECT_FALSE(fs::exists(root_ / "s.txt"));
    EXPECT_FALSE(log_.Contains("wrong-pass"));  // a password never reaches the log
    EXPECT_TRUE(Save(archive, "right-pass"));
    EXPECT_EQ(lqtest::ReadFile(root_ / "s.txt"), "secret");
}

TEST_F(SaveZipTest, SizeLimitsCountTheUnpackedBytes) {
    DownloadHelper::Limits limits;
    // 5000 bytes break the entry limit of 4096. Two files of 4000 each pass it, but together they
    // make 8000 and break the total of 6000.
    limits.maxEntryBytes = 4096;
    limits.maxTotalBytes = 6000;
    EXPECT_FALSE(Save(lqtest::MakeZip({{"big.txt", std::string(5000, 'z')}}), "", limits));
    EXPECT_FALSE(fs::exists(root_ / "big.txt"));
    EXPECT_FALSE(Save(
        lqtest::MakeZip({{"x.txt", std::string(4000, 'x')}, {"y.txt", std::string(4000, 'y')}}), "",
        limits));
    EXPECT_FALSE(fs::exists(root_ / "y.txt"));
    // Two one-byte files are far below both byte limits, so only the number of entries can fail
    // this call.
    limits.maxEntries = 1;
    EXPECT_FALSE(Save(lqtest::MakeZip({{"p.txt", "p"}, {"q.txt", "q"}}), "", limits));
}

}  // namespace
