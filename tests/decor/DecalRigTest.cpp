/*
 * Drives the decal frame by screen positions and checks what the decal controller and the painted
 * layer make of it. The pointer holds the frame's position and size in pixels; the controller
 * turns them into a hit on the plate, a scale and an angle, and paints when the secondary button
 * is down. A second test covers how the depth test of a decal proxy reacts to triggers.
 */
#include <gtest/gtest.h>

#include "DecorTestScene.h"
#include "game/play/decor/DecalController.h"
#include "game/play/decor/DecalPointer.h"
#include "engine/paint/PaintDecal.h"

namespace decortest {
namespace {

class DecalRigTest : public DecorTestScene {
public:
    void SetUp() override {
        DecorTestScene::SetUp();
        GameObject* cgo = GameObject::Create("DecalController");
        controller = cgo->AddComponent<DecalController>();
        auto* decal = cgo->AddComponent<PaintDecal>();
        decal->color = Color::red;
        controller->Decal = Ref<PaintDecal>(decal);
        controller->Quad = MakeQuad(0.6f);
        controller->sizeScale = 0.001f;
        pointer = GameObject::Create("DecalPointer")->AddComponent<DecalPointer>();
        // The frame starts over the world origin, so the offsets in the test count from the plate
        // there.
        pointer->framePos = ScreenOf({0, 0, 0});
        Frames(1);
    }
    DecalController* controller = nullptr;
    DecalPointer* pointer = nullptr;
};

TEST_F(DecalRigTest, FrameMovesScalesAndTurnsTheDecalAndTheRightButtonStampsIt) {
    EXPECT_EQ(pointer->alpha, 1.0f);
    EXPECT_NEAR(pointer->frameSize.x, pointer->originalSizeDelta.x, 1e-3f);
    // Drag 10 px right: the decal's hit follows onto the plate; off everything it stays.
    pointer->FrameBeginDrag(pointer->framePos);
    // The position passed is the pointer's place on the screen, not a step since the last call.
    pointer->FrameDrag(pointer->framePos + Vector2{10, 0});
    EXPECT_GT(controller->lastHitPos.x, 0.02f);
    EXPECT_NEAR(controller->lastHitPos.y, 0.0f, 1e-3f);
    const Vector3 onPlate = controller->lastHitPos;
    // Each drag begins anew from the current frame position, which the previous drag has moved.
    pointer->FrameBeginDrag(pointer->framePos);
    pointer->FrameDrag(pointer->framePos + Vector2{500, 0});
    EXPECT_EQ(controller->lastHitPos, onPlate);
    // The handle's side is clamped to 100 .. 500 px.
    for (float factor : {0.01f, 100.0f}) {
        // The handle is grabbed 30 px off on both axes. Factor 0.01 pulls it to 0.3 px from the
        // centre and ends at the lower limit, a scale of 100 * 0.001 = 0.1; factor 100 pulls it to
        // 3000 px and ends at the upper one, 0.5.
        pointer->HandleBeginDrag(pointer->framePos + Vector2{30, -30});
        pointer->HandleDrag(pointer->framePos + Vector2{30, -30} * factor);
        EXPECT_FLOAT_EQ(pointer->frameSize.x, factor < 1 ? 100.0f : 500.0f);
        EXPECT_FLOAT_EQ(controller->Scale, pointer->frameSize.x * 0.001f);
    }
    EXPECT_NEAR(controller->Angle, 0.0f, 1e-3f);  // pulled along the handle's own diagonal
    // A frame with the secondary button down paints for good; other frames only preview.
    controller->lastHitPos = {0, 0, 0};
    // Two frames without the button must leave the layer unpainted, so the paint found later comes
    // from the one frame with it.
    Frames(2);
    EXPECT_FALSE(colorLayer->painted());
    Input::FeedMouseButton(1, true, {10, 10});
    Frames(1);
    EXPECT_TRUE(colorLayer->painted());
}

TEST_F(DecalRigTest, DepthTestFollowsTheBackground) {
    GameObject* go = GameObject::Create("Shown");
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(
        std::make_shared<Material>(Shader::Find("Unlit/Texture")));
    auto* proxy = go->AddComponent<DecalProxy>();
    proxy->Renderer = go;
    GameObject* bg = GameObject::Create("BG");
    GameObject* other = GameObject::Create("Other");
    auto zTest = [&] { return go->GetComponent<MeshRenderer>()->material()->GetFloat("_ZTest"); };
    const float before = zTest();
    // An object not named "BG" leaves the value as it was; entering "BG" sets 2 and leaving it
    // sets 0.
    proxy->OnTriggerEnter(other);
    EXPECT_EQ(zTest(), before);
    proxy->OnTriggerEnter(bg);
    EXPECT_EQ(zTest(), 2.0f);
    proxy->OnTriggerExit(bg);
    EXPECT_EQ(zTest(), 0.0f);
}

}  // namespace
}  // namespace decortest
