/*
 * Works out which lifecycle calls are due by comparing the wanted state with flags for what was
 * already delivered. Each flag is set before its callback runs, so a nested SyncState does not
 * deliver the same call twice.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/detail/World.h"

namespace engine {

Behaviour::Behaviour() = default;

Behaviour::~Behaviour() {
    Routines::StopAll(this);
    auto& w = detail::World::Get();
    // Clears the slot instead of erasing it, since erasing would shift the indices other
    // behaviours hold.
    if (listIndex_ >= 0 && size_t(listIndex_) < w.behaviours.size() &&
        w.behaviours[listIndex_] == this)
        w.behaviours[listIndex_] = nullptr;
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SyncState();
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::SyncState() {
    GameObject* go = gameObject();
    if (!go || destroyDelivered_ || tearingDown_) return;
    // A callback may destroy this object; self is then empty and no member may be touched.
    Ref<Behaviour> self(this);
    // Nothing new starts on an object that is on its way out.
    bool fresh = !go->IsDestroying() && !IsDestroying();
    if (go->activeInHierarchy() && !awoken_) {
        if (!fresh) return;
        awoken_ = true;
        auto& w = detail::World::Get();
        listIndex_ = int32_t(w.behaviours.size());
        w.behaviours.push_back(this);
        Lifecycle::Guard(this, "Awake", [this] { Awake(); });
        if (!self) return;
    }
    if (!awoken_) return;
    // Read after Awake, which may have changed enabled_.
    bool want = enabled_ && go->activeInHierarchy();
    if (want && !enableDelivered_) {
        if (!fresh) return;
        enableDelivered_ = true;
        Lifecycle::Guard(this, "OnEnable", [this] { OnEnable(); });
        if (!self) return;
        // Start is queued once, however often the component is toggled.
        if (!started_ && !startQueued_) {
            startQueued_ = true;
            detail::World::Get().startQueue.push_back(self);
        }
    } else if (!want && enableDelivered_) {
        // This branch does not test fresh, so an object on its way out can still get OnDisable.
        enableDelivered_ = false;
        StopAllCoroutines();
        Lifecycle::Guard(this, "OnDisable", [this] { OnDisable(); });
    }
}

}  // namespace engine
