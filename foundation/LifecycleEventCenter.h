#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/Singleton.h"

// One subscribable event. Adding and removing may happen on any thread: each change builds a new
// subscriber list from the old one and swaps it in with compare-and-swap, retried until no other
// change came in between; raising walks the list it read. Subscribers run in subscription order;
// one added twice runs twice. Remove takes the id Add returned.
template <class... A>
class LifecycleEvent {
public:
    using Handler = std::function<void(A...)>;

    uint64_t Add(Handler handler) {
        uint64_t id = nextId_.fetch_add(1) + 1;
        Change([&](List& list) { list.push_back({id, handler}); });
        return id;
    }
    void Remove(uint64_t id) {
        Change(
            [&](List& list) { std::erase_if(list, [&](const Entry& e) { return e.id == id; }); });
    }
    bool HasSubscribers() const {
        auto list = list_.load();
        return list && !list->empty();
    }
    void Raise(A... args) const {
        auto list = list_.load();
        if (!list) return;
        for (const Entry& e : *list)
            if (e.handler) e.handler(args...);
    }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <class F>
    void Change(F&& edit) {
        std::shared_ptr<const List> old = list_.load();
        for (;;) {
            auto next = std::make_shared<List>(old ? *old : List{});
            edit(*next);
            if (list_.compare_exchange_weak(old, std::shared_ptr<const List>(std::move(next))))
                return;
        }
    }

    std::atomic<std::shared_ptr<const List>> list_;
    std::atomic<uint64_t> nextId_{0};
};

// Republishes the engine's per-frame, per-physics-step, after-update, pause, focus and quit
// notifications as events, for code that is not a component.
class LifecycleEventCenter : public Singleton<LifecycleEventCenter> {
public:
    LifecycleEvent<> OnUpdateEvent;
    LifecycleEvent<> OnFixedUpdateEvent;
    LifecycleEvent<> OnLateUpdateEvent;
    LifecycleEvent<bool> OnApplicationPauseEvent;
    LifecycleEvent<bool> OnApplicationFocusEvent;
    LifecycleEvent<> OnApplicationQuitEvent;

protected:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
};
