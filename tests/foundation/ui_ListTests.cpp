/*
 * Exercises the progress bar, the paged and scrolling lists, their tabs and the long-press
 * listener, partly through direct handler calls and partly through scripted touches. The direct
 * tests build small object trees by hand, often inactive until every reference is set, and then
 * call the pointer handlers themselves. The scripted ones add an EventSystem and a canvas with a
 * raycaster, play a TouchScript and run frames, so that the same rules are checked along the whole
 * input path. Changes that come later, such as page switches, easing and snapping, show only after
 * frames have run.
 */
#include "ui_Fixture.h"

#include "engine/core/Template.h"
#include "engine/input/InputStage.h"
#include "engine/input/TouchScript.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ui/ButtonHandler.h"
#include "foundation/ui/CustomEventListener.h"
#include "foundation/ui/PageView.h"
#include "foundation/ui/ProgressBar.h"
#include "foundation/ui/ScrollViewNevigation.h"
#include "foundation/ui/SuperLoopPage.h"
#include "foundation/ui/ToggleButton.h"

using namespace engine;

namespace ui_test {
namespace {

class ListTest : public FoundationUiTest {
protected:
    // Listeners capture the fixture and write here. As members these outlive the test body, so a
    // late call during tear-down still finds them.
    std::vector<int> selected;
    int longPresses = 0;
};

TEST_F(ListTest, ProgressBarShowsAtOnceOrEasesAndHidesItsHighlightAtTheEnds) {
    GameObject* go = GameObject::Create("Bar");
    // Kept inactive while it is built, so that the bar wakes with its image already set. The last
    // part of the test shows that a bar without one logs an error.
    go->SetActive(false);
    go->AddComponent<RectTransform>();
    auto* img = go->AddComponent<Image>();
    img->rectTransform()->SetSizeDelta({400, 40});
    auto* bar = go->AddComponent<UI::Common::ProgressBar>();
    bar->_progressBar = img;
    go->SetActive(true);
    bar->SetProgress(0.5f, false);
    EXPECT_NEAR(img->rectTransform()->rect().width, 200, 0.01f);
    // The second argument asks for easing: after one frame the shown value has to lie strictly
    // between the old 0.5 and the new 1.
    bar->SetProgress(1.0f, true);
    host->RunFrame();
    EXPECT_GT(bar->DisplayProgress(), 0.5f);
    EXPECT_LT(bar->DisplayProgress(), 1.0f);
    RunSeconds(4);
    EXPECT_NEAR(bar->DisplayProgress(), 1.0f, 1e-4f);
    EXPECT_NEAR(img->rectTransform()->rect().width, 400, 0.1f);

    // Filled bar with a highlight: shown only between 0.05 and 0.95.
    img->type = Image::Type::Filled;
    GameObject* hl = GameObject::Create("Highlight", go->transform());
    bar->_progressHighLightRect = hl->AddComponent<RectTransform>();
    // Only the first entry names std::pair, and the element type is deduced from it. The values
    // lie just outside, well inside and just outside the shown range.
    for (auto [v, shown] : {std::pair{0.03f, false}, {0.5f, true}, {0.97f, false}}) {
        bar->SetProgress(v, false);
        EXPECT_EQ(hl->activeSelf(), shown) << v;
        // A filled image shows its progress through the fill amount, so the check moves from the
        // width to that value.
        EXPECT_NEAR(img->fillAmount(), v, 1e-5f);
    }

    // Without its image the bar refuses to work.
    GameObject::Create("Broken")->AddComponent<UI::Common::ProgressBar>();
    EXPECT_TRUE(Logged("progressBar Image must be set in the inspector", LogLevel::Error));
}

TEST_F(ListTest, PageViewClampsAndSelectsByTabOneFrameLater) {
    GameObject* root = GameObject::Create("Pages");
    // The component has to find its pages and start index in place when it wakes, so the root is
    // activated only after both are set.
    root->SetActive(false);
    auto* pv = root->AddComponent<PageView>();
    for (int i = 0; i < 3; ++i) {
        PageView::PageGroupData d;
        d.unselectBtn = GameObject::Create("Tab" + std::to_string(i), root->transform());
        d.selectBtn = GameObject::Create("TabOn" + std::to_string(i), root->transform());
        d.page = GameObject::Create("Page" + std::to_string(i), root->transform())
                     ->AddComponent<CanvasGroup>();
        pv->m_Pages.push_back(d);
    }
    pv->m_Index = 1;
    pv->AddSelectListener([this](int i) { selected.push_back(i); });
    root->SetActive(true);
    host->RunFrame();  // Start
    EXPECT_EQ(pv->Index(), 1);
    EXPECT_EQ(pv->m_Pages[1].page->alpha, 1.0f);
    // The shown page hides its unselected tab, so that only the selected look remains.
    EXPECT_FALSE(pv->m_Pages[1].unselectBtn->activeSelf());
    // With three pages the valid indices are 0 to 2: 7 is clamped to 2, and -1 to 0.
    pv->SetIndex(7);
    EXPECT_EQ(pv->Index(), 2);
    pv->SetIndex(-1);
    EXPECT_EQ(pv->Index(), 0);
    // A page that is left must stop taking touches, or it would cover the shown page while
    // invisible.
    EXPECT_FALSE(pv->m_Pages[2].page->blocksRaycasts);
    // Setting the index from code tells no listener; the tab press below does.
    EXPECT_TRUE(selected.empty());

    // The test made the tab as a bare object, so this handler was put there by the page view.
    ButtonHandler* tab = pv->m_Pages[2].unselectBtn->GetComponent<ButtonHandler>();
    ASSERT_NE(tab, nullptr);
    PointerEventData e;
    tab->OnPointerDown(e);
    tab->OnPointerUp(e);
    EXPECT_EQ(pv->Index(), 0);  // one frame later
    host->RunFrames(2);
    EXPECT_EQ(pv->Index(), 2);
    EXPECT_EQ(selected, std::vector<int>{2});
    // A drag off the tab cancels.
    ButtonHandler* tab0 = pv->m_Pages[0].unselectBtn->GetComponent<ButtonHandler>();
    // A full press on tab 0 with a drag in between. Without the cancel the index would become 0;
    // it has to stay 2.
    tab0->OnPointerDown(e);
    tab0->OnBeginDrag(e);
    tab0->OnEndDrag(e);
    tab0->OnPointerUp(e);
    host->RunFrames(2);
    EXPECT_EQ(pv->Index(), 2);
}

// Tabs from a template, each a one-way toggle, pressed by scripted taps on the screen.
TEST_F(ListTest, TemplatePagesSwitchByTappedTabsAndPutTheirTogglesBackOff) {
    // Scripted touches reach the tabs through the event system and the canvas's raycaster, so both
    // have to exist.
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // The tabs differ only in name and position. They are 200 wide and centred at -200 and 200, so
    // they do not overlap.
    auto tab = [](const char* name, int x) {
        return std::string(R"({"name": ")") + name + R"(", "components": [
            {"type": "RectTransform", "fields": {"anchoredPosition": [)" +
               std::to_string(x) +
               R"(, 0], "sizeDelta": [200, 100]}},
            {"type": "Image"}, {"type": "ToggleButton"}]})";
    };
    // The page entries refer to children by name, and instantiating the template has to turn those
    // names into references. The assertion on the page below proves it for one of them.
    auto tpl = Template::Parse(R"({"root": {"name": "Tabs", "components": [
        {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"},
        {"type": "PageView", "fields": {"m_Index": 0, "m_Pages": [
            {"unselectBtn": "Tab0", "selectBtn": "TabOn0", "page": "Page0"},
            {"unselectBtn": "Tab1", "selectBtn": "TabOn1", "page": "Page1"}]}}],
      "children": [)" + tab("Tab0", -200) +
                                   "," + tab("Tab1", 200) +
                                   R"(, {"name": "TabOn0"}, {"name": "TabOn1"},
        {"name": "Page0", "components": [{"type": "CanvasGroup"}]},
        {"name": "Page1", "components": [{"type": "CanvasGroup"}]}]}})",
                               "Tabs");
    ASSERT_TRUE(tpl);
    GameObject* root = Instantiate(tpl);
    auto* pv = root->GetComponent<PageView>();
    ASSERT_EQ(pv->m_Pages.size(), 2u);
    ASSERT_TRUE(pv->m_Pages[1].page);
    auto* toggle = pv->m_Pages[1].unselectBtn->GetComponent<ToggleButton>();
    // Both sprites share one texture but are separate objects, so comparing pointers tells the off
    // sprite from the on sprite.
    auto texture = std::make_shared<Texture2D>(2, 2);
    toggle->OffSprite = Sprite::Create(texture);
    toggle->OnSprite = Sprite::Create(texture);
    int changeOn = 0;
    toggle->ChangeOn.AddListener([&changeOn] { ++changeOn; });
    pv->AddSelectListener([this](int i) { selected.push_back(i); });
    host->RunFrame();  // Start: page 0 shown
    EXPECT_EQ(pv->m_Pages[0].page->alpha, 1.0f);
    EXPECT_EQ(pv->m_Pages[1].page->alpha, 0.0f);

    // Runs two frames past the script's last one, because the page switch comes a frame after the
    // release.
    auto tap = [&](Vector2 at) {
        auto script = std::make_shared<TouchScript>();
        script->Tap(1, 3, at);
        InputStage::Play(script);
        host->RunFrames(script->lastFrame() + 2);
    };
    // The canvas centre is at 540, 960 on the 1080 x 1920 screen, so the tabs lie at x 340 and x
    // 740.
    const Vector2 tab0{540 - 200, 960}, tab1{540 + 200, 960};
    tap(tab1);
    EXPECT_EQ(pv->Index(), 1);
    EXPECT_EQ(selected, std::vector<int>{1});
    EXPECT_EQ(changeOn, 1);
    EXPECT_EQ(toggle->CurrentState, ToggleButton::State::On);
    EXPECT_FALSE(pv->m_Pages[1].unselectBtn->activeSelf());
    EXPECT_EQ(pv->m_Pages[1].page->alpha, 1.0f);
    // Leaving page 1 has to switch its toggle off again. The toggle reports only a change to on,
    // so without this the third tap would go uncounted.
    tap(tab0);
    EXPECT_EQ(pv->Index(), 0);
    EXPECT_EQ(toggle->CurrentState, ToggleButton::State::Off);
    EXPECT_EQ(pv->m_Pages[1].unselectBtn->GetComponent<Image>()->sprite(), toggle->OffSprite);
    tap(tab1);  // switches on and reports again
    EXPECT_EQ(changeOn, 2);
    EXPECT_EQ(selected, (std::vector<int>{1, 0, 1}));
}

