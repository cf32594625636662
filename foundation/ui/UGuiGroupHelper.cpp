/*
 * Awake makes sure of a canvas and a raycaster, then Start applies the depth and stretches the
 * rectangle.
 */
#include "foundation/ui/UGuiGroupHelper.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace UI::FrameWork {

void UGuiGroupHelper::Awake() {
    Canvas* c = GetComponent<Canvas>();
    if (!c) c = gameObject()->AddComponent<Canvas>();
    m_CachedCanvas = c;
    if (!GetComponent<GraphicRaycaster>()) gameObject()->AddComponent<GraphicRaycaster>();
}

void UGuiGroupHelper::Start() {
    SetDepth(m_Depth);
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) {
        // Anchors in the parent's corners with a zero size delta give exactly the parent's size.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetAnchoredPosition({0, 0});
        rt->SetSizeDelta({0, 0});
    }
}

void UGuiGroupHelper::SetDepth(int depth) {
    m_Depth = depth;
    // Before Awake no canvas is cached; the depth is just stored, and Start applies it.
    if (Canvas* c = m_CachedCanvas.Get()) {
        c->overrideSorting = true;
        c->sortingOrder = depth * DepthFactor;
    }
}

}  // namespace UI::FrameWork
