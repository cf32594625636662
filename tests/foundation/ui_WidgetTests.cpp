/*
 * Checks single widgets: order numbering, labels adjusted for Chinese, countdowns, a chain of
 * fades and a flash sweep. Callbacks write into the counter and list on the fixture, which the
 * tests compare afterwards. Most widgets advance through frames run by the host, while the
 * countdown label reads a clock that its test moves by hand. Widgets that act on waking get their
 * fields while their object is inactive, or are added after the parts they need.
 */
#include "ui_Fixture.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ui/CountDownController.h"
#include "foundation/ui/CountDownLabel.h"
#include "foundation/ui/CountDownUtil.h"
#include "foundation/ui/FadeAnimation.h"
#include "foundation/ui/FlashWidget.h"
#include "foundation/ui/I18nTMPText.h"
#include "foundation/ui/I18nText.h"
#include "foundation/ui/IgnoreDepth.h"
#include "foundation/ui/SortOrder.h"
#include "foundation/ui/UGuiGroupHelper.h"
#include "foundation/ui/UIEffectDepth.h"

using namespace engine;

namespace ui_test {
namespace {

class WidgetTest : public FoundationUiTest {
protected:
    // The callbacks below capture `this` to reach these two. Each test gets a new fixture object,
    // so both start empty.
    int finished = 0;
    std::vector<int64_t> reported;
};

TEST_F(WidgetTest, EffectDepthNumbersTheSubtreeDepthFirstAndRespectsIgnoreMarks) {
    GameObject* root = GameObject::Create("Effects");
    auto* depth = root->AddComponent<UIEffectDepth>();
    depth->order = 10;
    auto sprite = [](const char* name, Transform* parent) {
        GameObject* go = GameObject::Create(name, parent);
        return go->AddComponent<SpriteRenderer>();
    };
    SpriteRenderer* a = sprite("A", root->transform());
    SpriteRenderer* a1 = sprite("A1", a->transform());
    SpriteRenderer* b = sprite("B", root->transform());
    SpriteRenderer* b1 = sprite("B1", b->transform());
    // Negative orders mark what the numbering must leave alone, since counting up from 10 cannot
    // produce them.
    b1->SetSortingOrder(-5);
    // With isIgnoreThis off, the mark shields only what lies below B, and B itself is still
    // numbered. C keeps the default, which leaves out C itself.
    b->gameObject()->AddComponent<IgnoreDepth>()->isIgnoreThis = false;
    SpriteRenderer* c = sprite("C", root->transform());
    c->SetSortingOrder(-7);
    c->gameObject()->AddComponent<IgnoreDepth>();
    depth->SetDepth();
    EXPECT_EQ(a->sortingOrder(), 11);
    EXPECT_EQ(a1->sortingOrder(), 12);
    EXPECT_EQ(b->sortingOrder(), 13);  // numbered, its subtree left alone
    EXPECT_EQ(b1->sortingOrder(), -5);
    EXPECT_EQ(c->sortingOrder(), -7);
    // Skipped renderers use up no number: A, A1 and B take 11, 12 and 13, and the final order is
    // the last one given.
    EXPECT_EQ(depth->GetFinalOrder(), 13);
    // Levels count from the root, so A is at 1 and A1 at 2.
    EXPECT_EQ(depth->GetNodeLevel(a1->transform()), 2);
    // Unchanged base order: nothing; after clearing the caches: numbered again.
    a->SetSortingOrder(0);
    depth->SetDepth();
    EXPECT_EQ(a->sortingOrder(), 0);
    depth->ClearCaches();
    depth->same = true;
    depth->SetDepth();
    EXPECT_EQ(a->sortingOrder(), 10);
    EXPECT_EQ(a1->sortingOrder(), 10);

    auto* order = GameObject::Create("Tip")->AddComponent<SortOrder>();
    auto* tip = order->gameObject()->AddComponent<SpriteRenderer>();
    order->MyOrder = 42;
    // Apply carries MyOrder to the renderer on the same object, even one added after the
    // SortOrder.
    order->Apply();
    EXPECT_EQ(tip->sortingOrder(), 42);

    GameObject* layer = GameObject::Create("Layer");
    layer->AddComponent<RectTransform>();
    auto* group = layer->AddComponent<UI::FrameWork::UGuiGroupHelper>();
    // The layer has only a RectTransform, so the helper supplies the Canvas read below. Depth 3
    // becomes order 30000, leaving wide room between layers.
    group->SetDepth(3);
    EXPECT_EQ(layer->GetComponent<Canvas>()->sortingOrder, 30000);
    EXPECT_TRUE(layer->GetComponent<Canvas>()->overrideSorting);
}

TEST_F(WidgetTest, I18nTextMovesItsLabelOnlyWithTheChineseOption) {
    auto make = [] {
        GameObject* go = GameObject::Create("Label");
        go->AddComponent<RectTransform>();
        go->AddComponent<Text>();
        go->transform()->SetLocalPosition({0, 100, 0});
        // Added last because it acts at once: it needs the Text and the starting position in
        // place, and the checks run no frame.
        go->AddComponent<I18nText>();
        return go;
    };
    EXPECT_EQ(make()->transform()->localPosition().y, 100.0f);
    FoundationUiSettings::isZhCNSource = [] { return true; };
    GameObject* zh = make();
    // The Chinese option lowers the label by 6, from 100 to 94.
    EXPECT_EQ(zh->transform()->localPosition().y, 94.0f);
    EXPECT_TRUE(zh->GetComponent<I18nText>()->m_Text);
}

TEST_F(WidgetTest, I18nTMPTextTakesItsRichLabelOnlyWithTheChineseOptionAndNeverMovesIt) {
    for (bool zh : {false, true}) {
        SCOPED_TRACE(zh);
        FoundationUiSettings::isZhCNSource = [zh] { return zh; };
        GameObject* go = GameObject::Create("RichLabel");
        go->AddComponent<RectTransform>();
        RichText* label = go->AddComponent<RichText>();
        go->transform()->SetLocalPosition({0, 100, 0});
        auto* adjust = go->AddComponent<I18nTMPText>();
        // Without the option the reference stays null although a RichText is present. Unlike the
        // plain text version, the position stays at 100 in both passes.
        EXPECT_EQ(adjust->m_Text.Get(), zh ? label : nullptr);
        EXPECT_EQ(go->transform()->localPosition().y, 100.0f);
        label->SetText("<color=#FF0000>changed</color>");  // heard, harmlessly
    }
}

TEST_F(WidgetTest, CountDownControllerShowsEachSecondAndFinishesASecondAfterZero) {
    GameObject* go = GameObject::Create("Timer");
    go->AddComponent<RectTransform>();
    Text* text = go->AddComponent<Text>();
    auto* cd = go->AddComponent<CountDownController>();
    host->RunFrame();  // Start takes the label
    finished = 0;
    cd->OnCountDownFinish = [this] { ++finished; };
    cd->StartCountDown(3661);
    // 3661 seconds are 1 hour, 1 minute and 1 second. The text changes within the call, without
    // waiting for a frame.
    EXPECT_EQ(text->text(), "Ends in 01:01:01");
    // Starting again replaces the running countdown, so no time from the first one shows up in the
    // list.
    cd->StartCountDown(2);
    // Begins with the text already showing, which also keeps back() valid in the loop. Only
    // changes are added, so 240 frames shrink to three entries.
    std::vector<std::string> shown{text->text()};
    for (int i = 0; i < 4 * 60; ++i) {
        host->RunFrame();
        if (shown.back() != text->text()) shown.push_back(text->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Ends in 00:00:02", "Ends in 00:00:01",
                                               "Ends in 00:00:00"}));
    EXPECT_EQ(finished, 1);
    // The count runs on below zero to -2 while the label stays at 00:00:00, and the finish
    // callback still comes only once.
    EXPECT_EQ(cd->LastSecond(), -2);
}

TEST_F(WidgetTest, CountDownUtilCountsOnRealTimeEvenWhenTheGameIsPaused) {
    auto* cd = GameObject::Create("Util")->AddComponent<CountDownUtil>();
    // These callbacks are lists, so several listeners can be added; the controller above holds a
    // single finish callback.
    cd->OnCountDown.push_back([this](int64_t s) { reported.push_back(s); });
    cd->OnCountDownFinish.push_back([this] { ++finished; });
    Time::SetTimeScale(0);
    cd->StartCountDown(2);
    // With game time stopped, only real time can move the count. The 3.5 seconds cover 2, 1, 0 and
    // the finish.
    RunSeconds(3.5f);
    // The time scale is global, so it is put back before anything else runs.
    Time::SetTimeScale(1);
    EXPECT_EQ(reported, (std::vector<int64_t>{2, 1, 0}));
    EXPECT_EQ(finished, 1);
    cd->StartCountDown(-1);  // only stops
    RunSeconds(1.5f);
    EXPECT_EQ(reported.size(), 3u);
    EXPECT_EQ(finished, 1);
}

TEST_F(WidgetTest, FadeAnimationOverlapsItsStepsAndFreezesWhenDestroyed) {
    GameObject* go = GameObject::Create("Fader");
    go->SetActive(false);
    auto* fade = go->AddComponent<FadeAnimation>();
    CanvasGroup* a = GameObject::Create("A", go->transform())->AddComponent<CanvasGroup>();
    CanvasGroup* b = GameObject::Create("B", go->transform())->AddComponent<CanvasGroup>();
    // The object is still inactive, so the steps are in place when it wakes and hides both groups.
    fade->m_FadeParams = {FadeParam{a, {}, 0.5f, 0.2f}, FadeParam{b, {}, 0.5f, 0.2f}};
    go->SetActive(true);
    EXPECT_EQ(a->alpha, 0.0f);  // hidden from waking
    EXPECT_FALSE(a->blocksRaycasts);
    RunSeconds(0.1f);
    EXPECT_GT(a->alpha, 0.0f);
    EXPECT_EQ(b->alpha, 0.0f);
    // At 0.1 s only `a` has begun. At 0.35 s `b` has begun too, while `a` has not reached 1, so
    // the second step does not wait for the first to end.
    RunSeconds(0.25f);  // both fading now
    EXPECT_GT(b->alpha, 0.0f);
    EXPECT_LT(a->alpha, 1.0f);
    // Destroys only the component, so both groups live on. The frame after it lets the destruction
    // take effect before the alpha is noted.
    Object::Destroy(fade);
    host->RunFrame();
    const float frozen = b->alpha;
    RunSeconds(1.0f);
    EXPECT_EQ(b->alpha, frozen);
    // Touches were switched off on waking, and a fade cut short does not switch them on again.
    EXPECT_FALSE(b->blocksRaycasts);
    EXPECT_FALSE(a->blocksRaycasts);
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

TEST_F(WidgetTest, CountDownLabelFollowsTheClockAndFinishesOnce) {
    using namespace std::chrono;
    EXPECT_EQ(Qor::Utils::CountDownLabel::GetRemainTimeString(hours(3)), "03:00:00");
    // Hours do not roll over into days, so two days read as 48 hours.
    EXPECT_EQ(Qor::Utils::CountDownLabel::GetRemainTimeString(hours(48)), "48:00:00");
    GameObject* go = GameObject::Create("Cooldown");
    go->AddComponent<RectTransform>();
    Text* text = go->AddComponent<Text>();
    auto* label = go->AddComponent<Qor::Utils::CountDownLabel>();
    label->_cooldownLabel = text;
    auto clock = system_clock::time_point{} + hours(1000);
    // The clock must be in place before the time is set, because the end is counted from it. It is
    // captured by reference, so moving the local variable moves the label's time.
    label->now = [&clock] { return clock; };
    label->DoWhenCountFinish = [this] { ++finished; };
    label->SetLastTimeInSeconds(90);
    // Below one hour the label leaves out the hours: 90 seconds read 01:30, and 30 seconds later
    // 01:00.
    EXPECT_EQ(text->text(), "01:30");
    clock += seconds(30);
    host->RunFrame();
    EXPECT_EQ(text->text(), "01:00");
    // 30 + 61 = 91 seconds have passed, one more than the 90 set. The text stops at 00:00 instead
    // of going negative, and later frames do not finish again.
    clock += seconds(61);
    host->RunFrames(3);
    EXPECT_EQ(text->text(), "00:00");
    EXPECT_EQ(finished, 1);
    host->RunFrames(3);
    EXPECT_EQ(finished, 1);
    // The label can outlive this function, so it must not keep a reference to the local clock.
    label->now = [] { return system_clock::now(); };
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

TEST_F(WidgetTest, FlashSweepsAtLeastTheMinimumWidthAndScalePulseEndsAtOne) {
    GameObject* parent = GameObject::Create("Button");
    parent->AddComponent<RectTransform>()->SetSizeDelta({100, 50});
    GameObject* stripe = GameObject::Create("Shine", parent->transform());
    stripe->SetActive(false);
    stripe->AddComponent<RectTransform>()->SetSizeDelta({20, 50});
    auto* flash = stripe->AddComponent<FlashWidget>();
    flash->m_ParentWidth = 300;
    flash->m_MoveTime = 0.2f;
    flash->m_IntervalTime = 0.1f;
    stripe->SetActive(true);
    host->RunFrame();  // Start: Init and the endless sweep
    // The parent is 100 wide, below the minimum of 300, so the minimum counts: 300 + the stripe's
    // own 20 = 320.
    EXPECT_EQ(flash->Travel(), 320.0f);
    EXPECT_TRUE(stripe->activeSelf());
    flash->PlayFlashAndScale([this] { ++finished; });
    RunSeconds(0.6f);
    // The pulse scales the parent button, not the stripe.
    EXPECT_GT(parent->transform()->localScale().x, 1.0f);
    RunSeconds(4.0f);
    EXPECT_EQ(finished, 1);
    // The endless sweep does not resume after the single flash, and the stripe is left switched
    // off.
    EXPECT_FALSE(stripe->activeSelf());
    EXPECT_NEAR(parent->transform()->localScale().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace ui_test
