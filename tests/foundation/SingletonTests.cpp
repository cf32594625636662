/*
 * Checks two ways of having one instance per class. SingletonClass makes a plain object on first
 * use from whichever thread comes first. Singleton is a component on a game object: it is made on
 * first access, taken over from a placed object, or replaced after destruction, and other threads
 * can only read it. Destroying objects and loading scenes take effect over frames, so those tests
 * step the host before checking.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "FoundationHostFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "foundation/FoundationTypes.h"
#include "foundation/GameObjectPool.h"
#include "foundation/Singleton.h"
#include "foundation/SingletonClass.h"

namespace {

std::atomic<int> constructed{0};
std::atomic<int> failuresLeft{0};

class Counted : public SingletonClass<Counted> {
    // The base class creates the object and needs access to the private constructor.
    friend class SingletonClass<Counted>;
    Counted() {
        std::this_thread::yield();  // widen the window for a second creator
        // fetch_sub returns the value from before the subtraction. Starting at 1, the first
        // construction throws and leaves 0, and the next one sees 0 and completes. The counter
        // below is reached only by a construction that succeeds.
        if (failuresLeft.fetch_sub(1) > 0) throw std::runtime_error("not yet");
        ++constructed;
    }
};

class Manager : public Singleton<Manager> {};

namespace inner {
class Nested : public Singleton<Nested> {};
}  // namespace inner

class SingletonTest : public FoundationHostTest {};

}  // namespace

// The instance outlives the test, so the counts hold only if nothing in the program has used
// Counted earlier.
TEST(SingletonClassTest, ConcurrentFirstUseCreatesOneInstanceAndAFailedConstructionIsRetried) {
    failuresLeft = 1;
    EXPECT_THROW(Counted::Instance(), std::runtime_error);
    EXPECT_EQ(constructed.load(), 0);

    std::vector<std::thread> threads;
    // The vector has its full size before the threads start and each thread writes its own slot,
    // so no lock is needed. The slots are read after the joins.
    std::vector<Counted*> seen(8, nullptr);
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &Counted::Instance(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(constructed.load(), 1);
    for (Counted* p : seen) EXPECT_EQ(p, seen[0]);
}

TEST_F(SingletonTest, FirstAccessCreatesAKeptObjectNamedAfterTheClass) {
    Manager* m = Manager::Instance();
    ASSERT_NE(m, nullptr);
    // The object's name is the full C++ name of the class with dots between the scopes, as the
    // nested class below also shows.
    EXPECT_EQ(m->gameObject()->name, "(anonymous namespace).Manager");
    EXPECT_EQ(Manager::Instance(), m);
    EXPECT_EQ(inner::Nested::Instance()->gameObject()->name, "(anonymous namespace).inner.Nested");

    // Survives a scene load.
    engine::SceneManager::RegisterScene("Other", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Other");
    Frames(2);
    EXPECT_EQ(Manager::Instance(), m);
}

TEST_F(SingletonTest, ALaterDuplicateDestroysItsOwnObject) {
    Manager* first = Manager::Instance();
    engine::GameObject* dup = engine::GameObject::Create("Placed");
    // The reference turns false once the object is destroyed, whereas the plain pointer would be
    // left dangling.
    engine::Ref<engine::GameObject> dupRef = dup;
    dup->AddComponent<Manager>();
    Frames(1);
    EXPECT_FALSE(dupRef);  // the whole object went, not just the component
    EXPECT_EQ(Manager::Instance(), first);
}

TEST_F(SingletonTest, APlacedComponentRegistersAndADestroyedOneIsReplaced) {
    engine::GameObject* placed = engine::GameObject::Create("Placed");
    Manager* own = placed->AddComponent<Manager>();
    // Adding the component was enough to register it, so the access returns it and makes no second
    // object.
    EXPECT_EQ(Manager::Instance(), own);

    engine::Object::Destroy(placed);
    Frames(1);
    Manager* fresh = Manager::Instance();
    ASSERT_NE(fresh, nullptr);
    // Names are compared because a new object could be given the old one's address, which would
    // make a pointer check misleading.
    EXPECT_NE(fresh->gameObject()->name, "Placed");
    EXPECT_EQ(fresh->gameObject()->name, "(anonymous namespace).Manager");
}

TEST_F(SingletonTest, OtherThreadsReadTheExistingInstanceButNeverCreateOne) {
    // The marker value is never dereferenced. It differs from null, so finding null later proves
    // that the thread stored its result.
    Manager* seen = reinterpret_cast<Manager*>(1);
    std::thread([&] { seen = Manager::Instance(); }).join();
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(Manager::Existing(), nullptr);

    Manager* m = Manager::Instance();
    std::thread([&] { seen = Manager::Instance(); }).join();
    EXPECT_EQ(seen, m);
}

TEST_F(SingletonTest, ContentPlacesRegisteredSingletonsByName) {
    RegisterFoundationTypes();
    RegisterFoundationTypes();  // idempotent
    // The content refers to the component by its type name, which the registration above makes
    // known.
    auto tpl = engine::Template::Parse(R"({"root": {"name": "Holder", "components": [
        {"type": "GameObjectPool", "fields": {"shouldShowLog": true, "root": ""}}]}})",
                                       "Holder");
    ASSERT_NE(tpl, nullptr);
    engine::GameObject* placed = engine::Instantiate(tpl);
    ASSERT_NE(placed, nullptr);
    GameObjectPool* pool = placed->GetComponent<GameObjectPool>();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(GameObjectPool::Instance(), pool);
    EXPECT_TRUE(pool->shouldShowLog);
    EXPECT_EQ(pool->root.Get(), placed->transform());

    // The copy goes straight into a reference because its object is destroyed within the next
    // frame.
    engine::Ref<engine::GameObject> second = engine::Instantiate(tpl);
    Frames(1);
    EXPECT_FALSE(second);  // the later copy removed its whole object
    EXPECT_EQ(GameObjectPool::Instance(), pool);
}
