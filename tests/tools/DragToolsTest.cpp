#include "FixingRig.h"
#include "game/tools/BaseTool.h"
#include "game/tools/FilerTool.h"

using namespace engine;

namespace fixing_test {
namespace {

// The two drag tools over a plane facing the camera (which looks along +z at the plane z = 1).
class DragToolsTest : public FixingTest {
protected:
    void SetUp() override {
        FixingTest::SetUp();
        camera->transform()->SetPositionAndRotation({0, 0, -5}, Quaternion::identity);
        planeObj = GameObject::Create("DragPlane");
        planeObj->transform()->SetPosition({0, 0, 1});
    }
    template <class T>
    T* MakeTool() {
        auto* go = GameObject::Create("Tool");
        go->SetActive(false);
        go->transform()->SetPosition({0, 0, 1});
        auto* animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(FixingRig::PlayController());
        T* tool = go->AddComponent<T>();
        tool->m_PlaneTransform = planeObj->transform();
        return tool;
    }
    // Down at the screen centre, `steps` moves of `dx` pixels, up.
    void Drag(float dx, int steps, bool lift = true) {
        Vector2 p{540, 960};
        Input::FeedTouchDown(1, p);
        Frames(1);
        for (int i = 0; i < steps; ++i) {
            p.x += dx;
            Input::FeedTouchMove(1, p);
            Frames(1);
        }
        if (lift) Up(1, p);
    }
    GameObject* planeObj = nullptr;
};

TEST_F(DragToolsTest, ToolsFollowTheFingerOverTheirPlane) {
    struct Case {
        bool base;
        float offset;
        float planeZ;
    };
    for (const Case c : {Case{false, 0, 1.0f}, Case{true, 0.5f, 1.5f}}) {
        PlaneDragTool* tool = nullptr;
        if (c.base) {
            auto* b = MakeTool<BaseTool>();
            b->m_PlaneOffset = c.offset;
            tool = b;
        } else {
            tool = MakeTool<FilerTool>();
        }
        tool->gameObject()->SetActive(true);
        Drag(20, 10, false);
        EXPECT_TRUE(tool->IsOnDrag());
        const Vector3 p = tool->transform()->position();
        EXPECT_GT(p.x, 0.05f) << c.base;
        EXPECT_NEAR(p.z, c.planeZ, 1e-4f) << c.base;
        EXPECT_EQ(tool->animator1->GetBool("Play"), !c.base)
            << c.base;  // the filer plays while moving
        Up(1, {740, 960});
        EXPECT_FALSE(tool->IsOnDrag());
        // The filer stops at the drag's end; the other tool plays at the lift.
        EXPECT_EQ(tool->animator1->GetBool("Play"), c.base) << c.base;

        // Disabled, it stays put and re-anchors.
        tool->DisableTouch();
        const Vector3 before = tool->transform()->position();
        Drag(20, 5);
        EXPECT_EQ(tool->transform()->position(), before);
        Object::Destroy(tool->gameObject());
        Frames(1);
    }
}

TEST_F(DragToolsTest, MovesLeavingTheViewAreRefused) {
    auto* tool = MakeTool<FilerTool>();
    tool->gameObject()->SetActive(true);
    Drag(300, 10);  // far past the right edge
    const Vector3 v = camera->WorldToViewportPoint(tool->transform()->position());
    EXPECT_LE(v.x, 1.0f);
    EXPECT_GT(v.x, 0.5f);
}

}  // namespace
}  // namespace fixing_test
