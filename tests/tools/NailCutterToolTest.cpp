#include "FixingRig.h"
#include "engine/physics/Rigidbody.h"
#include "game/nail/CameraControl.h"
#include "game/tools/FixFingerGuide.h"

using namespace engine;

namespace fixing_test {
namespace {

class NailCutterToolTest : public FixingTest {
protected:
    void SetUp() override {
        FixingTest::SetUp();
        UserData::Instance().PassFixFingerGuide();
        SetFixFingerGuideRepeat(0);
        shake = camera->gameObject()->AddComponent<CameraControl>();
        rig = std::make_unique<FixingRig>(nail);
        rig->Activate();
    }
    std::unique_ptr<FixingRig> rig;
    CameraControl* shake = nullptr;
};

TEST_F(NailCutterToolTest, ThreeTapsMakeThreeCutsThenHandOver) {
    Frames(2);
    // The first tap comes while the clipper still travels to point 0: it is that point's tap.
    Tap();
    EXPECT_TRUE(rig->clipperAnimator->GetBool("Play"));
    const int firstTap = frame();
    RunSeconds(0.35f);
    EXPECT_EQ(rig->slicer->SliceCount, 0);  // the slice comes 0.5 s after the tap
    Tap();                                  // during the cut: nothing
    // The camera shakes 0.41 s after the tap.
    int shook = -1;
    for (int i = 0; i < 10 && shook < 0; ++i) {
        Frames(1);
        if (camera->transform()->localPosition().z != 0) shook = frame();
    }
    EXPECT_NEAR(shook - firstTap, 0.41f * 60, 2);
    RunSeconds(0.2f);
    EXPECT_EQ(rig->slicer->SliceCount, 1);
    Tap();  // while the clipper moves to point 1: nothing
    RunSeconds(0.4f);
    EXPECT_EQ(rig->cutter->m_TapIndex, 1);
    EXPECT_EQ(rig->slicer->SliceCount, 1);

    Tap();
    RunSeconds(1.3f);
    ASSERT_EQ(rig->cutter->m_TapIndex, 2);
    Tap();
    const int lastTap = frame();
    RunSeconds(0.95f);
    EXPECT_EQ(rig->slicer->SliceCount, 3);
    EXPECT_FALSE(rig->controller->afterNailObject);
    RunSeconds(0.1f);  // one second after the last tap
    EXPECT_EQ(rig->controller->afterNailObject.Get(), rig->slicer->overObject.Get());
    EXPECT_GE(frame() - lastTap, 59);
    Tap();  // after the last cut: nothing
    EXPECT_EQ(rig->slicer->SliceCount, 3);
    const auto pieces = rig->slicer->lowerNailList;
    RunSeconds(1.0f);
    // The clipper (with its blade) is gone now too; so is every cut-off piece.
    for (const auto& piece : pieces) EXPECT_FALSE(piece);
    // The kept parts form a chain: every cut took the last kept part.
    GameObject* kept = rig->controller->afterNailObject.Get();
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->activeInHierarchy());
    for (const Vector3& v : kept->GetComponent<MeshFilter>()->sharedMesh()->vertices())
        EXPECT_LE(v.z, 0.2f + 1e-4f);
}

TEST_F(NailCutterToolTest, PiecesGetTheImpulsesOfTheirCuts) {
    // Inspect each piece right after its cut (before it is destroyed).
    std::vector<Vector3> velocities;
    Frames(30);
    for (int i = 0; i < 3; ++i) {
        Tap();
        RunSeconds(0.55f);
        ASSERT_EQ(rig->slicer->lowerNailList.size(), size_t(i + 1));
        velocities.push_back(
            rig->slicer->lowerNailList.back()->GetComponent<Rigidbody>()->velocity);
        RunSeconds(0.8f);
    }
    const Vector3 expected[] = {{5, 0, -5}, {-5, 0, -5}, {1, 0, -1}};
    for (int i = 0; i < 3; ++i) {
        // impulse / mass 0.5, with a little gravity on y since the cut.
        EXPECT_NEAR(velocities[size_t(i)].x, expected[i].x * 2, 1e-3f) << i;
        EXPECT_NEAR(velocities[size_t(i)].z, expected[i].z * 2, 1e-3f) << i;
    }
}

TEST_F(NailCutterToolTest, OnlyTheFirstFingerTapsAndItsLiftIsTheTap) {
    Frames(30);
    Down(1);
    Down(2);
    Up(2);  // the second finger is ignored
    EXPECT_FALSE(rig->cutter->stepStartList[0]);
    Up(1);
    EXPECT_TRUE(rig->cutter->stepStartList[0]);
    EXPECT_EQ(rig->cutter->m_FingerIndex, -1);
}

TEST_F(NailCutterToolTest, TheFirstAcceptedTapClosesAnOpenGuide) {
    ASSERT_NE(ViewController::ShowView("FixFingerGuide", false, {}), nullptr);
    Frames(30);
    Tap();
    Frames(1);
    EXPECT_EQ(FixFingerGuide::FindOpen(), nullptr);
    // Closing by a tap does not pass the guide.
    EXPECT_TRUE(UserData::Instance().HasPassFixFingerGuide());
}

}  // namespace
}  // namespace fixing_test
