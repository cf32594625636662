#pragma once

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Serialization.h"

namespace engine {

// An event of a UI component (a click, a value change): the persistent bindings a template
// describes, run first in their order, then the listeners added at run time. A listener that
// throws is logged and the others still run. Listeners may add or remove listeners while the
// event runs; the change applies from the next Invoke.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    PersistentCallList persistent;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        const int id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->first == id) {
                listeners_.erase(it);
                return;
            }
    }
    // The run-time listeners only; persistent bindings stay.
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        if (!persistent.empty()) persistent.Invoke();
        const auto copy = listeners_;
        for (const auto& l : copy) {
            try {
                l.second(args...);
            } catch (const std::exception& e) {
                Log::Get("UiEvent").error("a listener threw: {}", e.what());
            } catch (...) {
                Log::Get("UiEvent").error("a listener threw");
            }
        }
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
