#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/ArgumentException.h"

// Argument checks shared by the toolkits: each raises its typed error at once, before the caller
// changes anything. These are the only checks in the foundation that throw rather than log.
class Guard {
public:
    // Raises a default-made TException when `condition` is false.
    template <class TException>
    static void Requires(bool condition) {
        if (!condition) throw TException();
    }

    static void NotEmptyOrNull(const char* argumentValue, const std::string& argumentName) {
        if (IsNullOrEmpty(argumentValue)) throw ArgumentNullException(argumentName);
    }
    static void NotEmptyOrNull(std::string_view argumentValue, const std::string& argumentName) {
        if (argumentValue.empty()) throw ArgumentNullException(argumentName);
    }
    static void NotEmptyOrNull(const std::string& argumentValue, const std::string& argumentName) {
        if (argumentValue.empty()) throw ArgumentNullException(argumentName);
    }
    static void NotEmptyOrNull(const std::optional<std::string>& argumentValue,
                               const std::string& argumentName) {
        if (IsNullOrEmpty(argumentValue)) throw ArgumentNullException(argumentName);
    }

    template <class T>
    static void NotNull(const T& argumentValue, const std::string& argumentName) {
        if (IsNull(argumentValue)) throw ArgumentNullException(argumentName);
    }

    // Raises argument-null naming `argumentName` when the list has no element.
    template <class List>
    static void CountGreaterZero(const List& argumentValue, const std::string& argumentName) {
        if (std::size(argumentValue) == 0) throw ArgumentNullException(argumentName);
    }

    // Raises argument-null at the first null or empty element.
    template <class List>
    static void ElementNotEmptyOrNull(const List& argumentValue, const std::string& argumentName) {
        for (const auto& element : argumentValue) {
            if (IsNullOrEmpty(element))
                throw ArgumentNullException(argumentName,
                                            "Argument element can not be Empty or Null.");
        }
    }

private:
    static bool IsNullOrEmpty(const char* s) { return s == nullptr || *s == '\0'; }
    static bool IsNullOrEmpty(std::string_view s) { return s.empty(); }
    static bool IsNullOrEmpty(const std::string& s) { return s.empty(); }
    static bool IsNullOrEmpty(const std::optional<std::string>& s) { return !s || s->empty(); }

    // Pointers, smart pointers, optionals and callables compare with null; plain values never are.
    template <class T>
    static bool IsNull(const T& v) {
        if constexpr (std::is_constructible_v<bool, const T&> && !std::is_arithmetic_v<T>)
            return !static_cast<bool>(v);
        else
            return false;
    }
};
