/*
 * Turns the JSON text of an animator controller into parameters and layers, replacing names by
 * indices as it reads. The order is fixed: parameters come first, then each layer's states, then
 * its transitions, since each step looks up names stored by the earlier ones. The helpers and the
 * JSON accessors report bad content by throwing; FromJson catches that, logs it and returns null,
 * so a caller gets a fully resolved controller or nothing.
 */
#include "engine/render/RuntimeAnimatorController.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = RuntimeAnimatorController::ConditionMode;

// The match is exact and case-sensitive. The exception ends up in FromJson's catch block, so one
// bad type rejects the whole controller.
Type ParseType(const std::string& s) {
    if (s == "float") return Type::Float;
    if (s == "int") return Type::Int;
    if (s == "bool") return Type::Bool;
    if (s == "trigger") return Type::Trigger;
    throw std::runtime_error("unknown parameter type '" + s + "'");
}

// Accepts a mode only together with a parameter type it can test: "equals" on a float parameter
// throws, and so does "greater" on a bool. Whoever reads a stored condition can therefore rely on
// the pair fitting.
Mode ParseMode(const std::string& s, Type type) {
    bool logical = type == Type::Bool || type == Type::Trigger;
    if (s == "if" && logical) return Mode::If;
    if (s == "ifNot" && logical) return Mode::IfNot;
    if (s == "greater" && !logical) return Mode::Greater;
    if (s == "less" && !logical) return Mode::Less;
    if (s == "equals" && type == Type::Int) return Mode::Equals;
    if (s == "notEqual" && type == Type::Int) return Mode::NotEqual;
    throw std::runtime_error("condition mode '" + s + "' does not fit its parameter");
}

}  // namespace

// Linear scan returning a position in states. Transitions and defaultState store such positions,
// so reordering or removing states afterwards would make them point elsewhere.
int RuntimeAnimatorController::Layer::FindState(std::string_view n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return int(i);
    return -1;
}

int RuntimeAnimatorController::FindParameter(std::string_view n) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == n) return int(i);
    return -1;
}

