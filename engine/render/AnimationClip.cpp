/*
 * Turns keyframe data into clips and writes a clip's values at one moment into an object tree.
 * FromJson passes its curves through AddCurve, the same entry point that code-built clips use, so
 * both get the same checks. AddCurve stores a curve in one of two shapes: up to three scalar
 * channels with ready-made tangents, or, for localRotation, parallel lists of times and unit
 * quaternions. SampleAnimation changes nothing in the clip and applies curves in the order they
 * were added, so a later curve on the same property of the same object wins.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

Logger& log() {
    return Log::Get("AnimationClip");
}

// Sets `shape` only for blend shapes: "blendShape.Press" gives BlendShape and "Press". The bare
// prefix with nothing after it is refused.
bool ParseProperty(std::string_view name, AnimationClip::Property& p, std::string& shape) {
    using P = AnimationClip::Property;
    if (name == "localPosition") return p = P::LocalPosition, true;
    if (name == "localRotation") return p = P::LocalRotation, true;
    if (name == "localEulerAngles") return p = P::LocalEulerAngles, true;
    if (name == "localScale") return p = P::LocalScale, true;
    constexpr std::string_view prefix = "blendShape.";
    if (name.substr(0, prefix.size()) == prefix && name.size() > prefix.size()) {
        shape = std::string(name.substr(prefix.size()));
        return p = P::BlendShape, true;
    }
    return false;
}

// Values per key after the time, so a localRotation row has five numbers and a blend-shape row
// two.
int Width(AnimationClip::Property p) {
    switch (p) {
        case AnimationClip::Property::LocalRotation:
            return 4;
        case AnimationClip::Property::BlendShape:
            return 1;
        default:
            return 3;
    }
}

// Tangents that make the Hermite segments straight lines (or flat for "smooth").
AnimationCurve MakeCurve(const std::vector<std::vector<float>>& keys, size_t column, bool smooth,
                         bool constant) {
    std::vector<Keyframe> k;
    for (const auto& row : keys) k.push_back({row[0], row[column], 0, 0});
    // Each pass sets both tangents of one segment, the left key's out and the right key's in.
    // Linear keys (0, 0) and (0.2, 100) give 100 / 0.2 = 500 on both. The outer tangents of the
    // first and last key stay 0.
    for (size_t i = 0; i + 1 < k.size(); ++i) {
        float dt = k[i + 1].time - k[i].time;
        // Two keys at the same time would divide by zero; they get slope 0.
        float slope = dt > 0 ? (k[i + 1].value - k[i].value) / dt : 0;
        // An infinite tangent marks a segment that holds its left value.
        if (constant) slope = INFINITY;
        if (smooth && !constant) slope = 0;
        k[i].outTangent = slope;
        k[i + 1].inTangent = slope;
    }
    return AnimationCurve(std::move(k));
}

Transform* FindPath(GameObject* root, const std::string& path) {
    if (path.empty()) return root->transform();
    return root->transform()->Find(path);
}

}  // namespace

// All checks run before the clip is touched, so a refused curve leaves its curves and length as
// they were.
bool AnimationClip::AddCurve(std::string path, std::string_view property,
                             const std::vector<std::vector<float>>& keysIn,
                             std::string_view interpolation) {
    Curve c;
    c.path = std::move(path);
    if (!ParseProperty(property, c.property, c.blendShape)) {
        log().error("clip '{}': unknown property '{}'", name, property);
        return false;
    }
    if (interpolation != "linear" && interpolation != "constant" && interpolation != "smooth") {
        log().error("clip '{}': unknown interpolation '{}'", name, interpolation);
        return false;
    }
    const size_t width = size_t(Width(c.property));
    // Later code relies on at least one key: keys.back() below, and rotations.front() and back()
    // when sampling.
    if (keysIn.empty()) {
        log().error("clip '{}': curve '{}' of '{}' has no keys", name, property, c.path);
        return false;
    }
    // The finite check also protects the sort below, since a NaN time would break its ordering.
    for (const auto& row : keysIn) {
        if (row.size() != width + 1 ||
            !std::all_of(row.begin(), row.end(), [](float f) { return std::isfinite(f); })) {
            log().error("clip '{}': a key of '{}' on '{}' needs time and {} finite values", name,
                        property, c.path, width);
            return false;
        }
    }
    std::vector<std::vector<float>> keys = keysIn;
    // Stable, so keys that share a time keep their given order and can form a jump: with rotation
    // times 0, 1, 1, 2, sampling at 1 yields the second of the pair.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a[0] < b[0]; });
    c.constant = interpolation == "constant";
    // Rotations are kept whole instead of per channel because they are blended by slerp, which
    // expects unit quaternions.
    if (c.property == Property::LocalRotation) {
        for (const auto& row : keys) {
            c.rotationTimes.push_back(row[0]);
            c.rotations.push_back(Quaternion{row[1], row[2], row[3], row[4]}.normalized());
        }
    } else {
        for (size_t i = 0; i < width; ++i)
            c.channels[i] = MakeCurve(keys, i + 1, interpolation == "smooth", c.constant);
    }
    // Only ever grows the length; keys that all lie before 0 leave it alone.
    length_ = std::max(length_, keys.back()[0]);
    curves_.push_back(std::move(c));
    return true;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string_view json, std::string name,
                                                       std::string_view origin) {
    // Copied before `name` is moved into the clip, because later messages still need it.
    std::string where(origin.empty() ? std::string_view(name) : origin);
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log().error("'{}' is not a clip: malformed JSON", where);
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    try {
        const auto& curves = doc.value("curves", nlohmann::json::array());
        for (const auto& c : curves) {
            std::vector<std::vector<float>> keys =
                c.at("keys").get<std::vector<std::vector<float>>>();
            // One bad curve discards the whole clip; no partly filled clip is returned.
            if (!clip->AddCurve(c.value("path", ""), c.at("property").get<std::string>(), keys,
                                c.value("interpolation", "linear"))) {
                log().error("'{}': clip refused", where);
                return nullptr;
            }
        }
        for (const auto& e : doc.value("events", nlohmann::json::array())) {
            Event ev;
            ev.time = e.at("time").get<float>();
            ev.function = e.at("function").get<std::string>();
            // Kept as JSON text, so a string retains its quotes and 3 stays distinct from 3.0
            // until the event fires.
            if (e.contains("arg")) ev.arg = e["arg"].dump();
            clip->events_.push_back(std::move(ev));
        }
        // FireEvents walks the events in stored order, so they must be in time order here. Events
        // with equal times have no guaranteed order.
        std::sort(clip->events_.begin(), clip->events_.end(),
                  [](const Event& a, const Event& b) { return a.time < b.time; });
        // Must follow the curves, since AddCurve raises the length: a last key at 0.8 with
        // "length": 1.0 ends as 1.0.
        if (doc.contains("length")) clip->length_ = doc["length"].get<float>();
        clip->loop_ = doc.value("loop", false);
    } catch (const std::exception& e) {
        log().error("'{}' is not a usable clip: {}", where, e.what());
        return nullptr;
    }
    // Written as a negated test so that NaN fails too. Zero is accepted.
    if (!(clip->length_ >= 0) || !std::isfinite(clip->length_)) {
        log().error("'{}': bad length", where);
        return nullptr;
    }
    return clip;
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
    if (!root) return;
    for (const Curve& c : curves_) {
        // Paths are looked up on each call, so renamed or replaced children are picked up by the
        // next sample.
        Transform* t = FindPath(root, c.path);
        if (!t) continue;
        switch (c.property) {
            case Property::LocalPosition:
                t->SetLocalPosition({c.channels[0].Evaluate(time), c.channels[1].Evaluate(time),
                                     c.channels[2].Evaluate(time)});
                break;
            case Property::LocalScale:
                t->SetLocalScale({c.channels[0].Evaluate(time), c.channels[1].Evaluate(time),
                                  c.channels[2].Evaluate(time)});
                break;
            case Property::LocalEulerAngles:
                t->SetLocalRotation(Quaternion::Euler(c.channels[0].Evaluate(time),
                                                      c.channels[1].Evaluate(time),
                                                      c.channels[2].Evaluate(time)));
                break;
            case Property::LocalRotation: {
                const auto& times = c.rotationTimes;
                // Index of the first key after `time`. With times 0, 1, 3 and time 2, i is 2, the
                // span is 2 and f is 0.5, halfway between the second and third key. Before the
                // first or after the last key the end rotation is held.
                size_t i =
                    size_t(std::upper_bound(times.begin(), times.end(), time) - times.begin());
                Quaternion q;
                if (i == 0)
                    q = c.rotations.front();
                else if (i == times.size())
                    q = c.rotations.back();
                else {
                    float span = times[i] - times[i - 1];
                    float f = c.constant || span <= 0 ? 0.0f : (time - times[i - 1]) / span;
                    q = Quaternion::Slerp(c.rotations[i - 1], c.rotations[i], f);
                }
                t->SetLocalRotation(q);
                break;
            }
            case Property::BlendShape: {
                auto* skin = t->gameObject()->GetComponent<SkinnedMeshRenderer>();
                if (!skin || !skin->sharedMesh()) break;
                int index = skin->sharedMesh()->GetBlendShapeIndex(c.blendShape);
                // The mesh's own names come first, so a shape called "1" beats index 1. At most
                // six digits keeps std::stoi within int range.
                if (index < 0 && !c.blendShape.empty() && c.blendShape.size() < 7 &&
                    std::all_of(c.blendShape.begin(), c.blendShape.end(), ::isdigit))
                    index = std::stoi(c.blendShape);
                if (index >= 0 && index < skin->sharedMesh()->blendShapeCount())
                    skin->SetBlendShapeWeight(index, c.channels[0].Evaluate(time));
                break;
            }
        }
    }
}

}  // namespace engine
