#include "FixingRig.h"
#include "engine/paint/PaintableTexture.h"
#include "game/tools/FixFingerGuide.h"

using namespace engine;

namespace fixing_test {
namespace {

// The fixing step from the hand-over on: the filer appears 0.55 s after ChangeToolAction and
// flies to its first stroke in 0.2 s.
class FilerTool2Test : public FixingTest {
protected:
    void SetUp() override {
        FixingTest::SetUp();
        UserData::Instance().PassFixFingerGuide();
        SetFixFingerGuideRepeat(0);
        rig = std::make_unique<FixingRig>(nail);
        rig->Activate();
        Frames(2);
        rig->controller->ChangeToolAction();
        RunSeconds(0.6f);
        filer = rig->filer;
        ASSERT_TRUE(filer->gameObject()->activeInHierarchy());
    }
    float Z() const { return filer->transform()->position().z; }
    // Runs frames while `f` holds, at most `max`; the frames run.
    int RunWhile(const std::function<bool()>& f, int max = 1200) {
        int n = 0;
        while (f() && n < max) Frames(1), ++n;
        return n;
    }
    std::unique_ptr<FixingRig> rig;
    FilerTool2* filer = nullptr;
};

TEST_F(FilerTool2Test, HoldingThroughFilesEveryStrokeAndReportsAfterTheLast) {
    Down(1);
    // During the flight to stroke 1: animation but no advance.
    EXPECT_TRUE(rig->filerAnimator->GetBool("Play"));
    RunWhile([&] { return !filer->reachTargetPositionList[0]; }, 30);
    ASSERT_TRUE(filer->reachTargetPositionList[0]);
    EXPECT_NEAR(Z(), 0.1f, 1e-4f);
    const float z0 = Z();
    Frames(3);
    EXPECT_NEAR(Z() - z0, 3 * 0.002f, 1e-4f);  // a fixed step per frame held

    std::vector<int> strokeDone;
    for (int k = 1; k <= 5; ++k) {
        RunWhile([&] { return !filer->stepFinishIndexList[size_t(k - 1)]; });
        ASSERT_TRUE(filer->stepFinishIndexList[size_t(k - 1)]) << k;
        strokeDone.push_back(frame());
    }
    EXPECT_EQ(filer->filerIndex, 6);
    // Each stroke is about 0.02 / 0.002 frames of filing plus a 0.1 s hop.
    for (size_t i = 1; i < strokeDone.size(); ++i)
        EXPECT_NEAR(strokeDone[i] - strokeDone[i - 1], 10 + 6, 3) << i;
    EXPECT_TRUE(finishReports.empty());
    RunWhile([&] { return finishReports.empty(); }, 60);
    ASSERT_EQ(finishReports.size(), 1u);
    EXPECT_NEAR(finishReports[0] - strokeDone.back(), 36, 2);  // 0.6 s
    // The filer painted the cut nail.
    auto* layer = rig->controller->afterNailObject->GetComponent<PaintableTexture>();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->painted());
    RunSeconds(1.0f);
    EXPECT_EQ(finishReports.size(), 1u);
}

TEST_F(FilerTool2Test, LiftingFreezesTheFilerAndTouchingAgainGoesOnFromThere) {
    Down(1);
    RunWhile([&] { return !filer->reachTargetPositionList[0]; }, 30);
    Frames(4);
    Up(1);
    const float frozen = Z();
    EXPECT_FALSE(rig->filerAnimator->GetBool("Play"));
    EXPECT_FALSE(filer->particleSys->isPlaying());
    Frames(20);
    EXPECT_FLOAT_EQ(Z(), frozen);
    EXPECT_FALSE(filer->stepFinishIndexList[0]);
    Down(2);
    EXPECT_TRUE(filer->particleSys->isPlaying());
    Frames(2);
    EXPECT_GT(Z(), frozen);

    // A lift during the hop freezes the hop; the next touch finishes it.
    RunWhile([&] { return !filer->stepFinishIndexList[0]; });
    Frames(1);
    Up(2);
    ASSERT_TRUE(filer->moveToTargetPositionList[1]);
    Frames(30);
    EXPECT_FALSE(filer->reachTargetPositionList[1]);
    Down(3);
    Frames(12);
    EXPECT_TRUE(filer->reachTargetPositionList[1]);
}

TEST_F(FilerTool2Test, ALiftAfterTheLastStrokeKeepsTheReportAndALateTouchIsSafe) {
    Down(1);
    RunWhile([&] { return filer->filerIndex <= 5; });
    ASSERT_EQ(filer->filerIndex, 6);
    Up(1);
    Down(2);  // no particle marker exists for a sixth stroke
    RunSeconds(0.7f);
    EXPECT_EQ(finishReports.size(), 1u);
}

TEST_F(FilerTool2Test, TheFirstTouchWithTheGuideOpenPassesAndClosesIt) {
    PlayerPrefs::DeleteAll();
    ASSERT_FALSE(UserData::Instance().HasPassFixFingerGuide());
    ASSERT_NE(ViewController::ShowView("FixFingerGuide", false, {}), nullptr);
    Down(1);
    EXPECT_TRUE(UserData::Instance().HasPassFixFingerGuide());
    Frames(1);
    EXPECT_EQ(FixFingerGuide::FindOpen(), nullptr);
}

}  // namespace
}  // namespace fixing_test
