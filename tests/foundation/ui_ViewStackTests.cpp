#include "ui_Fixture.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/View.h"

using namespace engine;

namespace ui_test {
namespace {

// A view that writes down what the stack tells it.
class RecordingView : public View {
public:
    std::vector<std::string> calls;
    void Hide(const std::string& top) override {
        View::Hide(top);
        calls.push_back("Hide:" + top);
    }
    void ReShow(const std::string& last) override {
        View::ReShow(last);
        calls.push_back("ReShow:" + last);
    }
    void ReActive(const std::string& last) override {
        View::ReActive(last);
        calls.push_back("ReActive:" + last);
    }
};

class ViewStackTest : public FoundationUiTest {
protected:
    void SetUp() override {
        FoundationUiTest::SetUp();
        static bool registered = false;
        if (!registered) {
            TypeRegistry::Register<RecordingView>("RecordingView").Base<View>();
            registered = true;
        }
        for (const char* n : {"A", "B", "C"}) WriteView(n, "RecordingView");
    }
    static RecordingView* Rec(const char* name) {
        return ViewController::GetView<RecordingView>(name);
    }
    static int Order(GameObject* go) { return go->GetComponent<Canvas>()->sortingOrder; }
};

TEST_F(ViewStackTest, ShownViewIsNamedStackedOnTheUiLayerAndOrderedAboveTheTop) {
    GameObject* a = ViewController::ShowView("A", true, {});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name, "A");
    EXPECT_EQ(a->transform()->parent()->gameObject()->name, "View");
    Canvas* canvas = a->GetComponent<Canvas>();
    EXPECT_EQ(canvas->renderMode, RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->planeDistance, 5.0f);
    EXPECT_EQ(canvas->sortingLayerName(), "UI");
    EXPECT_EQ(Order(a), 0);
    GameObject* b = ViewController::ShowView("B", true, {});
    EXPECT_EQ(Order(b), 1);
    // The order comes from the top view, not from the stack's length.
    ViewController::CloseView(a, 0);
    GameObject* c = ViewController::ShowView("C", true, {});
    EXPECT_EQ(Order(c), 2);
    // The returned instance is the screen that shows.
    EXPECT_EQ(ViewController::GetView<RecordingView>("C"), c->GetComponent<RecordingView>());
}

TEST_F(ViewStackTest, HideLastHidesOnlyWhenThereIsAViewBelow) {
    ViewController::ShowView("A", true, {});
    EXPECT_TRUE(Rec("A")->calls.empty());
    ViewController::ShowView("B", true, {});
    EXPECT_EQ(Rec("A")->calls, std::vector<std::string>{"Hide:B"});
    EXPECT_TRUE(Rec("A")->IsHide());
    ViewController::ShowView("C", false, {});
    EXPECT_TRUE(Rec("B")->calls.empty());
}

TEST_F(ViewStackTest, ClosingAnyViewTellsTheTopReShowWhenHiddenElseReActive) {
    ViewController::ShowView("A", true, {});
    GameObject* b = ViewController::ShowView("B", true, {});  // hides A
    ViewController::ShowView("C", false, {});
    // B is not on top: the top (C, not hidden) still hears about it.
    ViewController::CloseView(b, 0);
    EXPECT_EQ(Rec("C")->calls, std::vector<std::string>{"ReActive:B"});
    EXPECT_EQ(Rec("B"), nullptr);
    EXPECT_TRUE(b->IsDestroying());
    // Closing C uncovers A, which B had hidden.
    ViewController::CloseView(GameObject::Find("C"), 0);
    EXPECT_EQ(Rec("A")->calls, (std::vector<std::string>{"Hide:B", "ReShow:C"}));
    EXPECT_FALSE(Rec("A")->IsHide());
}

TEST_F(ViewStackTest, LookUpsTakeTheLowestOfOneNameAndTheFirstMatchDecidesTheType) {
    GameObject* first = ViewController::ShowView("A", false, {});
    GameObject* second = ViewController::ShowView("A", false, {});
    EXPECT_EQ(ViewController::GetView<View>("A"), first->GetComponent<View>());
    WriteView("Plain");
    ViewController::ShowView("Plain", false, {});
    EXPECT_EQ(ViewController::GetView<RecordingView>("Plain"), nullptr);
    EXPECT_NE(ViewController::GetView<View>("Plain"), nullptr);
    EXPECT_EQ(ViewController::GetView<View>("a"), nullptr);  // names are case-sensitive
    ViewController::CloseView(second, 0);                    // closes the lower one of that name
    EXPECT_TRUE(first->IsDestroying());
    EXPECT_FALSE(second->IsDestroying());
    // An object whose name matches no open view stays.
    GameObject* stranger = GameObject::Create("Stranger");
    ViewController::CloseView(stranger, 0);
    EXPECT_FALSE(stranger->IsDestroying());
}

TEST_F(ViewStackTest, MissingTemplateLogsAndStacksNothing) {
    ViewController::ShowView("A", true, {});
    EXPECT_EQ(ViewController::ShowView("Nope", true, {}), nullptr);
    EXPECT_TRUE(Logged("View Is Null : Nope", LogLevel::Error));
    ASSERT_EQ(ViewController::viewPools.size(), 1u);
    EXPECT_TRUE(Rec("A")->calls.empty());
    // A template without a view component is refused as well, and leaves nothing behind.
    Write("Prefab/UI/View/NoView.prefab", R"({"root": {"name": "NoView", "components": [
        {"type": "RectTransform"}, {"type": "Canvas"}]}})");
    EXPECT_EQ(ViewController::ShowView("NoView", true, {}), nullptr);
    EXPECT_EQ(ViewController::viewPools.size(), 1u);
    // A malformed template is a missing one.
    Write("Prefab/UI/View/Broken.prefab", R"({"root": {"name": )");
    EXPECT_EQ(ViewController::ShowView("Broken", true, {}), nullptr);
    EXPECT_TRUE(Logged("View Is Null : Broken", LogLevel::Error));
}

