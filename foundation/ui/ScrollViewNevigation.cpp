/*
 * Turns the distance between the centres of the item and the viewport into a change of the scroll
 * view's normalised position, and tweens there. Init fills only the references left unset, from
 * this object and its children by path; Nevigate does nothing while one of them is missing.
 */
#include "foundation/ui/ScrollViewNevigation.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace {
// The rectangle's centre in world space.
Vector3 Centre(const RectTransform* r) {
    const Rect rc = r->rect();
    const Vector2 p = r->pivot();
    // Moves from pivot to centre: a pivot of x = 0 on a rectangle 100 wide adds 50, a pivot of 0.5
    // adds nothing.
    const Vector3 local =
        r->localPosition() + Vector3{(0.5f - p.x) * rc.width, (0.5f - p.y) * rc.height, 0};
    const Transform* parent = r->parent();
    return parent ? parent->TransformPoint(local) : local;
}

float Axis(float delta, float range) {
    return range > 0 ? delta / range : 0.0f;  // content no larger than the view: nothing to scroll
}
}  // namespace

void ScrollViewNevigation::Init() {
    if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
    if (!viewport)
        if (Transform* t = transform()->Find("Viewport"))
            viewport = dynamic_cast<RectTransform*>(t);
    if (!content)
        if (Transform* t = transform()->Find("Viewport/Content"))
            content = dynamic_cast<RectTransform*>(t);
}

void ScrollViewNevigation::Nevigate(RectTransform* item) {
    ScrollRect* scroll = scrollRect.Get();
    RectTransform* view = viewport.Get();
    RectTransform* body = content.Get();
    if (!item || !scroll || !view || !body) return;
    // Brought into the scroll view's local units, to be divided by rectangle sizes below.
    const Vector3 d = scroll->transform()->InverseTransformVector(Centre(view) - Centre(item));
    Vector2 target = scroll->normalizedPosition();
    // Content 1000 wide in a view of 400 leaves 600 to scroll; an item 150 right of the centre
    // gives d.x = -150 and so moves the position by +0.25.
    target.x =
        std::clamp(target.x - Axis(d.x, body->rect().width - view->rect().width), 0.0f, 1.0f);
    target.y =
        std::clamp(target.y - Axis(d.y, body->rect().height - view->rect().height), 0.0f, 1.0f);
    Tw::DONormalizedPos(scroll, target, 0.8f);
}
