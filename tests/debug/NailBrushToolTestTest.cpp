// The brush test tool: its projection along world z onto the plate, and the drag over the
// plate in the shared tool test scene.
#include "debug/NailBrushToolTest.h"

#include <gtest/gtest.h>

#include "debug/DebugToolTypes.h"
#include "engine/paint/PaintSphere.h"
#include "tools/ToolTestScene.h"

namespace tooltest {
namespace {

class NailBrushToolTestTest : public ToolTestScene {
protected:
    NailBrushToolTest* MakeTool() {
        RegisterDebugToolTypes();
        rig = MakeBrushRig("TestBrush");
        auto* b = rig.root->AddComponent<NailBrushToolTest>();
        b->nailPlateTransform = Ref<Transform>(nailPlate->transform());
        b->brushObject = Ref<GameObject>(rig.model);
        b->brushPointObject = Ref<GameObject>(rig.point);
        rig.root->SetActive(true);
        Frames(1);  // Start
        return b;
    }
    Vector3 Pos() const { return rig.root->transform()->position(); }

    BrushRig rig;
};

TEST_F(NailBrushToolTestTest, ProjectionMovesAlongZOntoThePlate) {
    auto* b = MakeTool();
    const Vector3 tilts[] = {{0, 0, 0}, {30, 0, 0}, {0, 40, 0}, {20, -35, 10}};
    const Vector3 points[] = {{0.1f, 0.2f, 3}, {-1, 2, -4}, {0, 0, 0}};
    for (Vector3 tilt : tilts) {
        nailPlate->transform()->SetPositionAndRotation({0.5f, 1, 2}, Quaternion::Euler(tilt));
        b->m_Plane = Plane(-nailPlate->transform()->forward(), nailPlate->transform()->position());
        for (Vector3 p : points) {
            const Vector3 q = b->GetPositionAxes(p);
            EXPECT_FLOAT_EQ(q.x, p.x);
            EXPECT_FLOAT_EQ(q.y, p.y);
            EXPECT_NEAR(b->m_Plane.GetDistanceToPoint(q), 0, 1e-4f);
            EXPECT_EQ(b->m_TempAxes, q);
        }
    }
    // A plate edge-on to z: the point is tested as it is.
    nailPlate->transform()->SetRotation(Quaternion::Euler({0, 90, 0}));
    b->m_Plane = Plane(-nailPlate->transform()->forward(), nailPlate->transform()->position());
    EXPECT_EQ(b->GetPositionAxes({1, 2, 3}), (Vector3{1, 2, 3}));
}

TEST_F(NailBrushToolTestTest, DragsOverTheUiAndPressesTheModel) {
    auto* b = MakeTool();
    SetUiRect(Rect{0, 0, 200, 400});  // the test tool does not look at the UI
    TouchScript s;
    s.Down(1, 0, {100, 200});
    for (int i = 1; i <= 4; ++i) s.Move(1 + i, 0, {100.0f + 10 * i, 200});
    Play(s, 0);
    EXPECT_TRUE(b->IsOnTouch());
    EXPECT_TRUE(b->IsOnDrag());
    EXPECT_GT(Pos().x, 0.1f);
    Frames(20);  // the press tween ends
    EXPECT_NEAR(rig.skin->GetBlendShapeWeight(0), 60, 1e-3f);
    TouchScript up;
    up.Up(1, 0, {140, 200});
    Play(up, 20);
    EXPECT_FALSE(b->IsOnTouch());
    EXPECT_EQ(b->m_FingerIndex, -1);
    EXPECT_NEAR(rig.skin->GetBlendShapeWeight(0), 0, 1e-3f);
}

TEST_F(NailBrushToolTestTest, SecondSphereTakesTheColour) {
    auto* b = MakeTool();
    GameObject* holder = GameObject::Create("BrushSphere");
    holder->AddComponent<PaintSphere>();
    auto* second = holder->AddComponent<PaintSphere>();
    b->SetBrushSphereTexture(Color{1, 0, 0, 1});  // no holder yet: logged, nothing changes
    b->brushSphere = Ref<GameObject>(holder);
    b->SetBrushSphereTexture(Color{1, 0, 0, 1});
    EXPECT_EQ(second->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(holder->GetComponents<PaintSphere>()[0]->color, Color::white);
}

}  // namespace
}  // namespace tooltest
