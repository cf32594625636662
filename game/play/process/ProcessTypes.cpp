/*
 * Binds text names to C++ members of the guided step controller, the button hub and the three
 * bottom lists, so that scene data can set fields and name operations without knowing the classes.
 * One function does it in a single pass: base types first, then the five behaviours, each with
 * Behaviour as its base. The strings are the contract with stored data, while the member pointers
 * beside them tie each name to the code. Members filled during play, such as the current finger's
 * tools or a list's items, are left unbound.
 */
#include "game/play/process/ProcessTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/ui/FoundationUiTypes.h"
#include "game/play/process/CanvasScript.h"
#include "game/play/process/ContentScrollView.h"
#include "game/play/process/PorcessController.h"
#include "game/play/process/SubContentScrollView.h"
#include "game/play/process/SubThreeContentScrollView.h"

using engine::Behaviour;
using engine::TypeRegistry;

void RegisterProcessTypes() {
    // The controller is the first type this function registers itself, so finding it stands for
    // the whole set, and a second call returns before anything is registered twice.
    if (TypeRegistry::Find<PorcessController>()) return;
    TypeRegistry::RegisterCoreTypes();
    RegisterFoundationUiTypes();  // the list items are pressable through ButtonHandler
    using P = PorcessController;
    // Only references and settings that exist before play are bound. FinishModelAnimation is
    // virtual, so a call through its member pointer still reaches an override in a derived class.
    TypeRegistry::Register<PorcessController>("PorcessController")
        .Base<Behaviour>()
        .Field("objectPool", &P::objectPool)
        .Field("handModel", &P::handModel)
        .Field("modelController", &P::modelController)
        .Field("fingerBones", &P::fingerBones)
        .Field("mainCanvas", &P::mainCanvas)
        .Field("spongeNextButton", &P::spongeNextButton)
        .Field("selectNailPlateView", &P::selectNailPlateView)
        .Field("porcessControllerFreeMode", &P::porcessControllerFreeMode)
        .Field("isSkipFixNail", &P::isSkipFixNail)
        .Field("productName", &P::productName)
        .Operation("CurrentFingerNextStepAction", &P::CurrentFingerNextStepAction)
        .Operation("StartNextFingerAction", &P::StartNextFingerAction)
        .Operation("SponeDoDrawColorStep", &P::SponeDoDrawColorStep)
        .Operation("SelectNailPlatePrefabsAction", &P::SelectNailPlatePrefabsAction)
        .Operation("FinishModelAnimation", &P::FinishModelAnimation);
    using C = CanvasScript;
    // Each string repeats its member's spelling, down to the lower-case c in
    // SubThreecontentScrollview. Tidying a string alone would part it from scene data that uses
    // the present name.
    TypeRegistry::Register<CanvasScript>("CanvasScript")
        .Base<Behaviour>()
        .Field("modelController", &C::modelController)
        .Field("processController", &C::processController)
        .Field("processControllerFreeMode", &C::processControllerFreeMode)
        .Field("isFreeMode", &C::isFreeMode)
        .Field("startButton", &C::startButton)
        .Field("nextButton", &C::nextButton)
        .Field("spongeNextButton", &C::spongeNextButton)
        .Field("gameNextButton", &C::gameNextButton)
        .Field("svgNextButton", &C::svgNextButton)
        .Field("contentScrollview", &C::contentScrollview)
        .Field("subContentScrollview", &C::subContentScrollview)
        .Field("SubThreecontentScrollview", &C::SubThreecontentScrollview)
        .Operation("StartButtonAction", &C::StartButtonAction)
        .Operation("NextButtonAction", &C::NextButtonAction)
        .Operation("SpongeNextButtonAction", &C::SpongeNextButtonAction)
        .Operation("GameNextButtonAction", &C::GameNextButtonAction)
        .Operation("SelectNailPlateAction", &C::SelectNailPlateAction)
        .Operation("SvgNextButtonAction", &C::SvgNextButtonAction)
        .Operation("SetGraffitiRadiusValue", &C::SetGraffitiRadiusValue)
        .Operation("GraffitiUndoAction", &C::GraffitiUndoAction)
        .Operation("HideBottomScrollView", &C::HideBottomScrollView);
    TypeRegistry::Register<ContentScrollView>("ContentScrollView")
        .Base<Behaviour>()
        .Field("Content", &ContentScrollView::Content)
        .Field("SubContentScrollView", &ContentScrollView::SubContentScrollView);
    // SubThreeContentScrollView is bound as a plain object reference; the component of the same
    // name is looked up on that object when a choice is clicked.
    TypeRegistry::Register<SubContentScrollView>("SubContentScrollView")
        .Base<Behaviour>()
        .Field("Content", &SubContentScrollView::Content)
        .Field("SubThreeContentScrollView", &SubContentScrollView::SubThreeContentScrollView);
    TypeRegistry::Register<SubThreeContentScrollView>("SubThreeContentScrollView")
        .Base<Behaviour>()
        .Field("Content", &SubThreeContentScrollView::Content);
}
