#pragma once

#include "engine/core/Ref.h"
#include "foundation/Singleton.h"
#include "game/nail/ICanvasScript.h"

class BigStepModel;
class PorcessController;
class PorcessControllerFreeMode;

// Button hub of the manicure screen's canvas: every process button press comes here and goes to
// the free-design or the guided step controller, by `isFreeMode`. It also owns the three bottom
// step lists (sub-steps, choices, colour swatches).
class CanvasScript : public Singleton<CanvasScript>, public ICanvasScript {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    ObjectRef modelController;
    ObjectRef processController;
    ObjectRef processControllerFreeMode;
    bool isFreeMode = false;
    ObjectRef startButton;
    ObjectRef nextButton;
    ObjectRef spongeNextButton;
    ObjectRef gameNextButton;
    ObjectRef svgNextButton;
    ObjectRef contentScrollview;
    ObjectRef subContentScrollview;
    ObjectRef SubThreecontentScrollview;

    void SetStartButtonAction(bool) override {}
    void SetNextButtonAction(bool show);
    void SetSpongeNextButtonAction(bool show);
    void SetGameNextButtonAction(bool show);
    void StartButtonAction();
    void NextButtonAction();
    void SpongeNextButtonAction();
    void GameNextButtonAction();
    void SelectNailPlateAction(int nailPlateNum);
    void SvgNextButtonAction();
    void SetGraffitiRadiusValue(float value);
    void GraffitiUndoAction();
    void FreeModeFinishViewNoThanksBtnAction();
    void FreeModeFinishViewClamBtnAction();
    void BackToLastStepSelectPlate();
    void BackToLastStepForBaseMap();
    void ShowScrollViewWithBigStepModel(const BigStepModel& model);
    void HideBottomScrollView();

private:
    // The controllers on their objects; null (logged) when missing.
    PorcessController* Guided() const;
    PorcessControllerFreeMode* FreeMode() const;
};
