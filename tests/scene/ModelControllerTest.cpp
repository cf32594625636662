#include <memory>

#include "SceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/RuntimeAnimatorController.h"
#include "game/nail/ICanvasScript.h"
#include "game/nail/ModelController.h"

using namespace engine;
using scenetest::FakeProcess;
using scenetest::Near;

namespace {

// Records each flag in call order, so tests can check both the latest value and how many calls
// were made.
class FakeCanvas : public Behaviour, public ICanvasScript {
public:
    std::vector<bool> calls;
    void SetStartButtonAction(bool show) override { calls.push_back(show); }
};

// Builds the parameters and the two states that the tests read back by name. The states are given
// no clip, so the hand's pose in these tests comes from the transform moves alone.
std::shared_ptr<RuntimeAnimatorController> HandController() {
    auto c = std::make_shared<RuntimeAnimatorController>("Hand");
    using T = AnimatorControllerParameterType;
    for (auto [name, type] : {std::pair{"OpenHandSpeed", T::Float},
                              {"FingerDoneSpeed", T::Float},
                              {"PlayOpenHand", T::Bool},
                              {"PlayFingerDone", T::Bool}}) {
        RuntimeAnimatorController::Parameter p;
        p.name = name;
        p.type = type;
        p.defaultFloat = 1;
        c->parameters().push_back(p);
    }
    RuntimeAnimatorController::Layer layer;
    layer.name = "Base Layer";
    layer.states.push_back({"OpenHand", nullptr, 1, 0});
    layer.states.push_back({"FingerDone", nullptr, 1, 1});
    c->layers().push_back(layer);
    return c;
}

class ModelControllerTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        hand = GameObject::Create("Hand");
        animator = hand->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(HandController());
        guided = GameObject::Create("Guided")->AddComponent<FakeProcess>();
        free = GameObject::Create("Free")->AddComponent<FakeProcess>();
        free->freeMode = true;
        canvas = GameObject::Create("Canvas")->AddComponent<FakeCanvas>();
        mc = GameObject::Create("ModelController")->AddComponent<ModelController>();
        mc->mainCanvas = canvas->gameObject();
        mc->processController = guided->gameObject();
        mc->processControllerFreeMode = free->gameObject();
        mc->modelObject = hand;
        // Numbers the anchors in creation order. The third one, for example, sits at (3, 6, -1.5),
        // is turned 15 degrees about y and is scaled by 1.03. No two share a position, angle or
        // scale, so a wrong choice cannot pass as the right one.
        int n = 0;
        // Every anchor at its own place, turn and size.
        auto anchor = [&n](const char* name) {
            GameObject* a = GameObject::Create(name);
            ++n;
            a->transform()->SetPosition({float(n), float(2 * n), float(-n) * 0.5f});
            a->transform()->SetEulerAngles({0, float(5 * n), 0});
            a->transform()->SetLocalScale(Vector3{1, 1, 1} * (1.0f + 0.01f * n));
            return Ref<GameObject>(a);
        };
        mc->modelInitTransform = anchor("Init");
        mc->modelFingerFinishTransform = anchor("FingerFinish");
        // Finger numbers run from 0 for the little finger to 4 for the thumb. The digit in each
        // anchor's name is that number, whatever the field is called.
        mc->modelLittleFingerFinish2Position = anchor("Finish0");
        mc->modelRingFingerFinish2Position = anchor("Finish1");
        mc->modelMiddleFingerFinish2Position = anchor("Finish2");
        mc->modelIndexFingerFinish2Position = anchor("Finish3");
        mc->modelThumbFinish2Position = anchor("Finish4");
        mc->modelLitteFingerTransform = anchor("Close0");
        mc->modelRingFingerTransform = anchor("Close1");
        mc->modelMiddleFingerTransform = anchor("Close2");
        mc->modelIndexFingerTransform = anchor("Close3");
        mc->modelThumbFingerTransform = anchor("Close4");
        mc->modelFixLitterFingerTransform = anchor("Fix0");
        mc->modelFixRingFingerTransform = anchor("Fix1");
        mc->modelFixMiddleFingerTransform = anchor("Fix2");
        mc->modelFixIndexFingerTransform = anchor("Fix3");
        mc->modelFixThumbFingerTransform = anchor("Fix4");
        mc->modelLitteFingerTransformLarge = anchor("Large0");
        mc->modelRingFingerTransformLarge = anchor("Large1");
        mc->modelMiddleFingerTransformLarge = anchor("Large2");
        mc->modelIndexFingerTransformLarge = anchor("Large3");
        mc->modelThumbFingerTransformLarge = anchor("Large4");
    }

    // The hand sits exactly on the anchor's world position, Euler angles and local scale.
    ::testing::AssertionResult OnAnchor(const char* name, Vector3 offset = {}) {
        // The name must be one of the anchors made in SetUp, because the result of Find is used
        // directly.
        Transform* a = GameObject::Find(name)->transform();
        Transform* h = hand->transform();
        // Position, angles and scale are compared in that order, and the first mismatch is
        // returned with its label. The offset shifts the expected position only.
        auto r = Near(h->position(), a->position() + offset);
        if (!r) return r << " position at " << name;
        r = Near(h->eulerAngles(), a->eulerAngles(), 0.05f);
        if (!r) return r << " angles at " << name;
        return Near(h->localScale(), a->localScale()) << " scale at " << name;
    }

    GameObject* hand = nullptr;
    Animator* animator = nullptr;
    FakeProcess* guided = nullptr;
    FakeProcess* free = nullptr;
    FakeCanvas* canvas = nullptr;
    ModelController* mc = nullptr;
};

