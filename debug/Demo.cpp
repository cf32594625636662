/*
 * Switches the backend client to the demo servers in Awake, then sends one GET request in Start
 * and logs the returned time. The switch has to come before the request.
 */
#include "debug/Demo.h"

#include "services/backend/QorClientRequest.h"
#include "debug/DebugToolSettings.h"
#include "debug/DemoBackend.h"
#include "engine/core/Log.h"

ReportClickOperation::ReportClickOperation() {
    // Built from the settings at construction; the defaults give "/tbc/sync_time/demo_0000000000".
    route = "/tbc/sync_time/" + DebugToolSettings::Current().demo_sync_time_user;
    method = "GET";
}

void Demo::Awake() {
    ConfigDemoBackend();
}

void Demo::Start() {
    QorClientRequest<ReportClickOperation, ReportClickInput, ReportClickOutput> request;
    request.Request(
        [](const ReportClickOutput& output) {
            engine::Debug::Log("returned utc time: " + std::to_string(output.utc_time));
        },
        // The request layer reports the failure itself; this keeps it visible as an error.
        [](const NetworkError& error) {
            engine::Debug::LogError("time sync failed: " + error.ToString());
        });
}
