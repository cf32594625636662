#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/JsonLimits.h"

// The JSON tree of the backend records: key order is the order in which fields are written.
using QorJsonValue = nlohmann::ordered_json;

// A wire value that does not fit the record's field (a text where a number belongs, ...).
class QorJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Bounds on a backend answer: far above any real one, low enough that a hostile answer cannot
// exhaust memory or overflow the stack when the tree is copied.
inline constexpr engine::JsonLimits kQorJsonLimits{8u << 20, 128};

// Mapping of backend records to and from JSON by field name. Writers put fields in declaration
// order; readers take keys by exact name, skip unknown keys, leave absent (or null) fields at
// their defaults and throw QorJsonError for a value of the wrong kind, so that a caller never
// sees a half-read record.
class QorJson {
public:
    template <class T>
    static constexpr bool IsRecord = requires(const T& t, T& m, QorJsonValue& j,
                                              const QorJsonValue& cj) {
        t.Write(j);
        m.Read(cj);
    };

    // Writing -------------------------------------------------------------------------------
    template <class T>
    static QorJsonValue ToJson(const T& value) {
        if constexpr (IsRecord<T>) {
            QorJsonValue j = QorJsonValue::object();
            value.Write(j);
            return j;
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            return value ? QorJsonValue(*value) : QorJsonValue(nullptr);
        } else if constexpr (IsOptional<T>::value) {
            return value ? ToJson(*value) : QorJsonValue(nullptr);
        } else if constexpr (IsVector<T>::value) {
            QorJsonValue a = QorJsonValue::array();
            for (const auto& item : value) a.push_back(ToJson(item));
            return a;
        } else {
            return QorJsonValue(value);
        }
    }

    template <class T>
    static void Put(QorJsonValue& j, const char* key, const T& value) {
        j[key] = ToJson(value);
    }

    // Reading -------------------------------------------------------------------------------
    template <class T>
    static void Get(const QorJsonValue& j, const char* key, T& out) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) {
            if constexpr (IsOptional<T>::value) out.reset();
            return;
        }
        try {
            From(*it, out);
        } catch (const QorJsonError& e) {
            throw QorJsonError(std::string(key) + ": " + e.what());
        }
    }

    template <class T>
    static void From(const QorJsonValue& v, T& out) {
        if constexpr (IsRecord<T>) {
            if (!v.is_object()) throw QorJsonError("an object was expected");
            out.Read(v);
        } else if constexpr (IsOptional<T>::value) {
            if (v.is_null()) {
                out.reset();
                return;
            }
            typename T::value_type inner{};
            From(v, inner);
            out = std::move(inner);
        } else if constexpr (IsVector<T>::value) {
            if (!v.is_array()) throw QorJsonError("an array was expected");
            T list;
            for (const auto& item : v) {
                typename T::value_type inner{};
                if (!item.is_null()) From(item, inner);
                list.push_back(std::move(inner));
            }
            out = std::move(list);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!v.is_string()) throw QorJsonError("a text was expected");
            out = v.get<std::string>();
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!v.is_boolean()) throw QorJsonError("true or false was expected");
            out = v.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            if (!v.is_number_integer()) throw QorJsonError("an integer was expected");
            if (v.is_number_unsigned()) {
                auto u = v.get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                    throw QorJsonError("the number is out of range");
                out = static_cast<T>(u);
            } else {
                auto s = v.get<std::int64_t>();
                if (s < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                    s > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                    throw QorJsonError("the number is out of range");
                out = static_cast<T>(s);
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!v.is_number()) throw QorJsonError("a number was expected");
            out = v.get<T>();
        } else {
            // Values of any kind (JSON trees, dictionaries of values) are taken as they are.
            out = v;
        }
    }

    // Parses a whole answer text into a record; throws QorJsonError for text that is not a JSON
    // object or does not fit the record.
    template <class T>
    static T Parse(const std::string& text) {
        std::string why;
        QorJsonValue j = engine::ParseJsonWithin<QorJsonValue>(text, kQorJsonLimits, &why);
        if (j.is_discarded()) throw QorJsonError("the answer is refused: " + why);
        if (!j.is_object()) throw QorJsonError("the answer is not a JSON object");
        T out{};
        From(j, out);
        return out;
    }

private:
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
};
