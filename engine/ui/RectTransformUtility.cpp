/*
 * Converts between screen points and a rect's world or local space, through the canvas found from
 * the rect. The calls build on each other: screen to world, world to local, then local against the
 * rect's edges. A false from an earlier stage is passed straight up.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              Vector2 screen, Vector3& world) {
    if (!rect) return false;
    const Canvas* canvas = rect->GetComponentInParent<Canvas>(true);
    if (!canvas) {
        // With no canvas, screen x and y serve directly as world units, and the rect's own z
        // supplies the missing depth.
        world = {screen.x, screen.y, rect->position().z};
        return true;
    }
    return canvas->ScreenToWorld(screen, world);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              Vector2 screen, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, world)) return false;
    const Vector3 l = rect->InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, local)) return false;
    const Rect r = rect->rect();
    // All four edges count as inside, so a point on a border shared by two rects is in both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const RectTransform* onCanvas, Vector3 world) {
    const Canvas* canvas = onCanvas ? onCanvas->GetComponentInParent<Canvas>(true) : nullptr;
    return canvas ? canvas->WorldToScreen(world) : Vector2{world.x, world.y};
}

}  // namespace engine
