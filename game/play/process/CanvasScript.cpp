/*
 * Forwards the presses of the manicure screen's buttons to a step controller and shows or hides
 * the buttons and bottom lists. Presses that both modes know go through one macro that reads
 * isFreeMode, so whoever starts a game must set that flag before the first press. Some presses
 * belong to the free design alone and either skip the flag or are dropped in a guided game.
 */
#include "game/play/process/CanvasScript.h"

#include "game/data/BigStepModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/play/freemode/PorcessControllerFreeMode.h"
#include "game/play/process/ContentScrollView.h"
#include "game/play/process/PorcessController.h"
#include "game/nail/ModelController.h"

using namespace engine;

namespace {

Logger& log() {
    return Log::Get("CanvasScript");
}

// Covers both a missing object and an object without the component. The error is logged here, so
// callers just test for null.
template <class T>
T* ControllerOn(const Ref<GameObject>& obj, const char* which) {
    T* c = obj ? obj->GetComponent<T>() : nullptr;
    if (!c) log().error("no {} step controller to take the press", which);
    return c;
}

void Show(const Ref<GameObject>& obj, bool show) {
    if (obj) obj->SetActive(show);
}

}  // namespace

PorcessController* CanvasScript::Guided() const {
    return ControllerOn<PorcessController>(processController, "guided");
}

PorcessControllerFreeMode* CanvasScript::FreeMode() const {
    return ControllerOn<PorcessControllerFreeMode>(processControllerFreeMode, "free-design");
}

void CanvasScript::SetNextButtonAction(bool show) {
    Show(nextButton, show);
}
void CanvasScript::SetSpongeNextButtonAction(bool show) {
    Show(spongeNextButton, show);
}
void CanvasScript::SetGameNextButtonAction(bool show) {
    Show(gameNextButton, show);
}

void CanvasScript::StartButtonAction() {
    auto* hand = modelController ? modelController->GetComponent<ModelController>() : nullptr;
    if (!hand) return;
    // Set after the hand is found, so a press without a hand leaves the mode as it was.
    isFreeMode = true;
    hand->DoOpenHandlAnimation(true);
}

// The presses below go to the controller of the mode the hub is in.
#define LQ_FORWARD(call)                       \
    do {                                       \
        if (isFreeMode) {                      \
            if (auto* c = FreeMode()) c->call; \
        } else if (auto* c = Guided()) {       \
            c->call;                           \
        }                                      \
    } while (0)

// The macro pastes the call text behind both pointer types, so the two controllers must each have
// a method with this name and these arguments.
void CanvasScript::NextButtonAction() {
    LQ_FORWARD(StartNextFingerAction());
}
void CanvasScript::SpongeNextButtonAction() {
    LQ_FORWARD(SponeDoDrawColorStep());
}
void CanvasScript::GameNextButtonAction() {
    LQ_FORWARD(CurrentFingerNextStepAction());
}
void CanvasScript::SelectNailPlateAction(int nailPlateNum) {
    LQ_FORWARD(SelectNailPlatePrefabsAction(nailPlateNum));
}

void CanvasScript::SvgNextButtonAction() {
    // The SVG Next belongs to the free design in both modes.
    if (auto* c = FreeMode()) c->SvgShapeNextZoneAction();
}
void CanvasScript::SetGraffitiRadiusValue(float value) {
    // Leaving before the lookup keeps slider moves in a guided game from logging a missing
    // controller.
    if (!isFreeMode) return;
    if (auto* c = FreeMode()) c->SetGraffitiRadiusValue(value);
}
void CanvasScript::GraffitiUndoAction() {
    if (!isFreeMode) return;
    if (auto* c = FreeMode()) c->GraffitiUndoAction();
}
// After a guided game the claim ends it too; dropping it would leave the player on an empty
// screen.
void CanvasScript::FreeModeFinishViewNoThanksBtnAction() {
    LQ_FORWARD(FinishViewNoThanksBtnAction());
}
void CanvasScript::FreeModeFinishViewClamBtnAction() {
    LQ_FORWARD(FinishViewClamBtnAction());
}
#undef LQ_FORWARD
void CanvasScript::BackToLastStepSelectPlate() {
    // Goes to the free-design controller whatever isFreeMode says.
    if (auto* c = FreeMode()) c->BackToLastStepSelectPlate();
}
void CanvasScript::BackToLastStepForBaseMap() {
    if (auto* c = FreeMode()) c->BackToLastStepForBaseMap();
}

void CanvasScript::ShowScrollViewWithBigStepModel(const BigStepModel& model) {
    // Refreshes only: the caller decides when the list shows.
    auto* list = contentScrollview ? contentScrollview->GetComponent<ContentScrollView>() : nullptr;
    if (!list) {
        log().error("no step list to show the big step in");
        return;
    }
    list->RefreshSubViewWithBigStepModel(model);
}

void CanvasScript::HideBottomScrollView() {
    // All three go together, because a click in the first list may have opened the second.
    Show(contentScrollview, false);
    Show(subContentScrollview, false);
    Show(SubThreecontentScrollview, false);
}
