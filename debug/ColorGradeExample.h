#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

// One colour-grading configuration of the example: shadow, mid-tone and highlight colours.
class ColorGradeConfig : public engine::Behaviour {
public:
    engine::Color _Shadows{1, 1, 1, 0.5f};
    engine::Color _Midtones{1, 1, 1, 0.5f};
    engine::Color _Hilights{1, 1, 1, 0.5f};
};

// A developer example that selects the next colour-grading configuration on each press of the
// primary button or a first touch. Nothing applies the selection to the picture; the camera
// effect is only held.
class ColorGradeExample : public engine::Behaviour {
public:
    engine::Ref<engine::Behaviour> m_CameraEffect;
    std::vector<engine::Ref<ColorGradeConfig>> m_Configs;
    int m_CurrentConfig = 0;

    ColorGradeConfig* CurrentConfig() const;

protected:
    void Update() override;

private:
    bool warnedEmpty_ = false;
};
