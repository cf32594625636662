/*
 * Copies a target's sorting order, plus offset, onto a SortingGroup on its own object. Start turns
 * the target object into a typed reference and finds or adds the group; Update then reads the
 * references each frame. A caller can instead pass a canvas or renderer to SetSortingOrder, which
 * only stores it for Update to use.
 */
#include "foundation/ui/RenderSortComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "foundation/ui/UIEffectDepth.h"

using namespace engine;

namespace {
Logger& log() {
    return Log::Get("RenderSortComponent");
}
}  // namespace

void RenderSortComponent::SetSortingOrder(Canvas* canvas, int value) {
    targetCanvas = canvas;
    offset = value;
}

void RenderSortComponent::SetSortingOrder(MeshRenderer* renderer, int value) {
    targetRenderer = renderer;
    offset = value;
}

void RenderSortComponent::Start() {
    Resolve();
    m_sortingGroup = GetComponent<SortingGroup>();
    if (!m_sortingGroup) m_sortingGroup = gameObject()->AddComponent<SortingGroup>();
}

void RenderSortComponent::Resolve() {
    GameObject* t = target.Get();
    if (!t) {
        // Targets set directly (SetSortingOrder) are kept; with none at all there is nothing to
        // follow.
        if (!targetCanvas && !targetRenderer && !targetUIEffectDepth)
            log().warning("\"{}\" has no target to follow", gameObject()->name);
        return;
    }
    switch (targetRenderType) {
        case RenderSortType::Spine:
        case RenderSortType::Renderer:
            // The lookup replaces a renderer set earlier, even with null when the target has none.
            targetRenderer = t->GetComponent<Renderer>();
            break;
        case RenderSortType::Normal:
            targetCanvas = t->GetComponentInParent<Canvas>(true);
            break;
        case RenderSortType::UIEffectDepth:
            targetUIEffectDepth = t->GetComponent<UIEffectDepth>();
            break;
        default:
            log().warning("\"{}\": unknown target type {}", gameObject()->name,
                          static_cast<int>(targetRenderType));
            // An unknown type leaves the references as they were, so a target set directly is
            // still followed.
            return;
    }
    if (!targetCanvas && !targetRenderer && !targetUIEffectDepth)
        log().warning("\"{}\": target \"{}\" has nothing of type {} to follow", gameObject()->name,
                      t->name, static_cast<int>(targetRenderType));
}

void RenderSortComponent::Update() {
    SortingGroup* group = m_sortingGroup.Get();
    if (!group) return;
    auto follow = [group, this](int order) {
        // Writes only on a difference: a canvas at 20 with offset 3 sets the group to 23 once, and
        // again only when one of these values changes.
        if (group->sortingOrder() != order + offset) group->SetSortingOrder(order + offset);
    };
    // If several references are set they are applied in this order, so the last one present
    // decides: the UIEffectDepth before the renderer, the renderer before the canvas.
    if (Canvas* c = targetCanvas.Get()) follow(c->sortingOrder);
    if (Renderer* r = targetRenderer.Get()) follow(r->sortingOrder());
    if (UIEffectDepth* d = targetUIEffectDepth.Get()) follow(d->GetFinalOrder());
}
