#pragma once

#include <memory>

namespace engine {

class AnimationCurve;

// The easing curves a tween can follow. Unset means "the default ease" (Easing::Default).
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Evaluation of the ease curves on normalised time: f(0) = 0 and f(1) = 1 for every curve; Back
// and Elastic overshoot in between. Classic Penner forms, so the shapes match what animators
// expect.
class Easing {
public:
    // What "the default ease" means everywhere a tween has none set.
    static constexpr Ease Default = Ease::OutQuad;
    static constexpr float DefaultOvershoot = 1.70158f;

    // `overshootOrAmplitude` is the overshoot of Back and the amplitude of Elastic; `period` is the
    // Elastic period in normalised time (0 picks the usual 0.3, or 0.45 for in-out).
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = DefaultOvershoot,
                          float period = 0.0f);
};

// An ease as a tween carries it: a named curve with its parameters, or an AnimationCurve whose
// time axis is stretched so the last key falls on t = 1.
struct EaseSpec {
    Ease ease = Ease::Unset;
    float overshootOrAmplitude = Easing::DefaultOvershoot;
    float period = 0.0f;
    std::shared_ptr<const AnimationCurve> curve;

    float Evaluate(float t) const;
};

}  // namespace engine