TEST_F(ListTest, LongPressFiresOnceAfterASecondAndNotOnAnEarlyRelease) {
    GameObject* go = GameObject::Create("Item");
    auto* l = CustomEventListener::Get(go);
    // Asking again has to return the same listener; a second one would handle each event twice.
    EXPECT_EQ(CustomEventListener::Get(go), l);
    GameObject* clicked = nullptr;
    l->onClick = [&clicked](GameObject* g) { clicked = g; };
    l->onLongPress = [this](GameObject*) { ++longPresses; };
    PointerEventData e;
    l->OnPointerClick(e);
    EXPECT_EQ(clicked, go);
    l->onClick = nullptr;
    l->OnPointerDown(e);
    RunSeconds(0.9f);
    l->OnPointerUp(e);
    // Brings the time since the press to 1.4 s, past the one-second limit, so a timer that
    // survived the release would have fired by now.
    RunSeconds(0.5f);
    EXPECT_EQ(longPresses, 0);
    l->OnPointerDown(e);
    RunSeconds(1.2f);
    EXPECT_EQ(longPresses, 1);
    // The finger is still down after another 1.2 s, and the count must not grow: one press gives
    // one call.
    RunSeconds(1.2f);
    EXPECT_EQ(longPresses, 1);
    l->OnPointerUp(e);
}

