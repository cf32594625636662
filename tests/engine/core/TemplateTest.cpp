/*
 * Checks that JSON templates become object trees with their fields, references, assets and bound
 * calls in place. Template::Parse turns text into a template, and Instantiate builds independent
 * trees from it or copies a live object. Component types are looked up by their registered names,
 * and assets, scenes and included templates come through the installed AssetResolver, so both must
 * be set up before a template uses them. The tests cover copying, parenting, includes with
 * overrides, and input that must be refused or reported.
 */
#include "CoreTestSupport.h"
#include "engine/core/AssetResolver.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"

using namespace engine;
using namespace coretest;

namespace {

// An empty asset type: the fixture's resolver hands one out only if both the path and this type
// are asked for.
struct Icon : Object {};

// Has fields of the kinds a template can fill: plain values, lists, references to objects and
// components, an asset and a list of bound calls. Click, Say and From are targets for calls with
// no argument, a text and an object.
struct Linker : Behaviour {
    float speed = 0;
    Color tint = Color::white;
    std::vector<int> steps;
    Ref<GameObject> target;
    Ref<Linker> peer;
    Ref<Transform> pivot;
    std::vector<Ref<GameObject>> pages;
    std::shared_ptr<Icon> icon;
    PersistentCallList onClick;
    int clicks = 0;
    std::string lastArg;
    // No template here uses -1 as a speed, so finding it means that Awake has not run yet.
    float speedInAwake = -1;

    void Awake() override { speedInAwake = speed; }
    void Click() { ++clicks; }
    void Say(std::string s) { lastArg = std::move(s); }
    Linker* caller = nullptr;
    void From(Linker* l) { caller = l; }
};

// Runs in the SetUp of each test, so the registry must accept the same types again within one
// process.
void RegisterTestTypes() {
    TypeRegistry::RegisterCoreTypes();
    TypeRegistry::Register<Linker>("Test.Linker")
        .Base<Behaviour>()
        .Field("speed", &Linker::speed)
        .Field("tint", &Linker::tint)
        .Field("steps", &Linker::steps)
        .Field("target", &Linker::target)
        .Field("peer", &Linker::peer)
        .Field("pivot", &Linker::pivot)
        .Field("pages", &Linker::pages)
        .Field("icon", &Linker::icon)
        .Field("onClick", &Linker::onClick)
        .Operation("Click", &Linker::Click)
        .Operation("Say", &Linker::Say)
        .Operation("From", &Linker::From);
}

// Paths are relative to the root and the empty path is the root itself. The button is inactive and
// its Linker disabled, so the references have to resolve to such objects as well. ExpectWired
// checks these very values; change the two together.
const char* kPanel = R"({
  "root": {
    "name": "Panel", "layer": "UI", "position": [1, 2, 3],
    "components": [{"type": "Test.Linker", "fields": {
        "speed": 2.5, "tint": "#FF000080", "steps": [1, 2, 3],
        "target": "Body/Button", "peer": {"path": "Body/Button", "component": "Test.Linker"},
        "pivot": "Body", "pages": ["Body", "Body/Button"], "icon": "Icons/star",
        "onClick": [{"target": "", "component": "Test.Linker", "operation": "Click"},
                    {"target": "Body/Button", "component": "Test.Linker", "operation": "Say",
                     "arg": "hi"},
                    {"target": "", "component": "Test.Linker", "operation": "From",
                     "arg": {"object": "Body/Button", "component": "Test.Linker"}}]}}],
    "children": [
      {"name": "Body", "children": [
        {"name": "Button", "active": false, "tag": "Highlight",
         "components": [{"type": "Test.Linker", "enabled": false, "fields": {"speed": 9}}]}]}]
  }
})";

class TemplateTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        RegisterTestTypes();
        icon = std::make_shared<Icon>();
        // The resolver captures this and is global, so TearDown must uninstall it before the
        // fixture is gone. A path or type that does not match gives null.
        AssetResolver::Install([this](std::string_view path, std::type_index type) {
            ++loads;
            return path == "Icons/star" && type == typeid(Icon) ? std::shared_ptr<Object>(icon)
                                                                : nullptr;
        });
    }
    void TearDown() override {
        AssetResolver::Install(nullptr);
        CoreTest::TearDown();
    }
    std::shared_ptr<Icon> icon;
    int loads = 0;
};

// Checks one instance of kPanel against the text. The ASSERT lines leave only this function, so a
// calling test goes on after a failure here.
void ExpectWired(GameObject* root, const std::shared_ptr<Icon>& icon) {
    auto* l = root->GetComponent<Linker>();
    ASSERT_NE(l, nullptr);
    GameObject* button = root->transform()->Find("Body/Button")->gameObject();
    EXPECT_FLOAT_EQ(l->speed, 2.5f);
    EXPECT_FLOAT_EQ(l->speedInAwake, 2.5f);  // fields are in before Awake
    // The last two digits of "#FF000080" are the alpha: hex 80 is 128, and 128/255 is about 0.502.
    EXPECT_NEAR(l->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(l->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(l->target.Get(), button);
    EXPECT_EQ(l->peer.Get(), button->GetComponent<Linker>());
    // "Body" is the root's only child, so index 0 must be the same transform.
    EXPECT_EQ(l->pivot.Get(), root->transform()->GetChild(0));
    ASSERT_EQ(l->pages.size(), 2u);
    EXPECT_EQ(l->pages[1].Get(), button);
    // The pointers are equal, so instances share the asset and do not copy it.
    EXPECT_EQ(l->icon, icon);
    // The template gives the layer by name; "UI" is number 5.
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(button->tag(), "Highlight");
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(button->GetComponent<Linker>()->enabled());
    EXPECT_FLOAT_EQ(button->GetComponent<Linker>()->speed, 9);
}

}  // namespace

TEST_F(TemplateTest, TwoInstancesAreIndependentWithReferencesRebound) {
    auto tpl = Template::Parse(kPanel, "Panel");
    ASSERT_TRUE(tpl);
    GameObject* a = Instantiate(tpl);
    GameObject* b = Instantiate(tpl);
    ExpectWired(a, icon);
    ExpectWired(b, icon);
    EXPECT_NE(a->GetComponent<Linker>()->target.Get(), b->GetComponent<Linker>()->target.Get());
    // Changing one leaves the other alone.
    a->GetComponent<Linker>()->peer->speed = 100;
    // Still the 9 that kPanel gives the button's own Linker.
    EXPECT_FLOAT_EQ(b->GetComponent<Linker>()->peer->speed, 9);
    // Bound calls reach the instance's own components.
    a->GetComponent<Linker>()->onClick.Invoke();
    // Invoke made three calls: Click on the root's Linker, Say with "hi" on the button's, and From
    // on the root's with the button's Linker as its argument, which is why caller equals peer.
    EXPECT_EQ(a->GetComponent<Linker>()->clicks, 1);
    EXPECT_EQ(b->GetComponent<Linker>()->clicks, 0);
    EXPECT_EQ(a->GetComponent<Linker>()->peer->lastArg, "hi");
    EXPECT_EQ(a->GetComponent<Linker>()->caller, a->GetComponent<Linker>()->peer.Get());
    Object::DestroyImmediate(a);
    // Destroying one instance must leave the other's references and the shared icon intact.
    ExpectWired(b, icon);
}

TEST_F(TemplateTest, LiveCopyRebindsInsideAndKeepsOutsideReferences) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* a = Instantiate(Template::Parse(kPanel, "Panel"));
    // An object outside the copied tree has no counterpart in the copy, so this reference must be
    // kept, while those to the button move to the copy's button.
    a->GetComponent<Linker>()->pages.push_back(outside);
    // Differs from the template's 2.5, so a 4 in the copy shows that it was made from the live
    // object. Seeing 4 in speedInAwake too shows that fields are in before Awake here as well.
    a->GetComponent<Linker>()->speed = 4;
    GameObject* copy = Instantiate(a);
    auto* l = copy->GetComponent<Linker>();
    EXPECT_FLOAT_EQ(l->speed, 4);
    EXPECT_FLOAT_EQ(l->speedInAwake, 4);
    EXPECT_EQ(l->target.Get(), copy->transform()->Find("Body/Button")->gameObject());
    EXPECT_EQ(l->pages.back().Get(), outside);
    EXPECT_EQ(copy->name, "Panel");
    l->onClick.Invoke();
    EXPECT_EQ(l->clicks, 1);
    EXPECT_EQ(l->caller, l->peer.Get());  // the argument was rebound too
    EXPECT_EQ(a->GetComponent<Linker>()->clicks, 0);
    // The component overload hands back the copy's component.
    Linker* peer = Instantiate(a->GetComponent<Linker>()->peer.Get());
    EXPECT_NE(peer, nullptr);
    EXPECT_NE(peer, a->GetComponent<Linker>()->peer.Get());
}

