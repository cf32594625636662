/*
 * Drives the nail-fixing step from the clipper's arrival, through the hand-over to the filer, to
 * the finish report. Most tests put the saved progress in place, activate a hand-built rig and
 * call the hand-over directly, so that its guide, events, paint layer and tool swap can be checked
 * without cutting. The last test instead loads the game's template and works it by touch alone.
 * Simulated time moves only when a test runs frames or seconds, so each expectation belongs to a
 * definite moment in the sequence.
 */
#include "FixingRig.h"
#include "engine/core/Template.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/ui/Text.h"
#include "foundation/ResourcesManager.h"
#include "game/tools/FixFingerGuide.h"

using namespace engine;

namespace fixing_test {
namespace {

class NailControllerTest : public FixingTest {
protected:
    // Saved progress, the guide repeat setting and the clock stub are all in place before the rig
    // is activated. A cutNumber of 0 stores nothing, which is how a test gets the absent counter.
    void Prepare(bool passed, int repeat, int cutNumber) {
        intervals.clear();
        if (passed) UserData::Instance().PassFixFingerGuide();
        SetFixFingerGuideRepeat(repeat);
        // The fixed answer "2" is what shows up in the event text "FinishCutNail time=2", while
        // the recorded argument lets a test check which interval was asked for.
        GameplayServices::SecondFromStartGameToString = [this](int interval) {
            intervals.push_back(interval);
            return std::string("2");
        };
        if (cutNumber > 0) UserData::Instance().SetFinishCutNailNumber(cutNumber);
        rig = std::make_unique<FixingRig>(nail);
        rig->Activate();
        Frames(2);
    }
    std::unique_ptr<FixingRig> rig;
    std::vector<int> intervals;
};

TEST_F(NailControllerTest, StartPutsTheAnchorOnTheNailAndSendsTheClipperToItsFirstPoint) {
    Prepare(true, 0, 0);
    Transform* anchor = rig->controller->fixNailsAnchor->transform();
    EXPECT_EQ(anchor->parent(), nail->transform());
    EXPECT_EQ(anchor->localPosition(), Vector3::zero);
    EXPECT_EQ(rig->slicer->overObject.Get(), nail);
    EXPECT_EQ(rig->filer->neckedNailsObject.Get(), nail->transform());
    RunSeconds(0.4f);
    EXPECT_NEAR(rig->cutter->transform()->position().z, 0.4f, 1e-3f);
    EXPECT_NEAR(rig->cutter->transform()->forward().z, -1.0f, 1e-3f);
}

TEST_F(NailControllerTest, GuideRuleAtTheHandOver) {
    struct Case {
        bool passed;
        int repeat;
        bool opens;
    };
    // The guide stays closed in just one row: already passed and no repeat set. Either an unpassed
    // guide or a repeat of 1 opens it.
    const Case cases[] = {{false, 0, true}, {true, 0, false}, {true, 1, true}, {false, 1, true}};
    for (const Case& c : cases) {
        // The framework has already run SetUp once and will run TearDown after the body, so each
        // row tears down first to keep the calls paired and start from a fresh fixture.
        TearDown();
        SetUp();
        Prepare(c.passed, c.repeat, 0);
        EXPECT_EQ(NailController::ShouldShowGuide(), c.opens);
        rig->controller->ChangeToolAction();
        auto* guide = dynamic_cast<FixFingerGuide*>(FixFingerGuide::FindOpen());
        ASSERT_EQ(guide != nullptr, c.opens) << c.passed << c.repeat;
        if (guide) {
            EXPECT_EQ(guide->guideText->text(), "Hold to polish");
        }
        // Opening it does not pass it.
        EXPECT_EQ(UserData::Instance().HasPassFixFingerGuide(), c.passed);
    }
}

TEST_F(NailControllerTest, CutNailEventsWaitForTheDelayedLaneAndCountUpToFive) {
    struct Case {
        int before;
        std::vector<std::string> events;
        int after;
    };
    // A counter of 5 still sends its numbered event and moves to 6; at 6 only the timed event is
    // left and the counter stops growing.
    const std::vector<Case> cases = {
        {0, {"FinishCutNail time=2", "FinishCutNail1"}, 2},  // absent counter: 1
        {5, {"FinishCutNail time=2", "FinishCutNail5"}, 6},
        {6, {"FinishCutNail time=2"}, 6},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Prepare(true, 0, c.before);
        rig->controller->ChangeToolAction();
        Frames(2);
        // The counter has already moved on while the events are still held back, so saving
        // progress does not depend on the lane being open.
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(UserData::Instance().FinishCutNailNumber(), c.after);
        OpenDelayedLane();
        Frames(2);
        EXPECT_EQ(events, c.events) << c.before;
        EXPECT_EQ(intervals, std::vector<int>{5});
    }
}

TEST_F(NailControllerTest, HandOverMakesTheCutNailPaintableAndSwapsTheTools) {
    Prepare(true, 0, 0);
    rig->controller->ChangeToolAction();
    GameObject* cut = rig->controller->afterNailObject.Get();
    ASSERT_EQ(cut, nail);  // no cut was made: the nail itself
    auto* layer = cut->GetComponent<PaintableTexture>();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->localMaskTexture, nullptr);
    EXPECT_EQ(layer->localMaskChannel, PaintChannel::Alpha);

