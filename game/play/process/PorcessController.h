#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/BigStepModel.h"
#include "game/data/GameData.h"
#include "game/data/SubStepModel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/nail/GameplayServices.h"

class NieZiProxy;
class UserData;

// Step controller of the guided (nail book) design: plays one stored design finger by finger,
// thumb first. For each step it makes the tool from its template, hands it the plate, itself and
// the plate number, feeds it the design's choices and, when the step ends, takes the tool off
// touch input and parks it under `objectPool`, which is emptied after every finger. It carries
// the free-design controller's operation names so the router, the button hub, the hand and the
// tools can call whichever controller is active.
class PorcessController : public engine::Behaviour, public IPorcessController {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using StepEnum = BigStepModel::FreeModeStepEnum;
    using DrawEnum = SubStepModel::SubStepEnum;

    static constexpr const char* kProductListPath = "LocalData/ProductList/";
    static constexpr const char* kFixNailPrefab =
        "Other/Prefabs/Controller/FixNailController.prefab";
    static constexpr const char* kSpongePrefab =
        "Other/Prefabs/Controller/SpongeFreeModeController.prefab";
    static constexpr const char* kBaseMapPrefab =
        "Other/Prefabs/Controller/BaseMapController.prefab";
    static constexpr const char* kPaperPrefab =
        "Other/Prefabs/Controller/PaperColorController.prefab";
    static constexpr const char* kSvgPrefab =
        "Other/Prefabs/Controller/SvgShapeDrawController.prefab";
    static constexpr const char* kGraffitiPrefab =
        "Other/Prefabs/Controller/GraffitiController.prefab";
    static constexpr const char* kStickerControllerPrefab =
        "Other/Prefabs/Controller/StickerController.prefab";
    static constexpr const char* kStickerProxyPrefab = "Prefab/Object/StickerProxy.prefab";
    static constexpr const char* kNieZiPrefab = "Prefab/Object/NieZi.prefab";
    static constexpr const char* kNakedNailModel = "Other/luojiadanmian.mesh.json";
    static constexpr const char* kTrimmedNailModel = "Other/LuoJiaXiuJian/luojiaxiujian.mesh.json";
    static constexpr const char* kNakedNailMaterial = "Other/NakedNail.mat";

    // --- scene references ---
    ObjectRef objectPool;
    ObjectRef handModel;
    ObjectRef modelController;
    std::vector<ObjectRef> fingerBones;  // index = finger number, 0 little .. 4 thumb
    ObjectRef mainCanvas;
    ObjectRef spongeNextButton;
    ObjectRef selectNailPlateView;
    ObjectRef porcessControllerFreeMode;
    bool isSkipFixNail = false;
    std::string productName = "RAINBOW1";

    // --- tools of the current finger ---
    ObjectRef fixNailController;
    ObjectRef baseMapController;
    ObjectRef spongeController;
    ObjectRef paperColorController;
    ObjectRef svgShapeDrawController;
    ObjectRef graffitiController;
    ObjectRef stickersController;
    ObjectRef stickerProxy;
    engine::Ref<::NieZiProxy> NieZiProxy;

    // --- progress ---
    ObjectRef nakedNailObject;
    ObjectRef nailPlateObject;
    std::array<int32_t, 5> fingerSort{4, 3, 2, 1, 0};
    int32_t fingerSortIndex = 0;
    int32_t currentFingerNumber = 3;
    int32_t nailPlateNumber = 4;
    GameData::ProductData productData;
    StepEnum bigStepType = StepEnum::None;
    DrawEnum currentDrawComponent = DrawEnum::None;
    int32_t colorIndex = 0;
    float startBaseColorTime = 0, startPaperMaskTime = 0, startSvgShapeTime = 0,
          startGraffitiTime = 0;
    engine::Vector3 nailPlateOriginPosition{0, 0, 0};
    engine::Vector3 nailPlateRemovePosition{0, 0, 0};
    engine::Tween tweenMoveIn;

    // Which pattern fields the design carries (a field present but empty still counts).
    struct PatternFields {
        bool paperMask = false, svgShapeName = false, svgShapeColors = false, stickers = false;
    };
    PatternFields productFields;

    // Reads a design's text; false (logged) when it is not one. `fields` tells which pattern
    // fields are present.
    static bool ReadProduct(const std::string& text, GameData::ProductData& out,
                            PatternFields& fields);
    // The pattern fields of a design handed over without its text: the non-empty ones.
    static PatternFields FieldsOf(const GameData::ProductData& data);
    // Analytics time bucket: ceil(seconds since start) / (k + 1) + 1.
    static std::string Bucket(float start, int k);

