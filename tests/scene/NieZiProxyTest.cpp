/*
 * Drives the tweezers with scripted touches and checks where they end up. SetUp loads a NieZiProxy
 * at the origin under a pixel camera; a test then hands a TouchScript to the input stage and steps
 * frames, and the gesture handlers move the transform. Script frame n plays in the nth frame run,
 * so tests that look at a position midway take their frame counts from the script. Others check
 * subscriptions, the plane correction and loading without a camera.
 */
#include <memory>

#include "SceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/TouchScript.h"
#include "game/nail/NieZiProxy.h"

using namespace engine;
using scenetest::kScreenHeight;
using scenetest::kScreenWidth;
using scenetest::Near;

namespace {

// The pixel camera puts world (x, y) at screen (x + 90, y + 180).
Vector2 Screen(float x, float y) {
    return {x + kScreenWidth / 2.0f, y + kScreenHeight / 2.0f};
}

class NieZiProxyTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The camera has to exist before Load, which logs an error when it finds no main camera.
        scenetest::AddPixelCamera();
        GameObject* go = GameObject::Create("NieZi");
        tweezers = go->AddComponent<NieZiProxy>();
        tweezers->Load();
    }
    void Play(const TouchScript& script) {
        InputStage::Play(std::make_shared<TouchScript>(script));
        // Runs one frame past the script's last, so the finger's release has been handled before a
        // test checks the state.
        Frames(script.lastFrame() + 1);
    }
    Vector3 At() const { return tweezers->transform()->position(); }

    NieZiProxy* tweezers = nullptr;
};

TEST_F(NieZiProxyTest, FollowsOneFingerKeepingItsOffset) {
    EXPECT_TRUE(tweezers->m_Camera);
    EXPECT_EQ(Gestures::GetCamera(0), tweezers->m_Camera.Get());
    TouchScript s;
    s.Drag(1, 7, Screen(10, 5), Screen(40, 25), 6);
    // A second finger dragging meanwhile does not take the tweezers over.
    s.Drag(2, 8, Screen(-50, -50), Screen(-80, -100), 3);
    Play(s);
    // The finger moves by (40 - 10, 25 - 5) = (30, 20), and the tweezers move by the same amount
    // from the origin instead of jumping to the finger.
    EXPECT_TRUE(Near(At(), {30, 20, 0}));
    EXPECT_EQ(tweezers->m_FingerIndex, -1);
    EXPECT_FALSE(tweezers->m_IsOnDrag);
    EXPECT_FALSE(tweezers->m_IsOnTouch);
}

TEST_F(NieZiProxyTest, StopsAtTheEdgeOfTheViewAndComesBackAtOnce) {
    TouchScript s;
    const float edge = kScreenWidth / 2.0f;
    s.Down(1, 0, Screen(0, 0));
    for (int i = 1; i <= 10; ++i) s.Move(1 + i, 0, Screen(20.0f * i, 0));  // out to x 200
    s.Move(12, 0, Screen(150, 0));                                         // and back by 50
    s.Up(13, 0, Screen(150, 0));
    InputStage::Play(std::make_shared<TouchScript>(s));
    Frames(11);
    EXPECT_LE(At().x, edge);
    EXPECT_GE(At().x, edge - 20);  // the last step that stayed in view
    // Steps are 20 wide and the edge is at 90, so 80 is the last position in view. With the finger
    // at 200 the offset has become 120, so its return to 150 gives 150 - 120 = 30. With the
    // starting offset of 0 the target would be 150, still out of view.
    const float stopped = At().x;
    Frames(2);
    EXPECT_NEAR(At().x, stopped - 50, 1e-3f);  // moved with the finger at once
    Frames(2);
}

TEST_F(NieZiProxyTest, TouchesOverTheUiAreNotFollowed) {
    Gestures::SetUiQuery([](int, Vector2) { return Gestures::UiHit{true, nullptr}; });
    TouchScript s;
    s.Drag(1, 0, Screen(0, 0), Screen(30, 30), 3);
    Play(s);
    EXPECT_TRUE(Near(At(), {0, 0, 0}));
    EXPECT_EQ(tweezers->m_FingerIndex, -1);
}

