#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/physics/RaycastHit.h"
#include "game/tools/BrushTool.h"

namespace engine {
class PaintSphere;
}

// The brush of the SVG pattern step: follows the finger over the nail and paints the current
// zone with its paint sphere, which sits on the brush point laid on the zone layer under the
// tool. Nothing shows (and nothing is painted) before a colour is chosen.
class SvgShapeBrushTool : public BrushTool {
public:
    SvgShapeBrushTool();

    engine::Ref<engine::GameObject> processController;
    engine::Ref<engine::GameObject> svgShapeBrushController;
    engine::Ref<engine::GameObject> svgShapeImageTip;
    engine::Ref<engine::PaintSphere> paintSphere;
    std::string m_PrefabPath;
    engine::RaycastHit hit;
    bool isSelectedColor = false;

    static constexpr int kZoneLayerMask = 0x2000;  // layer 13: the SVG zone layer
    static constexpr float kNextRatio = 0.8f;

    // Switches the gestures' global input on and shows the brush model.
    void Show();
    // Switches the global input off and hides the brush point and model.
    void Hide();
    void UpdateBrushSphereColor(engine::Color color);
    void SetChangeCounterAction() override;

    // The counter's downsample steps move on 3, 4, 5, 3...: a change forces a recount.
    static int NextDownsampleSteps(int steps);

protected:
    // A brush hidden and destroyed without being shown again (the step left before a colour
    // was picked) switches the global input back on, so the tools after it still get touches.
    void OnDestroy() override;
    void AfterMove() override;
    bool CanShowBrushPoint() const override { return isSelectedColor; }
    engine::GameObject* BrushRendererObject() const override;

private:
    bool switchedInputOff_ = false;
};
