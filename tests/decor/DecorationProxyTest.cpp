/*
 * Drives a DecorationProxy and its DecorationWidget on the headless nail scene, from placing a
 * decoration to storing it and building it again. Tests pick a texture with ChangeTex, move or
 * stretch it through the widget's drag calls, and read the outcome from proxy->CurrentData, the
 * frame and the shared free mode game. SetUp needs the widget, the owner and the proxy's fields in
 * place before the proxy's object turns active. Ending the step clears DecorationProxy::Instance,
 * so what follows is read from the game, the finger bone and the recorded events.
 */
#include <gtest/gtest.h>

#include "DecorTestScene.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/FingerNailData.h"
#include "game/nail/GameplayServices.h"
#include "game/play/decor/DecorationProxy.h"
#include "game/play/decor/DecorationWidget.h"

namespace decortest {
namespace {

// Gives the proxy its finger number: the 3 comes back as CurrentFingerNum and as NailNum in the
// stored records. The Finish calls are empty, so no step sequence runs behind the tests.
class FakeOwner : public Behaviour, public IPorcessController {
public:
    int finger = 3;
    int GetCurrentFingerNumber() const override { return finger; }
    bool IsFreeMode() const override { return true; }
    void FinishModelAnimation() override {}
    void FinishCurrentFingerAnimationAction() override {}
    void FinishSpongePaintingAction() override {}
    void FinishSvgShapePaintingAction() override {}
};

class DecorationProxyTest : public DecorTestScene {
public:
    void SetUp() override {
        DecorTestScene::SetUp();
        PutTexture("GameRes/Decoration/Texture/gem.png", *Solid(400, 200, {0, 0, 255, 255}));
        PutText("Prefab/Object/Decal.prefab", R"({"root": {"name": "Decal", "children": [
            {"name": "Sprite", "components": [{"type": "SpriteRenderer"}], "children": [
              {"name": "Collider", "components": [{"type": "BoxCollider"}]}]}]}})");
        GameObject* wgo = GameObject::Create("DecorationWidget");
        widget = wgo->AddComponent<DecorationWidget>();
        GameObject* owner = GameObject::Create("PorcessController");
        owner->AddComponent<FakeOwner>();
        GameObject* pgo = GameObject::Create("DecorationProxy");
        // Kept inactive until the fields below are filled, so that whatever the proxy does on
        // activation already finds its plate, owner, template and quad.
        pgo->SetActive(false);
        proxy = pgo->AddComponent<DecorationProxy>();
        proxy->nailPlateObject = nailPlate;
        proxy->processController = owner;
        proxy->DecalPrefab = Resources::Load<Template>("Prefab/Object/Decal.prefab");
        proxy->Quad = MakeQuad(0.3f);
        pgo->SetActive(true);
        game = &GameContoller::freeModeGame();
        // The free mode game is shared between tests, and they compare exact totals, so counts and
        // records must start fresh each time.
        game->ApplayDecorationCount = game->CancelDecorationCount = 0;
        game->CurrentData = std::make_shared<FingerNailData>();
    }

    // Moves the frame in equal steps measured from where it stood at first: {8, 4} in four steps
    // sends offsets {2, 1}, {4, 2}, {6, 3} and {8, 4}. The start is copied beforehand because
    // framePos itself follows the drag.
    void DragFrame(Vector2 delta, int steps = 4) {
        const Vector2 start = widget->framePos;
        widget->FrameBeginDrag(start);
        for (int i = 1; i <= steps; ++i)
            widget->FrameDrag(start + delta * (float(i) / float(steps)));
    }

    DecorationWidget* widget = nullptr;
    DecorationProxy* proxy = nullptr;
    GameContoller::FreeModeGame* game = nullptr;
};

