// The shared brush template: one tracked finger, the drag that keeps the finger's offset and
// re-anchors when a move is refused, the view test, the press and release tweens.
#include "game/tools/BrushTool.h"

#include <gtest/gtest.h>

#include "ToolTestScene.h"

namespace tooltest {
namespace {

// The settings of most brushes: set-up at start, pressed while touching, plane-corrected.
class PlaneBrush : public BrushTool {
public:
    PlaneBrush() : BrushTool(BrushToolSettings{}) {}
    int counterActions = 0;

protected:
    void SetChangeCounterAction() override { ++counterActions; }
};

// The sponge's settings: set-up on wake, pressed while touching over the paintable zone,
// identity position axes, brush point shown at touch-start.
class ZoneBrush : public BrushTool {
public:
    ZoneBrush()
        : BrushTool([] {
              BrushToolSettings s;
              s.setUp = BrushToolSettings::SetUp::OnWake;
              s.planeFromPlaneTransform = true;
              s.perFrameRayCast = true;
              s.pose = BrushToolSettings::Pose::TouchOverZone;
              s.tilt = BrushToolSettings::Tilt::IntegerAboutX;
              s.identityAxes = true;
              s.brushPoint = BrushToolSettings::BrushPoint::AtTouchStart;
              return s;
          }()) {}
};

class BrushToolTest : public ToolTestScene {
protected:
    template <class B>
    B* MakeBrush() {
        rig = MakeBrushRig();
        auto* b = rig.root->AddComponent<B>();
        b->nailPlateTransform = Ref<Transform>(nailPlate->transform());
        b->m_PlaneTransform = Ref<Transform>(nailPlate->transform());
        b->brushObject = Ref<GameObject>(rig.model);
        b->brushPointObject = Ref<GameObject>(rig.point);
        rig.root->SetActive(true);
        Frames(1);  // Start
        return b;
    }
    Vector3 Pos() const { return rig.root->transform()->position(); }

