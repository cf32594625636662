#include "ProcessTestScene.h"

#include "game/play/freemode/PorcessControllerFreeMode.h"

namespace processtest {
namespace {

class CanvasScriptTest : public ProcessTestScene {
protected:
    void SetUp() override {
        ProcessTestScene::SetUp();
        GameObject* freeObj = GameObject::Create("PorcessControllerFreeMode");
        freeObj->SetActive(false);  // only its counters are watched
        freeMode = freeObj->AddComponent<PorcessControllerFreeMode>();
        canvas->processControllerFreeMode = freeObj;
    }
    PorcessControllerFreeMode* freeMode = nullptr;
};

// Next-finger, plate choice and game Next reach the controller of the hub's mode only.
TEST_F(CanvasScriptTest, PressesGoToTheControllerOfTheMode) {
    for (bool free : {false, true}) {
        SCOPED_TRACE(free ? "free design" : "guided");
        ctrl->fingerSortIndex = 0;
        freeMode->fingerSortIndex = 0;
        ctrl->nailPlateNumber = 4;
        freeMode->nailPlateNumber = 4;
        canvas->isFreeMode = free;
        canvas->NextButtonAction();
        canvas->SelectNailPlateAction(2);
        EXPECT_EQ(ctrl->fingerSortIndex, free ? 0 : 1);
        EXPECT_EQ(freeMode->fingerSortIndex, free ? 1 : 0);
        EXPECT_EQ(ctrl->nailPlateNumber, free ? 4 : 2);
        EXPECT_EQ(freeMode->nailPlateNumber, free ? 2 : 4);
    }
}

// The SVG Next belongs to the free design even in guided mode; the graffiti controls do nothing
// outside it.
TEST_F(CanvasScriptTest, SvgNextAndFreeOnlyButtonsNeverReachTheGuidedController) {
    canvas->isFreeMode = false;
    ctrl->bigStepType = BigStepModel::FreeModeStepEnum::FreeModeDrawPattern;
    ctrl->currentDrawComponent = SubStepModel::SubStepEnum::FreeModeSvgShape;
    canvas->SvgNextButtonAction();
    canvas->SetGraffitiRadiusValue(0.5f);
    canvas->GraffitiUndoAction();
    EXPECT_EQ(ctrl->currentDrawComponent, SubStepModel::SubStepEnum::FreeModeSvgShape);
    EXPECT_EQ(ctrl->fingerSortIndex, 0);
    // The guided game Next does end that step (no SVG tool there: the pattern ends).
    canvas->GameNextButtonAction();
    EXPECT_EQ(ctrl->bigStepType, BigStepModel::FreeModeStepEnum::FreeModeDrawDecoration);
}

// The hub hides its lists for the game flow, and the start button opens the hand in free mode
// only when there is a hand. The game flow finds the live hub as the instance.
TEST_F(CanvasScriptTest, TheGameFlowFindsTheHubAndTheStartButtonNeedsAHand) {
    for (auto* l : lists) l->SetActive(true);
    ASSERT_EQ(CanvasScript::Existing(), canvas);
    CanvasScript::Existing()->HideBottomScrollView();
    for (auto* l : lists) EXPECT_FALSE(l->activeSelf());
    canvas->isFreeMode = false;
    CanvasScript::Existing()->StartButtonAction();  // no hand set
    EXPECT_FALSE(canvas->isFreeMode);
    canvas->SetNextButtonAction(true);
    EXPECT_TRUE(next->activeSelf());
    Object::DestroyImmediate(canvas->gameObject());
    EXPECT_EQ(CanvasScript::Existing(), nullptr);
}

}  // namespace
}  // namespace processtest

namespace processtest {
namespace {

// Each finish-screen claim ends the game of the hub's mode: after a guided game the guided
// controller resets the nails, gives the router back to the free design and switches off.
TEST_F(CanvasScriptTest, FinishClaimsEndTheGameOfTheMode) {
    for (bool clam : {false, true}) {
        SCOPED_TRACE(clam ? "video claim" : "plain claim");
        Activate();
        canvas->isFreeMode = false;
        ctrl->fingerSortIndex = 4;
        ProcessSingleton::Instance().isFreeModel = false;
        if (clam)
            canvas->FreeModeFinishViewClamBtnAction();
        else
            canvas->FreeModeFinishViewNoThanksBtnAction();
        EXPECT_EQ(ctrl->fingerSortIndex, 0);
        EXPECT_EQ(ctrl->currentFingerNumber, 4);
        EXPECT_FALSE(ctrl->gameObject()->activeSelf());
        EXPECT_TRUE(ProcessSingleton::Instance().isFreeModel);
        EXPECT_EQ(ProcessSingleton::Instance().processController.Get(), nullptr);
        for (auto* bone : bones) EXPECT_EQ(bone->transform()->childCount(), 2);
    }
}

}  // namespace
}  // namespace processtest
