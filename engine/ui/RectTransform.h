#pragma once

#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A Transform laid out as a rectangle inside its parent's rectangle: anchors (fractions of the
// parent rect), a pivot (fraction of its own rect) and the offsets from the anchors. The local
// position follows from these and the parent rect, and is kept in step whenever either changes;
// setting the local position directly moves the anchored position instead. A parent that is not
// a RectTransform counts as a zero-size rect at its origin.
class RectTransform : public Transform {
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    RectTransform();

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector3 anchoredPosition3D() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(Vector3 v);
    void SetSizeDelta(Vector2 v);

    // Corners of the rect relative to the anchor corners.
    Vector2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vector2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2::one - pivot_); }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rect in local space (pivot at the origin).
    Rect rect() const;
    // The parent's rect in the parent's local space (a zero rect without a RectTransform parent).
    Rect parentRect() const;

    // Makes the size along `axis` be `size` keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Bottom-left, top-left, top-right, bottom-right in local / world space.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Lays this rect out again inside its parent (and its children inside it).
    void Relayout();

protected:
    void OnParentChanged() override;
    void OnLocalPoseChanged() override;

private:
    void Apply();          // local position from the layout; children follow
    void SyncFromLocal();  // anchored position from the local position
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};
    Vector3 lastLocal_{0, 0, 0};
    bool applying_ = false;
};

}  // namespace engine
