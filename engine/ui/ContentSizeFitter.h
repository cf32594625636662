#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Sizes its own rect to the min or preferred size its layout components report (a layout group,
// a text), per axis; the anchors and pivot stay.
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Applies the fit along one axis now (the layout pass calls it).
    void SetLayout(int axis);
};

}  // namespace engine
