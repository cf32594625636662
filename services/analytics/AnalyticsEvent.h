#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

// A subscriber list that any thread may change while the owner raises it on its own thread:
// raising runs a copy taken under the lock, so a handler may unsubscribe itself.
template <class... Args>
class AnalyticsEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Subscribe(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(++lastToken_, std::move(handler));
        return lastToken_;
    }
    void Unsubscribe(int token) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
    }
    bool HasListeners() const {
        std::lock_guard lock(mutex_);
        return !handlers_.empty();
    }
    void Raise(Args... args) {
        std::vector<std::pair<int, Handler>> copy;
        {
            std::lock_guard lock(mutex_);
            copy = handlers_;
        }
        for (auto& h : copy)
            if (h.second) h.second(args...);
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, Handler>> handlers_;
    int lastToken_ = 0;
};
