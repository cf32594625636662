/*
 * Maintains the transform tree and converts between local and world poses. Only the local pose is
 * stored: world getters walk up the parent chain at each call, and world setters convert their
 * value into the parent's space and hand it to the local setters, which call OnLocalPoseChanged. A
 * link lives on both sides, in parent_ and in the parent's children_, so the two must change
 * together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
Logger& log() {
    return Log::Get("Transform");
}
}  // namespace

Transform::Transform() = default;
Transform::~Transform() = default;

// Callers detach first: this adds a link without removing an earlier one, which would leave the
// transform listed under two parents.
void Transform::AttachTo(Transform* p, int index) {
    parent_ = p;
    if (!p) return;
    index = std::clamp(index, 0, int(p->children_.size()));
    p->children_.insert(p->children_.begin() + index, this);
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (p == parent_) return;
    // IsChildOf is true for the transform itself, so this also refuses p == this. A cycle would
    // make the loops that follow parent_ run for ever.
    if (p && p->IsChildOf(this)) {
        log().error("'{}' cannot become a child of its own descendant '{}'", gameObject()->name,
                    p->gameObject()->name);
        return;
    }
    Vector3 wp;
    Quaternion wr;
    Vector3 ws;
    // The world pose is read through the old parent chain, so it must be taken before the links
    // change.
    if (worldPositionStays) {
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    DetachFromParent();
    AttachTo(p, p ? int(p->children_.size()) : 0);
    if (worldPositionStays) {
        if (p) {
            localPosition_ = p->InverseTransformPoint(wp);
            localRotation_ = (Quaternion::Inverse(p->rotation()) * wr).normalized();
            Vector3 ps = p->lossyScale();
            // World scale 6 under a parent scale of 2 gives local 3. A parent scale of 0 gives 0
            // instead of infinity or NaN, and the world scale is then not kept.
            auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
            localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
        } else {
            localPosition_ = wp;
            localRotation_ = wr;
            localScale_ = ws;
        }
    }
    if (p) gameObject()->SetSceneRecursive(p->gameObject()->sceneHandle());
    Ref<Transform> self(this);
    gameObject()->RefreshActiveState();
    if (!self) return;  // destroyed by a callback of the activation
    OnParentChanged();
    OnLocalPoseChanged();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) {
        log().error("GetChild({}) out of range on '{}' ({} children)", index, gameObject()->name,
                    children_.size());
        return nullptr;
    }
    return children_[index];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    // An empty path returns this transform, and empty or "." steps are skipped, so "a//b" equals
    // "a/b". A name without a match, or ".." above the root, sets cur to null and ends the search.
    while (cur && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            cur = cur->parent_;
            continue;
        }
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    Transform* p = parent_;
    // Detaching clears parent_, hence the copy in p. The index counts the siblings without this
    // one: in [A, B, C], moving A to 1 gives [B, A, C].
    DetachFromParent();
    AttachTo(p, index);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(parent_ ? int(parent_->children_.size()) : 0);
}

void Transform::DetachChildren() {
    // SetParent erases from children_, so the loop runs over a copy.
    auto kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    OnLocalPoseChanged();
}
void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    OnLocalPoseChanged();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    OnLocalPoseChanged();
}
void Transform::SetLocalPositionAndRotation(Vector3 p, Quaternion q) {
    localPosition_ = p;
    localRotation_ = q.normalized();
    OnLocalPoseChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * m : m;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // Multiplies per axis and ignores rotation, so under a rotated, unevenly scaled parent it can
    // differ from the scaling in localToWorldMatrix.
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    return worldToLocalMatrix().MultiplyPoint3x4(p);
}

void Transform::Translate(Vector3 d, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(d) : d));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    // Multiplying by q on the right turns about the transform's own axes, on the left about the
    // world's.
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Turns the offset from the pivot: position (2,0,0), pivot (1,0,0) and 180 degrees about y
    // give offset (-1,0,0) and position (0,0,0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 dir = target - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

// Expects a transform with no links of its own, since parent_ and children_ are overwritten. The
// pose and parent hooks are not called.
void Transform::CopyHierarchyFrom(Transform& old) {
    localPosition_ = old.localPosition_;
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
    parent_ = old.parent_;
    // Takes over old's slot in place, which keeps the sibling order.
    if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), &old, this);
    children_ = std::move(old.children_);
    old.children_.clear();
    old.parent_ = nullptr;
    for (Transform* c : children_) c->parent_ = this;
}

}  // namespace engine
