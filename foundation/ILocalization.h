#pragma once

#include <cstdint>
#include <string>
#include <variant>

// A value of the local key-value storage. The alternative says which kind of store entry it uses;
// std::monostate stands for a type the storage does not keep.
using LocalValue = std::variant<std::monostate, int, bool, float, std::string, double, int64_t>;

// Local key-value storage (not translation): reads by the requested kind, writes one value.
class ILocalization {
public:
    virtual ~ILocalization() = default;
    virtual LocalValue Get(const std::string& key, const LocalValue& defaultValue) = 0;
    virtual void Save(const std::string& key, const LocalValue& value) = 0;
};
