/*
 * Drives Start, the per-frame callbacks and teardown over the shared lists in detail::World.
 * Behaviours wait in startQueue until RunStarts, which FixedUpdate and Update both call first, so
 * Start comes before a behaviour's first update of either kind. Destructions wait in
 * pendingDestroy until ProcessDestroys hands them to DestroyNow or DestroyComponentNow. Freed
 * objects leave empty slots, so stored indices hold until Compact closes the gaps. Callbacks go
 * through Guard or Guarded, which turn a throw into a log line.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/detail/World.h"

namespace engine {

namespace detail {

World& World::Get() {
    static World* w = new World();
    return *w;
}

// Closes the gaps in both lists, keeps their order and rewrites each survivor's stored index. For
// objects [A, null, C], C moves from slot 2 to 1 and its worldIndex_ becomes 1. DestroyNow finds
// an object's slot through that index, so the two must stay in step.
void World::Compact() {
    size_t j = 0;
    for (size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i]) continue;
        if (i != j) objects[j] = std::move(objects[i]);
        objects[j]->worldIndex_ = int32_t(j);
        ++j;
    }
    objects.resize(j);
    j = 0;
    for (size_t i = 0; i < behaviours.size(); ++i) {
        if (!behaviours[i]) continue;
        behaviours[j] = behaviours[i];
        behaviours[j]->listIndex_ = int32_t(j);
        ++j;
    }
    behaviours.resize(j);
}

}  // namespace detail

namespace {

Logger& log() {
    return Log::Get("Lifecycle");
}

}  // namespace

namespace {

// Takes a Ref rather than a pointer because the failed callback may have destroyed its own
// component; in that case only the callback's name and the error can be logged.
void Report(const Ref<Component>& ref, std::string_view what, std::string_view error) {
    if (Component* c = ref.Get())
        log().error("exception in {}.{} on '{}': {}", c->GetTypeName(), what,
                    c->gameObject() ? c->gameObject()->name : std::string("?"), error);
    else
        log().error("exception in {} of a destroyed component: {}", what, error);
}

// The per-frame calls: no std::function in the hot loop.
template <class F>
void Guarded(Behaviour* b, std::string_view what, F&& call) {
    // Taken before the call, while b still exists; by the time a throw is caught it may be gone.
    Ref<Component> ref(b);
    try {
        call();
    } catch (const std::exception& e) {
        Report(ref, what, e.what());
    } catch (...) {
        Report(ref, what, "unknown exception");
    }
}

}  // namespace

// Handles exceptions as Guarded does, but takes a std::function and reports the outcome. The
// const_cast is there to build the Ref; the owner is not changed here.
bool Lifecycle::Guard(const Component* owner, std::string_view what,
                      const std::function<void()>& fn) {
    Ref<Component> ref(const_cast<Component*>(owner));
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Report(ref, what, e.what());
    } catch (...) {
        Report(ref, what, "unknown exception");
    }
    return false;
}

// Walks by index because a Start can append to startQueue, which may reallocate it.
void Lifecycle::RunStarts() {
    auto& w = detail::World::Get();
    // Starts may wake more behaviours; those start in the same pass, in order.
    for (size_t i = 0; i < w.startQueue.size(); ++i) {
        Behaviour* b = w.startQueue[i].Get();
        if (!b) continue;
        b->startQueued_ = false;
        if (b->started_ || !b->enableDelivered_) continue;  // re-queued by its next OnEnable
        // Set before the call, so a Start that throws counts as done and is not tried again.
        b->started_ = true;
        Guard(b, "Start", [b] { b->Start(); });
    }
    w.startQueue.clear();
}

void Lifecycle::FixedUpdate() {
    RunStarts();
    ForEachRunning("FixedUpdate", &Behaviour::FixedUpdate);
}

void Lifecycle::Update() {
    RunStarts();
    ForEachRunning("Update", &Behaviour::Update);
}

// Does not call RunStarts: a behaviour woken during Update fails the started_ test and gets its
// first LateUpdate after a later RunStarts.
void Lifecycle::LateUpdate() {
    ForEachRunning("LateUpdate", &Behaviour::LateUpdate);
}

void Lifecycle::ForEachRunning(const char* what, void (Behaviour::*fn)()) {
    auto& list = detail::World::Get().behaviours;
    size_t n = list.size();  // behaviours woken during the pass wait for the next one
    // The second bound covers a callback that shortens the list, as DestroyAll does through
    // Compact. With n = 5 and the list cut to 3, the loop ends after index 2.
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (b && b->started_ && b->enableDelivered_) Guarded(b, what, [b, fn] { (b->*fn)(); });
    }
}

// Tests the object's active state, not enableDelivered_ or started_, so a behaviour that is
// disabled or has not started is still called if its object is active.
void Lifecycle::ForEachAwake(const char* what, void (Behaviour::*fn)(bool), bool arg) {
    auto& list = detail::World::Get().behaviours;
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (b && b->gameObject()->activeInHierarchy())
            Guarded(b, what, [b, fn, arg] { (b->*fn)(arg); });
    }
}

void Lifecycle::ApplicationPause(bool paused) {
    ForEachAwake("OnApplicationPause", &Behaviour::OnApplicationPause, paused);
}
void Lifecycle::ApplicationFocus(bool focused) {
    ForEachAwake("OnApplicationFocus", &Behaviour::OnApplicationFocus, focused);
}
void Lifecycle::ApplicationQuit() {
    auto& list = detail::World::Get().behaviours;
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (b && b->gameObject()->activeInHierarchy())
            Guard(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    }
}

// Counts the non-null slots, because the list's size includes gaps until Compact runs.
size_t Lifecycle::BehaviourCount() {
    size_t n = 0;
    for (Behaviour* b : detail::World::Get().behaviours) n += b != nullptr;
    return n;
}

namespace {

// Lists a parent before its children. For A with children B and C, and D under B, the result is A,
// B, D, C. DestroyNow reads it forward for callbacks and backward for freeing: C, D, B, A.
void CollectSubtree(GameObject* go, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(go);
    for (Transform* c : go->transform()->children()) CollectSubtree(c->gameObject(), out);
}

void RunTeardownHooks(const Object* o) {
    for (auto& hook : detail::World::Get().teardownHooks) hook(o);
}

}  // namespace

// Tears down a whole subtree. The lists hold Refs because a callback may free objects or
// components that they still name.
void Lifecycle::DestroyNow(GameObject* go) {
    if (!go || go->tearingDown_) return;
    auto& w = detail::World::Get();
    std::vector<Ref<GameObject>> nodes;
    CollectSubtree(go, nodes);
    // The whole subtree is marked before the first callback runs, so a nested DestroyNow on one of
    // its nodes returns at once.
    for (auto& n : nodes) {
        n->tearingDown_ = true;
        n->MarkDestroying();
    }
    // OnDisable everywhere first, then OnDestroy, parents before children.
    std::vector<Ref<Behaviour>> behaviours;
    for (auto& n : nodes)
        if (n)
            for (auto& c : n->components_)
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
    for (auto& r : behaviours) {
        Behaviour* b = r.Get();
        if (!b) continue;
        b->tearingDown_ = true;
        // A behaviour without a delivered OnEnable gets no OnDisable. The flag drops before the
        // callback so that nothing the callback triggers can deliver it a second time.
        if (b->enableDelivered_) {
            b->enableDelivered_ = false;
            b->StopAllCoroutines();
            Guard(b, "OnDisable", [b] { b->OnDisable(); });
        }
    }
    for (auto& r : behaviours) {
        Behaviour* b = r.Get();
        if (!b) continue;
        b->StopAllCoroutines();  // OnDisable may have started one
        // OnDestroy is owed only to behaviours that have awoken, and destroyDelivered_ limits it
        // to one delivery.
        if (b->awoken_ && !b->destroyDelivered_) {
            b->destroyDelivered_ = true;
            Guard(b, "OnDestroy", [b] { b->OnDestroy(); });
        }
    }
    // Children first, so no freed parent is ever reached from a live child.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        GameObject* n = it->Get();
        if (!n) continue;
        // Iterates over a copy because detaching a child alters the list it came from.
        for (Transform* c : std::vector<Transform*>(n->transform_->children()))
            if (!c->gameObject()->tearingDown_) {
                log().warning("'{}' was added under '{}' while it was destroyed; kept as a root",
                              c->gameObject()->name, n->name);
                c->DetachFromParent();
            }
        n->transform_->DetachFromParent();
        // Hooks run while the object and its components still exist, so a hook can read their
        // handles.
        for (auto& c : n->components_) RunTeardownHooks(c.get());
        RunTeardownHooks(n);
        // The index is used only if its slot really holds n. The reset frees the object and leaves
        // a null slot, so the other objects keep their indices.
        int32_t idx = n->worldIndex_;
        if (idx >= 0 && size_t(idx) < w.objects.size() && w.objects[idx].get() == n)
            w.objects[idx].reset();
    }
}

// Removes one component from its object. A Transform is refused, since the code here uses an
// object's transform without a null test.
void Lifecycle::DestroyComponentNow(Component* c) {
    if (!c || dynamic_cast<Transform*>(c)) return;
    GameObject* go = c->gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->tearingDown_) return;
        b->tearingDown_ = true;
        // OnDisable or OnDestroy may free the component itself, so keep is tested after each of
        // them before c is used again.
        Ref<Component> keep(c);
        if (b->enableDelivered_) {
            b->enableDelivered_ = false;
            b->StopAllCoroutines();
            Guard(b, "OnDisable", [b] { b->OnDisable(); });
        }
        if (!keep) return;
        b->StopAllCoroutines();
        if (b->awoken_ && !b->destroyDelivered_) {
            b->destroyDelivered_ = true;
            Guard(b, "OnDestroy", [b] { b->OnDestroy(); });
        }
        if (!keep) return;
    }
    RunTeardownHooks(c);
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            // Ownership moves to a local, so the slot has left components_ before the destructor
            // runs at the end of this block.
            std::unique_ptr<Component> dying = std::move(*it);
            list.erase(it);
            break;
        }
}

void Lifecycle::ProcessDestroys() {
    auto& w = detail::World::Get();
    double now = Time::timeAsDouble();
    // Erasing pulls the next entry into slot i, so i advances only when an entry stays.
    for (size_t i = 0; i < w.delayed.size();) {
        if (!w.delayed[i].obj) {
            w.delayed.erase(w.delayed.begin() + i);
        } else if (w.delayed[i].due <= now + 1e-9) {
            Object* o = w.delayed[i].obj.Get();
            w.delayed.erase(w.delayed.begin() + i);
            Object::Destroy(o, 0);
        } else {
            ++i;
        }
    }
    // Each round takes the queue as it stands, and its callbacks may fill it again. After 64
    // rounds the rest waits for the next call, so an endless chain of destructions cannot hang the
    // frame.
    for (int round = 0; round < 64 && !w.pendingDestroy.empty(); ++round) {
        auto batch = std::move(w.pendingDestroy);
        w.pendingDestroy.clear();
        for (auto& r : batch) {
            Object* o = r.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(c);
        }
    }
    w.Compact();
}

// Starts from parentless objects, since DestroyNow takes their descendants along. The Ref test
// skips a root that an earlier root's callbacks have freed.
void Lifecycle::DestroyAll() {
    auto& w = detail::World::Get();
    w.hasPendingScene = false;
    w.delayed.clear();
    std::vector<Ref<GameObject>> roots;
    for (auto& o : w.objects)
        if (o && !o->transform()->parent()) roots.emplace_back(o.get());
    for (auto& r : roots)
        if (r) DestroyNow(r.Get());
    w.pendingDestroy.clear();
    w.startQueue.clear();
    w.Compact();
}

}  // namespace engine
