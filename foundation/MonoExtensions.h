#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

// Get-or-add and immediate removal of components on scene objects. Main thread only.
class MonoExtensions {
public:
    // The object's component of type T, added first when it has none; null for a null object.
    template <class T>
    static T* Must(engine::GameObject* go) {
        if (!go) return nullptr;
        if (T* existing = go->GetComponent<T>()) return existing;
        return go->AddComponent<T>();
    }
    template <class T>
    static T* Must(engine::Transform* trans) {
        return trans ? Must<T>(trans->gameObject()) : nullptr;
    }

    // Destroys the component of type T at once (not at the end of the frame) when present.
    // Components of assets are not distinguished here, so the flag changes nothing.
    template <class T>
    static void RemoveComponent(engine::GameObject* go, bool allowDestroyingAssets = false) {
        (void)allowDestroyingAssets;
        if (!go) return;
        if (T* c = go->GetComponent<T>()) engine::Object::DestroyImmediate(c);
    }
    template <class T>
    static void RemoveComponent(engine::Transform* trans, bool allowDestroyingAssets = false) {
        if (trans) RemoveComponent<T>(trans->gameObject(), allowDestroyingAssets);
    }
};
