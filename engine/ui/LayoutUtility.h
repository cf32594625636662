#pragma once

namespace engine {

class RectTransform;

// The sizes a rect asks for in a layout, from the ILayoutElement components on its object
// (highest priority with an opinion wins). Axis 0 is horizontal, 1 vertical.
namespace LayoutUtility {
float GetMinSize(const RectTransform* rect, int axis);
float GetPreferredSize(const RectTransform* rect, int axis);  // never below the min size
float GetFlexibleSize(const RectTransform* rect, int axis);
// Takes part in layouts (active, not ignoring layout).
bool TakesPart(const RectTransform* rect);
}  // namespace LayoutUtility

}  // namespace engine
