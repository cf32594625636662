#include "engine/ui/EventTrigger.h"

namespace engine {

EventTrigger::Entry& EventTrigger::GetOrAdd(EventTriggerType type) {
    for (Entry& e : triggers)
        if (e.eventID == type) return e;
    triggers.push_back(Entry{type, {}});
    return triggers.back();
}

void EventTrigger::Execute(EventTriggerType type, BaseEventData& e) {
    // A copy: a callback may change the entries.
    const std::vector<Entry> keep = triggers;
    for (const Entry& entry : keep)
        if (entry.eventID == type) entry.callback.Invoke(e);
}

}  // namespace engine
