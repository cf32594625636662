#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;  // [0, 1]
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;  // [0, 1]
};

enum class GradientMode {
    Blend,  // linear blend between neighbouring keys
    Fixed,  // each key's value holds from the previous key up to its own time
};

// Colour ramp over [0, 1] with separate colour and alpha keys. Colour and alpha
// are evaluated independently; outside the keys the end values hold.
class Gradient {
public:
    // White, opaque throughout.
    Gradient();

    // Keys are copied and sorted by time. Empty lists mean white / opaque.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    void SetColorKeys(std::vector<GradientColorKey> keys);
    void SetAlphaKeys(std::vector<GradientAlphaKey> keys);

    GradientMode mode = GradientMode::Blend;

    Color Evaluate(float t) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
