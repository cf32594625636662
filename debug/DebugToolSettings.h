#pragma once

#include <string>

// Settings of the test components and demos that are not code: the resource store address, the
// test archive's password, and the demos' client names, server addresses and ids. Read once, on
// first use, from the JSON file named by LACQUERLY_DEBUG_SETTINGS (default:
// "debug_settings.json" in the persistent data folder); keys as the member names. The archive
// password is never logged.
class DebugToolSettings {
public:
    struct Values {
        std::string resource_base_url = "https://cdn.lacquerly.invalid";
        std::string test_archive_password;  // empty: the archive is not encrypted

        // Backend demos: another of the maker's apps and its pair of API servers.
        std::string demo_client_name = "android_demo";
        std::string demo_api_development = "https://api-demo-dev.lacquerly.invalid";
        std::string demo_api_production = "https://api-demo.lacquerly.invalid";
        std::string demo_sync_time_user = "demo_0000000000";
        std::string demo_event_id = "demo_event";
        std::string demo_login_event_id = "demo_event";
        std::string demo_social_app_id = "000000000000000";
    };

    static const Values& Current();
    // Reads the file again.
    static void Reload();
    // Replaces the values (tests).
    static void SetForTests(Values values);
};
