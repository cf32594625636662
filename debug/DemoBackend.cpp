/*
 * Copies both server addresses and the client name from the debug settings into the backend
 * client's base configuration.
 */
#include "debug/DemoBackend.h"

#include "services/backend/QorAPIBaseHelper.h"
#include "debug/DebugToolSettings.h"

void ConfigDemoBackend() {
    const DebugToolSettings::Values& s = DebugToolSettings::Current();
    QorAPIBaseInfo info;
    info.qor_domain_development = s.demo_api_development;
    info.qor_domain_production = s.demo_api_production;
    info.qor_client_name = s.demo_client_name;
    QorAPIBaseHelper::ConfigAPIBaseInfo(info);
}
