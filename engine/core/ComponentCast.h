#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine {

namespace detail {
struct CastSlot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
};
inline constexpr std::ptrdiff_t kNoCast = std::numeric_limits<std::ptrdiff_t>::min();
inline constexpr size_t kCastSlots = 64;
}  // namespace detail

// dynamic_cast<T*> of a component, remembered per dynamic type. Whether a type converts and the
// offset of its T part depend only on the object's most-derived type, so the answer for a type is
// worked out once (per thread) and then costs a table look-up instead of the runtime's walk over
// the class graph with its type-name compares, which the frame's component look-ups spent most of
// their time in. A slot holds one type; a type meeting another's slot just casts again.
template <class T>
T* ComponentCast(const Component* c) {
    static_assert(std::is_polymorphic_v<T>, "ComponentCast needs a polymorphic target");
    using Plain = std::remove_const_t<T>;
    if (!c) return nullptr;
    auto* from = const_cast<Component*>(c);
    const std::type_info* type = &typeid(*from);
    thread_local detail::CastSlot slots[detail::kCastSlots];
    const auto key = reinterpret_cast<uintptr_t>(type);
    detail::CastSlot& s = slots[((key >> 4) ^ (key >> 11)) % detail::kCastSlots];
    char* const base = reinterpret_cast<char*>(from);
    if (s.type != type) {
        Plain* r = dynamic_cast<Plain*>(from);
        s.type = type;
        s.offset = r ? reinterpret_cast<char*>(r) - base : detail::kNoCast;
        return r;
    }
    if (s.offset == detail::kNoCast) return nullptr;
    return reinterpret_cast<Plain*>(base + s.offset);
}

}  // namespace engine
