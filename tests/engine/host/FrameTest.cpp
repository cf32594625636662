/*
 * Checks on a headless host the order of work inside one frame, the number of fixed steps, how
 * exceptions are contained and how a run ends. Behaviours, stage callbacks, a coroutine and posted
 * tasks append words to one shared journal, which the tests compare with an expected sequence or
 * search for counts. The engine is reached through static calls, so state would leak from test to
 * test; the fixture wipes it before and after each one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameStages.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/host/Frame.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// Logs the moment the object really goes, which is later than the Object::Destroy call that asks
// for it.
struct Doomed : Behaviour {
    void OnDestroy() override { journal.push_back("Destroy"); }
};

// Produces one journal word for each kind of per-frame work, so a single frame shows how they
// interleave.
struct Recorder : Behaviour {
    void FixedUpdate() override { journal.push_back("FixedUpdate"); }
    void Update() override {
        journal.push_back("Update");
        // Run() loops forever, so starting it on each Update would add one more endless routine
        // per frame and repeat its words.
        if (!started) {
            started = true;
            StartCoroutine(Run());
        }
        // A fresh object is created and destroyed in every Update, so the frame under test has a
        // pending destruction of its own.
        GameObject* doomed = GameObject::Create("Doomed");
        doomed->AddComponent<Doomed>();
        Object::Destroy(doomed);
        MainThread::Post([] { journal.push_back("HandBack"); });
    }
    void LateUpdate() override { journal.push_back("LateUpdate"); }
    // Two waits per loop give one "Routine" and one "EndOfFrameRoutine" in each frame after the
    // one that starts it.
    Routine Run() {
        for (;;) {
            co_await NextFrame();
            journal.push_back("Routine");
            co_await EndOfFrame();
            journal.push_back("EndOfFrameRoutine");
        }
    }
    bool started = false;
};

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        // Frame count and clock start from zero, which the exact counts below rely on.
        Time::Reset();
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        // Destroying objects can run OnDestroy, which writes to the journal, so the journal is
        // cleared last.
        Lifecycle::DestroyAll();
        Routines::StopEverything();
        FrameStages::Clear();
        SceneManager::Reset();
        Application::ResetForTests();
        journal.clear();
    }
};

}  // namespace

TEST_F(FrameTest, StepsRunInTheFrameOrder) {
    HeadlessHost host;
    for (auto phase :
         {FramePhase::BeginFrame, FramePhase::Input, FramePhase::UIEvents, FramePhase::FixedStep,
          FramePhase::Update, FramePhase::Tweens, FramePhase::LateUpdate, FramePhase::Render,
          FramePhase::EndOfFrame, FramePhase::FrameEnd}) {
        static const char* names[] = {"BeginFrame",  "Input",   "UIEvents",  "Physics",
                                      "UpdateStage", "Tweens",  "LateStage", "Render",
                                      "EndStage",    "FrameEnd"};
        // The table is indexed by the phase's integer value, so its order must match the
        // FramePhase values 0 to 9. Some names differ from their phase, such as "UpdateStage", to
        // keep stage words apart from the behaviours' own.
        const char* n = names[int(phase)];
        FrameStages::Add(phase, n, [n] { journal.push_back(n); });
    }
    // Added after the "Render" stage but with order -1, so it has to run before it.
    FrameStages::Add(
        FramePhase::Render, "RenderFirst", [] { journal.push_back("RenderFirst"); }, -1);
    GameObject* go = GameObject::Create("Recorder");
    go->AddComponent<Recorder>();
    host.RunFrame();  // first frame starts the routine
    // Drops the first frame's words; that frame has no routine resumption to show yet.
    journal.clear();
    host.RunFrame();  // 2/60 s: one 0.02 s fixed step is due
    // "Destroy" and "HandBack" come after the end-of-frame stage although both were requested
    // during Update: destruction and posted work wait until the frame is nearly over.
    const std::vector<std::string> want = {"BeginFrame",  "Input",
                                           "UIEvents",    "FixedUpdate",
                                           "Physics",     "Update",
                                           "UpdateStage", "Routine",
                                           "Tweens",      "LateUpdate",
                                           "LateStage",   "RenderFirst",
                                           "Render",      "EndOfFrameRoutine",
                                           "EndStage",    "Destroy",
                                           "HandBack",    "FrameEnd"};
    EXPECT_EQ(journal, want);
}

TEST_F(FrameTest, FixedStepsFollowScaledTime) {
    HeadlessHost host;
    GameObject::Create("R")->AddComponent<Recorder>();
    // 60 frames of 1/60 s make one second, and 1 / 0.02 gives the 50 fixed steps expected.
    host.RunFrames(60);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "FixedUpdate"), 50);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-4);
    journal.clear();
    // At scale 0 no scaled time builds up, so no fixed step falls due, while Update still runs
    // once per frame.
    Time::SetTimeScale(0);
    host.RunFrames(30);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "FixedUpdate"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Update"), 30);
    // The scale is shared by the whole process, so it is put back for whatever runs next.
    Time::SetTimeScale(1);
}

TEST_F(FrameTest, ExceptionsInCallbacksAndStagesAreIsolated) {
    // Its LateUpdate shows that a behaviour which threw in Update still gets its later callbacks
    // in the same frame.
    struct Faulty : Behaviour {
        void Update() override { throw std::runtime_error("update broke"); }
        void LateUpdate() override { journal.push_back("FaultyLate"); }
    };
    struct Fine : Behaviour {
        void Update() override { journal.push_back("FineUpdate"); }
    };
    LogCapture cap;
    HeadlessHost host;
    GameObject::Create("Broken")->AddComponent<Faulty>();
    GameObject::Create("Good")->AddComponent<Fine>();
    FrameStages::Add(FramePhase::Update, "BadStage",
                     [] { throw std::runtime_error("stage broke"); });
    FrameStages::Add(FramePhase::Update, "GoodStage", [] { journal.push_back("GoodStage"); });
    // The second frame must repeat the first: a throw neither disables the behaviour nor removes
    // the stage.
    host.RunFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"FineUpdate", "GoodStage", "FaultyLate",
                                                 "FineUpdate", "GoodStage", "FaultyLate"}));
    EXPECT_TRUE(cap.Contains("Update on 'Broken': update broke", LogLevel::Error));
    EXPECT_TRUE(cap.Contains("'BadStage' threw: stage broke", LogLevel::Error));
}

TEST_F(FrameTest, RunUntilQuitAndSceneTemplateFromContent) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("lq-host-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Scenes");
    { std::ofstream(dir / "Scenes" / "Menu.prefab") << R"({"roots": [{"name": "MenuRoot"}]})"; }
    Resources::ResetForTests();
    Resources::SetRoots({dir});
    Application::SetPersistentDataPath((dir / "data").string());  // Shutdown saves preferences
    HeadlessHost host;
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    // The scene's object is found after one of the 5 frames allowed, so the run stops early and
    // framesRun() is 1.
    EXPECT_TRUE(host.RunUntil([] { return GameObject::Find("MenuRoot") != nullptr; }, 5));
    EXPECT_EQ(host.framesRun(), 1);
    // A condition that stays false ends at the frame limit and reports false.
    EXPECT_FALSE(host.RunUntil([] { return false; }, 3));
    Application::Quit();
    // After a quit request the host runs no frame, however many are asked for.
    EXPECT_EQ(host.RunFrames(10), 0);
    host.Shutdown();
    EXPECT_TRUE(GameObject::All().empty());
    // The content roots are dropped before the folder they point to is deleted.
    Resources::ResetForTests();
    fs::remove_all(dir);
}