TEST_F(ModelControllerTest, OpeningReachesTheFixPoseAndReportsAfterOneAndAHalfSeconds) {
    for (bool freeMode : {true, false}) {
        SCOPED_TRACE(freeMode ? "free design" : "guided");
        FakeProcess* active = freeMode ? free : guided;
        FakeProcess* other = freeMode ? guided : free;
        active->fingerNumber = 3;
        // The two fakes swap roles between passes, so both lists are emptied. updateNakedNail is
        // kept on purpose of the count below: it stays at 1 in the guided pass because only the
        // free-design opening asks.
        active->finishModel.clear();
        other->finishModel.clear();
        mc->isFreeMode = freeMode;
        // Takes the finger from the active step controller's fingerNumber, which is why that is
        // set first.
        mc->ResetFingerIndex();
        EXPECT_EQ(mc->fingerIndex, 3);
        mc->ResetHandMode();
        EXPECT_TRUE(OnAnchor("Init"));
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "OpenHand");

        const float start = Time::time();
        mc->DoOpenHandlAnimation(freeMode);
        EXPECT_EQ(canvas->calls.back(), false);
        EXPECT_FLOAT_EQ(animator->GetFloat("OpenHandSpeed"), -0.1f);
        EXPECT_TRUE(animator->GetBool("PlayOpenHand"));
        EXPECT_EQ(free->updateNakedNail.size(), 1u);  // asked once, by the free-design opening
        // Stops between the end of the turn at 1.3 s and the report at 1.5 s. The hand must be in
        // place while nothing has been reported; the next 0.1 s crosses the report time.
        Advance(1.45f);
        EXPECT_TRUE(active->finishModel.empty());
        EXPECT_TRUE(OnAnchor("Fix3"));  // the 0.8 s turn ended at 1.3 s
        Advance(0.1f);
        ASSERT_EQ(active->finishModel.size(), 1u);
        EXPECT_NEAR(active->finishModel[0] - start, 1.5f, 0.02f);
        EXPECT_TRUE(other->finishModel.empty());
    }
    // One call for each of the two openings.
    EXPECT_EQ(canvas->calls.size(), 2u);
}

