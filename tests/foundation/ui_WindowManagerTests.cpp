/*
 * Checks the window manager, which keeps one window and one stack of views for each distance
 * number. Showing or closing a view tells its neighbours and may change whether they are drawn or
 * take touches. The views come from templates written during SetUp, and their component records
 * each notification so that a test can compare the order. Windows and stacks are static state of
 * the manager, so what one call leaves behind decides what the next one does.
 */
#include "ui_Fixture.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "foundation/ui/WindowViewController.h"

using namespace engine;

namespace ui_test {
namespace {

// A window view that writes down its notifications; `opaque` is set on the template.
class RecordingWindowView : public WindowViewController {
public:
    bool opaque = true;
    std::vector<std::string> calls;
    bool IsOpaque() override { return opaque; }
    // Records only the number of values passed, enough to show that the data arrived.
    void ViewDidInit(const ViewData& p) override {
        calls.push_back("Init:" + std::to_string(p.size()));
    }
    void ViewDidAppear(const WindowViewInfo* v) override { calls.push_back("Appear:" + Name(v)); }
    void ViewDidDisappear(const WindowViewInfo* v) override {
        calls.push_back("Disappear:" + Name(v));
    }
    void ViewIsCovered(const WindowViewInfo* v) override { calls.push_back("Covered:" + Name(v)); }
    void ViewIsUncovered(const WindowViewInfo* v) override {
        calls.push_back("Uncovered:" + Name(v));
    }
    void ViewWillClose() override { calls.push_back("WillClose"); }
    // The first view has no neighbour and is told so with a null pointer, which becomes the word
    // "null" in the list.
    static std::string Name(const WindowViewInfo* v) { return v ? v->Name : "null"; }
};

class WindowManagerTest : public FoundationUiTest {
protected:
    void SetUp() override {
        FoundationUiTest::SetUp();
        // SetUp runs for each test but the type registry lasts for the whole program, so a static
        // flag limits registration to once.
        static bool registered = false;
        if (!registered) {
            TypeRegistry::Register<RecordingWindowView>("RecordingWindowView")
                .Base<WindowViewController>()
                .Field("opaque", &RecordingWindowView::opaque);
            registered = true;
        }
        for (const char* n : {"A", "B", "C", "GameView", "GameViewBanner"})
            WriteWindowView(n, true);
        WriteWindowView("Overlay", false);
    }
    // Writing a name again replaces its template, which the sorting test uses to vary the canvas
    // order.
    void WriteWindowView(const std::string& name, bool opaque, int order = 0) {
        Write("Main/Prefab/View/" + name + ".prefab",
              R"({"root": {"name": ")" + name + R"(", "components": [{"type": "RectTransform"},
                  {"type": "Canvas", "fields": {"sortingOrder": )" +
                  std::to_string(order) + R"(}},
                  {"type": "RecordingWindowView", "fields": {"opaque": )" +
                  (opaque ? "true" : "false") + "}}]}}");
    }
    static RecordingWindowView* Rec(GameObject* go) {
        return go->GetComponent<RecordingWindowView>();
    }
    // Returns the calls and empties the list, so the next check sees only what happened since.
    static std::vector<std::string> Take(GameObject* go) {
        auto c = Rec(go)->calls;
        Rec(go)->calls.clear();
        return c;
    }
    // Being hidden and being covered are separate states: hiding switches off the canvas, covering
    // switches off the raycaster. The object itself stays active, so both must be checked.
    static bool Shown(GameObject* go) { return go->GetComponent<Canvas>()->enabled(); }
    static bool Touchable(GameObject* go) {
        return go->GetComponent<GraphicRaycaster>()->enabled();
    }
    using V = std::vector<std::string>;
};

TEST_F(WindowManagerTest, FirstViewMakesTheWindowAndAppearsWithoutPrevious) {
    GameObject* a = WindowManagerV2::ShowView("A", ViewData{1, 2});
    ASSERT_NE(a, nullptr);
    // Init comes before Appear, and the 2 is the number of values in the data.
    EXPECT_EQ(Take(a), (V{"Init:2", "Appear:null"}));
    GameObject* window = a->transform()->parent()->gameObject();
    EXPECT_EQ(window->name, "Window(Normal)");
    EXPECT_EQ(window->layer(), 5);
    EXPECT_EQ(window->GetComponent<CanvasScaler>()->referenceResolution, Vector2(414, 736));
    EXPECT_NE(window->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_EQ(WindowManagerV2::GetWindowCanvas(5), window->GetComponent<Canvas>());
    EXPECT_EQ(WindowManagerV2::GetTopView(5)->View.Get(), a);
    // No window or stack exists at -1 yet, and asking for its top view gives null.
    EXPECT_EQ(WindowManagerV2::GetTopView(-1), nullptr);
    // Missing parts are added to the instance.
    EXPECT_NE(a->GetComponent<GraphicRaycaster>(), nullptr);
    // Distances name their windows.
    EXPECT_EQ(WindowManagerV2::GetWindow(-1, true, 0)->name, "Window(Pop)");
    EXPECT_EQ(WindowManagerV2::GetWindow(100, true, 0)->name, "Window(Background)");
    // A distance without a name of its own shows its number. The last argument becomes the sorting
    // order of the window's canvas.
    EXPECT_EQ(WindowManagerV2::GetWindow(7, false, 3)->name, "Window(7)");
    EXPECT_EQ(WindowManagerV2::GetWindowCanvas(7)->sortingOrder, 3);
}

TEST_F(WindowManagerTest, OpaqueAndNonOpaqueViewsNotifyTheViewBelowDifferently) {
    GameObject* a = WindowManagerV2::ShowView("A", false, {});
    // Drops the Init and Appear calls of the first show, which would otherwise precede the Covered
    // call checked next.
    Take(a);
    GameObject* overlay = WindowManagerV2::ShowView("Overlay", false, {});
    EXPECT_EQ(Take(a), V{"Covered:Overlay"});
    EXPECT_EQ(Take(overlay), (V{"Init:0", "Appear:A"}));
    EXPECT_FALSE(Touchable(a));  // the covered view takes no touches
    EXPECT_TRUE(Shown(a));       // nor was it hidden
    WindowManagerV2::CloseView(5, false);
    // Closing undoes only what showing did: the overlay merely covered A, so A gets no Appear.
    EXPECT_EQ(Take(a), V{"Uncovered:Overlay"});
    EXPECT_TRUE(Touchable(a));

    GameObject* b = WindowManagerV2::ShowView("B", true, {});
    // An opaque view shown with hiding on sends both calls, Covered first. Closing answers in the
    // same order, Uncovered and then Appear.
    EXPECT_EQ(Take(a), (V{"Covered:B", "Disappear:B"}));
    EXPECT_FALSE(Shown(a));
    EXPECT_EQ(Take(b), (V{"Init:0", "Appear:A"}));
    WindowManagerV2::CloseView(5, true);
    EXPECT_EQ(Take(a), (V{"Uncovered:B", "Appear:B"}));
    EXPECT_TRUE(Shown(a));
    // The object is only marked for destruction at this point, which is why it can still be asked.
    EXPECT_TRUE(b->IsDestroying());
}

TEST_F(WindowManagerTest, NewViewsSortingOrdersAreLiftedAboveTheViewBelow) {
    struct Case {
        int below, lowest, expected;
    };
    // The order below, the new view's own lowest order and the result. With 5 below, 3 rises to 6;
    // with 2 below, 3 is already higher and stays; with 3 below, equal is not enough and it
    // becomes 4.
    for (Case c : {Case{5, 3, 6}, Case{2, 3, 3}, Case{3, 3, 4}}) {
        // Empties the stack so that Low is the bottom view in each round. In the first round there
        // is nothing to close.
        WindowManagerV2::CloseAllViews(5);
        WriteWindowView("Low", true, c.below);
        WriteWindowView("High", true, c.lowest);
        WindowManagerV2::ShowView("Low", false, {});
        GameObject* high = WindowManagerV2::ShowView("High", false, {});
        EXPECT_EQ(high->GetComponent<Canvas>()->sortingOrder, c.expected) << c.below;
        // Overriding is switched on only when the order had to be lifted.
        EXPECT_EQ(high->GetComponent<Canvas>()->overrideSorting, c.expected != c.lowest);
    }
}

TEST_F(WindowManagerTest, HidingTheViewTwoBelowAndClosingMiddleEntries) {
    GameObject* a = WindowManagerV2::ShowView("A", false, {});
    GameObject* b = WindowManagerV2::ShowView("B", true, {});  // hides A
    GameObject* c = WindowManagerV2::ShowView("C", false, {});
    // B hid its previous view, so showing C keeps A hidden; B stays shown.
    EXPECT_FALSE(Shown(a));
    EXPECT_TRUE(Shown(b));
    // Closing B (a middle entry): its flag (true) differs from C's (false), so A is shown again.
    WindowManagerV2::CloseView(b, 5, false);
    EXPECT_TRUE(Shown(a));
    EXPECT_TRUE(b->IsDestroying());
    // The entries above a closed one move down, so C goes from 2 to 1.
    EXPECT_EQ(WindowManagerV2::GetViewIndex("C", 5), 1);
    // A middle entry whose flag equals the one above changes no display.
    GameObject* d = WindowManagerV2::ShowView("B", false, {});
    // A is hidden by hand so that any attempt to show it again would be seen. C and the view above
    // it were both shown with false, so closing C leaves A as it is.
    WindowManagerV2::HideViewDisplay(a->GetComponent<Canvas>());
    WindowManagerV2::CloseView(c, 5, false);
    EXPECT_FALSE(Shown(a));
    EXPECT_EQ(WindowManagerV2::GetTopView(5)->View.Get(), d);
    // An object that is no entry stays.
    GameObject* stranger = GameObject::Create("Stranger");
    WindowManagerV2::CloseView(stranger, 5, false);
    EXPECT_FALSE(stranger->IsDestroying());
}

TEST_F(WindowManagerTest, CloseToViewClosesEverythingAboveAndNotifiesOnce) {
    GameObject* a = WindowManagerV2::ShowView("A", true, {});
    GameObject* b = WindowManagerV2::ShowView("B", true, {});
    GameObject* c = WindowManagerV2::ShowView("C", true, {});
    Take(a);
    WindowManagerV2::CloseToView("A", 5, false);
    // A hears of B, the view directly above it, and not of C, which was on top. It gets one pair
    // of calls although two views closed.
    EXPECT_EQ(Take(a), (V{"Uncovered:B", "Appear:B"}));
    EXPECT_TRUE(Shown(a));
    EXPECT_TRUE(Touchable(a));
    // The lists can still be read because closed views are destroyed later, not inside the call.
    EXPECT_EQ(Rec(c)->calls.back(), "WillClose");
    EXPECT_EQ(Rec(b)->calls.back(), "WillClose");
    EXPECT_EQ(WindowManagerV2::GetTopView(5)->View.Get(), a);
    WindowManagerV2::CloseToView("A", 5, false);  // already on top: nothing
    EXPECT_TRUE(Take(a).empty());
    WindowManagerV2::CloseToView("Nope", 5, false);
}

TEST_F(WindowManagerTest, LookUps) {
    GameObject* a = WindowManagerV2::ShowView("A", false, {});
    GameObject* banner = WindowManagerV2::ShowView("GameViewBanner", false, {});
    GameObject* b = WindowManagerV2::ShowView("B", false, {});
    EXPECT_EQ(WindowManagerV2::GetView("A", 5), a);
    // A longer name containing "GameView" takes the first "GameView" or "GameViewBanner".
    EXPECT_EQ(WindowManagerV2::GetView("MyGameViewX", 5), banner);
    EXPECT_EQ(WindowManagerV2::GetViewByReverseIndex(0, 5)->View.Get(), b);
    // The reverse index counts down from the top at 0, so with three views 2 is the bottom one and
    // 3 is past the end.
    EXPECT_EQ(WindowManagerV2::GetViewByReverseIndex(2, 5)->View.Get(), a);
    EXPECT_EQ(WindowManagerV2::GetViewByReverseIndex(3, 5), nullptr);
    // GetViewIndex counts up from the bottom at 0: A, the banner view, then B at 2. Nothing found
    // gives -1.
    EXPECT_EQ(WindowManagerV2::GetViewIndex("B", 5), 2);
    EXPECT_EQ(WindowManagerV2::GetViewIndex("B", 100), -1);
    EXPECT_EQ(WindowManagerV2::GetView("A", 100), nullptr);
    WindowViewInfo x("A", a, false), y("A", a, true), z("B", a, false);
    // Equality looks at the name and the object but not at the flag: x and y differ only in the
    // flag, z in the name. The hash uses the object's id, so equal entries hash alike.
    EXPECT_TRUE(WindowViewInfo::Equals(&x, &y));
    EXPECT_FALSE(WindowViewInfo::Equals(&x, &z));
    EXPECT_EQ(x.GetHashCode(), a->GetInstanceID());
}

TEST_F(WindowManagerTest, PopUpsSwitchOffTouchesOfTheOtherWindowsUntilTheLastCloses) {
    WindowManagerV2::ShowView("A", false, {});
    // True means the window's controls receive touches. The window must exist already, as the
    // canvas is used without a null check.
    auto blocks = [](int d) {
        return WindowManagerV2::GetWindowCanvas(d)->GetComponent<CanvasGroup>()->blocksRaycasts;
    };
    WindowManagerV2::ShowPopUpView("B", {});
    WindowManagerV2::ShowPopUpView("C", {});
    EXPECT_FALSE(blocks(5));
    EXPECT_TRUE(blocks(-1));
    WindowManagerV2::CloseView(-1, false);
    // One pop-up is still open, so the normal window stays switched off until the second close.
    EXPECT_FALSE(blocks(5));
    WindowManagerV2::CloseView(-1, false);
    EXPECT_TRUE(blocks(5));
}

TEST_F(WindowManagerTest, FailuresAreFatalLinesAndNullResults) {
    // Fatal is only a log level here: the call returns null and the program goes on.
    EXPECT_EQ(WindowManagerV2::ShowView("", {}), nullptr);
    EXPECT_TRUE(Logged("view name can not be empty", LogLevel::Fatal));
    EXPECT_EQ(WindowManagerV2::ShowView("Nope", {}), nullptr);
    EXPECT_TRUE(Logged("can not find a prefabNope", LogLevel::Fatal));
    // Neither failed show left an entry on the stack.
    EXPECT_EQ(WindowManagerV2::GetTopView(5), nullptr);
    WindowManagerV2::CloseView(5, false);  // nothing to close
    // CloseAllViews on a distance without a window does nothing, not even forget the stack.
    WindowManagerV2::ShowView("A", false, {});
    // Removes the window but not its stack, a state the calls above do not produce. CloseAllViews
    // then stops at the missing window, and A is still found on the stack.
    WindowManagerV2::windows.erase(5);
    WindowManagerV2::CloseAllViews(5);
    EXPECT_NE(WindowManagerV2::GetTopView(5), nullptr);
    // The new window joins the old stack, which now holds A and B, so closing all has a window to
    // work with and removes the stack's entry too.
    WindowManagerV2::ShowView("B", false, {});  // makes a new window
    WindowManagerV2::CloseAllViews(5);
    EXPECT_EQ(WindowManagerV2::GetTopView(5), nullptr);
    EXPECT_EQ(WindowManagerV2::viewStacks.count(5), 0u);
}

TEST_F(WindowManagerTest, AsynchronousShowLandsOnALaterFrame) {
    GameObject* runner = GameObject::Create("Runner");
    // This local name hides the fixture's `host`, so running frames below needs `this->host`. The
    // component is only there to carry the coroutine.
    auto* host = runner->AddComponent<WindowViewController>();
    host->StartCoroutine(WindowManagerV2::ShowPopUpViewAsync("A", false, {}));
    // The coroutine finishes over frames, so the result can be read only after a few have run. The
    // pop-up variant lands at distance -1.
    this->host->RunFrames(3);
    ASSERT_NE(WindowManagerV2::GetTopView(-1), nullptr);
    EXPECT_EQ(WindowManagerV2::GetTopView(-1)->Name, "A");
}

TEST_F(WindowManagerTest, FormOpenerLandsOnTheViewStack) {
    WriteView("Form", "View");
    View* v = WindowManagerV2::OpenUIForm<View>("Form", {});
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(ViewController::GetView<View>("Form"), v);
    // Forms go to ViewController's stack and use its templates, so the window stack at the normal
    // distance stays empty.
    EXPECT_EQ(WindowManagerV2::GetTopView(5), nullptr);
}

}  // namespace
}  // namespace ui_test
