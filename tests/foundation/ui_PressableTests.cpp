/*
 * Checks how buttons treat clicks, presses and drags: repeated clicks are held back, a press
 * scales the button and pauses its pulse, and a drag passes on to the scroll view around it. Most
 * tests call the pointer handlers directly and use RunSeconds to move the clock that the click
 * window and the tweens depend on. The scrolling test sends touches through an EventSystem
 * instead, so that hit testing takes part. The click counter is raised by a listener on the
 * handler's click trigger, so it counts only clicks that were let through.
 */
#include "ui_Fixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BreathingEffect.h"
#include "foundation/ui/ButtonHandler.h"
#include "foundation/ui/ToggleButton.h"
#include "foundation/ui/UIButton.h"

using namespace engine;

namespace ui_test {
namespace {

class PressableTest : public FoundationUiTest {
protected:
    // A button whose trigger counts the clicks that get through.
    ButtonHandler* MakeButton(GameObject* go = nullptr) {
        // Without an object a new one is made; with one, the handler joins the components already
        // there.
        if (!go) go = GameObject::Create("Button");
        ButtonHandler* h = ButtonHandler::Get(go);
        h->GetOrAdd(EventTriggerType::PointerClick).callback.AddListener([this](BaseEventData&) {
            ++clicks;
        });
        return h;
    }
    // Goes straight to the click handler without a press or release, so no scaling takes part.
    static void Click(ButtonHandler* h) {
        PointerEventData e;
        h->OnPointerClick(e);
    }
    int clicks = 0;
    // Fixture members, not locals: a handler reports an exit when it is disabled at tear-down.
    std::vector<Vector2> exits;
    Vector2 downAt;
};

// The clicks fall at about 0, 0.3, 0.7 and 1.25 s, and only the first and last count. The one at
// 0.7 s would pass if the window ran from the first click, but the swallowed click at 0.3 s has
// restarted it.
TEST_F(PressableTest, RepeatedClicksWithinHalfASecondAreSwallowedAndExtendTheWindow) {
    ButtonHandler* h = MakeButton();
    EXPECT_EQ(ButtonHandler::Get(h->gameObject()), h);  // found, not added twice
    Click(h);
    EXPECT_EQ(clicks, 1);  // the first click of the run is taken, however early
    RunSeconds(0.3f);
    Click(h);
    EXPECT_EQ(clicks, 1);
    RunSeconds(0.4f);  // 0.7 s after the first, 0.4 s after the swallowed one
    Click(h);
    EXPECT_EQ(clicks, 1);
    RunSeconds(0.55f);
    Click(h);
    EXPECT_EQ(clicks, 2);

    // Switches the window off: two clicks with no time between them both count, taking the total
    // from 2 to 4.
    h->QuickEnabled = true;
    Click(h);
    Click(h);
    EXPECT_EQ(clicks, 4);
}

TEST_F(PressableTest, AClickEndingADragIsIgnoredAndLeavesTheClockAlone) {
    ButtonHandler* h = MakeButton();
    h->onExit = [this](Vector2 p) { exits.push_back(p); };
    PointerEventData e;
    e.position = {12, 34};
    h->OnBeginDrag(e);  // no scroll view around it: nothing receives the drag
    EXPECT_EQ(exits, std::vector<Vector2>{Vector2(12, 34)});
    // The ignored click must not move this time; otherwise the real click right after the drag
    // would fall inside the window and be swallowed.
    const float before = h->LastClickTime();
    Click(h);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(h->LastClickTime(), before);
    h->OnEndDrag(e);
    Click(h);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PressableTest, PressScalesDownAndReleaseBackPausingThePulseMeanwhile) {
    GameObject* go = GameObject::Create("Pulsing");
    // A start scale other than 1 shows that the press is relative: nine tenths of 2 is 1.8.
    go->transform()->SetLocalScale({2, 2, 2});
    auto* pulse = go->AddComponent<BreathingEffect>();
    ButtonHandler* h = MakeButton(go);
    h->onDown = [this](Vector2 p) { downAt = p; };
    EXPECT_TRUE(pulse->tweenSequence.IsPlaying());
    PointerEventData e;
    e.position = {5, 6};
    h->OnPointerDown(e);
    EXPECT_EQ(downAt, Vector2(5, 6));
    // The pulse and the press both drive the scale, so the pulse has to stop while the button is
    // held.
    EXPECT_FALSE(pulse->tweenSequence.IsPlaying());
    RunSeconds(0.3f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.8f, 1e-3f);
    h->OnPointerUp(e);
    RunSeconds(0.1f);
    EXPECT_FALSE(pulse->tweenSequence.IsPlaying());  // until the scale-back is over
    RunSeconds(0.15f);
    // The tolerance is wider here than for the press because the pulse may already be swelling
    // again.
    EXPECT_NEAR(go->transform()->localScale().x, 2.0f, 0.03f);
    EXPECT_TRUE(pulse->tweenSequence.IsPlaying());
    // The pulse swells from the wake scale by 0.08 and back.
    float top = 0;
    // Follows the largest scale over 60 frames, so the test need not know when the peak comes.
    for (int i = 0; i < 60; ++i) {
        host->RunFrame();
        top = std::max(top, go->transform()->localScale().x);
    }
    EXPECT_NEAR(top, 2.08f, 0.01f);

    // Without a pulse a press and release still work.
    GameObject* plain = GameObject::Create("Plain");
    ButtonHandler* p = MakeButton(plain);
    p->OnPointerDown(e);
    p->OnPointerUp(e);
    RunSeconds(0.3f);
    EXPECT_NEAR(plain->transform()->localScale().x, 1.0f, 1e-3f);
}

TEST_F(PressableTest, DragOnAButtonScrollsTheEnclosingList) {
    EventSystem* es = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* cgo = GameObject::Create("Canvas");
    cgo->AddComponent<RectTransform>();
    cgo->AddComponent<Canvas>();
    cgo->AddComponent<GraphicRaycaster>();
    auto rect = [](const char* name, Transform* parent, Vector2 size) {
        auto* rt = GameObject::Create(name)->AddComponent<RectTransform>();
        rt->SetParent(parent, false);
        rt->SetSizeDelta(size);
        return rt;
    };
    // Centred on the screen at 540, 960 and 400 high, the view reaches up to y 1160.
    RectTransform* view = rect("Scroll", cgo->transform(), {600, 400});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = rect("Content", view, {600, 2000});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 2000});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    RectTransform* cell = rect("Cell", content, {600, 200});
    cell->SetAnchors({0.5f, 1}, {0.5f, 1});
    // The cell's centre lies 100 below the content's top, at screen y 1060, which is where the
    // touches below begin.
    cell->SetAnchoredPosition({0, -100});
    cell->gameObject()->AddComponent<Image>();
    ButtonHandler* h = MakeButton(cell->gameObject());
    h->onExit = [this](Vector2 p) { exits.push_back(p); };
    // No frame is run in this test, so the canvas has to be brought up to date by hand before
    // touches are tested against it.
    Canvas::ForceUpdateCanvases();

