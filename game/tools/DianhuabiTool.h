#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/tools/BrushTool.h"

// The dotting pen: tap the nail and the pen travels there and dabs it; or drag the pen itself
// and let go, and it dabs where it is. The dabs paint through the paint components under the
// pen's tip; a blinking tip marker shows until enough of the dot layer is painted.
class DianhuabiTool : public BrushTool {
public:
    DianhuabiTool();

    engine::Ref<engine::GameObject> processController;
    int brushCheckLaymask = 0;  // layer number of the surface that takes dots
    int toolLaymask = 0;        // layer number of the pen's own collider
    engine::Ref<engine::GameObject> dianzhuiTip;
    engine::Ref<engine::GameObject> dianzhuiObject;
    bool isTouchTool = false;
    bool isAnimation = false;
    bool isFinish = false;

    // A dot layer counts as painted once fewer than this many counted pixels are left.
    static constexpr int kFinishMargin = 50;

    void StartDianZhuiAction();
    void FinishAnimation();
    engine::Routine WeatingForAnimation(float time);

    void On_TouchStart(const engine::Gesture& gesture) override;
    void On_TouchUp(const engine::Gesture& gesture) override;

    static int LayerBit(int layer) { return int(1u << (unsigned(layer) & 31u)); }

protected:
    bool CanMoveTool() const override { return isTouchTool; }
    void AfterMove() override {}

private:
    engine::Routine ChangeDianZhuiTipAlpha();
    engine::Routine JudgeIsFinish(float time);
};
