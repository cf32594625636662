/*
 * Writes a small content tree to disk for each test and reads it back through ResourcesManager and
 * SourceManager. The loads covered are direct, by callback, in groups, through the object cache
 * and from a mounted zip package. Callback loads finish in later frames, so tests step the host
 * before looking at results, while direct loads and cache hits are complete when the call returns.
 * The content roots and the bundle flag are static state, so they are set before Initalize and put
 * back afterwards.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "FoundationHostFixture.h"
#include "engine/core/Template.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TextAsset.h"
#include "foundation/FoundationSettings.h"
#include "foundation/ResourcesManager.h"
#include "foundation/SourceManager.h"
#include "foundation/ThreadManager.h"

namespace fs = std::filesystem;

namespace {

class ResourcesManagerTest : public FoundationHostTest {
protected:
    void SetUp() override {
        FoundationHostTest::SetUp();
        // data_ belongs to the host fixture, so it is read only after the base SetUp has run.
        content_ = data_ / "content";
        Put("Other/a.txt", "alpha");
        Put("Other/b.txt", "beta");
        Put("Prefab/UI/Item.prefab", R"({"root": {"name": "Item"}})");
        engine::Resources::ResetForTests();
        engine::Resources::SetRoots({content_});
        // Initalize comes last so that it runs with the files written and the roots already
        // pointing at them.
        ResourcesManager::Initalize();
    }
    void TearDown() override {
        engine::Resources::ResetForTests();
        FoundationHostTest::TearDown();
    }
    // Existing folders are accepted, so several files can share one. The stream is a temporary
    // that closes at the end of its statement, so the text is on disk before anything loads it.
    void Put(const std::string& rel, const std::string& text) {
        fs::create_directories((content_ / rel).parent_path());
        std::ofstream(content_ / rel) << text;
    }
    // The cast yields null both for a missing asset and for one of another type, so "<null>"
    // stands for either case.
    static std::string Text(const ResourcesManager::Asset& a) {
        auto t = std::dynamic_pointer_cast<engine::TextAsset>(a);
        return t ? t->text() : "<null>";
    }
    fs::path content_;
};

}  // namespace

TEST_F(ResourcesManagerTest, LoadsTestUnderTheBaseFolderAndRequestTheBarePath) {
    EXPECT_TRUE(ResourcesManager::IsExist("Other/a.txt"));
    EXPECT_FALSE(ResourcesManager::IsExist("Other/missing.txt"));
    EXPECT_FALSE(ResourcesManager::IsExist(""));
    EXPECT_EQ(Text(ResourcesManager::Load("Other/a.txt")), "alpha");
    EXPECT_EQ(ResourcesManager::Load("Other/missing.txt"), nullptr);
    EXPECT_NE(ResourcesManager::Load<engine::TextAsset>("Other/a.txt"), nullptr);
    EXPECT_EQ(ResourcesManager::Load<engine::Template>("Other/a.txt"), nullptr);  // another type
    EXPECT_NE(ResourcesManager::Load<engine::Template>("Prefab/UI/Item.prefab"), nullptr);
}

TEST_F(ResourcesManagerTest, AsynchronousLoadsCallBackOnceInALaterFrame) {
    int calls = 0;
    std::string got;
    ResourcesManager::Params gotParam;
    ResourcesManager::LoadAssetAsync(
        "Other/b.txt", typeid(engine::TextAsset),
        [&](ResourcesManager::Asset a, const ResourcesManager::Params& p) {
            ++calls;
            got = Text(a);
            gotParam = p;
        },
        {std::any(7)});
    // Even for a file that is present, the callback must not run inside the call. Callers may rely
    // on finishing their own setup first.
    EXPECT_EQ(calls, 0);
    Frames(3);
    // Three frames leave room for a repeated callback, so exactly 1 also rules out a second one.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, "beta");
    ASSERT_EQ(gotParam.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(gotParam[0]), 7);

    // A failing request still calls back once, with nothing.
    calls = 0;
    ResourcesManager::LoadAssetAsync(
        "Other/none.txt", [&](ResourcesManager::Asset a, const ResourcesManager::Params&) {
            ++calls;
            got = Text(a);
        });
    Frames(3);
    EXPECT_EQ(calls, 1);
    // got still held "beta" from the first load, so this value can only come from the failing
    // request's callback.
    EXPECT_EQ(got, "<null>");
}

TEST_F(ResourcesManagerTest, AGroupedLoadCompletesOnePerFrameWithOneEntryPerPath) {
    int calls = 0;
    std::vector<ResourcesManager::Asset> assets;
    int startFrame = engine::Time::frameCount();
    int endFrame = 0;
    // The group load is a coroutine and does its work only once ThreadManager runs it.
    ThreadManager::Instance()->StartCoroutine(ResourcesManager::LoadAssetAsyncByGroup(
        {"Other/a.txt", "", "Other/b.txt"}, typeid(engine::TextAsset),
        [&](const std::vector<ResourcesManager::Asset>& list) {
            ++calls;
            assets = list;
            endFrame = engine::Time::frameCount();
        }));
    // The limit ends the wait if the callback never comes. The two frames after it would reveal a
    // second call.
    host_->RunUntil([&] { return calls > 0; }, 30);
    Frames(2);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(assets.size(), 3u);
    EXPECT_EQ(Text(assets[0]), "alpha");
    // An empty path keeps its place as a null entry, so index i of the result still belongs to
    // index i of the request.
    EXPECT_EQ(assets[1], nullptr);
    EXPECT_EQ(Text(assets[2]), "beta");
    // With one entry completed per frame, three entries need at least three frames, and the empty
    // path counts as one of them.
    EXPECT_GE(endFrame - startFrame, 3);
}

TEST_F(ResourcesManagerTest, TypedFrontPathsAndOneTimeInitialisation) {
    using T = CommonEnum::GAME_LOAD_TYPE;
    SourceManager* sm = SourceManager::Instance();
    sm->InitSourceManager();
    EXPECT_TRUE(sm->initFag);
    EXPECT_EQ(SourceManager::GetPathByType("p", T::UI), "p.prefab");
    EXPECT_EQ(SourceManager::GetPathByType("p", T::AUDIOCLIP), "p.mp3");
    EXPECT_EQ(SourceManager::GetPathByType("p", T::UI_ICON), "p.prefab");
    // A type outside the known values adds no extension and returns the path unchanged.
    EXPECT_EQ(SourceManager::GetPathByType("p", static_cast<T>(99)), "p");

    // A second initialisation changes nothing: cached items stay.
    engine::GameObject* item = sm->LoadSyncSource("Prefab/UI/Item");
    ASSERT_NE(item, nullptr);
    sm->InitSourceManager();
    // The cache counts items under the path without its extension. A second initialisation that
    // emptied the cache would lose the item loaded above.
    EXPECT_EQ(SourceCacheManager::Instance()->ItemCount("Prefab/UI/Item"), 1u);

    // Bundle operations do nothing outside bundle mode.
    EXPECT_EQ(ResourcesManager::GetAssetBundle("Other/a.txt"), "");
    // The name matches the loose content folder, yet its files stay reachable because unloading
    // has no effect in this mode.
    ResourcesManager::ForceUnloadBundle("content");
    EXPECT_TRUE(ResourcesManager::IsExist("Other/a.txt"));
}

TEST_F(ResourcesManagerTest, LoadSourceHandsUiIconsThroughTheCache) {
    using T = CommonEnum::GAME_LOAD_TYPE;
    SourceManager* sm = SourceManager::Instance();
    std::vector<engine::GameObject*> got;
    auto cb = [&](engine::GameObject* go, const SourceManager::Params&) { got.push_back(go); };
    // Nothing is cached yet, so this request loads the prefab and needs frames before its callback
    // runs.
    sm->LoadSource<engine::GameObject*>("Prefab/UI/Item", T::UI_ICON, cb, {});
    Frames(3);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0]->name, "Item");

    // Returned, then asked again: served from the cache inside the call.
    sm->RecoverSource("Prefab/UI/Item", got[0]);
    sm->LoadSource<engine::GameObject*>("Prefab/UI/Item", T::UI_ICON, cb, {});
    // No frame has passed since the request, so a second entry proves that the callback ran inside
    // the call.
    ASSERT_EQ(got.size(), 2u);
    // The same pointer means the returned object was reused and not cloned again.
    EXPECT_EQ(got[1], got[0]);

    std::shared_ptr<engine::TextAsset> text;
    sm->LoadSource<std::shared_ptr<engine::TextAsset>>(
        "Other/a.txt", T::MATERIAL,
        [&](std::shared_ptr<engine::TextAsset> t, const SourceManager::Params&) { text = t; }, {});
    Frames(3);
    EXPECT_EQ(text, nullptr);  // "Other/a.txt.mat" does not exist
}

TEST_F(ResourcesManagerTest, BundleModeNamesAndDropsPackages) {
    // The package sits beside the content folder, not inside it, so Icons/c.txt can be reached
    // only once the package is mounted.
    const fs::path package = data_ / "icons.zip";
    {
        int error = 0;
        zip_t* archive = zip_open(package.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(archive, nullptr);
        // With a last argument of 0, zip_source_buffer does not take over the bytes, and libzip
        // reads them during zip_close. They must outlive that call, which static storage ensures.
        static const std::string body = "packed";
        zip_source_t* source = zip_source_buffer(archive, body.data(), body.size(), 0);
        ASSERT_GE(zip_file_add(archive, "Icons/c.txt", source, ZIP_FL_OVERWRITE), 0);
        // The archive is written to disk here, so closing must come before mounting.
        ASSERT_EQ(zip_close(archive), 0);
    }
    ASSERT_TRUE(engine::Resources::MountPackage(package));
    FoundationSettings::IS_USEBUNDLES = true;
    // Initalize is run again after the flag changes, here and at the end of the test.
    ResourcesManager::Initalize();
    EXPECT_EQ(Text(ResourcesManager::Load("Icons/c.txt")), "packed");
    // A bundle is named after its package file without the extension, so icons.zip gives "icons".
    EXPECT_EQ(ResourcesManager::GetAssetBundle("Icons/c.txt"), "icons");
    EXPECT_EQ(ResourcesManager::GetAssetBundle("Other/a.txt"), "");  // a loose file

    std::vector<std::string> keep{"Icons/c.txt"};
    // A package stays mounted when it holds a path on the list. Passing null keeps no package at
    // all, while loose files are unaffected either way.
    ResourcesManager::ForecUnloadBundleExceptWithAssetPath(&keep);
    EXPECT_TRUE(ResourcesManager::IsExist("Icons/c.txt"));
    ResourcesManager::ForecUnloadBundleExceptWithAssetPath(nullptr);
    EXPECT_FALSE(ResourcesManager::IsExist("Icons/c.txt"));
    EXPECT_TRUE(ResourcesManager::IsExist("Other/a.txt"));

    // The flag is static and would otherwise leave later tests of this program in bundle mode.
    FoundationSettings::IS_USEBUNDLES = false;
    ResourcesManager::Initalize();
}
