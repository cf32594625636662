#pragma once

#include <memory>

#include "game/tools/BrushTool.h"

namespace engine {
class Texture;
}

// The base-map brush: brushes the chosen polish onto the nail. Its paint decal works only while
// the brush is pressed (from 0.05 s after the press); the Next button shows once the nail is
// painted enough, and without the free-design screen the guided game moves on by itself.
class BaseMapBrushTool : public BrushTool {
public:
    BaseMapBrushTool();

    engine::Ref<engine::GameObject> processController;  // stored only
    engine::Ref<engine::GameObject> brushHeadObject;    // its skinned renderer is animated
    engine::Ref<engine::GameObject> brushSphere;        // the paint decal, active while pressed
    bool isFreeMode = true;

    void SetBrushSphereTexture(std::shared_ptr<engine::Texture> texture);

    void BrushDownAnimation() override;
    void BrushUpAnimation() override;

protected:
    engine::Vector3 MoveTarget(engine::Vector3 target) override;
    void SetChangeCounterAction() override;
    engine::GameObject* BrushRendererObject() const override { return brushHeadObject.Get(); }

private:
    engine::Routine EnableSphereSoon();
};
