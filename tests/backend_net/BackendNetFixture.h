#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "services/backend/NetworkConst.h"
#include "services/backend/NetworkError.h"
#include "services/backend/NetworkManager.h"
#include "services/backend/QorAPIBaseHelper.h"
#include "services/backend/QorBackendSettings.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebRequest.h"
#include "support/LocalServer.h"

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
