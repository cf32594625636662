/*
 * Keeps lists of listeners by string key and calls them from Dispatch with an array of untyped
 * argument pointers. Signatures are compared before each call, because the handler casts those
 * pointers back to its own types. A listener is shared between its list and the snapshots of
 * running broadcasts, and its alive flag tells those broadcasts that it was removed. There is no
 * lock around this state.
 */
#include "engine/core/MessageBus.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/detail/World.h"

namespace engine {

namespace {

struct Bus {
    std::map<std::string, std::vector<std::shared_ptr<void>>, std::less<>> byKey;
    SubscriptionId nextId = 1;
    bool hookInstalled = false;
};

Bus& B() {
    static Bus* b = new Bus();
    return *b;
}

Logger& log() {
    return Log::Get("MessageBus");
}

}  // namespace

// Listeners are stored as shared_ptr<void> to keep the private type out of this file's statics.
SubscriptionId MessageBus::Add(const std::string& key, std::shared_ptr<Listener> l,
                               const Object* owner) {
    Bus& b = B();
    // The first subscription installs the teardown hook, and the flag keeps later ones from adding
    // it again.
    if (!b.hookInstalled) {
        b.hookInstalled = true;
        detail::World::Get().teardownHooks.push_back(
            [](const Object* o) { MessageBus::UnsubscribeAll(o); });
    }
    l->id = b.nextId++;
    if (owner) {
        l->owner = Ref<Object>(const_cast<Object*>(owner));
        // Tells a listener whose owner has died from one that had none, since the Ref tests false
        // in both cases.
        l->hasOwner = true;
    }
    SubscriptionId id = l->id;
    b.byKey[key].push_back(std::static_pointer_cast<void>(l));
    return id;
}

// Searches every key, since an id does not say which list holds it. It returns right after the
// erase, which has invalidated the iterator.
void MessageBus::Unsubscribe(SubscriptionId id) {
    for (auto& [key, list] : B().byKey)
        for (auto it = list.begin(); it != list.end(); ++it) {
            auto* l = static_cast<Listener*>(it->get());
            if (l->id == id) {
                l->alive = false;
                list.erase(it);
                return;
            }
        }
}

void MessageBus::UnsubscribeAll(const Object* owner) {
    if (!owner) return;
    // Index and generation must both match, so a later object that reuses the index is not taken
    // for this owner.
    ObjectHandle h = owner->handle();
    for (auto& [key, list] : B().byKey)
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const std::shared_ptr<void>& p) {
                                      auto* l = static_cast<Listener*>(p.get());
                                      bool mine = l->hasOwner &&
                                                  l->owner.handle().index == h.index &&
                                                  l->owner.handle().generation == h.generation;
                                      if (mine) l->alive = false;
                                      return mine;
                                  }),
                   list.end());
}

void MessageBus::RemoveMember(const std::string& key, const void* obj, const std::string& method) {
    auto it = B().byKey.find(key);
    if (it == B().byKey.end()) return;
    auto& list = it->second;
    // One subscription per call, the latest first, as a delegate removal does.
    for (auto r = list.rbegin(); r != list.rend(); ++r) {
        auto* l = static_cast<Listener*>(r->get());
        if (l->object == obj && l->method == method) {
            l->alive = false;
            // base() points one past the element r refers to, hence the extra step: for r at index
            // 2, r.base() is at 3 and std::next(r).base() at 2.
            list.erase(std::next(r).base());
            return;
        }
    }
}

void MessageBus::Dispatch(const std::string& key, std::type_index signature,
                          const void* const* args) {
    auto it = B().byKey.find(key);
    if (it == B().byKey.end()) return;
    std::vector<std::shared_ptr<void>> snapshot = it->second;  // handlers may change the list
    for (auto& p : snapshot) {
        auto* l = static_cast<Listener*>(p.get());
        // Read from the shared listener, so a removal by an earlier handler takes effect although
        // the snapshot still holds the entry.
        if (!l->alive) continue;
        // Catches an owner that is gone while its subscription remains. Unsubscribe edits the
        // stored list, so the loop over the snapshot is not disturbed.
        if (l->hasOwner && !l->owner) {
            Unsubscribe(l->id);
            continue;
        }
        if (l->signature != signature) {
            log().error("'{}' broadcast as {} but a handler takes {}", key,
                        TypeRegistry::NameOf(signature), TypeRegistry::NameOf(l->signature));
            continue;
        }
        try {
            l->call(args);
        } catch (const std::exception& e) {
            log().error("handler of '{}' threw: {}", key, e.what());
        } catch (...) {
            log().error("handler of '{}' threw", key);
        }
    }
}

size_t MessageBus::ListenerCount(const std::string& key) {
    auto it = B().byKey.find(key);
    return it == B().byKey.end() ? 0 : it->second.size();
}

// Marks the listeners dead first, so a broadcast in progress skips the rest of its snapshot.
// nextId is kept, so old ids are not handed out again.
void MessageBus::Clear() {
    for (auto& [key, list] : B().byKey)
        for (auto& p : list) static_cast<Listener*>(p.get())->alive = false;
    B().byKey.clear();
}

}  // namespace engine
