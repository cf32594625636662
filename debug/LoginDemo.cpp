/*
 * Sends one score update as soon as the component starts and logs whichever answer arrives.
 */
#include "debug/LoginDemo.h"

#include "services/backend/Client.h"
#include "debug/DebugToolSettings.h"
#include "debug/DemoBackend.h"
#include "engine/core/Log.h"

void LoginDemo::Start() {
    // The backend is configured first, because the request goes out right after it.
    ConfigDemoBackend();
    Client::UpdateUserScoreInGameEvent(
        DebugToolSettings::Current().demo_login_event_id, std::string("901"), std::string("232"),
        [](const EventUpdateScoreAPIOutput& answer) {
            engine::Debug::Log("=======Success: " + QorJson::ToJson(answer).dump());
        },
        [](const NetworkError& error) {
            engine::Debug::Log("=======Failed: " + error.ToString());
        });
}
