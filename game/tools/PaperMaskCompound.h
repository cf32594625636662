#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

// Composes the two textures of one paper pick off-screen, far from the hand: the paper face
// (the shape stamped onto a blank sheet) and the paper mask (the same shape on a second sheet).
// It stamps once each, two frames after it starts, then hands the results to the paper
// controller on `callBackObj`. Destroyed before that, it never calls back.
class PaperMaskCompound : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> paperTempObj;
    engine::Ref<engine::GameObject> PaperPaintColliderLeft;
    engine::Ref<engine::GameObject> PaperPaintColliderRight;
    engine::Ref<engine::GameObject> paperMaskTempObj;
    engine::Ref<engine::GameObject> PaperMaskPaintCollider;
    bool isLongNailPlate = false;
    std::shared_ptr<engine::Texture> paperShapeT;
    std::shared_ptr<engine::Texture> paperMaskShapeT;
    std::shared_ptr<engine::Material> meterial;
    std::shared_ptr<engine::Texture> finalPaperShapeT;
    std::shared_ptr<engine::Texture> finalPaperMaskShapeT;
    engine::Ref<engine::GameObject> callBackObj;

    // The results are in.
    bool delivered() const { return delivered_; }

protected:
    void Start() override;

private:
    engine::Routine GetPaperAndMaskTexture();
    bool delivered_ = false;
};
