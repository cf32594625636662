#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Where in the frame a stage runs. The host's frame is, in order:
//   scene load, BeginFrame, Input, UIEvents,
//   per fixed step: behaviours' FixedUpdate, FixedStep stages (physics),
//   behaviours' Update, Update stages, routines, Tweens, behaviours' LateUpdate, LateUpdate
//   stages, Render, end-of-frame routines, EndOfFrame stages, deferred destruction,
//   main-thread hand-back, scene load, FrameEnd.
enum class FramePhase {
    BeginFrame,
    Input,
    UIEvents,
    FixedStep,
    Update,
    Tweens,
    LateUpdate,
    Render,
    EndOfFrame,
    FrameEnd
};

using FrameStageId = uint64_t;

// The pluggable steps of the frame: each layer (input, UI events, physics, tweens, rendering,
// network polling...) adds its own from its setup function, so the host never names them.
// Within a phase stages run by `order`, then in the order they were added. A stage that throws
// is logged with its name and the frame goes on.
class FrameStages {
public:
    static FrameStageId Add(FramePhase phase, std::string name, std::function<void()> run,
                            int order = 0);
    // Replaces a stage of the same name in the same phase instead of adding a second one.
    static FrameStageId AddOrReplace(FramePhase phase, std::string name, std::function<void()> run,
                                     int order = 0);
    static void Remove(FrameStageId id);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names(FramePhase phase);
    static void Clear();

    // Runs every stage of the phase (the host).
    static void Run(FramePhase phase);
};

}  // namespace engine
