#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Weak reference to an Object (a GameObject, a Component, an asset). Reads as null once its object
// has been freed - checked by generation, so a recycled slot never revives it. Hold Refs, never raw
// pointers, across frames. Not thread-safe to dereference off the main thread.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) {  // NOLINT: implicit on purpose, `Ref<Foo> r = foo;`
        if (obj) {
            ptr_ = obj;
            handle_ = static_cast<const Object*>(obj)->handle();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    // The object, or nullptr once it is gone.
    T* Get() const { return ptr_ && Object::IsAlive(handle_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Alive and not yet asked to be destroyed.
    bool IsValidAndNotDestroying() const {
        T* p = Get();
        return p && !static_cast<const Object*>(p)->IsDestroying();
    }

    void Reset() { *this = Ref(); }

    // Identity comparison: two Refs to the same (possibly dead) object are equal.
    friend bool operator==(const Ref& a, const Ref& b) {
        return a.handle_.index == b.handle_.index && a.handle_.generation == b.handle_.generation;
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    ObjectHandle handle() const { return handle_; }

private:
    T* ptr_ = nullptr;
    ObjectHandle handle_{};
};

// Downcast of a Ref (null when the object is not a U).
template <class U, class T>
Ref<U> RefCast(const Ref<T>& r) {
    return Ref<U>(dynamic_cast<U*>(r.Get()));
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const noexcept {
        return std::hash<uint64_t>()((uint64_t(r.handle().index) << 32) | r.handle().generation);
    }
};
