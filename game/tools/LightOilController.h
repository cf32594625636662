#pragma once

#include "game/tools/BaseController.h"

// Prepares the light-oil (gloss) layer for the plain brush: the draw group laid on the nail plate
// (it stays there), the oil layer cleared to transparent white and the fade layer given the
// light-oil texture.
class LightOilController : public BaseController {
public:
    static constexpr const char* kTexture = "Other/Image/LightOil/NakedNail4/01.png";

    engine::Ref<engine::GameObject> brushTool;
    engine::Ref<engine::GameObject> lightOilDrawColor;

protected:
    void Start() override;
};
