/*
 * Runs an Animator over a small hand hierarchy and checks what reaches the transforms, the blend
 * shapes and the event receiver. The fixture writes clips and a controller as JSON, loads them
 * through Resources and starts in the default state. Tests then set parameters or call Play, step
 * time by hand and read back the state and the pose. The last tests use clips and controllers
 * directly, for parse errors and for interpolation.
 */
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

using namespace engine;
using animtest::AnimTest;

namespace {

// Receives the clip's event.
class StepProbe : public Behaviour {
public:
    // Arguments of the events received, in order.
    std::vector<int> steps;
    // When set, the event handler takes the controller away from the Animator that is calling it.
    bool dropController = false;
    void OnStep(int n) {
        // Does to the Animator what a hostile-to-iteration handler could do in the middle of
        // Update: the call must survive both losing its controller and a component list that
        // changes while events are being delivered.
        steps.push_back(n);
        if (dropController) GetComponent<Animator>()->SetRuntimeAnimatorController(nullptr);
        gameObject()->AddComponent<StepProbe>()->SetEnabled(false);  // grows the component list
    }
};

// Idle is the default although Wave is listed first, so the start state has to come from the name
// and not from the order. Wave has neither a clip nor a way out, which lets tests see that a state
// is held. The showHand condition leaves out its mode, so the default mode has to work for
// triggers.
const char* kHandController = R"({
  "parameters": [{"name": "OpenHandSpeed", "type": "float", "default": 1},
                 {"name": "PlayOpenHand", "type": "bool"},
                 {"name": "showHand", "type": "trigger"},
                 {"name": "n", "type": "int"}],
  "layers": [{
    "name": "Base Layer",
    "defaultState": "Idle",
    "states": [{"name": "Wave"},
               {"name": "Idle", "clip": "Anim/Idle.anim.json"},
               {"name": "OpenHand", "clip": "Anim/Open.anim.json", "speedParameter": "OpenHandSpeed"},
               {"name": "FingerDone", "clip": "Anim/Done.anim.json", "speed": 2}],
    "transitions": [
      {"from": "Idle", "to": "OpenHand", "conditions": [{"parameter": "PlayOpenHand", "mode": "if"}]},
      {"from": "Any", "to": "Wave", "conditions": [{"parameter": "showHand"}]},
      {"from": "Idle", "to": "FingerDone",
       "conditions": [{"parameter": "n", "mode": "equals", "threshold": 2}]},
      {"from": "FingerDone", "to": "Exit", "hasExitTime": true, "exitTime": 1}]
  }]
})";

class AnimatorTest : public AnimTest {
protected:
    void SetUp() override {
        // The base fixture must run first: it creates the scratch folder that Write uses and
        // registers the core and animation types.
        AnimTest::SetUp();
        TypeRegistry::Register<StepProbe>("StepProbe").Operation("OnStep", &StepProbe::OnStep);
        // The scale is 1 + t over the two seconds, so the expected values can be read straight
        // from the time.
        Write("Anim/Idle.anim.json", R"({"loop": true, "length": 2,
            "curves": [{"path": "", "property": "localScale", "keys": [[0, 1, 1, 1], [2, 3, 3, 3]]}]})");
        // No length is given; the clip lasts until its last key, one second. The rotation goes
        // from none to 90 degrees about y.
        Write("Anim/Open.anim.json", R"({"curves": [
            {"path": "Finger", "property": "localPosition", "keys": [[0, 0, 0, 0], [1, 10, 0, 0]]},
            {"path": "Finger", "property": "localRotation",
             "keys": [[0, 0, 0, 0, 1], [1, 0, 0.7071068, 0, 0.7071068]]}]})");
        Write("Anim/Done.anim.json", R"({"curves": [
            {"path": "Finger/Brush", "property": "blendShape.Press", "keys": [[0, 0], [1, 100]]}],
            "events": [{"time": 0.5, "function": "OnStep", "arg": 7}]})");
        // The clips are already on disk at this point; a controller that names a missing clip
        // fails to load.
        Write("Anim/Hand.controller.json", kHandController);

        hand = GameObject::Create("Hand");
        finger = GameObject::Create("Finger", hand->transform())->transform();
        GameObject* brushObject = GameObject::Create("Brush", finger);
        auto mesh = std::make_shared<Mesh>("Brush");
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh->SetTriangles({0, 1, 2});
        // Bend takes index 0 so that Press is index 1: a curve bound by position instead of by
        // name would move the wrong shape.
        mesh->AddBlendShape("Bend", std::vector<Vector3>(3));
        mesh->AddBlendShape("Press", std::vector<Vector3>(3, Vector3{0, 0, 1}));
        brush = brushObject->AddComponent<SkinnedMeshRenderer>();
        brush->SetSharedMesh(mesh);
        probe = hand->AddComponent<StepProbe>();
        animator = hand->AddComponent<Animator>();
        auto controller = Resources::Load<RuntimeAnimatorController>("Anim/Hand.controller.json");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with an
        // Animator that has no controller.
        ASSERT_TRUE(controller);
        animator->SetRuntimeAnimatorController(controller);
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }

    // These are borrowed pointers; the base fixture destroys the objects in TearDown.
    GameObject* hand = nullptr;
    Transform* finger = nullptr;
    SkinnedMeshRenderer* brush = nullptr;
    StepProbe* probe = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TransitionsOnBoolAndTrigger) {
    EXPECT_EQ(State(), "Idle");
    animator->Update(0.5f);
    EXPECT_EQ(State(), "Idle");
    EXPECT_NEAR(hand->transform()->localScale().x, 1.5f, 1e-5f);

    animator->SetBool("PlayOpenHand", true);
    // The step that takes a transition does not advance the new state: after the next 0.5 s the
    // finger is at 5, not 6.
    animator->Update(0.1f);
    EXPECT_EQ(State(), "OpenHand");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.OpenHand"));
    animator->Update(0.5f);
    EXPECT_NEAR(finger->localPosition().x, 5, 1e-4f);
    // Half of the 90 degree turn.
    EXPECT_NEAR(finger->localEulerAngles().y, 45, 1e-2f);

    animator->SetTrigger("showHand");
    animator->Update(0.1f);
    EXPECT_EQ(State(), "Wave");
    EXPECT_FALSE(animator->GetBool("showHand"));  // used up by the transition
    animator->SetBool("PlayOpenHand", false);
    animator->Update(0.1f);
    EXPECT_EQ(State(), "Wave");  // "Any" does not re-enter the state it is in
}

