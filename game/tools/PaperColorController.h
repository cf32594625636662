#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "game/tools/BaseController.h"

namespace engine {
class SkinnedMeshRenderer;
class Texture;
class Texture2D;
}  // namespace engine

class PaperBrushTool;

// Tool controller of a guided design's paper step: paper, holes and brush colour all come from
// the level data of the current finger. The paper lies on the nail from the start; paint lands
// where the paper has holes; the paper is peeled off when the brush finishes.
class PaperColorController : public BaseController {
public:
    engine::Ref<engine::GameObject> brushTool;
    engine::Ref<engine::GameObject> paperDrawColor;
    engine::Ref<engine::GameObject> paperDrawMask;
    engine::Ref<engine::SkinnedMeshRenderer> maskModelSkin;
    engine::Tween maskModelTweener, maskModelMoveTweener;

    void PlayMaskModelAnim();
    void DetachTouchHandlers();

    // White where the source is transparent, transparent black elsewhere.
    static std::shared_ptr<engine::Texture2D> GetNailTexture(
        const std::shared_ptr<engine::Texture>& sourceTexture);
    // Source pixels where the mask is opaque, transparent black elsewhere (null, logged, when
    // the two differ in size).
    static std::shared_ptr<engine::Texture2D> GetMaskTexture(
        const std::shared_ptr<engine::Texture>& sourceTexture,
        const std::shared_ptr<engine::Texture>& maskTexture);
    // The brush colour carried in a paper image name: the text between the first and the second
    // "_" as hex digits. False when the name has no "_".
    static bool ColorFromPaperName(const std::string& paperName, engine::Color& color);

    PaperBrushTool* brush() const;

protected:
    void Start() override;
};
