/*
 * Writes small asset files into two temporary roots and checks how Resources turns a path and a
 * type into a shared, cached object. A load picks the file by root order and by the extensions
 * registered for the type, hands its bytes to a loader and keeps the result. Loaders may load
 * further assets themselves, which the cache tests rely on. Roots, loaders and cache are static
 * state, so the fixture resets them around each test.
 */
#include "engine/platform/Resources.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/AssetResolver.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/JsonAsset.h"
#include "engine/platform/TextAsset.h"

namespace engine {
namespace {

// An asset type of another layer, holding on to an asset it refers to.
class FakeTemplate : public Object {
public:
    using Object::Object;
    // This reference counts as a use: the text can't be dropped from the cache while the template
    // lives.
    std::shared_ptr<TextAsset> referenced;
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::ResetForTests();
        // `content` comes first, so it wins for Shared/which.txt, which exists in both roots.
        Resources::SetRoots({content.path(), generated.path()});
        TempFolder::WriteFile(content / "LocalData/Data.txt", "\xEF\xBB\xBFhello");
        TempFolder::WriteFile(content / "Config/setup.json", R"({"b":1,"a":2})");
        TempFolder::WriteFile(content / "Config/broken.json", R"({"b":1,)");
        // The explicit length is needed because the data starts with a zero byte, where a plain C
        // string would end.
        TempFolder::WriteFile(generated / "Sounds/tap.bytes", std::string("\0\1\2", 3));
        TempFolder::WriteFile(content / "Shared/which.txt", "content");
        TempFolder::WriteFile(generated / "Shared/which.txt", "generated");
        // For the fake template loader the whole file content is the path of the text asset to
        // load.
        TempFolder::WriteFile(content / "Prefab/View.prefab", "Config/setup.json");
    }
    void TearDown() override { Resources::ResetForTests(); }

    // A loader of the kind core registers for templates: it loads what it refers to.
    static void RegisterTemplates() {
        Resources::RegisterLoader<FakeTemplate>(
            "FakeTemplate", {".prefab"}, [](const AssetSource& s) {
                // Lets a test provoke a loader exception just by writing "throw" into a .prefab
                // file.
                if (s.data == "throw") throw std::runtime_error("bad template");
                auto t = std::make_shared<FakeTemplate>(s.name);
                // Loads from inside a loader, so Resources::Load must cope with being entered
                // again before the outer load is finished.
                t->referenced = Resources::Load<TextAsset>(s.data);
                return t;
            });
    }

    TempFolder content, generated;
    LogCapture log;
};

TEST_F(ResourcesTest, TextAssetsByBarePathKeepBytesAndDropTheByteOrderMark) {
    auto data = Resources::Load<TextAsset>("LocalData/Data");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->name, "Data");
    EXPECT_EQ(data->text(), "hello");
    // The 3 mark bytes plus the 5 of "hello" make 8: bytes() keeps the mark that text() leaves
    // out.
    EXPECT_EQ(data->bytes().size(), 8u);

    auto bytes = Resources::Load<TextAsset>("Sounds/tap");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->bytes().size(), 3u);
}

TEST_F(ResourcesTest, TypeDecidesWhichFilesAreTried) {
    // The same file serves two types: JsonAsset finds it by bare path and parses it, while
    // TextAsset returns its characters unparsed.
    auto json = Resources::Load<JsonAsset>("Config/setup");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->json().dump(), R"({"b":1,"a":2})") << "document order is kept";
    auto text = Resources::Load<TextAsset>("Config/setup.json");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), R"({"b":1,"a":2})");
    EXPECT_TRUE(Resources::Load<Object>("Config/setup.json"));

    EXPECT_FALSE(Resources::Load<JsonAsset>("LocalData/Data")) << "a .txt is not JSON";
    EXPECT_TRUE(log.Contains("JsonAsset \"LocalData/Data\" not found", LogLevel::Error));
}

TEST_F(ResourcesTest, ExtensionsWithSeveralDotsMatchAPathWrittenInFull) {
    Resources::RegisterLoader<FakeTemplate>("Mesh", {".mesh.json"}, [](const AssetSource& s) {
        return std::make_shared<FakeTemplate>(s.name);
    });
    TempFolder::WriteFile(content / "Meshes/hand.mesh.json", "{}");
    EXPECT_TRUE(Resources::Load<FakeTemplate>("Meshes/hand.mesh.json"));
    // Both spellings must lead to one shared object, so this compares pointers and not contents.
    EXPECT_EQ(Resources::Load<FakeTemplate>("Meshes/hand"),
              Resources::Load<FakeTemplate>("Meshes/hand.mesh.json"));
}

