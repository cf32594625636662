#pragma once

#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
class SortingGroup;
class Transform;
}  // namespace engine
class IgnoreDepth;

// Numbers the sorting orders of a subtree's renderers, sorting groups and, in Image mode, UI
// images (which get canvases of their own) depth first from a base order, so effects and sprites
// draw in hierarchy order. Branches marked IgnoreDepth are left alone.
class UIEffectDepth : public engine::Behaviour {
public:
    enum class Mode { Image = 0, SpriteRenderer = 1 };
    struct DepthCache {
        engine::Ref<IgnoreDepth> ignoreDepth;
        engine::Ref<engine::Renderer> renderer;
        engine::Ref<engine::SortingGroup> sortingGroup;
    };

    int order = 0;
    Mode mode = Mode::SpriteRenderer;
    bool same = false;

    void SetDepth();
    void SetDepthForce();
    void ClearCaches();
    int GetFinalOrder() const { return tempOrder; }
    // Parent steps from `t` up to this object (1 for a direct child); -1 when not below it.
    int GetNodeLevel(const engine::Transform* t) const;

private:
    int Next() { return same ? order : ++tempOrder; }
    void Number(engine::Transform* t);

    int tempOrder = 0;
    int currentOrder = 0;
    std::unordered_map<const engine::Transform*, DepthCache> depthCaches;
};