TEST_F(ModelControllerTest, AHandWithEveryFingerSavedGoesStraightToTheFingerDoneGesture) {
    // With every finger finished the opening takes another route: no naked nail update and no
    // finishModel report, but a finishFinger report instead.
    free->finishAll = true;
    free->fingerNumber = 2;
    mc->isFreeMode = true;
    mc->ResetFingerIndex();
    mc->ResetHandMode();
    const float start = Time::time();
    mc->DoOpenHandlAnimation(true);
    EXPECT_TRUE(free->updateNakedNail.empty());
    // Looks just before the 0.5 s wait ends, then at 0.54 s, past the 0.51 s at which the gesture
    // is due.
    Advance(0.49f);
    EXPECT_FALSE(animator->GetBool("PlayFingerDone"));
    Advance(0.05f);  // 0.5 s, then a move time of 0.01 s
    EXPECT_TRUE(animator->GetBool("PlayFingerDone"));
    EXPECT_FLOAT_EQ(animator->GetFloat("FingerDoneSpeed"), 1.0f);
    Advance(2.0f);
    EXPECT_TRUE(free->finishModel.empty());
    ASSERT_EQ(free->finishFinger.size(), 1u);
    // 0.5 s wait + 0.01 s move + 2 s gesture = 2.51 s.
    EXPECT_NEAR(free->finishFinger[0] - start, 2.51f, 0.02f);
    // The finger-done pose lies 0.3 behind its anchor along world z.
    EXPECT_TRUE(OnAnchor("FingerFinish", {0, 0, -0.3f}));
}

TEST_F(ModelControllerTest, FinishingAFingerTweensToItsAnchorThenPlaysTheGesture) {
    // The little finger has a shorter move than the others tried, and the unknown finger 9 falls
    // back to the thumb's anchor and time.
    struct Case {
        int finger;
        const char* anchor;
        float move;
    };
    for (const Case& c :
         {Case{0, "Finish0", 0.35f}, Case{2, "Finish2", 0.6f}, Case{9, "Finish4", 0.6f}}) {
        SCOPED_TRACE(c.anchor);
        guided->finishFinger.clear();
        // The previous pass leaves this set, and the loop below would then end before its first
        // frame.
        animator->SetBool("PlayFingerDone", false);
        mc->fingerIndex = c.finger;
        const float start = Time::time();
        mc->DoFinishFingerAnimation();
        // Step until the gesture starts: by then the finishing move has reached its anchor.
        Vector3 before = hand->transform()->position();
        // The position is saved before each frame because the hand goes on to the finger-done pose
        // once the gesture starts. The 1 s cap ends the loop if the gesture does not come, and the
        // time check then fails.
        while (!animator->GetBool("PlayFingerDone") && Time::time() - start < 1.0f) {
            before = hand->transform()->position();
            Frames(1);
        }
        EXPECT_NEAR(Time::time() - start, c.move, 0.02f);
        EXPECT_TRUE(Near(before, GameObject::Find(c.anchor)->transform()->position(), 0.02f));
        Advance(2.0f);
        ASSERT_EQ(guided->finishFinger.size(), 1u);
        // The report follows 2 s after the gesture starts, so finger 2 reports at 0.6 + 2 = 2.6 s.
        EXPECT_NEAR(guided->finishFinger[0] - start, c.move + 2.0f, 0.02f);
        EXPECT_TRUE(OnAnchor("FingerFinish", {0, 0, -0.3f}));
    }
}

