/*
 * Walks the subtree, parents before children, and gives each sorting component the next order from
 * the counter tempOrder. SetDepth and SetDepthForce start the walk, and depthCaches spares later
 * walks most component lookups.
 */
#include "foundation/ui/UIEffectDepth.h"

#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/ui/IgnoreDepth.h"

using namespace engine;

void UIEffectDepth::SetDepth() {
    // Children added since the last walk get no number here while order is unchanged; that takes
    // SetDepthForce.
    if (currentOrder == order) return;
    SetDepthForce();
}

void UIEffectDepth::SetDepthForce() {
    tempOrder = currentOrder = order;
    Number(transform());
}

void UIEffectDepth::ClearCaches() {
    // A cached child keeps the references found on its first numbering, so a renderer or sorting
    // group added later is picked up only after this.
    depthCaches.clear();
    currentOrder = 0;
}

int UIEffectDepth::GetNodeLevel(const Transform* t) const {
    int level = 0;
    for (; t; t = t->parent(), ++level)
        if (t == transform()) return level;
    return -1;
}

void UIEffectDepth::Number(Transform* t) {
    for (Transform* child : t->children()) {
        auto it = depthCaches.find(child);
        DepthCache cache;
        if (it != depthCaches.end()) {
            cache = it->second;
        } else {
            cache.ignoreDepth = child->gameObject()->GetComponent<IgnoreDepth>();
            cache.renderer = child->gameObject()->GetComponent<Renderer>();
            cache.sortingGroup = child->gameObject()->GetComponent<SortingGroup>();
        }
        IgnoreDepth* ignore = cache.ignoreDepth.Get();
        if (!ignore || !ignore->isIgnoreThis) {
            // From order 10, a child with a renderer and a sorting group gets 11 and 12, and a
            // renderer on its own first child 13. With `same` set, all of them get 10.
            if (Renderer* r = cache.renderer.Get()) r->SetSortingOrder(Next());
            if (mode == Mode::Image && child->gameObject()->GetComponent<Image>()) {
                Canvas* c = child->gameObject()->GetComponent<Canvas>();
                if (!c) c = child->gameObject()->AddComponent<Canvas>();
                c->overrideSorting = true;
                c->sortingOrder = Next();
            }
            if (SortingGroup* g = cache.sortingGroup.Get()) g->SetSortingOrder(Next());
            // A child that is itself ignored is not cached and is looked up again on each walk.
            if (it == depthCaches.end()) depthCaches.emplace(child, cache);
        }
        if (!ignore) Number(child);
    }
}
