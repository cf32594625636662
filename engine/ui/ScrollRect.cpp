/*
 * Moves a content rect within a view rect from drags, the wheel and per-frame motion. UpdateBounds
 * measures both rects in the view's local space, CalculateOffset tells how far a move would leave
 * the content off the view's edges, and the result is written to the content's anchored position.
 * Dragging only sets positions; Step derives a velocity from them, runs the spring or inertia
 * after release, and raises onValueChanged by comparing with the previous step. The bounds fields
 * are shared by all of this, so refresh them before reading them.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (!view) return;
    const Rect vr = view->rect();
    viewMin_ = vr.min();
    viewMax_ = vr.max();
    if (!c) {
        // Without content the bounds equal the view, so there is no offset to correct and the
        // normalized position is 0.
        contentMin_ = viewMin_;
        contentMax_ = viewMax_;
        return;
    }
    // Starts inside out so that the first corner sets both ends. Taking all the corners gives the
    // enclosing box even when the content is rotated or scaled against the view.
    Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{-Mathf::Infinity, -Mathf::Infinity};
    const Matrix4x4 toView = view->worldToLocalMatrix();
    for (const Vector3& w : c->GetWorldCorners()) {
        const Vector3 p = toView.MultiplyPoint3x4(w);
        lo = Vector2::Min(lo, {p.x, p.y});
        hi = Vector2::Max(hi, {p.x, p.y});
    }
    // Content smaller than the view scrolls as if it were the view's size, around its pivot.
    const Vector2 viewSize = viewMax_ - viewMin_;
    const Vector2 pivot = c->pivot();
    // For a view 100 wide and content 60 wide, diff is 40: pivot 0.5 extends each side by 20,
    // pivot 0 puts all 40 on the high side. Afterwards the content is at least as large as the
    // view on both axes, which CalculateOffset and NormalizedAxis build on.
    for (int a = 0; a < 2; ++a) {
        const float size = hi[a] - lo[a];
        if (size < viewSize[a]) {
            const float diff = viewSize[a] - size;
            lo[a] -= diff * pivot[a];
            hi[a] += diff * (1 - pivot[a]);
        }
    }
    contentMin_ = lo;
    contentMax_ = hi;
}

// Gives the correction that brings the content back over the view after a move by delta, zero on
// an axis with no gap. With the view at 0..100 and content at 0..300, a delta of 20 leaves a gap
// of 20 on the left, so offset.x is -20. It reads the stored bounds, so delta must be relative to
// the position they were measured at.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{0, 0};
    if (movementType == MovementType::Unrestricted) return offset;
    const Vector2 mn = contentMin_ + delta, mx = contentMax_ + delta;
    if (horizontal) {
        if (mn.x > viewMin_.x)
            offset.x = viewMin_.x - mn.x;
        else if (mx.x < viewMax_.x)
            offset.x = viewMax_.x - mx.x;
    }
    if (vertical) {
        if (mx.y < viewMax_.y)
            offset.y = viewMax_.y - mx.y;
        else if (mn.y > viewMin_.y)
            offset.y = viewMin_.y - mn.y;
    }
    return offset;
}

// Turns an overshoot into a smaller one that keeps its sign and approaches viewSize without
// reaching it. An overshoot of 50 in a view of 100 gives (1 - 1 / 1.275) * 100, about 21.6.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 cur = c->anchoredPosition();
    // A locked axis keeps its present value, whatever the caller worked out for it.
    if (!horizontal) position.x = cur.x;
    if (!vertical) position.y = cur.y;
    if (position != cur) {
        c->SetAnchoredPosition(position);
        // The move made the stored bounds stale; measuring again lets OnContentMoved and later
        // code see the new place.
        UpdateBounds();
    }
    OnContentMoved();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // Stops leftover inertia before a drag has begun, so a press alone halts a fling.
    velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content)
        return;
    UpdateBounds();
    // A failed conversion leaves the output untouched, so the start point is then this zero.
    pointerStartLocal_ = Vector2::zero;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position,
                                                             pointerStartLocal_);
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() ||
        !content)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, local))
        return;
    UpdateBounds();
    // Worked out from the start of the drag, not from the last event, so rounding and rubber-band
    // shortening do not pile up.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    // Adding the offset put the content exactly on the edge; this lets it out again by the damped
    // amount. For an offset of -50 in a view of 100, it ends about 21.6 past the edge.
    if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = viewMax_ - viewMin_;
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;  // wheel up shows what is above
    if (vertical && !horizontal) {
        // With one axis enabled, the stronger wheel direction drives it: a delta of (3, -1)
        // scrolls vertically by 3.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may be pushed past the edge here; Step then springs it back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero;
}

void ScrollRect::LateUpdate() {
    Step(Time::unscaledDeltaTime());
}

void ScrollRect::Step(float dt) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const Vector2 offset = CalculateOffset(Vector2::zero);
    if (!dragging_ && dt > 0 && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0 &&
                std::fabs(offset[a]) < 0.01f) {
                // Home: settle exactly on the edge so the spring leaves no residue that would
                // swallow a later fling.
                position[a] += offset[a];
            }
            if (movementType == MovementType::Elastic && std::fabs(offset[a]) >= 0.01f) {
                float speed = velocity_[a];
                position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed,
                                                elasticity, Mathf::Infinity, dt);
                // Damping only approaches zero, so speeds under 1 unit per second are cut off to
                // let the motion end.
                if (std::fabs(speed) < 1) speed = 0;
                velocity_[a] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate. At 0.135,
                // one second leaves 13.5% of the speed whether it is taken in one step or in many.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += CalculateOffset(position - c->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // prevPosition_ still holds the position from the last step, so this must run before it is
        // updated below. Blending by dt * 10 moves the velocity 20% of the way in a 0.02 s step,
        // so holding still before letting go bleeds the fling away.
        const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
    const bool changed = !hasPrev_ || c->anchoredPosition() != prevPosition_ ||
                         viewMin_ != prevViewMin_ || viewMax_ != prevViewMax_ ||
                         contentMin_ != prevContentMin_ || contentMax_ != prevContentMax_;
    if (changed) {
        // The first step only records a baseline. Later the record is taken after the listeners
        // run, so a position they set is stored as already seen and is not reported again in the
        // next step.
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        prevPosition_ = c->anchoredPosition();
        prevViewMin_ = viewMin_;
        prevViewMax_ = viewMax_;
        prevContentMin_ = contentMin_;
        prevContentMax_ = contentMax_;
        hasPrev_ = true;
    }
}

float ScrollRect::NormalizedAxis(int a) {
    UpdateBounds();
    const float contentSize = contentMax_[a] - contentMin_[a];
    const float viewSize = viewMax_[a] - viewMin_[a];
    // Nothing to scroll, and the division below would be by about zero. The answer is then 1 if
    // the content's low edge lies below the view's, otherwise 0.
    if (contentSize <= viewSize + 1e-4f) return viewMin_[a] > contentMin_[a] ? 1.0f : 0.0f;
    // With the view at 0..100 and content at -50..250, this is 50 / 200 = 0.25.
    return (viewMin_[a] - contentMin_[a]) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() {
    return NormalizedAxis(0);
}
float ScrollRect::verticalNormalizedPosition() {
    return NormalizedAxis(1);
}
Vector2 ScrollRect::normalizedPosition() {
    return {NormalizedAxis(0), NormalizedAxis(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPositionAxis(p.x, 0);
    SetNormalizedPositionAxis(p.y, 1);
}

// The inverse of NormalizedAxis. For value 0.25 with 200 units hidden and the view starting at 0,
// the content's low edge belongs at -50, and the anchored position shifts by the distance to
// there. The value is not clamped, so one outside 0..1 aims past the edge.
void ScrollRect::SetNormalizedPositionAxis(float value, int a) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float hidden = (contentMax_[a] - contentMin_[a]) - (viewMax_[a] - viewMin_[a]);
    const float contentMinTarget = viewMin_[a] - value * hidden;
    Vector2 ap = c->anchoredPosition();
    const float newPos = ap[a] + contentMinTarget - contentMin_[a];
    if (std::fabs(ap[a] - newPos) > 0.01f) {
        ap[a] = newPos;
        // Written directly and not through SetContentAnchoredPosition, so it also moves an axis
        // that is locked for dragging.
        c->SetAnchoredPosition(ap);
        // Otherwise an earlier fling would carry the content away from the position just set.
        velocity_[a] = 0;
        UpdateBounds();
        OnContentMoved();
    }
}

}  // namespace engine
