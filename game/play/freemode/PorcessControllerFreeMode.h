#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/data/BigStepModel.h"
#include "game/data/SubStepModel.h"
#include "game/nail/GameplayServices.h"
#include "state/Global.h"

class ModelController;
class UserData;
class FreeModeView;

// Drives the free-design game finger by finger, in the order thumb to little finger: the fixing
// of the bare nail, the plate, the base colour, a pattern and the decorations. It creates the
// tools from their templates on the first choice of a sub-step, forwards later choices to the
// running tool, hands finished layers to the game state, saves the finger and turns the hand to
// the next one. Also the way back from a step and the reset after a finished design.
class PorcessControllerFreeMode : public engine::Behaviour, public IPorcessController {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using Big = BigStepModel::FreeModeStepEnum;
    using Sub = SubStepModel::SubStepEnum;

    ObjectRef objectPool;
    ObjectRef handModel;
    ObjectRef modelController;
    std::vector<ObjectRef> fingerBones;
    ObjectRef mainCanvas, spongeNextButton, selectNailPlateView;
    ObjectRef fixNailController, solidColorBrushController, spongeController, baseMapController,
        stickersController, svgShapeDrawController, paperColorController, graffitiController;
    ObjectRef nakedNailObject, nailPlateObject;
    std::array<int32_t, 5> fingerSort{4, 3, 2, 1, 0};
    int32_t fingerSortIndex = 0;
    int32_t currentFingerNumber = 3;
    int32_t nailPlateNumber = 4;
    std::vector<BigStepModel> freeModeStepList;
    Big bigStepType = Big::None;
    Sub currentDrawComponent = Sub::None;
    bool isSkipSelectNailPlate = false;
    bool isFinishAllFinger = true;
    float startBaseColorTime = 0, startSvgShapeTime = 0, startPaperMaskTime = 0,
          startGraffitiTime = 0;
    ObjectRef decorationProxy, stickerProxy;
    engine::Vector3 nailPlateOriginPosition, nailPlateRemovePosition;

    static constexpr const char* kStepListPath = "Other/Json/FreeModeJson.json";

    // IPorcessController (the hand and the tools).
    int GetCurrentFingerNumber() const override { return currentFingerNumber; }
    bool GetIsFinishAllFinger() const override { return isFinishAllFinger; }
    bool IsFreeMode() const override { return true; }
    void FinishModelAnimation() override;
    void FinishCurrentFingerAnimationAction() override;
    void UpdateNakedNailObjectAction() override;
    void FinishSpongePaintingAction() override;
    void FinishSvgShapePaintingAction() override;

    // Router and button hub.
    void FinishFixNailAction();
    void FinishPaperDrawColorPaintingAction();
    void CurrentFingerNextStepAction();
    void StartNextFingerAction();
    void SponeDoDrawColorStep();
    void SvgShapeNextZoneAction();
    void SelectNailPlatePrefabsAction(int32_t number);
    engine::GameObject* GetNailPlateAction(int32_t plateNumber, int32_t fingerNumber);

    // Choices.
    void BottomScrollViewClickWithSubSubStepModel(const SubStepModel& model,
                                                  const std::string& name);
    void BottomScrollViewClickWithSubThreeStepModel(const SubStepModel& model, engine::Color color);
    void BottomScrollViewClickWithSubStepModel(const SubStepModel& model);
    void SelectBaseMapViewAction(const std::string& typeName, const std::string& name);
    void SelectSpongePartCount(bool isVertical, int partCount);
    void SelectSpongeColor(engine::Color color);
    void SelectSvgShapeWithName(const std::string& name);
    void SelectSvgBrushColor(engine::Color color);
    void SelectPaperMaskImageName(const std::string& name);
    void SelectPaperMaskBrushColor(engine::Color color);
    void SelectGraffitiName(const std::string& name);
    void SetGraffitiRadiusValue(float value);
    void GraffitiUndoAction();
    void SelectStickerName(const std::string& name);
    void SelectDecorationName(const std::string& name);
    void FinishChooseSticker() { currentDrawComponent = Sub::FreeModeSticker; }

    // Back steps and reset.
    void BackToLastStepSelectPlate();
    void BackToLastStepForBaseMap();
    void FinishViewNoThanksBtnAction();
    void FinishViewClamBtnAction() { FinishViewNoThanksBtnAction(); }

    // Scene access.
    engine::GameObject* FingerBone(int32_t finger) const;
    ModelController* GetModelControllerComponent() const;
    engine::GameObject* GetNakedNailObjectAction() const { return nakedNailObject.Get(); }
    bool isSkipFixNail() const { return Global::SkipCutNail; }

    // Steps (also reached from the tests).
    void StartFixNailAction();
    void StartSelectNailPlateAction();
    void FinishSelectNailPlateAction();
    void StartDrawBaseColorAction();
    void FinishBaseMapAction();
    void FinishDrawBaseColorAction();
    void StartDrawPatternAction();
    void ManualFinishPaperDrawColorAction();
    void FinishGraffitiPaintAction();
    void FinishStickersAction();
    void FinishDrawPatternAction();
    void FinishDecorationsAction();
    void FinishCurrentFingerAction();
    void PutObjectToPool(engine::GameObject* obj);
    // Decides the finger at which a game resumes (the first without a saved record).
    void ChooseResumePoint();

    // Posts an analytics event to the dispatcher's delayed lane; numbered first-times events.
    static void LogEvent(const std::string& name, LogEventParams params = {});
    static void NumberedEvent(const std::string& name, int32_t (UserData::*get)() const,
                              void (UserData::*set)(int32_t), int32_t limit = 5);

protected:
    void Start() override;

private:
    bool FixingOff() const;
    engine::GameObject* CreateTool(const char* path, ObjectRef& field);
    void SetBgCollider(bool enabled);
    FreeModeView* View() const;
    engine::Routine PlateFlyIn(engine::Ref<engine::GameObject> plate);
    engine::Routine FinishGraffitiLater();
    engine::RoutineHandle flyIn_;
};
