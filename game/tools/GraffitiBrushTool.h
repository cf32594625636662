#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/physics/RaycastHit.h"
#include "game/tools/BrushTool.h"

// A brush that carries the graffiti decal holder over the graffiti surface: after every accepted
// move the holder drops onto the surface below the brush. Its finish, like the paper brush's,
// peels the paper of the paper controller on its parent and reports the end of the paper step
// two seconds later.
class GraffitiBrushTool : public BrushTool {
public:
    GraffitiBrushTool();

    static constexpr int kSurfaceMask = 0x4000000;

    engine::Ref<engine::GameObject> processController;
    bool isFreeMode = false;
    engine::Ref<engine::GameObject> hitNearbyForDecalCollider;
    engine::Ref<engine::GameObject> brushHeadObject;
    engine::RaycastHit hit;

    void Load() override;
    void SetBrushSphereTexture(engine::Color color);
    void FinishPaperDrawAction();

protected:
    void AfterMove() override;
    engine::GameObject* BrushRendererObject() const override { return brushHeadObject.Get(); }

private:
    engine::Routine DelayFInishPaperDrawColorPaintingAction();
};
