#pragma once

#include "game/tools/SpongeGradientBase.h"

class HaiMianFreeModeBushTool;

// The free-design sponge's Next action, bake and stamp: steps through the bands, then bakes the
// chosen colours (band 0 at the top or on the right) and stamps the gradient onto the nail.
class SpongeFreeModeGradientCtrl : public SpongeGradientBase {
public:
    bool isLongPlate = false;

    void SpongeNextAction();
    // Colour keys from the brush's colours, reversed, then the vertical or horizontal bake.
    void SetGradientAction();

protected:
    void Start() override;
    void FinishStamp() override;

private:
    HaiMianFreeModeBushTool* Brush() const;
};
