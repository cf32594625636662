/*
 * Checks when coroutines resume, how they nest, what stops them and what becomes of their
 * exceptions. Host's routines record marks with the frame number, so a test starts a routine,
 * advances frames with Step and compares the marks. StartCoroutine runs a routine up to its first
 * wait, and the frame loop resumes it from there.
 */
#include <stdexcept>

#include "CoreTestSupport.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace coretest;

namespace {

// A host whose routines write what they pass into a journal with the frame number.
struct Host : Behaviour {
    std::vector<std::string> seen;
    // The frame is read at the moment of the call, so "nf-end@2" means that the routine was
    // resumed in frame 2.
    void Mark(const std::string& s) {
        seen.push_back(s + "@" + std::to_string(Time::frameCount()));
    }

    // Takes a function that makes the wait, so that the instruction is created inside the routine
    // at its co_await. The tag is passed by value because the coroutine keeps its own copy across
    // the wait, where a reference could dangle.
    Routine Waits(WaitInstruction (*make)(), std::string tag) {
        Mark(tag + "-begin");
        co_await make();
        Mark(tag + "-end");
    }
    Routine Seconds(float s) {
        Mark("begin");
        co_await WaitForSeconds(s);
        Mark("scaled");
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime(s);
        Mark("real");
    }
    Routine Inner() {
        Mark("inner-begin");
        co_await NextFrame();
        Mark("inner-end");
    }
    Routine Outer() {
        Mark("outer-begin");
        co_await Inner();
        Mark("outer-end");
    }
    // Has no end of its own, so if it stops ticking, something outside has stopped it.
    Routine Forever() {
        for (;;) {
            Mark("tick");
            co_await NextFrame();
        }
    }
    // Waits one frame first, so the exception comes out while the frame loop resumes the routine
    // and not inside StartCoroutine.
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
    bool flag = false;
    Routine Until() {
        co_await WaitUntil([this] { return flag; });
        Mark("until");
    }
};

Host* MakeHost() {
    return GameObject::Create("Host")->AddComponent<Host>();
}

}  // namespace

using RoutineTest = CoreTest;

TEST_F(RoutineTest, FirstStepRunsInsideStartAndNextFrameWaitsOneFrame) {
    Host* h = MakeHost();
    Step();  // frame 1
    RoutineHandle r = h->StartCoroutine(h->Waits(&NextFrame, "nf"));
    EXPECT_EQ(h->seen, (std::vector<std::string>{"nf-begin@1"}));
    EXPECT_TRUE(r.IsRunning());
    Step();
    EXPECT_EQ(h->seen.back(), "nf-end@2");
    EXPECT_FALSE(r.IsRunning());
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
    Host* h = MakeHost();
    Step();
    h->StartCoroutine(h->Waits(&EndOfFrame, "eof"));
    // Runs only the end-of-frame tick and no Step, so the frame number stays 1.
    Routines::TickEndOfFrame();
    EXPECT_EQ(h->seen.back(), "eof-end@1");
}

TEST_F(RoutineTest, ScaledAndRealTimeWaitsWithTimeScale) {
    // Half a second is 30 frames. Scale 2 reaches it in 15 and scale 0 never does, while the
    // real-time wait takes 30 at any of the three scales.
    struct Case {
        float scale;
        int framesToScaled;  // -1: never within the run
        int framesToReal;
    };
    // 0.5 s at 60 frames per second.
    for (Case c : {Case{1, 30, 30}, Case{2, 15, 30}, Case{0, -1, 30}}) {
        SCOPED_TRACE(c.scale);
        Reset();
        Host* h = MakeHost();
        Time::SetTimeScale(c.scale);
        h->StartCoroutine(h->Seconds(0.5f));
        h->StartCoroutine(h->Realtime(0.5f));
        int scaledAt = -1, realAt = -1;
        // Three times the longest expected wait, so -1 means the mark did not come and not that
        // the loop ended too soon.
        for (int f = 1; f <= 90; ++f) {
            size_t before = h->seen.size();
            Step();
            // Looks only at marks added by this Step, which makes f the frame of arrival. The
            // match is on the prefix because Mark appends "@" and the frame.
            for (size_t i = before; i < h->seen.size(); ++i) {
                if (h->seen[i].rfind("scaled", 0) == 0) scaledAt = f;
                if (h->seen[i].rfind("real", 0) == 0) realAt = f;
            }
        }
        EXPECT_EQ(scaledAt, c.framesToScaled);
        EXPECT_EQ(realAt, c.framesToReal);
    }
}

