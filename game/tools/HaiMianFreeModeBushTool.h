#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/tools/SpongeBrushTool.h"

// The free-design sponge brush: the player picks two or three bands and a direction, then a
// colour per band and dabs the band's area. A colour change wipes the band's strokes; the Next
// button shows once the band is painted enough.
class HaiMianFreeModeBushTool : public SpongeBrushTool {
public:
    HaiMianFreeModeBushTool();

    std::shared_ptr<engine::Material> SpriteDefaultM;  // shows the tip image
    std::vector<engine::Color> colorList;
    bool isVerticalDirection = false;
    std::string directionString;
    int undoCount = 0;

    void UpdatePartCountAction(bool isVertical, int partCount);
    void UpdateCurrentSelectColor(engine::Color color);
    void UpdatePaintImage();
    void UpdateTipImage();
    bool IsHaveNextZone() const { return colorIndex < colorCount - 1; }
    void DrawNextZone();

    // Global touch input on and the tool's first child shown / input off, first child and brush
    // point hidden.
    void Show();
    void Hide();

    // Resource paths of the band mask, band tip and overview tip as things stand.
    std::string BandMaskPath() const;
    std::string BandTipPath() const;
    std::string OverviewTipPath() const;

protected:
    void Start() override;
    void OnTouchStartHook(const engine::Gesture& gesture) override;
    void SetChangeCounterAction() override;

private:
    std::string PartsName() const { return colorCount == 2 ? "2Parts" : "3Parts"; }
    void ShowTip(const std::shared_ptr<engine::Texture>& tip);
};
