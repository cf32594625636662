/*
 * Draws and erases lines by feeding mouse buttons and pointer points to a DrawManager, one frame
 * at a time on a headless host. Stroke presses, drags and releases the primary button; each stroke
 * leaves a child under the "Lines" object, and Counts reads the number of points per child. The
 * erase tests press the secondary button once and then watch those counts shrink over the
 * following frames. The host is shared by the tests, while the objects are made anew for each one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "debug/DebugToolTypes.h"
#include "debug/DrawManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Input.h"

using engine::Vector3;

namespace {

// The prototype with the pointer point set by the test.
class TestDrawManager : public DrawManager {
public:
    Vector3 pointer;

protected:
    // With the point supplied directly, the {0, 0} fed along with the button events has no
    // influence on where a line goes.
    std::optional<Vector3> PointerPoint() const override { return pointer; }
};

class DrawManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Lifecycle::DestroyAll();
        engine::Input::ResetForTests();
        RegisterDebugToolTypes();
        host_ = &Host();
        engine::Time::SetFixedDeltaTime(0.02f);
        // draw_ is given no reference to this object, yet its lines become children of it and take
        // over its layer 5.
        lines_ = engine::GameObject::Create("Lines");
        lines_->SetLayer(5);
        engine::GameObject* tpl = engine::GameObject::Create("LineTemplate");
        tpl->AddComponent<DrawLine>();
        draw_ = engine::GameObject::Create("Draw")->AddComponent<TestDrawManager>();
        draw_->Line = tpl->GetComponent<DrawLine>();
        // Runs the start-up of the new components, with the template already set, before a test
        // feeds input.
        host_->RunFrame();
    }
    void TearDown() override {
        engine::Input::ResetForTests();
        engine::Lifecycle::DestroyAll();
    }
    // The frame after the event lets the manager see this state before the next one is fed.
    void Button(int button, bool down) {
        engine::Input::FeedMouseButton(button, down, {0, 0});
        host_->RunFrame();
    }
    // Presses, drags through `points` (one frame each) and lets go.
    void Stroke(const std::vector<Vector3>& points) {
        // The pointer has to be in place before the press, because the frame of the press already
        // takes the first point. The loop therefore begins at index 1.
        draw_->pointer = points.front();
        Button(0, true);
        for (size_t i = 1; i < points.size(); ++i) {
            draw_->pointer = points[i];
            host_->RunFrame();
        }
        Button(0, false);
    }
    // Follows the order of the children, so the oldest line comes first.
    std::vector<int> Counts() const {
        std::vector<int> counts;
        for (engine::Transform* child : lines_->transform()->children())
            counts.push_back(child->gameObject()->GetComponent<DrawLine>()->positionCount());
        return counts;
    }
    static engine::HeadlessHost& Host() {
        static engine::HeadlessHost host;
        return host;
    }

    engine::HeadlessHost* host_ = nullptr;
    engine::GameObject* lines_ = nullptr;
    TestDrawManager* draw_ = nullptr;
};

TEST_F(DrawManagerTest, PointsAreAddedOnlyAfterTheMinimumDistance) {
    Stroke({{0, 0, 5}});
    ASSERT_EQ(Counts(), std::vector<int>{1});
    DrawLine* line = lines_->transform()->GetChild(0)->gameObject()->GetComponent<DrawLine>();
    EXPECT_EQ(line->gameObject()->name, "Line");
    EXPECT_EQ(line->gameObject()->layer(), 5);
    EXPECT_FLOAT_EQ(line->startWidth, 0.2f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.2f);

    // 0.19 from the last point adds nothing; 0.2 does, and then counts from the new point.
    Stroke({{0, 0, 5}, {0.19f, 0, 5}, {0.2f, 0, 5}, {0.39f, 0, 5}, {0.4f, 0, 5}});
    // The second stroke keeps three of its five points: 0, then 0.2, then 0.4. The point at 0.39
    // is only 0.19 away from 0.2 and is dropped.
    ASSERT_EQ(Counts(), (std::vector<int>{1, 3}));
    line = lines_->transform()->GetChild(1)->gameObject()->GetComponent<DrawLine>();
    EXPECT_FLOAT_EQ(line->GetPosition(1).x, 0.2f);
    EXPECT_FLOAT_EQ(line->GetPosition(2).x, 0.4f);
}

TEST_F(DrawManagerTest, OneSecondaryPressErasesEveryLineOldestFirst) {
    Stroke({{0, 0, 5}, {1, 0, 5}});
    Stroke({{0, 1, 5}, {1, 1, 5}, {2, 1, 5}});
    Stroke({{0, 2, 5}});
    ASSERT_EQ(Counts(), (std::vector<int>{2, 3, 1}));
    std::vector<std::vector<int>> seen{Counts()};
    engine::Input::FeedMouseButton(1, true, {0, 0});  // one press, held one frame
    for (int frame = 0; frame < 40; ++frame) {
        host_->RunFrame();
        if (frame == 0) engine::Input::FeedMouseButton(1, false, {0, 0});
        // Only changes are recorded, so this test fixes the order of erasing and not its pace. Six
        // points give six changes after the first snapshot, well within the 40 frames.
        if (Counts() != seen.back()) seen.push_back(Counts());
    }
    const std::vector<std::vector<int>> expected = {{2, 3, 1}, {1, 3, 1}, {0, 3, 1}, {0, 2, 1},
                                                    {0, 1, 1}, {0, 0, 1}, {0, 0, 0}};
    EXPECT_EQ(seen, expected);
    // An emptied line is not destroyed: it stays as a child with no points and zero width.
    for (engine::Transform* child : lines_->transform()->children())
        EXPECT_EQ(child->gameObject()->GetComponent<DrawLine>()->startWidth, 0.0f);
}

TEST_F(DrawManagerTest, APointGoesEverySecondFrameWithTheDefaultStep) {
    Stroke({{0, 0, 5}, {1, 0, 5}, {2, 0, 5}, {3, 0, 5}});
    engine::Input::FeedMouseButton(1, true, {0, 0});
    std::vector<int> changedAt;
    int last = Counts()[0];
    for (int frame = 1; frame <= 10; ++frame) {
        host_->RunFrame();
        if (frame == 1) engine::Input::FeedMouseButton(1, false, {0, 0});
        if (Counts()[0] != last) changedAt.push_back(frame);
        last = Counts()[0];
    }
    // Four points need four changes, which fit into ten frames at one every second frame. Only the
    // gaps are checked, not the frame of the first change.
    ASSERT_EQ(changedAt.size(), 4u);
    for (size_t i = 1; i < changedAt.size(); ++i) EXPECT_EQ(changedAt[i] - changedAt[i - 1], 2);
}

TEST_F(DrawManagerTest, SecondaryButtonWhileDrawingEndsTheLine) {
    draw_->pointer = {0, 0, 5};
    Button(0, true);
    engine::Input::FeedMouseButton(1, true, {0, 0});
    host_->RunFrame();
    engine::Input::FeedMouseButton(1, false, {0, 0});
    // This point is 1 away, far beyond the minimum distance, so a line still being drawn would
    // take it.
    draw_->pointer = {1, 0, 5};
    host_->RunFrame();  // still held, but the line was forgotten
    EXPECT_EQ(draw_->currentLine.Get(), nullptr);
    Button(0, false);
    Stroke({{5, 5, 5}, {6, 5, 5}});
    // Two children mean that the held button started no further line after the interruption; the
    // second child comes from the new stroke, which keeps both its points.
    ASSERT_EQ(lines_->transform()->childCount(), 2);
    EXPECT_EQ(Counts().back(), 2);
}

}  // namespace
