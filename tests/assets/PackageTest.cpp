#include <gtest/gtest.h>

#include "PackageFixture.h"
#include "services/assets/AssetListTypes.h"

using Strings = std::vector<std::string>;

TEST(AssetVersionNumberTest, ComparesByComponentWithAbsentPartsLowest) {
    struct Case {
        const char* a;
        const char* b;
        int order;  // sign of a <=> b
    } cases[] = {
        {"1.0", "1.0.0", -1}, {"1.2", "1.10", -1}, {"2.0", "1.9.9.9", 1},
        {"1.0.0", "1.0.0", 0}, {"0.0.0.0", "0.0", 1}, {"10.1", "9.99", 1},
    };
    for (const auto& c : cases) {
        auto a = AssetVersionNumber::Parse(c.a);
        auto b = AssetVersionNumber::Parse(c.b);
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        const int got = *a < *b ? -1 : (*b < *a ? 1 : 0);
        EXPECT_EQ(got, c.order) << c.a << " vs " << c.b;
    }
    for (const char* bad : {"", "1", "1.", ".1", "1.2.3.4.5", "1.x", "-1.0", "1..2", "v1.0"})
        EXPECT_FALSE(AssetVersionNumber::Parse(bad)) << bad;
}

TEST(AssetListTypesTest, ReadsByKeyAndWritesCompactFieldOrder) {
    auto v = AssetGameVersions::Parse(
        R"({"other":1,"assetGameVersions":[{"version":"1.2","gameName":"a","extra":true},{}]})",
        "test");
    ASSERT_TRUE(v);
    ASSERT_EQ(v->assetGameVersions.size(), 2u);
    EXPECT_EQ(v->ToJson(),
              R"({"assetGameVersions":[{"gameName":"a","version":"1.2","isSplit":false,)"
              R"("isPreload":false},{"gameName":"","version":"","isSplit":false,"isPreload":false}]})");
    auto f = AssetFileRoot::Parse(
        R"({"assetNodes":[{"gameName":"m","assetFiles":[{"fileName":"m/a","md5":"x","size":12}]}]})",
        "test");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ToJson(),
              R"({"assetNodes":[{"gameName":"m","assetFiles":[{"fileName":"m/a","md5":"x","size":12}]}]})");
    // Unreadable lists are refused, not half-read.
    for (const char* bad : {"", "{", "[]", R"({"assetGameVersions":{}})",
                            R"({"assetGameVersions":[{"version":3}]})"})
        EXPECT_FALSE(AssetGameVersions::Parse(bad, "test")) << bad;
    // Sizes that are not whole numbers a size holds are refused too (a huge float used to be
    // converted regardless).
    for (const char* size : {R"("big")", "3.7e43", "-1", "1.5", "18446744073709551616"})
        EXPECT_FALSE(AssetFileRoot::Parse(
            std::string(R"({"assetNodes":[{"assetFiles":[{"size":)") + size + "}]}]}", "t"))
            << size;
    EXPECT_TRUE(AssetFileRoot::Parse(R"({"assetNodes":[{"assetFiles":[{"size":12.0}]}]})", "t"));
}

TEST(AssetFilePathTest, OnlyPlainRelativeNamesBecomePaths) {
    EXPECT_EQ(AssetFilePath("/s/", "mainshell/a/b.png")->string(), "/s/mainshell/a/b.png");
    for (const char* bad : {"", "/etc/passwd", "../x", "a/../../x", "a/./b", "a//b", "a\\b",
                            "C:/x", "a/", ".."})
        EXPECT_FALSE(AssetFilePath("/s/", bad)) << bad;
}

