/*
 * Puts the process-wide state that analytics tests touch back to a known start before and after
 * each test, and gives derived fixtures a headless host. One cleaning routine runs at both ends,
 * while the stored preferences are wiped separately, on the way in only after the data path points
 * at the test's own folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/core/Lifecycle.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/plugins/AttributionSdk.h"
#include "engine/plugins/SecondAnalyticsSdk.h"
#include "engine/plugins/SocialSdk.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "services/analytics/EventLogger.h"
#include "services/analytics/MediationEventLogger.h"
#include "services/analytics/UmengEventLogger.h"
#include "state/Env.h"
#include "state/Global.h"
#include "support/TestWorld.h"

// A headless host on a clean world with a private data folder, the analytics stand-ins emptied
// and the analytics hooks unset: the ground of the analytics and event-system tests.
class AnalyticsHostTest : public lqtest::HostTest {
protected:
    // A derived fixture calls this before it installs its own hooks, because Clean empties them.
    void SetUp() override {
        Clean();
        data_ = lqtest::FreshTestFolder("lq_analytics");
        engine::Application::SetPersistentDataPath(data_.string());
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
        engine::PreferenceStore::Global().DeleteAll();
        engine::PreferenceStore::Global().Save();
        host_ = &Host();
    }
    void TearDown() override {
        Clean();
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
        engine::PreferenceStore::Global().DeleteAll();
        engine::PreferenceStore::Global().Save();
        engine::Application::ResetForTests();
        std::filesystem::remove_all(data_);
    }
    static void Clean() {
        lqtest::ResetEngineWorld();
        // The social network's hide callback sets the time scale to 0; a test that stopped there
        // would otherwise leave scaled time frozen for the next one.
        engine::Time::SetTimeScale(1.0f);
        OrvaneMainThreadDispatcher::ResetForTests();
        engine::AttributionSdk::ResetForTests();
        engine::SocialSdk::ResetForTests();
        engine::SecondAnalyticsSdk::ResetForTests();
        Env::ResetForTests();
        // A test's hook may capture its fixture, so it has to be dropped before that fixture is
        // destroyed.
        MediationEventLogger::TrackBehaviourEvent = {};
        UmengEventLogger::ResetForTests();
        Global::ResetForTests();
    }

    std::filesystem::path data_;
};
