#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/input/Gesture.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Component;
class GameObject;

using GestureHandlerId = uint64_t;

// The touch-gesture layer: turns each frame's touches (Input) into gesture events for the
// handlers subscribed to them. A small state machine per finger:
//   idle --down--> touching --moved kSwipeThreshold px from the start--> swiping
//   touching/swiping --lift or cancel--> idle (swiping: SwipeEnd first, then TouchUp)
// Handlers are called on the main thread, during the input step of the frame, whatever the
// active state of their objects (tools detach explicitly). A member handler is identified by
// (object, method): subscribing it again keeps one subscription; when the object derives from
// Object its subscriptions end when it is destroyed. A handler removed during a dispatch is not
// called after its removal; one added during a dispatch is called from the next event on.
//
// The global switch: while off, no events are delivered. Switching it off ends the touches in
// progress: each gets its SwipeEnd (if swiping) and TouchUp at the next update, so no tool stays
// stuck on a finger; fingers already down when it comes back on are ignored until lifted.
class Gestures {
public:
    static constexpr float kDefaultSwipeThreshold = 8.0f;  // pixels from the touch's start

    // Member handler taking the record by value or by const reference.
    template <class T, class C, class A>
    static void Subscribe(GestureEvent event, T* obj, void (C::*method)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        static_assert(std::is_same_v<std::decay_t<A>, Gesture>, "handlers take a Gesture");
        const Object* owner = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) owner = obj;
        Add(
            event, [obj, method](const Gesture& g) { (obj->*method)(g); }, obj, MethodKey(method),
            owner);
    }
    template <class T, class C, class A>
    static void Unsubscribe(GestureEvent event, T* obj, void (C::*method)(A)) {
        Remove(event, obj, MethodKey(method));
    }
    // A free function; the same function twice keeps one subscription.
    static void Subscribe(GestureEvent event, void (*fn)(const Gesture&));
    static void Unsubscribe(GestureEvent event, void (*fn)(const Gesture&));
    // Any other callable (lambdas too); each call adds a subscription. With an owner it ends
    // when the owner dies.
    template <class F>
    requires std::is_invocable_v<F&, const Gesture&>
    static GestureHandlerId Subscribe(GestureEvent event, F fn, const Object* owner = nullptr) {
        return Add(event, std::function<void(const Gesture&)>(std::move(fn)), nullptr,
                   std::string(), owner);
    }
    static void Unsubscribe(GestureHandlerId id);
    // Every subscription of `owner`.
    static void UnsubscribeAll(const Object* owner);
    static size_t HandlerCount(GestureEvent event);

    // The global switch (on by default).
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    static float swipeThreshold();
    static void SetSwipeThreshold(float pixels);  // negative values are taken as 0

    // Picking of the object under the touch (on by default).
    static bool autoSelect();
    static void SetAutoSelect(bool on);

    // Cameras for picking and for world points, in registration order; destroyed cameras drop
    // out, so the next one moves up. Adding a registered camera again only updates its flag.
    static void AddCamera(Camera* camera, bool isGuiCamera = false);
    static void RemoveCamera(Camera* camera);
    static Camera* GetCamera(int index = 0);  // null when there is none at that index
    static bool IsGuiCamera(int index);
    static int cameraCount();

    // `screen` turned into a world point at the camera depth of `worldPointForDepth`, through
    // the first registered non-UI camera (else the main camera). Without any camera: an error
    // and `worldPointForDepth` itself, so whatever follows the finger stays where it is.
    static Vector3 GetTouchToWorldPoint(Vector2 screen, Vector3 worldPointForDepth);

    // Whether a touch is over the UI, and what is under it. The UI event system installs the
    // answer; without one nothing is over the UI.
    struct UiHit {
        bool overUi = false;
        Ref<GameObject> element;
    };
    using UiQuery = std::function<UiHit(int fingerIndex, Vector2 position)>;
    static void SetUiQuery(UiQuery query);

    // The frame step (InputStage runs it after Input::Update).
    static void Update();

    // No handlers, cameras, fingers or query; switch on; default threshold (tests).
    static void ResetForTests();

private:
    template <class M>
    static std::string MethodKey(M method) {
        std::string k(sizeof(M), '\0');
        std::memcpy(k.data(), &method, sizeof(M));
        return std::string(typeid(M).name()) + ":" + k;
    }
    static GestureHandlerId Add(GestureEvent event, std::function<void(const Gesture&)> fn,
                                const void* object, std::string method, const Object* owner);
    static void Remove(GestureEvent event, const void* object, const std::string& method);
};

}  // namespace engine
