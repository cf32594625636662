#pragma once

#include "engine/core/Ref.h"
#include "game/tools/BaseController.h"

class DianhuabiTool;

// Tool controller of a guided design's dotting step: lays the dot layer on the nail plate (it
// stays under the plate), gives it and the pen's painted-area counter the current finger's
// images from the level data, and starts the pen.
class PointBrushController : public BaseController {
public:
    engine::Ref<engine::GameObject> pointBrushTool;
    engine::Ref<engine::GameObject> pointBrushColor;

    void StartPointAction();
    void DetachTouchHandlers();
    DianhuabiTool* pen() const;

protected:
    void Start() override;
};
