#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The text parameters of one gameplay analytics event, kept in the order they were added: the
// sinks and the event system send them in that order. Setting an existing key replaces its value
// where it stands.
class LogEventParams {
public:
    using Item = std::pair<std::string, std::string>;

    LogEventParams() = default;
    LogEventParams(std::initializer_list<Item> pairs) {
        for (const auto& [k, v] : pairs) (*this)[k] = v;
    }
    template <class It>
    LogEventParams(It first, It last) {
        for (; first != last; ++first) (*this)[first->first] = first->second;
    }

    std::string& operator[](const std::string& key) {
        for (auto& item : items_)
            if (item.first == key) return item.second;
        return items_.emplace_back(key, std::string()).second;
    }
    const std::string& at(const std::string& key) const {
        for (const auto& item : items_)
            if (item.first == key) return item.second;
        throw std::out_of_range("no event parameter " + key);
    }
    bool contains(const std::string& key) const {
        return std::any_of(items_.begin(), items_.end(),
                           [&](const Item& i) { return i.first == key; });
    }
    void erase(const std::string& key) {
        std::erase_if(items_, [&](const Item& i) { return i.first == key; });
    }

    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<Item>& items() const { return items_; }

    friend bool operator==(const LogEventParams&, const LogEventParams&) = default;

private:
    std::vector<Item> items_;
};

// Sends a gameplay event to the analytics fan-out (`EventLogger.LogEvent`); an empty once key
// means the event goes out every time.
void LogGameplayEvent(const std::string& name, const LogEventParams& params,
                      const std::string& onceKey = std::string());