    BrushRig rig;
};

constexpr float kPx = 1.0f / 200.0f;  // world units per screen pixel

TEST_F(BrushToolTest, DragKeepsTheFingersOffsetFromTheTool) {
    auto* b = MakeBrush<PlaneBrush>();
    EXPECT_TRUE(b->m_Enabled);
    // The tool sits at screen (100, 200); the finger lands 20 px to its right and moves 30 px
    // right and 45 up in three steps after the swipe starts.
    TouchScript s;
    s.Down(1, 0, {120, 200});
    for (int i = 1; i <= 4; ++i) s.Move(1 + i, 0, {120.0f + 10 * i, 200.0f + 15 * i});
    s.Up(6, 0, {160, 260});
    Play(s);
    // The offset is taken at the swipe's start (the first move), so the tool moves by what the
    // finger moved after it, not onto the finger.
    EXPECT_NEAR(Pos().x, 30 * kPx, 1e-4f);
    EXPECT_NEAR(Pos().z, 45 * kPx, 1e-4f);
    EXPECT_NEAR(Pos().y, 0.2f, 1e-4f);
    EXPECT_EQ(b->counterActions, 4);  // every swipe is accepted, the first one moves by 0
    EXPECT_FALSE(b->IsOnTouch());
    EXPECT_FALSE(b->IsOnDrag());
    EXPECT_EQ(b->m_FingerIndex, -1);
}

TEST_F(BrushToolTest, RefusedMoveReanchorsWhereTheFingerIs) {
    auto* b = MakeBrush<PlaneBrush>();
    // 30 px steps right: the swipe starts at 130, the tool reaches x = 0.45; the targets at
    // 250 and 280 (x = 0.6) leave the view and are refused; one step back follows from there.
    TouchScript s;
    s.Down(1, 0, {100, 200});
    const float xs[] = {130, 160, 190, 220, 250, 280, 250};
    int f = 2;
    for (float x : xs) s.Move(f++, 0, {x, 200});
    s.Up(f, 0, {250, 200});
    Play(s);
    EXPECT_NEAR(Pos().x, 0.45f - 30 * kPx, 1e-4f);
    EXPECT_EQ(b->counterActions, 5);  // 130 (no move yet), 160, 190, 220 and the way back
}

TEST_F(BrushToolTest, IgnoredTouches) {
    struct Case {
        const char* name;
        void (*arrange)(BrushToolTest&, PlaneBrush&);
        int finger;  // the finger that drags
    };
    const Case cases[] = {
        {"disabled brush", [](BrushToolTest&, PlaneBrush& b) { b.DisableTouch(); }, 0},
        {"touch over the UI",
         [](BrushToolTest& t, PlaneBrush&) {
             t.SetUiRect(Rect{0, 0, 200, 400});
         },
         0},
        {"detached handlers", [](BrushToolTest&, PlaneBrush& b) { b.DetachTouchHandlers(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto* b = MakeBrush<PlaneBrush>();
        c.arrange(*this, *b);
        Drag({100, 200}, {160, 260}, 4, c.finger);
        EXPECT_NEAR(Pos().x, 0, 1e-5f);
        EXPECT_NEAR(Pos().z, 0, 1e-5f);
        EXPECT_EQ(b->counterActions, 0);
    }
}

TEST_F(BrushToolTest, SecondFingerIsIgnoredUntilTheFirstLifts) {
    auto* b = MakeBrush<PlaneBrush>();
    TouchScript s;
    s.Down(1, 0, {100, 200});
    s.Down(2, 1, {50, 100});
    for (int i = 1; i <= 4; ++i) s.Move(2 + i, 1, {50.0f + 20 * i, 100});
    s.Up(7, 1, {130, 100});
    Play(s, 0);
    EXPECT_EQ(b->m_FingerIndex, 0);
    EXPECT_NEAR(Pos().x, 0, 1e-5f);
    // The tracked finger still drives the tool.
    TouchScript t;
    for (int i = 1; i <= 4; ++i) t.Move(i, 0, {100.0f, 200.0f + 20 * i});
    t.Up(5, 0, {100, 280});
    Play(t);
    EXPECT_NEAR(Pos().z, 60 * kPx, 1e-4f);
    EXPECT_EQ(b->m_FingerIndex, -1);
    // Once released, another finger is taken.
    TouchScript u;
    u.Down(1, 3, {100, 280});
    Play(u, 0);
    EXPECT_TRUE(b->IsOnTouch());
    EXPECT_GE(b->m_FingerIndex, 0);
}

TEST_F(BrushToolTest, PositionAxesMoveThePointVerticallyOntoThePlane) {
    auto* b = MakeBrush<PlaneBrush>();
    // Flat plate at height 0.1: any point drops onto y = 0.1.
    nailPlate->transform()->SetPosition({0, 0.1f, 0});
    b->Load();
    Vector3 p = b->GetPositionAxes({0.2f, 0.7f, -0.1f});
    EXPECT_NEAR(p.x, 0.2f, 1e-5f);
    EXPECT_NEAR(p.y, 0.1f, 1e-5f);
    EXPECT_NEAR(p.z, -0.1f, 1e-5f);
    // Tilted by 60 degrees about x: the drop is d / cos(60).
    nailPlate->transform()->SetEulerAngles({30, 0, 0});
    b->Load();
    const Vector3 q{0, 0.6f, 0};
    const float d = b->m_Plane.GetDistanceToPoint(q);
    p = b->GetPositionAxes(q);
    EXPECT_NEAR(p.y, 0.6f - d / 0.5f, 1e-4f);
    EXPECT_NEAR(b->m_Plane.GetDistanceToPoint(p), 0, 1e-4f);
    // A plate on its edge: the point is tested as it is, no division by zero.
    nailPlate->transform()->SetEulerAngles({0, 0, 0});
    b->Load();
    p = b->GetPositionAxes({0.1f, 0.2f, 0.3f});
    EXPECT_TRUE(p == (Vector3{0.1f, 0.2f, 0.3f}));
    b->DetachTouchHandlers();
}

TEST_F(BrushToolTest, InViewBoundsAreInclusive) {
    auto* b = MakeBrush<PlaneBrush>();
    struct Case {
        Vector3 p;
        bool in;
    };
    const Case cases[] = {
        {{0, 0, 0}, true},        {{-0.5f, 0, -1}, true},   {{0.5f, 5, 0.99f}, true},
        {{0.5001f, 0, 0}, false}, {{0, 0, -1.001f}, false}, {{-0.51f, 0, 0.2f}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(b->IsInView(c.p), c.in) << c.p.x << "," << c.p.z;
}

TEST_F(BrushToolTest, PressAndReleaseTweensEndInTheLastPose) {
    auto* b = MakeBrush<PlaneBrush>();
    rig.model->transform()->SetEulerAngles({10, 20, 0});
    b->Load();  // rest pose now (10, 20, 0)
    const Vector3 rest = b->originVec3;

    TouchScript s;
    s.Down(1, 0, {100, 200});
    Play(s, 30);  // well past both press tweens
    EXPECT_TRUE(b->isTouchDown);
    EXPECT_NEAR(rig.skin->GetBlendShapeWeight(0), 60.0f, 1e-3f);
    // The tilt rotated the model about its own z axis.
    EXPECT_GT(Quaternion::Angle(rig.model->transform()->rotation(), Quaternion::Euler(rest)), 0.5f);

    // Release, press and release again inside 0.15 s: the weight continues from where it is.
    TouchScript t;
    t.Up(1, 0, {100, 200});
    Play(t, 2);
    const float mid = rig.skin->GetBlendShapeWeight(0);
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 60.0f);
    TouchScript u;
    u.Down(1, 0, {100, 200});
    Play(u, 1);
    EXPECT_GT(rig.skin->GetBlendShapeWeight(0), mid);
    TouchScript w;
    w.Up(1, 0, {100, 200});
    Play(w, 30);
    EXPECT_FALSE(b->isTouchDown);
    EXPECT_NEAR(rig.skin->GetBlendShapeWeight(0), 0.0f, 1e-3f);
    EXPECT_LT(Quaternion::Angle(rig.model->transform()->rotation(), Quaternion::Euler(rest)),
              0.01f);
}

TEST_F(BrushToolTest, ZonePoseFollowsTheRayToTheBrushPoint) {
    auto* b = MakeBrush<ZoneBrush>();
    EXPECT_TRUE(b->m_Enabled);  // set up on wake
    EXPECT_TRUE(b->m_Camera.Get() == camera);
    EXPECT_TRUE(Gestures::GetCamera(0) == camera);
    rig.point->SetActive(false);
    TouchScript s;
    s.Down(1, 0, {100, 200});
    Play(s, 20);
    // Over the plate: pressed, and the brush point was shown at touch-start.
    EXPECT_TRUE(b->isCanDrawZone);
    EXPECT_TRUE(b->isTouchDown);
    EXPECT_TRUE(rig.point->activeSelf());
    // Moved off the plate while the finger is down: raised again.
    rig.root->transform()->SetPosition({0.45f, 0.2f, 0.8f});
    Frames(20);
    EXPECT_FALSE(b->isCanDrawZone);
    EXPECT_FALSE(b->isTouchDown);
    EXPECT_NEAR(rig.skin->GetBlendShapeWeight(0), 0.0f, 1e-3f);
}

TEST_F(BrushToolTest, SwipeShapeTweensAreIdempotent) {
    auto* b = MakeBrush<PlaneBrush>();
    b->BrushSwipeUp();
    b->BrushSwipeUp();
    Frames(20);
    EXPECT_TRUE(b->isSwipeUp);
    EXPECT_NEAR(rig.skin->GetBlendShapeWeight(1), 55.0f, 1e-3f);
    b->BrushSwipeDown();
    Frames(20);
    EXPECT_FALSE(b->isSwipeUp);
    EXPECT_NEAR(rig.skin->GetBlendShapeWeight(1), 0.0f, 1e-3f);
}

TEST_F(BrushToolTest, DestroyDetachesTheHandlersAndFreezeXMovesTheTool) {
    auto* b = MakeBrush<ZoneBrush>();
    const size_t before = Gestures::HandlerCount(GestureEvent::Swipe);
    b->OnSwitchFreezeX(0.25f);
    EXPECT_TRUE(Pos() == (Vector3{0.25f, 1.2f, 0}));
    EXPECT_TRUE(b->m_StartPosition == Pos());
    EXPECT_EQ(b->m_FreezeX, 0.25f);
    Object::Destroy(rig.root);
    Frames(1);
    EXPECT_EQ(Gestures::HandlerCount(GestureEvent::Swipe), before - 1);
}

}  // namespace
}  // namespace tooltest
