/*
 * Steps a CharacterProxy through simulated frames on an animator controller built in code, and
 * checks when its gesture triggers fire and when its callbacks arrive. The tests watch the
 * animator parameters, not the pose: Until advances frame by frame and asks Fired, which clears
 * the trigger it reads. Timings are measured on the game clock, so the order of calls and of
 * Advance or Until steps is part of each test.
 */
#include <memory>
#include <string>

#include "SceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/RuntimeAnimatorController.h"
#include "game/nail/CharacterProxy.h"

using namespace engine;

namespace {

class CharacterProxyTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        auto c = std::make_shared<RuntimeAnimatorController>("Customer");
        using T = AnimatorControllerParameterType;
        for (auto [name, type] : {std::pair{"walk", T::Bool},
                                  {"showHand", T::Trigger},
                                  {"smile", T::Trigger},
                                  {"clap", T::Trigger}}) {
            RuntimeAnimatorController::Parameter p;
            p.name = name;
            p.type = type;
            c->parameters().push_back(p);
        }
        RuntimeAnimatorController::Layer layer;
        layer.name = "Base Layer";
        layer.states.push_back({"Idle", nullptr, 1, -1});
        c->layers().push_back(layer);
        GameObject* go = GameObject::Create("Customer");
        animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(c);
        proxy = go->AddComponent<CharacterProxy>();
        proxy->Animator = animator;
        // A fixed seed makes the random waits and the clap or smile picks repeat from run to run.
        Random::InitState(1234);
    }

    // Whether the trigger fired since the last look (and clears it for the next one).
    bool Fired(const char* trigger) {
        // GetBool leaves the trigger set, so without the reset below the next look would report
        // the same firing again.
        const bool fired = animator->GetBool(trigger);
        animator->ResetTrigger(trigger);
        return fired;
    }

    // Game time until `trigger` fires, at most `limit` seconds; a negative value when it did not.
    float Until(const char* trigger, float limit) {
        // The clock starts at the call and is read after whole frames, hence the 0.02 s
        // tolerances. A trigger left set from before the call would be reported after the first
        // frame.
        const float start = Time::time();
        while (Time::time() - start < limit) {
            Frames(1);
            if (Fired(trigger)) return Time::time() - start;
        }
        return -1;
    }

    Animator* animator = nullptr;
    CharacterProxy* proxy = nullptr;
};

TEST_F(CharacterProxyTest, IdleShowsTheHandAfterTwoSecondsThenEverySevenPlusSixToEight) {
    proxy->Walk();
    EXPECT_TRUE(animator->GetBool("walk"));
    proxy->Idle();
    EXPECT_FALSE(animator->GetBool("walk"));
    EXPECT_FALSE(proxy->isFirstIdle);
    EXPECT_NEAR(Until("showHand", 3), 2.0f, 0.02f);
    for (int round = 0; round < 3; ++round) {
        // Each round is timed from the previous firing: 7 + 6 to 7 + 8 gives 13 to 15 s, inside
        // the 16 s limit.
        const float wait = Until("showHand", 16);
        EXPECT_GE(wait, 7.0f + 6.0f - 0.02f) << round;
        EXPECT_LE(wait, 7.0f + 8.0f + 0.02f) << round;
    }
    // A second Idle waits 6 to 8 s, not the first 2 s.
    proxy->Idle();
    const float wait = Until("showHand", 9);
    EXPECT_GE(wait, 6.0f - 0.02f);
    EXPECT_LE(wait, 8.0f + 0.02f);
    // Walking stops the cycle.
    proxy->Walk();
    // The limit exceeds the longest cycle wait of 15 s, so a negative result means the cycle
    // stopped.
    EXPECT_LT(Until("showHand", 16), 0);
}

TEST_F(CharacterProxyTest, ReactionsCallBackAfterTheirGestureAndCancelThePendingHand) {
    struct Case {
        const char* trigger;
        float time;
    };
    for (const Case& c : {Case{"smile", 5.5f}, Case{"clap", 2.5f}}) {
        SCOPED_TRACE(c.trigger);
        proxy->Idle();  // a hand gesture is pending
        std::vector<float> done;
        const float start = Time::time();
        auto finished = [&done, start] { done.push_back(Time::time() - start); };
        if (std::string(c.trigger) == "smile")
            proxy->Smile(finished);
        else
            proxy->ClapHand(finished);
        EXPECT_TRUE(Fired(c.trigger));
        // This wait also carries the clock 0.5 s past the expected callback, which the checks on
        // done rely on.
        EXPECT_LT(Until("showHand", c.time + 0.5f), 0);  // the gesture was cancelled
        ASSERT_EQ(done.size(), 1u);
        EXPECT_NEAR(done[0], c.time, 0.02f);
    }
    // No callback: the gesture plays and nothing follows.
    proxy->Smile(nullptr);
    EXPECT_TRUE(Fired("smile"));
    Advance(6);
    EXPECT_TRUE(errors.empty());
}

TEST_F(CharacterProxyTest, ChoosePlayPicksClapOrSmileAtRandomAndOnlyItsCallbackFollows) {
    int claps = 0, smiles = 0;
    for (int i = 0; i < 12; ++i) {
        int called = 0;
        proxy->Idle();
        proxy->ChoosePlay([&] { ++called; });
        // Both triggers are read in every round, so neither can leak into the next one.
        const bool clap = Fired("clap");
        const bool smile = Fired("smile");
        EXPECT_NE(clap, smile);
        claps += clap;
        smiles += smile;
        // Ends 0.05 s after the chosen gesture's 2.5 or 5.5 s, while called is still in scope for
        // the callback.
        Advance(clap ? 2.55f : 5.55f);
        EXPECT_EQ(called, 1);
        EXPECT_FALSE(Fired("showHand"));
    }
    EXPECT_GT(claps, 0);
    EXPECT_GT(smiles, 0);
}

}  // namespace
