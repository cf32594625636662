/*
 * Answers a component's questions through its owning object and turns destroy requests into queued
 * work. A delayed request waits in the world's `delayed` list, an undelayed one is marked and put
 * in `pendingDestroy`, and an immediate one goes straight to Lifecycle.
 */
#include "engine/core/Component.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/detail/World.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

std::string Component::GetTypeName() const {
    return TypeRegistry::NameOf(typeid(*this));
}

// Needs an attached component: the owner is dereferenced here without the null check that
// transform() makes.
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(const std::string& t) const {
    return gameObject_->CompareTag(t);
}

void Component::OnDestroyRequested(float delay) {
    if (dynamic_cast<Transform*>(this)) {
        Log::Get("Component")
            .error("a Transform cannot be destroyed on its own ('{}')",
                   gameObject_ ? gameObject_->name : std::string());
        return;
    }
    auto& w = detail::World::Get();
    // A delayed request leaves the component unmarked, so it does not count as destroying while
    // the delay runs.
    if (delay > 0) {
        w.delayed.push_back({Ref<Object>(this), Time::timeAsDouble() + delay});
        return;
    }
    MarkDestroying();
    w.pendingDestroy.push_back(Ref<Object>(this));
}

void Component::OnDestroyImmediateRequested() {
    if (dynamic_cast<Transform*>(this)) {
        Log::Get("Component")
            .error("a Transform cannot be destroyed on its own ('{}')",
                   gameObject_ ? gameObject_->name : std::string());
        return;
    }
    Lifecycle::DestroyComponentNow(this);
}

}  // namespace engine
