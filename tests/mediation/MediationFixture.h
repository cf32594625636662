/*
 * Builds a reset engine and mediation layer around each test and takes it down again afterwards.
 * SetUp cleans first, then resets the Java bridge, registers the simulated SDK's classes on it and
 * resets the simulation; a test then drives the Java side and calls Frames to see the results. The
 * host outlives the single test, so state is cleared by Clean rather than by building a new host.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/JavaBridge.h"
#include "engine/plugins/AdNetworkMediationSdk.h"
#include "services/mediation/MediationFacade.h"
#include "services/mediation/MediationMainThreadDispatcher.h"
#include "support/TestWorld.h"

// A headless host on a clean world, the Java bridge with the simulated mediation SDK, fresh
// facade singletons and an empty mediation queue.
class MediationTest : public ::testing::Test {
protected:
    using Sim = engine::MediationSdkSimulation;

    void SetUp() override {
        Clean();
        host_ = &Host();
        engine::Log::SetPrintEnabled(false);
        engine::JavaBridge::ResetForTests();
        engine::RegisterMediationSdkJavaClasses();
        Sim::ResetForTests();
    }
    void TearDown() override {
        engine::JavaBridge::WaitForJavaThread();
        Clean();
        Sim::ResetForTests();
        engine::Log::SetPrintEnabled(true);
    }
    static void Clean() {
        // The Java thread must be idle before the resets below, or a late report could reach a
        // singleton that has just been reset.
        engine::JavaBridge::WaitForJavaThread();
        lqtest::ResetEngineWorld();
        GameMediation::Scripts::MediationMainThreadDispatcher::ResetForTests();
        MivraMediation::MediationSdk::ResetForTests();
        MivraMediation::MediationEventService::ResetForTests();
        MivraMediation::MediationInterstitialHelper::ResetForTests();
        MivraMediation::MediationRewardedVideoHelper::ResetForTests();
        MivraMediation::MediationFacebookSdkService::ResetForTests();
        MivraMediation::MediationBannerHelper::ResetForTests();
    }

    // Lets the Java thread finish its reports, then runs frames for the dispatcher.
    void Frames(int n) {
        // Waiting first means reports already under way are in before the first of the n frames
        // runs.
        engine::JavaBridge::WaitForJavaThread();
        host_->RunFrames(n);
    }

    static engine::HeadlessHost& Host() {
        static engine::HeadlessHost host;
        return host;
    }

    engine::HeadlessHost* host_ = nullptr;
};
