/*
 * Runs StickerProxy and StickerWidget on the headless nail scene through placing, dragging,
 * scaling, picking, removing and the final painting. ChangeTex adds a sticker to proxy->Datas and
 * makes it current; the widget's frame and handle calls then change that current sticker. Ending
 * the step paints the remaining stickers into the "Highlight" layer, counts them on the shared
 * free mode game and reports them to the recording sink. Sticker pointers come from proxy->Datas,
 * so tests stop using them once the sticker is removed or the step has ended.
 */
#include <gtest/gtest.h>

#include "DecorTestScene.h"
#include "engine/paint/PaintDecal.h"
#include "game/play/decor/StickerProxy.h"
#include "game/play/decor/StickerWidget.h"

namespace decortest {
namespace {

class StickerProxyTest : public DecorTestScene {
public:
    void SetUp() override {
        DecorTestScene::SetUp();
        // Solid opaque red, so that the painted layer can be checked by colour at the end of the
        // step.
        PutTexture("GameRes/Sticker/Texture/heart.png", *Solid(16, 16, {255, 0, 0, 255}));
        GameObject* wgo = GameObject::Create("StickerWidget");
        widget = wgo->AddComponent<StickerWidget>();
        GameObject* pgo = GameObject::Create("StickerProxy");
        // Inactive while the plate, its number and the quad are assigned, so that activation finds
        // them all set.
        pgo->SetActive(false);
        proxy = pgo->AddComponent<StickerProxy>();
        proxy->nailPlateObject = nailPlate;
        proxy->nailPlateNum = 4;
        // The quad's side is the decal's radius at scale 1; the radius checks below are the scale
        // times this 0.3.
        proxy->Quad = MakeQuad(0.3f);
        pgo->SetActive(true);
        game = &GameContoller::freeModeGame();
        // These totals live in the shared game object and would otherwise carry over from one test
        // to the next.
        game->ApplayStickerCount = game->CancelStickerCount = 0;
    }

    // Drags the frame by `delta` screen pixels in `steps` events.
    void DragFrame(Vector2 delta, int steps = 4) {
        // Read once before the first event: framePos moves with the drag, and taking it inside the
        // loop would add the steps up.
        const Vector2 start = widget->framePos;
        widget->FrameBeginDrag(start);
        for (int i = 1; i <= steps; ++i)
            widget->FrameDrag(start + delta * (float(i) / float(steps)));
    }

