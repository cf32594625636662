// A machine without backend settings plays offline: that is no fault, and nothing is sent to
// the built-in addresses, which name no server.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "services/backend/NetworkManager.h"
#include "services/backend/QorBackendSettings.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Application.h"

namespace {

// Gives each test an empty data folder and clears both backend variables, so a reload finds only
// what the test itself sets up.
class OfflinePlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::unsetenv("LACQUERLY_BACKEND_SETTINGS");
        ::unsetenv("LACQUERLY_BACKEND_SALT");
        // One folder per test and process: ctest runs this fixture's tests side by side.
        data_ = std::filesystem::path(testing::TempDir()) /
                ("offline-play-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed run may have left a folder under the same process id and test name. Removing a
        // path that does not exist is no error.
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        engine::Application::SetPersistentDataPath(data_.string());
        engine::MainThread::MarkCurrent();
    }
    void TearDown() override {
        // The transport is reset before the queue is drained, so work still queued runs here and
        // not during a later test.
        NetworkManager::ResetForTests();
        engine::MainThread::Drain();
        // The settings are static and would outlast the test that loaded them, so default values
        // take their place.
        QorBackendSettings::SetForTests({});
        engine::Application::ResetForTests();
        std::filesystem::remove_all(data_);
    }
    std::filesystem::path data_;
};

}  // namespace

TEST_F(OfflinePlayTest, NoSettingsAtAllIsOfflineAndNoError) {
    engine::LogCapture capture;
    QorBackendSettings::Reload();
    EXPECT_FALSE(QorBackendSettings::Current().configured);
    EXPECT_FALSE(QorBackendSettings::Current().request_salt);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST_F(OfflinePlayTest, ASettingsFileWithoutTheSaltIsStillAFault) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Reload runs.
    std::ofstream(data_ / "backend_settings.json")
        << R"({"qor_domain_production": "http://127.0.0.1:9"})";
    engine::LogCapture capture;
    QorBackendSettings::Reload();
    // One address is enough to count as configured, so this flag does not promise that a salt is
    // present.
    EXPECT_TRUE(QorBackendSettings::Current().configured);
    EXPECT_TRUE(capture.Contains("no request salt is configured", engine::LogLevel::Error));
}

TEST_F(OfflinePlayTest, TheSaltAloneFromTheEnvironmentCountsAsSettings) {
    ::setenv("LACQUERLY_BACKEND_SALT", "abc", 1);
    // SetUp emptied the folder, so the salt in the environment is the only setting there is to
    // find.
    QorBackendSettings::Reload();
    EXPECT_TRUE(QorBackendSettings::Current().configured);
    ::unsetenv("LACQUERLY_BACKEND_SALT");
}

TEST_F(OfflinePlayTest, RequestsToAnUnsetAddressAreNotSentAndFailAfterTheCallReturns) {
    engine::LogCapture capture;
    // The addresses differ in scheme, port, path and query; what they share is the reserved
    // .invalid ending, which never resolves.
    for (const char* url : {"https://api.lacquerly.invalid/v2/user/no_user_id",
                            "http://cdn.lacquerly.invalid:8080/x?y", "https://x.invalid"}) {
        SCOPED_TRACE(url);
        bool failed = false, succeeded = false;
        std::string message;
        NetworkManager::Instance().Post(
            url, "{}", [&](const std::string&) { succeeded = true; },
            [&](const NetworkError& e) {
                failed = true;
                message = e.message;
            });
        // The failure is queued for the main thread, so the locals captured by reference must stay
        // alive until Drain has run.
        EXPECT_FALSE(failed) << "answered inside the call";
        EXPECT_EQ(NetworkManager::Instance().inFlightCount(), 0u);
        engine::MainThread::Drain();
        EXPECT_TRUE(failed);
        EXPECT_FALSE(succeeded);
        EXPECT_EQ(message, "offline: no server address is set");
    }
    // Being offline is reported through the failure callback alone; the log gets neither errors
    // nor warnings.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
}
