#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Button.h"

namespace engine::test {
namespace {

class CanvasSortTest : public UiTest {
protected:
    void TearDown() override {
        SortingLayer::ResetForTests();
        UiTest::TearDown();
    }
    Button* MakeButton(Canvas* c, int* counter) {
        Button* b = MakeImage("Button", c->transform(), {0, 0}, {200, 200})
                        ->gameObject()
                        ->AddComponent<Button>();
        b->onClick.AddListener([counter] { ++*counter; });
        return b;
    }
};

TEST_F(CanvasSortTest, CameraCanvasSitsOnItsPlaneAndTakesPointersThroughTheCamera) {
    GameObject* camGo = GameObject::Create("UICamera");
    camGo->transform()->SetPosition({0, 0, -10});
    Camera* cam = camGo->AddComponent<Camera>();
    Canvas* canvas = MakeCanvas("CameraCanvas", 10);
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 5;
    int clicks = 0;
    Button* b = MakeButton(canvas, &clicks);
    Canvas::ForceUpdateCanvases();
    EXPECT_FALSE(canvas->drawsAsOverlay());
    EXPECT_NEAR(canvas->transform()->position().z, -5, 1e-4f);
    // Its corners land where an overlay's would: canvas units are pixels at scale 1.
    const auto k = static_cast<RectTransform*>(b->transform())->GetWorldCorners();
    const Vector3 s0 = cam->WorldToScreenPoint(k[0]), s2 = cam->WorldToScreenPoint(k[2]);
    EXPECT_NEAR(s0.x, 440, 0.05f);
    EXPECT_NEAR(s0.y, 860, 0.05f);
    EXPECT_NEAR(s2.x, 640, 0.05f);
    EXPECT_NEAR(s2.y, 1060, 0.05f);

    EventSystem* es = MakeEventSystem();
    Tap(es, {540 + 90, 960});
    EXPECT_EQ(clicks, 1);
    Tap(es, {540 + 110, 960});
    EXPECT_EQ(clicks, 1);

    // An overlay, whatever its order, is above every camera canvas.
    int overlayClicks = 0;
    MakeButton(MakeCanvas("Overlay", -10), &overlayClicks);
    Tap(es, {540, 960});
    EXPECT_EQ(overlayClicks, 1);
    EXPECT_EQ(clicks, 1);

    // Without its camera a camera canvas behaves as an overlay.
    canvas->worldCamera = nullptr;
    EXPECT_TRUE(canvas->drawsAsOverlay());
    Tap(es, {540, 960});
    EXPECT_EQ(clicks, 2);
}

TEST_F(CanvasSortTest, SortingLayerComesBeforeOrderAndOverrideSortingLiftsANestedCanvas) {
    SortingLayer::SetLayers({"Default", "UI", "Top"});
    Canvas* low = MakeCanvas("Low", 100);
    low->SetSortingLayerName("UI");
    Canvas* high = MakeCanvas("High", 0);
    high->SetSortingLayerName("Top");
    int lowClicks = 0, highClicks = 0, nestedClicks = 0;
    MakeButton(low, &lowClicks);
    MakeButton(high, &highClicks);
    EventSystem* es = MakeEventSystem();
    Tap(es, {540, 960});
    EXPECT_EQ(highClicks, 1);

    // A nested canvas in the low one, sorting on its own above everything.
    RectTransform* nestedRt = MakeRect("Nested", low->transform(), {0, 0}, {300, 300});
    Canvas* nested = nestedRt->gameObject()->AddComponent<Canvas>();
    nestedRt->gameObject()->AddComponent<GraphicRaycaster>();
    MakeButton(nested, &nestedClicks);
    Tap(es, {540, 960});
    EXPECT_EQ(highClicks, 2);  // without override it is part of the low canvas
    nested->overrideSorting = true;
    nested->SetSortingLayerName("Top");
    nested->sortingOrder = 1;
    Tap(es, {540, 960});
    EXPECT_EQ(nestedClicks, 1);
    EXPECT_EQ(lowClicks, 0);

    // An unknown layer draws as Default (below both) and does not break sorting.
    high->SetSortingLayerName("Nope");
    nested->SetEnabled(false);
    Tap(es, {540, 960});
    EXPECT_EQ(lowClicks, 1);
}

}  // namespace
}  // namespace engine::test
