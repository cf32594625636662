/*
 * Gives shared names to std::function signatures; a callback that was never set is empty, and
 * calling it throws std::bad_function_call, so test it first.
 */
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace engine {
// Forward declarations are enough, since the signatures use these types only by pointer or
// reference.
class GameObject;
class Object;
struct BaseEventData;
struct PointerEventData;
}  // namespace engine

// The callback types of the pointer-event relay and of the screens that use it.
class VoidDelegate {
public:
    using WithVoid = std::function<void()>;
    using WithGo = std::function<void(engine::GameObject* go)>;
    using WithParams = std::function<void(const std::vector<std::any>&)>;
    using WithEvent = std::function<void(engine::BaseEventData&)>;
    using WithPointerEvent = std::function<void(engine::PointerEventData&)>;
    using WithObj = std::function<void(engine::Object* obj)>;
    using WithBool = std::function<void(bool value)>;
    using WithString = std::function<void(const std::string& str)>;
    // The argument is passed as T itself, so a reference type for T avoids a copy.
    template <class T>
    using WithGeneric = std::function<void(T value)>;
    template <class T, class K>
    using WithGeneric2 = std::function<void(T t, K k)>;
};
