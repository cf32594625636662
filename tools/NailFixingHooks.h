#pragma once

#include <functional>
#include <utility>

// What the fixing tools ask of the scene's services that they do not own: the camera shake of
// a cut. The game installs it at start-up; unset, the cut happens without a shake.
struct NailFixingHooks {
    static inline std::function<void()> CameraShake;

    template <class F, class... A>
    static void Call(const F& hook, A&&... args) {
        if (hook) hook(std::forward<A>(args)...);
    }
    static void ResetForTests() { CameraShake = {}; }
};
