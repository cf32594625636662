#include "ProcessTestScene.h"
#include "game/play/screens/MainProxy.h"

#include "game/play/gameplay/GameContoller.h"
#include "game/play/gameplay/InstallGameplayServices.h"
#include "game/play/screens/MainProxy.h"
#include "game/tools/NailFixingTypes.h"

namespace processtest {
namespace {

using Step = BigStepModel::FreeModeStepEnum;
using Draw = SubStepModel::SubStepEnum;

constexpr const char* kSpongeStickers = R"({"NailPlateShapeName": 3, "BaseMapType": "sponge",
  "BaseMapName": "vertical_spongePart3", "SpongeColors": ["#E8505B", "#FFD23F"],
  "ProductStickers": [{"StickerName": "star"}]})";

class PorcessControllerTest : public ProcessTestScene {
protected:
    GameData::ProductData Product(const char* json) {
        GameData::ProductData p;
        PorcessController::PatternFields f;
        EXPECT_TRUE(PorcessController::ReadProduct(json, p, f));
        return p;
    }
};

// Without any tool templates every step is still reached and ended by the game Next button,
// and the finger ends with its events in order.
TEST_F(PorcessControllerTest, GuidedFingerWalksThroughEveryStepWithNext) {
    Activate();
    EXPECT_FALSE(canvas->isFreeMode);
    EXPECT_EQ(ctrl->currentFingerNumber, 4);
    ctrl->LoadNailShape(Product(kSpongeStickers));
    EXPECT_EQ(ctrl->bigStepType, Step::FreeModeSelectNailPlate);
    ASSERT_TRUE(ctrl->nailPlateObject);
    EXPECT_EQ(ctrl->nailPlateObject->name, "plate3_4");
    EXPECT_EQ(ctrl->nailPlateObject->transform()->parent(), bones[4]->transform());
    Advance(0.6f);  // the plate's fly-in
    EXPECT_FALSE(bones[4]->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_EQ(ctrl->bigStepType, Step::FreeModeDrawBaseColor);
    EXPECT_EQ(ctrl->currentDrawComponent, Draw::FreeModeSponge);

    canvas->GameNextButtonAction();  // no sponge tool: the base colour ends
    EXPECT_EQ(ctrl->bigStepType, Step::FreeModeDrawPattern);
    EXPECT_EQ(ctrl->currentDrawComponent, Draw::FreeModeSticker);
    EXPECT_FALSE(lists[0]->activeSelf());
    canvas->GameNextButtonAction();
    EXPECT_EQ(ctrl->bigStepType, Step::FreeModeDrawDecoration);
    EXPECT_EQ(ctrl->currentDrawComponent, Draw::None);
    canvas->GameNextButtonAction();  // no hand: the finger ends at once
    EXPECT_FALSE(ctrl->nailPlateObject->activeSelf());
    host_->RunFrame();
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"FinishColoring", "FinishColoring1",
                                                      "FinishPattern1", "FingerComplete"}));
    EXPECT_EQ(FindEvent("FingerComplete")->params.at("finger"), "4");
    EXPECT_EQ(UserData::Instance().FinishColorNumber(), 2);
    EXPECT_FALSE(errors.empty());  // the missing tool templates were reported
}

// The design's first pattern field decides the step; a present but empty field counts.
TEST_F(PorcessControllerTest, PatternStepFollowsTheFirstPresentField) {
    struct Case {
        const char* fields;
        Draw draw;
    };
    const Case cases[] = {
        {R"("PaperMaskName": "m1", "SvgShapeName": "flower", "SvgShapeColors": ["#FFFFFF"])",
         Draw::FreeModePaperMask},
        {R"("PaperMaskName": "")", Draw::FreeModePaperMask},
        {R"("PaperMaskName": null, "SvgShapeName": "flower", "SvgShapeColors": [])",
         Draw::FreeModeSvgShape},
        {R"("SvgShapeName": "flower", "ProductStickers": [])", Draw::FreeModeSticker},
        {R"("SvgShapeName": "flower")", Draw::None},
        {R"("Order": 1)", Draw::None},
    };
    Activate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const std::string json =
            std::string(R"({"NailPlateShapeName": 2, "BaseMapType": "pt", "BaseMapName": "01", )") +
            c.fields + "}";
        GameData::ProductData p;
        ASSERT_TRUE(PorcessController::ReadProduct(json, p, ctrl->productFields));
        ctrl->productData = p;
        ctrl->StartDrawBaseColorAction();
        EXPECT_EQ(ctrl->currentDrawComponent, Draw::FreeModeBaseMap);
        ctrl->CurrentFingerNextStepAction();
        EXPECT_EQ(ctrl->currentDrawComponent, c.draw);
        EXPECT_EQ(ctrl->bigStepType,
                  c.draw == Draw::None ? Step::FreeModeDrawDecoration : Step::FreeModeDrawPattern);
    }
}