    // A Ref is held because the clipper is destroyed further down, and the handle can then still
    // be tested where a raw pointer would dangle.
    Ref<GameObject> clipper = rig->controller->nailCutter;
    const float x0 = clipper->transform()->position().x;
    RunSeconds(0.5f);
    EXPECT_NEAR(clipper->transform()->position().x - x0, 0.5f, 1e-3f);
    EXPECT_TRUE(clipper);
    EXPECT_FALSE(rig->filer->gameObject()->activeSelf());
    // Together with the 0.5 s above this makes 0.57 s, so the two groups of checks lie on either
    // side of the swap.
    RunSeconds(0.07f);  // 0.55 s: the clipper goes, the filer comes
    EXPECT_FALSE(clipper);
    EXPECT_TRUE(rig->filer->gameObject()->activeSelf());

    // The filer is active by now, so a press it ignores shows that the handlers are gone, not that
    // the tool is still hidden.
    rig->controller->DetachTouchHandlers();
    Down(1);
    EXPECT_FALSE(rig->filer->IsOnTouch());
}

TEST_F(NailControllerTest, TheGameTemplateCutsFilesAndReportsTheFinish) {
    UserData::Instance().PassFixFingerGuide();
    SetFixFingerGuideRepeat(0);
    auto tpl =
        ResourcesManager::Load<Template>("Other/Prefabs/Controller/FixNailController.prefab");
    ASSERT_NE(tpl, nullptr);
    // The game's nails lie in their bone's x-y plane, facing -z, the free edge towards +y.
    nail->GetComponent<MeshFilter>()->SetSharedMesh(FingerNailMesh());
    bone->transform()->SetLocalEulerAngles({-25, 0, 0});
    // Created inactive so that the finger and the process object are assigned before activation
    // starts the controller.
    GameObject* step = InstantiateInactive(tpl);
    auto* controller = step->GetComponent<NailController>();
    ASSERT_NE(controller, nullptr);
    controller->fingerObject = nail;
    controller->processController = GameObject::Create("Process");
    step->SetActive(true);
    Frames(30);
    for (int i = 0; i < 3; ++i) {
        Tap();
        RunSeconds(1.2f);
    }
    ASSERT_TRUE(controller->afterNailObject);
    EXPECT_NE(controller->afterNailObject.Get(), nail);
    EXPECT_FALSE(nail->activeSelf());
    // Three cuts took the free edge off.
    float tip = -1;
    for (const Vector3& v :
         controller->afterNailObject->GetComponent<MeshFilter>()->sharedMesh()->vertices())
        tip = std::max(tip, v.y);
    EXPECT_NEAR(tip, 0.13f, 1e-3f);
    // Longer than the 0.55 s swap, so the filer is out before the touch goes down.
    RunSeconds(0.6f);
    Down(1);
    // The touch is held throughout the wait and lifted only after a report has come; running out
    // of the limit fails the test.
    ASSERT_TRUE(host->RunUntil([&] { return !finishReports.empty(); }, 1200));
    Up(1);
    EXPECT_TRUE(controller->afterNailObject->GetComponent<PaintableTexture>()->painted());
    std::lock_guard lock(logMutex);
    for (const auto& r : logs) EXPECT_LT(r.level, LogLevel::Warning) << r.message;
}

}  // namespace
}  // namespace fixing_test
