/*
 * Builds small ZIP archives with libzip and mounts them through Resources beside a folder of loose
 * files. The fixture gives one path different text in each place, so the text that comes back
 * tells which source answered. The tests mount, load, unmount and mount again, covering passwords
 * and damaged archives as well. Resources is static, so every test resets it before and after.
 */
#include <zip.h>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TextAsset.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Writes a ZIP archive of `entries` (name, content), encrypted when a password is given.
void WriteZip(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries,
              const char* password = nullptr) {
    // An ASSERT here ends only this helper, so a caller runs on after a failure.
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, content] : entries) {
        // The last argument, 0, leaves the buffer with the caller. libzip reads it only when the
        // archive is closed, so `entries` has to outlive zip_close.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
        ASSERT_GE(index, 0);
        if (password) {
            ASSERT_EQ(zip_file_set_encryption(archive, index, ZIP_EM_AES_256, password), 0);
        }
    }
    ASSERT_EQ(zip_close(archive), 0);
}

class ResourcePackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::ResetForTests();
        Resources::SetRoots({content.path()});
        TempFolder::WriteFile(content / "Shared/which.txt", "loose");
        WriteZip(folder / "main.zip",
                 {{"Shared/which.txt", "packaged"}, {"Only/inside.json", "{}"}});
    }
    void TearDown() override { Resources::ResetForTests(); }

    // `content` is the search root; `folder` lies outside it and holds the archives.
    TempFolder content, folder;
    LogCapture log;
};

TEST_F(ResourcePackageTest, MountedPackagesAnswerBeforeTheFolders) {
    ASSERT_TRUE(Resources::MountPackage(folder / "main.zip"));
    auto which = Resources::Load<TextAsset>("Shared/which");
    ASSERT_TRUE(which);
    EXPECT_EQ(which->text(), "packaged");
    EXPECT_TRUE(Resources::Exists("Only/inside.json"));
    EXPECT_TRUE(Resources::Load<TextAsset>("Only/inside"));

    // Unmounting forgets what came from the package.
    Resources::UnmountPackage(folder / "main.zip");
    EXPECT_TRUE(Resources::packages().empty());
    // `which` still holds the packaged asset here, yet the path must load anew from the folder.
    EXPECT_EQ(Resources::Load<TextAsset>("Shared/which")->text(), "loose");
    EXPECT_FALSE(Resources::Exists("Only/inside.json"));
}

TEST_F(ResourcePackageTest, EncryptedPackagesNeedTheirPassword) {
    if (!zip_encryption_method_supported(ZIP_EM_AES_256, 1)) GTEST_SKIP() << "libzip without AES";
    WriteZip(folder / "locked.zip", {{"Secret/data.txt", "inside"}}, "s3cret-pass");

    // Mounting succeeds even with a wrong password; the mistake shows only when an entry is read.
    ASSERT_TRUE(Resources::MountPackage(folder / "locked.zip", "wrong-pass"));
    EXPECT_FALSE(Resources::Load<TextAsset>("Secret/data"));
    EXPECT_TRUE(log.Contains("Secret/data.txt", LogLevel::Error));
    EXPECT_FALSE(log.Contains("wrong-pass"));

    ASSERT_TRUE(Resources::MountPackage(folder / "locked.zip", "s3cret-pass"));  // replaces
    // Mounting the same file again swaps the password in place, so the count stays 1.
    EXPECT_EQ(Resources::packages().size(), 1u);
    auto data = Resources::Load<TextAsset>("Secret/data");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text(), "inside");
    EXPECT_FALSE(log.Contains("s3cret-pass"));
}

TEST_F(ResourcePackageTest, DamagedPackagesAreRefusedOrFailPerEntry) {
    TempFolder::WriteFile(folder / "garbage.zip", "PK\x03\x04 this is not a zip");
    EXPECT_FALSE(Resources::MountPackage(folder / "garbage.zip"));
    EXPECT_FALSE(Resources::MountPackage(folder / "missing.zip"));
    EXPECT_TRUE(log.Contains("cannot open asset package", LogLevel::Error));

    // Truncated in the middle: refused at mount, the loose files still serve.
    std::string whole = TempFolder::ReadFile(folder / "main.zip");
    // A ZIP keeps its directory at the end, so the first half has none.
    TempFolder::WriteFile(folder / "cut.zip", whole.substr(0, whole.size() / 2));
    EXPECT_FALSE(Resources::MountPackage(folder / "cut.zip"));
    // main.zip was written by SetUp but never mounted in this test.
    EXPECT_EQ(Resources::Load<TextAsset>("Shared/which")->text(), "loose");
}

}  // namespace
}  // namespace engine
