#pragma once

// The process-button operations the button hub forwards to a step controller. The guided
// `PorcessController` and the free-design `PorcessControllerFreeMode` implement it; the hub finds
// it with `GetComponent<IProcessButtons>()` on its controller objects.
class IProcessButtons {
public:
    virtual ~IProcessButtons() = default;
    virtual void StartNextFingerAction() = 0;
    virtual void SponeDoDrawColorStep() = 0;
    virtual void CurrentFingerNextStepAction() = 0;
    virtual void SelectNailPlatePrefabsAction(int number) = 0;
    virtual void SvgShapeNextZoneAction() = 0;
    virtual void SetGraffitiRadiusValue(float value) = 0;
    virtual void GraffitiUndoAction() = 0;
    virtual void FinishViewNoThanksBtnAction() = 0;
    virtual void FinishViewClamBtnAction() = 0;
    virtual void BackToLastStepSelectPlate() = 0;
    virtual void BackToLastStepForBaseMap() = 0;
};
