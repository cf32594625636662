#pragma once

#include <cmath>

#include "engine/tween/TweenerCore.h"

namespace engine {

// A punch: the value swings out by `punch` and back around its start, `vibrato` swings in all,
// fading to rest exactly at the start value. `elasticity` (0..1) is how far the swings go past
// the start on the other side. Linear by default: the fade is part of the shape.
class PunchTweenCore : public TweenerCore<Vector3> {
public:
    PunchTweenCore(std::shared_ptr<TweenShared> shared, Getter get, Setter set, Vector3 punch,
                   double dur, int vibrato, float elasticity)
        : TweenerCore(std::move(shared), std::move(get), std::move(set), Vector3{}, dur),
          punch_(punch),
          vibrato_(vibrato < 1 ? 1 : vibrato),
          elasticity_(elasticity < 0 ? 0 : (elasticity > 1 ? 1 : elasticity)) {
        ease.ease = Ease::Linear;
    }

protected:
    void ComputeChange() override {
        endValue = startValue;
        changeValue = Vector3{};
    }
    double SpeedDistance() const override { return double(punch_.magnitude()); }
    Vector3 ValueAt(double eased, int /*increment*/) const override {
        if (eased <= 0.0 || eased >= 1.0) return startValue;
        double swing = std::sin(eased * vibrato_ * 3.14159265358979);
        if (swing < 0) swing *= elasticity_;
        return startValue + punch_ * float(swing * (1.0 - eased));
    }

private:
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
};

}  // namespace engine
