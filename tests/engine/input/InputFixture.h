#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameStages.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/InputStage.h"
#include "engine/input/TouchScript.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"

namespace inputtest {

// Every test starts with no touches, no handlers, no cameras and a 1080 x 1920 screen, and runs
// frames of 1/60 s.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        engine::Lifecycle::DestroyAll();
        engine::Input::ResetForTests();
        engine::Gestures::ResetForTests();
        engine::Physics::ResetSettings();
        engine::Screen::ResetForTests();
        engine::Screen::SetSize(1080, 1920);
        engine::Time::Reset();
        engine::InputStage::StopScript();
        engine::FrameStages::Clear();
    }

    // One frame: the clock, then the input step with the script's events of that frame.
    void Frame(engine::TouchScript* script = nullptr) {
        ++frame_;
        engine::Time::BeginFrame(1.0f / 60.0f);
        engine::InputStage::Run(script, frame_);
    }
    void RunScript(engine::TouchScript& script) {
        while (frame_ < script.lastFrame() + 1) Frame(&script);
    }

    int frame_ = 0;
};

// Records every gesture event as "Event:finger" plus the records themselves.
class Recorder {
public:
    Recorder() {
        using engine::GestureEvent;
        static const char* names[] = {"TouchStart", "TouchDown", "TouchUp", "SwipeStart",
                                      "Swipe",      "SwipeEnd",  "Pinch",   "Twist"};
        for (int e = 0; e < static_cast<int>(GestureEvent::Count); ++e) {
            const char* name = names[e];
            ids_.push_back(engine::Gestures::Subscribe(
                static_cast<GestureEvent>(e), [this, name](const engine::Gesture& g) {
                    if (!withHeld && g.type == engine::GestureEvent::TouchDown) return;
                    log.push_back(std::string(name) + ":" + std::to_string(g.fingerIndex));
                    records.push_back(g);
                }));
        }
    }
    ~Recorder() {
        for (auto id : ids_) engine::Gestures::Unsubscribe(id);
    }

    // The records of one event, in order.
    std::vector<engine::Gesture> Of(engine::GestureEvent e) const {
        std::vector<engine::Gesture> out;
        for (const auto& g : records)
            if (g.type == e) out.push_back(g);
        return out;
    }

    bool withHeld = false;  // TouchDown comes every frame; most tests leave it out
    std::vector<std::string> log;
    std::vector<engine::Gesture> records;

private:
    std::vector<engine::GestureHandlerId> ids_;
};

}  // namespace inputtest
