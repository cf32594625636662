/*
 * Drives one frame by calling the clock, scenes, behaviours, routines and frame stages in a fixed
 * order, on which code in every phase may depend.
 */
#include "engine/host/Frame.h"

#include "engine/core/FrameStages.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/MainThread.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// A counter rather than a flag, so a nested Run does not end the outer frame's InFrame.
int depth = 0;
}

bool Frame::InFrame() {
    return depth > 0;
}

void Frame::Run(float unscaledDelta) {
    ++depth;
    SceneManager::ProcessPendingLoad();
    Time::BeginFrame(unscaledDelta);
    FrameStages::Run(FramePhase::BeginFrame);
    FrameStages::Run(FramePhase::Input);
    FrameStages::Run(FramePhase::UIEvents);
    // The number of steps is asked for once; at zero the physics part is skipped.
    for (int n = Time::FixedStepsDue(); n > 0; --n) {
        Time::BeginFixedStep();
        Lifecycle::FixedUpdate();
        FrameStages::Run(FramePhase::FixedStep);
        Time::EndFixedStep();
    }
    Lifecycle::Update();
    FrameStages::Run(FramePhase::Update);
    Routines::Tick();
    FrameStages::Run(FramePhase::Tweens);
    Lifecycle::LateUpdate();
    FrameStages::Run(FramePhase::LateUpdate);
    FrameStages::Run(FramePhase::Render);
    Routines::TickEndOfFrame();
    FrameStages::Run(FramePhase::EndOfFrame);
    Lifecycle::ProcessDestroys();
    MainThread::Drain();
    // Loads a scene requested during this frame before the FrameEnd stages; the call at the top
    // serves requests made between frames.
    SceneManager::ProcessPendingLoad();
    FrameStages::Run(FramePhase::FrameEnd);
    --depth;
}

}  // namespace engine
