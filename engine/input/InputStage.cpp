/*
 * Runs the input step of a frame: the playing script's events for that frame are fed to Input
 * first, then Input::Update and Gestures::Update run in that order. Play and StopScript replace
 * one shared record, which Run reads and clears once the script's last frame has been applied.
 */
#include "engine/input/InputStage.h"

#include "engine/core/FrameStages.h"
#include "engine/core/Time.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScript.h"

namespace engine {

namespace {

struct Playing {
    std::shared_ptr<const TouchScript> script;
    int baseFrame = 0;  // Time::frameCount() when it was started
};

Playing& P() {
    static Playing p;
    return p;
}

}  // namespace

void InputStage::Install() {
    FrameStages::AddOrReplace(FramePhase::Input, "Input", [] { Run(); });
}

void InputStage::Play(std::shared_ptr<const TouchScript> script) {
    P() = Playing{std::move(script), Time::frameCount()};
}

void InputStage::StopScript() {
    P() = Playing{};
}

bool InputStage::IsPlaying() {
    const Playing& p = P();
    return p.script && Time::frameCount() - p.baseFrame < p.script->lastFrame();
}

void InputStage::Run() {
    Playing& p = P();
    if (p.script) {
        // A script started at frame count 100 has baseFrame 100, so count 101 applies its frame 1.
        int frame = Time::frameCount() - p.baseFrame;
        p.script->Apply(frame);
        if (frame >= p.script->lastFrame()) p = Playing{};
    }
    Input::Update();
    Gestures::Update();
}

void InputStage::Run(const TouchScript* script, int frame) {
    if (script) script->Apply(frame);
    Input::Update();
    Gestures::Update();
}

}  // namespace engine
