#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// What a tween is "on": the key that kill-by-target matches, and the liveness check that kills a
// tween silently once its scene object (or asset) is gone. Objects are keyed by their live-object
// slot and generation, so a freed slot reused by a new object never matches; any other pointer is
// a plain key that is always considered alive.
class TweenTarget {
public:
    TweenTarget() = default;

    template <class T>
    static TweenTarget Of(const T* target) {
        if (!target) return {};
        if constexpr (std::is_base_of_v<Object, T>) {
            ObjectHandle h = static_cast<const Object*>(target)->handle();
            return TweenTarget(Kind::Object, (uint64_t(h.index) << 32) | h.generation);
        } else {
            return TweenTarget(Kind::Pointer, reinterpret_cast<uintptr_t>(target));
        }
    }

    bool IsNone() const { return kind_ == Kind::None; }
    // False once an object target has been freed.
    bool IsAlive() const {
        if (kind_ != Kind::Object) return true;
        return Object::IsAlive(ObjectHandle{uint32_t(key_ >> 32), uint32_t(key_ & 0xffffffffu)});
    }

    friend bool operator==(const TweenTarget& a, const TweenTarget& b) {
        return a.kind_ == b.kind_ && a.key_ == b.key_;
    }

private:
    enum class Kind : uint8_t { None, Object, Pointer };
    TweenTarget(Kind kind, uint64_t key) : kind_(kind), key_(key) {}

    Kind kind_ = Kind::None;
    uint64_t key_ = 0;
};

}  // namespace engine