TEST_F(ResourcesTest, AForeignExtensionGivesWayToTheTypesOwn) {
    RegisterTemplates();
    TempFolder::WriteFile(content / "Sound/Cut.txt", "cut");
    TempFolder::WriteFile(content / "Sound/Loop.prefab", "Sound/Cut");
    // Content names the clip "Cut.mp3"; the shipped file is "Cut.txt".
    auto text = Resources::Load<TextAsset>("Sound/Cut.mp3");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "cut");
    // The swapped spelling shares the cache entry of the bare path instead of making a second
    // copy.
    EXPECT_EQ(text, Resources::Load<TextAsset>("Sound/Cut"));
    EXPECT_TRUE(Resources::Load<FakeTemplate>("Sound/Loop.wav"));

    // An extension of the type itself is taken as written, and untyped loads never swap.
    EXPECT_FALSE(Resources::Load<TextAsset>("Sound/Cut.json"));
    EXPECT_FALSE(Resources::Load<Object>("Sound/Cut.mp3"));
    // A dot in a folder name is not an extension.
    TempFolder::WriteFile(content / "v1.2/Notes.txt", "n");
    // Only the part after the last slash may be searched for an extension: ".2/Other" is not one,
    // while ".mp3" in the next check is.
    EXPECT_FALSE(Resources::Load<TextAsset>("v1.2/Other"));
    EXPECT_TRUE(Resources::Load<TextAsset>("v1.2/Notes.mp3"));

    // A typed existence check finds what the typed load finds; the plain one takes the path as
    // written.
    EXPECT_TRUE(Resources::Exists("Sound/Cut.mp3", typeid(TextAsset)));
    EXPECT_FALSE(Resources::Exists("Sound/Cut.mp3"));
    // .json is one of TextAsset's own extensions, so it isn't swapped for .txt and the file counts
    // as missing.
    EXPECT_FALSE(Resources::Exists("Sound/Cut.json", typeid(TextAsset)));
    EXPECT_FALSE(Resources::Exists("Sound/Gone.mp3", typeid(TextAsset)));
}

TEST_F(ResourcesTest, MissingOrBrokenAssetsAreLoggedAndNull) {
    EXPECT_FALSE(Resources::Load<TextAsset>("Nope/Nothing"));
    EXPECT_TRUE(log.Contains("Nope/Nothing", LogLevel::Error));
    EXPECT_FALSE(Resources::Load<JsonAsset>("Config/broken"));
    // The message names the file that was found, extension included, although the load asked for a
    // bare path.
    EXPECT_TRUE(log.Contains("Config/broken.json is not valid JSON", LogLevel::Error));
    EXPECT_FALSE(Resources::Load<FakeTemplate>("Prefab/View")) << "no loader registered yet";
}

TEST_F(ResourcesTest, PathsCannotLeaveTheContentRoots) {
    // The target really exists, so a null result below can't be put down to a missing file.
    TempFolder::WriteFile(content.path().parent_path() / "outside.txt", "secret");
    // Goes up, back in through the root's own folder name, and up again. A check that merely looks
    // for the root's name in the path would let this through.
    const std::string outside = "../" + content.path().filename().string() + "/../outside";
    // Covers parent steps, an absolute path, a backslash, an empty path and an embedded zero. The
    // length 16 is 14 characters of path, the zero and the "x"; without it the string would end at
    // the zero and become a good path.
    const std::vector<std::string> refused = {outside,
                                              "../outside.txt",
                                              "LocalData/../../outside",
                                              "/etc/hostname",
                                              "LocalData\\Data",
                                              "",
                                              std::string("LocalData/Data\0x", 16)};
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        // Without clearing, the message logged for an earlier path would satisfy the check for
        // this one.
        log.Clear();
        EXPECT_FALSE(Resources::Load<TextAsset>(path));
        EXPECT_FALSE(Resources::Exists(path));
        EXPECT_TRUE(log.Contains("refused resource path", LogLevel::Error));
    }
    // Harmless spellings of a good path still work.
    EXPECT_TRUE(Resources::Load<TextAsset>("./LocalData//Data"));
}

