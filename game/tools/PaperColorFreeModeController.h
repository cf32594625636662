#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/tools/BaseController.h"

namespace engine {
class ChangeCounter;
class Material;
class Shader;
class SkinnedMeshRenderer;
class Texture;
class Texture2D;
}  // namespace engine

class PaperBrushTool;
class PaperMaskCompound;

// Tool controller of the paper-mask step (both play modes): builds the paper for each mask shape
// the player picks, brings the 3-D paper onto the nail, hands the colour to the brush and the
// painted-area counter, and takes the paper off again at the end. The painted layer
// "PaperDrawColor"/"paperImage" stays under the finger's bone after the step.
class PaperColorFreeModeController : public BaseController {
public:
    // --- template ---
    engine::Ref<engine::GameObject> brushTool;
    engine::Ref<engine::GameObject> paperDrawColor;
    std::shared_ptr<engine::Shader> SpritesDefaultShader;
    engine::Ref<engine::ChangeCounter> changeCounter;

    // --- state ---
    engine::Ref<engine::SkinnedMeshRenderer> maskModelSkin;
    std::vector<engine::Ref<engine::GameObject>> highlightObjects;
    engine::Ref<PaperMaskCompound> paperMaskCompound;
    int tapCount = 0;
    bool isFinishNextMask = false;
    engine::Ref<engine::GameObject> maskModel;
    engine::Vector3 maskModeOriginPosition;
    engine::Vector3 maskModeAnimationPosition;
    engine::Vector3 maskModeRemovePosition;
    std::string shapeName;
    std::string plateMaskString = "Other/Image/NakedPlateMask/";
    engine::Ref<engine::GameObject> currentMask;
    engine::Ref<engine::GameObject> nextMask;
    std::shared_ptr<engine::Material> maskModelMaterial;
    engine::Tween tweenMoveIn;

    static constexpr const char* kCompoundTemplate =
        "Other/Prefabs/Controller/PaperMaskCompound.prefab";

    // --- called by the step controllers ---
    // Picks a mask shape; a shape whose images are missing is logged and changes nothing.
    void UpdatePaperMaskImage(const std::string& name);
    void UpdateBrushColor(engine::Color color);
    void ShowTool();
    void FinishPaperDrawAction();
    void DetachTouchHandlers();
    void DestoryDrawColors();
    void PlayMaskModelAnim();

    // --- inside the step ---
    void InitPaperMaskStatus();
    void RemoveForChangeMaskImage();
    void CreateNewPaperMaskImage();
    void FinishCreatePaperAndPaperMaskTexture();
    void isDoAddPaperMaskModeAnimation();
    void UpdateMaskImage();

    // Source pixels where both the source and the mask are opaque, transparent black elsewhere;
    // null (logged) when the two differ in size or cannot be read.
    static std::shared_ptr<engine::Texture2D> GetColorTexture(
        const std::shared_ptr<engine::Texture>& sourceTexture,
        const std::shared_ptr<engine::Texture>& maskTexture);
    // A readable RGBA copy of any texture.
    static std::shared_ptr<engine::Texture2D> TextureToTexture2D(
        const std::shared_ptr<engine::Texture>& texture);

    // Resource paths of the pick's images.
    static std::string ShapeImagePath(const std::string& shape, bool longPlate);
    static std::string PaperImagePath(const std::string& shape, bool longPlate);
    std::string PlateMaskPath() const;

    PaperBrushTool* brush() const;

protected:
    void Start() override;

private:
    bool isLongPlate() const { return nailPlateNum > 3; }
    engine::Routine AddPaperMaskModeAnimation();
    engine::Routine RemovePaperMaskModeAnimationAndIsCreateNewMaskImage(bool isCreateNewMaskImage);
    void SetHighlights(bool active);
};
