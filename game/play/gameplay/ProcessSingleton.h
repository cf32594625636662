#pragma once

#include "game/data/SubStepModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

class PorcessController;
class PorcessControllerFreeMode;

// Stands between the tools and pickers and the step controller that runs: the guided and the
// free-design controllers register here when they start, the tools' step-finished reports go to
// the active one, the player's choices to the free-design one. Each controller is looked up on
// its stored object at every call; a report with no controller to take it is logged and dropped.
class ProcessSingleton {
public:
    static ProcessSingleton& Instance();
    static ProcessSingleton& GetInstance() { return Instance(); }

    engine::Ref<engine::GameObject> processController;
    engine::Ref<engine::GameObject> processControllerFreeMode;
    bool isFreeModel = false;

    void FinishFixNailAction();
    void FinishPaperColorAction();
    void FinishSpongeColorAction();

    void BottomScrollViewClickWithSubSubStepModel(const SubStepModel& model,
                                                  const std::string& name);
    void BottomScrollViewClickWithSubThreeStepModel(const SubStepModel& model, engine::Color color,
                                                    const std::string& subSelectName);
    void BottomScrollViewClickWithSubStepModel(const SubStepModel& model);
    void FinishChooseSticker();

    // The two controllers on their registered objects; null when not registered.
    PorcessControllerFreeMode* FreeMode() const;
    PorcessController* Guided() const;

    static void ResetForTests();
};
