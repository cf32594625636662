/*
 * Fits and arranges a UI tree from the root down, in one walk per axis. On each active object the
 * fitters first set the object's own size, because the groups that follow read that size to place
 * the children; the walk then goes on into those children.
 */
#include "engine/ui/LayoutRebuilder.h"
#include "engine/core/ComponentCast.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayout(int axis) {
    auto* rt = ComponentCast<RectTransform>(transform());
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (!rt || mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                : LayoutUtility::GetPreferredSize(rt, axis);
    const auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    // A size that already holds is not written again, so a settled fitter leaves its rect alone.
    if (rt->rect().size()[axis] != size) rt->SetSizeWithCurrentAnchors(a, size);
}

namespace {
void Pass(Transform* t, int axis) {
    GameObject* go = t->gameObject();
    // An inactive object ends the walk for its whole subtree.
    if (!go->activeInHierarchy()) return;
    for (ContentSizeFitter* f : go->GetComponents<ContentSizeFitter>())
        if (f->enabled()) f->SetLayout(axis);
    for (LayoutGroup* g : go->GetComponents<LayoutGroup>())
        if (g->enabled()) g->SetLayout(axis);
    for (Transform* c : t->children()) Pass(c, axis);
}
}  // namespace

void LayoutRebuilder::RebuildTree(RectTransform* root) {
    if (!root) return;
    Pass(root, 0);
    Pass(root, 1);
}

}  // namespace engine
