/*
 * Holds the state of the colour list between a refresh and the click that follows it.
 */
#pragma once

#include <string>
#include <vector>

#include "game/data/SubStepModel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

// Third bottom list: colour swatches for the choice `subSelectName` of a sub-step.
class SubThreeContentScrollView : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Content;
    std::vector<engine::Ref<engine::GameObject>> itemList;
    std::vector<engine::Color> colorList;
    SubStepModel subModel;
    // Set by the refresh and sent with the clicked colour, so the receiver knows which choice the
    // colour is for.
    std::string subSelectName;

    void RefreshSubViewWithColorList(const SubStepModel& sub,
                                     const std::vector<engine::Color>& colors,
                                     const std::string& name);
    void ButtonOnPointerClick(const SubStepModel& sub, engine::Color color);
};
