/*
 * Puts the free-design step controller and its screen into the type registry as tables from name
 * to member. Each string is the key by which a field or an operation is found, so a C++ member can
 * be renamed freely, while a changed string breaks whatever refers to it by name. The controller's
 * entry also serves as the mark that the whole set is in place.
 */
#include "game/play/gameplay/GameplayTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/ui/View.h"
#include "game/play/freemode/FreeModeView.h"
#include "game/play/freemode/PorcessControllerFreeMode.h"

using engine::Behaviour;
using engine::TypeRegistry;

void RegisterGameplayTypes() {
    // The check looks up the controller alone, but both classes are registered in one pass, so
    // finding it means the screen is there too. Keep the two together.
    if (TypeRegistry::Find<PorcessControllerFreeMode>()) return;
    // The core types go in before the classes below name their bases.
    TypeRegistry::RegisterCoreTypes();
    using P = PorcessControllerFreeMode;
    TypeRegistry::Register<PorcessControllerFreeMode>("PorcessControllerFreeMode")
        .Base<Behaviour>()
        .Field("objectPool", &P::objectPool)
        .Field("handModel", &P::handModel)
        .Field("modelController", &P::modelController)
        .Field("fingerBones", &P::fingerBones)
        .Field("mainCanvas", &P::mainCanvas)
        .Field("spongeNextButton", &P::spongeNextButton)
        .Field("selectNailPlateView", &P::selectNailPlateView)
        .Field("isSkipSelectNailPlate", &P::isSkipSelectNailPlate)
        .Operation("CurrentFingerNextStepAction", &P::CurrentFingerNextStepAction)
        .Operation("StartNextFingerAction", &P::StartNextFingerAction)
        .Operation("SponeDoDrawColorStep", &P::SponeDoDrawColorStep)
        .Operation("SvgShapeNextZoneAction", &P::SvgShapeNextZoneAction)
        .Operation("BackToLastStepSelectPlate", &P::BackToLastStepSelectPlate)
        .Operation("BackToLastStepForBaseMap", &P::BackToLastStepForBaseMap)
        .Operation("FinishViewNoThanksBtnAction", &P::FinishViewNoThanksBtnAction)
        .Operation("FinishViewClamBtnAction", &P::FinishViewClamBtnAction);
    using V = FreeModeView;
    // A new button handler needs an Operation line here besides its C++ method if it is to be
    // found by name.
    TypeRegistry::Register<FreeModeView>("FreeModeView")
        .Base<View>()
        .Field("NextBtn", &V::NextBtn)
        .Field("NextBtn2", &V::NextBtn2)
        .Field("UndoBtn", &V::UndoBtn)
        .Field("LastStepBtn", &V::LastStepBtn)
        .Field("NextFingerBtn", &V::NextFingerBtn)
        .Field("ClearDecorationBtn", &V::ClearDecorationBtn)
        .Field("ScreenShotBtn", &V::ScreenShotBtn)
        .Field("PostBtn", &V::PostBtn)
        .Field("slider", &V::slider)
        .Field("SliderValueText", &V::SliderValueText)
        .Field("ConfettiBlastRainbow", &V::ConfettiBlastRainbow)
        .Field("FingerComplete", &V::FingerComplete)
        .Field("FingerImage", &V::FingerImage)
        .Field("BtnOpenBook", &V::BtnOpenBook)
        .Operation("OnBtnNext", &V::OnBtnNext)
        .Operation("LastStepAction", &V::LastStepAction)
        .Operation("GraffitiUndoBtnAction", &V::GraffitiUndoBtnAction)
        .Operation("OnBtnClearDecorations", &V::OnBtnClearDecorations)
        .Operation("SliderIsChanged", &V::SliderIsChanged)
        .Operation("OnBtnShowBook", &V::OnBtnShowBook)
        .Operation("OnBtnNextFinger", &V::OnBtnNextFinger)
        .Operation("OnBtnScreenShot", &V::OnBtnScreenShot)
        .Operation("OnBtnPost", &V::OnBtnPost);
}
