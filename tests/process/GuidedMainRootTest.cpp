// The guided game on the game's own main root ("Prefab/Object/Main.prefab": hand stage, both step
// controllers, the process canvas with the hub), composed as the game starts, played by presses
// at the places of the book's and the hub's buttons on the screen.

#include "../gameplay/FlowFixture.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/platform/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/play/process/CanvasScript.h"
#include "game/play/process/PorcessController.h"
#include "game/play/screens/BookPageItem.h"
#include "game/play/screens/MainProxy.h"
#include "game/play/screens/NailBookView.h"
#include "game/play/screens/PageSetItem.h"
#include "game/tools/SvgShapeDrawController.h"
#include "startup/GameComposition.h"
#include "state/Global.h"

using namespace flowtest;
using Big = BigStepModel::FreeModeStepEnum;
using Sub = SubStepModel::SubStepEnum;

namespace {

// Fixture that instantiates the real main root and picks out the three objects the test works
// with: the root's proxy, the hub and the guided controller. SetUp asserts each link in turn, so a
// template that lacks one stops there instead of crashing later on a null pointer.
class GuidedMainRootTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        engine::Resources::SetRoots({LQ_CONTENT_DIR, LQ_GENERATED_CONTENT_DIR});
        ComposeGame();
        GameData::Instance().BindData(nullptr);
        UserData::Instance().PassFixFingerGuide();
        // The presses fed by Tap need an event system in the scene to be delivered to the buttons.
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        auto tpl = engine::Resources::Load<engine::Template>("Prefab/Object/Main.prefab");
        ASSERT_TRUE(tpl);
        engine::Instantiate(tpl);
        // The new root gets one frame before its instance is read.
        Frames(1);
        main = MainProxy::Instance.Get();
        ASSERT_NE(main, nullptr);
        hub = CanvasScript::Existing();
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(main->PorcessController);
        guided = main->PorcessController->GetComponent<PorcessController>();
        ASSERT_NE(guided, nullptr);
    }
    void TearDown() override {
        // Touch state and the global state are static, so they are reset here to keep them out of
        // the next test.
        engine::Input::ResetForTests();
        Global::ResetForTests();
        FlowTest::TearDown();
    }

    // Presses the middle of the control, taken from two opposite corners: (10, 20) and (60, 50)
    // give (35, 35). Down and up carry the same touch id and fall in different frames, so they are
    // seen as one press and release. A failed assert leaves only this helper, and the test itself
    // goes on.
    void Tap(engine::GameObject* control) {
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->activeInHierarchy()) << control->name;
        auto* rect = control->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << control->name;
        const auto c = rect->GetWorldCorners();
        const engine::Vector2 at{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        engine::Input::FeedTouchDown(5, at);
        Frames(1);
        engine::Input::FeedTouchUp(5, at);
        Frames(2);
    }

    // Plain pointers into the scene, set again by SetUp for each test; the fixture does not own
    // them.
    MainProxy* main = nullptr;
    CanvasScript* hub = nullptr;
    PorcessController* guided = nullptr;
};

TEST_F(GuidedMainRootTest, BookStartsRainbow2AndTheHubCarriesTheFirstFinger) {
    EXPECT_FALSE(guided->gameObject()->activeSelf());  // asleep until the book starts it
    ViewController::ShowView("NailBookView");
    Frames(1);
    auto* book = ViewController::GetView<NailBookView>("NailBookView");
    ASSERT_NE(book, nullptr);
    auto* page = book->currentPage->GetComponent<BookPageItem>();
    // The third set on the page; its first item is the one that starts "RAINBOW2".
    auto* set = page->GridContent->GetChild(2)->gameObject()->GetComponent<PageSetItem>();
    Tap(set->activeItems[0]->gameObject());
    Tap(book->NextBtn.Get());

    ASSERT_TRUE(guided->gameObject()->activeSelf());
    EXPECT_FALSE(hub->isFreeMode);
    EXPECT_EQ(guided->productData.Name, "RAINBOW2");
    ASSERT_TRUE(RunUntil([&] { return guided->currentDrawComponent == Sub::FreeModeBaseMap; }));
    ASSERT_TRUE(hub->gameNextButton);
    Tap(hub->gameNextButton.Get());
    ASSERT_EQ(guided->currentDrawComponent, Sub::FreeModeSvgShape);
    auto* svg = guided->svgShapeDrawController->GetComponent<SvgShapeDrawController>();
    // totalStep is read only after these frames, because the shape has to be loaded before its
    // zones are known.
    Frames(30);
    const int zones = svg->totalStep;
    ASSERT_GT(zones, 1);
    // One Next per zone. The loop also stops as soon as the tool changes, since a further press
    // would act on the decoration step and end it too early.
    for (int z = 0; z < zones && guided->currentDrawComponent == Sub::FreeModeSvgShape; ++z)
        Tap(hub->gameNextButton.Get());
    ASSERT_TRUE(RunUntil([&] { return guided->bigStepType == Big::FreeModeDrawDecoration; }, 120));
    Tap(hub->gameNextButton.Get());
    // The next-finger button appears only some time after Next ends the decorations, so the test
    // waits for it before pressing.
    ASSERT_TRUE(RunUntil([&] { return hub->nextButton->activeSelf(); }, 300));
    Tap(hub->nextButton.Get());
    ASSERT_TRUE(RunUntil([&] { return guided->bigStepType == Big::FreeModeFixNail; }, 300));
    // Fingers are numbered downwards from 4, so the second one is 3.
    EXPECT_EQ(guided->currentFingerNumber, 3);
    Tap(hub->gameNextButton.Get());  // the fixing ends; the plate comes with the screen
    ASSERT_TRUE(RunUntil([&] { return guided->bigStepType == Big::FreeModeDrawBaseColor; }, 120));
    EXPECT_NE(ViewController::GetView<View>("FreeModeView"), nullptr);
    // The rest of the second finger with the free-design screen over the hand.
    ASSERT_TRUE(RunUntil([&] { return guided->currentDrawComponent == Sub::FreeModeBaseMap; }));
    Tap(hub->gameNextButton.Get());
    // Checked without a further wait: the pattern tool has to be current within the frames that
    // Tap runs.
    EXPECT_EQ(guided->currentDrawComponent, Sub::FreeModeSvgShape);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