TEST_F(AnimatorTest, PlayAtANormalisedTimeAndASpeedParameterPlayingBackwards) {
    // The third argument is a fraction of the clip, so 1 means its end.
    animator->Play("OpenHand", 0, 1);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("OpenHand"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 1);
    EXPECT_NEAR(finger->localPosition().x, 10, 1e-4f);  // posed at once

    animator->SetFloat("OpenHandSpeed", -0.1f);
    // Two seconds at speed -0.1 take 0.2 off a one second clip: 1 - 0.2 = 0.8, which puts the
    // finger at 8.
    animator->Update(2);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.8f, 1e-5f);
    EXPECT_NEAR(finger->localPosition().x, 8, 1e-4f);
    // This would run to -9.2, but a clip that does not loop stops at 0 instead of wrapping.
    animator->Update(100);  // held at the start
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    EXPECT_NEAR(finger->localPosition().x, 0, 1e-4f);

    // With speed 0 the later Update adds no time, so the weight stays at the half of 100 that Play
    // set. Layer -1 leaves the search for the state to the Animator.
    animator->SetSpeed(0);
    animator->Play("FingerDone", -1, 0.5f);
    animator->Update(1);
    EXPECT_FLOAT_EQ(brush->GetBlendShapeWeight(1), 50);
}

TEST_F(AnimatorTest, BlendShapeCurveEventAndExitTime) {
    animator->SetInteger("n", 2);
    animator->Update(0.01f);
    EXPECT_EQ(State(), "FingerDone");
    // Cleared so that Idle does not go straight back to FingerDone after the exit.
    animator->SetInteger("n", 0);
    animator->Update(0.2f);  // state speed 2: 0.4 s in
    EXPECT_FLOAT_EQ(brush->GetBlendShapeWeight(1), 40);
    EXPECT_FLOAT_EQ(brush->GetBlendShapeWeight(0), 0);
    EXPECT_TRUE(probe->steps.empty());
    // Moves the clip from 0.4 to 0.6 s, across the event at 0.5.
    animator->Update(0.1f);
    EXPECT_EQ(probe->steps, std::vector<int>{7});
    // 0.6 + 0.3 * 2 = 1.2 passes the exit time of 1. The event lies behind already and must not
    // fire again.
    animator->Update(0.3f);  // past the end: exit to the default state
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(probe->steps, std::vector<int>{7});
}

TEST_F(AnimatorTest, AnEventMaySwapTheControllerOrFindNoReceiver) {
    probe->dropController = true;
    animator->Play("FingerDone", 0, 0.4f);
    // The state's speed of 2 takes the clip from 0.4 to 0.6 s, so the event fires during this call
    // and removes the controller under it.
    animator->Update(0.1f);
    EXPECT_EQ(probe->steps, std::vector<int>{7});
    EXPECT_EQ(animator->runtimeAnimatorController(), nullptr);
    animator->Update(0.1f);  // nothing to run

    Object::DestroyImmediate(probe);
    // The handler added another StepProbe, which could still receive the event if only the first
    // were destroyed.
    for (StepProbe* p : hand->GetComponents<StepProbe>()) Object::DestroyImmediate(p);
    animator->SetRuntimeAnimatorController(
        Resources::Load<RuntimeAnimatorController>("Anim/Hand.controller.json"));
    animator->Play("FingerDone", 0, 0.4f);
    LogCapture capture;
    animator->Update(0.1f);
    EXPECT_TRUE(capture.Contains("no receiver", LogLevel::Warning));
}