TEST_F(NieZiProxyTest, DisabledTweezersStayStillAndLaterFollowWithTheLastOffset) {
    TouchScript s;
    s.Down(1, 0, Screen(10, 0));
    s.Move(2, 0, Screen(30, 0));
    s.Move(3, 0, Screen(60, 0));
    s.Move(5, 0, Screen(80, 0));
    s.Up(6, 0, Screen(80, 0));
    InputStage::Play(std::make_shared<TouchScript>(s));
    Frames(2);
    EXPECT_TRUE(Near(At(), {20, 0, 0}));
    tweezers->DisableTouch();
    Frames(1);  // the finger goes on to 60; the tweezers stay at 20, 40 behind it
    EXPECT_TRUE(Near(At(), {20, 0, 0}));
    // The offset was 10 at touch down but became 60 - 20 = 40 while disabled, so a finger at 80
    // leads to 40, not 70.
    tweezers->EnableTouch();
    Frames(2);  // finger at 80: the tweezers follow 40 behind
    EXPECT_TRUE(Near(At(), {40, 0, 0}));
    Frames(2);
}

TEST_F(NieZiProxyTest, HandlersAreSubscribedOnceAndGoWithUnload) {
    // With the call in SetUp this makes three loads, yet each event must still have one handler.
    tweezers->Load();
    tweezers->Load();
    for (GestureEvent e : {GestureEvent::TouchStart, GestureEvent::TouchUp,
                           GestureEvent::SwipeStart, GestureEvent::Swipe, GestureEvent::SwipeEnd})
        EXPECT_EQ(Gestures::HandlerCount(e), 1u);
    EXPECT_TRUE(tweezers->m_Enabled);
    EXPECT_TRUE(tweezers->isCanDrawZone);
    Object::Destroy(tweezers->gameObject());
    Frames(1);
    for (GestureEvent e : {GestureEvent::TouchStart, GestureEvent::TouchUp,
                           GestureEvent::SwipeStart, GestureEvent::Swipe, GestureEvent::SwipeEnd})
        EXPECT_EQ(Gestures::HandlerCount(e), 0u);
}

TEST_F(NieZiProxyTest, PositionAxesCorrectAlongTheTweezersUpOnlyOffThePlane) {
    EXPECT_TRUE(Near(tweezers->GetPositionAxes({1, 2, 3}), {1, 2, 3}));  // no plane set
    tweezers->m_Plane = Plane(Vector3::up, 0.0f);                        // y = 0
    tweezers->transform()->SetEulerAngles({-90, 0, 0});  // forward points up: k = -1
    // The point is 2 above the plane and comes back 2 higher, at y 4, with x and z unchanged.
    EXPECT_TRUE(Near(tweezers->GetPositionAxes({1, 2, 3}), {1, 4, 3}));
    tweezers->transform()->SetEulerAngles({0, 0, 0});  // forward level: no division by 0
    EXPECT_TRUE(Near(tweezers->GetPositionAxes({1, 2, 3}), {1, 2, 3}));
    EXPECT_TRUE(Near(tweezers->m_TempAxes, {1, 2, 3}));
}

}  // namespace

namespace {

TEST_F(NieZiProxyTest, WithoutACameraTheTweezersStayWhereTheyAre) {
    // Destroyed at once because Load runs in the same frame and must no longer find the camera.
    Object::DestroyImmediate(Camera::main()->gameObject());
    tweezers->Load();
    EXPECT_FALSE(tweezers->m_Camera);
    EXPECT_TRUE(Logged("no main camera"));
    TouchScript s;
    s.Drag(1, 0, Screen(0, 0), Screen(40, 0), 4);
    Play(s);
    EXPECT_TRUE(Near(At(), {0, 0, 0}));
    EXPECT_EQ(tweezers->m_FingerIndex, -1);
}

}  // namespace
