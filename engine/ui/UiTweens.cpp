/*
 * Builds tweens that each drive one UI property from a getter and a setter lambda. The getter
 * reads the component's present value, the setter writes a step back, and Property or
 * AlphaProperty of the tween layer combines them with the end value and duration into the returned
 * Tween. No state is kept here: the lambdas capture nothing and get the component as a parameter.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine::Tw {

// The group's alpha is a plain field, so steps are assigned to it directly.
Tween DOFade(CanvasGroup* group, float alpha, float duration) {
    return Property<CanvasGroup, float>(
        group, [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, const float& a) { g.alpha = a; }, alpha, duration);
}

Tween DOFade(Graphic* graphic, float alpha, float duration) {
    return AlphaProperty<Graphic>(
        graphic, [](Graphic& g) { return g.color(); },
        [](Graphic& g, const Color& c) { g.SetColor(c); }, alpha, duration);
}

// Writes the whole Color, alpha included, so a DOFade running on the same graphic competes for the
// alpha.
Tween DOColor(Graphic* graphic, Color to, float duration) {
    return Property<Graphic, Color>(
        graphic, [](Graphic& g) { return g.color(); },
        [](Graphic& g, const Color& c) { g.SetColor(c); }, to, duration);
}

Tween DOFillAmount(Image* image, float to, float duration) {
    return Property<Image, float>(
        image, [](Image& i) { return i.fillAmount(); },
        [](Image& i, const float& v) { i.SetFillAmount(v); }, to, duration);
}

// Writes both axes at each step; use the X or Y variant when something else moves the other axis.
Tween DOAnchorPos(RectTransform* rt, Vector2 to, float duration) {
    return Property<RectTransform, Vector2>(
        rt, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(v); }, to, duration);
}

Tween DOAnchorPosX(RectTransform* rt, float to, float duration) {
    return Property<RectTransform, float>(
        rt, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, const float& x) {
            // y is read again at each write, not once at the start. At (10, 40) a step of 25
            // writes (25, 40); if other code then sets y to 60, the next step keeps 60. An X and a
            // Y tween can therefore run together.
            r.SetAnchoredPosition({x, r.anchoredPosition().y});
        },
        to, duration);
}

Tween DOAnchorPosY(RectTransform* rt, float to, float duration) {
    return Property<RectTransform, float>(
        rt, [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, const float& y) {
            // Mirrors the X variant: the current x is kept and just y is replaced.
            r.SetAnchoredPosition({r.anchoredPosition().x, y});
        },
        to, duration);
}

Tween DOSizeDelta(RectTransform* rt, Vector2 to, float duration) {
    return Property<RectTransform, Vector2>(
        rt, [](RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, const Vector2& v) { r.SetSizeDelta(v); }, to, duration);
}

// Drives both scroll axes as one vector; the two variants below go through the accessors of a
// single axis.
Tween DONormalizedPos(ScrollRect* scroll, Vector2 to, float duration) {
    return Property<ScrollRect, Vector2>(
        scroll, [](ScrollRect& s) { return s.normalizedPosition(); },
        [](ScrollRect& s, const Vector2& v) { s.SetNormalizedPosition(v); }, to, duration);
}

Tween DOHorizontalNormalizedPos(ScrollRect* scroll, float to, float duration) {
    return Property<ScrollRect, float>(
        scroll, [](ScrollRect& s) { return s.horizontalNormalizedPosition(); },
        [](ScrollRect& s, const float& v) { s.SetHorizontalNormalizedPosition(v); }, to, duration);
}

Tween DOVerticalNormalizedPos(ScrollRect* scroll, float to, float duration) {
    return Property<ScrollRect, float>(
        scroll, [](ScrollRect& s) { return s.verticalNormalizedPosition(); },
        [](ScrollRect& s, const float& v) { s.SetVerticalNormalizedPosition(v); }, to, duration);
}

// Steps go through SetValue, so whatever it does on a change happens during the tween too.
Tween DOValue(Slider* slider, float to, float duration) {
    return Property<Slider, float>(
        slider, [](Slider& s) { return s.value(); },
        [](Slider& s, const float& v) { s.SetValue(v); }, to, duration);
}

}  // namespace engine::Tw
