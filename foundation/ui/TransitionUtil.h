#pragma once

#include <functional>

namespace engine {
class GameObject;
}

// Fade-in and fade-out of an object's canvas group (added when missing).
class TransitionUtil {
public:
    // Alpha 0 to 1 over 0.3 s, then `cb` (may be empty).
    static void FadeInto(engine::GameObject* go, std::function<void()> cb);
    // Alpha 1 to 0.2 (not to 0) over 0.25 s, then `cb`.
    static void FadeOut(engine::GameObject* go, std::function<void()> cb);
};