TEST_F(DecorationProxyTest, PlacingSizesByTheTextureAndOrdersFromOneHundredOne) {
    ASSERT_EQ(proxy->CurrentFingerNum, 3);
    ASSERT_EQ(proxy->points.size(), 3u);
    proxy->ChangeTex("gem");
    DecorationData* first = proxy->CurrentData;
    ASSERT_NE(first, nullptr);
    // 400 x 200 texture: 200 / 400 x 1 x 0.3.
    EXPECT_NEAR(first->Decal->transform()->localScale().x, 0.15f, 1e-5f);
    EXPECT_EQ(first->order, 101);
    EXPECT_EQ(first->renderer->sortingOrder(), 101);
    EXPECT_EQ(first->renderer->gameObject()->layer(), 4);
    // The collider is off while the decoration is being edited; ending the step switches it on.
    EXPECT_FALSE(first->renderer->gameObject()->GetComponentInChildren<Collider>(true)->enabled());
    EXPECT_NEAR(first->LastHitPos.y, 0.0f, 1e-3f);
    proxy->ChangeTex("gem");
    EXPECT_EQ(proxy->CurrentData->order, 102);
    // The handle's stretch stops at scale 2.
    widget->HandleBeginDrag(widget->framePos + Vector2{20, 20});
    // The pull grows from {20, 20} to {80, 80} off the centre, four times the distance, yet the
    // scale only doubles: 0.15 x 2 = 0.3.
    widget->HandleDrag(widget->framePos + Vector2{80, 80});
    EXPECT_NEAR(proxy->CurrentData->Decal->transform()->localScale().x, 0.3f, 1e-5f);
    // Tapping the first brings it to the front.
    first->LastHitPos = {-0.2f, 0, -0.2f};
    // Only LastHitPos is written, to set the two apart; the objects themselves are not moved. The
    // tap below is aimed at this value.
    proxy->CurrentData->LastHitPos = {0.2f, 0, 0.2f};
    Press(ScreenOf(first->LastHitPos), 3);
    EXPECT_EQ(proxy->CurrentData, first);
    // Coming to the front takes the next number, 103, one above the second decoration's 102.
    EXPECT_EQ(first->order, 103);
}

TEST_F(DecorationProxyTest, DraggingStopsAtTheNailsEdgeAndAtSteepSlopes) {
    // A slope beside the plate (45 degrees in the x-y plane) that is also nail surface.
    GameObject* slope = GameObject::Create("Slope");
    slope->SetLayer(kNailSurface);
    slope->transform()->SetPosition({0.45f, 0, 0});
    slope->transform()->SetEulerAngles({0, 0, 45});
    // Turned by 45 degrees, the 0.3 long box covers x from about 0.34 to 0.56, so it starts just
    // past the plate's edge at 0.3.
    slope->AddComponent<BoxCollider>()->size = {0.3f, 0.01f, 0.6f};
    proxy->ChangeTex("gem");
    DecorationData* d = proxy->CurrentData;
    DragFrame({10, 0});
    EXPECT_NEAR(ScreenOf(d->LastHitPos).x, widget->framePos.x, 0.01f);
    EXPECT_TRUE(d->PointData->isMove);
    const Vector3 onPlate = d->LastHitPos;
    const Vector2 framePlace = widget->framePos;
    // Onto the slope and then off everything: neither the frame nor the decoration moves there.
    DragFrame(ScreenOf({0.45f, 0, onPlate.z}) - widget->framePos);
    // The last step of that drag points at the middle of the slope, but its x of 0.45 must not
    // become the decoration's place.
    EXPECT_LT(d->LastHitPos.x, kPlateHalf + 1e-3f);
    // 400 pixels is twice the screen's width, so the pointer ends clear of both plate and slope.
    DragFrame({400, 0});
    EXPECT_LT(d->LastHitPos.x, kPlateHalf + 1e-3f);
    EXPECT_LE(widget->framePos.x, ScreenOf({kPlateHalf, 0, 0}).x + 1.0f);
    EXPECT_GE(widget->framePos.x, framePlace.x);
    // Unlike a sticker, a decoration dragged off the nail is not removed.
    ASSERT_EQ(proxy->Datas.size(), 1u);
}

TEST_F(DecorationProxyTest, ClearAllBlocksPickingCloseButtonDoesNot) {
    proxy->ChangeTex("gem");
    proxy->ChangeTex("gem");
    DecorationData* second = proxy->CurrentData;
    DecorationProxy::Instance->ChangeTex("None");
    EXPECT_TRUE(proxy->Datas.empty());
    EXPECT_EQ(game->CancelDecorationCount, 2);
    EXPECT_FALSE(widget->IsShown());
    EXPECT_FLOAT_EQ(proxy->picker.nextClick, 0.2f);
    (void)second;
    proxy->ChangeTex("gem");
    // Zeroed by hand so that a block set by the close button would show up in the check after it.
    proxy->picker.nextClick = 0;
    widget->OnBtnClose();
    EXPECT_EQ(proxy->picker.nextClick, 0.0f);
    // Two from clearing everything plus one from the close button.
    EXPECT_EQ(game->CancelDecorationCount, 3);
}

