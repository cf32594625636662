#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A view that scrolls its content by dragging or the wheel, horizontally and/or vertically.
// Past the content's edges it gives elastically and springs back (Elastic), stops (Clamped) or
// goes on (Unrestricted). Let go, the content keeps moving and slows down by decelerationRate
// per second (inertia). The normalized position is 0..1 over the scrollable range (0 = left /
// bottom). Runs its motion in LateUpdate on unscaled time.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    UiEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2::zero; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }

    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    // One step of the motion (LateUpdate calls it with the frame's unscaled time).
    void Step(float dt);

protected:
    void LateUpdate() override;
    void OnDisable() override;
    virtual void SetContentAnchoredPosition(Vector2 position);
    // Heard after every content move (the recycling list fills in items).
    virtual void OnContentMoved() {}
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetNormalizedPositionAxis(float value, int axis);
    float NormalizedAxis(int axis);

    Vector2 contentMin_, contentMax_, viewMin_, viewMax_;
    Vector2 velocity_{0, 0};
    bool dragging_ = false;

private:
    static float RubberDelta(float overStretching, float viewSize);
    Vector2 pointerStartLocal_{0, 0};
    Vector2 contentStartPosition_{0, 0};
    Vector2 prevPosition_{0, 0};
    Vector2 prevContentMin_, prevContentMax_, prevViewMin_, prevViewMax_;
    bool hasPrev_ = false;
};

}  // namespace engine
