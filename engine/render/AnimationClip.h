#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

// A keyframed animation of an object tree: local position, rotation and scale of objects found by
// path below the animated object, and blend-shape weights of their SkinnedMeshRenderers. Values
// are sampled at a time in seconds; between keys they are interpolated linearly (rotations by
// slerp) unless the curve asks for "constant" (hold) or "smooth" (flat tangents, an ease).
//
// Content format ("*.anim.json"):
//   {
//     "length": 1.0,          // seconds; default: the last key's time
//     "loop": false,
//     "curves": [
//       {"path": "",            "property": "localPosition",    "keys": [[0, x, y, z], [1, x, y,
//       z]]},
//       {"path": "Arm/Hand",    "property": "localRotation",    "keys": [[0, x, y, z, w], ...]},
//       {"path": "Arm",         "property": "localEulerAngles", "keys": [[0, ex, ey, ez], ...]},
//       {"path": "Arm",         "property": "localScale",       "keys": [[0, x, y, z], ...]},
//       {"path": "Brush",       "property": "blendShape.Press", "keys": [[0, 0], [0.2, 100]]},
//       {"path": "Brush",       "property": "blendShape.1",     "keys": [[0, 0]],
//        "interpolation": "constant"}
//     ],
//     "events": [{"time": 0.5, "function": "OnStep", "arg": 3}]
//   }
// "path" is a '/'-separated chain of child names from the animated object ("" is the object
// itself). A blend shape is named after "blendShape." by its name in the mesh, or by its index.
// Euler keys are degrees, interpolated per axis (so they may turn more than half a revolution).
// Event "arg" is optional: a bool, int, float or string passed to the operation.
class AnimationClip : public Object {
public:
    enum class Property { LocalPosition, LocalRotation, LocalEulerAngles, LocalScale, BlendShape };

    struct Curve {
        std::string path;
        Property property = Property::LocalPosition;
        std::string blendShape;  // name or index, for BlendShape curves
        // x, y, z (and w for rotations); for blend shapes only x.
        AnimationCurve channels[3];
        std::vector<float> rotationTimes;
        std::vector<Quaternion> rotations;
        bool constant = false;
    };

    struct Event {
        float time = 0;
        std::string function;
        // Raw JSON text of "arg" ("" when absent); decoded by the animator.
        std::string arg;
    };

    explicit AnimationClip(std::string name = "AnimationClip") : Object(std::move(name)) {}

    // Null (logged with `origin`) for bad JSON, an unknown property or malformed keys.
    static std::shared_ptr<AnimationClip> FromJson(std::string_view json, std::string name,
                                                   std::string_view origin = {});

    float length() const { return length_; }
    bool isLooping() const { return loop_; }
    void SetLength(float seconds) { length_ = seconds; }
    void SetLooping(bool loop) { loop_ = loop; }
    const std::vector<Curve>& curves() const { return curves_; }
    const std::vector<Event>& events() const { return events_; }

    // Curves built in code (tests, tools). Keys are (time, value...) rows as in the file.
    bool AddCurve(std::string path, std::string_view property,
                  const std::vector<std::vector<float>>& keys,
                  std::string_view interpolation = "linear");
    void AddEvent(Event e) { events_.push_back(std::move(e)); }

    // Writes every curve's value at `time` (seconds, already wrapped or clamped by the caller)
    // into the objects below `root`. Paths that are missing are skipped.
    void SampleAnimation(GameObject* root, float time) const;

private:
    float length_ = 0;
    bool loop_ = false;
    std::vector<Curve> curves_;
    std::vector<Event> events_;
};

}  // namespace engine