TEST_F(DecorationProxyTest, EndingTheStepKeepsThemOnTheBoneStoresAndRebuildsThem) {
    proxy->ChangeTex("gem");
    // Only the first decoration is dragged, which is why the reports further down say "yes" for it
    // and "no" for the second.
    DragFrame({8, 4});
    proxy->ChangeTex("gem");
    ASSERT_TRUE(SetDecorWidgetLoaded("DecorationWidget", false));
    EXPECT_EQ(DecorationProxy::Instance, nullptr);
    EXPECT_EQ(game->ApplayDecorationCount, 2);
    // A reference into the game's current data, not a copy; CurrentData must stay the same object
    // for as long as the records are used, including by LoadDecorations below.
    const auto& records = game->CurrentData->Decorations;
    ASSERT_EQ(records.size(), 2u);
    std::vector<GameObject*> kept;
    // The plate hangs on the same bone, so it is left out by name; the rest are the decorations
    // handed over at the end.
    for (Transform* c : fingerBone->transform()->children())
        if (c->gameObject()->name != "NailPlate4") kept.push_back(c->gameObject());
    ASSERT_EQ(kept.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(records[i].NailNum, 3);
        EXPECT_EQ(records[i].TexName, "gem");
        EXPECT_EQ(records[i].Order, 101 + int(i));
        EXPECT_TRUE(kept[i]->GetComponentInChildren<Collider>(true)->enabled());
    }
    Frames(3);
    ASSERT_EQ(EventsNamed("ApplyDecors").size(), 2u);
    EXPECT_EQ(EventsNamed("ApplyDecors")[0].params[0],
              (std::pair<std::string, std::string>{"decor_name", "gem"}));
    // Parameters are read by position, so adding one ahead of the moved flag would shift this
    // index.
    EXPECT_EQ(EventsNamed("ApplyDecors")[0].params[5].second, "yes");  // moved
    EXPECT_EQ(EventsNamed("ApplyDecors")[1].params[5].second, "no");

    // Resuming: the records rebuild on another bone with the same placement, sprite and order.
    GameObject* bone = GameObject::Create("OtherBone");
    game->LoadDecorations(3, bone->transform(), &records);
    ASSERT_EQ(bone->transform()->childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        Transform* root = bone->transform()->GetChild(i);
        // Placement is compared in local space, which makes the result independent of where the
        // new bone stands.
        EXPECT_LT((root->localPosition() - records[size_t(i)].RootPos).magnitude(), 1e-5f);
        EXPECT_LT((root->localScale() - records[size_t(i)].RootScale).magnitude(), 1e-5f);
        auto* sr = root->gameObject()->GetComponentInChildren<SpriteRenderer>(true);
        ASSERT_TRUE(sr && sr->sprite());
        // 400 is the width of gem.png, which shows that the sprite was loaded again from the
        // stored texture name.
        EXPECT_EQ(sr->sprite()->texture()->width(), 400);
        EXPECT_EQ(sr->sortingOrder(), records[size_t(i)].Order);
        EXPECT_EQ(sr->gameObject()->layer(), 4);
    }
}

TEST_F(DecorationProxyTest, EndingWithNoDecorationLeavesTheRecordsListAlone) {
    DecorationSaveData earlier;
    earlier.TexName = "kept";
    // A record written straight into the data, with nothing placed on the nail. Ending the step
    // must not replace it with an empty list.
    game->CurrentData->Decorations = {earlier};
    ASSERT_TRUE(SetDecorWidgetLoaded("DecorationWidget", false));
    ASSERT_EQ(game->CurrentData->Decorations.size(), 1u);
    EXPECT_EQ(game->CurrentData->Decorations[0].TexName, "kept");
}

}  // namespace
}  // namespace decortest
