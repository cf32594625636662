#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Lifecycle.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

// Sends an event to the handlers of one object, or to the first object up the hierarchy that
// has one (bubbling): how a press on a button's label reaches the button, and how a handler
// hands a drag on to the scroll list around it. Disabled behaviours do not handle events; a
// handler that throws is logged and the others still run.
namespace ExecuteEvents {

template <class H>
bool CanHandle(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (const auto& c : go->components()) {
        if (!ComponentCast<H>(c.get())) continue;
        if (auto* b = ComponentCast<const Behaviour>(c.get()); b && !b->isActiveAndEnabled())
            continue;
        return true;
    }
    return false;
}

// Calls `fn` on every enabled handler H of `go`; true when there was one.
template <class H>
bool Execute(GameObject* go, const std::function<void(H&)>& fn) {
    if (!CanHandle<H>(go)) return false;
    Ref<GameObject> keep(go);
    std::vector<Component*> handlers;
    for (const auto& c : go->components())
        if (ComponentCast<H>(c.get())) handlers.push_back(c.get());
    for (Component* c : handlers) {
        if (!keep) break;
        if (auto* b = ComponentCast<const Behaviour>(c); b && !b->isActiveAndEnabled()) continue;
        H* h = ComponentCast<H>(c);
        Lifecycle::Guard(c, "UI event", [&] { fn(*h); });
    }
    return true;
}

// The first object from `go` upwards that handles H, or null.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (CanHandle<H>(t->gameObject())) return t->gameObject();
    return nullptr;
}

// Executes on the first handler from `go` upwards; returns the object that handled it.
template <class H>
GameObject* ExecuteHierarchy(GameObject* go, const std::function<void(H&)>& fn) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, fn);
    return target;
}

// Hands an event on from `from` to the nearest handler above its object (a list around a cell).
template <class H>
GameObject* PassToParent(const Component* from, const std::function<void(H&)>& fn) {
    if (!from) return nullptr;
    Transform* p = from->transform()->parent();
    return p ? ExecuteHierarchy<H>(p->gameObject(), fn) : nullptr;
}

}  // namespace ExecuteEvents

}  // namespace engine
