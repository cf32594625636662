/*
 * Works out how much room one rect wants along an axis, and whether it counts in a layout at all.
 * The size calls share one poll over the object's components and differ in the value they read;
 * nothing is cached, so each call scans again. A null rect gives 0 sizes and takes no part.
 */
#include "engine/ui/LayoutUtility.h"
#include "engine/core/ComponentCast.h"

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// A negative value means no opinion and is skipped whatever its priority. Elements at priority 1
// giving 50 and 80, beside one at priority 2 giving -1, yield 80: equal priorities take the larger
// value.
template <class F>
float Query(const RectTransform* rect, F&& get, float fallback) {
    if (!rect) return fallback;
    float value = fallback;
    int best = -1000000;
    for (const auto& c : rect->gameObject()->components()) {
        auto* e = ComponentCast<const ILayoutElement>(c.get());
        if (!e) continue;
        if (auto* b = ComponentCast<const Behaviour>(c.get()); b && !b->enabled()) continue;
        const float v = get(*e);
        if (v < 0) continue;
        const int p = e->layoutPriority();
        if (p > best) {
            best = p;
            value = v;
        } else if (p == best) {
            value = Mathf::Max(value, v);
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return Query(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); },
        0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float pref = Query(
        rect,
        [axis](const ILayoutElement& e) {
            return axis == 0 ? e.preferredWidth() : e.preferredHeight();
        },
        0);
    // A minimum of 40 with a preferred size of 25 gives 40.
    return Mathf::Max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return Query(
        rect,
        [axis](const ILayoutElement& e) {
            return axis == 0 ? e.flexibleWidth() : e.flexibleHeight();
        },
        0);
}

bool LayoutUtility::TakesPart(const RectTransform* rect) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return false;
    for (LayoutElement* le : rect->gameObject()->GetComponents<LayoutElement>())
        if (le->enabled() && le->ignoreLayout) return false;
    return true;
}

}  // namespace engine