TEST_F(ListTest, NavigationBringsAnItemToTheViewportCentre) {
    GameObject* root = GameObject::Create("Scroll");
    root->SetActive(false);
    auto* rt = root->AddComponent<RectTransform>();
    rt->SetSizeDelta({400, 400});
    auto* scroll = root->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    auto rect = [](const char* name, Transform* parent) {
        auto* r = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        return r;
    };
    RectTransform* viewport = rect("Viewport", rt);
    // Stretched to the parent with no extra size, the viewport takes the full 400 x 400 of the
    // scroll view.
    viewport->SetAnchors({0, 0}, {1, 1});
    viewport->SetSizeDelta({0, 0});
    RectTransform* content = rect("Content", viewport);
    // Anchored and pivoted at the top, the content hangs down from the viewport's upper edge. At
    // 1400 high in a 400 view it can scroll by 1000.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1400});
    RectTransform* item = rect("Item", content);
    item->SetAnchors({0.5f, 1}, {0.5f, 1});
    item->SetSizeDelta({400, 100});
    item->SetAnchoredPosition({0, -700});  // the middle of the content
    scroll->content = content;
    scroll->viewport = viewport;
    auto* nav = root->AddComponent<ScrollViewNevigation>();
    root->SetActive(true);
    host->RunFrame();  // Start finds the parts by name
    ASSERT_TRUE(nav->content);
    // A normalized position of 1 is the top, which is where the list has to start.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3f);
    nav->Nevigate(item);
    RunSeconds(1.0f);
    // The item's centre (700 below the top) comes to the view's centre (200 below): 500 of 1000.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 0.01f);
    // A null target has to be accepted; there is nothing to check beyond the call returning.
    nav->Nevigate(nullptr);
}