TEST_F(PackageTest, SetLocalVersionAddsReplacesAndRemovesInOrder) {
    AssetConfigHandle::SetLocalVersion("mainshell", "1.0.0");
    EXPECT_EQ(Read(store_ / "assetVersion.txt"),
              R"({"assetGameVersions":[{"gameName":"mainshell","version":"1.0.0","isSplit":false,"isPreload":false}]})");
    AssetConfigHandle::SetLocalVersion("extra", "2.0");
    AssetConfigHandle::SetLocalVersion("mainshell", "1.1.0");
    AssetConfigHandle::SetLocalVersion("missing", "");
    AssetConfigHandle::Clear();  // read back from disk
    auto* main = AssetConfigHandle::GetLocalVersionInfo("mainshell");
    ASSERT_TRUE(main);
    EXPECT_EQ(main->version, "1.1.0");
    EXPECT_EQ(AssetConfigHandle::LocalVersion()->assetGameVersions[1].gameName, "extra");
    AssetConfigHandle::SetLocalVersion("mainshell", "");
    AssetConfigHandle::Clear();
    EXPECT_FALSE(AssetConfigHandle::GetLocalVersionInfo("mainshell"));
    EXPECT_TRUE(AssetConfigHandle::GetLocalVersionInfo("extra"));
}

TEST_F(PackageTest, FirstLaunchUnpacksEveryFileAndRecordsTheInstall) {
    AppPackage("mainshell", "1.0.0", {{"mainshell/a.txt", "alpha"}, {"mainshell/d/b.txt", "beta"}});
    RunPass();
    EXPECT_TRUE(completed);
    EXPECT_EQ(messages, (Strings{"CHECK_APPVERSION", "UPDATE_MESSAGE", "UPDATE_EXTRACT 1/2",
                                 "UPDATE_EXTRACT 2/2", "UNPACK_COMPLETE", "UPDATE_PROGRESS",
                                 "UPDATE_COMPLETE"}));
    EXPECT_EQ(Read(store_ / "mainshell/d/b.txt"), "beta");
    EXPECT_EQ(AssetConfigHandle::GetLocalVersionInfo("mainshell")->version, "1.0.0");
    EXPECT_EQ(Read(store_ / "assetList.txt"), Read(app_ / "assetList.txt"));
    EXPECT_EQ(GamePlayManager::GetGameRunner("mainshell")->GameVersion(), "1.0.0");

    // Second launch: same version and the folder is there: nothing is unpacked.
    RunPass();
    EXPECT_EQ(messages, (Strings{"CHECK_APPVERSION", "UPDATE_PROGRESS", "UPDATE_COMPLETE"}));
}

TEST_F(PackageTest, AnUpdateCopiesOnlyChangedFilesAndADeletedFolderIsRestored) {
    AppPackage("mainshell", "1.0.0", {{"mainshell/a.txt", "alpha"}, {"mainshell/b.txt", "beta"}});
    RunPass();
    Write(store_ / "mainshell/a.txt", "kept by the digest comparison");
    AppPackage("mainshell", "1.1.0", {{"mainshell/a.txt", "alpha"}, {"mainshell/b.txt", "beta2"}});
    RunPass();
    EXPECT_EQ(Read(store_ / "mainshell/a.txt"), "kept by the digest comparison");
    EXPECT_EQ(Read(store_ / "mainshell/b.txt"), "beta2");
    EXPECT_EQ(AssetConfigHandle::GetLocalVersionInfo("mainshell")->version, "1.1.0");

    std::filesystem::remove_all(store_ / "mainshell");
    RunPass();
    EXPECT_EQ(Read(store_ / "mainshell/a.txt"), "alpha");

    // An installed version higher than the app's (a remote update) is left alone.
    AssetConfigHandle::SetLocalVersion("mainshell", "2.0");
    RunPass();
    EXPECT_EQ(messages, (Strings{"CHECK_APPVERSION", "UPDATE_PROGRESS", "UPDATE_COMPLETE"}));
}

