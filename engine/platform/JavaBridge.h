#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/platform/JavaValue.h"

namespace engine {

// An object living on the (simulated) Java side: its class, its fields and
// whatever state the simulated class keeps for it.
class JavaInstance {
public:
    explicit JavaInstance(std::string className) : className_(std::move(className)) {}

    const std::string& className() const { return className_; }

    JavaValue GetField(const std::string& name) const;
    void SetField(const std::string& name, JavaValue value);

    // The simulated class's own data for this object (set by its constructor).
    std::any state;

private:
    std::string className_;
    mutable std::mutex mutex_;
    std::map<std::string, JavaValue> fields_;
};

// A simulated Java class: what a stand-in for an Android-side service
// registers so that game code can reach it through the Java bridge by name.
struct JavaClassDef {
    using Constructor = std::function<void(JavaInstance& self, const JavaArgs& args)>;
    using StaticMethod = std::function<JavaValue(const JavaArgs& args)>;
    using Method = std::function<JavaValue(JavaInstance& self, const JavaArgs& args)>;

    std::string name;         // the Java name, "com.example.Service" (inner classes with '$')
    Constructor constructor;  // none: only the no-argument constructor exists
    std::map<std::string, StaticMethod> staticMethods;
    std::map<std::string, Method> methods;
    std::map<std::string, JavaValue> staticFields;
};

// The Java side of the bridge. On a phone it is the Android runtime; here it is
// a registry of simulated classes, and one "Java thread" of its own on which
// callbacks into game-side proxies arrive, as they would from Android.
class JavaBridge {
public:
    // The class through which the game reaches its Android activity: its
    // static field "currentActivity" holds an "android.app.Activity".
    static constexpr const char* kPlayerClass = "com.lacquerly.engine.GamePlayer";

    // Adds or replaces a class.
    static void RegisterClass(JavaClassDef definition);
    static void UnregisterClass(const std::string& name);
    static bool HasClass(const std::string& name);

    // What AndroidJavaObject and AndroidJavaClass call. All throw
    // AndroidJavaException for unknown classes, methods and fields.
    static std::shared_ptr<JavaInstance> NewObject(const std::string& className,
                                                   const JavaArgs& args);
    static JavaValue CallStatic(const std::string& className, const std::string& method,
                                const JavaArgs& args);
    static JavaValue CallMethod(const std::shared_ptr<JavaInstance>& self,
                                const std::string& method, const JavaArgs& args);
    static JavaValue GetStatic(const std::string& className, const std::string& field);
    static void SetStatic(const std::string& className, const std::string& field, JavaValue value);

    // Runs `task` on the Java thread, after what was queued before it.
    static void RunOnJavaThread(std::function<void()> task);
    // Calls a method of a game-side proxy from the Java thread, as an Android
    // service reporting back would. Errors in the proxy are logged there.
    static void InvokeProxy(std::shared_ptr<AndroidJavaProxy> proxy, std::string method,
                            JavaArgs args);
    // Waits until the Java thread has run everything queued so far (tests).
    static void WaitForJavaThread();

    // Only the built-in classes remain; queued Java-thread work is finished first.
    static void ResetForTests();
};

}  // namespace engine