TEST_F(RoutineTest, NestedRoutineAndWaitingOnAHandle) {
    Host* h = MakeHost();
    Step();
    h->StartCoroutine(h->Outer());
    EXPECT_EQ(h->seen, (std::vector<std::string>{"outer-begin@1", "inner-begin@1"}));
    Step();
    // The outer routine goes on in the same frame in which the inner one ends; nesting costs no
    // extra frame.
    EXPECT_EQ(h->seen, (std::vector<std::string>{"outer-begin@1", "inner-begin@1", "inner-end@2",
                                                 "outer-end@2"}));

    struct Waiter : Behaviour {
        RoutineHandle other;
        bool resumed = false;
        Routine Run() {
            co_await other;
            resumed = true;
        }
    };
    auto* w = h->gameObject()->AddComponent<Waiter>();
    // Set before Run starts, because Run reads the handle in its first step, inside
    // StartCoroutine.
    w->other = h->StartCoroutine(h->Forever());
    w->StartCoroutine(w->Run());
    Step();
    EXPECT_FALSE(w->resumed);
    h->StopCoroutine(w->other);  // a stopped routine counts as ended
    Step();
    EXPECT_TRUE(w->resumed);
}

TEST_F(RoutineTest, StoppedByHandleStopAllDisableAndDestroy) {
    struct Case {
        const char* how;
        // Lambdas without captures convert to this plain function pointer, so the host and the
        // handle come in as arguments.
        void (*stop)(Host*, RoutineHandle);
    };
    const Case cases[] = {
        {"handle", [](Host* h, RoutineHandle r) { h->StopCoroutine(r); }},
        {"all", [](Host* h, RoutineHandle) { h->StopAllCoroutines(); }},
        {"disable", [](Host* h, RoutineHandle) { h->SetEnabled(false); }},
        {"deactivate", [](Host* h, RoutineHandle) { h->gameObject()->SetActive(false); }},
        {"destroy", [](Host* h, RoutineHandle) { Object::Destroy(h->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Reset();
        Host* h = MakeHost();
        // The "destroy" case frees the host during the second Step, after which h dangles; the
        // checks below go through this Ref and are skipped when it is null.
        Ref<Host> ref = h;
        RoutineHandle r = h->StartCoroutine(h->Forever());
        Step();
        c.stop(h, r);
        Step();
        EXPECT_FALSE(r.IsRunning());
        if (ref) {
            EXPECT_EQ(ref->seen.size(), 2u);  // start + one frame, nothing after the stop
            // Re-enabling does not revive it.
            ref->SetEnabled(true);
            ref->gameObject()->SetActive(true);
            Step();
            EXPECT_EQ(ref->seen.size(), 2u);
        }
        EXPECT_EQ(Routines::RunningCount(), 0u);
    }
}

TEST_F(RoutineTest, WaitUntilChecksFromTheNextFrameAndErrorsAreIsolated) {
    LogCapture cap;
    Host* h = MakeHost();
    Step();
    // True before the routine starts, yet nothing is marked until frame 2: the condition is not
    // tested in the starting frame.
    h->flag = true;
    h->StartCoroutine(h->Until());
    EXPECT_TRUE(h->seen.empty());
    // Started ahead of Forever, so "tick@2" shows that routines after the failing one still run.
    h->StartCoroutine(h->Throws());
    h->StartCoroutine(h->Forever());
    Step();
    EXPECT_EQ(h->seen, (std::vector<std::string>{"tick@1", "until@2", "tick@2"}));
    EXPECT_TRUE(cap.Contains("routine failed", LogLevel::Error));
    Step();
    EXPECT_EQ(h->seen.back(), "tick@3");
}

TEST_F(RoutineTest, StartOnInactiveIsRefusedAndRunToEndSteps) {
    LogCapture cap;
    GameObject* go = GameObject::Create("Off");
    Host* h = go->AddComponent<Host>();
    go->SetActive(false);
    RoutineHandle r = h->StartCoroutine(h->Forever());
    // A refused start gives a handle that is not running, and not even the first "tick" is marked.
    EXPECT_FALSE(r.IsRunning());
    EXPECT_TRUE(h->seen.empty());
    EXPECT_EQ(cap.Count(LogLevel::Error), 1u);

    // Runs the routine through its waits in one call, without a Step and although the object is
    // inactive. Outer and Inner leave two marks each, which makes 4; a routine that throws gives
    // false.
    EXPECT_TRUE(Routine::RunToEnd(h->Outer()));
    EXPECT_EQ(h->seen.size(), 4u);
    EXPECT_FALSE(Routine::RunToEnd(h->Throws()));
}
