#pragma once

#include <vector>

#include "game/tools/SpongeBrushTool.h"

// The level-data sponge brush: paints the bands of a guided design's gradient in turn, each in
// its colour from the level data, moving to the next band by itself once a band is fully painted.
class HaiMianBushTool : public SpongeBrushTool {
public:
    HaiMianBushTool();

    std::vector<engine::Color> gradientColors;  // band 0 first

    void UpdatePaintImage();
    std::string BandMaskPath() const;
    std::string BandTipPath() const;
    // Returns `obj` to the object pool after 1.1 s.
    engine::Routine ReleaseObjectLater(engine::GameObject* obj);

protected:
    void Start() override;
    void OnTouchUpHook(const engine::Gesture& gesture) override;

private:
    std::string PartsName() const { return colorCount == 2 ? "2Parts" : "3Parts"; }
};
