#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaValue.h"

namespace engine {

// A handle to a Java object, created by its Java class name or handed back by
// a Java call. Methods and fields are reached by name; results are unboxed to
// the asked type. A failing call throws AndroidJavaException. A default or
// null handle holds no object: calls on it throw a NullPointerException.
//
//   AndroidJavaObject bridge("com.example.DeviceInfoBridge");
//   std::string country = bridge.Call<std::string>("CountryCode");
//   AndroidJavaObject settings = sdk.Call<AndroidJavaObject>("getSettings");
//   settings.Call("setUserGroup", "A");
class AndroidJavaObject {
public:
    AndroidJavaObject() = default;
    explicit AndroidJavaObject(std::shared_ptr<JavaInstance> instance)
        : instance_(std::move(instance)), className_(instance_ ? instance_->className() : "") {}
    // Constructs a new object of the class with the arguments.
    template <class... A>
    explicit AndroidJavaObject(const std::string& className, A&&... args)
        : instance_(JavaBridge::NewObject(className, {ToJava(std::forward<A>(args))...})),
          className_(className) {}

    template <class R = void, class... A>
    R Call(const std::string& method, A&&... args) const {
        return Unbox<R>(
            JavaBridge::CallMethod(instance_, method, {ToJava(std::forward<A>(args))...}), method);
    }
    template <class R = void, class... A>
    R CallStatic(const std::string& method, A&&... args) const {
        return Unbox<R>(
            JavaBridge::CallStatic(className_, method, {ToJava(std::forward<A>(args))...}), method);
    }
    template <class R>
    R Get(const std::string& field) const {
        if (!instance_) throw AndroidJavaException("java.lang.NullPointerException: " + field);
        return Unbox<R>(instance_->GetField(field), field);
    }
    template <class V>
    void Set(const std::string& field, V&& value) const {
        if (!instance_) throw AndroidJavaException("java.lang.NullPointerException: " + field);
        instance_->SetField(field, ToJava(std::forward<V>(value)));
    }
    template <class R>
    R GetStatic(const std::string& field) const {
        return Unbox<R>(JavaBridge::GetStatic(className_, field), field);
    }
    template <class V>
    void SetStatic(const std::string& field, V&& value) const {
        JavaBridge::SetStatic(className_, field, ToJava(std::forward<V>(value)));
    }

    bool isNull() const { return !instance_; }
    explicit operator bool() const { return instance_ != nullptr; }
    const std::string& className() const { return className_; }
    const std::shared_ptr<JavaInstance>& instance() const { return instance_; }

protected:
    // A handle on a class only (AndroidJavaClass): static calls, no object.
    struct ClassOnly {};
    AndroidJavaObject(ClassOnly, std::string className) : className_(std::move(className)) {}

private:
    template <class R>
    static R Unbox(const JavaValue& value, const std::string& what) {
        if constexpr (std::is_void_v<R>) {
            (void)value;
            (void)what;
        } else if constexpr (std::is_same_v<R, AndroidJavaObject>) {
            return AndroidJavaObject(JavaCast<std::shared_ptr<JavaInstance>>(value, what));
        } else {
            return JavaCast<R>(value, what);
        }
    }

    std::shared_ptr<JavaInstance> instance_;
    std::string className_;
};

inline JavaValue ToJava(const AndroidJavaObject& object) {
    return ToJava(object.instance());
}
inline JavaValue ToJava(AndroidJavaObject& object) {
    return ToJava(object.instance());
}
inline JavaValue ToJava(AndroidJavaObject&& object) {
    return ToJava(object.instance());
}

}  // namespace engine
