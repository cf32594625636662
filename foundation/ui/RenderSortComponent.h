#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class GameObject;
class MeshRenderer;
class Renderer;
class SortingGroup;
}  // namespace engine
class UIEffectDepth;

// What a RenderSortComponent follows on its target (a Spine skeleton draws through a plain
// renderer here).
enum class RenderSortType { Normal = 1, Spine = 2, Renderer = 3, UIEffectDepth = 4 };

// Keeps the sorting group on its object `offset` orders above a target: the canvas the target
// sits in, the target's renderer, or the last order a UIEffectDepth handed out. Checked every
// frame, so the group follows the target's later changes.
class RenderSortComponent : public engine::Behaviour {
public:
    RenderSortType targetRenderType = RenderSortType::Normal;
    RenderSortType ownRenderType = RenderSortType::Normal;  // not consulted
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Renderer> targetRenderer;
    engine::Ref<engine::Canvas> targetCanvas;
    engine::Ref<UIEffectDepth> targetUIEffectDepth;
    int offset = 0;

    void SetSortingOrder(engine::Canvas* canvas, int offset);
    void SetSortingOrder(engine::MeshRenderer* renderer, int offset);
    engine::SortingGroup* sortingGroup() const { return m_sortingGroup.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    void Resolve();
    engine::Ref<engine::SortingGroup> m_sortingGroup;
};
