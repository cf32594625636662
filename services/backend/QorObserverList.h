#pragma once

#include <functional>
#include <utility>
#include <vector>

// A multicast list of parameterless callbacks. Adding returns a token that removes exactly that
// entry; adding the same callback twice calls it twice; removing an unknown token does nothing.
class QorObserverList {
public:
    using Observer = std::function<void()>;

    int Add(Observer observer) {
        entries_.emplace_back(++lastToken_, std::move(observer));
        return lastToken_;
    }
    void Remove(int token) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == token) {
                entries_.erase(it);
                return;
            }
    }
    // Calls every observer in adding order (a copy, so observers may change the list).
    void Invoke() const {
        auto copy = entries_;
        for (const auto& [token, observer] : copy)
            if (observer) observer();
    }
    void Clear() { entries_.clear(); }

private:
    std::vector<std::pair<int, Observer>> entries_;
    int lastToken_ = 0;
};
