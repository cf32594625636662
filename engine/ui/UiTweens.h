#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tw.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;

// Tween shortcuts for the UI, keyed by the component (kill-by-target) and dying with it. Fades
// change only the alpha, so a colour change made meanwhile survives them.
namespace Tw {

Tween DOFade(CanvasGroup* group, float alpha, float duration);
Tween DOFade(Graphic* graphic, float alpha, float duration);
Tween DOColor(Graphic* graphic, Color to, float duration);
Tween DOFillAmount(Image* image, float to, float duration);

Tween DOAnchorPos(RectTransform* rt, Vector2 to, float duration);
Tween DOAnchorPosX(RectTransform* rt, float to, float duration);
Tween DOAnchorPosY(RectTransform* rt, float to, float duration);
Tween DOSizeDelta(RectTransform* rt, Vector2 to, float duration);

Tween DONormalizedPos(ScrollRect* scroll, Vector2 to, float duration);
Tween DOHorizontalNormalizedPos(ScrollRect* scroll, float to, float duration);
Tween DOVerticalNormalizedPos(ScrollRect* scroll, float to, float duration);

Tween DOValue(Slider* slider, float to, float duration);

}  // namespace Tw

}  // namespace engine
