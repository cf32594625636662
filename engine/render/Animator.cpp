/*
 * Runs state machines over animation clips. Living animators sit in one static list, which
 * UpdateAll steps from the frame stage registered at the end. `values_` and `layers_` run parallel
 * to the controller's parameters and layers, and states are plain indices into it, so Reset
 * rebuilds both when a controller is set. Reset, Play and TryTransition all change state through
 * Enter, which also marks the state as just entered for the next Update. Clip events run game code
 * that may destroy the animator or swap its controller, so the steps after them check for both
 * first.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/FrameStages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = RuntimeAnimatorController::ConditionMode;

Logger& log() {
    return Log::Get("Animator");
}

// Raw pointers that the list doesn't own: the constructor adds one and the destructor removes it.
// Being a local static, the list exists as soon as the first animator asks for it.
std::vector<Animator*>& Registry() {
    static std::vector<Animator*> all;
    return all;
}

// std::fmod keeps the sign of `t`, so backward play needs the shift: -0.25 in a clip of length 1
// becomes 0.75. `len` must be above 0.
float Wrap(float t, float len) {
    float r = std::fmod(t, len);
    return r < 0 ? r + len : r;
}

// Reads back the text that AnimationClip::FromJson stored. Integers are tested before numbers in
// general, because is_number() is true for them too: 3 arrives as an int, 3.0 as a float. Null,
// arrays, objects and unreadable text leave the argument at its default.
OperationArg DecodeArg(const std::string& json) {
    OperationArg arg;
    if (json.empty()) return arg;
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_boolean())
        arg.value = j.get<bool>();
    else if (j.is_number_integer())
        arg.value = j.get<int>();
    else if (j.is_number())
        arg.value = j.get<float>();
    else if (j.is_string())
        arg.value = j.get<std::string>();
    return arg;
}

}  // namespace

Animator::Animator() {
    Registry().push_back(this);
}
Animator::~Animator() {
    // Without this, UpdateAll would build a weak handle from a dangling pointer.
    std::erase(Registry(), this);
}

void Animator::Awake() {
    // Layers already exist if the controller was set through the setter; skipping Reset then keeps
    // parameter values written before Awake.
    if (controller_ && layers_.empty()) Reset();
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> c) {
    controller_ = std::move(c);
    Reset();
}

// Discards parameter values and state times, even when the same controller is set again. Without a
// controller both lists stay empty, which other methods take as "nothing to play".
void Animator::Reset() {
    values_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters())
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    // Enter indexes `layers_`, so the list needs its full size first.
    layers_.resize(controller_->layers().size());
    for (size_t l = 0; l < layers_.size(); ++l) Enter(l, controller_->layers()[l].defaultState, 0);
}

int Animator::layerCount() const {
    return int(layers_.size());
}

// Returns the index shared by the controller's parameters and `values_`, or -1 after logging. The
// match is one-sided: a request for a Bool also accepts a Trigger, so SetBool and GetBool work on
// triggers, but SetTrigger refuses a plain Bool.
int Animator::Param(std::string_view name, Type type, const char* what) const {
    int i = controller_ ? controller_->FindParameter(name) : -1;
    bool fits =
        i >= 0 &&
        (controller_->parameters()[size_t(i)].type == type ||
         (type == Type::Bool && controller_->parameters()[size_t(i)].type == Type::Trigger));
    if (!fits) {
        std::string objectName = gameObject() ? gameObject()->name : std::string("?");
        log().warning("{}: no {} parameter '{}' on '{}'", what, i < 0 ? "such" : "matching", name,
                      objectName);
        return -1;
    }
    return i;
}

void Animator::SetFloat(std::string_view name, float value) {
    int i = Param(name, Type::Float, "SetFloat");
    if (i >= 0) values_[size_t(i)].f = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    int i = Param(name, Type::Bool, "SetBool");
    if (i >= 0) values_[size_t(i)].b = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    int i = Param(name, Type::Int, "SetInteger");
    if (i >= 0) values_[size_t(i)].i = value;
}
void Animator::SetTrigger(std::string_view name) {
    int i = Param(name, Type::Trigger, "SetTrigger");
    // A trigger is a bool that stays set until a transition testing it is taken, or until
    // ResetTrigger or SetBool clears it.
    if (i >= 0) values_[size_t(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    int i = Param(name, Type::Trigger, "ResetTrigger");
    if (i >= 0) values_[size_t(i)].b = false;
}
float Animator::GetFloat(std::string_view name) const {
    int i = Param(name, Type::Float, "GetFloat");
    return i >= 0 ? values_[size_t(i)].f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    int i = Param(name, Type::Bool, "GetBool");
    return i >= 0 && values_[size_t(i)].b;
}
int Animator::GetInteger(std::string_view name) const {
    int i = Param(name, Type::Int, "GetInteger");
    return i >= 0 ? values_[size_t(i)].i : 0;
}
bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

// Needs a controller and a valid state in this layer; callers check before asking.
float Animator::StateLength(size_t layer) const {
    const auto& st = controller_->layers()[layer].states[size_t(layers_[layer].state)];
    return st.clip ? st.clip->length() : 0.0f;
}

// Not wrapped for looping clips: 2.5 seconds into a one-second loop gives 2.5, so an exit time of
// 2 waits for two full passes. A state with no length counts as finished at once.
float Animator::NormalizedTime(size_t layer) const {
    float len = StateLength(layer);
    return len > 0 ? layers_[layer].time / len : 1.0f;
}

void Animator::Enter(size_t layer, int state, float normalizedTime) {
    // Set before StateLength is called, because that reads the layer's current state.
    layers_[layer].state = state;
    if (!std::isfinite(normalizedTime)) normalizedTime = 0;
    float len = StateLength(layer);
    const auto& st = controller_->layers()[layer].states[size_t(state)];
    float t = normalizedTime * len;
    // Non-looping states are held inside the clip: 1.5 on a two-second clip asks for 3 seconds and
    // gets 2. Looping ones keep the full time.
    if (!(st.clip && st.clip->isLooping())) t = std::clamp(t, 0.0f, len);
    layers_[layer].time = t;
    // Lets the next Update fire events lying exactly on the start time, which its range would
    // otherwise leave out.
    layers_[layer].entered = true;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!controller_) {
        log().warning("Play('{}'): no controller", stateName);
        return;
    }
    if (layers_.empty()) Reset();
    const auto& ls = controller_->layers();
    for (size_t l = 0; l < ls.size(); ++l) {
        if (layer >= 0 && size_t(layer) != l) continue;
        int s = ls[l].FindState(stateName);
        if (s >= 0) {
            Enter(l, s, normalizedTime);
            // Poses the objects right away instead of at the next Update. Only this layer is
            // written.
            Sample(l);
            return;
        }
        // The one requested layer lacks the state, so no other is searched. A layer number beyond
        // the last also ends at the warning.
        if (layer >= 0) break;
    }
    log().warning("Play: no state '{}' on layer {}", stateName, layer);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    // A negative or too large layer yields the default info, with an empty name.
    if (!controller_ || layer < 0 || size_t(layer) >= layers_.size()) return info;
    const auto& L = controller_->layers()[size_t(layer)];
    const auto& st = L.states[size_t(layers_[size_t(layer)].state)];
    info.name = st.name;
    info.layerName = L.name;
    info.length = StateLength(size_t(layer));
    info.normalizedTime = NormalizedTime(size_t(layer));
    info.speed = st.speed;
    info.speedMultiplier = st.speedParameter >= 0 ? values_[size_t(st.speedParameter)].f : 1.0f;
    info.loop = st.clip && st.clip->isLooping();
    return info;
}

// Conditions are joined by "and"; an empty list holds, which lets a transition depend on its exit
// time alone.
bool Animator::ConditionsHold(const RuntimeAnimatorController::Transition& t) const {
    for (const auto& c : t.conditions) {
        const Value& v = values_[size_t(c.parameter)];
        Type type = controller_->parameters()[size_t(c.parameter)].type;
        float number = type == Type::Int ? float(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case Mode::If:
                ok = v.b;
                break;
            case Mode::IfNot:
                ok = !v.b;
                break;
            case Mode::Greater:
                ok = number > c.threshold;
                break;
            case Mode::Less:
                ok = number < c.threshold;
                break;
            case Mode::Equals:
                // The threshold is a float, so it is rounded to the nearest integer: 2.9999
                // compares as 3, where a plain cast would give 2.
                ok = v.i == int(std::lround(c.threshold));
                break;
            case Mode::NotEqual:
                ok = v.i != int(std::lround(c.threshold));
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Transitions are tried in list order and the first that passes wins, so their order in the
// controller is their priority.
bool Animator::TryTransition(size_t layer) {
    const auto& L = controller_->layers()[layer];
    const int current = layers_[layer].state;
    for (const auto& t : L.transitions) {
        // A negative `from` matches any current state.
        if (t.from >= 0 && t.from != current) continue;
        const int to = t.to < 0 ? L.defaultState : t.to;
        // Without this test an any-state transition whose conditions stay true would restart its
        // own target on each update.
        if (t.from < 0 && to == current && !t.canTransitionToSelf) continue;
        if (t.hasExitTime && NormalizedTime(layer) < t.exitTime) continue;
        if (t.conditions.empty() && !t.hasExitTime) continue;  // would fire every frame
        if (!ConditionsHold(t)) continue;
        // Triggers are cleared only once the transition is certain; one tested by a refused
        // transition stays set for later updates.
        for (const auto& c : t.conditions)
            if (controller_->parameters()[size_t(c.parameter)].type == Type::Trigger)
                values_[size_t(c.parameter)].b = false;
        Enter(layer, to, t.offset);
        return true;
    }
    return false;
}

// Collects the events in the range after `from` up to and including `to`, then calls their
// receivers. The open start keeps an event on the border of two steps from firing twice;
// `includeStart` closes it for a state just entered, even if the step is zero long. Backward steps
// fire nothing.
void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeStart) {
    const float len = clip.length();
    if (clip.events().empty() || !(to > from || (includeStart && to == from))) return;
    struct Due {
        std::string function, arg;
    };
    // Names and arguments are copied before any receiver runs, so a receiver that changes the
    // clip's events can't disturb the walk.
    std::vector<Due> due;
    // Loops repeat their events; a runaway step is cut off rather than firing without end.
    int firstLoop = clip.isLooping() && len > 0 ? int(std::floor(from / len)) : 0;
    // Times are unwrapped, so a step may span loops. With length 1, from 0.9 to 1.2 covers loops 0
    // and 1, and an event at 0.1 is due at 1.1.
    int lastLoop = clip.isLooping() && len > 0 ? int(std::floor(to / len)) : 0;
    lastLoop = std::min(lastLoop, firstLoop + 16);
    for (int k = firstLoop; k <= lastLoop; ++k)
        for (const auto& e : clip.events()) {
            float at = float(k) * len + e.time;
            if ((at > from || (includeStart && at == from)) && at <= to)
                due.push_back({e.function, e.arg});
        }
    // Receivers may destroy this animator; hold a weak handle.
    Ref<Animator> self(this);
    for (const Due& d : due) {
        if (!self) return;
        bool received = false;
        // Receivers may add or remove components: walk weak handles to a snapshot.
        std::vector<Ref<Component>> targets;
        // Taken anew for each event, so a component added by one event's receiver can receive the
        // next.
        for (const auto& c : gameObject()->components()) targets.emplace_back(c.get());
        for (const Ref<Component>& ref : targets) {
            Component* target = ref.Get();
            if (!target) continue;
            // Looked up by the object's dynamic type. Each component that has the operation is
            // called, not just the first.
            const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(*target)));
            const OperationInfo* op = info ? info->FindOperation(d.function) : nullptr;
            if (!op) continue;
            received = true;
            OperationArg arg = DecodeArg(d.arg);
            Lifecycle::Guard(target, "animation event " + d.function,
                             [&] { op->invoke(*target, arg); });
            // If the receiver destroyed this animator, gameObject() below would be a call on a
            // dead object.
            if (!self) return;
        }
        if (!received)
            log().warning("animation event '{}' on '{}' has no receiver", d.function,
                          gameObject()->name);
    }
}

void Animator::Sample(size_t layer) {
    const auto& st = controller_->layers()[layer].states[size_t(layers_[layer].state)];
    if (!st.clip) return;
    float len = st.clip->length();
    float t = layers_[layer].time;
    // The layer keeps its unwrapped time; wrapping happens only here, so 2.25 in a one-second loop
    // samples at 0.25. A looping clip of length 0 is clamped, as Wrap can't divide by it.
    t = st.clip->isLooping() && len > 0 ? Wrap(t, len) : std::clamp(t, 0.0f, len);
    st.clip->SampleAnimation(gameObject(), t);
}

void Animator::Update(float deltaTime) {
    if (!controller_ || !gameObject()) return;
    if (layers_.empty()) Reset();
    Ref<Animator> self(this);
    // An event may swap the controller; keep this one alive and stop if it changed.
    std::shared_ptr<RuntimeAnimatorController> ctrl = controller_;
    for (size_t l = 0; l < layers_.size() && self; ++l) {
        const auto& st = ctrl->layers()[l].states[size_t(layers_[l].state)];
        float multiplier = st.speedParameter >= 0 ? values_[size_t(st.speedParameter)].f : 1.0f;
        float before = layers_[l].time;
        // A step of 0.02 with animator speed 2, state speed 0.5 and multiplier -1 moves the time
        // back by 0.02.
        float after = before + deltaTime * speed_ * st.speed * multiplier;
        float len = StateLength(l);
        if (!(st.clip && st.clip->isLooping())) after = std::clamp(after, 0.0f, len);
        layers_[l].time = after;
        bool includeStart = layers_[l].entered;
        // Cleared before the events run: a receiver that calls Play sets the flag again for its
        // new state, and that must survive.
        layers_[l].entered = false;
        if (st.clip) FireEvents(*st.clip, before, after, includeStart);
        // After a swap, `layers_` describes the new controller, so the indices used in this loop
        // no longer fit `ctrl`.
        if (!self || controller_ != ctrl) return;
        // Tested after the time has moved, so an exit time reached in this step counts at once,
        // and the sample below already shows the new state at its offset.
        TryTransition(l);
        Sample(l);
    }
}

void Animator::UpdateAll(float deltaTime) {
    // Animators may be created or destroyed by events; walk weak handles to a snapshot.
    std::vector<Ref<Animator>> all(Registry().begin(), Registry().end());
    // Animators created during the walk are not in the snapshot; their first step comes with the
    // next call.
    for (const Ref<Animator>& a : all)
        if (a && a->isActiveAndEnabled()) a->Update(deltaTime);
}

void RegisterAnimationTypes() {
    RegisterRenderTypes();
    FrameStages::AddOrReplace(FramePhase::Update, "Animator",
                              [] { Animator::UpdateAll(Time::deltaTime()); });
    // Drops the inner part of a double extension: "walk.anim" becomes "walk". A name that is
    // nothing but the suffix is kept. The loaders capture this helper by copy because they outlive
    // the function.
    auto stripped = [](std::string name, std::string_view suffix) {
        if (name.size() > suffix.size() && name.ends_with(suffix))
            name.resize(name.size() - suffix.size());
        return name;
    };
    Resources::RegisterLoader<AnimationClip>(
        "AnimationClip", {".anim.json", ".json"}, [stripped](const AssetSource& s) {
            return AnimationClip::FromJson(s.data, stripped(s.name, ".anim"), s.origin);
        });
    Resources::RegisterLoader<RuntimeAnimatorController>(
        "RuntimeAnimatorController", {".controller.json", ".json"},
        [stripped](const AssetSource& s) {
            return RuntimeAnimatorController::FromJson(s.data, stripped(s.name, ".controller"),
                                                       s.origin);
        });
    TypeRegistry::Register<Animator>("Animator")
        .Base<Behaviour>()
        .Property<std::shared_ptr<RuntimeAnimatorController>>(
            "controller", [](const Animator& a) { return a.runtimeAnimatorController(); },
            [](Animator& a, const std::shared_ptr<RuntimeAnimatorController>& c) {
                // Uses the setter, so assigning the property also restarts the layers and resets
                // parameter values.
                a.SetRuntimeAnimatorController(c);
            })
        .Property<float>(
            "speed", [](const Animator& a) { return a.speed(); },
            [](Animator& a, const float& v) { a.SetSpeed(v); });
    using PS = ParticleSystem;
    TypeRegistry::Register<ParticleSystem>("ParticleSystem")
        .Base<Behaviour>()
        .Field("duration", &PS::duration)
        .Field("loop", &PS::loop)
        .Field("playOnAwake", &PS::playOnAwake)
        .Field("startLifetime", &PS::startLifetime)
        .Field("startSpeed", &PS::startSpeed)
        .Field("startSize", &PS::startSize)
        .Field("startColor", &PS::startColor)
        .Field("gravityModifier", &PS::gravityModifier)
        .Field("maxParticles", &PS::maxParticles)
        .Field("worldSpace", &PS::worldSpace)
        .Field("rateOverTime", &PS::rateOverTime)
        .Field("shapeAngle", &PS::shapeAngle)
        .Field("shapeRadius", &PS::shapeRadius)
        // [[time, count], ...]
        .Property<std::vector<std::vector<float>>>(
            "bursts",
            [](const PS& ps) {
                std::vector<std::vector<float>> out;
                for (const auto& b : ps.bursts) out.push_back({b.time, float(b.count)});
                return out;
            },
            [](PS& ps, const std::vector<std::vector<float>>& in) {
                // Replaces the whole list. Rows without exactly two numbers are skipped, and the
                // count is cut to an integer, so [0.5, 30] becomes 30 particles at 0.5.
                ps.bursts.clear();
                for (const auto& b : in)
                    if (b.size() == 2) ps.bursts.push_back({b[0], int(b[1])});
            })
        .Operation("Play", &PS::Play)
        .Operation("Clear", &PS::Clear);
    TypeRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer").Base<Renderer>();
}

}  // namespace engine
