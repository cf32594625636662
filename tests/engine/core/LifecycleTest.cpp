/*
 * Checks the order in which lifecycle callbacks reach components, from activation through frames
 * to destruction. Probe components write "id:Callback" lines into a shared journal, and
 * TakeJournal returns and empties it, so a test alternates an action with a check of what was
 * written since the last check. Step runs one whole frame; where a test needs only part of one, it
 * calls Lifecycle::Update or Lifecycle::ProcessDestroys itself.
 */
#include <stdexcept>

#include "CoreTestSupport.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace coretest;
using J = std::vector<std::string>;

namespace {

// On an active object the Awake line carries the default id, as "?:Awake", because the id is set
// only after AddComponent has returned. Tests that compare Awake lines by id deactivate the object
// first.
Probe* AddProbe(GameObject* go, const std::string& id, int value = 0) {
    // Fields set right after AddComponent land after Awake on an active object; on an
    // inactive one they are seen by Awake. The tests use both.
    auto* p = go->AddComponent<Probe>();
    p->id = id;
    p->value = value;
    return p;
}

// Counts the call before throwing, so the count shows whether the behaviour goes on being updated
// after its first exception.
class Thrower : public Behaviour {
public:
    static inline int updates = 0;

protected:
    void Update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

}  // namespace

using LifecycleTest = CoreTest;

// Activation goes component by component, A's OnEnable coming before B's Awake, while Start,
// Update, LateUpdate and the two teardown callbacks go phase by phase over both components.
TEST_F(LifecycleTest, OrderAcrossComponentsOverAWholeLife) {
    GameObject* go = GameObject::Create("Host");
    go->SetActive(false);  // so ids are set before Awake
    AddProbe(go, "A");
    AddProbe(go, "B");
    EXPECT_EQ(TakeJournal(), J{});
    go->SetActive(true);
    EXPECT_EQ(TakeJournal(), (J{"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable"}));
    Step();
    EXPECT_EQ(TakeJournal(),
              (J{"A:Start", "B:Start", "A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"}));
    Step();
    EXPECT_EQ(TakeJournal(), (J{"A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"}));
    // Destroy only queues the object. Calling ProcessDestroys alone, and not Step, keeps the lines
    // of another frame's updates out of the expected teardown list.
    Object::Destroy(go);
    EXPECT_EQ(TakeJournal(), J{});  // deferred
    Lifecycle::ProcessDestroys();
    EXPECT_EQ(TakeJournal(), (J{"A:OnDisable", "B:OnDisable", "A:OnDestroy", "B:OnDestroy"}));
}

TEST_F(LifecycleTest, ActivationOfAnInactiveInstanceSeesFieldsParentsFirst) {
    GameObject* root = GameObject::Create("Root");
    root->SetActive(false);
    GameObject* child = GameObject::Create("Child", root->transform());
    // The child's probe is added before the root's, so the root-first order expected below must
    // come from the hierarchy and not from the order of adding.
    Probe* c = AddProbe(child, "child", 7);
    Probe* r = AddProbe(root, "root", 3);
    Step();
    EXPECT_EQ(TakeJournal(), J{});
    EXPECT_FALSE(child->activeInHierarchy());
    root->SetActive(true);
    EXPECT_EQ(TakeJournal(), (J{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
    EXPECT_EQ(r->seenInAwake, 3);
    EXPECT_EQ(c->seenInAwake, 7);
    Step();
    EXPECT_EQ(TakeJournal(), (J{"root:Start", "child:Start", "root:Update", "child:Update",
                                "root:LateUpdate", "child:LateUpdate"}));
    // Deactivating the parent disables the subtree; reactivating enables without a new Awake/Start.
    root->SetActive(false);
    EXPECT_EQ(TakeJournal(), (J{"root:OnDisable", "child:OnDisable"}));
    Step();
    EXPECT_EQ(TakeJournal(), J{});
    // OnEnable is written by SetActive itself and the rest by the Step, which is why one journal
    // holds both.
    root->SetActive(true);
    Step();
    EXPECT_EQ(TakeJournal(), (J{"root:OnEnable", "child:OnEnable", "root:Update", "child:Update",
                                "root:LateUpdate", "child:LateUpdate"}));
}

TEST_F(LifecycleTest, AddComponentOnActiveObjectAwakesAtOnceAndStartsBeforeFirstUpdate) {
    GameObject* go = GameObject::Create("Host");
    Probe* p = go->AddComponent<Probe>();
    EXPECT_EQ(TakeJournal(), (J{"?:Awake", "?:OnEnable"}));
    p->id = "P";
    // Disabled before the first frame, so Start is still owed; it comes in the first Step after
    // enabling, ahead of Update.
    p->SetEnabled(false);
    EXPECT_EQ(TakeJournal(), (J{"P:OnDisable"}));
    Step();
    EXPECT_EQ(TakeJournal(), J{});  // a disabled behaviour does not start
    p->SetEnabled(true);
    Step();
    EXPECT_EQ(TakeJournal(), (J{"P:OnEnable", "P:Start", "P:Update", "P:LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBehaviourStillAwakesOnActivation) {
    GameObject* go = GameObject::Create("Host");
    go->SetActive(false);
    Probe* p = AddProbe(go, "P");
    p->SetEnabled(false);
    go->SetActive(true);
    // Awake needs only an active object, while OnEnable also needs the behaviour to be enabled. No
    // OnDisable appears either, since it never was enabled in an active object.
    EXPECT_EQ(TakeJournal(), (J{"P:Awake"}));
}

TEST_F(LifecycleTest, ExceptionInOneCallbackIsLoggedAndOthersRun) {
    LogCapture cap;
    GameObject* go = GameObject::Create("Faulty");
    go->AddComponent<Thrower>();
    GameObject* other = GameObject::Create("Other");
    other->SetActive(false);
    AddProbe(other, "ok");
    other->SetActive(true);
    TakeJournal();
    Thrower::updates = 0;
    Step();
    Step();
    // Two frames give two calls: a behaviour that throws is neither disabled nor dropped.
    EXPECT_EQ(Thrower::updates, 2);
    auto j = TakeJournal();
    EXPECT_EQ(std::count(j.begin(), j.end(), "ok:Update"), 2);
    EXPECT_TRUE(cap.Contains("Update on 'Faulty': boom", LogLevel::Error));
}

TEST_F(LifecycleTest, DeferredDestroyLeavesParentAtOnceAndRefReadsNullAfterFrame) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* a = GameObject::Create("A", parent->transform());
    GameObject* b = GameObject::Create("B", parent->transform());
    GameObject* grand = GameObject::Create("G", a->transform());
    Ref<GameObject> ra = a, rg = grand;
    Ref<Probe> probe = AddProbe(grand, "G");
    TakeJournal();

    // Only the links go at once: the parent's child count falls from 2 to 1, b moves to index 0
    // and Find no longer sees "A". The objects themselves live until ProcessDestroys, which also
    // frees the grandchild.
    Object::Destroy(a);
    EXPECT_EQ(parent->transform()->childCount(), 1);
    EXPECT_EQ(parent->transform()->GetChild(0), b->transform());
    EXPECT_TRUE(ra);  // still usable until the end of the frame
    EXPECT_TRUE(probe);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    Lifecycle::Update();  // the rest of the frame still runs it
    Lifecycle::ProcessDestroys();
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rg);
    EXPECT_FALSE(probe);
    auto j = TakeJournal();
    EXPECT_EQ(j.back(), "G:OnDestroy");
}

TEST_F(LifecycleTest, DestroyWithDelayUsesScaledTime) {
    GameObject* go = GameObject::Create("Timed");
    Ref<GameObject> r = go;
    // The delay is 30 frames of 1/60 s. The first 20 are too few, the 60 at time scale 0 add
    // nothing, and 11 more make 31 frames, about 0.52 s.
    Object::Destroy(go, 0.5f);
    for (int i = 0; i < 20; ++i) Step();  // 0.33 s
    EXPECT_TRUE(r);
    Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_TRUE(r);
    Time::SetTimeScale(1);
    for (int i = 0; i < 11; ++i) Step();
    EXPECT_FALSE(r);
}

TEST_F(LifecycleTest, DestroyComponentAndImmediate) {
    GameObject* go = GameObject::Create("Host");
    Ref<Probe> p = AddProbe(go, "P");
    Step();
    TakeJournal();
    Object::Destroy(p.Get());
    // A queued component is still found on its object until ProcessDestroys, and the object
    // outlives it.
    EXPECT_EQ(go->GetComponent<Probe>(), p.Get());
    Lifecycle::ProcessDestroys();
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_FALSE(p);
    EXPECT_EQ(TakeJournal(), (J{"P:OnDisable", "P:OnDestroy"}));

    Ref<GameObject> rg = go;
    Object::DestroyImmediate(go);
    EXPECT_FALSE(rg);
}

TEST_F(LifecycleTest, SelfDestroyInsideCallbacksIsSafe) {
    // Takes both routes in one frame: Awake queues the object, then Update frees it at once while
    // it is still queued. Immediate below covers the second route alone.
    struct Suicidal : Behaviour {
        void Awake() override { Object::Destroy(gameObject()); }
        void Update() override { Object::DestroyImmediate(gameObject()); }
    };
    struct Immediate : Behaviour {
        void Update() override { Object::DestroyImmediate(gameObject()); }
    };
    Ref<GameObject> a = GameObject::Create("A");
    a->AddComponent<Suicidal>();
    Ref<GameObject> b = GameObject::Create("B");
    b->AddComponent<Immediate>();
    Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}
