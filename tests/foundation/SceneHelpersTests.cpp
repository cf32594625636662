/*
 * Exercises the small scene helpers that get or add components, find or make children, fit a UI
 * rectangle to its parent, broadcast argument lists and move a transform. They work directly on
 * engine objects without a host or frames, so each effect has to be visible as soon as the helper
 * returns. Objects, subscriptions and scenes are shared by the whole program, so the fixture
 * clears them before and after each test.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "foundation/MonoExtensions.h"
#include "foundation/OrvaneExtendtions.h"
#include "foundation/UtilSet.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// An empty component that exists just to be counted and compared by pointer.
class Marker : public engine::Behaviour {};

class SceneHelpers : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        engine::Lifecycle::DestroyAll();
        // The broadcast test's handlers capture its locals by reference, so they must not stay
        // subscribed after that test ends.
        engine::MessageBus::Clear();
        engine::SceneManager::Reset();
    }
};

}  // namespace

TEST_F(SceneHelpers, MustGetsOrAddsOneComponent) {
    GameObject* go = GameObject::Create("holder");
    Marker* first = MonoExtensions::Must<Marker>(go);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(MonoExtensions::Must<Marker>(go->transform()), first);
    EXPECT_EQ(go->GetComponents<Marker>().size(), 1u);
    // The cast selects the GameObject overload. A null holder gives null back instead of a new
    // component.
    EXPECT_EQ(MonoExtensions::Must<Marker>(static_cast<GameObject*>(nullptr)), nullptr);

    MonoExtensions::RemoveComponent<Marker>(go);
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);  // gone at once, not at the frame's end
}

TEST_F(SceneHelpers, ChildrenAreFoundOrMade) {
    GameObject* root = GameObject::Create("root");
    // The layer is set before any child is added because a new child takes its parent's layer when
    // it is made.
    root->SetLayer(5);
    Transform* child = OrvaneExtendtions::AddEmptyChild(root->transform());
    EXPECT_EQ(child->gameObject()->name, "newChild");
    EXPECT_EQ(child->parent(), root->transform());
    EXPECT_EQ(child->gameObject()->layer(), 5);
    EXPECT_EQ(child->localScale(), Vector3::one);

    Transform* deep = OrvaneExtendtions::AddEmptyChild(child, "deep");
    // Slashes separate levels, so this walks from root to newChild to deep and returns the
    // existing child without making one.
    EXPECT_EQ(OrvaneExtendtions::FindChildIf(root->transform(), "newChild/deep"), deep);
    EXPECT_EQ(OrvaneExtendtions::GetLastChild(root->transform()), child);
    EXPECT_EQ(OrvaneExtendtions::GetLastChild(deep), nullptr);

    // An empty name always makes a new child.
    Transform* a = OrvaneExtendtions::FindChildIf(root->transform(), "");
    Transform* b = OrvaneExtendtions::FindChildIf(root->transform(), "");
    EXPECT_NE(a, b);
    // The three are newChild and the two made for empty names. deep is not counted because it
    // hangs below newChild.
    EXPECT_EQ(root->transform()->childCount(), 3);
    Transform* made = OrvaneExtendtions::FindChildIf(root->transform(), "Pool");
    EXPECT_EQ(made->gameObject()->name, "Pool");
    // A name that is already there is found, so asking twice does not make a second Pool.
    EXPECT_EQ(OrvaneExtendtions::FindChildIf(root->transform(), "Pool"), made);

    Marker* m = OrvaneExtendtions::FindChildComponentIf<Marker>(root->transform(), "Pool");
    // The component lookup returns the Marker that the call above put on Pool, not another one.
    EXPECT_EQ(OrvaneExtendtions::GetComponentIf<Marker>(made->gameObject()), m);
    EXPECT_EQ(OrvaneExtendtions::GetComponentIf(made->gameObject(), m), m);

    made->SetLocalPosition({1, 2, 3});
    OrvaneExtendtions::ResetTransform(made);
    EXPECT_EQ(made->localPosition(), Vector3::zero);
}

TEST_F(SceneHelpers, AddChildMakesTheChildFillItsParent) {
    GameObject* panel = GameObject::Create("panel");
    auto* parentRect = panel->AddComponent<engine::RectTransform>();
    parentRect->SetSizeDelta({400, 200});
    GameObject* item = GameObject::Create("item");
    auto* rect = item->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({10, 10});
    rect->SetAnchoredPosition({30, 40});
    // Size, position and scale all start out wrong, so the values checked below can only come from
    // AddChild.
    item->transform()->SetLocalScale({2, 2, 2});

    OrvaneExtendtions::AddChild(panel->transform(), rect);
    EXPECT_EQ(rect->parent(), panel->transform());
    EXPECT_EQ(rect->anchorMin(), engine::Vector2::zero);
    EXPECT_EQ(rect->anchorMax(), engine::Vector2::one);
    EXPECT_EQ(rect->offsetMin(), engine::Vector2::zero);
    EXPECT_EQ(rect->offsetMax(), engine::Vector2::zero);
    EXPECT_EQ(rect->localScale(), Vector3::one);
    // Anchors from 0 to 1 with zero offsets put each edge on the parent's edge, so the old size of
    // 10 by 10 becomes 400 by 200.
    EXPECT_FLOAT_EQ(rect->rect().width, 400);
    EXPECT_FLOAT_EQ(rect->rect().height, 200);
    // The two arguments may be evaluated in either order. Whichever runs first adds the Marker and
    // the other finds it.
    EXPECT_EQ(MonoExtensions::Must<Marker>(rect), MonoExtensions::Must<Marker>(item));
}

TEST_F(SceneHelpers, BroadcastPassesOneToThreeArgumentsElseNone) {
    engine::LogCapture log;
    std::vector<std::string> got;
    engine::MessageBus::Subscribe<std::any>(
        "one", [&](std::any a) { got.push_back(std::any_cast<std::string>(a)); });
    engine::MessageBus::Subscribe<std::any, std::any>("two", [&](std::any, std::any b) {
        got.push_back("two:" + std::to_string(std::any_cast<int>(b)));
    });
    // Four values are more than a broadcast passes on, so the listener takes none. The same holds
    // for a list without entries.
    engine::MessageBus::Subscribe<>("four", [&] { got.push_back("four:none"); });
    engine::MessageBus::Subscribe<>("empty", [&] { got.push_back("empty:none"); });

    // The text is wrapped as std::string because any_cast needs the exact stored type. A bare
    // literal would be stored as a const char* and the cast in the handler would throw.
    const std::vector<std::any> one{std::string("x")}, two{1, 2}, four{1, 2, 3, 4};
    UtilSet::Broadcast("one", one);
    UtilSet::Broadcast("two", two);
    UtilSet::Broadcast("four", four);
    UtilSet::Broadcast("empty", {});
    EXPECT_EQ(got, (std::vector<std::string>{"x", "two:2", "four:none", "empty:none"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(SceneHelpers, TranslateMovesAlongTheOwnUpAxis) {
    GameObject* go = GameObject::Create("mover");
    // Turning 90 degrees about z swings the up axis from (0, 1, 0) to (-1, 0, 0), so a step of 2
    // ends at (-2, 0, 0). The checks allow a small rounding error.
    go->transform()->SetLocalEulerAngles({0, 0, 90});
    UtilSet::Translate(go->transform(), 2);
    const Vector3 p = go->transform()->position();
    EXPECT_NEAR(p.x, -2, 1e-5);
    EXPECT_NEAR(p.y, 0, 1e-5);
    // A null transform is ignored, so the test only has to get past this call.
    UtilSet::Translate(nullptr, 1);
}