    // A press and release in one place has to stay a click, even inside a scroll view.
    es->Process({{0, {540, 1060}, EventSystem::Phase::Began}});
    es->Process({{0, {540, 1060}, EventSystem::Phase::Ended}});
    EXPECT_EQ(clicks, 1);

    es->Process({{0, {540, 1060}, EventSystem::Phase::Began}});
    // Five steps of 30 pixels carry the finger from 1060 to 1210, a drag of 150 upwards.
    for (int i = 1; i <= 5; ++i)
        es->Process({{0, {540, 1060.0f + 30.0f * float(i)}, EventSystem::Phase::Moved}});
    EXPECT_TRUE(scroll->dragging());
    // Both see the drag: the list so that it scrolls, the button so that the release does not
    // count as a click.
    EXPECT_TRUE(h->isDragging());
    es->Process({{0, {540, 1210}, EventSystem::Phase::Ended}});
    EXPECT_FALSE(scroll->dragging());
    EXPECT_FALSE(h->isDragging());
    EXPECT_GT(content->anchoredPosition().y, 100);
    EXPECT_EQ(clicks, 1);
    EXPECT_GE(exits.size(), 1u);
}

TEST_F(PressableTest, ToggleSwitchesOnOnceAndUIButtonFindsItsLabel) {
    GameObject* go = GameObject::Create("Toggle");
    go->AddComponent<RectTransform>();
    auto* img = go->AddComponent<Image>();
    auto* toggle = go->AddComponent<ToggleButton>();
    toggle->ChangeOn.AddListener([this] { ++clicks; });
    PointerEventData e;
    toggle->OnPointerClick(e);
    // The toggle is already on, so the second click changes nothing and is not reported.
    toggle->OnPointerClick(e);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(toggle->CurrentState, ToggleButton::State::On);
    // Puts the toggle back to off without reporting a change to on, so the count stays at 1.
    toggle->SetUp();
    EXPECT_EQ(toggle->CurrentState, ToggleButton::State::Off);
    EXPECT_EQ(clicks, 1);
    // No on or off sprite was assigned, so the image is left without one.
    EXPECT_EQ(img->sprite(), nullptr);

    GameObject* b = GameObject::Create("Btn");
    b->AddComponent<RectTransform>();
    GameObject* label = GameObject::Create("Text", b->transform());
    label->AddComponent<RectTransform>();
    label->AddComponent<Text>()->SetText("Go");
    // Added after its Text child, which it has to find by itself, since no reference is given.
    auto* ub = b->AddComponent<UI::Framework::UIButton>();
    EXPECT_EQ(ub->Text(), "Go");
    ub->SetText("Next");
    EXPECT_EQ(label->GetComponent<Text>()->text(), "Next");
    // With no label below it the button reads as empty text, and setting a text has to pass
    // without effect.
    auto* bare = GameObject::Create("Bare")->AddComponent<UI::Framework::UIButton>();
    EXPECT_EQ(bare->Text(), "");
    bare->SetText("ignored");
}

}  // namespace
}  // namespace ui_test
