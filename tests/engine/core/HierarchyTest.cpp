/*
 * Checks the object tree: poses under reparenting, child order and path look-ups, component
 * searches across inactive branches, swapping a Transform for a subclass, tags and layers, and
 * what survives a scene load. Each test builds a small tree and reads it back through the public
 * calls; the scene test also needs Step, because a load waits for a frame. The shared fixture
 * empties the world in between, so exact object counts hold.
 */
#include "CoreTestSupport.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace coretest;

namespace {

// Rotations leave rounding errors, so positions are compared within 1e-4.
bool Near(Vector3 a, Vector3 b) {
    return Vector3::ApproxEquals(a, b, 1e-4f);
}

struct Base : Behaviour {};
struct Derived : Base {};
struct Wide : Transform {
    int extra = 1;
};

}  // namespace

using HierarchyTest = CoreTest;

TEST_F(HierarchyTest, SetParentKeepsWorldOrLocalPose) {
    // The turn sends +x to -z and +z to +x. Kept in the world, the child's offset (0,0,2) is
    // turned back and halved to (-1,0,0). Kept locally, (10,0,2) doubles to (20,0,4), turns to
    // (4,0,-20) and lands at (14,0,-20) once the parent's position is added.
    struct Case {
        bool worldStays;
        Vector3 wantLocalPos, wantWorldPos;
        Vector3 wantLocalScale;
    };
    // Parent at (10,0,0), turned 90 degrees about y, scaled 2; child at world (10,0,2) scale 1.
    const Case cases[] = {
        {true, {-1, 0, 0}, {10, 0, 2}, {0.5f, 0.5f, 0.5f}},
        {false, {10, 0, 2}, {14, 0, -20}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worldStays);
        GameObject* p = GameObject::Create("P");
        p->transform()->SetPosition({10, 0, 0});
        p->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
        p->transform()->SetLocalScale({2, 2, 2});
        GameObject* ch = GameObject::Create("C");
        ch->transform()->SetPosition({10, 0, 2});
        ch->transform()->SetParent(p->transform(), c.worldStays);
        EXPECT_TRUE(Near(ch->transform()->localPosition(), c.wantLocalPos));
        EXPECT_TRUE(Near(ch->transform()->localScale(), c.wantLocalScale));
        // Either way the world pose follows from parent * local.
        EXPECT_TRUE(Near(ch->transform()->position(),
                         p->transform()->TransformPoint(ch->transform()->localPosition())));
        EXPECT_TRUE(Near(ch->transform()->position(), c.wantWorldPos));
        EXPECT_TRUE(Near(ch->transform()->InverseTransformPoint(ch->transform()->position()),
                         Vector3::zero));
        Object::DestroyImmediate(p);  // takes the child with it
    }
}

TEST_F(HierarchyTest, ChildrenOrderFindAndSiblings) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* b = GameObject::Create("b", root->transform());
    GameObject* c = GameObject::Create("c", root->transform());
    GameObject* deep = GameObject::Create("deep", b->transform());
    EXPECT_EQ(root->transform()->Find("b/deep"), deep->transform());
    EXPECT_EQ(root->transform()->Find("b/none"), nullptr);
    // A path starts at a root object, while a bare name matches at any depth.
    EXPECT_EQ(GameObject::Find("Root/b/deep"), deep);
    EXPECT_EQ(GameObject::Find("deep"), deep);
    c->transform()->SetSiblingIndex(0);
    EXPECT_EQ(root->transform()->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    c->transform()->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 2);
    {
        LogCapture cap;
        EXPECT_EQ(root->transform()->GetChild(5), nullptr);
        // A cycle is refused.
        root->transform()->SetParent(deep->transform());
        EXPECT_EQ(root->transform()->parent(), nullptr);
        // One error for the missing child 5 and one for the refused cycle.
        EXPECT_EQ(cap.Count(LogLevel::Error), 2u);
    }
    // Switching b off also makes deep inactive in the hierarchy, though deep itself was not
    // touched.
    b->SetActive(false);
    EXPECT_EQ(GameObject::Find("deep"), nullptr);  // Find sees active objects only
}

