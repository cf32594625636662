/*
 * Helpers that look up or create children and components and reset local placement. FindChildIf
 * falls back on AddEmptyChild, which passes the new child through ResetTransform, so a child made
 * on a miss starts at its parent's origin.
 */
#include "foundation/OrvaneExtendtions.h"

#include <typeinfo>

#include "engine/ui/RectTransform.h"

using engine::GameObject;
using engine::Transform;

Transform* OrvaneExtendtions::AddEmptyChild(Transform* trans, const std::string& name) {
    GameObject* go = GameObject::Create(name, trans);
    if (trans) go->SetLayer(trans->gameObject()->layer());
    ResetTransform(go->transform());
    return go->transform();
}

void OrvaneExtendtions::ResetTransform(Transform* trans) {
    if (!trans) return;
    trans->SetLocalPosition(engine::Vector3::zero);
    trans->SetLocalRotation(engine::Quaternion::identity);
    trans->SetLocalScale(engine::Vector3::one);
}

void OrvaneExtendtions::AddChild(Transform* parent, engine::RectTransform* child) {
    if (!child) return;
    child->SetParent(parent, false);
    child->SetLocalPosition(engine::Vector3::zero);
    child->SetLocalScale(engine::Vector3::one);
    child->SetLocalRotation(engine::Quaternion::identity);
    // Offsets are measured from the anchors, so the anchors go first; spanning 0 to 1 with zero
    // offsets makes the child fill its parent.
    child->SetAnchors(engine::Vector2::zero, engine::Vector2::one);
    child->SetOffsetMin(engine::Vector2::zero);
    child->SetOffsetMax(engine::Vector2::zero);
}

Transform* OrvaneExtendtions::GetLastChild(Transform* trans) {
    if (!trans || trans->childCount() == 0) return nullptr;
    return trans->GetChild(trans->childCount() - 1);
}

Transform* OrvaneExtendtions::FindChildIf(Transform* trans, const std::string& name) {
    // An empty name skips the search, so each such call adds another child.
    if (!name.empty() && trans)
        if (Transform* found = trans->Find(name)) return found;
    return AddEmptyChild(trans, name);
}

engine::Component* OrvaneExtendtions::GetComponentIf(GameObject* obj,
                                                     const engine::Component* comp) {
    if (!obj || !comp) return nullptr;
    // Compares exact types: a component of a class derived from that of `comp` does not match, and
    // a new one is added.
    for (const auto& c : obj->components())
        if (typeid(*c) == typeid(*comp)) return c.get();
    return obj->AddComponent(comp->GetTypeName());
}
