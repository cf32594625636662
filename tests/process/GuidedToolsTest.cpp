#include "ProcessTestScene.h"

#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "foundation/ColorUtil.h"
#include "foundation/ResourcesManager.h"
#include "game/nail/NailSceneTypes.h"
#include "game/nail/NieZiProxy.h"
#include "game/play/gameplay/GameplayTypes.h"
#include "game/play/gameplay/InstallGameplayServices.h"
#include "game/tools/BrushToolTypes.h"
#include "game/tools/HaiMianFreeModeBushTool.h"
#include "game/tools/NailFixingTypes.h"
#include "game/tools/PaperToolTypes.h"
#include "game/tools/SpongeFreeModeController.h"

namespace processtest {
namespace {

// The game's own design "RAINBOW1" (plate 3, a three-band vertical sponge, stickers) played with
// the game's own tool and plate templates.
class GuidedToolsTest : public ProcessTestScene {
protected:
    void SetUp() override {
        ProcessTestScene::SetUp();
        RegisterNailSceneTypes();
        RegisterBrushToolTypes();
        RegisterNailFixingTypes();
        RegisterPaperToolTypes();
        RegisterGameplayTypes();
        // The game's content only: the test's own plates and designs are set aside.
        Resources::SetRoots({LQ_GENERATED_CONTENT_DIR, LQ_CONTENT_DIR});
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        cam->transform()->SetPosition({0, 0, -10});
        InstallGameplayServices();
    }
    HaiMianFreeModeBushTool* Brush() const {
        return ctrl->spongeController
                   ? ctrl->spongeController->GetComponentInChildren<HaiMianFreeModeBushTool>(true)
                   : nullptr;
    }
};

TEST_F(GuidedToolsTest, SpongeGetsTheDesignColoursAndItsStampEndsTheBaseColour) {
    ctrl->isSkipFixNail = true;
    Activate();
    ctrl->FinishModelAnimation();
    EXPECT_EQ(ctrl->nailPlateNumber, 3);
    Advance(0.45f);
    ASSERT_TRUE(ctrl->nailPlateObject);
    EXPECT_EQ(ctrl->nailPlateObject->transform()->parent(), bones[4]->transform());
    Advance(0.6f);  // fly-in
    ASSERT_EQ(ctrl->currentDrawComponent, SubStepModel::SubStepEnum::FreeModeSponge);
    auto* sponge = ctrl->spongeController->GetComponent<SpongeFreeModeController>();
    ASSERT_NE(sponge, nullptr);
    EXPECT_EQ(sponge->nailPlateObject.Get(), ctrl->nailPlateObject.Get());
    EXPECT_EQ(sponge->processController.Get(), ctrl->gameObject());
    EXPECT_EQ(sponge->nailPlateNum, 3);
    ASSERT_NE(Brush(), nullptr);
    ASSERT_EQ(Brush()->colorList.size(), 3u);  // the vertical three-band layout
    EXPECT_EQ(ctrl->colorIndex, 0);
    Advance(0.55f);  // the first colour comes with the brush
    EXPECT_EQ(ctrl->colorIndex, 1);
    const Color red = ColorUtil::HexToColor("#E8505B");
    EXPECT_NEAR(Brush()->colorList[0].r, red.r, 1e-3);
    canvas->SpongeNextButtonAction();
    canvas->SpongeNextButtonAction();
    EXPECT_EQ(ctrl->colorIndex, 3);
    const Color blue = ColorUtil::HexToColor("#2E86AB");
    EXPECT_NEAR(Brush()->colorList[2].b, blue.b, 1e-3);
    canvas->SpongeNextButtonAction();  // after the last band: the stamp
    EXPECT_EQ(ctrl->colorIndex, 3);    // no fourth colour
    for (int i = 0;
         i < 600 && ctrl->currentDrawComponent == SubStepModel::SubStepEnum::FreeModeSponge; ++i)
        host_->RunFrame();
    EXPECT_EQ(ctrl->bigStepType, BigStepModel::FreeModeStepEnum::FreeModeDrawPattern);
    EXPECT_EQ(ctrl->currentDrawComponent, SubStepModel::SubStepEnum::FreeModeSticker);
    EXPECT_FALSE(ctrl->spongeController->activeSelf());
    EXPECT_EQ(ctrl->spongeController->transform()->parent(), pool->transform());
    host_->RunFrame();
    EXPECT_NE(FindEvent("FinishColoring"), nullptr);
}

// The decoration step takes the game's tweezers once and keeps them for every later finger;
// Next ends the finger.
TEST_F(GuidedToolsTest, TweezersAreMadeOnceAndNextEndsTheDecorations) {
    Activate();
    ctrl->bigStepType = BigStepModel::FreeModeStepEnum::FreeModeDrawPattern;
    ctrl->FinishDrawPatternAction();
    EXPECT_EQ(ctrl->bigStepType, BigStepModel::FreeModeStepEnum::FreeModeDrawDecoration);
    ASSERT_TRUE(ctrl->NieZiProxy);
    ::NieZiProxy* first = ctrl->NieZiProxy.Get();
    canvas->GameNextButtonAction();  // no hand here: the finger ends at once
    ctrl->FinishDrawPatternAction();
    EXPECT_EQ(ctrl->NieZiProxy.Get(), first);
    host_->RunFrame();
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"FinishPattern1", "FingerComplete", "FinishPattern2"}));
}

}  // namespace
}  // namespace processtest
