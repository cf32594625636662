#pragma once

#include "game/tools/PlaneDragTool.h"

namespace engine {
class ParticleSystem;
}

// A filer dragged freely over a plane: animation and dust while it moves, both stopped when the
// drag ends.
class FilerTool : public PlaneDragTool {
public:
    engine::Ref<engine::GameObject> m_filerPaint;  // its particle system is the dust
    engine::Ref<engine::ParticleSystem> particleSys;

    void Load(const std::vector<std::any>& args) override;

protected:
    void OnMoved() override;
    void OnDragEnded() override;
};