    StickerWidget* widget = nullptr;
    StickerProxy* proxy = nullptr;
    GameContoller::FreeModeGame* game = nullptr;
};

TEST_F(StickerProxyTest, PlacingStartsAtSuccessiveNailPointsOnTopAndShowsTheFrame) {
    ASSERT_EQ(StickerProxy::Instance, proxy);
    ASSERT_EQ(proxy->points.size(), 3u);
    EXPECT_TRUE(proxy->box);
    proxy->ChangeTex("heart");
    proxy->ChangeTex("heart");
    ASSERT_EQ(proxy->Datas.size(), 2u);
    StickerData& first = *proxy->Datas[0];
    StickerData& second = *proxy->Datas[1];
    EXPECT_EQ(proxy->CurrentData, &second);
    EXPECT_GT(second.Order, first.Order);
    EXPECT_TRUE(widget->IsShown());
    // Each starts on the plate's surface near its own point (points 0 and 1, 0.2 jitter).
    for (StickerData* d : {&first, &second}) EXPECT_NEAR(d->LastHitPos.y, 0.0f, 1e-3f);
    const Vector3 p1 = proxy->points[1]->position();
    EXPECT_LT((second.LastHitPos - p1).magnitude(),
              (second.LastHitPos - proxy->points[0]->position()).magnitude() + 0.4f);
    // Texture, scale and the untouched analytics record.
    ASSERT_TRUE(second.Decal);
    // The white texture is what an unknown name gets, so a different one shows that "heart" was
    // found.
    EXPECT_NE(second.Decal->texture, StickerProxy::WhiteTexture());
    EXPECT_FLOAT_EQ(second.Scale, 1.0f);
    EXPECT_FLOAT_EQ(second.Decal->radius, 0.3f);
    EXPECT_EQ(second.PointData.sticker_name, "heart");
    EXPECT_FALSE(second.PointData.isMove);
    EXPECT_FALSE(second.PointData.isZoom);
    // lastPos starts as the place where the sticker was put down.
    EXPECT_EQ(second.PointData.lastPos, second.LastHitPos);
}

TEST_F(StickerProxyTest, UnknownNameIsPlacedPlainWhiteWithOnlyItsName) {
    // A name without a texture is not refused: the sticker is still placed and becomes current.
    proxy->ChangeTex("no_such_sticker");
    ASSERT_EQ(proxy->Datas.size(), 1u);
    EXPECT_EQ(proxy->CurrentData->Decal->texture, StickerProxy::WhiteTexture());
    EXPECT_EQ(proxy->CurrentData->PointData.sticker_name, "no_such_sticker");
    EXPECT_EQ(proxy->CurrentData->PointData.category, "");
    EXPECT_EQ(proxy->CurrentData->PointData.order, 1);
}

TEST_F(StickerProxyTest, DraggingTheFrameMovesTheStickerAndOffTheNailRemovesIt) {
    proxy->ChangeTex("heart");
    StickerData* d = proxy->CurrentData;
    const Vector3 before = d->LastHitPos;
    DragFrame({10, 0});
    // The sticker sits under the frame's new place.
    EXPECT_GT(d->LastHitPos.x, before.x + 0.01f);
    // The frame and the sticker must agree on both axes, although the drag only runs along x.
    EXPECT_NEAR(ScreenOf(d->LastHitPos).x, widget->framePos.x, 0.01f);
    EXPECT_NEAR(ScreenOf(d->LastHitPos).y, widget->framePos.y, 0.01f);
    EXPECT_TRUE(d->PointData.isMove);
    ASSERT_EQ(proxy->Datas.size(), 1u);
    // 300 pixels is more than the whole screen width, so the frame ends off the nail. The sticker
    // is removed then, and `d` must not be read after this.
    DragFrame({300, 0});
    EXPECT_TRUE(proxy->Datas.empty());
    EXPECT_EQ(proxy->CurrentData, nullptr);
    EXPECT_FALSE(widget->IsShown());
    EXPECT_EQ(game->CancelStickerCount, 1);
}

TEST_F(StickerProxyTest, HandleScalesWithinLimitsAndTurnsTheSticker) {
    struct Case {
        float distanceFactor;
        float scale;
    };
    // The factors cover both limits and the range between: a quarter stops at 0.5, three times
    // stops at 2, and 1.5 passes unchanged.
    for (Case c : {Case{0.25f, 0.5f}, Case{3.0f, 2.0f}, Case{1.5f, 1.5f}}) {
        // A new sticker for each case, so that every pull starts from scale 1.
        proxy->ChangeTex("heart");
        StickerData* d = proxy->CurrentData;
        const Vector2 centre = widget->framePos;
        const Vector2 start = centre + Vector2{20, 20};
        const float startWidth = widget->frameSize.x;
        widget->HandleBeginDrag(start);
        // Pulling along the line from the centre changes the distance but not the angle. For 1.5
        // the handle goes from {20, 20} to {30, 30}, which gives scale 1.5 and radius 0.45.
        widget->HandleDrag(centre + Vector2{20, 20} * c.distanceFactor);
        EXPECT_NEAR(d->Scale, c.scale, 1e-4f) << c.distanceFactor;
        EXPECT_NEAR(d->Decal->radius, c.scale * 0.3f, 1e-4f);
        // The frame grows by the limited scale, not by the raw pull, so it keeps fitting the
        // sticker.
        EXPECT_NEAR(widget->frameSize.x, startWidth * c.scale, 1e-2f);
        EXPECT_TRUE(d->PointData.isZoom);
    }
    // Turning: the handle's corner is 225 degrees from up, so pulling it straight up turns the
    // frame by 135 degrees; the decal takes the frame's angle.
    StickerData* d = proxy->CurrentData;
    const Vector2 centre = widget->framePos;
    widget->HandleBeginDrag(centre + Vector2{20, 20});
    // This pull also gets longer, from about 28.3 to 40 pixels, so only the angles are checked
    // here.
    widget->HandleDrag(centre + Vector2{0, 40});
    EXPECT_NEAR(widget->frameAngle, 135.0f, 1e-3f);
    EXPECT_NEAR(d->Decal->angle, 135.0f, 1e-3f);
    // The sticker's own Angle has the opposite sign to the angle of the frame and the decal.
    EXPECT_NEAR(d->Angle, -135.0f, 1e-3f);
}

TEST_F(StickerProxyTest, ShortTapBringsAnotherStickerToTheFrontLongPressAndCoolDownDoNot) {
    proxy->ChangeTex("heart");
    proxy->ChangeTex("heart");
    StickerData* first = proxy->Datas[0].get();
    StickerData* second = proxy->Datas[1].get();
    // Keep them apart so each tap is near one only.
    first->LastHitPos = {-0.2f, 0, -0.2f};
    second->LastHitPos = {0.2f, 0, 0.2f};
    Press(ScreenOf(first->LastHitPos), 20);  // 0.33 s: a press, not a tap
    EXPECT_EQ(proxy->CurrentData, second);
    Press(ScreenOf(first->LastHitPos), 3);
    EXPECT_EQ(proxy->CurrentData, first);
    // The picked sticker goes one above the highest order so far, which was the second's.
    EXPECT_EQ(first->Order, second->Order + 1);
    // The frame jumps to the sticker that was picked.
    EXPECT_EQ(widget->framePos.x, ScreenOf(first->LastHitPos).x);
    // Right after the close button removed one, a tap picks nothing.
    widget->OnBtnClose();
    // The close button removed the current sticker, `first`, so only `second` may be used from
    // here on.
    ASSERT_EQ(proxy->Datas.size(), 1u);
    Press(ScreenOf(second->LastHitPos), 3);
    EXPECT_EQ(proxy->CurrentData, nullptr);
    // 12 frames are 0.2 s at 60 frames a second, enough for picking to work again.
    Frames(12);
    Press(ScreenOf(second->LastHitPos), 3);
    EXPECT_EQ(proxy->CurrentData, second);
}

TEST_F(StickerProxyTest, NoneRemovesEveryStickerAndCountsEach) {
    for (int i = 0; i < 3; ++i) proxy->ChangeTex("heart");
    StickerProxy::Instance->ChangeTex("None");
    EXPECT_TRUE(proxy->Datas.empty());
    EXPECT_FALSE(widget->IsShown());
    EXPECT_EQ(game->CancelStickerCount, 3);
    // The list empties at once, but the sticker objects under the proxy are looked for only after
    // a frame has passed.
    Frames(1);
    EXPECT_TRUE(proxy->transform()->children().empty());
}

TEST_F(StickerProxyTest, EndingTheStepPaintsTheStickersIntoTheSecondLayerAndReportsThem) {
    for (int i = 0; i < 3; ++i) proxy->ChangeTex("heart");
    // Copied by value, because the sticker's data is not to be read once the step has ended.
    const Vector3 kept = proxy->Datas[0]->LastHitPos;
    widget->OnBtnClose();  // removes the third
    ASSERT_TRUE(SetDecorWidgetLoaded("StickerWidget", false));
    EXPECT_EQ(StickerProxy::Instance, nullptr);
    EXPECT_FALSE(widget->gameObject()->activeSelf());
    EXPECT_EQ(game->ApplayStickerCount, 2);
    EXPECT_EQ(game->CancelStickerCount, 1);
    // Painted into "Highlight" (red, opaque), "Color" untouched.
    const Vector3 local = highlightLayer->transform()->InverseTransformPoint(kept);
    // Maps the plate's local -0.3 to 0.3 onto 0 to 1: a local x of 0.15 gives 0.45 / 0.6 = 0.75,
    // which is column 48 of the 64 texels.
    const float u = (local.x + kPlateHalf) / (2 * kPlateHalf),
                v = (local.y + kPlateHalf) / (2 * kPlateHalf);
    const auto& tex = highlightLayer->current();
    const Color c = tex->GetPixel(int(u * 64), int(v * 64));
    EXPECT_GT(c.r, 0.9f);
    EXPECT_GT(c.a, 0.9f);
    // The stickers go into one layer only; the nail colour beneath must stay as it was.
    EXPECT_FALSE(colorLayer->painted());
    Frames(3);
    const auto events = EventsNamed("ApplySticker");
    // One report for each sticker kept; the one closed earlier is counted as cancelled and not
    // reported.
    ASSERT_EQ(events.size(), 2u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"sticker_name", "heart"}, {"category", ""}, {"isWatchAd", "no"}, {"order", "1"},
        {"isZoom", "no"},          {"isMove", "no"}};
    // Compares names, values and their order, so a reordered or added parameter fails here too.
    EXPECT_EQ(events[0].params, expected);
}

TEST_F(StickerProxyTest, WithoutAFrameOnScreenStickersStillLandOnTheNailAndAreKeptAtTheEnd) {
    Object::Destroy(widget->gameObject());
    // A frame lets the destruction take effect, so that StickerWidget::Instance is null before
    // anything is placed.
    Frames(1);
    ASSERT_EQ(StickerWidget::Instance, nullptr);
    // Placing must work with no widget to show a frame, and still put the sticker on the plate at
    // scale 1.
    proxy->ChangeTex("heart");
    EXPECT_NEAR(proxy->CurrentData->LastHitPos.y, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(proxy->CurrentData->Scale, 1.0f);
    // The screen's widget switch reaches this layer.
    FreeModeWidgets::SetWidgetLoaded("StickerWidget", false);
    EXPECT_EQ(StickerProxy::Instance, nullptr);
    // The sticker counts as applied and is painted even though the widget named in the call no
    // longer exists.
    EXPECT_EQ(game->ApplayStickerCount, 1);
    EXPECT_TRUE(highlightLayer->painted());
}

}  // namespace
}  // namespace decortest
