#pragma once

#include "game/tools/BaseController.h"

// The solid-colour layer of a guided design: lays the layer's images from the level data over the
// nail (colour, shadow, highlight and an unmasked colour copy) and gives the brush the colour the
// layer image's name carries ("solid_FF8899" paints in #FF8899).
class SolidColorBrushController : public BaseController {
public:
    engine::Ref<engine::GameObject> brushTool;
    engine::Ref<engine::GameObject> brushDrawColor;

    void DetachTouchHandlers();

protected:
    void Start() override;
};
