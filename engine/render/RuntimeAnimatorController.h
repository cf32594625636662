#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/AnimationClip.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

// The state machines an Animator runs: parameters, and per layer the states (each a clip played
// at a speed, optionally multiplied by a float parameter) and the transitions between them.
// Transitions are immediate (no cross-fade). Shared between animators; each animator keeps its
// own parameter values and current states.
//
// Content format ("*.controller.json"):
//   {
//     "parameters": [{"name": "OpenHandSpeed", "type": "float", "default": 1},
//                    {"name": "PlayOpenHand", "type": "bool"},
//                    {"name": "showHand", "type": "trigger"}, {"name": "n", "type": "int"}],
//     "layers": [{
//       "name": "Base Layer",
//       "defaultState": "Idle",                       // default: the first state
//       "states": [{"name": "Idle", "clip": "Animations/Hand/Idle.anim.json"},
//                  {"name": "OpenHand", "clip": "Animations/Hand/Open.anim.json",
//                   "speed": 1, "speedParameter": "OpenHandSpeed"}],
//       "transitions": [{"from": "Idle", "to": "OpenHand",
//                        "conditions": [{"parameter": "PlayOpenHand", "mode": "if"}]},
//                       {"from": "Any", "to": "Idle", "hasExitTime": true, "exitTime": 1,
//                        "canTransitionToSelf": false, "offset": 0}]
//     }]
//   }
// Condition modes: "if" / "ifNot" (bools and triggers), "greater" / "less" (floats and ints,
// against "threshold"), "equals" / "notEqual" (ints). "to": "Exit" returns to the default state.
// A state without "clip" holds still. Clips are resource paths.
class RuntimeAnimatorController : public Object {
public:
    struct Parameter {
        std::string name;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float defaultFloat = 0;
        int defaultInt = 0;
        bool defaultBool = false;
    };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        int parameter = -1;  // index into parameters()
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        int from = -1;  // -1: from any state
        int to = -1;    // -1: exit (to the default state)
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
        float offset = 0;  // normalised start time in the destination
        bool canTransitionToSelf = false;
    };
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        float speed = 1;
        int speedParameter = -1;  // float parameter multiplying the speed
    };
    struct Layer {
        std::string name;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> transitions;  // "Any" ones are checked first, then in order

        int FindState(std::string_view name) const;  // -1 when missing
    };

    explicit RuntimeAnimatorController(std::string name = "AnimatorController")
        : Object(std::move(name)) {}

    // Null (logged with `origin`) for bad JSON, duplicate or unknown names, or a missing clip.
    static std::shared_ptr<RuntimeAnimatorController> FromJson(std::string_view json,
                                                               std::string name,
                                                               std::string_view origin = {});

    std::vector<Parameter>& parameters() { return parameters_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    std::vector<Layer>& layers() { return layers_; }
    const std::vector<Layer>& layers() const { return layers_; }
    int FindParameter(std::string_view name) const;  // -1 when missing

private:
    std::vector<Parameter> parameters_;
    std::vector<Layer> layers_;
};

}  // namespace engine
