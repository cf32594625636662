#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

class Behaviour;
class Component;
class GameObject;

// The pieces of the frame that the core owns; the host calls them in its frame order. Every
// callback runs guarded: an exception is logged with the component's type and object name and
// the dispatch goes on with the next component.
class Lifecycle {
public:
    // Start for every enabled behaviour that has not started yet (in the order they woke).
    static void RunStarts();
    static void FixedUpdate();
    static void Update();
    static void LateUpdate();
    static void ApplicationPause(bool paused);
    static void ApplicationFocus(bool focused);
    static void ApplicationQuit();

    // Objects whose Destroy delay ran out this frame are destroyed; then every pending
    // destruction runs (OnDisable, OnDestroy, free). Repeats while callbacks destroy more.
    static void ProcessDestroys();

    // Destroys every object (end of a run, tests). Pending loads are dropped.
    static void DestroyAll();

    // Runs `fn` as a callback of `owner`: exceptions are caught and logged with the owner's
    // name and `what` (e.g. "Update"). Returns false when it threw. Other layers use it for
    // their own callbacks (UI events, tween callbacks) so one failure never stops a frame.
    static bool Guard(const Component* owner, std::string_view what,
                      const std::function<void()>& fn);

    // Number of behaviours currently awake (tests).
    static size_t BehaviourCount();

private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;
    // Tear-downs: OnDisable and OnDestroy (guarded), then free.
    static void DestroyNow(GameObject* go);
    static void DestroyComponentNow(Component* c);
    static void ForEachRunning(const char* what, void (Behaviour::*fn)());
    static void ForEachAwake(const char* what, void (Behaviour::*fn)(bool), bool arg);
};

}  // namespace engine