TEST_F(ViewStackTest, FadingCloseLeavesTheStackAtOnceAndDestroysAfterTheFade) {
    GameObject* a = ViewController::ShowView("A", true, {});
    ViewController::CloseView(a, 0.5f);
    EXPECT_TRUE(ViewController::viewPools.empty());
    Ref<GameObject> ref = a;
    RunSeconds(0.25f);
    ASSERT_TRUE(ref);
    const float alpha = ref->GetComponent<CanvasGroup>()->alpha;
    EXPECT_GT(alpha, 0.2f);
    EXPECT_LT(alpha, 0.8f);
    // A view shown during the fade is stacked over the remaining top (none: order 0).
    EXPECT_EQ(Order(ViewController::ShowView("B", true, {})), 0);
    RunSeconds(0.4f);
    EXPECT_FALSE(ref);
}

// The banner rectangle under "ShowBanner": raised by the banner height while it shows, lifted by
// the view's own AddHeight while it does not.
class BannerTest : public FoundationUiTest {
protected:
    RectTransform* Open(float addHeight) {
        WriteView("Banner", "View",
                  R"({"BannerRect": "BannerRect", "AddHeight": )" + std::to_string(addHeight) + "}",
                  R"([{"name": "BannerRect", "components": [{"type": "RectTransform", "fields":
                      {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}]}])");
        GameObject* go = ViewController::ShowView("Banner", true, {});
        view = go->GetComponent<View>();
        return view->BannerRect.Get();
    }
    static void Expect(RectTransform* r, float y) {
        EXPECT_EQ(r->offsetMin(), Vector2(0, y));
        EXPECT_EQ(r->offsetMax(), Vector2(0, y));
    }
    View* view = nullptr;
};

TEST_F(BannerTest, OffsetsFollowTheBannerMessages) {
    RectTransform* r = Open(50);
    ASSERT_NE(r, nullptr);
    Expect(r, 50);  // no banner at start: lifted by AddHeight
    MessageBus::Broadcast("ShowBanner", true);
    Expect(r, 160);  // 1080 x 1920: ratio 1.78 gives 160
    EXPECT_TRUE(view->isBannerLoaded);
    // Already raised: a second true changes nothing, even with another height.
    FoundationUiSettings::bannerHeightSource = [] { return 999.0f; };
    MessageBus::Broadcast("ShowBanner", true);
    Expect(r, 160);
    MessageBus::Broadcast("ShowBanner", false);
    Expect(r, 50);
    EXPECT_FALSE(view->isBannerLoaded);
    MessageBus::Broadcast("ShowBanner", true);
    Expect(r, 999);
    // Closed views no longer listen.
    ViewController::CloseView(view->gameObject(), 0);
    MessageBus::Broadcast("ShowBanner", false);
    Expect(r, 999);
}

TEST_F(BannerTest, InitialStateComesFromTheBannerFlagAndZeroLiftStaysAtZero) {
    FoundationUiSettings::isBannerActiveSource = [] { return true; };
    Screen::SetSize(1080, 2400);  // ratio 2.22: 260
    Expect(Open(0), 260);
    MessageBus::Broadcast("ShowBanner", false);
    Expect(view->BannerRect.Get(), 0);
}

TEST_F(BannerTest, BannerHeightRuleByScreenRatio) {
    struct Case {
        int w, h;
        float height;
    };
    for (Case c : {Case{1080, 2400, 260}, Case{1000, 2000, 160}, Case{1080, 1920, 160},
                   Case{1000, 1400, 160}, Case{1536, 2048, 120}}) {
        Screen::SetSize(c.w, c.h);
        EXPECT_EQ(FoundationUiSettings::BannerHeight(), c.height) << c.w << "x" << c.h;
    }
}

TEST_F(BannerTest, AddBannerRectMakesAFillingChildOnce) {
    WriteView("Bare");
    View* v = ViewController::ShowView("Bare", true, {})->GetComponent<View>();
    EXPECT_FALSE(v->BannerRect);
    v->addBannerRect();
    ASSERT_TRUE(v->BannerRect);
    EXPECT_EQ(v->BannerRect->gameObject()->name, "BannerRect");
    EXPECT_EQ(v->BannerRect->anchorMax(), Vector2(1, 1));
    RectTransform* first = v->BannerRect.Get();
    v->addBannerRect();
    EXPECT_EQ(v->BannerRect.Get(), first);
}

}  // namespace
}  // namespace ui_test
