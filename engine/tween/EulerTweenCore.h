#pragma once

#include <cmath>

#include "engine/tween/TweenerCore.h"

namespace engine {

enum class RotateMode {
    Fast,           // each Euler angle takes the shorter way round (never more than 180 degrees)
    FastBeyond360,  // the angles go exactly from start to end, full turns included
};

// A tween of Euler angles (degrees). In Fast mode the change of each angle is folded into
// [-180, 180] so the rotation takes the short way; relative tweens always turn by what was asked.
class EulerTweenCore : public TweenerCore<Vector3> {
public:
    EulerTweenCore(std::shared_ptr<TweenShared> shared, Getter get, Setter set, Vector3 end,
                   double dur, RotateMode mode)
        : TweenerCore(std::move(shared), std::move(get), std::move(set), end, dur), mode_(mode) {}

protected:
    void ComputeChange() override {
        changeValue = endValue - startValue;
        if (mode_ == RotateMode::Fast && !relative) {
            for (int i = 0; i < 3; ++i) changeValue[i] = Shortest(changeValue[i]);
        }
    }

private:
    static float Shortest(float d) {
        d = std::fmod(d, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        if (d < -180.0f) d += 360.0f;
        return d;
    }

    RotateMode mode_;
};

}  // namespace engine
