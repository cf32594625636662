#pragma once

#include <optional>
#include <string>

namespace QorEventSystem {

// Settings of the event upload that are not code: the event server's two base addresses and the
// 16-character key shared with it. Read once, on first use, from the JSON file named by the
// environment variable LACQUERLY_EVENT_SETTINGS (default: "event_settings.json" in the persistent
// data folder), keys "event_host_development", "event_host_production" and "event_key"; the
// environment variable LACQUERLY_EVENT_KEY, when set, gives the key. The key is never logged.
class QorEventSettings {
public:
    struct Values {
        std::string event_host_development = "https://events-dev.lacquerly.invalid";
        std::string event_host_production = "https://events.lacquerly.invalid";
        std::optional<std::string> event_key;  // nothing when no setting provides one
        // Whether any setting was found (file or environment). Without any, the game plays
        // offline: the missing key is no fault and events stay on the device.
        bool configured = false;
    };

    static const Values& Current();
    static void Reload();
    // Replaces the values (tests); they count as configured.
    static void SetForTests(Values values);

    // Whether the game runs in debug mode (development server): the build configuration's debug
    // flag.
    static bool InDebugMode();
};

}  // namespace QorEventSystem