// Fingers go thumb first; each next finger reloads the design by name and, with the fixing
// step skipped, gets its plate 0.41 s later; after the fifth only the index grows.
TEST_F(PorcessControllerTest, FingersFollowTheOrderAndStopAfterTheFifth) {
    PutProduct("RAINBOW1", kSpongeStickers);
    ctrl->isSkipFixNail = true;
    Activate();
    std::vector<int> fingers;
    for (int i = 0; i < 5; ++i) {
        if (i == 0)
            ctrl->FinishModelAnimation();
        else
            canvas->NextButtonAction();
        fingers.push_back(ctrl->currentFingerNumber);
        EXPECT_EQ(ctrl->nakedNailObject.Get(),
                  bones[size_t(ctrl->currentFingerNumber)]->transform()->GetChild(0)->gameObject());
        Advance(0.3f);
        EXPECT_FALSE(ctrl->nailPlateObject);
        Advance(0.2f);
        ASSERT_TRUE(ctrl->nailPlateObject);
        EXPECT_EQ(ctrl->nailPlateObject->name,
                  "plate3_" + std::to_string(ctrl->currentFingerNumber));
        Advance(0.6f);
        for (int k = 0; k < 3; ++k) ctrl->CurrentFingerNextStepAction();
    }
    EXPECT_EQ(fingers, (std::vector<int>{4, 3, 2, 1, 0}));
    next->SetActive(true);
    canvas->NextButtonAction();
    EXPECT_FALSE(next->activeSelf());
    EXPECT_EQ(ctrl->fingerSortIndex, 5);
    EXPECT_EQ(ctrl->currentFingerNumber, 0);
    host_->RunFrame();
    int completes = 0;
    for (const auto& e : events) completes += e.name == "FingerComplete";
    EXPECT_EQ(completes, 5);
    EXPECT_EQ(FindEvent("FinishPolishNail"), nullptr);  // fixing skipped: no fixing events
    EXPECT_EQ(pool->transform()->childCount(), 0);
}

}  // namespace
}  // namespace processtest

namespace processtest {
namespace {

class GuidedRoutingTest : public ProcessTestScene {
protected:
    void SetUp() override {
        ProcessTestScene::SetUp();
        InstallGameplayServices();
        // A fixing tool without its parts: the step is entered and waits for its report.
        Put("Other/Prefabs/Controller/FixNailController.prefab",
            R"({"root": {"name": "FixNailController", "active": false}})");
        PutProduct("RAINBOW1", kSpongeStickers);
        UserData::Instance().HasPassFixFingerGuide();
    }
};

// The tools' end reports go through the router to the guided controller while it runs; the
// fixing counters stop at 5.
TEST_F(GuidedRoutingTest, ToolReportsReachTheGuidedController) {
    struct Case {
        int polishNumber;
        std::vector<std::string> names;
    };
    for (const Case& c :
         {Case{5, {"FinishPolishNail", "FinishPolishNail5"}}, Case{6, {"FinishPolishNail"}}}) {
        SCOPED_TRACE(c.polishNumber);
        host_->RunFrame();  // the last round's events
        events.clear();
        UserData::Instance().SetFinishPolishNailNumber(c.polishNumber);
        Activate();
        EXPECT_FALSE(ProcessSingleton::Instance().isFreeModel);
        ctrl->FinishModelAnimation();
        EXPECT_EQ(ctrl->bigStepType, BigStepModel::FreeModeStepEnum::FreeModeFixNail);
        ASSERT_TRUE(ctrl->fixNailController);
        GameplayServices::FinishFixNailAction();  // the filer is done
        EXPECT_FALSE(ctrl->fixNailController->activeSelf());
        EXPECT_EQ(ctrl->fixNailController->transform()->parent(), pool->transform());
        host_->RunFrame();
        EXPECT_EQ(EventNames(), c.names);
        EXPECT_EQ(UserData::Instance().FinishPolishNailNumber(), std::min(c.polishNumber + 1, 6));
        Advance(1.2f);  // plate after 0.41 s, then its fly-in
        EXPECT_EQ(ctrl->currentDrawComponent, SubStepModel::SubStepEnum::FreeModeSponge);
        GameplayServices::FinishSpongeColorAction();  // the sponge stamping ended
        EXPECT_EQ(ctrl->currentDrawComponent, SubStepModel::SubStepEnum::FreeModeSticker);
        // A late second report of the same tool changes nothing.
        GameplayServices::FinishSpongeColorAction();
        EXPECT_EQ(ctrl->currentDrawComponent, SubStepModel::SubStepEnum::FreeModeSticker);
        ctrl->gameObject()->SetActive(false);
    }
}

// The nail book's start hands the design to the guided controller, which wakes and registers.
TEST_F(GuidedRoutingTest, NailBookStartPlaysTheDesignWithoutFixing) {
    PutProduct("RAINBOW2", R"({"NailPlateShapeName": 5, "BaseMapType": "pt", "BaseMapName": "02",
        "PaperMaskName": "m1", "PaperMaskColor": "#FF0000"})");
    // The controller waits inactive on the main root, as the scene has it.
    GameObject* mainRoot = GameObject::Create("Main");
    mainRoot->AddComponent<MainProxy>()->PorcessController = ctrl->gameObject();
    ctrl->SetEnabled(false);
    // The manicure scene root holds the guided controller.
    GameObject::Create("Main")->AddComponent<MainProxy>()->PorcessController = ctrl->gameObject();
    GameContoller::bookModeGame().Start();
    EXPECT_TRUE(ctrl->gameObject()->activeSelf());
    EXPECT_TRUE(ctrl->enabled());
    EXPECT_FALSE(canvas->isFreeMode);
    EXPECT_EQ(ProcessSingleton::Instance().processController.Get(), ctrl->gameObject());
    EXPECT_EQ(ctrl->bigStepType, BigStepModel::FreeModeStepEnum::FreeModeSelectNailPlate);
    ASSERT_TRUE(ctrl->nailPlateObject);
    EXPECT_EQ(ctrl->nailPlateObject->name, "plate5_4");
    Advance(0.6f);
    EXPECT_EQ(ctrl->currentDrawComponent, SubStepModel::SubStepEnum::FreeModeBaseMap);
    GameplayServices::OnFinishBaseMap();  // the brush reports a painted base map
    EXPECT_EQ(ctrl->currentDrawComponent, SubStepModel::SubStepEnum::FreeModePaperMask);
    GameplayServices::OnFinishMask();            // no paper tool: the mask step ends at once
    GameplayServices::FinishPaperColorAction();  // a late report is ignored
    EXPECT_EQ(ctrl->bigStepType, BigStepModel::FreeModeStepEnum::FreeModeDrawDecoration);
    host_->RunFrame();
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"FinishColoring", "FinishColoring1",
                                                      "FinishPattern1", "FinishMask"}));
}

