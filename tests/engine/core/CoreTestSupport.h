/*
 * Runs the core without the host: a fixture that empties the shared engine state around a test and
 * steps frames by hand, and a component that writes its callbacks to one static journal. Tests
 * act, call Step, then compare the journal with the order they expect.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace coretest {

// Every test starts from an empty world and a zero clock.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        // After Reset, since destroying leftover probes can itself write entries.
        journal().clear();
    }
    void TearDown() override { Reset(); }
    static std::vector<std::string>& journal();
    static void Reset() {
        engine::Lifecycle::DestroyAll();
        engine::Routines::StopEverything();
        engine::MessageBus::Clear();
        engine::SceneManager::Reset();
        engine::Time::Reset();
        engine::Time::SetRealtimeSource([] { return realTime; });
        realTime = 0;
    }
    // One frame of the core's part of the loop (the host does this for real).
    static void Step(float dt = 1.0f / 60) {
        // Moved before the frame begins, so code in this frame reads the new real time.
        realTime += dt;
        engine::SceneManager::ProcessPendingLoad();
        engine::Time::BeginFrame(dt);
        for (int n = engine::Time::FixedStepsDue(); n > 0; --n) {
            engine::Time::BeginFixedStep();
            engine::Lifecycle::FixedUpdate();
            engine::Time::EndFixedStep();
        }
        engine::Lifecycle::Update();
        engine::Routines::Tick();
        engine::Lifecycle::LateUpdate();
        engine::Routines::TickEndOfFrame();
        engine::Lifecycle::ProcessDestroys();
        // Applies a load requested during this frame; the call at the top takes one requested
        // between steps.
        engine::SceneManager::ProcessPendingLoad();
    }
    static inline double realTime = 0;
};

// Records its callbacks as "id:Callback" into a shared journal.
class Probe : public engine::Behaviour {
public:
    static inline std::vector<std::string> journal;
    std::string id = "?";
    int seenInAwake = -1;
    int value = 0;

protected:
    void Awake() override {
        // Shows whether value was set before Awake ran; -1 means it has not run.
        seenInAwake = value;
        Note("Awake");
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* what) { journal.push_back(id + ":" + what); }
};

// Defined here because Probe must be complete first.
inline std::vector<std::string>& CoreTest::journal() {
    return Probe::journal;
}

inline std::vector<std::string> TakeJournal() {
    auto j = std::move(Probe::journal);
    // A moved-from vector has no guaranteed content, so it is cleared.
    Probe::journal.clear();
    return j;
}

}  // namespace coretest
