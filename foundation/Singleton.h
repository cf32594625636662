#pragma once

#include <atomic>
#include <string>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

// Name of the scene object that carries a singleton of type `type`: the demangled C++ name with
// "::" written as "." ("Ns.Class"), as content and logs know these objects.
std::string SingletonObjectName(const std::type_info& type);
// Logs that a singleton was asked for on another thread before the main thread made it.
void ReportOffThreadMiss(const std::type_info& type);

// Base of the scene-object singletons (managers that are components). The first access creates
// an object named after the class carrying the component, kept across scene loads; a component
// of the same class placed in a scene registers itself when it wakes, and a later duplicate
// destroys its own object. Use: `class Foo : public Singleton<Foo> { ... };` then
// `Foo::Instance()`.
//
// Instance() belongs to the main thread. Other threads may only read an instance that already
// exists (the dispatcher relies on this): there it never creates and answers null when absent.
template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (!engine::MainThread::IsMainThread()) {
            T* existing = published_.load(std::memory_order_acquire);
            if (!existing) ReportOffThreadMiss(typeid(T));
            return existing;
        }
        if (T* live = Live()) return live;
        engine::GameObject* go = engine::GameObject::Create(SingletonObjectName(typeid(T)));
        go->AddComponent<T>();  // its wake handler registers it
        T* component = go->GetComponent<T>();
        Register(component);
        engine::DontDestroyOnLoad(go);
        return component;
    }

    // The registered live instance, without creating one (null when there is none).
    static T* Existing() {
        if (!engine::MainThread::IsMainThread()) return published_.load(std::memory_order_acquire);
        return Live();
    }

protected:
    // The wake handler: registers this component, or removes a duplicate's whole object.
    // Subclasses that override it call it first.
    void Awake() override {
        if (Live() && Live() != static_cast<T*>(this)) {
            engine::Object::Destroy(gameObject());
            return;
        }
        Register(GetComponent<T>());
        engine::DontDestroyOnLoad(gameObject());
    }

    // Subclasses that override it call it too, so other threads stop seeing the instance.
    void OnDestroy() override {
        if (instance_.Get() == static_cast<T*>(this)) {
            instance_.Reset();
            published_.store(nullptr, std::memory_order_release);
        }
    }

private:
    // A component whose object is gone, or on its way out, counts as absent.
    static T* Live() { return instance_.IsValidAndNotDestroying() ? instance_.Get() : nullptr; }
    static void Register(T* component) {
        instance_ = component;
        published_.store(component, std::memory_order_release);
    }

    static inline engine::Ref<T> instance_;
    static inline std::atomic<T*> published_{nullptr};
};
