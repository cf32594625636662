/*
 * Runs the transform tweens on real scene objects and checks the resulting positions, rotations
 * and scales. Each simulated frame advances Time, ticks the tween manager and then frees destroyed
 * objects, so time scale and object lifetime act on the tweens too. Objects and Time are shared
 * global state, which the fixture clears before and after each test.
 */
#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"

namespace engine::test {
namespace {

// Tweens on real transforms, stepped the way the host does: Time first, then the tween stage.
class TransformTweensTest : public TweenFixture {
protected:
    TransformTweensTest() {
        // Clears whatever earlier tests left behind before the object under test is created.
        Lifecycle::DestroyAll();
        Time::Reset();
        go = GameObject::Create("Hand");
        t = go->transform();
    }
    ~TransformTweensTest() override {
        Lifecycle::DestroyAll();
        Time::Reset();
    }
    void HostFrames(int n) {
        for (int i = 0; i < n; ++i) {
            Time::BeginFrame(kFrame);
            manager.Tick();
            // Runs after the tick, so a tween still finds its target in the frame that frees it
            // and notices the loss in the next one.
            Lifecycle::ProcessDestroys();
        }
    }
    GameObject* go = nullptr;
    Transform* t = nullptr;
};

TEST_F(TransformTweensTest, MoveRotateAndScaleTogetherReachTheAnchor) {
    Tw::DOMove(t, {1, 2, 3}, 0.5f);
    Tw::DORotate(t, {0, 90, 0}, 0.5f);
    Tw::DOScale(t, 2.0f, 0.5f);
    HostFrames(30);
    EXPECT_EQ(t->position(), (Vector3{1, 2, 3}));
    EXPECT_TRUE(Quaternion::ApproxEquals(t->rotation(), Quaternion::Euler(0, 90, 0), 0.01f));
    EXPECT_EQ(t->localScale(), (Vector3{2, 2, 2}));
}

TEST_F(TransformTweensTest, LocalMovesAreInTheParentsSpace) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    // With false the local position is kept, so the child moves along with its parent to x = 10.
    t->SetParent(parent->transform(), false);
    Tw::DOLocalMove(t, {0, 1, 0}, 0.25f);
    HostFrames(15);
    EXPECT_EQ(t->localPosition(), (Vector3{0, 1, 0}));
    EXPECT_EQ(t->position(), (Vector3{10, 1, 0}));
}

TEST_F(TransformTweensTest, OneAxisMoveLeavesTheOthersLive) {
    Tw::DOMoveX(t, 4, 0.5f);
    HostFrames(10);
    // The tween must write x alone; writing back a whole stored position would undo this y = 7.
    t->SetPosition({t->position().x, 7, 0});  // someone else moves y meanwhile
    HostFrames(20);
    EXPECT_EQ(t->position(), (Vector3{4, 7, 0}));
}

TEST_F(TransformTweensTest, RelativeYoyoMoveEndsWhereItBegan) {
    t->SetLocalPosition({0, 3.7f, -0.44f});
    // Relative makes -0.22 an offset: the first leg ends at 3.7 - 0.22 = 3.48. Six legs of 15
    // frames take 90 frames, and an even number of them ends back at the start.
    Tw::DOLocalMoveY(t, -0.22f, 0.25f).SetRelative().SetLoops(6, LoopType::Yoyo);
    HostFrames(15);
    EXPECT_NEAR(t->localPosition().y, 3.48f, 1e-4f);
    HostFrames(75);
    EXPECT_NEAR(t->localPosition().y, 3.7f, 1e-4f);
}

TEST_F(TransformTweensTest, KillByTransformStopsEveryTweenOnIt) {
    Tw::DOMove(t, {5, 0, 0}, 1);
    Tw::DOScale(t, 3.0f, 1);
    HostFrames(10);
    Vector3 pos = t->position(), scale = t->localScale();
    // The return value counts the killed tweens, here the move and the scale.
    EXPECT_EQ(Tw::DOKill(t), 2);
    HostFrames(60);
    EXPECT_EQ(t->position(), pos);
    EXPECT_EQ(t->localScale(), scale);
}

TEST_F(TransformTweensTest, DestroyedTransformKillsItsTweensSilently) {
    int calls = 0;
    Tween move = Tw::DOMove(t, {5, 0, 0}, 1).OnComplete([&] { ++calls; });
    HostFrames(5);
    Object::Destroy(go);
    HostFrames(2);  // freed at the end of the frame, then the tween sees it gone
    EXPECT_FALSE(move.IsActive());
    // Runs well past the tween's 1 s length, to show that a kill by destruction does not fire
    // OnComplete.
    HostFrames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(TransformTweensTest, TickFollowsTheTimeScale) {
    Tween scaled = Tw::DOMoveX(t, 1, 0.5f);
    GameObject* other = GameObject::Create("Other");
    // SetUpdate(true) makes this tween ignore the time scale, so it finishes while the scaled one
    // stands still at scale 0.
    Tw::DOMoveX(other->transform(), 1, 0.5f).SetUpdate(true);
    Time::SetTimeScale(0);
    HostFrames(30);
    EXPECT_EQ(t->position().x, 0.0f);
    EXPECT_FLOAT_EQ(other->transform()->position().x, 1.0f);
    Time::SetTimeScale(1);
    HostFrames(30);
    EXPECT_FLOAT_EQ(t->position().x, 1.0f);
}

TEST_F(TransformTweensTest, PathPunchAndShakeOnATransform) {
    t->SetPosition({3, 2.3f, 0});
    Tw::DOPath(t, {{3, 2.3f, 0}, {0, 0, 0}}, 0.5f, PathType::CatmullRom, 10);
    Tw::DOPunchScale(t, {0.2f, 0.2f, 0.2f}, 0.5f);
    Tw::DOShakeRotation(t, 0.5f, {0, 0, 10});
    // One frame more than the 30 that 0.5 s needs. The path stops on its last point, while punch
    // and shake return to the values they began with.
    HostFrames(31);
    EXPECT_EQ(t->position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(t->localScale(), (Vector3{1, 1, 1}));
    EXPECT_TRUE(Quaternion::ApproxEquals(t->localRotation(), Quaternion::identity, 0.01f));
}

TEST_F(TransformTweensTest, NullTransformGivesAnEmptyHandle) {
    // A null transform yields an inactive handle, not a crash, so callers can still chain on or
    // query the result.
    EXPECT_FALSE(Tw::DOMove(nullptr, {1, 1, 1}, 1).IsActive());
    EXPECT_FALSE(Tw::DOShakePosition(nullptr, 1).IsActive());
}

}  // namespace
}  // namespace engine::test
