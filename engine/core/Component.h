#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;

// Base of everything attached to a GameObject. The object owns its components; a component lives
// exactly as long as its object (or until it is destroyed on its own). Components are created
// only through GameObject::AddComponent (or a template), never constructed by hand.
// A component's own `name` is not its object's: use gameObject()->name.
// (The GetComponent forwarders are defined in GameObject.h, which Transform.h and Behaviour.h
// bring in.)
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    // The type name registered in the TypeRegistry, else the C++ type name (used in logs).
    std::string GetTypeName() const;

    // Forwarders to the owning object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

protected:
    void OnDestroyRequested(float delay) override;
    void OnDestroyImmediateRequested() override;

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine
