#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

// One argument of a composite format ("{0}", "{0:D2}", "{1:0.00}", "{0,5}"): a number, a flag,
// a character or a text, taken by value or by view so that formatting needs no allocation of its
// own. Texts are viewed, not copied: an argument lives only for the call it is passed to.
// Other printable types (anything with operator<<) are rendered once into an owned text.
class FormatArg {
public:
    enum class Kind { Null, Signed, Unsigned, Float, Double, Bool, Char, Text };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool v) : kind_(Kind::Bool) { u_ = v ? 1 : 0; }
    FormatArg(char v) : kind_(Kind::Char) { u_ = static_cast<unsigned char>(v); }
    template <std::signed_integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, bool>) FormatArg(T v)
        : kind_(Kind::Signed) {
        i_ = v;
    }
    template <std::unsigned_integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, bool>) FormatArg(T v)
        : kind_(Kind::Unsigned) {
        u_ = v;
    }
    FormatArg(float v) : kind_(Kind::Float) { d_ = v; }
    FormatArg(double v) : kind_(Kind::Double) { d_ = v; }
    FormatArg(const char* v) : kind_(v ? Kind::Text : Kind::Null), text_(v ? v : "") {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
    // A missing optional prints as null (nothing), like a null reference.
    template <class T>
    FormatArg(const std::optional<T>& v) : FormatArg(v ? FormatArg(*v) : FormatArg()) {}
    // Fallback for printable types; enums print by number.
    template <class T>
    requires(!std::is_arithmetic_v<std::remove_cvref_t<T>> &&
             !std::is_convertible_v<const T&, std::string_view> &&
             !std::is_enum_v<std::remove_cvref_t<T>> &&
             requires(std::ostream & os, const T& t) { os << t; }) FormatArg(const T& v)
        : kind_(Kind::Text) {
        std::ostringstream os;
        os << v;
        owned_ = os.str();
        owns_ = true;
    }
    template <class T>
    requires std::is_enum_v<T> FormatArg(T v)
        : FormatArg(static_cast<std::underlying_type_t<T>>(v)) {}

    Kind kind() const { return kind_; }

    // Appends the value formatted by `spec` (the part after the colon, possibly empty).
    void AppendTo(std::string& out, std::string_view spec) const;

private:
    std::string_view Text() const { return owns_ ? std::string_view(owned_) : text_; }

    Kind kind_ = Kind::Null;
    int64_t i_ = 0;
    uint64_t u_ = 0;
    double d_ = 0;
    std::string_view text_;
    std::string owned_;
    bool owns_ = false;
};
