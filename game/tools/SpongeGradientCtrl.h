#pragma once

#include <string>

#include "game/tools/SpongeGradientBase.h"

// The level-data sponge's gradient: the colours come from the level data ("FF0000.00FF00",
// bottom first), are baked at once, and the stamp's end goes to the guided step controller.
class SpongeGradientCtrl : public SpongeGradientBase {
public:
    engine::Ref<engine::GameObject> processController;
    std::string gradientColorString;

    void SpongeNextAction();
    // The colours of `gradientColorString`, bottom first; bad codes are logged and skipped.
    std::vector<engine::Color> ParseColors() const;

protected:
    void Start() override;
    void FinishStamp() override;
};
