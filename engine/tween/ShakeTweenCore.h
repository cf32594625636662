#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/tween/TweenerCore.h"

namespace engine {

// A shake: the value jumps between random offsets around its start, about `vibrato` times a
// second, each at most `strength` per axis, ending exactly at the start value. `randomness`
// (degrees, 0..180) is how far each jump's direction may stray from straight back across;
// `fadeOut` shrinks the offsets towards the end. Linear by default: the fade is part of the shape.
class ShakeTweenCore : public TweenerCore<Vector3> {
public:
    ShakeTweenCore(std::shared_ptr<TweenShared> shared, Getter get, Setter set, Vector3 strength,
                   double dur, int vibrato, float randomness, bool fadeOut)
        : TweenerCore(std::move(shared), std::move(get), std::move(set), Vector3{}, dur),
          strength_(strength),
          vibrato_(vibrato < 1 ? 1 : vibrato),
          randomness_(randomness < 0 ? 0 : (randomness > 180 ? 180 : randomness)),
          fadeOut_(fadeOut) {
        ease.ease = Ease::Linear;
        seed_ = (shared_->shakeSeed = shared_->shakeSeed * 1664525u + 1013904223u);
        if (seed_ == 0) seed_ = 1;
    }

protected:
    void ComputeChange() override {
        endValue = startValue;
        changeValue = Vector3{};
        int n = int(std::lround(double(vibrato_) * duration));
        if (n < 2) n = 2;
        offsets_.assign(size_t(n) + 1, Vector3{});
        Vector3 dir = RandomDirection();
        for (int k = 1; k < n; ++k) {
            // Roughly back across the start, strayed by up to `randomness` degrees.
            Vector3 away = RandomDirection();
            float stray = randomness_ / 180.0f;
            dir = (-dir * (1.0f - stray) + away * stray).normalized();
            if (dir.sqrMagnitude() == 0) dir = away;
            float fade = fadeOut_ ? 1.0f - float(k) / float(n) : 1.0f;
            offsets_[size_t(k)] = Vector3::Scale(dir, strength_) * fade;
        }
    }
    double SpeedDistance() const override { return double(strength_.magnitude()); }
    Vector3 ValueAt(double eased, int /*increment*/) const override {
        if (eased <= 0.0 || eased >= 1.0 || offsets_.size() < 2) return startValue;
        double x = eased * double(offsets_.size() - 1);
        size_t i = size_t(x);
        float f = float(x - double(i));
        return startValue + offsets_[i] + (offsets_[i + 1] - offsets_[i]) * f;
    }

private:
    float Next() {
        seed_ ^= seed_ << 13;
        seed_ ^= seed_ >> 17;
        seed_ ^= seed_ << 5;
        return float(seed_ >> 8) / float(1u << 24);
    }
    Vector3 RandomDirection() {
        float z = Next() * 2.0f - 1.0f;
        float a = Next() * 6.2831853f;
        float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
        return {r * std::cos(a), r * std::sin(a), z};
    }

    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    uint32_t seed_;
    std::vector<Vector3> offsets_;
};

}  // namespace engine
