#pragma once

#include <string>
#include "engine/math/Color.h"

#include "game/tools/BrushTool.h"

class FollowTarget;

// The plain brush of the solid-colour and light-oil layers: follows the finger (no UI test) while
// the paint spheres of its two holders paint; its model is always in the raised pose.
class nailBrushTool : public BrushTool {
public:
    nailBrushTool();

    engine::Ref<engine::GameObject> processController;
    engine::Ref<engine::GameObject> brushSphere;
    engine::Ref<engine::GameObject> fixdBrushSphere;
    std::string m_PrefabPath;
    engine::Vector3 originBrushPosition;
    engine::Ref<FollowTarget> followTarget;

    // The paint colour: the second paint sphere of each holder.
    void SetBrushSphereTexture(engine::Color color);

    void SetBrushStatus() override;
    void Load() override;
};
