#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Slot of an object in the live-object table; a Ref holds one and compares generations.
struct ObjectHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
};

// Base of every scene object (GameObject, Component) and of every asset (textures, meshes, clips,
// templates). Gives a name, a unique instance id and the live-object slot that Ref<T> checks.
// Scene objects are owned by their scene/object; assets are held in std::shared_ptr.
class Object {
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object: same name, new id and slot.
    Object(const Object& other);
    Object& operator=(const Object& other);
    virtual ~Object();

    std::string name;

    int GetInstanceID() const { return instanceId_; }
    ObjectHandle handle() const { return handle_; }

    // True once destruction was requested (Destroy with any delay elapsed, or DestroyImmediate).
    // The object stays usable, and its Refs valid, until it is actually freed.
    bool IsDestroying() const { return destroying_; }

    // Destroys a scene object at the end of the frame in which `delay` seconds (scaled time) have
    // passed; a GameObject leaves its parent at once when the delay is 0. Null is ignored.
    static void Destroy(Object* obj, float delay = 0.0f);
    // Destroys now (runs OnDisable/OnDestroy and frees). Not from inside the object's own
    // callbacks.
    // (allowDestroyingAssets is accepted for the familiar call shape; assets are shared_ptr-owned.)
    static void DestroyImmediate(Object* obj, bool allowDestroyingAssets = false);

    // Is `handle` still naming a live object? (What Ref<T> asks.)
    static bool IsAlive(ObjectHandle handle);
    // Number of live objects (leak checks in tests).
    static size_t LiveCount();

protected:
    // What Destroy / DestroyImmediate do for this kind of object. The base only marks the object;
    // GameObject and Component schedule real destruction; assets may drop their memory here.
    virtual void OnDestroyRequested(float delay);
    virtual void OnDestroyImmediateRequested();
    void MarkDestroying() { destroying_ = true; }

private:
    int instanceId_;
    ObjectHandle handle_;
    bool destroying_ = false;
};

}  // namespace engine
