#pragma once

#include <optional>
#include <string>

// Settings of the backend client that are not code: the two API server base addresses and the
// request salt shared with the server. They are read once, on first use, from the JSON file named
// by the environment variable LACQUERLY_BACKEND_SETTINGS (default: "backend_settings.json" in the
// persistent data folder), keys "qor_domain_development", "qor_domain_production" and
// "request_salt"; the environment variable LACQUERLY_BACKEND_SALT, when set, gives the salt. The
// salt is never logged.
class QorBackendSettings {
public:
    struct Values {
        std::string qor_domain_development = "https://api-dev.lacquerly.invalid";
        std::string qor_domain_production = "https://api.lacquerly.invalid";
        std::optional<std::string> request_salt;  // nothing when no setting provides one
        // Whether any setting was found (file or environment). Without any, the game plays
        // offline: the missing salt is then no fault, and requests to the built-in ".invalid"
        // addresses are not sent.
        bool configured = false;
    };

    static const Values& Current();
    // Reads the file and the environment again.
    static void Reload();
    // Replaces the values (tests); they count as configured.
    static void SetForTests(Values values);
};
