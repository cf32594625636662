/*
 * Takes the shape-drawing step from its template to its end: a named shape is selected, its zones
 * are confirmed one after another, and a fake step controller counts how often the step reports
 * being finished. Selecting a shape or confirming a zone is followed by a few frames before the
 * tests read the new state. The free-design path switches gesture input off, which is state shared
 * by all tests, so the fixture restores it afterwards. The counter and texture tests select no
 * shape and use tiny hand-made layers, where each expected value can be worked out texel by texel.
 */
#include "ToolTestScene.h"
#include "engine/core/Template.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintSphere.h"
#include "engine/platform/Resources.h"
#include "foundation/ResourcesManager.h"
#include "foundation/ui/SortOrder.h"
#include "game/tools/NailFixingTypes.h"
#include "game/tools/SvgShapeBrushTool.h"
#include "game/tools/SvgShapeDrawController.h"

using namespace engine;

namespace tooltest {
namespace {

class SvgShapeDrawTest : public ToolTestScene {
protected:
    void SetUp() override {
        ToolTestScene::SetUp();
        Resources::SetRoots({LQ_CONTENT_DIR, LQ_GENERATED_CONTENT_DIR});
        RegisterNailFixingTypes();
    }
    // Gesture input is static state. A test that stops during the preview would otherwise leave
    // input off for the next one.
    void TearDown() override {
        Gestures::SetEnabled(true);
        ToolTestScene::TearDown();
    }
    // The step controller's way: instantiate inactive, set the fields, activate, hide the brush.
    SvgShapeDrawController* Create(bool productMode) {
        auto tpl = ResourcesManager::Load<Template>(
            "Other/Prefabs/Controller/SvgShapeDrawController.prefab");
        // EXPECT and a plain return are used because gtest's ASSERT macros only work in functions
        // returning void. The caller gets null when the template fails to load.
        EXPECT_NE(tpl, nullptr);
        if (!tpl) return nullptr;
        GameObject* go = InstantiateInactive(tpl);
        auto* c = go->GetComponent<SvgShapeDrawController>();
        // The flag is the inverse of productMode: Create(false), the free-design case, passes true
        // here and sets isProductMode to false below.
        step = MakeProcessController(0, !productMode);
        c->nailPlateObject = nailPlate;
        c->processController = step->gameObject();
        c->nailPlateNum = 1;
        c->isProductMode = productMode;
        go->SetActive(true);
        c->Brush()->Hide();
        return c;
    }
    static std::shared_ptr<Texture> TipTexture(SvgShapeDrawController* c) {
        auto* r = c->svgShapeImageTip->GetComponent<Renderer>();
        return r->sharedMaterial() ? r->sharedMaterial()->mainTexture() : nullptr;
    }
    // Set by Create, so it is null until a test has called it.
    FakeProcessController* step = nullptr;
};

TEST_F(SvgShapeDrawTest, FreeDesignPreviewsThePulsingShapeThenPaintsItZoneByZone) {
    SvgShapeDrawController* c = Create(false);
    ASSERT_NE(c, nullptr);
    // Input is already off here, before any shape is selected; showing the brush further down
    // turns it on again.
    EXPECT_FALSE(Gestures::IsEnabled());
    c->SelectSvgWithSvgName("flower");
    Frames(5);
    ASSERT_TRUE(c->svgScript);
    EXPECT_EQ(c->svgScript->totalStep, 3);
    GameObject* drawColor = c->svgShapeDrawColor.Get();
    EXPECT_EQ(drawColor->name, "SvgShapeDrawColor");
    EXPECT_EQ(drawColor->transform()->parent(), fingerBone->transform());
    EXPECT_EQ(c->svgShapeImageObject->GetComponent<MeshFilter>()->sharedMesh(), plateMesh);
    EXPECT_EQ(TipTexture(c), c->svgScript->cutPerviewImage);
    EXPECT_FALSE(c->svgShapeImageObject->activeSelf());
    EXPECT_FALSE(c->svgShapeImageDottedLine->activeSelf());
    EXPECT_TRUE(c->Brush()->gameObject()->activeSelf());
    // The pulse: between 0.3 and 0.9, 0.6 a second.
    auto* tipRenderer = c->svgShapeImageTip->GetComponent<Renderer>();
    float lo = 1, hi = 0;
    // 200 frames at 60 a second are about 3.3 s. A full swing from 0.3 to 0.9 and back takes 1.2 /
    // 0.6 = 2 s, so both ends are reached.
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        float a = tipRenderer->sharedMaterial()->color().a;
        lo = std::min(lo, a), hi = std::max(hi, a);
    }
    EXPECT_NEAR(lo, 0.3f, 0.02f);
    EXPECT_NEAR(hi, 1.0f, 0.02f);  // it starts opaque, then stays within 0.3..0.91
    EXPECT_EQ(c->svgShapeImageTip->GetComponent<SortOrder>()->MyOrder, 4);

