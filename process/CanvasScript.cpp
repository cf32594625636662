/*
 * Forwards the process screen's button presses to a step controller and shows or hides the buttons
 * themselves. Shared steps go to the controller that isFreeMode selects, while some actions go to
 * the free-design controller whatever the mode. The controllers are looked up at each press, and a
 * press that finds none is logged and dropped.
 */
#include "process/CanvasScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "process/IProcessButtons.h"
#include "scene/ModelController.h"

using namespace engine;

namespace {

Logger& log() {
    return Log::Get("CanvasScript");
}

// Covers both a missing object and an object without the interface; callers must check for null,
// since the error is logged but nothing is thrown.
IProcessButtons* ButtonsOf(const Ref<GameObject>& obj, const char* which) {
    IProcessButtons* b = obj ? obj->GetComponent<IProcessButtons>() : nullptr;
    if (!b) log().error("no {} step controller to take the press", which);
    return b;
}

// An unassigned button or list is passed over silently, unlike a missing controller.
void Show(const Ref<GameObject>& obj, bool show) {
    if (obj) obj->SetActive(show);
}

}  // namespace

IProcessButtons* CanvasScript::Active() const {
    return isFreeMode ? ButtonsOf(processControllerFreeMode, "free-design")
                      : ButtonsOf(processController, "guided");
}

IProcessButtons* CanvasScript::FreeMode() const {
    return ButtonsOf(processControllerFreeMode, "free-design");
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
    // Without a hand model the press changes nothing, so isFreeMode is not switched on for a start
    // that cannot happen.
    if (!hand) return;
    isFreeMode = true;
    hand->DoOpenHandlAnimation(true);
}

// This press and the three below that use Active() follow the current mode: the same button drives
// the guided controller until isFreeMode is set, and the free-design one after that.
void CanvasScript::NextButtonAction() {
    if (auto* c = Active()) c->StartNextFingerAction();
}
void CanvasScript::SpongeNextButtonAction() {
    if (auto* c = Active()) c->SponeDoDrawColorStep();
}
void CanvasScript::GameNextButtonAction() {
    if (auto* c = Active()) c->CurrentFingerNextStepAction();
}
void CanvasScript::SelectNailPlateAction(int nailPlateNum) {
    if (auto* c = Active()) c->SelectNailPlatePrefabsAction(nailPlateNum);
}
void CanvasScript::SvgNextButtonAction() {
    // The SVG Next belongs to the free design in both modes.
    if (auto* c = FreeMode()) c->SvgShapeNextZoneAction();
}
void CanvasScript::SetGraffitiRadiusValue(float value) {
    // The mode is tested before the lookup, so in guided mode the slider is ignored without
    // logging a missing controller. The undo and finish-view actions below do the same.
    if (!isFreeMode) return;
    if (auto* c = FreeMode()) c->SetGraffitiRadiusValue(value);
}
void CanvasScript::GraffitiUndoAction() {
    if (!isFreeMode) return;
    if (auto* c = FreeMode()) c->GraffitiUndoAction();
}
void CanvasScript::FreeModeFinishViewNoThanksBtnAction() {
    if (!isFreeMode) return;
    if (auto* c = FreeMode()) c->FinishViewNoThanksBtnAction();
}
void CanvasScript::FreeModeFinishViewClamBtnAction() {
    if (!isFreeMode) return;
    if (auto* c = FreeMode()) c->FinishViewClamBtnAction();
}
// The two back actions do not test the mode, so they reach the free-design controller even when
// isFreeMode is false.
void CanvasScript::BackToLastStepSelectPlate() {
    if (auto* c = FreeMode()) c->BackToLastStepSelectPlate();
}
void CanvasScript::BackToLastStepForBaseMap() {
    if (auto* c = FreeMode()) c->BackToLastStepForBaseMap();
}

void CanvasScript::ShowScrollViewWithBigStepModel(const BigStepModel&) {
    // The bottom lists are filled by the list components (not built yet).
}

// Hides all three list levels at once, so callers need not know which of them is open.
void CanvasScript::HideBottomScrollView() {
    Show(contentScrollview, false);
    Show(subContentScrollview, false);
    Show(SubThreecontentScrollview, false);
}
