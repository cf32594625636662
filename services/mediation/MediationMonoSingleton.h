#pragma once

#include <atomic>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace GameMediation::Scripts {

// Base of the facade's scene-component singletons. `Instance` takes the known instance; without
// one it takes a T already in the scene, else adds T to the scene object named T::kObjectName
// (made when missing) and keeps that object across scene loads. Making belongs to the main
// thread: elsewhere `Instance` only answers an instance that exists (null otherwise).
template <class T>
class MediationMonoSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (!engine::MainThread::IsMainThread()) return published_.load(std::memory_order_acquire);
        if (T* live = instance_.Get()) return live;
        T* found = engine::FindObjectOfType<T>(true);
        if (!found) {
            engine::GameObject* go = engine::GameObject::Find(T::kObjectName);
            if (!go) go = engine::GameObject::Create(T::kObjectName);
            found = go->GetComponent<T>();
            if (!found) found = go->AddComponent<T>();
            engine::DontDestroyOnLoad(go);
        }
        instance_ = found;
        published_.store(found, std::memory_order_release);
        return found;
    }

protected:
    void OnDestroy() override {
        if (instance_.Get() == static_cast<T*>(this)) {
            instance_.Reset();
            published_.store(nullptr, std::memory_order_release);
        }
    }

private:
    static inline engine::Ref<T> instance_;
    static inline std::atomic<T*> published_{nullptr};
};

}  // namespace GameMediation::Scripts
