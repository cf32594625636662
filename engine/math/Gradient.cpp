/*
 * Evaluates a colour ramp by sampling two independent key lists, one for colour and one for alpha,
 * through a single template. The setters clamp and sort key times before storing them, and Sample
 * depends on that order. Evaluate cleans up t, samples each list that has keys and joins the
 * results.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

template <typename Key>
void SortKeys(std::vector<Key>& keys) {
    // NaN times would break the ordering; clamp them to 0 first.
    for (Key& k : keys) k.time = std::isnan(k.time) ? 0.0f : Mathf::Clamp01(k.time);
    // Stability keeps keys with equal times in the order given, so two keys at 0.5 make a hard
    // step from the first to the second.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Value at t between the sorted keys: the end values hold outside them; inside,
// Fixed takes the first key at or after t, Blend mixes the two around t.
template <typename Key, typename Value, typename Get, typename Mix>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get, Mix mix) {
    // Needs a non-empty list. These two checks also settle a single key, and past them t lies
    // strictly inside the range, so the search below stops at a valid key.
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    std::size_t i = 1;
    while (i < keys.size() && keys[i].time < t) ++i;
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (mode == GradientMode::Fixed) return get(b);
    float span = b.time - a.time;
    // With keys at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4 = 0.25.
    float f = span > 0.0f ? (t - a.time) / span : 1.0f;
    return mix(get(a), get(b), f);
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white, 0.0f}, {Color::white, 1.0f}},
      alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
    SetColorKeys(std::move(colorKeys));
    SetAlphaKeys(std::move(alphaKeys));
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> keys) {
    SortKeys(keys);
    colorKeys_ = std::move(keys);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys) {
    SortKeys(keys);
    alphaKeys_ = std::move(keys);
}

Color Gradient::Evaluate(float t) const {
    // Clamp01 passes NaN through, and NaN fails both end checks in Sample, which would then index
    // past a single key.
    if (std::isnan(t)) t = 0.0f;
    t = Mathf::Clamp01(t);
    Color c = Color::white;
    if (!colorKeys_.empty()) {
        c = Sample<GradientColorKey, Color>(
            colorKeys_, t, mode, [](const GradientColorKey& k) { return k.color; },
            [](Color a, Color b, float f) { return Color::LerpUnclamped(a, b, f); });
    }
    float alpha = 1.0f;
    if (!alphaKeys_.empty()) {
        alpha = Sample<GradientAlphaKey, float>(
            alphaKeys_, t, mode, [](const GradientAlphaKey& k) { return k.alpha; },
            [](float a, float b, float f) { return Mathf::LerpUnclamped(a, b, f); });
    }
    // Alpha comes from the alpha keys alone; the alpha stored in a colour key is dropped.
    return {c.r, c.g, c.b, alpha};
}

}  // namespace engine
