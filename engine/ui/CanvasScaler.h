#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

// How big a canvas's units are on screen. With ScaleWithScreenSize the canvas keeps the reference
// resolution's proportions: the scale is blended (in log space) between width and height ratios
// by `matchWidthOrHeight` (0 = width, 1 = height), or the smaller / larger ratio for Expand /
// Shrink. ConstantPixelSize uses `scaleFactor` as is.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;
    float physicalUnitDpi = 96.0f;  // for ConstantPhysicalSize: points per inch

    // The scale for a screen of w x h pixels.
    float ComputeScale(float width, float height) const;
};

}  // namespace engine
