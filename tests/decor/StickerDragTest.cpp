/*
 * Checks the drop rule and the texture-to-screen mapping of StickerDrag on plain numbers, then the
 * whole drag in a scene. There the fixture links a guided step controller, a StickerController
 * with its tip and image, and a preview that carries StickerDrag. Tests hand gestures straight to
 * the touch handlers and then run frames, since the fade, the slide back and the end of the step
 * take time. The outcome is read from the preview, the two sticker objects and the guided
 * controller's step fields.
 */
#include <gtest/gtest.h>

#include "DecorTestScene.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/play/decor/StickerController.h"
#include "game/play/decor/StickerDrag.h"
#include "game/play/process/PorcessController.h"

namespace decortest {
namespace {

TEST(StickerDragRule, DropIsGoodOnlyStrictlyInsideEightyByFifty) {
    struct Case {
        Vector2 offset;
        bool good;
    };
    const Vector2 centre{300, 500};
    for (Case c : {Case{{79, -49}, true}, Case{{-79.9f, 49.9f}, true}, Case{{80, 0}, false},
                   Case{{0, -50}, false}, Case{{0, 0}, true}})
        EXPECT_EQ(StickerDrag::IsGoodDrop(centre + c.offset, centre), c.good)
            << c.offset.x << "," << c.offset.y;
}

TEST(StickerDragRule, ImageCentreMapsTexturePixelsBetweenTheMarkers) {
    // Markers: left x 100, right x 285 (185 px for 185 texels), bottom y 10, target y 1009.
    const Vector3 target{0, 1009, 0}, bottom{0, 10, 0}, left{100, 0, 0}, right{285, 0, 0};
    // Texel column 417 falls on the left marker, so 417 + 37 gives 100 + 37 = 137. 999 / 2 is an
    // integer division, 499, and row 12 falls on the bottom marker, so y is 10 + 499 = 509, the
    // same as 10 + 499.5 - 0.5 below.
    const Vector2 c = StickerDrag::ImageCenter(target, bottom, left, right, 417 + 37, 12 + 999 / 2);
    EXPECT_NEAR(c.x, 137.0f, 1e-3f);
    EXPECT_NEAR(c.y, 10.0f + 999.0f / 2 - 0.5f, 1e-3f);
    // The area is signed: half of 2 x 2 is 2, and swapping the last two corners turns the sign.
    EXPECT_FLOAT_EQ(StickerDrag::Area({0, 0}, {2, 0}, {0, 2}), 2.0f);
    EXPECT_FLOAT_EQ(StickerDrag::Area({0, 0}, {0, 2}, {2, 0}), -2.0f);
}

class StickerDragTest : public DecorTestScene {
public:
    void SetUp() override {
        DecorTestScene::SetUp();
        // The guided step controller in its sticker step; it waits inactive, as nothing but
        // the step's end is asked of it here.
        owner = GameObject::Create("PorcessController");
        owner->SetActive(false);
        guided = owner->AddComponent<PorcessController>();
        // Both fields together place the controller in the sticker step; a sticker end reported
        // outside it is refused with a log line.
        guided->bigStepType = PorcessController::StepEnum::FreeModeDrawPattern;
        guided->currentDrawComponent = PorcessController::DrawEnum::FreeModeSticker;
        GameObject* cgo = GameObject::Create("StickerController");
        cgo->SetActive(false);
        controller = cgo->AddComponent<StickerController>();
        controller->processController = owner;
        GameObject* sticker = GameObject::Create("Sticker", cgo->transform());
        tip = GameObject::Create("Tip", sticker->transform());
        image = GameObject::Create("Image", sticker->transform());
        // Each object gets a material of its own, so fading one does not change the other's alpha.
        for (GameObject* g : {tip, image})
            g->AddComponent<MeshRenderer>()->SetSharedMaterial(
                std::make_shared<Material>(Shader::Find("Sprites/Default")));
        image->SetActive(false);
        controller->stickerImageTip = tip;
        controller->stickerImageObject = image;
        GameObject* pgo = GameObject::Create("Preview");
        pgo->AddComponent<Image>();
        drag = pgo->AddComponent<StickerDrag>();
        drag->stickerController = cgo;
        // Must be set before the first frame, as this is the place a missed drop slides back to.
        pgo->transform()->SetPosition({100, 100, 0});
        cgo->SetActive(true);
        Frames(1);  // starts: the preview remembers where it began
        // Written after the start, so nothing done there can replace it. The target lies {200,
        // 200} from the preview, which the drags below build on.
        drag->targetImageCenter = {300, 300};
    }

