#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/RuntimeAnimatorController.h"

namespace engine {

// Where one layer of an animator is.
struct AnimatorStateInfo {
    std::string name;  // the state's name ("" without a controller)
    std::string layerName;
    // Time in the state as a fraction of its clip's length: whole loops included for looping
    // clips, held within 0..1 for the others. 1 for a state without a clip.
    float normalizedTime = 0;
    float length = 0;           // of the clip, in seconds
    float speed = 1;            // the state's own speed
    float speedMultiplier = 1;  // its speed parameter's value (1 without one)
    bool loop = false;

    // "State" or "Layer.State".
    bool IsName(std::string_view n) const {
        return n == name || (n.size() == layerName.size() + 1 + name.size() &&
                             n.substr(0, layerName.size()) == layerName &&
                             n[layerName.size()] == '.' && n.substr(layerName.size() + 1) == name);
    }
};

// Plays a RuntimeAnimatorController on its object tree: keeps the parameter values, runs each
// layer's state machine and writes the current state's clip into the objects once a frame (the
// "Animator" frame stage calls UpdateAll after the behaviours' Update). Per update and layer: the
// state's time advances by deltaTime x speed x state speed x speed parameter (negative plays
// backwards), then at most one transition whose conditions hold is taken (triggers it tests are
// used up), then the pose is sampled. Clip events crossed while playing forwards call the named
// operation (registered in the TypeRegistry) on the components of this object. Later layers
// overwrite earlier ones.
class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController() const {
        return controller_;
    }
    // Resets the parameters to their defaults and every layer to its default state.
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Unknown names (or a parameter of another type) are logged and ignored; Get answers 0/false.
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Switches `layer` (-1: the first layer that has the state) to `stateName` at once, at
    // `normalizedTime` (0 when not a number or infinite). Unknown states are logged.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    int layerCount() const;

    // One step of `deltaTime` seconds: transitions, time, events and the pose.
    void Update(float deltaTime);

    // Steps every enabled animator on an active object (the host, once a frame).
    static void UpdateAll(float deltaTime);

protected:
    using Behaviour::Update;  // the frame's Update is not used: UpdateAll steps animators
    void Awake() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int state = 0;
        float time = 0;       // seconds into the state
        bool entered = true;  // events at the state's very start still due
    };
    int Param(std::string_view name, AnimatorControllerParameterType type, const char* what) const;
    void Reset();
    void Enter(size_t layer, int state, float normalizedTime);
    bool ConditionsHold(const RuntimeAnimatorController::Transition& t) const;
    bool TryTransition(size_t layer);
    void FireEvents(const AnimationClip& clip, float from, float to, bool includeStart);
    void Sample(size_t layer);
    float StateLength(size_t layer) const;
    float NormalizedTime(size_t layer) const;

    std::shared_ptr<RuntimeAnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<LayerState> layers_;
    float speed_ = 1;
};

// Registers Animator (field "controller": a "*.controller.json" resource path), ParticleSystem
// and ParticleSystemRenderer with the TypeRegistry, and the AnimationClip and
// RuntimeAnimatorController loaders with Resources, and adds the "Animator" Update-phase frame
// stage (after the behaviours' Update, scaled time). Registers the render types first (the
// particle renderer builds on Renderer). The host calls it once at start-up. Idempotent.
void RegisterAnimationTypes();

}  // namespace engine