    // The colour picker opens: zone 0 shows, paint limited to it, counter aimed at it.
    c->Brush()->Show();
    EXPECT_TRUE(Gestures::IsEnabled());
    c->StartSvgShapeDrawColor();
    EXPECT_EQ(c->totalStep, 3);
    auto* layer = c->svgShapeImageObject->GetComponent<PaintableTexture>();
    EXPECT_TRUE(c->svgShapeImageObject->activeSelf());
    EXPECT_EQ(layer->source(), c->svgScript->cutImage4);
    EXPECT_EQ(layer->localMaskTexture, c->svgScript->cutImage4);
    EXPECT_EQ(TipTexture(c), c->svgScript->cutImage4);
    auto* line = c->svgShapeImageDottedLine->GetComponent<Renderer>();
    EXPECT_EQ(line->sharedMaterial()->mainTexture(), c->svgScript->cutImage1);
    ChangeCounter* counter = c->changeCounter.Get();
    ASSERT_NE(counter->maskTexture, nullptr);
    EXPECT_EQ(counter->texture, counter->maskTexture);
    // The steps go round 3, 4, 5 and back to 3. They read 4 once zone 0 is set up, 5 after the
    // colour choice and 3 after the first zone is confirmed.
    EXPECT_EQ(counter->downsampleSteps(), 4);
    c->UpdateBrushSphereColor(Color{1, 0, 0, 1});
    EXPECT_EQ(c->Brush()->paintSphere->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(counter->downsampleSteps(), 5);

    // Confirming moves on zone by zone; the third ends the step.
    c->NextZoneAction();
    Frames(3);
    EXPECT_EQ(c->currentStep, 1);
    // The two counts differ by one: the controller numbers the zone just opened 1, while the
    // script already reads 2.
    EXPECT_EQ(c->svgScript->currentStep, 2);
    EXPECT_EQ(counter->downsampleSteps(), 3);
    c->NextZoneAction();
    Frames(3);
    EXPECT_EQ(step->finishSvg, 0);
    c->NextZoneAction();
    // Checked without running a frame: the last confirmation sets the flag and reports the finish
    // within the call itself.
    EXPECT_TRUE(c->isFinish);
    EXPECT_EQ(step->finishSvg, 1);
    Frames(2);
    // The tip and the dotted line are gone after the end, but the painted layer must survive
    // because it holds the result.
    EXPECT_FALSE(c->svgShapeImageTip);
    EXPECT_FALSE(c->svgShapeImageDottedLine);
    EXPECT_TRUE(c->svgShapeImageObject);
    c->NextZoneAction();  // nothing after the end
    EXPECT_EQ(step->finishSvg, 1);
}

TEST_F(SvgShapeDrawTest, GuidedDesignShowsZoneZeroAtOnceWithoutPreviewOrPulse) {
    SvgShapeDrawController* c = Create(true);
    // This shape has two zones, so the second confirmation below is the one that ends the step.
    c->SelectSvgWithSvgName("butterfly");
    Frames(5);
    EXPECT_EQ(c->totalStep, 2);
    EXPECT_TRUE(c->svgShapeImageObject->activeSelf());
    EXPECT_EQ(TipTexture(c), c->svgScript->cutImage4);
    auto* tipRenderer = c->svgShapeImageTip->GetComponent<Renderer>();
    // Half a second: a pulse of 0.6 a second would have moved the alpha by about 0.3 by now.
    Frames(30);
    EXPECT_FLOAT_EQ(tipRenderer->sharedMaterial()->color().a, 1.0f);
    c->NextZoneAction();
    Frames(3);
    c->NextZoneAction();
    EXPECT_EQ(step->finishSvg, 1);
}

TEST_F(SvgShapeDrawTest, TheBrushPaintsOnlyInsideTheZoneAndOnlyOnceAColourIsChosen) {
    SvgShapeDrawController* c = Create(true);
    c->SelectSvgWithSvgName("flower");
    Frames(5);
    c->ShowTool();
    auto* layer = c->svgShapeImageObject->GetComponent<PaintableTexture>();
    // Zone 0 of the flower: a disc around texture (0.5, 0.54).
    const Vector2 from = ScreenOfUv(0.35f, 0.54f), to = ScreenOfUv(0.65f, 0.54f);
    Drag(from, to, 20);
    // Without a chosen colour the drag must neither show the brush point nor mark the layer as
    // painted.
    EXPECT_FALSE(c->Brush()->brushPointObject->activeSelf());
    EXPECT_FALSE(layer->painted());

    c->UpdateBrushSphereColor(Color{1, 0, 0, 1});
    FakeFreeModeView* view = OpenFreeModeView();
    // The tool keeps its offset from the finger: start it over the drag's start.
    Transform* tool = c->Brush()->transform();
    tool->SetPosition(PlatePoint(0.35f, 0.54f) + Vector3{0, 0.3f, 0});
    Drag(from, to, 20);
    ASSERT_TRUE(layer->painted());
    EXPECT_GT(TexelAt(*layer, 0.5f, 0.54f).r, 0.5f);
    EXPECT_EQ(TexelAt(*layer, 0.1f, 0.1f).a, 0.0f);
    EXPECT_GT(c->changeCounter->Ratio(), 0.0f);
    // Ratio > 0.8 with the free-design screen open shows its Next button.
    EXPECT_EQ(view->showNext > 0, c->changeCounter->Ratio() > 0.8f);
}

TEST_F(SvgShapeDrawTest, NextButtonNeedsARatioAboveFourFifthsAndTheScreenOpen) {
    SvgShapeDrawController* c = Create(true);
    SvgShapeBrushTool* brush = c->Brush();
    // A counter over a 5 x 1 layer, one cell per texel.
    PaintableTexture* strip = PlateLayer("Strip", 5, 1, Color{0, 0, 0, 0});
    auto* counter = strip->gameObject()->AddComponent<ChangeCounter>();
    counter->SetPaintableTexture(strip);
    // Zero steps keep one cell per texel, so four painted texels out of five give exactly 4 / 5 =
    // 0.8.
    counter->SetDownsampleSteps(0);
    brush->changeCounter = counter;
    // SetPixel writes straight into the layer's texture, so the changed rectangle has to be
    // reported by hand for the counter to follow.
    auto paint = [&](int x) {
        strip->current()->SetPixel(x, 0, Color::white);
        PaintRect r;
        r.Add(x, 0);
        strip->NotifyPainted(r);
    };
    for (int x = 0; x < 4; ++x) paint(x);
    ASSERT_FLOAT_EQ(counter->Ratio(), 0.8f);
    // Must get by without a view. The view opened next starts with no Next request, so this call
    // leaves no trace in its count.
    brush->SetChangeCounterAction();  // no screen open
    FakeFreeModeView* view = OpenFreeModeView();
    brush->SetChangeCounterAction();
    EXPECT_EQ(view->showNext, 0);  // exactly 0.8 is not enough
    paint(4);
    brush->SetChangeCounterAction();
    EXPECT_EQ(view->showNext, 1);
    // Every colour choice moves the counter's steps on.
    const int steps[] = {3, 4, 5, 3};
    counter->SetDownsampleSteps(steps[0]);
    for (int i = 1; i < 4; ++i) {
        // The colour is white each time, so repeating the same choice moves the steps on too.
        brush->UpdateBrushSphereColor(Color::white);
        EXPECT_EQ(counter->downsampleSteps(), steps[i]);
    }
}

TEST_F(SvgShapeDrawTest, LeavingTheStepBeforeAColourGivesTheInputBack) {
    SvgShapeDrawController* c = Create(false);
    c->SelectSvgWithSvgName("wave");
    Frames(5);
    ASSERT_FALSE(Gestures::IsEnabled());
    // A Ref is kept because the controller is destroyed before the check; the Ref then tests false
    // if the layers went too.
    Ref<GameObject> layers = c->svgShapeDrawColor;
    ASSERT_TRUE(layers);
    // Back to the base-colour step: the step controller destroys the layers and the tool.
    c->DestoryDrawColors();
    // The layers hang under the finger bone, not under this object, so destroying it alone would
    // not take them along. That is why DestoryDrawColors comes first.
    Object::Destroy(c->gameObject());
    Frames(1);
    EXPECT_TRUE(Gestures::IsEnabled());
    EXPECT_FALSE(layers);
}

TEST_F(SvgShapeDrawTest, ColourTextureIsTheZoneInsideThePlate) {
    // Columns: zone alpha, plate alpha -> kept?
    auto zone = std::make_shared<Texture2D>(4, 1);
    auto plate = std::make_shared<Texture2D>(4, 1);
    // Column 1 lies outside the plate and column 2 outside the zone. Column 3 shows that any alpha
    // above zero counts on both sides, even 10 and 1.
    const uint8_t zoneA[] = {255, 255, 0, 10}, plateA[] = {255, 0, 255, 1};
    for (int x = 0; x < 4; ++x) {
        zone->SetPixel(x, 0, Color32{200, 100, 50, zoneA[x]});
        plate->SetPixel(x, 0, Color32{255, 255, 255, plateA[x]});
    }
    auto out = SvgShapeDrawController::GetColorTexture(*zone, *plate);
    const bool kept[] = {true, false, false, true};
    for (int x = 0; x < 4; ++x) {
        Color32 p = out->GetPixels32()[size_t(x)];
        if (kept[x]) {
            EXPECT_EQ(p.r, 200) << x;
            // The zone's own alpha is kept, not multiplied by the plate's: column 3 stays 10
            // although the plate has 1 there.
            EXPECT_EQ(p.a, zoneA[x]) << x;
        } else {
            EXPECT_EQ(p.a, 0) << x;
            // Dropped texels lose their colour as well as their alpha.
            EXPECT_EQ(p.r, 0) << x;
        }
    }
    // A plate mask of another size is scaled onto the zone image.
    auto wide = std::make_shared<Texture2D>(8, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x)
            wide->SetPixel(x, y, Color32{255, 255, 255, uint8_t(x < 4 ? 255 : 0)});
    auto scaled = SvgShapeDrawController::GetColorTexture(*zone, *wide);
    // The opaque left half of the 8 x 2 mask covers output columns 0 and 1, the clear half columns
    // 2 and 3. Column 3, kept with the first mask, is now cleared.
    EXPECT_EQ(scaled->GetPixels32()[0].a, 255);
    EXPECT_EQ(scaled->GetPixels32()[3].a, 0);
}

}  // namespace
}  // namespace tooltest
