/*
 * Fills the common body values from the running application and the clock at the moment a body is
 * written, so nothing is cached between requests.
 */
#include "services/backend/QorAPI.h"

#include <chrono>

#include "engine/platform/Application.h"

std::string QorAPIInput::bundle_id() const {
    return engine::Application::identifier();
}

std::string QorAPIInput::client_version() const {
    return engine::Application::version();
}

std::int64_t QorAPIInput::timestamp() const {
    using namespace std::chrono;
    // Wall-clock time, so it follows changes of the device clock and can go backwards.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void QorAPIInput::WriteCommon(QorJsonValue& j) const {
    j["platform"] = platform();
    j["bundle_id"] = bundle_id();
    j["client_version"] = client_version();
    j["timestamp"] = timestamp();
}
