#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RectTransform;

// Screen points and rects, through the canvas the rect is on (screen pixels for overlays, the
// canvas camera otherwise).
namespace RectTransformUtility {
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, Vector2& local);
bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen, Vector3& world);
bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen);
Vector2 WorldToScreenPoint(const RectTransform* onCanvas, Vector3 world);
}  // namespace RectTransformUtility

}  // namespace engine
