/*
 * Passes tool reports and player choices on to a step controller. For the three finish reports
 * isFreeModel picks the controller, and the pick is strict: when the chosen one is absent the
 * other is not tried. Choices from the bottom lists go to the free-design controller and are
 * dropped without a log when it is absent.
 */
#include "game/play/gameplay/ProcessSingleton.h"

#include "engine/core/Log.h"
#include "game/play/freemode/PorcessControllerFreeMode.h"
#include "game/nail/GameplayServices.h"
#include "game/play/process/PorcessController.h"

namespace {
engine::Logger& Log() {
    return engine::Log::Get("ProcessSingleton");
}
}  // namespace

ProcessSingleton& ProcessSingleton::Instance() {
    static ProcessSingleton instance;
    return instance;
}

// Null means either that no object is registered or that it lacks the component; the callers treat
// both alike.
PorcessControllerFreeMode* ProcessSingleton::FreeMode() const {
    engine::GameObject* go = processControllerFreeMode.Get();
    return go ? go->GetComponent<PorcessControllerFreeMode>() : nullptr;
}

PorcessController* ProcessSingleton::Guided() const {
    engine::GameObject* go = processController.Get();
    return go ? go->GetComponent<PorcessController>() : nullptr;
}

void ProcessSingleton::FinishFixNailAction() {
    if (isFreeModel) {
        // Returning the void call leaves the method here, so the error at the end is reached just
        // when the chosen mode has no controller.
        if (auto* c = FreeMode()) return c->FinishFixNailAction();
    } else if (auto* g = Guided()) {
        return g->FinishFixNailAction();
    }
    Log().error("FinishFixNailAction: no step controller to take it");
}

void ProcessSingleton::FinishPaperColorAction() {
    if (isFreeModel) {
        if (auto* c = FreeMode()) return c->FinishPaperDrawColorPaintingAction();
    } else if (auto* g = Guided()) {
        return g->FinishPaperDrawColorPaintingAction();
    }
    Log().error("FinishPaperColorAction: no step controller to take it");
}

void ProcessSingleton::FinishSpongeColorAction() {
    if (isFreeModel) {
        if (auto* c = FreeMode()) return c->FinishSpongePaintingAction();
    } else if (auto* g = Guided()) {
        return g->FinishSpongePaintingAction();
    }
    Log().error("FinishSpongeColorAction: no step controller to take it");
}

void ProcessSingleton::BottomScrollViewClickWithSubSubStepModel(const SubStepModel& model,
                                                                const std::string& name) {
    if (auto* c = FreeMode()) c->BottomScrollViewClickWithSubSubStepModel(model, name);
}

void ProcessSingleton::BottomScrollViewClickWithSubThreeStepModel(const SubStepModel& model,
                                                                  engine::Color color,
                                                                  const std::string&) {
    if (auto* c = FreeMode()) c->BottomScrollViewClickWithSubThreeStepModel(model, color);
}

void ProcessSingleton::BottomScrollViewClickWithSubStepModel(const SubStepModel& model) {
    // The first list reports here in a guided game too, and this check drops the click. The other
    // two list clicks have no such check.
    if (!isFreeModel) return;
    if (auto* c = FreeMode()) c->BottomScrollViewClickWithSubStepModel(model);
}

void ProcessSingleton::FinishChooseSticker() {
    // Writing the field is the whole effect: the controller then counts stickers as its current
    // tool, and none of its methods is called.
    if (auto* c = FreeMode()) c->currentDrawComponent = SubStepModel::SubStepEnum::FreeModeSticker;
}

void ProcessSingleton::ResetForTests() {
    auto& r = Instance();
    r.processController.Reset();
    r.processControllerFreeMode.Reset();
    r.isFreeModel = false;
}