std::shared_ptr<RuntimeAnimatorController> RuntimeAnimatorController::FromJson(
    std::string_view json, std::string name, std::string_view origin) {
    Logger& log = Log::Get("RuntimeAnimatorController");
    // A copy of its own, because name is moved into the controller below while the error messages
    // still need the text.
    std::string where(origin.empty() ? std::string_view(name) : origin);
    // With exceptions turned off, a syntax error comes back as a discarded value. This call sits
    // outside the try block, so a throw here would escape to the caller.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log.error("'{}' is not an animator controller: malformed JSON", where);
        return nullptr;
    }
    auto ctrl = std::make_shared<RuntimeAnimatorController>(std::move(name));
    // From here on a missing key read with at() or a value of the wrong JSON kind throws too, and
    // is handled like the explicit errors.
    try {
        for (const auto& p : doc.value("parameters", nlohmann::json::array())) {
            Parameter param;
            param.name = p.at("name").get<std::string>();
            // Lookups return the first match, so a second parameter of the same name could never
            // be reached by name.
            if (ctrl->FindParameter(param.name) >= 0)
                throw std::runtime_error("parameter '" + param.name + "' twice");
            param.type = ParseType(p.value("type", "float"));
            // Only the field that belongs to the type is filled; the others keep their initial
            // values. A default of the wrong kind, such as a string for an int, throws.
            if (p.contains("default")) {
                const auto& d = p["default"];
                switch (param.type) {
                    case Type::Float:
                        param.defaultFloat = d.get<float>();
                        break;
                    case Type::Int:
                        param.defaultInt = d.get<int>();
                        break;
                    case Type::Bool:
                        param.defaultBool = d.get<bool>();
                        break;
                    // A trigger has no default to store, so one given in the content is ignored.
                    case Type::Trigger:
                        break;
                }
            }
            ctrl->parameters_.push_back(std::move(param));
        }
        // A missing "layers" key throws here, while an empty array passes and is refused after the
        // loop.
        for (const auto& l : doc.at("layers")) {
            Layer layer;
            layer.name = l.value("name", "Base Layer");
            for (const auto& s : l.at("states")) {
                State state;
                state.name = s.at("name").get<std::string>();
                if (layer.FindState(state.name) >= 0)
                    throw std::runtime_error("state '" + state.name + "' twice");
                // Leaving the clip out is allowed and keeps the pointer null; naming one that does
                // not load is an error.
                if (s.contains("clip")) {
                    std::string path = s["clip"].get<std::string>();
                    state.clip = Resources::Load<AnimationClip>(path);
                    if (!state.clip) throw std::runtime_error("clip '" + path + "' not found");
                }
                state.speed = s.value("speed", 1.0f);
                if (s.contains("speedParameter")) {
                    std::string p = s["speedParameter"].get<std::string>();
                    state.speedParameter = ctrl->FindParameter(p);
                    // The test for a negative index must come first: it keeps -1 from being cast
                    // to size_t and used as a subscript.
                    if (state.speedParameter < 0 ||
                        ctrl->parameters_[size_t(state.speedParameter)].type != Type::Float)
                        throw std::runtime_error("speed parameter '" + p +
                                                 "' is no float parameter");
                }
                layer.states.push_back(std::move(state));
            }
            // defaultState starts at 0, which is a valid index only if there is at least one
            // state.
            if (layer.states.empty()) throw std::runtime_error("a layer without states");
            if (l.contains("defaultState")) {
                std::string d = l["defaultState"].get<std::string>();
                layer.defaultState = layer.FindState(d);
                if (layer.defaultState < 0)
                    throw std::runtime_error("no default state '" + d + "'");
            }
            for (const auto& t : l.value("transitions", nlohmann::json::array())) {
                Transition tr;
                std::string from = t.value("from", "Any"), to = t.at("to").get<std::string>();
                // In from and to, -1 stands for "Any" or "Exit", but FindState also returns -1 for
                // an unknown name. The check below therefore compares the text as well: a misspelt
                // "Idel" gives -1, differs from "Any" and throws. The two words are matched before
                // any state of that name.
                tr.from = from == "Any" ? -1 : layer.FindState(from);
                tr.to = to == "Exit" ? -1 : layer.FindState(to);
                if ((from != "Any" && tr.from < 0) || (to != "Exit" && tr.to < 0))
                    throw std::runtime_error("transition " + from + " -> " + to +
                                             " names a missing state");
                for (const auto& c : t.value("conditions", nlohmann::json::array())) {
                    Condition cond;
                    std::string p = c.at("parameter").get<std::string>();
                    cond.parameter = ctrl->FindParameter(p);
                    if (cond.parameter < 0) throw std::runtime_error("no parameter '" + p + "'");
                    // The mode falls back to "if", which only suits bools and triggers, so a
                    // condition on a float or int parameter must state its mode or ParseMode
                    // throws.
                    cond.mode = ParseMode(c.value("mode", "if"),
                                          ctrl->parameters_[size_t(cond.parameter)].type);
                    cond.threshold = c.value("threshold", 0.0f);
                    tr.conditions.push_back(cond);
                }
                tr.hasExitTime = t.value("hasExitTime", false);
                tr.exitTime = t.value("exitTime", 1.0f);
                tr.offset = t.value("offset", 0.0f);
                tr.canTransitionToSelf = t.value("canTransitionToSelf", false);
                layer.transitions.push_back(std::move(tr));
            }
            // "Any" transitions are considered first.
            std::stable_partition(layer.transitions.begin(), layer.transitions.end(),
                                  [](const Transition& t) { return t.from < 0; });
            // The partition is stable, so content order survives within both groups: A->B, Any->C,
            // B->A, Any->D is stored as Any->C, Any->D, A->B, B->A.
            ctrl->layers_.push_back(std::move(layer));
        }
        if (ctrl->layers_.empty()) throw std::runtime_error("no layers");
    } catch (const std::exception& e) {
        // The partly filled controller is released on return, as ctrl holds the only reference to
        // it.
        log.error("'{}' is not a usable animator controller: {}", where, e.what());
        return nullptr;
    }
    return ctrl;
}

}  // namespace engine
