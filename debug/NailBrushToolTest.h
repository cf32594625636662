#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/tools/BrushTool.h"

class FollowTarget;

// Test tool for trying a nail brush by touch: pressing squashes and tips the brush model,
// dragging moves it over the nail plate while its projection stays in the camera's view, lifting
// lets it spring back. Painting is left to the paint spheres the test scene puts on the brush.
class NailBrushToolTest : public BrushTool {
public:
    NailBrushToolTest();

    engine::Ref<engine::GameObject> brushSphere;  // carries at least two paint spheres
    engine::Ref<FollowTarget> brushPointFollow;   // the tip's follow-target, fetched at start

    // The colour of the second paint sphere on `brushSphere`.
    void SetBrushSphereTexture(engine::Color color);

    void Load() override;
    // The point moved along the world z axis onto the plate's plane.
    engine::Vector3 GetPositionAxes(engine::Vector3 position) override;
};