TEST_F(TemplateTest, ParentAndPoseOptions) {
    auto tpl = Template::Parse(kPanel, "Panel");
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    struct Case {
        bool worldStays;
        Vector3 want;
    };
    // With worldStays false the template's position is local to the parent, so x becomes 10 + 1 =
    // 11. With true the position stays (1, 2, 3) in the world.
    for (Case c : {Case{false, {11, 2, 3}}, Case{true, {1, 2, 3}}}) {
        GameObject* go = Instantiate(tpl, parent->transform(), c.worldStays);
        EXPECT_TRUE(Vector3::ApproxEquals(go->transform()->position(), c.want, 1e-5f));
        EXPECT_EQ(go->transform()->parent(), parent->transform());
    }
    GameObject* at = Instantiate(tpl, Vector3{0, 5, 0}, Quaternion::identity, parent->transform());
    // The given position is a world position even with a parent; taken as local it would end up at
    // x = 10.
    EXPECT_TRUE(Vector3::ApproxEquals(at->transform()->position(), {0, 5, 0}, 1e-5f));
}

TEST_F(TemplateTest, InactiveInstanceTakesFieldsBeforeAwake) {
    auto tpl = Template::Parse(kPanel, "Panel");
    // The template's fields are already in, but Awake waits for SetActive. In between, the caller
    // can replace the 2.5 with 42 and Awake sees the new value.
    GameObject* go = InstantiateInactive(tpl);
    auto* l = go->GetComponent<Linker>();
    EXPECT_FLOAT_EQ(l->speedInAwake, -1);
    l->speed = 42;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(l->speedInAwake, 42);
}

TEST_F(TemplateTest, BadInputIsLoggedNeverFatal) {
    LogCapture cap;
    // Three texts that cannot become a template: broken JSON, a component without a type, and
    // children that are not a list. Each gives null and one logged error.
    EXPECT_FALSE(Template::Parse("{not json", "Broken"));
    EXPECT_FALSE(Template::Parse(R"({"root": {"components": [{"fields": {}}]}})", "NoType"));
    EXPECT_FALSE(Template::Parse(R"({"root": {"children": 3}})", "BadKids"));
    EXPECT_EQ(cap.Count(LogLevel::Error), 3u);
    cap.Clear();
    // Sound in structure but wrong in its contents. The template is accepted, and the unknown type
    // and the bad fields are reported while the object and its Linker are still built.
    auto tpl = Template::Parse(R"({"root": {"name": "X", "components": [
        {"type": "Nope"},
        {"type": "Test.Linker", "fields": {"speed": "fast", "target": "Missing", "icon": "none",
                                           "unknown": 1}}]}})",
                               "Odd");
    ASSERT_TRUE(tpl);
    GameObject* go = Instantiate(tpl);
    ASSERT_NE(go, nullptr);
    EXPECT_NE(go->GetComponent<Linker>(), nullptr);
    EXPECT_TRUE(cap.Contains("Nope"));
    EXPECT_TRUE(cap.Contains("Missing"));
    EXPECT_TRUE(cap.Contains("none"));
    EXPECT_TRUE(cap.Contains("unknown", LogLevel::Warning));
    // A null template is answered with null.
    EXPECT_EQ(Instantiate(std::shared_ptr<Template>()), nullptr);
}

