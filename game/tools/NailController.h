#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// Holds the two tools of the nail-fixing step together for one finger: hands them the nail,
// switches from the clipper to the filer after the last cut, makes the cut nail paintable for
// the filer, opens the fixing guide by the guide rule and raises the cut-nail events. The step
// ends with the filer's finish report; the step controller then takes `afterNailObject`.
class NailController : public engine::Behaviour {
public:
    static constexpr const char* kMaskPath = "Other/Image/luojiamask.png";

    engine::Ref<engine::GameObject> fingerObject;
    engine::Ref<engine::GameObject> processController;
    engine::Ref<engine::GameObject> nailCutter;
    engine::Ref<engine::GameObject> clipperCollider;
    engine::Ref<engine::GameObject> filerObject;
    engine::Ref<engine::GameObject> fixNailsAnchor;
    engine::Ref<engine::GameObject> afterNailObject;
    float toolMoveTime = 0.5f;

    // The clipper is done: on to the filer.
    void ChangeToolAction();
    void DetachTouchHandlers();
    void DestoryLuojiaAction();

    // The guide is shown while not passed, or at every fixing when the remote switch says so.
    static bool ShouldShowGuide();

protected:
    void Start() override;

private:
    engine::Routine StartDoAnimation();
    engine::Routine DestoryNailCutter();
    void MoveFilerToOriginPosition();
    void MakeCutNailPaintable(engine::GameObject& nail);
    void LogCutNailEvents();
};