TEST_F(ListTest, ADragStepOfTwelvePixelsTurnsAPageAndNineDoesNot) {
    GameObject* go = GameObject::Create("Pages");
    go->AddComponent<RectTransform>()->SetSizeDelta({400, 300});
    auto* list = go->AddComponent<LoopScrollRect>();
    list->vertical = false;
    RectTransform* content =
        GameObject::Create("Content", go->transform())->AddComponent<RectTransform>();
    list->content = content;
    auto* pager = go->AddComponent<SuperLoopPage>();
    pager->PageListView = list;
    // The factory has to parent the item to the list's content itself. It ignores the index
    // because the pages here look alike.
    pager->Init(5, [](LoopScrollRect& l, int) {
        GameObject* item = GameObject::Create("Page", l.content.Get());
        item->AddComponent<RectTransform>()->SetSizeDelta({400, 300});
        return item;
    });
    PointerEventData e;
    e.position = {200, 100};
    list->onBeginDragCallback(e);
    e.position = {191, 100};
    // From 200 to 191 is a step of 9, too short to turn. The value -1 means that no page has been
    // chosen to snap to.
    list->onDragCallback(e);
    EXPECT_EQ(pager->SnapingPageIndex(), -1);
    e.position = {179, 100};  // 12 to the left of the last event
    list->onDragCallback(e);
    // The finger is now 21 pixels from where it began, but the step from 191 to 179 is what
    // counts. A move to the left picks the page after the nearest one.
    EXPECT_EQ(pager->SnapingPageIndex(), list->CurSnapNearItemIndex() + 1);
    EXPECT_EQ(list->smoothDumpRate, 0.1f);
    // A toggle goes straight to its page, wherever the list stands.
    pager->OnToggleClick(3);
    EXPECT_EQ(pager->SnapingPageIndex(), 3);
}

// The same rule end to end: fingers scripted through the headless host's input and event
// system, the list snapping on its own afterwards.
TEST_F(ListTest, ScriptedSwipesTurnPagesOnlyWhenEachStepIsQuickEnough) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    GameObject* go = GameObject::Create("Pages", canvas->transform());
    go->AddComponent<RectTransform>()->SetSizeDelta({400, 300});
    go->AddComponent<Image>();  // what the finger hits
    auto* list = go->AddComponent<LoopScrollRect>();
    list->vertical = false;
    // The list has to settle on an item by itself here, unlike in the test above, which reads only
    // the chosen page.
    list->itemSnapEnable = true;
    list->content = GameObject::Create("Content", go->transform())->AddComponent<RectTransform>();
    auto* pager = go->AddComponent<SuperLoopPage>();
    pager->PageListView = list;
    pager->Init(5, [](LoopScrollRect& l, int) {
        GameObject* item = GameObject::Create("Page", l.content.Get());
        item->AddComponent<RectTransform>()->SetSizeDelta({400, 300});
        return item;
    });
    host->RunFrame();
    ASSERT_EQ(list->CurSnapNearItemIndex(), 0);

    const Vector2 centre{540, 960};  // the list's middle on the 1080 x 1920 screen
    // Four steps in a row, so -9 moves the finger 36 pixels in all and -12 moves it 48. Both are
    // small beside a page of 400, so it is the size of the step that turns the page, not the
    // distance covered.
    auto swipe = [&](float stepPixels) {
        auto script = std::make_shared<TouchScript>();
        script->Drag(1, 7, centre, centre + Vector2{stepPixels * 4, 0}, 4);
        InputStage::Play(script);
        host->RunFrames(script->lastFrame());
        RunSeconds(2);  // released: the list settles
    };
    swipe(-9);  // 9-pixel steps: the list is dragged but no page turns
    EXPECT_EQ(pager->SnapingPageIndex(), -1);
    EXPECT_EQ(list->CurSnapNearItemIndex(), 0);
    swipe(-12);  // 12-pixel steps to the left: the next page
    EXPECT_EQ(pager->SnapingPageIndex(), 1);
    EXPECT_EQ(list->CurSnapNearItemIndex(), 1);
    // Steps to the right go back one page, from 1 to 0.
    swipe(12);  // and back
    EXPECT_EQ(pager->SnapingPageIndex(), 0);
    EXPECT_EQ(list->CurSnapNearItemIndex(), 0);
}

}  // namespace
}  // namespace ui_test
