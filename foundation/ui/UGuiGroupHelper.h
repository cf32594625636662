#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

namespace UI::FrameWork {

// Turns its object into a full-size canvas layer drawn at its depth times 10000.
class UGuiGroupHelper : public engine::Behaviour {
public:
    static constexpr int DepthFactor = 10000;
    int m_Depth = 0;
    void SetDepth(int depth);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Canvas> m_CachedCanvas;
};

}  // namespace UI::FrameWork
