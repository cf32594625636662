#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A failed call through the Java bridge: unknown class or method, a call on a
// null object, a result of another type than asked for, or an exception the
// Java side raised. It reaches the caller, as on the phone.
class AndroidJavaException : public std::runtime_error {
public:
    explicit AndroidJavaException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
