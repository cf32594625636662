/*
 * Keeps a number in a range and converts it to and from a place along a track. Pointer input
 * becomes a local point in the track, then a fraction, then a value that goes through Set, which
 * clamps, redraws and notifies only on a change. UpdateVisuals goes the other way and writes the
 * fraction into the anchors of the fill and the handle.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::ClampValue(float v) const {
    // Ordering the limits first allows a reversed range: min 10 and max 0 clamp to 0..10.
    float r = Mathf::Clamp(v, Mathf::Min(min_, max_), Mathf::Max(min_, max_));
    if (whole_) r = std::round(r);
    return r;
}

float Slider::value() const {
    return whole_ ? std::round(value_) : value_;
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    // Set returns early when the value stays the same, yet its fraction may have moved: 5 is
    // halfway in 0..10 but a quarter of 0..20.
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(min_, max_)) return 0;
    return Mathf::InverseLerp(min_, max_, value());
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(min_, max_, v));
}

void Slider::Set(float v, bool notify) {
    const float n = ClampValue(v);
    // Also ends the loop when a listener writes the same value back.
    if (value_ == n) return;
    value_ = n;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(n);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly, so bringing the value into range here does not notify listeners.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 amin = fill->anchorMin(), amax = fill->anchorMax();
        // At a fraction of 0.3 the fill spans 0..0.3, or 0.7..1 when reversed, with the handle at
        // 0.3 or 0.7. Anchors on the other axis are kept.
        if (reversed()) {
            amin[a] = 1 - n;
            amax[a] = 1;
        } else {
            amin[a] = 0;
            amax[a] = n;
        }
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 amin = handle->anchorMin(), amax = handle->anchorMax();
        amin[a] = amax[a] = reversed() ? 1 - n : n;
        handle->SetAnchors(amin, amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* track = nullptr;
    // The handle's parent is the track; the fill's parent stands in when there is no handle.
    if (RectTransform* h = handleRect.Get()) track = dynamic_cast<RectTransform*>(h->parent());
    if (!track)
        if (RectTransform* f = fillRect.Get()) track = dynamic_cast<RectTransform*>(f->parent());
    if (!track) return;
    const Rect r = track->rect();
    const int a = axis();
    if (r.size()[a] <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, e.position, local)) return;
    // Made relative to the rect's position, less the grab offset. On a track 200 long, 50 along
    // gives 0.25.
    local = local - r.position() - offset_;
    float v = Mathf::Clamp01(local[a] / r.size()[a]);
    if (reversed()) v = 1 - v;
    SetNormalizedValue(v);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable() ||
        e.button != PointerEventData::InputButton::Left)
        return;
    Selectable::OnPointerDown(e);
    // An offset left from an earlier grab would shift the jump made by a press on the track.
    offset_ = Vector2::zero;
    RectTransform* h = handleRect.Get();
    if (h && RectTransformUtility::RectangleContainsScreenPoint(h, e.position)) {
        // Grabbing the handle keeps the finger where it took hold.
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(h, e.position, local)) {
            const Rect hr = h->rect();
            // UpdateDrag subtracts this distance from the handle's centre, so taking hold
            // off-centre does not move the value.
            offset_ = local - hr.center();
        }
    } else {
        UpdateDrag(e);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable() ||
        e.button != PointerEventData::InputButton::Left)
        return;
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    // Asks for dragging without a start distance, so small adjustments are not swallowed.
    e.useDragThreshold = false;
}

}  // namespace engine
