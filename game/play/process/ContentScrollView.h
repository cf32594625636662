#pragma once

#include <vector>

#include "game/data/BigStepModel.h"
#include "game/data/SubStepModel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// First bottom list: the sub-steps of the current big step. A click opens the choices of a
// sub-step that has some (second list) and reports the sub-step to the router.
class ContentScrollView : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::GameObject> SubContentScrollView;
    std::vector<engine::Ref<engine::GameObject>> itemList;
    BigStepModel stepModel;

    void RefreshSubViewWithBigStepModel(const BigStepModel& model);
    void ButtonOnPointerClick(const SubStepModel& sub);
};
