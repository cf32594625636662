/*
 * Turns a screen size in pixels into the pixels per canvas unit that Canvas::LayoutRoot applies.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"

namespace engine {

float CanvasScaler::ComputeScale(float width, float height) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor > 0 ? scaleFactor : 1.0f;
        case ScaleMode::ConstantPhysicalSize: {
            const float dpi = Screen::dpi() > 0 ? Screen::dpi() : 96.0f;
            return dpi / (physicalUnitDpi > 0 ? physicalUnitDpi : 96.0f);
        }
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    // Ratios of zero or less have no usable logarithm, so such sizes give scale 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || width <= 0 || height <= 0)
        return 1.0f;
    const float rw = width / referenceResolution.x;
    const float rh = height / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return Mathf::Min(rw, rh);
        case ScreenMatchMode::Shrink:
            return Mathf::Max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float t = Mathf::Clamp01(matchWidthOrHeight);
    // Blending logarithms weighs doubling and halving equally: ratios 2 and 0.5 at t = 0.5 give
    // 2^0 = 1, where a plain average would give 1.25.
    return std::pow(2.0f, Mathf::Lerp(std::log2(rw), std::log2(rh), t));
}

}  // namespace engine