TEST_F(AnimatorTest, LoopingStateCountsLoopsAndUpdateAllSkipsDisabledAnimators) {
    Animator::UpdateAll(5);
    // Whole loops are kept in the normalised time: 5 s of a 2 s clip is 2.5. The pose uses the
    // fraction, one second in, hence scale 2.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f, 1e-5f);
    EXPECT_NEAR(hand->transform()->localScale().x, 2, 1e-4f);
    animator->SetEnabled(false);
    Animator::UpdateAll(1);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f, 1e-5f);
    // The object is deactivated before the Animator is enabled again, so the last step tests an
    // enabled component on an inactive object.
    hand->SetActive(false);
    animator->SetEnabled(true);
    Animator::UpdateAll(1);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f, 1e-5f);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
    LogCapture capture;
    animator->SetFloat("Nope", 1);
    animator->SetTrigger("PlayOpenHand");  // a bool, not a trigger
    animator->Play("Nowhere", 0, 0);
    // One warning each for the unknown parameter, the trigger call on a bool and the unknown
    // state.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3u);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->GetBool("PlayOpenHand"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(3).name, "");
}

TEST_F(AnimTest, BadClipsAndControllersAreLoggedAndGiveNull) {
    // One valid clip with no curves, loaded at the end, shows that the parser does not simply
    // refuse everything.
    Write("Anim/Ok.anim.json", R"({"curves": []})");
    // The cases break different rules: cut-off JSON, a root that is not an object, an unknown
    // property, a position key with two values instead of three, no keys, an unknown
    // interpolation, keys that are not an array and a negative length.
    const char* clips[] = {
        "{",
        R"([1, 2])",
        R"({"curves": [{"property": "colour", "keys": [[0, 1]]}]})",
        R"({"curves": [{"property": "localPosition", "keys": [[0, 1, 2]]}]})",
        R"({"curves": [{"property": "localPosition", "keys": []}]})",
        R"({"curves": [{"property": "localPosition", "keys": [[0, 1, 2, 3]], "interpolation": "cubic"}]})",
        R"({"curves": [{"property": "blendShape.0", "keys": "none"}]})",
        R"({"length": -1})",
    };
    for (const char* json : clips) {
        // A new capture for each case, so an earlier message cannot satisfy the check.
        LogCapture capture;
        EXPECT_EQ(AnimationClip::FromJson(json, "bad", "Anim/Bad.anim.json"), nullptr) << json;
        EXPECT_TRUE(capture.Contains("Anim/Bad.anim.json", LogLevel::Error)) << json;
    }
    // After bad JSON come references and structure: no layers, no states, a repeated state name, a
    // missing clip, a transition to an unknown state, a numeric comparison on a bool, an
    // undeclared speed parameter and an unknown parameter type. The error must name the
    // controller's file, even when the clip is what is missing.
    const char* controllers[] = {
        "not json",
        R"({"layers": []})",
        R"({"layers": [{"states": []}]})",
        R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})",
        R"({"layers": [{"states": [{"name": "A", "clip": "Anim/Missing.anim.json"}]}]})",
        R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]}]})",
        R"({"parameters": [{"name": "b", "type": "bool"}], "layers": [{"states": [{"name": "A"}],
            "transitions": [{"to": "A", "conditions": [{"parameter": "b", "mode": "greater"}]}]}]})",
        R"({"layers": [{"states": [{"name": "A", "speedParameter": "s"}]}]})",
        R"({"parameters": [{"name": "t", "type": "vector"}], "layers": [{"states": [{"name": "A"}]}]})",
    };
    for (const char* json : controllers) {
        LogCapture capture;
        EXPECT_EQ(RuntimeAnimatorController::FromJson(json, "bad", "Anim/Bad.controller.json"),
                  nullptr)
            << json;
        EXPECT_TRUE(capture.Contains("Anim/Bad.controller.json", LogLevel::Error)) << json;
    }
    auto ok = Resources::Load<AnimationClip>("Anim/Ok.anim.json");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->name, "Ok");
}

TEST_F(AnimTest, ConstantAndSmoothInterpolation) {
    auto clip = std::make_shared<AnimationClip>("c");
    // Constant holds a key's value until the next key is reached, so x stays 0 at 0.5 and becomes
    // 10 only at time 1.
    ASSERT_TRUE(clip->AddCurve("", "localPosition", {{0, 0, 0, 0}, {1, 10, 0, 0}}, "constant"));
    ASSERT_TRUE(clip->AddCurve("", "localScale", {{0, 1, 1, 1}, {1, 3, 3, 3}}, "smooth"));
    GameObject* go = GameObject::Create("Thing");
    clip->SampleAnimation(go, 0.5f);
    EXPECT_NEAR(go->transform()->localPosition().x, 0, 1e-5f);
    EXPECT_NEAR(go->transform()->localScale().x, 2, 1e-5f);  // an ease meets the middle
    clip->SampleAnimation(go, 0.25f);
    // Linear interpolation would give exactly 1 + 2 * 0.25 = 1.5 here; an ease starts slower and
    // stays below.
    EXPECT_LT(go->transform()->localScale().x, 1.5f);
    clip->SampleAnimation(go, 1);
    EXPECT_NEAR(go->transform()->localPosition().x, 10, 1e-5f);
}

}  // namespace
