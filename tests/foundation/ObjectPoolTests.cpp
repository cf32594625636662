/*
 * Tests a generic slot pool first with plain integers and then through the game-object pool built
 * for templates. The integers equal their slot numbers, so each returned value shows where the
 * search stopped. The object tests check that taking activates an object, releasing deactivates
 * it, and each object stays tied to the pool it came from. Pools are looked up by template, so a
 * test must keep using the same template pointer.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "FoundationHostFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "foundation/GameObjectPool.h"
#include "foundation/ObjectPool.h"

namespace {

// A pool of ints numbered by slot (0, 1, 2, ...).
ObjectPool<int> NumberedPool(int size) {
    // The counter is shared so that it outlives this function and keeps counting when the pool
    // calls the factory again to grow.
    auto next = std::make_shared<int>(0);
    return ObjectPool<int>([next] { return (*next)++; }, size);
}

class GameObjectPoolTest : public FoundationHostTest {
protected:
    static std::shared_ptr<engine::Template> Tpl(const std::string& name) {
        return engine::Template::Parse(R"({"root": {"name": ")" + name + R"("}})", name);
    }
};

}  // namespace

TEST(ObjectPoolTest, CyclicSearchStartsAfterTheLastSlotExamined) {
    // The position starts at slot 0 and moves on before each look, so three slots are handed out
    // as 1, 2, 0. After slot 2 is released the search resumes behind slot 0.
    auto pool = NumberedPool(3);
    EXPECT_EQ(pool.GetItem(), 1);
    EXPECT_EQ(pool.GetItem(), 2);
    EXPECT_EQ(pool.GetItem(), 0);
    pool.ReleaseItem(2);
    EXPECT_EQ(pool.GetItem(), 2);  // slot 1 examined (taken), then slot 2
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.CountUsedItems(), 3);
}

TEST(ObjectPoolTest, AFullPoolGrowsByOneAndReleasesAreSafe) {
    auto pool = NumberedPool(2);
    pool.GetItem();
    pool.GetItem();
    EXPECT_EQ(pool.GetItem(), 2);  // a new third slot
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.CountUsedItems(), 3);

    pool.ReleaseItem(1);
    pool.ReleaseItem(1);   // not out any more: nothing changes
    pool.ReleaseItem(42);  // never made
    EXPECT_EQ(pool.CountUsedItems(), 2);
    // Slot 1 is the only free one, so it is reused and the pool does not grow. The double release
    // above must not have lowered the count twice, or the totals here would be off.
    EXPECT_EQ(pool.GetItem(), 1);
    pool.ReleaseItem(1);
    EXPECT_EQ(pool.CountUsedItems(), 2);

    // The overload taking std::any unwraps the value to the pool's item type. An int is released
    // as usual, and another type throws bad_any_cast.
    pool.ReleaseItem(std::any(0));
    EXPECT_EQ(pool.CountUsedItems(), 1);
    EXPECT_THROW(pool.ReleaseItem(std::any(std::string("x"))), std::bad_any_cast);
}

TEST_F(GameObjectPoolTest, CreateMakesAPoolOnDemandAndReleaseReturnsTheObject) {
    auto a = Tpl("A");
    engine::GameObject* first =
        GameObjectPool::CreateObject(a, {1, 2, 3}, engine::Quaternion::identity);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform()->position(), (engine::Vector3{1, 2, 3}));
    engine::GameObject* second = GameObjectPool::CreateObject(a);
    EXPECT_NE(second, first);
    // No pool was warmed beforehand: the first create makes it, and the second object makes it
    // hold two.
    EXPECT_EQ(GameObjectPool::Instance()->PoolOf(a)->Count(), 2);

    GameObjectPool::ReleaseObject(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(GameObjectPool::Instance()->PoolOf(a)->CountUsedItems(), 1);
    // The released object is handed out again instead of a new one being made, so callers must
    // drop their pointer after releasing.
    EXPECT_EQ(GameObjectPool::CreateObject(a), first);  // reused, active again
    EXPECT_TRUE(first->activeSelf());

    engine::GameObject* stranger = engine::GameObject::Create("stranger");
    // An object that no pool has handed out is accepted too, but no count changes for it.
    GameObjectPool::ReleaseObject(stranger);  // only deactivated
    EXPECT_FALSE(stranger->activeSelf());
}

TEST_F(GameObjectPoolTest, PoolsOfOtherTemplatesKeepTheirRecords) {
    auto a = Tpl("A");
    auto b = Tpl("B");
    engine::GameObject* a1 = GameObjectPool::CreateObject(a);
    engine::GameObject* b1 = GameObjectPool::CreateObject(b);
    // B now has a new pool of two objects while b1 is still out. Releasing b1 later is booked on
    // the earlier pool, so the new one stays at 2 objects with 0 in use.
    GameObjectPool::WarmPool(b, 2, false);  // replaces B's pool; A untouched
    GameObjectPool::ReleaseObject(a1);
    EXPECT_EQ(GameObjectPool::Instance()->PoolOf(a)->CountUsedItems(), 0);

    engine::GameObject* a2 = GameObjectPool::CreateObject(a);
    GameObjectPool::ReleaseAllObject(a);
    EXPECT_FALSE(a2->activeSelf());
    EXPECT_EQ(GameObjectPool::Instance()->PoolOf(a)->CountUsedItems(), 0);

    // b1 came from B's earlier pool and is still recorded against it.
    GameObjectPool::ReleaseObject(b1);
    EXPECT_FALSE(b1->activeSelf());
    EXPECT_EQ(GameObjectPool::Instance()->PoolOf(b)->Count(), 2);
    EXPECT_EQ(GameObjectPool::Instance()->PoolOf(b)->CountUsedItems(), 0);
}

TEST_F(GameObjectPoolTest, TheReportIsWrittenOnceAfterAChange) {
    engine::LogCapture log;
    auto a = Tpl("A");
    GameObjectPool::Instance()->shouldShowLog = true;
    GameObjectPool::CreateObject(a);
    // Two frames are run to show that the second adds no line, since nothing changed after the
    // first report. The expected text names the template, one object in use and one in total.
    Frames(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 1u);
    EXPECT_TRUE(log.Contains("预制体名称：A  1个在被使用，共有1个"));
}
