#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace QorEventSystem {

// Lenient readers for the event records: a member that is missing or of another kind leaves the
// field at its default, so a damaged saved batch costs the damaged values only.
struct QorEventJson {
    using Json = nlohmann::ordered_json;

    static void Read(const Json& j, const char* key, std::string& out) {
        if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
    }
    static void Read(const Json& j, const char* key, bool& out) {
        if (auto it = j.find(key); it != j.end() && it->is_boolean()) out = it->get<bool>();
    }
    static void Read(const Json& j, const char* key, std::int32_t& out) {
        if (auto it = j.find(key); it != j.end() && it->is_number_integer()) {
            auto v = it->get<long long>();
            if (v >= INT32_MIN && v <= INT32_MAX) out = static_cast<std::int32_t>(v);
        }
    }
    static void Read(const Json& j, const char* key, std::int64_t& out) {
        if (auto it = j.find(key); it != j.end() && it->is_number_integer())
            out = it->get<std::int64_t>();
    }
};

}  // namespace QorEventSystem
