#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
class RectTransform;
}

// Child creation and look-up on the scene graph. Main thread only.
class OrvaneExtendtions {
public:
    // A new empty object named `name` under `trans`, with a reset local pose, on trans's layer.
    static engine::Transform* AddEmptyChild(engine::Transform* trans,
                                            const std::string& name = "newChild");
    // Local position 0, no local rotation, local scale 1.
    static void ResetTransform(engine::Transform* trans);
    // Parents `child` to `parent` with position 0, scale 1, no rotation, and anchors (0, 0) to
    // (1, 1) with zero offsets, so that it fills the parent.
    static void AddChild(engine::Transform* parent, engine::RectTransform* child);
    // The last child, or null.
    static engine::Transform* GetLastChild(engine::Transform* trans);
    // The child at `name` (a path with "/" reaches deeper), or a new empty child of that name
    // when the name is empty or names no child.
    static engine::Transform* FindChildIf(engine::Transform* trans, const std::string& name);

    template <class T>
    static T* FindChildComponentIf(engine::Transform* trans, const std::string& childName) {
        engine::Transform* child = FindChildIf(trans, childName);
        return child ? GetComponentIf<T>(child->gameObject()) : nullptr;
    }
    // The component of type T, added when missing.
    template <class T>
    static T* GetComponentIf(engine::GameObject* obj) {
        if (!obj) return nullptr;
        if (T* c = obj->GetComponent<T>()) return c;
        return obj->AddComponent<T>();
    }
    // The component of `comp`'s exact type, added (by its registered type name) when missing.
    static engine::Component* GetComponentIf(engine::GameObject* obj,
                                             const engine::Component* comp);
};