// A chain of `depth` objects, each the only child of the one before.
std::string Chain(size_t depth) {
    // Builds the text with two loops of depth - 1 turns around the leaf, without recursion, so
    // that 20000 levels cost no stack here. Depth 2 gives
    // {"root":{"name":"n","children":[{"name":"leaf"}]}}.
    std::string text = "{\"root\":";
    for (size_t i = 1; i < depth; ++i) text += "{\"name\":\"n\",\"children\":[";
    text += "{\"name\":\"leaf\"}";
    for (size_t i = 1; i < depth; ++i) text += "]}";
    return text + "}";
}

// Hostile or broken templates nested thousands deep are refused (logged) instead of
// overflowing the stack; real trees, a few tens deep, are built.
TEST_F(TemplateTest, DeeplyNestedTemplatesAreRefusedAndOrdinaryOnesBuilt) {
    // The cases 200 and 201 hold the limit from both sides: the first is the deepest accepted and
    // the second the shallowest refused.
    struct Case {
        size_t depth;
        bool accepted;
    };
    for (const Case c : {Case{40, true}, Case{200, true}, Case{201, false}, Case{250, false},
                         Case{20000, false}}) {
        SCOPED_TRACE(c.depth);
        LogCapture cap;
        auto tpl = Template::Parse(Chain(c.depth), "Deep");
        EXPECT_EQ(bool(tpl), c.accepted);
        EXPECT_EQ(cap.Contains("template 'Deep'", LogLevel::Error), !c.accepted);
        if (!tpl) continue;
        GameObject* go = Instantiate(tpl);
        ASSERT_NE(go, nullptr);
        size_t levels = 1;
        // Follows the only child down to the leaf, counting the root as 1, so the result must
        // equal the depth passed to Chain.
        for (Transform* t = go->transform(); t->childCount() > 0; t = t->GetChild(0)) ++levels;
        EXPECT_EQ(levels, c.depth);
    }
}

TEST_F(TemplateTest, SceneFromTemplateThroughTheResolver) {
    // A list under "roots", in place of a single "root", describes a scene with several top
    // objects.
    auto scene = Template::Parse(R"({"roots": [{"name": "Camera"}, {"name": "Canvas"}]})", "S");
    // Replaces the fixture's resolver. LoadScene("Menu") asks for "Scenes/Menu", so the folder is
    // added by the scene manager.
    AssetResolver::Install([&](std::string_view path, std::type_index) -> std::shared_ptr<Object> {
        return path == "Scenes/Menu" ? scene : nullptr;
    });
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().size(), 2u);
    EXPECT_NE(GameObject::Find("Canvas"), nullptr);
}

TEST_F(TemplateTest, InstanceDestroyedInItsOwnAwakeGivesNull) {
    struct SelfDestruct : Behaviour {
        void Awake() override { Object::DestroyImmediate(gameObject()); }
    };
    TypeRegistry::Register<SelfDestruct>("Test.SelfDestruct");
    auto tpl = Template::Parse(
        R"({"root": {"name": "Gone", "components": [{"type": "Test.SelfDestruct"}]}})", "Gone");
    // Awake runs inside Instantiate, so the object is already freed when the call is about to
    // return; the caller must get null and not a dangling pointer.
    EXPECT_EQ(Instantiate(tpl), nullptr);
    EXPECT_EQ(GameObject::Find("Gone"), nullptr);
}

TEST_F(TemplateTest, IncludedTemplateKeepsItsOwnPathsAndTakesTheIncludersOverrides) {
    // Both targets are written from this template's own root: "Rig/Arm" leads down to the arm, and
    // the empty path in the arm leads back up to the root.
    auto stage = Template::Parse(R"({"root": {"name": "Stage", "components": [
        {"type": "Test.Linker", "fields": {"speed": 1, "target": "Rig/Arm"}}],
        "children": [{"name": "Rig", "children": [{"name": "Arm",
            "components": [{"type": "Test.Linker", "fields": {"target": ""}}]}]}]}})",
                                 "Stage");
    ASSERT_TRUE(stage);
    AssetResolver::Install([&](std::string_view path, std::type_index) -> std::shared_ptr<Object> {
        return path == "Prefab/Stage.prefab" ? stage : nullptr;
    });
    // Two starting points meet in the override: its "path" finds the arm from the included root,
    // while the references in its "fields" start at Main's root. So "pivot" can name Panel, which
    // the included template does not know.
    auto main = Template::Parse(R"({"root": {"name": "Main",
        "components": [{"type": "Test.Linker", "fields": {"target": "Hand/Rig/Arm"}}],
        "children": [{"name": "Panel"},
          {"name": "Hand", "template": "Prefab/Stage.prefab", "position": [0, 1, 0],
           "overrides": [{"path": "Rig/Arm", "component": "Test.Linker",
                          "fields": {"speed": 7, "peer": {"path": "", "component": "Test.Linker"},
                                     "pivot": "Panel"}}]}]}})",
                                "Main");
    ASSERT_TRUE(main);
    GameObject* root = Instantiate(main);
    ASSERT_TRUE(root);
    GameObject* hand = root->transform()->Find("Hand")->gameObject();
    GameObject* arm = root->transform()->Find("Hand/Rig/Arm")->gameObject();
    // The position comes from the including node, which takes the place of the included root.
    EXPECT_FLOAT_EQ(hand->transform()->localPosition().y, 1);
    EXPECT_EQ(root->GetComponent<Linker>()->target.Get(), arm);
    // The included template's own paths start at its root.
    EXPECT_EQ(hand->GetComponent<Linker>()->target.Get(), arm);
    auto* armLinker = arm->GetComponent<Linker>();
    // The included root is named Hand here, and the empty path still leads to it.
    EXPECT_EQ(armLinker->target.Get(), hand);
    // The overrides patch the existing component and resolve from the includer's root.
    EXPECT_EQ(arm->components().size(), 2u);  // transform and one linker
    // The override's 7 is in force, while the target above, which the override does not mention,
    // kept its value.
    EXPECT_FLOAT_EQ(armLinker->speed, 7);
    EXPECT_EQ(armLinker->peer.Get(), root->GetComponent<Linker>());
    EXPECT_EQ(armLinker->pivot.Get(), root->transform()->Find("Panel"));
}

TEST_F(TemplateTest, MissingOrSelfIncludingTemplateIsLoggedAndGivesNothing) {
    std::shared_ptr<Template> loop;
    AssetResolver::Install([&](std::string_view path, std::type_index) -> std::shared_ptr<Object> {
        // Parsing "Loop" asks for "Loop" again, so this resolver re-enters itself through Parse.
        // Only the nesting limit ends that, and the logged error containing "deeper" is its trace.
        if (path == "Loop") return Template::Parse(R"({"root": {"template": "Loop"}})", "Loop");
        return nullptr;
    });
    LogCapture cap;
    // A child whose template cannot be found fails the whole parse; no tree with a gap in it is
    // handed out.
    EXPECT_FALSE(Template::Parse(R"({"root": {"name": "A", "children": [
        {"name": "B", "template": "Nowhere"}]}})",
                                 "A"));
    EXPECT_TRUE(cap.Contains("Nowhere"));
    EXPECT_FALSE(Template::Parse(R"({"root": {"template": "Loop"}})", "Top"));
    EXPECT_TRUE(cap.Contains("deeper"));
    // The same with overrides on the missing template: there is nothing to patch, and the result
    // is still null.
    EXPECT_FALSE(Template::Parse(R"({"root": {"name": "A", "children": [{"name": "B",
        "template": "Nowhere", "overrides": [{"path": "X", "component": "Test.Linker"}]}]}})",
                                 "A2"));
}