TEST_F(PackageTest, AFailedCopyIsNotRecordedAsInstalled) {
    AppPackage("mainshell", "1.0.0", {{"mainshell/a.txt", "alpha"}, {"mainshell/b.txt", "beta"}});
    std::filesystem::remove(app_ / "mainshell/b.txt");  // listed but unreadable
    RunPass();
    EXPECT_TRUE(completed);
    EXPECT_EQ(Read(store_ / "mainshell/a.txt"), "alpha");
    EXPECT_FALSE(std::filesystem::exists(store_ / "mainshell/b.txt"));
    EXPECT_FALSE(AssetConfigHandle::GetLocalVersionInfo("mainshell"));
    const AssetFileNode* installed = AssetConfigHandle::GetLocalFileList("mainshell");
    ASSERT_TRUE(installed);
    EXPECT_FALSE(AssetConfigHandle::GetAssetFileInfo(installed, "mainshell/b.txt"));

    // Once the file is back the next launch completes the install.
    Write(app_ / "mainshell/b.txt", "beta");
    RunPass();
    EXPECT_EQ(Read(store_ / "mainshell/b.txt"), "beta");
    EXPECT_EQ(AssetConfigHandle::GetLocalVersionInfo("mainshell")->version, "1.0.0");
}

TEST_F(PackageTest, ListEntriesThatLeaveTheStoreAreRefused) {
    Write(root_ / "outside.txt", "original");
    AppPackage("mainshell", "1.0.0",
               {{"mainshell/a.txt", "alpha"}, {"../outside.txt", "evil"}, {"/tmp/x", "evil"}});
    RunPass();
    EXPECT_TRUE(completed);
    EXPECT_EQ(Read(root_ / "outside.txt"), "original");
    EXPECT_EQ(Read(store_ / "mainshell/a.txt"), "alpha");
    const AssetFileNode* installed = AssetConfigHandle::GetLocalFileList("mainshell");
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed->assetFiles.size(), 1u);
}

TEST_F(PackageTest, BrokenOrMissingListsStillComplete) {
    struct Case {
        const char* name;
        std::string version;  // app version list text; empty: no file
        std::string list;     // app file list text; empty: no file
        std::string local;    // installed version list text; empty: no file
    } cases[] = {
        {"no lists", "", "", ""},
        {"bad version list", "{not json", "", ""},
        {"bad version text",
         R"({"assetGameVersions":[{"gameName":"mainshell","version":"one"}]})", "", ""},
        {"no file list", R"({"assetGameVersions":[{"gameName":"mainshell","version":"1.0"}]})", "",
         ""},
        {"bad file list", R"({"assetGameVersions":[{"gameName":"mainshell","version":"1.0"}]})",
         "{\"assetNodes\":7}", ""},
        {"corrupt installed list",
         R"({"assetGameVersions":[{"gameName":"mainshell","version":"1.0"}]})",
         R"({"assetNodes":[{"gameName":"mainshell","assetFiles":[]}]})", "\x01garbage"},
        {"split package",
         R"({"assetGameVersions":[{"gameName":"mainshell","version":"1.0","isSplit":true}]})", "",
         ""},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(app_);
        std::filesystem::remove_all(store_);
        std::filesystem::create_directories(app_);
        std::filesystem::create_directories(store_);
        if (!c.version.empty()) Write(app_ / "assetVersion.txt", c.version);
        if (!c.list.empty()) Write(app_ / "assetList.txt", c.list);
        if (!c.local.empty()) Write(store_ / "assetVersion.txt", c.local);
        RunPass();
        EXPECT_TRUE(completed) << c.name;
        ASSERT_FALSE(messages.empty()) << c.name;
        EXPECT_EQ(messages.back(), "UPDATE_COMPLETE") << c.name;
    }
}

TEST_F(PackageTest, APackageRunsOncePerPassAndEmptyNamesNever) {
    AppPackage("mainshell", "1.0.0", {{"mainshell/a.txt", "alpha"}});
    RunPass();
    bool second = false;
    GamePlayManager::RunGame("mainshell", [&] { second = true; });
    GamePlayManager::RunGame("", [&] { second = true; });
    Frames(10);
    EXPECT_FALSE(second);
    EXPECT_FALSE(AssetUpdateManager::Instance()->AddUpdater("", {}));
    EXPECT_EQ(AssetUpdaterDownloadInfo{}.Progress(), 1.0f);
}
