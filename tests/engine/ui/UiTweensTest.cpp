/*
 * Plays UI tweens on a manager that the tests step by hand, so no real time passes. The fixture
 * makes its own manager the current one before a test starts a tween, and Frames then moves it on
 * in sixtieths of a second. The tests compare values partway and past the end, and destroy a
 * target while its tween is running.
 */
#include "UiFixture.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"

namespace engine::test {
namespace {

class UiTweensTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        TweenManager::SetCurrent(&manager);
    }
    void TearDown() override {
        // The current manager is a member of this fixture, so the global pointer must be cleared
        // before the fixture goes away.
        TweenManager::SetCurrent(nullptr);
        UiTest::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) manager.Update(1 / 60.0f, 1 / 60.0f);
    }
    TweenManager manager;
};

TEST_F(UiTweensTest, FadesAndAnchoredMovesReachTheirEndsAndDieWithTheirTargets) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    Image* img = MakeImage("Img", canvas->transform(), {0, 0}, {100, 100});
    img->SetColor({0.2f, 0.4f, 0.6f, 1});
    Tw::DOFade(group, 0, 0.5f).SetEase(Ease::Linear);
    Tw::DOFade(img, 0.25f, 0.5f);
    Tw::DOAnchorPos(img->rectTransform(), {100, -50}, 0.5f).SetEase(Ease::Linear);
    // 15 frames are 0.25 s, half of each tween. The linear ones are therefore halfway; the image's
    // fade sets no ease, so its midpoint is not checked.
    Frames(15);
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
    EXPECT_NEAR(img->rectTransform()->anchoredPosition().x, 50, 1.0f);
    // The fade touches alpha only: a colour set meanwhile stays.
    img->SetColor({1, 0, 0, img->color().a});
    // 35 frames in all, about 0.58 s, which is past the 0.5 s end.
    Frames(20);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(img->color().r, 1.0f);
    EXPECT_NEAR(img->color().a, 0.25f, 1e-5f);
    EXPECT_EQ(img->rectTransform()->anchoredPosition(), (Vector2{100, -50}));
    // The local position followed the anchored one.
    EXPECT_NEAR(img->rectTransform()->localPosition().x, 100, 1e-4f);

    // A tween on a destroyed object ends quietly.
    Tw::DOAnchorPosY(img->rectTransform(), 300, 1);
    Object::DestroyImmediate(img->gameObject());
    // 70 frames outlast the one-second tween, so both its steps and its end fall after the target
    // is gone. Getting through them is the whole check.
    Frames(70);
    SUCCEED();
}

TEST_F(UiTweensTest, ScrollPositionTween) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* view = MakeRect("Scroll", canvas->transform(), {0, 0}, {600, 400});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = MakeRect("Content", view, {0, 0}, {600, 2000});
    // Pinned to the view's top edge and stretched across it, so a zero width delta means the full
    // 600.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 2000});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    Tw::DOVerticalNormalizedPos(scroll, 0, 0.8f);
    Frames(60);
    // The content is 2000 high in a view of 400, which leaves 1600 to scroll. Position 0 is the
    // bottom, reached by moving the top-pivoted content up by that much.
    EXPECT_NEAR(content->anchoredPosition().y, 1600, 0.5f);
}

}  // namespace
}  // namespace engine::test