TEST_F(ResourcesTest, RootsAreSearchedInOrder) {
    EXPECT_EQ(Resources::Load<TextAsset>("Shared/which")->text(), "content");
    Resources::SetRoots({generated.path(), content.path()});
    // Empties the cache, so that the next load has to search the roots in their new order.
    Resources::UnloadAll();
    EXPECT_EQ(Resources::Load<TextAsset>("Shared/which")->text(), "generated");
    EXPECT_TRUE(Resources::Exists("Sounds/tap.bytes"));
    // The untyped check tries no extensions, so the bare name isn't found although tap.bytes
    // exists.
    EXPECT_FALSE(Resources::Exists("Sounds/tap"));
}

TEST_F(ResourcesTest, CacheKeepsOneCopyUntilNothingHoldsIt) {
    RegisterTemplates();
    auto view = Resources::Load<FakeTemplate>("Prefab/View.prefab");
    ASSERT_TRUE(view && view->referenced);
    EXPECT_EQ(Resources::Load<FakeTemplate>("Prefab/View"), view);
    // One entry is the template, the other is the text its loader fetched.
    EXPECT_EQ(Resources::cachedCount(), 2u);

    // Keeps the number and not a pointer, since a pointer would keep the asset in use.
    const int oldId = view->GetInstanceID();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0u) << "both are in use";
    view.reset();
    // The template goes first; that frees the text it held, which goes next.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 2u);
    EXPECT_EQ(Resources::cachedCount(), 0u);
    // A new ID shows that the template was built again and not taken from the cache.
    EXPECT_NE(Resources::Load<FakeTemplate>("Prefab/View")->GetInstanceID(), oldId);

    // Drops just the named template. The text loaded along with it stays, which leaves 1 of the 2
    // entries.
    Resources::UnloadAsset("Prefab/View");
    EXPECT_EQ(Resources::cachedCount(), 1u);
}

TEST_F(ResourcesTest, LoaderFailureIsContained) {
    RegisterTemplates();
    TempFolder::WriteFile(content / "Prefab/Bad.prefab", "throw");
    // The exception must end inside Load: the caller gets null and the exception's text goes to
    // the log.
    EXPECT_FALSE(Resources::Load<FakeTemplate>("Prefab/Bad"));
    EXPECT_TRUE(log.Contains("bad template", LogLevel::Error));
}

TEST_F(ResourcesTest, CoreLoadsTemplatesAndTheirAssetsThroughResources) {
    TempFolder::WriteFile(content / "Prefab/UI/View/SplashView.prefab",
                          R"({"root": {"name": "SplashView"}})");
    TempFolder::WriteFile(content / "Prefab/UI/View/Broken.prefab", R"({"root": {"name": )");
    Resources::InstallAsCoreResolver();
    auto view = AssetResolver::Load<Template>("Prefab/UI/View/SplashView");
    ASSERT_TRUE(view);
    ASSERT_EQ(view->roots().size(), 1u);
    EXPECT_EQ(view->roots()[0].name, "SplashView");
    // The core resolver and Resources share one cache, so both return the same object.
    EXPECT_EQ(Resources::Load<Template>("Prefab/UI/View/SplashView.prefab"), view);
    EXPECT_TRUE(AssetResolver::Load<TextAsset>("LocalData/Data"));
    EXPECT_FALSE(AssetResolver::Load<Template>("Prefab/UI/View/Broken"));
    // The resolver is installed globally and would otherwise stay in place for later tests.
    AssetResolver::Install(nullptr);
}

TEST_F(ResourcesTest, AsyncLoadsFinishOnALaterFrame) {
    auto request = Resources::LoadAsync<TextAsset>("LocalData/Data");
    // Declared outside the callback so that the request started there can be checked after Update
    // returns.
    std::shared_ptr<ResourceRequest> second;
    int calls = 0;
    request->OnCompleted([&](ResourceRequest& r) {
        ++calls;
        // Starts a load while Update is delivering, so Update has to put up with its list of
        // pending requests growing, yet leave the new one for the next call.
        second = Resources::LoadAsync<TextAsset>("Missing/One");
    });
    EXPECT_FALSE(request->isDone());
    Resources::Update();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->As<TextAsset>()->text(), "hello");
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->isDone()) << "started during the frame: finishes on the next";
    Resources::Update();
    EXPECT_TRUE(second->isDone());
    // A missing asset still completes its request; the failure shows as a null asset.
    EXPECT_FALSE(second->asset());
}

}  // namespace
}  // namespace engine
