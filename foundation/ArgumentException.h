#pragma once

#include <stdexcept>
#include <string>

// The argument errors the collection and text toolkits raise. They mirror the four kinds the
// callers distinguish (null, out of range, bad argument, invalid operation); each keeps the name
// of the offending argument when there is one, so a caller can tell which check fired.
class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message, std::string paramName = {})
        : std::invalid_argument(Compose(message, paramName)), paramName_(std::move(paramName)) {}

    const std::string& ParamName() const { return paramName_; }

private:
    static std::string Compose(const std::string& message, const std::string& paramName) {
        if (paramName.empty()) return message;
        return message + " (Parameter '" + paramName + "')";
    }

    std::string paramName_;
};

// A required value was missing (null, or an empty text where the check asks for one).
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName = {},
                                   const std::string& message = "Value cannot be null.")
        : ArgumentException(message, std::move(paramName)) {}
};

// A count or position outside the range the operation accepts.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(
        std::string paramName = {},
        const std::string& message = "Specified argument was out of the range of valid values.")
        : ArgumentException(message, std::move(paramName)) {}
};

// The operation cannot run on the object in its current state (e.g. popping an empty array).
class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(
        const std::string& message =
            "Operation is not valid due to the current state of the object.")
        : std::logic_error(message) {}
};