    // A touch off the preview still counts as over the GUI; only the picked element tells the two
    // apart.
    Gesture Touch(int finger, Vector2 delta, bool onPreview = true) {
        Gesture g;
        g.fingerIndex = finger;
        g.isOverGui = true;
        g.deltaPosition = delta;
        if (onPreview) g.pickedUIElement = drag->gameObject();
        return g;
    }
    // Drags the preview by `delta` with `finger` and lifts it.
    void DragBy(Vector2 delta, int finger = 0) {
        // Start and lift carry no movement, so the preview shifts by exactly `delta` before the
        // drop is judged.
        drag->On_TouchStart(Touch(finger, {}));
        drag->On_TouchDown(Touch(finger, delta));
        drag->On_TouchUp(Touch(finger, {}));
    }

    // The guided controller has left the sticker step for the decorations.
    bool Finished() const {
        // Both fields must have changed; the step type alone would not show that the sticker
        // component was left.
        return guided->currentDrawComponent == PorcessController::DrawEnum::None &&
               guided->bigStepType == PorcessController::StepEnum::FreeModeDrawDecoration;
    }

    GameObject* owner = nullptr;
    PorcessController* guided = nullptr;
    LogCapture log;
    GameObject* tip = nullptr;
    GameObject* image = nullptr;
    StickerController* controller = nullptr;
    StickerDrag* drag = nullptr;
};

TEST_F(StickerDragTest, GoodDropFadesTheStickerInAndEndsTheStep) {
    // The preview lands at {379, 251}, which is {79, -49} from the target and just inside the
    // limits.
    DragBy({200 + 79, 200 - 49});
    Frames(60);  // 1 s: still fading in
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_TRUE(image->activeSelf());
    EXPECT_FALSE(Finished());
    EXPECT_LT(drag->GetComponent<Image>()->color().a, 0.01f);
    // 100 frames in total, so the step must end between 1 s and about 1.67 s after the drop.
    Frames(40);
    EXPECT_TRUE(Finished());
    Frames(60);  // once only: a second report would be refused as outside the step
    EXPECT_FALSE(log.Contains("sticker end outside the sticker step"));
    EXPECT_NEAR(image->GetComponent<MeshRenderer>()->sharedMaterial()->color().a, 1.0f, 1e-3f);
}

TEST_F(StickerDragTest, MissedDropSlidesBackAndOtherTouchesAreIgnored) {
    // Lands exactly 80 to the right of the target, where the strict limit already refuses it.
    DragBy({200 + 80, 200});
    // Lifting alone does not move the preview; the slide back needs frames.
    EXPECT_EQ(drag->transform()->position().x, 380.0f);
    Frames(20);
    EXPECT_LT((drag->transform()->position() - Vector3{100, 100, 0}).magnitude(), 1e-3f);
    // A second finger while the first drags, and a touch that starts elsewhere, move nothing.
    drag->On_TouchStart(Touch(0, {}));
    drag->On_TouchStart(Touch(1, {}));
    drag->On_TouchDown(Touch(1, {50, 0}));
    drag->On_TouchUp(Touch(1, {}));
    // The lift of finger 1 must not release the drag that finger 0 still holds.
    EXPECT_EQ(drag->fingerId, 0);
    drag->On_TouchUp(Touch(0, {}));
    drag->On_TouchStart(Touch(2, {}, false));
    drag->On_TouchDown(Touch(2, {50, 0}, false));
    // -1 means that no finger holds the preview.
    EXPECT_EQ(drag->fingerId, -1);
    Frames(20);
    EXPECT_LT((drag->transform()->position() - Vector3{100, 100, 0}).magnitude(), 1e-3f);
    EXPECT_FALSE(Finished());
}

}  // namespace
}  // namespace decortest
