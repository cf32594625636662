#pragma once

#include <functional>
#include <optional>
#include <string>

// The API servers and the client name of the backend client.
struct QorAPIBaseInfo {
    std::optional<std::string> qor_domain_development;
    std::optional<std::string> qor_domain_production;
    std::optional<std::string> qor_client_name;
};

// The settings every request reads; nothing until ConfigAPIBaseInfo runs.
class QorAPIBaseHelper {
public:
    static inline std::optional<std::string> qor_domain_development;
    static inline std::optional<std::string> qor_domain_production;
    static inline std::optional<std::string> qor_client_name;

    // Whether the game runs in debug mode (development server); set-up connects it to the build
    // configuration's debug flag. Read at every send; false while unset.
    static inline std::function<bool()> InDebugMode;

    static void ConfigAPIBaseInfo(const QorAPIBaseInfo& info) {
        qor_domain_development = info.qor_domain_development;
        qor_domain_production = info.qor_domain_production;
        qor_client_name = info.qor_client_name;
    }

    static void ResetForTests() {
        qor_domain_development.reset();
        qor_domain_production.reset();
        qor_client_name.reset();
        InDebugMode = nullptr;
    }
};