TEST_F(HierarchyTest, ComponentLookupsMatchSubclassesAndHonourInactive) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root->transform());
    GameObject* leaf = GameObject::Create("Leaf", mid->transform());
    root->AddComponent<Derived>();
    Derived* onLeaf = leaf->AddComponent<Derived>();
    leaf->AddComponent<Base>();
    // The leaf becomes inactive through its parent. Of the three Base matches one is on the active
    // root and two are on the leaf, so searches give 1 or 3 depending on whether inactive objects
    // are asked for.
    mid->SetActive(false);

    EXPECT_NE(root->GetComponent<Base>(), nullptr);  // subclass matches
    EXPECT_EQ(leaf->GetComponents<Base>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Base>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Base>(true).size(), 3u);
    EXPECT_EQ(leaf->GetComponentInParent<Derived>(true), onLeaf);
    // The search starts at the leaf itself; without the flag the inactive leaf is passed over and
    // the climb ends at the root.
    EXPECT_EQ(leaf->GetComponentInParent<Derived>(), root->GetComponent<Derived>());
    EXPECT_EQ(FindObjectsOfType<Base>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Base>(true).size(), 3u);
    EXPECT_EQ(FindObjectOfType<Derived>(), root->GetComponent<Derived>());
}

TEST_F(HierarchyTest, TransformSubclassReplacesTransformInPlace) {
    GameObject* root = GameObject::Create("Root");
    GameObject* go = GameObject::Create("Go", root->transform());
    GameObject* kid = GameObject::Create("Kid", go->transform());
    go->transform()->SetLocalPosition({1, 2, 3});
    // The subclass takes over the parent, the child slot, the children and the local position, so
    // the tree around the object is unchanged.
    Wide* w = go->AddComponent<Wide>();
    EXPECT_EQ(go->transform(), w);
    EXPECT_EQ(go->GetComponent<Transform>(), w);
    EXPECT_EQ(w->parent(), root->transform());
    EXPECT_EQ(root->transform()->GetChild(0), w);
    EXPECT_EQ(kid->transform()->parent(), w);
    EXPECT_TRUE(Near(w->localPosition(), {1, 2, 3}));
}

TEST_F(HierarchyTest, TagsLayersAndTheirNames) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->SetTag("Highlight");
    b->SetTag("Highlight");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Highlight").size(), 2u);
    EXPECT_EQ(GameObject::FindWithTag("Highlight"), a);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    LayerMask::SetLayerName(9, "SpongeColor1");
    EXPECT_EQ(LayerMask::NameToLayer("SpongeColor1"), 9);
    // Unknown names add no bit: 32 + 512 = 544.
    EXPECT_EQ(LayerMask::GetMask({"UI", "SpongeColor1", "nope"}), (1 << 5) | (1 << 9));
    a->SetLayer(9);
    EXPECT_EQ(LayerMask::LayerToName(a->layer()), "SpongeColor1");
}

TEST_F(HierarchyTest, SceneLoadKeepsOnlyMarkedObjects) {
    int built = 0;
    SceneManager::RegisterScene("Lobby", [&](Scene& s) {
        ++built;
        GameObject::Create("LobbyThing");
        EXPECT_EQ(s.name, "Lobby");
    });
    GameObject* keep = GameObject::Create("Keeper");
    // Not marked itself; it survives because its root is.
    GameObject::Create("Child", keep->transform());
    DontDestroyOnLoad(keep);
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle.
    Ref<GameObject> gone = GameObject::Create("Gone");
    EXPECT_TRUE(SceneManager::LoadScene("Lobby"));
    EXPECT_TRUE(gone);  // applied at the end of the frame
    Step();
    EXPECT_FALSE(gone);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Lobby");
    EXPECT_NE(GameObject::Find("Keeper/Child"), nullptr);
    EXPECT_NE(GameObject::Find("LobbyThing"), nullptr);
    // Only LobbyThing: a kept object does not count among the active scene's roots.
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().size(), 1u);
    {
        LogCapture cap;
        EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
        EXPECT_TRUE(cap.Contains("Nowhere", LogLevel::Error));
    }
    // Loading the same scene again replaces its objects, so the first LobbyThing goes and a new
    // one comes.
    SceneManager::LoadScene("Lobby");
    Step();
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_EQ(FindObjectsOfType<Transform>().size(), 3u);  // Keeper, Child, the new LobbyThing
}
