#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The text parameters of one analytics event, in the order they were added (the order the sinks
// and the log line see). A value may be null; a key is any text, the empty one included.
class EventParams {
public:
    using Value = std::optional<std::string>;
    using Item = std::pair<std::string, Value>;

    EventParams() = default;
    EventParams(std::initializer_list<std::pair<std::string, std::string>> pairs) {
        for (const auto& [k, v] : pairs) SetValue(k, v);
    }

    // Replaces the value of an existing key, else appends the pair.
    void SetValue(const std::string& key, Value value) {
        for (auto& item : items_)
            if (item.first == key) {
                item.second = std::move(value);
                return;
            }
        items_.emplace_back(key, std::move(value));
    }
    // Appends a new pair; an existing key is an argument error.
    void Add(const std::string& key, Value value) {
        if (Contains(key))
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        key);
        items_.emplace_back(key, std::move(value));
    }
    bool Contains(const std::string& key) const {
        return std::any_of(items_.begin(), items_.end(),
                           [&](const Item& i) { return i.first == key; });
    }
    const Value* Find(const std::string& key) const {
        for (const auto& item : items_)
            if (item.first == key) return &item.second;
        return nullptr;
    }
    void Clear() { items_.clear(); }
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<Item>& items() const { return items_; }

    friend bool operator==(const EventParams&, const EventParams&) = default;

private:
    std::vector<Item> items_;
};
