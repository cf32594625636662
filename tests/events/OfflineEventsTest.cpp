// Without any event settings the game plays offline: batches stay on the device and nothing
// complains about the key nobody set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "services/events/QorEventSender.h"
#include "services/events/QorEventSettings.h"

using namespace QorEventSystem;

TEST(OfflineEvents, WithoutSettingsABatchIsKeptAndNoErrorIsLogged) {
    ::unsetenv("LACQUERLY_EVENT_SETTINGS");
    ::unsetenv("LACQUERLY_EVENT_KEY");
    const std::filesystem::path data = std::filesystem::path(testing::TempDir()) / "offline-events";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::Application::SetPersistentDataPath(data.string());
    engine::LogCapture capture;
    QorEventSettings::Reload();
    EXPECT_FALSE(QorEventSettings::Current().configured);

    int calls = 0;
    bool sent = true;
    QorBehaviorEventSender().SendEventsData(R"({"events":[{"name":"launch"}]})", [&](bool ok) {
        ++calls;
        sent = ok;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sent);  // not sent: the records go back to their batch
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);

    QorEventSettings::SetForTests({});
    engine::Application::ResetForTests();
    std::filesystem::remove_all(data);
}
