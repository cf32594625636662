/*
 * Keeps keyframes ordered by time and evaluates the curve through them. SetKeys, AddKey and
 * MoveKey maintain that order, which the binary searches depend on. Evaluate brings a time outside
 * the keys into their range by the wrap modes, then returns an end key's value or blends the two
 * neighbouring keys with Hermite.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

float Hermite(const Keyframe& k0, const Keyframe& k1, float t) {
    float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    // A non-finite tangent on either side of the segment is enough to hold the left value, and it
    // keeps infinities and NaN out of the sum below.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    float s = (t - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit time while s runs from 0 to 1, so dt scales them. With values 0
    // and 10, flat tangents and s = 0.25, h01 is 0.15625 and the result 1.5625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

// Maps t outside [start, end] into it by the wrap mode.
float Wrap(float t, float start, float end, WrapMode mode) {
    float len = end - start;
    if (len <= 0.0f) return start;
    // With keys from 1 to 3, t = 3.5 loops to 1.5 and ping-pongs to 2.5.
    switch (mode) {
        case WrapMode::Loop:
            return start + Mathf::Repeat(t - start, len);
        case WrapMode::PingPong:
            return start + Mathf::PingPong(t - start, len);
        case WrapMode::Clamp:
            break;
    }
    return Mathf::Clamp(t, start, end);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would make the slope divide by zero, so a single key is left.
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0, 0}});
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0, 0}});
    return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, value, 0, 0}});
    return AnimationCurve({Keyframe{t0, value, 0, 0}, Keyframe{t1, value, 0, 0}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // NaN times cannot be ordered; such keys are dropped.
    keys.erase(std::remove_if(keys.begin(), keys.end(),
                              [](const Keyframe& k) { return std::isnan(k.time); }),
               keys.end());
    // Keys sharing a time are kept, and the stable sort leaves them in the order given.
    std::stable_sort(keys.begin(), keys.end(), ByTime);
    keys_ = std::move(keys);
}

int AnimationCurve::AddKey(Keyframe key) {
    if (std::isnan(key.time)) return -1;
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
    if (it != keys_.end() && it->time == key.time) return -1;
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe{time, value, 0, 0});
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= length() || std::isnan(key.time)) return -1;
    keys_.erase(keys_.begin() + index);
    // Unlike AddKey, a time already taken is accepted; the moved key goes before the one there.
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // A NaN time would fail each comparison below, so it takes the first value here.
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    float start = keys_.front().time, end = keys_.back().time;
    if (time < start) time = Wrap(time, start, end, preWrapMode);
    if (time > end) time = Wrap(time, start, end, postWrapMode);
    // Wrapping can land exactly on an end: looping keys from 1 to 3, time 5 becomes 1 and gives
    // the first value.
    if (time <= start) return keys_.front().value;
    if (time >= end) return keys_.back().value;
    Keyframe probe{time, 0, 0, 0};
    // Finds the first key later than time, so a time exactly on an inner key begins the segment to
    // its right.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), probe, ByTime);
    // start < time < end, so keys exist on both sides.
    return Hermite(*(it - 1), *it, time);
}

}  // namespace engine