    // --- IPorcessController ---
    int GetCurrentFingerNumber() const override { return currentFingerNumber; }
    bool IsFreeMode() const override { return false; }
    void FinishModelAnimation() override;
    void FinishCurrentFingerAnimationAction() override;
    void FinishSpongePaintingAction() override;
    void FinishSvgShapePaintingAction() override;

    // --- process buttons (from the hub) ---
    void StartNextFingerAction();
    void SponeDoDrawColorStep();
    void CurrentFingerNextStepAction();
    void SelectNailPlatePrefabsAction(int number);
    void SvgShapeNextZoneAction();
    void SetGraffitiRadiusValue(float value);
    void GraffitiUndoAction();
    void FinishViewNoThanksBtnAction();
    void FinishViewClamBtnAction();
    void BackToLastStepSelectPlate() {}
    void BackToLastStepForBaseMap();

    // --- finger loop, fixing, plate, decorations ---
    // The nail book's start: takes the router and the hub, then plays `data` from the thumb.
    void BeginGuidedGame(const GameData::ProductData& data);
    // After the finish screen's claim: back to the free-design router, this object off, the
    // guided game closed (to the lobby).
    void EndGuidedGame();
    void LoadNailShape(const GameData::ProductData& data);
    void StartFixNailAction();
    void FinishFixNailAction();
    engine::GameObject* GetNakedNailObjectAction() const;
    engine::GameObject* GetCurrentNailPlateAction();
    void ShowJiaPianAction();
    void FinishSelectNailPlateAction();
    void FinishDrawPatternAction();
    void StartDecorationsAction();
    void FinishDecorationsAction();
    void FinishCurrentFingerAction();
    void PutObjectToPool(engine::GameObject* obj);

    // --- base colour and pattern ---
    void StartDrawBaseColorAction();
    void StartSpongePaintingAction();
    void SelectSpongePartCount(bool isVertical, int partCount);
    void SelectSpongeColor();
    void StartBaseMapAction();
    void SelectBaseMapViewAction(const std::string& baseMapTypeName, const std::string& num);
    void FinishBaseMapAction();
    void FinishDrawBaseColorAction();
    void StartDrawPatternAction();
    void StartPaperDrawColorPaintingAction();
    void SelectPaperMaskImageName(const std::string& name);
    void SelectPaperMaskBrushColor(engine::Color color);
    void PaperMaskShowTool();
    void ManualFinishPaperDrawColorAction();
    void FinishPaperDrawColorPaintingAction();
    void StartSvgShapePaintingAction();
    void SelectSvgShapeWithName(const std::string& svgName);
    void UpdateSvgBrushColor();
    void StartStickerPaintingAction();
    void SelectStickerName(const std::string& name);
    void FinishStickersAction();
    void StartStickersAction();
    void StartGraffitiPaintingAction();
    void SelectGraffitiName(const std::string& name);
    void FinishGraffitiPaintAction();
    void FinishChooseSticker() { currentDrawComponent = DrawEnum::FreeModeSticker; }
    void SelectDecorationName(const std::string&) {}
    void BottomScrollViewClickWithSubStepModel(const SubStepModel& sub);
    void BottomScrollViewClickWithSubSubStepModel(const SubStepModel& subModel,
                                                  const std::string& num);
    void BottomScrollViewClickWithSubThreeStepModel(const SubStepModel& subModel,
                                                    engine::Color color, const std::string& name);

    // Posts an analytics event to the dispatcher's delayed lane.
    static void PostEvent(const std::string& name, LogEventParams params = {});

    // Takes the router's guided reports (done when it starts, and again when the nail book hands
    // it a design).
    void RegisterWithGame();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartSelectNailPlateAction();
    engine::Routine SetSpongeColorAndShowTool();
    engine::Routine SetPaperMaskColorAndShowTool();
    engine::Routine SetSvgShapeShowTool();
    engine::Routine FinishGraffitiAfterWait();

    // A tool made from `path`, inactive, with the plate, this object and the plate number set;
    // null (logged) when the template is missing.
    engine::GameObject* MakeTool(const char* path, bool setPlateNum = true);
    engine::GameObject* FingerBone(int finger) const;
    class ModelController* Hand() const;
    class CanvasScript* Canvas() const;
    void HideBottomScrollView() const;
    // The hub's game Next: the guided steps' Next when no free-design screen has its own.
    void ShowGameNext(bool show) const;
    void SetBgCollider(bool on) const;
    void SpongeLayoutByName(const std::string& name);
    // The counter read-and-bump of the numbered one-off events.
    static void PostNumbered(const std::string& name, int32_t (UserData::*get)() const,
                             void (UserData::*set)(int32_t));
};
