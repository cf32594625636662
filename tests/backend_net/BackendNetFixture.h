#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/WebRequest.h"
#include "services/backend/BackendJavaClasses.h"
#include "services/backend/Client.h"
#include "services/backend/NetworkConst.h"
#include "services/backend/NetworkError.h"
#include "services/backend/NetworkManager.h"
#include "services/backend/QorAPIBaseHelper.h"
#include "services/backend/QorBackendSettings.h"
#include "services/backend/QorConfigCache.h"
#include "services/backend/QorUserInfoCache.h"
#include "support/LocalServer.h"
#include "support/TestWorld.h"

// A fresh transport on short time-outs, a local server and a test salt for every test.
class BackendNetTest : public ::testing::Test {
protected:
    static constexpr const char* kSalt = "t3s";

    void SetUp() override {
        engine::Log::SetPrintEnabled(false);
        NetworkConst::RequestTimeout = std::chrono::milliseconds(800);
        NetworkConst::ConnectionTimeout = std::chrono::milliseconds(800);
        NetworkManager::ResetForTests();
        QorAPIBaseHelper::ResetForTests();
        engine::Application::SetIdentifier("com.test.lacquerly");
        engine::Application::SetVersion("2.3.4");
        QorBackendSettings::Values values;
        values.request_salt = kSalt;
        QorBackendSettings::SetForTests(values);
        QorAPIBaseInfo info;
        info.qor_domain_production = server.url("/prod");
        info.qor_domain_development = server.url("/dev");
        info.qor_client_name = "lacquerly-test";
        QorAPIBaseHelper::ConfigAPIBaseInfo(info);
    }

    void TearDown() override {
        NetworkManager::ResetForTests();
        engine::Log::SetPrintEnabled(true);
    }

    // Polls the engine's web requests and runs the main thread's work until `done` or 5 s have
    // passed.
    static bool PumpUntil(const std::function<bool()>& done) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            engine::WebRequest::Poll(10);
            engine::MainThread::Drain();  // answers handed to the main thread, as a frame runs them
        }
        return true;
    }

    lqtest::LocalServer server;
};

// The backend client over the local server: a data folder of the test's own with empty
// preferences, the simulated phone's device bridge, empty user and configuration caches, and a
// fresh client.
class BackendClientNetTest : public BackendNetTest {
protected:
    // `prefix` names the data folder; `onServer` points the client at the local server's
    // production and development roots under the test salt.
    void StartClient(const char* prefix, bool onServer = true) {
        dir_ = lqtest::FreshTestFolder(prefix);
        engine::Application::SetPersistentDataPath(dir_.string());
        engine::PlayerPrefs::Reload();
        engine::PlayerPrefs::DeleteAll();
        RegisterBackendJavaClasses();
        QorUserInfoCache::Instance().ResetForTests();
        QorConfigCache::Instance().ResetForTests();
        Client::ResetForTests();
        if (!onServer) return;
        QorBackendSettings::Values values;
        values.request_salt = kSalt;
        values.qor_domain_production = server.url("/prod");
        values.qor_domain_development = server.url("/dev");
        QorBackendSettings::SetForTests(values);
        Client::SetClientName("lacquerly-test");
    }
    // The client reset, the preferences emptied, the transport reset, the folder gone.
    void StopClient() {
        Client::ResetForTests();
        engine::PlayerPrefs::DeleteAll();
        BackendNetTest::TearDown();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
};
