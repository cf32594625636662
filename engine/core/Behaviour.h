#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

namespace detail {
struct World;
}

// A component with an enabled flag and the lifecycle callbacks. Awake runs once, when the object
// first becomes active in the hierarchy (or at once from AddComponent on an active object), even
// if the behaviour is disabled; OnEnable/OnDisable follow "active in hierarchy and enabled";
// Start runs once, before the first Update; OnDestroy runs at destruction if Awake ran.
// Order is deterministic: activation walks the tree parents first and each object's components
// in order; Start runs in OnEnable order; Update/LateUpdate/FixedUpdate run in Awake order.
// Callbacks never run for an object while its tree is being built from a template, so fields set
// before activation are seen in Awake and Start. An exception escaping a callback is logged with
// the behaviour's type and object name and does not stop the frame.
class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Routines (see Routine.h). Starting runs the first step inside the call. A routine ends
    // when the behaviour is disabled, its object deactivated, or either is destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    friend class GameObject;
    friend struct detail::World;

    // Brings callbacks in line with the current state (Awake, OnEnable, OnDisable as needed).
    void SyncState();

    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyDelivered_ = false;
    bool tearingDown_ = false;
    int32_t listIndex_ = -1;  // slot in the frame's behaviour list once awake
};

}  // namespace engine
