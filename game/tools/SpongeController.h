#pragma once

#include "game/tools/BaseController.h"

// The level-data sponge step: the sponge layers laid on the nail from a guided design's images,
// the gradient colours handed to the gradient component from the sponge layer's name.
class SpongeController : public BaseController {
public:
    engine::Ref<engine::GameObject> spongeNextButton;
    engine::Ref<engine::GameObject> handObject;
    engine::Ref<engine::GameObject> sponeDrawColor;
    engine::Ref<engine::GameObject> spongeGradientCtrl;
    engine::Ref<engine::GameObject> spongeBrush;

    void DetachTouchHandlers();

protected:
    void Start() override;
};
