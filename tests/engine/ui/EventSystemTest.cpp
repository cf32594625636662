/*
 * Pointer samples are fed to an EventSystem and the outcome is read from click counters, scroll
 * positions and slider values. Most tests call Tap or Process directly, where one Process call
 * stands for one frame and its list holds the fingers present in it. Two tests start further out,
 * with raw touches that pass through the input and gesture layers or the frame stages. Positions
 * are screen pixels with y pointing up, and canvas units match pixels one to one, so the expected
 * numbers can be worked out from the rect sizes.
 */
#include "UiFixture.h"

#include "engine/core/FrameStages.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/InputStage.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine::test {
namespace {

// One count for each of the two buttons, so a test can tell who got a tap and also who did not.
struct Clicks {
    int a = 0, b = 0;
};

// Two overlay canvases, each with a full-size button over the same middle of the screen.
class ClickRoutingTest : public UiTest {
protected:
    // Canvas B has the higher sorting order, so B takes a tap in the middle unless a test changes
    // something. The listeners add to counts that run through a whole test, so later checks
    // include earlier taps.
    void SetUp() override {
        UiTest::SetUp();
        es = MakeEventSystem();
        canvasA = MakeCanvas("A", 0);
        canvasB = MakeCanvas("B", 5);
        buttonA = MakeImage("ButtonA", canvasA->transform(), {0, 0}, {400, 400})
                      ->gameObject()
                      ->AddComponent<Button>();
        buttonB = MakeImage("ButtonB", canvasB->transform(), {0, 0}, {400, 400})
                      ->gameObject()
                      ->AddComponent<Button>();
        buttonA->onClick.AddListener([this] { ++clicks.a; });
        buttonB->onClick.AddListener([this] { ++clicks.b; });
    }
    EventSystem* es = nullptr;
    Canvas *canvasA = nullptr, *canvasB = nullptr;
    Button *buttonA = nullptr, *buttonB = nullptr;
    Clicks clicks;
    // Where a rect anchored at the canvas centre lands. The 400 wide buttons cover x 340 to 740
    // and y 760 to 1160, which leaves {20, 20} clear of both.
    const Vector2 middle{540, 960};
};

TEST_F(ClickRoutingTest, HigherSortingOrderTakesTheClick) {
    Tap(es, middle);
    EXPECT_EQ(clicks.b, 1);
    EXPECT_EQ(clicks.a, 0);

    // Puts B below A's order of 0. The new order must take effect at the next tap.
    canvasB->sortingOrder = -1;
    Tap(es, middle);
    EXPECT_EQ(clicks.a, 1);
    EXPECT_EQ(clicks.b, 1);

    // Nowhere near either button: nothing.
    Tap(es, {20, 20});
    EXPECT_EQ(clicks.a + clicks.b, 2);
}

TEST_F(ClickRoutingTest, LastSiblingIsOnTopWithinACanvas) {
    Button* over = MakeImage("Over", canvasB->transform(), {0, 0}, {100, 100})
                       ->gameObject()
                       ->AddComponent<Button>();
    int overClicks = 0;
    over->onClick.AddListener([&] { ++overClicks; });
    Tap(es, middle);
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(clicks.b, 0);
    // The first sibling is drawn first and so lies underneath. The larger button B now covers this
    // one completely.
    over->transform()->SetAsFirstSibling();
    Tap(es, middle);
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(clicks.b, 1);
}

TEST_F(ClickRoutingTest, CanvasGroupThatDoesNotBlockLetsTheClickThrough) {
    CanvasGroup* group = canvasB->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    Tap(es, middle);
    EXPECT_EQ(clicks.a, 1);
    EXPECT_EQ(clicks.b, 0);

    // Blocking but not interactable: B still catches the press, and nobody is clicked.
    group->blocksRaycasts = true;
    // A tap that B blocks must not fall through to A either, which is why A's count is checked
    // again.
    group->interactable = false;
    Tap(es, middle);
    EXPECT_EQ(clicks.a, 1);
    EXPECT_EQ(clicks.b, 0);
    EXPECT_FALSE(buttonB->IsInteractable());

    group->interactable = true;
    // The same effect from the button's own flag, with the group set back so that the flag is
    // tested alone.
    buttonB->SetInteractable(false);
    Tap(es, middle);
    EXPECT_EQ(clicks.b, 0);
    buttonB->SetInteractable(true);
    Tap(es, middle);
    EXPECT_EQ(clicks.b, 1);
}

TEST_F(ClickRoutingTest, DisabledRaycasterOrCanvasTakesNoPointer) {
    canvasB->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    Tap(es, middle);
    EXPECT_EQ(clicks.a, 1);
    // The raycaster is switched back on first, so that the disabled canvas alone accounts for the
    // second tap reaching A.
    canvasB->GetComponent<GraphicRaycaster>()->SetEnabled(true);
    canvasB->SetEnabled(false);
    Tap(es, middle);
    EXPECT_EQ(clicks.a, 2);
    EXPECT_EQ(clicks.b, 0);
}

TEST_F(ClickRoutingTest, PressOnLabelBubblesToTheButtonAndSlidingOffCancels) {
    // A child without handlers (a label) sends the press on up to the button.
    MakeImage("Label", buttonB->transform(), {0, 0}, {50, 50});
    Tap(es, middle);
    EXPECT_EQ(clicks.b, 1);

    // Release somewhere else: no click.
    es->Process({{0, middle, EventSystem::Phase::Began}});
    // A click needs the press and the release over the same button. The finger is over nothing
    // when it lifts, so the count stays at 1.
    es->Process({{0, {20, 20}, EventSystem::Phase::Moved}});
    es->Process({{0, {20, 20}, EventSystem::Phase::Ended}});
    EXPECT_EQ(clicks.b, 1);
}

TEST_F(ClickRoutingTest, OverUiAnswerPerFinger) {
    // Finger 0 is on a button, finger 3 is on empty screen, and 7 was never reported, which counts
    // as not over the UI.
    es->Process({{0, middle, EventSystem::Phase::Began}, {3, {20, 20}, EventSystem::Phase::Began}});
    EXPECT_TRUE(es->IsPointerOverGameObject(0));
    EXPECT_FALSE(es->IsPointerOverGameObject(3));
    EXPECT_FALSE(es->IsPointerOverGameObject(7));
    EXPECT_TRUE(es->IsPointerOverGameObject());
    // Lifted this frame: still answers for where it was, then forgets.
    es->Process({{0, middle, EventSystem::Phase::Ended}, {3, {20, 20}, EventSystem::Phase::Ended}});
    EXPECT_TRUE(es->IsPointerOverGameObject(0));
    // An empty frame, after which the lifted finger is forgotten.
    es->Process({});
    EXPECT_FALSE(es->IsPointerOverGameObject(0));

    // A finger that disappears without a lift is cancelled: no click, no longer over the UI.
    es->Process({{5, middle, EventSystem::Phase::Began}});
    EXPECT_TRUE(es->IsPointerOverGameObject(5));
    es->Process({});
    // The first empty frame is the one in which the finger goes missing. The answer is checked
    // after a second, since a finger that has just ended may still answer for its last position.
    es->Process({});
    EXPECT_FALSE(es->IsPointerOverGameObject(5));
    EXPECT_EQ(clicks.b, 1);  // the tap of finger 0 above only

    // A group that lets rays through is not "over the UI" either.
    canvasA->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // Both canvases have to let rays through. With only B changed, the ray would hit button A
    // underneath.
    canvasB->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_FALSE(EventSystem::RaycastTop(middle).isValid());
}

TEST_F(ClickRoutingTest, GestureLayerAsksTheUi) {
    // Input and Gestures hold global state, so they are reset before and after to keep touches
    // from reaching other tests.
    Input::ResetForTests();
    Gestures::ResetForTests();
    InstallUiFrame();
    std::vector<bool> over;
    Gestures::Subscribe(GestureEvent::TouchStart,
                        [&](const Gesture& g) { over.push_back(g.isOverGui); });
    Input::FeedTouchDown(1, middle);
    Input::FeedTouchDown(2, {20, 20});
    // Input has to take in the fed touches before Gestures is updated from them. The UI is asked
    // during that second update, and each touch start carries its own answer.
    Input::Update();
    Gestures::Update();
    ASSERT_EQ(over.size(), 2u);
    EXPECT_TRUE(over[0]);
    EXPECT_FALSE(over[1]);
    Gestures::ResetForTests();
    Input::ResetForTests();
}

TEST_F(ClickRoutingTest, TheFrameStagesCarryHostTouchesToTheButtons) {
    Input::ResetForTests();
    Gestures::ResetForTests();
    InputStage::Install();
    InstallUiFrame();
    Input::FeedTouchDown(42, middle);
    // The touch goes through the Input phase before the UIEvents phase, as the buttons see only
    // what the first has gathered. Host touch 42 arrives as finger 0. The lift is fed after both
    // phases, so press and release fall in separate frames.
    FrameStages::Run(FramePhase::Input);
    FrameStages::Run(FramePhase::UIEvents);
    EXPECT_TRUE(es->IsPointerOverGameObject(0));
    Input::FeedTouchUp(42, middle);
    FrameStages::Run(FramePhase::Input);
    FrameStages::Run(FramePhase::UIEvents);
    EXPECT_EQ(clicks.b, 1);
    // The installed stages are global as well and would otherwise run in later tests.
    FrameStages::Clear();
    Gestures::ResetForTests();
    Input::ResetForTests();
}

// A list cell that takes presses itself and hands drags on to the list around it.
class Cell : public Behaviour,
             public IPointerClickHandler,
             public IBeginDragHandler,
             public IDragHandler,
             public IEndDragHandler {
public:
    // Counts of the events that reached the cell itself. Drags are counted per move, not per
    // gesture.
    int clicks = 0, drags = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    // Because the cell handles drags, it receives them in place of the list, so each of the three
    // events has to be passed on. The same event data is handed over, so the list sees the
    // finger's real position.
    void OnBeginDrag(PointerEventData& e) override {
        ExecuteEvents::PassToParent<IBeginDragHandler>(
            this, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    }
    void OnDrag(PointerEventData& e) override {
        ++drags;
        ExecuteEvents::PassToParent<IDragHandler>(this, [&](IDragHandler& h) { h.OnDrag(e); });
    }
    // Without this the list would never learn that the drag is over and would go on reporting that
    // it is dragging.
    void OnEndDrag(PointerEventData& e) override {
        ExecuteEvents::PassToParent<IEndDragHandler>(this,
                                                     [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    }
};

TEST_F(UiTest, DragOnACellIsForwardedToTheEnclosingScrollList) {
    EventSystem* es = MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* view = MakeRect("Scroll", canvas->transform(), {0, 0}, {600, 400});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = MakeRect("Content", view, {0, 0}, {600, 2000});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    // The anchors stretch across the view, so the x part is added to the view's width: 0 makes the
    // content 600 wide.
    content->SetSizeDelta({0, 2000});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    Image* cellImage = MakeImage("Cell", content, {0, 0}, {600, 200});
    cellImage->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    // Hangs the cell from the top of the content. The view's top is at screen y 1160, so the cell
    // spans 960 to 1160 with its centre at 1060, where the test taps.
    cellImage->rectTransform()->SetAnchoredPosition({0, -100});
    Cell* cell = cellImage->gameObject()->AddComponent<Cell>();
    Canvas::ForceUpdateCanvases();

    // A tap is the cell's.
    Tap(es, {540, 1060});
    EXPECT_EQ(cell->clicks, 1);

    // A drag upwards by 150 pixels goes to the list: the content follows, the cell gets no click.
    es->Process({{0, {540, 1060}, EventSystem::Phase::Began}});
    // Moves to 1090, 1120, 1150, 1180 and 1210. The first step of 30 is already enough to start
    // the drag.
    for (int i = 1; i <= 5; ++i)
        es->Process({{0, {540, 1060.0f + 30.0f * float(i)}, EventSystem::Phase::Moved}});
    EXPECT_TRUE(scroll->dragging());
    es->Process({{0, {540, 1210}, EventSystem::Phase::Ended}});
    EXPECT_FALSE(scroll->dragging());
    EXPECT_GT(cell->drags, 0);
    EXPECT_EQ(cell->clicks, 1);
    // The content follows the finger from where the drag began (30 pixels after the press).
    EXPECT_NEAR(content->anchoredPosition().y, 120, 0.01f);

    // Under the drag threshold it is still a click.
    es->Process({{0, {540, 1150}, EventSystem::Phase::Began}});
    // A move of 3 by 4 is 5 pixels. The content now sits 120 higher, so the cell spans 1080 to
    // 1280 and the press at 1150 is still on it.
    es->Process({{0, {543, 1154}, EventSystem::Phase::Moved}});
    es->Process({{0, {543, 1154}, EventSystem::Phase::Ended}});
    EXPECT_EQ(cell->clicks, 2);
}

// Calls Step by hand with a fixed time step, so no pointer or event system is involved.
TEST_F(UiTest, ScrollListSpringsBackAndKeepsInertia) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* view = MakeRect("Scroll", canvas->transform(), {0, 0}, {600, 400});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = MakeRect("Content", view, {0, 0}, {600, 2000});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 2000});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    // 1 is the top and 0 the bottom. Content of 2000 in a view of 400 leaves 1600 to scroll, so
    // 0.5 stands for 800.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 1600, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 800, 0.01f);

    // Pulled past the top, it springs back to the edge.
    content->SetAnchoredPosition({0, -120});
    // Two seconds of steps, enough to bring the overshoot of 120 to within half a pixel.
    for (int i = 0; i < 120; ++i) scroll->Step(1 / 60.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    // Let go with speed, it glides and slows to a stop inside the range.
    scroll->SetVelocity({0, 800});
    float last = content->anchoredPosition().y;
    // Ten seconds of steps. The velocity must end at exactly zero, so slowing down by ever smaller
    // amounts is not enough.
    for (int i = 0; i < 600; ++i) scroll->Step(1 / 60.0f);
    EXPECT_GT(content->anchoredPosition().y, last + 100);
    EXPECT_EQ(scroll->velocity(), Vector2::zero);
}

TEST_F(UiTest, SliderFollowsPressAndDragAlongItsTrack) {
    EventSystem* es = MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* sliderRt = MakeRect("Slider", canvas->transform(), {0, 0}, {1000, 40});
    auto* slider = sliderRt->gameObject()->AddComponent<Slider>();
    RectTransform* fillArea = MakeRect("Fill Area", sliderRt, {0, 0}, {0, 0});
    // Stretched anchors with no extra size make this area as large as the slider. The handle area
    // below is set up the same way.
    fillArea->SetAnchors({0, 0}, {1, 1});
    RectTransform* fill = MakeRect("Fill", fillArea, {0, 0}, {0, 0});
    fill->gameObject()->AddComponent<Image>();
    RectTransform* handleArea = MakeRect("Handle Slide Area", sliderRt, {0, 0}, {0, 0});
    handleArea->SetAnchors({0, 0}, {1, 1});
    RectTransform* handle = MakeRect("Handle", handleArea, {0, 0}, {40, 40});
    slider->targetGraphic = handle->gameObject()->AddComponent<Image>();
    sliderRt->gameObject()->AddComponent<Image>();  // the track catches presses
    slider->fillRect = fill;
    slider->handleRect = handle;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    Canvas::ForceUpdateCanvases();

    // The track runs from x 40 to 1040 on screen.
    es->Process({{0, {290, 960}, EventSystem::Phase::Began}});
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    es->Process({{0, {790, 960}, EventSystem::Phase::Moved}});
    // 790 is 750 of the track's 1000 pixels. The next move goes far past the end and must be held
    // at 1.
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    es->Process({{0, {2000, 960}, EventSystem::Phase::Moved}});
    EXPECT_NEAR(slider->value(), 1.0f, 1e-4f);
    es->Process({{0, {2000, 960}, EventSystem::Phase::Ended}});
    // One call per changed value: 0.25, 0.75 and 1. The release at the same spot reports nothing.
    ASSERT_EQ(seen.size(), 3u);
    // The slider places its handle and fill through their anchors, so full value shows up as an
    // anchor at 1.
    EXPECT_NEAR(handle->anchorMin().x, 1.0f, 1e-4f);
    EXPECT_NEAR(fill->anchorMax().x, 1.0f, 1e-4f);

    // Whole numbers over 0..10, right to left.
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->direction = Slider::Direction::RightToLeft;
    es->Process({{0, {290, 960}, EventSystem::Phase::Began}});
    // 290 is a quarter from the left, so three quarters from the right: 7.5 of 10 becomes 8.
    EXPECT_EQ(slider->value(), 8.0f);  // 75 % from the right, rounded
    es->Process({{0, {290, 960}, EventSystem::Phase::Ended}});

    // Grabbing the handle off its centre does not make it jump.
    slider->direction = Slider::Direction::LeftToRight;
    // Has to come before SetValue, since whole numbers would not keep 0.5.
    slider->SetWholeNumbers(false);
    slider->SetMaxValue(1);
    slider->SetValue(0.5f);
    // Brings the handle to its new place before the press, which must hit it.
    Canvas::ForceUpdateCanvases();
    const float handleX = 40 + 500;
    es->Process({{0, {handleX + 10, 960}, EventSystem::Phase::Began}});
    // The press is 10 pixels off centre, inside the 40 wide handle. That offset is kept during the
    // drag, so 110 pixels off means a move of 100, or 0.1. Without it the values would be 0.51 and
    // 0.61.
    EXPECT_NEAR(slider->value(), 0.5f, 1e-4f);
    es->Process({{0, {handleX + 110, 960}, EventSystem::Phase::Moved}});
    EXPECT_NEAR(slider->value(), 0.6f, 1e-4f);
}

}  // namespace
}  // namespace engine::test
