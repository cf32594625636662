// Gesture events from scripted touches: order, records, two fingers, the UI flag, the switch,
// subscriptions, picking and world points.
#include "engine/input/Gestures.h"

#include <optional>

#include "InputFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"

namespace inputtest {
namespace {

using engine::Gesture;
using engine::GestureEvent;
using engine::Gestures;
using engine::SwipeDirection;
using engine::TouchScript;
using engine::Vector2;
using Log = std::vector<std::string>;

// The cases share one test body, so the loop does by hand what SetUp does between tests.
// Finger-held TouchDown events are absent from the lists because the Recorder drops them unless
// withHeld is set.
TEST_F(InputTest, OneFingerEventOrder) {
    struct Case {
        const char* name;
        Vector2 to;  // the finger goes down at (500, 500) and is lifted at `to` after 4 moves
        Log expected;
    };
    // The wobble ends (4, 3) from its start, a distance of 5 px, so it stays under the 8 px
    // threshold and gives the same events as a tap.
    const Case cases[] = {
        {"tap", {500, 500}, {"TouchStart:0", "TouchUp:0"}},
        {"wobble under the threshold", {504, 503}, {"TouchStart:0", "TouchUp:0"}},
        {"drag",
         {580, 500},
         // 20 px a frame: past 8 px on the first move, then one swipe per move
         {"TouchStart:0", "SwipeStart:0", "Swipe:0", "Swipe:0", "Swipe:0", "Swipe:0", "SwipeEnd:0",
          "TouchUp:0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset has to come before the Recorder is built, since it also resets Gestures, where the
        // Recorder subscribes.
        Reset();
        // Reset leaves frame_ alone. A four-move drag from frame 1 lifts on frame 6 and RunScript
        // stops at 7, so without this line the next case would run no frames.
        frame_ = 0;
        Recorder rec;
        TouchScript s;
        // The script calls the finger 7, yet the log expects 0: events carry the gesture finger
        // index, not the script's own id.
        s.Drag(1, 7, {500, 500}, c.to, 4);
        RunScript(s);
        EXPECT_EQ(rec.log, c.expected);
    }
}

TEST_F(InputTest, DragRecordsCarryStartDeltaAndLength) {
    Recorder rec;
    rec.withHeld = true;
    TouchScript s;
    // Frame 2 is 3 px from the start, too short for a swipe; frame 3 is 10 px away and starts one.
    s.Down(1, 0, {100, 100}).Move(2, 0, {103, 100}).Move(3, 0, {110, 100}).Move(4, 0, {110, 120});
    // Frame 5 has no script event, so the finger rests and gives just a TouchDown, the last one
    // before the ends.
    s.Up(6, 0, {110, 120});
    RunScript(s);
    EXPECT_EQ(rec.log, (Log{"TouchStart:0", "TouchDown:0", "TouchDown:0", "SwipeStart:0", "Swipe:0",
                            "TouchDown:0", "Swipe:0", "TouchDown:0", "SwipeEnd:0", "TouchUp:0"}));
    Gesture start = rec.Of(GestureEvent::SwipeStart).at(0);
    EXPECT_EQ(start.position, (Vector2{110, 100}));
    EXPECT_EQ(start.startPosition, (Vector2{100, 100}));
    // The delta covers one frame, 110 - 103 = 7, while swipeLength below is measured from where
    // the finger went down, 110 - 100 = 10.
    EXPECT_EQ(start.deltaPosition, (Vector2{7, 0}));
    EXPECT_FLOAT_EQ(start.swipeLength, 10.0f);
    EXPECT_EQ(start.swipe, SwipeDirection::Right);
    Gesture last = rec.Of(GestureEvent::Swipe).back();
    EXPECT_EQ(last.deltaPosition, (Vector2{0, 20}));
    // The direction comes from the whole path; this frame's own delta of (0, 20) would point
    // straight up.
    EXPECT_EQ(last.swipe, SwipeDirection::UpRight);  // (10, 20) from the start
    // The finger went down on frame 1 and this swipe is on frame 4, so three frames of 1/60 s have
    // passed.
    EXPECT_NEAR(last.actionTime, 3.0f / 60.0f, 1e-4f);
    Gesture up = rec.Of(GestureEvent::TouchUp).at(0);
    EXPECT_EQ(up.position, (Vector2{110, 120}));
    // The finger being lifted still counts as a touch in its own TouchUp record.
    EXPECT_EQ(up.touchCount, 1);
}

TEST_F(InputTest, ThresholdIsSettableAndCancelClosesLikeALift) {
    Gestures::SetSwipeThreshold(50);
    Recorder rec;
    TouchScript s;
    // With the threshold at 50, the 30 px move stays silent and the one to (0, 60) starts the
    // swipe. That is why one Swipe is expected and its direction is Up, measured from the start
    // and not from (30, 0).
    s.Down(1, 0, {0, 0}).Move(2, 0, {30, 0}).Move(3, 0, {0, 60}).Cancel(4, 0);
    RunScript(s);
    EXPECT_EQ(rec.log, (Log{"TouchStart:0", "SwipeStart:0", "Swipe:0", "SwipeEnd:0", "TouchUp:0"}));
    EXPECT_EQ(rec.Of(GestureEvent::SwipeStart).at(0).swipe, SwipeDirection::Up);
}

// The second finger keeps its own touch and swipe events, while two-finger events are logged under
// finger 0 and name the other in secondFingerIndex. The spread must give no Twist and the turn no
// Pinch.
TEST_F(InputTest, SecondFingerWhileOneIsTracked) {
    Recorder rec;
    TouchScript s;
    s.Down(1, 0, {100, 100});
    s.Down(3, 1, {200, 100});
    s.Move(4, 1, {300, 100});  // spread: 100 -> 200 px apart, same angle
    s.Move(5, 1, {100, 300});  // turn a quarter counter-clockwise, same distance
    s.Up(6, 1, {100, 300});
    s.Up(7, 0, {100, 100});
    RunScript(s);
    EXPECT_EQ(rec.log, (Log{"TouchStart:0", "TouchStart:1", "SwipeStart:1", "Swipe:1", "Pinch:0",
                            "Swipe:1", "Twist:0", "SwipeEnd:1", "TouchUp:1", "TouchUp:0"}));
    Gesture pinch = rec.Of(GestureEvent::Pinch).at(0);
    EXPECT_EQ(pinch.secondFingerIndex, 1);
    EXPECT_EQ(pinch.touchCount, 2);
    // The distance grows from 100 to 200 px: a difference of 100 and a ratio of 2.
    EXPECT_FLOAT_EQ(pinch.deltaPinch, 100.0f);
    EXPECT_FLOAT_EQ(pinch.deltaScale, 2.0f);
    // A pinch is placed midway between the fingers, here (100, 100) and (300, 100).
    EXPECT_EQ(pinch.position, (Vector2{200, 100}));
    Gesture twist = rec.Of(GestureEvent::Twist).at(0);
    // Seen from finger 0, finger 1 goes from (200, 0) to (0, 200): a positive quarter turn at an
    // unchanged distance of 200 px.
    EXPECT_NEAR(twist.twistAngle, 90.0f, 1e-3f);
    EXPECT_NEAR(twist.deltaPinch, 0.0f, 1e-3f);
    EXPECT_EQ(rec.Of(GestureEvent::TouchStart).at(1).touchCount, 2);
}

TEST_F(InputTest, TouchOverTheUiIsFlagged) {
    engine::GameObject* button = engine::GameObject::Create("Button");
    // The query gets a finger and a position and answers for that position alone, so the result
    // can change during one touch.
    Gestures::SetUiQuery([button](int, Vector2 p) {
        Gestures::UiHit hit;
        hit.overUi = p.y < 200;  // a bar along the bottom
        if (hit.overUi) hit.element = button;
        return hit;
    });
    Recorder rec;
    TouchScript s;
    // The three moves put y at 200, 300 and 400. The bar needs y below 200, so just the starting
    // point is on it.
    s.Drag(1, 0, {500, 100}, {500, 400}, 3);  // starts on the bar, leaves it
    RunScript(s);
    ASSERT_EQ(rec.log.front(), "TouchStart:0");
    Gesture start = rec.Of(GestureEvent::TouchStart).at(0);
    EXPECT_TRUE(start.isOverGui);
    EXPECT_EQ(start.pickedUIElement.Get(), button);
    EXPECT_FALSE(rec.Of(GestureEvent::TouchUp).at(0).isOverGui);  // asked where it is now
    EXPECT_FALSE(rec.Of(GestureEvent::TouchUp).at(0).pickedUIElement);

    Gestures::SetUiQuery(nullptr);  // default: nothing is over the UI
    TouchScript t;
    // Script frames are compared with frame_, which the first script has already advanced, so a
    // second script must start after it. The same Recorder is still listening, hence at(1) below.
    t.Tap(frame_ + 1, 0, {500, 100});
    RunScript(t);
    EXPECT_FALSE(rec.Of(GestureEvent::TouchStart).at(1).isOverGui);
}

TEST_F(InputTest, GlobalSwitch) {
    Recorder rec;
    Gestures::SetEnabled(false);
    TouchScript s;
    s.Drag(1, 0, {0, 0}, {100, 0}, 2);   // frames 1-4, all while off
    s.Drag(10, 0, {0, 0}, {100, 0}, 4);  // frames 10-15; switched off at 12, on at 14
    s.Down(14, 1, {50, 50}).Up(16, 1, {50, 50});
    // The switch is flipped between frames, so RunScript can't be used. Frame raises frame_ before
    // it runs the input, so a change made at frame_ == 11 first applies to frame 12.
    while (frame_ < 16) {
        if (frame_ == 5) Gestures::SetEnabled(true);
        if (frame_ == 11) Gestures::SetEnabled(false);
        if (frame_ == 13) Gestures::SetEnabled(true);
        Frame(&s);
    }
    // The drag in progress gets its ends at once; finger 0 is ignored until lifted; finger 1,
    // down after the switch came back, is followed.
    EXPECT_EQ(rec.log, (Log{"TouchStart:0", "SwipeStart:0", "Swipe:0", "SwipeEnd:0", "TouchUp:0",
                            "TouchStart:1", "TouchUp:1"}));
    EXPECT_TRUE(Gestures::IsEnabled());
}

TEST_F(InputTest, SwitchedOffInsideAHandler) {
    Recorder rec;
    Gestures::Subscribe(GestureEvent::SwipeStart,
                        [](const Gesture&) { Gestures::SetEnabled(false); });
    TouchScript s;
    // Each move is about 33 px, so the swipe starts on the first one, at frame 2. The remaining
    // moves and the lift add nothing after the ends.
    s.Drag(1, 0, {0, 0}, {100, 0}, 3);
    RunScript(s);
    // The swipe that was about to go out this frame does not; the ends come next frame.
    EXPECT_EQ(rec.log, (Log{"TouchStart:0", "SwipeStart:0", "SwipeEnd:0", "TouchUp:0"}));
}

// A subscriber with member-function handlers. One takes the record by value and the other by
// reference, so both signatures have to be accepted by Subscribe.
class Tool : public engine::Behaviour {
public:
    void On_TouchStart(Gesture gesture) { starts.push_back(gesture.fingerIndex); }
    void On_TouchUp(const Gesture& gesture) { ups++; }
    std::vector<int> starts;
    int ups = 0;
};

// A plain function can't capture a counter, so this one lives at file level and the test must zero
// it before use.
int freeCalls = 0;
void FreeHandler(const Gesture&) {
    ++freeCalls;
}

TEST_F(InputTest, SubscribingTwiceKeepsOne) {
    Tool* tool = engine::GameObject::Create("Tool")->AddComponent<Tool>();
    tool->gameObject()->SetActive(false);  // delivery does not depend on the active state
    Gestures::Subscribe(GestureEvent::TouchStart, tool, &Tool::On_TouchStart);
    Gestures::Subscribe(GestureEvent::TouchStart, tool, &Tool::On_TouchStart);
    Gestures::Subscribe(GestureEvent::TouchUp, tool, &Tool::On_TouchUp);
    freeCalls = 0;
    Gestures::Subscribe(GestureEvent::TouchStart, &FreeHandler);
    Gestures::Subscribe(GestureEvent::TouchStart, &FreeHandler);
    // Two handlers remain of four subscriptions: one for the tool's method and one for the free
    // function.
    EXPECT_EQ(Gestures::HandlerCount(GestureEvent::TouchStart), 2u);

    TouchScript s;
    s.Tap(1, 0, {10, 10});
    RunScript(s);
    EXPECT_EQ(tool->starts, (std::vector<int>{0}));
    EXPECT_EQ(tool->ups, 1);
    EXPECT_EQ(freeCalls, 1);

    // No id is needed here: the same object and method, or the same function, identify the
    // subscription.
    Gestures::Unsubscribe(GestureEvent::TouchStart, tool, &Tool::On_TouchStart);
    Gestures::Unsubscribe(GestureEvent::TouchStart, &FreeHandler);
    Gestures::Unsubscribe(GestureEvent::TouchStart, &FreeHandler);  // twice is harmless
    TouchScript t;
    t.Tap(frame_ + 1, 0, {10, 10});
    RunScript(t);
    EXPECT_EQ(tool->starts.size(), 1u);
    EXPECT_EQ(tool->ups, 2);  // still subscribed to touch-up
    EXPECT_EQ(freeCalls, 1);
}

TEST_F(InputTest, DestroyedSubscriberIsNotCalled) {
    engine::GameObject* go = engine::GameObject::Create("Tool");
    Tool* tool = go->AddComponent<Tool>();
    Gestures::Subscribe(GestureEvent::TouchStart, tool, &Tool::On_TouchStart);
    int ownedCalls = 0;
    // A lambda has no object of its own to watch, so the last argument ties its life to go.
    Gestures::Subscribe(
        GestureEvent::TouchStart, [&](const Gesture&) { ++ownedCalls; }, go);
    engine::Object::Destroy(go);
    // The destroy has to be carried out before the tap, so that the touch arrives when both
    // subscribers are gone.
    engine::Lifecycle::ProcessDestroys();

    TouchScript s;
    s.Tap(1, 0, {10, 10});
    RunScript(s);  // a call would touch freed memory (the sanitizer build catches it)
    EXPECT_EQ(ownedCalls, 0);
    EXPECT_EQ(Gestures::HandlerCount(GestureEvent::TouchStart), 0u);
}

// Derives from Object directly, so it can be built in place inside an optional without a
// GameObject.
struct Listener : engine::Object {
    void On(const Gesture&) { ++calls; }
    int calls = 0;
};

// If duplicates were judged by address alone, the second Subscribe would be taken for a repeat of
// the dead one and the new listener would never be called.
TEST_F(InputTest, NewSubscriberAtADeadOnesAddressIsSubscribed) {
    std::optional<Listener> slot;
    slot.emplace();
    Gestures::Subscribe(GestureEvent::TouchStart, &*slot, &Listener::On);
    slot.reset();
    slot.emplace();  // same storage, a new object
    Gestures::Subscribe(GestureEvent::TouchStart, &*slot, &Listener::On);
    TouchScript s;
    s.Tap(1, 0, {10, 10});
    RunScript(s);
    EXPECT_EQ(slot->calls, 1);
    EXPECT_EQ(Gestures::HandlerCount(GestureEvent::TouchStart), 1u);
}

TEST_F(InputTest, HandlersChangedDuringADispatch) {
    Log log;
    engine::GestureHandlerId second = 0;
    Gestures::Subscribe(GestureEvent::TouchStart, [&](const Gesture&) {
        log.push_back("first");
        // second is captured by reference, because its id is assigned only after this handler has
        // been subscribed.
        Gestures::Unsubscribe(second);
        Gestures::Subscribe(GestureEvent::TouchStart,
                            [&](const Gesture&) { log.push_back("added"); });
    });
    second = Gestures::Subscribe(GestureEvent::TouchStart,
                                 [&](const Gesture&) { log.push_back("second"); });
    // This handler throws on the first tap too, so the second tap's entries in the log also show
    // that later events still go out.
    Gestures::Subscribe(GestureEvent::TouchStart,
                        [](const Gesture&) { throw std::runtime_error("bad handler"); });
    TouchScript s;
    s.Tap(1, 0, {10, 10}).Tap(3, 0, {10, 10});
    RunScript(s);
    // Removed: not called; added: from the next event; a throwing handler stops nothing.
    EXPECT_EQ(log, (Log{"first", "first", "added"}));
}

TEST_F(InputTest, InstalledStagePlaysAScriptFromTheNextFrame) {
    engine::InputStage::Install();
    engine::InputStage::Install();
    EXPECT_EQ(engine::FrameStages::Names(engine::FramePhase::Input),
              (std::vector<std::string>{"Input"}));
    // Moves the clock away from zero, so that script frame 1 can't be confused with the clock's
    // frame 1.
    for (int i = 0; i < 5; ++i) engine::Time::BeginFrame(1.0f / 60.0f);  // the game ran a while

    auto script = std::make_shared<TouchScript>();
    script->Drag(1, 0, {0, 0}, {0, 90}, 3);
    engine::InputStage::Play(script);
    Recorder rec;
    int frames = 0;
    // The limit of 20 makes a script that never finishes fail the count below instead of hanging
    // the test.
    while (engine::InputStage::IsPlaying() && frames < 20) {
        engine::Time::BeginFrame(1.0f / 60.0f);
        engine::FrameStages::Run(engine::FramePhase::Input);
        ++frames;
    }
    // One frame for the touch down, three for the moves and one for the lift.
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(rec.log, (Log{"TouchStart:0", "SwipeStart:0", "Swipe:0", "Swipe:0", "Swipe:0",
                            "SwipeEnd:0", "TouchUp:0"}));
    EXPECT_EQ(rec.Of(GestureEvent::SwipeStart).at(0).position, (Vector2{0, 30}));
}

// Adds a camera and a ball straight ahead of it. The camera isn't registered with Gestures here;
// each test does that itself.
class PickTest : public InputTest {
protected:
    void SetUp() override {
        // The base set-up destroys all objects, so it must run before the camera and ball are
        // created.
        InputTest::SetUp();
        engine::GameObject* camObj = engine::GameObject::Create("Main Camera");
        camera = camObj->AddComponent<engine::Camera>();  // at the origin, looking down +z
        ball = engine::GameObject::Create("Ball");
        ball->transform()->SetPosition({0, 0, 10});
        ball->AddComponent<engine::SphereCollider>()->radius = 1;
    }
    engine::Camera* camera = nullptr;
    engine::GameObject* ball = nullptr;
};

TEST_F(PickTest, PicksThroughTheRegisteredCameraAndConvertsAtDepth) {
    EXPECT_EQ(Gestures::GetCamera(0), nullptr);
    Gestures::AddCamera(camera);
    Gestures::AddCamera(camera, false);  // once only
    EXPECT_EQ(Gestures::cameraCount(), 1);
    EXPECT_EQ(Gestures::GetCamera(0), camera);
    EXPECT_FALSE(Gestures::IsGuiCamera(0));

    Recorder rec;
    TouchScript s;
    // (540, 960) is the centre of the 1080 x 1920 screen, so its ray runs along +z into the ball;
    // (10, 10) is near a corner and misses.
    s.Tap(1, 0, {540, 960}).Tap(4, 0, {10, 10});
    RunScript(s);
    auto starts = rec.Of(GestureEvent::TouchStart);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].pickedObject.Get(), ball);
    EXPECT_EQ(starts[0].pickedCamera.Get(), camera);
    EXPECT_FALSE(starts[1].pickedObject);

    // The point passed in supplies only its depth: x = 3 and y = 4 are dropped, and the touch at
    // the centre gives (0, 0, 10).
    engine::Vector3 p = starts[0].GetTouchToWorldPoint({3, 4, 10});
    EXPECT_NEAR(p.x, 0, 1e-3f);
    EXPECT_NEAR(p.y, 0, 1e-3f);
    EXPECT_NEAR(p.z, 10, 1e-3f);
    // A round trip: the world point at depth 25 must project back to the same pixel and depth.
    engine::Vector3 back =
        camera->WorldToScreenPoint(Gestures::GetTouchToWorldPoint({100, 1500}, {0, 0, 25}));
    EXPECT_NEAR(back.x, 100, 0.05f);
    EXPECT_NEAR(back.y, 1500, 0.05f);
    EXPECT_NEAR(back.z, 25, 1e-3f);
}

TEST_F(PickTest, DestroyedCameraLeavesIndexZeroFree) {
    Gestures::AddCamera(camera);
    engine::Object::Destroy(camera->gameObject());
    engine::Lifecycle::ProcessDestroys();
    EXPECT_EQ(Gestures::GetCamera(0), nullptr);
    EXPECT_EQ(Gestures::cameraCount(), 0);
    // No camera at all: the depth point itself, not a jump to the origin.
    engine::Vector3 p = Gestures::GetTouchToWorldPoint({1, 2}, {5, 6, 7});
    EXPECT_EQ(p, (engine::Vector3{5, 6, 7}));

    // A camera added after the destroyed one takes index 0, with its own GUI flag.
    engine::Camera* ui = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    Gestures::AddCamera(ui, true);
    EXPECT_EQ(Gestures::GetCamera(0), ui);
    EXPECT_TRUE(Gestures::IsGuiCamera(0));
}

}  // namespace
}  // namespace inputtest
