#pragma once

#include <string>
#include <vector>

#include "game/data/SubStepModel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Second bottom list: the choices of one sub-step ("01".. when it counts them, else its names).
// A choice of a sponge, paper mask or SVG shape opens the colour swatches (third list).
class SubContentScrollView : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::GameObject> SubThreeContentScrollView;
    std::vector<engine::Ref<engine::GameObject>> itemList;
    SubStepModel subModel;

    void RefreshSubViewWithSubStepModel(const SubStepModel& sub);
    void ButtonOnPointerClick(const SubStepModel& sub, const std::string& num);
};
