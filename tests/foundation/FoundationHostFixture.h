/*
 * Gives each foundation test a freshly reset engine world and its own preference folder, and
 * undoes both afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Lifecycle.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/WorkerPool.h"
#include "support/TestWorld.h"

// A headless host on a clean world, a private data folder (preferences) and empty dispatcher
// lanes, for the tests of the foundation's scene services.
class FoundationHostTest : public lqtest::HostTest {
protected:
    void SetUp() override {
        Clean();
        data_ = lqtest::FreshTestFolder("lq_fcore");
        // Set before the preferences are cleared, so that the clearing applies to this test's
        // folder.
        engine::Application::SetPersistentDataPath(data_.string());
        engine::PlayerPrefs::DeleteAll();
        host_ = &Host();
    }
    void TearDown() override {
        // Workers must be idle before the wipe, since a job still running could post to the
        // dispatcher after its reset.
        WorkerPool::WaitIdle();
        Clean();
        // Comes before the path is reset and the folder removed, mirroring the order in SetUp.
        engine::PlayerPrefs::DeleteAll();
        engine::Application::ResetForTests();
        std::filesystem::remove_all(data_);
    }
    static void Clean() {
        lqtest::ResetEngineWorld();
        OrvaneMainThreadDispatcher::ResetForTests();
    }

    std::filesystem::path data_;
};
