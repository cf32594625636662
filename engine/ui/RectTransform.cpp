/*
 * Turns anchors, pivot, anchored position and size delta into a local position, and back. Each
 * layout setter stores its values and ends in Apply, which places this rect and then its child
 * rects, whose layout depends on its size. A local position set from outside goes the other way,
 * through OnLocalPoseChanged to SyncFromLocal. applying_ tells the two apart, and lastLocal_ holds
 * the last position the layout agreed with.
 */
#include "engine/ui/RectTransform.h"
#include "engine/core/ComponentCast.h"

namespace engine {

RectTransform::RectTransform() = default;

Vector3 RectTransform::anchoredPosition3D() const {
    return {anchoredPosition_.x, anchoredPosition_.y, localPosition().z};
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    Apply();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    Apply();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}
void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
    Apply();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    Apply();
}
void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    anchoredPosition_ = {v.x, v.y};
    // Without the flag this write of z could count as an outside move, and SyncFromLocal would
    // overwrite the anchored position just stored.
    applying_ = true;
    Vector3 p = localPosition();
    p.z = v.z;
    SetLocalPosition(p);
    applying_ = false;
    Apply();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    Apply();
}

// Moves the min corner and leaves the max corner in place. With pivot 0.5, size 100 and anchored
// position 0, setting -30 instead of -50 gives size 80 and anchored position 10, and the max
// offset stays 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (Vector2::one - pivot_);
    Apply();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    Apply();
}

Rect RectTransform::parentRect() const {
    if (auto* p = ComponentCast<const RectTransform>(parent())) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    const Rect pr = parentRect();
    // Anchors 0 to 1 in a 400 wide parent with a delta of -20 give 380. Nothing is cached: each
    // call climbs through the parent rects.
    const Vector2 size = (anchorMax_ - anchorMin_) * pr.size() + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const Vector2 ps = parentRect().size();
    sizeDelta_[i] = size - ps[i] * (anchorMax_[i] - anchorMin_[i]);
    Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float a = end ? 1.0f : 0.0f;
    anchorMin_[axis] = a;
    anchorMax_[axis] = a;
    sizeDelta_[axis] = size;
    // At the top and right edges inward is the negative direction: inset 10, size 100 and pivot
    // 0.5 give -60 there, and 60 at the bottom and left.
    anchoredPosition_[axis] =
        end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    Apply();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> c = GetLocalCorners();
    const Matrix4x4 m = localToWorldMatrix();
    for (Vector3& v : c) v = m.MultiplyPoint3x4(v);
    return c;
}

void RectTransform::Relayout() {
    Apply();
}

void RectTransform::Apply() {
    const Rect pr = parentRect();
    const Vector2 size = (anchorMax_ - anchorMin_) * pr.size() + sizeDelta_;
    // The pivot sits at the anchors' min corner plus offsetMin plus pivot * size.
    const Vector2 minCorner = pr.min() + anchorMin_ * pr.size() + offsetMin();
    const Vector2 pivotPos = minCorner + pivot_ * size;
    applying_ = true;
    const Vector3 lp = localPosition();
    if (lp.x != pivotPos.x || lp.y != pivotPos.y) SetLocalPosition({pivotPos.x, pivotPos.y, lp.z});
    applying_ = false;
    lastLocal_ = localPosition();
    // Children follow even when this position didn't change, as the size may have.
    for (Transform* c : children())
        if (auto* rt = ComponentCast<RectTransform>(c)) rt->Apply();
}

void RectTransform::OnParentChanged() {
    // A re-parent that kept the world pose changed the local position: the anchored position
    // follows it. One that kept the local pose keeps the anchored position.
    const Vector3 lp = localPosition();
    if (lp.x != lastLocal_.x || lp.y != lastLocal_.y) {
        SyncFromLocal();
        for (Transform* c : children())
            if (auto* rt = ComponentCast<RectTransform>(c)) rt->Apply();
    } else {
        // The local position is kept, but the new parent's rect may differ.
        Apply();
    }
}

void RectTransform::OnLocalPoseChanged() {
    if (applying_) return;
    SyncFromLocal();
}

// Solves Apply's equation for the anchored position; the size stays, so child rects need no new
// layout. In a 400 wide parent with pivot 0.5, anchors 0 to 1, delta -20, own pivot 0.5 and local
// x 5 give 5 + 200 - 10 - 190 = 5.
void RectTransform::SyncFromLocal() {
    // Someone set the local position: the anchored position follows it.
    const Rect pr = parentRect();
    const Vector2 size = (anchorMax_ - anchorMin_) * pr.size() + sizeDelta_;
    const Vector2 minCornerNoOffset = pr.min() + anchorMin_ * pr.size();
    const Vector3 lp = localPosition();
    // pivotPos = minCornerNoOffset + anchoredPosition - sizeDelta*pivot + pivot*size
    anchoredPosition_ =
        Vector2{lp.x, lp.y} - minCornerNoOffset + sizeDelta_ * pivot_ - pivot_ * size;
    lastLocal_ = lp;
}

}  // namespace engine