// A missing or broken design is reported and the finger goes on with the last one.
TEST_F(GuidedRoutingTest, BrokenDesignKeepsTheLastOne) {
    Activate();
    ctrl->FinishModelAnimation();
    ASSERT_EQ(ctrl->productData.BaseMapType, "sponge");
    for (const char* text : {"{ not json", "[1, 2]", R"({"NailPlateShapeName": "three"})"}) {
        SCOPED_TRACE(text);
        PutProduct("BROKEN", text);
        Resources::UnloadAll();
        ctrl->productName = "BROKEN";
        errors.clear();
        ctrl->FinishModelAnimation();
        EXPECT_FALSE(errors.empty());
        EXPECT_EQ(ctrl->productData.BaseMapType, "sponge");
        EXPECT_EQ(ctrl->nailPlateNumber, 3);
    }
}

// The fixing guide opens while the player has not passed it, or at every fixing when the remote
// switch asks; it closes when the fixing ends.
TEST_F(GuidedRoutingTest, FixingGuideFollowsThePassFlagAndTheSwitch) {
    RegisterNailFixingTypes();
    Put("Prefab/UI/View/FixFingerGuide.prefab",
        R"({"root": {"name": "FixFingerGuide", "components": [{"type": "FixFingerGuide"}]}})");
    struct Case {
        bool passed;
        int repeat;
        bool shown;
    };
    Activate();
    for (const Case& c : {Case{false, 0, true}, Case{true, 1, true}, Case{true, 0, false}}) {
        SCOPED_TRACE(::testing::Message() << c.passed << " " << c.repeat);
        PlayerPrefs::SetInt("PassFixFingerGuide", c.passed ? 1 : 0);
        QorSwitcherConfig config;
        config.ShowFixFingerGuideRepeat = c.repeat;
        Global::SetRemoteConfig(config);
        ctrl->FinishModelAnimation();
        EXPECT_EQ(ViewController::GetView<View>("FixFingerGuide") != nullptr, c.shown);
        ctrl->CurrentFingerNextStepAction();  // Next ends the fixing
        EXPECT_EQ(ViewController::GetView<View>("FixFingerGuide"), nullptr);
        Advance(0.5f);  // the plate, 0.41 s later
        EXPECT_EQ(ctrl->bigStepType, BigStepModel::FreeModeStepEnum::FreeModeSelectNailPlate);
    }
}

}  // namespace
}  // namespace processtest
