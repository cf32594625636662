#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/platform/AndroidJavaException.h"

namespace engine {

class JavaInstance;
class AndroidJavaProxy;

// A value crossing the Java bridge, boxed as Java would box it: null, the
// primitive kinds the game passes, text, a Java object, or a game-side proxy
// implementing a Java interface.
using JavaValue = std::variant<std::nullptr_t, bool, int, std::int64_t, float, double, std::string,
                               std::shared_ptr<JavaInstance>, std::shared_ptr<AndroidJavaProxy>>;
using JavaArgs = std::vector<JavaValue>;

// The Java name of a value's kind, for messages ("int", "java.lang.String", ...).
std::string JavaTypeName(const JavaValue& value);

inline JavaValue ToJava(std::nullptr_t) {
    return nullptr;
}
inline JavaValue ToJava(bool v) {
    return v;
}
inline JavaValue ToJava(int v) {
    return v;
}
inline JavaValue ToJava(std::int64_t v) {
    return v;
}
inline JavaValue ToJava(long long v) {
    return static_cast<std::int64_t>(v);
}
inline JavaValue ToJava(float v) {
    return v;
}
inline JavaValue ToJava(double v) {
    return v;
}
inline JavaValue ToJava(const char* v) {
    return v ? JavaValue(std::string(v)) : JavaValue(nullptr);
}
inline JavaValue ToJava(std::string v) {
    return v;
}
inline JavaValue ToJava(std::string_view v) {
    return std::string(v);
}
inline JavaValue ToJava(std::shared_ptr<JavaInstance> v) {
    return v ? JavaValue(std::move(v)) : JavaValue(nullptr);
}
template <class P>
requires std::is_base_of_v<AndroidJavaProxy, P> JavaValue ToJava(std::shared_ptr<P> v) {
    return v ? JavaValue(std::shared_ptr<AndroidJavaProxy>(std::move(v))) : JavaValue(nullptr);
}
inline JavaValue ToJava(JavaValue v) {
    return v;
}

// Unboxes a value as `T`, as Java would convert it: the same kind, or a
// widening of a number (int to long, float to double, ...). Java null reads
// as "" for text and as a null object. Anything else throws.
template <class T>
struct JavaConvert {
    static T From(const JavaValue& value, std::string_view what) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (auto* s = std::get_if<std::string>(&value)) return *s;
            if (std::holds_alternative<std::nullptr_t>(value)) return {};
        } else if constexpr (std::is_same_v<T, bool>) {
            if (auto* b = std::get_if<bool>(&value)) return *b;
        } else if constexpr (std::is_same_v<T, int>) {
            if (auto* i = std::get_if<int>(&value)) return *i;
        } else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, long long>) {
            if (auto* l = std::get_if<std::int64_t>(&value)) return *l;
            if (auto* i = std::get_if<int>(&value)) return *i;
        } else if constexpr (std::is_same_v<T, float>) {
            if (auto* f = std::get_if<float>(&value)) return *f;
            if (auto* i = std::get_if<int>(&value)) return static_cast<float>(*i);
        } else if constexpr (std::is_same_v<T, double>) {
            if (auto* d = std::get_if<double>(&value)) return *d;
            if (auto* f = std::get_if<float>(&value)) return *f;
            if (auto* i = std::get_if<int>(&value)) return *i;
            if (auto* l = std::get_if<std::int64_t>(&value)) return static_cast<double>(*l);
        } else if constexpr (std::is_same_v<T, std::shared_ptr<JavaInstance>>) {
            if (auto* o = std::get_if<std::shared_ptr<JavaInstance>>(&value)) return *o;
            if (std::holds_alternative<std::nullptr_t>(value)) return nullptr;
        } else if constexpr (std::is_same_v<T, std::shared_ptr<AndroidJavaProxy>>) {
            if (auto* p = std::get_if<std::shared_ptr<AndroidJavaProxy>>(&value)) return *p;
            if (std::holds_alternative<std::nullptr_t>(value)) return nullptr;
        } else if constexpr (std::is_same_v<T, JavaValue>) {
            return value;
        } else {
            static_assert(sizeof(T) == 0, "no Java conversion for this type");
        }
        throw AndroidJavaException("java.lang.ClassCastException: " + std::string(what) + " is " +
                                   JavaTypeName(value));
    }
};

template <class T>
T JavaCast(const JavaValue& value, std::string_view what = "value") {
    return JavaConvert<T>::From(value, what);
}

// The argument at `index` as `T`; a missing argument throws like a bad cast.
template <class T>
T JavaArg(const JavaArgs& args, size_t index) {
    if (index >= args.size())
        throw AndroidJavaException("java.lang.IllegalArgumentException: argument " +
                                   std::to_string(index) + " missing");
    return JavaCast<T>(args[index], "argument " + std::to_string(index));
}

}  // namespace engine
