/*
 * Checks a pool of UI objects keyed by path. A push registers a path with its template and hands
 * out an item, a recover parks the item under a hidden holder, and a later get hands out a parked
 * item or builds one from the stored template. The fixture writes a one-object template into a
 * temporary content root and initialises the manager before each test. The tests then cover
 * resets, reuse, the two ways of unloading, failure logs and the low-memory message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FoundationHostFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Template.h"
#include "engine/platform/Resources.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ResourcesManager.h"
#include "foundation/SourceCacheManager.h"

namespace fs = std::filesystem;
using engine::GameObject;

namespace {

class SourceCacheManagerTest : public FoundationHostTest {
protected:
    void SetUp() override {
        FoundationHostTest::SetUp();
        fs::path content = data_ / "content";
        fs::create_directories(content / "UI");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a load reads it.
        std::ofstream(content / "UI/Cell.prefab") << R"({"root": {"name": "Cell"}})";
        engine::Resources::ResetForTests();
        engine::Resources::SetRoots({content});
        cache = SourceCacheManager::Instance();
        cache->InitSourceCacheManager();
    }
    void TearDown() override {
        engine::Resources::ResetForTests();
        FoundationHostTest::TearDown();
    }
    static std::shared_ptr<engine::Template> Tpl() {
        return ResourcesManager::Load<engine::Template>("UI/Cell.prefab");
    }
    SourceCacheManager* cache = nullptr;
};

}  // namespace

TEST_F(SourceCacheManagerTest, HoldersAreMadeOnceAndHidden) {
    ASSERT_NE(cache->Pool(), nullptr);
    EXPECT_EQ(cache->Pool()->gameObject()->name, "Pool");
    EXPECT_FALSE(cache->Pool()->gameObject()->activeSelf());
    EXPECT_EQ(cache->UIItemCacheParent()->parent(), cache->Pool());
    EXPECT_EQ(cache->UICatchObjectParent()->parent(), cache->Pool());
    EXPECT_EQ(cache->UIItemCacheParent()->gameObject()->name, "uiItemCacheParent");
    EXPECT_NE(dynamic_cast<engine::RectTransform*>(cache->Pool()), nullptr);
    EXPECT_NE(dynamic_cast<engine::RectTransform*>(cache->UIItemCacheParent()), nullptr);

    // The address is kept to show that a reset empties the pool but leaves the same holder object
    // in place.
    engine::Transform* pool = cache->Pool();
    GameObject* inUse = cache->PushUIItemCache("UI/Cell", Tpl());
    // The Ref reads false once its object is destroyed, whereas the raw pointer would dangle after
    // the reset.
    engine::Ref<GameObject> ref = inUse;
    cache->ReSetSourceCacheManager();
    EXPECT_FALSE(ref);  // in use or not, a reset destroys it
    EXPECT_EQ(cache->Pool(), pool);
    EXPECT_FALSE(cache->HasPath("UI/Cell"));
}

TEST_F(SourceCacheManagerTest, AReturnedItemIsHandedOutAgain) {
    EXPECT_EQ(cache->GetUIItemCachePoolCatch("UI/Cell"), nullptr);  // never pushed, template or not

    GameObject* a = cache->PushUIItemCache("UI/Cell", Tpl());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name, "Cell");
    EXPECT_EQ(a->transform()->parent(), cache->UIItemCacheParent());
    EXPECT_TRUE(a->activeSelf());

    // Counted before the item goes back, so an equal count afterwards shows that neither the
    // return nor the second hand-out created an object.
    size_t live = engine::Object::LiveCount();
    cache->RecoverItem(a);
    EXPECT_EQ(cache->GetUIItemCachePoolCatch("UI/Cell"), a);
    EXPECT_EQ(engine::Object::LiveCount(), live);  // nothing new was made

    // With every item out, a push ignores the template given and makes one from the store.
    GameObject* stranger = GameObject::Create("Stranger");
    GameObject* b = cache->PushUIItemCache("UI/Cell", stranger);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    EXPECT_EQ(b->name, "Cell");
    // The count covers items that are handed out as well as parked ones: both a and b are in use
    // here.
    EXPECT_EQ(cache->ItemCount("UI/Cell"), 2u);

    cache->RecoverItem(stranger);  // not made by the cache: nothing happens
    EXPECT_EQ(stranger->transform()->parent(), nullptr);
}

TEST_F(SourceCacheManagerTest, UnloadingDestroysParkedItemsOrEverythingWhenForced) {
    GameObject* a = cache->PushUIItemCache("UI/Cell", Tpl());
    // With a still out, this get has to build a second item from the template that the push
    // stored. Once b is recovered, one item is in use and one is parked, which is the mix the
    // unload calls need.
    GameObject* b = cache->GetUIItemCachePoolCatch("UI/Cell");
    engine::Ref<GameObject> ra = a, rb = b;
    cache->RecoverItem(b);

    // Without force just the parked b is destroyed. The path stays registered because a still
    // belongs to it.
    cache->UnLoadUIItem("UI/Cell", false);
    EXPECT_TRUE(ra);
    EXPECT_FALSE(rb);
    EXPECT_TRUE(cache->HasPath("UI/Cell"));

    cache->UnLoadUIItem("UI/Cell", true);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(cache->HasPath("UI/Cell"));
}

TEST_F(SourceCacheManagerTest, FailuresAreLoggedAtFatalLevel) {
    engine::LogCapture log;
    std::shared_ptr<engine::Template> none;
    // A push with a null template fails but still registers the path, so the get below reports a
    // missing asset with a message of its own.
    EXPECT_EQ(cache->PushUIItemCache("UI/Nothing", none), nullptr);
    EXPECT_TRUE(log.Contains("PushUIItemCache gameObject is null path:UI/Nothing",
                             engine::LogLevel::Fatal));
    EXPECT_EQ(cache->GetUIItemCachePoolCatch("UI/Nothing"), nullptr);  // registered, no template
    EXPECT_TRUE(log.Contains("GetUIItemCachePoolCatch get asset is null path:UI/Nothing",
                             engine::LogLevel::Fatal));
    cache->PushUIItemCache("UI/Cell", Tpl());
    cache->RecoverUIItemCatch(-5, "UI/Cell");
    EXPECT_TRUE(
        log.Contains("资源没有被正常管理，资源路径名：UI/Cell index：-5", engine::LogLevel::Fatal));
}

TEST_F(SourceCacheManagerTest, LowMemoryDropsUnusedAssets) {
    { auto t = Tpl(); }
    // The block above has released its pointer, so the template now lives in the cache alone and
    // counts as unused. The broadcast runs its handler before returning, as no frame passes before
    // the count is read again.
    EXPECT_GE(engine::Resources::cachedCount(), 1u);
    engine::MessageBus::Broadcast(SourceCacheManager::kLowMemoryMessage);
    EXPECT_EQ(engine::Resources::cachedCount(), 0u);
}
