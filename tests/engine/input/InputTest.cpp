// Host events to frame touches, the mouse as finger 0, touches as the mouse, keys.
#include "engine/input/Input.h"

#include "InputFixture.h"

namespace inputtest {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

// Feeds are queued and show up only after the next Frame(), so each phase needs a frame of its
// own: down, idle, move, up, gone.
TEST_F(InputTest, TouchPhasesAcrossFrames) {
    Input::FeedTouchDown(77, {10, 20});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The host's id 77 is not passed on; the touch gets a small finger number instead.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10, 20}));

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // Both moves fall into one frame and merge: the delta runs from the last reported position,
    // (15,30) - (10,20) = (5,10), not from the first move.
    Input::FeedTouchMove(77, {13, 24});
    Input::FeedTouchMove(77, {15, 30});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 10}));
    EXPECT_NEAR(Input::GetTouch(0).deltaTime, 1.0f / 60.0f, 1e-5f);

    // The lift carries its own position, so the Ended touch reports (16,30) although no move was
    // fed. It stays listed for one frame and is gone after the next.
    Input::FeedTouchUp(77, {16, 30});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{16, 30}));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);  // out of range: logged, safe value
}

// A tap shorter than a frame must not vanish. Its events are spread over two frames: Began at
// (1,1), then Ended at (4,1), whose delta (3,0) takes in the move fed in between.
TEST_F(InputTest, DownAndUpBetweenTwoFramesStillGiveBeganThenEnded) {
    Input::FeedTouchDown(5, {1, 1});
    Input::FeedTouchMove(5, {4, 1});
    Input::FeedTouchUp(5, {4, 1});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{1, 1}));  // at the down point
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{3, 0}));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingerIdsAreTheLowestFreeAndReused) {
    Input::FeedTouchDown(1000, {0, 0});
    Input::FeedTouchDown(2000, {5, 5});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // Two frames are needed here: the first reports finger 0 as Ended, the second drops it, which
    // frees its number before the next down.
    Input::FeedTouchUp(1000, {0, 0});
    Frame();
    Frame();
    Input::FeedTouchDown(3000, {9, 9});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // The list is not sorted by finger number: the surviving finger 1 moves up to index 0 and the
    // new touch is appended. An index is therefore no stable handle on a finger.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);  // the freed id
    // FindTouch looks up by finger number, where GetTouch takes an index; the same touch is number
    // 0 but index 1.
    EXPECT_EQ(Input::FindTouch(0)->position, (Vector2{9, 9}));
}

TEST_F(InputTest, MouseIsFingerZeroAndTouchesDriveTheMouse) {
    Input::FeedMouseButton(0, true, {50, 60});
    Frame();
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    Input::FeedMouseMove({70, 60});
    Frame();
    // The button edge lasts one frame even though the button is still held.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::mousePosition(), (engine::Vector3{70, 60, 0}));
    Input::FeedMouseButton(0, false, {70, 60});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::FeedMouseMove({90, 90});  // hovering is no touch
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);

    // A real finger presses button 0 and moves the pointer.
    Input::FeedTouchDown(9, {300, 400});
    // The simulation runs both ways, mouse to touch and touch to mouse. The press made up from
    // this finger must not be turned into a touch again, or the count would be 2.
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (engine::Vector3{300, 400, 0}));
    EXPECT_EQ(Input::touchCount(), 1);  // the simulated press adds no finger
    Input::FeedTouchUp(9, {300, 400});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    // With no finger left, the pointer stays at the lift point and does not jump back to the
    // mouse's own (90,90).
    EXPECT_EQ(Input::mousePosition(), (engine::Vector3{300, 400, 0}));
}

// The switch is turned off while the mouse finger is down. The release must still end that touch,
// or it would stay in the list for good; only presses made after the switch create no touch.
TEST_F(InputTest, MouseFingerIsLiftedEvenWhenTheSwitchWentOffMeanwhile) {
    Input::FeedMouseButton(0, true, {5, 5});
    Frame();
    Input::SetMouseAsTouch(false);
    Input::FeedMouseButton(0, false, {5, 5});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // With the switch off, a new press still sets the button but adds no touch.
    Input::FeedMouseButton(0, true, {5, 5});
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

// Press and release arrive before the same frame. The key changes state once per frame, so the
// press shows in the first frame and the release waits for the second; applied together, the press
// would be lost.
TEST_F(InputTest, KeysChangeOncePerFrame) {
    Input::FeedKey(KeyCode::Escape, true);
    Input::FeedKey(KeyCode::Escape, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

// The taps start in frames 1, 5, 40 and 44. The second is 4 frames and 10 pixels from the first
// and counts 2; the third comes 35 frames after the second, and the fourth lands 290 pixels from
// the third, so both start again at 1.
TEST_F(InputTest, QuickTapsNearbyCountUp) {
    engine::TouchScript s;
    s.Tap(1, 0, {100, 100}).Tap(5, 0, {110, 100}).Tap(40, 0, {110, 100}).Tap(44, 0, {400, 100});
    std::vector<int> counts;
    for (int f = 1; f <= s.lastFrame() + 1; ++f) {
        Frame(&s);
        for (const auto& t : Input::touches())
            if (t.phase == TouchPhase::Began) counts.push_back(t.tapCount);
    }
    // The third comes too late, the fourth too far.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 1}));
}

}  // namespace
}  // namespace inputtest