TEST_F(ModelControllerTest, PosesPickTheirAnchorsWithTheThumbAndRestForUnknownFingers) {
    mc->JumpFingerPos(1);
    EXPECT_TRUE(OnAnchor("Close1"));
    // Fallbacks differ by move: a jump to an unknown finger goes to the rest pose, while the
    // positioning move in the first case below goes to the thumb.
    mc->JumpFingerPos(7);
    EXPECT_TRUE(OnAnchor("Init"));
    EXPECT_EQ(mc->fingerIndex, 0);  // jumps leave the finger alone

    struct Case {
        int finger;
        // Lambdas without captures convert to plain function pointers, so the table can hold them.
        void (*move)(ModelController*);
        float time;
        const char* anchor;
    };
    const Case cases[] = {
        {7, [](ModelController* m) { m->PositioningFingerAction(); }, 0.4f, "Close4"},
        {1, [](ModelController* m) { m->PositioningFingerAction(); }, 0.4f, "Close1"},
        {2, [](ModelController* m) { m->PositioningFixFingerAction(); }, 0.8f, "Fix2"},
        {0, [](ModelController* m) { m->isAmplificationFingerAction(true); }, 0.3f, "Large0"},
        {0, [](ModelController* m) { m->isAmplificationFingerAction(false); }, 0.3f, "Close0"},
    };
    // The cases run on from one another, and each must start away from its own anchor or the check
    // for still moving would fail. The last one, for instance, shrinks from Large0 back to Close0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor);
        mc->fingerIndex = c.finger;
        c.move(mc);
        // Brackets the end of the move: a 0.4 s move is checked at 0.35 s, when it must be
        // unfinished, and at 0.41 s, when it must have arrived.
        Advance(c.time - 0.05f);
        EXPECT_FALSE(OnAnchor(c.anchor));  // still on its way
        Advance(0.06f);
        EXPECT_TRUE(OnAnchor(c.anchor));
    }
}

TEST_F(ModelControllerTest, GoingBackwardsTurnsToTheNextFingerAndReportsIt) {
    mc->isFreeMode = true;
    mc->ResetHandMode();
    // Set after the reset, so the finger index of 1 expected below has to be fetched by the
    // backwards call itself.
    free->fingerNumber = 1;  // the step controller has moved on
    const float start = Time::time();
    mc->DoFinishFingerAnimationBakcWards();
    EXPECT_EQ(mc->fingerIndex, 1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "FingerDone");
    EXPECT_FLOAT_EQ(animator->GetFloat("FingerDoneSpeed"), -0.1f);
    EXPECT_TRUE(animator->GetBool("PlayFingerDone"));
    // At 1.55 s the turn to the new finger is over but the report, due at 1.6 s, is not yet out.
    Advance(1.55f);
    EXPECT_TRUE(free->finishModel.empty());
    EXPECT_TRUE(OnAnchor("Fix1"));
    Advance(0.1f);
    ASSERT_EQ(free->finishModel.size(), 1u);
    EXPECT_NEAR(free->finishModel[0] - start, 1.6f, 0.02f);
    EXPECT_TRUE(guided->finishModel.empty());
}

TEST_F(ModelControllerTest, MissingPiecesAreLoggedNotFatal) {
    // An animation before ResetHandMode still finds the hand's animator.
    mc->fingerIndex = 2;
    // Finger 2 moves for 0.6 s, so 0.7 s is enough for the gesture to have started.
    mc->DoFinishFingerAnimation();
    Advance(0.7f);
    EXPECT_TRUE(animator->GetBool("PlayFingerDone"));

    // Without step controllers the routines end quietly after logging.
    mc->processController = nullptr;
    mc->processControllerFreeMode = nullptr;
    mc->mainCanvas = nullptr;
    mc->ResetFingerIndex();
    // With no step controller to ask, the index keeps its earlier value.
    EXPECT_EQ(mc->fingerIndex, 2);
    mc->DoOpenHandlAnimation(false);
    // Runs past the 1.5 s report time, so the routine gets to the point where it would need the
    // controller.
    Advance(1.6f);
    EXPECT_TRUE(Logged("no guided step controller"));
    // Cleared last, because the steps above still need the hand.
    mc->modelObject = nullptr;
    mc->JumpFingerPos(0);
    EXPECT_TRUE(Logged("modelObject is not set"));
}

}  // namespace
